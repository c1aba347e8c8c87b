// Number agreement for phrases taken from prompts.
#include "platform/draftbench/local/EnglishForms.h"

#include <gtest/gtest.h>

namespace penloom::platform::draftbench::local {
namespace {

// Each row pairs a phrase with the verdict isPlural must give; "news" and "business" end in s but
// count as singular, and an empty phrase counts as singular.
TEST(EnglishFormsTest, TellsPluralPhrasesFromSingularOnes) {
    const std::pair<const char*, bool> cases[] = {
        {"students", true},          {"sleep", false},           {"older adults", true},
        {"the benefits of reading", true}, {"learning to cook at home", false}, {"news", false},
        {"cats and dogs", true},     {"business", false},        {"children", true},
        {"the school trip", false},  {"our bakery's opening", false}, {"", false},
    };
    // The phrase is streamed into the failure message so that a failing row can be identified when
    // one loop checks every case.
    for (const auto& [phrase, plural] : cases) EXPECT_EQ(isPlural(phrase), plural) << phrase;
    // agreeing takes the singular form and then the plural one, and returns the form that fits the
    // phrase: "students" is plural, so it gives "are".
    EXPECT_EQ(agreeing("students", "is", "are"), "are");
    // definite replaces a leading indefinite article with "the", while a bare proper name with no
    // article comes back unchanged.
    EXPECT_EQ(definite("a junior analyst position"), "the junior analyst position");
    EXPECT_EQ(definite("Northwind"), "Northwind");
}

// What the prompt says of the one a message is for, said to them.
TEST(EnglishFormsTest, TurnsAClauseAboutTheRecipientIntoOneSaidToThem) {
    // Only a third-person subject about the recipient changes. Its verb then agrees with "you":
    // "owes" becomes "owe" and "doesn't" becomes "don't". Contractions with or without an
    // apostrophe become "you've", "you're" or "you'd". A leading capital is kept, and a clause
    // with no such subject is returned as it was.
    const std::pair<const char*, const char*> cases[] = {
        {"he still owes me 40 euros", "you still owe me 40 euros"},
        {"she promised to send the photos", "you promised to send the photos"},
        {"hes got a doctors appointment", "you've got a doctors appointment"},
        {"she's late again", "you're late again"},
        {"he said he'd bring the projector", "you said you'd bring the projector"},
        {"the rent is due and he is away", "the rent is due and you are away"},
        {"he watches the kids and she fixes the sink", "you watch the kids and you fix the sink"},
        {"He doesn't know yet", "You don't know yet"},
        {"the theme of the party", "the theme of the party"},
    };
    for (const auto& [clause, said] : cases) EXPECT_EQ(saidToThem(clause), said) << clause;
}

// What someone did, as what they are thanked for: regular and irregular pasts; other words give nothing.
TEST(EnglishFormsTest, TurnsAPastVerbIntoItsIngForm) {
    // A regular past undoes a doubled consonant or restores a dropped e, so "planned" gives
    // "planning" and "organized" gives "organizing". An irregular past is mapped word by word. A
    // word ending in -ed or -s that is no past, such as "seed" or "red", gives the empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"watered", "watering"}, {"organized", "organizing"}, {"carried", "carrying"}, {"planned", "planning"},
        {"fed", "feeding"},      {"drove", "driving"},        {"taught", "teaching"},  {"kept", "keeping"},
        {"loves", ""},           {"red", ""},                 {"seed", ""},            {"", ""},
    };
    for (const auto& [past, gerund] : cases) EXPECT_EQ(gerundOfPast(past), gerund) << past;
}

TEST(EnglishFormsTest, DayAndMonthNamesTypedInLowerCaseAreCapitalised) {
    // A name inside a web address or an email address stays lower case, and so does a longer word
    // that merely begins with a name, such as "augustness".
    const std::pair<std::string, std::string> cases[] = {
        {"We'll arrive late, around 23:30, on friday.", "We'll arrive late, around 23:30, on Friday."},
        {"every tuesday and thursday in june", "every Tuesday and Thursday in June"},
        {"on fridays", "on Fridays"},
        // "may" and "march" are months only where a verb cannot stand.
        {"You may march on in may.", "You may march on in May."},
        {"charged me for february and march", "charged me for February and March"},
        {"from march 3 to may 10, this may change", "from March 3 to May 10, this may change"},
        {"the 5th of march, and we may march", "the 5th of March, and we may march"},
        {"See example.com/june-plan or ana_friday@example.com", "See example.com/june-plan or ana_friday@example.com"},
        {"A fridge, a sundae and augustness", "A fridge, a sundae and augustness"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(withCalendarNamesCapitalised(text), written) << text;
}

TEST(EnglishFormsTest, EachSentenceOpensWithACapital) {
    // A lower-case word after a full stop, exclamation mark or question mark starts a new
    // sentence, even when a closing bracket sits just before the full stop.
    const std::pair<std::string, std::string> cases[] = {
        {"Wrong colour (grey). replacement arrives Tuesday.", "Wrong colour (grey). Replacement arrives Tuesday."},
        {"Sorry! it won't happen again. thanks? no.", "Sorry! It won't happen again. Thanks? No."},
        // A title or an abbreviation ends no sentence.
        {"Call Dr. patel or a nurse, e.g. the one on duty, for approx. ten minutes in room no. four",
         "Call Dr. patel or a nurse, e.g. the one on duty, for approx. ten minutes in room no. four"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(withSentencesCapitalised(text), written) << text;
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
