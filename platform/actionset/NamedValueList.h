// The named values of an entity or an action, in declaration order, as the
// library carries them: a JSON object from name to value, null for no value.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/actionset/EntityValueCoding.h"

namespace penloom::platform::actionset {

class NamedValueList {
public:
    // `slot` is a handle on shared storage (an entity property or an intent
    // parameter): a copy kept here reads and writes the same value.
    template <class T, class Slot>
    void add(std::string name, Slot slot) {
        entries_.push_back(Entry{
            std::move(name),
            [slot] { return slot.value() ? EntityValueCoding<T>::encode(*slot.value()) : nlohmann::json(nullptr); },
            [slot](const nlohmann::json& json) {
                slot.setValue(json.is_null() ? std::nullopt : EntityValueCoding<T>::decode(json));
            },
        });
    }

    std::vector<std::string> names() const;
    nlohmann::json encode() const;
    // A missing name is no value; names not declared are ignored. Throws
    // ActionsetError when a value does not fit its declared type.
    void decode(const nlohmann::json& object) const;

private:
    struct Entry {
        std::string name;
        std::function<nlohmann::json()> encode;
        std::function<void(const nlohmann::json&)> decode;
    };
    std::vector<Entry> entries_;
};

}  // namespace penloom::platform::actionset
