// A labelled fact in notes is written as a sentence: a date, a state or a
// participle after a thing's label, and the actions after a time; a heading
// of names, a person's label, a clause or a list it cannot read stays.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/NoteLabels.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(NoteLabels, ALabelledFactIsWrittenWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Next meeting: Tuesday 18 March, 10am, room 2.", "The next meeting is on Tuesday 18 March, 10am, room 2."},
        {"- Staff training: 22 and 23 May at the Quay Street clinic.",
         "- The staff training is on 22 and 23 May at the Quay Street clinic."},
        // The head noun before a preposition decides "is" or "are".
        {"Launch to patients: Monday 2 June, if payment is ready by 16 May.",
         "The launch to patients is on Monday 2 June, if payment is ready by 16 May."},
        {"Exams: 3 June", "The exams are on 3 June."},
        {"Overall status: amber.", "The overall status is amber."},
        {"Budget: approved, 12k.", "The budget has been approved at 12k."},
        {"Venue: booked for the 9th", "The venue has been booked for the 9th."},
        {"SMS budget: on track.", "The SMS budget is on track."},
        {"Next week: finish payments, start testing.", "Next week, we will finish payments, start testing."},
        {"Next steps: roll out to Ealing on 6 May.", "Next, we will roll out to Ealing on 6 May."},
        {"Tomorrow: the pilot starts.", "Tomorrow, the pilot starts."},
        // Left as written.
        {"Present: Leila (chair), Brendan, Kasia.", "Present: Leila (chair), Brendan, Kasia."},
        {"Date: 4 March", "Date: 4 March"},
        {"Kenji: 3 June", "Kenji: 3 June"},
        {"Agreed: two Saturdays (8 and 15 March), paid at time and a half.",
         "Agreed: two Saturdays (8 and 15 March), paid at time and a half."},
        {"Risks: if the bank is late, the launch slips.", "Risks: if the bank is late, the launch slips."},
        {"Blockers: none", "Blockers: none"},
        {"Recommendation 6: Set up a request form.", "Recommendation 6: Set up a request form."},
        {"Recommendation: Set up a request form.", "Recommendation: Set up a request form."},
        {"Budget: £18,400 spent of £30,000.", "Budget: £18,400 spent of £30,000."},
        {"Next week: testing, mostly.", "Next week: testing, mostly."},
        {"Decisions needed: do we launch now?", "Decisions needed: do we launch now?"},
        // A label that is a clause already, a list of values, and a heading over things named.
        {"Monthly totals were: March 2,410; April 3,020.", "Monthly totals were: March 2,410; April 3,020."},
        {"Appendix: key figures", "Appendix: key figures"},
        {"Costs: key figures", "Costs: key figures"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withNoteLabelWritten(basalis::toUtf16(text))), expected) << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
