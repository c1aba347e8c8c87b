// The layout protocol: a container layout is asked for its size given a
// proposal, and to place its subviews inside bounds. Subviews can be measured
// with a proposal and are placed at a point with an anchor; placements are
// recorded so tests and the renderer can read them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/viewdeck/Geometry.h"

namespace penloom::platform::viewdeck {

struct Placement {
    Point position{};
    UnitPoint anchor{};
    ProposedSize proposal{};
    Rect frame{};  // the subview's size for the proposal, placed at position by its anchor
};

class LayoutSubview {
public:
    LayoutSubview(std::function<Size(ProposedSize)> measure, double priority = 0);

    Size sizeThatFits(ProposedSize proposal) const { return measure_(proposal); }
    double priority() const { return priority_; }
    void place(Point position, UnitPoint anchor, ProposedSize proposal) const;

    // Where the last place() put the subview.
    const std::optional<Placement>& placement() const { return *placement_; }

private:
    std::function<Size(ProposedSize)> measure_{};
    double priority_{};
    std::shared_ptr<std::optional<Placement>> placement_{};
};

using LayoutSubviews = std::vector<LayoutSubview>;

class Layout {
public:
    virtual ~Layout() = default;
    virtual Size sizeThatFits(ProposedSize proposal, const LayoutSubviews& subviews) const = 0;
    virtual void placeSubviews(Rect bounds, ProposedSize proposal, const LayoutSubviews& subviews) const = 0;
    // The name the renderer shows for the container.
    virtual std::string name() const = 0;
};

}  // namespace penloom::platform::viewdeck
