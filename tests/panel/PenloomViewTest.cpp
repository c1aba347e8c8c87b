// The root panel: nothing before the host is ready, readiness and focus once
// it is, the page each requested mode shows, the navigation action it hands
// down, and the hand-off of a failed request to composition.
#include <gtest/gtest.h>

#include "compose/engine/Attachment.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "service/PartnerLLM.h"
#include "service/PenloomAnalytics.h"
#include "tests/panel/RootPanelFixture.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
namespace viewdeck = platform::viewdeck;

// The fixture supplies makeModel, show, the recording host and the lookups, and this suite adds
// nothing of its own, so each test starts from freshly reset availability, network status and
// recorded signals.
class PenloomViewTest : public testing::RootPanelFixture {};

TEST_F(PenloomViewTest, NothingShowsOrIsAnnouncedBeforeTheHostIsReady) {
    // With hostIsReady false the panel shows neither the prompt field nor any text node, and the
    // host has not been told that the service is ready.
    show(makeModel(false));
    EXPECT_FALSE(field());
    EXPECT_TRUE(driver->findAllKind(viewdeck::NodeKind::text).empty());
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 0u);

    // Setting hostIsReady and settling rebuilds the panel: the field appears and the readiness
    // selector is called once.
    model->hostIsReady.set(true);
    driver->settle();
    EXPECT_TRUE(field());
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 1u);

    // Later changes and page switches announce nothing again.
    model->networkAvailable.set(false);
    // The page switches, to a summary rewrite and back to the start page, rebuild different pages,
    // yet the count stays at one, so readiness is announced only for the first ready appearance.
    model->requestedMode.set(Mode::rewrite(RewriteType::summary));
    driver->settle();
    model->requestedMode.set(Mode::index());
    driver->settle();
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 1u);
}

TEST_F(PenloomViewTest, ReadinessIsNotAnnouncedToAHostWithoutTheSelector) {
    // The recording host now reports that it lacks the readiness selector, so the panel must not
    // call it, while the field still shows.
    host->removeOptionalSelector(host::kNotifyServiceIsReady);
    show(makeModel());
    EXPECT_TRUE(field());
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 0u);
}

TEST_F(PenloomViewTest, FocusIsTakenOnceTheHostHasAddedTheRemoteView) {
    // Added before the panel appears: focus at once.
    auto added = makeModel();
    // The flag is already set when the panel first appears, so the field is expected to be focused
    // right after show settles.
    added->notifyHostDidAddRemoteView();
    show(added);
    EXPECT_TRUE(driver->isFocused(*field()));

    // Panel first: focus waits for the host.
    platform::oslog::LogCapture capture;
    // show replaces the fixture's model and graph, so the model-> calls below act on this second
    // model.
    show(makeModel());
    EXPECT_FALSE(driver->isFocused(*field()));
    EXPECT_TRUE(logged(capture, "hostDidAddRemoteView: false"));
    EXPECT_TRUE(logged(capture,
                       "host hasn't yet added remote view; waiting for it to be added before focusing on Penloom panel"));
    // Only after the host reports the remote view, and the driver settles, does the waiting panel
    // take focus and log that it did.
    model->notifyHostDidAddRemoteView();
    driver->settle();
    EXPECT_TRUE(driver->isFocused(*field()));
    EXPECT_TRUE(logged(capture, "host added remote view; focusing on Penloom panel"));
}

