// Readable forms of drawing modifiers, for the tree renderer.
#include "platform/viewdeck/Modifier.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

namespace {

// Absent values print "nil" and kInfinity prints "inf". Other values use fmt's general format, so
// 8.0 prints as "8".
std::string number(std::optional<double> value) {
    if (!value) return "nil";
    if (*value == kInfinity) return "inf";
    return fmt::format("{:g}", *value);
}

// The three named sets are checked by equality first. Any other set lists its edges joined by "+"
// in top, leading, bottom, trailing order, e.g. "top+trailing". An empty set gives an empty
// string.
std::string edges(Edges e) {
    if (e == Edges::all()) return "all";
    if (e == Edges::horizontal()) return "horizontal";
    if (e == Edges::vertical()) return "vertical";
    std::string text;
    const std::pair<Edge, const char*> names[] = {
        {Edge::top, "top"}, {Edge::leading, "leading"}, {Edge::bottom, "bottom"}, {Edge::trailing, "trailing"}};
    for (const auto& [edge, name] : names) {
        if (!e.contains(edge)) continue;
        if (!text.empty()) text += "+";
        text += name;
    }
    return text;
}

// Only set fields are printed, separated by spaces, in the fixed order below rather than
// declaration order. Alignment is never printed. Example: width 100 with maxHeight kInfinity gives
// "width 100 maxHeight inf", and a frame with nothing set describes as "frame()".
std::string frame(const mod::Frame& f) {
    std::string text;
    auto add = [&text](const char* name, const std::optional<double>& value) {
        if (!value) return;
        if (!text.empty()) text += " ";
        text += fmt::format("{} {}", name, number(value));
    };
    add("width", f.width);
    add("height", f.height);
    add("minWidth", f.minWidth);
    add("idealWidth", f.idealWidth);
    add("maxWidth", f.maxWidth);
    add("minHeight", f.minHeight);
    add("idealHeight", f.idealHeight);
    add("maxHeight", f.maxHeight);
    return text;
}

// Has one overload per Modifier alternative for std::visit. Adding an alternative to Modifier
// without an overload here fails to compile.
struct Describer {
    std::string operator()(const mod::Padding& m) const {
        // An absent amount prints "default" instead of 8, so the description shows whether an
        // amount was given.
        return fmt::format("padding({} {})", edges(m.edges), m.amount ? number(m.amount) : "default");
    }
    std::string operator()(const mod::Frame& m) const { return fmt::format("frame({})", frame(m)); }
    std::string operator()(const mod::FixedSize& m) const {
        return fmt::format("fixedSize({}, {})", m.horizontal, m.vertical);
    }
    std::string operator()(const mod::SetFont& m) const {
        return fmt::format("font({})", m.font ? m.font->description() : "default");
    }
    std::string operator()(const mod::SetFontWeight& m) const {
        return fmt::format("fontWeight({})", m.weight ? toString(*m.weight) : "default");
    }
    std::string operator()(const mod::Foreground& m) const {
        return fmt::format("foreground({})", m.color ? m.color->description() : "default");
    }
    std::string operator()(const mod::Tint& m) const { return fmt::format("tint({})", m.color.description()); }
    std::string operator()(const mod::Opacity& m) const { return fmt::format("opacity({:g})", m.value); }
    std::string operator()(const mod::DropShadow& m) const {
        return fmt::format("shadow({} radius {:g} x {:g} y {:g})", m.color.description(), m.radius, m.x, m.y);
    }
    std::string operator()(const mod::Background& m) const {
        return fmt::format("background({} {}{})", m.shape.description(), m.fill.description(),
                           m.ignoresSafeArea ? " ignoresSafeArea" : "");
    }
    std::string operator()(const mod::ClipShape& m) const { return fmt::format("clip({})", m.shape.description()); }
    std::string operator()(const mod::ContentShape& m) const {
        return fmt::format("contentShape({})", m.shape.description());
    }
    std::string operator()(const mod::ButtonBorderShape& m) const {
        return fmt::format("buttonBorderShape({})", m.shape.description());
    }
    std::string operator()(const mod::Help& m) const { return fmt::format("help(\"{}\")", m.text); }
    std::string operator()(const mod::AccessibilityLabel& m) const { return fmt::format("label(\"{}\")", m.text); }
    std::string operator()(const mod::AccessibilityRole& m) const { return fmt::format("role({})", m.role); }
    std::string operator()(const mod::Identifier& m) const { return fmt::format("identifier(\"{}\")", m.text); }
    std::string operator()(const mod::LayoutPriority& m) const {
        return fmt::format("layoutPriority({:g})", m.value);
    }
    std::string operator()(const mod::Offset& m) const { return fmt::format("offset({:g}, {:g})", m.x, m.y); }
    std::string operator()(const mod::Disabled& m) const { return fmt::format("disabled({})", m.disabled); }
    std::string operator()(const mod::ZIndex& m) const { return fmt::format("zIndex({:g})", m.value); }
    std::string operator()(const mod::LineLimit& m) const {
        // With a minimum, prints a range whose upper end is blank when there is no maximum, e.g.
        // "lineLimit(2...)". Without a minimum, "none" means no limit.
        if (m.min) return fmt::format("lineLimit({}...{})", *m.min, m.max ? std::to_string(*m.max) : "");
        return fmt::format("lineLimit({})", m.max ? std::to_string(*m.max) : "none");
    }
    std::string operator()(const mod::SymbolRendering& m) const {
        return fmt::format("symbolRendering({})", m.mode);
    }
    std::string operator()(const mod::AnimationOn& m) const {
        return fmt::format("animation({} on {})", m.animation ? m.animation->description() : "none", m.value);
    }
    std::string operator()(const mod::Other& m) const {
        // A modifier without an argument prints its bare name; one with an argument prints
        // name(value).
        return m.value.empty() ? m.name : fmt::format("{}({})", m.name, m.value);
    }
};

}  // namespace

std::string describe(const Modifier& modifier) { return std::visit(Describer{}, modifier); }

}  // namespace penloom::platform::viewdeck
