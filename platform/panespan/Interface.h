// An inter-process interface built from one of the host protocols: which
// selectors may cross, and which classes each block argument of a reply may
// hold. A reply argument whose classes were never set accepts no object.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/panespan/HostTypeCoding.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::panespan {

class Interface {
public:
    // The interface of PLTextViewDelegate_Internal or PLPenloomDelegate_Internal.
    static Interface withProtocol(std::string_view protocolName);

    const std::string& protocolName() const { return protocolName_; }
    std::span<const penloom_host::SelectorDescription> selectors() const { return selectors_; }
    const penloom_host::SelectorDescription* find(std::string_view selector) const;

    // setClasses:forSelector:argumentIndex:ofReply:
    void setClasses(ClassSet classes, std::string_view selector, std::size_t argumentIndex, bool ofReply);
    // The allowed classes, or null when none were set.
    const ClassSet* classes(std::string_view selector, std::size_t argumentIndex, bool ofReply) const;

private:
    Interface(std::string protocolName, std::span<const penloom_host::SelectorDescription> selectors);

    std::string protocolName_;
    std::span<const penloom_host::SelectorDescription> selectors_;
    std::map<std::tuple<std::string, std::size_t, bool>, ClassSet, std::less<>> classes_;
};

}  // namespace penloom::platform::panespan
