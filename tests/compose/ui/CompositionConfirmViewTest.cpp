// The confirm and refine page: walking the suggestions with the arrow keys,
// Return, the refine field's submit, the suggestions or the collapsible slot
// form, the focus after the first request, and the end when it goes away.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/ui/CompositionConfirmView.h"
#include "platform/changewatch/Observed.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using Move = CompositionConfirmView::FocusMove;
using platform::viewdeck::KeyPressResult;
namespace viewdeck = platform::viewdeck;

// Down steps forward and at the last item keeps focus without handling the key; up steps back and
// from the first item clears focus. A focus not in the list counts as none for down but makes up
// unhandled, and down in an empty list is still handled.
TEST(CompositionConfirmViewKeys, ArrowKeysWalkTheSuggestionsByTheTable) {
    const std::vector<std::string> abc{"A", "B", "C"};
    // Each expected Move pairs the text to focus, or none, with whether the key counts as handled.
    const struct {
        const char* name;
        std::vector<std::string> list;
        std::optional<std::string> from;
        bool up;
        Move expected;
    } cases[] = {
        {"down from nothing", abc, std::nullopt, false, {"A", true}},
        {"down from A", abc, "A", false, {"B", true}},
        {"down from B", abc, "B", false, {"C", true}},
        {"down from the last", abc, "C", false, {"C", false}},
        {"up from B", abc, "B", true, {"A", true}},
        {"up from the first", abc, "A", true, {std::nullopt, true}},
        {"up from nothing", abc, std::nullopt, true, {std::nullopt, false}},
        {"down from a text no longer offered", abc, "Z", false, {"A", true}},
        {"up from a text no longer offered", abc, "Z", true, {"Z", false}},
        {"down in an empty list", {}, std::nullopt, false, {std::nullopt, true}},
    };
    for (const auto& c : cases) {
        // moveFocus is static and takes the list, the current focus and the direction, so it is
        // checked without any view.
        const Move move = CompositionConfirmView::moveFocus(c.list, c.from, c.up);
        EXPECT_EQ(move.focused, c.expected.focused) << c.name;
        EXPECT_EQ(move.handled, c.expected.handled) << c.name;
    }
}

class CompositionConfirmViewTest : public testing::CompositionPanelFixture {
protected:
    // Shows the confirm page with the given refinements and puts focus in the field, where the
    // arrow keys arrive.
    void showWithRefinements(std::vector<std::string> refinements) {
        showComposition(CompositionMode::confirm(), true, true, [&refinements](CompositionModel& model) {
            model.refinements.set(refinements);
        });
        graph->focus(field());
    }
    // Collects the Prompt payload of each ResultsRequested signal in record order, skipping
    // signals without one.
    std::vector<std::string> requestedPrompts() const {
        std::vector<std::string> prompts;
        for (const auto& signal : platform::signalry::SGSignalAnalytics::recordedSignals()) {
            if (signal.name == "ResultsRequested" && signal.payload && signal.payload->contains("Prompt")) {
                prompts.push_back(signal.payload->at("Prompt").get<std::string>());
            }
        }
        return prompts;
    }
};

TEST_F(CompositionConfirmViewTest, ArrowKeysAndReturnChooseASuggestionWhileTheyShow) {
    showWithRefinements({"Make it shorter", "Make it friendlier", "Add a date"});
    EXPECT_TRUE(driver->findText("Suggested by " + partnerLLMDisplayName()));

    // Up with nothing focused is ignored, as in the table.
    EXPECT_EQ(driver->key("upArrow"), KeyPressResult::ignored);
    // The two downs focus "Make it shorter" and then "Make it friendlier".
    EXPECT_EQ(driver->key("downArrow"), KeyPressResult::handled);
    EXPECT_EQ(driver->key("downArrow"), KeyPressResult::handled);
    // While the pointer is over a suggestion the keys stay with the field.
    ASSERT_TRUE(driver->hover(*driver->findText("Add a date"), true));
    EXPECT_EQ(driver->key("downArrow"), KeyPressResult::ignored);
    ASSERT_TRUE(driver->hover(*driver->findText("Add a date"), false));

    // Hovering marked "Add a date": Return submits it and the prompt keeps it.
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    // The page handles Return and sends the marked suggestion.
    EXPECT_EQ(driver->key("return"), KeyPressResult::handled);
    driver->settle();
    EXPECT_EQ(composition->prompt.get(), "Add a date");
    EXPECT_EQ(requestedPrompts(), std::vector<std::string>{"Add a date"});
    // Once a suggestion is submitted the list is no longer shown.
    EXPECT_FALSE(driver->findText("Make it shorter"));
}

