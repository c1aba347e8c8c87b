// The model-server backend against a fake server on the loopback address:
// rewrites, summaries, replies and composition steps as the server streams
// them, the request each sends, every failure mapped to the error the tools
// handle, a cancel that aborts the transfer, and a key that no log line holds.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/chatcompletions/ChatGenerativeEngine.h"
#include "platform/chatcompletions/ChatRejoindaEngine.h"
#include "platform/chatcompletions/ChatRephraserEngine.h"
#include "platform/chatcompletions/ChatStreamParser.h"
#include "platform/chatcompletions/ChatSummarizationEngine.h"
#include "platform/chatcompletions/ModelBackend.h"
#include "platform/chatcompletions/ServerText.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/draftbench/SummarizationClient.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/oslog/LogCapture.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/toolcraft/GenerativeError.h"
#include "tests/platform/rephraser/StreamDrain.h"
#include "tests/support/fake_model_server/FakeModelServer.h"

namespace penloom::platform::chatcompletions {
namespace {

using testing::FakeModelServer;
using Reply = FakeModelServer::Reply;
using rephraser::Drained;
using rephraser::drain;
using rephraser::PartialRewrite;
using rephraser::RephraserErrorCode;
using rephraser::RewriteType;
using toolcraft::GenerativeError;

// The tests search messages and log lines for an eight-character slice taken from inside this key.
constexpr const char* kKey = "sk-test-0123456789abcdef";

// The value of an awaitable run as a task, or its error.
template <class T>
std::pair<std::optional<T>, std::exception_ptr> await(std::function<asio::awaitable<T>()> work) {
    // await runs the awaitable as a task on the dispatch loop and drives the loop until the task
    // ends. It returns either the value or the captured exception, never both.
    std::optional<T> value;
    std::exception_ptr error;
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            value = co_await work();
        } catch (...) {
            error = std::current_exception();
        }
    });
    // The EXPECT fails if runUntil returns false before the task has finished.
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return {std::move(value), error};
}

// codeOf returns -1 when there is no error and -2 for an error of another type, so either case
// fails an EXPECT_EQ against the expected code.
template <class E>
int codeOf(const std::exception_ptr& error) {
    if (!error) return -1;
    try {
        std::rethrow_exception(error);
    } catch (const E& expected) {
        return static_cast<int>(expected.code());
    } catch (...) {
        return -2;
    }
}

class ChatBackendTest : public ::testing::Test {
protected:
    // The settings point at the fake server, with 30-second limits so that slow runs do not time
    // out.
    ModelSettings settings() const {
        ModelSettings settings;
        settings.endpoint = server.endpoint();
        settings.model = "test-model";
        settings.key = kKey;
        settings.connectTimeout = std::chrono::milliseconds(30000);
        settings.idleTimeout = std::chrono::milliseconds(30000);
        return settings;
    }
    // An empty endpoint in configured stands for the default settings(). The whole text, from 0 to
    // its length, is rewritten, and drain collects the elements and any error.
    Drained<PartialRewrite> rewrite(const std::string& text, RewriteType type, basalis::PlainDictionary options = {},
                                    ModelSettings configured = {}) {
        if (configured.endpoint.empty()) configured = settings();
        ChatRephraserEngine engine(configured, std::make_shared<rephraser::LocalRephraserEngine>());
        const basalis::AttributedString attributed(std::string_view{text});
        return drain(engine.rewrite(attributed, {0, attributed.length()}, type, options));
    }
    std::pair<std::optional<draftbench::ModelStep>, std::exception_ptr> respond(draftbench::ModelRequest request,
                                                                                ModelSettings configured = {}) {
        if (configured.endpoint.empty()) configured = settings();
        // The engine is shared and captured by value, so it lives as long as the awaitable that
        // uses it.
        auto engine = std::make_shared<ChatGenerativeEngine>(configured);
        return await<draftbench::ModelStep>([engine, request]() { return engine->respond(request); });
    }
    // draftRequest builds instructions with an example, one user message, a schema with a string
    // body, and one tool; the tests change it from there.
    static draftbench::ModelRequest draftRequest() {
        draftbench::ModelRequest request;
        request.instructions = "You write drafts. Example: a note to Ana -> Dear Ana, ...";
        request.messages.push_back({draftbench::ModelMessage::Kind::user, "Write a thank-you note", {}});
        request.schema = {{"type", "object"}, {"properties", {{"body", {{"type", "string"}}}}}};
        request.tools.push_back({"RequestUserInfoTool", "Asks the person for details", {{"type", "object"}}});
        return request;
    }

