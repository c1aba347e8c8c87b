// A composition session end to end inside the engine: its start with the
// host, runs with their host calls, user turns and templates, streaming and
// collecting, results with images and plain text, drafts counted, slots
// found, failures and the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compose/engine/CompositionPrompts.h"
#include "compose/engine/ResultFormatting.h"
#include "service/DocumentLengthLimit.h"
#include "service/ErrorPresentation.h"
#include "service/ServiceErrorCode.h"
#include "tests/compose/engine/AnalyticsRecorder.h"
#include "tests/compose/engine/CompositionEngineFixture.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::basalis::TextRange;

// Copies the selector names into strings, keeping the given order, so they compare with the host's
// recorded selectors.
std::vector<std::string> names(std::initializer_list<std::string_view> selectors) {
    return std::vector<std::string>(selectors.begin(), selectors.end());
}

// A long answer: lines of 100 characters, each ended by a line break.
std::string longBody(int lines) {
    // Each line is 99 copies of one letter, then a space and a line break, which makes 100
    // characters; longBody(14) gives 1400 characters.
    std::string body;
    for (int i = 0; i < lines; ++i) body += std::string(99, static_cast<char>('a' + i % 26)) + " \n";
    return body;
}

// The header of a PNG image of that size, and of a JPEG whose height the
// frame header leaves to a later segment.
std::vector<std::uint8_t> pngHeader(std::uint8_t width, std::uint8_t height) {
    // Only the width and height bytes vary and the rest is fixed; since both are single bytes, no
    // size above 255 can be built.
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
            0,    0,   0,   width, 0,  0,    0,    height, 8, 6, 0, 0, 0};
}
std::vector<std::uint8_t> jpegWithoutHeight(std::uint8_t width) {
    // Only the width byte varies here; the image test expects the default size for this image.
    return {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 0, 0, width, 1, 1, 0x11, 0};
}

TEST_F(CompositionEngineTest, InlineHostHearsTheRunInOrderAndGetsTheFinalTextWhenItsPlaceholderEnds) {
    // An empty text with an empty range at 0 gives the run nothing to rewrite.
    start("", {0, 0});
    ASSERT_TRUE(model->session.get());
    // at(0) throws when no begin call was recorded, so a missing call fails the test instead of
    // reading past the end.
    const auto begun = callsOf(host::kWillBeginPenloomSession).at(0);
    ASSERT_TRUE(begun.session);
    EXPECT_EQ(begun.session->type(), host::PLSessionType::composition);
    EXPECT_EQ(begun.session->compositionSessionType(), 10);
    // The empty selection leaves the session needing a placeholder, and that is why the run below
    // begins one.
    EXPECT_TRUE(model->session.get()->needsPlaceholder);

    // The bold markers in the scripted body are gone from the delivered text and the result
    // string.
    answers("Hello **there**", {"Shorter", "Friendlier"});
    compose("Write a greeting");
    // The inline host hears, in this order: will begin, processing on, did begin, the action,
    // placeholder begin, placeholder end, then processing off.
    EXPECT_EQ(host->selectors(),
              names({host::kWillBeginPenloomSession, host::kSetIsProcessing, host::kDidBeginPenloomSession,
                     host::kPenloomSessionDidReceiveAction, host::kBeginTextPlaceholder,
                     host::kEndTextPlaceholderAndWillInsertText, host::kSetIsProcessing}));
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).at(0).number, 3);
    // The text goes when the host has ended its placeholder.
    EXPECT_THAT(callsOf(host::kCompositionSessionDidReceiveText), IsEmpty());
    // Letting the host's placeholder end complete is what releases the text to the host.
    releaseCompletions();
    const auto texts = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "Hello there");
    // A true flag marks the final text; streamed chunks carry false, as the streaming test filters
    // them.
    EXPECT_EQ(texts[0].flag, true);
    EXPECT_EQ(texts[0].session, begun.session);
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
    EXPECT_EQ(model->refinements.get(), (std::vector<std::string>{"Shorter", "Friendlier"}));
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "Hello there");
    // One draft gives index 1; the later-runs test sees 2 after a second run.
    EXPECT_EQ(model->activeGeneratedResponseIndex.get(), 1U);

    // Clearing the record leaves only the calls made by ending.
    host->clear();
    model->end(true, std::nullopt, nullptr);
    // Ending ends the placeholder once more and then ends the session.
    EXPECT_EQ(host->selectors(), names({host::kEndTextPlaceholderAndWillInsertText, host::kDidEndPenloomSession}));
    EXPECT_EQ(callsOf(host::kDidEndPenloomSession).at(0).flag, true);
    EXPECT_FALSE(model->session.get());
    ASSERT_EQ(composeSessions().size(), 1U);
    // Ending also terminates the generative session that served the run.
    EXPECT_THAT(engine->terminated, ::testing::Contains(composeSessions()[0].identifier));
}

