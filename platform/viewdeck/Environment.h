// Environment values flow from a node to everything below it: named values
// declared as keys (a type with `Value` and `defaultValue()`), typed objects
// such as the root model, and the toolkit's own values (enabled state, colour
// scheme, dismiss action, button and label styles). A copy is cheap: values are
// kept in a shared chain that edits only extend.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/viewdeck/Color.h"

namespace penloom::platform::viewdeck {

class ButtonStyle;
class LabelStyle;

// The action that closes the presentation a view is in (a popover, the panel);
// does nothing where there is nothing to close.
class DismissAction {
public:
    DismissAction() = default;
    explicit DismissAction(std::function<void()> action) : action_(std::move(action)) {}
    void operator()() const {
        if (action_) action_();
    }

private:
    std::function<void()> action_{};
};

struct IsEnabledKey {
    using Value = bool;
    static bool defaultValue() { return true; }
};
struct ColorSchemeKey {
    using Value = ColorScheme;
    static ColorScheme defaultValue() { return ColorScheme::light; }
};
struct DismissKey {
    using Value = DismissAction;
    static DismissAction defaultValue() { return {}; }
};
struct ButtonStyleKey {
    using Value = std::shared_ptr<const ButtonStyle>;
    static Value defaultValue() { return nullptr; }
};
struct LabelStyleKey {
    using Value = std::shared_ptr<const LabelStyle>;
    static Value defaultValue() { return nullptr; }
};

class EnvironmentValues {
public:
    template <class Key>
    typename Key::Value get() const {
        if (const auto* value = static_cast<const typename Key::Value*>(find(typeid(Key)))) return *value;
        return Key::defaultValue();
    }
    template <class Key>
    void set(typename Key::Value value) {
        push(typeid(Key), std::make_shared<const typename Key::Value>(std::move(value)));
    }

    // A typed object (e.g. a model); nullptr when none was provided above.
    template <class T>
    std::shared_ptr<T> object() const {
        if (const auto* value = static_cast<const std::shared_ptr<T>*>(find(typeid(ObjectTag<T>)))) return *value;
        return nullptr;
    }
    template <class T>
    void setObject(std::shared_ptr<T> object) {
        push(typeid(ObjectTag<T>), std::make_shared<const std::shared_ptr<T>>(std::move(object)));
    }

    bool isEnabled() const { return get<IsEnabledKey>(); }
    ColorScheme colorScheme() const { return get<ColorSchemeKey>(); }
    DismissAction dismiss() const { return get<DismissKey>(); }

private:
    template <class T>
    struct ObjectTag {};

    struct Entry {
        std::type_index key;
        std::shared_ptr<const void> value{};
        std::shared_ptr<const Entry> next{};
    };

    const void* find(std::type_index key) const {
        for (const Entry* e = head_.get(); e; e = e->next.get()) {
            if (e->key == key) return e->value.get();
        }
        return nullptr;
    }
    void push(std::type_index key, std::shared_ptr<const void> value) {
        head_ = std::make_shared<const Entry>(Entry{key, std::move(value), head_});
    }

    std::shared_ptr<const Entry> head_{};
};

}  // namespace penloom::platform::viewdeck
