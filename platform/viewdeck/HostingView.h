// The window-toolkit view that hosts a declarative panel: it owns the panel's
// view graph, is the superview of the platform views the panel's wrappers
// make, and adopts HostingViewContainer so that such a view can find it and
// ask it to lay out again.
#pragma once

#include <memory>
#include <string>

#include "platform/panelo/HostingViewContainer.h"
#include "platform/panelo/View.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/ViewGraph.h"

namespace penloom::platform::viewdeck {

class HostingView final : public panelo::View, public panelo::HostingViewContainer {
public:
    static std::shared_ptr<HostingView> make(Node root, EnvironmentValues environment = {});

    // The graph of an open panel; callers check isClosed() first.
    ViewGraph& graph() { return *graph_; }
    const ViewGraph& graph() const { return *graph_; }

    // The host took the panel away: every view disappears (their disappear
    // actions run, their tasks are cancelled) and nothing is rebuilt after.
    void close() { graph_.reset(); }
    bool isClosed() const { return !graph_; }

    panelo::Size fittingSize() const override;
    std::string describe() const override { return "hosting view"; }
    void hostedViewDidChangeDisplay() override {
        // Platform views made while the graph is first built change before it is in place.
        if (graph_) graph_->setNeedsDisplay();
    }

private:
    HostingView() = default;
    std::unique_ptr<ViewGraph> graph_;
};

}  // namespace penloom::platform::viewdeck
