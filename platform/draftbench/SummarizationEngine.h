// What stands behind a SummarizationClient: the local engine in programs, a
// scripted one in tests. Called from the main thread.
#pragma once

#include <string>

#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/TextAssistantPartialSummary.h"
#include "platform/draftbench/TextAssistantSummarizationOptions.h"

namespace penloom::platform::draftbench {

class SummarizationEngine {
public:
    virtual ~SummarizationEngine() = default;

    virtual dispatch::AsyncThrowingStream<TextAssistantPartialSummary> partialSummaries(
        const std::string& text, const TextAssistantSummarizationOptions& options,
        const std::string& requestIdentifier) = 0;
};

}  // namespace penloom::platform::draftbench
