// Session start, base reply, content errors and the end of a Rejoinda session.
#include "platform/oslog/LogStore.h"
#include "platform/rephraser/RephraserError.h"
#include "rejoinda/RejoindaErrorCode.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"
#include "tests/rejoinda/QuestionnaireModelFixture.h"

namespace penloom::testing {
namespace {

using platform::rephraser::RephraserErrorCode;

TEST_F(QuestionnaireModelTest, StartOpensCompositionSessionAndWritesBaseReplyIntoHost) {
    start();

    const auto& calls = host->calls();
    // The first recorded host call must announce the session; ASSERT stops the test before
    // `front()` is read from an empty log.
    ASSERT_FALSE(calls.empty());
    const auto& session = calls.front().session;
    EXPECT_EQ(calls.front().selector, host::kWillBeginPenloomSession);
    EXPECT_EQ(session->type(), host::PLSessionType::composition);
    EXPECT_EQ(session->compositionSessionType(), 11);

    // Start sends exactly one action to the host; the test only compares its number with the
    // recorded one.
    const auto actions = callsOf(host::kPenloomSessionDidReceiveAction);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->number, 3);
    // The placeholder opens once and closes once, with flag true; the empty-reply test below shows
    // the flag is false when no text follows.
    ASSERT_EQ(callsOf(host::kBeginTextPlaceholder).size(), 1u);
    const auto placeholderEnds = callsOf(host::kEndTextPlaceholderAndWillInsertText);
    ASSERT_EQ(placeholderEnds.size(), 1u);
    EXPECT_EQ(placeholderEnds[0]->flag, true);

    // The base reply replaces the first context's range, finished.
    const auto delivered = callsOf(host::kCompositionSessionDidReceiveText);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->text, "Base reply.");
    EXPECT_EQ(delivered[0]->range, (platform::basalis::TextRange{0, 5}));
    EXPECT_EQ(delivered[0]->flag, true);
    // The delivered text is also stored on the configuration as the base response, the value later
    // rewrites are sent as `baseResponse`.
    EXPECT_EQ(model->rejoindaConfiguration.get()->baseResponse(), "Base reply.");

    // The conversation and reply type come from the host's set-up; the
    // reply requests carry only the host's process identifier.
    ASSERT_EQ(engine->baseReplyCalls.size(), 1u);
    const auto& request = engine->baseReplyCalls[0];
    EXPECT_EQ(request.replyType, "reply");
    // The format and thread come from the context that `start()` hands to the host, not from the
    // engine's script.
    EXPECT_EQ(request.format, platform::rephraser::DocumentFormat::mail);
    EXPECT_EQ(request.history.threadIdentifier(), "thread-7");
    EXPECT_EQ(request.options.size(), 1u);
    EXPECT_EQ(request.options.begin()->second, platform::basalis::PlainValue(4242));

    // Both the base reply and the questionnaire are in: no longer processing.
    EXPECT_EQ(model->entries.get()->size(), 2u);
    EXPECT_TRUE(model->hasEntries.get());
    // The model keeps the language it detected, here en_US, after both requests are in.
    EXPECT_EQ(model->detectedModelLanguage.get(), "en_US");
    EXPECT_FALSE(model->processing.get());
    // The scripted engine answers at once, so each request completes before the next starts.
    EXPECT_EQ(signalNames(), (std::vector<std::string>{"InitialResponseRequested", "InitialResponseCompleted",
                                                       "QuestionnaireRequested", "QuestionnaireShown"}));
}

