// One proofreading suggestion.
#include "platform/penloom_host/PLTextSuggestion.h"

namespace penloom::platform::penloom_host {

// Delegates to the five-argument constructor with a fresh random uuid, so a suggestion created
// locally has its own identifier.
PLTextSuggestion::PLTextSuggestion(basalis::TextRange originalRange, std::string replacement,
                                   std::optional<std::string> suggestionCategory,
                                   std::optional<std::string> suggestionDescription)
    : PLTextSuggestion(originalRange, std::move(replacement), std::move(suggestionCategory),
                       std::move(suggestionDescription), basalis::Uuid::random()) {}

// This keeps the peer's uuid, so
// proofreadingSession:didUpdateState:forSuggestionWithUUID:inContext: and the host's updateState
// call can name the same suggestion on both sides. The range is stored as given, without any check
// against the context's text.
PLTextSuggestion::PLTextSuggestion(basalis::TextRange originalRange, std::string replacement,
                                   std::optional<std::string> suggestionCategory,
                                   std::optional<std::string> suggestionDescription, basalis::Uuid uuid)
    : originalRange_(originalRange),
      replacement_(std::move(replacement)),
      suggestionCategory_(std::move(suggestionCategory)),
      suggestionDescription_(std::move(suggestionDescription)),
      uuid_(uuid) {}

}  // namespace penloom::platform::penloom_host
