// The system search tool's action as the program asks for it: a question in,
// a list of search results out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compose/engine/SearchEntity.h"
#include "compose/engine/SearchToolExtension.h"
#include "compose/engine/StructuredQueryEntity.h"
#include "platform/actionset/AppActionRepresentation.h"

namespace penloom {

class SearchTool final : public platform::actionset::AppActionRepresentation {
public:
    static constexpr std::string_view kActionIdentifier = "SearchTool";
    using Output = std::vector<std::shared_ptr<SearchEntity>>;

    SearchTool();

    platform::actionset::IntentParameter<std::string> rawQuery;
    platform::actionset::IntentParameter<std::shared_ptr<StructuredQueryEntity>> structuredQuery;
    platform::actionset::IntentParameter<bool> isFirstToolInvocation;
    platform::actionset::IntentParameter<bool> isSingleStepSearch;
};

}  // namespace penloom
