// Drawing of the notice row.
#include "compose/ui/CompositionNoticeRow.h"

#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node compositionNoticeRow(const std::string& notice) {
    // The model's own text, not a localization key.
    Node text = Text(notice);
    Font footnote;
    footnote.style = Font::Style::footnote;
    text.font(footnote).frame(280, 50, Alignment::center());
    Node row = HStack(VerticalAlignment::center, std::nullopt, {Image::systemName("info.circle"), text});
    row.padding(Edge::bottom, 10);
    return row;
}

}  // namespace penloom
