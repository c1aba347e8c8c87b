// The fixed metric that stands in for text and view measurement.
#include "platform/viewdeck/Measure.h"

#include <algorithm>
#include <cmath>

#include "platform/viewdeck/ViewGraph.h"

namespace penloom::platform::viewdeck {

namespace {

// Constants of the metric, in points. Each code point of text is 7 wide and each line is 16 tall.
// An image without a full proposal is 16 by 16. A stack with no spacing of its own puts 8 between
// children, and a padding without an amount adds 8 per edge.
constexpr double kCharacterWidth = 7;
constexpr double kLineHeight = 16;
constexpr double kImageSize = 16;
constexpr double kDefaultSpacing = 8;
constexpr double kDefaultPadding = 8;

// Example: "héllo" is 6 bytes but 5 code points, so its text measures 35 wide.
std::size_t characterCount(const std::string& text) {
    // Code points: every byte that does not continue a UTF-8 sequence.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An absent length reads as 0, so a spacer without a minimum length measures 0 by 0.
double widthOf(const std::optional<double>& value) { return value.value_or(0); }

// Adds up the children along the stack axis and takes the largest child across it. Each child is
// measured with an empty proposal, so text inside a stack never wraps. The stack's own proposal
// counts only when a spacer is among its children.
Size stack(const ViewGraph& graph, const Node& node, ProposedSize proposal, bool horizontal) {
    Size total;
    const double spacing = node.spacing.value_or(kDefaultSpacing);
    std::size_t counted = 0;
    bool flexible = false;
    for (const Node& child : node.children) {
        // Empty children take neither size nor a spacing slot; `counted` counts only the others.
        if (child.kind == NodeKind::empty) continue;
        flexible = flexible || child.kind == NodeKind::spacer;
        const Size size = measure(graph, child, ProposedSize{});
        if (horizontal) {
            total.width += size.width;
            total.height = std::max(total.height, size.height);
        } else {
            total.height += size.height;
            total.width = std::max(total.width, size.width);
        }
        ++counted;
    }
    // Spacing goes only between counted children. Three children 10, 20 and 30 wide in an hstack
    // with default spacing give 60 + 2 × 8 = 76.
    if (counted > 1) (horizontal ? total.width : total.height) += spacing * static_cast<double>(counted - 1);
    // A stack holding a spacer grows to the proposed length along its axis but never shrinks below
    // its content. With no proposal on that axis it keeps the summed size.
    if (flexible && horizontal && proposal.width) total.width = std::max(total.width, *proposal.width);
    if (flexible && !horizontal && proposal.height) total.height = std::max(total.height, *proposal.height);
    return total;
}

// Gives the node's size before its modifiers apply; `proposal` has already been reduced by the
// node's paddings.
Size content(const ViewGraph& graph, const Node& node, ProposedSize proposal) {
    switch (node.kind) {
        case NodeKind::empty:
            return {};
        case NodeKind::text: {
            const double width = kCharacterWidth * static_cast<double>(characterCount(node.text.string));
            // Text wider than a positive proposed width wraps. It takes exactly that width and one
            // line per started chunk. Example: 20 characters (140 points) offered 50 give
            // ceil(2.8) = 3 lines, so 50 by 48. A zero, negative or absent width leaves the text
            // on one line.
            if (proposal.width && *proposal.width > 0 && width > *proposal.width) {
                return {*proposal.width, kLineHeight * std::ceil(width / *proposal.width)};
            }
            return {width, kLineHeight};
        }
        case NodeKind::image:
            // A resizable image fills the proposal only when both dimensions are proposed.
            if (node.image.resizable && proposal.width && proposal.height) return {*proposal.width, *proposal.height};
            return {kImageSize, kImageSize};
        case NodeKind::spacer:
            return {widthOf(node.minLength), widthOf(node.minLength)};
        case NodeKind::divider:
            // A divider is 1 tall and as wide as proposed, or 0 wide without a proposed width,
            // whatever the axis of the stack around it.
            return {proposal.width.value_or(0), 1};
        case NodeKind::hstack:
        case NodeKind::controlGroup:
            return stack(graph, node, proposal, true);
        case NodeKind::vstack:
        case NodeKind::list:
        case NodeKind::section:
        case NodeKind::group:
            return stack(graph, node, proposal, false);
        // Each child gets the full proposal, and width and height take their maxima separately.
        // Empty children also count here, at 0 by 0.
        case NodeKind::zstack: {
            Size size;
            for (const Node& child : node.children) {
                const Size s = measure(graph, child, proposal);
                size = {std::max(size.width, s.width), std::max(size.height, s.height)};
            }
            return size;
        }
        case NodeKind::platformView:
            // A size the graph reports for this node id comes first. Otherwise the attached
            // platform view's fitting size is used, or zero if no view is attached.
            if (auto size = graph.platformViewSizeThatFits(node.nodeId, proposal)) return *size;
            return node.platformView ? node.platformView->fittingSize() : Size{};
        case NodeKind::layout:
            // The layout decides the size itself from lazy measurers of the children (see
            // layoutSubviews). Without a layout the size is zero.
            return node.layout ? node.layout->sizeThatFits(proposal, layoutSubviews(graph, node)) : Size{};
        default:
            // Controls and wrappers show their first child (a button's styled label, ...).
            return node.children.empty() ? Size{} : measure(graph, node.children.front(), proposal);
    }
}

}  // namespace

// The same modifier list is walked twice. The first pass subtracts every padding from the
// proposal. The second pass works in order, so a frame after a padding overrides the padded size,
// while a padding after a frame adds to it.
Size measure(const ViewGraph& graph, const Node& node, ProposedSize proposal) {
    // Paddings shrink what the content is offered; then modifiers apply inside out.
    ProposedSize inner = proposal;
    for (const Modifier& modifier : node.modifiers) {
        if (const auto* padding = std::get_if<mod::Padding>(&modifier)) {
            const double amount = padding->amount.value_or(kDefaultPadding);
            const double horizontal = (padding->edges.contains(Edge::leading) ? amount : 0) +
                                      (padding->edges.contains(Edge::trailing) ? amount : 0);
            const double vertical = (padding->edges.contains(Edge::top) ? amount : 0) +
                                    (padding->edges.contains(Edge::bottom) ? amount : 0);
            // Only proposed dimensions shrink, and they can go below zero: a width of 10 with
            // default leading and trailing padding offers -6.
            if (inner.width) *inner.width -= horizontal;
            if (inner.height) *inner.height -= vertical;
        }
    }
    Size size = content(graph, node, inner);
    for (const Modifier& modifier : node.modifiers) {
        if (const auto* padding = std::get_if<mod::Padding>(&modifier)) {
            const double amount = padding->amount.value_or(kDefaultPadding);
            if (padding->edges.contains(Edge::leading)) size.width += amount;
            if (padding->edges.contains(Edge::trailing)) size.width += amount;
            if (padding->edges.contains(Edge::top)) size.height += amount;
            if (padding->edges.contains(Edge::bottom)) size.height += amount;
        } else if (const auto* frame = std::get_if<mod::Frame>(&modifier)) {
            if (frame->width) size.width = *frame->width;
            if (frame->height) size.height = *frame->height;
            // An infinite maximum takes the outer, unpadded proposal and overrides a fixed size.
            // Minimums then clamp up and finite maximums clamp down last, so a maximum wins a
            // conflict: content 30 wide with minWidth 40 and maxWidth 35 gives 40, then 35.
            if (frame->maxWidth == kInfinity && proposal.width) size.width = *proposal.width;
            if (frame->maxHeight == kInfinity && proposal.height) size.height = *proposal.height;
            if (frame->minWidth) size.width = std::max(size.width, *frame->minWidth);
            if (frame->minHeight) size.height = std::max(size.height, *frame->minHeight);
            if (frame->maxWidth && *frame->maxWidth != kInfinity) size.width = std::min(size.width, *frame->maxWidth);
            if (frame->maxHeight && *frame->maxHeight != kInfinity) {
                size.height = std::min(size.height, *frame->maxHeight);
            }
        }
    }
    return size;
}

// Each entry captures `graph` and `child` by reference, so both must outlive the returned
// subviews. The priority is the first LayoutPriority modifier's value, or 0 without one.
LayoutSubviews layoutSubviews(const ViewGraph& graph, const Node& layoutNode) {
    LayoutSubviews subviews;
    for (const Node& child : layoutNode.children) {
        const auto* priority = child.firstModifier<mod::LayoutPriority>();
        subviews.emplace_back([&graph, &child](ProposedSize proposal) { return measure(graph, child, proposal); },
                              priority ? priority->value : 0);
    }
    return subviews;
}

}  // namespace penloom::platform::viewdeck
