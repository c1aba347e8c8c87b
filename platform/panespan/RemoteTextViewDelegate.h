// The host's proxy of the service: every method of PLTextViewDelegate_Internal
// becomes one call message. It responds to every selector of the protocol;
// the service drops calls it does not implement.
#pragma once

#include <memory>

#include "platform/panespan/Channel.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

namespace penloom::platform::panespan {

class RemoteTextViewDelegate final : public penloom_host::PLTextViewDelegate_Internal {
public:
    explicit RemoteTextViewDelegate(std::weak_ptr<Channel> channel) : channel_(std::move(channel)) {}

    bool respondsToSelector(std::string_view selector) const override;

    void proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID, penloom_host::PLTextSuggestionState updateState,
                                     const basalis::Uuid& forSuggestionWithUUID) override;
    void proofreadingSessionWithUUID(const basalis::Uuid& sessionUUID,
                                     const basalis::Uuid& showDetailsForSuggestionWithUUID,
                                     penloom_host::MXRect relativeToRect,
                                     const std::optional<std::string>& inView) override;
    void textSystemWillBeginEditingDuringSessionWithUUID(const basalis::Uuid& sessionUUID) override;
    void notifyHostIsReady() override;
    void inputWarningDidDismiss() override;
    void hostDidAddRemoteView() override;
    void popoverDidDetach() override;
    void popoverDidCloseTransiently() override;
    void setRemainingUndoCount(std::uint64_t count) override;
    void setRemainingRedoCount(std::uint64_t count) override;

private:
    void send(std::string_view selector, nlohmann::json arguments = nlohmann::json::array()) const;

    std::weak_ptr<Channel> channel_;
};

}  // namespace penloom::platform::panespan
