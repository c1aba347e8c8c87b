// The response page driven as a person would: the run it starts and streams,
// Replace and Copy with what they hand the host, the page title, table
// layout, the input and output warnings, the end when the page goes away,
// and its size.
#include "review/ModelResponseView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panel/RichTextView.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/FeatureFlags.h"
#include "tests/review/ViewTestSupport.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace flagbook = platform::flagbook;
namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;
using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

// Drives the rewrite response page through a view driver, against the scripted engine and
// recording host that the ViewTest base provides. Each test shows the page over one model and
// context and lets the run finish or stay held open. It then inspects the rendered nodes, the host
// selectors that were called and the accepted results that were recorded. The two strings are the
// exact texts of the input and output warnings the page shows.
constexpr const char* kInputWarning = "Penloom aren’t designed to work with this type of content.";
constexpr const char* kOutputWarning = "Review the rewritten text carefully to make sure it’s what you want.";

// Records the interaction types of accepted results; nothing else.
class AcceptanceRecorder final : public PenloomAnalyticsProtocol {
public:
    std::vector<std::string> accepted;

    void reportResultsAccepted(std::string_view interactionType) override { accepted.emplace_back(interactionType); }
    void reportButtonTapped(std::string_view) override {}
    void reportInclusionPolicyChanged(InclusionPolicy) override {}
    void reportSuggestionChosen(std::optional<std::string>, std::optional<std::vector<std::string>>) override {}
    void reportAttachmentsModified(std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::string>) override {}
    void reportSlotFormShown(const std::vector<Slot>&) override {}
    void reportSlotFormCompleted(bool, const std::vector<Slot>&) override {}
    void reportResultsRequested(const Mode&, std::optional<std::string>, std::optional<std::string>,
                                std::optional<InclusionPolicy>) override {}
    void reportActionSelected(const Mode&, const std::optional<host::PLContextList>&, bool) override {}
    void reportResultsGenerated(const ResultOptions&, const Mode&, Warnings) override {}
    void reportResultsGenerated(const std::string&, const Mode&, Warnings, std::optional<std::string>,
                                std::optional<std::string>, std::optional<basalis::PlainValue>,
                                std::optional<basalis::PlainValue>) override {}
    void reportResultsFailed(std::exception_ptr, const Mode&) override {}
    void reportHandoffRequested(const std::string&, const Mode&) override {}
    void reportHandoffStarted() override {}
};

class ModelResponseViewTest : public testing::ViewTest {
protected:
    // Centralized feedback starts off, so the footer strip only appears in the test that turns it
    // on. The host answers every context request with this test's single context.
    void SetUp() override {
        ViewTest::SetUp();
        flagbook::setTestOverride(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback), false);
        host->answerContextsWith({context});
        model->wantsInlineEditing.set(false);
        model->analyticsInstance.set(analytics);
    }

    // Each call builds a fresh view graph and driver over the same model, so state left on the
    // model by an earlier page carries over.
    void show(const Mode& mode, bool inViewService = true) {
        model->mode.set(mode);
        EnvironmentValues environment = panelEnvironment(inViewService);
        environment.setObject(manager);
        graph.emplace(ModelResponseView(model), environment);
        driver.emplace(*graph);
    }
    // A page shown again starts a run of its own: wait for that one, not the
    // finished run the model still holds from before.
    void showAfterRun(const Mode& mode, bool inViewService = true) {
        model->task.set(std::nullopt);
        show(mode, inViewService);
        waitForRun();
    }
    void waitForRun() {
        // A run counts as done only when the task has finished and processing is off; settle then
        // brings the nodes up to date.
        waitFor([&] { return model->task.get() && model->task.get()->isFinished() && !model->processing.get(); });
        driver->settle();
    }
    // Shows the page with the rewrite stream held open and the model processing.
    void showWhileProcessing(const Mode& mode) {
        // A held script keeps the engine's rewrite stream open. Each such show adds one stream to
        // heldRewrites, which the test can feed and finish later.
        testing::ScriptedRephraserEngine::RewriteScript held;
        held.hold = true;
        engine->scriptRewrite(held);
        show(mode);
        waitFor([&] { return !engine->heldRewrites.empty(); });
        driver->settle();
    }
    void close() {
        // The driver was built over the graph, so it is dropped first. Running until idle lets any
        // work scheduled by the page's teardown finish before the next step.
        driver.reset();
        graph.reset();
        platform::dispatch::runUntilIdle();
    }

    bool shows(std::string_view text) { return driver->findText(text).has_value(); }
    bool enabled(std::string_view text) { return driver->isEnabled(*driver->findText(text)); }
    // The page's outer stack.
    const Node& page() { return driver->node(*driver->findKind(NodeKind::vstack)); }

    // Range {0, 33} spans the whole 33-unit text.
    std::shared_ptr<host::PLContext> context = std::make_shared<host::PLContext>(
        basalis::AttributedString("Please send the report by friday."), basalis::TextRange{0, 33});
    std::shared_ptr<RewritingModel> model = std::make_shared<RewritingModel>(Mode::rewrite(RewriteType::friendly), host);
    std::shared_ptr<AcceptanceRecorder> analytics = std::make_shared<AcceptanceRecorder>();
    std::shared_ptr<CommonUIManager> manager = std::make_shared<CommonUIManager>();
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

