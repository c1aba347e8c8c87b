// The panel as a remote view over a real socket pair: the host gets the tree
// when the view loads and after each change, its gestures reach the panel,
// and gestures and trees that fail their checks are logged and dropped.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/HostedService.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PeerErrorLog.h"
#include "platform/panelo/TextView.h"
#include "platform/panespan/ServiceConnection.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/Views.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom::platform::panespan {
namespace {

using nlohmann::json;
using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;
using penloom::testing::RecordingHost;
using viewdeck::GestureMessage;
using viewdeck::RenderedNode;

// A platform text view whose text the test changes directly, as a streaming
// display does, without the panel rebuilding.
struct TextBox {
    using PlatformView = panelo::TextView;
    using Context = viewdeck::RepresentableContext<void>;
    // Holds the view from the most recent makeView call, shared by every TextBox because it is
    // static, so a test can reach the platform view inside the panel. It is weak so the test never
    // keeps a view alive after the panel lets it go; lock() then gives null.
    static inline std::weak_ptr<panelo::TextView> made;
    std::shared_ptr<panelo::TextView> makeView(Context&) const {
        auto view = std::make_shared<panelo::TextView>();
        made = view;
        return view;
    }
    // Does nothing on purpose, so the text a test sees in the tree comes only from the test
    // calling the view directly, never from a panel rebuild.
    void updateView(panelo::TextView&, Context&) const {}
};

// "Add" shows only until it is first tapped, so a tap on it afterwards names
// a node the panel no longer has; "Locked" is always disabled.
struct CounterPanel {
    // Counts onDisappear runs across all CounterPanel instances; being static it outlives each
    // test, so a test that counts it must reset it first.
    static inline int disappeared = 0;
    viewdeck::State<int> count{0};
    viewdeck::State<std::string> note{};
    viewdeck::Node body() const {
        using namespace viewdeck;
        // If this action ever ran, the panel would show "Count -1", so a later "Count 1" also
        // proves a tap on the disabled button was refused.
        Node locked = Button("Locked", [this] { count.set(-1); });
        locked.disabled(true);
        // With count 0 the stack holds "Add" (adds 1); after one tap count is 1 and "More" (adds
        // 10) takes its place. A second tap on the old "Add" id therefore leaves "Count 1" rather
        // than reaching "Count 2" or "Count 11".
        return VStack({Text("Count " + std::to_string(count.get())),
                       ifElse(count.get() == 0, Button("Add", [this] { count.set(count.get() + 1); }),
                              Button("More", [this] { count.set(count.get() + 10); })),
                       TextField("Note", note.binding()), locked, TextBox{}})
            .onDisappear([] { ++disappeared; });
    }
};

// Service-side controller whose loadView makes a HostingView over CounterPanel the remote view, so
// the host receives that panel's trees; its delegate methods do nothing.
class PanelController : public NSServiceViewController, public PLTextViewDelegate_Internal {
public:
    Interface exportedInterface() const override { return Interface::withProtocol("PLTextViewDelegate_Internal"); }
    Interface remoteViewControllerInterface() const override {
        return Interface::withProtocol("PLPenloomDelegate_Internal");
    }
    void loadView() override { setRemoteView(viewdeck::HostingView::make(CounterPanel{})); }
    void proofreadingSessionWithUUID(const Uuid&, PLTextSuggestionState, const Uuid&) override {}
    void proofreadingSessionWithUUID(const Uuid&, const Uuid&, MXRect, const std::optional<std::string>&) override {}
    void textSystemWillBeginEditingDuringSessionWithUUID(const Uuid&) override {}
};

// Returns a connected pair of Unix stream sockets. EXPECT_EQ is used because ASSERT_* only works
// in functions returning void; SOCK_CLOEXEC keeps the ends out of any child process.
std::pair<int, int> socketPair() {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    return {fds[0], fds[1]};
}

// Encodes the message, wraps it in a frame and expects one write to take the whole frame.
void writeMessage(int fd, const Message& message) {
    const std::string bytes = encodeFrame(encodeMessage(message));
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Counts lines holding the substring anywhere, for example {"a x", "b", "x"} with "x" gives 2; the
// tests use it to count log lines of one kind.
std::size_t countContaining(const std::vector<std::string>& lines, std::string_view part) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != line.npos; }));
}

