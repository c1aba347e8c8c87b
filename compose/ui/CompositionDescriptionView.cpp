// Drawing of the composition notice.
#include "compose/ui/CompositionDescriptionView.h"

#include "panel/PanelColor.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node CompositionDescriptionView::body() const {
    Node text = Text(descriptionText);
    // Wraps instead of being cut.
    text.foregroundColor(PanelColor::secondaryLabel()).fixedSize(false, true);
    Node stack = VStack(HorizontalAlignment::center, std::nullopt, {text});
    stack.padding(Edge::leading | Edge::trailing, 10).padding(Edge::top, 15).padding(Edge::bottom, 26);
    return stack;
}

}  // namespace penloom
