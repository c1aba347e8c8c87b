// The launch notice: only the first controller of a process sends it, before
// anything else it says to its host. A program of its own, since the notice
// is process-wide.
#include <gtest/gtest.h>

#include "platform/linkwatch/LWPathMonitor.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/HostClientParameters.h"
#include "service/PenloomServiceViewController.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

using platform::basalis::PlainDictionary;
using platform::basalis::PlainValue;
using testing::RecordingHost;

TEST(LaunchNoticeTest, SentByTheFirstControllerOfTheProcessOnly) {
    platform::linkwatch::LWPathMonitor::overrideStatus(platform::linkwatch::LWPathStatus::satisfied);
    const PlainDictionary parameters = {{std::string(kRequestedToolKey), 11},
                                        {std::string(kEditableKey), true},
                                        {std::string(kWantsInlineEditingKey), true},
                                        {std::string(kIncludesTextListMarkersInInlineResultsKey), false},
                                        {std::string(kAllowedResultOptionsKey), 0}};
    std::vector<std::vector<std::string>> heard;
    for (int connection = 0; connection < 2; ++connection) {
        auto host = std::make_shared<RecordingHost>();
        auto controller = std::make_shared<PenloomServiceViewController>();
        controller->connectToHost({PlainValue(parameters), {}, host});
        controller->loadView();
        // The host calls that follow reach it after the notice.
        controller->popoverDidCloseTransiently();
        heard.push_back(host->selectors());
    }
    const std::string notice(platform::penloom_host::kNotifyViewServiceWasLaunchedByThisDelegate);
    const std::string ready(platform::penloom_host::kNotifyServiceIsReady);
    EXPECT_EQ(heard[0], (std::vector<std::string>{notice, ready}));
    EXPECT_EQ(heard[1], std::vector<std::string>{ready});
    platform::linkwatch::LWPathMonitor::overrideStatus(std::nullopt);
}

}  // namespace
}  // namespace penloom
