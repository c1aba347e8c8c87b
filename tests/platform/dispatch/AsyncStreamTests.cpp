// Asynchronous streams: order, ends, errors, cancellation and threads.
#include "platform/dispatch/AsyncStream.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/Task.h"
#include "platform/dispatch/ThreadPool.h"

namespace penloom::platform::dispatch {
namespace {

// Runs the main loop until the task ends. ASSERT_TRUE in this helper returns only from the helper,
// so the caller carries on after a failure.
template <class T>
void finish(const Task<T>& task) {
    ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
}

template <class Stream>
asio::awaitable<std::vector<int>> drain(Stream& stream) {
    // Collects every element until next() gives an empty optional at the end.
    std::vector<int> seen;
    while (auto element = co_await stream.next()) seen.push_back(*element);
    co_return seen;
}

TEST(AsyncStream, FinishDeliversEveryElementYieldedBeforeIt) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    // All five are buffered before any reader exists, and yield reports true for each accepted
    // one.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(continuation.yield(i));
    continuation.finish();
    EXPECT_FALSE(continuation.yield(99)) << "a yield after finish is dropped";
    std::vector<int> seen;
    bool nextAfterEndIsEmpty = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        seen = co_await drain(stream);
        // Reading past the end keeps returning empty rather than blocking.
        nextAfterEndIsEmpty = !(co_await stream.next()).has_value();
    });
    finish(task);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(nextAfterEndIsEmpty);
}

TEST(AsyncStream, ElementsFromAPoolThreadArriveInOrderOnTheMainThread) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    constexpr int kCount = 10000;
    bool allOnMain = true;
    std::vector<int> seen;
    auto task = spawn([&]() -> asio::awaitable<void> {
        while (auto element = co_await stream.next()) {
            seen.push_back(*element);
            allOnMain = allOnMain && isMainThread();
        }
    });
    // The lambda holds its own copy of the continuation, so the stream stays open until finish()
    // on the pool thread.
    asio::post(threadPool(), [continuation = continuation] {
        for (int i = 0; i < kCount; ++i) continuation.yield(i);
        continuation.finish();
    });
    finish(task);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kCount));
    // Every one of the 10000 elements must arrive in yield order, even though they cross from the
    // pool thread to the main thread.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(seen[i], i);
    EXPECT_TRUE(allOnMain);
}

// Elements already waiting are taken without a trip through the loop, but a
// long backlog still lets the loop's other work run before it is read.
TEST(AsyncStream, ALongBacklogLetsOtherWorkOfTheLoopRun) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) made.second.yield(i);
    made.second.finish();
    int read = 0;
    int readWhenOtherWorkRan = -1;
    auto task = spawn([&]() -> asio::awaitable<void> {
        // The posted work records how many elements had been read when it ran. It starts at -1, so
        // a run that never happens fails the lower bound. The bounds then require the posted work
        // to run somewhere inside the 10000-element backlog, not after it.
        asio::post(mainExecutor(), [&] { readWhenOtherWorkRan = read; });
        while (co_await stream.next()) ++read;
    });
    finish(task);
    EXPECT_EQ(read, kCount);
    EXPECT_GE(readWhenOtherWorkRan, 0);
    EXPECT_LT(readWhenOtherWorkRan, kCount);
}

TEST(AsyncThrowingStream, FailureAfterTwoElementsDeliversBothThenTheError) {
    auto made = AsyncThrowingStream<std::string>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    std::vector<std::string> seen;
    std::string error;
    bool emptyAfterError = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            while (auto element = co_await stream.next()) seen.push_back(*element);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        // After the error has been thrown once, further reads return empty.
        emptyAfterError = !(co_await stream.next()).has_value();
    });
    asio::post(threadPool(), [continuation = continuation] {
        continuation.yield("one");
        continuation.yield("two");
        continuation.fail(std::runtime_error("model unavailable"));
    });
    finish(task);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(error, "model unavailable");
    EXPECT_TRUE(emptyAfterError);
}

