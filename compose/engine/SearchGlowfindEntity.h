// A search tool result found in the user's indexed documents.
#pragma once

#include <string>
#include <string_view>

#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"
#include "platform/actionset/IntentFileRepresentation.h"

namespace penloom {

// Final, and built only from the instance information the entity system passes in.
class SearchGlowfindEntity final : public platform::actionset::CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "SearchGlowfindEntity";
    // The same bundle identifier that SearchEntity, SearchAppEntity and SearchAnswerEntity
    // declare.
    static constexpr std::string_view kBundleIdentifier = searchToolExtensionIdentifier;

    explicit SearchGlowfindEntity(platform::actionset::InstanceInformation information);

    // The constructor binds each of these to a key spelled like its member name.
    platform::actionset::EntityProperty<std::string> documentSource;
    platform::actionset::EntityProperty<std::string> title;
    // File properties, not strings: the result carries files for the experience and for the
    // encoded searchable item.
    platform::actionset::EntityProperty<platform::actionset::IntentFileRepresentation> experienceFile;
    platform::actionset::EntityProperty<platform::actionset::IntentFileRepresentation> encodedSearchableItem;

    std::string description() const;
};

}  // namespace penloom
