// The choice between the report button and the thumbs.
#include "panel/FeedbackConfigurationHelper.h"

#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/InternalBuild.h"
#include "service/FeatureFlags.h"

namespace penloom {

bool FeedbackConfigurationHelper::useReportConcernUI() {
    static const bool internalBuild = platform::oslog::isInternalBuild();
    if (!internalBuild) return true;
    return platform::flagbook::isFeatureEnabled(Penloom(Penloom::FeedbackFCSBehavior));
}

}  // namespace penloom
