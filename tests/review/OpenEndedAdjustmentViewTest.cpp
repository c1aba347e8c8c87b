// The instruction field: how the prompt-entry control is set up, how text,
// enabled state and size stay in step with the caller's bindings, submission,
// the shadow of the new visual design and the panel's re-layout.
#include "review/OpenEndedAdjustmentView.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/changewatch/Observed.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/panelo/PromptEntryView.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

namespace changewatch = platform::changewatch;
namespace flagbook = platform::flagbook;
namespace panelo = platform::panelo;
using namespace platform::viewdeck;

// What the field's caller owns.
struct Caller {
    // Exercises the instruction field by hosting it in a panel whose body rebuilds the view from a
    // shared Caller on every update. Text and size go through two-way bindings into the caller's
    // observed values. The enabled state is read once per body, so a change to it reaches the
    // control only after the driver settles. The tests reach the underlying prompt-entry control
    // through the node's platform view to check its setup, fitted size, shadow and the panel's
    // layout count.
    changewatch::Observed<std::string> prompt{std::string()};
    changewatch::Observed<bool> enabled{true};
    changewatch::Observed<Size> size{Size{225, 30}};
    // Counts calls of onSubmit; the field itself never changes this count.
    int submissions = 0;
};

struct FieldHost {
    std::shared_ptr<Caller> caller;
    // Rebuilt on every update. isEnabled is copied as a plain value, unlike the prompt and size,
    // which are bindings.
    Node body() const {
        return OpenEndedAdjustmentView{
            .prompt = Binding<std::string>::to(caller, &Caller::prompt),
            .onSubmit = [caller = caller] { ++caller->submissions; },
            .isEnabled = caller->enabled.get(),
            .size = Binding<Size>::to(caller, &Caller::size),
        };
    }
};

class OpenEndedAdjustmentViewTest : public ::testing::Test {
protected:
    // Clears any feature override a test set, so the design flag does not leak into the next test.
    void TearDown() override { flagbook::clearTestOverrides(); }

    // A panel hosting the field, so that the field finds its hosting view.
    void show() {
        hosting = HostingView::make(FieldHost{caller});
        driver.emplace(hosting->graph());
    }
    NodeId fieldNode() { return *driver->findKind(NodeKind::platformView); }
    std::shared_ptr<panelo::PromptEntryView> field() {
        // dynamic_pointer_cast gives null if the platform view is some other type; the callers
        // dereference the result without checking.
        return std::dynamic_pointer_cast<panelo::PromptEntryView>(driver->node(fieldNode()).platformView);
    }
    // Sets the field's height as a layout pass would and types one character.
    void typeAtHeight(double height) {
        // The new height is applied first and a character typed after it, the order the shadow
        // checks depend on.
        field()->setFrame(panelo::makeRect(0, 0, 225, height));
        ASSERT_TRUE(driver->type(fieldNode(), "x"));
    }

    std::shared_ptr<Caller> caller = std::make_shared<Caller>();
    std::shared_ptr<HostingView> hosting;
    std::optional<Driver> driver;
};

TEST_F(OpenEndedAdjustmentViewTest, TheControlIsSetUpAsTheInstructionField) {
    for (const bool lumawave : {false, true}) {
        flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), lumawave);
        show();
        const auto view = field();
        EXPECT_EQ(view->textField().placeholderString(), "Describe your change");
        EXPECT_EQ(view->leadingImage(), std::optional<std::string>("_gm"));
        EXPECT_EQ(view->visibleLineLimit(), (panelo::LineRange{1, 5}));
        EXPECT_EQ(view->controlSize(), lumawave ? panelo::ControlSize::regular : panelo::ControlSize::large);
        EXPECT_TRUE(view->delegate());
        // The empty field shows its placeholder, which is how a person (and the host) finds it.
        EXPECT_EQ(driver->read(fieldNode()), "Describe your change");
        const auto menu = view->disambiguationMenu();
        ASSERT_TRUE(menu);
        // The menu exists but has no items.
        EXPECT_TRUE(menu->itemTitles.empty());
    }
}

// Typing writes the binding at once. Setting the binding from outside changes the control only
// after settle rebuilds the body.
TEST_F(OpenEndedAdjustmentViewTest, TypingWritesTheBindingAtOnceAndOutsideChangesReachTheFieldOnTheNextUpdate) {
    show();
    ASSERT_TRUE(driver->type(fieldNode(), "s"));
    EXPECT_EQ(caller->prompt.get(), "s") << "before any update of the view";
    ASSERT_TRUE(driver->type(fieldNode(), "horter"));
    EXPECT_EQ(caller->prompt.get(), "shorter");

    const auto view = field();
    caller->prompt.set("");
    EXPECT_EQ(view->textField().stringValue(), "shorter") << "not before the next update";
    driver->settle();
    EXPECT_EQ(view->textField().stringValue(), "");
}