    oslog::LogCapture capture;
    FakeModelServer server;
};

TEST_F(ChatBackendTest, ARewriteStreamsParagraphByParagraphInOrder) {
    // The blank line between the paragraphs is split across two pieces ("there.\n", then "\nSee
    // you "), so paragraphs must be found across piece boundaries.
    server.enqueue(FakeModelServer::streamed({"Hello ", "there.\n", "\nSee you ", "soon."}));
    const auto result = rewrite("hello there\n\nsee u soon", RewriteType::friendly);
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.elements.size(), 2u);
    EXPECT_EQ(result.elements[0].text.plainString(), "Hello there.");
    EXPECT_EQ(result.elements[0].range.location, 0u);
    // The first paragraph replaces "hello there", range {0, 11}. The second starts at 13, after
    // the two newlines that end at index 12.
    EXPECT_EQ(result.elements[0].range.length, 11u);
    EXPECT_EQ(result.elements[1].text.plainString(), "See you soon.");
    EXPECT_EQ(result.elements[1].range.location, 13u);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/v1/chat/completions");
    EXPECT_EQ(requests[0].headers.at("authorization"), std::string("Bearer ") + kKey);
    const nlohmann::json body = requests[0].json();
    EXPECT_EQ(body["model"], "test-model");
    EXPECT_EQ(body["stream"], true);
    // messages[1] carries the user's text unchanged, and messages[0] is the system prompt, which
    // names the kind of rewrite.
    EXPECT_EQ(body["messages"][1]["content"], "hello there\n\nsee u soon");
    EXPECT_NE(body["messages"][0]["content"].get<std::string>().find("friendly"), std::string::npos);
}

TEST_F(ChatBackendTest, AnOpenEndedRewriteCarriesTheInstructionsAndNoKeyWhenNoneIsSet) {
    server.enqueue(FakeModelServer::streamed({"- one\n", "- two"}));
    ModelSettings keyless = settings();
    keyless.key.clear();
    basalis::PlainDictionary options;
    // The instructions option is written into the system message.
    options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeyInstructions),
                             basalis::PlainValue(std::string("make it a list")));
    const auto result = rewrite("one and two", RewriteType::openEnded, options, keyless);
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.elements.size(), 1u);
    EXPECT_EQ(result.elements[0].text.plainString(), "- one\n- two");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].headers.contains("authorization"));
    EXPECT_NE(requests[0].json()["messages"][0]["content"].get<std::string>().find("make it a list"), std::string::npos);
}

TEST_F(ChatBackendTest, ASummaryStreamsEachChunk) {
    server.enqueue(FakeModelServer::streamed({"The budget ", "was approved."}));
    ChatSummarizationEngine engine(settings());
    // Each streamed chunk is its own partial summary rather than the text so far. The model
    // identifier is taken from the settings.
    const auto result = drain(engine.partialSummaries("A long report about the budget.", {}, "request"));
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.elements.size(), 2u);
    EXPECT_EQ(result.elements[0].content, "The budget ");
    EXPECT_EQ(result.elements[1].content, "was approved.");
    EXPECT_EQ(result.elements[1].inferenceEnvironmentInfo->modelIdentifier, "test-model");
}

