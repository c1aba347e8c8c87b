// The rendered tree as plain data: what a person sees of each node, without
// actions. The service sends it to the host after each coalesced change (the
// panel is a remote view); the renderer prints it; the host finds nodes in it
// to address gestures. Containers that show nothing of their own (view types,
// groups, empty nodes, labels) are folded into their parent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

class ViewGraph;

struct RenderedNode {
    NodeId id = 0;
    std::string kind{};    // "button", "text", ..., or a custom layout's name
    std::string text{};    // what the node itself shows
    std::string detail{};  // image name, placeholder, style, placement, ...
    std::string accessibilityLabel{};
    std::string identifier{};
    std::string help{};
    bool enabled = true;
    bool focused = false;
    double opacity = 1;     // as drawn: the product of its own and its ancestors' opacities
    bool selected = false;  // the option a picker has chosen
    bool busy = false;      // a platform view still animating what it shows
    std::optional<bool> isOn{};
    std::optional<std::string> value{};  // a field's text, a picker's choice
    std::vector<RenderedNode> children{};

    friend bool operator==(const RenderedNode&, const RenderedNode&) = default;
};

RenderedNode snapshot(const ViewGraph& graph);
// The rendered form of one node of the graph's tree and everything below it.
RenderedNode snapshot(const ViewGraph& graph, const Node& node);

// What a rendered node shows: a field's or picker's value, else its own text,
// else what its children show, joined by spaces.
std::string shownText(const RenderedNode& node);

// The first node, in tree order, whose text, accessibility label, identifier
// or placeholder is `query`.
const RenderedNode* findRendered(const RenderedNode& root, std::string_view query);

// Whether any node of the tree is still animating what it shows.
bool isAnimating(const RenderedNode& root);

// Whether a person can see the node: it is not drawn fully transparent.
inline bool isVisible(const RenderedNode& node) { return node.opacity > 0; }

void to_json(nlohmann::json& json, const RenderedNode& node);
void from_json(const nlohmann::json& json, RenderedNode& node);

}  // namespace penloom::platform::viewdeck
