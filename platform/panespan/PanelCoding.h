// The wire forms of the remote panel's two messages, and their checks. A tree
// goes as its nodes in tree order, each with its depth, so that the JSON stays
// shallow however deep the panel is; the receiver rebuilds the tree. Every
// gesture and tree from the peer is checked before use; a failed check throws
// ArgumentError.
#pragma once

#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/panespan/Message.h"
#include "platform/viewdeck/Gesture.h"
#include "platform/viewdeck/Snapshot.h"

namespace penloom::platform::panespan {

// Far above any panel, low enough that a peer cannot make the other side
// build, walk or print an unbounded tree.
inline constexpr std::size_t kMaxPanelNodes = 20000;
inline constexpr std::size_t kMaxPanelDepth = 256;

// The node list of a tree; nothing when the tree is above the caps.
std::optional<nlohmann::json> encodePanelTree(viewdeck::RenderedNode tree);
viewdeck::RenderedNode decodePanelTree(const nlohmann::json& nodes);

// A gesture may carry a block the receiver calls with its answer: whether
// anything took the gesture and, when nothing did, why (`[taken, reason]`).
nlohmann::json encodePanelGesture(const viewdeck::GestureMessage& gesture, BlockId reply = 0);
// Checks the kind, the type of every member, and that a gesture on a node
// names one.
viewdeck::GestureMessage decodePanelGesture(const nlohmann::json& gesture);
// The block a gesture asks to be answered through; 0 when it asks for none or
// the member is not a block.
BlockId panelGestureReply(const nlohmann::json& gesture);

}  // namespace penloom::platform::panespan
