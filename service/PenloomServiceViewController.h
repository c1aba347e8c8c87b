// The principal controller of the view service: the runtime makes one per
// host connection. It owns the root model for its whole life, reads the host's
// client parameters once when its view loads, decides which tool the panel
// opens with, wires the tool models to itself, to their analytics reporters
// and to the host's settings, and installs the panel. It is the one object
// through which the tool models and views reach the host, and the one the
// host's calls are delivered to. It also keeps the last left mouse-down, so
// that a detached popover can be dragged by the press that detached it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/panelo/Event.h"
#include "platform/panelo/View.h"
#include "platform/panespan/NSServiceViewController.h"
#include "service/HostCallHandling.h"
#include "service/HostCallModels.h"
#include "service/HostForwarding.h"
#include "service/PenloomModel.h"

namespace penloom {

class PenloomServiceViewController : public platform::panespan::NSServiceViewController,
                                     public HostForwarding,
                                     public HostCallHandling,
                                     public std::enable_shared_from_this<PenloomServiceViewController>,
                                     private HostCallModels {
public:
    // Makes the root model with the host not ready and no delegate. Own the
    // controller through a shared_ptr: its view loading hands out weak references.
    PenloomServiceViewController();
    // Removes the mouse-down monitor.
    ~PenloomServiceViewController() override;

    const std::shared_ptr<PenloomModel> penloomModel;

    const std::optional<platform::panelo::Event>& mostRecentLeftMouseDownEvent() const {
        return mostRecentLeftMouseDownEvent_;
    }
    const std::optional<platform::panelo::MonitorToken>& mouseDownEventMonitor() const {
        return mouseDownEventMonitor_;
    }
    // The hosting view of the panel, once the view has loaded.
    const std::shared_ptr<platform::panelo::View>& view() const { return view_; }

    // Both protocols: the host's calls it takes and the calls it forwards.
    bool respondsToSelector(std::string_view selector) const override;
    platform::panespan::Interface exportedInterface() const override;
    platform::panespan::Interface remoteViewControllerInterface() const override;

    // Announces the launch (first controller of the process only), installs
    // the mouse-down monitor, reads the client parameters and wires the models
    // and the panel. A host whose parameters are missing or malformed cannot
    // be served: its session ends at once with an error of the service's domain.
    void loadView() override;
    // The runtime's invalidation first, then the root model ends every tool.
    void invalidate() override;

protected:
    // Drags the detached window with the last mouse-down.
    void popoverDetachReachedHost() override;

private:
    void setHostIsReady() override;
    void notifyHostDidAddRemoteView() override;
    void dismissInputWarningOfCurrentToolModel() override;
    void setPopoverDetached() override;
    void requestModeToTransitionTo() override;
    void setRewritingUndoCount(std::uint64_t count) override;
    void setRewritingRedoCount(std::uint64_t count) override;
    void updateSuggestionState(platform::penloom_host::PLTextSuggestionState state,
                               const platform::basalis::Uuid& suggestion) override;
    void selectNextSuggestion() override;

    // Removes the monitor held so far, then keeps `token`.
    void setMouseDownEventMonitor(std::optional<platform::panelo::MonitorToken> token);
    void setView(std::shared_ptr<platform::panelo::View> view) { view_ = std::move(view); }

    std::optional<platform::panelo::Event> mostRecentLeftMouseDownEvent_;
    std::optional<platform::panelo::MonitorToken> mouseDownEventMonitor_;
    std::shared_ptr<platform::panelo::View> view_;
};

}  // namespace penloom
