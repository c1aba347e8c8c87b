// Process information from /proc.
#include "platform/procinfo/RunningProcess.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace penloom::platform::procinfo {
namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

std::optional<std::string> executableName(const std::filesystem::path& processDirectory) {
    std::error_code error;
    // This overload reports failure through `error` instead of throwing, for example when the
    // process has exited or access is denied.
    const std::filesystem::path executable = std::filesystem::read_symlink(processDirectory / "exe", error);
    if (error) return std::nullopt;
    std::string name = executable.filename().string();
    // The kernel marks an executable that was replaced on disk after it started.
    if (name.ends_with(kDeletedSuffix)) name.resize(name.size() - kDeletedSuffix.size());
    if (name.empty()) return std::nullopt;
    return name;
}

std::optional<std::string> commandName(const std::filesystem::path& processDirectory) {
    std::ifstream file(processDirectory / "comm");
    std::string name;
    // `getline` drops the newline that ends the name; a missing or empty file gives nothing.
    if (!std::getline(file, name) || name.empty()) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::string> bundleIdentifierOfProcess(pid_t pid) {
    // Nonpositive identifiers give nothing without touching /proc.
    if (pid <= 0) return std::nullopt;
    const std::filesystem::path processDirectory = std::filesystem::path("/proc") / std::to_string(pid);
    // The executable's name comes first; the kernel's command name, which it may shorten, is the
    // fallback.
    if (auto name = executableName(processDirectory)) return name;
    return commandName(processDirectory);
}

}  // namespace penloom::platform::procinfo
