// Host and service runtimes over a real socket pair in one process: the
// hello, the proxies, blocks matched by id, checks on every peer message, and
// what happens when one side goes away.
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panespan/Connection.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/HostedService.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PeerErrorLog.h"
#include "platform/panespan/ServiceConnection.h"
#include "platform/penloom_host/PLSelectors.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom::platform::panespan {
namespace {

using nlohmann::json;
using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;
using penloom::testing::RecordingHost;

// A service controller that records what reaches it. It implements the
// required host-to-service methods and two optional ones.
class ProbeController : public NSServiceViewController, public PLTextViewDelegate_Internal {
public:
    // allowContexts decides whether the host's interface admits an array of PLContext in the
    // willBegin reply; tests build it with false to check a reply of a class the interface does
    // not allow.
    explicit ProbeController(bool allowContexts) : allowContexts_(allowContexts) {}

    Interface exportedInterface() const override { return Interface::withProtocol("PLTextViewDelegate_Internal"); }
    Interface remoteViewControllerInterface() const override {
        Interface interface = Interface::withProtocol("PLPenloomDelegate_Internal");
        if (allowContexts_) {
            // Lets kArrayClass and kContextClass through at index 0 of kWillBeginPenloomSession;
            // without this, a reply carrying contexts is released unrun, as
            // ReplyOfAClassTheInterfaceDoesNotAllowIsReleasedUnrun shows.
            interface.setClasses({std::string(kArrayClass), std::string(kContextClass)}, kWillBeginPenloomSession, 0,
                                 true);
        }
        return interface;
    }
    // connect waits until this reaches 1, and the bad-hello test checks it stays at 1.
    void loadView() override { ++loads; }
    void invalidate() override {
        // The base invalidate runs before the count so the controller is fully torn down when a
        // test sees invalidations change.
        NSServiceViewController::invalidate();
        ++invalidations;
    }

    // Declares the two optional selectors the tests call, so the service delivers them, while an
    // unlisted optional call such as popoverDidCloseTransiently is dropped.
    bool respondsToSelector(std::string_view selector) const override {
        return selector == kNotifyHostIsReady || selector == kSetRemainingUndoCount ||
               PLTextViewDelegate_Internal::respondsToSelector(selector);
    }
    void proofreadingSessionWithUUID(const Uuid&, PLTextSuggestionState state, const Uuid&) override {
        // The state is recorded as its integer value; accepted shows up as "updateState 3".
        received.push_back("updateState " + std::to_string(static_cast<int>(state)));
    }
    void proofreadingSessionWithUUID(const Uuid&, const Uuid&, MXRect, const std::optional<std::string>&) override {
        received.push_back("showDetails");
    }
    void textSystemWillBeginEditingDuringSessionWithUUID(const Uuid&) override { received.push_back("willBeginEditing"); }
    void notifyHostIsReady() override { received.push_back("notifyHostIsReady"); }
    void setRemainingUndoCount(std::uint64_t count) override { received.push_back("undo " + std::to_string(count)); }
    void popoverDidDetach() override { received.push_back("popoverDidDetach"); }

    // Returns the proxy only if the callback has already run with no error by the time
    // remoteViewControllerProxy returns; otherwise null.
    std::shared_ptr<PLPenloomDelegate> proxy() const {
        std::shared_ptr<PLPenloomDelegate> found;
        remoteViewControllerProxy([&](std::optional<Error> error, std::shared_ptr<PLPenloomDelegate> proxy) {
            if (!error) found = std::move(proxy);
        });
        return found;
    }

    // Count of loadView calls.
    int loads = 0;
    int invalidations = 0;
    // Names of host calls in arrival order, compared whole by the tests.
    std::vector<std::string> received;

private:
    bool allowContexts_;
};

std::pair<int, int> connectedSockets() {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    return {fds[0], fds[1]};
}

// Loops because write may take fewer bytes than asked; ASSERT_GT stops the test on an error or a
// zero-byte write instead of spinning.
void writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        ASSERT_GT(n, 0);
        written += static_cast<std::size_t>(n);
    }
}

