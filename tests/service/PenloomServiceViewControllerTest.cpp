// The service controller: what loading its view does with the host's client
// parameters, how it refuses parameters it cannot serve, the host's calls it
// applies to the models, the mouse-down monitor and the window drag after
// detaching, and invalidation.
#include "service/PenloomServiceViewController.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/linkwatch/LWPathMonitor.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panelo/Window.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/viewdeck/HostingView.h"
#include "service/HostClientParameters.h"
#include "service/Loggers.h"
#include "service/PenloomAnalytics.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

namespace penloom {
namespace {

namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
namespace panelo = platform::panelo;
namespace rephraser = platform::rephraser;
using platform::basalis::PlainDictionary;
using platform::basalis::PlainList;
using platform::basalis::PlainValue;
using platform::basalis::Uuid;
using platform::linkwatch::LWPathMonitor;
using platform::linkwatch::LWPathStatus;
using platform::penloom_host::PLAction;
using testing::RecordingHost;

// Counts prewarming, which arrives on a background thread; other requests
// get the scripted engine's defaults.
class PrewarmCountingEngine : public rephraser::RephraserEngine {
public:
    // Incremented on whichever thread calls prewarm and read on the test thread while it waits,
    // hence atomic. One engine serves every case in a fixture, so the tests compare it with a
    // value read before each load, never with zero.
    std::atomic<int> prewarms{0};

    // Forwards to the scripted engine, so prewarm is the only request whose handling differs from
    // the scripted defaults. The text and options arrive by value and are moved on.
    asio::awaitable<platform::basalis::TextRange> actualRange(platform::basalis::AttributedString text,
                                                              platform::basalis::TextRange range,
                                                              std::optional<rephraser::RewriteType> type,
                                                              PlainDictionary options) override {
        return scripted_.actualRange(std::move(text), range, type, std::move(options));
    }
    dispatch::AsyncThrowingStream<rephraser::ReviewStreamElement> review(
        const platform::basalis::AttributedString& text, platform::basalis::TextRange range,
        const PlainDictionary& options) override {
        return scripted_.review(text, range, options);
    }
    dispatch::AsyncThrowingStream<rephraser::PartialRewrite> rewrite(const platform::basalis::AttributedString& text,
                                                                     platform::basalis::TextRange range,
                                                                     rephraser::RewriteType type,
                                                                     const PlainDictionary& options) override {
        return scripted_.rewrite(text, range, type, options);
    }
    // Ignores which rewrite types were asked for. The tests only check whether a load prewarmed
    // once or not at all.
    void prewarm(const std::vector<rephraser::RewriteType>&) override { ++prewarms; }

private:
    // Handles every request except prewarm.
    testing::ScriptedRephraserEngine scripted_;
};

// Builds a full client-parameter dictionary for one requested tool. List markers are always on and
// the allowed result options are always 28, which the first test reads back as the raw value on
// both the rewriting and composition models. Tests erase or replace single keys of it to make
// parameters the controller must refuse.
PlainDictionary parameters(std::int64_t tool, bool editable = true, bool wantsInline = true) {
    return {{std::string(kRequestedToolKey), tool},
            {std::string(kEditableKey), editable},
            {std::string(kWantsInlineEditingKey), wantsInline},
            {std::string(kIncludesTextListMarkersInInlineResultsKey), true},
            {std::string(kAllowedResultOptionsKey), 28}};
}

class PenloomServiceViewControllerTest : public ::testing::Test {
protected:
    // Resets cognigate availability and forces the path monitor to report satisfied, so each test
    // starts from the same platform state; the destructor clears the override.
    PenloomServiceViewControllerTest() {
        platform::cognigate::CognigateAvailability::reset();
        LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    }
    ~PenloomServiceViewControllerTest() override {
        // Lets background prewarming end before the engine goes.
        dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
        LWPathMonitor::overrideStatus(std::nullopt);
    }

    // Connects the host and only then loads the view, the order every test relies on for the
    // parameters to be applied at load. The first number of the process triple, 4321, is what the
    // models report as auditedHostPID.
    std::shared_ptr<PenloomServiceViewController> load(PlainValue clientParameters) {
        auto controller = std::make_shared<PenloomServiceViewController>();
        controller->connectToHost({std::move(clientParameters), {4321, 1000, 1000}, host});
        controller->loadView();
        return controller;
    }

