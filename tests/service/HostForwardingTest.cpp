// The three forwarding styles towards the host, against a recording host.
#include "service/HostForwarding.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panespan/NSServiceViewController.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/Loggers.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
using platform::basalis::AttributedString;
using platform::basalis::Error;
using platform::basalis::TextRange;
using platform::basalis::Uuid;
using platform::oslog::LogCapture;
using platform::oslog::LogEntry;
using platform::oslog::LogLevel;
using platform::panespan::Interface;
using platform::panespan::NSServiceViewController;
using testing::PublicProtocolHost;
using testing::RecordingHost;

// A controller with only the forwarding part. It counts how often the detach hook runs, so tests
// can tell when a detach got far enough to start a window drag.
class ForwardingController : public NSServiceViewController, public HostForwarding {
public:
    ForwardingController() : HostForwarding(static_cast<const NSServiceViewController&>(*this)) {}

    Interface exportedInterface() const override { return Interface::withProtocol("PLTextViewDelegate_Internal"); }
    Interface remoteViewControllerInterface() const override {
        return Interface::withProtocol("PLPenloomDelegate_Internal");
    }
    void loadView() override {}

    int windowDrags = 0;

protected:
    // Called by HostForwarding when a detach gets as far as a proxy; see
    // DetachPopoverDragsOnlyWhenTheHostCanBeReached.
    void popoverDetachReachedHost() override { ++windowDrags; }
};

// The tests define the styles by behaviour. A calls reach even a host without the internal
// protocol and log transport errors on the default log. B calls still reach a host that lacks
// optional selectors. C calls are skipped by such a host. B and C log transport errors on the
// product subsystem.
enum class Style { A, B, C };

struct OutgoingCall {
    // Both end calls share one selector, so the same selector can appear twice in the list.
    std::string_view selector;  // as the host receives it
    Style style;
    // Empty when the call writes no debug line; the tests then expect none.
    std::string debugLine;      // on the view-service logger, before sending
    // Makes the call on the controller under test, with its arguments filled in.
    std::function<void(HostForwarding&)> make;
};

// A context over "Hello there" whose range covers its first five characters.
std::shared_ptr<host::PLContext> smallContext() {
    return std::make_shared<host::PLContext>(AttributedString(std::string_view("Hello there")), TextRange{0, 5});
}