void writeFramedMessage(int fd, const Message& message) {
    writeAll(fd, encodeFrame(encodeMessage(message)));
}

// Frames an arbitrary body, so tests can send bodies that are not valid messages inside a
// well-formed frame.
void writeRaw(int fd, const std::string& body) {
    writeAll(fd, encodeFrame(body));
}

// Reads the frames that have arrived on a raw end, without waiting.
std::vector<Message> drainMessages(int fd, FrameDecoder& decoder) {
    // Reads everything available without blocking, then decodes each complete frame; bodies that
    // fail to decode are skipped and a partial frame stays in the decoder for the next call.
    std::vector<Message> messages;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) break;
        decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    while (auto body = decoder.next()) {
        auto decoded = decodeMessage(*body);
        if (auto* message = std::get_if<Message>(&decoded)) messages.push_back(*message);
    }
    return messages;
}

class RuntimeTest : public ::testing::Test {
protected:
    // The parameters go to the controller through the hello; allowContexts is passed on to the
    // ProbeController. Returns once the controller has loaded its view once.
    void connect(PlainDictionary parameters = {}, bool allowContexts = true) {
        auto [serviceEnd, hostEnd] = connectedSockets();
        service = ServiceConnection::open(
            serviceEnd, dispatch::mainContext(),
            [this, allowContexts] {
                controller = std::make_shared<ProbeController>(allowContexts);
                return controller;
            },
            [this] { serviceEnded = true; });
        hosted = HostedService::connect(hostEnd, dispatch::mainContext(),
                                        {std::move(parameters), host, [this] { hostEnded = true; }, {}});
        ASSERT_TRUE(dispatch::runUntil([&] { return controller && controller->loads == 1; }));
    }

    // Serves the service side only; the test is the host on `rawHost`.
    void openServiceForRawHost() {
        auto [serviceEnd, hostEnd] = connectedSockets();
        rawHost = hostEnd;
        service = ServiceConnection::open(
            serviceEnd, dispatch::mainContext(),
            [this] {
                controller = std::make_shared<ProbeController>(true);
                return controller;
            },
            [this] { serviceEnded = true; });
    }

    void TearDown() override {
        // Raw ends are closed first, then the host dropped and the service closed; runUntilIdle
        // lets their callbacks finish while the fixture still exists.
        if (rawHost >= 0) ::close(rawHost);
        if (rawService >= 0) ::close(rawService);
        hosted.reset();
        if (service) service->close();
        dispatch::runUntilIdle();
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ProbeController> controller;
    std::shared_ptr<ServiceConnection> service;
    std::shared_ptr<HostedService> hosted;
    bool serviceEnded = false;
    bool hostEnded = false;
    int rawHost = -1;
    int rawService = -1;
    oslog::LogCapture capture;
};

TEST_F(RuntimeTest, ControllerGetsTheClientParametersAndTheHostsIdentity) {
    // Integer and string parameters both have to survive the hello to reach the controller.
    connect({{"PLHostAppClientParametersKeyRequestedTool", 19}, {"PLHostAppClientParametersKeyPrompt", "Shorter"}});
    const PlainDictionary* parameters = controller->hostAppClientParameters().dictionary();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(find(*parameters, "PLHostAppClientParametersKeyRequestedTool")->integerValue(), 19);
    EXPECT_EQ(*find(*parameters, "PLHostAppClientParametersKeyPrompt")->text(), "Shorter");
    // Both ends run in this process, so the host's audit token carries this process's pid and uid.
    EXPECT_EQ(audit_token_to_pid(controller->hostAppAuditToken()), getpid());
    EXPECT_EQ(controller->hostAppAuditToken().uid, getuid());
}

TEST_F(RuntimeTest, ProxyRespondsToTheOptionalSelectorsTheHostDeclared) {
    // With kUndo removed from the host's declared optional selectors, the proxy must answer false
    // for it while still answering true for kRedo and kCopyText.
    host->removeOptionalSelector(kUndo);
    connect();
    auto proxy = std::dynamic_pointer_cast<PLPenloomDelegate_Internal>(controller->proxy());
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->respondsToSelector(kRedo));
    EXPECT_FALSE(proxy->respondsToSelector(kUndo));
    EXPECT_TRUE(proxy->respondsToSelector(kCopyText));
    EXPECT_FALSE(proxy->respondsToSelector(kHandlePrompt));
    EXPECT_FALSE(proxy->respondsToSelector(kIsWindowingModeEnabled));
}

