// The proofreading model against a recording host and a scripted review: how
// a pass opens, what reaches the host from each review element, how failures
// end the session or hand it off, the review states with their echo to the
// host, navigation and the feedback text.
#include "review/ProofreadingModel.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "service/DocumentLengthLimit.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"
#include "service/ServiceErrorCode.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace cognigate = platform::cognigate;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
namespace oslog = platform::oslog;
namespace rephraser = platform::rephraser;
using basalis::PlainDictionary;
using basalis::PlainList;
using basalis::PlainValue;
using basalis::TextRange;
using State = host::PLTextSuggestionState;

// Records each report as one line.
class RecordingAnalytics final : public PenloomAnalyticsProtocol {
public:
    // One line per analytics report, in call order, so a test can compare the whole sequence at
    // once.
    std::vector<std::string> reports;
    // The warnings from each batch-style results report, one entry per report, so tests can see
    // how the flags build up over a pass.
    std::vector<Warnings> generatedWarnings;

    // The reports below whose arguments no test checks are empty, so they add no line to
    // `reports`.
    void reportButtonTapped(std::string_view) override {}
    void reportInclusionPolicyChanged(InclusionPolicy) override {}
    void reportSuggestionChosen(std::optional<std::string>, std::optional<std::vector<std::string>>) override {}
    void reportAttachmentsModified(std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::string>) override {}
    void reportSlotFormShown(const std::vector<Slot>&) override {}
    void reportSlotFormCompleted(bool, const std::vector<Slot>&) override {}
    // Writes just "requested" only when the mode is proofread and neither a prompt nor an
    // inclusion policy was passed; anything else adds a suffix, so an exact match on "requested"
    // also checks those arguments.
    void reportResultsRequested(const Mode& mode, std::optional<std::string> prompt, std::optional<std::string>,
                                std::optional<InclusionPolicy> policy) override {
        reports.push_back(std::string("requested") + (mode == Mode::proofread() ? "" : " wrong mode") +
                          (prompt || policy ? " with prompt" : ""));
    }
    void reportActionSelected(const Mode&, const std::optional<host::PLContextList>&, bool) override {
        reports.push_back("actionSelected");
    }
    // The batch overload: the tests expect one "generated" line per review element, even for an
    // element with no suggestions.
    void reportResultsGenerated(const ResultOptions&, const Mode&, Warnings warnings) override {
        reports.push_back("generated");
        generatedWarnings.push_back(warnings);
    }
    // The overload that carries a text result gets its own line, so a proofreading pass that
    // reported through it would show up as a mismatch.
    void reportResultsGenerated(const std::string&, const Mode&, Warnings, std::optional<std::string>,
                                std::optional<std::string>, std::optional<PlainValue>,
                                std::optional<PlainValue>) override {
        reports.push_back("generated with text");
    }
    // The error is bridged to a domain and a code, e.g. "failed org.penloom.service 1" when the
    // context reply is empty, or "failed RPTextCompositionAssistantErrorDomain 35" for a
    // sensitive-content range failure.
    void reportResultsFailed(std::exception_ptr error, const Mode&) override {
        const basalis::Error bridged = bridgedError(error);
        reports.push_back("failed " + bridged.domain() + " " + std::to_string(bridged.code()));
    }
    void reportResultsAccepted(std::string_view) override {}
    // The handoff line carries the feature model's name, which the tests compare with
    // `partnerLLMDisplayName()`.
    void reportHandoffRequested(const std::string& featureModel, const Mode&) override {
        reports.push_back("handoffRequested " + featureModel);
    }
    void reportHandoffStarted() override {}
};

// Builds one grammar-detail dictionary. The range, category and description keys are left out when
// not given, and `corrections` is any value, so tests can feed a missing range or a correction
// value that is not a list.
PlainDictionary detail(std::optional<TextRange> range, PlainValue corrections,
                       std::optional<PlainValue> category = std::nullopt,
                       std::optional<PlainValue> description = std::nullopt) {
    PlainDictionary values;
    if (range) values.emplace(std::string(rephraser::NSGrammarRange), *range);
    values.emplace(std::string(rephraser::NSGrammarCorrections), std::move(corrections));
    if (category) values.emplace(std::string(rephraser::NSGrammarUserCategory), *category);
    if (description) values.emplace(std::string(rephraser::NSGrammarUserDescription), *description);
    return values;
}

// One text correction with a Spelling category and a description. Its location counts from the
// start of the enclosing grammar result: `fix(30, 3, ...)` inside `grammar({10, 40}, ...)` reaches
// the host at 10 + 30 = 40.
PlainDictionary fix(std::size_t location, std::size_t length, std::string replacement) {
    return detail(TextRange{location, length}, PlainList{PlainValue(std::move(replacement))}, "Spelling",
                  "Check the spelling.");
}

// Wraps the details in a result typed as grammar; a test retypes one as spelling to show that only
// grammar results are used.
rephraser::TextCheckingResult grammar(TextRange range, std::vector<PlainDictionary> details) {
    rephraser::TextCheckingResult result{rephraser::TextCheckingType::grammar, range, {}};
    for (auto& entry : details) result.grammarDetails.emplace_back(std::move(entry));
    return result;
}

// `insert_or_assign` makes the `finished` argument win over any finished key already in
// `information`. The host receives this value as the call's flag.
rephraser::ReviewStreamElement element(std::vector<rephraser::TextCheckingResult> results, TextRange processed,
                                       bool finished, PlainDictionary information = {}) {
    information.insert_or_assign(std::string(rephraser::RPTextCompositionClientFinishedKey), finished);
    return {std::move(results), processed, std::move(information)};
}

