// The one-time wash of a composition button's text: shortly after the button
// appears, the wash layer is added (the count goes up), the wash runs once,
// and the layer goes when the last wash has ended.
#pragma once

#include <chrono>
#include <functional>

#include "panel/IdeaformUIWashAnimationViewRepresentable.h"
#include "platform/viewdeck/State.h"

namespace penloom {

// The appear action; it keeps the state it needs, so the wash runs even when
// the button is gone before it is due.
std::function<void()> washAfterAppearing(
    std::chrono::milliseconds delay, platform::viewdeck::State<int> animationCount,
    platform::viewdeck::State<IdeaformUIWashAnimationViewRepresentable> washView);

}  // namespace penloom