// Checks that the delivered reply copies the attributes found where the host's text starts, over
// its whole UTF-16 length, and that an empty host string falls back to default attributes and logs
// it.
TEST_F(QuestionnaireModelTest, ReplyTakesTheLookOfTheHostTextWhereItStarts) {
    platform::basalis::Attributes spaced;
    // A kern of 1.5 makes these attributes differ from the defaults, so a run equal to `spaced`
    // can only have been copied from the host text.
    spaced.kern = 1.5;
    // An emoji counts two UTF-16 units: the attributes still cover the whole reply.
    engine->scriptBaseReply(replying("Hi \U0001F44B there"));
    start(rejoindaContext(std::nullopt, "reply", platform::basalis::AttributedString("Draft", spaced)));
    ASSERT_EQ(host->receivedTexts.size(), 1u);
    const auto runs = host->receivedTexts[0].runs();
    ASSERT_EQ(runs.size(), 1u);
    // `length()` counts UTF-16 units, so the one run must span all of them: "Hi " (3) + the emoji
    // (2) + " there" (6) gives a range of {0, 11}.
    EXPECT_EQ(runs[0].range, (platform::basalis::TextRange{0, host->receivedTexts[0].length()}));
    EXPECT_EQ(runs[0].attributes, spaced);

    // `SetUp()` gives a fresh model for the second start; the host's received texts are cleared by
    // hand, so only the second delivery is counted.
    SetUp();
    host->receivedTexts.clear();
    // An empty host string has no attributes to copy, so the run gets default `Attributes` and the
    // model logs the unexpected empty string.
    start(rejoindaContext(std::nullopt, "reply", platform::basalis::AttributedString("")));
    ASSERT_EQ(host->receivedTexts.size(), 1u);
    EXPECT_EQ(host->receivedTexts[0].runs().at(0).attributes, platform::basalis::Attributes());
    EXPECT_TRUE(logged("Unexpected empty string in penloom context"));
}

// A reply written next to text of the host's starts (and ends) on a line of
// its own instead of running on from it.
TEST_F(QuestionnaireModelTest, ReplyNextToHostTextStartsOnALineOfItsOwn) {
    // Each case gives the host's text, the range {location, length} of the context and the exact
    // text delivered to the host.
    struct Case {
        const char* text;
        platform::basalis::TextRange range;
        const char* delivered;
    };
    // Traces: {11, 0} is a caret after 11 characters with no newline, so "\n\n" goes before the
    // reply; at {12, 0} a newline already precedes it; {0, 5} replaces text, so there is no
    // padding; in "Intro\n\nOutro" at 5 newlines already follow, so padding goes before only; in
    // "Before after" at 6 the caret is mid-line, so padding goes on both sides.
    const std::vector<Case> cases = {
        {"Dear Marta,", {11, 0}, "\n\nBase reply."},
        {"Dear Marta,\n", {12, 0}, "Base reply."},
        {"", {0, 0}, "Base reply."},
        {"Draft", {0, 5}, "Base reply."},
        {"Intro\n\nOutro", {5, 0}, "\n\nBase reply."},
        {"Before after", {6, 0}, "\n\nBase reply.\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new host is made for each case, so `deliveredTexts()` holds only this case's delivery.
        host = std::make_shared<AttributedRecordingHost>();
        SetUp();
        const auto base = rejoindaContext();
        // The default context supplies only its Rejoinda configuration; the text and range are the
        // case's, with a new random identifier.
        start(std::make_shared<host::PLContext>(platform::basalis::AttributedString(c.text), c.range,
                                                platform::basalis::Uuid::random(), base->rejoindaConfig()));
        ASSERT_EQ(deliveredTexts().size(), 1u);
        EXPECT_EQ(deliveredTexts()[0], c.delivered);
        // The base reply kept is the reply itself.
        EXPECT_EQ(model->rejoindaConfiguration.get()->baseResponse(), "Base reply.");
    }
}

// When the context already carries a reply, start opens no placeholder, asks the engine for no
// base reply and writes nothing; the host's text becomes the base response of the first rewrite.
TEST_F(QuestionnaireModelTest, HostSuppliedBaseReplySkipsPlaceholderAndBaseRequest) {
    start(rejoindaContext("Host's own reply."));

    EXPECT_TRUE(callsOf(host::kBeginTextPlaceholder).empty());
    EXPECT_TRUE(engine->baseReplyCalls.empty());
    EXPECT_TRUE(deliveredTexts().empty());

    // Choosing an answer on the first entry triggers a rewrite; `settle()` lets the asynchronous
    // request finish before the engine's calls are read.
    entry(0).selectedAnswer.set("Warm");
    settle();
    ASSERT_EQ(engine->replyCalls.size(), 1u);
    EXPECT_EQ(engine->replyCalls[0].baseResponse, "Host's own reply.");
    EXPECT_EQ(deliveredTexts(), (std::vector<std::string>{"Reply with Warm"}));
}

// Each case scripts a base reply with a content warning and expects the error code and log line
// the test pairs with it: warning 2 gives code 4 and the flagged-input log, warning 1 gives code 2
// and the flagged-output log.
TEST_F(QuestionnaireModelTest, FlaggedBaseReplyIsStoredAndEndsSessionWithContentError) {
    struct Case {
        int contentWarning;
        std::int64_t code;
        const char* log;
    };
    for (const Case& c : {Case{2, 4, "Ending rejoindas due to flagged input"},
                          Case{1, 2, "Ending rejoindas due to flagged output"}}) {
        SCOPED_TRACE(c.contentWarning);
        // Host calls and logs are cleared after `SetUp()`, so the checks see only this case's
        // records.
        SetUp();
        host->clear();
        logs.clear();
        engine->scriptBaseReply(replying("Flagged.", c.contentWarning));
        start();

        // The flagged text is still stored as the base response, though it is never delivered.
        EXPECT_EQ(model->rejoindaConfiguration.get()->baseResponse(), "Flagged.");
        EXPECT_TRUE(deliveredTexts().empty());
        EXPECT_TRUE(logged(c.log));
        const auto ends = callsOf(host::kEndPenloomWithError);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0]->error->domain(), rejoindaErrorDomain);
        EXPECT_EQ(ends[0]->error->code(), c.code);
        // The session ends only through the error path: no `kDidEndPenloomSession` call, and the
        // model drops its session.
        EXPECT_TRUE(callsOf(host::kDidEndPenloomSession).empty());
        EXPECT_EQ(model->session.get(), nullptr);
    }
}

