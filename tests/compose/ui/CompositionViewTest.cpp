// The composition view in the root panel: which page, footer and notice it
// shows, the inclusion policy a session starts with, what it tells the host
// about detaching the popover, and the enablement view while the feature is off.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/ui/CompositionView.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/panelo/Window.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using testing::CompositionPanelFixture;
namespace cognigate = platform::cognigate;
namespace viewdeck = platform::viewdeck;

class CompositionViewTest : public CompositionPanelFixture {
protected:
    // Clears the partner availability override, so a region block set by a test does not reach
    // later tests.
    ~CompositionViewTest() override { cognigate::CognigateAvailability::setPartner(std::nullopt); }

    // How the panel opens: its mode, the tool that handed over, and the host.
    struct Opening {
        // Used only as the trace label of a case.
        const char* name;
        CompositionMode mode;
        // The mode of the tool that handed over, or none when the panel was opened directly.
        std::optional<Mode> handoffOrigin;
        bool inlineHost;
    };
    // The host is always editable here; only the inline flag varies.
    void open(const Opening& opening) {
        showComposition(opening.mode, true, opening.inlineHost,
                        [&opening](CompositionModel& model) { model.handoffOriginatorMode.set(opening.handoffOrigin); });
    }

    // A host document with the caret after its text.
    static std::shared_ptr<platform::penloom_host::PLContext> dearSam() {
        // The caret sits at offset 9, the end of the nine-character text, with zero length, so
        // nothing is selected.
        return std::make_shared<platform::penloom_host::PLContext>(
            platform::basalis::AttributedString(std::string_view("Dear Sam,")), platform::basalis::TextRange{9, 0});
    }

    // Counts ResultsRequested signals recorded since the last clear; each one marks a request that
    // started.
    static std::size_t requestsStarted() {
        std::size_t count = 0;
        for (const auto& signal : platform::signalry::SGSignalAnalytics::recordedSignals()) {
            count += signal.name == "ResultsRequested" ? 1 : 0;
        }
        return count;
    }

    // Blocks the partner for the current region, the state the notice and fade tests check.
    static void disableForRegion() {
        cognigate::CognigateAvailability::setPartner(cognigate::PartnerAvailability{
            cognigate::RestrictionInfo{{cognigate::RestrictionReason::useCaseDoesNotAllowCurrentIPCountryCode}}});
    }
};

TEST_F(CompositionViewTest, PageFooterAndStartFollowTheModeTheHandOffAndTheHost) {
    struct Case {
        Opening opening;
        const char* page;
        const char* footer;
        bool startsRequest;
    };
    const Mode openEnded = Mode::rewrite(RewriteType::openEnded, std::string("Make it rhyme"));
    // No prompt or an empty one stays on the prompt page with no request; a real prompt starts
    // one, on the confirm page inline or the response page otherwise; an open-ended hand-off waits
    // for input but proofreading starts at once; confirm mode starts nothing, and off an inline
    // host uses the response footer.
    const Case cases[] = {
        {{"no prompt", CompositionMode::index(), std::nullopt, true}, "CompositionIndexView", "CompositionFooterView",
         false},
        {{"empty prompt", CompositionMode::index(std::string()), std::nullopt, true}, "CompositionIndexView",
         "CompositionFooterView", false},
        {{"prompt, inline", CompositionMode::index(std::string("A note to Sam")), std::nullopt, true},
         "CompositionConfirmView", "CompositionFooterView", true},
        {{"prompt, not inline", CompositionMode::index(std::string("A note to Sam")), std::nullopt, false},
         "CompositionResponseView", "CompositionFooterView", true},
        {{"open-ended hand-off", CompositionMode::index(std::nullopt, true), openEnded, true}, "CompositionIndexView",
         "CompositionFooterView", false},
        {{"proofreading hand-off", CompositionMode::index(std::nullopt, true), Mode::proofread(), true},
         "CompositionConfirmView", "CompositionFooterView", true},
        {{"confirm, inline", CompositionMode::confirm(), std::nullopt, true}, "CompositionConfirmView",
         "CompositionFooterView", false},
        {{"confirm, not inline", CompositionMode::confirm(), std::nullopt, false}, "CompositionResponseView",
         "CompositionResponseFooterView", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening.name);
        // Signals and stored replies are cleared per case, so the count and the replies answered
        // are this case's alone.
        platform::signalry::SGSignalAnalytics::clearRecordedSignals();
        host->pendingContextReplies.clear();
        open(c.opening);
        EXPECT_TRUE(showsView(c.page));
        EXPECT_TRUE(showsView(c.footer));
        // The prompt page opens a session too; only the start task goes on to a request.
        for (const auto& reply : host->pendingContextReplies) reply({dearSam()});
        driver->settle();
        EXPECT_EQ(requestsStarted(), c.startsRequest ? 1u : 0u);
    }
}

