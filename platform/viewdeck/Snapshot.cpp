// Rendering the live tree into plain data, and its JSON form.
#include "platform/viewdeck/Snapshot.h"

#include <fmt/format.h>

#include "platform/viewdeck/ViewGraph.h"

namespace penloom::platform::viewdeck {

namespace {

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

std::string imageDetail(const ImageContent& image) {
    switch (image.source) {
        case ImageContent::Source::systemSymbol: return "symbol " + image.name;
        case ImageContent::Source::privateSymbol: return "private symbol " + image.name;
        case ImageContent::Source::named: return "asset " + image.name;
        case ImageContent::Source::platform: return "platform " + image.name;
    }
    return image.name;
}

std::string tagText(const TagValue& tag) {
    if (const auto* number = std::get_if<std::int64_t>(&tag)) return std::to_string(*number);
    return std::get<std::string>(tag);
}

// The option of a picker whose tag is the selection, searched through sections.
const Node* selectedOption(const std::vector<Node>& items, const TagValue& selection) {
    for (const Node& item : items) {
        if (item.tag && *item.tag == selection) return &item;
        if (const Node* inner = selectedOption(item.children, selection)) return inner;
    }
    return nullptr;
}

bool folds(const Node& node) {
    const bool plainKind = node.kind == NodeKind::view || node.kind == NodeKind::group ||
                           node.kind == NodeKind::empty || node.kind == NodeKind::label;
    return plainKind && !node.accessibilityLabelText() && !node.identifier() && !node.firstModifier<mod::Help>();
}

void render(const ViewGraph& graph, const Node& node, std::vector<RenderedNode>& into);

void renderChildren(const ViewGraph& graph, const std::vector<Node>& nodes, std::vector<RenderedNode>& into) {
    for (const Node& child : nodes) render(graph, child, into);
}

RenderedNode describe(const ViewGraph& graph, const Node& node) {
    RenderedNode out;
    out.id = node.nodeId;
    out.kind = std::string(toString(node.kind));
    out.enabled = node.enabled;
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
            if (node.selection) {
                const TagValue selection = node.selection();
                const Node* option = selectedOption(node.children, selection);
                out.value = option ? joinedText({*option}) : tagText(selection);
            }
            break;
        case NodeKind::menu:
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
            out.text = node.platformView ? node.platformView->describe() : node.typeName;
            break;
        case NodeKind::popover:
            break;
        case NodeKind::alert:
            out.text = node.text.string;
            break;
        case NodeKind::fileImporter:
            if (node.fileImporterPresentation) {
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

void render(const ViewGraph& graph, const Node& node, std::vector<RenderedNode>& into) {
    if (folds(node)) {
        renderChildren(graph, node.children, into);
        renderChildren(graph, node.attachments, into);
        return;
    }
    RenderedNode out = describe(graph, node);
    if (node.kind != NodeKind::menu && node.kind != NodeKind::section) renderChildren(graph, node.label, out.children);
    renderChildren(graph, node.children, out.children);
    renderChildren(graph, node.attachments, out.children);
    into.push_back(std::move(out));
}

}  // namespace

RenderedNode snapshot(const ViewGraph& graph) { return snapshot(graph, graph.root()); }

RenderedNode snapshot(const ViewGraph& graph, const Node& node) {
    std::vector<RenderedNode> rendered;
    render(graph, node, rendered);
    if (rendered.size() == 1) return std::move(rendered.front());
    // A folded root: its content under one unnamed root.
    RenderedNode root;
    root.id = node.nodeId;
    root.kind = "root";
    root.enabled = node.enabled;
    root.children = std::move(rendered);
    return root;
}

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

const RenderedNode* findRendered(const RenderedNode& root, std::string_view query) {
    const bool matches = root.text == query || root.accessibilityLabel == query || root.identifier == query ||
                         root.detail == fmt::format("placeholder \"{}\"", query);
    if (matches && !query.empty()) return &root;
    for (const RenderedNode& child : root.children) {
        if (const RenderedNode* found = findRendered(child, query)) return found;
    }
    return nullptr;
}

void to_json(nlohmann::json& json, const RenderedNode& node) {
    json = nlohmann::json{{"id", node.id}, {"kind", node.kind}, {"enabled", node.enabled}};
    if (!node.text.empty()) json["text"] = node.text;
    if (!node.detail.empty()) json["detail"] = node.detail;
    if (!node.accessibilityLabel.empty()) json["label"] = node.accessibilityLabel;
    if (!node.identifier.empty()) json["identifier"] = node.identifier;
    if (!node.help.empty()) json["help"] = node.help;
    if (node.focused) json["focused"] = true;
    if (node.isOn) json["on"] = *node.isOn;
    if (node.value) json["value"] = *node.value;
    if (!node.children.empty()) json["children"] = node.children;
}

void from_json(const nlohmann::json& json, RenderedNode& node) {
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
    if (json.contains("on")) node.isOn = json.at("on").get<bool>();
    if (json.contains("value")) node.value = json.at("value").get<std::string>();
    if (json.contains("children")) json.at("children").get_to(node.children);
}

}  // namespace penloom::platform::viewdeck
