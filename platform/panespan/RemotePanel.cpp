// The service's side of the remote panel.
#include "platform/panespan/RemotePanel.h"

#include "platform/panespan/ArgumentError.h"
#include "platform/panespan/PanelCoding.h"
#include "platform/panespan/RuntimeLog.h"
#include "platform/panelo/Application.h"
#include "platform/panelo/Window.h"
#include "platform/viewdeck/Driver.h"

namespace penloom::platform::panespan {

namespace {

// The windows of the Window menu that are on screen, as nodes: what the
// content shows, then its buttons. They carry no node numbers; the host
// presses their buttons by title.
void appendWindows(viewdeck::RenderedNode& tree) {
    for (const auto& item : panelo::Application::shared().windowsMenuItems()) {
        const std::shared_ptr<panelo::Window> window = item.window.lock();
        if (!window || !window->isVisible() || !window->contentView()) continue;
        viewdeck::RenderedNode shown{.kind = "window", .text = item.title};
        shown.children.push_back(viewdeck::RenderedNode{.kind = "text", .text = window->contentView()->describe()});
        for (std::string& title : window->contentView()->buttonTitles()) {
            shown.children.push_back(viewdeck::RenderedNode{.kind = "button", .text = std::move(title)});
        }
        tree.children.push_back(std::move(shown));
    }
}

}  // namespace

std::shared_ptr<RemotePanel> RemotePanel::attach(std::weak_ptr<Channel> channel,
                                                 std::weak_ptr<viewdeck::HostingView> view) {
    auto panel = std::shared_ptr<RemotePanel>(new RemotePanel(std::move(channel), std::move(view)));
    if (auto hosting = panel->view_.lock()) {
        std::weak_ptr<RemotePanel> weak = panel;
        hosting->graph().onUpdate([weak] {
            if (auto self = weak.lock()) self->sendTree();
        });
    }
    panel->sendTree();
    return panel;
}

void RemotePanel::sendTree() {
    auto view = view_.lock();
    auto channel = channel_.lock();
    if (!view || view->isClosed() || !channel || !channel->isOpen()) return;
    viewdeck::RenderedNode tree = viewdeck::snapshot(view->graph());
    appendWindows(tree);
    // A rebuild that changed nothing the host can see is not sent again.
    if (lastSent_ && *lastSent_ == tree) return;
    std::optional<nlohmann::json> nodes = encodePanelTree(tree);
    if (!nodes) {
        runtimeLog().error("Not sending the panel: it is larger than a panel tree may be");
        return;
    }
    // The connection logs a tree too large for a frame itself; one that closed
    // meanwhile needs no line.
    if (!channel->sendPanelTree(std::move(*nodes))) return;
    lastSent_ = std::move(tree);
}

std::optional<std::string> RemotePanel::pressWindowButton(const std::string& title) {
    // Copied: pressing may close the window and take it out of the menu.
    const std::vector<panelo::Application::WindowsMenuItem> items = panelo::Application::shared().windowsMenuItems();
    for (const auto& item : items) {
        const std::shared_ptr<panelo::Window> window = item.window.lock();
        if (!window || !window->isVisible()) continue;
        // Kept alive while the press closes its window.
        const std::shared_ptr<panelo::View> content = window->contentView();
        if (content && content->pressButton(title)) return std::nullopt;
    }
    return "no window shows a button \"" + title + "\"";
}

bool RemotePanel::perform(const nlohmann::json& message) {
    // The answer goes back however the gesture ends; an unanswered block
    // tells the host it will never run.
    std::optional<RemoteBlock> reply;
    if (const BlockId block = panelGestureReply(message)) reply.emplace(channel_, block);
    const std::optional<std::string> refusal = apply(message);
    // What the gesture changed reaches the host before its answer, windows
    // beside the panel included, which rebuild nothing in the panel's tree.
    if (auto view = view_.lock(); view && !view->isClosed()) view->graph().flush();
    sendTree();
    if (reply) reply->invoke(nlohmann::json::array({!refusal, refusal.value_or(std::string())}));
    return !refusal;
}

std::optional<std::string> RemotePanel::apply(const nlohmann::json& message) {
    viewdeck::GestureMessage gesture;
    try {
        gesture = decodePanelGesture(message);
    } catch (const ArgumentError& error) {
        peerError("Dropping a panel gesture: %{public}s", error.what());
        return std::string("the gesture is malformed: ") + error.what();
    }
    auto view = view_.lock();
    if (!view) {
        peerError("Dropping a panel gesture: the panel is gone");
        return "the panel is gone";
    }
    if (view->isClosed()) {
        peerError("Dropping a %{public}s gesture: the host closed the panel", viewdeck::toString(gesture.kind));
        return "the panel is closed";
    }
    if (gesture.kind == viewdeck::GestureMessage::Kind::windowButton) return pressWindowButton(gesture.text);
    if (gesture.kind == viewdeck::GestureMessage::Kind::closePanel) {
        runtimeLog().info("The host closed the panel");
        view->close();
        return std::nullopt;
    }
    viewdeck::ViewGraph& graph = view->graph();
    graph.flush();
    if (gesture.node != 0 && !graph.node(gesture.node)) {
        peerError("Dropping a %{public}s gesture on node %llu, which the panel no longer has",
                  viewdeck::toString(gesture.kind), gesture.node);
        return "the panel no longer shows that node";
    }
    viewdeck::Driver driver(graph);
    if (driver.perform(gesture)) return std::nullopt;
    runtimeLog().info("Nothing on the panel took a %{public}s gesture", viewdeck::toString(gesture.kind));
    // What the gesture ran may have rebuilt the panel without its node.
    const auto* target = gesture.node != 0 ? graph.node(gesture.node) : nullptr;
    if (target && !target->enabled) return "it is disabled";
    if (!driver.refusal().empty()) return driver.refusal();
    return "nothing there takes a " + viewdeck::toString(gesture.kind);
}

}  // namespace penloom::platform::panespan
