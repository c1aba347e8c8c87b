// The analytics reporter: the signal, channel, identifier and payload of
// every operation, the feature-details and failure-reason values, the input
// text of contexts, and what it logs.
#include "service/PenloomAnalytics.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/draftbench/SummarizationClientError.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/signalry/SignalryConstants.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
// Named, since its helpers share names with those of other tests built in the
// same unity batch.
namespace analytics_test {
namespace {

namespace host = platform::penloom_host;
using nlohmann::json;
using platform::basalis::AttributedString;
using platform::basalis::PlainValue;
using platform::basalis::TextRange;
using platform::basalis::Uuid;
using platform::signalry::SGSignalAnalytics;
using platform::signalry::Signal;

// Checks the analytics reporter end to end through the recorded signal store and the log capture.
// A parameterised table gives, for each reporting call, the signal name and JSON payload it must
// send on the Penloom channel; each case runs once with an identifier and once without. Separate
// tests fix the feature-details value of every mode and the failure-reason value of each rephraser
// error code. A fixture with private data on checks how context ranges pick the input text and
// what each call logs. Recorded signals are cleared around each test so runs do not see each
// other's signals.
constexpr const char* kUuidText = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

// Wraps plain text and a range in a shared context. The range's first number is its start and the
// second its length, as the InputText cases show.
std::shared_ptr<host::PLContext> context(const char* text, TextRange range) {
    return std::make_shared<host::PLContext>(AttributedString(std::string_view(text)), range);
}

// Builds a rephraser error from a raw code, so tests can also pass codes outside the named ones,
// such as 0 or 39.
std::exception_ptr rp(int code) {
    return std::make_exception_ptr(
        platform::rephraser::RephraserError(static_cast<platform::rephraser::RephraserErrorCode>(code)));
}

class AnalyticsFixture {
protected:
    AnalyticsFixture() {
        // Keep the journal out of the user's state directory.
        ::setenv("XDG_STATE_HOME", ::testing::TempDir().c_str(), 1);
        // Starts each test with an empty signal record; the destructor clears it again for later
        // tests.
        SGSignalAnalytics::clearRecordedSignals();
    }
    ~AnalyticsFixture() { SGSignalAnalytics::clearRecordedSignals(); }

