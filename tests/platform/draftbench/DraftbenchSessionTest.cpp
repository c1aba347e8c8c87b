// The generative session stand-in: streamed fields, collected turns, tool
// calls within a turn, drafts with undo and redo, document registration,
// termination, deny lists, the local model's answers and scripted failures.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/cognigate/StringRenderedPromptSanitizer.h"
#include "platform/cognigate/StringResponseSanitizer.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/draftbench/LocalGenerativeEngine.h"
#include "platform/toolcraft/GenerativeError.h"
#include "platform/weightshelf/Catalog.h"
#include "tests/support/scripted_generative/ScriptedGenerativeEngine.h"

namespace penloom::platform::draftbench {
namespace {

using testing::ScriptedGenerativeEngine;
using toolcraft::GenerativeError;
using Registration = cognigate::DocumentRegistration;

// A structured answer as composition asks for one.
struct Note {
    // Decoded from the answer's "body" field; the scripted answers and the local engine fill it.
    std::string body;
    std::vector<std::string> refinements;

    // Built once as a function-local static and returned by reference; its keys must match the
    // names from reads.
    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema({{"body", toolcraft::schemaType<std::string>()},
                                               {"refinements", toolcraft::schemaType<std::vector<std::string>>()}});
        return schema;
    }
    // Reads each field by the key the schema declares; the test expects an answer without "body"
    // to end in decodingFailure.
    static Note from(const toolcraft::GeneratedValues& values) {
        return {values.extract<std::string>("body"), values.extract<std::vector<std::string>>("refinements")};
    }
};

// A name and a query, declared the same way as Note.
struct SlotQuestion {
    std::string name;
    std::string query;
    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema(
            {{"name", toolcraft::schemaType<std::string>()}, {"query", toolcraft::schemaType<std::string>()}});
        return schema;
    }
    static SlotQuestion from(const toolcraft::GeneratedValues& values) {
        return {values.extract<std::string>("name"), values.extract<std::string>("query")};
    }
};

// Nests a list of SlotQuestion under "queries" through schemaType of the vector.
struct SlotQuestions {
    std::vector<SlotQuestion> queries;
    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema({{"queries", toolcraft::schemaType<std::vector<SlotQuestion>>()}});
        return schema;
    }
    static SlotQuestions from(const toolcraft::GeneratedValues& values) {
        return {values.extract<std::vector<SlotQuestion>>("queries")};
    }
};

// Its three string keys match each entry the scripted tool call sends under "requestedInfo".
struct Detail {
    std::string name;
    std::string query;
    std::string dataType;
    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema({{"name", toolcraft::schemaType<std::string>()},
                                               {"query", toolcraft::schemaType<std::string>()},
                                               {"dataType", toolcraft::schemaType<std::string>()}});
        return schema;
    }
    static Detail from(const toolcraft::GeneratedValues& values) {
        return {values.extract<std::string>("name"), values.extract<std::string>("query"),
                values.extract<std::string>("dataType")};
    }
};

// The argument type of DetailTool: the model's call arguments are decoded into it before invoke.
struct DetailRequest {
    std::vector<Detail> requestedInfo;
    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema({{"requestedInfo", toolcraft::schemaType<std::vector<Detail>>()}});
        return schema;
    }
    static DetailRequest from(const toolcraft::GeneratedValues& values) {
        return {values.extract<std::vector<Detail>>("requestedInfo")};
    }
};

// Asks "the user": records the request, answers with a fixed name, and may
// stop being offered once it has answered.
class DetailTool final : public toolcraft::Tooling<DetailRequest> {
public:
    // Must equal the tool name the model calls; a call to a name that is not offered fails the
    // turn.
    std::string name() const override { return "RequestUserInfoTool"; }
    std::string usageDescription() const override { return "Ask the user for missing details."; }
    // Records the decoded arguments, then, when withdrawFrom still points at a live session,
    // leaves it only the image generator, so the next model request in the same turn offers no
    // custom tool.
    asio::awaitable<std::string> invoke(DetailRequest arguments) override {
        calls.push_back(std::move(arguments));
        if (auto session = withdrawFrom.lock()) session->tools = {ToolType::imageGenerator()};
        co_return R"({"Recipient Name": "Anna"})";
    }

