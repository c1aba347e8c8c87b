// The service's table of the host's calls.
#include "platform/panespan/TextViewDelegateDispatch.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;
using Target = PLTextViewDelegate_Internal;
using Entry = TextViewDelegateDispatcher::Entry;

namespace {

// Wraps a parameterless method. reader.finish() runs before the target is called, so the argument
// check is complete before anything is delivered.
Entry noArguments(void (Target::*method)()) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        reader.finish();
        (target.*method)();
    };
}

// Reads exactly one unsigned integer, finishes the reader, and only then passes the value to the
// target.
Entry count(void (Target::*method)(std::uint64_t)) {
    return [method](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
        const std::uint64_t value = reader.unsignedInteger();
        reader.finish();
        (target.*method)(value);
    };
}

}  // namespace

TextViewDelegateDispatcher makeTextViewDelegateDispatcher(Interface exportedInterface, std::weak_ptr<Channel> channel,
                                                          std::shared_ptr<Target> target) {
    // The std::less<> comparator is transparent, so entries can be looked up with a string_view
    // without building a std::string.
    std::map<std::string, Entry, std::less<>> entries;
    // The reads must follow the order in which the host encodes the arguments (session, state,
    // suggestion). Reordering them would deliver the values to the wrong parameters.
    entries.emplace(kProofreadingSessionWithUUIDUpdateState,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const basalis::Uuid session = reader.uuid();
                        const PLTextSuggestionState state = reader.suggestionState();
                        const basalis::Uuid suggestion = reader.uuid();
                        reader.finish();
                        target.proofreadingSessionWithUUID(session, state, suggestion);
                    });
    // This entry calls the four-argument overload of proofreadingSessionWithUUID, which takes a
    // rectangle and an optional view, not the state overload above. The reads again match the
    // host's argument order.
    entries.emplace(kProofreadingSessionWithUUIDShowDetails,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const basalis::Uuid session = reader.uuid();
                        const basalis::Uuid suggestion = reader.uuid();
                        const MXRect rect = reader.rect();
                        const std::optional<std::string> view = reader.optionalText();
                        reader.finish();
                        target.proofreadingSessionWithUUID(session, suggestion, rect, view);
                    });
    entries.emplace(kTextSystemWillBeginEditingDuringSessionWithUUID,
                    [](ArgumentReader& reader, Target& target, const RemoteBlocks&) {
                        const basalis::Uuid session = reader.uuid();
                        reader.finish();
                        target.textSystemWillBeginEditingDuringSessionWithUUID(session);
                    });
    // map::emplace never replaces an existing key. If two selector constants were equal, the first
    // entry added would be the one kept.
    entries.emplace(kNotifyHostIsReady, noArguments(&Target::notifyHostIsReady));
    entries.emplace(kInputWarningDidDismiss, noArguments(&Target::inputWarningDidDismiss));
    entries.emplace(kHostDidAddRemoteView, noArguments(&Target::hostDidAddRemoteView));
    entries.emplace(kPopoverDidDetach, noArguments(&Target::popoverDidDetach));
    entries.emplace(kPopoverDidCloseTransiently, noArguments(&Target::popoverDidCloseTransiently));
    entries.emplace(kSetRemainingUndoCount, count(&Target::setRemainingUndoCount));
    entries.emplace(kSetRemainingRedoCount, count(&Target::setRemainingRedoCount));
    // The channel stays a weak_ptr here, so the dispatcher does not keep the channel alive on its
    // own.
    return TextViewDelegateDispatcher(std::move(exportedInterface), std::move(entries), std::move(channel),
                                      std::move(target));
}

}  // namespace penloom::platform::panespan
