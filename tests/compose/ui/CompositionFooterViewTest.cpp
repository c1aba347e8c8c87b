// The composition footer: which icon buttons are enabled, the inclusion-policy
// pop-up with its items, mapping and analytics, the word count, and the divider.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/ui/CompositionFooterView.h"
#include "compose/ui/CompositionTextField.h"
#include "compose/ui/InclusionPolicyPicker.h"
#include "platform/changewatch/Observed.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/viewdeck/Views.h"
#include "service/FeatureFlags.h"
#include "tests/compose/engine/AttachmentFiles.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using platform::flagbook::ScopedFeatureOverride;
using State = CompositionModel::State;
namespace viewdeck = platform::viewdeck;

class CompositionFooterViewTest : public testing::CompositionPanelFixture {
protected:
    bool enabled(const char* label) { return driver->isEnabled(driver->findLabel(label).value()); }

    // Counts dividers in the tree under node without descending into pickers, so any divider
    // inside the pop-up is not counted.
    static int dividersOutsidePickers(const Node& node) {
        if (node.kind == NodeKind::picker) return 0;
        int count = node.kind == NodeKind::divider ? 1 : 0;
        for (const Node& child : node.children) count += dividersOutsidePickers(child);
        return count;
    }
};

TEST_F(CompositionFooterViewTest, IconButtonsFollowTheEnablingTable) {
    struct Case {
        const char* name;
        CompositionMode mode;
        State state;
        bool showingOriginal;  // without a generative session: undo when false, redo when true
        bool previous, next, rewrite;
    };
    const Case cases[] = {
        {"prompt page, ready", CompositionMode::index(), State::ready, false, false, false, false},
        {"prompt page, can redo", CompositionMode::index(), State::ready, true, false, true, false},
        {"hand-off page, ready", CompositionMode::index(std::nullopt, true), State::ready, false, true, false, true},
        {"result page, ready", CompositionMode::confirm(), State::ready, false, true, false, true},
        {"result page, can redo", CompositionMode::confirm(), State::ready, true, false, true, true},
        {"result page, in flight", CompositionMode::confirm(), State::inflight, false, false, false, false},
        {"result page, undo/redo", CompositionMode::confirm(), State::undoredo, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds the page afresh with its own state and showingOriginal.
        showComposition(c.mode, true, true, [&c](CompositionModel& model) {
            model.showingOriginal.set(c.showingOriginal);
            model.state.set(c.state);
        });
        EXPECT_EQ(enabled("Show previous"), c.previous);
        EXPECT_EQ(enabled("Show next"), c.next);
        EXPECT_EQ(enabled("Rewrite"), c.rewrite);
        // The static table is checked too: modes that are not index pass true for the hand-off
        // flag, and the next two arguments are the negation of showingOriginal and showingOriginal
        // itself.
        EXPECT_EQ(CompositionFooterView::buttonStates(c.mode.asIndex() ? c.mode.asIndex()->fromHandoff : true, c.mode,
                                                      c.state, !c.showingOriginal, c.showingOriginal),
                  (CompositionFooterView::ButtonStates{c.previous, c.next, c.rewrite}));
    }
}

TEST_F(CompositionFooterViewTest, PickerItemsMapToPoliciesAndOnlyRealChangesAreReported) {
    // The pop-up's items by position: the caption and the separator choose nothing.
    auto policy = std::make_shared<platform::changewatch::Observed<InclusionPolicy>>(InclusionPolicy::allText);
    const InclusionPolicyPicker::Coordinator coordinator{viewdeck::Binding<InclusionPolicy>(
        [policy] { return policy->get(); }, [policy](InclusionPolicy value) { policy->set(value); })};
    // Item 2 picks all text and item 3 selected text; item 0 and an index past the items leave the
    // policy as it was.
    const struct {
        std::size_t index;
        InclusionPolicy from, to;
    } mapping[] = {{0, InclusionPolicy::allText, InclusionPolicy::allText},
                   {1, InclusionPolicy::selectedText, InclusionPolicy::selectedText},
                   {2, InclusionPolicy::selectedText, InclusionPolicy::allText},
                   {3, InclusionPolicy::allText, InclusionPolicy::selectedText},
                   {7, InclusionPolicy::allText, InclusionPolicy::allText}};
    for (const auto& row : mapping) {
        policy->set(row.from);
        coordinator.didUpdateSelection(row.index);
        EXPECT_EQ(policy->get(), row.to) << "item " << row.index;
    }

    // With a selection the session starts on the selected text.
    showComposition(CompositionMode::index(), true, true, [](CompositionModel& model) {
        // 120 words in all and one selected, which makes the session start on selected text.
        model.allWordCount.set(120);
        model.selectedWordCount.set(1);
    });
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    const auto pickerTitle = [this] { return driver->node(driver->findKind(NodeKind::picker).value()).text.string; };
    // The first appearance reports nothing; the items carry both counts whatever the policy.
    ASSERT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::selectedText);
    EXPECT_EQ(pickerTitle(), "Include Selected Text");
    EXPECT_TRUE(driver->findText("All Text (120 words)"));
    EXPECT_TRUE(driver->findText("Selected Text (1 word)"));
    EXPECT_TRUE(driver->findText("1 word"));

    // Picking the policy already in force reports nothing.
    ASSERT_TRUE(driver->pick("Include Selected Text", "Selected Text (1 word)"));
    driver->settle();
    EXPECT_TRUE(policyReports().empty());

    ASSERT_TRUE(driver->pick("Include Selected Text", "All Text (120 words)"));
    driver->settle();
    // A real change sets the policy, retitles the pop-up, shows the all-text count in place of the
    // selected one and reports "AllText" once.
    EXPECT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::allText);
    EXPECT_EQ(pickerTitle(), "Include All Text");
    EXPECT_TRUE(driver->findText("120 words"));
    EXPECT_FALSE(driver->findText("1 word"));
    EXPECT_EQ(policyReports(), std::vector<std::string>{"AllText"});

    // The caption cannot be picked and the policy stays.
    EXPECT_FALSE(driver->pick("Include All Text", "Requests will include"));
    EXPECT_EQ(composition->inclusionPolicy.get(), InclusionPolicy::allText);
}