// A panel opened with a prompt (or a hand-off) runs its first request on the
// result page; once the draft is in, the panel is on the result mode, so the
// draft can be stepped back from, rewritten and, off an inline host, copied.
TEST_F(CompositionViewTest, APanelOpenedWithAPromptMovesOnToTheResultModeOnceTheDraftIsIn) {
    const Opening openings[] = {
        {"prompt, inline", CompositionMode::index(std::string("A note to Sam")), std::nullopt, true},
        {"prompt, not inline", CompositionMode::index(std::string("A note to Sam")), std::nullopt, false},
        {"proofreading hand-off, not inline", CompositionMode::index(std::nullopt, true), Mode::proofread(), false},
    };
    // Contexts are answered and completions called at once, so the first request runs to its end
    // without the test stepping in.
    host->answerContextsWith({dearSam()});
    host->callCompletionsAtOnce(true);
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        // The earlier case's panel ends its own session when it goes.
        driver.reset();
        graph.reset();
        host->clear();
        platform::signalry::SGSignalAnalytics::clearRecordedSignals();
        open(opening);
        // Waits up to 20 seconds for the mode to become confirm; if it never does, the case stops
        // here.
        ASSERT_TRUE(platform::dispatch::runUntil(
            [this] { return model->requestedMode.get() == Mode::compose(CompositionMode::confirm()); },
            std::chrono::seconds(20)));
        driver->settle();
        EXPECT_TRUE(composition->resultAttributedString.get().has_value());
        if (opening.inlineHost) {
            EXPECT_TRUE(showsView("CompositionConfirmView"));
            EXPECT_TRUE(showsView("CompositionFooterView"));
            // Rewrite is found by its accessibility label rather than shown text.
            EXPECT_TRUE(driver->isEnabled(*driver->findLabel("Rewrite")));
            // The draft is selected in the document now, but the policy the
            // session started with (no selection: all text) stays, unreported.
            EXPECT_GT(composition->selectedWordCount.get(), 0);
            EXPECT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::allText);
            EXPECT_EQ(policyReports(), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(showsView("CompositionResponseView"));
            EXPECT_TRUE(showsView("CompositionResponseFooterView"));
            EXPECT_TRUE(driver->findText("Copy"));
        }
        // The page stayed: the session goes on.
        EXPECT_EQ(callsTo(platform::penloom_host::kDidEndPenloomSession), 0u);
    }
}