using ReviewScript = testing::ScriptedRephraserEngine::ReviewScript;

// A scripted review: the engine delivers `elements` in order and then raises `failure`, if one is
// set, in place of a normal end.
ReviewScript review(std::vector<rephraser::ReviewStreamElement> elements, std::exception_ptr failure = nullptr) {
    ReviewScript script;
    script.elements = std::move(elements);
    script.failure = std::move(failure);
    return script;
}

// The same sensitive-content error is handed off when the review stream raises it, but ends the
// session (code 35) when the range request raises it.
std::exception_ptr sensitiveContent() {
    return std::make_exception_ptr(rephraser::RephraserError(rephraser::RephraserErrorCode::sensitiveContent));
}

// A review stream the test feeds itself.
ReviewScript heldReview() {
    // With `hold` set, the engine delivers nothing by itself. The test drives the stream through
    // `heldReviews` with `yield` and `finish`.
    ReviewScript script;
    script.hold = true;
    return script;
}

// Just the replacement texts, in list order, so sorting can be checked with one comparison.
std::vector<std::string> replacements(const host::PLTextSuggestionList& list) {
    std::vector<std::string> texts;
    for (const auto& suggestion : list) texts.push_back(suggestion->replacement());
    return texts;
}

// Just the start locations, in list order, in the host's coordinates.
std::vector<std::size_t> locations(const host::PLTextSuggestionList& list) {
    std::vector<std::size_t> values;
    for (const auto& suggestion : list) values.push_back(suggestion->originalRange().location);
    return values;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ProofreadingModelTest : public ::testing::Test {
protected:
    // Every test starts with one host context covering the whole sample text, proofread mode and
    // recording analytics. The delegate must be set before any pass is spawned, or `proofread()`
    // only logs that it is missing.
    void SetUp() override {
        resetPlatform();
        host->answerContextsWith({context});
        model->penloomDelegate = host;
        model->mode.set(Mode::proofread());
        model->analyticsInstance.set(analytics);
    }
    // The platform is reset after each test as well, so an availability restriction or Velloran
    // setting made by one case does not reach the next.
    void TearDown() override { resetPlatform(); }

    // Clears scripted availability restrictions and allows Velloran again, the state every case
    // assumes unless it sets its own.
    static void resetPlatform() {
        cognigate::CognigateAvailability::reset();
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
    }

    // Runs proofread() and the pass it starts until both have ended.
    void runPass() {
        // `proofread()` only opens the pass. The wait also accepts a null task, because a failure
        // while opening (no context, text too long, range error) ends before any pass task exists.
        auto opening = dispatch::spawn(model->proofread());
        ASSERT_TRUE(dispatch::runUntil([&] {
            const auto& pass = model->task.get();
            return opening.isFinished() && (!pass || pass->isFinished());
        }));
    }

    // Runs proofread() until the pass waits on a review stream the test holds.
    void startHeldPass() {
        // The count of held streams is taken before spawning, so the wait sees the new stream even
        // when a test calls this a second time and an earlier held stream is still listed.
        engine->scriptReview(heldReview());
        const std::size_t held = engine->heldReviews.size();
        auto opening = dispatch::spawn(model->proofread());
        ASSERT_TRUE(dispatch::runUntil([&] { return opening.isFinished() && engine->heldReviews.size() > held; }));
    }

    // Filters the recorded host calls by selector, keeping their order.
    std::vector<testing::RecordedCall> callsOf(std::string_view selector) const {
        std::vector<testing::RecordedCall> found;
        for (const auto& call : host->calls()) {
            if (call.selector == selector) found.push_back(call);
        }
        return found;
    }

    // `engine` is declared before `engineOverride`, so it exists when the override is built from
    // it. The override lasts as long as the fixture.
    std::shared_ptr<testing::ScriptedRephraserEngine> engine = std::make_shared<testing::ScriptedRephraserEngine>();
    rephraser::RephraserEngineOverride engineOverride{engine};
    std::shared_ptr<testing::RecordingHost> host = std::make_shared<testing::RecordingHost>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ProofreadingModel> model = std::make_shared<ProofreadingModel>();
    // The whole 72-character text is the selection. The scripted elements' processed ranges, e.g.
    // {0, 40} then {40, 32}, add up to this length.
    std::shared_ptr<host::PLContext> context = std::make_shared<host::PLContext>(
        basalis::AttributedString("Teh quick brown fox jumps over the the lazy dog, and then it sleeps well."),
        TextRange{0, 72});
    // Captures log messages and signposts written during the test, for the checks on error text
    // and the generation signpost.
    oslog::LogCapture log;
};

TEST_F(ProofreadingModelTest, SortsEachBatchByLocationAndAppendsBatchesInOrder) {
    // Built as 40, 12 (first result), 5, 12 (second result); then a later batch at 3.
    engine->scriptReview(review({element({grammar({10, 40}, {fix(30, 3, "forty"), fix(2, 4, "twelve-a")}),
                                     grammar({5, 20}, {fix(0, 1, "five"), fix(7, 2, "twelve-b")})},
                                    {0, 50}, false),
                            element({grammar({3, 2}, {fix(0, 2, "three")})}, {50, 22}, true)}));
    // With offsets applied the first batch holds 40 and 12 (first result), then 5 and 12 (second
    // result). The later batch's "three" stays at 3, so offsets come from each result's range, not
    // from the element's processed range {50, 22}.
    runPass();

    const auto calls = callsOf(host::kProofreadingSessionDidReceiveSuggestions);
    ASSERT_EQ(calls.size(), 2u);
    // Sorted by location within the batch. The two entries at 12 keep the order they were built
    // in, first result before second.
    EXPECT_EQ(replacements(calls[0].suggestions),
              (std::vector<std::string>{"five", "twelve-a", "twelve-b", "forty"}));
    // Every call carries the range the element processed and that element's finished flag.
    EXPECT_EQ(locations(calls[0].suggestions), (std::vector<std::size_t>{5, 12, 12, 40}));
    EXPECT_EQ(calls[0].range, (TextRange{0, 50}));
    EXPECT_EQ(calls[0].flag, false);
    EXPECT_EQ(replacements(calls[1].suggestions), (std::vector<std::string>{"three"}));
    EXPECT_EQ(calls[1].flag, true);
    for (const auto& call : calls) {
        // Each batch is sent with the session the host saw at will-begin and with the one context,
        // so the host can place it.
        EXPECT_EQ(call.session, callsOf(host::kWillBeginPenloomSession)[0].session);
        EXPECT_EQ(call.contexts, host::PLContextList{context});
    }

    // Batches are appended without sorting again, so the later batch's 3 comes after 40.
    EXPECT_EQ(locations(model->suggestions.get()), (std::vector<std::size_t>{5, 12, 12, 40, 3}));
    EXPECT_EQ(model->suggestions.get()[3]->originalRange(), (TextRange{40, 3}));
    for (const auto& suggestion : model->suggestions.get()) {
        EXPECT_EQ(model->suggestionContextMapping.get().at(suggestion->uuid()), context);
        // Every new suggestion maps back to its context and starts out pending.
        EXPECT_EQ(model->suggestionState(*suggestion), State::pending);
    }
    // One request report for the pass and one generated report per element.
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"requested", "generated", "generated"}));
}

