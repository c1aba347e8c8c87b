// A stored property of an observable model. A set notifies observers only when
// the new value differs from the stored one (values by ==, shared_ptr by
// identity; a type without == always notifies), unless the property is an
// AlwaysObserved. The every-set hook runs on every set, equal or not. Reads
// made inside withObservationTracking() are recorded. Main-thread confined.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/changewatch/ChangeTiming.h"
#include "platform/changewatch/Subscription.h"
#include "platform/changewatch/detail/PropertyCore.h"

namespace penloom::platform::changewatch {

enum class ChangePolicy { whenDifferent, always };

namespace detail {

template <class T>
bool sameValue(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return false;
    }
}
template <class T>
bool sameValue(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace detail

template <class T, ChangePolicy Policy = ChangePolicy::whenDifferent>
class Observed {
public:
    Observed()
        requires std::default_initializable<T>
    = default;
    explicit Observed(T initial) : value_(std::move(initial)) {}
    // Observers and trackers refer to this object: it stays where it was made.
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;
    ~Observed() { core_->detach(); }

    // Reads the value, recording the read for observation tracking.
    const T& get() const {
        core_->recordRead();
        return value_;
    }
    const T& operator()() const { return get(); }

    void set(T newValue) {
        const bool changes = Policy == ChangePolicy::always || !detail::sameValue(value_, newValue);
        // Keeps the observer list alive even if a callback destroys the model.
        auto core = core_;
        if (changes) {
            const T* outer = std::exchange(incoming_, &newValue);
            core->notify(ChangeTiming::willSet);
            incoming_ = outer;
        }
        if (core->isDetached()) return;
        T oldValue = std::exchange(value_, std::move(newValue));
        if (hook_) {
            auto hook = hook_;
            hook(oldValue, value_);
        }
        if (changes && !core->isDetached()) core->notify(ChangeTiming::didSet);
    }
    Observed& operator=(T newValue) {
        set(std::move(newValue));
        return *this;
    }

    // Changes a copy of the value in place, then sets it.
    template <class F>
    void modify(F&& mutate) {
        T copy = value_;
        std::forward<F>(mutate)(copy);
        set(std::move(copy));
    }

    // The action run on every set, after the store, with the old and new
    // values. Replaces an earlier hook.
    void onEverySet(std::function<void(const T& oldValue, const T& newValue)> hook) { hook_ = std::move(hook); }

    // Calls `onChange` with the new value at each change, before (willSet) or
    // after (didSet) the store, until the subscription ends.
    [[nodiscard]] Subscription observe(std::function<void(const T&)> onChange,
                                       ChangeTiming timing = ChangeTiming::didSet) {
        const auto id = core_->add(timing, [this, onChange = std::move(onChange), timing] {
            onChange(timing == ChangeTiming::willSet ? *incoming_ : value_);
        });
        return Subscription(core_, id);
    }

    // A weak observer: called with the owner and the new value after each
    // change for as long as the owner lives; never called once it is gone.
    template <class Owner>
    void observe(const std::shared_ptr<Owner>& owner, std::function<void(Owner&, const T&)> onChange) {
        std::weak_ptr<Owner> weakOwner = owner;
        core_->add(
            ChangeTiming::didSet,
            [this, weakOwner, onChange = std::move(onChange)] {
                if (auto strong = weakOwner.lock()) onChange(*strong, value_);
            },
            std::weak_ptr<void>(owner), true);
    }

private:
    T value_{};
    const T* incoming_ = nullptr;
    std::function<void(const T&, const T&)> hook_;
    std::shared_ptr<detail::PropertyCore> core_ = std::make_shared<detail::PropertyCore>();
};

// A property that notifies on every set, equal or not.
template <class T>
using AlwaysObserved = Observed<T, ChangePolicy::always>;

}  // namespace penloom::platform::changewatch