TEST_F(CompositionViewTest, NoticeIsOfflineBeforeRegionAndThePromptPageFadesWhenTheRegionIsBlocked) {
    struct Case {
        bool online;
        bool regionBlocked;
        std::optional<std::string> notice;
        bool fieldEnabled;
    };
    const std::string provider = partnerLLMDisplayName();
    const std::string offline = "To compose with " + provider + ", connect to the internet.";
    const std::string region = provider + " isn’t available in this region.";
    // Offline wins over the region block when both hold; in every case but the first the field is
    // disabled.
    for (const Case& c : {Case{true, false, std::nullopt, true}, Case{false, false, offline, false},
                          Case{true, true, region, false}, Case{false, true, offline, false}}) {
        SCOPED_TRACE(::testing::Message() << "online " << c.online << ", region blocked " << c.regionBlocked);
        // The block is set before the panel is shown and cleared at the end of each round.
        if (c.regionBlocked) disableForRegion();
        showComposition(CompositionMode::index());
        // The network flag is changed after the panel is up, so the notice must follow the change.
        model->networkAvailable.set(c.online);
        driver->settle();
        EXPECT_EQ(driver->findText(offline).has_value(), c.notice == offline);
        EXPECT_EQ(driver->findText(region).has_value(), c.notice == region);
        EXPECT_EQ(driver->isEnabled(*field()), c.fieldEnabled);
        cognigate::CognigateAvailability::setPartner(std::nullopt);
    }
    disableForRegion();
    showComposition(CompositionMode::index());
    // Walks from the field up through its parents and returns the first opacity found, or 1.0 if
    // none.
    const auto faded = [this] {
        for (std::optional<NodeId> at = field(); at; at = graph->parent(*at)) {
            if (const auto* opacity = driver->node(*at).firstModifier<viewdeck::mod::Opacity>()) return opacity->value;
        }
        return 1.0;
    };
    EXPECT_EQ(faded(), 0.3);
}

TEST_F(CompositionViewTest, DefaultInclusionPolicyFollowsTheSelectionUnlessAnotherToolHandedOver) {
    struct Case {
        std::optional<Mode> handoffOrigin;
        int selectedWords;
        InclusionPolicy expected;
    };
    const Mode openEnded = Mode::rewrite(RewriteType::openEnded, std::string("Shorter"));
    // Without a hand-off, selected words give selectedText and none give allText; an open-ended
    // rewrite hand-off follows the same rule, while proofreading gives allText despite a
    // selection.
    for (const Case& c : {Case{std::nullopt, 3, InclusionPolicy::selectedText}, Case{std::nullopt, 0, InclusionPolicy::allText},
                          Case{openEnded, 3, InclusionPolicy::selectedText}, Case{Mode::proofread(), 3, InclusionPolicy::allText},
                          Case{Mode::rewrite(RewriteType::friendly), 0, InclusionPolicy::allText}}) {
        SCOPED_TRACE(::testing::Message() << "selected words " << c.selectedWords);
        showComposition(CompositionMode::index(), true, true, [&c](CompositionModel& model) {
            model.handoffOriginatorMode.set(c.handoffOrigin);
            model.selectedWordCount.set(c.selectedWords);
            // The model starts on the opposite policy, so the check passes only if the view puts
            // in the default.
            model.inclusionPolicy.set(c.expected == InclusionPolicy::allText ? InclusionPolicy::selectedText
                                                                             : InclusionPolicy::allText);
        });
        EXPECT_EQ(composition->inclusionPolicy.get(), c.expected);
    }
}

// The mend: the default goes in once per session; typing rebuilds the view
// but never puts back a policy the user changed.
TEST_F(CompositionViewTest, APickedPolicySurvivesTypingAndOnlyTheUsersChangeIsReported) {
    // A proofreading hand-off with 4 of 40 words selected starts on allText; signals are cleared
    // after the start so that only later reports count.
    showComposition(CompositionMode::index(std::nullopt, true), true, true, [](CompositionModel& model) {
        model.handoffOriginatorMode.set(Mode::proofread());
        model.selectedWordCount.set(4);
        model.allWordCount.set(40);
    });
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    ASSERT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::allText);

    // Picks the selected-text option, whose title carries the count of 4 words, from the picker
    // showing Include All Text.
    ASSERT_TRUE(driver->pick("Include All Text", "Selected Text (4 words)"));
    driver->settle();
    // Two typing rounds each rebuild the view; the picked policy must survive both.
    ASSERT_TRUE(driver->type(*field(), "A thank-you note"));
    driver->settle();
    ASSERT_TRUE(driver->type(*field(), " for the team"));
    driver->settle();
    EXPECT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::selectedText);
    EXPECT_TRUE(driver->findText("4 words"));

    // Only the user's pick is reported, once.
    EXPECT_EQ(policyReports(), std::vector<std::string>{"SelectedText"});
}

