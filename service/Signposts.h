// Interval signposts that time each tool's generation for performance tools.
// Only one interval of a name runs at a time, so all share the exclusive
// identifier. Names come from Mode::signpostName().
#pragma once

#include <string_view>

#include "platform/oslog/Logger.h"

namespace penloom {

// The log handle the intervals are emitted on (analyticsLogSubsystem, "TextAssistant").
const platform::oslog::Logger& signpostLog();

void beginSignpost(std::string_view name);
// The result is public in the interval's end so that traces can read it,
// unless it is the person's own text (a draft), which stays private.
void endSignpost(std::string_view name, std::string_view result, bool resultIsUserText = false);

}  // namespace penloom
