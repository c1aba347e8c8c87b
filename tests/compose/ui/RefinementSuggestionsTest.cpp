// The refinement suggestions: the paging list with its "More" button, a
// suggestion button's choice and one-time wash, and the capsule style.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/CapsuleButtonPagingView.h"
#include "compose/ui/RecentsButtonCapsuleModifier.h"
#include "compose/ui/SuggestionsButton.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/panelo/IdeaformUIWashAnimationView.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"
#include "service/FeatureFlags.h"
#include "tests/compose/engine/AnalyticsRecorder.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using namespace std::chrono_literals;
using ::testing::Optional;
using WashView = platform::panelo::IdeaformUIWashAnimationView;

// A shared observed flag, so a binding built by bindingTo and the test can both read and write it.
std::shared_ptr<platform::changewatch::Observed<bool>> observedFlag(bool value) {
    return std::make_shared<platform::changewatch::Observed<bool>>(value);
}
Binding<bool> bindingTo(std::shared_ptr<platform::changewatch::Observed<bool>> flag) {
    // The getter and setter both go through the same flag, so a write made by the view (such as
    // More setting the expansion) shows up in the test.
    return Binding<bool>([flag] { return flag->get(); }, [flag](bool value) { flag->set(value); });
}

std::vector<std::string> letters(int count) {
    std::vector<std::string> items;
    // Yields "A", "B", and so on; rowCount only looks for the first seven letters.
    for (int i = 0; i < count; ++i) items.push_back(std::string(1, static_cast<char>('A' + i)));
    return items;
}

CapsuleButtonPagingView<std::string, std::string> pagingList(std::vector<std::string> elements,
                                                             Binding<bool> isExpanded) {
    // "%@" is filled with "Partner", giving the title "Suggested by Partner". Rows use the element
    // itself as their identity, each row is a plain button, and 3 is the number of rows shown
    // while collapsed.
    return {TextContent::localized("Suggested by %@", {std::string("Partner")}),
            std::move(elements),
            [](const std::string& element) { return element; },
            std::move(isExpanded),
            [](const std::string& element) -> Node { return Button(element, [] {}); },
            3};
}

int rowCount(Driver& driver) {
    int rows = 0;
    // Counts how many of "A" to "G" are on screen, so it cannot see more than seven rows.
    for (const std::string& letter : letters(7)) rows += driver.findText(letter) ? 1 : 0;
    return rows;
}

TEST(CapsuleButtonPagingViewTest, MoreShowsEveryElementAndOnlyAppearsWhenSomeAreHidden) {
    struct Case {
        int elements;
        bool expanded;
        int rowsBefore;
        bool showsMore;
    };
    // 7 collapsed shows 3 rows and More. Exactly 3, and also 2, show every row with no More. 7
    // already expanded shows all seven with no More.
    for (const Case& c : {Case{7, false, 3, true}, Case{3, false, 3, false}, Case{2, false, 2, false},
                          Case{7, true, 7, false}}) {
        SCOPED_TRACE(::testing::Message() << c.elements << " elements, expanded " << c.expanded);
        auto expanded = observedFlag(c.expanded);
        ViewGraph graph(pagingList(letters(c.elements), bindingTo(expanded)));
        Driver driver(graph);
        EXPECT_TRUE(driver.findText("Suggested by Partner"));
        EXPECT_EQ(rowCount(driver), c.rowsBefore);
        EXPECT_EQ(driver.findText("More").has_value(), c.showsMore);
        // Only cases that offer More go on to tap it.
        if (!c.showsMore) continue;

        ASSERT_TRUE(driver.tap("More"));
        driver.settle();
        // Tapping More writes true through the binding into the shared flag.
        EXPECT_TRUE(expanded->get());
        EXPECT_EQ(rowCount(driver), 7);
        EXPECT_FALSE(driver.findText("More"));
    }
}

TEST(CapsuleButtonPagingViewTest, AConstantTrueExpansionShowsEveryRefinement) {
    // A constant binding cannot be written, and a true value alone already shows every row with no
    // More.
    ViewGraph graph(pagingList(letters(5), Binding<bool>::constant(true)));
    Driver driver(graph);
    EXPECT_EQ(rowCount(driver), 5);
    EXPECT_FALSE(driver.findText("More"));
}

