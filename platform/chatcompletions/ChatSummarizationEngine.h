// Summaries by the configured model server, each streamed chunk handed on
// as a partial summary.
#pragma once

#include "platform/chatcompletions/ModelSettings.h"
#include "platform/draftbench/SummarizationEngine.h"

namespace penloom::platform::chatcompletions {

class ChatSummarizationEngine final : public draftbench::SummarizationEngine {
public:
    explicit ChatSummarizationEngine(ModelSettings settings) : settings_(std::move(settings)) {}

    dispatch::AsyncThrowingStream<draftbench::TextAssistantPartialSummary> partialSummaries(
        const std::string& text, const draftbench::TextAssistantSummarizationOptions& options,
        const std::string& requestIdentifier) override;

private:
    const ModelSettings settings_;
};

}  // namespace penloom::platform::chatcompletions
