/*
 * Binds the entity's three public fields to the representation's properties of the same names, and
 * renders their current values as a one-line description.
 */
#include "compose/engine/StructuredQueryEntity.h"

#include "compose/engine/EntityDescription.h"

namespace penloom {

// Each field is bound by its property name string.
StructuredQueryEntity::StructuredQueryEntity(platform::actionset::InstanceInformation information)
    : CustomAppEntityRepresentationBase(std::move(information)),
      isQuestion(property<bool>("isQuestion")),
      pickOne(property<bool>("pickOne")),
      searchTerms(property<std::vector<std::string>>("searchTerms")) {}

// The description lists the fields in a fixed order.
std::string StructuredQueryEntity::description() const {
    return EntityDescription("StructuredQueryEntity")
        .add("isQuestion", isQuestion.value())
        .add("pickOne", pickOne.value())
        .add("searchTerms", searchTerms.value())
        .str();
}

}  // namespace penloom
