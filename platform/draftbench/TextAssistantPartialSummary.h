// One element of the summarisation client's stream: text to append to the
// summary so far, with the safety classification and the environment of the
// model that wrote it.
#pragma once

#include <optional>
#include <string>

#include "platform/draftbench/InferenceEnvironmentInfo.h"

namespace penloom::platform::draftbench {

struct SummarySafetyClassification {
    bool isSafe = true;

    friend bool operator==(const SummarySafetyClassification&, const SummarySafetyClassification&) = default;
};

struct TextAssistantPartialSummary {
    std::string content;
    std::optional<SummarySafetyClassification> safetyClassification;
    std::optional<InferenceEnvironmentInfo> inferenceEnvironmentInfo;

    friend bool operator==(const TextAssistantPartialSummary&, const TextAssistantPartialSummary&) = default;
};

}  // namespace penloom::platform::draftbench