    // Collects each recorded selector equal to the given one, so repeated calls show up as
    // repeated entries and size() counts them.
    std::vector<std::string> callsTo(std::string_view selector) const {
        std::vector<std::string> found;
        for (const auto& name : host->selectors()) {
            if (name == selector) found.push_back(name);
        }
        return found;
    }

    // Declared before the override, so the override is built from an engine that already exists;
    // the test keeps this handle to read the prewarm count.
    std::shared_ptr<PrewarmCountingEngine> engine = std::make_shared<PrewarmCountingEngine>();
    rephraser::RephraserEngineOverride engineOverride{engine};
    // A fresh recording host per test; loops that load several controllers clear it between loads.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

// Tool 11 with editable false and inline editing true: checks the mode, that one controller is
// delegate for every model, the host PID, the per-tool flags, the supported actions, and the
// analytics reporters.
TEST_F(PenloomServiceViewControllerTest, LoadingTheViewWiresTheModelsFromTheParameters) {
    const Uuid identifier = Uuid::random();
    PlainDictionary dictionary = parameters(11, false, true);
    dictionary.emplace(std::string(kAnalyticsUUIDKey), identifier.string());
    dictionary.emplace(std::string(kSupportedActionsKey), PlainList{1, 2});
    auto controller = load(PlainValue(dictionary));
    const auto& model = *controller->penloomModel;
    const std::shared_ptr<host::PLPenloomDelegate_Internal> delegate = controller;

    // Tool 11 maps to a friendly rewrite, both as the requested mode and on the rewriting model.
    EXPECT_EQ(model.requestedMode.get(), Mode::rewrite(RewriteType::friendly));
    EXPECT_EQ(model.rewritingModel->mode.get(), Mode::rewrite(RewriteType::friendly));
    // The models hold the delegate weakly, hence lock(). Each is compared with the controller seen
    // through its PLPenloomDelegate_Internal pointer.
    EXPECT_EQ(model.penloomDelegate.get().lock(), delegate);
    EXPECT_EQ(model.proofreadingModel->penloomDelegate.lock(), delegate);
    EXPECT_EQ(model.rewritingModel->penloomDelegate.lock(), delegate);
    EXPECT_EQ(model.compositionModel->delegate.get().lock(), delegate);
    EXPECT_EQ(model.auditedHostPID.get(), 4321);
    EXPECT_EQ(model.compositionModel->auditedHostPID.get(), 4321);

    for (const ToolModel* tool : {static_cast<const ToolModel*>(model.rewritingModel.get()),
                                  static_cast<const ToolModel*>(model.compositionModel.get())}) {
        EXPECT_TRUE(tool->includesTextListMarkersInInlineResults.get());
    }
    // isForEditableContent mirrors the false editable flag passed above, while wantsInlineEditing
    // stays true.
    EXPECT_FALSE(model.rewritingModel->isForEditableContent.get());
    EXPECT_TRUE(model.rewritingModel->wantsInlineEditing.get());
    EXPECT_EQ(model.rewritingModel->allowedResultOptions.get().rawValue, 28u);
    EXPECT_FALSE(model.compositionModel->isForEditableContent.get());
    EXPECT_TRUE(model.compositionModel->wantsInlineEditing.get());
    EXPECT_EQ(model.compositionModel->allowedResultOptions.get().rawValue, 28u);
    // The list {1, 2} becomes the set of showOriginal and showResult.
    EXPECT_EQ(model.rewritingModel->supportedActions.get(), (std::set{PLAction::showOriginal, PLAction::showResult}));

    // Four reporters: one per model plus the composition model's attachment manager.
    const std::vector<std::shared_ptr<PenloomAnalyticsProtocol>> reporters = {
        model.proofreadingModel->analyticsInstance.get(), model.rewritingModel->analyticsInstance.get(),
        model.compositionModel->analyticsInstance.get(),
        model.compositionModel->attachmentManager->analyticsInstance.get()};
    // Each reporter must be a PenloomAnalytics carrying the identifier. The inner loop compares it
    // with all earlier ones, so no two share an instance; streaming i names the failing reporter.
    for (std::size_t i = 0; i < reporters.size(); ++i) {
        const auto* reporter = dynamic_cast<const PenloomAnalytics*>(reporters[i].get());
        ASSERT_NE(reporter, nullptr) << i;
        EXPECT_EQ(reporter->analyticsUUID(), identifier) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(reporters[i], reporters[j]);
    }

    // A successful load installs a hosting view and never ends the session with an error.
    EXPECT_NE(std::dynamic_pointer_cast<platform::viewdeck::HostingView>(controller->view()), nullptr);
    EXPECT_TRUE(callsTo(host::kEndPenloomWithError).empty());
}

// The default is read from a freshly made rewriting model. Leaving supported actions out, or
// sending something that is not a list, keeps that default, while an empty list replaces it with
// an empty set.
TEST_F(PenloomServiceViewControllerTest, OptionalParametersLeftOutKeepTheDefaults) {
    const std::set<PLAction> initialActions = RewritingModel(Mode::index(), {}).supportedActions.get();
    struct Case {
        const char* name;
        std::optional<PlainValue> actions;
        std::set<PLAction> expected;
    };
    const std::vector<Case> cases = {
        {"no supported actions", std::nullopt, initialActions},
        {"empty supported actions", PlainValue(PlainList{}), {}},
        {"supported actions not a set", PlainValue("1,2"), initialActions},
    };
    for (const auto& c : cases) {
        PlainDictionary dictionary = parameters(11);
        // Added only when the case has a value, so the first case tests the key being absent.
        if (c.actions) dictionary.emplace(std::string(kSupportedActionsKey), *c.actions);
        auto controller = load(PlainValue(dictionary));
        const auto& model = *controller->penloomModel;
        EXPECT_EQ(model.rewritingModel->supportedActions.get(), c.expected) << c.name;
        // No analytics identifier: every reporter is made without one.
        for (const auto& reporter : {model.proofreadingModel->analyticsInstance.get(),
                                     model.compositionModel->attachmentManager->analyticsInstance.get()}) {
            const auto* analytics = dynamic_cast<const PenloomAnalytics*>(reporter.get());
            ASSERT_NE(analytics, nullptr) << c.name;
            EXPECT_EQ(analytics->analyticsUUID(), std::nullopt) << c.name;
        }
    }
}

// Tools 0 and 7 both open the index mode. Every case but composition prewarms the engine. Only
// proofreading, the friendly rewrite and composition begin a signpost interval, and the open-ended
// rewrite, tool 19, begins none.
TEST_F(PenloomServiceViewControllerTest, TheStartPanelProofreadingAndRewritesPrewarmAndTimedModesBeginTheirSignpost) {
    struct Case {
        std::int64_t tool;
        bool editable, wantsInline;
        Mode mode;
        bool prewarms;
        std::optional<std::string> signpost;
    };
    const std::vector<Case> cases = {
        {0, true, true, Mode::index(), true, std::nullopt},
        {7, true, true, Mode::index(), true, std::nullopt},
        // Proofreading and rewrites load the spell checker while their panel comes up.
        {1, true, true, Mode::proofread(), true, "ProofreadGeneration"},
        {1, false, true, Mode::rewrite(RewriteType::proofread), true, "ProofreadGeneration"},
        {11, true, true, Mode::rewrite(RewriteType::friendly), true, "ToneAdjustGeneration"},
        {19, true, true, Mode::rewrite(RewriteType::openEnded), true, std::nullopt},
        {201, true, true, Mode::compose(CompositionMode::index()), false, "Composition"},
    };
    for (const auto& c : cases) {
        // Made fresh for each case, so only that load's log entries are seen.
        platform::oslog::LogCapture capture;
        // Read before loading because the engine's count carries across cases.
        const int before = engine->prewarms;
        auto controller = load(PlainValue(parameters(c.tool, c.editable, c.wantsInline)));
        EXPECT_EQ(controller->penloomModel->requestedMode.get(), c.mode) << c.tool;
        if (c.prewarms) {
            // Prewarming arrives on a background thread, so this waits until the count is exactly
            // one more; if runUntil gives up, it returns false and the expectation fails.
            EXPECT_TRUE(dispatch::runUntil([&] { return engine->prewarms == before + 1; })) << c.tool;
        } else {
            // A missing prewarm can only be shown by waiting a while, here 20 ms, and finding the
            // count unchanged.
            dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
            EXPECT_EQ(engine->prewarms, before) << c.tool;
        }
        std::optional<std::string> begun;
        // Keeps the last interval begin seen, so the check compares the name of the final signpost
        // begun, or nullopt if none began.
        for (const auto& entry : capture.entries()) {
            if (entry.signpost && entry.signpost->kind == platform::oslog::SignpostKind::IntervalBegin) {
                begun = entry.signpost->name;
            }
        }
        EXPECT_EQ(begun, c.signpost) << c.tool;
    }
}

// Four refused inputs: no value at all, a list in place of a dictionary, a dictionary without the
// requested tool, and an editable flag given as text. Each must end the session exactly once with
// code 1 in the productIdentifier domain.
TEST_F(PenloomServiceViewControllerTest, ParametersThatCannotBeServedEndTheSessionWithAServiceError) {
    PlainDictionary withoutTool = parameters(11);
    withoutTool.erase(std::string(kRequestedToolKey));
    PlainDictionary textFlag = parameters(11);
    textFlag.insert_or_assign(std::string(kEditableKey), "yes");
    for (const PlainValue& value : {PlainValue(), PlainValue(PlainList{}), PlainValue(withoutTool),
                                    PlainValue(textFlag)}) {
        // Cleared so the count of end calls belongs to this load only.
        host->clear();
        auto controller = load(value);
        ASSERT_EQ(callsTo(host::kEndPenloomWithError).size(), 1u) << value.description();
        // The ending call is the last one recorded and carries the error with it.
        const auto& error = host->calls().back().error;
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain(), productIdentifier);
        EXPECT_EQ(error->code(), 1);
        // Nothing was wired: the process serves on and the controller stays usable.
        EXPECT_EQ(controller->view(), nullptr);
        EXPECT_TRUE(controller->penloomModel->proofreadingModel->penloomDelegate.expired());
        EXPECT_EQ(controller->penloomModel->proofreadingModel->analyticsInstance.get(), nullptr);
        // Host calls still reach the model after a refused load, and invalidate must not fail on
        // the unwired controller.
        controller->notifyHostIsReady();
        EXPECT_TRUE(controller->penloomModel->hostIsReady.get());
        controller->invalidate();
    }
}

TEST_F(PenloomServiceViewControllerTest, HostCallsReachTheModels) {
    auto controller = load(PlainValue(parameters(11)));
    auto& model = *controller->penloomModel;

    controller->notifyHostIsReady();
    controller->hostDidAddRemoteView();
    controller->popoverDidDetach();
    controller->setRemainingUndoCount(3);
    controller->setRemainingRedoCount(2);
    EXPECT_TRUE(model.hostIsReady.get());
    EXPECT_TRUE(model.hostDidAddRemoteView.get());
    EXPECT_TRUE(model.isPopoverDetached.get());
    // The undo count reads back 2 after 3 was set, while the redo count keeps the 2 it was given.
    EXPECT_EQ(model.rewritingModel->undoCount.get(), 2u);
    EXPECT_EQ(model.rewritingModel->redoCount.get(), 2u);

    // For this rewrite session the dismissal reaches only the rewriting model; the proofreading
    // model's flag stays false.
    controller->inputWarningDidDismiss();
    EXPECT_TRUE(model.rewritingModel->inputWarningDismissed.get());
    EXPECT_FALSE(model.proofreadingModel->inputWarningDismissed.get());

    // Cleared so the only recorded call is the one that closing transiently causes.
    host->clear();
    // Set directly on the model. Closing transiently moves both the requested mode and the
    // rewriting model to it, and tells the host only that the service is ready.
    model.modeToTransitionTo = Mode::rewrite(RewriteType::concise);
    controller->popoverDidCloseTransiently();
    EXPECT_EQ(model.requestedMode.get(), Mode::rewrite(RewriteType::concise));
    EXPECT_EQ(model.rewritingModel->mode.get(), Mode::rewrite(RewriteType::concise));
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kNotifyServiceIsReady)});
}

