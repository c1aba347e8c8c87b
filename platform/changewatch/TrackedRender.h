// Coalesced re-rendering: runs a render function under observation tracking
// and, when anything it read changes, runs it again at the next turn of the
// main loop. However many changes happen in one turn, the render runs once.
// Destroying the object (or stop()) ends it: a queued render does not run.
#pragma once

#include <functional>
#include <memory>

namespace penloom::platform::changewatch {

class TrackedRender {
public:
    explicit TrackedRender(std::function<void()> render);
    ~TrackedRender();
    TrackedRender(const TrackedRender&) = delete;
    TrackedRender& operator=(const TrackedRender&) = delete;

    // Renders now, then keeps re-rendering on changes.
    void start();
    // Queues a re-render at the next turn as if something it read had changed.
    void invalidate();
    // Ends tracking; no further render runs.
    void stop();

    // True while a re-render is queued.
    bool isPending() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace penloom::platform::changewatch
