// Node sizes by the stand-in's fixed metric, for custom layouts: a text is 7
// points per character and 16 points per line (wrapping to a proposed width),
// an image 16 by 16, stacks add their children with a default spacing of 8,
// padding (default 8) and fixed frames apply as given, flexible frames take
// the proposal, and platform views answer for themselves.
#pragma once

#include <vector>

#include "platform/viewdeck/Layout.h"
#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

class ViewGraph;

Size measure(const ViewGraph& graph, const Node& node, ProposedSize proposal);

// The subviews of a custom layout node, measured by the metric above.
LayoutSubviews layoutSubviews(const ViewGraph& graph, const Node& layoutNode);

}  // namespace penloom::platform::viewdeck
