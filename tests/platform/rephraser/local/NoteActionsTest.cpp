// A note's action handed to someone by name is written "will", and what a
// name's label says was done is said of the name; headings,
// spans of days or places and common words before "to" stay as written.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/NoteActions.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(NoteActions, ANamedActionSaysWhoWillDoIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Kwabena to book them for the week of 25 March.", "Kwabena will book them for the week of 25 March."},
        {"Action: Mei-Ling to get a fix date by Wednesday 12 March.",
         "Action: Mei-Ling will get a fix date by Wednesday 12 March."},
        {"- Priya to send the revised schedule by Wednesday.", "- Priya will send the revised schedule by Wednesday."},
        {"Scaffolding comes down on Friday, Tomasz to confirm with the hire firm.",
         "Scaffolding comes down on Friday, Tomasz will confirm with the hire firm."},
        {"We need someone for the urn \u2013 Halima to ask at the next party; Ana and Björn to bring cups.",
         "We need someone for the urn \u2013 Halima will ask at the next party; Ana and Björn will bring cups."},
        // A name as the label of an order or of what was done.
        {"- Kenji: finish the login screen fixes by Friday 15 March.",
         "- Kenji will finish the login screen fixes by Friday 15 March."},
        {"- Jonas: finished the login page, PR #412 waiting for review",
         "- Jonas finished the login page, PR #412 waiting for review"},
        {"Maria Santos: tell the support team.", "Maria Santos will tell the support team."},
        // Not an action: a heading, a span, a common word, a name inside a clause, an abbreviation, a label
        // before a state or a list.
        {"- Aiko: stuck on the payment webhook", "- Aiko: stuck on the payment webhook"},
        {"Attendees: Maria, Kenji and Olu.", "Attendees: Maria, Kenji and Olu."},
        {"Budget: spent the first half.", "Budget: spent the first half."},
        {"How to reset the office router", "How to reset the office router"},
        {"Open Monday to Friday, London to Leeds by train.", "Open Monday to Friday, London to Leeds by train."},
        {"Budget to be agreed in May.", "Budget to be agreed in May."},
        {"We asked Priya to send it.", "We asked Priya to send it."},
        {"IT to reset the passwords.", "IT to reset the passwords."},
        {"Welcome to the team.", "Welcome to the team."},
        {"Congratulations to everyone who ran.", "Congratulations to everyone who ran."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withNoteActionsWritten(basalis::toUtf16(text))), expected) << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
