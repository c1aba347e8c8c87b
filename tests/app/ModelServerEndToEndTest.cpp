// End to end with a model server configured: penloom-host runs unchanged,
// penloom-service reads penloom/model.json from the configuration directory
// and sends the tools' requests to a fake server on the loopback address.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/HostRunOutput.h"
#include "tests/support/fake_model_server/FakeModelServer.h"

namespace penloom {
namespace {

using testing::FakeModelServer;
using Reply = FakeModelServer::Reply;

class ModelServerEndToEndTest : public ::testing::Test {
protected:
    ModelServerEndToEndTest() {
        directory = std::filesystem::temp_directory_path() / ("penloom-model-e2e-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory / "penloom");
        ::setenv("PENLOOM_E2E_MODEL_KEY", kKey, 1);
        writeSettings();
    }

    void writeSettings(const nlohmann::json& more = nlohmann::json::object()) {
        nlohmann::json settings = {
            {"endpoint", server.endpoint()}, {"model", "e2e-model"}, {"keyEnv", "PENLOOM_E2E_MODEL_KEY"}};
        settings.update(more);
        std::ofstream(directory / "penloom" / "model.json") << settings.dump();
    }
    ~ModelServerEndToEndTest() override {
        ::unsetenv("PENLOOM_E2E_MODEL_KEY");
        std::filesystem::remove_all(directory);
    }

    // What the service logged, next to the host's lines.
    HostOutput runLogged(const std::string& arguments) {
        const std::filesystem::path log = directory / "service.log";
        HostOutput output = runHost(arguments, false, directory.string(), log.string());
        std::ifstream in(log);
        serviceLog.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return output;
    }

    static constexpr const char* kKey = "sk-e2e-5f2b9c7d1e";
    FakeModelServer server;
    std::filesystem::path directory;
    std::string serviceLog;
};

TEST_F(ModelServerEndToEndTest, AFriendlyRewriteComesFromTheServer) {
    server.enqueue(FakeModelServer::streamed({"Hi Sam, thank you ", "so much for the flowers!"}));
    const HostOutput output = runLogged("--text 'hey sam thx for the flowers' --do 'tap Friendly' --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.document, "Hi Sam, thank you so much for the flowers!");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].json()["messages"][1]["content"], "hey sam thx for the flowers");
    EXPECT_EQ(serviceLog.find(kKey), std::string::npos);
}

// Proofreading stays local unless the settings ask for the model; then the
// model's corrected text comes back as the review's suggestions.
TEST_F(ModelServerEndToEndTest, ProofreadingComesFromTheServerOnlyWhenTheSettingsAskForIt) {
    const std::string run = "--tool 1 --text 'Ths is a tst of the the proofreading.' --do 'wait done'";
    const char* const suggestions =
        "<- proofreadingSession:didReceiveSuggestions:processedRange:inContext:finished: session#1(type 1) "
        "[suggestion#1{0, 3} \"This\", suggestion#2{9, 3} \"test\", suggestion#3{20, 4} \"\"] {0, 37} "
        "context#1{0, 37} true";

    const HostOutput local = runLogged(run);
    EXPECT_EQ(local.status, 0);
    EXPECT_TRUE(server.requests().empty());

    writeSettings({{"proofreading", "model"}});
    server.enqueue(FakeModelServer::streamed({"This is a test ", "of the proofreading."}));
    const HostOutput model = runLogged(run);
    EXPECT_EQ(model.status, 0);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].json()["messages"][1]["content"], "Ths is a tst of the the proofreading.");
    EXPECT_TRUE(model.has(suggestions)) << serviceLog;
    EXPECT_EQ(model.document, "Ths is a tst of the the proofreading.");
    EXPECT_EQ(serviceLog.find(kKey), std::string::npos);
}

TEST_F(ModelServerEndToEndTest, ADraftIsWrittenFromTheServersAnswer) {
    const std::string answer =
        nlohmann::json({{"body", "Dear Sam, thank you for the flowers."}, {"refinements", nlohmann::json::array()}}).dump();
    server.enqueue(FakeModelServer::streamed({answer.substr(0, 15), answer.substr(15)}));
    const HostOutput output = runLogged("--tool 201 --text '' --prompt 'Write a thank-you note to Sam'"
                                        " --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    EXPECT_LT(output.find("<- compositionSession:didReceiveText:"), output.lines.size());
    EXPECT_EQ(output.document, "Dear Sam, thank you for the flowers.");
    EXPECT_EQ(serviceLog.find(kKey), std::string::npos);
}

// Many models answer with the draft itself rather than the JSON asked for:
// the prose is the draft.
TEST_F(ModelServerEndToEndTest, AProseAnswerIsTheDraft) {
    server.enqueue(FakeModelServer::streamed({"Dear Sam, thank you so much ", "for the flowers. Best, Ana"}));
    const HostOutput output = runLogged("--tool 201 --text '' --prompt 'Write a thank-you note to Sam'"
                                        " --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.document, "Dear Sam, thank you so much for the flowers. Best, Ana");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ModelServerEndToEndTest, AReplyFollowsTheServersQuestionnaire) {
    Reply questions = FakeModelServer::streamed(
        {nlohmann::json({{"questions", {{{"question", "Can you come on Friday?"}, {"options", {"Yes", "No"}}}}}}).dump()});
    questions.when = "questions";
    server.enqueue(questions);
    for (int k = 0; k < 4; ++k) {
        Reply reply = FakeModelServer::streamed({"Hi Sam, ", "yes, I will be there on Friday."});
        reply.when = "Write the reply";
        server.enqueue(reply);
    }
    const HostOutput output = runLogged("--tool 101 --text '' --conversation 'Can you come on Friday? Sam' --sender Sam"
                                        " --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.document, "Hi Sam, yes, I will be there on Friday.");
    bool asked = false;
    for (const auto& request : server.requests()) {
        asked = asked || request.json()["messages"][1]["content"].get<std::string>().find("Sam: Can you come on Friday?") == 0;
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(serviceLog.find(kKey), std::string::npos);
}

}  // namespace
}  // namespace penloom
