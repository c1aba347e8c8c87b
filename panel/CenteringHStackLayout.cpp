// Placement of the three toolbar groups.
#include "panel/CenteringHStackLayout.h"

#include <algorithm>
#include <map>
#include <vector>

#include "service/FatalError.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

enum class Position { leading, centre, trailing };

}  // namespace

Size CenteringHStackLayout::sizeThatFits(ProposedSize proposal, const LayoutSubviews&) const {
    return Size{proposal.width.value_or(10), proposal.height ? *proposal.height + 10 : 20};
}

void CenteringHStackLayout::placeSubviews(Rect bounds, ProposedSize, const LayoutSubviews& subviews) const {
    if (subviews.size() != 3) {
        fatalError("Internal error: Invalid CenteringHStackLayout with " + std::to_string(subviews.size()) +
                   " subviews. Expected exactly 3 subviews.");
    }
    // The map's keys order the subviews leading, centre, trailing, and the stable sort keeps that
    // order among subviews of equal priority.
    const std::map<Position, const LayoutSubview*> byPosition{
        {Position::leading, &subviews[0]}, {Position::centre, &subviews[1]}, {Position::trailing, &subviews[2]}};
    std::vector<std::pair<Position, const LayoutSubview*>> ordered(byPosition.begin(), byPosition.end());
    // The highest layout priority gets its share of the width first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second->priority() > b.second->priority(); });

    std::map<Position, double> widths;
    // Each subview is offered what earlier ones left after both margins; for example 300 wide with
    // margin 10 leaves 280, and a centre taking 100 leaves 180 for the next. The remainder can go
    // negative.
    double remaining = bounds.width() - 2 * minimumMargin_;
    for (const auto& [position, subview] : ordered) {
        const double width = subview->sizeThatFits(ProposedSize{remaining, bounds.height()}).width;
        widths[position] = width;
        remaining -= width;
    }
    const double lw = widths[Position::leading];
    const double cw = widths[Position::centre];
    const double tw = widths[Position::trailing];
    const double m = minimumMargin_;

    const double pushedRight = lw + bounds.minX() + m;
    const double centred = bounds.midX() - cw / 2;
    double origin = centred;
    // For example minX 0, width 300, margin 10: with lw 120 and cw 100, pushedRight 130 beats
    // centred 100, so the centre starts at 130; with lw 20 and tw 120, limit is 170 and 100 + 100
    // passes it, so the centre starts at 70. The leading side wins when both sides crowd the
    // centre.
    if (pushedRight > centred) {
        origin = pushedRight;
    } else if (const double limit = bounds.maxX() - tw - m; centred + cw > limit) {
        origin = limit - cw;
    }

    subviews[1].place(Point{origin, bounds.midY()}, UnitPoint::leading(), ProposedSize{cw, bounds.height()});
    // The side groups sit on the edges, anchored by their leading or trailing point and centred
    // vertically.
    subviews[0].place(Point{bounds.minX(), bounds.midY()}, UnitPoint::leading(), ProposedSize{lw, bounds.height()});
    subviews[2].place(Point{bounds.maxX(), bounds.midY()}, UnitPoint::trailing(), ProposedSize{tw, bounds.height()});
}

}  // namespace penloom
