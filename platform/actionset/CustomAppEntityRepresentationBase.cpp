/*
 * Makes fresh transient instance information, writes an entity in the library's wire form, and
 * checks a wire form before an entity is built from it. `decodeRepresentation` relies on this
 * check having found an object under "properties".
 */
#include "platform/actionset/CustomAppEntityRepresentationBase.h"

#include "platform/actionset/ActionsetError.h"
#include "platform/basalis/Uuid.h"

namespace penloom::platform::actionset {

InstanceInformation InstanceInformation::fresh(std::string typeIdentifier) {
    // Each fresh instance gets a random UUID string as its identifier and is marked transient.
    return InstanceInformation{std::move(typeIdentifier), basalis::Uuid::random().string(), true};
}

nlohmann::json CustomAppEntityRepresentationBase::encode() const {
    return {
        {"typeIdentifier", information_.typeIdentifier},
        {"identifier", information_.identifier},
        {"transient", information_.isTransient},
        {"properties", properties_.encode()},
    };
}

InstanceInformation CustomAppEntityRepresentationBase::instanceInformation(const nlohmann::json& json,
                                                                           std::string_view typeIdentifier) {
    // Every failure throws `invalidOutput` with the expected type identifier in the message.
    const auto fail = [&](const char* what) {
        throw ActionsetError(ActionsetError::Code::invalidOutput,
                             std::string("entity of type ") + std::string(typeIdentifier) + ": " + what);
    };
    if (!json.is_object()) fail("not an object");
    const auto type = json.find("typeIdentifier");
    // The type identifier must match exactly; a missing or non-string value also fails.
    if (type == json.end() || !type->is_string() || type->get<std::string>() != typeIdentifier) fail("wrong type");
    const auto identifier = json.find("identifier");
    if (identifier == json.end() || !identifier->is_string()) fail("no identifier");
    const auto properties = json.find("properties");
    if (properties == json.end() || !properties->is_object()) fail("no properties");
    const auto transient = json.find("transient");
    // "transient" is optional: it counts only when present and boolean, and otherwise reads as
    // false. The type identifier is taken from the argument, which the check above has proved
    // equal to the stored one.
    return InstanceInformation{std::string(typeIdentifier), identifier->get<std::string>(),
                               transient != json.end() && transient->is_boolean() && transient->get<bool>()};
}

}  // namespace penloom::platform::actionset
