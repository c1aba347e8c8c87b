// The feature-flag store: test overrides, the override file and built-in defaults.
#include "platform/flagbook/Flagbook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::flagbook {

namespace {

namespace fs = std::filesystem;
using FlagName = std::pair<std::string, std::string>;
using FlagTable = std::map<FlagName, bool>;

// Built on first use and kept for the process's lifetime, so every flag message goes through one
// logger.
const oslog::Logger& logger() {
    static const oslog::Logger instance("penloom.flagbook", "Flagbook");
    return instance;
}

// The override file as it was when its problems were last logged, so that a
// broken file is reported once and not at every flag read.
struct FileStamp {
    // The path is part of the stamp, so pointing the store at another file makes that file's
    // problems be reported even if its time and size match.
    fs::path path;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t size = 0;
    // Two stamps are equal only when path, seconds, nanoseconds and size all match, so any edit
    // that changes the modification time or the size is reported again.
    bool operator==(const FileStamp&) const = default;
};

// One mutex guards every field, and every public function takes it before touching any table.
struct Store {
    std::mutex mutex;
    FlagTable defaults;
    FlagTable overrides;
    std::optional<fs::path> filePath;
    std::optional<FileStamp> reported;
};

Store& store() {
    static Store instance;
    return instance;
}

// Copies both texts into an owned pair, so callers' views need not outlive the call.
FlagName nameOf(std::string_view domain, std::string_view featureName) {
    return FlagName{std::string(domain), std::string(featureName)};
}

fs::path defaultFilePath() {
    return basalis::configFilePath("flags.json");
}

// Far more than any set of flags.
constexpr std::size_t kLongestFlagFile = 1024 * 1024;

// Returns an empty table when the file can't be read or isn't a JSON object. Otherwise bad entries
// are skipped one by one and the good ones are kept: {"A": {"x": true, "y": 1}, "B": 2} gives only
// A.x = true and logs two errors.
FlagTable parseFlagFile(basalis::ConfigFile& file, const fs::path& path, bool logProblems) {
    const std::optional<std::string> text = file.contents(kLongestFlagFile);
    FlagTable flags;
    if (!text) {
        if (logProblems) logger().error("Ignoring feature flag file %s: it %{public}s", path.string(), file.problem());
        return flags;
    }
    // Parsing with exceptions turned off gives a discarded value instead of throwing on bad JSON.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (logProblems) logger().error("Ignoring malformed feature flag file %s: not a JSON object", path.string());
        return flags;
    }
    for (const auto& [domain, features] : json.items()) {
        if (!features.is_object()) {
            if (logProblems) logger().error("Ignoring feature flag domain %{public}s: not an object", domain);
            continue;
        }
        for (const auto& [feature, value] : features.items()) {
            if (!value.is_boolean()) {
                if (logProblems) logger().error("Ignoring feature flag %{public}s.%{public}s: not a Boolean", domain, feature);
                continue;
            }
            flags[FlagName{domain, feature}] = value.get<bool>();
        }
    }
    return flags;
}

// Nothing, as opposed to false, lets the caller fall through to the next layer.
std::optional<bool> lookup(const FlagTable& table, const FlagName& name) {
    const auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The file's value for a flag. The file is read at every call, so an edit
// takes effect at the next read. Called with the store locked.
std::optional<bool> fileValue(Store& s, const FlagName& name) {
    const fs::path path = s.filePath ? *s.filePath : defaultFilePath();
    // An empty path means there is no file layer at all.
    if (path.empty()) return std::nullopt;
    // Opened once and examined through what was opened: a pipe in the file's
    // place is refused, never waited on.
    basalis::ConfigFile file(path);
    // A missing file leaves the stamp untouched, so it isn't treated as a change.
    if (!file.exists()) return std::nullopt;
    const struct stat& status = file.status();
    const FileStamp stamp{path, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
    // The stamp is recorded even for a good file. If a good file is then broken by an edit, the
    // stamp differs and the problems are logged once.
    const bool logProblems = s.reported != stamp;
    s.reported = stamp;
    // The whole file is parsed for each flag asked, and only one flag is taken from it.
    const FlagTable flags = parseFlagFile(file, path, logProblems);
    return lookup(flags, name);
}

}  // namespace

bool isFeatureEnabled(const FlagbookKey& key) { return isFeatureEnabled(key.domain(), key.featureName()); }

// The layers are tried in order: test override, then file, then registered default, then false.
// The lock is held across the file read, so concurrent askers wait on each other's reads.
bool isFeatureEnabled(std::string_view domain, std::string_view featureName) {
    Store& s = store();
    const FlagName name = nameOf(domain, featureName);
    std::lock_guard lock(s.mutex);
    // An override of false also stops the search; it does not fall through.
    if (const auto value = lookup(s.overrides, name)) return *value;
    if (const auto value = fileValue(s, name)) return *value;
    return lookup(s.defaults, name).value_or(false);
}

void registerDefault(const FlagbookKey& key, bool enabled) {
    registerDefault(key.domain(), key.featureName(), enabled);
}

void registerDefault(std::string_view domain, std::string_view featureName, bool enabled) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Registering again replaces the earlier default.
    s.defaults[nameOf(domain, featureName)] = enabled;
}

void setTestOverride(const FlagbookKey& key, bool enabled) {
    setTestOverride(key.domain(), key.featureName(), enabled);
}

void setTestOverride(std::string_view domain, std::string_view featureName, bool enabled) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.overrides[nameOf(domain, featureName)] = enabled;
}

void clearTestOverride(std::string_view domain, std::string_view featureName) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Erasing a flag that has no override does nothing.
    s.overrides.erase(nameOf(domain, featureName));
}

void clearTestOverrides() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.overrides.clear();
}

ScopedFeatureOverride::ScopedFeatureOverride(const FlagbookKey& key, bool enabled)
    : ScopedFeatureOverride(key.domain(), key.featureName(), enabled) {}

ScopedFeatureOverride::ScopedFeatureOverride(std::string_view domain, std::string_view featureName, bool enabled)
    : domain_(domain), featureName_(featureName) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const FlagName name = nameOf(domain, featureName);
    // The earlier override is saved for the destructor. Nested overrides of one flag must end in
    // reverse order: an outer true (saving nothing) and an inner false (saving true) end as inner
    // restores true, then outer erases.
    previous_ = lookup(s.overrides, name);
    s.overrides[name] = enabled;
}

ScopedFeatureOverride::~ScopedFeatureOverride() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const FlagName name = nameOf(domain_, featureName_);
    if (previous_) {
        s.overrides[name] = *previous_;
    } else {
        s.overrides.erase(name);
    }
}

// Gives the location reads will use: the set path, else the default one.
fs::path overrideFilePath() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.filePath ? *s.filePath : defaultFilePath();
}

void setOverrideFilePath(std::optional<fs::path> path) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Passing nothing makes reads use the default location again.
    s.filePath = std::move(path);
    // Forgetting the stamp makes the next read log the file's problems, even for the same file.
    s.reported.reset();
}

}  // namespace penloom::platform::flagbook