// What is waiting is taken in one go, up to the limit and in order; the end
// behind it, an error or a finish, is left for the next read.
TEST(AsyncThrowingStream, TakingWhatIsWaitingLeavesTheEndForTheNextRead) {
    struct Case {
        bool fails;
        std::size_t limit;
        std::vector<std::vector<std::string>> batches;
    };
    // With limit 1 the trace runs as follows. next() gives "one" and takeWaiting adds "two". The
    // next next() gives "three", and takeWaiting adds nothing because only the end is waiting. The
    // following read meets the end. With limit 10, one read takes all three.
    const Case cases[] = {
        {false, 10, {{"one", "two", "three"}}},
        {true, 10, {{"one", "two", "three"}}},
        {true, 1, {{"one", "two"}, {"three"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fails " << c.fails << ", limit " << c.limit);
        auto made = AsyncThrowingStream<std::string>::makeStream();
        auto& stream = made.first;
        auto& continuation = made.second;
        for (const char* element : {"one", "two", "three"}) continuation.yield(element);
        if (c.fails) {
            continuation.fail(std::runtime_error("model unavailable"));
        } else {
            continuation.finish();
        }
        std::vector<std::vector<std::string>> batches;
        std::string error;
        bool emptyAfterEnd = false;
        auto task = spawn([&]() -> asio::awaitable<void> {
            try {
                while (auto first = co_await stream.next()) {
                    std::vector<std::string> batch{*first};
                    const std::size_t taken =
                        stream.takeWaiting([&batch](std::string element) { batch.push_back(std::move(element)); },
                                           c.limit);
                    // The first element of each batch came from next(), so takeWaiting's count is
                    // one less than the batch size.
                    EXPECT_EQ(taken, batch.size() - 1);
                    batches.push_back(std::move(batch));
                }
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
            emptyAfterEnd = !(co_await stream.next()).has_value();
        });
        finish(task);
        EXPECT_EQ(batches, c.batches);
        EXPECT_EQ(error, c.fails ? "model unavailable" : "");
        EXPECT_TRUE(emptyAfterEnd);
        // Once the end has been consumed, takeWaiting finds nothing.
        EXPECT_EQ(stream.takeWaiting([](std::string) {}, 10), 0u) << "nothing is taken after the end";
    }
}

TEST(AsyncStream, CancellationIsSeenBeforeTheNextElement) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    std::vector<int> seen;
    bool cancelled = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        try {
            while (auto element = co_await stream.next()) seen.push_back(*element);
        } catch (const CancellationError&) {
            cancelled = true;
        }
    });
    // Element 1 is delivered and read before the cancel.
    continuation.yield(1);
    runUntilIdle();
    ASSERT_EQ(seen, std::vector<int>{1});
    // The cancel and the next element arrive in the same turn: the cancel wins.
    task.cancel();
    continuation.yield(2);
    finish(task);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(AsyncStream, CancellationWhileWaitingEndsTheReadAndKeepsTheStreamUsable) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    // This read waits on an empty stream and is then cancelled.
    auto waiting = spawn([&]() -> asio::awaitable<void> { co_await stream.next(); });
    runUntilIdle();
    waiting.cancel();
    finish(waiting);
    EXPECT_TRUE(waiting.wasCancelled());

    continuation.yield(7);
    continuation.finish();
    std::vector<int> seen;
    auto reader = spawn([&]() -> asio::awaitable<void> { seen = co_await drain(stream); });
    finish(reader);
    // Element 7 reaches the later reader, so the cancelled read consumed nothing and the stream
    // still works.
    EXPECT_EQ(seen, std::vector<int>{7}) << "no element was taken by the cancelled read";
}

TEST(AsyncStream, DroppingEveryContinuationFinishesTheStream) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    {
        // Moving the continuation into a scope and dropping it leaves no continuation alive. That
        // ends the stream after element 1.
        auto producer = std::move(continuation);
        producer.yield(1);
    }
    std::vector<int> seen;
    // The stream is moved into the task, so it is owned there rather than by `made`.
    auto task = spawn([&, s = std::move(stream)]() mutable -> asio::awaitable<void> { seen = co_await drain(s); });
    finish(task);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(AsyncStream, ConsumerGoingAwayTerminatesTheProducer) {
    auto made = AsyncStream<int>::makeStream();
    auto& stream = made.first;
    auto& continuation = made.second;
    int terminations = 0;
    continuation.setOnTermination([&] { ++terminations; });
    EXPECT_TRUE(continuation.yield(1));
    { auto consumer = std::move(stream); }
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(continuation.isTerminated());
    EXPECT_FALSE(continuation.yield(2));
    // A finish after termination does not run the handler again.
    continuation.finish();
    EXPECT_EQ(terminations, 1);
}

TEST(AsyncStream, FinishRunsTheTerminationHandlerOnce) {
    // The stream stays alive in `made`.
    auto made = AsyncStream<int>::makeStream();
    auto& continuation = made.second;
    int terminations = 0;
    continuation.setOnTermination([&] { ++terminations; });
    continuation.finish();
    continuation.finish();
    EXPECT_EQ(terminations, 1);
    int late = 0;
    continuation.setOnTermination([&] { ++late; });
    // Both finish() calls are made before this, and the handler still ran only once.
    EXPECT_EQ(late, 1) << "a handler set after the end runs at once";
}

}  // namespace
}  // namespace penloom::platform::dispatch