std::vector<OutgoingCall> outgoingCalls() {
    // One composition session, captured by copy into every session call.
    auto session = std::make_shared<host::PLSession>(host::PLSessionType::composition);
    return {
        {host::kWillBeginPenloomSession, Style::A, "",
         [=](HostForwarding& f) { f.willBeginPenloomSession(session, [](host::PLContextList) {}); }},
        {host::kDidBeginPenloomSession, Style::A, "",
         [=](HostForwarding& f) { f.didBeginPenloomSession(session, {smallContext()}); }},
        {host::kPenloomSessionDidReceiveAction, Style::A, "",
         [=](HostForwarding& f) { f.penloomSession(session, host::PLAction::runStarted); }},
        {host::kDidEndPenloomSession, Style::A, "", [=](HostForwarding& f) { f.didEndPenloomSession(session, true); }},
        {host::kProofreadingSessionDidReceiveSuggestions, Style::A, "",
         [=](HostForwarding& f) { f.proofreadingSession(session, {}, TextRange{0, 5}, smallContext(), true); }},
        {host::kProofreadingSessionDidUpdateState, Style::A, "",
         [=](HostForwarding& f) {
             f.proofreadingSession(session, host::PLTextSuggestionState::reviewing, Uuid::random(), smallContext());
         }},
        {host::kCompositionSessionDidReceiveText, Style::A, "",
         [=](HostForwarding& f) {
             f.compositionSession(session, AttributedString(std::string_view("Hi")), TextRange{0, 5}, smallContext(),
                                  false);
         }},
        {host::kEndPenloomWithError, Style::B, "ending penloom", [](HostForwarding& f) { f.endPenloom(); }},
        {host::kEndPenloomWithError, Style::B, "ending penloom",
         [](HostForwarding& f) { f.endPenloomWithError(Error("test", 7)); }},
        {host::kReplaceSelectionWithText, Style::B, "inserting text",
         [](HostForwarding& f) { f.replaceSelectionWithText(AttributedString(std::string_view("new"))); }},
        {host::kCopyText, Style::B, "inserting text",
         [](HostForwarding& f) { f.copyText(AttributedString(std::string_view("copied"))); }},
        {host::kDetachPopover, Style::C, "detaching popover", [](HostForwarding& f) { f.detachPopover(); }},
        {host::kClosePopoverTransientlyToShowTool, Style::C, "transiently closing popover",
         [](HostForwarding& f) { f.closePopoverTransientlyToShowTool(11); }},
        {host::kSetUsesStandardCloseButton, Style::C, "setting usesStandardCloseButton",
         [](HostForwarding& f) { f.setUsesStandardCloseButton(true); }},
        {host::kUndo, Style::C, "undoing", [](HostForwarding& f) { f.undo(); }},
        {host::kRedo, Style::C, "redoing", [](HostForwarding& f) { f.redo(); }},
        {host::kBeginTextPlaceholder, Style::C, "", [](HostForwarding& f) { f.beginTextPlaceholder(); }},
        {host::kEndTextPlaceholderAndWillInsertText, Style::C, "",
         [](HostForwarding& f) { f.endTextPlaceholderAndWillInsertText(true, [] {}); }},
        {host::kSetShouldDetachPopoverOnFocusLost, Style::C, "",
         [](HostForwarding& f) { f.setShouldDetachPopoverOnFocusLost(true); }},
        {host::kShowContentWarningWithTitle, Style::C, "showing content warning",
         [](HostForwarding& f) { f.showContentWarningWithTitle("Title", "Message"); }},
        {host::kShowAlertWithTitle, Style::C, "showing custom notification warning with title: <private>)",
         [](HostForwarding& f) { f.showAlertWithTitle("Title", "Message", "OK", [] {}); }},
        {host::kSetIsProcessing, Style::C, "", [](HostForwarding& f) { f.setIsProcessing(true); }},
        {host::kNotifyViewServiceWasLaunchedByThisDelegate, Style::C, "",
         [](HostForwarding& f) { f.notifyViewServiceWasLaunchedByThisDelegate(); }},
        {host::kNotifyServiceIsReady, Style::C, "", [](HostForwarding& f) { f.notifyServiceIsReady(); }},
    };
}

// Keeps entries at Error level or above, from any subsystem or category.
std::vector<LogEntry> errors(const LogCapture& capture) {
    std::vector<LogEntry> found;
    for (const LogEntry& entry : capture.entries()) {
        if (entry.level >= LogLevel::Error) found.push_back(entry);
    }
    return found;
}

// Keeps only Debug entries in the "View service" category, where the forwarding debug lines are
// written.
std::vector<std::string> viewServiceDebugLines(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const LogEntry& entry : capture.entries()) {
        if (entry.category == "View service" && entry.level == LogLevel::Debug) lines.push_back(entry.message);
    }
    return lines;
}

// The controller and host are built but not connected, so each test can connect the proxy it
// needs; the capture collects log entries for the length of the test.
class HostForwardingTest : public ::testing::Test {
protected:
    void connect(std::shared_ptr<host::PLPenloomDelegate> proxy) {
        controller->connectToHost({platform::basalis::PlainValue(), {}, std::move(proxy)});
    }

    std::shared_ptr<ForwardingController> controller = std::make_shared<ForwardingController>();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    LogCapture capture;
};

// Host and capture are cleared before each call, so exactly that one selector, its own debug line
// if any, and no errors are expected.
TEST_F(HostForwardingTest, EveryCallReachesAHostThatImplementsItWithItsDebugLine) {
    connect(host);
    for (const OutgoingCall& call : outgoingCalls()) {
        SCOPED_TRACE(std::string(call.selector));
        host->clear();
        capture.clear();
        call.make(*controller);
        EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(call.selector)});
        const std::vector<std::string> expected =
            call.debugLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{call.debugLine};
        EXPECT_EQ(viewServiceDebugLines(capture), expected);
        EXPECT_TRUE(errors(capture).empty());
    }
}

