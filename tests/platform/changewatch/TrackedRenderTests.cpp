// Coalesced re-rendering of a tracked reader on the main loop.
#include "platform/changewatch/TrackedRender.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/changewatch/Observed.h"
#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::changewatch {
namespace {

using dispatch::runUntilIdle;

struct RenderModel {
    Observed<std::string> title{"Untitled"};
    Observed<int> count{0};
    Observed<int> unrelated{0};
};

class TrackedRenderTest : public testing::Test {
protected:
    RenderModel model;
    int renders = 0;
    std::string shown;
    // The render reads title and count, so only those two properties schedule re-renders; each run
    // counts itself and keeps what it would show.
    TrackedRender render{[this] {
        ++renders;
        shown = model.title.get() + " " + std::to_string(model.count.get());
    }};
};

TEST_F(TrackedRenderTest, TwoChangesInOneTurnGiveOneRerender) {
    // start() renders once at once and tracks what that render read.
    render.start();
    EXPECT_EQ(renders, 1);
    model.title = std::string("Letter");
    model.count = 2;
    // A change only queues a re-render on the main loop, so both changes made in this turn are
    // handled by one run.
    EXPECT_EQ(renders, 1) << "the re-render waits for the next turn";
    EXPECT_TRUE(render.isPending());
    runUntilIdle();
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(shown, "Letter 2");
    // Once the queued run is done and nothing has changed, another turn renders nothing.
    runUntilIdle();
    EXPECT_EQ(renders, 2);
}

TEST_F(TrackedRenderTest, KeepsTrackingAfterEachRenderAndIgnoresUnreadProperties) {
    render.start();
    model.count = 1;
    runUntilIdle();
    model.count = 2;
    runUntilIdle();
    model.unrelated = 9;
    runUntilIdle();
    // The three renders are start, count=1 and count=2. Each render tracks again, so the second
    // change is caught too, and unrelated was never read.
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(shown, "Untitled 2");
}

TEST_F(TrackedRenderTest, StoppedRenderDoesNotRunAQueuedRerender) {
    render.start();
    model.count = 1;
    // stop() drops the re-render already queued by count=1, and the later change queues nothing.
    render.stop();
    runUntilIdle();
    model.count = 2;
    runUntilIdle();
    EXPECT_EQ(renders, 1);
}

TEST_F(TrackedRenderTest, DestroyedRenderDoesNotRunAQueuedRerender) {
    int otherRenders = 0;
    {
        TrackedRender other([&] {
            ++otherRenders;
            model.count.get();
        });
        other.start();
        model.count = 1;
    }
    runUntilIdle();
    EXPECT_EQ(otherRenders, 1);
}

TEST_F(TrackedRenderTest, InvalidateCoalescesWithChanges) {
    render.start();
    // invalidate() queues a re-render just as a change does, and it merges with the change of
    // count into one run: 2 renders in all.
    render.invalidate();
    model.count = 4;
    runUntilIdle();
    EXPECT_EQ(renders, 2);
}

}  // namespace
}  // namespace penloom::platform::changewatch
