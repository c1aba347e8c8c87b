// Reading the host's client parameters and the mode they ask for.
#include "service/HostClientParameters.h"

namespace penloom {

namespace basalis = platform::basalis;
using platform::penloom_host::PLAction;

namespace {

// Returns the value under the key only when it exists and is a number; a missing key and a wrong
// type throw with different messages, both naming the key.
const basalis::PlainValue& requiredNumber(const basalis::PlainDictionary& parameters, std::string_view key) {
    const basalis::PlainValue* value = basalis::find(parameters, key);
    if (!value) throw InvalidClientParameters("The client parameters lack " + std::string(key));
    if (!value->isNumber()) {
        throw InvalidClientParameters("The client parameter " + std::string(key) + " is not a number");
    }
    return *value;
}

// The host's set of action numbers, sent as a list; anything else is no set.
std::optional<std::set<PLAction>> actionSet(const basalis::PlainValue* value) {
    const basalis::PlainList* list = value ? value->list() : nullptr;
    if (!list) return std::nullopt;
    std::set<PLAction> actions;
    // A single non-number member discards the whole list, so [1, 2, 2] gives the set {1, 2} while
    // [1, "x"] gives no set at all.
    for (const basalis::PlainValue& member : *list) {
        const std::optional<std::int64_t> number = member.isNumber() ? member.integerValue() : std::nullopt;
        if (!number) return std::nullopt;
        actions.insert(static_cast<PLAction>(*number));
    }
    return actions;
}

}  // namespace

HostClientParameters HostClientParameters::read(const basalis::PlainValue& value) {
    const basalis::PlainDictionary* parameters = value.dictionary();
    if (!parameters) throw InvalidClientParameters("The host passed no client parameter dictionary");

    HostClientParameters result;
    // The required keys are read in this order, so when several are missing or malformed the
    // exception names the first one met, starting with the requested tool.
    result.requestedTool = *requiredNumber(*parameters, kRequestedToolKey).integerValue();
    result.editable = *requiredNumber(*parameters, kEditableKey).boolValue();
    result.wantsInlineEditing = *requiredNumber(*parameters, kWantsInlineEditingKey).boolValue();
    result.includesTextListMarkersInInlineResults =
        *requiredNumber(*parameters, kIncludesTextListMarkersInInlineResultsKey).boolValue();
    result.allowedResultOptions.rawValue = *requiredNumber(*parameters, kAllowedResultOptionsKey).unsignedValue();

    // A prompt of any non-text type is dropped silently rather than rejected, and the analytics
    // identifier below is treated the same way.
    if (const basalis::PlainValue* prompt = basalis::find(*parameters, kPromptKey); prompt && prompt->text()) {
        result.prompt = *prompt->text();
    }
    // The identifier crosses in its text form.
    if (const basalis::PlainValue* identifier = basalis::find(*parameters, kAnalyticsUUIDKey);
        identifier && identifier->text()) {
        result.analyticsUUID = basalis::Uuid::parse(*identifier->text());
    }
    result.supportedActions = actionSet(basalis::find(*parameters, kSupportedActionsKey));
    return result;
}

Mode HostClientParameters::requestedMode() const {
    // Example: tool 1 with editable text and inline editing gives the in-place proofread mode; if
    // either flag is false it gives a rewrite of proofread type.
    if (requestedTool == 1) {
        return editable && wantsInlineEditing ? Mode::proofread() : Mode::rewrite(RewriteType::proofread);
    }
    // Every other tool number goes to the mode factory with the prompt and false.
    return Mode::fromRequestedTool(requestedTool, prompt, false);
}

}  // namespace penloom