TEST_F(PenloomViewTest, EachModeShowsItsPage) {
    using host::NSPenloomResultOptions;
    // Each case pairs a requested mode with the host's client flags (editable text, whether inline
    // results are wanted, the result-options bitmask) and the one page expected.
    struct Case {
        const char* name;
        Mode mode;
        bool editable;
        bool wantsInline;
        std::uint64_t options;
        const char* page;
    };
    // In these cases tone rewrites go inline only on editable text that wants inline results; list
    // and table rewrites also need their own option bit, so a list with only kTables falls back to
    // ModelResponseView; proofread, summary and key-points rewrites show ModelResponseView; only
    // Mode::proofread shows ProofreadingView.
    const Case cases[] = {
        {"tone inline", Mode::rewrite(RewriteType::friendly), true, true, 0, "RewritingView"},
        {"tone, no inline wanted", Mode::rewrite(RewriteType::friendly), true, false, 0, "ModelResponseView"},
        {"tone on read-only text", Mode::rewrite(RewriteType::friendly), false, true, 0, "ModelResponseView"},
        {"list without lists", Mode::rewrite(RewriteType::list), true, true, NSPenloomResultOptions::kTables,
         "ModelResponseView"},
        {"list with lists", Mode::rewrite(RewriteType::list), true, true, NSPenloomResultOptions::kLists,
         "RewritingView"},
        {"list with lists, read-only", Mode::rewrite(RewriteType::list), false, true, NSPenloomResultOptions::kLists,
         "ModelResponseView"},
        {"table with tables", Mode::rewrite(RewriteType::table), true, true, NSPenloomResultOptions::kTables,
         "RewritingView"},
        {"table without tables", Mode::rewrite(RewriteType::table), true, true, NSPenloomResultOptions::kLists,
         "ModelResponseView"},
        {"proofread rewrite", Mode::rewrite(RewriteType::proofread), true, true, 28, "ModelResponseView"},
        {"summary", Mode::rewrite(RewriteType::summary), true, true, 28, "ModelResponseView"},
        {"key points", Mode::rewrite(RewriteType::keyPoints), true, true, 28, "ModelResponseView"},
        {"proofreading", Mode::proofread(), true, true, 0, "ProofreadingView"},
    };
    const char* pages[] = {"RewritingView", "ModelResponseView", "ProofreadingView"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = makeModel();
        made->requestedMode.set(c.mode);
        show(made, c.editable, c.wantsInline, c.options);
        // Every page is checked for every case, so a case passes only when its page is present and
        // the other two are absent; showsView matches a substring of node type names.
        for (const char* page : pages) EXPECT_EQ(showsView(page), std::string_view(page) == c.page) << page;
        // None of these pages carries the prompt field of the start page.
        EXPECT_FALSE(field());
    }
}

TEST_F(PenloomViewTest, CompositionShowsTheCompositionView) {
    auto made = makeModel();
    // The requested mode is set before show, so the panel's first build already shows composition.
    made->requestedMode.set(Mode::compose(CompositionMode::index()));
    show(made);
    EXPECT_TRUE(showsView("CompositionView"));
    for (const char* page : {"RewritingView", "ModelResponseView", "ProofreadingView"}) EXPECT_FALSE(showsView(page));
    // Composition still makes one readiness announcement, as the other pages do.
    EXPECT_EQ(callsTo(host::kNotifyServiceIsReady), 1u);
}

TEST_F(PenloomViewTest, PagesBelowCanNavigateDirectly) {
    show(makeModel());
    const viewdeck::NodeId inside = *field();
    // The action is read from the environment at the field's node, the value a page inside the
    // root panel receives.
    const auto navigate = graph->environment(inside).get<NavigationDestinationKey>();
    navigate(Mode::rewrite(RewriteType::concise));
    driver->settle();
    EXPECT_EQ(model->requestedMode.get(), Mode::rewrite(RewriteType::concise));
    // Unlike a tap on the start panel, the action sets requestedMode itself: modeToTransitionTo
    // stays at the start page and the host gets no transient close.
    EXPECT_EQ(model->modeToTransitionTo, Mode::index());
    EXPECT_TRUE(transientCloses().empty()) << "a direct switch, without the host";
    EXPECT_TRUE(showsView("RewritingView"));
}

TEST_F(PenloomViewTest, DisappearingEmptiesTheAttachments) {
    show(makeModel());
    // The path does not exist; only the attachment's presence in the list matters.
    const Attachment leftOver("/nonexistent/left-over.pdf", AttachmentType::file(), "left-over");
    model->compositionModel->attachmentManager->attachments.set({leftOver});
    // Destroying the graph tears the panel down, and that alone is expected to empty the
    // attachment list.
    graph.reset();
    EXPECT_TRUE(model->compositionModel->attachmentManager->attachments.get().empty());
}

class HandoffTest : public PenloomViewTest {
protected:
    // Keeps the host's alert calls in the order they were made; host->clear() empties the
    // recording between cases.
    std::vector<testing::RecordedCall> alerts() const {
        std::vector<testing::RecordedCall> found;
        for (const testing::RecordedCall& call : host->calls()) {
            if (call.selector == host::kShowAlertWithTitle) found.push_back(call);
        }
        return found;
    }
};

