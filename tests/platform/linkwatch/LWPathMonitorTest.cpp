// Deliveries of the path monitor: on its queue, first the current path, then
// each change of status, and nothing after cancel.
#include "platform/linkwatch/LWPathMonitor.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/linkwatch/RouteTable.h"

namespace penloom::platform::linkwatch {
namespace {

using namespace std::chrono_literals;

// Records each status handed to a monitor's handler, under a mutex because deliveries arrive on
// the queue's thread, along with whether every delivery ran on the given queue.
class Deliveries {
public:
    explicit Deliveries(const dispatch::SerialQueue& queue) : queue_(queue) {}

    LWPathMonitor::UpdateHandler handler() {
        // The handler captures this, so the Deliveries must outlive every monitor that holds it;
        // in these tests the monitors are locals and the Deliveries is a fixture member.
        return [this](const LWPath& path) {
            std::lock_guard lock(mutex_);
            statuses_.push_back(path.status);
            // The flag only ever goes from true to false, so a single delivery off the queue makes
            // allOnQueue false for good.
            onQueue_ = onQueue_ && queue_.isCurrent();
            changed_.notify_all();
        };
    }
    // Waits until `count` updates arrived (or a second passed) and returns them.
    std::vector<LWPathStatus> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        // After a second the wait gives up and returns whatever arrived, so a missing delivery
        // fails the comparison instead of hanging the test; extra deliveries are returned as well.
        changed_.wait_for(lock, 1s, [&] { return statuses_.size() >= count; });
        return statuses_;
    }
    bool allOnQueue() {
        std::lock_guard lock(mutex_);
        return onQueue_;
    }

private:
    const dispatch::SerialQueue& queue_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<LWPathStatus> statuses_;
    bool onQueue_ = true;
};

// Lets every job queued on `queue` so far run.
void drain(const dispatch::SerialQueue& queue) {
    std::mutex mutex;
    std::condition_variable done;
    bool ran = false;
    // The queue is serial, so by the time this job runs every job queued before it has run.
    queue.async([&] {
        std::lock_guard lock(mutex);
        ran = true;
        done.notify_all();
    });
    std::unique_lock lock(mutex);
    done.wait_for(lock, 1s, [&] { return ran; });
}

class LWPathMonitorTest : public ::testing::Test {
protected:
    // The status override is static, so it is cleared here to keep an imposed status from reaching
    // later tests.
    ~LWPathMonitorTest() override { LWPathMonitor::overrideStatus(std::nullopt); }

    dispatch::SerialQueue queue{"Monitor test queue"};
    // Declared after queue, because Deliveries keeps a reference to it and members are initialised
    // in declaration order.
    Deliveries deliveries{queue};
};

TEST_F(LWPathMonitorTest, StartDeliversTheRoutingTablesStatusOnTheQueue) {
    LWPathMonitor monitor;
    monitor.setPathUpdateHandler(deliveries.handler());
    monitor.start(queue);
    EXPECT_EQ(deliveries.waitFor(1), std::vector<LWPathStatus>{currentRouteStatus()});
    EXPECT_TRUE(deliveries.allOnQueue());
}

TEST_F(LWPathMonitorTest, ImposedStatusesAreDeliveredOnlyWhenTheStatusChanges) {
    LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    LWPathMonitor monitor;
    monitor.setPathUpdateHandler(deliveries.handler());
    monitor.start(queue);
    ASSERT_EQ(deliveries.waitFor(1).size(), 1u);

    // Imposing satisfied again is no change and delivers nothing, so the three expected statuses
    // are the first satisfied, then unsatisfied and satisfied.
    LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    LWPathMonitor::overrideStatus(LWPathStatus::unsatisfied);
    LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    EXPECT_EQ(deliveries.waitFor(3), (std::vector<LWPathStatus>{LWPathStatus::satisfied, LWPathStatus::unsatisfied,
                                                                LWPathStatus::satisfied}));
    EXPECT_TRUE(deliveries.allOnQueue());
}

TEST_F(LWPathMonitorTest, NothingIsDeliveredAfterCancelOrBeforeStart) {
    LWPathMonitor::overrideStatus(LWPathStatus::unsatisfied);
    // Never started, so despite its handler this monitor adds no delivery.
    LWPathMonitor idle;
    idle.setPathUpdateHandler(deliveries.handler());
    {
        LWPathMonitor monitor;
        monitor.setPathUpdateHandler(deliveries.handler());
        monitor.start(queue);
        ASSERT_EQ(deliveries.waitFor(1).size(), 1u);
        monitor.cancel();
        LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    }
    LWPathMonitor::overrideStatus(LWPathStatus::unsatisfied);
    // The drain lets any delivery wrongly queued after cancel run first, so the check sees only
    // the single unsatisfied delivered at start.
    drain(queue);
    EXPECT_EQ(deliveries.waitFor(1), std::vector<LWPathStatus>{LWPathStatus::unsatisfied});
}

}  // namespace
}  // namespace penloom::platform::linkwatch
