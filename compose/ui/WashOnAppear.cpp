// The delayed wash.
#include "compose/ui/WashOnAppear.h"

#include "platform/dispatch/MainLoop.h"

namespace penloom {

// Each call of the returned action schedules one wash. The count goes up before the animation and
// down in its completion, so overlapping washes keep the layer until the last one ends.
std::function<void()> washAfterAppearing(
    std::chrono::milliseconds delay, platform::viewdeck::State<int> animationCount,
    platform::viewdeck::State<IdeaformUIWashAnimationViewRepresentable> washView) {
    return [delay, count = animationCount, washView] {
        platform::dispatch::asyncAfter(delay, [count, washView] {
            // The count is raised before animating, so the wash layer is already shown when the
            // wash runs.
            count.set(count.get() + 1);
            const IdeaformUIWashAnimationViewRepresentable representable = washView.get();
            // The representable's colour is passed as both colour arguments.
            representable.view->animate(representable.color, representable.color,
                                        [count] { count.set(count.get() - 1); });
        });
    };
}

}  // namespace penloom
