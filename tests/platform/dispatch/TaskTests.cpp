// Tasks: start, values, errors, cancellation and sleeping.
#include "platform/dispatch/Task.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/Sleep.h"
#include "platform/oslog/LogCapture.h"

namespace penloom::platform::dispatch {
namespace {

using namespace std::chrono_literals;

// Tasks here sleep on a manual clock, so sleeps end only when the test advances it.
class TaskTest : public testing::Test {
protected:
    std::shared_ptr<ManualClock> manual = std::make_shared<ManualClock>();
    ClockOverride installed{manual};

    // A failing ASSERT here returns only from finish; the test keeps running.
    template <class T>
    void finish(const Task<T>& task) {
        ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
    }
};

TEST_F(TaskTest, StartsAtALaterTurnOnTheMainThreadAndKeepsItsPriority) {
    bool started = false;
    bool onMain = false;
    // spawn only queues the start: started is still false right after it returns, while the
    // priority given is already readable on the task.
    auto task = spawn(
        [&]() -> asio::awaitable<void> {
            started = true;
            onMain = isMainThread();
            co_return;
        },
        TaskPriority::userInitiated);
    EXPECT_FALSE(started);
    EXPECT_EQ(task.priority(), TaskPriority::userInitiated);
    finish(task);
    EXPECT_TRUE(started);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(task.wasCancelled());
}

TEST_F(TaskTest, CapturingLambdaOutlivesTheSpawnCall) {
    auto text = std::make_shared<std::string>("kept");
    // The lambda holds its own copy of the shared_ptr, so after text.reset the string lives only
    // in the task's lambda and must survive the 1 s sleep.
    auto task = spawn([text]() -> asio::awaitable<std::string> {
        co_await sleepFor(1s);
        co_return *text + " alive";
    });
    text.reset();
    // Starts the task so its sleep registers a timer before the advance.
    runUntilIdle();
    manual->advance(1s);
    std::string result;
    // value is awaitable, so it is read from inside another task.
    auto reader = spawn([&]() -> asio::awaitable<void> { result = co_await task.value(); });
    finish(reader);
    EXPECT_EQ(result, "kept alive");
}

TEST_F(TaskTest, EscapingErrorIsReportedAndRethrownByValue) {
    // Capture starts before spawn so the uncaught-error report is recorded; its text shows as
    // <private> because private data is off.
    oslog::LogCapture log;
    auto task = spawn([]() -> asio::awaitable<int> {
        // The throw always fires; the co_return only makes the lambda a coroutine.
        throw std::runtime_error("disk on fire");
        co_return 1;
    });
    finish(task);
    // The error's text may carry user data: private unless private data is on.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Task ended with an uncaught error: <private>"});

    std::string seen;
    auto reader = spawn([&]() -> asio::awaitable<void> {
        try {
            // value rethrows the body's error with its original type and text.
            co_await task.value();
        } catch (const std::runtime_error& e) {
            seen = e.what();
        }
    });
    finish(reader);
    EXPECT_EQ(seen, "disk on fire");
}

TEST_F(TaskTest, CancelledBeforeItStartsTheBodySeesTheCancellation) {
    bool sawCancelled = false;
    auto task = spawn([&]() -> asio::awaitable<void> { sawCancelled = co_await isTaskCancelled(); });
    // Cancelled before its first turn, so the first check inside the body already reports true.
    task.cancel();
    finish(task);
    EXPECT_TRUE(sawCancelled);
}

TEST_F(TaskTest, CancelEndsASleepEarlyWithCancellationErrorAndNoLog) {
    bool reachedAfterSleep = false;
    bool caught = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            co_await sleepFor(10s);
            reachedAfterSleep = true;
        } catch (const CancellationError&) {
            caught = true;
            // Rethrows so the cancellation still ends the task, which wasCancelled then reports.
            throw;
        }
    });
    // Starts the task so its 10 s sleep is pending as a timer before the cancel.
    runUntilIdle();
    EXPECT_EQ(manual->pendingCount(), 1u);
    oslog::LogCapture log;
    task.cancel();
    finish(task);
    // Ending by cancellation is not reported as an uncaught error, unlike the escaping error
    // above.
    EXPECT_TRUE(log.messages().empty());
    EXPECT_TRUE(caught);
    EXPECT_FALSE(reachedAfterSleep);
    EXPECT_TRUE(task.wasCancelled());
    EXPECT_EQ(manual->pendingCount(), 0u) << "the cancelled sleep's timer is removed";
}

TEST_F(TaskTest, CheckCancellationThrowsOnlyOnceCancelled) {
    int checkpoints = 0;
    auto task = spawn([&]() -> asio::awaitable<void> {
        // Passes because nothing is cancelled yet; the cancel lands during the sleep, so the
        // second increment never runs and checkpoints stays 1.
        co_await checkCancellation();
        ++checkpoints;
        co_await sleepFor(1s);
        ++checkpoints;
    });
    runUntilIdle();
    task.cancel();
    finish(task);
    EXPECT_EQ(checkpoints, 1);
    EXPECT_TRUE(task.wasCancelled());
}

TEST_F(TaskTest, CancelAfterTheEndChangesNothing) {
    auto task = spawn([]() -> asio::awaitable<int> { co_return 7; });
    finish(task);
    // Cancelling a finished task changes nothing: it is not marked cancelled and value still
    // yields 7.
    task.cancel();
    runUntilIdle();
    EXPECT_FALSE(task.wasCancelled());
    int value = 0;
    auto reader = spawn([&]() -> asio::awaitable<void> { value = co_await task.value(); });
    finish(reader);
    EXPECT_EQ(value, 7);
}

TEST_F(TaskTest, ValueOfACancelledTaskThrowsCancellationError) {
    auto task = spawn([]() -> asio::awaitable<int> {
        co_await sleepFor(1s);
        co_return 1;
    });
    runUntilIdle();
    // Cancelled during its sleep, so a later value call throws CancellationError.
    task.cancel();
    bool threw = false;
    auto reader = spawn([&]() -> asio::awaitable<void> {
        try {
            co_await task.value();
        } catch (const CancellationError&) {
            threw = true;
        }
    });
    finish(reader);
    EXPECT_TRUE(threw);
}

TEST_F(TaskTest, BackgroundTaskRunsOffTheMainThreadAndCanBeCancelled) {
    // Starts true so a body that never ran would also fail the check; atomic because the body runs
    // on a pool thread.
    std::atomic<bool> ranOnMain = true;
    auto task = spawnBackground([&]() -> asio::awaitable<int> {
        ranOnMain = isMainThread();
        co_return 42;
    });
    finish(task);
    EXPECT_FALSE(ranOnMain);

    auto sleeper = spawnBackground([]() -> asio::awaitable<void> { co_await sleepFor(1h); });
    // The body starts on another thread, so the test polls until its 1 h sleep is pending before
    // cancelling.
    ASSERT_TRUE(runUntil([&] { return manual->pendingCount() == 1; }));
    sleeper.cancel();
    finish(sleeper);
    EXPECT_TRUE(sleeper.wasCancelled());
}

}  // namespace
}  // namespace penloom::platform::dispatch
