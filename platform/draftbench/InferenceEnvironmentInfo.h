// The session library's record of the environment that produced a result:
// the models and tokenizer with their versions, the language it detected and
// its token estimates. Any field may be missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace penloom::platform::draftbench {

struct Language {
    // The language code's identifier, such as "en".
    std::optional<std::string> languageCode;

    friend bool operator==(const Language&, const Language&) = default;
};

struct InferenceEnvironmentInfo {
    std::optional<std::string> baseModelIdentifier;
    std::optional<std::string> baseModelVersion;
    std::optional<std::string> modelIdentifier;
    std::optional<std::string> modelVersion;
    std::optional<std::string> tokenizerIdentifier;
    std::optional<std::string> tokenizerVersion;
    std::optional<std::string> draftModelIdentifier;
    std::optional<std::string> draftModelVersion;
    std::optional<Language> detectedLanguage;
    std::optional<std::int64_t> estimatedInputTokenCount;
    std::optional<std::int64_t> estimatedOutputTokenCount;

    friend bool operator==(const InferenceEnvironmentInfo&, const InferenceEnvironmentInfo&) = default;
};

}  // namespace penloom::platform::draftbench
