// The user defaults files.
#include "platform/basalis/UserDefaults.h"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"

namespace penloom::platform::basalis {

namespace fs = std::filesystem;

struct UserDefaults::Store {
    explicit Store(std::string name) : fileName(std::move(name)) {}

    fs::path pathLocked() const { return path ? *path : configFilePath(fileName); }

    nlohmann::json& valuesLocked() {
        if (!values) {
            std::ifstream input(pathLocked());
            nlohmann::json json = nlohmann::json::parse(input, nullptr, false);
            values = json.is_object() ? std::move(json) : nlohmann::json::object();
        }
        return *values;
    }

    const std::string fileName;
    std::mutex mutex;
    std::optional<fs::path> path;
    std::optional<nlohmann::json> values;  // read lazily
};

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance("defaults.json");
    return instance;
}

UserDefaults::UserDefaults(std::string fileName) : store_(std::make_unique<Store>(std::move(fileName))) {}

UserDefaults::~UserDefaults() = default;

bool UserDefaults::boolForKey(std::string_view key, bool missing) const {
    std::lock_guard lock(store_->mutex);
    const auto& values = store_->valuesLocked();
    const auto found = values.find(key);
    if (found == values.end()) return missing;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>() != 0;
    return false;
}

void UserDefaults::setValue(const PlainValue& value, std::string_view key) {
    std::lock_guard lock(store_->mutex);
    auto& values = store_->valuesLocked();
    values[std::string(key)] = toJson(value);
    const fs::path path = store_->pathLocked();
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
    std::lock_guard lock(store_->mutex);
    return store_->pathLocked();
}

void UserDefaults::setFilePath(std::optional<fs::path> path) {
    std::lock_guard lock(store_->mutex);
    store_->path = std::move(path);
    store_->values.reset();
}

}  // namespace penloom::platform::basalis
