// The result forms a host accepts: an unsigned bit set that the host passes in
// its client parameters and the service passes on unchanged.
#pragma once

#include <cstdint>

namespace penloom::platform::penloom_host {

struct NSPenloomResultOptions {
    // Plain text only: no attributes, no attachments.
    static constexpr std::uint64_t kPlainText = 1;
    // Lists may be written into the host's text.
    static constexpr std::uint64_t kLists = 4;
    // Tables may be written into, or replace, the host's text.
    static constexpr std::uint64_t kTables = 8;
    // List markers are left out of results written into the host's text.
    static constexpr std::uint64_t kNoListMarkersInline = 16;

    std::uint64_t rawValue = 0;

    constexpr bool contains(std::uint64_t option) const { return (rawValue & option) == option; }
    friend constexpr bool operator==(NSPenloomResultOptions, NSPenloomResultOptions) = default;
};

}  // namespace penloom::platform::penloom_host
