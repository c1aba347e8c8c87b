// A gesture addressed to a node, as the host sends it back to the service for
// the remote panel (and as scripted steps are replayed): tap, type, submit,
// pick, key, hover, drag, press and release, an alert's button, closing a
// popover, completing a file importer or photo picker, clicking a link, and
// the host closing the whole panel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

struct GestureMessage {
    enum class Kind {
        tap,
        type,
        submit,
        pick,
        key,
        hover,
        drag,
        press,
        release,
        alertButton,
        closePopover,
        completeFileImporter,
        cancelFileImporter,
        completePhotoPicker,
        cancelPhotoPicker,
        openLink,
        closePanel,  // the host took the panel away for good (the person is done)
        // On the items (tiles) of a collection inside a platform view; `text`
        // is the item's number from 1: clicked (`values` more items to add
        // to the selection), double-clicked, or an entry of its context menu
        // chosen (`values` the entry's title, then a submenu entry's).
        clickItem,
        doubleClickItem,
        itemMenu,
        // A button of a window the service shows beside the panel (an
        // onboarding sheet); `text` is its title.
        windowButton,
    };

    Kind kind = Kind::tap;
    NodeId node = 0;                  // 0 where no node is needed (key, alertButton, ...)
    std::string text{};                 // typed text, key name, option, button title, link title, item
    std::vector<std::string> values{};  // file paths, photo files, more items, a menu entry's path
    bool inside = true;               // hover
    Point from{};                       // drag
    Point to{};                         // drag

    friend bool operator==(const GestureMessage&, const GestureMessage&) = default;
};

std::string toString(GestureMessage::Kind kind);
std::optional<GestureMessage::Kind> gestureKind(std::string_view name);

void to_json(nlohmann::json& json, const GestureMessage& gesture);
// Throws nlohmann::json::exception for a malformed message or an unknown kind.
void from_json(const nlohmann::json& json, GestureMessage& gesture);

}  // namespace penloom::platform::viewdeck
