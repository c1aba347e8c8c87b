// Drawing and press handling of the answer rows' icon widgets.
#include "rejoinda/TappableWidget.h"

#include "platform/viewdeck/Views.h"
#include "rejoinda/QuestionnaireStyles.h"

namespace penloom {

using namespace platform::viewdeck;

Node TappableWidget::body() const {
    // Cropped right corners select the right-rounded shape, otherwise every corner is rounded. The
    // same shape serves as both the fill and the hit area.
    const Shape& shape = appearance.shouldCropRightCorners ? kRightRoundedShape() : kAllRoundedShape();
    const State<bool> pressed = isPressed;
    const std::function<void()> action = onTap;

    Node symbol = Image::systemName(appearance.imageName);
    symbol.record("renderingMode", "template").foregroundColor(appearance.imageColor);
    // Spacers on both axes centre the symbol inside whatever frame the caller gives.
    Node widget = VStack({Spacer(), HStack({Spacer(), symbol, Spacer()}), Spacer()});
    // The nearly clear idle fill keeps the whole shape clickable.
    widget
        .background(mod::Background{shape, Color::systemGray().withOpacity(isPressed.get() ? 0.15 : 0.01),
                                    Alignment::center()})
        .contentShape(shape)
        .gesture(DragGesture{.minimumDistance = 0,
                             .globalCoordinates = true,
                             .onChanged = [pressed](const DragValue&) { pressed.set(true); },
                             .onEnded =
                                 [pressed, action](const DragValue&) {
                                     // A zero minimum distance lets the first touch mark the
                                     // press. The flag is cleared before the action runs, and an
                                     // empty action is skipped rather than called.
                                     pressed.set(false);
                                     if (action) action();
                                 }});
    // Without a name, no accessibility label is set.
    if (!name.empty()) widget.accessibilityLabel(name);
    return widget;
}

}  // namespace penloom
