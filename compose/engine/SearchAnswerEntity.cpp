/*
 * Binds each property of the answer entity to its string key through the base class, and describes
 * the entity by the properties' current values.
 */
#include "compose/engine/SearchAnswerEntity.h"

#include "compose/engine/EntityDescription.h"
#include "compose/engine/SearchEntity.h"

namespace penloom {

// Each key is spelled like its member's name, so renaming a member alone leaves its key unchanged.
SearchAnswerEntity::SearchAnswerEntity(platform::actionset::InstanceInformation information)
    : CustomAppEntityRepresentationBase(std::move(information)),
      answer(property<std::string>("answer")),
      dialog(property<std::string>("dialog")),
      sources(property<std::vector<std::shared_ptr<SearchEntity>>>("sources")),
      documentSources(property<std::vector<std::string>>("documentSources")),
      title(property<std::string>("title")) {}

// The fields are listed in declaration order under the type's name.
std::string SearchAnswerEntity::description() const {
    return EntityDescription("SearchAnswerEntity")
        .add("answer", answer.value())
        .add("dialog", dialog.value())
        .add("sources", sources.value())
        .add("documentSources", documentSources.value())
        .add("title", title.value())
        .str();
}

}  // namespace penloom
