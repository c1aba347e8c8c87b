// One result of the system search tool. Only results of type `answer` carry
// an answer entity that the personal-information search reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "compose/engine/SearchResultType.h"
#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"

namespace penloom {

class SearchAnswerEntity;
class SearchAppEntity;
class SearchGlowfindEntity;

class SearchEntity final : public platform::actionset::CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "SearchEntity";
    static constexpr std::string_view kBundleIdentifier = searchToolExtensionIdentifier;

    explicit SearchEntity(platform::actionset::InstanceInformation information);

    platform::actionset::EntityProperty<std::string> source;
    platform::actionset::EntityProperty<SearchResultType> type;
    platform::actionset::EntityProperty<std::shared_ptr<SearchAppEntity>> appEntity;
    platform::actionset::EntityProperty<std::shared_ptr<SearchAnswerEntity>> answer;
    platform::actionset::EntityProperty<std::shared_ptr<SearchGlowfindEntity>> glowfindResult;

    std::string description() const;
};

}  // namespace penloom