TEST_F(RuntimeTest, WillBeginRoundTripDeliversTheHostsContexts) {
    // The range {5, 5} must come back unchanged in the reply.
    auto context = std::make_shared<PLContext>(AttributedString(std::string_view("Dear team,")), TextRange{5, 5});
    host->answerContextsWith({context});
    connect();
    auto session = std::make_shared<PLSession>(PLSessionType::composition);
    // A composition session type of 10 must reach the host unchanged.
    session->setCompositionSessionType(10);
    std::optional<PLContextList> reply;
    controller->proxy()->willBeginPenloomSession(session, [&](PLContextList contexts) { reply = contexts; });
    ASSERT_TRUE(dispatch::runUntil([&] { return reply.has_value(); }));
    ASSERT_EQ(reply->size(), 1u);
    EXPECT_EQ((*reply)[0]->uuid(), context->uuid());
    EXPECT_EQ((*reply)[0]->attributedText(), context->attributedText());
    EXPECT_EQ((*reply)[0]->range(), (TextRange{5, 5}));
    // One call shows the host received willBegin exactly once.
    ASSERT_EQ(host->calls().size(), 1u);
    EXPECT_EQ(host->calls()[0].session->uuid(), session->uuid());
    EXPECT_EQ(host->calls()[0].session->compositionSessionType(), 10);
}

TEST_F(RuntimeTest, CompletionAndButtonActionRunWhenTheHostCallsThem) {
    connect();
    auto proxy = std::dynamic_pointer_cast<PLPenloomDelegate_Internal>(controller->proxy());
    int completions = 0;
    int presses = 0;
    proxy->endTextPlaceholderAndWillInsertText(true, [&] { ++completions; });
    proxy->showAlertWithTitle("Title", "Message", "Retry", [&] { ++presses; });
    ASSERT_TRUE(dispatch::runUntil([&] { return host->calls().size() == 2; }));
    // The same completion is invoked twice; the service must run it only once.
    host->pendingCompletions.at(0)();
    host->pendingCompletions.at(0)();
    // The button action is invoked once, so presses should become 1.
    host->buttonActions.at(0)();
    ASSERT_TRUE(dispatch::runUntil([&] { return completions == 1 && presses == 1; }));
    dispatch::runUntilIdle();
    // Checked after the loop is idle, so a late second run of the completion would show here.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(host->calls()[1].text, "Title");
}

TEST_F(RuntimeTest, ReplyOfAClassTheInterfaceDoesNotAllowIsReleasedUnrun) {
    host->answerContextsWith({std::make_shared<PLContext>(AttributedString(std::string_view("x")), TextRange{0, 1})});
    // Passing false removes PLContext from the allowed reply classes, so the host's one-context
    // answer must be refused.
    connect({}, false);
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    bool replied = false;
    // The block holds the only other reference to sentinel; once the test drops its own, watch
    // expires only when the block is destroyed, which shows it was released.
    controller->proxy()->willBeginPenloomSession(nullptr, [&, sentinel](PLContextList) { replied = true; });
    sentinel.reset();
    ASSERT_TRUE(dispatch::runUntil([&] { return watch.expired(); }));
    EXPECT_FALSE(replied);
}