TEST_F(ProofreadingModelTest, UsesOnlyGrammarDetailsWithARangeAndATextCorrection) {
    // A correct-looking correction in a result typed as spelling; it must not appear.
    rephraser::TextCheckingResult spelling = grammar({0, 3}, {fix(0, 3, "The")});
    spelling.resultType = rephraser::TextCheckingType::spelling;
    // Only two details survive: (4,1) "odd" and (14,8) "the". The others are dropped: no range, an
    // empty list, a first correction that is a number (a later text one does not help), and a
    // value that is not a list.
    engine->scriptReview(review({element(
        {grammar({20, 30},
                 {
                     detail(std::nullopt, PlainList{PlainValue("no range")}),
                     detail(TextRange{1, 1}, PlainList{}),
                     detail(TextRange{2, 1}, PlainList{PlainValue(5), PlainValue("second")}),
                     detail(TextRange{3, 1}, PlainValue("not a list")),
                     detail(TextRange{14, 8}, PlainList{PlainValue("the"), PlainValue("ignored")}),
                     detail(TextRange{4, 1}, PlainList{PlainValue("odd")}, PlainValue(7), PlainValue("Why.")),
                 }),
         spelling},
        {0, 72}, true)}));
    // Of the survivors' category and description, a non-text category is reported as absent, while
    // the text description is kept.
    runPass();

    const host::PLTextSuggestionList& all = model->suggestions.get();
    ASSERT_EQ(all.size(), 2u);
    // 20 + 4 = 24 sorts ahead of 20 + 14 = 34, although it was built later.
    EXPECT_EQ(all[0]->originalRange(), (TextRange{24, 1}));
    EXPECT_EQ(all[0]->replacement(), "odd");
    EXPECT_EQ(all[0]->suggestionCategory(), std::nullopt);
    EXPECT_EQ(all[0]->suggestionDescription(), "Why.");
    EXPECT_EQ(all[1]->originalRange(), (TextRange{34, 8}));
    // Only the first correction of a list is used; "ignored" is never sent.
    EXPECT_EQ(all[1]->replacement(), "the");
    EXPECT_EQ(all[1]->suggestionCategory(), std::nullopt);
    EXPECT_EQ(all[1]->suggestionDescription(), std::nullopt);
}

TEST_F(ProofreadingModelTest, AnElementWithoutCorrectionsStillReachesHostAndAnalytics) {
    // The second element has a grammar result with no details, so it yields no suggestions either.
    engine->scriptReview(review({element({}, {0, 40}, false), element({grammar({0, 3}, {})}, {40, 32}, true)}));
    runPass();

    // Empty batches are still sent, so the host learns the processed range and, from the last one,
    // that the pass has finished.
    const auto calls = callsOf(host::kProofreadingSessionDidReceiveSuggestions);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].suggestions.empty());
    EXPECT_EQ(calls[0].range, (TextRange{0, 40}));
    EXPECT_TRUE(calls[1].suggestions.empty());
    EXPECT_EQ(calls[1].flag, true);
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"requested", "generated", "generated"}));
}