TEST_F(CompositionEngineTest, HostNotEditedInlineHearsOnlyTheStartAndTheRunAndTheResultStaysInThePanel) {
    // Turning inline editing off keeps placeholders and text away from the host.
    model->wantsInlineEditing.set(false);
    start("Some notes", {0, 4});
    answers("A plain answer.");
    compose("Rewrite");
    releaseCompletions();
    model->end(true, std::nullopt, nullptr);
    // Such a host hears the begin and the two processing calls, with no placeholder and no text.
    EXPECT_EQ(host->selectors(), names({host::kWillBeginPenloomSession, host::kSetIsProcessing, host::kSetIsProcessing}));
    // No session object is handed to a host that is not edited inline.
    EXPECT_FALSE(callsOf(host::kWillBeginPenloomSession).at(0).session);
    ASSERT_TRUE(model->resultAttributedString.get());
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "A plain answer.");
    // The entity keeps the same response as the panel's result.
    EXPECT_EQ(model->entity.get().responseString()->plainString(), "A plain answer.");
}

// A host not edited inline sees nothing of a run but its processing: it is
// told when a run starts and when it has ended, whether it made a draft or
// failed, so that it can wait for the result.
TEST_F(CompositionEngineTest, TheHostIsToldARunIsProcessingUntilItEnds) {
    model->wantsInlineEditing.set(false);
    // Both passes share one session: start runs only when none is open, since a failed run keeps
    // its session, as the failure test at 319 shows.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "drafted");
        if (!model->session.get()) start("Some notes", {0, 4});
        // Clearing per pass makes each pass count only its own processing calls.
        host->clear();
        if (fails) {
            engine->script(std::make_exception_ptr(std::runtime_error("model failed")));
        } else {
            answers("A plain answer.");
        }
        compose("Rewrite");
        const auto processing = callsOf(host::kSetIsProcessing);
        // Exactly one call turns processing on and one turns it off, whether the run drafted or
        // failed.
        ASSERT_EQ(processing.size(), 2U);
        EXPECT_EQ(processing[0].flag, true);
        EXPECT_EQ(processing[1].flag, false);
        EXPECT_FALSE(model->processing.get());
        // Only the failing pass reports an error to the host.
        EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), fails ? 1U : 0U);
    }
}

// One row per path; expectsChunks says whether partial text should reach the host.
struct StreamingCase {
    const char* name;
    bool streamingFlag;
    TextRange selection;
    bool inlineHost;
    bool expectsChunks;
};

class StreamingTest : public CompositionEngineTest, public ::testing::WithParamInterface<StreamingCase> {};

