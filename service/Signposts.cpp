// Signpost intervals with their debug lines.
#include "service/Signposts.h"

#include <string>

#include "service/Loggers.h"

namespace penloom {

using platform::oslog::Logger;
using platform::oslog::SignpostID;

// A function-local static: built on first use and shared by every later begin and end.
const Logger& signpostLog() {
    static const Logger log(std::string(analyticsLogSubsystem), "TextAssistant");
    return log;
}

// The debug line is written before the interval opens, so the log shows the request even when no
// trace is recording.
void beginSignpost(std::string_view name) {
    textAssistantLogger().debug("Begin signpost for %s", name);
    signpostLog().signpostIntervalBegin(name, SignpostID::exclusive());
}

// Only the format string changes with resultIsUserText. The result itself is always passed as the
// interval's argument.
void endSignpost(std::string_view name, std::string_view result, bool resultIsUserText) {
    textAssistantLogger().debug("End signpost for %s, result = %s", name, result);
    signpostLog().signpostIntervalEnd(name, SignpostID::exclusive(),
                                      resultIsUserText ? "%{private,name=Result}@" : "%{public,name=Result}@", result);
}

}  // namespace penloom
