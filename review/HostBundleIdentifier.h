// The host application's bundle identifier for the feedback strips of the
// tool views, looked up from the host's audited process identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace penloom {

// None without a process identifier, without a running process of that
// identifier, or when the process has no bundle identifier.
std::optional<std::string> hostBundleIdentifier(const std::optional<std::int32_t>& auditedHostPID);

}  // namespace penloom