TEST_F(RuntimeTest, AnswerTooLargeForAFrameIsRefusedInsteadOfLost) {
    // A text of kMaxFrameBodySize characters alone fills a frame, so the encoded answer cannot fit
    // in one.
    const std::string huge(kMaxFrameBodySize, 'a');
    host->answerContextsWith({std::make_shared<PLContext>(AttributedString(std::string_view(huge)), TextRange{0, 1})});
    connect();
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    bool replied = false;
    controller->proxy()->willBeginPenloomSession(nullptr, [&, sentinel](PLContextList) { replied = true; });
    sentinel.reset();
    // Encoding a 16 MiB answer under the sanitizers takes long on a busy
    // machine; the wait only guards against a hang.
    ASSERT_TRUE(dispatch::runUntil([&] { return watch.expired(); }, std::chrono::minutes(3)));
    // The reply is released unrun and the service stays up, so an oversized answer is refused
    // rather than ending the connection.
    EXPECT_FALSE(replied);
    EXPECT_FALSE(serviceEnded);
}

TEST_F(RuntimeTest, ProofreadingResultLargerThanAFrameArrivesInBatches) {
    connect();
    // Each suggestion i covers range {4i, 3}, one "teh" in the repeated "teh " text; with 400-byte
    // descriptions the whole set is far over one frame.
    constexpr std::size_t kSuggestions = 36'000;  // about 20 MB of JSON
    const std::string description(400, 'd');
    PLTextSuggestionList suggestions;
    for (std::size_t i = 0; i < kSuggestions; ++i) {
        suggestions.push_back(std::make_shared<PLTextSuggestion>(TextRange{4 * i, 3}, "the", "Spelling", description));
    }
    std::string text;
    for (std::size_t i = 0; i < kSuggestions; ++i) text += "teh ";
    auto context = std::make_shared<PLContext>(AttributedString(std::string_view(text)), TextRange{0, text.size()});
    // The call covers {0, 144000}; the runtime has to split it into several host calls.
    controller->proxy()->proofreadingSession(nullptr, suggestions, TextRange{0, 4 * kSuggestions}, context, true);
    const auto received = [&] {
        std::size_t count = 0;
        for (const auto& call : host->calls()) count += call.suggestions.size();
        return count;
    };
    ASSERT_TRUE(dispatch::runUntil([&] { return received() == kSuggestions; }, std::chrono::minutes(2)));
    const auto& calls = host->calls();
    ASSERT_GT(calls.size(), 1u);
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Each batch must start where the previous one ended, for example a second batch starting
        // at the first batch's end().
        EXPECT_EQ(calls[i].range->location, cursor);
        cursor = calls[i].range->end();
        // Only the last batch carries the flag as true.
        EXPECT_EQ(*calls[i].flag, i + 1 == calls.size());
    }
    EXPECT_EQ(cursor, 4 * kSuggestions);
    EXPECT_EQ(calls.back().suggestions.back()->uuid(), suggestions.back()->uuid());
}

TEST_F(RuntimeTest, HostCallsReachTheControllerAndUnimplementedOnesAreDropped) {
    connect();
    hosted->proxy()->notifyHostIsReady();
    // Not implemented by the probe, so it must be dropped without blocking the calls after it.
    hosted->proxy()->popoverDidCloseTransiently();  // not implemented by the probe
    hosted->proxy()->setRemainingUndoCount(5);
    hosted->proxy()->proofreadingSessionWithUUID(Uuid::random(), PLTextSuggestionState::accepted, Uuid::random());
    // The sync answers only once everything before it was handled.
    std::size_t receivedAtSync = 0;
    hosted->sync([&] { receivedAtSync = controller->received.size(); });
    ASSERT_TRUE(dispatch::runUntil([&] { return receivedAtSync != 0; }));
    // Three records at sync time show the dropped call added nothing and all three others were
    // handled before the sync answered.
    EXPECT_EQ(receivedAtSync, 3u);
    EXPECT_EQ(controller->received, (std::vector<std::string>{"notifyHostIsReady", "undo 5", "updateState 3"}));
}

