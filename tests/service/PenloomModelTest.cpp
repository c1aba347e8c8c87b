// The root model: what it hands to the tool models, the capabilities and
// warning its availability and network give, the network path updates, and
// its invalidation ending every tool.
#include "service/PenloomModel.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/changewatch/Subscription.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "service/Loggers.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

namespace penloom {
namespace {

namespace cognigate = platform::cognigate;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
using platform::linkwatch::LWPathMonitor;
using platform::linkwatch::LWPathStatus;
using testing::RecordingHost;

// Checks the root model that holds the rewriting, proofreading and composition models. It covers
// which settings it forwards to each, and the capability number and warning text it derives from
// the availability answer and the network. It also covers how network path changes reach it
// through the main loop, and that invalidation ends each open tool session. Each test makes a
// fresh model after fixing the availability answer and path status, and the fixture resets both
// afterwards so tests do not leak into one another.
constexpr const char* kGeneric = "Certain capabilities are unavailable at this time. Try again later.";
constexpr const char* kConnect = "To use all Penloom capabilities, connect to the internet.";
constexpr const char* kDownload =
    "Once support is downloaded, [device] will be able to use all Penloom capabilities.";
constexpr const char* kStorage = "To download support for Penloom, free up storage on your [device] in Settings.";

class PenloomModelTest : public ::testing::Test {
protected:
    PenloomModelTest() {
        // Clears any availability answer and query count left by an earlier test.
        cognigate::CognigateAvailability::reset();
        // A fixed network status, whatever the machine's routes say.
        LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    }
    ~PenloomModelTest() override {
        // Removes the fixed status so the real monitor answers again.
        LWPathMonitor::overrideStatus(std::nullopt);
        cognigate::CognigateAvailability::reset();
    }

    // Sets the answer before making the model, since the model reads availability when it is made;
    // the default is fully available.
    static std::shared_ptr<PenloomModel> makeModel(cognigate::Availability availability = cognigate::Available{}) {
        cognigate::CognigateAvailability::setAvailability(std::string(productIdentifier), std::move(availability));
        // The host is not ready and no delegate is given.
        auto model = PenloomModel::make(false, {});
        // The monitor's first update lands before the test goes on.
        dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
        return model;
    }

