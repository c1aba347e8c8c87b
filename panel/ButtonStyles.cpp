// Drawing of the panel's button styles.
#include "panel/ButtonStyles.h"

#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"

namespace penloom {

using namespace platform::viewdeck;

Color pressedColor(const Color& color, ColorScheme scheme) {
    // The light path also forces full opacity, so a translucent colour comes back opaque when
    // pressed; the accent colour takes this path in both schemes.
    if (scheme == ColorScheme::light || color == Color::accent()) {
        return color.mixed(Color::black(), 0.03).withOpacity(1.0);
    }
    return color.mixed(Color::black(), 0).withOpacity(0.5);
}

// Unpressed, the button shows the tertiary fill; pressed, it switches to the darkened button fill,
// so pressing changes the base colour and not only its shade. Without wrapContent_ the label's
// frame grows to fill all the space offered.
Node PrimaryButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const {
    Node body = configuration.label;
    if (!wrapContent_) body.frame(mod::Frame{.maxWidth = kInfinity, .maxHeight = kInfinity});
    const ColorScheme scheme = configuration.environment.colorScheme();
    const Color fill =
        configuration.isPressed ? pressedColor(PanelColor::buttonFill(), scheme) : PanelColor::tertiaryFill();
    body.background(fill, Shape::roundedRectangle(isLumawaveEnabled() ? 12 : 8));
    body.opacity(configuration.environment.isEnabled() ? 1.0 : 0.3);
    body.animation(std::nullopt, configuration.isPressed);
    return body;
}

Node SecondaryButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const {
    Node body = configuration.label;
    if (useAllAvailableWidth_) body.frame(mod::Frame{.maxWidth = kInfinity, .alignment = Alignment::center()});
    body.padding(Edges::horizontal(), 8).padding(Edges::vertical(), 2);
    const ColorScheme scheme = configuration.environment.colorScheme();
    Color fill = normalBackgroundColor_;
    // Being disabled outranks being pressed: a disabled button never shows the pressed colour,
    // only the alternate fill.
    if (disabled_) {
        fill = PanelColor::buttonFillAlternate();
    } else if (configuration.isPressed) {
        fill = pressedColor(normalBackgroundColor_, scheme);
    }
    body.background(fill, Shape::roundedRectangle(7));
    body.foregroundColor(disabled_ ? PanelColor::disabledLabel() : normalForegroundColor_);
    return body;
}

Node ImageButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const {
    Node body = configuration.label;
    body.labelStyle(LabelStyle::iconOnly()).record("buttonStyle", "plain");
    const bool pressed = configuration.isPressed;
    // Multicolour symbols appear only in the plain state; pressing, disabling or pushing in turns
    // them monochrome.
    body.symbolRenderingMode(pressed || disabled_ || pushedIn_ ? "monochrome" : "multicolor");
    if (disabled_) {
        body.foregroundColor(PanelColor::disabledLabel());
    } else if (pushedIn_ && !usePressedStyleAsPushedInStyle_) {
        body.foregroundColor(PanelColor::backgroundAlternate());
    } else {
        body.foregroundColor(PanelColor::buttonLabel());
    }
    body.fontWeight(FontWeight::medium);
    body.frame(24, 20, Alignment::center());
    const ColorScheme scheme = configuration.environment.colorScheme();
    Color fill = pressed ? pressedColor(PanelColor::buttonFill(), scheme) : PanelColor::buttonFill();
    // A pushed-in button with usePressedStyleAsPushedInStyle_ shows the pressed fill whether or
    // not it is pressed now; otherwise it shows the pushed-in colour, darkened while pressed. The
    // fill ignores disabled_, which only changes the foreground.
    if (pushedIn_ && usePressedStyleAsPushedInStyle_) {
        fill = pressedColor(PanelColor::buttonFill(), scheme);
    } else if (pushedIn_) {
        fill = pressed ? pressedColor(PanelColor::pushedIn(), scheme) : PanelColor::pushedIn();
    }
    body.background(fill, Shape::roundedRectangle(7));
    return body;
}

}  // namespace penloom
