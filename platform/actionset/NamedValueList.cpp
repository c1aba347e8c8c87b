/*
 * Walks the declared entries in order, with each entry's closures reading or writing its shared
 * slot.
 */
#include "platform/actionset/NamedValueList.h"

namespace penloom::platform::actionset {

std::vector<std::string> NamedValueList::names() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

nlohmann::json NamedValueList::encode() const {
    nlohmann::json object = nlohmann::json::object();
    // Two entries with the same name leave the later one's value in the object.
    for (const auto& entry : entries_) object[entry.name] = entry.encode();
    return object;
}

void NamedValueList::decode(const nlohmann::json& object) const {
    // A non-object is rejected before any slot is written; a throw from a later entry leaves
    // earlier slots already set.
    if (!object.is_object()) throw ActionsetError(ActionsetError::Code::invalidOutput, "expected named values");
    for (const auto& entry : entries_) {
        const auto found = object.find(entry.name);
        entry.decode(found == object.end() ? nlohmann::json(nullptr) : *found);
    }
}

}  // namespace penloom::platform::actionset