TEST_F(ChatBackendTest, AQuestionnaireThenAReplyFromTheChoices) {
    const nlohmann::json questions = {
        {"questions", {{{"question", "Can you come?"}, {"options", {"Yes", "No"}}}, {{"question", "Tone?"}, {"options", nlohmann::json::array()}}}}};
    // The JSON is cut at byte 20, inside the code fence, so the questionnaire is read only once
    // the whole answer has arrived.
    server.enqueue(FakeModelServer::streamed({"```json\n" + questions.dump().substr(0, 20), questions.dump().substr(20) + "\n```"}));
    server.enqueue(FakeModelServer::streamed({"Hi Sam, ", "yes, I'll be there."}));
    auto engine = std::make_shared<ChatRejoindaEngine>(settings());
    const rephraser::RPInputContextHistory history(typefeed::YFInputContextHistory(
        std::nullopt, {{std::string("Sam"), "Can you come on Friday?", false}}));

    auto [asked, askError] = await<rephraser::RejoindaQuestionnaireResult>(
        [engine, history]() { return engine->questionnaire(history, rephraser::DocumentFormat::message, "", {}); });
    ASSERT_FALSE(askError);
    ASSERT_TRUE(asked->questionnaire.entries());
    // A question without options cannot be answered in the form, so it is left out.
    ASSERT_EQ(asked->questionnaire.entries()->size(), 1u);
    const auto& entry = asked->questionnaire.entries()->front();
    EXPECT_EQ(entry.question(), "Can you come?");
    EXPECT_EQ(entry.defaultOption(), "Yes");

    // The form comes back with "Yes" chosen for the one question that was kept.
    const rephraser::RPRejoindaUserQuestionnaire filled({rephraser::RPRejoindaUserQuestionnaireEntry(
        entry.answerOptions(), entry.question(), std::string("Yes"), entry.defaultOption())});
    auto [replied, replyError] = await<rephraser::RejoindasResult>([engine, history, filled]() {
        return engine->longFormReply(history, rephraser::DocumentFormat::message, "", std::string("Base reply."), filled, {});
    });
    ASSERT_FALSE(replyError);
    EXPECT_EQ(replied->response.responseTexts, (std::vector<std::string>{"Hi Sam, yes, I'll be there."}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The questionnaire request asks for structured output with a json_schema response format.
    EXPECT_EQ(requests[0].json()["response_format"]["type"], "json_schema");
    const std::string asking = requests[1].json()["messages"][1]["content"];
    EXPECT_NE(asking.find("Sam: Can you come on Friday?"), std::string::npos);
    // The answered question is sent as the question followed by the chosen option.
    EXPECT_NE(asking.find("Can you come? Yes"), std::string::npos);
}

TEST_F(ChatBackendTest, ACompositionStepCallsTheToolThenAnswersFromItsOutput) {
    const nlohmann::json asked = {{"requestedInfo", {{{"name", "Recipient"}, {"query", "Who is it for?"}}}}};
    // The first reply is a tool call; the second is the JSON answer, streamed in two pieces.
    server.enqueue(FakeModelServer::toolCall("RequestUserInfoTool", asked));
    server.enqueue(FakeModelServer::streamed({"{\"body\": \"Dear Ana, ", "thank you.\"}"}));

    draftbench::ModelRequest request = draftRequest();
    auto [first, firstError] = respond(request);
    ASSERT_FALSE(firstError);
    // A ModelStep holds either a tool call or an answer, and this first step must be the call,
    // with its arguments exactly as the server sent them.
    const auto* call = std::get_if<draftbench::ModelToolCall>(&*first);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->toolName, "RequestUserInfoTool");
    EXPECT_EQ(call->arguments, asked);

    // The caller appends the call and the tool's output to the messages before it asks again.
    request.messages.push_back({draftbench::ModelMessage::Kind::toolCall, call->arguments.dump(), call->toolName});
    request.messages.push_back({draftbench::ModelMessage::Kind::toolOutput, R"({"Recipient":"Ana"})", call->toolName});
    auto [second, secondError] = respond(request);
    ASSERT_FALSE(secondError);
    const auto* answer = std::get_if<draftbench::ModelAnswer>(&*second);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value["body"], "Dear Ana, thank you.");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const nlohmann::json offered = requests[0].json();
    EXPECT_EQ(offered["tools"][0]["function"]["name"], "RequestUserInfoTool");
    // When tools are offered, no response_format is sent.
    EXPECT_FALSE(offered.contains("response_format"));
    EXPECT_NE(offered["messages"][0]["content"].get<std::string>().find("Example: a note to Ana"), std::string::npos);
    const nlohmann::json messages = requests[1].json()["messages"];
    // The four messages are system, user, the assistant's tool call and the tool's output; the
    // output points back to the call through its id.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2]["tool_calls"][0]["function"]["name"], "RequestUserInfoTool");
    EXPECT_EQ(messages[3]["role"], "tool");
    EXPECT_EQ(messages[3]["tool_call_id"], messages[2]["tool_calls"][0]["id"]);
    EXPECT_EQ(messages[3]["content"], R"({"Recipient":"Ana"})");
}

