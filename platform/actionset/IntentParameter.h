// A parameter of an action the program asks another bundle to perform.
// Copies share the value, like entity properties.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace penloom::platform::actionset {

template <class T>
class IntentParameter {
public:
    const std::optional<T>& value() const { return *value_; }
    void setValue(std::optional<T> value) const { *value_ = std::move(value); }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace penloom::platform::actionset
