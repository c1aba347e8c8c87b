// Recorded animations and their completions.
#include "platform/viewdeck/Animation.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::viewdeck {

namespace {

// A function-local static, so every call to withAnimation appends to one shared list that only
// clearRecordedAnimations empties.
std::vector<Animation>& log() {
    static std::vector<Animation> animations;
    return animations;
}

const char* curveName(Animation::Curve curve) {
    switch (curve) {
        // The automatic curve is described as "default".
        case Animation::Curve::automatic: return "default";
        case Animation::Curve::linear: return "linear";
        case Animation::Curve::easeIn: return "easeIn";
        case Animation::Curve::easeOut: return "easeOut";
        case Animation::Curve::easeInOut: return "easeInOut";
        case Animation::Curve::spring: return "spring";
    }
    return "default";
}

}  // namespace

// Returns a changed copy and leaves this animation as it was; repeatForever works the same way.
Animation Animation::delayed(double seconds) const {
    Animation a = *this;
    a.delay = seconds;
    return a;
}

Animation Animation::repeatForever(bool reverses) const {
    Animation a = *this;
    a.repeatsForever = true;
    a.autoreverses = reverses;
    return a;
}

// A forever-repeating animation has no end; otherwise the delay counts toward the total, e.g. a
// 0.5 s delay with a 2 s duration gives 2.5.
std::optional<double> Animation::totalDuration() const {
    if (repeatsForever) return std::nullopt;
    return delay + duration;
}

std::string Animation::description() const {
    // {:g} drops trailing zeros, so a linear curve of 0.25 s with a 1 s delay reads "linear 0.25s
    // delay 1s".
    std::string text = fmt::format("{} {:g}s", curveName(curve), duration);
    if (delay != 0) text += fmt::format(" delay {:g}s", delay);
    if (repeatsForever) text += autoreverses ? " repeat forever" : " repeat forever without reversing";
    return text;
}

void withAnimation(std::optional<Animation> animation, const std::function<void()>& changes,
                   std::function<void()> completion) {
    // The animation is recorded before the changes run, and the changes always run at once,
    // whether or not an animation is given.
    if (animation) log().push_back(*animation);
    changes();
    if (!completion) return;
    if (!animation) {
        // Without an animation the completion is still handed to dispatch::async rather than
        // called in place, so it never runs inside withAnimation itself.
        dispatch::async(std::move(completion));
        return;
    }
    const std::optional<double> total = animation->totalDuration();
    // A forever-repeating animation has no total duration, so its completion is never scheduled.
    if (!total) return;
    dispatch::asyncAfter(std::chrono::duration<double>(*total), std::move(completion));
}

const std::vector<Animation>& recordedAnimations() { return log(); }
void clearRecordedAnimations() { log().clear(); }

}  // namespace penloom::platform::viewdeck