// A draft written as prose instead of the JSON asked for is the draft's body,
// the schema's other fields empty; an answer that starts as JSON and breaks
// off stays a malformed answer. Without a tool the schema is asked for as
// structured output.
TEST_F(ChatBackendTest, AProseCompositionAnswerIsTheDraftsBody) {
    struct Case {
        std::vector<std::string> pieces;
        std::optional<nlohmann::ordered_json> value;
    };
    const nlohmann::ordered_json bodyAndRefinements = {
        {"type", "object"},
        {"properties", {{"body", {{"type", "string"}}}, {"refinements", {{"type", "array"}, {"items", {{"type", "string"}}}}}}}};
    // Prose becomes the body, with its trailing newline trimmed and refinements empty. A
    // broken-off JSON object, a fenced object with no value, and whitespace only each fail with
    // decodingFailure.
    const Case cases[] = {
        {{"Dear Ana,\n\nThank you ", "for the flowers.\n"}, nlohmann::ordered_json{{"body", "Dear Ana,\n\nThank you for the flowers."}, {"refinements", nlohmann::ordered_json::array()}}},
        {{"{\"body\": \"Dear Ana", ", thank"}, std::nullopt},
        {{"```json\n{\"body\": ", "\n```"}, std::nullopt},
        {{"  \n "}, std::nullopt},
    };
    for (const Case& c : cases) {
        server.enqueue(FakeModelServer::streamed(c.pieces));
        draftbench::ModelRequest request = draftRequest();
        request.tools.clear();
        request.schema = bodyAndRefinements;
        auto [step, error] = respond(request);
        const std::string what = c.pieces.front();
        if (!c.value) {
            EXPECT_EQ(codeOf<GenerativeError>(error), static_cast<int>(GenerativeError::ErrorType::decodingFailure)) << what;
            continue;
        }
        ASSERT_FALSE(error) << what;
        const auto* answer = std::get_if<draftbench::ModelAnswer>(&*step);
        ASSERT_TRUE(answer) << what;
        EXPECT_EQ(answer->value, *c.value) << what;
    }
    for (const auto& sent : server.requests()) {
        // The schema is round-tripped through dump and parse to compare the ordered_json that was
        // sent with plain json.
        EXPECT_EQ(sent.json()["response_format"]["json_schema"]["schema"], nlohmann::json::parse(bodyAndRefinements.dump()));
    }
}

