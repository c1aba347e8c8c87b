// The marker adopted by the view that hosts a declarative panel, and the walk
// that finds the nearest such container above a platform view so that a view
// that changes its size can ask the panel to lay out again.
#pragma once

#include <memory>

namespace penloom::platform::panelo {

class View;

class HostingViewContainer {
public:
    virtual ~HostingViewContainer() = default;
    // A view inside changed what it shows outside of the panel's own updates.
    virtual void hostedViewDidChangeDisplay() {}
};

// The first superview of `view` (starting with its direct superview) that is a
// HostingViewContainer; nullptr when there is none.
std::shared_ptr<View> enclosingHostingViewContainer(const View& view);

// Makes the hosting container above `view`, if any, update its constraints
// and lay out its subtree at once, so that the panel follows a field that grew
// or shrank in the same turn of the event loop.
void layOutEnclosingHostingViewContainer(const View& view);

}  // namespace penloom::platform::panelo
