// The log of the view-service runtime itself: connection and message checks.
#pragma once

#include "platform/oslog/Logger.h"

namespace penloom::platform::panespan {

const oslog::Logger& runtimeLog();

}  // namespace penloom::platform::panespan