TEST_F(CompositionConfirmViewTest, TypingHidesTheSuggestionsAndHandsTheKeysToTheField) {
    showWithRefinements({"Make it shorter", "Add a date"});
    // Down focuses the first suggestion.
    ASSERT_EQ(driver->key("downArrow"), KeyPressResult::handled);
    ASSERT_TRUE(driver->type(*field(), "M"));
    driver->settle();
    EXPECT_FALSE(driver->findText("Make it shorter"));
    // With the list hidden, the arrow goes unhandled.
    EXPECT_EQ(driver->key("downArrow"), KeyPressResult::ignored);
    // Return reaches the field, which sends what was typed, not the suggestion focused before.
    platform::signalry::SGSignalAnalytics::clearRecordedSignals();
    EXPECT_EQ(driver->key("return"), KeyPressResult::handled);
    driver->settle();
    // Only the typed "M" is requested.
    EXPECT_EQ(requestedPrompts(), std::vector<std::string>{"M"});
}

TEST_F(CompositionConfirmViewTest, SlotsShowTheSlotFormHeadingOnlyBesideRefinements) {
    const Slot slot{.name = "Date", .query = "When is it?", .dataType = SlotDataType::shortText, .response = "", .synthesizedAnswerResults = {}};
    showComposition(CompositionMode::confirm(), true, true, [&slot](CompositionModel& model) {
        model.refinements.set({"Make it shorter"});
        model.slots.set({slot});
    });
    // With a slot present the heading still shows, but the refinement text itself does not.
    EXPECT_TRUE(driver->findText("Suggested by " + partnerLLMDisplayName()));
    EXPECT_FALSE(driver->findText("Make it shorter"));

    showComposition(CompositionMode::confirm(), true, true,
                    [&slot](CompositionModel& model) { model.slots.set({slot}); });
    // Slots without refinements show no heading.
    EXPECT_FALSE(driver->findText("Suggested by " + partnerLLMDisplayName()));
}

TEST_F(CompositionConfirmViewTest, NoticeRowShowsANonEmptyNotice) {
    showComposition(CompositionMode::confirm(), true, true, [](CompositionModel& model) {
        model.notice.set(std::string("Some details may be out of date."));
    });
    EXPECT_TRUE(driver->findText("Some details may be out of date."));
    // An empty notice counts as none and the row goes.
    composition->notice.set(std::string());
    driver->settle();
    EXPECT_FALSE(driver->findText("Some details may be out of date."));
}

TEST_F(CompositionConfirmViewTest, AskedForFocusThePageFocusesTheFieldAQuarterSecondAfterAppearing) {
    auto clock = std::make_shared<platform::dispatch::ManualClock>();
    // The manual clock is installed for this scope, so time passes only through advance.
    const platform::dispatch::ClockOverride useClock(clock);
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        // Every round builds a fresh model and page so the first round's focus cannot carry over.
        auto root = makeModel();
        auto flag = std::make_shared<platform::changewatch::Observed<bool>>(asked);
        auto focused = std::make_shared<platform::changewatch::Observed<bool>>(false);
        // The focus and the request flag are bound to plain observed values, so the test can read
        // what the page writes back.
        viewdeck::Node page = CompositionConfirmView{
            .prompt = viewdeck::Binding<std::string>::to(root->compositionModel, &CompositionModel::prompt),
            .isFocused = viewdeck::Binding<bool>([focused] { return focused->get(); },
                                                 [focused](bool value) { focused->set(value); }),
            .shouldFocusOnViewTransition = viewdeck::Binding<bool>([flag] { return flag->get(); },
                                                                   [flag](bool value) { flag->set(value); })};
        page.environmentObject(root).environmentObject(root->compositionModel);
        viewdeck::ViewGraph pageGraph(page);
        viewdeck::Driver pageDriver(pageGraph);
        pageDriver.settle();
        // The page clears the request flag as soon as it appears, whether or not it was set.
        EXPECT_FALSE(flag->get());
        clock->advance(std::chrono::milliseconds(240));
        pageDriver.settle();
        // At 240 milliseconds the field is not focused yet.
        EXPECT_FALSE(focused->get());
        clock->advance(std::chrono::milliseconds(10));
        pageDriver.settle();
        // At 250 milliseconds, a quarter second, the field is focused only if the page was asked
        // to focus it.
        EXPECT_EQ(focused->get(), asked);
    }
}

}  // namespace
}  // namespace penloom
