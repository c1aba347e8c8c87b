// The start panel: which tools it offers and enables for the model's
// capabilities and composition's availability, what each tap asks of the
// host, the free-form instructions, and the sizes that follow the visual
// design flag and the availability warning.
#include <gtest/gtest.h>

#include "compose/engine/Attachment.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/signalry/SignalryConstants.h"
#include "platform/viewdeck/Measure.h"
#include "platform/viewdeck/Modifier.h"
#include "service/FeatureFlags.h"
#include "service/PenloomAnalytics.h"
#include "tests/panel/RootPanelFixture.h"

namespace penloom {
namespace {

namespace cognigate = platform::cognigate;
namespace viewdeck = platform::viewdeck;
using platform::flagbook::ScopedFeatureOverride;
using viewdeck::NodeKind;

// Both warnings are matched as written, brackets included.
constexpr const char* kOffline = "To use all Penloom capabilities, connect to the internet.";
constexpr const char* kNoStorage = "To download support for Penloom, free up storage on your [device] in Settings.";

class StartPanelTest : public testing::RootPanelFixture {
protected:
    // The override lives only in this constructor body, yet reading PanelMetrics::shared and the
    // shortcut padding here fixes their per-process values, so tests that later turn lumawave on
    // still get the classic constants.
    StartPanelTest() {
        // Panel-wide constants are read once per process: fix them at the flag's default.
        ScopedFeatureOverride off(Viewdeck(Viewdeck::lumawave), false);
        PanelMetrics::shared();
        PenloomView::kShortcutsLeadingPadding();
    }

    // The network flag is set after makeModel, which has already waited for the monitor's first
    // update, so that update cannot overwrite it.
    void showStartPanel(Availability availability = cognigate::Available{}, bool network = true,
                        bool editable = true, bool wantsInline = true) {
        auto made = makeModel(true, std::move(availability));
        made->networkAvailable.set(network);
        show(made, editable, wantsInline);
    }

