// The panel's look: metrics and sizes under the visual design flag, the
// pressed and disabled looks of the button styles, the hover highlight and the
// panel-wide environment values outside a root panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "panel/ButtonStyles.h"
#include "panel/EnvironmentValues.h"
#include "panel/IconTitleLabelStyle.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/ViewModifiers.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/Views.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;
using platform::flagbook::ScopedFeatureOverride;

// Every test that sets the visual design flag overrides this one flag through a scoped override,
// so each loop iteration gets back the flag's previous state when it ends.
const Viewdeck kStylesLumawave(Viewdeck::lumawave);

// What a drawn style shows: its fill, opacity, foreground and symbol rendering.
struct Look {
    std::optional<Color> fill{};
    double opacity = 1;
    std::optional<Color> foreground{};
    std::string symbolRendering{};
    double cornerRadius = 0;
};

// Reads only the first modifier of each kind on the node itself, not on its children.
Look lookOf(const Node& node) {
    Look look;
    if (const auto* background = node.firstModifier<mod::Background>()) {
        look.fill = background->fill;
        // The corner radius is taken from the top-leading corner alone. A style with uneven
        // corners would be reported by that one corner.
        look.cornerRadius = background->shape.radii.topLeading;
    }
    if (const auto* opacity = node.firstModifier<mod::Opacity>()) look.opacity = opacity->value;
    if (const auto* foreground = node.firstModifier<mod::Foreground>()) look.foreground = foreground->color;
    if (const auto* rendering = node.firstModifier<mod::SymbolRendering>()) look.symbolRendering = rendering->mode;
    return look;
}

// Gives the style a fixed system image, no role, and an environment that holds only the enabled
// state and colour scheme. A style reading any other environment value sees its default.
Node draw(const ButtonStyle& style, bool pressed, bool enabled = true, ColorScheme scheme = ColorScheme::light) {
    EnvironmentValues environment;
    environment.set<IsEnabledKey>(enabled);
    environment.set<ColorSchemeKey>(scheme);
    return style.makeBody(
        ButtonStyleConfiguration{Image::systemName("pencil"), pressed, ButtonRole::none, environment});
}

// current() reads the flag on each call, while shared() keeps whatever it saw first.
TEST(PanelMetricsTest, FollowTheFlagAndAreFixedAtFirstUse) {
    struct Case {
        bool lumawave;
        double inset;
        double minimumWidth;
    };
    // Lumawave on gives a 16 inset and a 228 minimum width. Off gives 11 and 250.
    for (const Case& c : {Case{true, 16, 228}, Case{false, 11, 250}}) {
        ScopedFeatureOverride flag(kStylesLumawave, c.lumawave);
        const PanelMetrics metrics = PanelMetrics::current();
        EXPECT_EQ(metrics.contentInsets, (EdgeInsets{c.inset, c.inset, c.inset, c.inset})) << c.lumawave;
        EXPECT_EQ(metrics.minimumWidth, c.minimumWidth) << c.lumawave;
    }

    const PanelMetrics first = PanelMetrics::shared();
    // Sets the flag to the opposite of what produced the first metrics. A width of 250 means the
    // flag was off, so it is turned on. A shared() that re-read the flag would then report 228.
    ScopedFeatureOverride flipped(kStylesLumawave, first.minimumWidth == 250);
    EXPECT_EQ(PanelMetrics::shared().minimumWidth, first.minimumWidth);
}

