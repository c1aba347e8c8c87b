// The view modifiers shared by the panel's pages and bars. Apply one with
// `node.modifier(SkinnyBarModifier{})`.
#pragma once

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

// Highlights its content while the pointer is over it.
struct HoveredViewModifier {
    explicit HoveredViewModifier(double cornerRadius) : cornerRadius(cornerRadius) {}
    platform::viewdeck::State<bool> isHovered{false};
    double cornerRadius;
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// The outer frame of a page: the panel's minimum width and content insets.
struct ParentPaddingViewModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// The slim bars' fixed width and padding, with capsule-shaped buttons.
struct SkinnyBarModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// An icon button's font and width.
struct IconButtonModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// The toolbar role; on this platform the content is left as it is.
struct ToolbarRoleModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// A divider reaching 20 points beyond its container on each side.
struct FullWidthDividerViewModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

}  // namespace penloom
