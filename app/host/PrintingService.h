// The service as penloom-host calls it: each call is printed ("-> ...") and
// then sent through the runtime's proxy.
#pragma once

#include <memory>

#include "app/host/CallLog.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

namespace penloom::host {

// Wraps the runtime's proxy behind the same interface, so it can stand wherever the proxy would
// and every call through it leaves a printed line.
class PrintingService : public platform::penloom_host::PLTextViewDelegate_Internal {
public:
    // The proxy is shared, but the log is held only by reference, so the CallLog must outlive this
    // object.
    PrintingService(std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> proxy, CallLog& log)
        : proxy_(std::move(proxy)), log_(log) {}

    // Forwarded without printing, so capability queries answer exactly as the proxy does and leave
    // no line in the log.
    bool respondsToSelector(std::string_view selector) const override { return proxy_->respondsToSelector(selector); }

    // The two proofreadingSessionWithUUID overloads differ by their second parameter: an update
    // state, or the suggestion whose details to show along with a rect and an optional view.
    void proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                     platform::penloom_host::PLTextSuggestionState updateState,
                                     const platform::basalis::Uuid& forSuggestionWithUUID) override;
    void proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                     const platform::basalis::Uuid& showDetailsForSuggestionWithUUID,
                                     platform::penloom_host::MXRect relativeToRect,
                                     const std::optional<std::string>& inView) override;
    void textSystemWillBeginEditingDuringSessionWithUUID(const platform::basalis::Uuid& sessionUUID) override;
    void notifyHostIsReady() override;
    void inputWarningDidDismiss() override;
    void hostDidAddRemoteView() override;
    void popoverDidDetach() override;
    void popoverDidCloseTransiently() override;
    void setRemainingUndoCount(std::uint64_t count) override;
    void setRemainingRedoCount(std::uint64_t count) override;

private:
    std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> proxy_;
    CallLog& log_;
};

}  // namespace penloom::host