// Loading adds exactly one local monitor, and destroying the controller removes it. A mouse-down
// is stored and passed on unchanged. A key event is also passed on, but leaves the stored press as
// it was.
TEST_F(PenloomServiceViewControllerTest, MouseDownMonitorKeepsTheLastPressAndPassesEveryEventOn) {
    const std::size_t monitorsBefore = panelo::EventMonitors::localMonitorCount();
    auto controller = load(PlainValue(parameters(11)));
    EXPECT_EQ(panelo::EventMonitors::localMonitorCount(), monitorsBefore + 1);
    EXPECT_FALSE(controller->mostRecentLeftMouseDownEvent());

    const auto passed = panelo::EventMonitors::dispatchLocal(panelo::Event::mouseDown({12, 34}));
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->locationInWindow, (panelo::Point{12, 34}));
    ASSERT_TRUE(controller->mostRecentLeftMouseDownEvent());
    EXPECT_EQ(controller->mostRecentLeftMouseDownEvent()->locationInWindow, (panelo::Point{12, 34}));

    const auto key = panelo::EventMonitors::dispatchLocal(panelo::Event::key(36, "\r"));
    EXPECT_TRUE(key);
    EXPECT_EQ(controller->mostRecentLeftMouseDownEvent()->type, panelo::EventType::leftMouseDown);

    // Releasing the test's reference removes the monitor; events dispatched afterwards still come
    // back.
    controller.reset();
    EXPECT_EQ(panelo::EventMonitors::localMonitorCount(), monitorsBefore);
    EXPECT_TRUE(panelo::EventMonitors::dispatchLocal(panelo::Event::mouseDown({1, 1})));
}