// Mend: a first request that fails leaves the panel on the mode it opened with.
TEST_F(CompositionViewTest, AFailedFirstRequestDoesNotMoveOnToTheResultMode) {
    // Every context request is answered with none, so the first request ends in the model's error.
    host->answerContextsWith({});
    host->callCompletionsAtOnce(true);
    const CompositionMode opening = CompositionMode::index(std::string("A note to Sam"));
    open({"prompt", opening, std::nullopt, true});
    // Waits for the error, then runs until idle so any pending mode change has run before the
    // check.
    ASSERT_TRUE(platform::dispatch::runUntil([this] { return composition->error().has_value(); }));
    platform::dispatch::runUntilIdle();
    EXPECT_EQ(model->requestedMode.get(), Mode::compose(opening));
}

// Mend: the default policy a session starts with is no change of the person's.
TEST_F(CompositionViewTest, TheDefaultPolicyOfANewSessionIsNotReported) {
    // Signals are cleared before the panel opens, so a report from the session start would be
    // counted.
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    host->answerContextsWith({std::make_shared<platform::penloom_host::PLContext>(
        platform::basalis::AttributedString(std::string_view("Dear Sam, see you soon")),
        platform::basalis::TextRange{0, 9})});
    showComposition(CompositionMode::index());
    // Waits until the session exists, the point where the default policy is set.
    ASSERT_TRUE(platform::dispatch::runUntil([this] { return composition->session.get().has_value(); }));
    driver->settle();
    EXPECT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::selectedText);
    EXPECT_EQ(policyReports(), std::vector<std::string>{});
}

