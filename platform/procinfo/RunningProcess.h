// Process information: what the service can learn about another running
// process, such as its host, from its process identifier. A process's bundle
// identifier is, on this platform, the name of its executable.
#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace penloom::platform::procinfo {

// The bundle identifier of the running process `pid`: the file name of its
// executable, or the kernel's command name when the executable cannot be read
// (another user's process). Nothing when no such process runs.
std::optional<std::string> bundleIdentifierOfProcess(pid_t pid);

}  // namespace penloom::platform::procinfo
