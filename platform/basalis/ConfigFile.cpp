// Paths in the user's configuration directory.
#include "platform/basalis/ConfigFile.h"

#include <cstdlib>

namespace penloom::platform::basalis {

std::filesystem::path configFilePath(std::string_view fileName) {
    namespace fs = std::filesystem;
    fs::path directory;
    // Relative values of XDG_CONFIG_HOME are ignored, as the base-directory rules ask.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME");
        configHome && *configHome && fs::path(configHome).is_absolute()) {
        directory = configHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        directory = fs::path(home) / ".config";
    } else {
        return {};
    }
    return directory / "penloom" / fileName;
}

}  // namespace penloom::platform::basalis
