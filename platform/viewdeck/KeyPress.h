// Key presses as the declarative toolkit delivers them to key handlers: a key
// by name ("upArrow", "downArrow", "leftArrow", "rightArrow", "return",
// "escape", "space", "tab", "delete", or one character), a phase and the
// modifier flags. A handler answers handled or ignored; an ignored key goes on
// to outer handlers and finally to the focused field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::viewdeck {

enum class KeyPhase : std::uint8_t { down = 1, repeat = 2, up = 4 };

struct KeyPhases {
    std::uint8_t bits = 1;

    static constexpr KeyPhases down() { return {1}; }
    static constexpr KeyPhases downAndRepeat() { return {1 | 2}; }
    static constexpr KeyPhases all() { return {7}; }
    constexpr bool contains(KeyPhase phase) const { return (bits & static_cast<std::uint8_t>(phase)) != 0; }
};

struct KeyPress {
    std::string key{};
    KeyPhase phase = KeyPhase::down;
    std::uint64_t modifiers = 0;  // panelo::ModifierFlag bits
};

enum class KeyPressResult { handled, ignored };

// The window toolkit's key code of a named key, for handing an ignored key to
// a platform view; nullopt for a key without a fixed code.
std::optional<std::uint16_t> keyCode(std::string_view key);
// The characters a key types ("\r" for return, " " for space, ...).
std::string keyCharacters(std::string_view key);

}  // namespace penloom::platform::viewdeck
