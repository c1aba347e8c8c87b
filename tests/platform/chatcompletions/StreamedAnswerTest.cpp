// A composition answer from the model server reaches the turn's readers as
// the server streams it: its text pieces arrive before the answer has ended,
// in order, and only once the response sanitizer has passed them, so that a
// denied word stops the turn before any reader sees it.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/chatcompletions/ChatGenerativeEngine.h"
#include "platform/cognigate/StringRenderedPromptSanitizer.h"
#include "platform/cognigate/StringResponseSanitizer.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/toolcraft/GenerativeError.h"
#include "platform/weightshelf/Catalog.h"
#include "tests/support/fake_model_server/FakeModelServer.h"

namespace penloom::platform::chatcompletions {
namespace {

using testing::FakeModelServer;

struct Draft {
    std::string body;

    static const toolcraft::Schema& schema() {
        static const toolcraft::Schema schema({{"body", toolcraft::schemaType<std::string>()}});
        return schema;
    }
    static Draft from(const toolcraft::GeneratedValues& values) { return {values.extract<std::string>("body")}; }
};

// What a reader of the body field has seen so far, and how the field ended.
struct Reader {
    std::string text;
    bool ended = false;
    std::exception_ptr error;
};

class StreamedAnswerTest : public ::testing::Test {
protected:
    StreamedAnswerTest() {
        ModelSettings settings;
        settings.endpoint = server.endpoint();
        settings.model = "test-model";
        engine = std::make_shared<ChatGenerativeEngine>(settings);
        override.emplace(engine);
    }

    // The answer {"body": BODY} written in pieces of a few bytes; the pieces
    // from `holdFrom` on wait for the test's release.
    FakeModelServer::Reply held(const std::string& body, std::size_t holdFrom) {
        const std::string answer = nlohmann::json({{"body", body}}).dump();
        std::vector<std::string> chunks;
        for (std::size_t at = 0; at < answer.size(); at += 9) chunks.push_back(answer.substr(at, 9));
        FakeModelServer::Reply reply = FakeModelServer::streamed(chunks);
        reply.release = release;
        reply.holdFrom = holdFrom;
        return reply;
    }

    // Starts a streamed turn and reads its body field into `reader`.
    draftbench::TokenStreamHandler<Draft> start(Reader& reader) {
        draftbench::SessionConfiguration configuration;
        configuration.identifier = "streamed-" + std::to_string(++sessions);
        auto session = draftbench::DraftbenchSession::create(configuration);
        const cognigate::StringRenderedPromptSanitizer promptSanitizer(
            cognigate::DefaultableOverrides<cognigate::InputDenyListBundle>::withoutDefault(
                {cognigate::InputDenyListBundle(weightshelf::Catalog::Resource::TokenInputDenyList::PenloomComposeInputDenyList)}),
            cognigate::DefaultableGuardrails::withoutDefault());
        const cognigate::StringResponseSanitizer responseSanitizer(
            cognigate::DefaultableOverrides<cognigate::OutputDenyListBundle>::withoutDefault(
                {cognigate::OutputDenyListBundle(weightshelf::Catalog::Resource::TokenOutputDenyList::PenloomComposeOutputDenyList)}),
            cognigate::DefaultableGuardrails::withoutDefault());
        auto handler = session->complete<Draft>({}, promptSanitizer, responseSanitizer, std::nullopt,
                                                cuesmith::ChatMessagesPrompt{{cuesmith::User({"Write a note"})}});
        readers.push_back(dispatch::spawn([&reader, field = handler.stream({"body"}).front()]() mutable -> asio::awaitable<void> {
            try {
                while (auto piece = co_await field.next()) reader.text += std::get<std::string>(piece->data);
            } catch (...) {
                reader.error = std::current_exception();
            }
            reader.ended = true;
        }));
        return handler;
    }

    FakeModelServer server;
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<ChatGenerativeEngine> engine;
    std::optional<draftbench::GenerativeEngineOverride> override;
    std::vector<dispatch::Task<void>> readers;
    int sessions = 0;
};

TEST_F(StreamedAnswerTest, TheBodyReachesItsReaderBeforeTheAnswerEnds) {
    const std::string body = "Dear Sam,\nthank you for the flowers, they brighten the kitchen. "
                             "See you on Friday at the market, Ana";
    // Held from the piece that closes the body, so the reader can only have
    // seen its first words while the server waits.
    server.enqueue(held(body, 12));
    Reader reader;
    auto handler = start(reader);
    ASSERT_TRUE(dispatch::runUntil([&] { return reader.text.find("brighten") != std::string::npos; }));
    EXPECT_FALSE(reader.ended);
    EXPECT_EQ(reader.text.rfind("Dear Sam,\\nthank you", 0), 0u) << reader.text;

    release->store(true);
    ASSERT_TRUE(dispatch::runUntil([&] { return reader.ended; }));
    EXPECT_FALSE(reader.error);
    // The pieces join into the body exactly, escapes included.
    EXPECT_EQ(reader.text, nlohmann::json(body).dump().substr(1, nlohmann::json(body).dump().size() - 2));
    std::optional<std::string> finalBody;
    auto final = dispatch::spawn([&]() -> asio::awaitable<void> { finalBody = (co_await handler.finalize()).content.body; });
    ASSERT_TRUE(dispatch::runUntil([&] { return final.isFinished(); }));
    EXPECT_EQ(finalBody, body);
}

TEST_F(StreamedAnswerTest, ADeniedWordStopsTheTurnBeforeAnyReaderSeesIt) {
    release->store(true);
    server.enqueue(held("The plan was calm and quiet for a long while until the terrorist fled across the river at night.", 0));
    Reader reader;
    auto handler = start(reader);
    ASSERT_TRUE(dispatch::runUntil([&] { return reader.ended; }));
    EXPECT_EQ(reader.text.find("terrorist"), std::string::npos) << reader.text;
    try {
        std::rethrow_exception(reader.error);
    } catch (const toolcraft::GenerativeError& error) {
        EXPECT_EQ(error.type(), toolcraft::GenerativeError::ErrorType::guardrailViolation);
    } catch (...) {
        ADD_FAILURE() << "the turn did not fail with the guardrail error";
    }
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