// While the host answers detachPopover, detaching only calls it and drags nothing. Once the host
// lacks that optional selector, detaching drags the window with the stored press instead, so the
// call count stays at 1. With a transport fault on the proxy, detaching drags nothing more.
TEST_F(PenloomServiceViewControllerTest, DetachingDragsTheWindowWithTheLastPressOnlyWhenTheHostIsReached) {
    auto controller = load(PlainValue(parameters(11)));
    auto window = std::make_shared<panelo::Window>();
    // Puts the controller's view in a window whose drags the test can count.
    window->setContentView(controller->view());

    controller->detachPopover();
    EXPECT_EQ(callsTo(host::kDetachPopover).size(), 1u);
    EXPECT_EQ(window->dragCount(), 0u);

    // The press names this window and becomes the event that the later drag reuses.
    panelo::EventMonitors::dispatchLocal(panelo::Event::mouseDown({5, 6}, window));
    host->removeOptionalSelector(host::kDetachPopover);
    controller->detachPopover();
    EXPECT_EQ(callsTo(host::kDetachPopover).size(), 1u);
    ASSERT_EQ(window->dragCount(), 1u);
    EXPECT_EQ(window->lastDragEvent()->locationInWindow, (panelo::Point{5, 6}));

    // The press is still stored, yet this detach must not start a second drag.
    controller->setProxyFault(platform::panespan::NSServiceViewController::ProxyFault::transportError);
    controller->detachPopover();
    EXPECT_EQ(window->dragCount(), 1u);
}

