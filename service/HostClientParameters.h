// The host's client parameters: the dictionary a host passes when it connects,
// saying which tool to open and how the host takes results. Five keys are
// required numbers; the prompt, the analytics identifier and the supported
// actions are optional and count as absent when they have another type.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basalis/PlainValue.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/penloom_host/PLEnumerations.h"
#include "service/Mode.h"

namespace penloom {

inline constexpr std::string_view kRequestedToolKey = "PLHostAppClientParametersKeyRequestedTool";
inline constexpr std::string_view kEditableKey = "PLHostAppClientParametersKeyEditable";
inline constexpr std::string_view kWantsInlineEditingKey = "PLHostAppClientParametersKeyWantsInlineEditing";
inline constexpr std::string_view kIncludesTextListMarkersInInlineResultsKey =
    "PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults";
inline constexpr std::string_view kAllowedResultOptionsKey = "PLHostAppClientParametersKeyAllowedResultOptions";
inline constexpr std::string_view kPromptKey = "PLHostAppClientParametersKeyPrompt";
// The last two keys carry no "Key" in their names.
inline constexpr std::string_view kAnalyticsUUIDKey = "PLHostAppClientParametersAnalyticsUUID";
inline constexpr std::string_view kSupportedActionsKey = "PLHostAppClientParametersSupportedActions";

// Parameters without which a connection cannot be served: no dictionary, or a
// required key missing or not a number. The message names the problem.
class InvalidClientParameters : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HostClientParameters {
    // A PLRequestedTool number; unknown numbers open the start panel.
    std::int64_t requestedTool = 0;
    // The host's text can be edited.
    bool editable = false;
    // The host wants results written into its text.
    bool wantsInlineEditing = false;
    bool includesTextListMarkersInInlineResults = false;
    platform::penloom_host::NSPenloomResultOptions allowedResultOptions;
    std::optional<std::string> prompt;
    std::optional<platform::basalis::Uuid> analyticsUUID;
    std::optional<std::set<platform::penloom_host::PLAction>> supportedActions;

    // Reads the keys in order; throws InvalidClientParameters.
    static HostClientParameters read(const platform::basalis::PlainValue& parameters);

    // The tool the panel opens with. Tool 1 proofreads in place only when the
    // text is editable and edited inline; otherwise it rewrites for proofreading.
    Mode requestedMode() const;
};

}  // namespace penloom
