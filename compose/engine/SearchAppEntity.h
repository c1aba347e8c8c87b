// A search tool result that stands for an entity of some app: where an
// answer came from.
#pragma once

#include <string>
#include <string_view>

#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/CustomAppEntityRepresentationBase.h"

namespace penloom {

class SearchAppEntity final : public platform::actionset::CustomAppEntityRepresentationBase {
public:
    static constexpr std::string_view kTypeIdentifier = "SearchAppEntity";
    static constexpr std::string_view kBundleIdentifier = searchToolExtensionIdentifier;

    explicit SearchAppEntity(platform::actionset::InstanceInformation information);

    platform::actionset::EntityProperty<std::string> id;
    platform::actionset::EntityProperty<std::string> bundleId;
    platform::actionset::EntityProperty<std::string> typeId;
    platform::actionset::EntityProperty<std::string> protocolId;

    std::string description() const;
};

}  // namespace penloom
