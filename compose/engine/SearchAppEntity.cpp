/*
 * Binds the app-entity result's four string properties to their keys and describes the entity by
 * their current values.
 */
#include "compose/engine/SearchAppEntity.h"

#include "compose/engine/EntityDescription.h"

namespace penloom {

SearchAppEntity::SearchAppEntity(platform::actionset::InstanceInformation information)
    : CustomAppEntityRepresentationBase(std::move(information)),
      id(property<std::string>("id")),
      bundleId(property<std::string>("bundleId")),
      typeId(property<std::string>("typeId")),
      protocolId(property<std::string>("protocolId")) {}

// The fields are listed in declaration order, under the type identifier's name.
std::string SearchAppEntity::description() const {
    return EntityDescription("SearchAppEntity")
        .add("id", id.value())
        .add("bundleId", bundleId.value())
        .add("typeId", typeId.value())
        .add("protocolId", protocolId.value())
        .str();
}

}  // namespace penloom
