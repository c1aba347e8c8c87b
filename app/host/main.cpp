// penloom-host: a host text application on the command line, for people and
// tests. See `penloom-host --help`.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/host/HostOptions.h"
#include "app/host/HostRun.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"

namespace {

// penloom-service in the directory of this program.
std::string defaultServicePath() {
    // The error_code overload makes a failed lookup return a flag instead of throwing. When the
    // link cannot be read, the bare name is left for the caller to resolve.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "penloom-service";
    // A program at /opt/tools/penloom-host gives /opt/tools/penloom-service.
    return (self.parent_path() / "penloom-service").string();
}

}  // namespace

int main(int argc, char** argv) {
    penloom::host::HostOptions options;
    try {
        options = penloom::host::parseHostOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "penloom-host: %s\nTry \"penloom-host --help\".\n", error.what());
        // Usage errors, and bad steps below, exit with 2.
        return 2;
    }
    if (options.help) {
        std::fputs(penloom::host::hostUsage().c_str(), stdout);
        return 0;
    }
    // Every step is parsed up front and the result is discarded, so a bad step fails before any
    // setting is written or the service is started.
    for (const std::string& step : options.steps) {
        try {
            penloom::host::parseHostStep(step);
        } catch (const std::invalid_argument& error) {
            std::fprintf(stderr, "penloom-host: %s\n", error.what());
            return 2;
        }
    }
    if (options.assistantSetting) penloom::platform::aidwell::AidwellSettingsUserDefaults::setEnabled(*options.assistantSetting);
    std::string servicePath = options.servicePath.empty() ? defaultServicePath() : options.servicePath;
    // options is moved into the run and is not used after this line.
    penloom::host::HostRun run(std::move(options), std::move(servicePath));
    return run.run();
}
