// Composition availability from the models' and the provider's answers.
#include "service/CompositionAvailability.h"

#include <variant>

#include "platform/basalis/LocalizedString.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"

namespace penloom {
namespace {

namespace cognigate = platform::cognigate;

// Both compose use-case identifiers go into one query with any language accepted, so one answer
// covers composing and recents summaries together.
cognigate::CognigateAvailability queryComposition() {
    return cognigate::CognigateAvailability::current(
        {{"penloom.compose", "penloom.composeRecentsSummaries"}, cognigate::LanguageOption::any()});
}

// Only the Available alternative gives true; restricted and unavailable answers log their reasons
// before giving false.
bool modelsAvailable(const cognigate::Availability& availability) {
    if (const auto* info = std::get_if<cognigate::RestrictionInfo>(&availability)) {
        defaultLogger().notice("isComposeModelsAvailable: restricted, info = %s", info->description());
        return false;
    }
    if (const auto* info = std::get_if<cognigate::UnavailabilityInfo>(&availability)) {
        defaultLogger().notice("isComposeModelsAvailable: unavailable, info = %s", info->description());
        return false;
    }
    if (std::holds_alternative<cognigate::Available>(availability)) return true;
    // Any other alternative of the availability variant lands here: it is logged at fault level
    // and counted as not available.
    defaultLogger().fault("isComposeModelsAvailable: @unknown default");
    return false;
}

}  // namespace

// The models' answer is the default, and the partner can only turn it to false, never to true. For
// example, models available and partner restricted with useCaseDisabled gives false, while partner
// restricted for any other reason keeps true.
bool isComposeModelsAvailable() {
    const bool available = modelsAvailable(queryComposition().availability);
    const auto partner = queryComposition().partner;
    // With no partner, the models alone decide.
    if (!partner) return available;
    // Only the useCaseDisabled reason counts here; a restriction for other reasons falls through
    // to the next check.
    if (const auto* info = std::get_if<cognigate::RestrictionInfo>(&partner->availability);
        info && info->reasons.contains(cognigate::RestrictionReason::useCaseDisabled)) {
        defaultLogger().notice("isComposeModelsAvailable: partner restricted with info = %s,  setting available to false",
                               info->description());
        return false;
    }
    // Only the locale-region reason counts; other unavailability reasons leave the models' answer
    // standing.
    if (const auto* info = std::get_if<cognigate::UnavailabilityInfo>(&partner->availability);
        info && info->reasons.contains(cognigate::UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion)) {
        defaultLogger().notice("isComposeModelsAvailable: partner unavailable,  setting available to false, info = %s",
                               info->description());
        return false;
    }
    return available;
}

// Only the current-IP-country reason makes this true, whether the partner reports it as a
// restriction or as unavailability.
bool isComposeDisabled() {
    if (const auto partner = queryComposition().partner) {
        if (const auto* info = std::get_if<cognigate::RestrictionInfo>(&partner->availability)) {
            defaultLogger().notice("isComposeDisabled: partner restricted, info = %s", info->description());
            // A restricted partner settles the answer here, and the unavailability check below is
            // not reached. A restriction for useCaseDisabled alone gives false here, even though
            // isComposeModelsAvailable gives false for it.
            return info->reasons.contains(cognigate::RestrictionReason::useCaseDoesNotAllowCurrentIPCountryCode);
        }
    }
    // Reached when there is no partner or the partner is not restricted.
    const auto partner = queryComposition().partner;
    if (!partner) return false;
    const auto* info = std::get_if<cognigate::UnavailabilityInfo>(&partner->availability);
    if (!info) return false;
    defaultLogger().notice("isComposeDisabled: partner unavailable, info = %s", info->description());
    return info->reasons.contains(cognigate::UnavailabilityReason::useCaseDoesNotAllowCurrentIPCountryCode);
}

std::optional<std::string> composeRegionUnavailableText() {
    // Every other case gives no text, including a partner that is unavailable or restricted for
    // reasons other than the country.
    if (!isComposeDisabled()) return std::nullopt;
    // The placeholder is the provider's name.
    return platform::basalis::localizedFormat("%@ isn\u2019t available in this region.", partnerLLMDisplayName());
}

}  // namespace penloom
