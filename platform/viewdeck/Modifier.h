// View modifiers that only change how a node is drawn, kept on the node as
// plain data in the order they were applied so tests can read them. Modifiers
// with behaviour (gestures, presentations, environment, lifecycle) live in the
// node's own fields.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Color.h"
#include "platform/viewdeck/Font.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Shape.h"

namespace penloom::platform::viewdeck::mod {

struct Padding {
    Edges edges = Edges::all();
    std::optional<double> amount{};  // nullopt: the toolkit's default padding
    friend bool operator==(const Padding&, const Padding&) = default;
};

// A fixed or flexible frame; kInfinity stands for an unbounded maximum.
struct Frame {
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> minWidth{};
    std::optional<double> idealWidth{};
    std::optional<double> maxWidth{};
    std::optional<double> minHeight{};
    std::optional<double> idealHeight{};
    std::optional<double> maxHeight{};
    Alignment alignment{};
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct FixedSize {
    bool horizontal = true;
    bool vertical = true;
    friend bool operator==(const FixedSize&, const FixedSize&) = default;
};

struct SetFont {
    std::optional<Font> font{};  // nullopt resets to the default font
    friend bool operator==(const SetFont&, const SetFont&) = default;
};

struct SetFontWeight {
    std::optional<FontWeight> weight{};
    friend bool operator==(const SetFontWeight&, const SetFontWeight&) = default;
};

struct Foreground {
    std::optional<Color> color{};  // nullopt resets to the default text colour
    friend bool operator==(const Foreground&, const Foreground&) = default;
};

struct Tint {
    Color color{};
    friend bool operator==(const Tint&, const Tint&) = default;
};

struct Opacity {
    double value = 1;
    friend bool operator==(const Opacity&, const Opacity&) = default;
};

struct DropShadow {
    Color color = Color::black().withOpacity(0.33);
    double radius = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const DropShadow&, const DropShadow&) = default;
};

// A shape filled with a colour behind the content.
struct Background {
    Shape shape{};
    Color fill{};
    Alignment alignment{};
    bool ignoresSafeArea = false;
    friend bool operator==(const Background&, const Background&) = default;
};

struct ClipShape {
    Shape shape{};
    friend bool operator==(const ClipShape&, const ClipShape&) = default;
};

// The hit area of the node's gestures.
struct ContentShape {
    Shape shape{};
    friend bool operator==(const ContentShape&, const ContentShape&) = default;
};

struct ButtonBorderShape {
    Shape shape{};
    friend bool operator==(const ButtonBorderShape&, const ButtonBorderShape&) = default;
};

struct Help {
    std::string text{};
    friend bool operator==(const Help&, const Help&) = default;
};

struct AccessibilityLabel {
    std::string text{};
    friend bool operator==(const AccessibilityLabel&, const AccessibilityLabel&) = default;
};

struct AccessibilityRole {
    std::string role{};  // "button", ...
    friend bool operator==(const AccessibilityRole&, const AccessibilityRole&) = default;
};

struct Identifier {
    std::string text{};
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

struct LayoutPriority {
    double value = 0;
    friend bool operator==(const LayoutPriority&, const LayoutPriority&) = default;
};

struct Offset {
    double x = 0;
    double y = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
};

struct Disabled {
    bool disabled = true;
    friend bool operator==(const Disabled&, const Disabled&) = default;
};

// Drawing order among siblings.
struct ZIndex {
    double value = 0;
    friend bool operator==(const ZIndex&, const ZIndex&) = default;
};

struct LineLimit {
    std::optional<int> min{};
    std::optional<int> max{};  // nullopt with no min: no limit
    friend bool operator==(const LineLimit&, const LineLimit&) = default;
};

struct SymbolRendering {
    std::string mode{};  // "monochrome", "multicolor", "hierarchical", "palette"
    friend bool operator==(const SymbolRendering&, const SymbolRendering&) = default;
};

// An animation applied to changes of a value, or none to switch animation off.
struct AnimationOn {
    std::optional<Animation> animation{};
    std::string value{};  // description of the watched value
    friend bool operator==(const AnimationOn&, const AnimationOn&) = default;
};

// Any other drawing modifier, by name, with its argument as text.
struct Other {
    std::string name{};
    std::string value{};
    friend bool operator==(const Other&, const Other&) = default;
};

}  // namespace penloom::platform::viewdeck::mod

namespace penloom::platform::viewdeck {

using Modifier =
    std::variant<mod::Padding, mod::Frame, mod::FixedSize, mod::SetFont, mod::SetFontWeight, mod::Foreground,
                 mod::Tint, mod::Opacity, mod::DropShadow, mod::Background, mod::ClipShape, mod::ContentShape,
                 mod::ButtonBorderShape, mod::Help, mod::AccessibilityLabel, mod::AccessibilityRole,
                 mod::Identifier, mod::LayoutPriority, mod::Offset, mod::Disabled, mod::ZIndex, mod::LineLimit,
                 mod::SymbolRendering, mod::AnimationOn, mod::Other>;

// One short line per modifier, e.g. "padding(horizontal 8)".
std::string describe(const Modifier& modifier);

}  // namespace penloom::platform::viewdeck
