// Host bundle identifier lookup by process identifier.
#include "review/HostBundleIdentifier.h"

#include "platform/procinfo/RunningProcess.h"

namespace penloom {

std::optional<std::string> hostBundleIdentifier(const std::optional<std::int32_t>& auditedHostPID) {
    if (!auditedHostPID) return std::nullopt;
    return platform::procinfo::bundleIdentifierOfProcess(*auditedHostPID);
}

}  // namespace penloom