TEST(PanelStylesTest, SizesThatFollowTheFlagWhenDrawn) {
    struct Case {
        bool lumawave;
        double primaryRadius;
        double iconBottom;
        double iconTop;
        Font titleFont;
        double labelPadding;
    };
    // Under lumawave, the icon's bottom padding is negative (-5) and its top padding is zero. Off
    // the flag, they are 1 and 5.
    for (const Case& c : {Case{true, 12, -5, 0, Font::body(), 6}, Case{false, 8, 1, 5, Font::system(14), 7}}) {
        ScopedFeatureOverride flag(kStylesLumawave, c.lumawave);
        EXPECT_EQ(lookOf(draw(PrimaryButtonStyle(false), false)).cornerRadius, c.primaryRadius);

        const Node label = IconTitleLabelStyle().makeBody(
            LabelStyleConfiguration{Text("Rewrite"), Image::systemName("pencil"), EnvironmentValues{}});
        ASSERT_EQ(label.children.size(), 2u);
        // Both paddings are checked in order, bottom first then top, so swapping the two modifiers
        // fails the test.
        const auto iconPaddings = label.children[0].modifiersOf<mod::Padding>();
        ASSERT_EQ(iconPaddings.size(), 2u);
        EXPECT_EQ(iconPaddings[0], (mod::Padding{Edges::of(Edge::bottom), c.iconBottom})) << c.lumawave;
        EXPECT_EQ(iconPaddings[1], (mod::Padding{Edges::of(Edge::top), c.iconTop})) << c.lumawave;
        EXPECT_EQ(label.children[1].firstModifier<mod::SetFont>()->font, c.titleFont) << c.lumawave;
        // This padding is on the label's own node, around both children, and it is the first
        // padding found there.
        EXPECT_EQ(*label.firstModifier<mod::Padding>(), (mod::Padding{Edges::all(), c.labelPadding})) << c.lumawave;
    }
}

TEST(PanelStylesTest, PressedAndDisabledLooks) {
    // The light pressed fill is the button fill with 3% black mixed in.
    const Color darkened = PanelColor::buttonFill().mixed(Color::black(), 0.03);
    // In the dark scheme, pressing mixes in no black and instead halves the fill's opacity.
    const Color halfClear = PanelColor::buttonFill().mixed(Color::black(), 0).withOpacity(0.5);
    const Color normalBackground = Color::system("tertiarySystemFill");
    const Color normalForeground = Color::label();

    struct Case {
        std::string name;
        Node drawn;
        Look expected;
    };
    // Cases that give only fill and opacity leave foreground and symbol rendering unchecked.
    const Case cases[] = {
        {"primary", draw(PrimaryButtonStyle(false), false), {PanelColor::tertiaryFill(), 1.0}},
        {"primary pressed, light", draw(PrimaryButtonStyle(false), true), {darkened, 1.0}},
        {"primary pressed, dark", draw(PrimaryButtonStyle(false), true, true, ColorScheme::dark), {halfClear, 1.0}},
        {"primary disabled keeps its fill", draw(PrimaryButtonStyle(true), false, false),
         {PanelColor::tertiaryFill(), 0.3}},
        {"secondary", draw(SecondaryButtonStyle(false, false, normalBackground, normalForeground), false),
         {normalBackground, 1.0, normalForeground}},
        {"secondary pressed", draw(SecondaryButtonStyle(false, false, normalBackground, normalForeground), true),
         {normalBackground.mixed(Color::black(), 0.03), 1.0, normalForeground}},
        {"secondary disabled", draw(SecondaryButtonStyle(false, true, normalBackground, normalForeground), true),
         {PanelColor::buttonFillAlternate(), 1.0, PanelColor::disabledLabel()}},
        {"image", draw(ImageButtonStyle(false, false, false), false),
         {PanelColor::buttonFill(), 1.0, PanelColor::buttonLabel(), "multicolor"}},
        {"image pressed", draw(ImageButtonStyle(false, false, false), true),
         {darkened, 1.0, PanelColor::buttonLabel(), "monochrome"}},
        {"image disabled", draw(ImageButtonStyle(true, false, false), false),
         {PanelColor::buttonFill(), 1.0, PanelColor::disabledLabel(), "monochrome"}},
        {"image pushed in", draw(ImageButtonStyle(false, true, false), false),
         {Color::rgb(0.45, 0.45, 0.45), 1.0, PanelColor::backgroundAlternate(), "monochrome"}},
        {"image pushed in, pressed", draw(ImageButtonStyle(false, true, false), true),
         {PanelColor::pushedIn().mixed(Color::black(), 0.03), 1.0, PanelColor::backgroundAlternate(), "monochrome"}},
        {"image pushed in as pressed", draw(ImageButtonStyle(false, true, true), false),
         {darkened, 1.0, PanelColor::buttonLabel(), "monochrome"}},
    };
    // The corner radius in each expected look is not compared here. Only fill and opacity are
    // always checked.
    for (const Case& c : cases) {
        const Look look = lookOf(c.drawn);
        // The drawn fill's description is printed, or "none" when there is no background modifier,
        // so a wrong colour can be read from the failure.
        EXPECT_EQ(look.fill, c.expected.fill) << c.name << ": " << (look.fill ? look.fill->description() : "none");
        EXPECT_EQ(look.opacity, c.expected.opacity) << c.name;
        // An expected look with no foreground or an empty rendering mode skips that check rather
        // than requiring it to be absent.
        if (c.expected.foreground) {
            EXPECT_EQ(look.foreground, c.expected.foreground) << c.name;
        }
        if (!c.expected.symbolRendering.empty()) {
            EXPECT_EQ(look.symbolRendering, c.expected.symbolRendering) << c.name;
        }
    }
}