TEST_P(StreamingTest, StreamsOnlyWithTheFlagASelectionAndAnInlineHost) {
    const StreamingCase& c = GetParam();
    // Sets the streaming feature to the row's value.
    Flag streaming(Penloom(Penloom::Velloran_Streaming), c.streamingFlag);
    model->wantsInlineEditing.set(c.inlineHost);
    start("Some text to work on", c.selection);
    // 1400 characters of answer, in 14 distinct lines.
    const std::string body = longBody(14);
    answers(body);
    compose("Expand");
    releaseCompletions();

    std::vector<std::string> partial;
    for (const auto& call : callsOf(host::kCompositionSessionDidReceiveText)) {
        // Partial chunks carry a false flag; the final delivery is left out here.
        if (call.flag == false) partial.push_back(*call.text);
    }
    if (!c.expectsChunks) {
        EXPECT_THAT(partial, IsEmpty());
    } else {
        ASSERT_FALSE(partial.empty());
        // The placeholder ends before the first chunk, and every chunk is a
        // growing prefix of the answer that replaces the selection.
        const auto selectors = host->selectors();
        // Iterators into the same vector compare by position; if either selector is missing, find
        // returns end() and the comparison below fails.
        const auto firstEnd = std::find(selectors.begin(), selectors.end(), host::kEndTextPlaceholderAndWillInsertText);
        const auto firstText = std::find(selectors.begin(), selectors.end(), host::kCompositionSessionDidReceiveText);
        // The placeholder must end before the first text arrives.
        EXPECT_LT(firstEnd, firstText);
        // rfind(prefix, 0) == 0 means the body starts with the chunk's first 50 characters; a
        // shorter chunk is compared whole, because substr stops at its end.
        for (const auto& text : partial) EXPECT_EQ(body.rfind(text.substr(0, 50), 0), 0U) << text;
        // The first text replaces the row's selection.
        EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).front().range, c.selection);
    }
    const auto texts = callsOf(host::kCompositionSessionDidReceiveText);
    // An inline host always ends with final text, even without streaming; a host that is not
    // inline gets no text at all.
    if (c.inlineHost) {
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().flag, true);
    } else {
        EXPECT_THAT(texts, IsEmpty());
    }
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StreamingTest,
    ::testing::Values(StreamingCase{"streaming", true, {0, 4}, true, true},
                      StreamingCase{"flagOff", false, {0, 4}, true, false},
                      StreamingCase{"emptySelection", true, {4, 0}, true, false},
                      StreamingCase{"notInline", true, {0, 4}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per way of choosing the template, the system prompt and the shape of the user turn.
struct UserTurnCase {
    const char* name;
    std::string text;
    TextRange selection;
    InclusionPolicy policy;
    std::optional<Mode> handoffFrom;
    std::optional<std::string> templateID;
    CompositionPrompts::Mode promptMode;
    std::vector<std::string> turnKeys;  // empty: the bare prompt
};

class UserTurnTest : public CompositionEngineTest, public ::testing::WithParamInterface<UserTurnCase> {};

TEST_P(UserTurnTest, TemplateSystemPromptAndUserTurnFollowTheTextSent) {
    const UserTurnCase& c = GetParam();
    // Policy and handoff origin are set before start so the session is built with them.
    model->inclusionPolicy.set(c.policy);
    model->handoffOriginatorMode.set(c.handoffFrom);
    start(c.text, c.selection);
    compose("Make it better");

    ASSERT_EQ(composeSessions().size(), 1U);
    EXPECT_EQ(composeSessions()[0].templateID, c.templateID);
    // The system prompt is the one CompositionPrompts gives for the row's mode.
    EXPECT_EQ(composeSessions()[0].instructions.prompt.text, CompositionPrompts::systemPrompt(c.promptMode));
    const std::string turn = composeRequests().at(0).messages.at(0).text;
    // With no keys expected, the turn is the bare prompt and no feedback input is kept.
    if (c.turnKeys.empty()) {
        EXPECT_EQ(turn, "Make it better");
        EXPECT_THAT(model->inputStringsForFeedback.get(), IsEmpty());
    } else {
        // Otherwise the turn is a JSON object whose keys the row lists.
        const auto json = nlohmann::json::parse(turn);
        std::vector<std::string> keys;
        // nlohmann::json keeps object keys sorted by default, so each row lists its keys
        // alphabetically.
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        EXPECT_EQ(keys, c.turnKeys);
        EXPECT_EQ(json["prompt"], "Make it better");
        if (json.contains("originalText")) {
            // originalText is the selected part, for example "Dear team, hello" with {0, 4} gives
            // "Dear".
            EXPECT_EQ(json["originalText"], c.text.substr(c.selection.location, c.selection.length));
        }
        if (json.contains("surroundingText")) {
            EXPECT_EQ(json["surroundingText"], c.text);
        }
        ASSERT_EQ(model->inputStringsForFeedback.get().size(), 1U);
        // The feedback input is itself JSON, carrying version 1.
        EXPECT_EQ(nlohmann::json::parse(model->inputStringsForFeedback.get()[0])["version"], 1);
    }
    // Whatever the turn's shape, the prompt the person typed is kept for feedback.
    EXPECT_EQ(model->promptStringsForFeedback.get(), std::vector<std::string>{"Make it better"});
}

// An empty selection under the selected-text policy falls back to the bare prompt, a whole-text
// selection sends no surroundingText, and a handoff's template follows the mode it came from,
// except compose, which has none.
INSTANTIATE_TEST_SUITE_P(
    Table, UserTurnTest,
    ::testing::Values(
        UserTurnCase{"noText", "", {0, 0}, InclusionPolicy::allText, std::nullopt, "compose_none",
                     CompositionPrompts::Mode::newText, {}},
        UserTurnCase{"surroundingOnly", "Dear team, hello", {0, 0}, InclusionPolicy::allText, std::nullopt,
                     "compose_allTextOnly", CompositionPrompts::Mode::surroundingText, {"prompt", "surroundingText"}},
        UserTurnCase{"selectedOnlyByPolicy", "Dear team, hello", {0, 4}, InclusionPolicy::selectedText, std::nullopt,
                     "compose_selectedAndAllText", CompositionPrompts::Mode::originalText, {"originalText", "prompt"}},
        UserTurnCase{"selectedAndSurrounding", "Dear team, hello", {0, 4}, InclusionPolicy::allText, std::nullopt,
                     "compose_selectedAndAllText", CompositionPrompts::Mode::originalText,
                     {"originalText", "prompt", "surroundingText"}},
        UserTurnCase{"wholeTextSelected", "Dear team", {0, 9}, InclusionPolicy::allText, std::nullopt,
                     "compose_selectedAndAllText", CompositionPrompts::Mode::originalText, {"originalText", "prompt"}},
        UserTurnCase{"nothingSelectedBySelectedPolicy", "Dear team", {0, 0}, InclusionPolicy::selectedText,
                     std::nullopt, "compose_none", CompositionPrompts::Mode::newText, {}},
        UserTurnCase{"handoffFromKeyPoints", "Dear team", {0, 9}, InclusionPolicy::allText,
                     Mode::rewrite(RewriteType::keyPoints), "keypoint", CompositionPrompts::Mode::originalText,
                     {"originalText", "prompt"}},
        UserTurnCase{"handoffFromOpenEnded", "Dear team", {0, 9}, InclusionPolicy::allText,
                     Mode::rewrite(RewriteType::openEnded, "warmer"), "compose_selectedAndAllText",
                     CompositionPrompts::Mode::originalText, {"originalText", "prompt"}},
        UserTurnCase{"handoffFromProofreading", "Dear team", {0, 9}, InclusionPolicy::allText, Mode::proofread(),
                     "proofread", CompositionPrompts::Mode::originalText, {"originalText", "prompt"}},
        UserTurnCase{"handoffFromComposeHasNoTemplate", "Dear team", {0, 9}, InclusionPolicy::allText,
                     Mode::compose(CompositionMode::confirm()), std::nullopt, CompositionPrompts::Mode::originalText,
                     {"originalText", "prompt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositionEngineTest, LaterRunsReuseTheSessionWithTheBarePromptAndCountDrafts) {
    // The first compose opens the generative session; the submit below is a second run in it.
    start("Dear team", {0, 4});
    compose("Make it better");
    host->clear();
    // An empty submit stands for the fixed prompt, "Write same topic as before".
    run([m = model]() { return m->submit(""); });
    // A later run does not begin the session again, yet the host still hears the action once.
    EXPECT_THAT(host->selectors(), ::testing::Not(::testing::Contains(std::string(host::kDidBeginPenloomSession))));
    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).size(), 1U);
    // Both requests go through one generative session.
    ASSERT_EQ(composeSessions().size(), 1U);
    ASSERT_EQ(composeRequests().size(), 2U);
    // back() is the newest turn, the one this run added.
    EXPECT_EQ(composeRequests()[1].messages.back().text, "Write same topic as before");
    // The second draft takes index 2 and marks that drafts exist.
    EXPECT_EQ(model->activeGeneratedResponseIndex.get(), 2U);
    EXPECT_TRUE(model->hasGeneratedResponseDrafts.get());
    EXPECT_EQ(model->promptStringsForFeedback.get(),
              (std::vector<std::string>{"Make it better", "Write same topic as before"}));
}

TEST_F(CompositionEngineTest, ImagesFollowTheTextAtTheirPixelSizeOrTheDefaultSize) {
    start("", {0, 0});
    platform::draftbench::ModelAnswer answer;
    // The body and an empty refinements list, in the shape answers() scripts.
    answer.value = {{"body", "Here you go"}, {"refinements", nlohmann::json::array()}};
    answer.images = {ScriptedGenerativeEngine::image(pngHeader(3, 2)), ScriptedGenerativeEngine::image(jpegWithoutHeight(5))};
    engine->script(answer);
    compose("Draw two pictures");

    const AttributedString& result = *model->resultAttributedString.get();
    // "Here you go" is 11 units long, so a line break sits at 11, the first U+FFFC attachment at
    // 12, another break at 13 and the second attachment at 14.
    EXPECT_EQ(result.string(), u"Here you go\n\uFFFC\n\uFFFC");
    const auto first = result.attributesAt(12).attachment;
    const auto second = result.attributesAt(14).attachment;
    ASSERT_TRUE(first && first->image && second && second->image);
    // The PNG takes its stated pixel size, 3 by 2.
    EXPECT_EQ(std::pair(first->image->width, first->image->height), std::pair(3.0, 2.0));
    EXPECT_EQ(first->image->contentType, "image/png");
    // With no height to read, the JPEG gets the default 200 by 200.
    EXPECT_EQ(std::pair(second->image->width, second->image->height), std::pair(200.0, 200.0));
    EXPECT_EQ(model->generatedImages.get().size(), 2U);
}

TEST_F(CompositionEngineTest, PlainTextHostGetsTheCharactersWithoutAttributes) {
    // Allowing only plain text makes the result lose its formatting.
    model->allowedResultOptions.set({host::NSPenloomResultOptions::kPlainText});
    start("", {0, 0});
    platform::draftbench::ModelAnswer answer;
    answer.value = {{"body", "A **bold** word"}, {"refinements", nlohmann::json::array()}};
    answer.images = {ScriptedGenerativeEngine::image(pngHeader(1, 1))};
    engine->script(answer);
    compose("Write");
    releaseCompletions();

    const AttributedString& result = *model->resultAttributedString.get();
    // The bold markers are stripped and the image still takes its replacement character.
    EXPECT_EQ(result.string(), u"A bold word\n\uFFFC");
    // A single run with empty attributes means no formatting survives.
    EXPECT_EQ(result.runs().size(), 1U);
    EXPECT_EQ(result.runs()[0].attributes, platform::basalis::Attributes{});
    // The host receives the result's plain string.
    EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).at(0).text, result.plainString());
    // The panel keeps the formatted result with its image.
    EXPECT_TRUE(model->nonInlineSupportResponse.get()->attributesAt(12).attachment);
}

TEST_F(CompositionEngineTest, SlotsFoundInTheResultAskTheParserForQueries) {
    // Turns on the slot-fill feature.
    Flag slotFill(Penloom(Penloom::Velloran_SlotFill), true);
    start("", {0, 0});
    // [Name] occurs twice but is found once, in order of first appearance.
    answers("Dear [Name], see you on [Date]. Yours, [Name]");
    compose("Invite my neighbour");
    // Waits until the slot query has finished and its request identifier is cleared.
    runUntil([&] { return !model->currentSlotQueryRequestID.get(); });
    std::vector<std::string> found;
    for (const auto& slot : model->slots.get()) found.push_back(slot.name);
    EXPECT_THAT(found, ElementsAre("Name", "Date"));
    ASSERT_FALSE(engine->requests.empty());
    EXPECT_EQ(engine->requests.back().templateID, "slot");
    // The slot request lists each name once, one per line, after "Slots:".
    EXPECT_NE(engine->requests.back().messages.at(0).text.find("Slots:\nName\nDate"), std::string::npos);
}

TEST_F(CompositionEngineTest, AFailedRunEndsTheSessionWithTheErrorAndLeavesTheRecord) {
    start("", {0, 0});
    engine->script(std::make_exception_ptr(std::runtime_error("model failed")));
    compose("Write");
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1U);
    // A failed run keeps its session, and the state stays inflight.
    EXPECT_EQ(model->state.get(), CompositionModel::State::inflight);
    EXPECT_TRUE(model->session.get());
    EXPECT_TRUE(logged("composition failed"));
}

