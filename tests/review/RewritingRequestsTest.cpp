// One context's request: the option dictionary of the text-composition
// client, key points, the model's result properties after each element,
// failures of the availability check and of the stream.
#include <limits>

#include <gtest/gtest.h>

#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "tests/review/RewritingModelFixture.h"

namespace penloom::testing {
namespace {

namespace basalis = platform::basalis;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;
using host::NSPenloomResultOptions;

// Looks up one key in an option dictionary. A null result means the request left that option out,
// and the tests use that to check for an option's absence.
const basalis::PlainValue* option(const basalis::PlainDictionary& options, std::string_view key) {
    return basalis::find(options, key);
}

// Fixture whose helper makes one request and returns the options the engine received.
class RewritingRequestTest : public RewritingModelTest {
protected:
    // The options of one request made the way the run loop makes it.
    basalis::PlainDictionary optionsOfRequest(bool isFirstDraft = true) {
        // The selection {0, 14} covers all 14 characters of "One two three.". Each request appends
        // a call to the engine's record, so the last entry belongs to the request just made.
        request(context("One two three.", {0, 14}), isFirstDraft);
        return engine->rewriteCalls.back().options;
    }
};

TEST_F(RewritingRequestTest, OutputFormatFollowsTheAllowedResultOptions) {
    // Each pair maps an allowed result options value to the output format option the request must
    // carry. For example, 4 must become 7, 16 must become 17, and 1 stays 1.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> table{{0, 3}, {1, 1}, {4, 7}, {8, 11}, {12, 15}, {16, 17}};
    for (const auto& [allowed, expected] : table) {
        model->allowedResultOptions.set(NSPenloomResultOptions{allowed});
        const auto options = optionsOfRequest();
        const basalis::PlainValue* format =
            option(options, rephraser::RPTextCompositionAssistantOptionKeyOutputFormatOptions);
        ASSERT_TRUE(format) << "allowed " << allowed;
        EXPECT_EQ(format->unsignedValue(), expected) << "allowed " << allowed;
        // The app process identifier option is checked in every row to show that the dictionary
        // extends the tool model's options rather than starting empty.
        EXPECT_TRUE(option(options, rephraser::RPTextCompositionAssistantOptionKeyAppProcessIdentifier))
            << "the request starts from the tool model's options";
    }
}

TEST_F(RewritingRequestTest, SuppressListMarkersOnlyInlineAndForcedByOption16) {
    // One row per combination: whether inline editing is wanted, the allowed result options,
    // whether inline results include list markers, and the expected suppress-list-markers option
    // (nullopt when it must be absent).
    struct Case {
        bool wantsInline;
        std::uint64_t allowed;
        bool includesMarkers;
        std::optional<bool> expected;
    };
    // Without inline editing the option is absent even with 16 allowed. Inline with 16, it is true
    // even though markers are included. Inline without 16, it is true only when markers are not
    // included.
    for (const Case& c : std::vector<Case>{{false, 16, false, std::nullopt},
                                           {true, 16, true, true},
                                           {true, 0, true, false},
                                           {true, 0, false, true}}) {
        model->wantsInlineEditing.set(c.wantsInline);
        model->allowedResultOptions.set(NSPenloomResultOptions{c.allowed});
        model->includesTextListMarkersInInlineResults.set(c.includesMarkers);
        const auto options = optionsOfRequest();
        const basalis::PlainValue* suppress =
            option(options, rephraser::RPTextCompositionAssistantOptionKeySuppressListMarkers);
        // A missing option maps to nullopt, so the check tells an absent option apart from one set
        // to false.
        EXPECT_EQ(suppress ? suppress->boolean() : std::nullopt, c.expected)
            << "inline " << c.wantsInline << ", allowed " << c.allowed << ", markers " << c.includesMarkers;
    }
}

TEST_F(RewritingRequestTest, InstructionsGoToTheClientAndToTheRequestReport) {
    // An open-ended rewrite with a prompt must pass that prompt both as the instructions option
    // and as the prompt of the resultsRequested report.
    model->mode.set(Mode::rewrite(RewriteType::openEnded, "make it shorter"));
    const auto options = optionsOfRequest();
    const basalis::PlainValue* instructions = option(options, rephraser::RPTextCompositionAssistantOptionKeyInstructions);
    ASSERT_TRUE(instructions);
    EXPECT_EQ(*instructions->text(), "make it shorter");
    EXPECT_EQ(analytics->last("resultsRequested")->prompt, "make it shorter");

    // A friendly rewrite has no prompt, so the instructions option must be absent and the report's
    // prompt must be nullopt, not an empty string.
    model->mode.set(Mode::rewrite(RewriteType::friendly));
    EXPECT_FALSE(option(optionsOfRequest(), rephraser::RPTextCompositionAssistantOptionKeyInstructions) != nullptr);
    EXPECT_EQ(analytics->last("resultsRequested")->prompt, std::nullopt);
}

TEST_F(RewritingRequestTest, LaterDraftsOfSeededTypesCarryAFreshSeed) {
    // Sets the rewrite type, makes one request, and returns the seed option, or nullopt when the
    // request has none.
    const auto seedOf = [&](RewriteType type, bool isFirstDraft) -> std::optional<std::int64_t> {
        model->mode.set(Mode::rewrite(type));
        const auto options = optionsOfRequest(isFirstDraft);
        const basalis::PlainValue* seed = option(options, rephraser::RPTextCompositionAssistantOptionKeySeed);
        return seed ? seed->integerValue() : std::nullopt;
    };
    // For these five types a first draft has no seed. Each later draft gets one in [0, max int64),
    // and two later drafts in a row must differ.
    for (RewriteType type : {RewriteType::magic, RewriteType::concise, RewriteType::friendly, RewriteType::professional,
                             RewriteType::openEnded}) {
        EXPECT_FALSE(seedOf(type, true)) << "first draft of type " << static_cast<int>(type);
        const auto first = seedOf(type, false);
        const auto second = seedOf(type, false);
        ASSERT_TRUE(first && second) << "later draft of type " << static_cast<int>(type);
        EXPECT_GE(*first, 0);
        EXPECT_LT(*first, std::numeric_limits<std::int64_t>::max());
        EXPECT_NE(*first, *second) << "two later drafts draw independent seeds";
    }
    // Proofread, list and table requests never carry a seed, even for a later draft.
    for (RewriteType type : {RewriteType::proofread, RewriteType::list, RewriteType::table}) {
        EXPECT_FALSE(seedOf(type, false)) << "type " << static_cast<int>(type);
    }
}

TEST_F(RewritingRequestTest, EachElementUpdatesTheResultAndItsInformation) {
    // A single partial element whose dictionary carries the model information. Each entry must
    // land on its own model property and in the resultsGenerated report.
    rewritesTo({partial("One.", {0, 14},
                        {{std::string(rephraser::RPTextCompositionAssistantOptionKeyModelInfo), "base:1|model:2"},
                         {std::string(rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString), "One two three."},
                         {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale), "en_US"},
                         {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelPromptTokenCount), 12},
                         {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelOutputTokenCount), 3},
                         {std::string(rephraser::RPTextCompositionAssistantOptionKeyContentWarning), 2}})});
    auto ctx = context("One two three.", {0, 14});
    request(ctx, true);

    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "One.");
    EXPECT_EQ(model->modelInfoString.get(), "base:1|model:2");
    EXPECT_EQ(model->inputStringForFeedback.get(), "One two three.");
    EXPECT_EQ(model->detectedModelLanguage.get(), "en_US");
    // Token counts are kept as plain values, so they compare against PlainValue(12) and
    // PlainValue(3), not against raw integers.
    EXPECT_EQ(model->modelPromptTokenCount.get(), basalis::PlainValue(12));
    EXPECT_EQ(model->modelOutputTokenCount.get(), basalis::PlainValue(3));
    // The content warning value 2 in the element is expected to become the output content warning.
    EXPECT_EQ(model->warnings(), Warnings::outputContentWarning());
    // The finished result is stored under the context's uuid, so the lookup uses the same context
    // that was requested.
    EXPECT_EQ(model->finishedResultForContextUUID.get().at(ctx->uuid()).plainString(), "One.");
    const AnalyticsReport* generated = analytics->last("resultsGenerated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->resultText, "One.");
    EXPECT_EQ(generated->modelInfo, "base:1|model:2");
}