// Under a transport error every call logs exactly one error and reaches no host. No debug line is
// written either, so that line comes only after a proxy has been obtained.
TEST_F(HostForwardingTest, TransportErrorLogsOneLineAndDropsTheCall) {
    connect(host);
    controller->setProxyFault(NSServiceViewController::ProxyFault::transportError);
    for (const OutgoingCall& call : outgoingCalls()) {
        SCOPED_TRACE(std::string(call.selector));
        capture.clear();
        call.make(*controller);
        const std::vector<LogEntry> logged = errors(capture);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].level, LogLevel::Error);
        EXPECT_EQ(logged[0].message, "Unable to communicate with host due to <private>");
        // The style decides where the error is logged: style A on the plain default log, the
        // others on the product subsystem.
        if (call.style == Style::A) {
            // The process's plain default log.
            EXPECT_EQ(logged[0].subsystem, "");
            EXPECT_EQ(logged[0].category, "");
        } else {
            EXPECT_EQ(logged[0].subsystem, productIdentifier);
            EXPECT_EQ(logged[0].category, "Default");
        }
        EXPECT_TRUE(viewServiceDebugLines(capture).empty());
    }
    EXPECT_TRUE(host->calls().empty());
    // A failed transport never gets as far as the detach hook.
    EXPECT_EQ(controller->windowDrags, 0);
}

TEST_F(HostForwardingTest, CallsAfterTheHostClosedTheConnectionAreDroppedWithoutAnError) {
    // Closing the panel ends the connection first and the tools' sessions
    // after: their last calls cannot reach the host, and that is no fault.
    connect(host);
    // Ends the connection from this side before any call is made.
    controller->invalidate();
    for (const OutgoingCall& call : outgoingCalls()) call.make(*controller);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(errors(capture).empty());
}

// Without a proxy every call is dropped with no error and no debug line, and detach starts no
// drag.
TEST_F(HostForwardingTest, MissingProxyDropsEveryCallSilently) {
    connect(host);
    controller->setProxyFault(NSServiceViewController::ProxyFault::missingProxy);
    for (const OutgoingCall& call : outgoingCalls()) call.make(*controller);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(errors(capture).empty());
    EXPECT_TRUE(viewServiceDebugLines(capture).empty());
    EXPECT_EQ(controller->windowDrags, 0);
}

// A host without the internal protocol receives only the style A calls, in the order they were
// made; the others are dropped with no log at all.
TEST_F(HostForwardingTest, HostWithoutTheInternalProtocolGetsOnlyTheSessionCalls) {
    auto publicHost = std::make_shared<PublicProtocolHost>();
    connect(publicHost);
    std::vector<std::string> sessionCalls;
    for (const OutgoingCall& call : outgoingCalls()) {
        call.make(*controller);
        if (call.style == Style::A) sessionCalls.emplace_back(call.selector);
    }
    EXPECT_EQ(publicHost->selectors, sessionCalls);
    EXPECT_TRUE(errors(capture).empty());
    EXPECT_TRUE(viewServiceDebugLines(capture).empty());
}

// Styles A and B are still delivered and style C is not, yet every debug line is logged, because
// each line is written before the host is checked for the selector.
TEST_F(HostForwardingTest, HostWithoutOptionalSelectorsSkipsEveryStyleCCall) {
    host->implementNoOptionalSelectors();
    connect(host);
    std::vector<std::string> delivered;
    std::vector<std::string> debugLines;
    for (const OutgoingCall& call : outgoingCalls()) {
        call.make(*controller);
        if (call.style != Style::C) delivered.emplace_back(call.selector);
        // The debug line is written before the host is asked.
        if (!call.debugLine.empty()) debugLines.push_back(call.debugLine);
    }
    EXPECT_EQ(host->selectors(), delivered);
    EXPECT_EQ(viewServiceDebugLines(capture), debugLines);
    EXPECT_TRUE(errors(capture).empty());
}

