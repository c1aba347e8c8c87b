// Files of the local stand-ins in the user's configuration directory
// ($XDG_CONFIG_HOME, else ~/.config), under penloom/.
#pragma once

#include <filesystem>
#include <string_view>

namespace penloom::platform::basalis {

// The path of penloom/`fileName` in the configuration directory; empty when
// neither XDG_CONFIG_HOME (absolute) nor HOME is set.
std::filesystem::path configFilePath(std::string_view fileName);

}  // namespace penloom::platform::basalis
