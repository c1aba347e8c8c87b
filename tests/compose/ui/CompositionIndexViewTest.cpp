// The prompt entry page and its field: what shows under the field, when the
// field takes text, the placeholder, the submit that switches to the result
// page first, and the field's sizing.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/ui/CompositionIndexView.h"
#include "compose/ui/CompositionTextField.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/panelo/PromptEntryView.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using State = CompositionModel::State;
namespace viewdeck = platform::viewdeck;

class CompositionIndexViewTest : public testing::CompositionPanelFixture {};

// Each round shows a fresh panel built from the case, then checks which of the two texts appears
// under the field.
TEST_F(CompositionIndexViewTest, UnderTheFieldTheRateLimitAlertOrTheExamplesOrNothing) {
    const std::string provider = partnerLLMDisplayName();
    const std::string alert = "You’ve reached your daily limit for " + provider + "’s advanced capabilities";
    const std::string invitation = "Describe what you’d like to write, and " + provider + " will create it for you.";
    // The rows: a rate limit shows only the alert, even on an empty prompt. No limit, an empty
    // prompt and education not yet shown show the examples. A prompt, or education already shown,
    // leaves nothing under the field.
    const struct {
        bool rateLimited;
        const char* prompt;
        bool educated;
        bool showsAlert, showsExamples;
    } cases[] = {
        {true, "", false, true, false},
        {false, "", false, false, true},
        {false, "A poem", false, false, false},
        {false, "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limited " << c.rateLimited << " prompt '" << c.prompt << "'");
        // showComposition builds a new root model on every call, so one row's prompt, limit or
        // education flag does not carry into the next; `prepare` runs before the mode is
        // requested.
        showComposition(CompositionMode::index(), true, true, [&c](CompositionModel& model) {
            // limitRate sets both the forced user-defaults state and the model's flag, so the
            // alert holds even if a session start reads the limit again.
            limitRate(model, c.rateLimited);
            model.prompt.set(c.prompt);
            model.education->setDidShowEducation(c.educated);
        });
        // findText yields an optional node, so has_value tells whether the text is on show at all.
        EXPECT_EQ(driver->findText(alert).has_value(), c.showsAlert);
        EXPECT_EQ(driver->findText(invitation).has_value(), c.showsExamples);
    }
    // Leaves the education flag false after the loop, since the last row set it true.
    composition->education->setDidShowEducation(false);
}

TEST_F(CompositionIndexViewTest, FieldTakesTextOnlyWhenReadyAndNamesTheProvider) {
    showComposition(CompositionMode::index());
    auto& entry = fieldView();
    EXPECT_EQ(entry.textField().placeholderString(), "Compose with " + partnerLLMDisplayName());
    // The field starts at one visible line and grows to at most ten.
    EXPECT_EQ(entry.visibleLineLimit(), (platform::panelo::LineRange{1, 10}));
    EXPECT_TRUE(driver->isEnabled(*field()));

    // The state change reaches the field only after settle, so the read-only and colour checks
    // must follow it.
    composition->state.set(State::inflight);
    driver->settle();
    EXPECT_FALSE(entry.textField().isEditable());
    EXPECT_EQ(entry.textField().textColor(), "disabledControlTextColor");
    // type returns false when the field refuses input, so nothing reaches the prompt while a
    // request is in flight.
    EXPECT_FALSE(driver->type(*field(), "more"));

    composition->state.set(State::ready);
    driver->settle();
    // A prompt set from outside replaces the text; an equal one leaves it alone.
    composition->prompt.set("An invitation");
    driver->settle();
    EXPECT_EQ(entry.textField().stringValue(), "An invitation");
    // Typed text is appended to the text set from outside, and the joined string flows back into
    // the model's prompt.
    ASSERT_TRUE(driver->type(*field(), " for Friday"));
    driver->settle();
    EXPECT_EQ(composition->prompt.get(), "An invitation for Friday");
    EXPECT_EQ(entry.textField().stringValue(), "An invitation for Friday");

    // Proposing neither width nor height asks for the field's ideal size: the width comes out as
    // 10, and the height follows the entry view's own fitting height rather than a fixed value.
    const auto size = graph->platformViewSizeThatFits(*field(), viewdeck::ProposedSize{std::nullopt, std::nullopt});
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 10);
    EXPECT_EQ(size->height, entry.fittingSize().height);
}

