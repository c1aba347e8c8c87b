// The main loop: deferred jobs, and the ways tests and programs drive it.
#include "platform/dispatch/MainLoop.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/ThreadPool.h"

namespace penloom::platform::dispatch {
namespace {

// The nested job is queued while job 1 runs, after job 2 was already queued, so it runs third;
// runUntilIdle keeps draining until no job is left, including jobs queued during the drain.
TEST(MainLoop, AsyncJobsRunLaterInOrderIncludingJobsTheyQueue) {
    std::vector<int> order;
    async([&] {
        order.push_back(1);
        async([&] { order.push_back(3); });
    });
    async([&] { order.push_back(2); });
    // async never runs a job inline, so nothing has run before the loop is turned.
    EXPECT_TRUE(order.empty());
    runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainLoop, JobQueuedFromAnotherThreadRunsOnTheMainThread) {
    // Atomic because the flag is written by the main-loop job and read after runUntil; done is a
    // plain bool since only main-thread code touches it.
    std::atomic<bool> ranOnMain = false;
    bool done = false;
    asio::post(threadPool(), [&] {
        // The pool job does no main-thread work itself; it hands a job back through async, which
        // the test expects to run on the main thread.
        async([&] {
            ranOnMain = isMainThread();
            done = true;
        });
    });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(ranOnMain);
}

TEST(MainLoop, PoolThreadIsNotTheMainThread) {
    // -1 means the pool job has not run yet; 1 or 0 carries its answer across threads.
    std::atomic<int> answer = -1;
    asio::post(threadPool(), [&] { answer = isMainThread() ? 1 : 0; });
    ASSERT_TRUE(runUntil([&] { return answer != -1; }));
    EXPECT_EQ(answer, 0);
    // runUntil turns the loop on the calling thread, so the test body is still on the main thread
    // afterwards.
    EXPECT_TRUE(isMainThread());
}

TEST(MainLoop, RunUntilGivesUpAfterItsTimeout) {
    // The predicate is never true, so runUntil returns false once the 20 ms timeout passes.
    EXPECT_FALSE(runUntil([] { return false; }, std::chrono::milliseconds(20)));
}

TEST(MainLoop, RunReturnsAfterStop) {
    int ran = 0;
    async([&] { ++ran; });
    // stop is queued after the counting job, so run handles ++ran first and then returns.
    async([&] { stop(); });
    run();
    EXPECT_EQ(ran, 1);
    // Drains whatever is still queued so the next test starts with an empty loop.
    runUntilIdle();
}

TEST(MainLoop, AsyncAfterWaitsForTheClockAndCanBeCancelled) {
    auto manual = std::make_shared<ManualClock>();
    // With the manual clock installed, asyncAfter deadlines follow manual->advance instead of real
    // time.
    ClockOverride installed(manual);
    std::vector<int> fired;
    asyncAfter(std::chrono::seconds(1), [&] { fired.push_back(1); });
    const TimerId cancelled = asyncAfter(std::chrono::seconds(1), [&] { fired.push_back(2); });
    EXPECT_TRUE(clock().cancel(cancelled));
    // A timer id can be cancelled only once; the second cancel finds nothing and returns false.
    EXPECT_FALSE(clock().cancel(cancelled));
    manual->advance(std::chrono::milliseconds(999));
    EXPECT_TRUE(fired.empty());
    // The extra 1 ms reaches the 1 s deadline exactly; advance fires the due job itself, with no
    // loop turn.
    manual->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST(MainLoop, SystemClockTimerFiresOnTheMainLoopUnlessCancelled) {
    bool fired = false;
    bool cancelledFired = false;
    asyncAfter(std::chrono::milliseconds(5), [&] { fired = true; });
    // This 1 ms timer would be due before the 5 ms one, so its flag staying false after
    // runUntilIdle shows the cancelled timer never ran.
    const TimerId id = asyncAfter(std::chrono::milliseconds(1), [&] { cancelledFired = true; });
    EXPECT_TRUE(clock().cancel(id));
    ASSERT_TRUE(runUntil([&] { return fired; }));
    runUntilIdle();
    EXPECT_FALSE(cancelledFired);
}

}  // namespace
}  // namespace penloom::platform::dispatch
