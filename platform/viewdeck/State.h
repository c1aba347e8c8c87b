// View state. A State member of a view is created once per view identity: the
// initial value given in the view's declaration is used when the identity
// first appears; afterwards the stored value survives every rebuild and is
// lost when the identity goes away. Reads in a body are tracked, so a set
// rebuilds the views that read it. FocusState is the Boolean state a
// `focused()` modifier ties to a field's keyboard focus. Environment and
// EnvironmentObject members read the values above the view.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/changewatch/Observed.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/detail/ViewSlots.h"

namespace penloom::platform::viewdeck {

template <class T>
class State {
public:
    State()
        requires std::default_initializable<T>
        : State(T{}) {}
    State(T initial) : seed_(std::make_shared<const Seed>([value = std::move(initial)] { return value; })) {}
    State(const State& other) : seed_(other.seed_) { adopt(other); }

    // A State whose initial value is made only when its view's identity first
    // appears: a view its parent remakes on every render does not remake an
    // expensive value (a tool model, say) each time.
    template <class Make>
        requires std::is_invocable_r_v<T, const Make&>
    static State lazily(Make make) {
        return State(std::make_shared<const Seed>(std::move(make)));
    }
    State& operator=(const State& other) {
        if (this != &other) {
            seed_ = other.seed_;
            adopt(other);
        }
        return *this;
    }

    const T& get() const { return box().value.get(); }
    const T& operator()() const { return get(); }
    void set(T value) const { box().value.set(std::move(value)); }

    template <class F>
    void modify(F&& mutate) const {
        box().value.modify(std::forward<F>(mutate));
    }

    Binding<T> binding() const {
        auto stored = sharedBox();
        return Binding<T>([stored] { return stored->value.get(); },
                          [stored](T value) { stored->value.set(std::move(value)); });
    }

private:
    using Seed = std::function<T()>;
    struct Box {
        explicit Box(T value) : value(std::move(value)) {}
        changewatch::Observed<T> value{};
    };

    explicit State(std::shared_ptr<const Seed> seed) : seed_(std::move(seed)) {}

    void adopt(const State& other) {
        if (detail::AttachScope* scope = detail::AttachScope::enclosing(this)) {
            std::shared_ptr<void>& slot = scope->slots()->slot(scope->nextIndex());
            if (!slot) slot = std::make_shared<Box>((*seed_)());
            box_ = std::static_pointer_cast<Box>(slot);
        } else {
            box_ = other.box_;
        }
    }
    // A State used outside any view graph keeps its own storage.
    const std::shared_ptr<Box>& sharedBox() const {
        if (!box_) box_ = std::make_shared<Box>((*seed_)());
        return box_;
    }
    Box& box() const { return *sharedBox(); }

    std::shared_ptr<const Seed> seed_{};
    mutable std::shared_ptr<Box> box_;
};

class FocusState : public State<bool> {
public:
    FocusState() : State<bool>(false) {}
};

namespace detail {

// The identity storage an Environment member belongs to.
class EnvironmentLink {
public:
    EnvironmentLink() = default;
    EnvironmentLink(const EnvironmentLink& other) { adopt(other); }
    EnvironmentLink& operator=(const EnvironmentLink& other) {
        if (this != &other) adopt(other);
        return *this;
    }

protected:
    EnvironmentValues values() const {
        if (auto slots = slots_.lock()) return slots->environment();
        return {};
    }

private:
    void adopt(const EnvironmentLink& other) {
        if (AttachScope* scope = AttachScope::enclosing(this)) {
            slots_ = scope->slots();
        } else {
            slots_ = other.slots_;
        }
    }
    std::weak_ptr<ViewSlots> slots_{};
};

}  // namespace detail

// An environment value read by a view, e.g. `Environment<DismissKey> dismiss;`.
template <class Key>
class Environment : public detail::EnvironmentLink {
public:
    typename Key::Value get() const { return values().template get<Key>(); }
    typename Key::Value operator()() const { return get(); }
};

// A typed environment object, e.g. `EnvironmentObject<PenloomModel> model;`.
template <class T>
class EnvironmentObject : public detail::EnvironmentLink {
public:
    // The object; throws when no view above provided one.
    std::shared_ptr<T> get() const {
        std::shared_ptr<T> object = values().template object<T>();
        if (!object) throw std::logic_error(std::string("No environment object of type ") + typeid(T).name());
        return object;
    }
    std::shared_ptr<T> operator()() const { return get(); }
    T* operator->() const { return get().get(); }
};

}  // namespace penloom::platform::viewdeck