TEST_F(ModelResponseViewTest, AnEditableTextOffersReplaceThenCopyAndAnotherOnlyCopy) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    EXPECT_TRUE(model->resultAttributedString.get());
    ASSERT_EQ(callsOf(host::kWillBeginPenloomSession).size(), 1u);
    EXPECT_FALSE(callsOf(host::kWillBeginPenloomSession).front().session) << "the page holds no host session";
    EXPECT_TRUE(callsOf(host::kCompositionSessionDidReceiveText).empty());
    const std::string page = driver->render();
    ASSERT_NE(page.find("Replace"), std::string::npos);
    EXPECT_LT(page.find("Replace"), page.find("Copy"));
    close();

    // A second page over the same model, this time for content that cannot be edited.
    model->isForEditableContent.set(false);
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    EXPECT_FALSE(shows("Replace"));
    EXPECT_TRUE(shows("Copy"));
}

TEST_F(ModelResponseViewTest, CopyAndReplaceWaitForTheResultAndTheManagerListensMeanwhile) {
    showWhileProcessing(Mode::rewrite(RewriteType::friendly));
    EXPECT_FALSE(enabled("Replace"));
    EXPECT_FALSE(enabled("Copy"));
    EXPECT_TRUE(manager->listeningToModel.get());

    // Feeding and finishing the held stream completes the run. Only then do both buttons become
    // enabled and the manager stop listening to the model.
    engine->heldRewrites.front().yield({basalis::AttributedString("PLEASE"), basalis::TextRange{0, 33}, {}});
    engine->heldRewrites.front().finish();
    waitForRun();
    EXPECT_TRUE(enabled("Replace"));
    EXPECT_TRUE(enabled("Copy"));
    EXPECT_FALSE(manager->listeningToModel.get());
}

TEST_F(ModelResponseViewTest, AFailedRewriteKeepsCopyAndReplaceDisabled) {
    testing::ScriptedRephraserEngine::RewriteScript failing;
    // After this failure the model ends with an error, and the host is told through
    // kEndPenloomWithError exactly once.
    failing.failure = std::make_exception_ptr(rephraser::RephraserError(rephraser::RephraserErrorCode::insufficientText));
    engine->scriptRewrite(failing);
    show(Mode::rewrite(RewriteType::friendly));
    waitFor([&] { return model->error().has_value(); });
    driver->settle();
    EXPECT_FALSE(enabled("Replace"));
    EXPECT_FALSE(enabled("Copy"));
    EXPECT_EQ(callsOf(host::kEndPenloomWithError).size(), 1u);
}

TEST_F(ModelResponseViewTest, ReplaceAndCopyHandTheResultToTheHostAndEndTheTool) {
    // Replace runs inside the view service and Copy outside it. Only the Copy pass expects one
    // dismissal.
    struct Case {
        const char* button;
        std::string_view interaction;
        std::string_view selector;
        bool inViewService;
        int dismissals;
    };
    for (const Case& c : {Case{"Replace", "Replace", host::kReplaceSelectionWithText, true, 0},
                          Case{"Copy", "Copy", host::kCopyText, false, 1}}) {
        // The host and recorder are cleared before each pass, and the host again after the run, so
        // only the calls caused by the tap are compared.
        host->clear();
        analytics->accepted.clear();
        *dismissals = 0;
        showAfterRun(Mode::rewrite(RewriteType::friendly), c.inViewService);
        host->clear();
        ASSERT_TRUE(driver->tap(c.button));
        EXPECT_EQ(analytics->accepted, std::vector<std::string>{std::string(c.interaction)}) << c.button;
        // Each button calls its own selector first and then ends the tool, in that order.
        EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(c.selector), std::string(host::kEndPenloom)}))
            << c.button;
        // The first host call carries the model's result as plain text.
        EXPECT_EQ(host->calls().front().text, model->resultAttributedString.get()->plainString()) << c.button;
        EXPECT_EQ(*dismissals, c.dismissals) << c.button;
        close();
    }
}

