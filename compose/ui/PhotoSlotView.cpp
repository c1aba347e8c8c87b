// The photo slot's button and photos.
#include "compose/ui/PhotoSlotView.h"

#include "compose/ui/SlotTextField.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node PhotoSlotView::body() const {
    // The button only sets presentPhotoImporter to true; presenting the picker is left to the
    // binding's owner.
    Binding<bool> picker = presentPhotoImporter;
    Node addPhoto = Button(Label(Text::localized("Add a Photo"), Image::systemName("plus.circle")),
                           [picker] { picker.set(true); });
    addPhoto.buttonStyle(ButtonStyle::borderless());
    // The Spacer keeps the button at the leading edge; the photos come from the model by the
    // slot's name.
    return VStack(HorizontalAlignment::center, std::nullopt,
                  {HStack(VerticalAlignment::center, std::nullopt, {addPhoto, Spacer()}),
                   slotAttachments(*model.get(), slot.get().name)});
}

}  // namespace penloom
