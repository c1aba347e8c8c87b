// In-memory record and JSON-lines journal of the signal sender stand-in.
#include "platform/signalry/SGSignalAnalytics.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/oslog/Logger.h"

namespace penloom::platform::signalry {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<Signal> signals;
};

Record& record() {
    static Record instance;
    return instance;
}

const oslog::Logger& journalLogger() {
    static const oslog::Logger logger("signalry", "Journal");
    return logger;
}

// The state directory of the XDG base-directory rules; relative values of
// XDG_STATE_HOME are ignored, as those rules ask.
std::optional<std::filesystem::path> stateDirectory() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') return std::filesystem::path(state);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "state";
    return std::nullopt;
}

std::string journalLine(const Signal& signal) {
    nlohmann::json line = {{"signal", signal.name}, {"channel", signal.channel}};
    line["uniqueStringID"] = signal.uniqueStringID ? nlohmann::json(*signal.uniqueStringID) : nlohmann::json(nullptr);
    if (signal.payload) line["payload"] = *signal.payload;
    // Replace invalid UTF-8 instead of throwing: user text may be cut anywhere.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Appends one line; the journal holds user text, so it is readable by its owner only.
std::optional<std::string> appendToJournal(const std::string& line) {
    const auto base = stateDirectory();
    if (!base) return "no state directory (neither XDG_STATE_HOME nor HOME is set)";
    const std::filesystem::path directory = *base / "penloom";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return error.message();
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    const std::filesystem::path file = directory / "signals.jsonl";
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    std::optional<std::string> failure;
    const ssize_t written = ::write(fd, line.data(), line.size());
    if (written < 0) failure = std::strerror(errno);
    else if (static_cast<std::size_t>(written) != line.size()) failure = "short write";
    ::close(fd);
    return failure;
}

}  // namespace

void SGSignalAnalytics::sendSignal(std::string_view signal, std::string_view channel,
                                   std::optional<std::string> uniqueStringID, std::optional<nlohmann::json> payload) {
    Signal sent{std::string(signal), std::string(channel), std::move(uniqueStringID), std::move(payload)};
    const std::string line = journalLine(sent);
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.signals.push_back(std::move(sent));
    if (auto failure = appendToJournal(line)) {
        journalLogger().error("Unable to record signal %{public}s: %{public}s", std::string(signal), *failure);
    }
}

std::vector<Signal> SGSignalAnalytics::recordedSignals() {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    return r.signals;
}

void SGSignalAnalytics::clearRecordedSignals() {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.signals.clear();
}

}  // namespace penloom::platform::signalry
