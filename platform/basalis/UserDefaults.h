// The user defaults of the service's own domain: values by key, kept across
// launches in $XDG_CONFIG_HOME/penloom/defaults.json (or
// ~/.config/penloom/defaults.json) as one JSON object. The file is read when
// first needed and rewritten whole on every set; an unreadable or malformed
// file counts as empty, is logged and is never written over (values set then
// last until the process ends). Thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::basalis {

class UserDefaults {
public:
    static UserDefaults& standard();

    // True for a stored true or non-zero number; false otherwise, also for a missing key.
    bool boolForKey(std::string_view key) const;
    void setValue(const PlainValue& value, std::string_view key);

    std::filesystem::path filePath() const;
    // Another file (tests); none goes back to the default one. Drops what was read.
    void setFilePath(std::optional<std::filesystem::path> path);

private:
    UserDefaults() = default;
};

}  // namespace penloom::platform::basalis