// The footer's add button and the field's strip work together on both pages:
// a document chosen in the open panel joins the composition and shows in the
// field above.
TEST_F(CompositionFooterViewTest, ADocumentAddedFromTheFooterShowsInTheFieldsStrip) {
    // The document is written outside any attachment folder, as a user's own file.
    const std::filesystem::path notes = testing::writeFile(testing::testRuntimeDirectory() / "user" / "Notes.txt",
                                                           std::string("my notes"));
    for (const CompositionMode& mode : {CompositionMode::index(), CompositionMode::confirm()}) {
        SCOPED_TRACE(mode.asIndex() ? "prompt page" : "result page");
        showComposition(mode);
        auto& entry = fieldView();
        // No accessory view before any document is added.
        EXPECT_FALSE(entry.accessoryView());

        ASSERT_TRUE(driver->tap("Document"));
        driver->settle();
        ASSERT_TRUE(driver->completeFileImporter({notes}));
        // The import ends asynchronously; the loop runs until the manager holds a record.
        ASSERT_TRUE(platform::dispatch::runUntil(
            [this] { return !composition->attachmentManager->attachments.get().empty(); }));
        driver->settle();
        // The field now carries an accessory view.
        EXPECT_TRUE(entry.accessoryView());
        // The field's delegate coordinator holds the list given to the field, with the chosen file
        // as its only entry.
        auto* coordinator = dynamic_cast<CompositionTextFieldCoordinator*>(entry.delegate().get());
        ASSERT_TRUE(coordinator);
        ASSERT_EQ(coordinator->attachments.size(), 1u);
        EXPECT_EQ(coordinator->attachments.front().url, notes);
        // Cleared so that the next mode starts with no attachments.
        composition->attachmentManager->removeAllAttachments();
    }
}

TEST_F(CompositionFooterViewTest, DividerShowsWithoutTheNewDesignOrWhileRateLimited) {
    const Viewdeck lumawave(Viewdeck::lumawave);
    for (const bool newDesign : {false, true}) {
        for (const bool limited : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "lumawave " << newDesign << ", rate-limited " << limited);
            // The flag override lasts for this iteration only.
            ScopedFeatureOverride flag(lumawave, newDesign);
            showComposition(CompositionMode::index(), true, true,
                            [limited](CompositionModel& model) { limitRate(model, limited); });
            // Walks up from the picker to the nearest node whose type name contains
            // CompositionFooterView.
            NodeId footer = driver->findKind(NodeKind::picker).value();
            while (driver->node(footer).typeName.find("CompositionFooterView") == std::string::npos) {
                footer = graph->parent(footer).value();
            }
            // One divider shows outside the pickers unless the new design is on and the rate is
            // not limited.
            EXPECT_EQ(dividersOutsidePickers(driver->node(footer)), !newDesign || limited ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace penloom
