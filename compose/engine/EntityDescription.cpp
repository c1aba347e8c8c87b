/*
 * Builds an entity's log text piece by piece: the constructor opens it with "<" and the class
 * name, each add appends a space, the name, "=" and the value, and returns the builder for
 * chaining, and str closes it with ">". Each overload turns its optional value into text, or "nil"
 * when absent, and passes it through addText. Lists are bracketed and comma-joined by joinedList.
 */
#include "compose/engine/EntityDescription.h"

namespace penloom {

EntityDescription::EntityDescription(std::string_view className) : text_("<") { text_ += className; }

EntityDescription& EntityDescription::addText(std::string_view name, std::string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += '=';
    text_ += value;
    return *this;
}

// For example, {"a", "b"} gives [a, b], and an empty list gives [].
std::string EntityDescription::joinedList(const std::vector<std::string>& parts) {
    std::string joined = "[";
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) joined += ", ";
        joined += parts[index];
    }
    return joined + "]";
}

EntityDescription& EntityDescription::add(std::string_view name, const std::optional<bool>& value) {
    // An absent value gives nil; otherwise the value gives true or false.
    return addText(name, !value ? "nil" : *value ? "true" : "false");
}

EntityDescription& EntityDescription::add(std::string_view name, const std::optional<std::string>& value) {
    return addText(name, value ? std::string_view(*value) : std::string_view("nil"));
}

EntityDescription& EntityDescription::add(std::string_view name,
                                          const std::optional<std::vector<std::string>>& value) {
    if (!value) return addText(name, "nil");
    std::vector<std::string> quoted;
    // Each element is wrapped in double quotes as it stands, so {"x"} becomes ["x"].
    for (const auto& text : *value) quoted.push_back("\"" + text + "\"");
    return addText(name, joinedList(quoted));
}

EntityDescription& EntityDescription::add(std::string_view name, const std::optional<SearchResultType>& value) {
    return addText(name, value ? value->caseName() : std::string_view("nil"));
}

EntityDescription& EntityDescription::add(std::string_view name,
                                          const std::optional<platform::actionset::IntentFileRepresentation>& value) {
    return addText(name, value ? value->description() : std::string("nil"));
}

}  // namespace penloom