// While the field is disabled, the driver refuses both typing and submitting, and the caller is
// left untouched. Enabling takes effect after settle.
TEST_F(OpenEndedAdjustmentViewTest, TheEnabledStateFollowsTheCallerAndADisabledFieldTakesNoTyping) {
    caller->enabled.set(false);
    show();
    EXPECT_FALSE(field()->textField().isEnabled());
    EXPECT_FALSE(driver->type(fieldNode(), "a"));
    EXPECT_FALSE(driver->submit(fieldNode()));
    EXPECT_EQ(caller->prompt.get(), "");
    EXPECT_EQ(caller->submissions, 0);

    caller->enabled.set(true);
    driver->settle();
    EXPECT_TRUE(field()->textField().isEnabled());
    EXPECT_TRUE(driver->type(fieldNode(), "a"));
    EXPECT_EQ(caller->prompt.get(), "a");
}

// Submitting does not check for empty text, and the return key submits just as driver->submit
// does.
TEST_F(OpenEndedAdjustmentViewTest, SubmittingRunsTheCallersActionEvenWhenEmpty) {
    show();
    ASSERT_TRUE(driver->submit(fieldNode()));
    EXPECT_EQ(caller->submissions, 1);
    EXPECT_EQ(caller->prompt.get(), "") << "the field does not clear or change its text";
    driver->type(fieldNode(), "more formal");
    EXPECT_EQ(driver->key("return"), KeyPressResult::handled);
    EXPECT_EQ(caller->submissions, 2);
    EXPECT_EQ(caller->prompt.get(), "more formal");
}

TEST_F(OpenEndedAdjustmentViewTest, TheFittedSizeTakesTheProposedWidthAndTheFieldsHeightUpToFiveLines) {
    flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), true);
    show();
    const ViewGraph& graph = hosting->graph();
    // With no proposed size the field reports 10 by 26, one line, and writes that into the
    // caller's size binding.
    EXPECT_EQ(graph.platformViewSizeThatFits(fieldNode(), ProposedSize{}), (Size{10, 26}));
    EXPECT_EQ(caller->size.get(), (Size{10, 26}));

    // 200 characters of 7 points in 200 points less the leading image: 8 lines, shown as 5.
    field()->setFrame(panelo::makeRect(0, 0, 200, 26));
    driver->type(fieldNode(), std::string(200, 'a'));
    // The proposed width 200 is kept. The height stops at five lines: 26 for the first line plus
    // four more of 18 each, which gives 98.
    EXPECT_EQ(graph.platformViewSizeThatFits(fieldNode(), ProposedSize{200, 40}), (Size{200, 26 + 4 * 18}));
    EXPECT_EQ(caller->size.get(), (Size{200, 98}));
}

TEST_F(OpenEndedAdjustmentViewTest, TheShadowDeepensWithTheLinesInTheNewDesign) {
    flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), true);
    show();
    struct Case {
        double height;
        std::optional<double> offset;
    };
    // Heights 26, 44, 80, 98 and 116 are one line plus 0, 1, 3, 4 and 5 lines of 18. One line has
    // no shadow. The offset then goes -4, -8 and -10 and stays -10 past five lines; back at 26,
    // the shadow is removed again.
    for (const Case& c : {Case{26, std::nullopt}, Case{44, -4}, Case{80, -8}, Case{98, -10}, Case{116, -10},
                          Case{26, std::nullopt}}) {
        typeAtHeight(c.height);
        const auto& shadow = field()->shadow();
        ASSERT_EQ(shadow.has_value(), c.offset.has_value()) << c.height;
        if (!shadow) continue;
        EXPECT_EQ(*shadow, (panelo::Shadow{"black", 50, panelo::Size{0, *c.offset}})) << c.height;
    }
}

TEST_F(OpenEndedAdjustmentViewTest, WithoutTheNewDesignNoShadowIsSet) {
    flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), false);
    show();
    typeAtHeight(80);
    EXPECT_FALSE(field()->shadow());
}

TEST_F(OpenEndedAdjustmentViewTest, TypingLaysTheHostingPanelOutAtOnce) {
    show();
    // Each keystroke causes exactly one layout of the hosting panel and leaves none pending.
    const std::size_t layouts = hosting->layoutCount();
    driver->type(fieldNode(), "a");
    EXPECT_EQ(hosting->layoutCount(), layouts + 1);
    EXPECT_FALSE(hosting->needsLayout());
}

TEST_F(OpenEndedAdjustmentViewTest, WithoutAHostingViewTypingOnlyUpdatesTheBinding) {
    // A bare graph has no hosting view to lay out, yet typing still reaches the binding.
    ViewGraph graph(FieldHost{caller});
    Driver bare(graph);
    ASSERT_TRUE(bare.type(*bare.findKind(NodeKind::platformView), "a"));
    EXPECT_EQ(caller->prompt.get(), "a");
}

}  // namespace
}  // namespace penloom