TEST_F(RuntimeTest, BadMessagesFromTheHostAreDroppedAndTheConnectionLives) {
    openServiceForRawHost();
    // A hello with null parameters opens the connection so the bad calls after it are judged on
    // their content.
    writeFramedMessage(rawHost, HelloMessage{nullptr, {}});
    // Each body fails a different check: not JSON, unknown selector, a negative count, a string
    // count, an extra argument, a state value of 9, a UUID that does not parse, invoke and fail
    // for a block never sent, and a second hello.
    const std::vector<std::string> bad = {
        "garbage",
        R"({"type":"call","selector":"noSuchSelector:","arguments":[]})",
        R"({"type":"call","selector":"setRemainingUndoCount:","arguments":[-1]})",
        R"({"type":"call","selector":"setRemainingUndoCount:","arguments":["5"]})",
        R"({"type":"call","selector":"setRemainingUndoCount:","arguments":[5,6]})",
        R"({"type":"call","selector":"proofreadingSessionWithUUID:updateState:forSuggestionWithUUID:",)"
        R"("arguments":["E621E1F8-C36C-495A-93FC-0C247A3E6E5F",9,"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"]})",
        R"({"type":"call","selector":"textSystemWillBeginEditingDuringSessionWithUUID:","arguments":["nope"]})",
        R"({"type":"invoke","block":42,"arguments":[]})",
        R"({"type":"fail","block":42,"reason":"x"})",
        R"({"type":"hello","implements":[]})",
    };
    for (const std::string& body : bad) writeRaw(rawHost, body);
    writeFramedMessage(rawHost, CallMessage{std::string(kNotifyHostIsReady), json::array()});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller && !controller->received.empty(); }));
    // Only the valid call after the bad ones reaches the controller, and loads staying 1 shows the
    // second hello did not load the view again.
    EXPECT_EQ(controller->received, std::vector<std::string>{"notifyHostIsReady"});
    EXPECT_EQ(controller->loads, 1);
    EXPECT_FALSE(serviceEnded);
    // At least one log entry per bad body.
    EXPECT_GE(capture.entries().size(), bad.size());
}

TEST_F(RuntimeTest, CallsBeforeTheHelloAreDropped) {
    openServiceForRawHost();
    // Sent before the hello, so the service must drop it; only "undo 2", sent after, arrives.
    writeFramedMessage(rawHost, CallMessage{std::string(kNotifyHostIsReady), json::array()});
    writeFramedMessage(rawHost, HelloMessage{nullptr, {}});
    writeFramedMessage(rawHost, CallMessage{std::string(kSetRemainingUndoCount), json::array({2})});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller && !controller->received.empty(); }));
    EXPECT_EQ(controller->received, std::vector<std::string>{"undo 2"});
    // The hello carried null parameters, so the controller's parameters stay null.
    EXPECT_TRUE(controller->hostAppClientParameters().isNull());
}

TEST_F(RuntimeTest, OversizedFrameClosesTheConnectionAndInvalidatesTheController) {
    openServiceForRawHost();
    writeFramedMessage(rawHost, HelloMessage{nullptr, {}});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller && controller->loads == 1; }));
    // Four frame-header bytes whose announced length is over the frame limit; the service ends the
    // connection instead of waiting for the body.
    writeAll(rawHost, std::string("\x7f\xff\xff\xff", 4));
    ASSERT_TRUE(dispatch::runUntil([&] { return serviceEnded; }));
    EXPECT_EQ(controller->invalidations, 1);
    // After invalidation no proxy is available.
    EXPECT_EQ(controller->proxy(), nullptr);
}