// With the host-style formatting on, a draft takes the document's own body
// style; without a session that formatting has no document and the Markdown
// route renders.
TEST_F(CompositionEngineTest, HostStyleFormattingFollowsTheDocumentAndNeedsASession) {
    // Turns on the host-style formatting.
    const Flag hostStyles(Penloom(Penloom::Formatting_v2), true);
    const char* body = R"(Hello **there**)";
    StreamedResult streamed;
    // With no session, the result equals the Markdown route's output and has no font family.
    EXPECT_EQ(model->attributedResult(body, streamed), markdownResult(body, model->allowedResultOptions.get()));
    EXPECT_EQ(model->attributedResult(body, streamed).attributesAt(0).font->family, "");

    platform::basalis::Attributes georgia;
    georgia.font = platform::basalis::Font{"Georgia", 15};
    // The document's text is in Georgia 15, with the first 8 characters, "Dear Sam", selected.
    contexts = {std::make_shared<PLContext>(AttributedString(std::string_view("Dear Sam, see you"), georgia),
                                            TextRange{0, 8})};
    // The session is started directly so that it uses this context.
    run([m = model]() { return m->startSession(); });
    // Once a session exists, the document's body font is applied.
    EXPECT_EQ(model->attributedResult(body, streamed).attributesAt(0).font->family, "Georgia");
    answers(body);
    compose("Write");
    ASSERT_TRUE(model->resultAttributedString.get());
    EXPECT_EQ(model->resultAttributedString.get()->plainString(), "Hello there");
    EXPECT_EQ(model->resultAttributedString.get()->attributesAt(0).font->family, "Georgia");
}

