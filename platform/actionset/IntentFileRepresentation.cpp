/*
 * Converts a file representation to and from the JSON object the value coding carries, and formats
 * it for diagnostics. toJson and fromJson round-trip, so a file named "a.txt" with no type becomes
 * {"fileName":"a.txt"} and back.
 */
#include "platform/actionset/IntentFileRepresentation.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace penloom::platform::actionset {

std::string IntentFileRepresentation::description() const {
    return fmt::format("<IntentFileRepresentation fileName={} contentType={}>", fileName,
                       contentType.value_or("nil"));
}

nlohmann::json IntentFileRepresentation::toJson() const {
    nlohmann::json json{{"fileName", fileName}};
    // An absent type leaves the key out rather than writing null.
    if (contentType) json["contentType"] = *contentType;
    return json;
}

std::optional<IntentFileRepresentation> IntentFileRepresentation::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto name = json.find("fileName");
    if (name == json.end() || !name->is_string()) return std::nullopt;
    IntentFileRepresentation file{name->get<std::string>(), std::nullopt};
    // A contentType that is missing or not a string leaves the type empty instead of rejecting the
    // whole object.
    if (const auto type = json.find("contentType"); type != json.end() && type->is_string()) {
        file.contentType = type->get<std::string>();
    }
    return file;
}

}  // namespace penloom::platform::actionset
