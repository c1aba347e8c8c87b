// Rendering the live tree into plain data, and its JSON form.
#include "platform/viewdeck/Snapshot.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/viewdeck/ViewGraph.h"

namespace penloom::platform::viewdeck {

namespace {

// Gathers text depth-first: a text node gives its string, any other node gives the joined text of
// its children, and empty parts are skipped so no double spaces appear; children "Save" and an
// hstack holding "all" join to "Save all".
std::string joinedText(const std::vector<Node>& nodes) {
    std::string text;
    for (const Node& node : nodes) {
        std::string part = node.kind == NodeKind::text ? node.text.string : joinedText(node.children);
        if (part.empty()) continue;
        if (!text.empty()) text += " ";
        text += part;
    }
    return text;
}

// The source prefix keeps a symbol, an asset and a platform image with the same name apart; the
// trailing return covers a value outside the listed cases.
std::string imageDetail(const ImageContent& image) {
    switch (image.source) {
        case ImageContent::Source::systemSymbol: return "symbol " + image.name;
        case ImageContent::Source::privateSymbol: return "private symbol " + image.name;
        case ImageContent::Source::named: return "asset " + image.name;
        case ImageContent::Source::platform: return "platform " + image.name;
    }
    return image.name;
}

// A tag holding an int64 prints in decimal; any other tag is read as its string.
std::string tagText(const TagValue& tag) {
    if (const auto* number = std::get_if<std::int64_t>(&tag)) return std::to_string(*number);
    return std::get<std::string>(tag);
}

// The option of a picker whose tag is the selection, searched through sections.
const Node* selectedOption(const std::vector<Node>& items, const TagValue& selection) {
    // Depth-first, checking an item before its descendants, so the first match wins and options
    // inside sections are found too.
    for (const Node& item : items) {
        if (item.tag && *item.tag == selection) return &item;
        if (const Node* inner = selectedOption(item.children, selection)) return inner;
    }
    return nullptr;
}

// A node that shows a person nothing: a decorative platform view, or a
// container left empty (an empty toolbar item, a stack of such views).
bool meansNothing(const Node& node, const RenderedNode& rendered) {
    // A platform view is dropped only when it exists and reports itself decorative; a node with no
    // platform view is kept.
    if (node.kind == NodeKind::platformView) return node.platformView && node.platformView->isDecorative();
    const bool container = node.kind == NodeKind::vstack || node.kind == NodeKind::hstack ||
                           node.kind == NodeKind::zstack || node.kind == NodeKind::scroll ||
                           node.kind == NodeKind::list || node.kind == NodeKind::toolbarItem ||
                           node.kind == NodeKind::controlGroup || node.kind == NodeKind::section;
    // This runs after the children have been rendered, so a stack whose children were all dropped
    // is itself empty and disappears as well.
    return container && rendered.children.empty() && rendered.text.empty() && rendered.accessibilityLabel.empty() &&
           rendered.identifier.empty() && rendered.help.empty();
}

// Plain wrapper kinds with no label, identifier or help add nothing of their own, so render
// splices their children in where they stood; a wrapper carrying any of those three keeps its own
// line.
bool folds(const Node& node) {
    const bool plainKind = node.kind == NodeKind::view || node.kind == NodeKind::group ||
                           node.kind == NodeKind::empty || node.kind == NodeKind::label;
    return plainKind && !node.accessibilityLabelText() && !node.identifier() && !node.firstModifier<mod::Help>();
}

double ownOpacity(const Node& node) {
    double opacity = 1;
    // Several opacity modifiers multiply: 0.5 and 0.4 give 0.2.
    for (const mod::Opacity& modifier : node.modifiersOf<mod::Opacity>()) opacity *= modifier.value;
    return opacity;
}

// What a node's rendering inherits from above: the opacity it is drawn with
// and, inside a picker, the tag of the chosen option.
struct Inherited {
    // Starts at 1 for the root and is multiplied by each node's own opacity on the way down.
    double opacity = 1;
    // Empty outside pickers; set by a picker that has a selection, then kept for every descendant
    // so options nested in sections still see it.
    std::optional<TagValue> selection{};
};

// Declared ahead because render and renderChildren call each other.
void render(const ViewGraph& graph, const Node& node, const Inherited& inherited, std::vector<RenderedNode>& into);

void renderChildren(const ViewGraph& graph, const std::vector<Node>& nodes, const Inherited& inherited,
                    std::vector<RenderedNode>& into) {
    for (const Node& child : nodes) render(graph, child, inherited, into);
}

// Builds only the node's own fields; render adds its opacity and children.
RenderedNode describe(const ViewGraph& graph, const Node& node) {
    RenderedNode out;
    out.id = node.nodeId;
    out.kind = std::string(toString(node.kind));
    out.enabled = node.enabled;
    // Id 0 marks nodes outside the panel's tree, so a focused-node value of 0 never marks any of
    // them as focused.
    out.focused = graph.focusedNode() == node.nodeId && node.nodeId != 0;
    if (auto label = node.accessibilityLabelText()) out.accessibilityLabel = *label;
    if (auto identifier = node.identifier()) out.identifier = *identifier;
    if (const auto* help = node.firstModifier<mod::Help>()) out.help = help->text;

    switch (node.kind) {
        case NodeKind::text:
            out.text = node.text.string;
            break;
        case NodeKind::image:
            out.detail = imageDetail(node.image);
            break;
        case NodeKind::button:
            // Style name and role combine into one detail: a plain destructive button gives "plain
            // destructive", while the automatic style with no role leaves detail empty.
            if (node.buttonStyleName != "automatic") out.detail = node.buttonStyleName;
            if (node.role == ButtonRole::cancel) out.detail += out.detail.empty() ? "cancel" : " cancel";
            if (node.role == ButtonRole::destructive) out.detail += out.detail.empty() ? "destructive" : " destructive";
            break;
        case NodeKind::toggle:
            if (node.isOn) out.isOn = node.isOn->get();
            break;
        case NodeKind::textField:
            if (node.textValue) out.value = node.textValue->get();
            if (!node.placeholder.string.empty()) {
                out.detail = fmt::format("placeholder \"{}\"", node.placeholder.string);
            }
            break;
        case NodeKind::picker:
            out.text = node.text.string;
            // The value is the chosen option's text when an option carries that tag, otherwise the
            // raw tag, so a selection matching no option is still shown.
            if (node.selection) {
                const TagValue selection = node.selection();
                const Node* option = selectedOption(node.children, selection);
                out.value = option ? joinedText({*option}) : tagText(selection);
            }
            break;
        case NodeKind::menu:
        // Menus and sections show their label as text; render skips their label nodes as children
        // so the label is not printed twice.
        case NodeKind::section:
            out.text = joinedText(node.label);
            break;
        case NodeKind::spacer:
            if (node.minLength) out.detail = fmt::format("min {:g}", *node.minLength);
            break;
        case NodeKind::toolbarItem:
            out.detail = node.placement;
            break;
        case NodeKind::layout:
            out.kind = node.typeName;
            break;
        case NodeKind::platformView:
            // Without a live platform view, the node's type name is used as its text.
            out.text = node.platformView ? node.platformView->describe() : node.typeName;
            if (node.platformView) {
                out.busy = node.platformView->isAnimating();
                // An empty field shows its placeholder as its text already.
                const std::string placeholder = node.platformView->placeholder();
                if (!placeholder.empty() && placeholder != out.text) {
                    out.detail = fmt::format("placeholder \"{}\"", placeholder);
                }
            }
            break;
        case NodeKind::popover:
            break;
        case NodeKind::alert:
            out.text = node.text.string;
            break;
        case NodeKind::fileImporter:
            if (node.fileImporterPresentation) {
                // Allowed types are joined with spaces, then " multiple" is appended when multiple
                // selection is on, giving "public.image multiple".
                for (const std::string& type : node.fileImporterPresentation->allowedContentTypes) {
                    out.detail += out.detail.empty() ? type : " " + type;
                }
                if (node.fileImporterPresentation->allowsMultipleSelection) out.detail += " multiple";
            }
            break;
        case NodeKind::photoPicker:
            if (node.photoPickerPresentation) out.detail = node.photoPickerPresentation->filter;
            break;
        default:
            break;
    }
    return out;
}

void render(const ViewGraph& graph, const Node& node, const Inherited& inherited, std::vector<RenderedNode>& into) {
    // A copy, so opacity and selection changes reach only this node's descendants and not the
    // siblings rendered from the same inherited value.
    Inherited below = inherited;
    below.opacity *= ownOpacity(node);
    // Records where this node's output starts, so the selection mark below finds the first node it
    // produced: its own node, or the first child of a folded wrapper.
    const std::size_t first = into.size();
    if (folds(node)) {
        renderChildren(graph, node.children, below, into);
        renderChildren(graph, node.attachments, below, into);
    } else {
        RenderedNode out = describe(graph, node);
        out.opacity = below.opacity;
        // Set only in the copy, so the picker's own tag check still uses the selection from above
        // and only its descendants see this one.
        if (node.kind == NodeKind::picker && node.selection) below.selection = node.selection();
        if (node.kind != NodeKind::menu && node.kind != NodeKind::section) {
            renderChildren(graph, node.label, below, out.children);
        }
        renderChildren(graph, node.children, below, out.children);
        // A popover or alert is drawn on its own, not with its anchor's opacity.
        below.opacity = 1;
        renderChildren(graph, node.attachments, below, out.children);
        // A decorative platform view is dropped together with everything rendered beneath it.
        if (!meansNothing(node, out)) into.push_back(std::move(out));
    }
    // The chosen option is marked where it shows, even when its own node folded away.
    if (node.tag && inherited.selection && *node.tag == *inherited.selection && into.size() > first) {
        into[first].selected = true;
    }
}

}  // namespace

RenderedNode snapshot(const ViewGraph& graph) { return snapshot(graph, graph.root()); }

RenderedNode snapshot(const ViewGraph& graph, const Node& node) {
    std::vector<RenderedNode> rendered;
    render(graph, node, Inherited{}, rendered);
    // A single rendered node is returned as is; zero or several, from a folded or dropped root,
    // are wrapped in a node carrying the original id and enabled flag.
    if (rendered.size() == 1) return std::move(rendered.front());
    // A folded root: its content under one unnamed root.
    RenderedNode root;
    root.id = node.nodeId;
    root.kind = "root";
    root.enabled = node.enabled;
    root.children = std::move(rendered);
    return root;
}

// A value wins over text and text wins over children; otherwise the children's shown text is
// joined with single spaces, so a field with value "abc" shows "abc".
std::string shownText(const RenderedNode& node) {
    if (node.value) return *node.value;
    if (!node.text.empty()) return node.text;
    std::string text;
    for (const RenderedNode& child : node.children) {
        std::string part = shownText(child);
        if (part.empty()) continue;
        if (!text.empty()) text += " ";
        text += part;
    }
    return text;
}

// Depth-first, returning the first visible node whose text, label, identifier or placeholder
// equals the query; an invisible node hides its whole subtree, and an empty query never matches.
const RenderedNode* findRendered(const RenderedNode& root, std::string_view query) {
    if (!isVisible(root)) return nullptr;
    const bool matches = root.text == query || root.accessibilityLabel == query || root.identifier == query ||
                         root.detail == fmt::format("placeholder \"{}\"", query);
    if (matches && !query.empty()) return &root;
    for (const RenderedNode& child : root.children) {
        if (const RenderedNode* found = findRendered(child, query)) return found;
    }
    return nullptr;
}

bool isAnimating(const RenderedNode& root) {
    // Walks with an explicit stack instead of recursion; invisible subtrees are searched as well.
    std::vector<const RenderedNode*> pending{&root};
    while (!pending.empty()) {
        const RenderedNode* node = pending.back();
        pending.pop_back();
        if (node->busy) return true;
        for (const RenderedNode& child : node->children) pending.push_back(&child);
    }
    return false;
}

void to_json(nlohmann::json& json, const RenderedNode& node) {
    // Id, kind and enabled are always written; every other field only when it differs from the
    // default from_json assumes, so a round trip restores it.
    json = nlohmann::json{{"id", node.id}, {"kind", node.kind}, {"enabled", node.enabled}};
    if (!node.text.empty()) json["text"] = node.text;
    if (!node.detail.empty()) json["detail"] = node.detail;
    if (!node.accessibilityLabel.empty()) json["label"] = node.accessibilityLabel;
    if (!node.identifier.empty()) json["identifier"] = node.identifier;
    if (!node.help.empty()) json["help"] = node.help;
    if (node.focused) json["focused"] = true;
    if (node.opacity != 1) json["opacity"] = node.opacity;
    if (node.selected) json["selected"] = true;
    if (node.busy) json["busy"] = true;
    if (node.isOn) json["on"] = *node.isOn;
    if (node.value) json["value"] = *node.value;
    // Children serialize recursively through this same function.
    if (!node.children.empty()) json["children"] = node.children;
}

void from_json(const nlohmann::json& json, RenderedNode& node) {
    // Reset first, so fields missing from the JSON take their defaults instead of keeping earlier
    // values.
    node = RenderedNode{};
    json.at("id").get_to(node.id);
    json.at("kind").get_to(node.kind);
    node.enabled = json.value("enabled", true);
    node.text = json.value("text", std::string());
    node.detail = json.value("detail", std::string());
    node.accessibilityLabel = json.value("label", std::string());
    node.identifier = json.value("identifier", std::string());
    node.help = json.value("help", std::string());
    node.focused = json.value("focused", false);
    node.opacity = json.value("opacity", 1.0);
    // Rejects NaN, infinities and values outside 0 to 1 with a json other_error, so an opacity of
    // 1.5 throws.
    if (!std::isfinite(node.opacity) || node.opacity < 0 || node.opacity > 1) {
        throw nlohmann::json::other_error::create(501, "a node's opacity is not between 0 and 1", &json);
    }
    node.selected = json.value("selected", false);
    node.busy = json.value("busy", false);
    // get<bool> and get<std::string> throw when a present key holds the wrong type.
    if (json.contains("on")) node.isOn = json.at("on").get<bool>();
    if (json.contains("value")) node.value = json.at("value").get<std::string>();
    if (json.contains("children")) json.at("children").get_to(node.children);
}

}  // namespace penloom::platform::viewdeck