// A failed base request ends the session with the engine's own error code; that end closes the
// placeholder, so it is closed once, and it is the last host call.
TEST_F(QuestionnaireModelTest, FailedBaseRequestEndsSessionWithItsErrorAndEndsPlaceholderOnce) {
    engine->scriptBaseReply(failing(RephraserErrorCode::modelExecution));
    start();

    const auto ends = callsOf(host::kEndPenloomWithError);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->error->code(), static_cast<std::int64_t>(RephraserErrorCode::modelExecution));
    // The end closed the placeholder; nothing follows the end.
    EXPECT_EQ(callsOf(host::kEndTextPlaceholderAndWillInsertText).size(), 1u);
    EXPECT_EQ(host->selectors().back(), host::kEndPenloomWithError);
    EXPECT_TRUE(deliveredTexts().empty());
}

TEST_F(QuestionnaireModelTest, BaseReplyWithoutTextOrWarningsStillEndsThePlaceholder) {
    // The result is built as a normal reply, then its `responseTexts` is set to an empty vector,
    // so the engine answers with no text and no warning.
    ReplyAnswer empty;
    empty.result = ScriptedRejoindaEngine::reply("Ignored.");
    empty.result.response.responseTexts = std::vector<std::string>();
    engine->scriptBaseReply(std::move(empty));
    start();
    EXPECT_TRUE(logged("Unexpected base generation with unset text or warnings"));
    const auto ends = callsOf(host::kEndTextPlaceholderAndWillInsertText);
    ASSERT_EQ(ends.size(), 1u);
    // The placeholder still closes, with flag false because no text follows.
    EXPECT_EQ(ends[0]->flag, false);
}

