// Type erasure of view values and platform-view wrappers inside nodes. A view
// value is placed into storage that keeps its address for the life of its
// identity: its State members attach there, and actions may capture `this`.
// A rebuild with a new value from the parent destroys and re-creates the value
// in place, so attached state keeps its storage.
#pragma once

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/panelo/View.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/detail/ViewSlots.h"

namespace penloom::platform::viewdeck {

class Node;

// What a platform-view wrapper's operations receive.
template <class Coordinator>
struct RepresentableContext {
    std::shared_ptr<Coordinator> coordinator{};
    EnvironmentValues environment{};
};

namespace detail {

std::string demangledName(const std::type_info& type);

// The function-local static demangles the name on the first call for each T and returns the same
// string reference afterwards.
template <class T>
const std::string& typeName() {
    static const std::string name = demangledName(typeid(T));
    return name;
}

class ViewStorage {
public:
    virtual ~ViewStorage() = default;
    virtual Node body() const = 0;
};

class ViewHolder {
public:
    virtual ~ViewHolder() = default;
    virtual const std::type_info& type() const = 0;
    // Copies the value into new storage attached to `slots`.
    virtual std::unique_ptr<ViewStorage> place(const std::shared_ptr<ViewSlots>& slots) const = 0;
    // Replaces the value of storage made by place() for the same type.
    virtual void replace(ViewStorage& storage, const std::shared_ptr<ViewSlots>& slots) const = 0;
};

// V lives in an inline aligned buffer and copying is deleted, so the object's address stays fixed
// for as long as this storage exists.
template <class V>
class TypedViewStorage final : public ViewStorage {
public:
    TypedViewStorage(const V& value, const std::shared_ptr<ViewSlots>& slots) { construct(value, slots); }
    ~TypedViewStorage() override { destroy(); }
    TypedViewStorage(const TypedViewStorage&) = delete;
    TypedViewStorage& operator=(const TypedViewStorage&) = delete;

    // Destroys then rebuilds V in the same buffer; the new AttachScope counts slots from zero
    // again, so members re-attach to the same slots of the same ViewSlots in declaration order.
    void replace(const V& value, const std::shared_ptr<ViewSlots>& slots) {
        destroy();
        construct(value, slots);
    }
    Node body() const override;

private:
    void construct(const V& value, const std::shared_ptr<ViewSlots>& slots) {
        // Members built during the copy find this scope because their addresses fall in [buffer_,
        // buffer_ + sizeof(V)); the scope ends when construct returns, so later copies elsewhere
        // do not attach.
        AttachScope scope(slots, buffer_, sizeof(V));
        new (buffer_) V(value);
        alive_ = true;
    }
    void destroy() {
        // If the copy throws inside replace, alive_ is still false, so the destructor skips
        // destroying an object that was never built.
        if (!alive_) return;
        alive_ = false;
        // std::launder is needed to reach an object created by placement new in a byte buffer.
        std::launder(reinterpret_cast<V*>(buffer_))->~V();
    }

    alignas(V) unsigned char buffer_[sizeof(V)];
    bool alive_ = false;
};

template <class V>
class TypedViewHolder final : public ViewHolder {
public:
    explicit TypedViewHolder(V value) : value_(std::move(value)) {}
    const std::type_info& type() const override { return typeid(V); }
    std::unique_ptr<ViewStorage> place(const std::shared_ptr<ViewSlots>& slots) const override {
        return std::make_unique<TypedViewStorage<V>>(value_, slots);
    }
    void replace(ViewStorage& storage, const std::shared_ptr<ViewSlots>& slots) const override {
        // The static_cast holds only when storage came from place() of this same V; the caller
        // must make sure of that, for example by comparing type().
        static_cast<TypedViewStorage<V>&>(storage).replace(value_, slots);
    }

private:
    V value_{};
};

template <class M>
struct ModifiedContent;

class RepresentableHolder;

class PlatformViewStorage {
public:
    virtual ~PlatformViewStorage() = default;
    virtual std::shared_ptr<panelo::View> view() const = 0;
    virtual void update(const RepresentableHolder& latest, const EnvironmentValues& environment) = 0;
    virtual std::optional<Size> sizeThatFits(ProposedSize proposal) = 0;
};

class RepresentableHolder {
public:
    virtual ~RepresentableHolder() = default;
    virtual const std::type_info& type() const = 0;
    // Makes the coordinator and the platform view, then updates the view once.
    virtual std::unique_ptr<PlatformViewStorage> make(const EnvironmentValues& environment) const = 0;
};

// Coordinator is void unless R declares a nested Coordinator type, in which case the constrained
// specialization below picks it.
template <class R>
struct CoordinatorOf {
    using type = void;
};
template <class R>
    requires requires { typename R::Coordinator; }
struct CoordinatorOf<R> {
    using type = typename R::Coordinator;
};

template <class R>
class TypedRepresentableHolder;

template <class R>
class TypedPlatformViewStorage final : public PlatformViewStorage {
public:
    using Coordinator = typename CoordinatorOf<R>::type;
    using Context = RepresentableContext<Coordinator>;

    TypedPlatformViewStorage(const R& value, const EnvironmentValues& environment) : current_(value) {
        // Only types with a coordinator call makeCoordinator; otherwise coordinator_ stays an
        // empty pointer.
        if constexpr (!std::is_void_v<Coordinator>) coordinator_ = current_->makeCoordinator();
        Context context{coordinator_, environment};
        // The view is made and then updated once with the same context, so it reflects the value
        // before first use; the environment is saved for sizeThatFits.
        view_ = current_->makeView(context);
        current_->updateView(*view_, context);
        environment_ = environment;
    }

    std::shared_ptr<panelo::View> view() const override { return view_; }

    void update(const RepresentableHolder& latest, const EnvironmentValues& environment) override {
        // emplace destroys and rebuilds the stored value, so R needs no copy assignment; the cast
        // assumes latest wraps the same R.
        current_.emplace(static_cast<const TypedRepresentableHolder<R>&>(latest).value());
        environment_ = environment;
        Context context{coordinator_, environment};
        current_->updateView(*view_, context);
    }

    // The proposal is the only input, so the context uses the environment saved by the last make
    // or update; without a matching sizeThatFits on R the answer is nullopt.
    std::optional<Size> sizeThatFits(ProposedSize proposal) override {
        if constexpr (requires(const R& r, ProposedSize p, typename R::PlatformView& v, Context& c) {
                          { r.sizeThatFits(p, v, c) } -> std::convertible_to<std::optional<Size>>;
                      }) {
            Context context{coordinator_, environment_};
            return current_->sizeThatFits(proposal, *view_, context);
        } else {
            return std::nullopt;
        }
    }

private:
    std::optional<R> current_{};
    std::shared_ptr<Coordinator> coordinator_{};
    // R must declare PlatformView; makeView's result is kept here and passed by reference to every
    // update.
    std::shared_ptr<typename R::PlatformView> view_{};
    EnvironmentValues environment_{};
};

template <class R>
class TypedRepresentableHolder final : public RepresentableHolder {
public:
    explicit TypedRepresentableHolder(R value) : value_(std::move(value)) {}
    const std::type_info& type() const override { return typeid(R); }
    std::unique_ptr<PlatformViewStorage> make(const EnvironmentValues& environment) const override {
        return std::make_unique<TypedPlatformViewStorage<R>>(value_, environment);
    }
    const R& value() const { return value_; }

private:
    R value_{};
};

}  // namespace detail
}  // namespace penloom::platform::viewdeck
