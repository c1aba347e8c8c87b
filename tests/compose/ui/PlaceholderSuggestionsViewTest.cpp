// The empty prompt page's invitation: its texts, and the example prompts that
// follow each other every 6.2 seconds while the view is shown.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "compose/ui/PlaceholderSuggestionsView.h"
#include "platform/allylink/AllylinkServiceProvider.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Measure.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using namespace std::chrono_literals;

// The table order is the order the view is expected to cycle through, and shownExample reports a
// position in this table, so the first example (index 0) is the one shown on arrival.
const std::string kExamples[] = {
    "“Business plan for a vegan coffee shop in Quillhaven”",
    "“A fun, whimsical story about fairies to entertain a six-year-old”",
    "“A formal invitation to a fancy dinner party on Saturday”",
    "“A detailed overview on the history of quantum physics”",
};

// A page that can take the invitation away, as leaving the prompt page does.
struct EntryPage {
    // Left empty by default; the cycling-stop test passes a binding over an observed flag so that
    // setting it to false takes the invitation out of the page.
    Binding<bool> showsInvitation{};
    // ifThen drops the suggestions view from the stack when the flag is false, which the test
    // treats as leaving the prompt page.
    Node body() const { return VStack({ifThen(showsInvitation.get(), PlaceholderSuggestionsView{})}); }
};

class PlaceholderSuggestionsViewTest : public ::testing::Test {
protected:
    // recordedAnimations is read as a shared record here, so it is emptied before each test for
    // counts such as "exactly one animation" to hold.
    void SetUp() override { clearRecordedAnimations(); }
    // One test configures an empty provider; resetting afterwards gives the next test the default
    // display name again.
    void TearDown() override { platform::allylink::AllylinkServiceProvider::shared().reset(); }

    // The example on show, by its position in the table; nullopt for none.
    std::optional<int> shownExample(Driver& driver) {
        // Returns the first example found, which assumes at most one example is on screen at a
        // time.
        for (int i = 0; i < 4; ++i) {
            if (driver.findText(kExamples[i])) return i;
        }
        return std::nullopt;
    }

    // Declared before useClock so the clock exists when the override takes it; time then moves
    // only on advance().
    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride useClock{clock};
};

TEST_F(PlaceholderSuggestionsViewTest, ExamplesChangeEvery6Point2SecondsInTableOrderAndWrapAround) {
    ViewGraph graph(PlaceholderSuggestionsView{});
    Driver driver(graph);
    driver.settle();

    EXPECT_TRUE(driver.findText("Describe what you’d like to write, and " + partnerLLMDisplayName() +
                                " will create it for you."));
    EXPECT_EQ(shownExample(driver), 0);
    // 6199 ms keeps example 0 and one more millisecond switches to 1, pinning the period at
    // exactly 6200 ms.
    clock->advance(6199ms);
    driver.settle();
    EXPECT_EQ(shownExample(driver), 0);
    clock->advance(1ms);
    driver.settle();
    EXPECT_EQ(shownExample(driver), 1);
    // The single change is animated once, with an ease-in-out of 0.3.
    ASSERT_EQ(recordedAnimations().size(), 1u);
    EXPECT_EQ(recordedAnimations().front(), Animation::easeInOut(0.3));

    // After 3 comes 0 again, so this sequence checks the wrap-around as well as the order.
    for (int expected : {2, 3, 0, 1}) {
        clock->advance(6200ms);
        driver.settle();
        EXPECT_EQ(shownExample(driver), expected);
    }
}

TEST_F(PlaceholderSuggestionsViewTest, LeavingThePageStopsTheCycling) {
    // Both binding closures hold the same shared flag, so a set through the binding is read back
    // by the page.
    auto shown = std::make_shared<platform::changewatch::Observed<bool>>(true);
    Binding<bool> showsInvitation([shown] { return shown->get(); }, [shown](bool value) { shown->set(value); });
    ViewGraph graph(EntryPage{showsInvitation});
    Driver driver(graph);
    driver.settle();
    clock->advance(6200ms);
    driver.settle();
    // Asserted so the removal below is known to interrupt a cycle that was already running.
    ASSERT_EQ(shownExample(driver), 1);

    showsInvitation.set(false);
    driver.settle();
    EXPECT_EQ(shownExample(driver), std::nullopt);
    // No timer is left pending once the view is gone.
    EXPECT_EQ(clock->pendingCount(), 0u);
    clearRecordedAnimations();
    // Even 20 seconds, more than three periods, must record no new animation.
    clock->advance(20s);
    driver.settle();
    EXPECT_TRUE(recordedAnimations().empty());
}

TEST_F(PlaceholderSuggestionsViewTest, WithoutAProviderTheInvitationHasNoName) {
    platform::allylink::AllylinkServiceProvider::shared().configure({});
    ViewGraph graph(PlaceholderSuggestionsView{});
    Driver driver(graph);
    // With the empty provider, nothing stands between "and" and "will", leaving two spaces.
    EXPECT_TRUE(driver.findText("Describe what you’d like to write, and  will create it for you."));
}

TEST_F(PlaceholderSuggestionsViewTest, TheTextsKeepAFixedWidthOf252WhateverIsOffered) {
    ViewGraph graph(PlaceholderSuggestionsView{});
    for (double offered : {100.0, 1000.0}) {
        // Both a narrow and a wide offer measure 252, so the width does not follow what the parent
        // proposes.
        EXPECT_EQ(measure(graph, graph.root(), ProposedSize{offered, std::nullopt}).width, 252);
    }
}

}  // namespace
}  // namespace penloom
