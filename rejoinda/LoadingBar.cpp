// Drawing of the questionnaire's loading strip and its lit label.
#include "rejoinda/LoadingBar.h"

#include "panel/PanelColor.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node LoadingBar::body() const {
    Node strip = HStack(VerticalAlignment::center, std::nullopt, {IdeaformedLoadingLabel{message}, Spacer()});
    strip.frame(mod::Frame{.maxWidth = kInfinity, .minHeight = fontSize + 2 * padding, .maxHeight = kInfinity})
        .padding(Edges::horizontal(), padding)
        .padding(Edges::vertical(), padding)
        .background(mod::Background{Shape::roundedRectangle(cornerRadius, true), PanelColor::secondaryFill(),
                                    Alignment::center()});
    return strip;
}

std::shared_ptr<LoadingBar::IdeaformedLoadingLabel::PlatformView> LoadingBar::IdeaformedLoadingLabel::makeView(
    Context&) const {
    auto platter = std::make_shared<PlatformView>(platform::panelo::Rect{});
    platter->setInteriorLightEnabled(true);
    platter->setExteriorLightEnabled(false);
    platter->setBorderEnabled(false);
    platter->setCornerRadius(0);
    // The hosting view only masks the platter, so it is not a subview; the
    // platter takes the mask's size.
    platter->setMaskView(HostingView::make(LoadingLabel{"wand.and.stars", 20, message}));
    return platter;
}

Node LoadingBar::IdeaformedLoadingLabel::LoadingLabel::body() const {
    Node label = Label(Text(message), Image::systemName(imageName));
    label.font(Font::system(fontSize));
    return HStack(VerticalAlignment::center, std::nullopt, {label, Spacer()});
}

}  // namespace penloom
