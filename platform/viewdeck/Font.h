// Fonts of the declarative toolkit as plain values: a text style or the system
// font at a size, with an optional weight.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::viewdeck {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

std::string toString(FontWeight weight);

// A font is a plain value, and == compares style, size and weight together.
struct Font {
    enum class Style { body, headline, subheadline, title, title2, title3, callout, footnote, caption, system };

    Style style = Style::body;
    // Stays 0 for the text styles because only system() sets it; description() ignores it for
    // them.
    double size = 0;  // points, for Style::system
    // nullopt means no weight was asked for, which differs from FontWeight::regular: the two
    // compare unequal, and description() omits the former.
    std::optional<FontWeight> weight;

    static Font body() { return styled(Style::body); }
    static Font headline() { return styled(Style::headline); }
    static Font subheadline() { return styled(Style::subheadline); }
    static Font title3() { return styled(Style::title3); }
    static Font footnote() { return styled(Style::footnote); }
    // The weight defaults to nullopt, so system(12) compares unequal to system(12,
    // FontWeight::regular).
    static Font system(double size, std::optional<FontWeight> weight = std::nullopt) {
        Font font = styled(Style::system);
        font.size = size;
        font.weight = weight;
        return font;
    }
    Font bold() const { return withWeight(FontWeight::bold); }
    // Returns a changed copy and leaves this font as it is. It replaces any weight already set, so
    // system(12, FontWeight::light).bold() is bold.
    Font withWeight(FontWeight w) const {
        Font f = *this;
        f.weight = w;
        return f;
    }

    std::string description() const;
    friend bool operator==(const Font&, const Font&) = default;

private:
    // Starts from the defaults (size 0, no weight), so fonts made by the style factories differ
    // only in style.
    static Font styled(Style style) {
        Font font;
        font.style = style;
        return font;
    }
};

}  // namespace penloom::platform::viewdeck