class RemotePanelTest : public ::testing::Test {
protected:
    // The service gets a factory that builds a PanelController and keeps it in controller, so
    // tests can reach the real view. The host's fifth option pushes each tree it receives into
    // panels. Returns once the first tree, the one sent when the view loads, has arrived.
    void connect() {
        auto [serviceEnd, hostEnd] = socketPair();
        service = ServiceConnection::open(
            serviceEnd, dispatch::mainContext(),
            [this] {
                controller = std::make_shared<PanelController>();
                return controller;
            },
            [] {});
        // Only the second option (the recording host) and the fifth (the tree sink) are set; the
        // rest stay default.
        HostedService::Options options{{}, host, {}, {}, [this](RenderedNode tree) { panels.push_back(tree); }};
        hosted = HostedService::connect(hostEnd, dispatch::mainContext(), std::move(options));
        ASSERT_TRUE(dispatch::runUntil([&] { return !panels.empty(); }));
    }

    // Waits until the service has handled everything the host sent.
    void sync() {
        bool done = false;
        // The callback runs once the service has handled everything sent before the sync;
        // runUntilIdle then drains any work queued in reply, such as a tree sent back to the host.
        hosted->sync([&] { done = true; });
        ASSERT_TRUE(dispatch::runUntil([&] { return done; }));
        dispatch::runUntilIdle();
    }

    // The service on one end, the test as a raw host on the other; the hello is sent.
    void openForRawHost() {
        auto [serviceEnd, hostEnd] = socketPair();
        rawHost = hostEnd;
        service = ServiceConnection::open(
            serviceEnd, dispatch::mainContext(),
            [this] {
                controller = std::make_shared<PanelController>();
                return controller;
            },
            [] {});
        // The service takes no calls before a hello, so this goes first; empty parameters are
        // enough for these tests.
        writeMessage(rawHost, HelloMessage{json::object(), {}});
    }

    // Waits until the service has handled everything the raw host sent.
    void syncRawHost() {
        // Sends a sync for block 1 and reads raw frames until the service invokes block 1. The
        // service handles messages in order, so by then every earlier message has been handled;
        // other frames read along the way are discarded.
        writeMessage(rawHost, SyncMessage{1});
        // Kept outside the polled lambda so a frame split across two recv calls is joined.
        FrameDecoder decoder;
        bool synced = false;
        ASSERT_TRUE(dispatch::runUntil([&] {
            char buffer[65536];
            // MSG_DONTWAIT keeps each poll from blocking, so runUntil can keep running the main
            // loop while it waits.
            const ssize_t n = ::recv(rawHost, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
            while (auto body = decoder.next()) {
                auto decoded = decodeMessage(*body);
                const auto* message = std::get_if<Message>(&decoded);
                // decodeMessage can yield something other than a Message, so both get_if checks
                // guard against a body that did not decode.
                const auto* invoke = message ? std::get_if<InvokeMessage>(message) : nullptr;
                if (invoke && invoke->block == 1) synced = true;
            }
            return synced;
        }));
    }

    bool panelShows(std::string_view text) const {
        // Looks only at the latest tree, so text that has since gone counts as not shown.
        return !panels.empty() && viewdeck::findRendered(panels.back(), text) != nullptr;
    }

    void TearDown() override {
        // Raw ends are closed and the host dropped before the service closes; runUntilIdle then
        // lets close callbacks run while the fixture's members still exist.
        if (rawHost >= 0) ::close(rawHost);
        if (rawService >= 0) ::close(rawService);
        hosted.reset();
        if (service) service->close();
        dispatch::runUntilIdle();
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<PanelController> controller;
    std::shared_ptr<ServiceConnection> service;
    std::shared_ptr<HostedService> hosted;
    std::vector<RenderedNode> panels;
    int rawHost = -1;
    int rawService = -1;
    // Collects log lines written during the test so tests can count dropped gestures and trees.
    oslog::LogCapture capture;
};

TEST_F(RemotePanelTest, HostGetsThePanelOnLoadAndAfterEachChangeItsGesturesCause) {
    connect();
    ASSERT_FALSE(panels.empty());
    EXPECT_TRUE(panelShows("Count 0"));
    const RenderedNode* add = viewdeck::findRendered(panels.back(), "Add");
    ASSERT_NE(add, nullptr);
    // A tap on "Add" must come back as a new tree showing "Count 1" and "More".
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, add->id}));
    ASSERT_TRUE(dispatch::runUntil([&] { return panelShows("Count 1"); }));
    EXPECT_TRUE(panelShows("More"));

    const RenderedNode* note = viewdeck::findRendered(panels.back(), "Note");
    ASSERT_NE(note, nullptr);
    // The type gesture carries the text "remember" into the field bound to note, which then shows
    // in the next tree.
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::type, note->id, "remember"}));
    ASSERT_TRUE(dispatch::runUntil(
        [&] { return viewdeck::shownText(panels.back()).find("remember") != std::string::npos; }));

    // A change that shows nothing new sends nothing.
    const std::size_t received = panels.size();
    // Forces a rebuild with no state change; the rebuilt tree matches the last one sent, so after
    // sync the count of trees received is unchanged.
    controller->remoteView()->graph().setNeedsRebuild();
    sync();
    EXPECT_EQ(panels.size(), received);
}

