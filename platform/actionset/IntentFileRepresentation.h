// A file handed between an action and its caller: its name and its content
// type. The local tools hand over no file contents.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace penloom::platform::actionset {

struct IntentFileRepresentation {
    std::string fileName;
    std::optional<std::string> contentType;

    // "<IntentFileRepresentation fileName=... contentType=...>", "nil" for no type.
    std::string description() const;

    nlohmann::json toJson() const;
    // Nothing unless `json` is an object with a string "fileName".
    static std::optional<IntentFileRepresentation> fromJson(const nlohmann::json& json);

    friend bool operator==(const IntentFileRepresentation&, const IntentFileRepresentation&) = default;
};

}  // namespace penloom::platform::actionset
