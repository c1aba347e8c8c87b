// Button and label styles. A button style lays out a button's label and sees
// whether the button is pressed and, through the environment, whether it is
// enabled and which colour scheme is in use; a label style arranges a label's
// title and icon. Styles are set on a node and apply to every button or label
// below it. The toolkit's own styles keep the label as it is and are named so
// tests and the renderer can tell them apart.
#pragma once

#include <memory>
#include <string>

#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

struct ButtonStyleConfiguration {
    Node label{};
    bool isPressed = false;
    ButtonRole role = ButtonRole::none;
    EnvironmentValues environment{};  // of the button: isEnabled(), colorScheme()
};

class ButtonStyle {
public:
    virtual ~ButtonStyle() = default;
    virtual Node makeBody(const ButtonStyleConfiguration& configuration) const = 0;
    virtual std::string name() const = 0;

    static std::shared_ptr<const ButtonStyle> automatic();
    static std::shared_ptr<const ButtonStyle> plain();
    static std::shared_ptr<const ButtonStyle> borderless();
    static std::shared_ptr<const ButtonStyle> bordered();
    static std::shared_ptr<const ButtonStyle> borderedProminent();
    static std::shared_ptr<const ButtonStyle> link();
};

struct LabelStyleConfiguration {
    Node title{};
    Node icon{};
    EnvironmentValues environment{};
};

class LabelStyle {
public:
    virtual ~LabelStyle() = default;
    virtual Node makeBody(const LabelStyleConfiguration& configuration) const = 0;
    virtual std::string name() const = 0;

    static std::shared_ptr<const LabelStyle> titleAndIcon();
    static std::shared_ptr<const LabelStyle> titleOnly();
    // The icon alone, which keeps the title as its accessibility label.
    static std::shared_ptr<const LabelStyle> iconOnly();
};

}  // namespace penloom::platform::viewdeck