// endPenloom arrives as the error-carrying selector with no error, and an explicit error keeps its
// domain and code.
TEST_F(HostForwardingTest, EndPenloomReachesTheHostAsEndWithoutError) {
    connect(host);
    controller->endPenloom();
    controller->endPenloomWithError(Error("domain", 3));
    ASSERT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndPenloomWithError),
                                                           std::string(host::kEndPenloomWithError)}));
    EXPECT_FALSE(host->calls()[0].error.has_value());
    ASSERT_TRUE(host->calls()[1].error.has_value());
    EXPECT_EQ(host->calls()[1].error->domain(), "domain");
    EXPECT_EQ(host->calls()[1].error->code(), 3);
}

// Arguments arrive unchanged: the same session and context pointers, the text, the range and the
// flag. An absent title stays absent while the message arrives as the second text.
TEST_F(HostForwardingTest, SessionCallsPassTheirArgumentsUnchanged) {
    connect(host);
    auto session = std::make_shared<host::PLSession>(host::PLSessionType::proofreading);
    auto context = smallContext();
    controller->compositionSession(session, AttributedString(std::string_view("Hi")), TextRange{1, 3}, context, true);
    controller->showContentWarningWithTitle(std::nullopt, "Careful");
    ASSERT_EQ(host->calls().size(), 2u);
    const auto& composition = host->calls()[0];
    EXPECT_EQ(composition.session, session);
    EXPECT_EQ(composition.text, "Hi");
    EXPECT_EQ(composition.range, (TextRange{1, 3}));
    EXPECT_EQ(composition.contexts.at(0), context);
    EXPECT_EQ(composition.flag, true);
    EXPECT_EQ(host->calls()[1].text, std::nullopt);
    EXPECT_EQ(host->calls()[1].secondText, "Careful");
}

// The host receives the block itself: showing the alert does not run it, and each call by the host
// runs it once.
TEST_F(HostForwardingTest, AlertButtonActionIsTheBlockTheHostCalls) {
    connect(host);
    int pressed = 0;
    controller->showAlertWithTitle("Title", "Message", "Try", [&] { ++pressed; });
    ASSERT_EQ(host->buttonActions.size(), 1u);
    EXPECT_EQ(pressed, 0);
    host->buttonActions[0]();
    EXPECT_EQ(pressed, 1);
}

// The drag starts whenever a proxy is obtained, even if the host lacks the detach selector, which
// is why the count rises to 2 with only one selector recorded. A transport error or a missing
// proxy starts none.
TEST_F(HostForwardingTest, DetachPopoverDragsOnlyWhenTheHostCanBeReached) {
    connect(host);
    controller->detachPopover();
    EXPECT_EQ(controller->windowDrags, 1);

    host->removeOptionalSelector(host::kDetachPopover);
    controller->detachPopover();
    EXPECT_EQ(controller->windowDrags, 2);
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kDetachPopover)});

    controller->setProxyFault(NSServiceViewController::ProxyFault::transportError);
    controller->detachPopover();
    controller->setProxyFault(NSServiceViewController::ProxyFault::missingProxy);
    controller->detachPopover();
    EXPECT_EQ(controller->windowDrags, 2);
}

// Each way the placeholder call can go; `host` is already connected.
struct PlaceholderPath {
    // Labels the trace for the path.
    const char* name;
    // Runs after connecting and before the call, to set a fault or drop a selector.
    std::function<void(ForwardingController&, RecordingHost&)> prepare;
    // Runs after the call to play the host's part with the stored completion.
    std::function<void(RecordingHost&)> afterCall;
};

