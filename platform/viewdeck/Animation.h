// Animations are not drawn: a change made inside withAnimation() takes effect
// at once, the animation asked for is recorded so tests can read it, and the
// completion runs when the animation would logically be complete, on the
// clock of the dispatch layer (a manual clock in tests). Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::viewdeck {

struct Animation {
    enum class Curve { automatic, linear, easeIn, easeOut, easeInOut, spring };

    Curve curve = Curve::automatic;
    double duration = 0.35;  // seconds
    double delay = 0;        // seconds
    bool repeatsForever = false;
    bool autoreverses = true;

    static Animation automatic() { return {}; }
    static Animation linear(double duration) { return timed(Curve::linear, duration); }
    static Animation easeIn(double duration) { return timed(Curve::easeIn, duration); }
    static Animation easeOut(double duration) { return timed(Curve::easeOut, duration); }
    static Animation easeInOut(double duration) { return timed(Curve::easeInOut, duration); }
    static Animation spring(double duration = 0.5) { return timed(Curve::spring, duration); }

    Animation delayed(double seconds) const;
    Animation repeatForever(bool autoreverses = true) const;

    // Seconds from the start until the animation is logically complete;
    // nullopt for one that repeats forever.
    std::optional<double> totalDuration() const;

    std::string description() const;
    friend bool operator==(const Animation&, const Animation&) = default;

private:
    static Animation timed(Curve curve, double duration) {
        Animation animation{};
        animation.curve = curve;
        animation.duration = duration;
        return animation;
    }
};

// Runs `changes` at once and records `animation` (nullopt: no animation).
// `completion`, when given, runs on the main loop once the animation is
// complete: after its total duration on the dispatch clock, at the next turn
// without an animation, never for one that repeats forever.
void withAnimation(std::optional<Animation> animation, const std::function<void()>& changes,
                   std::function<void()> completion = {});

// The animations asked for through withAnimation(), oldest first.
const std::vector<Animation>& recordedAnimations();
void clearRecordedAnimations();

}  // namespace penloom::platform::viewdeck
