// Finding the node a step names.
#include "app/host/NodeFinder.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

namespace penloom::host {

namespace {

using platform::viewdeck::RenderedNode;

// These six kinds count as controls. A label given without a kind prefers a control, or any node
// below one, over plain text that shows the same words.
bool isControl(const RenderedNode& node) {
    return node.kind == "button" || node.kind == "toggle" || node.kind == "picker" || node.kind == "menu" ||
           node.kind == "textField" || node.kind == "platformView";
}

// An empty kind matches every node. "field" matches both text fields and platform views, and any
// other kind must equal the node's kind exactly.
bool kindMatches(const RenderedNode& node, std::string_view kind) {
    if (kind.empty()) return true;
    if (kind == "field") return node.kind == "textField" || node.kind == "platformView";
    return node.kind == kind;
}

// The name of the image a node is, or the first image its content draws
// ("checkmark" of "symbol checkmark"): what names a control without text.
std::string_view imageName(const RenderedNode& node) {
    // Depth-first search in tree order, using an explicit stack. Children are pushed in reverse so
    // the first child pops first. The image's name is the last space-separated word of its detail:
    // "symbol checkmark" gives "checkmark", and a detail with no space is returned whole.
    std::vector<const RenderedNode*> pending{&node};
    while (!pending.empty()) {
        const RenderedNode* candidate = pending.back();
        pending.pop_back();
        if (candidate->kind == "image") {
            const std::string_view detail = candidate->detail;
            const auto space = detail.rfind(' ');
            return space == std::string_view::npos ? detail : detail.substr(space + 1);
        }
        for (auto child = candidate->children.rbegin(); child != candidate->children.rend(); ++child) {
            pending.push_back(&*child);
        }
    }
    // No image anywhere in the subtree gives an empty view, which a non-empty label never equals.
    return {};
}

// A placeholder match compares detail with the quoted form, so label Search matches a detail of
// placeholder "Search".
bool showsLabel(const RenderedNode& node, std::string_view label, bool withKind) {
    if (node.text == label || node.accessibilityLabel == label || node.identifier == label ||
        node.detail == fmt::format("placeholder \"{}\"", label)) {
        return true;
    }
    // Named with its kind, a control also answers to what its content shows.
    return withKind && (platform::viewdeck::shownText(node) == label || imageName(node) == label);
}

// Visits the visible nodes in tree order with whether a control encloses
// them; stops when `visit` answers true.
template <class Visit>
void walkVisible(const RenderedNode& root, Visit&& visit) {
    std::vector<std::pair<const RenderedNode*, bool>> pending{{&root, false}};
    while (!pending.empty()) {
        auto [node, insideControl] = pending.back();
        pending.pop_back();
        // Skipping an invisible node also skips its whole subtree, because its children are never
        // pushed.
        if (!platform::viewdeck::isVisible(*node)) continue;
        if (visit(*node, insideControl)) return;
        // The flag passed down is true for every descendant of a control, but not for the control
        // itself; callers check isControl on the node for that case.
        const bool below = insideControl || isControl(*node);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            pending.emplace_back(&*child, below);
        }
    }
}

}  // namespace

const RenderedNode* findNamedNode(const RenderedNode& root, const HostStep& step) {
    const RenderedNode* found = nullptr;
    // A nonzero nodeId takes precedence over label and kind. The result is the first visible node
    // with that id, or null if none is visible.
    if (step.nodeId != 0) {
        walkVisible(root, [&](const RenderedNode& node, bool) {
            if (node.id == step.nodeId) found = &node;
            return found != nullptr;
        });
        return found;
    }
    const bool withKind = !step.nodeKind.empty();
    const RenderedNode* firstText = nullptr;
    walkVisible(root, [&](const RenderedNode& node, bool insideControl) {
        if (!kindMatches(node, step.nodeKind) || !showsLabel(node, step.label, withKind)) return false;
        // With a kind, the first match in tree order wins. Without one, a match that is a control
        // or sits inside one wins at once, and plain text is only remembered. So a paragraph
        // "Rewrite" that comes before a "Rewrite" button still yields the button.
        if (withKind || insideControl || isControl(node)) {
            found = &node;
            return true;
        }
        if (!firstText) firstText = &node;
        return false;
    });
    return found ? found : firstText;
}

const RenderedNode* findOption(const RenderedNode& container, std::string_view option) {
    const RenderedNode* found = nullptr;
    walkVisible(container, [&](const RenderedNode& node, bool) {
        // The container itself is skipped, so its own label or text cannot count as one of its
        // options.
        if (&node == &container) return false;
        const bool shows = node.text == option || node.accessibilityLabel == option ||
                           (node.kind == "button" && platform::viewdeck::shownText(node) == option);
        if (shows) found = &node;
        return shows;
    });
    return found;
}

std::string nodeNameText(const HostStep& step) {
    // The same precedence as findNamedNode applies. Kind "button" with label "Rewrite" prints as
    // button:Rewrite, and nodeId 7 prints as #7 whatever the label is.
    if (step.nodeId != 0) return fmt::format("#{}", step.nodeId);
    if (step.nodeKind.empty()) return step.label;
    return fmt::format("{}:{}", step.nodeKind, step.label);
}

}  // namespace penloom::host
