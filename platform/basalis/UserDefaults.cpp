// The user defaults files.
#include "platform/basalis/UserDefaults.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"
#include "platform/basalis/JsonNesting.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::basalis {

namespace fs = std::filesystem;

namespace {

// Far more than the few flags kept here.
constexpr std::size_t kLongestFile = 1024 * 1024;
// Nesting limit checked on the raw text before parsing; text over it is handled like malformed
// JSON.
constexpr std::size_t kDeepestValue = 32;

// Built on first use and shared by every UserDefaults.
const oslog::Logger& logger() {
    static const oslog::Logger instance("basalis", "UserDefaults");
    return instance;
}

}  // namespace

// Every member is guarded by mutex; the methods named ...Locked expect the caller to hold it.
struct UserDefaults::Store {
    explicit Store(std::string name) : fileName(std::move(name)) {}

    // A path given to setFilePath wins; otherwise the path is looked up by file name on every
    // call, not cached.
    fs::path pathLocked() const { return path ? *path : configFilePath(fileName); }

    // Reads and parses the file once, on first use after construction or setFilePath. Parsing
    // without exceptions turns bad JSON into a discarded value, which is not an object and so
    // falls to the empty-object case.
    nlohmann::json& valuesLocked() {
        if (!values) {
            const fs::path file = pathLocked();
            ConfigFile config(file);
            const std::optional<std::string> text = config.contents(kLongestFile);
            // Values are flat; deep nesting is no file of ours and would cost
            // the writer its stack.
            nlohmann::json json = text && isJsonNestingWithin(*text, kDeepestValue)
                                      ? nlohmann::json::parse(*text, nullptr, false)
                                      : nlohmann::json();
            // A ConfigFile problem is logged instead of the not-an-object message, so one failure
            // logs once.
            if (!config.problem().empty()) {
                logger().error("Ignoring the user defaults file %{public}s and leaving it as it is: it %{public}s",
                               file.string(), config.problem());
            } else if (config.exists() && !json.is_object()) {
                logger().error("Ignoring the user defaults file %{public}s and leaving it as it is: not a JSON object",
                               file.string());
            }
            // A missing file gives false, so the first set creates it; a file that is there but
            // empty, malformed, too deep or not an object (a top-level array, say) gives true, and
            // setValue stops writing.
            keepsFile = config.exists() && !json.is_object();
            values = json.is_object() ? std::move(json) : nlohmann::json::object();
        }
        return *values;
    }

    const std::string fileName;
    std::mutex mutex;
    std::optional<fs::path> path;
    std::optional<nlohmann::json> values;  // read lazily
    // A file that is there but could not be used is not written over: what
    // it holds stays for its owner to mend.
    bool keepsFile = false;
};

// Created on first call and kept for the rest of the process.
UserDefaults& UserDefaults::standard() {
    static UserDefaults instance("defaults.json");
    return instance;
}

UserDefaults::UserDefaults(std::string fileName) : store_(std::make_unique<Store>(std::move(fileName))) {}

UserDefaults::~UserDefaults() = default;

// A stored 0 gives false, 2.5 gives true, and a stored string such as "yes" gives false rather
// than `missing`.
bool UserDefaults::boolForKey(std::string_view key, bool missing) const {
    std::lock_guard lock(store_->mutex);
    const auto& values = store_->valuesLocked();
    const auto found = values.find(key);
    if (found == values.end()) return missing;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>() != 0;
    return false;
}

// The value is stored in memory first, so it can be read back for the rest of the process even
// when the file is kept or the write fails.
void UserDefaults::setValue(const PlainValue& value, std::string_view key) {
    std::lock_guard lock(store_->mutex);
    auto& values = store_->valuesLocked();
    values[std::string(key)] = toJson(value);
    const fs::path path = store_->pathLocked();
    if (path.empty() || store_->keepsFile) return;
    // The dump is indented by two spaces, keeps non-ASCII text as UTF-8 and replaces invalid UTF-8
    // in strings instead of throwing.
    std::error_code error;
    // Errors here are ignored; the write below reports its own failure.
    fs::create_directories(path.parent_path(), error);
    // Written beside and renamed over, so a crash never leaves half a file.
    if (const auto failure = replaceConfigFile(path, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        logger().error("Cannot write the user defaults file %{public}s: %{public}s", path.string(), *failure);
    }
}

fs::path UserDefaults::filePath() const {
    std::lock_guard lock(store_->mutex);
    return store_->pathLocked();
}

// Dropping values and keepsFile makes the next access reread from the new path, and a file kept
// under the old path no longer blocks writes.
void UserDefaults::setFilePath(std::optional<fs::path> path) {
    std::lock_guard lock(store_->mutex);
    store_->path = std::move(path);
    store_->values.reset();
    store_->keepsFile = false;
}

}  // namespace penloom::platform::basalis
