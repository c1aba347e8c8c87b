// Which of the host's text a composition request includes. The composition
// model keeps the current policy; analytics reports it; the inclusion-policy
// picker offers every case under its title.
#pragma once

#include <array>
#include <string>

#include "platform/basalis/LocalizedString.h"

namespace penloom {

enum class InclusionPolicy : int {
    allText = 0,
    selectedText = 1,
};

// Every policy, in the order the picker lists them.
inline constexpr std::array<InclusionPolicy, 2> allInclusionPolicies{InclusionPolicy::allText,
                                                                     InclusionPolicy::selectedText};

// The localized title of a policy.
inline std::string title(InclusionPolicy policy) {
    switch (policy) {
        case InclusionPolicy::allText:
            return platform::basalis::localized("Include All Text");
        case InclusionPolicy::selectedText:
            return platform::basalis::localized("Include Selected Text");
    }
    return {};
}

}  // namespace penloom
