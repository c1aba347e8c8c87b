// The service's named loggers of the unified log, each created once on first
// use and shared process-wide, and the two log subsystems they live under.
#pragma once

#include <string_view>

#include "platform/oslog/Logger.h"

namespace penloom {

// The product's reverse-DNS identifier: the subsystem of the product's loggers.
inline constexpr std::string_view productIdentifier = "org.penloom.service";
// The platform's input-analytics log subsystem, under which signposts are emitted.
inline constexpr std::string_view analyticsLogSubsystem = "org.penloom.inputanalytics";

const platform::oslog::Logger& defaultLogger();
const platform::oslog::Logger& viewServiceLogger();
const platform::oslog::Logger& rejoindaLogger();
const platform::oslog::Logger& rejoindaAnalyticsLogger();
const platform::oslog::Logger& penloomAnalyticsLogger();
// Under analyticsLogSubsystem: the debug lines of the signposts.
const platform::oslog::Logger& textAssistantLogger();
const platform::oslog::Logger& feedbackLogger();
const platform::oslog::Logger& userInfoSearchLogger();
const platform::oslog::Logger& compositionModelLogger();
const platform::oslog::Logger& proofreadModelLogger();
const platform::oslog::Logger& rewriteModelLogger();

}  // namespace penloom
