// The service's half of the service-to-host protocol: the service controller
// adopts this class, so that tool models and views calling their
// penloomDelegate reach the host. Every call asks the runtime for the host's
// proxy and forwards in one of three styles:
//   A  the seven session calls: a transport error is logged on the plain
//      default log and the call dropped; an absent proxy drops it too;
//   B  the end, replace and copy calls: a transport error is logged on the
//      default logger; a debug line goes to the view-service logger before
//      sending; an absent proxy, or one that does not adopt the internal
//      protocol, drops the call silently;
//   C  the optional calls: as B, and sent only when the host implements the
//      selector.
// The reply of willBeginPenloomSession:requestContexts: and the completion of
// endTextPlaceholderAndWillInsertText:completion: run exactly once on every
// path: when the call is dropped, the context reply gets an empty list and the
// completion runs at once; when the host is gone before it answers, both run
// from the main loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/panespan/NSServiceViewController.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom {

class HostForwarding : public platform::penloom_host::PLPenloomDelegate_Internal {
public:
    explicit HostForwarding(const platform::panespan::NSServiceViewController& controller);

    // The required selectors and the thirteen optional ones forwarded here.
    bool respondsToSelector(std::string_view selector) const override;

    void willBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                 platform::penloom_host::PLRequestContextsBlock requestContexts) override;
    void didBeginPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                                platform::penloom_host::PLContextList contexts) override;
    void penloomSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                        platform::penloom_host::PLAction didReceiveAction) override;
    void didEndPenloomSession(std::shared_ptr<platform::penloom_host::PLSession> session, bool accepted) override;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                             platform::penloom_host::PLTextSuggestionList didReceiveSuggestions,
                             platform::basalis::TextRange processedRange,
                             std::shared_ptr<platform::penloom_host::PLContext> inContext, bool finished) override;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                             platform::penloom_host::PLTextSuggestionState didUpdateState,
                             const platform::basalis::Uuid& forSuggestionWithUUID,
                             std::shared_ptr<platform::penloom_host::PLContext> inContext) override;
    void compositionSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                            const platform::basalis::AttributedString& didReceiveText,
                            platform::basalis::TextRange replacementRange,
                            std::shared_ptr<platform::penloom_host::PLContext> inContext, bool finished) override;

    // Reaches the host as endPenloomWithError: with no error.
    void endPenloom() override;
    void endPenloomWithError(std::optional<platform::basalis::Error> error) override;
    void replaceSelectionWithText(platform::basalis::AttributedString text) override;
    void copyText(platform::basalis::AttributedString text) override;

    void detachPopover() override;
    void closePopoverTransientlyToShowTool(platform::penloom_host::PLRequestedTool tool) override;
    void setUsesStandardCloseButton(bool uses) override;
    void undo() override;
    void redo() override;
    void beginTextPlaceholder() override;
    void endTextPlaceholderAndWillInsertText(bool willInsertText,
                                             platform::penloom_host::PLActionBlock completion) override;
    void setShouldDetachPopoverOnFocusLost(bool shouldDetach) override;
    void showContentWarningWithTitle(std::optional<std::string> title, std::string message) override;
    void showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                            platform::penloom_host::PLActionBlock buttonAction) override;
    void setIsProcessing(bool processing) override;
    void notifyViewServiceWasLaunchedByThisDelegate() override;
    void notifyServiceIsReady() override;

protected:
    // Runs after detachPopover found the host reachable, whether or not the
    // host implements the call: the controller drags the detached window.
    virtual void popoverDetachReachedHost() {}

private:
    using Internal = platform::penloom_host::PLPenloomDelegate_Internal;
    using Proposed = platform::penloom_host::PLPenloomDelegate;

    // The three forwarding styles. `send` gets the host's proxy; `dropped`
    // runs when the call does not reach the host (for style C also when the
    // host lacks the selector); `reached` runs when the host could be reached.
    template <class Send>
    void forwardSessionCall(Send send, const std::function<void()>& dropped = {}) const;
    template <class Send>
    void forwardInternalCall(const std::string& debugLine, Send send) const;
    template <class Send>
    void forwardOptionalCall(std::string_view selector, const std::string& debugLine, Send send,
                             const std::function<void()>& dropped = {},
                             const std::function<void()>& reached = {}) const;
    void plainCall(std::string_view selector, const char* debugLine, void (Internal::*method)());
    void flagCall(std::string_view selector, const char* debugLine, bool value, void (Internal::*method)(bool));

    // Logs a call that could not reach the host. Once the host has closed the
    // connection (the normal end of every panel), that is no error.
    void logUnreachable(const platform::basalis::Error& error, bool onDefaultLog = false) const;

    const platform::panespan::NSServiceViewController& controller_;
};

}  // namespace penloom
