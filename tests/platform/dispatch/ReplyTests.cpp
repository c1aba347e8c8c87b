// One-shot replies: resumed once from anywhere, continuing on the main thread.
#include "platform/dispatch/Reply.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/dispatch/Task.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/oslog/LogCapture.h"

namespace penloom::platform::dispatch {
namespace {

// A failing ASSERT in a helper returns only from the helper, so the calling test carries on after
// it.
template <class T>
void finishTask(const Task<T>& task) {
    ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
}

TEST(Reply, ResumedFromAPoolThreadContinuesOnTheMainThread) {
    // Atomic because it is written on a pool thread and read on the main thread.
    std::atomic<bool> resumedOnPool = false;
    int value = 0;
    bool continuedOnMain = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        value = co_await withReply<int>([&](Reply<int> reply) {
            // The reply is captured by value so it outlives the withReply callback; the copy still
            // resumes the same await.
            asio::post(threadPool(), [&, reply] {
                resumedOnPool = !isMainThread();
                // Resumed from a pool thread, yet the awaiting task continues on the main thread,
                // as checked after the await.
                reply.resume(5);
            });
        });
        continuedOnMain = isMainThread();
    });
    finishTask(task);
    EXPECT_TRUE(resumedOnPool);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(continuedOnMain);
}

TEST(Reply, SecondResumeIsIgnoredAndReported) {
    std::optional<Reply<std::string>> kept;
    std::string value;
    auto task = spawn([&]() -> asio::awaitable<void> {
        value = co_await withReply<std::string>([&](Reply<std::string> reply) {
            // Resumed inside the callback before it returns; the copy kept afterwards shares the
            // already-used one-shot state.
            reply.resume("first");
            kept = reply;
        });
    });
    finishTask(task);
    // Capture starts after the task finished, so only the messages from the late calls are
    // recorded.
    oslog::LogCapture log;
    // Both the second resume and the later fail are ignored and each logs the same line, giving
    // two identical messages while value stays "first".
    kept->resume("second");
    kept->fail(std::make_exception_ptr(std::runtime_error("late")));
    runUntilIdle();
    EXPECT_EQ(value, "first");
    EXPECT_EQ(log.messages(), std::vector<std::string>(2, "Reply resumed more than once; the later resume is ignored"));
}

TEST(Reply, FailThrowsInTheAwaitingTask) {
    std::string error;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            co_await withReply<void>([](Reply<void> reply) {
                // fail hands over an exception_ptr, which the awaiting task rethrows with its
                // original type and text.
                asio::post(threadPool(), [reply] { reply.fail(std::make_exception_ptr(std::runtime_error("no host"))); });
            });
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    finishTask(task);
    EXPECT_EQ(error, "no host");
}

TEST(Reply, DroppedWithoutResumeEndsTheAwaitWithAnError) {
    bool dropped = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            // The callback drops its reply without resuming it, so the await ends with
            // ReplyDroppedError rather than hanging.
            co_await withReply<int>([](Reply<int>) {});
        } catch (const ReplyDroppedError&) {
            dropped = true;
        }
    });
    finishTask(task);
    EXPECT_TRUE(dropped);
}

TEST(Reply, CancelledWhileWaitingEndsWithCancellationAndALaterResumeIsQuiet) {
    std::optional<Reply<int>> kept;
    auto task = spawn([&]() -> asio::awaitable<int> {
        co_return co_await withReply<int>([&](Reply<int> reply) { kept = reply; });
    });
    // Starts the task so its callback stores the reply before the cancel.
    runUntilIdle();
    ASSERT_TRUE(kept);
    task.cancel();
    finishTask(task);
    EXPECT_TRUE(task.wasCancelled());
    oslog::LogCapture log;
    // Unlike a second resume, a resume after cancellation logs nothing.
    kept->resume(1);
    runUntilIdle();
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
}  // namespace penloom::platform::dispatch
