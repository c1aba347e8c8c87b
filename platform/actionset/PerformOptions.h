// How the dispatcher performs one action. The local tools run in-process and
// never present anything, so they only see these values.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace penloom::platform::actionset {

inline constexpr std::chrono::milliseconds defaultConnectionOperationTimeout{30000};

struct PerformOptions {
    bool allowLiveActivities = false;
    bool allowsPrepareBeforePerform = false;
    std::optional<int> assistantDismissalPolicy;
    std::chrono::milliseconds connectionOperationTimeout = defaultConnectionOperationTimeout;
    std::optional<bool> donateToTranscript;
    std::optional<std::string> exportedContentType;
    int interactionMode = 0;
    int kind = 0;
    std::optional<std::string> preferredBundleIdentifier;
    bool preferNoticePresentation = false;
    bool requestUnlockIfNeeded = false;
    std::optional<std::string> snippetEnvironment;

    friend bool operator==(const PerformOptions&, const PerformOptions&) = default;
};

}  // namespace penloom::platform::actionset