    // The one signal an action sent.
    static Signal sentBy(const std::function<void()>& action) {
        // Clears first so only the action's signals count, and more or fewer than one fails the
        // test. On an empty record a default signal is returned, so the caller's checks fail
        // instead of reading past the end.
        SGSignalAnalytics::clearRecordedSignals();
        action();
        const auto signals = SGSignalAnalytics::recordedSignals();
        EXPECT_EQ(signals.size(), 1u);
        return signals.empty() ? Signal{} : signals.front();
    }
};

// An absent payload means the signal must carry none, which is not the same as an empty JSON
// object.
struct OperationCase {
    std::string name;
    std::function<void(PenloomAnalytics&)> report;
    std::string signal;
    std::optional<json> payload;
};

class PenloomAnalyticsOperationTest : public ::testing::TestWithParam<OperationCase>, protected AnalyticsFixture {};

TEST_P(PenloomAnalyticsOperationTest, SendsItsSignalAndPayloadOnThePenloomChannel) {
    const OperationCase& c = GetParam();
    // Each case runs with a parsed identifier and with none. The identifier only fills
    // uniqueStringID, since the same payload is expected both times.
    for (const std::optional<Uuid>& uuid : {std::optional<Uuid>(Uuid::parse(kUuidText)), std::optional<Uuid>()}) {
        PenloomAnalytics reporter(uuid);
        const Signal signal = sentBy([&] { c.report(reporter); });
        EXPECT_EQ(signal.name, c.signal);
        EXPECT_EQ(signal.channel, "Penloom");
        EXPECT_EQ(signal.uniqueStringID, uuid ? std::optional<std::string>(kUuidText) : std::nullopt);
        EXPECT_EQ(signal.payload, c.payload) << (signal.payload ? signal.payload->dump() : "none");
    }
}

// Three slots of different data types, one with an empty response. The completed-form payload then
// shows each type name and that an empty response is still sent.
std::vector<Slot> slots() {
    return {{"Name", "What is your name?", SlotDataType::shortText, "Ada", {}},
            {"Bio", "Tell us about you", SlotDataType::longText, "", {}},
            {"Photo", "A picture", SlotDataType::photo, "img", {}}};
}

// Model info, prompt locale and both token counts under the rephraser option keys. The reporter
// turns these into FeatureModel, InputLanguage and the two token-count fields.
ResultOptions fullOptions() {
    using namespace platform::rephraser;
    return ResultOptions({{std::string(RPTextCompositionAssistantOptionKeyModelInfo), "base:1|model:2"},
                          {std::string(RPTextCompositionAssistantOptionKeyModelPromptLocale), "en_US"},
                          {std::string(RPTextCompositionAssistantOptionKeyModelPromptTokenCount), 12},
                          {std::string(RPTextCompositionAssistantOptionKeyModelOutputTokenCount), 34}});
}

// Optional arguments left absent are omitted from the payload rather than sent as null, as the
// bare and empty cases show. An empty ResultOptions still gives FeatureModel ':|:' and an empty
// Warnings list.
std::vector<OperationCase> operations() {
    const Mode friendly = Mode::rewrite(RewriteType::friendly);
    // Both warning flags together; the payload lists them input first, then output.
    const Warnings both = Warnings::inputContentWarning() | Warnings::outputContentWarning();
    return {
        {"buttonTapped", [](auto& r) { r.reportButtonTapped("ComposeEntry"); }, "ButtonTapped",
         json{{"InteractionType", "ComposeEntry"}}},
        {"inclusionPolicyAll", [](auto& r) { r.reportInclusionPolicyChanged(InclusionPolicy::allText); },
         "TransparencyUIModified", json{{"InclusionPolicy", "AllText"}}},
        {"inclusionPolicySelected", [](auto& r) { r.reportInclusionPolicyChanged(InclusionPolicy::selectedText); },
         "TransparencyUIModified", json{{"InclusionPolicy", "SelectedText"}}},
        {"suggestionChosen",
         [](auto& r) { r.reportSuggestionChosen("Shorter", std::vector<std::string>{"Shorter", "Warmer"}); },
         "SuggestionChosen", json{{"Prompt", "Shorter"}, {"Suggestions", {"Shorter", "Warmer"}}}},
        {"suggestionChosenEmpty", [](auto& r) { r.reportSuggestionChosen(std::nullopt, std::nullopt); },
         "SuggestionChosen", json::object()},
        {"attachmentsAll", [](auto& r) { r.reportAttachmentsModified(1, 2, 3, 4, "Photo"); }, "AttachmentsModified",
         json{{"NumImagesAttached", 1}, {"NumFilesAttached", 2}, {"NumImagesRemoved", 3}, {"NumFilesRemoved", 4},
              {"SlotID", "Photo"}}},
        {"attachmentsOneRemovedFile",
         [](auto& r) { r.reportAttachmentsModified(std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt); },
         "AttachmentsModified", json{{"NumFilesRemoved", 1}}},
        {"slotFormShown", [](auto& r) { r.reportSlotFormShown(slots()); }, "SlotFormShown",
         json{{"SlotList", {{{"Slot", "Name"}}, {{"Slot", "Bio"}}, {{"Slot", "Photo"}}}}}},
        {"slotFormShownEmpty", [](auto& r) { r.reportSlotFormShown({}); }, "SlotFormShown",
         json{{"SlotList", json::array()}}},
        {"slotFormCompleted", [](auto& r) { r.reportSlotFormCompleted(true, slots()); }, "SlotFormCompleted",
         json{{"SlotsUpdated", true},
              {"SlotsAndResponses",
               {{{"Slot", "Name"}, {"SlotType", "ShortText"}, {"Response", "Ada"}},
                {{"Slot", "Bio"}, {"SlotType", "LongText"}, {"Response", ""}},
                {{"Slot", "Photo"}, {"SlotType", "Photo"}, {"Response", "img"}}}}}},
        {"slotFormIgnored", [](auto& r) { r.reportSlotFormCompleted(false, {}); }, "SlotFormCompleted",
         json{{"SlotsUpdated", false}, {"SlotsAndResponses", json::array()}}},
        {"resultsRequestedAll",
         [](auto& r) {
             // Every optional argument is given, so all four keys appear; the confirm page reports
             // as Compose.
             r.reportResultsRequested(Mode::compose(CompositionMode::confirm()), "Write a poem", "Be brief",
                                      InclusionPolicy::allText);
         },
         "ResultsRequested",
         json{{"FeatureDetails", "Compose"}, {"Prompt", "Write a poem"}, {"SystemPrompt", "Be brief"},
              {"InclusionPolicy", "AllText"}}},
        {"resultsRequestedBare",
         [](auto& r) { r.reportResultsRequested(Mode::proofread(), std::nullopt, std::nullopt, std::nullopt); },
         "ResultsRequested", json{{"FeatureDetails", "ProofreadingReview"}}},
        {"actionSelected",
         [](auto& r) {
             // InputText joins the selected part of each context with no separator. 'Hello world'
             // from 6 for 5 gives 'world' and 'Again' from 0 for 5 gives 'Again', so the result is
             // 'worldAgain'.
             r.reportActionSelected(Mode::rewrite(RewriteType::concise),
                                    host::PLContextList{context("Hello world", {6, 5}), context("Again", {0, 5})},
                                    true);
         },
         "ActionSelected", json{{"FeatureDetails", "ConciseTone"}, {"InputText", "worldAgain"}, {"IsEditable", true}}},
        {"actionSelectedNoContexts",
         [](auto& r) { r.reportActionSelected(Mode::rewrite(RewriteType::list), std::nullopt, false); },
         "ActionSelected", json{{"FeatureDetails", "BulletsTransform"}, {"InputText", ""}, {"IsEditable", false}}},
        {"resultsGeneratedOptions", [=](auto& r) { r.reportResultsGenerated(fullOptions(), friendly, both); },
         "ResultsGenerated",
         json{{"FeatureModel", "base:1|model:2"},
              {"FeatureDetails", "FriendlyTone"},
              {"Warnings", {"InputContentWarning", "OutputContentWarning"}},
              {"InputLanguage", "en_US"},
              {"InputTextTokenCount", 12},
              {"OutputTextTokenCount", 34}}},
        {"resultsGeneratedEmptyOptions", [](auto& r) { r.reportResultsGenerated(ResultOptions(), Mode::proofread(), Warnings()); },
         "ResultsGenerated",
         json{{"FeatureModel", ":|:"}, {"FeatureDetails", "ProofreadingReview"}, {"Warnings", json::array()}}},
        {"resultsGeneratedModelInfo",
         [=](auto& r) {
             // This overload takes the model info text directly, with result text, language and
             // token counts, and each appears in the payload.
             r.reportResultsGenerated("m:1|n:2", friendly, Warnings::outputContentWarning(), "Hi there", "en",
                                      PlainValue(5), PlainValue(7));
         },
         "ResultsGenerated",
         json{{"FeatureModel", "m:1|n:2"},
              {"FeatureDetails", "FriendlyTone"},
              {"Warnings", {"OutputContentWarning"}},
              {"ResultText", "Hi there"},
              {"InputLanguage", "en"},
              {"InputTextTokenCount", 5},
              {"OutputTextTokenCount", 7}}},
        {"resultsGeneratedComposition",
         [](auto& r) {
             // An empty result text is still sent, while the absent language and counts are left
             // out.
             r.reportResultsGenerated("Loom Partner", Mode::compose(CompositionMode::confirm()), Warnings(), "",
                                      std::nullopt, std::nullopt, std::nullopt);
         },
         "ResultsGenerated",
         json{{"FeatureModel", "Loom Partner"}, {"FeatureDetails", "Compose"}, {"Warnings", json::array()},
              {"ResultText", ""}}},
        {"resultsFailed", [](auto& r) { r.reportResultsFailed(rp(7), Mode::rewrite(RewriteType::table)); },
         "ResultsFailed",
         json{{"FeatureDetails", "TablesTransform"}, {"FailureReason", "RPTextCompositionAssistantMalformedOutputError"}}},
        {"resultsFailedNoError", [](auto& r) { r.reportResultsFailed(nullptr, Mode::index()); }, "ResultsFailed",
         json{{"FeatureDetails", "Index"}, {"FailureReason", "Unspecified"}}},
        {"resultsAcceptedReplace", [](auto& r) { r.reportResultsAccepted("Replace"); }, "ResultsAccepted",
         json{{"InteractionType", "Replace"}}},
        {"resultsAcceptedCopy",
         [](auto& r) { r.reportResultsAccepted(platform::signalry::SGPayloadValuePenloomInteractionTypeCopy); },
         "ResultsAccepted", json{{"InteractionType", "Copy"}}},
        {"handoffRequested", [](auto& r) { r.reportHandoffRequested("Loom Partner", Mode::rewrite(RewriteType::openEnded, "x")); },
         "HandoffRequested", json{{"FeatureModel", "Loom Partner"}, {"FeatureDetails", "OpenEndedTone"}}},
        {"handoffStarted", [](auto& r) { r.reportHandoffStarted(); }, "HandoffStarted", std::nullopt},
    };
}

// Each case's name becomes its test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Operations, PenloomAnalyticsOperationTest, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return info.param.name; });

// Both proofread modes map to ProofreadingReview and both composition pages to Compose; an
// openEnded instruction does not change the value.
TEST(PenloomAnalyticsValuesTest, FeatureDetailsOfEveryMode) {
    const std::vector<std::pair<Mode, std::string>> table{
        {Mode::rewrite(RewriteType::magic), "MagicRewrite"},
        {Mode::rewrite(RewriteType::proofread), "ProofreadingReview"},
        {Mode::rewrite(RewriteType::concise), "ConciseTone"},
        {Mode::rewrite(RewriteType::friendly), "FriendlyTone"},
        {Mode::rewrite(RewriteType::professional), "ProfessionalTone"},
        {Mode::rewrite(RewriteType::openEnded), "OpenEndedTone"},
        {Mode::rewrite(RewriteType::openEnded, "with instructions"), "OpenEndedTone"},
        {Mode::rewrite(RewriteType::summary), "SummaryTransform"},
        {Mode::rewrite(RewriteType::keyPoints), "TakeawaysTransform"},
        {Mode::rewrite(RewriteType::list), "BulletsTransform"},
        {Mode::rewrite(RewriteType::table), "TablesTransform"},
        {Mode::compose(CompositionMode::index()), "Compose"},
        {Mode::compose(CompositionMode::confirm()), "Compose"},
        {Mode::index(), "Index"},
        {Mode::proofread(), "ProofreadingReview"},
        {Mode::rejoinda(), "Rejoinda"},
    };
    for (const auto& [mode, value] : table) EXPECT_EQ(PenloomAnalytics::featureDetails(mode), value) << value;
}

TEST(PenloomAnalyticsValuesTest, FailureReasonOfErrors) {
    const std::vector<std::string> names{
        "RPTextCompositionAssistantInsufficientTextError",
        "RPTextCompositionAssistantUnsupportedLanguageError",
        "RPTextCompositionAssistantModelExecutionError",
        "RPTextCompositionAssistantUnsupportedDocumentTypeError",
        "RPTextCompositionAssistantTextCompositionCalculationAbandonedError",
        "RPTextCompositionAssistantUnsupportedRewritingTypeError",
        "RPTextCompositionAssistantMalformedOutputError",
        "RPTextCompositionAssistantCancellationError",
        "RPTextCompositionAssistantRangeError",
        "RPTextCompositionAssistantInvalidTokenError",
        "RPTextCompositionAssistantInvalidModelError",
        "RPTextCompositionAssistantInvalidPromptError",
        "RPTextCompositionAssistantInvalidModelOutputError",
        "RPTextCompositionAssistantMissingInstructionsError",
        "RPTextCompositionAssistantBlockedInstructionsError",
    };
    // Codes 1 to 15 map in order onto the names above, so code 7 gives the malformed-output name
    // used in the operation table.
    for (int code = 1; code <= 15; ++code) EXPECT_EQ(PenloomAnalytics::failureReason(rp(code)), names[code - 1]);
    // Codes outside that run, low or high, give Generic.
    for (int code : {0, 16, 35, 39}) EXPECT_EQ(PenloomAnalytics::failureReason(rp(code)), "Generic") << code;
    EXPECT_EQ(PenloomAnalytics::failureReason(nullptr), "Unspecified");
    // Errors that are not rephraser errors, like a service or summarisation client error, give
    // Unspecified, as does no error at all.
    EXPECT_EQ(PenloomAnalytics::failureReason(std::make_exception_ptr(makeServiceError(ServiceErrorCode::internalFailure))),
              "Unspecified");
    EXPECT_EQ(PenloomAnalytics::failureReason(std::make_exception_ptr(platform::draftbench::SummarizationClientError(
                  platform::draftbench::SummarizationClientError::Code::inputTooShort))),
              "Unspecified");
}

class PenloomAnalyticsLogTest : public ::testing::Test, protected AnalyticsFixture {
protected:
    // Private data is on so the log checks see the real text; TearDown turns it off for later
    // tests.
    void SetUp() override { platform::oslog::LogStore::setPrivateDataEnabled(true); }
    void TearDown() override { platform::oslog::LogStore::setPrivateDataEnabled(false); }

