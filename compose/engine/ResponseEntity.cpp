/*
 * Supplies the response entity's display forms and its view attribute, all built from the fixed
 * type name and title.
 */
#include "compose/engine/ResponseEntity.h"

#include <string>

namespace penloom {

const platform::actionset::TypeDisplayRepresentation& ResponseEntity::typeDisplayRepresentation() {
    // A function-local static, so it is built once on the first call and then shared by every
    // later call.
    static const platform::actionset::TypeDisplayRepresentation representation{std::string(kTypeDisplayName),
                                                                               std::nullopt};
    return representation;
}

platform::actionset::DisplayRepresentation ResponseEntity::displayRepresentation() const {
    return {std::string(kDisplayTitle), std::nullopt, std::nullopt};
}

std::string ResponseEntity::viewAttribute() const { return std::string(kTypeDisplayName) + " " + id().string(); }

}  // namespace penloom
