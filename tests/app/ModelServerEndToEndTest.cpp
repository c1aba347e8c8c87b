// End to end with a model server configured: penloom-host runs unchanged,
// penloom-service reads penloom/model.json from the configuration directory
// and sends the tools' requests to a fake server on the loopback address.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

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
                                        " --do 'wait panel CompositionConfirmView' --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    EXPECT_LT(output.find("<- compositionSession:didReceiveText:"), output.lines.size());
    EXPECT_EQ(output.document, "Dear Sam, thank you for the flowers.") << serviceLog;
    EXPECT_EQ(serviceLog.find(kKey), std::string::npos);
}

// Many models answer with the draft itself rather than the JSON asked for:
// the prose is the draft.
TEST_F(ModelServerEndToEndTest, AProseAnswerIsTheDraft) {
    server.enqueue(FakeModelServer::streamed({"Dear Sam, thank you so much ", "for the flowers. Best, Ana"}));
    const HostOutput output = runLogged("--tool 201 --text '' --prompt 'Write a thank-you note to Sam'"
                                        " --do 'wait panel CompositionConfirmView' --do 'wait done'");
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

// A configured server that is not there: the person is told it is the
// model server, not the internet, that cannot be reached.
TEST_F(ModelServerEndToEndTest, AServerThatCannotBeReachedIsNamedAsSuch) {
    writeSettings({{"endpoint", "http://127.0.0.1:1/v1"}});
    const HostOutput output = runLogged("--text 'hey sam thx for the flowers' --do 'tap Friendly' --do 'wait done'");
    const std::size_t ended = output.find("<- endPenloomWithError:");
    ASSERT_LT(ended, output.lines.size()) << serviceLog;
    EXPECT_TRUE(contains(output.lines[ended], "The model server cannot be reached.")) << output.lines[ended];
    EXPECT_FALSE(contains(output.lines[ended], "connect to the internet")) << output.lines[ended];
    EXPECT_EQ(output.document, "hey sam thx for the flowers");
}

// Something planted as the settings file, which would block the service's
// start: it starts at once with the local engines and says why in one line.
TEST_F(ModelServerEndToEndTest, APipeAsTheSettingsFileLeavesTheLocalEngines) {
    const std::filesystem::path settings = directory / "penloom" / "model.json";
    std::filesystem::remove(settings);
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    const HostOutput output = runLogged("--text 'hey sam thx for the flowers' --do 'tap Friendly' --do 'wait done'");
    EXPECT_EQ(output.status, 0) << serviceLog;
    EXPECT_TRUE(server.requests().empty());
    std::size_t lines = 0;
    std::istringstream log(serviceLog);
    for (std::string line; std::getline(log, line);) {
        if (line.find("model.json") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(line.find("Using the local models"), std::string::npos) << line;
        EXPECT_NE(line.find("is not a regular file"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 1u) << serviceLog;
}

// A secret some servers take in the address's path is not logged.
TEST_F(ModelServerEndToEndTest, TheEndpointsPathIsNotLogged) {
    writeSettings({{"endpoint", server.endpoint() + "/tenant-7c1e4b9a"}});
    server.enqueue(FakeModelServer::streamed({"Hi Sam."}));
    const HostOutput output = runLogged("--text 'hey sam' --do 'tap Friendly' --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/v1/tenant-7c1e4b9a/chat/completions");
    EXPECT_NE(serviceLog.find("Generative tools use the model e2e-model at http://127.0.0.1:"), std::string::npos) << serviceLog;
    EXPECT_EQ(serviceLog.find("tenant-7c1e4b9a"), std::string::npos) << serviceLog;
}

// penloom-host running while the test watches the server, until it is killed.
class RunningHost {
public:
    RunningHost(const std::string& arguments, const std::filesystem::path& configHome, const std::filesystem::path& log) {
        const std::string command = "echo $$; XDG_CONFIG_HOME='" + configHome.string() + "' exec " PENLOOM_HOST_PATH
                                    " --service " PENLOOM_SERVICE_PATH " " + arguments + " 2>'" + log.string() + "'";
        pipe_ = popen(command.c_str(), "r");
        char line[64] = {};
        if (pipe_ && fgets(line, sizeof line, pipe_)) pid_ = std::atoi(line);
    }
    ~RunningHost() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        if (pipe_) pclose(pipe_);
    }
    void kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        pid_ = 0;
    }

private:
    FILE* pipe_ = nullptr;
    pid_t pid_ = 0;
};

// Waits (for a generous while, as a sanitizer build on a busy machine is slow) until `done`.
bool eventually(const std::function<bool()>& done) {
    for (int k = 0; k < 600 && !done(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

// A server that keeps an answer alive for a minute holds the request no
// longer than what asked for it: closing the panel ends it while the host
// still runs, and a host that is killed takes the service and its request
// with it.
TEST_F(ModelServerEndToEndTest, ARequestEndsWithThePanelOrTheHostThatAskedForIt) {
    Reply pinging = FakeModelServer::streamed({"Hi Sam, "});
    pinging.pieces.resize(1);
    pinging.pingEvery = std::chrono::milliseconds(100);
    server.enqueue(pinging);
    server.enqueue(pinging);
    {
        // The failed wait leaves the rewrite running when the panel closes;
        // the host then waits a minute for the service to be idle.
        RunningHost host("--text 'hey sam' --do 'tap Friendly' --do 'wait done 1' --do close", directory,
                         directory / "closed.log");
        EXPECT_TRUE(eventually([&] { return server.closedByClient() == 1; }));
    }
    {
        RunningHost host("--text 'hey sam' --do 'tap Friendly' --do 'wait done 60'", directory, directory / "killed.log");
        ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
        host.kill();
        EXPECT_TRUE(eventually([&] { return server.closedByClient() == 2; }));
    }
}

}  // namespace
}  // namespace penloom
