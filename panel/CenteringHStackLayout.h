// The three-part toolbar layout of the slim bars: the leading group hugs the
// leading edge, the trailing group the trailing edge, and the centre group is
// centred unless a side group would come closer than the minimum margin, in
// which case it is pushed away from that side.
#pragma once

#include <string>

#include "platform/viewdeck/Layout.h"

namespace penloom {

class CenteringHStackLayout final : public platform::viewdeck::Layout {
public:
    explicit CenteringHStackLayout(double minimumMargin) : minimumMargin_(minimumMargin) {}

    double minimumMargin() const { return minimumMargin_; }

    // The proposal's width (10 when unspecified) and its height plus 10 (20
    // when unspecified); the subviews are not measured.
    platform::viewdeck::Size sizeThatFits(platform::viewdeck::ProposedSize proposal,
                                          const platform::viewdeck::LayoutSubviews& subviews) const override;
    // Stops the process unless there are exactly three subviews.
    void placeSubviews(platform::viewdeck::Rect bounds, platform::viewdeck::ProposedSize proposal,
                       const platform::viewdeck::LayoutSubviews& subviews) const override;
    std::string name() const override { return "CenteringHStackLayout"; }

private:
    double minimumMargin_;
};

}  // namespace penloom
