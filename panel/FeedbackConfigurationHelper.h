// Which feedback controls the tools offer under a result.
#pragma once

namespace penloom {

class FeedbackConfigurationHelper {
public:
    // True (one "Report a Concern" button) on every build but an internal one,
    // where the `Penloom.FeedbackFCSBehavior` flag decides (off: thumbs up and
    // down). Whether the build is internal is asked once per process.
    static bool useReportConcernUI();
};

}  // namespace penloom
