/*
 * Binds the indexed-document result's two string properties and two file properties to their keys,
 * and describes the entity by their current values.
 */
#include "compose/engine/SearchGlowfindEntity.h"

#include "compose/engine/EntityDescription.h"

namespace penloom {

using platform::actionset::IntentFileRepresentation;

// The two file properties hold IntentFileRepresentation values rather than strings or entity
// references.
SearchGlowfindEntity::SearchGlowfindEntity(platform::actionset::InstanceInformation information)
    : CustomAppEntityRepresentationBase(std::move(information)),
      documentSource(property<std::string>("documentSource")),
      title(property<std::string>("title")),
      experienceFile(property<IntentFileRepresentation>("experienceFile")),
      encodedSearchableItem(property<IntentFileRepresentation>("encodedSearchableItem")) {}

std::string SearchGlowfindEntity::description() const {
    return EntityDescription("SearchGlowfindEntity")
        .add("documentSource", documentSource.value())
        .add("title", title.value())
        .add("experienceFile", experienceFile.value())
        .add("encodedSearchableItem", encodedSearchableItem.value())
        .str();
}

}  // namespace penloom
