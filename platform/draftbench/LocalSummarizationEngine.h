// The local summarisation engine: an extractive summary (the highest-scoring
// sentences in their original order) computed on the thread pool and
// streamed sentence by sentence, classified unsafe when the text holds a word of a small deny
// list. Tests can make it fail with any code of the client's error.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>

#include "platform/dispatch/Clock.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/draftbench/SummarizationEngine.h"

namespace penloom::platform::draftbench {

class LocalSummarizationEngine final : public SummarizationEngine {
public:
    struct Settings {
        // Between two partial summaries, on the clock in use (dispatch/Clock.h); none by default.
        dispatch::Clock::Duration pauseBetweenPartials{};
        // Shorter texts fail with inputTooShort, longer ones with inputTooLong.
        std::size_t minimumWords = 25;
        std::size_t maximumWords = 20000;
    };

    // Makes every later request yield `afterElements` partial summaries (all
    // it has, when it has fewer) and then fail with `code`.
    struct InjectedFailure {
        SummarizationClientError::Code code = SummarizationClientError::Code::inferenceFailed;
        std::size_t afterElements = 0;
    };

    LocalSummarizationEngine();
    explicit LocalSummarizationEngine(Settings settings);

    // Thread-safe.
    void injectFailure(InjectedFailure failure);
    void clearInjectedFailure();

    dispatch::AsyncThrowingStream<TextAssistantPartialSummary> partialSummaries(
        const std::string& text, const TextAssistantSummarizationOptions& options,
        const std::string& requestIdentifier) override;

private:
    const Settings settings_;
    std::mutex mutex_;
    std::optional<InjectedFailure> failure_;
};

}  // namespace penloom::platform::draftbench