TEST_F(ModelResponseViewTest, WithoutAResultCopyStillReportsAndEndsTheTool) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    // With the result removed after the run, tapping Copy still reports the acceptance and ends
    // the tool, but makes no copy call.
    model->resultAttributedString.set(std::nullopt);
    driver->settle();
    host->clear();
    ASSERT_TRUE(driver->tap("Copy"));
    EXPECT_EQ(analytics->accepted, std::vector<std::string>{"Copy"});
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kEndPenloom)});
}

TEST_F(ModelResponseViewTest, ThePageTitleIsTheOpenEndedInstructionsOrTheModesTitle) {
    for (const Mode& mode : {Mode::rewrite(RewriteType::openEnded, "make it shorter"),
                             Mode::rewrite(RewriteType::openEnded), Mode::rewrite(RewriteType::friendly)}) {
        show(mode);
        // The open-ended instructions win when present. The open-ended mode without instructions
        // and the friendly mode both fall back to the mode's localized title.
        const std::string expected = mode.asRewrite()->openEndedInstructions.value_or(mode.localizedTitle());
        EXPECT_TRUE(shows(expected)) << expected;
        close();
    }
}

TEST_F(ModelResponseViewTest, OnlyATableRewriteLaysTheRichTextOutAsATable) {
    for (const RewriteType type : {RewriteType::table, RewriteType::list, RewriteType::friendly}) {
        show(Mode::rewrite(type));
        // The rich text view is the page's platform view, and its representable is read directly.
        // Width 358 holds for every rewrite type.
        const Node& richText = driver->node(*driver->findKind(NodeKind::platformView));
        const auto* holder =
            dynamic_cast<const detail::TypedRepresentableHolder<RichTextView>*>(richText.representable.get());
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->value().isTable, type == RewriteType::table) << static_cast<int>(type);
        EXPECT_EQ(holder->value().width, 358);
        close();
    }
}

TEST_F(ModelResponseViewTest, TheResultIsMarkedAsTheModelsEntity) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    const Node& richText = driver->node(*driver->findKind(NodeKind::platformView));
    std::optional<std::string> marked;
    // The entity mark is an Other modifier named appEntity; its value joins a fixed prefix with
    // the model's entity id.
    for (const auto& other : richText.modifiersOf<platform::viewdeck::mod::Other>()) {
        if (other.name == "appEntity") marked = other.value;
    }
    EXPECT_EQ(marked, "Penloom Response " + model->entity.get().id().string());
    close();
}

TEST_F(ModelResponseViewTest, AFlaggedInputReplacesTheResultUntilContinueWithoutEndingTheModel) {
    // One pass continues from the page's own button, the other from the toolbar item.
    for (const bool fromToolbar : {false, true}) {
        // The flag is reset at the start of each pass so that the warning can show again.
        model->inputWarningDismissed.set(false);
        showWhileProcessing(Mode::rewrite(RewriteType::friendly));
        model->setWarnings(Warnings::inputContentWarning());
        driver->settle();
        EXPECT_TRUE(shows(kInputWarning));
        EXPECT_FALSE(shows("Copy"));
        const std::vector<NodeId> toolbar = driver->findAllKind(NodeKind::toolbarItem);
        ASSERT_EQ(toolbar.size(), 1u);
        EXPECT_EQ(driver->read(toolbar.front()), "Continue");

        // The run goes on behind the warning.
        engine->heldRewrites.back().yield({basalis::AttributedString("PLEASE"), basalis::TextRange{0, 33}, {}});
        // back() is the stream opened by this pass's show; the first pass's stream stays at the
        // front.
        engine->heldRewrites.back().finish();
        waitForRun();
        // Behind the warning the run is neither cancelled nor lost: its result is stored even
        // though the page hides it.
        EXPECT_FALSE(model->task.get()->wasCancelled());
        EXPECT_TRUE(model->resultAttributedString.get());

        // The toolbar item's first child is its button. After Continue the item remains but reads
        // empty.
        const NodeId toolbarButton = driver->node(toolbar.front()).children.front().nodeId;
        ASSERT_TRUE(driver->tap(fromToolbar ? toolbarButton : *driver->findText("Continue")));
        driver->settle();
        EXPECT_FALSE(shows(kInputWarning));
        EXPECT_TRUE(shows("Copy"));
        EXPECT_EQ(driver->read(driver->findAllKind(NodeKind::toolbarItem).front()), "");
        close();
    }
}

