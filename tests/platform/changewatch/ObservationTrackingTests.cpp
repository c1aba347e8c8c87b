// Observation tracking: the properties a reader read, and the one-shot callback.
#include "platform/changewatch/ObservationTracking.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/changewatch/Observed.h"

namespace penloom::platform::changewatch {
namespace {

// These are three independent properties, so each test can read some of them and change others.
struct Model {
    Observed<std::string> title{"Untitled"};
    Observed<int> count{0};
    Observed<bool> showCount{false};
};

TEST(ObservationTracking, CallsBackOnceAtTheFirstChangeOfAPropertyRead) {
    Model model;
    int changes = 0;
    // withObservationTracking runs the reader once, returns what it returns, and records every
    // Observed it read; the second closure is the change callback.
    const std::string result = withObservationTracking([&] { return model.title.get(); }, [&] { ++changes; });
    EXPECT_EQ(result, "Untitled");
    model.count = 5;
    EXPECT_EQ(changes, 0) << "count was not read";
    model.title = std::string("Untitled");
    // Setting a value equal to the current one counts as no change.
    EXPECT_EQ(changes, 0) << "an equal set is no change";
    model.title = std::string("Letter");
    model.title = std::string("Memo");
    // Two changes give one call: the callback disarms after it first fires.
    EXPECT_EQ(changes, 1);
}

TEST(ObservationTracking, WillSetCallbackSeesTheOldValueAndDidSetTheNew) {
    Model model;
    std::vector<int> seen;
    // The willSet callback runs before the store, so it reads the old 0; the didSet one runs after
    // it and reads 1.
    withObservationTracking([&] { model.count.get(); }, [&] { seen.push_back(model.count.get()); }, ChangeTiming::willSet);
    withObservationTracking([&] { model.count.get(); }, [&] { seen.push_back(model.count.get()); }, ChangeTiming::didSet);
    model.count = 1;
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(ObservationTracking, OnlyTheBranchTakenIsTracked) {
    Model model;
    int changes = 0;
    // Only the properties read on the path taken are recorded: showCount and title, never count
    // while showCount is false.
    auto reader = [&] { return model.showCount.get() ? std::to_string(model.count.get()) : model.title.get(); };
    withObservationTracking(reader, [&] { ++changes; });
    model.count = 3;
    EXPECT_EQ(changes, 0);
    // showCount was read, so changing it fires, even though the value shown would switch branches.
    model.showCount = true;
    EXPECT_EQ(changes, 1);
}

TEST(ObservationTracking, NestedTrackingAlsoCountsForTheOuterReader) {
    Model model;
    int outer = 0;
    int inner = 0;
    withObservationTracking(
        [&] {
            model.title.get();
            // Reads made inside the inner tracking are also recorded for the outer one, so one
            // change of count fires both callbacks.
            withObservationTracking([&] { model.count.get(); }, [&] { ++inner; });
        },
        [&] { ++outer; });
    model.count = 1;
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

TEST(ObservationTracking, CancelledHandleAndPropertiesGoneNeverCallBack) {
    int changes = 0;
    Model model;
    // trackObservation returns a handle; it is armed because the reader read at least one
    // property.
    auto handle = trackObservation([&] { model.title.get(); }, [&] { ++changes; });
    EXPECT_TRUE(handle.isArmed());
    handle.cancel();
    EXPECT_FALSE(handle.isArmed());
    model.title = std::string("x");

    auto gone = std::make_unique<Model>();
    auto orphan = trackObservation([&] { gone->count.get(); }, [&] { ++changes; });
    // Destroying the model that owns the read property disarms the handle, and no callback runs.
    gone.reset();
    EXPECT_FALSE(orphan.isArmed());
    EXPECT_EQ(changes, 0);
}

TEST(ObservationTracking, ReaderThatReadsNothingNeverCallsBack) {
    Model model;
    int changes = 0;
    // A reader that reads nothing leaves nothing to watch, so the handle is never armed.
    auto handle = trackObservation([] {}, [&] { ++changes; });
    EXPECT_FALSE(handle.isArmed());
    model.title = std::string("x");
    EXPECT_EQ(changes, 0);
}

TEST(ObservationTracking, ReadsOutsideTrackingAreNotRecorded) {
    Model model;
    model.title.get();
    int changes = 0;
    withObservationTracking([&] { model.count.get(); }, [&] { ++changes; });
    model.title = std::string("x");
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace penloom::platform::changewatch