// A failed questionnaire ends the session with an error, leaves `entries` as an empty list rather
// than null and sends QuestionnaireNotShown.
TEST_F(QuestionnaireModelTest, FailedQuestionnaireEndsSessionAndLeavesNoQuestions) {
    engine->scriptQuestionnaire(failing<QuestionnaireAnswer>(RephraserErrorCode::unsupportedLanguage));
    start();

    ASSERT_TRUE(model->entries.get());
    EXPECT_TRUE(model->entries.get()->empty());
    EXPECT_FALSE(model->hasEntries.get());
    ASSERT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
    const auto names = signalNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "QuestionnaireNotShown"), names.end());
}

// With a host-supplied reply there is no base request, and an empty questionnaire must not touch
// processing: no `kSetIsProcessing` call at all.
TEST_F(QuestionnaireModelTest, EmptyQuestionnaireLeavesProcessingAlone) {
    QuestionnaireAnswer empty;
    empty.result.questionnaire = platform::rephraser::RPRejoindaUserQuestionnaire(
        std::vector<platform::rephraser::RPRejoindaUserQuestionnaireEntry>());
    engine->scriptQuestionnaire(std::move(empty));
    start(rejoindaContext("Host's own reply."));

    EXPECT_TRUE(model->entries.get()->empty());
    EXPECT_FALSE(model->hasEntries.get());
    EXPECT_TRUE(callsOf(host::kSetIsProcessing).empty());
}

TEST_F(QuestionnaireModelTest, HostWithoutContextGetsAnErrorInsteadOfASilentSession) {
    // The host answers the context request with no contexts; `startSession` is spawned as a
    // coroutine and `settle()` runs it.
    host->answerContextsWith({});
    platform::dispatch::spawn([model = model]() -> asio::awaitable<void> { co_await model->startSession(); });
    settle();

    const auto ends = callsOf(host::kEndPenloomWithError);
    ASSERT_EQ(ends.size(), 1u);
    // The error is in the product-identifier domain, and neither engine request is made.
    EXPECT_EQ(ends[0]->error->domain(), std::string(productIdentifier));
    EXPECT_TRUE(engine->questionnaireCalls.empty());
    EXPECT_TRUE(engine->baseReplyCalls.empty());
}

// Three ends in one test: an end with no arguments, an end when no session is left, and an end
// carrying an error.
TEST_F(QuestionnaireModelTest, EndReportsAcceptanceOrTheErrorThenForgetsTheSession) {
    start();
    host->clear();

    // A nullopt acceptance is reported as accepted (flag true), in the order placeholder end,
    // session end, penloom end.
    model->end(std::nullopt, std::nullopt, nullptr);
    settle();
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndTextPlaceholderAndWillInsertText),
                                                           std::string(host::kDidEndPenloomSession),
                                                           std::string(host::kEndPenloom)}));
    EXPECT_EQ(callsOf(host::kDidEndPenloomSession)[0]->flag, true);

    bool completed = false;
    // The first end forgot the session, so this call only logs, and it still runs the completion
    // at once: `completed` is true without `settle()`.
    model->end(false, std::nullopt, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(logged("Unexpected nil session when ending session"));

    SetUp();
    start();
    host->clear();
    // With an error, the host gets only the placeholder end and `kEndPenloomWithError`; no
    // session-end call or `kEndPenloom` follows.
    model->end(false, makeRejoindaError(RejoindaErrorCode::flaggedOutput), nullptr);
    settle();
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndTextPlaceholderAndWillInsertText),
                                                           std::string(host::kEndPenloomWithError)}));
}

TEST_F(QuestionnaireModelTest, BaseReplyLogNamesEmptyReplyType) {
    // Private data is logged only while enabled, so the reply-type value, shown as Empty_String
    // when missing, appears in the log; it is switched off right after start.
    platform::oslog::LogStore::setPrivateDataEnabled(true);
    start(rejoindaContext(std::nullopt, std::nullopt));
    platform::oslog::LogStore::setPrivateDataEnabled(false);
    EXPECT_TRUE(logged("Requested long form base generation for entry point hash: Empty_String"));
}

}  // namespace
}  // namespace penloom::testing