// Each run reports its request and its result or failure, a regeneration
// with its fixed prompt as the system prompt; the signpost a run ends keeps
// the draft private (a person's text) but not a failure's description.
TEST_F(CompositionEngineTest, RunsReportRequestsResultsAndFailuresAndEndTheirSignpost) {
    using ::testing::_;
    using ::testing::Eq;
    using ::testing::Optional;
    // NiceMock lets uninteresting calls pass silently, so only the four expectations below are
    // checked.
    auto analytics = std::make_shared<::testing::NiceMock<AnalyticsRecorder>>();
    model->analyticsInstance.set(analytics);
    const Mode confirm = Mode::compose(CompositionMode::confirm());
    start("", {0, 0});
    {
        ::testing::InSequence order;
        // The first run reports its typed prompt, no fixed prompt and the allText policy.
        EXPECT_CALL(*analytics, reportResultsRequested(confirm, Optional(std::string("Write to Sam")),
                                                       Eq(std::nullopt), Optional(InclusionPolicy::allText)));
        EXPECT_CALL(*analytics, reportResultsGenerated(_, confirm, _, Optional(std::string("Dear Sam, thanks.")), _, _, _));
        // The regeneration reports no typed prompt and its fixed prompt instead.
        EXPECT_CALL(*analytics, reportResultsRequested(confirm, Eq(std::nullopt),
                                                       Optional(std::string("Write same topic as before")), _));
        EXPECT_CALL(*analytics, reportResultsFailed(_, confirm));
    }
    answers("Dear Sam, thanks.");
    run([m = model]() { return m->submit("Write to Sam"); });
    engine->script(std::make_exception_ptr(std::runtime_error("model failed")));
    // The second, empty submit is scripted to fail.
    run([m = model]() { return m->submit(""); });

    std::vector<std::string> ends;
    for (const auto& entry : capture.entries()) {
        if (entry.signpost && entry.signpost->kind == platform::oslog::SignpostKind::IntervalEnd &&
            entry.signpost->name == "Composition") {
            ends.push_back(entry.message);
        }
        // No log entry, signpost or not, shows the draft's text.
        EXPECT_EQ(entry.message.find("Dear Sam"), std::string::npos) << entry.message;
    }
    ASSERT_EQ(ends.size(), 2U);
    // The drafted run's end is redacted, while the failed run's end carries a description.
    EXPECT_EQ(ends[0], "<private>");
    EXPECT_NE(ends[1], "<private>");
    EXPECT_FALSE(ends[1].empty());
}

