// Composition with the model-server backend, against a fake server on the
// loopback address: the streamed draft reaches the host whole and in order,
// its first chunks while the server is still writing it, and the
// model's request for details is answered through the slot form and sent
// back to the server as the tool's output.
#include <atomic>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/chatcompletions/ChatGenerativeEngine.h"
#include "tests/compose/engine/CompositionEngineFixture.h"
#include "tests/support/fake_model_server/FakeModelServer.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;
using ::testing::HasSubstr;

class ModelServerCompositionTest : public CompositionEngineTest {
protected:
    static platform::chatcompletions::ModelSettings settingsFor(const FakeModelServer& server) {
        platform::chatcompletions::ModelSettings settings;
        settings.endpoint = server.endpoint();
        settings.model = "test-model";
        return settings;
    }
    static FakeModelServer::Reply draft(const std::string& body) {
        const std::string answer = nlohmann::json({{"body", body}, {"refinements", nlohmann::json::array()}}).dump();
        std::vector<std::string> chunks;
        for (std::size_t at = 0; at < answer.size(); at += 7) chunks.push_back(answer.substr(at, 7));
        return FakeModelServer::streamed(chunks);
    }
    // A draft of `count` paragraphs of a line each.
    static std::string paragraphs(int count) {
        std::string body;
        for (int line = 0; line < count; ++line) {
            if (line > 0) body += "\n\n";
            body += "Line " + std::to_string(line) + " of the draft, long enough to fill the host's view a little more.";
        }
        return body;
    }
    std::vector<std::string> receivedTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : callsOf(host::kCompositionSessionDidReceiveText)) texts.push_back(*call.text);
        return texts;
    }

    FakeModelServer server;
    platform::draftbench::GenerativeEngineOverride modelServer{
        std::make_shared<platform::chatcompletions::ChatGenerativeEngine>(settingsFor(server))};
};

TEST_F(ModelServerCompositionTest, AStreamedDraftReachesTheHost) {
    server.enqueue(draft("Dear Sam,\n\nThank you for the lovely flowers. They brighten the whole kitchen."));
    start("", {0, 0});
    compose("Write a thank-you note to Sam for the flowers");
    releaseCompletions();
    ASSERT_FALSE(model->error()) << model->error()->description();
    const auto texts = receivedTexts();
    ASSERT_FALSE(texts.empty());
    // The server's chunks, a few bytes each, joined in the order they came.
    EXPECT_EQ(texts.back(), "Dear Sam,\n\nThank you for the lovely flowers. They brighten the whole kitchen.");
    const nlohmann::json sent = server.requests().front().json();
    EXPECT_THAT(sent["messages"].back()["content"].get<std::string>(), HasSubstr("flowers"));
}

TEST_F(ModelServerCompositionTest, ADraftReachesTheHostWhileTheModelIsStillWritingIt) {
    Flag streaming(Penloom(Penloom::Velloran_Streaming), true);
    const std::string body = paragraphs(12);
    FakeModelServer::Reply reply = draft(body);
    // The server holds the end of the answer until the host has had a first chunk.
    reply.release = std::make_shared<std::atomic<bool>>(false);
    reply.holdFrom = reply.pieces.size() - 8;
    server.enqueue(reply);
    start("Some text to replace", {0, 9});
    auto running = spawn([m = model]() { return m->compose("Write a long draft"); });
    runUntil([&] { return !receivedTexts().empty(); });
    ASSERT_FALSE(receivedTexts().empty());
    EXPECT_FALSE(running.isFinished());
    const std::string first = receivedTexts().front();
    EXPECT_EQ(body.rfind(first, 0), 0u) << first;
    EXPECT_LT(first.size(), body.size());

    reply.release->store(true);
    runUntil([&] { return running.isFinished(); });
    releaseCompletions();
    ASSERT_FALSE(model->error()) << model->error()->description();
    const auto texts = receivedTexts();
    ASSERT_GE(texts.size(), 2u);
    // Each chunk holds the text so far: every one is a prefix of the next.
    for (std::size_t k = 1; k < texts.size(); ++k) EXPECT_EQ(texts[k].rfind(texts[k - 1], 0), 0u);
    EXPECT_EQ(texts.back(), body);
}