TEST_F(ProofreadingModelTest, KeepsBothWarningBitsAndTheLatestFeedbackFieldsWithoutAskingTheHost) {
    // Builds an element's information dictionary. The prompt locale key is left out when `locale`
    // is empty, to show that an element without it does not count as one.
    const auto information = [](int warning, std::string input, std::optional<std::string> locale) {
        PlainDictionary values{
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyContentWarning), warning},
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelInfo), "base:1|review:2"},
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString), std::move(input)},
        };
        if (locale) {
            values.emplace(std::string(rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale), *locale);
        }
        return values;
    };
    // Warning values 2, 1, 0 in turn. From the expectations below, 2 maps to the output warning, 1
    // to the input warning and 0 to neither.
    engine->scriptReview(review({element({}, {0, 40}, false, information(2, "first", "en_US")),
                           element({}, {40, 32}, false, information(1, "second", std::nullopt)),
                           element({}, {72, 0}, true, information(0, "", "de_DE"))}));
    runPass();

    // The flags are ORed over the whole pass. The last element's 0 does not clear what earlier
    // elements set.
    EXPECT_EQ(model->warnings(), Warnings::inputContentWarning() | Warnings::outputContentWarning());
    // Each analytics report carries the flags gathered so far: output only, then both, and still
    // both after the 0.
    EXPECT_EQ(analytics->generatedWarnings,
              (std::vector<Warnings>{Warnings::outputContentWarning(),
                                     Warnings::inputContentWarning() | Warnings::outputContentWarning(),
                                     Warnings::inputContentWarning() | Warnings::outputContentWarning()}));
    // The warnings are only recorded; the host is never asked to show a content warning during
    // proofreading.
    EXPECT_TRUE(callsOf(host::kShowContentWarningWithTitle).empty());
    EXPECT_EQ(model->modelInfoString.get(), "base:1|review:2");
    // The latest value wins even when it is an empty string.
    EXPECT_EQ(model->inputStringForFeedback.get(), "");
    // The locale is taken from the last element that has one.
    EXPECT_EQ(model->detectedModelLanguage.get(), "de_DE");
}

TEST_F(ProofreadingModelTest, ReviewsTheRangeTheClientChoseInPlaceOfTheSelection) {
    // The selection is narrowed to {4, 5}; the engine answers with the wider {0, 48}.
    context->setRange({4, 5});
    engine->scriptActualRange({TextRange{0, 48}, nullptr});
    runPass();

    ASSERT_EQ(engine->actualRangeCalls.size(), 1u);
    // The range request gets the selection as it was, no rewrite type, and options that include
    // the app process identifier.
    EXPECT_EQ(engine->actualRangeCalls[0].range, (TextRange{4, 5}));
    EXPECT_EQ(engine->actualRangeCalls[0].rewriteType, std::nullopt);
    EXPECT_TRUE(engine->actualRangeCalls[0].options.contains(
        rephraser::RPTextCompositionAssistantOptionKeyAppProcessIdentifier));
    // The chosen range is written back into the host's context and used for the review itself.
    EXPECT_EQ(context->range(), (TextRange{0, 48}));
    ASSERT_EQ(engine->reviewCalls.size(), 1u);
    EXPECT_EQ(engine->reviewCalls[0].range, (TextRange{0, 48}));
    // No session action announces the pass.
    EXPECT_EQ(host->selectors(),
              (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                        std::string(host::kDidBeginPenloomSession), std::string(host::kSetIsProcessing),
                                        std::string(host::kSetIsProcessing)}));
    // The begin call hands the host the same context object the pass reviewed.
    EXPECT_EQ(callsOf(host::kDidBeginPenloomSession)[0].contexts, host::PLContextList{context});
    // Processing is switched on and then off around the review.
    EXPECT_EQ(callsOf(host::kSetIsProcessing)[0].flag, true);
    EXPECT_EQ(callsOf(host::kSetIsProcessing)[1].flag, false);
}

TEST_F(ProofreadingModelTest, AnEmptyContextReplyEndsTheSessionWithError) {
    // The host answers with no contexts at all.
    host->answerContextsWith({});
    runPass();

    // The session ends right after will-begin: didBegin and processing are never sent.
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
    const auto sent = callsOf(host::kEndPenloomWithError)[0].error;
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->domain(), productIdentifier);
    // Code 1 in the product's domain. Its internal description gives the reason, and the log line
    // repeats it.
    EXPECT_EQ(sent->code(), 1);
    ASSERT_TRUE(basalis::find(sent->userInfo(), PLInternalDescriptionErrorKey));
    EXPECT_EQ(*basalis::find(sent->userInfo(), PLInternalDescriptionErrorKey)->text(),
              "Unable to retrieve text from selection");
    // No pass task is created and the session is cleared, so a later `proofread()` is not refused
    // as already in flight.
    EXPECT_FALSE(model->task.get());
    EXPECT_EQ(model->session.get(), nullptr);
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"failed org.penloom.service 1"}));
    EXPECT_TRUE(contains(log.messages(), "Error in proofreading: Unable to retrieve text from selection"));
}

TEST_F(ProofreadingModelTest, TextAboveTheDocumentLimitEndsTheSessionWithAClearError) {
    // Split over two contexts: the limit is on the request, not on each piece.
    const basalis::AttributedString half(std::u16string(kMaxDocumentLength / 2 + 1, u'a'));
    host->answerContextsWith({std::make_shared<host::PLContext>(half, basalis::TextRange{0, 1}),
                              std::make_shared<host::PLContext>(half, basalis::TextRange{0, 1})});
    runPass();

    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
    const auto sent = callsOf(host::kEndPenloomWithError)[0].error;
    ASSERT_TRUE(sent);
    // The code comes from `ServiceErrorCode::textTooLong`. The user-facing reason is separate from
    // the internal description that the log repeats.
    EXPECT_EQ(sent->code(), static_cast<std::int64_t>(ServiceErrorCode::textTooLong));
    // What the person reads says what would help.
    EXPECT_EQ(sent->localizedFailureReason(), "Try a shorter selection, of at most 524288 characters.");
    EXPECT_NE(basalis::find(sent->userInfo(), PLInternalDescriptionErrorKey)->text()->find("too long"), std::string::npos);
    EXPECT_TRUE(contains(log.messages(), "Error in proofreading: the text is too long"));
}

