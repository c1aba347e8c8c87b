// The service's side of the remote panel: it sends the host the rendered tree
// of a hosting view when it starts and after every coalesced rebuild that
// changed what the panel shows, with the windows the service shows beside the
// panel (those listed in the Window menu, such as an onboarding sheet) as
// nodes of kind "window" at its end, and applies the host's gestures to the
// view's graph, or to the buttons of those windows, as a person's would be. A gesture that fails its check, or that names
// a node the panel no longer has (the host acted on an older tree), is logged
// (at the connection's rate for the peer's errors) and dropped. A gesture that carries a reply block is answered through it,
// with the reason when nothing took it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/panespan/Channel.h"
#include "platform/panespan/RuntimeLog.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/Snapshot.h"

namespace penloom::platform::panespan {

class RemotePanel : public std::enable_shared_from_this<RemotePanel> {
public:
    static std::shared_ptr<RemotePanel> attach(std::weak_ptr<Channel> channel,
                                               std::weak_ptr<viewdeck::HostingView> view);

    // Applies a gesture from the peer. Returns whether anything took it.
    bool perform(const nlohmann::json& gesture);

private:
    RemotePanel(std::weak_ptr<Channel> channel, std::weak_ptr<viewdeck::HostingView> view)
        : channel_(std::move(channel)), view_(std::move(view)) {}

    void sendTree();
    // Presses a button of a window listed in the Window menu.
    std::optional<std::string> pressWindowButton(const std::string& title);
    // Nothing when the gesture was taken, else why not.
    std::optional<std::string> apply(const nlohmann::json& gesture);
    // A line about the peer's gesture, under the connection's rate limit.
    template <class... Args>
    void peerError(std::string_view format, const Args&... args) {
        if (auto channel = channel_.lock()) {
            channel->peerErrors().error(format, args...);
        } else {
            runtimeLog().error(format, args...);
        }
    }

    std::weak_ptr<Channel> channel_;
    std::weak_ptr<viewdeck::HostingView> view_;
    std::optional<viewdeck::RenderedNode> lastSent_;
};

}  // namespace penloom::platform::panespan
