// End to end: penloom-service under penloom-host, and the service binary
// facing a host that sends it garbage.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/panespan/Frame.h"
#include "platform/panespan/Message.h"
#include "platform/penloom_host/PLSelectors.h"

// Runs the built penloom-host and penloom-service programs as child processes and checks what they
// print and how they exit. Most tests go through runHost, which starts the host with the service
// path under a shell and puts standard error into the same captured lines. Outcome then picks out
// the traced calls, and documentSection pulls out the final document. The remaining tests talk to
// the service directly: RawHost spawns it with a socket pair on descriptor 3 and exchanges framed
// messages, so malformed bodies and frames the host would never produce can be sent. environ is
// declared here so posix_spawn can pass the test's environment on to the service.
extern char** environ;

namespace penloom {
// Named, since its helpers share names with those of other tests built in the
// same unity batch.
namespace host_and_service_test {
namespace {

using namespace penloom::platform::panespan;
namespace host = penloom::platform::penloom_host;

// What one host run printed and how it ended; status stays -1 when the shell could not be started
// or the run did not exit normally.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;  // standard output and standard error
    bool has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) return true;
        }
        return false;
    }
    // Traced calls are the lines beginning "-> " or "<- ", kept in printed order; in the tests
    // below "->" marks what the host sends and "<-" what the service sends back.
    std::vector<std::string> calls() const {
        std::vector<std::string> found;
        for (const auto& l : lines) {
            if (l.rfind("<- ", 0) == 0 || l.rfind("-> ", 0) == 0) found.push_back(l);
        }
        return found;
    }
};

// Wraps an argument in single quotes for the shell, closing and reopening the quotes around each
// quote inside it, so it's becomes 'it'\''s' and reaches the program as one word.
std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Every argument is quoted, so texts with spaces, newlines or shell characters pass through
// unchanged, and 2>&1 puts error messages into the same lines as the trace.
Outcome runHost(const std::vector<std::string>& arguments) {
    std::string command = quoted(PENLOOM_HOST_PATH) + " --service " + quoted(PENLOOM_SERVICE_PATH);
    for (const auto& argument : arguments) command += " " + quoted(argument);
    command += " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::string line;
    // fgets stops at 4095 bytes, so a longer line arrives in pieces that are joined until its
    // newline; a last line with no newline is not added.
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            outcome.lines.push_back(line);
            line.clear();
        }
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Returns the lines between the document marker and the edits marker. A document ending in a line
// break shows up with a trailing empty line, and an empty document shows up as one empty line.
std::vector<std::string> documentSection(const Outcome& outcome) {
    std::vector<std::string> section;
    bool inside = false;
    for (const auto& line : outcome.lines) {
        if (line == "--- document ---") {
            inside = true;
        } else if (line == "--- edits ---") {
            inside = false;
        } else if (inside) {
            section.push_back(line);
        }
    }
    return section;
}

// The steps only call into the service, so the document is printed exactly as given and the undo
// and redo counts stay 0.
TEST(HostAndServiceTest, SessionRunsTheStepsAndPrintsCallsAndDocument) {
    const Outcome outcome = runHost({"--text", "Dear team, thanks.", "--select", "5:4", "--do",
                                     "host popoverDidCloseTransiently", "--do", "host setRemainingUndoCount: 2",
                                     "--do", "wait idle"});
    EXPECT_EQ(outcome.status, 0);
    const std::vector<std::string> calls = outcome.calls();
    // At least two calls are needed before the first two are indexed.
    ASSERT_GE(calls.size(), 2u);
    // The host announces itself before anything else.
    EXPECT_EQ(calls[0], "-> notifyHostIsReady");
    EXPECT_EQ(calls[1], "-> hostDidAddRemoteView");
    EXPECT_TRUE(outcome.has("<- notifyViewServiceWasLaunchedByThisDelegate"));
    EXPECT_TRUE(outcome.has("-> popoverDidCloseTransiently"));
    EXPECT_TRUE(outcome.has("<- notifyServiceIsReady"));
    EXPECT_TRUE(outcome.has("-> setRemainingUndoCount: 2"));
    EXPECT_EQ(documentSection(outcome), std::vector<std::string>{"Dear team, thanks."});
    EXPECT_TRUE(outcome.has("undo 0"));
    EXPECT_TRUE(outcome.has("redo 0"));
}