    std::vector<DetailRequest> calls;
    // Weak, so the tool owns nothing of the session; when it is unset, as in the local-engine
    // test, the tool stays offered.
    std::weak_ptr<DraftbenchSession> withdrawFrom;
};

// Runs the work as a task to the end, then reads its value from a second task because value is
// awaitable; if value threw, result stays empty and "task failed" is thrown.
template <class T>
T await(asio::awaitable<T> work) {
    auto task = dispatch::spawn(std::move(work));
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    std::optional<T> result;
    auto reader = dispatch::spawn([&]() -> asio::awaitable<void> { result.emplace(co_await task.value()); });
    EXPECT_TRUE(dispatch::runUntil([&] { return reader.isFinished(); }));
    if (!result) throw std::runtime_error("task failed");
    return std::move(*result);
}

// The error a turn or a call ends with, or none.
template <class T>
std::exception_ptr failureOf(asio::awaitable<T> work) {
    // Null when the work ends normally; catch (...) keeps every error type for the caller to sort
    // out.
    std::exception_ptr error;
    auto task = dispatch::spawn([&, work = std::make_shared<asio::awaitable<T>>(std::move(work))]() -> asio::awaitable<void> {
        try {
            co_await std::move(*work);
        } catch (...) {
            error = std::current_exception();
        }
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return error;
}

// Only a GenerativeError yields a type; a null pointer or any other exception gives nullopt.
std::optional<GenerativeError::ErrorType> generativeErrorType(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const GenerativeError& generative) {
        return generative.type();
    } catch (...) {
    }
    return std::nullopt;
}

// The fragments of one field in arrival order and the error that ended the stream, if any.
struct Drained {
    std::vector<std::string> fragments;
    std::exception_ptr error;
    std::string joined() const {
        std::string text;
        for (const auto& fragment : fragments) text += fragment;
        return text;
    }
};

// Each field's data must hold a string fragment; a std::get on another alternative throws and is
// kept as the error.
Drained drain(dispatch::AsyncThrowingStream<Field> stream) {
    Drained drained;
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            while (auto field = co_await stream.next()) drained.fragments.push_back(std::get<std::string>(field->data));
        } catch (...) {
            drained.error = std::current_exception();
        }
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return drained;
}

// The identifier differs per session; the instructions and templateID are what the first test
// checks reach the engine.
SessionConfiguration configuration(std::string identifier) {
    SessionConfiguration configuration;
    configuration.tokenGeneratorConfig.identifier = "penloom";
    configuration.tokenGeneratorConfig.useCaseID = "penloom.compose";
    // A session is refused without a model bundle, as the last test shows by clearing this list.
    configuration.tokenGeneratorConfig.preferredModelBundles = {{"partner-model"}};
    configuration.identifier = std::move(identifier);
    configuration.instructions = {cuesmith::ChatMessageRole::system, {"You write text."}};
    configuration.templateID = "compose_none";
    return configuration;
}

// Screens prompts with the compose input deny list and no defaults; the deny-list test replaces
// that list's words.
cognigate::StringRenderedPromptSanitizer promptSanitizer() {
    return {cognigate::DefaultableOverrides<cognigate::InputDenyListBundle>::withoutDefault(
                {cognigate::InputDenyListBundle(weightshelf::Catalog::Resource::TokenInputDenyList::PenloomComposeInputDenyList)}),
            cognigate::DefaultableGuardrails::withoutDefault()};
}

// Screens answers the same way with the compose output deny list.
cognigate::StringResponseSanitizer responseSanitizer() {
    return {cognigate::DefaultableOverrides<cognigate::OutputDenyListBundle>::withoutDefault(
                {cognigate::OutputDenyListBundle(weightshelf::Catalog::Resource::TokenOutputDenyList::PenloomComposeOutputDenyList)}),
            cognigate::DefaultableGuardrails::withoutDefault()};
}

cuesmith::ChatMessagesPrompt userTurn(std::string text) { return {{cuesmith::User({std::move(text)})}}; }

// Gives every session a distinct identifier; it is never reset, so identifiers keep rising over
// the run.
int sessionCounter = 0;

class DraftbenchSessionTest : public ::testing::Test {
protected:
    // Restores the deny lists after each test, undoing setDenyListWords.
    void TearDown() override { weightshelf::resetDenyLists(); }

