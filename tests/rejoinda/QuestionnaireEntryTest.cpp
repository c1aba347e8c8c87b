// Answer formats of questionnaire questions and the typed-answer copy.
#include <gtest/gtest.h>

#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "rejoinda/QuestionnaireEntry.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

using platform::basalis::PlainList;

// Every entry built here has the question "Q?", so only the options and the flag vary between
// cases.
QuestionnaireEntry makeEntry(PlainList options) {
    return QuestionnaireEntry(platform::rephraser::RPRejoindaUserQuestionnaireEntry(std::move(options), "Q?"));
}

TEST(QuestionnaireEntryTest, AnswerFormatFollowsOptionsAndFlag) {
    struct Case {
        const char* name;
        bool alternate;
        PlainList options;
        QuestionnaireAnswerFormat expected;
    };
    // The cases trace the rules: with no options the format is custom; three options of ten
    // characters each give multichoice; one option of eleven characters, or four options, give
    // picker. The emoji case has ten perceived characters, so length is counted that way, not in
    // bytes.
    const std::vector<Case> cases = {
        {"no options", false, {}, QuestionnaireAnswerFormat::custom},
        {"three of ten", false, {"abcdefghij", "bcdefghijk", "cdefghijkl"}, QuestionnaireAnswerFormat::multichoice},
        {"one of eleven", false, {"Yes", "abcdefghijk"}, QuestionnaireAnswerFormat::picker},
        {"four short", false, {"a", "b", "c", "d"}, QuestionnaireAnswerFormat::picker},
        // Ten user-perceived characters, far more bytes and code units.
        {"ten emoji", false, {"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD"
                              "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD"
                              "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD"},
         QuestionnaireAnswerFormat::multichoice},
        {"alternate, one short", true, {"Yes"}, QuestionnaireAnswerFormat::picker},
        {"alternate, none", true, {}, QuestionnaireAnswerFormat::custom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The override holds only for one loop pass, so each case sees its own flag value.
        platform::flagbook::ScopedFeatureOverride flag(Penloom(Penloom::AlternateQuestionnaire_DeskaOS), c.alternate);
        EXPECT_EQ(makeEntry(c.options).answerFormat(), c.expected);
    }
}

TEST(QuestionnaireEntryTest, NonTextOptionIsPickerWithOneErrorPerCall) {
    platform::flagbook::ScopedFeatureOverride flag(Penloom(Penloom::AlternateQuestionnaire_DeskaOS), false);
    platform::oslog::LogCapture logs;
    // The option 3 is not text. answerFormat falls back to picker and logs one error on each call,
    // which is why two calls give two messages.
    const auto entry = makeEntry({"Yes", 3});
    EXPECT_EQ(entry.answerFormat(), QuestionnaireAnswerFormat::picker);
    EXPECT_EQ(entry.answerFormat(), QuestionnaireAnswerFormat::picker);
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{"Unexpected answer format", "Unexpected answer format"}));
}

TEST(QuestionnaireEntryTest, TypedAnswerIsCopiedIntoAnswerOnEverySet) {
    auto entry = makeEntry({"Yes", "No"});
    EXPECT_FALSE(entry.selectedAnswer.get());
    EXPECT_FALSE(entry.userCreatedAnswer());
    EXPECT_FALSE(entry.selectedIndex.get());

    int answerChanges = 0;
    // Counts every change to selectedAnswer. The first typed answer, the "Yes" and the retyped
    // "Next week" make 3. The last set repeats the current value and adds none.
    auto watch = entry.selectedAnswer.observe([&](const auto&) { ++answerChanges; });
    entry.setUserCreatedAnswer("Next week");
    EXPECT_EQ(entry.selectedAnswer.get(), "Next week");
    entry.selectedAnswer.set("Yes");
    // The same typed text again wins back over the other row's choice.
    entry.setUserCreatedAnswer("Next week");
    EXPECT_EQ(entry.selectedAnswer.get(), "Next week");
    entry.setUserCreatedAnswer("Next week");
    EXPECT_EQ(answerChanges, 3);
}

}  // namespace
}  // namespace penloom
