// User defaults: values by key, kept across launches as one JSON object in a
// file of the configuration directory. The service's own domain is
// $XDG_CONFIG_HOME/penloom/defaults.json (or ~/.config/penloom/defaults.json);
// another library keeps its own domain in a file of its own beside it. The
// file is read when first needed and rewritten whole on every set; an
// unreadable or malformed file counts as empty, is logged and is never
// written over (values set then last until the process ends). Thread-safe.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::basalis {

class UserDefaults {
public:
    static UserDefaults& standard();
    // The domain kept in penloom/`fileName` of the configuration directory.
    explicit UserDefaults(std::string fileName);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // True for a stored true or non-zero number; false for another stored
    // value; `missing` when the key is not stored.
    bool boolForKey(std::string_view key, bool missing = false) const;
    void setValue(const PlainValue& value, std::string_view key);

    std::filesystem::path filePath() const;
    // Another file (tests); none goes back to the default one. Drops what was read.
    void setFilePath(std::optional<std::filesystem::path> path);

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace penloom::platform::basalis
