// The open slot form's header and rows.
#include "compose/ui/SlotFormView.h"

#include "compose/ui/MutedLabelColor.h"
#include "compose/ui/SlotRowList.h"
#include "panel/PanelMetrics.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

Node SlotFormView::body() const {
    // The provider's display name is put in place of %@.
    Node title = Text::localized("%@ is requesting additional details", {partnerLLMDisplayName()});
    title.font(Font::system(12, FontWeight::bold)).foregroundColor(mutedLabelColor());
    Node header = HStack({title, Spacer()});
    header.padding(Edge::top, 8).padding(Edge::bottom, 5);

    Node divider = Divider();
    // Negative padding equal to the panel's leading content inset stretches the divider past that
    // inset on both sides. For example, an inset of 16 gives -16 left and right.
    divider.padding(Edges::horizontal(), -PanelMetrics::shared().contentInsets.leading);

    Node rows = slotRowList(slots);
    rows.padding(Edge::bottom, 10);
    // Zero spacing, so the header's own paddings set the gaps.
    return VStack(HorizontalAlignment::center, 0, {header, divider, rows});
}

}  // namespace penloom
