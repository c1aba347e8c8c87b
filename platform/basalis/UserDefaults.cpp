// The user defaults file.
#include "platform/basalis/UserDefaults.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"
#include "platform/basalis/JsonNesting.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::mutex mutex;
    std::optional<fs::path> path;
    std::optional<nlohmann::json> values;  // read lazily
    // A file that is there but could not be used is not written over: what
    // it holds stays for its owner to mend.
    bool keepsFile = false;
};

Store& store() {
    static Store instance;
    return instance;
}

// Far more than the few flags kept here.
constexpr std::size_t kLongestFile = 1024 * 1024;
constexpr std::size_t kDeepestValue = 32;

const oslog::Logger& logger() {
    static const oslog::Logger instance("basalis", "UserDefaults");
    return instance;
}

fs::path defaultFilePath() {
    return configFilePath("defaults.json");
}

fs::path pathLocked(const Store& s) { return s.path ? *s.path : defaultFilePath(); }

nlohmann::json& valuesLocked(Store& s) {
    if (!s.values) {
        const fs::path path = pathLocked(s);
        ConfigFile file(path);
        const std::optional<std::string> text = file.contents(kLongestFile);
        // Values are flat; deep nesting is no file of ours and would cost
        // the writer its stack.
        nlohmann::json json = text && isJsonNestingWithin(*text, kDeepestValue)
                                  ? nlohmann::json::parse(*text, nullptr, false)
                                  : nlohmann::json();
        if (!file.problem().empty()) {
            logger().error("Ignoring the user defaults file %{public}s and leaving it as it is: it %{public}s",
                           path.string(), file.problem());
        } else if (file.exists() && !json.is_object()) {
            logger().error("Ignoring the user defaults file %{public}s and leaving it as it is: not a JSON object",
                           path.string());
        }
        s.keepsFile = file.exists() && !json.is_object();
        s.values = json.is_object() ? std::move(json) : nlohmann::json::object();
    }
    return *s.values;
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance;
    return instance;
}

bool UserDefaults::boolForKey(std::string_view key) const {
    std::lock_guard lock(store().mutex);
    const auto& values = valuesLocked(store());
    const auto found = values.find(key);
    if (found == values.end()) return false;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>() != 0;
    return false;
}

void UserDefaults::setValue(const PlainValue& value, std::string_view key) {
    std::lock_guard lock(store().mutex);
    auto& values = valuesLocked(store());
    values[std::string(key)] = toJson(value);
    const fs::path path = pathLocked(store());
    if (path.empty() || store().keepsFile) return;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Written beside and renamed over, so a crash never leaves half a file.
    if (const auto failure = replaceConfigFile(path, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        logger().error("Cannot write the user defaults file %{public}s: %{public}s", path.string(), *failure);
    }
}

fs::path UserDefaults::filePath() const {
    std::lock_guard lock(store().mutex);
    return pathLocked(store());
}

void UserDefaults::setFilePath(std::optional<fs::path> path) {
    std::lock_guard lock(store().mutex);
    store().path = std::move(path);
    store().values.reset();
    store().keepsFile = false;
}

}  // namespace penloom::platform::basalis
