// The questionnaire model's test bed: a recording host answering with one
// context and ending placeholders at a later turn of the main loop, as a host
// across the connection does; the scripted reply engine, captured logs and
// signals, and helpers that start the session and drive the loop until it settles.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/typefeed/YFInputContextHistory.h"
#include "rejoinda/QuestionnaireModel.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rejoinda/ScriptedRejoindaEngine.h"

namespace penloom::testing {

namespace host = platform::penloom_host;

// Also keeps the attributed replies, whose attributes the recording drops.
class AttributedRecordingHost : public RecordingHost {
public:
    // Holds each reply text with its attributes, in delivery order.
    std::vector<platform::basalis::AttributedString> receivedTexts;

    void compositionSession(std::shared_ptr<host::PLSession> session, const platform::basalis::AttributedString& text,
                            platform::basalis::TextRange replacementRange, std::shared_ptr<host::PLContext> context,
                            bool finished) override {
        // Copies the text before forwarding, so the base class can still record the call as usual.
        receivedTexts.push_back(text);
        RecordingHost::compositionSession(std::move(session), text, replacementRange, std::move(context),
                                          finished);
    }
};

class QuestionnaireModelTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again to get a fresh model and an empty signal record.
    // The same host object stays, so those tests also clear it.
    void SetUp() override {
        platform::signalry::SGSignalAnalytics::clearRecordedSignals();
        // Host answers arrive on a later loop turn, so code under test must let the loop run
        // before their results are seen.
        host->answerAsynchronously(true);
        model = std::make_shared<QuestionnaireModel>(host, 4242);
    }

    // A context over the host's text whose set-up carries the conversation.
    static std::shared_ptr<host::PLContext> rejoindaContext(
        std::optional<std::string> baseResponse = std::nullopt, std::optional<std::string> entryPoint = "reply",
        platform::basalis::AttributedString text = platform::basalis::AttributedString("Draft")) {
        // A one-message conversation for the thread, passed to the host as its dictionary form.
        const platform::typefeed::YFInputContextHistory history(
            "thread-7", {{"Anna", "Can you join the review on Friday?", false}});
        auto configuration = std::make_shared<host::PLRejoindaConfiguration>(history.dictionaryRepresentation(),
                                                                             entryPoint, baseResponse);
        // The range covers the whole of the given text.
        const platform::basalis::TextRange range{0, text.length()};
        return std::make_shared<host::PLContext>(std::move(text), range, platform::basalis::Uuid::random(),
                                                 configuration);
    }

    using ReplyAnswer = ScriptedRejoindaEngine::ReplyAnswer;
    using QuestionnaireAnswer = ScriptedRejoindaEngine::QuestionnaireAnswer;
    static ReplyAnswer replying(const std::string& text, int contentWarning = 0) {
        ReplyAnswer answer;
        // contentWarning is passed through to the scripted reply; 0 is the default.
        answer.result = ScriptedRejoindaEngine::reply(text, contentWarning);
        return answer;
    }
    static ReplyAnswer holding() {
        ReplyAnswer answer;
        // A held answer stays unanswered until the test resumes it through the engine's held list.
        answer.hold = true;
        return answer;
    }
    // Templated so the same helper builds a failing reply or questionnaire answer, each carrying a
    // RephraserError with the given code.
    template <class Answer = ReplyAnswer>
    static Answer failing(platform::rephraser::RephraserErrorCode code) {
        Answer answer;
        answer.failure = std::make_exception_ptr(platform::rephraser::RephraserError(code));
        return answer;
    }

    // Starts the session as the bar does and runs the loop until nothing is left to do.
    void start(std::shared_ptr<host::PLContext> context = rejoindaContext()) {
        // The host must have a context queued before the session starts, because starting asks the
        // host for its context.
        host->answerContextsWith({std::move(context)});
        // The coroutine captures its own copy of the model pointer, so the model lives until
        // startSession finishes, even across suspensions.
        platform::dispatch::spawn([model = model]() -> asio::awaitable<void> { co_await model->startSession(); });
        settle();
    }
    static void settle() { platform::dispatch::runUntilIdle(); }

    // Returns pointers into the host's call record, in call order, for calls with the given
    // selector.
    std::vector<const RecordedCall*> callsOf(std::string_view selector) const {
        std::vector<const RecordedCall*> found;
        for (const auto& call : host->calls()) {
            if (call.selector == selector) found.push_back(&call);
        }
        return found;
    }
    std::vector<std::string> deliveredTexts() const {
        std::vector<std::string> texts;
        // Dereferences text for every text-delivery call, so each such call is assumed to carry
        // text.
        for (const auto* call : callsOf(host::kCompositionSessionDidReceiveText)) texts.push_back(*call->text);
        return texts;
    }
    std::vector<std::string> signalNames() const {
        std::vector<std::string> names;
        for (const auto& signal : platform::signalry::SGSignalAnalytics::recordedSignals()) names.push_back(signal.name);
        return names;
    }
    bool logged(std::string_view message) const {
        const auto messages = logs.messages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
    // Answers the held questionnaire request with one question, "Which tone?" (Warm, Formal).
    void answerHeldQuestionnaire() {
        // Resumes the oldest held questionnaire request with one question and clears the list, so
        // a later call only sees requests made after it.
        engine->heldQuestionnaires.front().resume(platform::rephraser::RejoindaQuestionnaireResult{
            platform::rephraser::RPRejoindaUserQuestionnaire(
                {platform::rephraser::RPRejoindaUserQuestionnaireEntry({"Warm", "Formal"}, "Which tone?")}),
            ScriptedRejoindaEngine::resultOptions()});
        engine->heldQuestionnaires.clear();
    }
    // at() throws if the model has no entry at that index, for example before any questionnaire
    // has arrived.
    QuestionnaireEntry& entry(std::size_t index) const { return *model->entries.get()->at(index); }

    platform::oslog::LogCapture logs;
    std::shared_ptr<AttributedRecordingHost> host = std::make_shared<AttributedRecordingHost>();
    std::shared_ptr<ScriptedRejoindaEngine> engine = std::make_shared<ScriptedRejoindaEngine>();
    // Declared after engine, so the override is built from the already-made scripted engine and
    // stays in force for the whole test.
    platform::rephraser::RejoindaEngineOverride engineOverride{engine};
    std::shared_ptr<QuestionnaireModel> model;
};

}  // namespace penloom::testing
