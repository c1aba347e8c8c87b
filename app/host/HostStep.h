// One step of a penloom-host script: a host call to send, the button of the
// service's alert to press, a wait until the service is idle or the tool has
// finished, a gesture on the service's panel, an answer to its file importer
// or photo picker, printing the panel, or closing it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penloom::host {

struct HostStep {
    enum class Kind {
        hostCall,
        pressAlertButton,
        waitIdle,
        waitDone,
        waitPanel,  // until the printed panel shows `text`
        tap,
        type,
        submit,
        key,
        showPanel,
        answerFileImporter,  // the files chosen in the open file importer; none cancels it
        answerPhotoPicker,   // the photos picked in the open photo picker; none cancels it
        pick,
        press,
        closePanel,  // the person is done: the host takes the panel away
        undo,        // the person undoes the host's last edit
        redo,
        selectTiles,  // click the tiles `tiles` of an attachment strip (the first, or the node nodeId)
        openTile,     // double-click the tile `tiles[0]`
        tileMenu,     // choose the entry `menuPath` of the tile's context menu
    };
    Kind kind = Kind::waitIdle;
    std::string selector;                // hostCall
    std::vector<std::string> arguments;  // hostCall
    std::string buttonTitle;             // pressAlertButton
    // tap, type, submit, pick, press: the node, named by what it shows (its text,
    // label, identifier or placeholder), optionally of one kind ("button"),
    // or by the number the printed panel gives it (nodeId, label empty).
    std::string label;
    std::string nodeKind;
    std::uint64_t nodeId = 0;
    std::string text;  // type: the text to enter; pick: the option (empty: label is a menu item); key: the panel's name of the key
    std::chrono::seconds timeLimit{0};  // waitDone, waitPanel
    std::vector<std::string> paths;     // answerFileImporter, answerPhotoPicker
    std::vector<std::int64_t> tiles;    // selectTiles, openTile, tileMenu: tile numbers, from 1
    std::vector<std::string> menuPath;  // tileMenu: the entry, then the entry of its submenu
};

// The longest a "wait done" step waits when it names no limit.
inline constexpr std::chrono::seconds kDefaultDoneTimeLimit{60};

// The node kinds a name may start with ("button:Rewrite"); "field" is any
// field a person types into.
const std::vector<std::string_view>& hostStepNodeKinds();

// The names the key step takes, and the names the panel knows them by.
const std::vector<std::pair<std::string_view, std::string_view>>& hostStepKeys();

// Every step's verb, as the unknown-step message lists them.
const std::vector<std::string_view>& hostStepVerbs();

// Throws std::invalid_argument with a message for the user.
HostStep parseHostStep(std::string_view line);

}  // namespace penloom::host
