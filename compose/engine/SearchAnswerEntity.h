// An answer the search tool synthesized from the user's data, with the
// results and documents it was built from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"

namespace penloom {

class SearchEntity;

class SearchAnswerEntity final : public platform::actionset::CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "SearchAnswerEntity";
    static constexpr std::string_view kBundleIdentifier = searchToolExtensionIdentifier;

    explicit SearchAnswerEntity(platform::actionset::InstanceInformation information);

    platform::actionset::EntityProperty<std::string> answer;
    platform::actionset::EntityProperty<std::string> dialog;
    platform::actionset::EntityProperty<std::vector<std::shared_ptr<SearchEntity>>> sources;
    platform::actionset::EntityProperty<std::vector<std::string>> documentSources;
    platform::actionset::EntityProperty<std::string> title;

    std::string description() const;
};

}  // namespace penloom
