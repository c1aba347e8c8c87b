// What the host's incoming calls do to the models, and the answer to a
// transient close.
#include "service/HostCallHandling.h"

#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/panespan/NSServiceViewController.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/HostForwarding.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
using platform::basalis::Uuid;
using platform::panespan::Interface;
using platform::panespan::NSServiceViewController;
using testing::RecordingHost;

// Stands in for the models by appending one string per call, so a test can compare the exact order
// of model changes; counts and suggestion states are written into the string so their values can
// be checked too.
class RecordingModels : public HostCallModels {
public:
    // Holds the recorded calls in the order they arrived; tests clear it between steps so each
    // comparison covers only the calls made since.
    std::vector<std::string> changes;

    void setHostIsReady() override { changes.push_back("hostIsReady"); }
    void notifyHostDidAddRemoteView() override { changes.push_back("hostDidAddRemoteView"); }
    void dismissInputWarningOfCurrentToolModel() override { changes.push_back("dismissInputWarning"); }
    void setPopoverDetached() override { changes.push_back("popoverDetached"); }
    void requestModeToTransitionTo() override { changes.push_back("requestModeToTransitionTo"); }
    // Records the count as the model received it, so a test can see how the handler changed the
    // host's number before passing it on.
    void setRewritingUndoCount(std::uint64_t count) override { changes.push_back(fmt::format("undoCount {}", count)); }
    void setRewritingRedoCount(std::uint64_t count) override { changes.push_back(fmt::format("redoCount {}", count)); }
    void updateSuggestionState(host::PLTextSuggestionState state, const Uuid& suggestion) override {
        // The state is written as its integer value, so the expected strings in the tests follow
        // the numbering of the enum.
        changes.push_back(fmt::format("updateState {} {}", static_cast<int>(state), suggestion.string()));
    }
    void selectNextSuggestion() override { changes.push_back("selectNextSuggestion"); }
};

// Joins the view controller with both the forwarding part and the call-handling part.
// NSServiceViewController is listed first, so it is built before HostForwarding is handed a
// reference to it in the initializer list.
class Controller : public NSServiceViewController, public HostForwarding, public HostCallHandling {
public:
    explicit Controller(HostCallModels& models)
        : HostForwarding(static_cast<const NSServiceViewController&>(*this)), HostCallHandling(models, *this) {}

    // Reports a selector as handled if either part handles it, so the controller answers for both
    // protocols together.
    bool respondsToSelector(std::string_view selector) const override {
        return HostForwarding::respondsToSelector(selector) || HostCallHandling::respondsToSelector(selector);
    }
    // Names the protocol the host calls into; the remote interface below names the one the service
    // calls on the host.
    Interface exportedInterface() const override { return Interface::withProtocol("PLTextViewDelegate_Internal"); }
    Interface remoteViewControllerInterface() const override {
        return Interface::withProtocol("PLPenloomDelegate_Internal");
    }
    // Left empty because these tests need no view.
    void loadView() override {}
};

class HostCallHandlingTest : public ::testing::Test {
protected:
    // Runs after all members are built, so `host` already exists when it is passed as the proxy;
    // the parameters are an empty plain value.
    HostCallHandlingTest() { controller->connectToHost({platform::basalis::PlainValue(), {}, host}); }

    // Declared before `controller`, which keeps a reference to it, so it is built first and
    // destroyed last.
    RecordingModels models;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<Controller> controller = std::make_shared<Controller>(models);
};

// Cases trace the rule: a remaining undo count of 0 stays 0, 1 becomes 0 and 5 becomes 4, while a
// redo count of 5 reaches the model unchanged.
TEST_F(HostCallHandlingTest, UndoCountIsOneLessSaturatingAtZeroAndRedoCountIsTheHosts) {
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> undo = {{0, 0}, {1, 0}, {5, 4}};
    for (const auto& [remaining, kept] : undo) {
        models.changes.clear();
        controller->setRemainingUndoCount(remaining);
        // Streaming `remaining` names the failing case in the test output.
        EXPECT_EQ(models.changes, std::vector<std::string>{fmt::format("undoCount {}", kept)}) << remaining;
    }
    models.changes.clear();
    controller->setRemainingRedoCount(5);
    EXPECT_EQ(models.changes, std::vector<std::string>{"redoCount 5"});
}

