// The summarisation client: a summary of a text as a stream of partial
// summaries, each text to append. Make a new client for every request; each
// is bound to the engine installed when it was made (the local engine unless
// a test installed another). A failure ends the stream with a
// SummarizationClientError.
#pragma once

#include <memory>
#include <string>

#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/SummarizationEngine.h"
#include "platform/draftbench/TextAssistantPartialSummary.h"
#include "platform/draftbench/TextAssistantSummarizationOptions.h"

namespace penloom::platform::draftbench {

class SummarizationClient {
public:
    SummarizationClient();
    explicit SummarizationClient(std::shared_ptr<SummarizationEngine> engine);

    // `text` in UTF-8; `requestIdentifier` names the request in logs.
    dispatch::AsyncThrowingStream<TextAssistantPartialSummary> partialSummaries(
        const std::string& text, const TextAssistantSummarizationOptions& options,
        const std::string& requestIdentifier) const;

    // The engine new clients use; nullptr restores the local engine. Thread-safe.
    static void setEngine(std::shared_ptr<SummarizationEngine> engine);
    static std::shared_ptr<SummarizationEngine> engine();

private:
    std::shared_ptr<SummarizationEngine> engine_;
};

// Installs an engine for the lifetime of this object (tests).
class SummarizationEngineOverride {
public:
    explicit SummarizationEngineOverride(std::shared_ptr<SummarizationEngine> engine) {
        SummarizationClient::setEngine(std::move(engine));
    }
    ~SummarizationEngineOverride() { SummarizationClient::setEngine(nullptr); }
    SummarizationEngineOverride(const SummarizationEngineOverride&) = delete;
    SummarizationEngineOverride& operator=(const SummarizationEngineOverride&) = delete;
};

}  // namespace penloom::platform::draftbench