// Leaving out both optional service-to-host selectors with --without is expected to silence every
// "<-" line, not only those two calls.
TEST(HostAndServiceTest, HostWithoutOptionalSelectorsGetsNoneOfThoseCalls) {
    const Outcome outcome = runHost({"--without", "notifyServiceIsReady", "--without",
                                     "notifyViewServiceWasLaunchedByThisDelegate", "--do",
                                     "host popoverDidCloseTransiently", "--do", "wait idle"});
    EXPECT_EQ(outcome.status, 0);
    for (const auto& call : outcome.calls()) EXPECT_EQ(call.rfind("<- ", 0), std::string::npos) << call;
}

// Each argument list is bad in a different way: a selection out of range, text that is not UTF-8,
// a step or option that is unknown, incomplete or not accepted, or a path that is a folder. Exit
// code 2 with no traced call shows the refusal came before any message reached the service.
TEST(HostAndServiceTest, BadOptionsAndStepsAreRefusedBeforeTheServiceStarts) {
    const std::vector<std::vector<std::string>> refused = {
        {"--select", "0:9999"},
        {"--text", "a\xF0\x9F\x98\x80", "--select", "0:2"},
        {"--without", "endPenloomWithError:"},
        {"--do", "tap"},
        {"--do", "key F13"},
        {"--do", "host setRemainingUndoCount: many"},
        {"--do", "host proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: 7 #1"},
        {"--tool"},
        {"--frobnicate"},
        {"--file", "/"},
        {"--script", "/"},
        {"--text", "caf\xC3"},
        {"--prompt", "\xFFx"},
    };
    for (const auto& arguments : refused) {
        const Outcome outcome = runHost(arguments);
        // arguments.front() names the failing case in the test's message.
        EXPECT_EQ(outcome.status, 2) << arguments.front();
        EXPECT_TRUE(outcome.calls().empty());
    }
}

TEST(HostAndServiceTest, AnUnknownToolIsRefusedWithTheListOfTools) {
    // Numbers missing from the list, a negative one included, each give exit code 2 and the
    // printed list of tools, of which two entries are checked.
    for (const char* tool : {"7", "999", "-1"}) {
        const Outcome outcome = runHost({"--tool", tool});
        EXPECT_EQ(outcome.status, 2) << tool;
        EXPECT_TRUE(outcome.calls().empty()) << tool;
        EXPECT_TRUE(outcome.has(std::string("penloom-host: --tool ") + tool + " is not a tool; the tools are:")) << tool;
        EXPECT_TRUE(outcome.has("    1  Proofread")) << tool;
        EXPECT_TRUE(outcome.has("  201  Compose")) << tool;
    }
}

TEST(HostAndServiceTest, AToolStartedWithoutItsTextSaysWhatIsMissing) {
    // Tools 19 and 101 each need text of their own, and each refusal names the option that
    // supplies it.
    const Outcome rewrite = runHost({"--tool", "19"});
    EXPECT_EQ(rewrite.status, 2);
    EXPECT_TRUE(rewrite.has("penloom-host: --tool 19 rewrites with your own instructions: give them with --prompt TEXT"));
    const Outcome reply = runHost({"--tool", "101"});
    EXPECT_EQ(reply.status, 2);
    EXPECT_TRUE(reply.has("penloom-host: --tool 101 writes a reply: give the message it answers with --conversation "
                          "TEXT"));
}

TEST(HostAndServiceTest, AStepLeftForASessionThatHasEndedFailsTheRun) {
    // Revert ends the reply's session: a second Revert is not sent, but the
    // wait for the end is met and the panel can still be read.
    const Outcome outcome = runHost({"--tool", "101", "--text", "", "--conversation", "Can you come on Friday? Sam",
                                     "--do", "wait done", "--do", "tap Revert", "--do", "wait done", "--do",
                                     "tap Revert", "--do", "panel"});
    // Steps count from 1: wait done, tap Revert, wait done, tap Revert, panel. The second Revert
    // is therefore step 4, the only failure, which gives exit code 1 while the later panel step
    // still prints.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.has("penloom-host: step 4 (\"tap Revert\") failed: not run: the session had ended"));
    // std::count shows the Revert tap reached the service only once.
    EXPECT_EQ(std::count(outcome.lines.begin(), outcome.lines.end(), "-> panel tap \"Revert\""), 1);
    EXPECT_TRUE(outcome.has("--- panel ---"));
    // With --text "" the printed document is a single empty line.
    EXPECT_EQ(documentSection(outcome), std::vector<std::string>{""});
}