TEST_F(ProofreadingModelTest, AHostThatDropsTheContextReplyCountsAsNoText) {
    // A host with no scripted context answer, so the context request stays pending until the test
    // acts on it.
    auto dropping = std::make_shared<testing::RecordingHost>();
    model->penloomDelegate = dropping;
    auto opening = dispatch::spawn(model->proofread());
    // Runs until the model is waiting on the context reply, so exactly one reply is pending.
    dispatch::runUntilIdle();
    ASSERT_EQ(dropping->pendingContextReplies.size(), 1u);
    // Discards the reply without answering. The model must treat this as having no text and end,
    // not wait forever.
    dropping->pendingContextReplies.clear();
    ASSERT_TRUE(dispatch::runUntil([&] { return opening.isFinished(); }));

    // Ends with an error just like an empty reply, and leaves no session open.
    EXPECT_EQ(dropping->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                               std::string(host::kEndPenloomWithError)}));
    EXPECT_EQ(model->session.get(), nullptr);
}

TEST_F(ProofreadingModelTest, ARangeFailureEndsWithItsErrorAndIsNeverHandedOff) {
    // Sensitive content would be handed off anywhere else in the pass.
    engine->scriptActualRange({std::nullopt, sensitiveContent()});
    runPass();

    // No handoff, unlike the same error coming from the review stream.
    EXPECT_EQ(model->handoffState.get(), HandoffState::inactive);
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kWillBeginPenloomSession),
                                                           std::string(host::kEndPenloomWithError)}));
    EXPECT_EQ(callsOf(host::kEndPenloomWithError)[0].error->code(), 35);
    // No review is requested and no pass task exists.
    EXPECT_TRUE(engine->reviewCalls.empty());
    EXPECT_FALSE(model->task.get());
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"failed RPTextCompositionAssistantErrorDomain 35"}));
}

// One failure route. `restriction` fails the availability check; `streamError` is raised after one
// delivered element. `endCode` is only checked when `handedOff` is false.
struct FailureCase {
    std::string name;
    std::optional<cognigate::RestrictionReason> restriction;   // the availability check fails
    std::optional<rephraser::RephraserErrorCode> streamError;  // after one element
    bool handedOff;
    std::int64_t endCode;
};

// Runs the plain fixture's setup for each case.
class ProofreadingFailureTest : public ProofreadingModelTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ProofreadingFailureTest, HandsOffOrEndsWithTheError) {
    const FailureCase& c = GetParam();
    if (c.restriction) {
        // The restriction is set for the product identifier, so the availability check fails
        // before any review.
        cognigate::CognigateAvailability::setAvailability(std::string(productIdentifier),
                                                          cognigate::RestrictionInfo{{*c.restriction}});
    }
    if (c.streamError) {
        // One element with a single suggestion comes first, then the error. The host should have
        // that batch by the time the failure arrives.
        engine->scriptReview(review({element({grammar({0, 3}, {fix(0, 3, "The")})}, {0, 40}, false)},
                                    std::make_exception_ptr(rephraser::RephraserError(*c.streamError))));
    }
    runPass();

