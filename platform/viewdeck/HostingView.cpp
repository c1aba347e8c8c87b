// Hosting of a declarative panel in the window toolkit.
#include "platform/viewdeck/HostingView.h"

#include "platform/viewdeck/Measure.h"

namespace penloom::platform::viewdeck {

// The constructor is private, so views are built only here. The graph is created once the view is
// owned by a shared_ptr, because that pointer is handed to the graph.
std::shared_ptr<HostingView> HostingView::make(Node root, EnvironmentValues environment) {
    std::shared_ptr<HostingView> view(new HostingView());
    view->graph_ = std::make_unique<ViewGraph>(std::move(root), std::move(environment), view);
    return view;
}

// The ideal size of the root under a proposal with no dimensions. After close() the graph is gone,
// and the size is zero.
panelo::Size HostingView::fittingSize() const {
    return graph_ ? measure(*graph_, graph_->root(), ProposedSize{}) : panelo::Size{};
}

}  // namespace penloom::platform::viewdeck
