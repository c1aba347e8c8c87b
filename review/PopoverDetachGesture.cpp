// Detaching the popover from a drag over a slim bar.
#include "review/PopoverDetachGesture.h"

#include "platform/penloom_host/PLSelectors.h"

namespace penloom {

namespace host = platform::penloom_host;
namespace viewdeck = platform::viewdeck;

// The model is moved into the closure, so the gesture holds the tool model for as long as the
// gesture exists.
viewdeck::DragGesture popoverDetachGesture(std::shared_ptr<ToolModel> model) {
    viewdeck::DragGesture gesture;
    gesture.minimumDistance = 10;
    gesture.globalCoordinates = false;
    gesture.simultaneous = true;
    // Runs on every change of the drag, not only the first, so both requests repeat while the drag
    // lasts.
    gesture.onChanged = [model = std::move(model)](const viewdeck::DragValue&) {
        // The delegate is weak; once the host has let go, a drag does nothing.
        auto delegate = model->penloomDelegate.lock();
        if (delegate && delegate->respondsToSelector(host::kDetachPopover)) delegate->detachPopover();
        if (delegate && delegate->respondsToSelector(host::kSetUsesStandardCloseButton)) {
            delegate->setUsesStandardCloseButton(false);
        }
    };
    return gesture;
}

}  // namespace penloom
