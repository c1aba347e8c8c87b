// Task groups: results as children finish, tagged with their position.
#include "platform/dispatch/TaskGroup.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/Sleep.h"

namespace penloom::platform::dispatch {
namespace {

using namespace std::chrono_literals;

// Each test runs on a fresh manual clock, so children finish exactly when the test advances time.
class TaskGroupTest : public testing::Test {
protected:
    std::shared_ptr<ManualClock> manual = std::make_shared<ManualClock>();
    ClockOverride installed{manual};

    // Sleeps for the given delay, then throws for "broken" or returns the name plus ".png"; the
    // delays decide the order in which children finish.
    static asio::awaitable<std::string> load(std::string name, Clock::Duration delay) {
        co_await sleepFor(delay);
        if (name == "broken") throw std::runtime_error("cannot load broken");
        co_return name + ".png";
    }
};

// next yields each child as it finishes, tagged with its add position: b (1 s, index 1), c (2 s,
// index 2), then a (3 s, index 0); an empty optional ends the loop.
TEST_F(TaskGroupTest, ResultsArriveAsChildrenFinishTaggedWithTheirIndex) {
    std::vector<std::pair<std::size_t, std::string>> arrivals;
    auto task = spawn([&]() -> asio::awaitable<void> {
        TaskGroup<std::string> group;
        group.addTask(load("a", 3s));
        group.addTask(load("b", 1s));
        group.addTask(load("c", 2s));
        while (auto result = co_await group.next()) arrivals.emplace_back(result->index, result->value);
    });
    // One 3 s advance fires all three sleeps in deadline order.
    manual->advance(3s);
    ASSERT_TRUE(task.isFinished());
    EXPECT_EQ(arrivals, (std::vector<std::pair<std::size_t, std::string>>{{1, "b.png"}, {2, "c.png"}, {0, "a.png"}}));
}

TEST_F(TaskGroupTest, CollectInOrderRestoresTheOrderOfAdding) {
    std::vector<std::string> results;
    auto task = spawn([&]() -> asio::awaitable<void> {
        TaskGroup<std::string> group;
        for (const auto& entry : {std::pair{"x", 2s}, std::pair{"y", 1s}, std::pair{"z", 3s}}) {
            // addTask also takes a callable that returns the awaitable; entry is copied into it.
            group.addTask([entry]() { return load(entry.first, entry.second); });
        }
        // The children finish y, x, z, but collectInOrder returns their values in the order they
        // were added.
        results = co_await group.collectInOrder();
    });
    manual->advance(3s);
    ASSERT_TRUE(task.isFinished());
    EXPECT_EQ(results, (std::vector<std::string>{"x.png", "y.png", "z.png"}));
}

TEST_F(TaskGroupTest, ChildErrorIsRethrownAndCollectCancelsTheOthers) {
    std::string error;
    auto task = spawn([&]() -> asio::awaitable<void> {
        TaskGroup<std::string> group;
        group.addTask(load("fine", 1s));
        group.addTask(load("broken", 2s));
        // The 1 h sleeper is still pending when the broken child throws at 2 s.
        group.addTask(load("slow", 1h));
        try {
            co_await group.collectInOrder();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    manual->advance(2s);
    // The extra turn lets the cancellation of the slow child take its timer out, which
    // pendingCount then checks.
    runUntilIdle();
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(error, "cannot load broken");
    EXPECT_EQ(manual->pendingCount(), 0u) << "the slow child was cancelled";
}

TEST_F(TaskGroupTest, CancellingTheParentCancelsTheChildren) {
    auto task = spawn([&]() -> asio::awaitable<void> {
        TaskGroup<std::string> group;
        group.addTask(load("a", 1h));
        group.addTask(load("b", 2h));
        while (co_await group.next()) {
        }
    });
    runUntilIdle();
    // Both children's sleeps are registered as timers before the parent is cancelled.
    EXPECT_EQ(manual->pendingCount(), 2u);
    task.cancel();
    ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
    runUntilIdle();
    EXPECT_TRUE(task.wasCancelled());
    // Cancelling the parent reaches the children: their sleep timers are gone.
    EXPECT_EQ(manual->pendingCount(), 0u);
}

TEST_F(TaskGroupTest, EmptyGroupEndsAtOnce) {
    bool ended = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        TaskGroup<int> group;
        // On a group with no children next yields an empty optional at once.
        ended = !(co_await group.next()).has_value();
    });
    ASSERT_TRUE(runUntil([&] { return task.isFinished(); }));
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace penloom::platform::dispatch
