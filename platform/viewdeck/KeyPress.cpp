// Key names and the window toolkit's key codes.
#include "platform/viewdeck/KeyPress.h"

#include <array>
#include <utility>

namespace penloom::platform::viewdeck {

namespace {

// One row per named key: its name, its key code, and the characters it types. The arrow keys type
// none.
struct NamedKey {
    std::string_view name;
    std::uint16_t code;
    std::string_view characters;
};

constexpr std::array<NamedKey, 9> kNamedKeys{{
    {"return", 36, "\r"},
    {"tab", 48, "\t"},
    {"space", 49, " "},
    {"delete", 51, "\x7f"},
    {"escape", 53, "\x1b"},
    {"leftArrow", 123, ""},
    {"rightArrow", 124, ""},
    {"downArrow", 125, ""},
    {"upArrow", 126, ""},
}};

}  // namespace

// Only names in the table have a code, so a one-character key such as "a" gives nullopt.
std::optional<std::uint16_t> keyCode(std::string_view key) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == key) return named.code;
    }
    return std::nullopt;
}

std::string keyCharacters(std::string_view key) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == key) return std::string(named.characters);
    }
    // A key not in the table types its own name, so "a" gives "a". An arrow key gives an empty
    // string.
    return std::string(key);
}

}  // namespace penloom::platform::viewdeck
