// The wash wrapper's platform view.
#include "panel/IdeaformUIWashAnimationViewRepresentable.h"

#include <stdexcept>

namespace penloom {

std::shared_ptr<IdeaformUIWashAnimationViewRepresentable::PlatformView>
IdeaformUIWashAnimationViewRepresentable::makeView(Context&) const {
    // An empty pointer is a setup error, not something to build, so it throws. The owner's shared
    // view is returned as is and no new view is made.
    if (!view) throw std::logic_error("A wash-animation wrapper needs its owner's wash-animation view");
    return view;
}

}  // namespace penloom
