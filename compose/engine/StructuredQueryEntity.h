// The structured form of a search tool question, built by the program as a
// transient entity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"

namespace penloom {

class StructuredQueryEntity final : public platform::actionset::CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "StructuredQueryEntity";
    static constexpr std::string_view kBundleIdentifier = searchToolExtensionIdentifier;

    explicit StructuredQueryEntity(platform::actionset::InstanceInformation information);

    platform::actionset::EntityProperty<bool> isQuestion;
    platform::actionset::EntityProperty<bool> pickOne;
    platform::actionset::EntityProperty<std::vector<std::string>> searchTerms;

    std::string description() const;
};

}  // namespace penloom