TEST_F(RemotePanelTest, WhatAPlatformViewShowsReachesTheHostWithoutARebuild) {
    connect();
    // The view was made when the panel loaded during connect.
    const auto view = TextBox::made.lock();
    ASSERT_NE(view, nullptr);
    const std::size_t received = panels.size();
    // Two changes in one turn reach the host as one tree.
    view->insertAttributedText(AttributedString("First sentence."), 0, nullptr);
    view->insertAttributedText(AttributedString(" Second sentence."), 0, nullptr);
    ASSERT_TRUE(dispatch::runUntil([&] { return panelShows("First sentence. Second sentence."); }));
    EXPECT_EQ(panels.size(), received + 1);

    // An animated insertion is shown at once and marked until its animation ends.
    view->insertAttributedText(AttributedString(" Third."), 1, nullptr);
    ASSERT_TRUE(dispatch::runUntil([&] { return panelShows("First sentence. Second sentence. Third."); }));
    EXPECT_TRUE(viewdeck::isAnimating(panels.back()));
    ASSERT_TRUE(dispatch::runUntil([&] { return !viewdeck::isAnimating(panels.back()); }));
}

TEST_F(RemotePanelTest, EveryGestureIsAnsweredAndARefusedOneSaysWhy) {
    connect();
    std::vector<std::optional<std::string>> answers;
    auto answer = [&](std::optional<std::string> refusal) { answers.push_back(std::move(refusal)); };
    const RenderedNode* locked = viewdeck::findRendered(panels.back(), "Locked");
    const RenderedNode* add = viewdeck::findRendered(panels.back(), "Add");
    ASSERT_TRUE(locked && add);
    // The ids are copied out because panels may reallocate when new trees arrive, which would
    // leave locked and add dangling.
    const viewdeck::NodeId lockedId = locked->id;
    const viewdeck::NodeId addId = add->id;
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, lockedId}, answer));
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, addId}, answer));
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, addId}, answer));
    ASSERT_TRUE(dispatch::runUntil([&] { return answers.size() == 3; }));
    // Answers come back in send order: the disabled button is refused, the first "Add" tap is
    // accepted, and the second names a node replaced by "More".
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{
                           "it is disabled", std::nullopt, "the panel no longer shows that node"}));
    // "Count 1" shows the refused taps changed nothing: the locked action would give -1 and a
    // second "Add" would give 2.
    EXPECT_TRUE(panelShows("Count 1"));
}

// The host closing the panel takes every view away while the connection stays,
// so what the views do as they go still reaches the host.
TEST_F(RemotePanelTest, ClosingThePanelMakesItsViewsDisappearAndRefusesLaterGestures) {
    connect();
    // Reset here because the static counter keeps its value from earlier tests.
    CounterPanel::disappeared = 0;
    const RenderedNode* add = viewdeck::findRendered(panels.back(), "Add");
    ASSERT_NE(add, nullptr);
    const viewdeck::NodeId addId = add->id;
    std::vector<std::optional<std::string>> answers;
    auto answer = [&](std::optional<std::string> refusal) { answers.push_back(std::move(refusal)); };
    // After the first close, the tap and the second close are both refused with "the panel is
    // closed".
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::closePanel}, answer));
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, addId}, answer));
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::closePanel}, answer));
    ASSERT_TRUE(dispatch::runUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers,
              (std::vector<std::optional<std::string>>{std::nullopt, "the panel is closed", "the panel is closed"}));
    // One disappearance shows the repeated close did not make the views go away a second time.
    EXPECT_EQ(CounterPanel::disappeared, 1);
    EXPECT_TRUE(controller->remoteView()->isClosed());
    EXPECT_TRUE(hosted->isConnected());
}

TEST_F(RemotePanelTest, GestureOnANodeThePanelNoLongerHasIsLoggedAndDropped) {
    connect();
    ASSERT_FALSE(panels.empty());
    const RenderedNode* add = viewdeck::findRendered(panels.back(), "Add");
    ASSERT_NE(add, nullptr);
    // Copied before the tap because the tree it points into may move once panels grows.
    const viewdeck::NodeId stale = add->id;
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, stale}));
    ASSERT_TRUE(dispatch::runUntil([&] { return panelShows("Count 1"); }));
    // Sent without an answer callback, so the refusal shows only as one log line.
    ASSERT_TRUE(hosted->sendGesture({GestureMessage::Kind::tap, stale}));
    sync();
    EXPECT_TRUE(panelShows("Count 1"));
    EXPECT_EQ(countContaining(capture.messages(), "which the panel no longer has"), 1u);
    EXPECT_TRUE(hosted->isConnected());
}

