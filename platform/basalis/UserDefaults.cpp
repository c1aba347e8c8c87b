// The user defaults file.
#include "platform/basalis/UserDefaults.h"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"

namespace penloom::platform::basalis {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::mutex mutex;
    std::optional<fs::path> path;
    std::optional<nlohmann::json> values;  // read lazily
};

Store& store() {
    static Store instance;
    return instance;
}

fs::path defaultFilePath() {
    return configFilePath("defaults.json");
}

fs::path pathLocked(const Store& s) { return s.path ? *s.path : defaultFilePath(); }

nlohmann::json& valuesLocked(Store& s) {
    if (!s.values) {
        std::ifstream input(pathLocked(s));
        nlohmann::json json = nlohmann::json::parse(input, nullptr, false);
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
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Written beside and renamed over, so a crash never leaves half a file.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream output(temporary, std::ios::trunc);
        output << values.dump(2);
        if (!output) return;
    }
    fs::rename(temporary, path, error);
}

fs::path UserDefaults::filePath() const {
    std::lock_guard lock(store().mutex);
    return pathLocked(store());
}

void UserDefaults::setFilePath(std::optional<fs::path> path) {
    std::lock_guard lock(store().mutex);
    store().path = std::move(path);
    store().values.reset();
}

}  // namespace penloom::platform::basalis