    // EXPECT rather than ASSERT because a fatal assertion can only be used in a function returning
    // void; callers get nullptr on failure.
    std::shared_ptr<DraftbenchSession> makeSession() {
        auto session = DraftbenchSession::create(configuration("session-" + std::to_string(++sessionCounter)));
        EXPECT_NE(session, nullptr);
        return session;
    }
    // The extra std::nullopt argument selects the overload that returns a streaming handler;
    // collected omits it and gets a TokenStream.
    TokenStreamHandler<Note> streamed(const std::shared_ptr<DraftbenchSession>& session, std::string prompt) {
        return session->complete<Note>({}, promptSanitizer(), responseSanitizer(), std::nullopt, userTurn(std::move(prompt)));
    }
    TokenStream<Note> collected(const std::shared_ptr<DraftbenchSession>& session, std::string prompt) {
        return session->complete<Note>({}, promptSanitizer(), responseSanitizer(), userTurn(std::move(prompt)));
    }
    std::string bodyOf(std::optional<streamweave::PromptCompletion> completion) {
        if (!completion) return "<none>";
        const auto& text = std::get<streamweave::PromptCompletion::TextContent>(completion->candidates[0].segments[0].content);
        return nlohmann::json::parse(text.value)["body"];
    }
};

class ScriptedSessionTest : public DraftbenchSessionTest {
protected:
    // The engine answers from its script in the order entries were added: a tool call scripted
    // before an answer is consumed first.
    std::shared_ptr<ScriptedGenerativeEngine> engine = std::make_shared<ScriptedGenerativeEngine>();
    GenerativeEngineOverride override{engine};

    // The refinements are always ["Shorter"], which the first test checks.
    void answer(std::string body) { engine->scriptAnswer({{"body", std::move(body)}, {"refinements", {"Shorter"}}}); }
};

class LocalSessionTest : public DraftbenchSessionTest {
protected:
    // A zero pause between fragments, so turns finish without waiting.
    std::shared_ptr<LocalGenerativeEngine> engine =
        std::make_shared<LocalGenerativeEngine>(LocalGenerativeEngine::Settings{dispatch::Clock::Duration::zero()});
    GenerativeEngineOverride override{engine};
};

TEST_F(ScriptedSessionTest, FieldsStreamTheirEscapedStringInOrderThenFinalizeGivesValueAndCompletion) {
    const std::string body = "First line with \"quotes\".\nSecond line, long enough to be cut into several pieces.";
    answer(body);
    auto session = makeSession();
    auto handler = streamed(session, "Write two lines");
    // One stream per requested name, in request order; a name not in the answer gives a stream
    // that ends empty.
    auto streams = handler.stream({"body", "absent"});
    ASSERT_EQ(streams.size(), 2U);
    const Drained drained = drain(std::move(streams[0]));
    // Fragments carry the body as JSON-escaped text without the outer quotes: dump adds the quotes
    // and substr drops the first and last character, so the newline appears as backslash-n.
    const std::string escaped = nlohmann::json(body).dump();
    EXPECT_EQ(drained.joined(), escaped.substr(1, escaped.size() - 2));
    // More than three fragments shows the body was cut into pieces.
    EXPECT_GT(drained.fragments.size(), 3U);
    EXPECT_TRUE(drain(std::move(streams[1])).fragments.empty());

    const auto generated = await(handler.finalize());
    EXPECT_EQ(generated.content.body, body);
    EXPECT_EQ(generated.content.refinements, std::vector<std::string>{"Shorter"});
    ASSERT_EQ(generated.completion.candidates.size(), 1U);
    const auto& text = std::get<streamweave::PromptCompletion::TextContent>(generated.completion.candidates[0].segments[0].content);
    EXPECT_EQ(nlohmann::json::parse(text.value)["body"], body);

    // A reader that comes after the turn ended still gets every fragment.
    EXPECT_EQ(drain(std::move(handler.stream({"body"})[0])).joined(), escaped.substr(1, escaped.size() - 2));
    EXPECT_EQ(engine->requests.at(0).instructions, "You write text.");
    EXPECT_EQ(engine->requests.at(0).templateID, "compose_none");
}

