// The system's search tool: answers a question from the user's own data (see
// PersonalData.h). It takes the parameters of the action "SearchTool" and
// answers with a list of search results, one "answer" result per distinct
// answer text, each naming the records it came from as "appEntity" sources.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/actionset/ActionHandlers.h"

namespace penloom::platform::actionset {

inline constexpr std::string_view kSystemSearchToolBundleIdentifier = "org.penloom.system.SearchToolExtension";
inline constexpr std::string_view kSystemSearchToolActionIdentifier = "SearchTool";

// Reads the question from the structured query's search terms, else from
// "rawQuery". A record answers when the question names it (or, for the
// user's own records, asks with "my" or "your") and asks for one of its
// fields; records named outright win over the user's own.
nlohmann::json performSystemSearch(const ActionRequest& request);

}  // namespace penloom::platform::actionset
