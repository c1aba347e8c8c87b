// The assistive technologies that are on, as the view environment carries
// them. Views that show controls only while the pointer is over them keep
// them visible when a person reaches the controls another way.
#pragma once

#include <cstdint>

namespace penloom::platform::viewdeck {

struct AccessibilityTechnologies {
    enum Technology : std::uint8_t {
        voiceOver = 1 << 0,           // the screen reader
        voiceControl = 1 << 1,        // control by voice
        switchControl = 1 << 2,       // control by switches
        fullKeyboardAccess = 1 << 3,  // every control reachable by keyboard
    };

    std::uint8_t bits = 0;

    static constexpr AccessibilityTechnologies none() { return {}; }
    constexpr AccessibilityTechnologies with(Technology technology) const {
        return {static_cast<std::uint8_t>(bits | technology)};
    }
    constexpr bool contains(Technology technology) const { return (bits & technology) != 0; }
    constexpr bool isEmpty() const { return bits == 0; }

    friend bool operator==(const AccessibilityTechnologies&, const AccessibilityTechnologies&) = default;
};

// `accessibilityEnabledTechnologies`: none unless the environment says so.
struct AccessibilityEnabledTechnologiesKey {
    using Value = AccessibilityTechnologies;
    static Value defaultValue() { return {}; }
};

}  // namespace penloom::platform::viewdeck