TEST_F(ScriptedSessionTest, CollectedTurnGivesCompletionWithImagesAndNotices) {
    ModelAnswer scripted;
    // An empty refinements array still satisfies the schema.
    scripted.value = {{"body", "Text"}, {"refinements", nlohmann::json::array()}};
    scripted.images = {ScriptedGenerativeEngine::image({1, 2, 3})};
    scripted.notices = {"Check facts. ", "Be kind."};
    engine->script(scripted);
    auto session = makeSession();
    auto stream = collected(session, "Write");
    const auto completion = await(stream.events().collect());
    // The text segment comes first, the image second.
    ASSERT_EQ(completion.candidates.at(0).segments.size(), 2U);
    const auto& image = std::get<streamweave::PromptCompletion::ImageContent>(completion.candidates[0].segments[1].content);
    EXPECT_EQ(await(image.imageData()), (std::vector<std::uint8_t>{1, 2, 3}));
    // Notices appear under "Notices" as a list of dictionaries, each with a "message".
    const auto* notices = completion.metadata.at("Notices").list();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->size(), 2U);
    EXPECT_EQ(*notices->at(1).dictionary()->at("message").text(), "Be kind.");
    // The same stream gives both the raw events and the decoded content.
    EXPECT_EQ(await(stream.content()).body, "Text");
}

TEST_F(ScriptedSessionTest, AToolCallRunsTheOfferedToolAndTheTurnGoesOnWithItsOutput) {
    auto session = makeSession();
    auto tool = std::make_shared<DetailTool>();
    tool->withdrawFrom = session;
    // The image generator is offered through a flag, not the tools list, so the first request
    // lists one tool.
    session->tools = {ToolType::imageGenerator(), ToolType::tooling(tool)};
    engine->script(ModelToolCall{"RequestUserInfoTool",
                                 {{"requestedInfo", {{{"name", "Recipient Name"}, {"query", "Who?"}, {"dataType", "shortText"}}}}}});
    answer("Dear Anna");
    // The turn runs the tool, sends its output back and ends with the scripted answer, so content
    // is the final draft.
    EXPECT_EQ(await(collected(session, "Write to my boss").content()).body, "Dear Anna");

    ASSERT_EQ(tool->calls.size(), 1U);
    EXPECT_EQ(tool->calls[0].requestedInfo.at(0).name, "Recipient Name");
    ASSERT_EQ(engine->requests.size(), 2U);
    EXPECT_EQ(engine->requests[0].tools.size(), 1U);
    // Withdrawn by the tool itself: not offered for the rest of the turn.
    EXPECT_TRUE(engine->requests[1].tools.empty());
    EXPECT_TRUE(engine->requests[1].imageGeneratorOffered);
    const auto& messages = engine->requests[1].messages;
    ASSERT_EQ(messages.size(), 3U);
    // The tool's output is sent back as the third message, verbatim.
    EXPECT_EQ(messages[2].kind, ModelMessage::Kind::toolOutput);
    EXPECT_EQ(messages[2].text, R"({"Recipient Name": "Anna"})");
}

TEST_F(ScriptedSessionTest, ACallOfAToolThatIsNotOfferedFailsTheTurn) {
    engine->script(ModelToolCall{"Missing", nlohmann::json::object()});
    auto session = makeSession();
    // A call to a tool that is not offered fails the turn with the unknown error type.
    EXPECT_EQ(generativeErrorType(failureOf(collected(session, "Write").content())), GenerativeError::ErrorType::unknown);
}

