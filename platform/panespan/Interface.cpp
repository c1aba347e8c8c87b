// An inter-process interface built from one of the host protocols.
#include "platform/panespan/Interface.h"

#include <stdexcept>

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;

// Only these two protocol names are known; any other throws std::invalid_argument.
Interface Interface::withProtocol(std::string_view protocolName) {
    if (protocolName == "PLTextViewDelegate_Internal") return Interface(std::string(protocolName), textViewDelegateSelectors());
    if (protocolName == "PLPenloomDelegate_Internal") return Interface(std::string(protocolName), penloomDelegateSelectors());
    throw std::invalid_argument("no interface can be built from this protocol");
}

// The span only views the selector table the selector function returned; nothing is copied.
Interface::Interface(std::string protocolName, std::span<const SelectorDescription> selectors)
    : protocolName_(std::move(protocolName)), selectors_(selectors) {}

const SelectorDescription* Interface::find(std::string_view selector) const {
    return findSelector(selectors_, selector);
}

void Interface::setClasses(ClassSet classes, std::string_view selector, std::size_t argumentIndex, bool ofReply) {
    // Only the selector is checked, not the argument index; a second call for the same selector,
    // index and reply flag replaces the first set.
    if (!find(selector)) throw std::invalid_argument("the selector is not part of the interface's protocol");
    classes_[{std::string(selector), argumentIndex, ofReply}] = std::move(classes);
}

const ClassSet* Interface::classes(std::string_view selector, std::size_t argumentIndex, bool ofReply) const {
    // The lookup copies the selector into a tuple key matching the one setClasses stored.
    const auto it = classes_.find(std::make_tuple(std::string(selector), argumentIndex, ofReply));
    return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace penloom::platform::panespan
