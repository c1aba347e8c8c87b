// A property of an app entity. Its value lives in a box shared by every copy
// of the property, so an entity copied into a view reads what its owner
// writes later through its own copy.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace penloom::platform::actionset {

template <class T>
class EntityProperty {
public:
    EntityProperty() = default;
    explicit EntityProperty(std::optional<std::string> title) : box_(std::make_shared<Box>()) {
        box_->title = std::move(title);
    }

    const std::optional<T>& value() const { return box_->value; }
    void setValue(std::optional<T> value) const { box_->value = std::move(value); }
    const std::optional<std::string>& title() const { return box_->title; }

    bool sharesStorageWith(const EntityProperty& other) const { return box_ == other.box_; }

private:
    struct Box {
        std::optional<std::string> title;
        std::optional<T> value;
    };
    std::shared_ptr<Box> box_ = std::make_shared<Box>();
};

}  // namespace penloom::platform::actionset