TEST_F(RuntimeTest, HostGoingAwayReleasesTheBlocksItHeld) {
    connect();
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    bool replied = false;
    controller->proxy()->willBeginPenloomSession(nullptr, [&, sentinel](PLContextList) { replied = true; });
    sentinel.reset();
    // The host now holds the reply block, so the service keeps its copy and watch has not expired
    // yet.
    ASSERT_TRUE(dispatch::runUntil([&] { return !host->pendingContextReplies.empty(); }));
    EXPECT_FALSE(watch.expired());
    // Ending the host side must end the service, release the held block without running it, and
    // run the host's end callback.
    hosted->invalidate();
    ASSERT_TRUE(dispatch::runUntil([&] { return serviceEnded && watch.expired(); }));
    EXPECT_FALSE(replied);
    EXPECT_EQ(controller->invalidations, 1);
    EXPECT_TRUE(hostEnded);
    bool failed = false;
    // A proxy request after the connection ended reports an error.
    controller->remoteViewControllerProxy([&](std::optional<Error> error, auto) { failed = error.has_value(); });
    EXPECT_TRUE(failed);
}

TEST_F(RuntimeTest, MalformedContextReplyReleasesTheWaitingReply) {
    openServiceForRawHost();
    writeFramedMessage(rawHost, HelloMessage{nullptr, {}});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller && controller->loads == 1; }));
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    bool replied = false;
    controller->proxy()->willBeginPenloomSession(nullptr, [&, sentinel](PLContextList) { replied = true; });
    sentinel.reset();
    FrameDecoder decoder;
    BlockId block = 0;
    ASSERT_TRUE(dispatch::runUntil([&] {
        for (const Message& message : drainMessages(rawHost, decoder)) {
            // The call's second argument is the reference to the reply block, whose id the raw
            // host needs to answer it.
            if (const auto* call = std::get_if<CallMessage>(&message)) block = blockIdOf(call->arguments.at(1));
        }
        return block != 0;
    }));
    // A lone surrogate escape makes the whole body invalid JSON.
    writeRaw(rawHost, R"({"type":"invoke","block":)" + std::to_string(block) +
                          R"(,"arguments":[[{"$class":"PLContext","attributedText":"\ud800"}]]})");
    ASSERT_TRUE(dispatch::runUntil([&] { return watch.expired(); }));
    EXPECT_FALSE(replied);
    EXPECT_FALSE(serviceEnded);
}

// With kBad at 5 × kPeerErrorBurst, exactly kPeerErrorBurst lines are logged in the first window.
// After advancing, one more is logged with the rest counted; with a burst of 10 that is 50 sent,
// 10 logged, then "Left 40".
TEST_F(RuntimeTest, RepeatedPeerErrorsAreLoggedAtALimitedRate) {
    auto manualClock = std::make_shared<dispatch::ManualClock>();
    dispatch::ClockOverride clockOverride(manualClock);
    openServiceForRawHost();
    writeFramedMessage(rawHost, HelloMessage{nullptr, {}});
    constexpr std::size_t kBad = 5 * kPeerErrorBurst;
    for (std::size_t i = 0; i < kBad; ++i) writeRaw(rawHost, "garbage");
    // A valid call after the garbage shows the connection survived and gives runUntil something to
    // wait for.
    writeFramedMessage(rawHost, CallMessage{std::string(kNotifyHostIsReady), json::array()});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller && !controller->received.empty(); }));
    const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        for (const std::string& message : capture.messages()) found += message.find(text) != std::string::npos;
        return found;
    };
    EXPECT_EQ(count("Dropping a malformed message"), kPeerErrorBurst);

    // Once the window has passed, the next error is logged with the count of those left out.
    manualClock->advance(kPeerErrorWindow);
    writeRaw(rawHost, "garbage");
    writeFramedMessage(rawHost, CallMessage{std::string(kSetRemainingUndoCount), json::array({1})});
    ASSERT_TRUE(dispatch::runUntil([&] { return controller->received.size() == 2; }));
    EXPECT_EQ(count("Dropping a malformed message"), kPeerErrorBurst + 1);
    EXPECT_EQ(count(fmt::format("Left {} errors of the peer out of the log", kBad - kPeerErrorBurst)), 1u);
}

