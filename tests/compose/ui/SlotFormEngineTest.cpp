// The slot form's Send and Ignore against the composition engine: while a
// run waits on the model's request for details they answer that request
// (once, however often they are tapped); for placeholders of a finished draft
// Send asks for a new draft with the answers.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "compose/ui/SlotFooterView.h"
#include "compose/ui/SlotFormView.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/engine/CompositionEngineFixture.h"
#include "tests/compose/ui/OpenSlotForm.h"

namespace penloom::testing {
namespace {

namespace draftbench = platform::draftbench;
using namespace platform::viewdeck;
using ::testing::IsEmpty;

// The graph and driver members use the model from the engine fixture, so the form and the engine
// work on one composition model.
class SlotFormEngineTest : public CompositionEngineTest {
protected:
    // A run whose model asks for `names`, waiting until the form shows them.
    platform::dispatch::Task<void> runWaitingFor(const std::vector<std::string>& names) {
        start("", {0, 0});
        nlohmann::json items = nlohmann::json::array();
        for (const auto& name : names) {
            // Each requested name becomes an item with a question and the shortText data type,
            // which is how it turns into a form row.
            items.push_back({{"name", name}, {"query", "What is the " + name + "?"}, {"dataType", "shortText"}});
        }
        engine->script(draftbench::ModelToolCall{"RequestUserInfoTool", {{"requestedInfo", items}}});
        // Queued as the model's reply once the request for details is answered.
        answers("Thank you, Ana, for Saturday.");
        // Runs the compose call as a task so the test can drive the form while it waits; the task
        // is returned so the test can wait for it to finish.
        auto running = spawn([m = model]() { return m->compose("Write a thank-you note"); });
        // The run is waiting once the form has one row per requested name.
        runUntil([&] { return model->slots.get().size() == names.size(); });
        return running;
    }
    // Gathers the text of every tool-output message across all compose requests, which is how the
    // answer to the request for details appears.
    std::vector<std::string> toolOutputs() const {
        std::vector<std::string> outputs;
        for (const auto& request : composeRequests()) {
            for (const auto& message : request.messages) {
                if (message.kind == draftbench::ModelMessage::Kind::toolOutput) outputs.push_back(message.text);
            }
        }
        return outputs;
    }

    ViewGraph graph{OpenSlotForm{model}};
    Driver driver{graph};
};

TEST_F(SlotFormEngineTest, SendWhileTheModelWaitsAnswersItOnceWithTheRows) {
    auto running = runWaitingFor({"Recipient", "Day"});
    ASSERT_EQ(model->state.get(), CompositionModel::State::inflight);
    ASSERT_TRUE(driver.type("Recipient", "Ana"));
    // Two Sends and then an Ignore, of which only the first may answer.
    ASSERT_TRUE(driver.tap("Send"));
    ASSERT_TRUE(driver.tap("Send"));
    ASSERT_TRUE(driver.tap("Ignore"));
    runUntil([&] { return running.isFinished(); });
    driver.settle();

    ASSERT_EQ(toolOutputs().size(), 1u);
    // The row left blank is answered with an empty string.
    EXPECT_EQ(nlohmann::json::parse(toolOutputs()[0]), (nlohmann::json{{"Recipient", "Ana"}, {"Day", ""}}));
    // The extra taps did not reach a continuation that had already been used.
    EXPECT_FALSE(logged("no continuation to call"));
    EXPECT_THAT(model->slots.get(), IsEmpty());
    // The rows leave the form once the request is answered.
    EXPECT_FALSE(driver.find("Recipient"));
}

TEST_F(SlotFormEngineTest, IgnoreWhileTheModelWaitsAnswersEmpty) {
    auto running = runWaitingFor({"Recipient"});
    ASSERT_TRUE(driver.tap("Ignore"));
    runUntil([&] { return running.isFinished(); });
    // Ignore answers with an empty JSON object.
    EXPECT_EQ(toolOutputs(), (std::vector<std::string>{"{}"}));
    EXPECT_THAT(model->slots.get(), IsEmpty());
}

TEST_F(SlotFormEngineTest, SendForPlaceholdersAsksForANewDraftWithTheAnswers) {
    start("", {0, 0});
    compose("Write");
    // Slots set on a model that is already ready stand for the placeholders of a finished draft.
    model->slots.set({Slot{"Name", "", SlotDataType::shortText, "", {}}});
    ASSERT_EQ(model->state.get(), CompositionModel::State::ready);
    ASSERT_TRUE(driver.type("Name", "Mr Lee"));
    answers("Dear Mr Lee, thank you.");
    // Counted before Send so the wait below looks for exactly one new request.
    const auto requests = composeRequests().size();
    ASSERT_TRUE(driver.tap("Send"));
    runUntil([&] { return composeRequests().size() == requests + 1 && model->slots.get().empty(); });
    releaseCompletions();
    // The answers go out as JSON indented by two spaces, in the last message of the new request.
    EXPECT_EQ(composeRequests().back().messages.back().text, "{\n  \"Name\": \"Mr Lee\"\n}");
}

}  // namespace
}  // namespace penloom::testing