    const auto ends = callsOf(host::kEndPenloomWithError);
    EXPECT_EQ(model->handoffState.get(), c.handedOff ? HandoffState::active : HandoffState::inactive);
    // A restriction stops the pass before any batch; a stream error comes after one batch.
    EXPECT_EQ(callsOf(host::kProofreadingSessionDidReceiveSuggestions).size(), c.streamError ? 1u : 0u);
    if (c.handedOff) {
        EXPECT_TRUE(ends.empty());
        // A handoff keeps the session open and sets no model error, leaving the partner prompt to
        // the host.
        EXPECT_NE(model->session.get(), nullptr);
        EXPECT_FALSE(model->error());
        EXPECT_TRUE(contains(analytics->reports, "handoffRequested " + partnerLLMDisplayName()));
    } else {
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].error->code(), c.endCode);
        EXPECT_EQ(model->session.get(), nullptr);
        const std::vector<std::string> lines = log.messages();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            // Every ending failure writes a log line with this prefix, whatever its code.
            return line.starts_with("Error occurred in proofreading: ");
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ProofreadingFailureTest,
    ::testing::Values(
        FailureCase{"sensitiveContentIsHandedOff", std::nullopt, rephraser::RephraserErrorCode::sensitiveContent, true,
                    0},
        FailureCase{"otherCodesEndTheSession", std::nullopt, rephraser::RephraserErrorCode::modelExecution, false, 3},
        FailureCase{"openEndedHandoffCodesAreNotForProofreading", std::nullopt,
                    rephraser::RephraserErrorCode::instructionsNotHandled, false, 21},
        FailureCase{"policyLimitedModels", cognigate::RestrictionReason::policyLimited, std::nullopt, false, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProofreadingModelTest, EachPassOffersTheHandOffAgain) {
    // A review that fails at once with sensitive content, offering a handoff.
    const auto failing = [] {
        return review({}, sensitiveContent());
    };
    std::vector<HandoffState> seen;
    auto watch = model->handoffState.observe([&](HandoffState state) { seen.push_back(state); });
    // Two scripts queued up front, one taken by each pass in order.
    engine->scriptReview(failing());
    engine->scriptReview(failing());

    runPass();
    // The user ignored the host's alert and closed the panel.
    model->end(false, std::nullopt, nullptr);
    runPass();

    // The observer sees each change: raised, reset by `end`, raised again.
    EXPECT_EQ(seen, (std::vector<HandoffState>{HandoffState::active, HandoffState::inactive, HandoffState::active}));
    EXPECT_EQ(std::count(analytics->reports.begin(), analytics->reports.end(),
                         "handoffRequested " + partnerLLMDisplayName()),
              2);
}

TEST_F(ProofreadingModelTest, RefusesAPassWhileOneIsOpenOrWithoutAHost) {
    // The held pass keeps the session open and the pass running.
    startHeldPass();
    const auto session = model->session.get();

    // A second `proofread()` while one is open returns without a new session or a second
    // will-begin.
    auto again = dispatch::spawn(model->proofread());
    ASSERT_TRUE(dispatch::runUntil([&] { return again.isFinished(); }));
    EXPECT_EQ(model->session.get(), session);
    EXPECT_EQ(callsOf(host::kWillBeginPenloomSession).size(), 1u);
    EXPECT_TRUE(contains(log.messages(), "Unexpected proofread already in flight"));

    // Closes the held pass so that only the missing delegate stops the next one.
    model->end(std::nullopt, std::nullopt, nullptr);
    dispatch::runUntilIdle();
    // With no delegate, the pass is refused before a session is made.
    model->penloomDelegate.reset();
    runPass();
    EXPECT_TRUE(contains(log.messages(), "Unexpected proofread missing penloomDelegate"));
    EXPECT_EQ(model->session.get(), nullptr);
}

TEST_F(ProofreadingModelTest, APassEndsItsSignpostWithTheSuggestionCount) {
    // Two suggestions in one final element.
    engine->scriptReview(review({element({grammar({0, 10}, {fix(0, 3, "The"), fix(4, 2, "x")})}, {0, 72}, true)}));
    runPass();

    const auto entries = log.entries();
    // The first interval-end signpost is the pass's own end.
    const auto end = std::find_if(entries.begin(), entries.end(), [](const oslog::LogEntry& entry) {
        return entry.signpost && entry.signpost->kind == oslog::SignpostKind::IntervalEnd;
    });
    ASSERT_NE(end, entries.end());
    EXPECT_EQ(end->signpost->name, "ProofreadGeneration");
    // The end message carries the number of suggestions the pass produced.
    EXPECT_EQ(end->message, "Result: Success: Suggestion Count = 2");
}

TEST_F(ProofreadingModelTest, EndReportsTheAnswerOnceAndCancelForHandoffTellsTheHostNothing) {
    startHeldPass();
    const auto session = model->session.get();
    // Only what `end` sends is wanted, so the calls from opening the pass are cleared.
    host->clear();

    // Two `end` calls before the loop runs: one with no answer, one with `true` and a completion.
    model->end(std::nullopt, std::nullopt, nullptr);
    int completions = 0;
    model->end(true, std::nullopt, [&] { ++completions; });
    dispatch::runUntilIdle();

    // The host hears a single did-end, carrying `true`, for the open session, and the completion
    // runs once.
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kDidEndPenloomSession)}));
    EXPECT_EQ(host->calls()[0].session, session);
    EXPECT_EQ(host->calls()[0].flag, true);
    EXPECT_EQ(completions, 1);
    // The review that was running is cancelled: what it still delivers is dropped.
    engine->heldReviews[0].yield(element({grammar({0, 3}, {fix(0, 3, "The")})}, {0, 72}, true));
    engine->heldReviews[0].finish();
    dispatch::runUntilIdle();
    EXPECT_TRUE(model->task.get()->isFinished());
    EXPECT_TRUE(model->suggestions.get().empty());

    host->clear();
    // A fresh held pass, so the handoff path starts from an open session.
    startHeldPass();
    host->clear();
    // Cancelling for a handoff clears the session and finishes the task, but sends the host
    // nothing, unlike `end`.
    model->cancelForHandoff();
    dispatch::runUntilIdle();
    EXPECT_EQ(model->session.get(), nullptr);
    EXPECT_TRUE(model->task.get()->isFinished());
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(ProofreadingModelTest, ShowingOriginalTellsTheHostOnEverySetWhileASessionIsOpen) {
    // Without a session, setting it sends nothing.
    model->showingOriginal.set(true);
    EXPECT_TRUE(host->calls().empty());

    model->session.set(std::make_shared<host::PLSession>(host::PLSessionType::proofreading));
    // With a session, every set sends an action, even a repeated `true`: 1 for true, 2 for false.
    model->showingOriginal.set(true);
    model->showingOriginal.set(true);
    model->showingOriginal.set(false);
    std::vector<std::int64_t> actions;
    for (const auto& call : callsOf(host::kPenloomSessionDidReceiveAction)) actions.push_back(*call.number);
    EXPECT_EQ(actions, (std::vector<std::int64_t>{1, 1, 2}));
}

// The review after a pass: suggestions S0, S1, ... of one open session.
class ProofreadingReviewTest : public ProofreadingModelTest {
protected:
    // -1 stands for a suggestion without a state entry.
    void givenSuggestions(const std::vector<int>& states, std::optional<std::size_t> pivot = std::nullopt) {
        // An open session is needed, since state changes are sent to the host only while one
        // exists.
        model->session.set(std::make_shared<host::PLSession>(host::PLSessionType::proofreading));
        host::PLTextSuggestionList list;
        std::map<basalis::Uuid, std::shared_ptr<host::PLContext>> mapping;
        std::map<basalis::Uuid, State> entries;
        for (std::size_t index = 0; index < states.size(); ++index) {
            // Each suggestion sits at index × 5 with length 3, so their locations keep list order.
            auto suggestion = std::make_shared<host::PLTextSuggestion>(TextRange{index * 5, 3}, "fix", std::nullopt,
                                                                        std::nullopt);
            mapping.emplace(suggestion->uuid(), context);
            // A -1 entry gets no state entry at all, so the tests can show that a missing entry
            // counts as pending.
            if (states[index] >= 0) entries.emplace(suggestion->uuid(), static_cast<State>(states[index]));
            list.push_back(std::move(suggestion));
        }
        model->suggestions.set(list);
        model->suggestionContextMapping.set(mapping);
        model->suggestionStates.set(entries);
        // The pivot is the most recently reviewed suggestion, which navigation starts from.
        if (pivot) model->mostRecentlyReviewedSuggestionUUID.set(list[*pivot]->uuid());
        // Clears the calls made while setting up, so `heard()` sees only what the action under
        // test sends.
        host->clear();
    }