TEST_F(ChatBackendTest, EveryFailureReachesTheToolsAsTheirOwnError) {
    using Code = RephraserErrorCode;
    using Type = GenerativeError::ErrorType;
    using SummaryCode = draftbench::SummarizationClientError::Code;
    // start is one event carrying the partial content "Hel", so the failing replies below break
    // off after data has already arrived.
    const std::string start = FakeModelServer::event({{"choices", {{{"delta", {{"content", "Hel"}}}}}}});
    Reply dropped;
    dropped.pieces = {start};
    Reply malformed;
    // The second event of the malformed reply is cut off inside its JSON.
    malformed.pieces = {start, "data: {\"choices\": [{\"delta\": \n\n"};
    Reply silent;
    silent.silent = true;
    Reply redirected = FakeModelServer::failure(302, "moved");
    redirected.headers.emplace_back("Location", "http://127.0.0.2:9/v1/chat/completions");
    Reply filtered;
    // A finish_reason of content_filter maps to the policy error of each client.
    filtered.pieces = {start, FakeModelServer::event({{"choices", {{{"delta", nlohmann::json::object()}, {"finish_reason", "content_filter"}}}}})};
    // Each reply is listed with the error code expected from each of the three clients: rewrite,
    // composition step and summary.
    const struct {
        const char* name;
        Reply reply;
        Code rewriteCode;
        Type generativeType;
        SummaryCode summaryCode;
    } cases[] = {
        {"429", FakeModelServer::failure(429, "slow down"), Code::modelExecution, Type::rateLimited, SummaryCode::modelUnavailable},
        {"500", FakeModelServer::failure(500, "boom"), Code::modelExecution, Type::unknown, SummaryCode::inferenceFailed},
        {"500 with an endless body", FakeModelServer::failure(500, std::string(200000, 'x')), Code::modelExecution, Type::unknown,
         SummaryCode::inferenceFailed},
        {"401", FakeModelServer::failure(401, "bad key"), Code::modelExecution, Type::authentication, SummaryCode::modelUnavailable},
        {"dropped mid-stream", dropped, Code::networkUnavailable, Type::networking, SummaryCode::modelUnavailable},
        {"malformed chunk", malformed, Code::malformedOutput, Type::decodingFailure, SummaryCode::inferenceFailed},
        {"filtered", filtered, Code::contentPolicyViolation, Type::guardrailViolation, SummaryCode::sensitiveContent},
        {"never answers", silent, Code::networkUnavailable, Type::networking, SummaryCode::modelUnavailable},
        {"redirect", redirected, Code::modelExecution, Type::unknown, SummaryCode::inferenceFailed},
    };
    // Only the silent server is waited for briefly; every other answer has
    // the generous limit, so a loaded machine cannot turn it into a time-out.
    ModelSettings impatient = settings();
    // With 300 ms of idle time, the silent server fails fast as networking.
    impatient.idleTimeout = std::chrono::milliseconds(300);
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        const ModelSettings configured = failure.reply.silent ? impatient : settings();
        // The reply is queued three times, one copy for each client below.
        for (int k = 0; k < 3; ++k) server.enqueue(failure.reply);
        const std::size_t before = server.requests().size();

        const auto rewritten = rewrite("hello there", RewriteType::magic, {}, configured);
        EXPECT_EQ(codeOf<rephraser::RephraserError>(rewritten.error), static_cast<int>(failure.rewriteCode));
        auto [step, stepError] = respond(draftRequest(), configured);
        EXPECT_EQ(codeOf<GenerativeError>(stepError), static_cast<int>(failure.generativeType));
        ChatSummarizationEngine summaries(configured);
        const auto summary = drain(summaries.partialSummaries("Some text to sum up.", {}, "request"));
        EXPECT_EQ(codeOf<draftbench::SummarizationClientError>(summary.error), static_cast<int>(failure.summaryCode));
        // Each request went to the configured server once, and nowhere else.
        EXPECT_EQ(server.requests().size(), before + 3);
    }
}

