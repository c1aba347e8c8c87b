// A real prompt through the local generative model, end to end inside the
// engine with the recording host: the host's document ends up holding a
// draft a person could send.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/draftbench/LocalGenerativeEngine.h"
#include "tests/compose/engine/CompositionEngineFixture.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;
using ::testing::HasSubstr;
using ::testing::Not;

class LocalModelTest : public CompositionEngineTest {
protected:
    // The host's document after the texts it was sent: each replaces the
    // session's range of the original text.
    std::string document(const std::string& original) const {
        const auto texts = callsOf(host::kCompositionSessionDidReceiveText);
        if (texts.empty()) return original;
        const auto& last = texts.back();
        AttributedString text(original);
        text.replaceCharacters(*last.range, AttributedString(*last.text));
        return text.plainString();
    }

    platform::draftbench::GenerativeEngineOverride localModel{
        std::make_shared<platform::draftbench::LocalGenerativeEngine>(
            platform::draftbench::LocalGenerativeEngine::Settings{std::chrono::milliseconds(0)})};
};

TEST_F(LocalModelTest, APromptBecomesASensibleDraftInTheDocument) {
    start("", {0, 0});
    compose("Write a thank-you note to my landlord Mr Lee for fixing the heater on Saturday");
    releaseCompletions();
    ASSERT_FALSE(model->error()) << model->error()->description();
    const std::string draft = document("");
    EXPECT_GE(draft.size(), 120U) << draft;
    EXPECT_THAT(draft, HasSubstr("Lee"));
    EXPECT_THAT(draft, HasSubstr("heater"));
    // Written for the landlord, not the prompt pasted back.
    EXPECT_THAT(draft, Not(HasSubstr("thank-you note to my landlord")));
    EXPECT_THAT(draft, Not(HasSubstr("{")));
    // More than one sentence.
    EXPECT_GE(std::count(draft.begin(), draft.end(), '.'), 2) << draft;
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
}

}  // namespace
}  // namespace penloom::testing