TEST_F(HandoffTest, AFailedRequestIsOfferedToCompositionOnlyOnItsWayToActive) {
    struct Case {
        const char* name;
        Mode mode;
        bool rewriting;
    };
    // One case drives the rewriting model with an open-ended instruction, the other the
    // proofreading model.
    for (const Case& c : {Case{"rewrite", Mode::rewrite(RewriteType::openEnded, "x"), true},
                          Case{"proofreading", Mode::proofread(), false}}) {
        SCOPED_TRACE(c.name);
        host->clear();
        auto made = makeModel();
        made->requestedMode.set(c.mode);
        show(made);
        // The cast gives both branches of the conditional the same HandoffSupport type, through
        // which handoffState is set.
        const std::shared_ptr<HandoffSupport> tool =
            c.rewriting ? std::static_pointer_cast<HandoffSupport>(model->rewritingModel) : model->proofreadingModel;

        // The change into active is what raises the composition alert, exactly once.
        tool->handoffState.set(HandoffState::active);
        driver->settle();
        ASSERT_EQ(alerts().size(), 1u);
        const std::string provider = partnerLLMDisplayName();
        // The expected secondText carries the message and the button title on either side of a
        // bar, both naming the partner model's display name.
        EXPECT_EQ(alerts()[0].text, "Compose with " + provider);
        EXPECT_EQ(alerts()[0].secondText, "Penloom would like to compose using " + provider + ".|Use " + provider);

        // Active again without an inactive between, and the way back to inactive: no alert.
        tool->handoffState.set(HandoffState::active);
        driver->settle();
        tool->handoffState.set(HandoffState::inactive);
        driver->settle();
        EXPECT_EQ(alerts().size(), 1u);
    }
}

TEST_F(HandoffTest, TheAlertIsSkippedForAHostWithoutIt) {
    // The host now lacks the alert selector, so the handoff has no alert to show.
    host->removeOptionalSelector(host::kShowAlertWithTitle);
    auto made = makeModel();
    made->requestedMode.set(Mode::rewrite(RewriteType::concise));
    show(made);
    model->rewritingModel->handoffState.set(HandoffState::active);
    driver->settle();
    EXPECT_TRUE(alerts().empty());
    // With no alert there is also no button action, so nothing can start the handoff.
    EXPECT_TRUE(host->buttonActions.empty());
}

TEST_F(HandoffTest, TheAlertButtonDetachesTheToolAndOpensComposition) {
    auto made = makeModel();
    const Mode failed = Mode::rewrite(RewriteType::openEnded, "x");
    made->requestedMode.set(failed);
    show(made);
    // The composition model gets an analytics instance before the handoff; a HandoffStarted signal
    // is expected among the recorded ones afterwards.
    model->compositionModel->analyticsInstance.set(std::make_shared<PenloomAnalytics>(std::nullopt));
    const Attachment leftOver("/nonexistent/left-over.pdf", AttachmentType::file(), "left-over");
    model->compositionModel->attachmentManager->attachments.set({leftOver});

    model->rewritingModel->handoffState.set(HandoffState::active);
    driver->settle();
    ASSERT_EQ(host->buttonActions.size(), 1u);
    // Clearing drops the alert call, so the checks below see only what the button action does;
    // buttonActions survives the clear, since its first entry is invoked afterwards.
    host->clear();
    host->buttonActions[0]();
    driver->settle();

    // penloomDelegate is a weak reference; expired means the rewriting model no longer reaches the
    // host.
    EXPECT_TRUE(model->rewritingModel->penloomDelegate.expired()) << "the failed tool no longer talks to the host";
    EXPECT_TRUE(model->compositionModel->isHandoff.get());
    EXPECT_EQ(model->compositionModel->handoffOriginatorMode.get(), failed);
    // The failed rewrite's instruction "x" is passed into the composition mode, with true as
    // index's second argument where a start-panel tap passes false.
    EXPECT_EQ(model->requestedMode.get(), Mode::compose(CompositionMode::index("x", true)));
    EXPECT_TRUE(model->compositionModel->attachmentManager->attachments.get().empty());
    // The fixture cleared the recorded signals when it was built, so back() is the last signal
    // this test produced.
    const auto signals = platform::signalry::SGSignalAnalytics::recordedSignals();
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().name, "HandoffStarted");
    EXPECT_TRUE(transientCloses().empty()) << "composition opens without a transient close";
}

}  // namespace
}  // namespace penloom