TEST_F(ChatBackendTest, CancellingARewriteMidStreamAbortsTheTransfer) {
    Reply endless = FakeModelServer::streamed({"First.\n", "\n"});
    // Only the first two pieces are kept, and hangAfter holds the connection open, so the stream
    // never ends by itself.
    endless.pieces.resize(2);
    endless.hangAfter = true;
    server.enqueue(endless);
    ChatRephraserEngine engine(settings(), std::make_shared<rephraser::LocalRephraserEngine>());
    const basalis::AttributedString text(std::string_view("one\n\ntwo"));
    auto stream = engine.rewrite(text, {0, text.length()}, RewriteType::magic, {});
    std::vector<std::string> received;
    // The task owns the stream and records the plain text of each paragraph it receives.
    auto task = dispatch::spawn([&received, stream = std::move(stream)]() mutable -> asio::awaitable<void> {
        while (auto piece = co_await stream.next()) received.push_back(piece->text.plainString());
    });
    // "First." is complete once the blank line after it arrives; the test waits for it before
    // cancelling.
    ASSERT_TRUE(dispatch::runUntil([&] { return !received.empty(); }));
    task.cancel();
    // Cancelling the task must close the connection, and the server sees exactly one close from
    // the client.
    ASSERT_TRUE(dispatch::runUntil([&] { return task.isFinished() && server.closedByClient() == 1; }));
    EXPECT_EQ(received, std::vector<std::string>{"First."});
}

// The key never leaves the backend in what the server says, whichever way it
// says it, and a long message is cut short.
TEST_F(ChatBackendTest, AKeyTheServerEchoesReachesNeitherTheToolsNorTheLog) {
    const std::string echoed = std::string("Authorization: Bearer ") + kKey + " " + std::string(5000, 'x');
    Reply event;
    event.pieces = {FakeModelServer::event({{"error", {{"message", echoed}}}})};
    const struct {
        const char* name;
        Reply reply;
    } cases[] = {
        {"401", FakeModelServer::failure(401, echoed)},
        {"403", FakeModelServer::failure(403, echoed)},
        {"429", FakeModelServer::failure(429, echoed)},
        {"500", FakeModelServer::failure(500, echoed)},
        {"an error event in the stream", event},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.enqueue(test.reply);
        const auto result = rewrite("hello there", RewriteType::magic);
        ASSERT_TRUE(result.error);
        try {
            std::rethrow_exception(result.error);
        } catch (const rephraser::RephraserError& error) {
            const std::string message = error.what();
            // The key slice must not appear in the message, and the header must read "Bearer
            // [redacted]".
            EXPECT_EQ(message.find(std::string(kKey).substr(4, 8)), std::string::npos) << message;
            EXPECT_NE(message.find("Bearer [redacted]"), std::string::npos) << message;
            EXPECT_LE(message.size(), kLongestForwardedText);
        }
    }
    // The same slice must appear in no captured log line, whichever case wrote it.
    for (const std::string& line : capture.messages()) EXPECT_EQ(line.find(std::string(kKey).substr(4, 8)), std::string::npos) << line;
}

// However steadily a server keeps a request alive, it ends at its deadline.
TEST_F(ChatBackendTest, ARequestKeptAliveEndsAtItsDeadline) {
    Reply pinging = FakeModelServer::streamed({"Hello"});
    // Only the first piece is sent; after it, pings every 50 ms keep the idle timer from running
    // out.
    pinging.pieces.resize(1);
    pinging.pingEvery = std::chrono::milliseconds(50);
    server.enqueue(pinging);
    ModelSettings configured = settings();
    configured.deadline = std::chrono::milliseconds(1500);
    const auto result = rewrite("hello", RewriteType::magic, {}, configured);
    EXPECT_EQ(rephraser::rephraserCode(result.error), static_cast<int>(RephraserErrorCode::networkUnavailable));
    try {
        std::rethrow_exception(result.error);
    } catch (const std::exception& error) {
        // The deadline is given in whole seconds in the message: 1500 ms is shown as 2.
        EXPECT_NE(std::string(error.what()).find("did not finish its answer within 2 seconds"), std::string::npos)
            << error.what();
    }
    // At the deadline the client closes the connection itself.
    EXPECT_TRUE(dispatch::runUntil([&] { return server.closedByClient() == 1; }));
}

