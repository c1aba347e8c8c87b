// A friendly text warms what is curt and leaves what is not: regret comes
// before bad news only where none is said, and a name keeps its capital.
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
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(warmedSentence(basalis::toUtf16(text), false)), expected) << text;
    }
    // The text's own apostrophes are kept in what is added.
    EXPECT_EQ(basalis::toUtf8(warmedSentence(u"Ben\u2019s flight was cancelled.", true)),
              "Ben\u2019s flight was cancelled, I\u2019m afraid.");
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