// Mend: a failure of one session neither poisons the next run's availability
// check nor keeps the next failure from the host.
TEST_F(CompositionEngineTest, ANewSessionStartsFreeOfTheLastSessionsError) {
    start("", {0, 0});
    engine->script(std::make_exception_ptr(std::runtime_error("model failed")));
    compose("Write");
    // Ends the failed session before a fresh one starts.
    model->end(std::nullopt, std::nullopt, nullptr);

    start("", {0, 0});
    // The new session starts with no error showing.
    EXPECT_FALSE(model->error());
    EXPECT_FALSE(model->showingError.get());
    answers("Fine now.");
    compose("Write");
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);

    engine->script(std::make_exception_ptr(std::runtime_error("failed again")));
    compose("Write more");
    // The count includes the first session's failure, so the new failure reached the host too.
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 2U);
}

// Mend: a second start closes what the first left open.
TEST_F(CompositionEngineTest, ASecondStartTerminatesTheEarlierGenerativeSession) {
    start("", {0, 0});
    compose("Write");
    // Keeps the first generative session's identifier before the second start.
    const std::string earlier = composeSessions().at(0).identifier;
    start("Other text", {0, 5});
    EXPECT_THAT(engine->terminated, ::testing::Contains(earlier));
    // The new session has no generative session until it runs.
    EXPECT_FALSE(model->session.get()->dbsSession);
}