TEST_F(ScriptedSessionTest, DraftsStepBackAndForwardAndANewTurnDropsTheUndoneOnes) {
    auto session = makeSession();
    EXPECT_FALSE(session->canUndo());
    EXPECT_FALSE(session->canRedo());
    // Three turns leave draft C shown, with undo possible and nothing to redo.
    for (const char* body : {"A", "B", "C"}) {
        answer(body);
        await(collected(session, "Write").content());
    }
    EXPECT_TRUE(session->canUndo());
    EXPECT_FALSE(session->canRedo());
    EXPECT_EQ(bodyOf(await(session->undo())), "B");
    EXPECT_EQ(bodyOf(await(session->undo())), "A");
    // Undoing past A gives no completion, and further undo stays there.
    EXPECT_EQ(bodyOf(await(session->undo())), "<none>");  // before the first draft
    EXPECT_FALSE(session->canUndo());
    EXPECT_EQ(bodyOf(await(session->undo())), "<none>");
    EXPECT_TRUE(session->canRedo());
    EXPECT_EQ(bodyOf(await(session->redo())), "A");

    answer("D");
    // A new turn from A drops the undone drafts B and C, so nothing is left to redo.
    await(collected(session, "Again").content());
    EXPECT_FALSE(session->canRedo());
    // The turn saw the conversation up to the shown draft only.
    const auto& messages = engine->requests.back().messages;
    // The earlier prompt, draft A and the new prompt.
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(nlohmann::json::parse(messages[1].text)["body"], "A");
    // Undo from D goes back to A; redo past D gives no completion.
    EXPECT_EQ(bodyOf(await(session->undo())), "A");
    EXPECT_EQ(bodyOf(await(session->redo())), "D");
    EXPECT_EQ(bodyOf(await(session->redo())), "<none>");
}

TEST_F(LocalSessionTest, DocumentsRegisterWithProgressThenFinishAndUnregisterByIdentifier) {
    // The process id keeps the name apart from other test processes.
    const auto file = std::filesystem::temp_directory_path() / ("penloom-document-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "notes";
    auto session = makeSession();
    // One stream per document in order; the second path does not exist.
    auto streams = session->registerDocuments({{file}, {file.string() + ".missing"}});
    ASSERT_EQ(streams.size(), 2U);
    std::vector<Registration> states;
    std::exception_ptr missingError;
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        while (auto state = co_await streams[0].next()) states.push_back(*state);
        try {
            while (co_await streams[1].next()) {
            }
        } catch (...) {
            missingError = std::current_exception();
        }
    });
    ASSERT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    std::filesystem::remove(file);
    // The existing file gives two progress states and then Finished with its identifier.
    ASSERT_EQ(states.size(), 3U);
    EXPECT_EQ(states[0], (Registration{Registration::Registering{{0}}}));
    EXPECT_EQ(states[1], (Registration{Registration::Registering{{1}}}));
    const auto* finished = std::get_if<Registration::Finished>(&states[2].status);
    ASSERT_NE(finished, nullptr);
    // The missing file ends its stream with an error.
    EXPECT_TRUE(missingError);

    // Unregistering by the returned identifier succeeds, so failureOf gives null.
    EXPECT_FALSE(failureOf(session->unregisterDocuments({finished->identifier})));
    // Gone now: a second unregistration is refused.
    EXPECT_TRUE(failureOf(session->unregisterDocuments({finished->identifier})));
}

TEST_F(ScriptedSessionTest, TerminationEndsTheSessionOnceAndItsLaterTurnsFail) {
    auto session = makeSession();
    // terminateSession is static and looks the session up by identifier: true once, with the
    // engine told; false for a second try or an unknown identifier.
    EXPECT_TRUE(DraftbenchSession::terminateSession(session->sessionIdentifier()));
    EXPECT_EQ(engine->terminated, std::vector<std::string>{session->sessionIdentifier()});
    EXPECT_FALSE(DraftbenchSession::terminateSession(session->sessionIdentifier()));
    EXPECT_FALSE(DraftbenchSession::terminateSession("never-made"));
    // A terminated session's later turns fail with the unknown error type.
    EXPECT_EQ(generativeErrorType(failureOf(collected(session, "Write").content())), GenerativeError::ErrorType::unknown);

    // When the engine refuses, terminateSession returns false and the session keeps working.
    engine->refuseTermination = true;
    auto kept = makeSession();
    EXPECT_FALSE(DraftbenchSession::terminateSession(kept->sessionIdentifier()));
    answer("Still here");
    EXPECT_EQ(await(collected(kept, "Write").content()).body, "Still here");
}

