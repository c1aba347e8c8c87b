// The long answer's field, its "Add File" button and the slot's files.
#include "compose/ui/LongAnswerView.h"

#include <limits>

#include "compose/ui/SlotTextField.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node LongAnswerView::body() const {
    const Slot current = slot.get();
    // Typing writes straight into the bound Slot's response through a member binding; the slot's
    // name is the field's title.
    Node field = TextField(current.name, slot.member(&Slot::response), Axis::vertical);
    // With scrolling off and a fixed vertical size, the field grows with its text up to
    // kMaximumLines while taking the width the button leaves.
    field.record("textFieldStyle", "plain")
        .lineLimit(kMaximumLines)
        .record("scrollDisabled", "true")
        .frame(mod::Frame{.maxWidth = std::numeric_limits<double>::infinity()})
        .fixedSize(false, true);

    // The button only raises presentFileImporter; presenting the importer is left to the binding's
    // owner.
    Binding<bool> importer = presentFileImporter;
    Node addFile = Button(Label(Text::localized("Add File"), Image::systemName("plus.circle")),
                          [importer] { importer.set(true); });
    addFile.labelStyle(LabelStyle::iconOnly())
        .frame(kIconWidth, std::nullopt, Alignment::center())
        .buttonStyle(ButtonStyle::borderless());

    return VStack(HorizontalAlignment::center, std::nullopt,
                  {HStack(VerticalAlignment::top, std::nullopt, {field, addFile}), slotAttachments(*model.get(), current.name)});
}

}  // namespace penloom