    // Records the calls the models make on the host; it serves as delegate and as the source of
    // contexts.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(PenloomModelTest, NewModelStartsAtTheStartPanelAndReadsAvailabilityOnce) {
    const std::size_t queriesBefore = cognigate::CognigateAvailability::queryCount();
    auto model = makeModel();
    // Making the model queries availability exactly once.
    EXPECT_EQ(cognigate::CognigateAvailability::queryCount(), queriesBefore + 1);
    EXPECT_EQ(model->requestedMode.get(), Mode::index());
    EXPECT_EQ(model->modeToTransitionTo, Mode::index());
    EXPECT_TRUE(model->isValid.get());
    EXPECT_FALSE(model->hostIsReady.get());
    EXPECT_FALSE(model->hostDidAddRemoteView.get());
    EXPECT_FALSE(model->isPopoverDetached.get());
    EXPECT_EQ(model->auditedHostPID.get(), std::nullopt);
    // The rewriting model starts at the magic rewrite, while proofreading starts with no mode.
    EXPECT_EQ(model->rewritingModel->mode.get(), Mode::rewrite(RewriteType::magic));
    EXPECT_EQ(model->proofreadingModel->mode.get(), std::nullopt);
    model->capabilities();
    model->availabilityWarningText();
    // Later reads of capabilities and warning text use the stored answer and query nothing more.
    EXPECT_EQ(cognigate::CognigateAvailability::queryCount(), queriesBefore + 1);
}

TEST_F(PenloomModelTest, DelegateOfTheInitialiserReachesOnlyTheRewritingModel) {
    auto model = PenloomModel::make(true, host);
    EXPECT_TRUE(model->hostIsReady.get());
    // A delegate given to make reaches only the rewriting model; the other two stay without one.
    EXPECT_EQ(model->rewritingModel->penloomDelegate.lock(), host);
    EXPECT_TRUE(model->proofreadingModel->penloomDelegate.expired());
    EXPECT_TRUE(model->compositionModel->delegate.get().expired());

    // Setting the root delegate afterwards reaches all three. The composition model receives it in
    // its delegate property, leaving its penloomDelegate empty.
    model->penloomDelegate.set(host);
    EXPECT_EQ(model->proofreadingModel->penloomDelegate.lock(), host);
    EXPECT_EQ(model->rewritingModel->penloomDelegate.lock(), host);
    EXPECT_EQ(model->compositionModel->delegate.get().lock(), host);
    EXPECT_TRUE(model->compositionModel->penloomDelegate.expired());
}

TEST_F(PenloomModelTest, HostProcessReachesEveryToolModel) {
    auto model = makeModel();
    // The audited host process number is copied to all three tool models.
    model->auditedHostPID.set(4242);
    EXPECT_EQ(model->proofreadingModel->auditedHostPID.get(), 4242);
    EXPECT_EQ(model->rewritingModel->auditedHostPID.get(), 4242);
    EXPECT_EQ(model->compositionModel->auditedHostPID.get(), 4242);
}

TEST_F(PenloomModelTest, RequestedModeReachesTheRewritingAndProofreadingModelsOnly) {
    auto model = makeModel();
    // A rewrite mode goes only to the rewriting model and proofread only to proofreading. Each
    // keeps its last value when another kind is chosen.
    model->requestedMode.set(Mode::rewrite(RewriteType::concise));
    EXPECT_EQ(model->rewritingModel->mode.get(), Mode::rewrite(RewriteType::concise));
    model->requestedMode.set(Mode::proofread());
    EXPECT_EQ(model->proofreadingModel->mode.get(), Mode::proofread());
    EXPECT_EQ(model->rewritingModel->mode.get(), Mode::rewrite(RewriteType::concise));

    // Compose, the start panel and Rejoinda leave both tool models as they were and do not set a
    // composition mode.
    for (const Mode& mode : {Mode::compose(CompositionMode::index()), Mode::index(), Mode::rejoinda()}) {
        model->requestedMode.set(mode);
        EXPECT_EQ(model->rewritingModel->mode.get(), Mode::rewrite(RewriteType::concise));
        EXPECT_EQ(model->proofreadingModel->mode.get(), Mode::proofread());
        EXPECT_EQ(model->compositionModel->mode.get(), std::nullopt);
    }
}

TEST_F(PenloomModelTest, SettingTheSameModeAgainRunsTheObserverButNotifiesNoView) {
    auto model = makeModel();
    model->requestedMode.set(Mode::rewrite(RewriteType::friendly));
    int viewNotifications = 0;
    // Kept alive for the test; the callback counts notifications.
    auto watching = model->requestedMode.observe([&](const Mode&) { ++viewNotifications; });
    // The tool model drifted; the repeated set puts it back.
    model->rewritingModel->mode.set(Mode::rewrite(RewriteType::table));
    model->requestedMode.set(Mode::rewrite(RewriteType::friendly));
    // The observe callback does not fire for an equal value, yet forwarding to the rewriting model
    // still runs and restores friendly.
    EXPECT_EQ(viewNotifications, 0);
    EXPECT_EQ(model->rewritingModel->mode.get(), Mode::rewrite(RewriteType::friendly));
}

TEST_F(PenloomModelTest, CurrentToolModelFollowsTheRequestedMode) {
    auto model = makeModel();
    // The start panel has no tool model.
    EXPECT_EQ(model->currentToolModel(), nullptr);
    model->requestedMode.set(Mode::rewrite(RewriteType::openEnded, "Shorter"));
    EXPECT_EQ(model->currentToolModel(), model->rewritingModel);
    model->requestedMode.set(Mode::proofread());
    EXPECT_EQ(model->currentToolModel(), model->proofreadingModel);
    model->requestedMode.set(Mode::compose(CompositionMode::confirm()));
    // Composition and Rejoinda also give none, so only rewrite and proofread modes have a current
    // tool model.
    EXPECT_EQ(model->currentToolModel(), nullptr);
    model->requestedMode.set(Mode::rejoinda());
    EXPECT_EQ(model->currentToolModel(), nullptr);
}

// For one availability answer, the expected capability number and warning text with the network up
// and with it down.
struct AvailabilityCase {
    const char* name;
    cognigate::Availability availability;
    std::int64_t onlineCapabilities;
    std::optional<std::string> onlineText;
    std::int64_t offlineCapabilities;
    std::optional<std::string> offlineText;
};

TEST_F(PenloomModelTest, CapabilitiesAndWarningTextFollowAvailabilityAndNetwork) {
    using R = cognigate::RestrictionReason;
    using U = cognigate::UnavailabilityReason;
    // Available and unknown answers give 3 online and 1 offline, warning only when offline;
    // restricted and unavailable give 0. Storage shortage wins over asset-not-ready, while
    // asset-not-ready with policy-limited falls back to the generic text. A restriction with no
    // reason warns only offline.
    const std::vector<AvailabilityCase> cases = {
        {"available", cognigate::Available{}, 3, std::nullopt, 1, kConnect},
        {"unknown answer", cognigate::UnknownAvailability{}, 3, std::nullopt, 1, kConnect},
        {"unavailable", cognigate::UnavailabilityInfo{{U::useCaseDoesNotAllowUserLocaleRegion}}, 0, kGeneric, 0,
         kGeneric},
        {"restricted, no reason", cognigate::RestrictionInfo{}, 0, std::nullopt, 0, kConnect},
        {"restricted, asset not ready", cognigate::RestrictionInfo{{R::assetIsNotReady}}, 0, kDownload, 0,
         kDownload},
        {"restricted, other asset not ready", cognigate::RestrictionInfo{{R::ruvoAssetIsNotReady}}, 0, kDownload, 0,
         kDownload},
        {"restricted, storage", cognigate::RestrictionInfo{{R::shortOfStorage}}, 0, kStorage, 0, kStorage},
        {"restricted, storage wins", cognigate::RestrictionInfo{{R::shortOfStorage, R::assetIsNotReady}}, 0, kStorage,
         0, kStorage},
        {"restricted, start-up", cognigate::RestrictionInfo{{R::startupInProgress}}, 0, kGeneric, 0, kGeneric},
        {"restricted, use case disabled", cognigate::RestrictionInfo{{R::useCaseDisabled}}, 0, kGeneric, 0,
         kGeneric},
        {"restricted, two reasons", cognigate::RestrictionInfo{{R::assetIsNotReady, R::policyLimited}}, 0, kGeneric,
         0, kGeneric},
    };
    for (const auto& c : cases) {
        // A new model per case, since availability is read when a model is made.
        auto model = makeModel(c.availability);
        model->networkAvailable.set(true);
        EXPECT_EQ(model->capabilities(), c.onlineCapabilities) << c.name;
        EXPECT_EQ(model->availabilityWarningText(), c.onlineText) << c.name;
        model->networkAvailable.set(false);
        EXPECT_EQ(model->capabilities(), c.offlineCapabilities) << c.name;
        EXPECT_EQ(model->availabilityWarningText(), c.offlineText) << c.name;
    }
}

TEST_F(PenloomModelTest, AvailabilityIsLoggedAsItIsRead) {
    auto restricted = makeModel(cognigate::RestrictionInfo{{cognigate::RestrictionReason::assetIsNotReady,
                                                            cognigate::RestrictionReason::policyLimited}});
    auto unavailable = makeModel(cognigate::UnavailabilityInfo{});
    auto unknown = makeModel(cognigate::UnknownAvailability{});
    // Started after the models are made, so only lines written while reading capabilities and
    // warning text are caught.
    platform::oslog::LogCapture capture;
    restricted->capabilities();
    restricted->availabilityWarningText();
    unavailable->capabilities();
    unavailable->availabilityWarningText();
    unknown->capabilities();
    std::vector<std::pair<platform::oslog::LogLevel, std::string>> lines;
    for (const auto& entry : capture.entries()) {
        EXPECT_EQ(entry.category, "Default");
        // Only the text before any bracketed detail is compared.
        lines.emplace_back(entry.level, entry.message.substr(0, entry.message.find(" [")));
    }
    using L = platform::oslog::LogLevel;
    // Restricted with two reasons logs three lines rising from Info to Error, unavailable logs two
    // errors, and the unknown answer one error.
    EXPECT_EQ(lines, (std::vector<std::pair<L, std::string>>{
                         {L::Info, "kvtAvailability returned restricted:"},
                         {L::Default, "Restricted info:"},
                         {L::Error, "Got more than one reasons, falling back to generic message."},
                         {L::Error, "kvtAvailability returned unavailable:"},
                         {L::Error, "Got unavailable unexpectedly."},
                         {L::Error, "kvtAvailability returned unexpected value:"},
                     }));
}

TEST_F(PenloomModelTest, NetworkAvailabilityFollowsThePathOnTheMainThread) {
    auto model = makeModel();
    EXPECT_TRUE(model->networkAvailable.get());
    LWPathMonitor::overrideStatus(LWPathStatus::unsatisfied);
    // The update arrives on the main loop, so the test turns the loop until the value changes;
    // offline, a fully available model drops to capability 1.
    EXPECT_TRUE(dispatch::runUntil([&] { return !model->networkAvailable.get(); }));
    EXPECT_EQ(model->capabilities(), 1);
    LWPathMonitor::overrideStatus(LWPathStatus::satisfied);
    EXPECT_TRUE(dispatch::runUntil([&] { return model->networkAvailable.get(); }));

    // An update for a model that is gone changes nothing.
    std::weak_ptr<PenloomModel> released = model;
    model.reset();
    LWPathMonitor::overrideStatus(LWPathStatus::unsatisfied);
    dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
    // The model must stay freed even though a path update was delivered after its last owner let
    // go.
    EXPECT_TRUE(released.expired());
}

TEST_F(PenloomModelTest, HostAddingTheRemoteViewIsLoggedAndKept) {
    auto model = makeModel();
    platform::oslog::LogCapture capture;
    // Sets the flag and writes one line to the View service logger.
    model->notifyHostDidAddRemoteView();
    EXPECT_TRUE(model->hostDidAddRemoteView.get());
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].category, "View service");
    EXPECT_EQ(capture.entries()[0].message, "notifyHostDidAddRemoteView()");
}