    // value() throws when no node shows the text, so a missing item fails loudly instead of
    // reading as disabled.
    bool enabled(std::string_view text) { return driver->isEnabled(driver->find(text).value()); }
    // The label of the shortcut row showing `title`.
    const Node& row(std::string_view title) { return driver->node(ancestor(*driver->findText(title), NodeKind::label)); }
};

TEST_F(StartPanelTest, CapabilitiesEnableTheirToolsAndTheWarningSaysWhy) {
    struct Case {
        const char* name;
        Availability availability;
        bool network;
        bool onDeviceTools;
        bool networkTools;
        std::optional<std::string> warning;
    };
    // Offline disables the network tools and the field but keeps the on-device tools; a storage
    // restriction disables both groups.
    const Case cases[] = {
        {"everything", cognigate::Available{}, true, true, true, std::nullopt},
        {"offline", cognigate::Available{}, false, true, false, kOffline},
        {"restricted", cognigate::RestrictionInfo{{cognigate::RestrictionReason::shortOfStorage}}, true, false, false,
         kNoStorage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->clear();
        showStartPanel(c.availability, c.network);

        // The field's enabled state follows the network tools.
        EXPECT_EQ(fieldView().textField().isEnabled(), c.networkTools);
        for (const char* tool : {"Proofread", "Rewrite", "Friendly", "Professional", "Concise"}) {
            EXPECT_EQ(enabled(tool), c.onDeviceTools) << tool;
        }
        for (const char* tool : {"Summary", "Key Points", "List", "Table", "Compose\u2026"}) {
            EXPECT_EQ(enabled(tool), c.networkTools) << tool;
        }
        // A row's foreground colour mirrors its enabled state: label colour when enabled, the
        // disabled label colour otherwise.
        EXPECT_EQ(row("Friendly").firstModifier<viewdeck::mod::Foreground>()->color,
                  c.onDeviceTools ? PanelColor::label() : PanelColor::disabledLabel());
        EXPECT_EQ(row("Summary").firstModifier<viewdeck::mod::Foreground>()->color,
                  c.networkTools ? PanelColor::label() : PanelColor::disabledLabel());
        EXPECT_EQ(driver->findText(kOffline).has_value(), c.warning == kOffline);
        EXPECT_EQ(driver->findText(kNoStorage).has_value(), c.warning == kNoStorage);

        // A disabled item takes no tap.
        EXPECT_EQ(driver->tap("Summary"), c.networkTools);
        EXPECT_EQ(transientCloses().size(), c.networkTools ? 1u : 0u);
    }
}

TEST_F(StartPanelTest, ComposeIsOfferedOnlyWhenAvailableAndAllowed) {
    struct Case {
        const char* name;
        Availability compose;
        bool allowed;
        bool shown;
    };
    // Compose's availability is set under its own identifier, apart from the product's models, and
    // management can forbid it even when available.
    const Case cases[] = {
        {"available and allowed", cognigate::Available{}, true, true},
        {"models unavailable", cognigate::RestrictionInfo{{cognigate::RestrictionReason::assetIsNotReady}}, true,
         false},
        {"forbidden by management", cognigate::Available{}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cognigate::CognigateAvailability::setAvailability("penloom.compose", c.compose);
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(c.allowed);
        // Every case is offline, so the warning must show whether or not the Compose row does.
        showStartPanel(cognigate::Available{}, false);
        EXPECT_EQ(driver->findText("Compose\u2026").has_value(), c.shown);
        // The warning section follows whether or not Compose is there.
        EXPECT_TRUE(driver->findText(kOffline));
    }
}

TEST_F(StartPanelTest, EachTapAsksTheHostToReopenOnItsTool) {
    struct Case {
        const char* title;
        bool editable;
        bool wantsInline;
        Mode mode;
    };
    // Proofread opens the proofreading tool only on editable text that wants inline results;
    // otherwise it becomes a proofread rewrite. Rewrite maps to the magic rewrite.
    const Case cases[] = {
        {"Proofread", true, true, Mode::proofread()},
        {"Proofread", false, true, Mode::rewrite(RewriteType::proofread)},
        {"Proofread", true, false, Mode::rewrite(RewriteType::proofread)},
        {"Rewrite", true, true, Mode::rewrite(RewriteType::magic)},
        {"Friendly", true, true, Mode::rewrite(RewriteType::friendly)},
        {"Professional", true, true, Mode::rewrite(RewriteType::professional)},
        {"Concise", true, true, Mode::rewrite(RewriteType::concise)},
        {"Summary", true, true, Mode::rewrite(RewriteType::summary)},
        {"Key Points", true, true, Mode::rewrite(RewriteType::keyPoints)},
        {"List", true, true, Mode::rewrite(RewriteType::list)},
        {"Table", true, true, Mode::rewrite(RewriteType::table)},
        {"Compose\u2026", true, true, Mode::compose(CompositionMode::index(std::nullopt, false))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.editable ? " editable" : " read-only") +
                     (c.wantsInline ? " inline" : ""));
        host->clear();
        showStartPanel(cognigate::Available{}, true, c.editable, c.wantsInline);
        platform::oslog::LogCapture capture;

        ASSERT_TRUE(driver->tap(c.title));
        driver->settle();
        // The only transient close carries the requested tool of the case's mode.
        EXPECT_EQ(transientCloses(), std::vector<std::int64_t>{c.mode.requestedTool()});
        EXPECT_EQ(model->modeToTransitionTo, c.mode);
        // value() requires every mode here to have a signpost name.
        EXPECT_TRUE(logged(capture, "Begin signpost for " + std::string(c.mode.signpostName().value())));
        // The page changes only when the host reports its transient close.
        EXPECT_EQ(model->requestedMode.get(), Mode::index());
        EXPECT_TRUE(field());
    }
}

TEST_F(StartPanelTest, ComposeEmptiesTheAttachmentsAndReportsTheEntry) {
    showStartPanel();
    // An analytics instance is installed so that the entry signal can be recorded.
    model->compositionModel->analyticsInstance.set(std::make_shared<PenloomAnalytics>(std::nullopt));
    const Attachment leftOver("/nonexistent/left-over.pdf", AttachmentType::file(), "left-over");
    model->compositionModel->attachmentManager->attachments.set({leftOver});

    ASSERT_TRUE(driver->tap("Compose\u2026"));
    // The tap alone empties the list; no settle comes between.
    EXPECT_TRUE(model->compositionModel->attachmentManager->attachments.get().empty());
    bool reported = false;
    for (const auto& signal : platform::signalry::SGSignalAnalytics::recordedSignals()) {
        // Every recorded signal is scanned; one button-tap signal with a ComposeEntry interaction
        // type is enough.
        reported = reported || (signal.name == platform::signalry::SGSignalPenloomButtonTapped &&
                                signal.payload && (*signal.payload)["InteractionType"] == "ComposeEntry");
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(transientCloses(), std::vector<std::int64_t>{201});
}

TEST_F(StartPanelTest, WithoutAHostDelegateATapOnlyStoresTheMode) {
    auto made = makeModel();
    // The model's delegate is emptied after makeModel set it to the host.
    made->penloomDelegate.set({});
    show(made);
    platform::oslog::LogCapture capture;

    ASSERT_TRUE(driver->tap("Friendly"));
    driver->settle();
    EXPECT_EQ(model->modeToTransitionTo, Mode::rewrite(RewriteType::friendly));
    // The mode is stored and the signpost logged, but no call reaches the host and the start panel
    // stays.
    EXPECT_TRUE(logged(capture, "Begin signpost for ToneAdjustGeneration"));
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(field()) << "the start panel stays";
}

TEST_F(StartPanelTest, DescribedChangesStartAFreeFormRewriteAtOnce) {
    showStartPanel();

    // Submitting the empty field leaves the page unchanged.
    ASSERT_TRUE(driver->submit(*field()));
    driver->settle();
    EXPECT_EQ(model->requestedMode.get(), Mode::index()) << "an empty field submits nothing";

    ASSERT_TRUE(driver->type(*field(), "Make it formal"));
    driver->settle();
    ASSERT_TRUE(driver->submit(*field()));
    driver->settle();
    // The typed text becomes the open-ended instruction and requestedMode changes at once, without
    // going through the host.
    EXPECT_EQ(model->requestedMode.get(), Mode::rewrite(RewriteType::openEnded, "Make it formal"));
    EXPECT_EQ(model->modeToTransitionTo, Mode::index());
    EXPECT_TRUE(transientCloses().empty()) << "no transient close";
    EXPECT_FALSE(field()) << "the rewrite page replaces the start panel";

    // Back on the start panel the field is empty again.
    model->requestedMode.set(Mode::index());
    driver->settle();
    EXPECT_EQ(fieldView().textField().stringValue(), "");
}

TEST_F(StartPanelTest, SizesFollowTheVisualDesignFlagAndTheWarning) {
    struct Case {
        bool lumawave;
        double stackSpacing;
        double rowSpacing;
        double gap;
        bool firstDividerTopPadding;
    };
    // Classic keeps 11 for stack spacing, row spacing and gap; lumawave uses 5, 10 and 10 and adds
    // a top padding to the first divider.
    for (const Case& c : {Case{false, 11, 11, 11, false}, Case{true, 5, 10, 10, true}}) {
        SCOPED_TRACE(c.lumawave ? "lumawave" : "classic");
        ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), c.lumawave);
        std::optional<double> heightWithoutWarning;
        // The online pass runs first because the offline pass compares against the height it
        // stores.
        for (bool network : {true, false}) {
            showStartPanel(cognigate::Available{}, network);
            const viewdeck::NodeId fieldId = *field();
            // These lookups are positional: the field's parent is the top block, whose parent is
            // the stack, and the button row is the second child of the top block's second child,
            // so changes to that nesting break them.
            const Node& topBlock = driver->node(*graph->parent(fieldId));
            const Node& stack = driver->node(*graph->parent(topBlock.nodeId));
            EXPECT_EQ(stack.spacing, c.stackSpacing);
            const Node& buttons = topBlock.children.at(1).children.at(1);
            EXPECT_EQ(buttons.spacing, c.rowSpacing);

            const double height = topBlock.firstModifier<viewdeck::mod::Frame>()->height.value();
            const auto offset = driver->node(fieldId).firstModifier<viewdeck::mod::Offset>();
            // The top block is as tall as the measured field and row with the gap between.
            const double fieldHeight = viewdeck::measure(*graph, topBlock.children.at(0), {}).height;
            const double rowHeight = viewdeck::measure(*graph, buttons, {}).height;
            ASSERT_GT(fieldHeight, 0);
            ASSERT_GT(rowHeight, 0);
            if (network) {
                // The block height is the field's and the row's measured heights plus the gap, 11
                // in classic.
                EXPECT_EQ(height, fieldHeight + c.gap + rowHeight) << "no warning";
                EXPECT_EQ(offset->y, -0.5);
                heightWithoutWarning = height;
            } else {
                // The warning adds 10 to the block and moves the field's offset from -0.5 to 9.5,
                // by the same 10.
                EXPECT_EQ(height, *heightWithoutWarning + 10) << "the warning makes room";
                EXPECT_EQ(offset->y, 9.5);
            }

            // The list reaches past the panel inset; its dividers cancel that.
            const Node& list = stack.children.at(1);
            // The list's padding of -5.5 pushes it past the panel inset, and each divider's last
            // padding of 5.5 brings it back.
            EXPECT_EQ(list.firstModifier<viewdeck::mod::Padding>()->amount, -5.5);
            const Node& firstDivider = list.children.at(0).children.at(0);
            const auto paddings = firstDivider.modifiersOf<viewdeck::mod::Padding>();
            // Under lumawave the first divider has four paddings, the first on the top edge;
            // classic has three.
            ASSERT_EQ(paddings.size(), c.firstDividerTopPadding ? 4u : 3u);
            EXPECT_EQ(paddings.front().edges.contains(viewdeck::Edge::top), c.firstDividerTopPadding);
            EXPECT_EQ(paddings.back().amount, 5.5);
            // The last padding of a shortcut row's label is 7.5 in both designs.
            EXPECT_EQ(row("Friendly").modifiersOf<viewdeck::mod::Padding>().back().amount, 7.5);
        }
    }
}

}  // namespace
}  // namespace penloom
