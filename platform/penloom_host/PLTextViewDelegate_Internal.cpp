// The host-to-service protocol chain.
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::penloom_host {

// This returns true only for required rows of the text-view table. For example,
// "notifyHostIsReady" is found but is optional, so the answer is false; penloom selectors and
// unknown names get null, which also gives false.
bool PLTextViewDelegate_Proposed_v1::respondsToSelector(std::string_view selector) const {
    const SelectorDescription* description = findSelector(textViewDelegateSelectors(), selector);
    return description && description->required;
}

}  // namespace penloom::platform::penloom_host