// A wide event (tens of thousands of empty choices) is read, or refused as
// malformed, within a short idle time-out: reading it is no wait for the server.
TEST_F(ChatBackendTest, AWideEventIsReadOrRefusedForWhatItIs) {
    std::string choices = "data: {\"choices\":[{}";
    while (choices.size() < ChatStreamParser::kLongestEvent / 8) choices += ",{}";
    Reply wide = FakeModelServer::streamed({"Hello."});
    wide.pieces.insert(wide.pieces.begin(), choices + "]}\n\n");
    Reply broken = FakeModelServer::streamed({"Hello."});
    // broken lacks the closing "]}", so its one long event is invalid JSON and must be refused as
    // malformedOutput.
    broken.pieces.insert(broken.pieces.begin(), choices + "\n\n");
    ModelSettings impatient = settings();
    impatient.idleTimeout = std::chrono::milliseconds(300);

    server.enqueue(wide);
    const auto read = rewrite("hello", RewriteType::magic, {}, impatient);
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.elements.size(), 1u);
    EXPECT_EQ(read.elements[0].text.plainString(), "Hello.");

    server.enqueue(broken);
    const auto refused = rewrite("hello", RewriteType::magic, {}, impatient);
    EXPECT_EQ(rephraser::rephraserCode(refused.error), static_cast<int>(RephraserErrorCode::malformedOutput));
}

TEST_F(ChatBackendTest, TheKeyIsInNoLogLine) {
    // The directory name includes the process id, so separate runs do not share their config
    // files.
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / ("penloom-backend-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    ::setenv("PENLOOM_TEST_BACKEND_KEY", kKey, 1);
    std::ofstream(directory / "model.json") << nlohmann::json({{"endpoint", server.endpoint()}, {"model", "test-model"},
                                                               {"keyEnv", "PENLOOM_TEST_BACKEND_KEY"}}).dump();
    std::ofstream(directory / "bad.json") << nlohmann::json({{"endpoint", "http://models.example.org/v1"}, {"model", "m"},
                                                             {"keyEnv", "PENLOOM_TEST_BACKEND_KEY"}}).dump();
    EXPECT_FALSE(installModelBackend(directory / "bad.json"));
    // After this call, a RephraserClient with no arguments uses the installed backend.
    ASSERT_TRUE(installModelBackend(directory / "model.json"));
    // The first request fails with a 401 whose body contains the key; the second succeeds.
    server.enqueue(FakeModelServer::failure(401, std::string("invalid key ") + kKey));
    server.enqueue(FakeModelServer::streamed({"Hi."}));
    const basalis::AttributedString text(std::string_view("hi"));
    const auto failed = drain(rephraser::RephraserClient().streamForRewriting(text, {0, 2}, RewriteType::magic, {}));
    const auto worked = drain(rephraser::RephraserClient().streamForRewriting(text, {0, 2}, RewriteType::magic, {}));
    // Back to the local engines for the other tests of this program.
    draftbench::DraftbenchSession::setEngine(nullptr);
    draftbench::SummarizationClient::setEngine(nullptr);
    rephraser::RephraserClient::setEngine(nullptr);
    rephraser::RejoindaEngine::setCurrent(nullptr);
    ::unsetenv("PENLOOM_TEST_BACKEND_KEY");
    std::filesystem::remove_all(directory);

    EXPECT_TRUE(failed.error);
    ASSERT_EQ(worked.elements.size(), 1u);
    // The key read from the environment variable reaches the server in the bearer header.
    EXPECT_EQ(server.requests().back().headers.at("authorization"), std::string("Bearer ") + kKey);
    ASSERT_FALSE(capture.messages().empty());
    bool namedTheField = false;
    for (const std::string& line : capture.messages()) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        // namedTheField turns true once a log line names both the file and its endpoint field.
        namedTheField = namedTheField || (line.find("bad.json") != std::string::npos && line.find("\"endpoint\"") != std::string::npos);
    }
    EXPECT_TRUE(namedTheField);
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
