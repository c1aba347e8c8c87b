// The wash stand-in's timing.
#include "platform/panelo/IdeaformUIWashAnimationView.h"

#include <memory>

#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::panelo {

void IdeaformUIWashAnimationView::animate(basalis::Color startColor, basalis::Color endColor,
                                          std::function<void()> completionHandler) {
    startColor_ = std::move(startColor);
    endColor_ = std::move(endColor);
    // running_ counts overlapping washes, so isAnimating stays true until the last timer fires,
    // while washCount_ only grows.
    ++running_;
    ++washCount_;
    // The weak reference lets the view go away before the timer fires; the completion still runs
    // then, and only the counter update is skipped.
    std::weak_ptr<View> weakSelf = weak_from_this();
    dispatch::asyncAfter(kWashDuration, [weakSelf, completionHandler = std::move(completionHandler)] {
        if (auto self = std::static_pointer_cast<IdeaformUIWashAnimationView>(weakSelf.lock())) --self->running_;
        if (completionHandler) completionHandler();
    });
}

}  // namespace penloom::platform::panelo