TEST_F(CompositionIndexViewTest, SubmitSwitchesToTheResultPageBeforeTheRequestAndEmptyDoesNothing) {
    showComposition(CompositionMode::index());
    // With nothing typed, submit is accepted but the requested mode stays on the index page.
    ASSERT_TRUE(driver->submit(*field()));
    driver->settle();
    EXPECT_EQ(model->requestedMode.get(), Mode::compose(CompositionMode::index()));

    ASSERT_TRUE(driver->type(*field(), "A thank-you note to my landlord"));
    ASSERT_TRUE(driver->submit(*field()));
    driver->settle();
    // With text, submit moves the requested mode to confirm, and after one settle the confirm page
    // has replaced the prompt page.
    EXPECT_EQ(model->requestedMode.get(), Mode::compose(CompositionMode::confirm()));
    EXPECT_TRUE(showsView("CompositionConfirmView"));
    EXPECT_FALSE(showsView("CompositionIndexView"));
}

// Mend: the refine field takes focus after the first request, as after every later one.
TEST_F(CompositionIndexViewTest, TheRefineFieldIsFocusedAfterTheFirstRequest) {
    // A manual clock stands in for time, so timed work runs only when the test advances it;
    // `useClock` must live until the end of the test.
    auto clock = std::make_shared<platform::dispatch::ManualClock>();
    const platform::dispatch::ClockOverride useClock(clock);
    showComposition(CompositionMode::index());
    ASSERT_TRUE(driver->type(*field(), "A thank-you note to my landlord"));
    ASSERT_TRUE(driver->submit(*field()));
    driver->settle();
    ASSERT_TRUE(showsView("CompositionConfirmView"));
    // Advancing 250 ms and then settling lets timed work up to that point run before focus is
    // checked.
    clock->advance(std::chrono::milliseconds(250));
    driver->settle();
    // field() is looked up again here, so it finds the refine field of the confirm page, not the
    // prompt field.
    ASSERT_TRUE(field());
    EXPECT_TRUE(driver->isFocused(*field()));
}

TEST_F(CompositionIndexViewTest, TheStripIsTheFieldsAccessoryWhileAttachmentsWithoutASlotExist) {
    showComposition(CompositionMode::index());
    auto& entry = fieldView();
    // Height of the field with no accessory, kept to show the strip makes it taller.
    const double oneLine = entry.fittingSize().height;
    Attachment forSlot(::testing::TempDir() + "menu.pdf", AttachmentType::file(), "menu");
    // An attachment with a slotID belongs to a slot; `own` has none, so only it counts for the
    // strip.
    forSlot.slotID = "Menu";
    Attachment own(::testing::TempDir() + "notes.txt", AttachmentType::file(), "notes");

    composition->attachmentManager->attachments.set({forSlot});
    driver->settle();
    // Attachments that all have a slot give the field no accessory.
    EXPECT_FALSE(entry.accessoryView());

    composition->attachmentManager->attachments.set({forSlot, own});
    driver->settle();
    ASSERT_TRUE(entry.accessoryView());
    EXPECT_GT(entry.fittingSize().height, oneLine);
    // The strip asks the field to remove what the user took out of it.
    auto* coordinator = dynamic_cast<CompositionTextFieldCoordinator*>(entry.delegate().get());
    ASSERT_TRUE(coordinator);
    // The coordinator holds only the attachments without a slot.
    EXPECT_EQ(coordinator->attachments, std::vector<Attachment>{own});
    coordinator->removeAttachment(own);
    driver->settle();
    // Removing through the coordinator removes from the attachment manager, leaving the slotted
    // one, and the strip goes with its last item.
    EXPECT_EQ(composition->attachmentManager->attachments.get(), std::vector<Attachment>{forSlot});
    EXPECT_FALSE(entry.accessoryView());
}

TEST_F(CompositionIndexViewTest, TypingLaysTheHostingPanelOutAtOnce) {
    auto root = makeModel();
    root->requestedMode.set(Mode::compose(CompositionMode::index()));
    viewdeck::EnvironmentValues environment;
    environment.setObject(std::make_shared<CommonUIManager>());
    // A hosting view is built by hand rather than through the fixture, so that its layout passes
    // can be counted.
    const auto hosting = viewdeck::HostingView::make(
        Node(PenloomView(root, true, true, platform::penloom_host::NSPenloomResultOptions{0}, 4242)), environment);
    viewdeck::Driver hosted(hosting->graph());
    hosted.settle();
    std::optional<NodeId> entry;
    // Scans every platform view for the prompt entry; if several match, the last one found is
    // kept.
    for (NodeId id : hosted.findAllKind(NodeKind::platformView)) {
        if (std::dynamic_pointer_cast<platform::panelo::PromptEntryView>(hosted.node(id).platformView)) entry = id;
    }
    ASSERT_TRUE(entry);
    const std::size_t layouts = hosting->layoutCount();
    ASSERT_TRUE(hosted.type(*entry, "a"));
    // Exactly one layout pass happens within the typing call itself, before any settle.
    EXPECT_EQ(hosting->layoutCount(), layouts + 1);
    EXPECT_EQ(root->compositionModel->prompt.get(), "a");
}

}  // namespace
}  // namespace penloom