TEST_F(ModelResponseViewTest, AFlaggedOutputShowsTheReviewNoteUnderTheTitle) {
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    EXPECT_FALSE(shows(kOutputWarning));
    model->setWarnings(Warnings::outputContentWarning());
    driver->settle();
    const std::string page = driver->render();
    // The note appears only once the output warning is set, and it renders between the title and
    // the divider.
    const std::size_t note = page.find(kOutputWarning);
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(page.find(Mode::rewrite(RewriteType::friendly).localizedTitle()), note);
    EXPECT_LT(note, page.find("divider"));
}

TEST_F(ModelResponseViewTest, ThePageGoingAwayEndsTheModelRejectedWithoutTellingTheHost) {
    showWhileProcessing(Mode::rewrite(RewriteType::friendly));
    host->clear();
    // The page closes while the stream is still held open, so the result fed afterwards must not
    // reach the model.
    close();
    // A run still going would take this result.
    engine->heldRewrites.front().yield({basalis::AttributedString("PLEASE"), basalis::TextRange{0, 33}, {}});
    engine->heldRewrites.front().finish();
    waitFor([&] { return model->task.get()->isFinished(); });
    // A condition that is never true makes runUntil simply run the loop for 20 ms, which gives any
    // late work a chance to set a result or call the host.
    platform::dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_FALSE(model->resultAttributedString.get());
    // The host may receive other calls, but neither the end-of-session notice nor an end of the
    // tool.
    for (const auto& selector : host->selectors()) {
        EXPECT_NE(selector, host::kDidEndPenloomSession);
        EXPECT_NE(selector, host::kEndPenloom);
    }
}

TEST_F(ModelResponseViewTest, ThePageIs390WideAndBetween160And480High) {
    for (const bool lumawave : {false, true}) {
        flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), lumawave);
        show(Mode::rewrite(RewriteType::friendly));
        const Node& stack = page();
        // In both designs the outer stack has two frame modifiers, a 390 width and a 160 to 480
        // height, plus a fixed size. With lumawave on, the alignment becomes leading and the title
        // font becomes bold title3 instead of bold body.
        EXPECT_EQ(stack.alignment.horizontal, lumawave ? HorizontalAlignment::leading : HorizontalAlignment::center);
        const std::vector<mod::Frame> frames = stack.modifiersOf<mod::Frame>();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].width, 390);
        EXPECT_EQ(frames[1].minHeight, 160);
        EXPECT_EQ(frames[1].maxHeight, 480);
        EXPECT_TRUE(stack.firstModifier<mod::FixedSize>());
        const Node& title = driver->node(*driver->findText(Mode::rewrite(RewriteType::friendly).localizedTitle()));
        EXPECT_EQ(title.firstModifier<mod::SetFont>()->font,
                  lumawave ? Font::title3().bold() : Font::body().bold());
        close();
    }
}

TEST_F(ModelResponseViewTest, TheFooterFeedbackStripReportsTheResult) {
    // Turning centralized feedback on adds the footer strip. Tapping Report a Concern records an
    // event whose generated content is the result's plain text.
    flagbook::setTestOverride(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback), true);
    showAfterRun(Mode::rewrite(RewriteType::friendly));
    ASSERT_TRUE(driver->tap("Report a Concern"));
    driver->settle();
    const auto events = platform::reportdesk::ReportdeskRecord::recordedEvents();
    ASSERT_FALSE(events.empty());
    const auto& interaction = events.back().interaction;
    ASSERT_TRUE(interaction.generatedContent);
    EXPECT_EQ(*interaction.generatedContent->payload.asText(), model->resultAttributedString.get()->plainString());
}

}  // namespace
}  // namespace penloom
