/*
 * Registers the search tool action's four parameters by name, under the search tool extension's
 * bundle and the action identifier.
 */
#include "compose/engine/SearchTool.h"

namespace penloom {

SearchTool::SearchTool()
    : AppActionRepresentation(std::string(searchToolExtensionIdentifier), std::string(kActionIdentifier)),
      rawQuery(parameter<std::string>("rawQuery")),
      structuredQuery(parameter<std::shared_ptr<StructuredQueryEntity>>("structuredQuery")),
      isFirstToolInvocation(parameter<bool>("isFirstToolInvocation")),
      isSingleStepSearch(parameter<bool>("isSingleStepSearch")) {}

}  // namespace penloom
