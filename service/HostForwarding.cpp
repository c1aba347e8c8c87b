// The service's half of the service-to-host protocol.
#include "service/HostForwarding.h"

#include <fmt/core.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/Logger.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/Loggers.h"

namespace penloom {

namespace host = platform::penloom_host;
using platform::basalis::Error;

namespace {

// Makes a caller's block run exactly once. Whoever claims it first runs it;
// when every copy of the wrapped block is released unclaimed (the host went
// away, refused the block, or answered with arguments that failed their
// check), the fallback runs from the main loop.
class Once {
public:
    // Holds the fallback until the block is claimed; claim clears it, so only an unclaimed Once
    // still has something to run when destroyed.
    explicit Once(std::function<void()> fallback) : fallback_(std::move(fallback)) {}
    ~Once() {
        // The fallback is posted to the main loop rather than run in place, so it never runs
        // inside whatever code released the last copy.
        if (fallback_) platform::dispatch::async(std::move(fallback_));
    }
    Once(const Once&) = delete;
    Once& operator=(const Once&) = delete;

    bool claim() {
        // Only the first call returns true and drops the fallback, so the caller's block runs
        // through the claim and never again through the destructor.
        if (claimed_) return false;
        claimed_ = true;
        fallback_ = nullptr;
        return true;
    }

private:
    std::function<void()> fallback_;
    bool claimed_ = false;
};

// The thirteen host selectors this object reports as supported in addition to those the base
// protocol answers for.
constexpr std::string_view kOptionalSelectors[] = {
    host::kDetachPopover,
    host::kClosePopoverTransientlyToShowTool,
    host::kSetUsesStandardCloseButton,
    host::kUndo,
    host::kRedo,
    host::kBeginTextPlaceholder,
    host::kEndTextPlaceholderAndWillInsertText,
    host::kSetShouldDetachPopoverOnFocusLost,
    host::kShowContentWarningWithTitle,
    host::kShowAlertWithTitle,
    host::kSetIsProcessing,
    host::kNotifyViewServiceWasLaunchedByThisDelegate,
    host::kNotifyServiceIsReady,
};

}  // namespace

HostForwarding::HostForwarding(const platform::panespan::NSServiceViewController& controller)
    : controller_(controller) {}

bool HostForwarding::respondsToSelector(std::string_view selector) const {
    // Optional selectors are matched first by exact text; anything else falls back to the base
    // class's answer.
    for (std::string_view optional : kOptionalSelectors) {
        if (optional == selector) return true;
    }
    return PLPenloomDelegate_Internal::respondsToSelector(selector);
}

void HostForwarding::logUnreachable(const Error& error, bool onDefaultLog) const {
    // An invalidated controller means the host closed the connection, so the failure becomes only
    // a debug line rather than an error.
    if (controller_.isInvalidated()) {
        viewServiceLogger().debug("Not telling the host: it has closed the connection");
        return;
    }
    // True writes to the platform's default log, false to the service's default logger; session
    // calls pass true.
    if (onDefaultLog) {
        platform::oslog::Logger::defaultLog().error("Unable to communicate with host due to %@", error);
    } else {
        defaultLogger().error("Unable to communicate with host due to %@", error);
    }
}

template <class Send>
void HostForwarding::forwardSessionCall(Send send, const std::function<void()>& dropped) const {
    // Style A: a failure to get the proxy is logged, and either that or a missing proxy runs
    // dropped; only a delivered call returns without it.
    controller_.remoteViewControllerProxy([&](std::optional<Error> error, std::shared_ptr<Proposed> proxy) {
        if (error) {
            logUnreachable(*error, true);
        } else if (proxy) {
            send(*proxy);
            return;
        }
        if (dropped) dropped();
    });
}

template <class Send>
void HostForwarding::forwardInternalCall(const std::string& debugLine, Send send) const {
    // Style B needs the host's internal protocol: a proxy that is not Internal drops the call
    // silently, with neither a log line nor a fallback.
    controller_.remoteViewControllerProxy([&](std::optional<Error> error, std::shared_ptr<Proposed> proxy) {
        if (error) {
            logUnreachable(*error);
            return;
        }
        auto internal = std::dynamic_pointer_cast<Internal>(proxy);
        if (!internal) return;
        viewServiceLogger().debug("%{public}s", debugLine);
        send(*internal);
    });
}

template <class Send>
void HostForwarding::forwardOptionalCall(std::string_view selector, const std::string& debugLine, Send send,
                                         const std::function<void()>& dropped,
                                         const std::function<void()>& reached) const {
    // Style C runs dropped on every path where send does not run: a proxy error, a non-Internal
    // proxy, or a host that does not answer the selector.
    controller_.remoteViewControllerProxy([&](std::optional<Error> error, std::shared_ptr<Proposed> proxy) {
        if (error) {
            logUnreachable(*error);
            if (dropped) dropped();
            return;
        }
        auto internal = std::dynamic_pointer_cast<Internal>(proxy);
        if (!internal) {
            if (dropped) dropped();
            return;
        }
        // An empty debug line skips the log, as several plain and flag calls below pass.
        if (!debugLine.empty()) viewServiceLogger().debug("%{public}s", debugLine);
        if (internal->respondsToSelector(selector)) {
            send(*internal);
        } else if (dropped) {
            dropped();
        }
        // reached runs whenever the internal proxy was obtained, after send or dropped, whether or
        // not the host supports the selector.
        if (reached) reached();
    });
}

// Style A.

void HostForwarding::willBeginPenloomSession(std::shared_ptr<host::PLSession> session,
                                             host::PLRequestContextsBlock requestContexts) {
    // The caller awaits its contexts: a dropped call answers with none.
    auto reply = std::make_shared<host::PLRequestContextsBlock>(std::move(requestContexts));
    // The fallback covers the host releasing the block without calling it; the reply lives in a
    // shared pointer so both the fallback and answer reach the same block.
    auto once = std::make_shared<Once>([reply] {
        if (*reply) (*reply)({});
    });
    host::PLRequestContextsBlock answer = [once, reply](host::PLContextList contexts) {
        // The host's reply and the dropped path both go through claim, so the caller's block runs
        // at most once between them, and the fallback runs only if neither claimed.
        if (once->claim() && *reply) (*reply)(std::move(contexts));
    };
    // When no proxy is reached, the dropped path calls answer with an empty list directly,
    // claiming Once before it is released.
    forwardSessionCall(
        [&](Proposed& proxy) { proxy.willBeginPenloomSession(std::move(session), std::move(answer)); },
        [&] { answer({}); });
}

void HostForwarding::didBeginPenloomSession(std::shared_ptr<host::PLSession> session, host::PLContextList contexts) {
    // This and the session calls below have no dropped handler: when no proxy is had the call is
    // lost, logged only if getting the proxy reported an error.
    forwardSessionCall(
        [&](Proposed& proxy) { proxy.didBeginPenloomSession(std::move(session), std::move(contexts)); });
}

void HostForwarding::penloomSession(std::shared_ptr<host::PLSession> session, host::PLAction didReceiveAction) {
    forwardSessionCall([&](Proposed& proxy) { proxy.penloomSession(std::move(session), didReceiveAction); });
}

void HostForwarding::didEndPenloomSession(std::shared_ptr<host::PLSession> session, bool accepted) {
    forwardSessionCall([&](Proposed& proxy) { proxy.didEndPenloomSession(std::move(session), accepted); });
}

void HostForwarding::proofreadingSession(std::shared_ptr<host::PLSession> session,
                                         host::PLTextSuggestionList didReceiveSuggestions,
                                         platform::basalis::TextRange processedRange,
                                         std::shared_ptr<host::PLContext> inContext, bool finished) {
    forwardSessionCall([&](Proposed& proxy) {
        proxy.proofreadingSession(std::move(session), std::move(didReceiveSuggestions), processedRange,
                                  std::move(inContext), finished);
    });
}

void HostForwarding::proofreadingSession(std::shared_ptr<host::PLSession> session,
                                         host::PLTextSuggestionState didUpdateState,
                                         const platform::basalis::Uuid& forSuggestionWithUUID,
                                         std::shared_ptr<host::PLContext> inContext) {
    forwardSessionCall([&](Proposed& proxy) {
        proxy.proofreadingSession(std::move(session), didUpdateState, forSuggestionWithUUID, std::move(inContext));
    });
}

void HostForwarding::compositionSession(std::shared_ptr<host::PLSession> session,
                                        const platform::basalis::AttributedString& didReceiveText,
                                        platform::basalis::TextRange replacementRange,
                                        std::shared_ptr<host::PLContext> inContext, bool finished) {
    forwardSessionCall([&](Proposed& proxy) {
        proxy.compositionSession(std::move(session), didReceiveText, replacementRange,
                                 std::move(inContext), finished);
    });
}

// Style B.

void HostForwarding::endPenloom() {
    endPenloomWithError(std::nullopt);
}

void HostForwarding::endPenloomWithError(std::optional<Error> error) {
    forwardInternalCall("ending penloom", [&](Internal& proxy) { proxy.endPenloomWithError(std::move(error)); });
}

void HostForwarding::replaceSelectionWithText(platform::basalis::AttributedString text) {
    forwardInternalCall("inserting text", [&](Internal& proxy) { proxy.replaceSelectionWithText(std::move(text)); });
}

void HostForwarding::copyText(platform::basalis::AttributedString text) {
    // Copying logs the same debug line as inserting, so the log does not tell the two apart.
    forwardInternalCall("inserting text", [&](Internal& proxy) { proxy.copyText(std::move(text)); });
}

// Style C.

void HostForwarding::detachPopover() {
    // The detach has no dropped handler, and popoverDetachReachedHost runs once the internal proxy
    // exists, even if the host lacks the selector.
    forwardOptionalCall(
        host::kDetachPopover, "detaching popover", [](Internal& proxy) { proxy.detachPopover(); }, {},
        [this] { popoverDetachReachedHost(); });
}

void HostForwarding::closePopoverTransientlyToShowTool(host::PLRequestedTool tool) {
    forwardOptionalCall(host::kClosePopoverTransientlyToShowTool, "transiently closing popover",
                        [&](Internal& proxy) { proxy.closePopoverTransientlyToShowTool(tool); });
}

void HostForwarding::setUsesStandardCloseButton(bool uses) {
    forwardOptionalCall(host::kSetUsesStandardCloseButton, "setting usesStandardCloseButton",
                        [&](Internal& proxy) { proxy.setUsesStandardCloseButton(uses); });
}

// Shared path for optional calls with no argument: the member pointer picks which Internal method
// send invokes.
void HostForwarding::plainCall(std::string_view selector, const char* debugLine, void (Internal::*method)()) {
    forwardOptionalCall(selector, debugLine, [&](Internal& proxy) { (proxy.*method)(); });
}

void HostForwarding::flagCall(std::string_view selector, const char* debugLine, bool value,
                              void (Internal::*method)(bool)) {
    // Same as plainCall but passes one bool to the chosen method.
    forwardOptionalCall(selector, debugLine, [&](Internal& proxy) { (proxy.*method)(value); });
}

void HostForwarding::undo() {
    plainCall(host::kUndo, "undoing", &Internal::undo);
}

void HostForwarding::redo() {
    plainCall(host::kRedo, "redoing", &Internal::redo);
}

void HostForwarding::beginTextPlaceholder() {
    // Empty debug line: this call and the notifications and flag calls below write nothing to the
    // log when sent.
    plainCall(host::kBeginTextPlaceholder, "", &Internal::beginTextPlaceholder);
}

void HostForwarding::notifyViewServiceWasLaunchedByThisDelegate() {
    plainCall(host::kNotifyViewServiceWasLaunchedByThisDelegate, "",
              &Internal::notifyViewServiceWasLaunchedByThisDelegate);
}

void HostForwarding::notifyServiceIsReady() {
    plainCall(host::kNotifyServiceIsReady, "", &Internal::notifyServiceIsReady);
}

void HostForwarding::setIsProcessing(bool processing) {
    flagCall(host::kSetIsProcessing, "", processing, &Internal::setIsProcessing);
}

void HostForwarding::setShouldDetachPopoverOnFocusLost(bool shouldDetach) {
    flagCall(host::kSetShouldDetachPopoverOnFocusLost, "", shouldDetach, &Internal::setShouldDetachPopoverOnFocusLost);
}

void HostForwarding::endTextPlaceholderAndWillInsertText(bool willInsertText, host::PLActionBlock completion) {
    auto block = std::make_shared<host::PLActionBlock>(std::move(completion));
    // Same once-only wrapping as willBeginPenloomSession: if the host releases the block uncalled,
    // the completion still runs from the main loop.
    auto once = std::make_shared<Once>([block] {
        if (*block) (*block)();
    });
    host::PLActionBlock complete = [once, block] {
        if (once->claim() && *block) (*block)();
    };
    // The dropped path also fires when the host lacks this selector, so in that case the
    // completion is called directly instead of waiting for the block to be released.
    forwardOptionalCall(
        host::kEndTextPlaceholderAndWillInsertText, "",
        [&](Internal& proxy) { proxy.endTextPlaceholderAndWillInsertText(willInsertText, std::move(complete)); },
        [&] { complete(); });
}

void HostForwarding::showContentWarningWithTitle(std::optional<std::string> title, std::string message) {
    // A content warning dropped for any reason has no fallback, and the caller is not told.
    forwardOptionalCall(host::kShowContentWarningWithTitle, "showing content warning", [&](Internal& proxy) {
        proxy.showContentWarningWithTitle(std::move(title), std::move(message));
    });
}

void HostForwarding::showAlertWithTitle(std::string title, std::string message, std::string buttonTitle,
                                        host::PLActionBlock buttonAction) {
    // The title is user-facing text: it stays private in the log.
    controller_.remoteViewControllerProxy([&](std::optional<Error> error, std::shared_ptr<Proposed> proxy) {
        // Follows the optional-call path by hand, logging the title before the selector check; an
        // unreachable host or one without the method drops the alert and its button action with no
        // fallback.
        if (error) {
            logUnreachable(*error);
            return;
        }
        auto internal = std::dynamic_pointer_cast<Internal>(proxy);
        if (!internal) return;
        viewServiceLogger().debug("showing custom notification warning with title: %s)", title);
        if (!internal->respondsToSelector(host::kShowAlertWithTitle)) return;
        internal->showAlertWithTitle(std::move(title), std::move(message), std::move(buttonTitle),
                                     std::move(buttonAction));
    });
}

}  // namespace penloom
