// The platter wrapper's platform view.
#include "panel/IdeaformUIPlatterView.h"

namespace penloom {

std::shared_ptr<IdeaformUIPlatterView::PlatformView> IdeaformUIPlatterView::makeView(Context&) const {
    auto platter = std::make_shared<PlatformView>(platform::panelo::Rect{});
    platter->setInteriorLightEnabled(true);
    platter->setExteriorLightEnabled(false);
    platter->setBorderEnabled(false);
    platter->setCornerRadius(0);
    // Only rewrite and proofread get alpha 0.55; index, compose and rejoinda get 0.3.
    const bool editsText = mode.kind() == Mode::Case::rewrite || mode.kind() == Mode::Case::proofread;
    platter->setAlphaValue(editsText ? 0.55 : 0.3);
    return platter;
}

}  // namespace penloom
