// The summarisation client and the engine it is bound to.
#include "platform/draftbench/SummarizationClient.h"

#include <mutex>
#include <utility>

#include "platform/draftbench/LocalSummarizationEngine.h"

namespace penloom::platform::draftbench {

namespace {

// Shared slot behind setEngine and engine(); its mutex guards every read and write of the engine
// pointer, so tests may swap engines while clients are being made on other threads.
struct InstalledEngine {
    std::mutex mutex;
    std::shared_ptr<SummarizationEngine> engine;
};

// A function-local static, so the slot is built on first use and its initialisation is thread-safe
// by the language's rules.
InstalledEngine& installedSummarizer() {
    static InstalledEngine instance;
    return instance;
}

}  // namespace

// Binds to whatever engine() returns now; a later setEngine does not change this client.
SummarizationClient::SummarizationClient() : engine_(engine()) {}

SummarizationClient::SummarizationClient(std::shared_ptr<SummarizationEngine> engine) : engine_(std::move(engine)) {}

void SummarizationClient::setEngine(std::shared_ptr<SummarizationEngine> engine) {
    std::lock_guard lock(installedSummarizer().mutex);
    installedSummarizer().engine = std::move(engine);
}

std::shared_ptr<SummarizationEngine> SummarizationClient::engine() {
    std::lock_guard lock(installedSummarizer().mutex);
    // An empty slot, at first or after setEngine(nullptr), gets a new LocalSummarizationEngine
    // under the lock, so concurrent callers receive the same instance.
    if (!installedSummarizer().engine) installedSummarizer().engine = std::make_shared<LocalSummarizationEngine>();
    return installedSummarizer().engine;
}

dispatch::AsyncThrowingStream<TextAssistantPartialSummary> SummarizationClient::partialSummaries(
    const std::string& text, const TextAssistantSummarizationOptions& options,
    const std::string& requestIdentifier) const {
    // Uses the engine bound at construction, not the one installed now.
    return engine_->partialSummaries(text, options, requestIdentifier);
}

}  // namespace penloom::platform::draftbench
