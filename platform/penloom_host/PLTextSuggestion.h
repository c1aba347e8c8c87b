// One proofreading suggestion: a replacement for a range of a context's text
// (UTF-16 units), with an optional category and description. The host marks
// it in its text and reports its review state by its uuid.
#pragma once

#include <optional>
#include <string>

#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"

namespace penloom::platform::penloom_host {

class PLTextSuggestion {
public:
    // initWithOriginalRange:replacement:suggestionCategory:suggestionDescription:
    // with a new identifier.
    PLTextSuggestion(basalis::TextRange originalRange, std::string replacement,
                     std::optional<std::string> suggestionCategory, std::optional<std::string> suggestionDescription);
    // A suggestion as it arrives from the peer.
    PLTextSuggestion(basalis::TextRange originalRange, std::string replacement,
                     std::optional<std::string> suggestionCategory, std::optional<std::string> suggestionDescription,
                     basalis::Uuid uuid);

    basalis::TextRange originalRange() const { return originalRange_; }
    const std::string& replacement() const { return replacement_; }
    const std::optional<std::string>& suggestionCategory() const { return suggestionCategory_; }
    const std::optional<std::string>& suggestionDescription() const { return suggestionDescription_; }
    const basalis::Uuid& uuid() const { return uuid_; }

private:
    basalis::TextRange originalRange_;
    std::string replacement_;
    std::optional<std::string> suggestionCategory_;
    std::optional<std::string> suggestionDescription_;
    basalis::Uuid uuid_;
};

}  // namespace penloom::platform::penloom_host
