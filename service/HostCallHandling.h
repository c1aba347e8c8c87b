// The service's half of the host-to-service protocol: what each of the host's
// calls does. The service controller adopts this class (it is the object the
// runtime delivers the host's calls to) and supplies the models the calls
// change and the forwarding through which it answers the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"
#include "service/HostCallModels.h"

namespace penloom {

class HostCallHandling : public platform::penloom_host::PLTextViewDelegate_Internal {
public:
    HostCallHandling(HostCallModels& models, platform::penloom_host::PLPenloomDelegate_Internal& host);

    // The required selectors and the seven optional ones.
    bool respondsToSelector(std::string_view selector) const override;

    void proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                     platform::penloom_host::PLTextSuggestionState updateState,
                                     const platform::basalis::Uuid& forSuggestionWithUUID) override;
    // Accepted and ignored: the host shows the details itself.
    void proofreadingSessionWithUUID(const platform::basalis::Uuid& sessionUUID,
                                     const platform::basalis::Uuid& showDetailsForSuggestionWithUUID,
                                     platform::penloom_host::MXRect relativeToRect,
                                     const std::optional<std::string>& inView) override;
    // Accepted and ignored.
    void textSystemWillBeginEditingDuringSessionWithUUID(const platform::basalis::Uuid& sessionUUID) override;

    void notifyHostIsReady() override;
    void inputWarningDidDismiss() override;
    void hostDidAddRemoteView() override;
    // Must run on the main thread; anywhere else it stops the process.
    void popoverDidDetach() override;
    void popoverDidCloseTransiently() override;
    // The rewriting model keeps one less than the host's remaining undo steps, never below 0.
    void setRemainingUndoCount(std::uint64_t count) override;
    void setRemainingRedoCount(std::uint64_t count) override;

private:
    HostCallModels& models_;
    platform::penloom_host::PLPenloomDelegate_Internal& host_;
};

}  // namespace penloom
