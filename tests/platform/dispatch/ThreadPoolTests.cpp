// Background work and labelled serial queues, and the hand-back to the main thread.
#include "platform/dispatch/ThreadPool.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/SerialQueue.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"

namespace penloom::platform::dispatch {
namespace {

// A failing ASSERT here returns only from the helper.
template <class T>
void finishPoolTask(const Task<T>& task) {
    ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
}

TEST(ThreadPool, RunOnPoolWorksOffMainAndResumesOnMain) {
    std::atomic<bool> workedOnMain = true;
    bool resumedOnMain = false;
    int result = 0;
    auto task = spawn([&]() -> asio::awaitable<void> {
        // runOnPool runs the callable on a pool thread and resumes the awaiting task on the main
        // thread with its return value, 6 * 7 = 42.
        result = co_await runOnPool([&] {
            workedOnMain = isMainThread();
            return 6 * 7;
        });
        resumedOnMain = isMainThread();
    });
    finishPoolTask(task);
    EXPECT_FALSE(workedOnMain);
    EXPECT_TRUE(resumedOnMain);
    EXPECT_EQ(result, 42);
}

TEST(ThreadPool, RunOnPoolRethrowsTheJobsError) {
    std::string error;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            // The job's exception comes back out of the co_await with its original type and text.
            co_await runOnPool([] { throw std::runtime_error("decode failed"); });
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    finishPoolTask(task);
    EXPECT_EQ(error, "decode failed");
}

TEST(ThreadPool, RunInBackgroundHandsTheResultToTheMainThread) {
    std::optional<std::string> result;
    bool onMain = false;
    // The first callable runs in the background; the second receives its result on the main
    // thread, so the test turns the loop until it arrives.
    runInBackground([] { return std::string("loaded"); },
                    [&](std::string value) {
                        result = std::move(value);
                        onMain = isMainThread();
                    });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, "loaded");
    EXPECT_TRUE(onMain);
}

TEST(ThreadPool, FailingBackgroundJobIsReportedAndSkipsTheHandBack) {
    oslog::LogCapture log;
    // With private data on, the error's text appears in the log instead of <private>.
    oslog::LogStore::setPrivateDataEnabled(true);
    std::atomic<bool> ran = false;
    bool handedBack = false;
    runInBackground(
        [&]() -> int {
            ran = true;
            throw std::runtime_error("no image");
        },
        [&](int) { handedBack = true; });
    // Two waits: first that the job ran, then that the failure was logged on the pool thread.
    ASSERT_TRUE(runUntil([&] { return ran.load(); }));
    // The failure is logged on the pool thread after the job threw.
    ASSERT_TRUE(runUntil([&] { return !log.messages().empty(); }));
    // Let a wrongly posted hand-back arrive.
    bool flushed = false;
    // Its hand-back is queued to the main thread after any hand-back the failing job might have
    // queued, so once flushed is set an earlier one would already have run.
    runInBackground([] {}, [&] { flushed = true; });
    ASSERT_TRUE(runUntil([&] { return flushed; }));
    EXPECT_FALSE(handedBack);
    oslog::LogStore::setPrivateDataEnabled(false);
    // The report is "Background job failed: " followed by the error's text.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Background job failed: no image"});
}

TEST(SerialQueue, RunsJobsOneAtATimeInOrderOffTheMainThread) {
    SerialQueue queue("com.penloom.test.monitor");
    // The label is kept exactly as given.
    EXPECT_EQ(queue.label(), "com.penloom.test.monitor");
    std::vector<int> order;  // touched only by the queue's jobs until the end
    // fetch_add returns the count before the increment, so a non-zero value means another job was
    // still inside: an overlap.
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::atomic<bool> anyOnMain = false;
    // Starts true and is cleared by any job that runs while isCurrent is false.
    std::atomic<bool> current = true;
    constexpr int kJobs = 200;
    for (int i = 0; i < kJobs; ++i) {
        queue.async([&, i] {
            if (running.fetch_add(1) != 0) overlapped = true;
            if (isMainThread()) anyOnMain = true;
            if (!queue.isCurrent()) current = false;
            order.push_back(i);
            running.fetch_sub(1);
        });
    }
    std::atomic<bool> done = false;
    // Queued after all 200 jobs on a serial queue, so it runs last and waiting for it waits for
    // them all.
    queue.async([&] { done = true; });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(anyOnMain);
    EXPECT_TRUE(current);
    // Asked from the main thread, isCurrent is false.
    EXPECT_FALSE(queue.isCurrent());
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kJobs));
    // The jobs ran in the order they were queued, 0 to 199.
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
}  // namespace penloom::platform::dispatch
