// Rows bound to their position in the slot list.
#include "compose/ui/SlotRowList.h"

#include "compose/ui/MutedLabelColor.h"
#include "compose/ui/SlotTextField.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// The slot at `index`; a row that outlives its slot reads an empty one and writes nothing.
Binding<Slot> slotAt(const Binding<std::vector<Slot>>& slots, std::size_t index) {
    // Each read copies the whole list and picks out `index`. Each write reads the list, replaces
    // that one element and sets the whole list back, so every row edits through the list binding.
    return Binding<Slot>(
        [slots, index] {
            const std::vector<Slot> all = slots.get();
            return index < all.size() ? all[index] : Slot{};
        },
        [slots, index](Slot slot) {
            std::vector<Slot> all = slots.get();
            // If the list has shrunk, the write is dropped rather than indexing out of range. For
            // example, index 2 with two slots writes nothing.
            if (index >= all.size()) return;
            all[index] = std::move(slot);
            slots.set(std::move(all));
        });
}

}  // namespace

Node slotRowList(Binding<std::vector<Slot>> slots) {
    const double outset = -PanelMetrics::shared().contentInsets.leading;
    // The count is read once, and rows are built for positions 0 to count-1.
    const std::size_t count = slots.get().size();
    return VStack(HorizontalAlignment::center, 0, {forEachIndex(count, [&](std::size_t index) -> Node {
                      Node fill = EmptyView();
                      // An empty view carrying the row fill, padded outward by the inset so that
                      // it reaches the panel's edges behind the editor.
                      fill.background(PanelColor::tertiaryFill()).padding(Edges::horizontal(), outset);
                      SlotTextField field{};
                      field.slot = slotAt(slots, index);
                      Node editor = field;
                      editor.padding(Edges::vertical(), 5);
                      Node row = ZStack({fill, editor}, Alignment::center());
                      Node divider = Divider();
                      divider.foregroundColor(mutedLabelColor()).padding(Edges::horizontal(), outset);
                      // Only rows before the last get a divider. With three slots, rows 0 and 1
                      // have one and row 2 has none.
                      return Group({row, ifThen(index + 1 < count, divider)});
                  })});
}

}  // namespace penloom