    // Made with no identifier, since these tests look only at payload text and logs.
    PenloomAnalytics reporter{std::nullopt};
};

TEST_F(PenloomAnalyticsLogTest, AContextRangePastItsTextContributesTheWholeTextAndIsLogged) {
    platform::oslog::LogCapture capture;
    const Signal signal = sentBy([&] {
        // 'abc' from 1 for 1 gives 'b'. 'short' from 2 for 10 would end at 12, past its length of
        // 5, so the whole text is used and an error is logged in the PenloomAnalytics category.
        reporter.reportActionSelected(Mode::rewrite(RewriteType::magic),
                                      host::PLContextList{context("abc", {1, 1}), context("short", {2, 10})}, true);
    });
    EXPECT_EQ(signal.payload->at("InputText"), "bshort");
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    // The mode appears in the log by its title.
    EXPECT_EQ(entries[0].message, "reportActionSelected: mode: Rewrite");
    EXPECT_EQ(entries[1].level, platform::oslog::LogLevel::Error);
    // Matched character for character with what the reporter writes.
    EXPECT_EQ(entries[1].message, "context.range (2, 10 out of bounds (5!");
    EXPECT_EQ(entries[1].category, "PenloomAnalytics");
}

TEST_F(PenloomAnalyticsLogTest, RangesCountUtf16Units) {
    // "é" is one unit, "😀" two.
    const Signal signal = sentBy([&] {
        // Position 1 skips the one-unit 'é' and length 2 covers exactly the emoji's two units.
        // Counting bytes or code points would select something else.
        reporter.reportActionSelected(Mode::proofread(), host::PLContextList{context("é😀x", {1, 2})}, true);
    });
    EXPECT_EQ(signal.payload->at("InputText"), "😀");
}

TEST_F(PenloomAnalyticsLogTest, LogLinesShowAbsentValuesAsTheFormatAsks) {
    platform::oslog::LogCapture capture;
    // Absent counts log as 0 and an absent slot ID as nil, while the payload simply omits them.
    reporter.reportAttachmentsModified(std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt);
    reporter.reportSuggestionChosen(std::nullopt, std::nullopt);
    reporter.reportSuggestionChosen("a", std::vector<std::string>{"a", "b"});
    // A completed form logs one line for the flag, then one per slot.
    reporter.reportSlotFormCompleted(true, {{"Name", "Q?", SlotDataType::shortText, "Ada", {}}});
    // A null error logs as None and the mode by its title.
    reporter.reportResultsFailed(nullptr, Mode::rewrite(RewriteType::keyPoints));
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{
                  "reportAttachmentsModified: numSelectedPhotos: 0 numSelectedFiles: 0 numRemovedPhotos: 0 "
                  "numRemovedFiles: 1 slotID: nil",
                  "reportSuggestionChosen: suggestionPrompt: nil suggestions: []",
                  "reportSuggestionChosen: suggestionPrompt: a suggestions: [\"a\", \"b\"]",
                  "reportSlotFormCompleted: slotsUpdated: true",
                  "reportSlotFormCompleted: slot: Name query: Q? response: Ada",
                  "reportResultsFailed: error: None mode: Key Points",
              }));
    // All of these lines are at Info level.
    for (const auto& entry : capture.entries()) EXPECT_EQ(entry.level, platform::oslog::LogLevel::Info);
}

TEST_F(PenloomAnalyticsLogTest, UserTextIsPrivateInTheLog) {
    // Turned off inside the test, overriding SetUp, so private values show as placeholders.
    platform::oslog::LogStore::setPrivateDataEnabled(false);
    platform::oslog::LogCapture capture;
    // The shown form logs a bare header line, then each slot with name, query and response all
    // hidden.
    reporter.reportSlotFormShown({{"Name", "Q?", SlotDataType::shortText, "Ada", {}}});
    // The prompt gets no log line of its own; only the mode line is written, and it is hidden too.
    reporter.reportResultsRequested(Mode::proofread(), "secret", std::nullopt, std::nullopt);
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"reportSlotFormShown",
                                        "reportSlotFormShown: slot: <private> query: <private> response: <private>",
                                        "reportResultsRequested: mode: <private>"}));
}

}  // namespace
}  // namespace analytics_test
}  // namespace penloom
