// A friendly text warms what is curt and leaves what is not: regret comes
// before bad news only where none is said, and a name keeps its capital.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/WarmWording.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(WarmWording, CurtSentencesAreSaidWarmlyAndOthersStay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"No.", "Sorry, no."},
        {"Received.", "Got it, thanks!"},
        {"Thanks.", "Thanks so much!"},
        {"Your application has been rejected.", "Unfortunately, your application has been rejected."},
        {"Payment of £85 is overdue.", "Just a reminder that payment of £85 is overdue."},
        {"Tom - your invoice #2291 is 45 days overdue.", "Tom - just a reminder that your invoice #2291 is 45 days overdue."},
        {"Could you pay immediately?", "Could you pay as soon as you can?"},
        {"Happy birthday, Sam.", "Happy birthday, Sam!"},
        {"I need the spare key back.", "Could I have the spare key back, please?"},
        // A name keeps its capital: the regret goes after it instead.
        {"Ben's flight was cancelled.", "Ben's flight was cancelled, I'm afraid."},
        // Regret already said, a question, no bad news, or a need that is no thing to hand over.
        {"Sadly the event is cancelled, I'm afraid.", "Sadly the event is cancelled, I'm afraid."},
        {"Unfortunately, the event was cancelled.", "Unfortunately, the event was cancelled."},
        {"Has the event been cancelled?", "Has the event been cancelled?"},
        {"The office will be closed on 26 December.", "The office will be closed on 26 December."},
        {"I need the report to be finished by Friday.", "I need the report to be finished by Friday."},
        {"No worries.", "No worries."},
        // A refusal, a reminder, a notice and a demand of a curt message said kindly.
        {"No I can't swap shifts on Saturday.", "Sorry, I can't swap shifts on Saturday."},
        {"Nope can't lend you the car.", "Sorry, I can't lend you the car."},
        {"No, we don't do refunds on sale items.", "Sorry, we don't do refunds on sale items."},
        {"Already told you last week.", "I mentioned this last week."},
        {"I told you the meeting was moved to 3pm.", "As I mentioned, the meeting was moved to 3pm."},
        {"It has come to our attention that the gate is open.", "We've noticed that the gate is open."},
        {"It has come to the attention of the board that fees are late.", "The board noticed that fees are late."},
        {"All bicycles need to be removed by 30 June.", "Please make sure all bicycles are removed by 30 June."},
        {"The form needs to be signed.", "Please make sure the form is signed."},
        {"Any bikes left after this date will be removed.", "Any bikes left after this date will be removed, I'm afraid."},
        {"You'll be charged £180.", "Unfortunately, you'll be charged £180."},
        // Who acts is said already, or the "no" refuses nothing.
        {"You need to be there by 9.", "You need to be there by 9."},
        {"If it needs to be fixed, call me.", "If it needs to be fixed, please call me."},
        {"No worries, I told you I'd help.", "No worries, I told you I'd help."},
        {"I told you about the party.", "I told you about the party."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(warmedSentence(basalis::toUtf16(text), false)), expected) << text;
    }
    // The text's own apostrophes are kept in what is added.
    EXPECT_EQ(basalis::toUtf8(warmedSentence(u"Ben\u2019s flight was cancelled.", true)),
              "Ben\u2019s flight was cancelled, I\u2019m afraid.");
}

// A fault in the reader's part is put gently; the writer's own news and a
// sentence already softened stay.
TEST(WarmWording, AFaultIsSaidGentlyOnlyWhereItIsTheReadersPart) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"The quarterly figures you submitted were incomplete.", "It looks like the quarterly figures you submitted were incomplete."},
        {"Your child has not returned the signed slip.", "It looks like your child has not returned the signed slip."},
        {"Jess - the rent for March is late.", "Jess - it looks like the rent for March is late."},
        {"There are several errors.", "It looks like there are several errors."},
        {"I'll be late tomorrow.", std::nullopt},
        {"Unfortunately, the figures were incomplete.", std::nullopt},
        {"The figures are complete.", std::nullopt},
        {"Were the figures incomplete?", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<std::u16string> softened = faultSoftened(basalis::toUtf16(text));
        EXPECT_EQ(softened ? std::optional<std::string>(basalis::toUtf8(*softened)) : std::nullopt, expected) << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