struct RefusedStartCase {
    const char* name;
    // An empty optional means the delegate is removed.
    std::optional<host::PLContextList> reply;  // none: no delegate at all
};

class RefusedStartTest : public CompositionEngineTest, public ::testing::WithParamInterface<RefusedStartCase> {};

TEST_P(RefusedStartTest, NoUsableContextRecordsTheCodeOneError) {
    const RefusedStartCase& c = GetParam();
    // Clearing the delegate leaves no one to supply a context.
    if (!c.reply) model->delegate.set({});
    contexts = c.reply.value_or(host::PLContextList{});
    run([m = model]() { return m->startSession(); });
    EXPECT_FALSE(model->session.get());
    ASSERT_TRUE(model->error());
    // Every row ends in code 1 of the service domain, with no session.
    EXPECT_EQ(model->error()->code(), 1);
    EXPECT_EQ(model->error()->domain(), "org.penloom.service");
}

// "short" has 5 characters, so the range {2, 10} ends past the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStartTest,
    ::testing::Values(
        RefusedStartCase{"noDelegate", std::nullopt}, RefusedStartCase{"noContext", host::PLContextList{}},
        RefusedStartCase{"rangePastTheText",
                         host::PLContextList{std::make_shared<host::PLContext>(platform::basalis::AttributedString("short"),
                                                                               platform::basalis::TextRange{2, 10})}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same limit and error as the other tools: a text of the limit's length
// starts a session, one unit more does not.
TEST_F(CompositionEngineTest, TextAboveTheDocumentLimitIsRefusedWithTheServiceError) {
    // A text of exactly the limit starts a session without error.
    start(std::string(kMaxDocumentLength, 'a'), {0, 0});
    EXPECT_TRUE(model->session.get());
    EXPECT_FALSE(model->error());
    model->end(true, std::nullopt, nullptr);

    // One character more is refused.
    start(std::string(kMaxDocumentLength + 1, 'a'), {0, 0});
    EXPECT_FALSE(model->session.get());
    const platform::basalis::Error expected =
        makePresentableError(std::make_exception_ptr(*documentLengthError(contexts)));
    ASSERT_TRUE(model->error());
    EXPECT_EQ(*model->error(), expected);
    EXPECT_EQ(expected.code(), static_cast<std::int64_t>(ServiceErrorCode::textTooLong));
    // The message states the limit as a number.
    EXPECT_EQ(expected.localizedFailureReason(), "Try a shorter selection, of at most 524288 characters.");
    const auto ends = callsOf(host::kEndPenloomWithError);
    ASSERT_EQ(ends.size(), 1U);
    // The host is handed the same error.
    EXPECT_EQ(ends[0].error, expected);
    EXPECT_TRUE(logged("the text is too long"));
}

TEST_F(CompositionEngineTest, FeatureOffStartsNothing) {
    // With the feature off, not even the begin call reaches the host.
    model->isFeatureEnabled.set(false);
    start("Text", {0, 4});
    EXPECT_FALSE(model->session.get());
    EXPECT_THAT(host->calls(), IsEmpty());
}

TEST_F(CompositionEngineTest, HandoffWidensOnlyAnEmptyRangeAtTheStart) {
    model->isHandoff.set(true);
    // "hello world" has 11 characters, so the empty range at 0 widens to {0, 11}.
    start("hello world", {0, 0});
    EXPECT_EQ(model->session.get()->plContext->range(), (TextRange{0, 11}));
    EXPECT_EQ(model->selectedWordCount.get(), 2);
    EXPECT_EQ(model->allWordCount.get(), 2);
    EXPECT_EQ(model->nonSelectedWordCount.get(), 0);
    // With the whole text selected, no placeholder is needed.
    EXPECT_FALSE(model->session.get()->needsPlaceholder);
    model->end(true, std::nullopt, nullptr);

    // An empty range anywhere else stays as it is and still needs a placeholder.
    start("hello world", {5, 0});
    EXPECT_EQ(model->session.get()->plContext->range(), (TextRange{5, 0}));
    EXPECT_EQ(model->selectedWordCount.get(), 0);
    EXPECT_TRUE(model->session.get()->needsPlaceholder);
}

TEST_F(CompositionEngineTest, EndingTwiceOnlyCompletesTheSecondTime) {
    start("", {0, 0});
    model->end(true, std::nullopt, nullptr);
    host->clear();
    int completions = 0;
    // The second end finds no session: it calls no host but still runs its completion once and
    // logs.
    model->end(true, std::nullopt, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(host->calls(), IsEmpty());
    EXPECT_TRUE(logged("is called without session"));
}

}  // namespace
}  // namespace penloom::testing