TEST_F(RemotePanelTest, MalformedGesturesFromTheHostAreLoggedAndDropped) {
    openForRawHost();
    // Three gestures that fail their checks: an unknown gesture name, a tap with no node, and a
    // node given as a string; the tree after them is one the host should never send.
    writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "explode"}, {"node", 1}}});
    writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "tap"}}});
    writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "tap"}, {"node", "1"}}});
    writeMessage(rawHost, PanelTreeMessage{json::array()});
    syncRawHost();
    const auto lines = capture.messages();
    EXPECT_EQ(countContaining(lines, "Dropping a panel gesture"), 3u);
    EXPECT_EQ(countContaining(lines, "Dropping a panel tree from the host"), 1u);
    const auto& graph = controller->remoteView()->graph();
    // No host collects trees here, so the test snapshots the graph directly; a result of 0 means
    // the shown text starts with "Count 0".
    EXPECT_EQ(viewdeck::shownText(viewdeck::snapshot(graph)).find("Count 0"), 0u);
}

// Malformed gestures and gestures on nodes the panel does not have share the
// connection's limit on lines about the peer's errors.
TEST_F(RemotePanelTest, AFloodOfRefusedGesturesIsLoggedAtTheConnectionsRate) {
    auto manualClock = std::make_shared<dispatch::ManualClock>();
    // While clockOverride lives, the dispatch clock is manualClock, so the rate limit's window
    // moves only when the test advances it.
    dispatch::ClockOverride clockOverride(manualClock);
    openForRawHost();
    // Interleaving one malformed and one stale gesture gives 2 × kPeerErrorBurst errors, so both
    // kinds land inside the logged burst.
    for (std::size_t i = 0; i < kPeerErrorBurst; ++i) {
        writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "explode"}, {"node", 1}}});
        writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "tap"}, {"node", 9999}}});
    }
    syncRawHost();
    const auto lines = capture.messages();
    const std::size_t malformed = countContaining(lines, "Dropping a panel gesture");
    const std::size_t stale = countContaining(lines, "which the panel no longer has");
    // Only the burst is logged, shared by both kinds; stale lines being present shows stale
    // gestures count toward the same limit.
    EXPECT_EQ(malformed + stale, kPeerErrorBurst);
    EXPECT_GT(stale, 0u);

    manualClock->advance(kPeerErrorWindow);
    writeMessage(rawHost, PanelGestureMessage{json{{"gesture", "tap"}, {"node", 9999}}});
    syncRawHost();
    // Of the 2 × kPeerErrorBurst errors, kPeerErrorBurst were logged, so the line after the window
    // reports kPeerErrorBurst left out; with a burst of 10 that is 20 sent, 10 logged, "Left 10".
    EXPECT_EQ(countContaining(capture.messages(),
                              "Left " + std::to_string(kPeerErrorBurst) + " errors of the peer out of the log"), 1u);
}

TEST_F(RemotePanelTest, HostDropsAMalformedTreeAndKeepsTakingGoodOnes) {
    auto [serviceEnd, hostEnd] = socketPair();
    rawService = serviceEnd;
    HostedService::Options options{{}, host, {}, {}, [this](RenderedNode tree) { panels.push_back(tree); }};
    hosted = HostedService::connect(hostEnd, dispatch::mainContext(), std::move(options));
    // A lone node at depth 3 with no text fails the host's tree check; the gesture after it
    // travels in the wrong direction for a service.
    writeMessage(rawService, PanelTreeMessage{json::array({json{{"id", 1}, {"kind", "text"}, {"depth", 3}}})});
    writeMessage(rawService, PanelGestureMessage{json{{"gesture", "key"}, {"text", "escape"}}});
    writeMessage(rawService,
                 PanelTreeMessage{json::array({json{{"id", 1}, {"kind", "text"}, {"text", "Ready"}, {"depth", 0}}})});
    ASSERT_TRUE(dispatch::runUntil([&] { return !panels.empty(); }));
    // Only the good tree arrives, so panels has one entry with "Ready".
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "Ready");
    const auto lines = capture.messages();
    EXPECT_EQ(countContaining(lines, "Dropping a panel tree"), 1u);
    EXPECT_EQ(countContaining(lines, "Dropping a panel gesture from the service"), 1u);
    EXPECT_TRUE(hosted->isConnected());
}

}  // namespace
}  // namespace penloom::platform::panespan