TEST_F(PenloomModelTest, InvalidateEndsEveryToolWithoutAnAnswer) {
    platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
    auto engine = std::make_shared<testing::ScriptedRephraserEngine>();
    // Routes rephraser calls to the scripted engine while this object lives.
    platform::rephraser::RephraserEngineOverride engineOverride(engine);
    auto context = std::make_shared<host::PLContext>(
        platform::basalis::AttributedString(std::string_view("Their going home.")),
        platform::basalis::TextRange{0, 17});
    // The host answers context requests with this one context.
    host->answerContextsWith({context});

    auto model = makeModel();
    model->penloomDelegate.set(host);

    // A proofreading pass and an inline rewrite, each waiting on its stream.
    model->requestedMode.set(Mode::proofread());
    testing::ScriptedRephraserEngine::ReviewScript review;
    // Holding keeps the review stream open, so the pass stays in progress with a live session.
    review.hold = true;
    engine->scriptReview(review);
    auto proofreading = dispatch::spawn(model->proofreadingModel->proofread());
    // proofread() finishes once the pass has started, and the held review shows the stream is
    // waiting.
    ASSERT_TRUE(dispatch::runUntil([&] { return proofreading.isFinished() && !engine->heldReviews.empty(); }));

    model->requestedMode.set(Mode::rewrite(RewriteType::friendly));
    testing::ScriptedRephraserEngine::RewriteScript rewrite;
    rewrite.hold = true;
    engine->scriptRewrite(rewrite);
    // The rewriting model is captured by value, so the coroutine keeps it alive.
    auto rewriting = dispatch::spawn([rewritingModel = model->rewritingModel]() -> asio::awaitable<void> {
        co_await rewritingModel->startRewriting(true);
    });
    ASSERT_TRUE(dispatch::runUntil([&] { return rewriting.isFinished() && !engine->heldRewrites.empty(); }));
    // Both tools now have open sessions that invalidate must end.
    const auto proofreadingSession = model->proofreadingModel->session.get();
    const auto rewritingSession = model->rewritingModel->session.get();
    ASSERT_TRUE(proofreadingSession && rewritingSession);

    // Dropping earlier calls leaves only those made by invalidate.
    host->clear();
    platform::oslog::LogCapture capture;
    model->invalidate();

    EXPECT_FALSE(model->isValid.get());
    std::vector<std::pair<std::shared_ptr<host::PLSession>, std::optional<bool>>> ends;
    for (const auto& call : host->calls()) {
        if (call.selector == host::kDidEndPenloomSession) ends.emplace_back(call.session, call.flag);
    }
    EXPECT_EQ(ends, (std::vector<std::pair<std::shared_ptr<host::PLSession>, std::optional<bool>>>{
                        {proofreadingSession, true}, {rewritingSession, true}}));
    EXPECT_EQ(model->proofreadingModel->session.get(), nullptr);
    // Both tool models drop their sessions.
    EXPECT_EQ(model->rewritingModel->session.get(), nullptr);
    // Composition was never used: its end is not asked for, so nothing logs an error.
    for (const auto& entry : capture.entries()) {
        EXPECT_NE(entry.level, platform::oslog::LogLevel::Error) << entry.category << ": " << entry.message;
    }

    // Let the cancelled runs and the held producers wind down.
    for (auto& held : engine->heldReviews) held.finish();
    for (auto& held : engine->heldRewrites) held.finish();
    EXPECT_TRUE(dispatch::runUntil([&] {
        const auto& pass = model->proofreadingModel->task.get();
        const auto& run = model->rewritingModel->task.get();
        // A tool whose task is unset counts as done.
        return (!pass || pass->isFinished()) && (!run || run->isFinished());
    }));
}

}  // namespace
}  // namespace penloom