TEST_F(RewritingRequestTest, KeyPointsUseOnlyTheToolOptionsAndNeverReachTheHost) {
    // For key points the engine gets the takeaways rewrite type, both for the rewrite and for the
    // range look-up.
    model->mode.set(Mode::rewrite(RewriteType::keyPoints));
    host->answerContextsWith({context("First point. Second point.", {0, 26})});
    rewritesTo({partial("- First", {0, 13}), partial("- Second", {13, 13})});

    start();

    ASSERT_EQ(engine->rewriteCalls.size(), 1u);
    EXPECT_EQ(engine->rewriteCalls[0].rewriteType, rephraser::RewriteType::takeaways);
    // The options must equal the model's assistant options exactly, with no request-specific keys
    // added.
    EXPECT_EQ(engine->rewriteCalls[0].options, model->assistantOptions());
    EXPECT_EQ(engine->actualRangeCalls.at(0).rewriteType, rephraser::RewriteType::takeaways);
    // No text goes to the host during a key points run.
    EXPECT_TRUE(callsOf(host::kCompositionSessionDidReceiveText).empty());
    // The two partials are joined in order into "- First- Second". The result range {0, 26} is the
    // union of {0, 13} and {13, 13}.
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "- First- Second");
    EXPECT_EQ(model->resultAttributedStringRange.get(), (TextRange{0, 26}));
}

