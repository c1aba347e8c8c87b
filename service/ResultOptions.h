// The option dictionary the text-composition client returns with every
// result, and its readers: the model information, the input text to quote in
// feedback, the prompt's locale and the token counts. A value of the wrong
// kind under a key reads as missing; no reader fails.
#pragma once

#include <optional>
#include <string>

#include "platform/basalis/PlainValue.h"

namespace penloom {

class ResultOptions {
public:
    ResultOptions() = default;
    ResultOptions(platform::basalis::PlainDictionary values) : values_(std::move(values)) {}

    const platform::basalis::PlainDictionary& values() const { return values_; }

    // The client's own model information when it gives one, else
    // "baseModel:version|model:version" from the four parts (missing parts empty).
    std::string modelInfo() const;
    // Empty when missing.
    std::string userFeedbackInputString() const;
    std::optional<std::string> modelPromptLocale() const;
    // The number object as the client stored it.
    std::optional<platform::basalis::PlainValue> promptTokenCount() const;
    std::optional<platform::basalis::PlainValue> outputTokenCount() const;

    bool operator==(const ResultOptions&) const = default;

private:
    std::optional<std::string> text(std::string_view key) const;
    std::optional<platform::basalis::PlainValue> number(std::string_view key) const;

    platform::basalis::PlainDictionary values_;
};

}  // namespace penloom