TEST(CapsuleButtonPagingViewTest, RowsWithoutAStyleOfTheirOwnAreUnselectedCapsules) {
    ViewGraph graph(pagingList(letters(4), Binding<bool>::constant(false)));
    Driver driver(graph);
    const std::vector<NodeId> buttons = driver.findAllKind(NodeKind::button);
    ASSERT_EQ(buttons.size(), 4u);
    // The row builder gave plain buttons, yet each row carries the capsule style.
    for (NodeId button : buttons) EXPECT_EQ(driver.node(button).buttonStyleName, "RecentsButtonCapsuleModifier");
    // Secondary text matches the unselected, idle case in the capsule style test below.
    EXPECT_EQ(driver.node(*driver.findText("A")).firstModifier<mod::Foreground>()->color, Color::secondary());
}

class SuggestionsButtonTest : public ::testing::Test {
protected:
    // A suggestion in a page that can take it away.
    struct Page {
        // Read in body for its first refinement, so refinements must be set before the graph is
        // built.
        std::shared_ptr<CompositionModel> model;
        Binding<std::string> prompt{};
        Binding<bool> showsButton{};
        std::shared_ptr<WashView> wash{};
        Node body() const {
            SuggestionsButton button{};
            button.prompt = prompt;
            // The representable pairs a clear named color with the fixture's wash view, letting
            // the test count washes and read their colors.
            button.ideaformWashAnimationView =
                State<IdeaformUIWashAnimationViewRepresentable>({platform::basalis::Color::named("clearColor"), wash});
            button.suggestion = model->refinements.get().front();
            // The `shown` flag can take the button out of the page while a wash is still pending.
            Node page = VStack({ifThen(showsButton.get(), button)});
            page.environmentObject(model);
            return page;
        }
    };

