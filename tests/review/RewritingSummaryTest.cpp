// The summary request: partial summaries appended into the result, with their
// safety classification and environment, never sent to the host.
#include <unistd.h>

#include <deque>

#include <gtest/gtest.h>

#include "platform/draftbench/SummarizationClient.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "service/ModelInfoString.h"
#include "tests/review/RewritingModelFixture.h"

namespace penloom::testing {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace draftbench = platform::draftbench;
namespace host = platform::penloom_host;

// Answers each request with the next script: its partial summaries, then an end or the failure.
class ScriptedSummarizationEngine final : public draftbench::SummarizationEngine {
public:
    // Records each request's arguments so a test can check the text, options and identifier the
    // model sent.
    struct Call {
        std::string text;
        draftbench::TextAssistantSummarizationOptions options;
        std::string requestIdentifier;
    };
    // Its partials are yielded in order, then the stream either fails with failure or finishes
    // normally when failure is null.
    struct Script {
        std::vector<draftbench::TextAssistantPartialSummary> partials;
        std::exception_ptr failure;
    };

    std::vector<Call> calls;
    // Consumed front first, one script per request; a request arriving with none queued gets an
    // empty script, so no partials and a normal finish, which the empty-summary test relies on.
    std::deque<Script> scripts;

    dispatch::AsyncThrowingStream<draftbench::TextAssistantPartialSummary> partialSummaries(
        const std::string& text, const draftbench::TextAssistantSummarizationOptions& options,
        const std::string& requestIdentifier) override {
        calls.push_back({text, options, requestIdentifier});
        // Every partial and the ending are pushed into the continuation before the stream is
        // returned to the caller.
        auto [stream, continuation] = dispatch::AsyncThrowingStream<draftbench::TextAssistantPartialSummary>::makeStream();
        Script script;
        if (!scripts.empty()) {
            script = std::move(scripts.front());
            scripts.pop_front();
        }
        for (auto& partial : script.partials) continuation.yield(std::move(partial));
        if (script.failure) {
            continuation.fail(script.failure);
        } else {
            continuation.finish();
        }
        return std::move(stream);
    }
};

class RewritingSummaryTest : public RewritingModelTest {
protected:
    void SetUp() override {
        RewritingModelTest::SetUp();
        // Summary mode is what routes the run to the summarization engine instead of a rewrite,
        // and the pid set next is what the first test expects back as the request's originating
        // process.
        model->mode.set(Mode::rewrite(RewriteType::summary));
        model->auditedHostPID.set(static_cast<std::int32_t>(::getpid()));
        // The range {7, 16} starts after "Intro. " (7 characters) and spans 16 characters, so the
        // selected text is "The long middle.", which is exactly what the summarizer is expected to
        // receive.
        ctx = context("Intro. The long middle. Outro.", {7, 16});
        host->answerContextsWith({ctx});
    }
    // Declared before the override below, so it is constructed first and the override is built
    // around an existing engine.
    std::shared_ptr<ScriptedSummarizationEngine> summarizer = std::make_shared<ScriptedSummarizationEngine>();
    draftbench::SummarizationEngineOverride summarizerOverride{summarizer};
    std::shared_ptr<PLContext> ctx;
};

// Two partials "The long" and " middle." are expected to be joined into one result, and the safety
// classification and environment carried by the second partial are expected to surface as the
// warning and the model fields checked below.
TEST_F(RewritingSummaryTest, AppendsPartialSummariesWithTheirSafetyAndEnvironment) {
    draftbench::InferenceEnvironmentInfo environment;
    environment.baseModelIdentifier = "base";
    environment.baseModelVersion = "1";
    environment.detectedLanguage = draftbench::Language{"en"};
    environment.estimatedInputTokenCount = 10;
    environment.estimatedOutputTokenCount = 4;
    summarizer->scripts.push_back(
        {{{"The long", std::nullopt, std::nullopt}, {" middle.", draftbench::SummarySafetyClassification{false}, environment}},
         nullptr});

    start();

    ASSERT_EQ(summarizer->calls.size(), 1u);
    EXPECT_EQ(summarizer->calls[0].text, "The long middle.");
    EXPECT_EQ(summarizer->calls[0].options.originatingProcess, draftbench::ClientProcessInfo::make(::getpid()));
    EXPECT_FALSE(summarizer->calls[0].options.useExternalIdeaform);
    // The identifier is generated by the caller and only has to parse as a UUID.
    EXPECT_TRUE(basalis::Uuid::parse(summarizer->calls[0].requestIdentifier));
    // The rephraser engine is still asked for the actual range, as takeaways, but never asked to
    // rewrite.
    EXPECT_EQ(engine->actualRangeCalls.at(0).rewriteType, platform::rephraser::RewriteType::takeaways);
    EXPECT_TRUE(engine->rewriteCalls.empty());

    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "The long middle.");
    EXPECT_EQ(model->inputStringForFeedback.get(), "The long middle.");
    EXPECT_TRUE(model->warnings().contains(Warnings::inputContentWarning()));
    EXPECT_EQ(model->modelInfoString.get(), makeModelInfoString(environment));
    EXPECT_EQ(model->detectedModelLanguage.get(), "en");
    EXPECT_EQ(model->modelPromptTokenCount.get(), basalis::PlainValue(10));
    EXPECT_EQ(model->modelOutputTokenCount.get(), basalis::PlainValue(4));
    // The finished result is filed under the context's UUID, while the host gets no text and no
    // separate warning.
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(ctx->uuid()).plainString(), "The long middle.");
    EXPECT_TRUE(callsOf(host::kCompositionSessionDidReceiveText).empty());
    EXPECT_TRUE(callsOf(host::kShowContentWarningWithTitle).empty()) << "the response page shows its own warning";
}

// No script is queued, so the stream finishes with no partials: no result, no finished entry and
// no error.
TEST_F(RewritingSummaryTest, AnEmptySummaryLeavesNoResult) {
    start();
    EXPECT_FALSE(model->resultAttributedString.get());
    EXPECT_TRUE(model->finishedResultForContextUUID.get().empty());
    EXPECT_FALSE(model->error());
}

// A failure with no partials before it: the client error becomes the model's error in its own
// domain, and the host is told exactly once to end with an error.
TEST_F(RewritingSummaryTest, AFailedSummaryBecomesTheError) {
    summarizer->scripts.push_back(
        {{}, std::make_exception_ptr(draftbench::SummarizationClientError(
                 draftbench::SummarizationClientError::Code::inferenceFailed))});
    start();
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->domain(), draftbench::DBSummarizationClientErrorDomain);
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
}

}  // namespace
}  // namespace penloom::testing