    const basalis::Uuid& id(std::size_t index) const { return model->suggestions.get()[index]->uuid(); }

    std::optional<std::size_t> indexOf(const basalis::Uuid& uuid) const {
        const auto& all = model->suggestions.get();
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (all[index]->uuid() == uuid) return index;
        }
        return std::nullopt;
    }

    // What the host heard, as (suggestion index, state).
    std::vector<std::pair<std::size_t, int>> heard() const {
        std::vector<std::pair<std::size_t, int>> updates;
        for (const auto& call : host->calls()) {
            // Every host call here must be a state update for the test's one context and the open
            // session.
            EXPECT_EQ(call.selector, host::kProofreadingSessionDidUpdateState);
            EXPECT_EQ(call.contexts, host::PLContextList{context});
            EXPECT_EQ(call.session, model->session.get());
            // An update for a suggestion outside the list shows up as index 99.
            updates.emplace_back(indexOf(*call.uuid).value_or(99), static_cast<int>(*call.number));
        }
        return updates;
    }

    std::vector<int> states() const {
        std::vector<int> values;
        for (const auto& suggestion : model->suggestions.get()) {
            const auto& entries = model->suggestionStates.get();
            const auto entry = entries.find(suggestion->uuid());
            // -1 marks a suggestion with no state entry, matching the encoding that
            // `givenSuggestions` takes.
            values.push_back(entry == entries.end() ? -1 : static_cast<int>(entry->second));
        }
        return values;
    }

    // The model's own index for the pivot, empty when there is none or it is not in the list.
    std::optional<std::size_t> pivot() const { return model->mostRecentlyReviewedSuggestionIndex(); }
};

// `initial` uses the same ints as the host: 0 pending, 1 reviewing, 3 accepted, and 2 the state
// the case names call rejected. `heard` and `pivot` are what should follow from one `updateState`.
struct StateCase {
    std::string name;
    std::vector<int> initial;
    std::size_t target;
    int state;
    std::vector<std::pair<std::size_t, int>> heard;
    std::vector<int> final;
    std::optional<std::size_t> pivot;
};

class ProofreadingStateTest : public ProofreadingReviewTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ProofreadingStateTest, KeepsOneSuggestionUnderReviewAndEchoesEachChange) {
    const StateCase& c = GetParam();
    givenSuggestions(c.initial);
    // One state change for the target suggestion, cast from the host's int.
    model->updateState(static_cast<State>(c.state), id(c.target));
    EXPECT_EQ(heard(), c.heard);
    EXPECT_EQ(states(), c.final);
    EXPECT_EQ(pivot(), c.pivot);
}

