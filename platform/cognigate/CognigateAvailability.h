// Availability of the generative models per use case and language, with the
// external provider's own availability as an optional partner entry. This is
// the local stand-in: answers come from a process-wide table that tests (and
// nothing else) configure; an unconfigured use case is available.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace penloom::platform::cognigate {

enum class RestrictionReason {
    policyLimited,
    regionalSafetyAssetPendingUpdate,
    useCaseDisabled,
    useCaseDoesNotAllowCurrentIPCountryCode,
    assetIsNotReady,
    ruvoAssetIsNotReady,
    shortOfStorage,
    startupInProgress,
};

enum class UnavailabilityReason {
    useCaseDoesNotAllowUserLocaleRegion,
    useCaseDoesNotAllowCurrentIPCountryCode,
};

struct RestrictionInfo {
    std::set<RestrictionReason> reasons;
    bool operator==(const RestrictionInfo&) const = default;
    std::string description() const;
};

struct UnavailabilityInfo {
    std::set<UnavailabilityReason> reasons;
    bool operator==(const UnavailabilityInfo&) const = default;
    std::string description() const;
};

// An answer this version of the service does not know how to read.
struct UnknownAvailability {
    bool operator==(const UnknownAvailability&) const = default;
};

struct Available {
    bool operator==(const Available&) const = default;
};

using Availability = std::variant<Available, RestrictionInfo, UnavailabilityInfo, UnknownAvailability>;

struct PartnerAvailability {
    Availability availability;
    bool operator==(const PartnerAvailability&) const = default;
};

// A language of the query: a specific language identifier, or any language.
struct LanguageOption {
    std::optional<std::string> language;
    static LanguageOption any() { return {}; }
    static LanguageOption specific(std::string identifier) { return {std::move(identifier)}; }
    bool operator==(const LanguageOption&) const = default;
};

class CognigateAvailability {
public:
    struct Parameters {
        std::vector<std::string> useCaseIdentifiers;
        LanguageOption language;
    };

    Availability availability;
    std::optional<PartnerAvailability> partner;

    // The current answer for the use cases: the first of them, in order, that is
    // not available decides; the partner entry is the configured one.
    static CognigateAvailability current(const Parameters& parameters);

    // Test configuration. A use case configured without a language answers for
    // every language; one configured for a language answers for that language only.
    static void setAvailability(const std::string& useCase, Availability availability,
                                LanguageOption language = LanguageOption::any());
    static void setPartner(std::optional<PartnerAvailability> partner);
    // Back to every use case available and an available partner.
    static void reset();
    // How many times current() has been asked since the last reset.
    static std::size_t queryCount();
};

// The text logs use for an availability.
std::string describe(const Availability& availability);

}  // namespace penloom::platform::cognigate