TEST(PanelStylesTest, TheAccentColourIsDarkenedInTheDarkSchemeToo) {
    // In contrast to the button fill, the accent colour is mixed with 3% black even in the dark
    // scheme rather than made half clear.
    EXPECT_EQ(pressedColor(Color::accent(), ColorScheme::dark), Color::accent().mixed(Color::black(), 0.03));
    EXPECT_EQ(PanelColor::warningText().opacity, 0.7);
}

TEST(PanelStylesTest, HoveringFillsTheRoundedHighlightAndLeavingClearsIt) {
    // The modifier's argument becomes the clip radius of the highlight, here 7.
    ViewGraph graph(Text("Friendly").modifier(HoveredViewModifier(7)));
    Driver driver(graph);
    // The text is looked up again on each call so the fill reflects the node after the latest
    // hover event.
    auto fill = [&driver] {
        return driver.node(*driver.findText("Friendly")).firstModifier<mod::Background>()->fill;
    };
    // Before any hover the background is present but clear, so the modifier always adds both a
    // background and a clip shape.
    EXPECT_EQ(fill(), Color::clear());
    EXPECT_EQ(driver.node(*driver.findText("Friendly")).firstModifier<mod::ClipShape>()->shape,
              Shape::roundedRectangle(7));
    // hover returns false when the driver cannot deliver the event, which would make the fill
    // checks meaningless, so it is asserted.
    ASSERT_TRUE(driver.hover(*driver.findText("Friendly"), true));
    EXPECT_EQ(fill(), PanelColor::tertiaryFill());
    ASSERT_TRUE(driver.hover(*driver.findText("Friendly"), false));
    EXPECT_EQ(fill(), Color::clear());
}

// Reads two panel-wide environment values when drawn. It calls the navigation destination during
// body, so a default destination that throws or crashes would fail the standalone case.
struct PanelFacts {
    Environment<IsInViewServiceKey> isInViewService{};
    Environment<NavigationDestinationKey> navigationDestination{};
    Node body() const {
        navigationDestination.get()(Mode::proofread());
        return Text(isInViewService.get() ? "in service" : "standalone");
    }
};

TEST(PanelEnvironmentTest, OutsideARootPanelTheViewsAreStandaloneAndNavigationDoesNothing) {
    // Without any environment set, the view-service flag defaults to false and the default
    // destination can be called without effect.
    ViewGraph standalone{Node(PanelFacts{})};
    EXPECT_TRUE(Driver(standalone).findText("standalone"));

    std::optional<Mode> requested;
    // Setting both values on the root shows that body reads them from the environment and that the
    // proofread request reaches the supplied closure.
    ViewGraph inService(Node(PanelFacts{})
                            .environment<IsInViewServiceKey>(true)
                            .environment<NavigationDestinationKey>([&requested](const Mode& m) { requested = m; }));
    EXPECT_TRUE(Driver(inService).findText("in service"));
    EXPECT_EQ(requested, Mode::proofread());
}

}  // namespace
}  // namespace penloom
