// The manual clock: delays pass when the test says so, in deadline order.
#include "platform/dispatch/ManualClock.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::dispatch {
namespace {

using namespace std::chrono_literals;

// Each test gets a fresh manual clock, installed as the clock that sleeps and timers use.
class ManualClockTest : public testing::Test {
protected:
    std::shared_ptr<ManualClock> manual = std::make_shared<ManualClock>();
    ClockOverride installed{manual};
};

TEST_F(ManualClockTest, HalfSecondSleepEndsWhenTimeIsAdvancedWithoutWaiting) {
    bool woke = false;
    auto task = spawn([&]() -> asio::awaitable<void> {
        co_await sleepFor(0.5s);
        woke = true;
    });
    // Starts the spawned task so its sleep registers a timer before time is advanced.
    runUntilIdle();
    // 499 ms leaves the sleep 1 ms short; the next 1 ms completes the 500 ms, and advance resumes
    // the task directly, so woke is true with no further loop turn.
    manual->advance(499ms);
    EXPECT_FALSE(woke);
    manual->advance(1ms);
    EXPECT_TRUE(woke);
    EXPECT_TRUE(task.isFinished());
}

TEST_F(ManualClockTest, TimersFireInDeadlineOrderAndTiesInSchedulingOrder) {
    std::vector<std::string> fired;
    // Scheduled as b at 2 s, a at 1 s, c at 2 s: a fires first by deadline, then b before c
    // because b was scheduled first.
    manual->schedule(2s, [&] { fired.push_back("b"); });
    manual->schedule(1s, [&] { fired.push_back("a"); });
    manual->schedule(2s, [&] { fired.push_back("c"); });
    manual->advance(5s);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    // Fired timers are removed from the pending set.
    EXPECT_EQ(manual->pendingCount(), 0u);
}

TEST_F(ManualClockTest, TimerScheduledByAFiringJobFiresWithinTheSameAdvance) {
    std::vector<Clock::TimePoint> firedAt;
    const auto start = manual->now();
    // The inner timer is scheduled at t = 1 s for 1 s later, so its deadline is 2 s, still inside
    // the 3 s advance; the clock then ends at the full 3 s.
    manual->schedule(1s, [&] {
        firedAt.push_back(manual->now());
        manual->schedule(1s, [&] { firedAt.push_back(manual->now()); });
    });
    manual->advance(3s);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_EQ(firedAt[0] - start, 1s);
    EXPECT_EQ(firedAt[1] - start, 2s);
    EXPECT_EQ(manual->now() - start, 3s);
}

TEST_F(ManualClockTest, SleepsScheduledBySpawnedTasksAreSeenByTheNextAdvance) {
    std::vector<int> woke;
    // The tasks sleep 3, 1 and 2 seconds; advancing 2 s wakes 1 and 2 in deadline order, and the 3
    // s sleeper needs one more second.
    for (int i : {3, 1, 2}) {
        spawn([&woke, i]() -> asio::awaitable<void> {
            co_await sleepFor(std::chrono::seconds(i));
            woke.push_back(i);
        });
    }
    // No runUntilIdle here: advance lets the tasks start first.
    manual->advance(2s);
    EXPECT_EQ(woke, (std::vector<int>{1, 2}));
    manual->advance(1s);
    EXPECT_EQ(woke, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace penloom::platform::dispatch
