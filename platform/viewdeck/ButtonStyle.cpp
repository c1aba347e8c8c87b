// The toolkit's own button and label styles.
#include "platform/viewdeck/ButtonStyle.h"

#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {

namespace {

// Every toolkit button style is this one class with a different name: makeBody hands back the
// configuration's label node unchanged, so the renderer and tests can tell the styles apart only
// through name().
class NamedButtonStyle final : public ButtonStyle {
public:
    explicit NamedButtonStyle(std::string name) : name_(std::move(name)) {}
    Node makeBody(const ButtonStyleConfiguration& configuration) const override { return configuration.label; }
    std::string name() const override { return name_; }

private:
    std::string name_;
};

// Builds a new style on each call; each static accessor below calls it once and keeps the result.
std::shared_ptr<const ButtonStyle> named(const char* name) { return std::make_shared<NamedButtonStyle>(name); }

class TitleAndIconStyle final : public LabelStyle {
public:
    // The icon comes first and the title second, in one horizontal stack.
    Node makeBody(const LabelStyleConfiguration& c) const override { return HStack({c.icon, c.title}); }
    std::string name() const override { return "titleAndIcon"; }
};

class TitleOnlyStyle final : public LabelStyle {
public:
    // The icon is dropped and the title node is returned as it is.
    Node makeBody(const LabelStyleConfiguration& c) const override { return c.title; }
    std::string name() const override { return "titleOnly"; }
};

class IconOnlyStyle final : public LabelStyle {
public:
    Node makeBody(const LabelStyleConfiguration& c) const override {
        // The icon is copied so the configuration's node stays untouched. A label already on the
        // icon wins; otherwise the title's text string becomes its accessibility label, so an
        // icon-only label still carries the title's words.
        Node icon = c.icon;
        if (!icon.accessibilityLabelText()) icon.accessibilityLabel(c.title.text.string);
        return icon;
    }
    std::string name() const override { return "iconOnly"; }
};

}  // namespace

// A function-local static is made on the first call and returned on every later one, so repeated
// calls to one accessor share a single object and compare equal as pointers.
std::shared_ptr<const ButtonStyle> ButtonStyle::automatic() {
    static const auto style = named("automatic");
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::plain() {
    static const auto style = named("plain");
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::borderless() {
    static const auto style = named("borderless");
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::bordered() {
    static const auto style = named("bordered");
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::borderedProminent() {
    static const auto style = named("borderedProminent");
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::link() {
    static const auto style = named("link");
    return style;
}

// Label styles are cached the same way as the button styles above.
std::shared_ptr<const LabelStyle> LabelStyle::titleAndIcon() {
    static const auto style = std::make_shared<TitleAndIconStyle>();
    return style;
}
std::shared_ptr<const LabelStyle> LabelStyle::titleOnly() {
    static const auto style = std::make_shared<TitleOnlyStyle>();
    return style;
}
std::shared_ptr<const LabelStyle> LabelStyle::iconOnly() {
    static const auto style = std::make_shared<IconOnlyStyle>();
    return style;
}

}  // namespace penloom::platform::viewdeck
