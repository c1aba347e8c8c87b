// The wire forms of the remote panel's messages, and their checks.
#include "platform/panespan/PanelCoding.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/panespan/ArgumentError.h"

namespace penloom::platform::panespan {

namespace {

using nlohmann::json;
using viewdeck::GestureMessage;
using viewdeck::RenderedNode;

// Thrown only by flatten to unwind its whole recursion at once; encodePanelTree catches it and
// turns it into an empty result.
struct TooLarge {};

// Writes the tree in pre-order, each node followed by its subtree. The caps are checked before a
// node is added, so at most kMaxPanelNodes entries are written and depths run from 0 to
// kMaxPanelDepth - 1: a 256th level, or a 20001st node, aborts the whole encoding.
void flatten(RenderedNode& node, std::size_t depth, json& out) {
    if (depth >= kMaxPanelDepth || out.size() >= kMaxPanelNodes) throw TooLarge{};
    // The children are moved out so the node converts to an entry on its own; the recursion below
    // then writes each of them as a later entry with its own depth.
    std::vector<RenderedNode> children = std::move(node.children);
    node.children.clear();
    json entry = node;
    entry["depth"] = depth;
    out.push_back(std::move(entry));
    for (RenderedNode& child : children) flatten(child, depth + 1, out);
}

// Integers from a parser are unsigned when not negative; built ones may be signed.
bool isCount(const json* value) {
    // A null pointer, a negative integer, a real or any other type is not a count, so this also
    // serves as the presence check for a member.
    return value && (value->is_number_unsigned() || (value->is_number_integer() && value->get<std::int64_t>() >= 0));
}

const json* panelMember(const json& object, const char* name) {
    const auto it = object.find(name);
    // Returns a pointer into `object`, valid only while that JSON value lives and is unchanged;
    // null when the member is absent.
    return it == object.end() ? nullptr : &*it;
}

// Gestures of these kinds act on one node and must name it. Every other kind, such as windowButton
// or closePanel, passes without a node.
bool needsNode(GestureMessage::Kind kind) {
    using Kind = GestureMessage::Kind;
    switch (kind) {
        case Kind::tap:
        case Kind::type:
        case Kind::submit:
        case Kind::pick:
        case Kind::hover:
        case Kind::drag:
        case Kind::press:
        case Kind::release:
        case Kind::openLink:
        case Kind::clickItem:
        case Kind::doubleClickItem:
        case Kind::itemMenu:
            return true;
        default:
            return false;
    }
}

viewdeck::Point point(const json& value, const char* name) {
    // A point is an array of exactly two finite numbers: [3, 4.5] passes, while [3], [3, "4"] and
    // an infinite coordinate are refused.
    if (!value.is_array() || value.size() != 2) throw ArgumentError(std::string(name) + " is not a point");
    for (const json& coordinate : value) {
        if (!coordinate.is_number() || !std::isfinite(coordinate.get<double>())) {
            throw ArgumentError(std::string(name) + " is not a point");
        }
    }
    return viewdeck::Point{value[0].get<double>(), value[1].get<double>()};
}

}  // namespace

// The tree is taken by value because flatten empties each node's children as it goes.
std::optional<json> encodePanelTree(RenderedNode tree) {
    json nodes = json::array();
    try {
        flatten(tree, 0, nodes);
    } catch (const TooLarge&) {
        return std::nullopt;
    }
    return nodes;
}

RenderedNode decodePanelTree(const json& nodes) {
    // Both size checks come before any entry is parsed, so an oversized list costs no node
    // building.
    if (!nodes.is_array() || nodes.empty()) throw ArgumentError("a panel tree has a root");
    if (nodes.size() > kMaxPanelNodes) throw ArgumentError("the panel tree has too many nodes");
    RenderedNode root;
    // The open nodes from the root down to the last one read.
    std::vector<RenderedNode*> path;
    for (const json& entry : nodes) {
        if (!entry.is_object() || entry.contains("children")) throw ArgumentError("a panel node is malformed");
        const json* depthValue = panelMember(entry, "depth");
        if (!isCount(depthValue)) throw ArgumentError("a panel node has no depth");
        const auto depth = depthValue->get<std::uint64_t>();
        if (!isCount(panelMember(entry, "id"))) throw ArgumentError("a panel node has no id");
        // The first node is the root; each next one is a child of a node on the path.
        if (path.empty() ? depth != 0 : depth == 0 || depth > path.size()) {
            throw ArgumentError("a panel node's depth does not fit the tree");
        }
        RenderedNode node;
        try {
            // Type errors from the node conversion are reported as ArgumentError, like every other
            // failed check here.
            viewdeck::from_json(entry, node);
        } catch (const json::exception&) {
            throw ArgumentError("a panel node is malformed");
        }
        if (path.empty()) {
            root = std::move(node);
            path.push_back(&root);
            continue;
        }
        // Trims the path to the new node's ancestors: depth 1 keeps only the root, whose children
        // the node then joins.
        path.resize(depth);
        RenderedNode& parent = *path.back();
        parent.children.push_back(std::move(node));
        path.push_back(&parent.children.back());
    }
    return root;
}

json encodePanelGesture(const GestureMessage& gesture, BlockId reply) {
    json message = gesture;
    // Zero stands for no reply, so no reply member is written at all.
    if (reply != 0) message["reply"] = blockReference(reply);
    return message;
}

BlockId panelGestureReply(const json& gesture) {
    // Not an object, or no reply member, means no reply. Otherwise blockIdOf decides, which may
    // also give 0.
    if (!gesture.is_object()) return 0;
    const json* reply = panelMember(gesture, "reply");
    return reply ? blockIdOf(*reply) : 0;
}

GestureMessage decodePanelGesture(const json& value) {
    if (!value.is_object()) throw ArgumentError("a gesture is an object");
    const json* name = panelMember(value, "gesture");
    if (!name || !name->is_string()) throw ArgumentError("a gesture has a kind");
    // A kind name the gesture table does not know is refused here, before any other member is
    // read.
    const auto kind = viewdeck::gestureKind(name->get_ref<const std::string&>());
    if (!kind) throw ArgumentError("unknown gesture kind");

    GestureMessage gesture;
    gesture.kind = *kind;
    // Each member is checked against its expected type; one unknown or ill-typed member rejects
    // the whole gesture.
    for (const auto& [key, item] : value.items()) {
        if (key == "gesture") continue;
        if (key == "reply") {
            // The reply is only checked for shape here; panelGestureReply is what reads it.
            if (blockIdOf(item) == 0) throw ArgumentError("the reply of a gesture is not a block");
            continue;
        }
        if (key == "node") {
            if (!isCount(&item)) throw ArgumentError("the node of a gesture is not a node id");
            // A node id of 0 passes this check, but it counts as no node in the check after the
            // loop.
            gesture.node = item.get<viewdeck::NodeId>();
        } else if (key == "text") {
            if (!item.is_string()) throw ArgumentError("the text of a gesture is not text");
            gesture.text = item.get<std::string>();
        } else if (key == "values") {
            if (!item.is_array()) throw ArgumentError("the values of a gesture are not a list");
            for (const json& element : item) {
                if (!element.is_string()) throw ArgumentError("a value of a gesture is not text");
                gesture.values.push_back(element.get<std::string>());
            }
        } else if (key == "inside") {
            if (!item.is_boolean()) throw ArgumentError("the inside flag of a gesture is not a Boolean");
            gesture.inside = item.get<bool>();
        } else if (key == "from") {
            gesture.from = point(item, "the start of a drag");
        } else if (key == "to") {
            gesture.to = point(item, "the end of a drag");
        } else {
            throw ArgumentError("a gesture has an unknown member");
        }
    }
    // Because members may come in any order, this check waits until all have been read.
    if (needsNode(gesture.kind) && gesture.node == 0) throw ArgumentError("the gesture names no node");
    return gesture;
}

}  // namespace penloom::platform::panespan