TEST(HostAndServiceTest, TextThatIsNotUtf8IsRefusedNamingTheFirstBadByte) {
    // The prefix "Good start, then " is 17 bytes long, so the cut-off sequence starts at offset
    // 17.
    const Outcome outcome = runHost({"--text", "Good start, then \xE2\x82 and more"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.has("penloom-host: the document is not valid UTF-8: the bytes at offset 17 are not a "
                            "character"));
}

TEST(HostAndServiceTest, TheDocumentIsPrintedWholeThroughANul) {
    // mkstemp replaces the X's with a unique name and opens the file; the length-taking
    // std::string constructor keeps the NUL, where a C string would end.
    char path[] = "/tmp/penloom-host-nul-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string text("before\0after", 12);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
    const std::string command = quoted(PENLOOM_HOST_PATH) + " --service " + quoted(PENLOOM_SERVICE_PATH) +
                                " --file " + quoted(path) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // fread is used rather than fgets, whose output read as a C string would stop at the NUL;
    // standard error goes to /dev/null, so only printed output is searched.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    ::unlink(path);
    // The document must appear between the markers exactly as written, NUL included.
    EXPECT_NE(output.find("--- document ---\n" + text + "\n--- edits ---"), std::string::npos);
}

TEST(HostAndServiceTest, StepThatCannotBeCarriedOutFailsTheRun) {
    // Both steps fail, yet the run goes on. Each failure is printed with !! as it happens, the
    // document is still printed, and the exit code is 1.
    const Outcome outcome = runHost({"--do", "host proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: 3 #1",
                                     "--do", "alert OK"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.has("!! no suggestion #1 has been received"));
    EXPECT_TRUE(outcome.has("!! no alert with the button \"OK\" is shown"));
    EXPECT_TRUE(outcome.has("--- document ---"));
    // Each failed step is named at the end.
    EXPECT_TRUE(outcome.has("penloom-host: step 2 (\"alert OK\") failed: no alert with the button \"OK\" is shown"));
}

TEST(HostAndServiceTest, ServiceStartedWithoutAHostSaysSoAndFails) {
    // With no host, the service is expected to exit with 1.
    const std::string command = std::string(PENLOOM_SERVICE_PATH) + " 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// penloom-service on one end of a socket pair, the test on the other.
class RawHost {
public:
    // pair[0] stays with the test; pair[1] becomes descriptor 3 in the child, and standard error
    // goes to /dev/null. SOCK_CLOEXEC keeps both original descriptors out of the child, since dup2
    // gives descriptor 3 without that flag. Closing pair[1] in the parent lets the service closing
    // its end show up as end of file.
    RawHost() {
        int pair[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair);
        fd_ = pair[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* const argv[] = {const_cast<char*>(PENLOOM_SERVICE_PATH), nullptr};
        posix_spawn(&pid_, PENLOOM_SERVICE_PATH, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pair[1]);
    }
    // The test's end is closed before waitpid, so the service sees end of file first; pid_ is -1
    // after exitStatus, so the child is never waited for twice.
    ~RawHost() {
        if (fd_ >= 0) ::close(fd_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    // send fails the test unless one write takes the whole buffer. sendBody frames a body, and
    // sendMessage encodes a message first, so raw bytes, raw bodies and whole messages can each be
    // sent.
    void send(const std::string& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    void sendBody(const std::string& body) { send(encodeFrame(body)); }
    void sendMessage(const Message& message) { sendBody(encodeMessage(message)); }

    // The next call from the service; a service slowed by a busy machine gets half a minute.
    std::optional<CallMessage> nextCall() {
        // Already decoded bodies are drained first, and bodies that do not decode or are not calls
        // are skipped. When none is left, it polls for 50 ms at a time, feeds what it reads to the
        // decoder, and gives up after 30 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            while (auto body = decoder_.next()) {
                auto decoded = decodeMessage(*body);
                if (auto* message = std::get_if<Message>(&decoded)) {
                    if (auto* call = std::get_if<CallMessage>(message)) return *call;
                }
            }
            struct pollfd readable {fd_, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            // A read of 0 or an error means the service's end is closed; closed_ records this so a
            // caller can tell it from the timeout, which also returns nullopt.
            if (n <= 0) {
                closed_ = true;
                return std::nullopt;
            }
            decoder_.feed(std::string_view(buffer, std::size_t(n)));
        }
        return std::nullopt;
    }

    // True once the service has closed its end.
    bool closed() const { return closed_; }

    // Blocks until the service exits and returns its exit code, or -1 if it did not exit normally.
    int exitStatus() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // fd_ is the test's end of the socket pair and pid_ the spawned service; -1 means none.
    int fd_ = -1;
    pid_t pid_ = -1;
    // Keeps bytes that do not yet form a whole frame from one nextCall to the next.
    FrameDecoder decoder_;
    bool closed_ = false;
};

TEST(HostAndServiceTest, ServiceSurvivesGarbageAndEndsCleanlyOnAFramingError) {
    RawHost raw;
    // The hello names notifyServiceIsReady; waiting for that call below shows the service kept
    // running through the bad input sent in between.
    const nlohmann::json parameters = {{"PLHostAppClientParametersKeyRequestedTool", 0},
                                       {"PLHostAppClientParametersKeyEditable", true},
                                       {"PLHostAppClientParametersKeyWantsInlineEditing", true},
                                       {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", true},
                                       {"PLHostAppClientParametersKeyAllowedResultOptions", 0}};
    raw.sendMessage(HelloMessage{parameters, {std::string(host::kNotifyServiceIsReady)}});
    // This body is not JSON. The bodies after it carry arguments of the wrong count, sign or type,
    // an invoke of block 99, and 64 unclosed brackets; none of them may end the service.
    raw.sendBody("\x01\x02 not json");
    raw.sendBody(R"({"type":"call","selector":"popoverDidCloseTransiently","arguments":[1]})");
    raw.sendBody(R"({"type":"call","selector":"setRemainingUndoCount:","arguments":[-5]})");
    raw.sendBody(R"({"type":"call","selector":"proofreadingSessionWithUUID:updateState:forSuggestionWithUUID:",)"
                 R"("arguments":["x",3,"y"]})");
    raw.sendBody(R"({"type":"invoke","block":99,"arguments":[[]]})");
    raw.sendBody(std::string(64, '['));
    raw.sendMessage(CallMessage{std::string(host::kPopoverDidCloseTransiently), nlohmann::json::array()});
    // The service still answers a well-formed call after all that.
    std::optional<CallMessage> call;
    // Calls before notifyServiceIsReady are skipped; an empty result means the service closed or
    // 30 seconds passed, and the assert fails.
    do {
        call = raw.nextCall();
    } while (call && call->selector != host::kNotifyServiceIsReady);
    ASSERT_TRUE(call.has_value());

    // Four 0xff bytes are sent as a frame. After calls are drained until none comes, the end must
    // come from the service closing its end, not from a timeout, and the exit code must be 0.
    raw.send(std::string("\xff\xff\xff\xff", 4));
    while (raw.nextCall()) {
    }
    ASSERT_TRUE(raw.closed());
    EXPECT_EQ(raw.exitStatus(), 0);
}


// A reply to a real message, with the questionnaire answered through the host:
// a multiple choice, a menu item and a typed answer, each writing a new reply.
// The formal tone writes without contractions.
TEST(HostAndServiceTest, RejoindaReplyFollowsEveryAnswerGivenThroughTheHost) {
    const std::string message =
        "Hi Sam, can we meet on Tuesday at 3pm to go over the quarterly report? Also, which room suits you?\n\n"
        "Thanks,\nPriya";
    // After the base reply, Formal, the Wednesday menu item, and a typed answer confirmed with
    // press Confirm are each followed by wait done. Questionnaire and Done then end the session
    // accepted.
    const Outcome outcome = runHost({"--tool", "101", "--text", "Re: quarterly report\n", "--conversation", message,
                                     "--do", "wait done", "--do", "tap Formal", "--do", "wait done", "--do",
                                     "pick Wednesday", "--do", "wait done", "--do", "type Other The small room",
                                     "--do", "press Confirm", "--do", "wait done", "--do", "tap Questionnaire", "--do",
                                     "tap Done"});
    EXPECT_EQ(outcome.status, 0);
    std::vector<std::string> replies;
    for (const auto& call : outcome.calls()) {
        if (call.starts_with("<- compositionSession:didReceiveText:")) replies.push_back(call);
    }
    // The base reply, then one per answer, each written over the insertion point at the end.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_NE(replies[0].find("\"Hi Priya,\\n\\nThank you for your message. I’ll get back to you"), std::string::npos);
    EXPECT_NE(replies[1].find("\"Dear Priya,"), std::string::npos);
    EXPECT_NE(replies[2].find("I am available on Wednesday."), std::string::npos);
    EXPECT_NE(replies[3].find("I am available on Wednesday. The small room suits me.\\n\\nKind regards\""),
              std::string::npos);
    // "Re: quarterly report\n" is 21 bytes, so every reply is written at {21, 0}, the insertion
    // point at the end of the document.
    for (const auto& reply : replies) EXPECT_NE(reply.find(" {21, 0} "), std::string::npos) << reply;
    // The session ends accepted (true), and the document keeps the subject line followed by the
    // last reply.
    EXPECT_TRUE(outcome.has("<- didEndPenloomSession:accepted: session#1(type 2, composition type 11) true"));
    EXPECT_EQ(documentSection(outcome),
              (std::vector<std::string>{"Re: quarterly report", "Dear Priya,", "",
                                        "Thank you for your message. I am available on Wednesday. The small room "
                                        "suits me.",
                                        "", "Kind regards"}));
}

// The answers a person gives change the reply and read as whole sentences:
// an either/or question offers each of its alternatives, a menu picks the
// day, and a typed answer is sent with Return. The document's own text keeps
// its line.
TEST(HostAndServiceTest, RejoindaReplyWordsAChoiceAPickAndATypedAnswer) {
    const std::string message =
        "Hi Sam,\n\nShould we hold the team dinner on Friday, Saturday or Sunday? Are you joining the planning call "
        "on Thursday? What would you like to order for the dinner?\n\nThanks,\nPriya";
    // Here the typed answer is sent with key Return instead of press Confirm.
    const Outcome outcome = runHost({"--tool", "101", "--text", "Re: dinner", "--conversation", message, "--do",
                                     "wait done", "--do", "tap Saturday", "--do", "wait done", "--do",
                                     "pick Friday", "--do", "wait done", "--do",
                                     "type Other the mushroom risotto", "--do", "key Return", "--do", "wait done"});
    EXPECT_EQ(outcome.status, 0);
    std::vector<std::string> replies;
    for (const auto& call : outcome.calls()) {
        if (call.starts_with("<- compositionSession:didReceiveText:")) replies.push_back(call);
    }
    // The base reply, then one per answer.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_NE(replies[1].find("I think we should hold the team dinner on Saturday."), std::string::npos) << replies[1];
    EXPECT_NE(replies[2].find("on Saturday. I’m available on Friday.\\n\\n"), std::string::npos) << replies[2];
    EXPECT_NE(replies[3].find("I’m available on Friday. I would like to order the mushroom risotto for the "
                              "dinner.\\n\\n"),
              std::string::npos)
        << replies[3];
    // Every reply starts below the document's line.
    for (const auto& reply : replies) EXPECT_NE(reply.find("\"\\n\\nHi Priya,"), std::string::npos) << reply;
    // "Re: dinner" has no line break, so each reply starts with two newlines, which put "Hi
    // Priya," two lines below it.
    const std::vector<std::string> document = documentSection(outcome);
    ASSERT_GE(document.size(), 3u);
    EXPECT_EQ(document[0], "Re: dinner");
    EXPECT_EQ(document[1], "");
    EXPECT_EQ(document[2], "Hi Priya,");
}

// Revert after an answer: the session ends rejected, nothing is written after
// the end, and the host takes the document back to what it was.
TEST(HostAndServiceTest, RejoindaRevertEndsTheSessionRejected) {
    // --sender supplies the writer's name, since this message has no signature of its own;
    // Questionnaire is tapped before Revert.
    const Outcome outcome = runHost({"--tool", "101", "--text", "Re: meeting\n", "--sender", "Priya Patel",
                                     "--conversation", "Can we meet on Tuesday?", "--do", "wait done", "--do",
                                     "tap Formal", "--do", "tap Questionnaire", "--do", "tap Revert"});
    EXPECT_EQ(outcome.status, 0);
    const std::vector<std::string> calls = outcome.calls();
    // The calls are split at the rejected end (false): a greeting using the sender's name must
    // come before it, and no composition or processing call after it.
    const auto end = std::find(calls.begin(), calls.end(),
                               "<- didEndPenloomSession:accepted: session#1(type 2, composition type 11) false");
    ASSERT_NE(end, calls.end());
    // The host's name for the writer wins over the message.
    EXPECT_TRUE(std::any_of(calls.begin(), end, [](const std::string& call) {
        return call.find("\"Hi Priya,\\n\\n") != std::string::npos;
    }));
    EXPECT_TRUE(std::none_of(end, calls.end(), [](const std::string& call) {
        return call.starts_with("<- compositionSession:") || call.starts_with("<- setIsProcessing:");
    }));
    // The document was "Re: meeting" and a line break.
    EXPECT_EQ(documentSection(outcome), (std::vector<std::string>{"Re: meeting", ""}));
}

}  // namespace
}  // namespace host_and_service_test
}  // namespace penloom
