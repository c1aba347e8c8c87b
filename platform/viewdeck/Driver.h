// Drives a view graph as a person would, for tests and for the host of the
// remote panel. Finders look at the tree as it is now (pending rebuilds are
// flushed first) and return the first match in tree order. Gestures go to the
// node that would receive them: a tap on a button's text reaches the button,
// a tap on a disabled control does nothing, a key goes to the key handlers
// from the focused node outwards and, when all ignore it, to the focused field,
// and hovering reaches every hover handler from the node outwards. Gestures
// answer whether anything took them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/viewdeck/Gesture.h"
#include "platform/viewdeck/Layout.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/Snapshot.h"
#include "platform/viewdeck/ViewGraph.h"

namespace penloom::platform::viewdeck {

class Driver {
public:
    explicit Driver(ViewGraph& graph) : graph_(graph) {}

    // Runs the main loop until nothing is ready and flushes the graph, so that
    // tasks, timers that are due and rebuilds have all happened.
    void settle();

    // ---- finding ----
    std::optional<NodeId> findText(std::string_view text);
    std::optional<NodeId> findLabel(std::string_view accessibilityLabel);
    std::optional<NodeId> findIdentifier(std::string_view identifier);
    std::optional<NodeId> findKind(NodeKind kind);
    // Text, accessibility label, identifier or a field's placeholder.
    std::optional<NodeId> find(std::string_view query);
    std::vector<NodeId> findAllKind(NodeKind kind);
    const Node& node(NodeId id);

    // ---- reading ----
    std::string read(NodeId id);
    bool isEnabled(NodeId id);
    bool isFocused(NodeId id);
    RenderedNode rendered();
    std::string render();

    // ---- gestures (by node, or by a query for find()) ----
    bool tap(NodeId id);
    bool tap(std::string_view query);
    // Focuses the field and enters `text` as its content.
    bool type(NodeId id, std::string_view text);
    bool type(std::string_view query, std::string_view text);
    // Submits the field (Return in it).
    bool submit(NodeId id);
    bool submit(std::string_view query);
    // Picks the option of a picker shown with `optionText`.
    bool pick(NodeId picker, std::string_view optionText);
    bool pick(std::string_view pickerQuery, std::string_view optionText);
    KeyPressResult key(std::string_view key, KeyPhase phase = KeyPhase::down);
    bool hover(NodeId id, bool inside);
    // A drag from `from` to `to` in `steps` moves; changes are reported once
    // the pointer has moved the gesture's minimum distance.
    bool drag(NodeId id, Point from, Point to, int steps = 4);
    void press(NodeId id);
    void release(NodeId id);
    bool alertButton(std::string_view title);
    // The platform closes the popover the node is in (or the first one shown).
    bool closePopover(std::optional<NodeId> inside = std::nullopt);
    bool completeFileImporter(std::vector<std::filesystem::path> urls);
    bool cancelFileImporter();
    // The importer closes with an error instead of files.
    bool failFileImporter(std::string error);
    bool completePhotoPicker(std::vector<PhotoPickerItem> items);
    bool cancelPhotoPicker();
    bool openLink(NodeId textNode, std::string_view linkTitle);
    // Pointer gestures on the items (tiles, numbered from 1) of the collection
    // shown inside a platform view node: a click selects an item (`adding`
    // keeps the selection, as with command held) and gives the collection
    // the keyboard; a double click opens it; a menu choice follows `path`
    // through the item's context menu and its submenu.
    bool clickItem(NodeId id, std::int64_t number, bool adding = false);
    bool doubleClickItem(NodeId id, std::int64_t number);
    bool chooseItemMenu(NodeId id, std::int64_t number, const std::vector<std::string>& path);
    // A gesture sent by the host of the remote panel.
    bool perform(const GestureMessage& gesture);
    // Why the last gesture was not taken, where more can be said than that
    // nothing took it (the entries a menu offers instead); empty otherwise.
    const std::string& refusal() const { return refusal_; }

    // ---- layout ----
    // Runs a custom layout node's placement inside `bounds` with its children
    // measured by the stand-in's metric.
    std::vector<Placement> placements(NodeId layoutNode, Rect bounds);

private:
    template <class Match>
    std::optional<NodeId> findFirst(Match&& match);
    std::optional<NodeId> nearest(NodeId from, bool (*accepts)(const Node&));

    ViewGraph& graph_;
    std::string refusal_;
};

}  // namespace penloom::platform::viewdeck
