// Colours of the declarative toolkit as plain values: a system colour by name,
// an asset colour of the main bundle, or sRGB components, with an opacity and
// an optional mix toward another colour, kept as asked so tests can read them.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::viewdeck {

enum class ColorScheme { light, dark };

struct ColorMix {
    std::string with{};  // description of the colour mixed in
    double fraction = 0;
    friend bool operator==(const ColorMix&, const ColorMix&) = default;
};

struct Color {
    enum class Kind { system, asset, rgb };

    Kind kind = Kind::system;
    std::string name{};  // system or asset name; empty for sRGB
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;
    std::optional<ColorMix> mix{};

    static Color system(std::string name) { return named(Kind::system, std::move(name)); }
    static Color asset(std::string name) { return named(Kind::asset, std::move(name)); }
    static Color rgb(double red, double green, double blue, double opacity = 1) {
        Color color{};
        color.kind = Kind::rgb;
        color.red = red;
        color.green = green;
        color.blue = blue;
        color.opacity = opacity;
        return color;
    }
    static Color clear() { return system("clear"); }
    static Color black() { return system("black"); }
    static Color white() { return system("white"); }
    static Color systemGray() { return system("gray"); }
    static Color systemBlue() { return system("blue"); }
    static Color accent() { return system("accent"); }
    static Color primary() { return system("primary"); }
    static Color secondary() { return system("secondary"); }
    static Color label() { return system("label"); }

    // The colour with its opacity multiplied by `factor`.
    Color withOpacity(double factor) const;
    // The colour mixed `fraction` of the way toward `other` (perceptual space).
    Color mixed(const Color& other, double fraction) const;

    // A short readable form, e.g. "label@0.65" or "rgb(0.45,0.45,0.45)".
    std::string description() const;

    friend bool operator==(const Color&, const Color&) = default;

private:
    static Color named(Kind kind, std::string name) {
        Color color{};
        color.kind = kind;
        color.name = std::move(name);
        return color;
    }
};

}  // namespace penloom::platform::viewdeck