// Tool 201 opens composition. Invalidating marks the controller invalidated and the model invalid.
// Capture starts after loading, so only invalidation's log entries are checked.
TEST_F(PenloomServiceViewControllerTest, InvalidationEndsTheRuntimeConnectionThenTheTools) {
    auto controller = load(PlainValue(parameters(201)));
    platform::oslog::LogCapture capture;
    controller->invalidate();
    EXPECT_TRUE(controller->isInvalidated());
    EXPECT_FALSE(controller->penloomModel->isValid.get());
    // Composition was opened but never started a session: there is nothing of it to end, and nothing to log.
    for (const auto& entry : capture.entries()) {
        EXPECT_NE(entry.category, "CompositionModel") << entry.message;
        EXPECT_NE(entry.level, platform::oslog::LogLevel::Error) << entry.message;
    }
}

// Built without connecting or loading, so the interfaces do not depend on the parameters. The
// exported interface carries the text-view delegate protocol and the remote one the penloom
// delegate protocol. For kWillBeginPenloomSession, argument 0 queried with true allows two
// classes.
TEST_F(PenloomServiceViewControllerTest, InterfacesCarryBothProtocols) {
    auto controller = std::make_shared<PenloomServiceViewController>();
    EXPECT_EQ(controller->exportedInterface().protocolName(), "PLTextViewDelegate_Internal");
    const auto remote = controller->remoteViewControllerInterface();
    EXPECT_EQ(remote.protocolName(), "PLPenloomDelegate_Internal");
    const auto* classes = remote.classes(host::kWillBeginPenloomSession, 0, true);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->size(), 2u);
    EXPECT_TRUE(controller->respondsToSelector(host::kNotifyHostIsReady));
    EXPECT_TRUE(controller->respondsToSelector(host::kDetachPopover));
    // A selector the controller does not implement is refused.
    EXPECT_FALSE(controller->respondsToSelector("noSuchSelector:"));
}

}  // namespace
}  // namespace penloom