    void show() {
        // Set before the graph is built because Page::body reads the first refinement.
        model->refinements.set(refinements);
        // The graph and driver are built only here, and in that order, since the driver needs the
        // graph.
        graph.emplace(Page{model, promptBinding(), bindingTo(shown), wash});
        driver.emplace(*graph);
        driver->settle();
    }
    Binding<std::string> promptBinding() {
        // Copies the shared pointer so a choice made in the view lands in the `prompt` field the
        // tests check.
        auto stored = prompt;
        return Binding<std::string>([stored] { return *stored; }, [stored](std::string value) { *stored = value; });
    }
    // The wash layer counts as shown while any platform-view node is in the graph.
    bool washLayerShown() { return driver->findKind(NodeKind::platformView).has_value(); }

    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride useClock{clock};
    std::shared_ptr<CompositionModel> model = std::make_shared<CompositionModel>();
    std::shared_ptr<std::string> prompt = std::make_shared<std::string>("Write a poem");
    // The chosen suggestion is "Make it shorter", the first entry, which Page shows.
    std::vector<std::string> refinements{"Make it shorter", "Make it funnier"};
    std::shared_ptr<platform::changewatch::Observed<bool>> shown = observedFlag(true);
    std::shared_ptr<WashView> wash = std::make_shared<WashView>();
    // Optional so construction waits for show(), after each test has set up the model.
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

TEST_F(SuggestionsButtonTest, ChoosingASuggestionReplacesThePromptAndReportsTheWholeList) {
    auto analytics = std::make_shared<testing::AnalyticsRecorder>();
    model->analyticsInstance.set(analytics);
    // One report carrying the chosen text together with the whole refinement list; Times(1) also
    // makes a second report fail.
    EXPECT_CALL(*analytics, reportSuggestionChosen(Optional(std::string("Make it shorter")),
                                                   Optional(refinements)))
        .Times(1);
    show();
    ASSERT_TRUE(driver->tap("Make it shorter"));
    driver->settle();
    EXPECT_EQ(*prompt, "Make it shorter");
}

// No analytics instance is set, and the tap must still replace the prompt.
TEST_F(SuggestionsButtonTest, WithoutAReporterOnlyThePromptChanges) {
    show();
    ASSERT_TRUE(driver->tap("Make it shorter"));
    EXPECT_EQ(*prompt, "Make it shorter");
}

TEST_F(SuggestionsButtonTest, TheWashStartsOnce300MillisecondsAfterAppearingAndItsLayerGoesWhenItEnds) {
    show();
    EXPECT_FALSE(washLayerShown());
    // At 299 ms no wash has started; at 300 ms exactly one has.
    clock->advance(299ms);
    driver->settle();
    EXPECT_EQ(wash->washCount(), 0u);
    EXPECT_FALSE(washLayerShown());

    clock->advance(1ms);
    driver->settle();
    EXPECT_EQ(wash->washCount(), 1u);
    EXPECT_EQ(wash->startColor(), platform::basalis::Color::named("clearColor"));
    // The start and end colors are both the clear color handed in through Page.
    EXPECT_EQ(wash->endColor(), wash->startColor());
    ASSERT_TRUE(washLayerShown());
    // The wash view itself is drawn, masked by the suggestion's text.
    const Node& layer = driver->node(*driver->findKind(NodeKind::platformView));
    ASSERT_TRUE(layer.platformView);
    ASSERT_EQ(layer.platformView->subviews().size(), 1u);
    // The wash view is drawn with one subview and a mask view.
    EXPECT_TRUE(layer.platformView->maskView());

    // Choosing, hovering and pressing start nothing new.
    const NodeId button = *driver->findText("Make it shorter");
    driver->hover(button, true);
    driver->tap(button);
    // A full wash duration after it started, the layer is gone while the button stays.
    clock->advance(WashView::kWashDuration);
    driver->settle();
    EXPECT_FALSE(washLayerShown());
    EXPECT_TRUE(driver->findText("Make it shorter"));
    clock->advance(10s);
    driver->settle();
    // Hovering and tapping during the wash added no second wash, even 10 seconds on.
    EXPECT_EQ(wash->washCount(), 1u);
}

TEST_F(SuggestionsButtonTest, AButtonRemovedBeforeTheDelayStillRunsItsWash) {
    show();
    clock->advance(100ms);
    // Removed at 100 ms, before the 300 ms delay ends.
    shown->set(false);
    driver->settle();
    ASSERT_FALSE(driver->findText("Make it shorter"));
    clock->advance(200ms);
    driver->settle();
    // At 300 ms total the wash still ran, so taking the button away does not cancel it.
    EXPECT_EQ(wash->washCount(), 1u);
}

// The capsule of a suggestion as hovering, selection and pressing change it.
TEST(RecentsButtonCapsuleModifierTest, AccentWhileLitOrPressedAndWhiteTextOnlyWhileLit) {
    struct Case {
        bool selected;
        bool hovered;
        bool pressed;
        Color fill;
        Color text;
    };
    // Pressed fill: accent mixed with 20% black.
    const Color darker = Color::accent().mixed(Color::black(), 0.2);
    // White text comes only from selection or hovering; pressing alone changes the fill to the
    // darker color and keeps secondary text, as the unselected pressed case shows.
    for (const Case& c : {Case{false, false, false, Color::clear(), Color::secondary()},
                          Case{true, false, false, Color::accent(), Color::white()},
                          Case{false, true, false, Color::accent(), Color::white()},
                          Case{false, false, true, darker, Color::secondary()},
                          Case{true, false, true, darker, Color::white()}}) {
        SCOPED_TRACE(::testing::Message() << "selected " << c.selected << " hovered " << c.hovered << " pressed "
                                        << c.pressed);
        Node button = Button("Make it shorter", [] {});
        button.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(c.selected));
        ViewGraph graph(button);
        Driver driver(graph);
        const NodeId title = *driver.findText("Make it shorter");
        if (c.hovered) driver.hover(title, true);
        if (c.pressed) driver.press(title);
        // The label is looked up again after hovering and pressing, rather than reusing the node
        // id found earlier.
        const Node& label = driver.node(*driver.findText("Make it shorter"));
        EXPECT_EQ(label.firstModifier<mod::Foreground>()->color, c.text);
        EXPECT_EQ(label.firstModifier<mod::Background>()->fill, c.fill);
        // The title is limited to at most two lines.
        EXPECT_EQ(*label.firstModifier<mod::LineLimit>(), (mod::LineLimit{std::nullopt, 2}));
        if (c.hovered) {
            driver.hover(title, false);
            // Ending the hover brings back the resting text: white if selected, secondary
            // otherwise.
            EXPECT_EQ(driver.node(*driver.findText("Make it shorter")).firstModifier<mod::Foreground>()->color,
                      c.selected ? Color::white() : Color::secondary());
        }
    }
}

TEST(RecentsButtonCapsuleModifierTest, TheShadowDropsFurtherUnderTheNewVisualDesign) {
    for (const bool lumawave : {false, true}) {
        // The override holds only for this loop pass, so each pass draws under one setting of the
        // flag.
        platform::flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), lumawave);
        Node button = Button("Make it shorter", [] {});
        button.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(false));
        ViewGraph graph(button);
        Driver driver(graph);
        const Node& label = driver.node(*driver.findText("Make it shorter"));
        // Only the last shadow value differs: 1.0 with the flag off, 2.0 with it on.
        EXPECT_EQ(*label.firstModifier<mod::DropShadow>(),
                  (mod::DropShadow{Color::black().withOpacity(0.25), 4, 0, lumawave ? 2.0 : 1.0}))
            << lumawave;
        EXPECT_EQ(label.firstModifier<mod::ClipShape>()->shape, Shape::roundedRectangle(12, true));
    }
}

}  // namespace
}  // namespace penloom