// The session ID is new and never registered, yet both state changes still reach the model; only
// the accepted one also moves on to the next suggestion.
TEST_F(HostCallHandlingTest, AcceptedSuggestionMovesTheReviewOn) {
    const Uuid suggestion = Uuid::random();
    const Uuid unknownSession = Uuid::random();
    controller->proofreadingSessionWithUUID(unknownSession, host::PLTextSuggestionState::rejected, suggestion);
    controller->proofreadingSessionWithUUID(unknownSession, host::PLTextSuggestionState::accepted, suggestion);
    EXPECT_EQ(models.changes, (std::vector<std::string>{"updateState 2 " + suggestion.string(),
                                                        "updateState 3 " + suggestion.string(),
                                                        "selectNextSuggestion"}));
}

TEST_F(HostCallHandlingTest, ReadinessViewAndWarningCallsReachTheirModels) {
    controller->notifyHostIsReady();
    controller->hostDidAddRemoteView();
    controller->inputWarningDidDismiss();
    controller->popoverDidDetach();
    EXPECT_EQ(models.changes, (std::vector<std::string>{"hostIsReady", "hostDidAddRemoteView", "dismissInputWarning",
                                                        "popoverDetached"}));
    // These four calls change only the models and send nothing back to the host.
    EXPECT_TRUE(host->calls().empty());
}

// Calls the handler accepts but does nothing with: neither the models nor the host see anything.
TEST_F(HostCallHandlingTest, CallsTheServiceIgnoresChangeNothing) {
    controller->proofreadingSessionWithUUID(Uuid::random(), Uuid::random(), host::MXRect{}, std::nullopt);
    controller->textSystemWillBeginEditingDuringSessionWithUUID(Uuid::random());
    EXPECT_TRUE(models.changes.empty());
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(HostCallHandlingTest, TransientCloseOpensTheStoredModeThenTellsTheHostItIsReady) {
    controller->popoverDidCloseTransiently();
    EXPECT_EQ(models.changes, std::vector<std::string>{"requestModeToTransitionTo"});
    // After a transient close the service tells the host it is ready, and that is the only call
    // the host gets.
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kNotifyServiceIsReady)});

    host->clear();
    models.changes.clear();
    // With the host no longer offering the optional ready selector, the mode is still requested
    // but nothing is sent.
    host->removeOptionalSelector(host::kNotifyServiceIsReady);
    controller->popoverDidCloseTransiently();
    EXPECT_EQ(models.changes, std::vector<std::string>{"requestModeToTransitionTo"});
    EXPECT_TRUE(host->calls().empty());
}

// Every text-view delegate selector is handled, undo comes from the forwarding part, and a
// selector neither part handles is refused.
TEST_F(HostCallHandlingTest, ControllerRespondsToBothProtocols) {
    for (const auto& selector : host::textViewDelegateSelectors()) {
        EXPECT_TRUE(controller->respondsToSelector(selector.name)) << selector.name;
    }
    EXPECT_TRUE(controller->respondsToSelector(host::kUndo));
    EXPECT_FALSE(controller->respondsToSelector(host::kHandlePrompt));
}

TEST_F(HostCallHandlingTest, PopoverDidDetachOffTheMainThreadStopsTheProcess) {
    // A threadsafe death test runs the statement in a freshly started child process, which matters
    // here because the statement starts a second thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the second thread's call to popoverDidDetach may end the process, and the test expects
    // it to die with the main-queue message.
    EXPECT_DEATH(
        {
            // The thread that first drives the loop is the main thread.
            platform::dispatch::runUntilIdle();
            std::thread other([&] { controller->popoverDidDetach(); });
            other.join();
        },
        "popoverDidDetach must be called on the main queue");
}

}  // namespace
}  // namespace penloom
