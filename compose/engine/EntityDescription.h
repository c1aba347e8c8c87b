// The log form of the search tool's entities: "<ClassName name=value ...>",
// with "nil" for a missing value, Booleans as true/false, strings unchanged,
// string lists as ["a", "b"], entity lists as [<...>, <...>], nested entities
// and files by their own description and result types by their case name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compose/engine/SearchResultType.h"
#include "platform/actionset/IntentFileRepresentation.h"

namespace penloom {

class EntityDescription {
public:
    explicit EntityDescription(std::string_view className);

    EntityDescription& add(std::string_view name, const std::optional<bool>& value);
    EntityDescription& add(std::string_view name, const std::optional<std::string>& value);
    EntityDescription& add(std::string_view name, const std::optional<std::vector<std::string>>& value);
    EntityDescription& add(std::string_view name, const std::optional<SearchResultType>& value);
    EntityDescription& add(std::string_view name, const std::optional<platform::actionset::IntentFileRepresentation>& value);

    template <class Entity>
    EntityDescription& add(std::string_view name, const std::optional<std::shared_ptr<Entity>>& value) {
        return addText(name, value && *value ? (*value)->description() : std::string("nil"));
    }

    template <class Entity>
    EntityDescription& add(std::string_view name, const std::optional<std::vector<std::shared_ptr<Entity>>>& value) {
        if (!value) return addText(name, "nil");
        std::vector<std::string> parts;
        for (const auto& entity : *value) parts.push_back(entity ? entity->description() : "nil");
        return addText(name, joinedList(parts));
    }

    std::string str() const { return text_ + ">"; }

private:
    EntityDescription& addText(std::string_view name, std::string_view value);
    static std::string joinedList(const std::vector<std::string>& parts);

    std::string text_;
};

}  // namespace penloom
