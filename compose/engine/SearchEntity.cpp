/*
 * Binds one search result's source, type and three entity references to their keys, and describes
 * it by their current values. The includes supply the complete types that the header only
 * forward-declares.
 */
#include "compose/engine/SearchEntity.h"

#include "compose/engine/EntityDescription.h"
#include "compose/engine/SearchAnswerEntity.h"
#include "compose/engine/SearchAppEntity.h"
#include "compose/engine/SearchGlowfindEntity.h"

namespace penloom {

SearchEntity::SearchEntity(platform::actionset::InstanceInformation information)
    : CustomAppEntityRepresentationBase(std::move(information)),
      source(property<std::string>("source")),
      type(property<SearchResultType>("type")),
      appEntity(property<std::shared_ptr<SearchAppEntity>>("appEntity")),
      answer(property<std::shared_ptr<SearchAnswerEntity>>("answer")),
      glowfindResult(property<std::shared_ptr<SearchGlowfindEntity>>("glowfindResult")) {}

// The answer is listed last, after glowfindResult, which differs from the declaration order.
std::string SearchEntity::description() const {
    return EntityDescription("SearchEntity")
        .add("source", source.value())
        .add("type", type.value())
        .add("appEntity", appEntity.value())
        .add("glowfindResult", glowfindResult.value())
        .add("answer", answer.value())
        .str();
}

}  // namespace penloom
