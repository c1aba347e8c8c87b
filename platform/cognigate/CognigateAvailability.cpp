// Process-wide availability table of the stand-in.
#include "platform/cognigate/CognigateAvailability.h"

#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace penloom::platform::cognigate {
namespace {

// Map key where a null language marks the entry that answers for any language. The defaulted
// ordering sorts by use case, then by language, with null before any value. So one use case can
// hold a catch-all entry and per-language entries side by side.
struct Key {
    std::string useCase;
    std::optional<std::string> language;
    auto operator<=>(const Key&) const = default;
};

// All state of the static methods, guarded by the mutex. The partner starts as available, the same
// value reset() restores.
struct Table {
    std::mutex mutex;
    std::map<Key, Availability> entries;
    std::optional<PartnerAvailability> partner = PartnerAvailability{Available{}};
    std::size_t queries = 0;
};

// The function-local static is built once, on first use, and that start is thread-safe in C++.
Table& table() {
    static Table instance;
    return instance;
}

// The return after the switch only runs for a value outside the enum. With no default case, the
// compiler can still warn about an enumerator left out.
std::string_view name(RestrictionReason reason) {
    switch (reason) {
    case RestrictionReason::policyLimited: return "policyLimited";
    case RestrictionReason::regionalSafetyAssetPendingUpdate: return "regionalSafetyAssetPendingUpdate";
    case RestrictionReason::useCaseDisabled: return "useCaseDisabled";
    case RestrictionReason::useCaseDoesNotAllowCurrentIPCountryCode: return "useCaseDoesNotAllowCurrentIPCountryCode";
    case RestrictionReason::assetIsNotReady: return "assetIsNotReady";
    case RestrictionReason::ruvoAssetIsNotReady: return "ruvoAssetIsNotReady";
    case RestrictionReason::shortOfStorage: return "shortOfStorage";
    case RestrictionReason::startupInProgress: return "startupInProgress";
    }
    return "unknown";
}

std::string_view name(UnavailabilityReason reason) {
    switch (reason) {
    case UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion: return "useCaseDoesNotAllowUserLocaleRegion";
    case UnavailabilityReason::useCaseDoesNotAllowCurrentIPCountryCode:
        return "useCaseDoesNotAllowCurrentIPCountryCode";
    }
    return "unknown";
}

// A std::set gives the reasons in enum order, so {shortOfStorage, policyLimited} renders as
// "reasons: [policyLimited, shortOfStorage]". An empty set renders as "reasons: []".
template <class Reasons>
std::string describeReasons(const Reasons& reasons) {
    std::vector<std::string_view> names;
    for (auto reason : reasons) names.push_back(name(reason));
    return fmt::format("reasons: [{}]", fmt::join(names, ", "));
}

// A language-specific entry wins over the catch-all. For example, with "x" set to restricted for
// any language and to available for "fr": a French query finds available, a German query finds
// restricted. A query with no language checks only the catch-all. The caller must hold the mutex
// while it reads through the pointer.
const Availability* lookup(const Table& t, const std::string& useCase, const LanguageOption& language) {
    if (language.language) {
        auto specific = t.entries.find(Key{useCase, language.language});
        if (specific != t.entries.end()) return &specific->second;
    }
    auto any = t.entries.find(Key{useCase, std::nullopt});
    return any == t.entries.end() ? nullptr : &any->second;
}

}  // namespace

std::string RestrictionInfo::description() const { return describeReasons(reasons); }

std::string UnavailabilityInfo::description() const { return describeReasons(reasons); }

// For example, a restriction for policyLimited logs as "restricted(reasons: [policyLimited])".
std::string describe(const Availability& availability) {
    struct Visitor {
        std::string operator()(const Available&) const { return "available"; }
        std::string operator()(const RestrictionInfo& info) const { return "restricted(" + info.description() + ")"; }
        std::string operator()(const UnavailabilityInfo& info) const {
            return "unavailable(" + info.description() + ")";
        }
        std::string operator()(const UnknownAvailability&) const { return "unknown"; }
    };
    return std::visit(Visitor{}, availability);
}

// Every call counts, even one with no use cases. The answer starts as available, and the first
// listed use case whose entry is not Available replaces it; later use cases are not looked at.
// With no use cases or none configured, the answer stays available.
CognigateAvailability CognigateAvailability::current(const Parameters& parameters) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    ++t.queries;
    CognigateAvailability answer{Available{}, t.partner};
    for (const std::string& useCase : parameters.useCaseIdentifiers) {
        const Availability* entry = lookup(t, useCase, parameters.language);
        if (entry && !std::holds_alternative<Available>(*entry)) {
            answer.availability = *entry;
            break;
        }
    }
    return answer;
}

// Replaces only the entry with exactly this key. Available set for one language hides a catch-all
// restriction for that language alone.
void CognigateAvailability::setAvailability(const std::string& useCase, Availability availability,
                                            LanguageOption language) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.entries[Key{useCase, std::move(language.language)}] = std::move(availability);
}

// A null partner makes current() answer with no partner entry.
void CognigateAvailability::setPartner(std::optional<PartnerAvailability> partner) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.partner = std::move(partner);
}

void CognigateAvailability::reset() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.clear();
    t.partner = PartnerAvailability{Available{}};
    t.queries = 0;
}

std::size_t CognigateAvailability::queryCount() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.queries;
}

}  // namespace penloom::platform::cognigate
