// Coalesced re-rendering on the main loop.
#include "platform/changewatch/TrackedRender.h"

#include "platform/changewatch/ObservationTracking.h"
#include "platform/dispatch/MainLoop.h"

namespace penloom::platform::changewatch {

// Shared so queued tasks and tracking callbacks can hold weak references; once the TrackedRender
// is destroyed their lock fails and they return.
struct TrackedRender::State : std::enable_shared_from_this<State> {
    std::function<void()> render;
    TrackingHandle tracking;
    bool pending = false;
    bool stopped = false;

    // Cancels the previous tracking first, so at most one stays armed, then records afresh what
    // this render reads.
    void renderNow() {
        tracking.cancel();
        tracking = trackObservation(render, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->schedule();
        });
    }

    // pending coalesces: three sets in one turn queue one task. It is cleared before the render,
    // so a change made during the render queues another.
    void schedule() {
        if (stopped || pending) return;
        pending = true;
        dispatch::async([weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self || self->stopped) return;
            self->pending = false;
            self->renderNow();
        });
    }
};

TrackedRender::TrackedRender(std::function<void()> render) : state_(std::make_shared<State>()) {
    state_->render = std::move(render);
}

TrackedRender::~TrackedRender() { stop(); }

void TrackedRender::start() {
    if (state_->stopped) return;
    state_->pending = false;
    state_->renderNow();
}

void TrackedRender::invalidate() { state_->schedule(); }

// stopped blocks schedule() and makes any task already queued return without rendering.
void TrackedRender::stop() {
    state_->stopped = true;
    state_->tracking.cancel();
}

bool TrackedRender::isPending() const { return state_->pending && !state_->stopped; }

}  // namespace penloom::platform::changewatch
