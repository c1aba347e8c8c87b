// Indented text form of a rendered tree.
#include "platform/viewdeck/Renderer.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

namespace {

// Node text between double quotes on the node's line. Quotes and backslashes
// are escaped and other control characters spelled out, so no text can
// forge another line; a line break continues the text on a line of its own,
// indented under the node, so no text can print the reader's delimiter lines.
std::string quoted(std::string_view text, const std::string& continuation) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\n" + continuation; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    out += fmt::format("\\u{{{:02x}}}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void renderLine(const RenderedNode& node, double parentOpacity, const RenderOptions& options, int depth,
                std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    const std::string continuation = indent + "    ";
    std::string line = indent + node.kind;
    // Nodes outside the panel's tree (a window beside it) have no number.
    if (options.showIds && node.id != 0) line += fmt::format(" #{}", node.id);
    if (!node.text.empty()) line += " " + quoted(node.text, continuation);
    if (!node.detail.empty()) line += " " + node.detail;
    if (!node.accessibilityLabel.empty()) line += " label=" + quoted(node.accessibilityLabel, continuation);
    if (!node.identifier.empty()) line += " id=" + quoted(node.identifier, continuation);
    if (!node.help.empty()) line += " help=" + quoted(node.help, continuation);
    if (node.value) line += " value=" + quoted(*node.value, continuation);
    if (node.isOn) line += *node.isOn ? " (on)" : " (off)";
    if (node.selected) line += " (selected)";
    if (!node.enabled) line += " (disabled)";
    if (node.focused) line += " (focused)";
    if (node.busy) line += " (animating)";
    // Where the drawn opacity changes; a node nobody can see is never shown as usable.
    if (!isVisible(node)) {
        line += " (invisible)";
    } else if (node.opacity != parentOpacity) {
        line += fmt::format(" (opacity {:g})", node.opacity);
    }
    out += line;
    out += '\n';
    // What a person cannot see is one line, however much it holds.
    if (!isVisible(node)) return;
    for (const RenderedNode& child : node.children) renderLine(child, node.opacity, options, depth + 1, out);
}

}  // namespace

std::string renderTree(const RenderedNode& root, RenderOptions options) {
    std::string out;
    renderLine(root, 1, options, 0, out);
    return out;
}

}  // namespace penloom::platform::viewdeck
