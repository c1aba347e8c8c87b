// Indented text form of a rendered tree.
#include "platform/viewdeck/Renderer.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

namespace {

void renderLine(const RenderedNode& node, const RenderOptions& options, int depth, std::string& out) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += node.kind;
    if (options.showIds) line += fmt::format(" #{}", node.id);
    if (!node.text.empty()) line += fmt::format(" \"{}\"", node.text);
    if (!node.detail.empty()) line += " " + node.detail;
    if (!node.accessibilityLabel.empty()) line += fmt::format(" label=\"{}\"", node.accessibilityLabel);
    if (!node.identifier.empty()) line += fmt::format(" id=\"{}\"", node.identifier);
    if (!node.help.empty()) line += fmt::format(" help=\"{}\"", node.help);
    if (node.value) line += fmt::format(" value=\"{}\"", *node.value);
    if (node.isOn) line += *node.isOn ? " (on)" : " (off)";
    if (!node.enabled) line += " (disabled)";
    if (node.focused) line += " (focused)";
    out += line;
    out += '\n';
    for (const RenderedNode& child : node.children) renderLine(child, options, depth + 1, out);
}

}  // namespace

std::string renderTree(const RenderedNode& root, RenderOptions options) {
    std::string out;
    renderLine(root, options, 0, out);
    return out;
}

}  // namespace penloom::platform::viewdeck
