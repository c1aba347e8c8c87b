// Drafts: the undo and redo sequence through the generative session's
// answers and back to the user's original text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/compose/engine/CompositionEngineFixture.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;

// Each step is checked as a row: the active draft index, whether the original is shown, both undo
// controls, and the last text sent to the host.
class DraftsTest : public CompositionEngineTest {
protected:
    struct Row {
        std::size_t index;
        bool showingOriginal;
        bool canUndo;
        bool canRedo;
        std::string shown;  // the text the host was sent last; empty before any
    };

    // Placeholder completions are released first, so work of the model waiting on the host's
    // placeholder finishes before the state is read.
    Row row() {
        releaseCompletions();
        const auto texts = callsOf(host::kCompositionSessionDidReceiveText);
        return {model->activeGeneratedResponseIndex.get(), model->showingOriginal.get(), model->canUndo(),
                model->canRedo(), texts.empty() ? "" : *texts.back().text};
    }
    // Each step runs in its own task until it ends, with context requests answered, as a view runs
    // it.
    void undo() { run([m = model]() { return m->undo(); }); }
    void redo() { run([m = model]() { return m->redo(); }); }

    static void expectRow(const Row& actual, const Row& expected, const char* step) {
        EXPECT_EQ(actual.index, expected.index) << step;
        EXPECT_EQ(actual.showingOriginal, expected.showingOriginal) << step;
        EXPECT_EQ(actual.canUndo, expected.canUndo) << step;
        EXPECT_EQ(actual.canRedo, expected.canRedo) << step;
        EXPECT_EQ(actual.shown, expected.shown) << step;
    }
};

// The range {0, 8} covers "Original", the text shown again when undo reaches the original.
TEST_F(DraftsTest, TheSequenceThroughDraftsAndTheOriginalText) {
    start("Original words here", {0, 8});
    expectRow(row(), {0, false, true, false, ""}, "session started");
    // Undo before any answer finds no generative session, logs that, and leaves the model ready.
    undo();
    EXPECT_TRUE(logged("DBS session unexpectedly is nil."));
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);

    answers("First draft");
    compose("Improve");
    expectRow(row(), {1, false, true, false, "First draft"}, "first answer");

    // Clearing the host's record makes the first action call below the one this undo sent.
    host->clear();
    undo();
    expectRow(row(), {0, true, false, true, "Original"}, "undo to the original");
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).at(0).number, 3);
    EXPECT_THAT(model->refinements.get(), ::testing::IsEmpty());

    redo();
    expectRow(row(), {1, false, true, false, "First draft"}, "redo to the first answer");

    answers("Second draft");
    compose("Again");
    expectRow(row(), {2, false, true, false, "Second draft"}, "second answer");
    EXPECT_TRUE(model->hasGeneratedResponseDrafts.get());

    undo();
    expectRow(row(), {1, false, true, true, "First draft"}, "undo to the first answer");
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);

    // From draft 1 the first undo reaches the original at index 0; the second can go no further,
    // and the index stays 0.
    undo();
    undo();
    EXPECT_EQ(model->activeGeneratedResponseIndex.get(), 0U);
}

// Mend: a failed step returns the controls to the user.
TEST_F(DraftsTest, AFailedUndoReturnsToReady) {
    start("Original words here", {0, 8});
    platform::draftbench::ModelAnswer slow;
    slow.value = {{"body", "First draft"}, {"refinements", nlohmann::json::array()}};
    slow.images = {ScriptedGenerativeEngine::image({1, 2, 3}, std::chrono::milliseconds(50))};
    engine->script(slow);
    compose("Improve");
    answers("Second draft");
    compose("Again");

    // The session ends while the earlier draft's image is fetched.
    bool failed = false;
    auto undoing = spawn([m = model, &failed]() -> asio::awaitable<void> {
        try {
            co_await m->undo();
        } catch (const CompositionError&) {
            failed = true;
        }
    });
    // Ending the session only once the undo is waiting makes the failure happen in the middle of
    // the step.
    runUntil([&] { return model->state.get() == CompositionModel::State::undoredo; });
    model->end(true, std::nullopt, nullptr);
    runUntil([&] { return undoing.isFinished(); });
    EXPECT_TRUE(failed);
    // Even after the failure, the state goes back to ready.
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
}

}  // namespace
}  // namespace penloom::testing