// The completion must run exactly once on every path: when the host calls it once or twice, when
// the host drops it uncalled, under either fault, and when the host lacks the selector.
TEST_F(HostForwardingTest, PlaceholderCompletionRunsExactlyOnceOnEveryPath) {
    using Fault = NSServiceViewController::ProxyFault;
    const std::vector<PlaceholderPath> paths = {
        {"host calls it", [](auto&, auto&) {}, [](RecordingHost& h) { h.pendingCompletions.at(0)(); }},
        {"host calls it twice", [](auto&, auto&) {},
         [](RecordingHost& h) {
             h.pendingCompletions.at(0)();
             h.pendingCompletions.at(0)();
         }},
        {"host releases it uncalled", [](auto&, auto&) {}, [](RecordingHost& h) { h.pendingCompletions.clear(); }},
        {"transport error", [](ForwardingController& c, auto&) { c.setProxyFault(Fault::transportError); },
         [](auto&) {}},
        {"missing proxy", [](ForwardingController& c, auto&) { c.setProxyFault(Fault::missingProxy); }, [](auto&) {}},
        {"host lacks the selector",
         [](auto&, RecordingHost& h) { h.removeOptionalSelector(host::kEndTextPlaceholderAndWillInsertText); },
         [](auto&) {}},
    };
    for (const PlaceholderPath& path : paths) {
        SCOPED_TRACE(path.name);
        // Each path gets its own controller and host, so a completion left over from one path
        // cannot count in another.
        auto controller = std::make_shared<ForwardingController>();
        auto host = std::make_shared<RecordingHost>();
        controller->connectToHost({platform::basalis::PlainValue(), {}, host});
        path.prepare(*controller, *host);
        int runs = 0;
        controller->endTextPlaceholderAndWillInsertText(false, [&] { ++runs; });
        path.afterCall(*host);
        // Lets any completion that was queued instead of run directly take its turn before
        // counting.
        platform::dispatch::runUntilIdle();
        EXPECT_EQ(runs, 1);
        // Dropping both objects releases any completion still held; the second count shows that
        // release does not run it again.
        host.reset();
        controller.reset();
        platform::dispatch::runUntilIdle();
        EXPECT_EQ(runs, 1);
    }
    // A host that does not adopt the internal protocol cannot get the call.
    auto controller = std::make_shared<ForwardingController>();
    controller->connectToHost({platform::basalis::PlainValue(), {}, std::make_shared<PublicProtocolHost>()});
    int runs = 0;
    // For a host without the internal protocol the completion has already run by the time the call
    // returns, with no run of the loop.
    controller->endTextPlaceholderAndWillInsertText(true, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

// The host is told which contexts to answer with before connecting. The reply arrives only after
// the loop runs, and it carries the same context pointer.
TEST_F(HostForwardingTest, ContextReplyCarriesTheHostsContexts) {
    auto context = smallContext();
    host->answerContextsWith({context});
    connect(host);
    std::vector<host::PLContextList> replies;
    controller->willBeginPenloomSession(nullptr, [&](host::PLContextList contexts) { replies.push_back(contexts); });
    platform::dispatch::runUntilIdle();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].size(), 1u);
    EXPECT_EQ(replies[0][0], context);
}

// However willBegin is dropped, by either fault or by the host releasing its reply, the reply
// block still runs once with an empty list.
TEST_F(HostForwardingTest, DroppedWillBeginAnswersWithAnEmptyList) {
    using Fault = NSServiceViewController::ProxyFault;
    const std::vector<std::pair<const char*, std::function<void(ForwardingController&, RecordingHost&)>>> drops = {
        {"transport error", [](ForwardingController& c, RecordingHost&) { c.setProxyFault(Fault::transportError); }},
        {"missing proxy", [](ForwardingController& c, RecordingHost&) { c.setProxyFault(Fault::missingProxy); }},
        {"host releases the reply", [](ForwardingController&, RecordingHost&) {}},
    };
    for (const auto& [name, prepare] : drops) {
        SCOPED_TRACE(name);
        auto controller = std::make_shared<ForwardingController>();
        auto host = std::make_shared<RecordingHost>();
        controller->connectToHost({platform::basalis::PlainValue(), {}, host});
        prepare(*controller, *host);
        std::vector<host::PLContextList> replies;
        controller->willBeginPenloomSession(nullptr, [&](host::PLContextList contexts) { replies.push_back(contexts); });
        // Releases the host's stored replies without answering them; with a fault set there are
        // none to release.
        host->pendingContextReplies.clear();
        platform::dispatch::runUntilIdle();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_TRUE(replies[0].empty());
    }
}

}  // namespace
}  // namespace penloom
