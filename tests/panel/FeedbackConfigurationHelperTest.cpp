// The choice between the report button and the thumbs, in fresh processes
// since whether the build is internal is asked once per process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "panel/FeedbackConfigurationHelper.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/InternalBuild.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

using platform::flagbook::setTestOverride;
using platform::oslog::setInternalBuild;

const Penloom kFCSBehavior(Penloom::FeedbackFCSBehavior);

// Ends the child with the verdict, skipping exit handlers (the leak check).
[[noreturn]] void exitWith(bool passed) { std::_Exit(passed ? 0 : 1); }

TEST(FeedbackConfigurationHelperTest, OutsideAnInternalBuildTheReportButtonWhateverTheFlag) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setInternalBuild(false);
            setTestOverride(kFCSBehavior, false);
            const bool withFlagOff = FeedbackConfigurationHelper::useReportConcernUI();
            // Kept from the first ask: a later answer of the platform changes nothing.
            setInternalBuild(true);
            const bool afterwards = FeedbackConfigurationHelper::useReportConcernUI();
            exitWith(withFlagOff && afterwards);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FeedbackConfigurationHelperTest, OnAnInternalBuildTheFlagDecides) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setInternalBuild(true);
            setTestOverride(kFCSBehavior, true);
            const bool withFlagOn = FeedbackConfigurationHelper::useReportConcernUI();
            setTestOverride(kFCSBehavior, false);
            const bool withFlagOff = FeedbackConfigurationHelper::useReportConcernUI();
            exitWith(withFlagOn && !withFlagOff);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace penloom
