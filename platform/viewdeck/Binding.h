// A two-way reference to a value stored elsewhere: view state, a model's
// observable property, an element of a list, or a constant. Reading through a
// binding inside a body counts as reading the storage, so the view follows it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/changewatch/Observed.h"

namespace penloom::platform::viewdeck {

template <class T>
class Binding {
public:
    Binding() : Binding(constant(T{})) {}
    Binding(std::function<T()> get, std::function<void(T)> set) : get_(std::move(get)), set_(std::move(set)) {}

    // A binding that always reads `value` and ignores writes.
    static Binding constant(T value) {
        auto stored = std::make_shared<const T>(std::move(value));
        return Binding([stored] { return *stored; }, [](T) {});
    }

    // A binding to an observable property of a model kept alive by the binding.
    template <class Model, changewatch::ChangePolicy Policy>
    static Binding to(std::shared_ptr<Model> model, changewatch::Observed<T, Policy> Model::*property) {
        return Binding([model, property] { return ((*model).*property).get(); },
                       [model, property](T value) { ((*model).*property).set(std::move(value)); });
    }

    T get() const { return get_(); }
    T operator()() const { return get_(); }
    void set(T value) const { set_(std::move(value)); }

    // A binding to one field of the bound value.
    template <class U, class Whole = T>
        requires std::is_class_v<Whole>
    Binding<U> member(U Whole::*field) const {
        Binding self = *this;
        return Binding<U>([self, field] { return self.get().*field; },
                          [self, field](U value) {
                              T whole = self.get();
                              whole.*field = std::move(value);
                              self.set(std::move(whole));
                          });
    }

    // A binding to element `index` of a bound list.
    template <class U = T>
    Binding<typename U::value_type> element(std::size_t index) const {
        using E = typename U::value_type;
        Binding self = *this;
        return Binding<E>([self, index] { return self.get().at(index); },
                          [self, index](E value) {
                              T whole = self.get();
                              if (index >= whole.size()) return;
                              whole[index] = std::move(value);
                              self.set(std::move(whole));
                          });
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
};

}  // namespace penloom::platform::viewdeck
