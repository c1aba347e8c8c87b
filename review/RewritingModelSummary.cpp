// The summary request of the rewriting model: the context's text goes to the
// summarisation client, whose partial summaries are appended into the result.
// Summaries never go into the host's text.
#include "review/RewritingModel.h"

#include "platform/draftbench/SummarizationClient.h"
#include "service/ModelInfoString.h"

namespace penloom {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace draftbench = platform::draftbench;

asio::awaitable<void> RewritingModel::runSummaryRequest(std::shared_ptr<PLContext> context) {
    // The plain text of the context's range is sent to the summariser and kept as the feedback
    // input before the request starts.
    const std::string input = context->attributedText().attributedSubstring(context->range()).plainString();
    inputStringForFeedback.set(input);
    if (auto analytics = analyticsInstance.get()) {
        analytics->reportResultsRequested(currentMode(), std::nullopt, std::nullopt, std::nullopt);
    }

    draftbench::TextAssistantSummarizationOptions options;
    options.source = draftbench::TextAssistantSummarizationOptions::Source::textAssistant;
    options.useExternalIdeaform = false;
    // Without a known host process the request goes out without an originating process.
    if (const auto& pid = auditedHostPID.get()) options.originatingProcess = draftbench::ClientProcessInfo::make(*pid);
    const draftbench::SummarizationClient client;
    // Each request is tagged with a fresh random UUID string.
    auto stream = client.partialSummaries(input, options, basalis::Uuid::random().string());

    std::string summary;
    // Only this request's own result is stored for the context, never an earlier context's.
    bool receivedElement = false;
    try {
        while (std::optional<draftbench::TextAssistantPartialSummary> partial = co_await stream.next()) {
            if (co_await dispatch::isTaskCancelled()) co_return;
            receivedElement = true;
            // Only a partial classified as unsafe adds the input content warning. A partial with
            // no classification adds nothing.
            if (partial->safetyClassification && !partial->safetyClassification->isSafe) {
                setWarnings(warnings() | Warnings::inputContentWarning());
            }
            // Partials are appended, not replaced. For example, "The cat" followed by " sat" gives
            // "The cat sat", and the whole text so far is stored as the result after each partial.
            summary += partial->content;
            const std::optional<draftbench::InferenceEnvironmentInfo>& environment = partial->inferenceEnvironmentInfo;
            // Model info, language and token counts follow the latest partial. A partial without
            // environment info clears them to no value.
            modelInfoString.set(makeModelInfoString(environment));
            resultAttributedString.set(AttributedString(summary));
            detectedModelLanguage.set(environment && environment->detectedLanguage
                                          ? environment->detectedLanguage->languageCode
                                          : std::nullopt);
            const auto number = [](const std::optional<std::int64_t>& count) {
                return count ? std::optional(basalis::PlainValue(*count)) : std::nullopt;
            };
            modelPromptTokenCount.set(environment ? number(environment->estimatedInputTokenCount) : std::nullopt);
            modelOutputTokenCount.set(environment ? number(environment->estimatedOutputTokenCount) : std::nullopt);
        }
    } catch (const dispatch::CancellationError&) {
        throw;
    } catch (...) {
        requestFailed(std::current_exception());
        co_return;
    }

    // When no text arrived, the result is left as it was. Recording it for the context below still
    // requires this run to have received a partial.
    if (!summary.empty()) resultAttributedString.set(AttributedString(summary));
    reportResultsGenerated();
    if (const auto& result = resultAttributedString.get(); result && receivedElement) {
        finishedResultForContextUUID.modify([&](auto& results) { results.insert_or_assign(context->uuid(), *result); });
    }
}

}  // namespace penloom