INSTANTIATE_TEST_SUITE_P(
    States, ProofreadingStateTest,
    ::testing::Values(
        StateCase{"reviewMovesToAnotherSuggestion", {1, -1, 0}, 1, 1, {{0, 0}, {1, 1}}, {0, 1, 0}, 0},
        StateCase{"reviewOfAPendingSuggestion", {0, 0}, 1, 1, {{1, 1}}, {0, 1}, std::nullopt},
        StateCase{"sameReviewStateSendsNothing", {1, 0}, 0, 1, {}, {1, 0}, std::nullopt},
        StateCase{"samePendingStateSendsNothing", {0, 1}, 0, 0, {}, {0, 1}, std::nullopt},
        StateCase{"pendingWithoutEntryIsStoredAndSent", {-1}, 0, 0, {{0, 0}}, {0}, std::nullopt},
        StateCase{"reviewPutBackBecomesThePivot", {1, 0}, 0, 0, {{0, 0}}, {0, 0}, 0},
        StateCase{"acceptedReviewBecomesThePivot", {0, 1}, 1, 3, {{1, 3}}, {0, 3}, 1},
        StateCase{"rejectedReviewLeavesThePivot", {0, 1}, 1, 2, {{1, 2}}, {0, 2}, std::nullopt},
        StateCase{"acceptedWithoutReviewLeavesThePivot", {0, 0}, 1, 3, {{1, 3}}, {0, 3}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProofreadingReviewTest, AHostUpdateForAnEarlierPassIsStoredButNotEchoed) {
    givenSuggestions({1, 0});
    // A suggestion id from an earlier pass, not in the current list.
    const basalis::Uuid earlier = basalis::Uuid::random();
    model->updateState(State::reviewing, earlier);

    // S0's review is still put back and echoed, but the update for the earlier id is stored
    // without an echo.
    EXPECT_EQ(heard(), (std::vector<std::pair<std::size_t, int>>{{0, 0}}));
    EXPECT_EQ(model->suggestionStates.get().at(earlier), State::reviewing);
}

TEST_F(ProofreadingReviewTest, ChangesWithoutASessionAreStoredButNotSent) {
    givenSuggestions({1, 0});
    // Without a session, the put-back of S0 and the new review are stored, but nothing is sent.
    model->session.set(nullptr);
    model->updateState(State::reviewing, id(1));
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(states(), (std::vector<int>{0, 1}));
}

TEST_F(ProofreadingReviewTest, AcceptingTheReviewedSuggestionMovesTheReviewOn) {
    givenSuggestions({0, 1, 3, 0});
    // What the host bridge does for the host's state 3.
    model->updateState(State::accepted, id(1));
    // From pivot 1, S2 is accepted and skipped, so S3 is the next pending one.
    model->selectNextSuggestion();
    EXPECT_EQ(heard(), (std::vector<std::pair<std::size_t, int>>{{1, 3}, {3, 1}}));
    EXPECT_EQ(pivot(), 1u);
}

// `pivot` is the most recently reviewed index before navigating; `next` picks
// `selectNextSuggestion` over `selectPreviousSuggestion`.
struct NavigationCase {
    std::string name;
    std::vector<int> initial;
    std::optional<std::size_t> pivot;
    bool next;
    std::vector<std::pair<std::size_t, int>> heard;
};

class ProofreadingNavigationTest : public ProofreadingReviewTest,
                                   public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(ProofreadingNavigationTest, SelectsTheNearestPendingSuggestionWrappingAround) {
    const NavigationCase& c = GetParam();
    // Whatever `heard` lists is the whole set of updates the host gets, in order.
    givenSuggestions(c.initial, c.pivot);
    if (c.next) {
        model->selectNextSuggestion();
    } else {
        model->selectPreviousSuggestion();
    }
    EXPECT_EQ(heard(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, ProofreadingNavigationTest,
    ::testing::Values(
        NavigationCase{"nextPutsTheReviewBack", {0, 3, 1, 0, 2}, std::nullopt, true, {{2, 0}, {3, 1}}},
        NavigationCase{"previousPassesOverTakenOut", {0, 3, 1, 0, 2}, std::nullopt, false, {{2, 0}, {0, 1}}},
        NavigationCase{"nextWrapsToTheStart", {0, 0, 0, 0}, 3, true, {{0, 1}}},
        NavigationCase{"previousWrapsToTheEnd", {0, 0, 0, 0}, 0, false, {{3, 1}}},
        NavigationCase{"nextReachesThePivotLast", {2, 0, 3}, 1, true, {{1, 1}}},
        NavigationCase{"previousReachesThePivotLast", {2, 0, 3}, 1, false, {{1, 1}}},
        NavigationCase{"nextWithoutPivotTakesTheFirst", {2, -1, 0, 3}, std::nullopt, true, {{1, 1}}},
        NavigationCase{"previousWithoutPivotTakesTheLast", {2, 0, -1, 3}, std::nullopt, false, {{2, 1}}},
        NavigationCase{"noPendingLeftOnlyPutsBack", {2, 1, 3}, std::nullopt, true, {}},
        NavigationCase{"nothingActive", {2, 3}, std::nullopt, true, {}},
        NavigationCase{"onlyActiveIsUnderReview", {2, 1}, std::nullopt, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProofreadingReviewTest, NavigationWaitsForTheEndOfProcessingAndForTheSuggestionsToShow) {
    // S0 under review and two pending, while processing is still on.
    givenSuggestions({1, 0, 0});
    model->processing.set(true);
    host->clear();
    // While processing, no suggestion counts as under review and navigation is off.
    EXPECT_EQ(model->reviewingSuggestion(), nullptr);
    EXPECT_TRUE(model->isNavigationDisabled());
    model->selectNextSuggestion();
    EXPECT_TRUE(host->calls().empty());

    model->processing.set(false);
    // With a session open, setting `showingOriginal` sends an action, so the calls are cleared
    // again.
    model->showingOriginal.set(true);
    host->clear();
    // Once processing ends, S0 counts as under review again, but navigation still sends nothing
    // while the original is shown.
    EXPECT_EQ(model->reviewingSuggestion(), model->suggestions.get()[0]);
    model->selectPreviousSuggestion();
    EXPECT_TRUE(host->calls().empty());

    model->showingOriginal.set(false);
    host->clear();
    model->selectNextSuggestion();
    // Only now does navigation run: S0 is put back and the next pending, S1, goes under review.
    EXPECT_EQ(heard(), (std::vector<std::pair<std::size_t, int>>{{0, 0}, {1, 1}}));
}

TEST_F(ProofreadingReviewTest, FeedbackNumbersOnlyTheDescribedSuggestions) {
    model->session.set(std::make_shared<host::PLSession>(host::PLSessionType::proofreading));
    // No suggestions give an empty string.
    EXPECT_EQ(model->outputStringForFeedback(), "");
    model->suggestions.set({std::make_shared<host::PLTextSuggestion>(TextRange{0, 1}, "a", "Spelling", "X"),
                            std::make_shared<host::PLTextSuggestion>(TextRange{2, 1}, "b", "Spelling", std::nullopt),
                            std::make_shared<host::PLTextSuggestion>(TextRange{4, 1}, "c", std::nullopt, "Y")});
    // Only suggestions with a description are numbered, and the count skips the rest, so "c" is
    // number 2.
    EXPECT_EQ(model->outputStringForFeedback(), "1: X\n2: Y\n");
}

TEST_F(ProofreadingReviewTest, ANewPassClearsThePreviousOne) {
    givenSuggestions({1, 3});
    // Ending the session keeps the last pass's suggestions in place.
    model->end(true, std::nullopt, nullptr);
    EXPECT_EQ(model->suggestions.get().size(), 2u);

    engine->scriptReview(review({element({}, {0, 72}, true)}));
    // A new pass clears the suggestions, states and context mapping before its own empty batch,
    // and takes the host's current contexts.
    runPass();
    EXPECT_TRUE(model->suggestions.get().empty());
    EXPECT_TRUE(model->suggestionStates.get().empty());
    EXPECT_TRUE(model->suggestionContextMapping.get().empty());
    EXPECT_EQ(model->contexts.get(), std::optional(host::PLContextList{context}));
}

}  // namespace
}  // namespace penloom