// The panel closes while a slow server is still writing: the host gets no
// text for the ended session, and the run ends quietly.
TEST_F(ModelServerCompositionTest, ADraftStopsStreamingWhenTheSessionEnds) {
    Flag streaming(Penloom(Penloom::Velloran_Streaming), true);
    FakeModelServer::Reply reply = draft(paragraphs(24));
    reply.release = std::make_shared<std::atomic<bool>>(false);
    reply.holdFrom = reply.pieces.size() / 2;
    server.enqueue(reply);
    start("Some text to replace", {0, 9});
    auto running = spawn([m = model]() { return m->compose("Write a long draft"); });
    runUntil([&] { return !receivedTexts().empty(); });
    ASSERT_FALSE(receivedTexts().empty());
    const std::size_t sent = receivedTexts().size();
    model->end(true, std::nullopt, nullptr);
    reply.release->store(true);
    runUntil([&] { return running.isFinished(); });
    releaseCompletions();
    EXPECT_EQ(receivedTexts().size(), sent);
    EXPECT_FALSE(model->error());
}

TEST_F(ModelServerCompositionTest, ARequestForDetailsIsAnsweredThroughTheSlotForm) {
    server.enqueue(FakeModelServer::toolCall(
        "RequestUserInfoTool",
        {{"requestedInfo", {{{"name", "Recipient"}, {"query", "Who is the note for?"}, {"dataType", "shortText"}}}}}));
    server.enqueue(draft("Dear Ana, thank you for everything."));
    start("", {0, 0});
    auto running = spawn([m = model]() { return m->compose("Write a thank-you note"); });
    runUntil([&] { return model->slots.get().size() == 1; });
    EXPECT_EQ(model->slots.get()[0].query, "Who is the note for?");
    model->slots.modify([](std::vector<Slot>& slots) { slots[0].response = "Ana"; });
    run([m = model]() { return m->provideRequestedInfo(false); });
    runUntil([&] { return running.isFinished(); });
    releaseCompletions();
    ASSERT_FALSE(model->error()) << model->error()->description();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const nlohmann::json messages = requests[1].json()["messages"];
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.back()["role"], "tool");
    EXPECT_EQ(nlohmann::json::parse(messages.back()["content"].get<std::string>()), (nlohmann::json{{"Recipient", "Ana"}}));
    ASSERT_FALSE(receivedTexts().empty());
    EXPECT_THAT(receivedTexts().back(), HasSubstr("Dear Ana"));
}

// A chunk of the draft that is no valid JSON text fails the run; what the
// host already shows of the draft stays as it is.
TEST_F(ModelServerCompositionTest, AMalformedChunkFailsTheRunAndTheTextSoFarStays) {
    Flag streaming(Penloom(Penloom::Velloran_Streaming), true);
    std::string good;
    for (int line = 0; line < 12; ++line) {
        good += "Line " + std::to_string(line) + " of the draft, long enough to fill the host's view a little more.\\n\\n";
    }
    std::string bad = "A broken \\q escape here.\\n\\n";
    for (int line = 12; line < 24; ++line) bad += "Line " + std::to_string(line) + " after the broken escape goes on.\\n\\n";
    const std::string answer = "{\"body\": \"" + good + bad + "\", \"refinements\": []}";
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < answer.size(); at += 7) pieces.push_back(answer.substr(at, 7));
    server.enqueue(FakeModelServer::streamed(pieces));
    start("Some text to replace", {0, 9});
    compose("Write a long draft");
    releaseCompletions();
    ASSERT_TRUE(model->error());
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1U);
    const auto texts = receivedTexts();
    ASSERT_FALSE(texts.empty());
    const std::string shown = nlohmann::json::parse("\"" + good + "\"").get<std::string>();
    EXPECT_EQ(shown.rfind(texts.back(), 0), 0u) << texts.back();
    EXPECT_EQ(texts.back().find("broken"), std::string::npos);
}

}  // namespace
}  // namespace penloom::testing
