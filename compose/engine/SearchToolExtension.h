// The bundle that offers the system search tool; its action and entity types
// declare it.
#pragma once

#include <string_view>

namespace penloom {

inline constexpr std::string_view searchToolExtensionIdentifier = "org.penloom.system.SearchToolExtension";

}  // namespace penloom
