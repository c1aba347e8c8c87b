// How the app-action system names an entity type and shows one entity.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::actionset {

struct TypeDisplayRepresentation {
    std::string name;
    std::optional<std::string> numericFormat;

    friend bool operator==(const TypeDisplayRepresentation&, const TypeDisplayRepresentation&) = default;
};

struct DisplayRepresentation {
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::string> imageName;

    friend bool operator==(const DisplayRepresentation&, const DisplayRepresentation&) = default;
};

}  // namespace penloom::platform::actionset
