// Keeps an observer registered for as long as it lives (or until cancel()).
#pragma once

#include <memory>

#include "platform/changewatch/detail/PropertyCore.h"

namespace penloom::platform::changewatch {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::PropertyCore> core, detail::PropertyCore::ObserverId id)
        : core_(std::move(core)), id_(id) {}
    // The source's core is cleared so its destructor removes nothing; the observer now belongs to
    // this one.
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) { other.core_.reset(); }
    // Cancels the observer this one held before taking over the other's.
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.core_.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    // Does nothing once the property is gone; resetting core_ makes a second cancel, or the
    // destructor after it, a no-op.
    void cancel() {
        if (auto core = core_.lock()) core->remove(id_);
        core_.reset();
    }

private:
    std::weak_ptr<detail::PropertyCore> core_;
    // Meaningful only while core_ is set.
    detail::PropertyCore::ObserverId id_ = 0;
};

}  // namespace penloom::platform::changewatch