TEST_F(RuntimeTest, PeerThatStopsReadingIsDisconnectedInsteadOfBufferedWithoutBound) {
    auto [local, peer] = connectedSockets();
    // Nothing ever reads this end, so writes pile up in the connection's queue.
    rawHost = peer;  // never read
    auto connection = Connection::adopt(local, dispatch::mainContext());
    bool closed = false;
    // The first callback ignores messages; the second marks that the connection closed itself.
    connection->start([](Message) {}, [&] { closed = true; });
    const std::string chunk(1 << 20, 'a');
    std::size_t sent = 0;
    // Sends 1 MiB calls until send fails; the assert bounds the loop at twice kMaxQueuedWriteBytes
    // so a missing limit fails instead of hanging.
    while (connection->send(Message(CallMessage{"copyText:", json::array({chunk})}))) {
        ++sent;
        ASSERT_LE(sent * chunk.size(), 2 * kMaxQueuedWriteBytes);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(connection->isOpen());
    // The socket buffer absorbs some bytes, so the amount sent before closing lies between half
    // and twice the queue limit.
    EXPECT_GE(sent * chunk.size(), kMaxQueuedWriteBytes / 2);
    bool logged = false;
    for (const std::string& message : capture.messages()) logged |= message.find("left") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RuntimeTest, HostRefusesTheBlocksOfACallItCannotAccept) {
    auto [serviceEnd, hostEnd] = connectedSockets();
    rawService = serviceEnd;
    hosted = HostedService::connect(hostEnd, dispatch::mainContext(), {{}, host, {}, {}});
    // A session whose UUID does not parse, so the host must refuse the call and fail block 5.
    const json badSession = {{"$class", "PLSession"}, {"uuid", "x"}, {"type", 1}, {"compositionSessionType", 0}};
    writeFramedMessage(rawService, CallMessage{std::string(kWillBeginPenloomSession),
                                         json::array({badSession, blockReference(5)})});
    // A range past its context's text.
    json context = encodeContext(PLContext(AttributedString(std::string_view("abc")), TextRange{0, 3}));
    // The range {2, 5} runs past the three characters of "abc"; this call carries no block, so it
    // is only dropped.
    writeFramedMessage(rawService, CallMessage{std::string(kCompositionSessionDidReceiveText),
                                         json::array({nullptr, encodeAttributedString(AttributedString(
                                                                   std::string_view("z"))),
                                                      encodeRange(TextRange{2, 5}), context, true})});
    // An optional selector the host does not implement, carrying a block.
    host->removeOptionalSelector(kShowAlertWithTitle);
    // The host no longer declares this selector, so it must fail block 6 instead of holding it.
    writeFramedMessage(rawService, CallMessage{std::string(kShowAlertWithTitle),
                                         json::array({"t", "m", "b", blockReference(6)})});
    writeFramedMessage(rawService, CallMessage{std::string(kRedo), json::array()});
    ASSERT_TRUE(dispatch::runUntil([&] { return !host->calls().empty(); }));
    // Only kRedo reached the host; the three refused calls left no record.
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(kRedo)});

    FrameDecoder decoder;
    std::vector<Message> messages;
    std::vector<BlockId> refused;
    ASSERT_TRUE(dispatch::runUntil([&] {
        for (Message& message : drainMessages(rawService, decoder)) {
            if (auto* fail = std::get_if<FailMessage>(&message)) refused.push_back(fail->block);
            messages.push_back(std::move(message));
        }
        return refused.size() >= 2;
    }));
    // The host's own hello is the first thing the raw service reads.
    EXPECT_TRUE(std::holds_alternative<HelloMessage>(messages[0]));
    // Blocks 5 and 6 are refused in send order.
    EXPECT_EQ(refused, (std::vector<BlockId>{5, 6}));
}

}  // namespace
}  // namespace penloom::platform::panespan
