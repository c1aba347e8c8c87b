// Feature flags. A flag is on when, first to last: a test override says so;
// else the override file says so; else its registered default says so; else
// it is off. The override file is $XDG_CONFIG_HOME/penloom/flags.json (or
// ~/.config/penloom/flags.json), e.g. {"Penloom": {"Velloran_Streaming": true}}.
// Every ask consults the current state; the file is re-read whenever it
// changed on disk. A malformed file is logged and ignored. Thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/flagbook/FlagbookKey.h"

namespace penloom::platform::flagbook {

bool isFeatureEnabled(const FlagbookKey& key);
bool isFeatureEnabled(std::string_view domain, std::string_view featureName);

// The built-in value of a flag when neither a test nor the file sets it.
void registerDefault(const FlagbookKey& key, bool enabled);
void registerDefault(std::string_view domain, std::string_view featureName, bool enabled);

// Test overrides win over everything else.
void setTestOverride(const FlagbookKey& key, bool enabled);
void setTestOverride(std::string_view domain, std::string_view featureName, bool enabled);
void clearTestOverride(std::string_view domain, std::string_view featureName);
void clearTestOverrides();

// Sets a test override for its lifetime and then restores what was there.
class ScopedFeatureOverride {
public:
    ScopedFeatureOverride(const FlagbookKey& key, bool enabled);
    ScopedFeatureOverride(std::string_view domain, std::string_view featureName, bool enabled);
    ~ScopedFeatureOverride();
    ScopedFeatureOverride(const ScopedFeatureOverride&) = delete;
    ScopedFeatureOverride& operator=(const ScopedFeatureOverride&) = delete;

private:
    std::string domain_;
    std::string featureName_;
    std::optional<bool> previous_;
};

// Where the override file is looked for.
std::filesystem::path overrideFilePath();
// Replaces the override file's location (tests); nothing restores the default location.
void setOverrideFilePath(std::optional<std::filesystem::path> path);

}  // namespace penloom::platform::flagbook
