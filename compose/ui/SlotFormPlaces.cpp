// Empty until the slot form joins the panel.
#include "compose/ui/SlotFormPlaces.h"

#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node slotFormView(Binding<std::vector<Slot>>) { return EmptyView(); }
Node slotFooterView() { return EmptyView(); }
Node collapsibleSlotFormView() { return EmptyView(); }

}  // namespace penloom
