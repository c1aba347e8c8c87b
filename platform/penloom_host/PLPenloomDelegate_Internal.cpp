// The service-to-host protocol chain.
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::penloom_host {

// True only for a selector found in the table that is marked required and belongs to
// PLPenloomDelegate_Proposed_v3. Unknown or optional selectors give false.
bool PLPenloomDelegate_Proposed_v3::respondsToSelector(std::string_view selector) const {
    const SelectorDescription* description = findSelector(penloomDelegateSelectors(), selector);
    return description && description->required && description->protocol == "PLPenloomDelegate_Proposed_v3";
}

// Unlike the v3 check, any required selector in the table counts, whatever its protocol. Optional
// or unknown selectors give false.
bool PLPenloomDelegate_Internal::respondsToSelector(std::string_view selector) const {
    const SelectorDescription* description = findSelector(penloomDelegateSelectors(), selector);
    return description && description->required;
}

}  // namespace penloom::platform::penloom_host