TEST_F(RewritingRequestTest, AFailingStreamEndsTheSessionAtOnceAndKeepsWhatItGave) {
    auto ctx = context("One two three.", {0, 14});
    host->answerContextsWith({ctx});
    // The stream yields "One" and then throws a model execution error.
    rewritesTo({partial("One", {0, 3})},
               std::make_exception_ptr(rephraser::RephraserError(rephraser::RephraserErrorCode::modelExecution)));

    start();

    const auto ended = callsOf(host::kEndPenloomWithError);
    // The session ends exactly once, with an error in the rephraser domain whose code is 3.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].error->domain(), rephraser::RPTextCompositionAssistantErrorDomain);
    EXPECT_EQ(ended[0].error->code(), 3);
    // The partial text already produced stays as the result, but no finished result is recorded
    // for the context.
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "One");
    EXPECT_TRUE(model->finishedResultForContextUUID.get().empty());
    // Every text the host received is marked unfinished.
    for (const auto& call : callsOf(host::kCompositionSessionDidReceiveText)) EXPECT_EQ(call.flag, false);
    EXPECT_EQ(analytics->last("resultsFailed")->error->code(), 3);
    // Processing is still on because ending the session cancelled the run before it could switch
    // processing off.
    EXPECT_TRUE(model->processing.get()) << "the end cancelled the run before processing was turned off";
}

TEST_F(RewritingRequestTest, RestrictedModelsFailBeforeAnythingIsRequested) {
    // Marking the product as policy-limited makes the availability check fail.
    platform::cognigate::CognigateAvailability::setAvailability(
        std::string(productIdentifier),
        platform::cognigate::RestrictionInfo{{platform::cognigate::RestrictionReason::policyLimited}});
    request(context("One two three.", {0, 14}), true);

    // The engine is never called and the model's error has code 2.
    EXPECT_TRUE(engine->rewriteCalls.empty());
    ASSERT_TRUE(model->error());
    EXPECT_EQ(model->error()->code(), 2);
}

TEST_F(RewritingRequestTest, ASensitiveContentFailureIsHandedOverInsteadOfShown) {
    host->answerContextsWith({context("One two three.", {0, 14})});
    // The stream fails at once with a sensitive content error and produces no elements.
    rewritesTo({}, std::make_exception_ptr(rephraser::RephraserError(rephraser::RephraserErrorCode::sensitiveContent)));

    start();

    // The failure turns into an active hand-off rather than an error. The session does not end,
    // and only a handoffRequested report is made, not resultsFailed.
    EXPECT_EQ(model->handoffState.get(), HandoffState::active);
    EXPECT_FALSE(model->error());
    EXPECT_TRUE(callsOf(host::kEndPenloomWithError).empty());
    ASSERT_TRUE(analytics->last("handoffRequested"));
    EXPECT_FALSE(analytics->last("resultsFailed"));

    // The session stays open for the hand-off alert; a new draft the user asks for instead starts afresh.
    start(false);
    // The new draft sets the hand-off back to inactive. Its last text reaches the host marked as
    // finished.
    EXPECT_EQ(model->handoffState.get(), HandoffState::inactive);
    EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).back().flag, true);
}

}  // namespace
}  // namespace penloom::testing