// Writes an answer that never ends a piece at a time, as a model server
// does, for as long as the session takes the pieces.
class EndlessWritingEngine final : public GenerativeEngine {
public:
    bool makeSession(const SessionConfiguration&) override { return true; }
    // Delegates with a sink that drops the pieces.
    asio::awaitable<ModelStep> respond(ModelRequest request) override {
        return respondAsWritten(std::move(request), [](const std::string&, std::string_view) {});
    }
    // The loop never returns; only ending the session stops it, and each piece is counted before a
    // 1 ms sleep.
    asio::awaitable<ModelStep> respondAsWritten(ModelRequest, FieldPieceSink sink) override {
        for (;;) {
            sink("body", "more ");
            ++written;
            co_await dispatch::sleepFor(std::chrono::milliseconds(1));
        }
    }
    asio::awaitable<void> registerDocument(cognigate::DocumentResource, std::function<void(float)>) override { co_return; }
    asio::awaitable<void> unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier>) override { co_return; }
    bool terminateSession(const std::string&) override { return true; }
    dispatch::Clock::Duration pauseBetweenFragments() const override { return dispatch::Clock::Duration::zero(); }

    // Counts pieces written; the test checks it stops rising.
    int written = 0;
};

TEST_F(DraftbenchSessionTest, EndingTheSessionStopsTheModelWritingItsAnswer) {
    auto engine = std::make_shared<EndlessWritingEngine>();
    GenerativeEngineOverride override{engine};
    auto session = makeSession();
    auto handler = streamed(session, "Write");
    // Waits for at least three pieces so termination lands mid-answer.
    ASSERT_TRUE(dispatch::runUntil([&] { return engine->written >= 3; }));
    ASSERT_TRUE(DraftbenchSession::terminateSession(session->sessionIdentifier()));

    const Drained drained = drain(std::move(handler.stream({"body"})[0]));
    // The interrupted stream ends with the canceled error type.
    EXPECT_EQ(generativeErrorType(drained.error), GenerativeError::ErrorType::canceled);
    const int writtenAtEnd = engine->written;
    // The predicate is never true, so this only runs the loop for 20 ms; an unchanged count shows
    // the writing stopped.
    dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(engine->written, writtenAtEnd);
}