TEST_F(CompositionViewTest, DetachOnFocusLossFollowsPromptAndAttachmentsEachOnItsOwn) {
    showComposition(CompositionMode::index());
    // Nothing is sent while prompt and attachments are both empty.
    EXPECT_TRUE(detachFlags().empty());

    ASSERT_TRUE(driver->type(*field(), "W"));
    driver->settle();
    // The first character sends true; more typing into a non-empty prompt sends nothing more.
    EXPECT_EQ(detachFlags(), std::vector<bool>{true});
    ASSERT_TRUE(driver->type(*field(), "rite a poem"));
    driver->settle();
    EXPECT_EQ(detachFlags(), std::vector<bool>{true});

    Attachment file(::testing::TempDir() + "notes.txt", AttachmentType::file(), "notes");
    composition->attachmentManager->attachments.set({file});
    driver->settle();
    // Adding an attachment sends true again, separately from the prompt.
    EXPECT_EQ(detachFlags(), (std::vector<bool>{true, true}));
    // Removing the last attachment says NO although the prompt holds text.
    composition->attachmentManager->attachments.set({});
    driver->settle();
    EXPECT_EQ(detachFlags(), (std::vector<bool>{true, true, false}));

    composition->prompt.set("");
    driver->settle();
    // Clearing the prompt sends its own false, even though the attachments already sent false.
    EXPECT_EQ(detachFlags(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(CompositionViewTest, GeneratingTurnsTheTextAnimationOnAndADragDetachesThePopover) {
    showComposition(CompositionMode::confirm());
    // The UI manager is read from the environment at the field, the same object the views use.
    const auto manager = graph->environment(*field()).object<CommonUIManager>();
    composition->state.set(CompositionModel::State::inflight);
    driver->settle();
    EXPECT_TRUE(manager->listeningToModel.get());
    composition->state.set(CompositionModel::State::ready);
    driver->settle();
    EXPECT_FALSE(manager->listeningToModel.get());

    // A 40-point sideways drag on the field must ask the host at least once to detach the popover.
    ASSERT_TRUE(driver->drag(*field(), {0, 0}, {40, 0}));
    EXPECT_GE(callsTo(platform::penloom_host::kDetachPopover), 1u);
}

// While a request waits for facts, an inline host shows the open form under
// the page with Ignore and Send in place of the footer; placeholders of a
// finished draft are offered in the confirm page's collapsible form instead.
TEST_F(CompositionViewTest, TheSlotFormShowsWhileTheModelAsksForFactsOfAnInlineHost) {
    const std::string header = partnerLLMDisplayName() + " is requesting additional details";
    // A single short-text slot with no answer yet.
    const Slot date{.name = "Date", .query = "When is it?", .dataType = SlotDataType::shortText, .response = "",
                    .synthesizedAnswerResults = {}};
    struct Case {
        const char* name;
        bool inlineHost;
        bool online;
        CompositionModel::State state;
        bool openForm;
        bool slotFooter;
        bool collapsibleForm;
    };
    // The open form needs an inline, online host with a request in flight; the slot footer shows
    // inline while in flight even offline; a non-inline host shows neither; a ready draft shows
    // only the collapsible form.
    const Case cases[] = {
        {"waiting, inline", true, true, CompositionModel::State::inflight, true, true, false},
        {"waiting, inline, offline", true, false, CompositionModel::State::inflight, false, true, false},
        {"waiting, not inline", false, true, CompositionModel::State::inflight, false, false, false},
        {"placeholders of a finished draft", true, true, CompositionModel::State::ready, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showComposition(CompositionMode::confirm(), true, c.inlineHost, [&](CompositionModel& model) {
            model.refinements.set({"Make it shorter"});
            model.state.set(c.state);
        });
        // Network and slots are set after the panel is up, so the page must react to them.
        model->networkAvailable.set(c.online);
        composition->slots.set({date});
        driver->settle();
        EXPECT_EQ(driver->findText(header).has_value(), c.openForm);
        // The row for "Date" is the only text field: the refine field is a platform view.
        EXPECT_EQ(driver->findKind(NodeKind::textField).has_value(), c.openForm);
        EXPECT_EQ(showsView("SlotFooterView"), c.slotFooter);
        EXPECT_EQ(driver->findText("Send").has_value(), c.slotFooter);
        // The main footer shows only on an inline host and only when the slot footer does not
        // replace it.
        EXPECT_EQ(showsView("CompositionFooterView"), c.inlineHost && !c.slotFooter);
        EXPECT_EQ(driver->findText("Provide Details").has_value(), c.collapsibleForm);
    }
}

TEST_F(CompositionViewTest, FeatureOffShowsEnablementWhichAHandOffOpensAtOnceAndAKeyWindowRefreshes) {
    // The feature stays off for every case; the fixture's destructor turns it back on.
    platform::aidwell::AidwellSettingsUserDefaults::setEnabled(false);
    struct Case {
        CompositionMode mode;
        bool opensOnboarding;
    };
    // Only the hand-off opens the onboarding window; the other modes just show the enablement
    // view.
    for (const Case& c : {Case{CompositionMode::index(std::nullopt, true), true}, Case{CompositionMode::index(), false},
                          Case{CompositionMode::confirm(), false}}) {
        // The shared application is reset per case, so the window count is this case's alone.
        platform::panelo::Application::shared().reset();
        // refreshFeatureEnabled makes the model read the disabled setting before the panel is
        // shown.
        showComposition(c.mode, true, true, [](CompositionModel& model) { model.refreshFeatureEnabled(); });
        EXPECT_TRUE(showsView("CompositionEnablementView"));
        EXPECT_FALSE(field());
        EXPECT_FALSE(showsView("CompositionFooterView"));
        EXPECT_EQ(platform::panelo::Application::shared().windowsMenuItems().size(), c.opensOnboarding ? 1u : 0u);
    }

    // Enabled in another window: the panel's pages come back when a window becomes key.
    platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
    auto other = std::make_shared<platform::panelo::Window>();
    // Another window becoming key makes the panel read the setting again; the last panel opened on
    // confirm, so its confirm page returns.
    platform::panelo::Application::shared().windowDidBecomeKey(other);
    driver->settle();
    EXPECT_FALSE(showsView("CompositionEnablementView"));
    EXPECT_TRUE(showsView("CompositionConfirmView"));
}

}  // namespace
}  // namespace penloom
