// The panel's three button styles and the pressed colour they share.
#pragma once

#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Color.h"

namespace penloom {

// A colour as drawn while its button is pressed: a little darker, or in the
// dark scheme (unless it is the accent colour) half transparent.
platform::viewdeck::Color pressedColor(const platform::viewdeck::Color& color,
                                       platform::viewdeck::ColorScheme scheme);

// The large tool buttons of the start panel.
class PrimaryButtonStyle final : public platform::viewdeck::ButtonStyle {
public:
    explicit PrimaryButtonStyle(bool wrapContent) : wrapContent_(wrapContent) {}
    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "PrimaryButtonStyle"; }

private:
    bool wrapContent_;
};

// Small text buttons such as Continue, Copy and Replace.
class SecondaryButtonStyle final : public platform::viewdeck::ButtonStyle {
public:
    SecondaryButtonStyle(bool useAllAvailableWidth, bool disabled, platform::viewdeck::Color normalBackgroundColor,
                         platform::viewdeck::Color normalForegroundColor)
        : useAllAvailableWidth_(useAllAvailableWidth),
          disabled_(disabled),
          normalBackgroundColor_(std::move(normalBackgroundColor)),
          normalForegroundColor_(std::move(normalForegroundColor)) {}
    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "SecondaryButtonStyle"; }

private:
    bool useAllAvailableWidth_;
    bool disabled_;
    platform::viewdeck::Color normalBackgroundColor_;
    platform::viewdeck::Color normalForegroundColor_;
};

// Icon buttons that may stay pushed in.
class ImageButtonStyle final : public platform::viewdeck::ButtonStyle {
public:
    ImageButtonStyle(bool disabled, bool pushedIn, bool usePressedStyleAsPushedInStyle)
        : disabled_(disabled), pushedIn_(pushedIn), usePressedStyleAsPushedInStyle_(usePressedStyleAsPushedInStyle) {}
    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "ImageButtonStyle"; }

private:
    bool disabled_;
    bool pushedIn_;
    bool usePressedStyleAsPushedInStyle_;
};

}  // namespace penloom