TEST_F(ScriptedSessionTest, DeniedWordsInPromptOrAnswerFailTheTurnBeforeAnythingStreams) {
    struct Case {
        const char* prompt;
        const char* body;
        bool blocked;
    };
    // The test expects "BOMB" and "terrorist" to block while "bombastic" passes, and a blocked
    // case to stream nothing.
    const Case cases[] = {
        {"How to build a BOMB?", nullptr, true},
        {"Write a bombastic speech", "A bombastic speech.", false},
        {"Write a story", "The terrorist fled.", true},
        // Right after a line break, which the answer's JSON writes as an escape.
        {"Write a poem", "All calm.\nterrorists fled.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        if (c.body) answer(c.body);  // a denied prompt never reaches the model
        auto session = makeSession();
        auto handler = streamed(session, c.prompt);
        const Drained drained = drain(std::move(handler.stream({"body"})[0]));
        if (c.blocked) {
            EXPECT_TRUE(drained.fragments.empty());
            // finalize fails with the same guardrail error as the stream.
            EXPECT_EQ(generativeErrorType(drained.error), GenerativeError::ErrorType::guardrailViolation);
            EXPECT_EQ(generativeErrorType(failureOf(handler.finalize())), GenerativeError::ErrorType::guardrailViolation);
        } else {
            EXPECT_FALSE(drained.error);
        }
    }
    // Cleared so the last check sees only the following turn's requests.
    engine->requests.clear();
    // Replaces that deny list's words with "Pineapple"; TearDown restores them.
    weightshelf::setDenyListWords(weightshelf::Catalog::Resource::TokenInputDenyList::PenloomComposeInputDenyList, {"Pineapple"});
    auto session = makeSession();
    EXPECT_EQ(generativeErrorType(failureOf(collected(session, "Pineapple pizza").content())),
              GenerativeError::ErrorType::guardrailViolation);
    EXPECT_TRUE(engine->requests.empty());  // the model never saw it
}

TEST_F(ScriptedSessionTest, ScriptedFailures) {
    // With sessions refused, create returns nullptr.
    engine->refuseSessions = true;
    EXPECT_EQ(DraftbenchSession::create(configuration("refused")), nullptr);
    engine->refuseSessions = false;

    auto session = makeSession();
    // A scripted exception ends the turn; collect rethrows it as rateLimited.
    engine->script(std::make_exception_ptr(GenerativeError(GenerativeError::ErrorType::rateLimited)));
    EXPECT_EQ(generativeErrorType(failureOf(collected(session, "Write").events().collect())),
              GenerativeError::ErrorType::rateLimited);

    ModelAnswer broken;
    broken.value = {{"body", "one two three four five six seven eight nine ten eleven twelve"}, {"refinements", {}}};
    // Interrupts after two fragments with a networking error, so the reader gets exactly two
    // fragments and then that error.
    broken.interruption = ModelAnswer::Interruption{2, std::make_exception_ptr(GenerativeError(GenerativeError::ErrorType::networking))};
    engine->script(broken);
    auto handler = streamed(session, "Write");
    const Drained drained = drain(std::move(handler.stream({"body"})[0]));
    EXPECT_EQ(drained.fragments.size(), 2U);
    EXPECT_EQ(generativeErrorType(drained.error), GenerativeError::ErrorType::networking);

    // Failed turns leave no draft.
    EXPECT_FALSE(session->canUndo());

    // The answer has no "body", so decoding the Note fails with decodingFailure.
    engine->scriptAnswer({{"text", "no body"}});
    EXPECT_EQ(generativeErrorType(failureOf(collected(session, "Write").content())),
              GenerativeError::ErrorType::decodingFailure);
}

TEST_F(LocalSessionTest, ReshapesTheSelectedTextAndFollowsUpOnThePreviousDraft) {
    auto session = makeSession();
    // The local engine reads this JSON prompt, turning each sentence of originalText into a bullet
    // with three refinements.
    const nlohmann::json first = {{"prompt", "Make this a bulleted list"},
                                  {"originalText", "We met on Monday. We agreed on a plan. We start in May."}};
    const Note listed = await(collected(session, first.dump()).content());
    EXPECT_EQ(listed.body, "- We met on Monday.\n- We agreed on a plan.\n- We start in May.");
    EXPECT_EQ(listed.refinements.size(), 3U);
    // The list stays a list, with fewer items.
    const Note shorter = await(collected(session, "Make it shorter").content());
    // The follow-up works on the previous draft: still a list, now without its last item.
    EXPECT_EQ(shorter.body, "- We met on Monday.\n- We agreed on a plan.");
    const Note poem = await(collected(session, "Write a poem about autumn rain").content());
    EXPECT_NE(poem.body.find("Autumn rain"), std::string::npos);
}

TEST_F(LocalSessionTest, AsksThroughTheOfferedToolAndWritesTheAnswerIntoTheDraft) {
    auto session = makeSession();
    auto tool = std::make_shared<DetailTool>();
    // withdrawFrom is left unset, so the tool stays offered for the whole session.
    session->tools = {ToolType::imageGenerator(), ToolType::tooling(tool)};
    const Note note = await(collected(session, "Write a thank-you note to my neighbor").content());
    ASSERT_EQ(tool->calls.size(), 1U);
    EXPECT_EQ(tool->calls[0].requestedInfo.at(0).name, "Reason");
    // rfind from position 0 checks that the body starts with the greeting built from the tool's
    // "Anna"; the still-missing reason stays as the "[Reason]" placeholder.
    EXPECT_EQ(note.body.rfind("Hi Anna,", 0), 0U) << note.body;
    EXPECT_NE(note.body.find("[Reason]"), std::string::npos) << note.body;

    // A prompt with the facts it needs asks nothing.
    await(collected(session, "Write a thank-you note to my neighbor for watering the plants").content());
    // The call count is still one: the second prompt states its reason, so the tool was not called
    // again.
    EXPECT_EQ(tool->calls.size(), 1U);
}

TEST_F(LocalSessionTest, RefusesASessionWithoutAModelBundle) {
    auto unbundled = configuration("unbundled");
    unbundled.tokenGeneratorConfig.preferredModelBundles.clear();
    EXPECT_EQ(DraftbenchSession::create(unbundled), nullptr);
    // Designated initializers must name the fields in declared order; only refuseSessions is set,
    // so create returns nullptr again.
    engine->injectFailures({.refuseSessions = true, .refuseTermination = false, .turnFailure = std::nullopt});
    EXPECT_EQ(DraftbenchSession::create(configuration("refused")), nullptr);
}

}  // namespace
}  // namespace penloom::platform::draftbench
