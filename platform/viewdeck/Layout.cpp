// Layout subviews and their placements.
#include "platform/viewdeck/Layout.h"

namespace penloom::platform::viewdeck {

// The placement lives behind a shared_ptr. This lets the const place() record into it, and copies
// of a subview share what was recorded.
LayoutSubview::LayoutSubview(std::function<Size(ProposedSize)> measure, double priority)
    : measure_(std::move(measure)), priority_(priority), placement_(std::make_shared<std::optional<Placement>>()) {}

// Measures with the proposal, then shifts the origin back by the anchor's fraction of the size.
// For example, position (100,50), anchor center and size 40x20 give origin (80,40). Each call
// replaces the previous placement.
void LayoutSubview::place(Point position, UnitPoint anchor, ProposedSize proposal) const {
    const Size size = measure_(proposal);
    const Point origin{position.x - anchor.x * size.width, position.y - anchor.y * size.height};
    *placement_ = Placement{position, anchor, proposal, Rect{origin, size}};
}

}  // namespace penloom::platform::viewdeck
