// The rich-text view: how it prepares a text for display, its text view, the
// texts it hands to the streamed-text manager, its size, and the images of
// text attachments.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/CommonUIManager.h"
#include "panel/RichTextView.h"
#include "panel/TextAttachments.h"
#include "platform/basalis/AttributedString.h"
#include "platform/changewatch/Observed.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

using platform::basalis::AttributedString;
using platform::basalis::Attributes;
using platform::basalis::ParagraphStyle;
using platform::basalis::TextAlignment;
using platform::basalis::TextRange;
using platform::panelo::TextView;
using namespace platform::viewdeck;
using namespace std::chrono_literals;

// Builds a one-run string whose only attribute is the paragraph style; nullopt leaves the run
// without one.
AttributedString styled(std::string_view utf8, std::optional<ParagraphStyle> style) {
    Attributes attributes;
    attributes.paragraphStyle = std::move(style);
    return AttributedString(utf8, attributes);
}

// A style with only lineSpacing set, used both to build inputs and as an expected result, since
// preparation gives spacing 3.
ParagraphStyle spacing(double lineSpacing) {
    ParagraphStyle style;
    style.lineSpacing = lineSpacing;
    return style;
}

// Only line feeds at the very end are removed: a trailing CR LF stops trimming, so "Hi\r\n" and
// "Hi\n\r\n" come through unchanged, while "\n\n" trims to an empty string.
TEST(RichTextPreparationTest, TrimsTrailingLineFeedsOnly) {
    struct Case {
        std::u16string input;
        std::u16string shown;
    };
    const std::vector<Case> cases = {
        {u"Hello\n\n\n", u"Hello"},
        {u"Hello\nworld\n", u"Hello\nworld"},
        {u"Hi\r\n", u"Hi\r\n"},
        {u"Hi\n\r\n", u"Hi\n\r\n"},
        {u"\n\n", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const AttributedString prepared = RichTextView::preparedAttributedString(AttributedString(c.input));
        EXPECT_EQ(prepared.string(), c.shown);
    }
    // A text that trims to empty keeps no runs at all.
    EXPECT_TRUE(RichTextView::preparedAttributedString(AttributedString("\n")).runs().empty());
}

TEST(RichTextPreparationTest, ListAtTheStartStylesTheWholeText) {
    ParagraphStyle list;
    // A text list on the first paragraph is what switches preparation to the list style.
    list.textLists = {{"{disc}", 1}};
    AttributedString text = styled("\u2022 First\n", list);
    text.append(styled("Plain paragraph", spacing(7)));

    // The result is a single run: the list style covers every paragraph, replacing the second
    // paragraph's spacing 7 with line spacing 3, head indent 18 and left tab stops at 5 and 18.
    const AttributedString prepared = RichTextView::preparedAttributedString(text);
    ParagraphStyle expected;
    expected.lineSpacing = 3;
    expected.headIndent = 18;
    expected.tabStops = {{TextAlignment::Left, 5}, {TextAlignment::Left, 18}};
    ASSERT_EQ(prepared.runs().size(), 1u);
    EXPECT_EQ(prepared.runs()[0].attributes.paragraphStyle, expected);
}

TEST(RichTextPreparationTest, PlainTextSpacesOnlyItsFirstParagraphStyleRun) {
    ParagraphStyle centred;
    centred.alignment = TextAlignment::Center;
    AttributedString text = styled("One\n", centred);
    Attributes bold;
    bold.font = platform::basalis::Font{"", 13, true};
    // Bolding the first two characters splits the first paragraph into two runs that share the
    // centred style.
    text.addAttributes(bold, {0, 2});  // a second run under the same paragraph style
    text.append(styled("Two", spacing(7)));

    const AttributedString prepared = RichTextView::preparedAttributedString(text);
    ParagraphStyle spacedCentred = centred;
    spacedCentred.lineSpacing = 3;
    // Characters 0 and 2 (both runs of "One") and 3 (its line feed) all get spacing 3 added to the
    // centred style, while character 4, the start of "Two", keeps spacing 7 untouched.
    for (std::size_t i : {0u, 2u, 3u}) EXPECT_EQ(prepared.attributesAt(i).paragraphStyle, spacedCentred) << i;
    EXPECT_EQ(prepared.attributesAt(4).paragraphStyle, spacing(7));
    // Preparation leaves the font alone; only paragraph style and colour attributes change.
    EXPECT_EQ(prepared.attributesAt(0).font, bold.font);

    // Without any paragraph style, the default style gains the spacing.
    const AttributedString unstyled = RichTextView::preparedAttributedString(AttributedString("Plain"));
    // With no paragraph style anywhere, the default style gains line spacing 3, so it equals
    // spacing(3).
    EXPECT_EQ(unstyled.attributesAt(0).paragraphStyle, spacing(3));
}

TEST(RichTextPreparationTest, DropsTrackingAndKernAndDrawsInTheLabelColour) {
    Attributes loud;
    loud.kern = 2;
    loud.tracking = 1;
    loud.foregroundColor = platform::basalis::Color::rgba(1, 0, 0);
    AttributedString text("Red ", loud);
    text.append(AttributedString("plain"));

    const AttributedString prepared = RichTextView::preparedAttributedString(text);
    // Each run, whether the red one with kern and tracking or the plain one, comes out with
    // neither attribute and in the label colour.
    for (const auto& run : prepared.runs()) {
        EXPECT_FALSE(run.attributes.kern);
        EXPECT_FALSE(run.attributes.tracking);
        EXPECT_EQ(run.attributes.foregroundColor, platform::basalis::Color::label());
    }
}

TEST(TextAttachmentsTest, GivesTheImagesOfAttachmentsInTextOrder) {
    auto image = [](std::string name) {
        auto made = std::make_shared<platform::basalis::Image>();
        made->name = std::move(name);
        return made;
    };
    auto attachment = [](std::shared_ptr<const platform::basalis::Image> held) {
        Attributes attributes;
        attributes.attachment = platform::basalis::TextAttachment{std::move(held)};
        // U+FFFC, the object replacement character, is the single character that carries each
        // attachment.
        return AttributedString(u"\uFFFC", attributes);
    };
    AttributedString text("A chart ");
    text.append(attachment(image("chart.png")));
    text.append(AttributedString(" nothing "));
    // An attachment without an image sits between the two imaged ones.
    text.append(attachment(nullptr));
    text.append(attachment(image("photo.jpg")));

    // The imageless attachment is left out, so two images come back in text order; an empty string
    // gives none.
    const std::vector<Image> images = textAttachments(text);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image.name, "chart.png");
    EXPECT_EQ(images[1].image.name, "photo.jpg");
    EXPECT_TRUE(textAttachments(AttributedString()).empty());
}

// A page showing a model's result with the rich-text view.
struct ResultModel {
    platform::changewatch::Observed<std::optional<AttributedString>> result{};
};

struct ResultPage {
    std::shared_ptr<ResultModel> model;
    bool isTable = false;
    // The 358 passed here reappears as the width of the fitted sizes measured below.
    Node body() const { return RichTextView{model->result.get(), isTable, 358}; }
};

class RichTextViewTest : public ::testing::Test {
protected:
    // The manager goes into the environment as an object, which is how the view reaches it; each
    // call builds a new graph over the same model and manager.
    std::unique_ptr<ViewGraph> show(bool isTable = false) {
        EnvironmentValues environment;
        environment.setObject(manager);
        return std::make_unique<ViewGraph>(ResultPage{model, isTable}, environment);
    }
    // The text view is the first platform-view node of the graph.
    static NodeId textNode(ViewGraph& graph) { return *Driver(graph).findKind(NodeKind::platformView); }
    static std::shared_ptr<PLGS1AnimatableTextView> textViewOf(ViewGraph& graph) {
        return std::static_pointer_cast<PLGS1AnimatableTextView>(Driver(graph).node(textNode(graph)).platformView);
    }
    // After the flush passes the text on, advancing the manual clock by the insertion animation's
    // length lets the animation finish, so the whole text can be read.
    void showResult(ViewGraph& graph, std::optional<AttributedString> text) {
        model->result.set(std::move(text));
        graph.flush();
        clock->advance(TextView::kInsertionAnimationDuration);
    }

    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    // Declared after clock so it is built from it; while the fixture lives, timing goes through
    // the manual clock, which moves only when advanced.
    platform::dispatch::ClockOverride useClock{clock};
    std::shared_ptr<CommonUIManager> manager = std::make_shared<CommonUIManager>();
    std::shared_ptr<ResultModel> model = std::make_shared<ResultModel>();
};

TEST_F(RichTextViewTest, MakesAReadOnlyTextViewAndRegistersIt) {
    for (const bool lumawave : {false, true}) {
        for (const bool isTable : {false, true}) {
            SCOPED_TRACE(testing::Message() << "lumawave " << lumawave << " table " << isTable);
            // The override lasts one iteration, so every graph below is built under its own flag
            // value.
            platform::flagbook::ScopedFeatureOverride flag(Viewdeck(Viewdeck::lumawave), lumawave);
            auto graph = show(isTable);
            const auto view = textViewOf(*graph);
            // Making the view registers it as the manager's ponderableTextView, a weak reference.
            EXPECT_EQ(manager->ponderableTextView.get().lock(), view);
            EXPECT_FALSE(view->isEditable());
            EXPECT_EQ(view->penloomBehavior(), platform::panelo::PenloomBehavior::none);
            EXPECT_EQ(view->backgroundColor(), platform::basalis::Color::named("clearColor"));
            EXPECT_TRUE(view->isVerticallyResizable());
            EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
            // Line fragment padding is 0 under lumawave and 5 otherwise.
            EXPECT_EQ(view->textContainer()->lineFragmentPadding, lumawave ? 0 : 5);
            // A table's text view is on the older layout system and still animates.
            EXPECT_EQ(view->textLayoutManager() == nullptr, isTable);
            EXPECT_TRUE(view->animatesText());
        }
    }
    // A plain TextView does not animate its text even after its layoutManager is asked for, so the
    // table view's animation comes from its own class.
    auto plain = std::make_shared<TextView>();
    (void)plain->layoutManager();
    EXPECT_FALSE(plain->animatesText());
}

TEST_F(RichTextViewTest, StreamsEachResultIntoTheTextViewWithoutTrailingLineFeeds) {
    auto graph = show();
    const NodeId node = textNode(*graph);
    Driver driver(*graph);

    // The two trailing line feeds are trimmed from what is shown.
    showResult(*graph, AttributedString("Dear Sam,\n\n"));
    EXPECT_EQ(driver.read(node), "Dear Sam,");
    // The result continues after the line breaks it ended with before.
    showResult(*graph, AttributedString("Dear Sam,\n\nThanks"));
    EXPECT_EQ(driver.read(node), "Dear Sam,\n\nThanks");
    // Storage equals the prepared string, attributes included, not only the characters.
    EXPECT_EQ(textViewOf(*graph)->textStorage(),
              RichTextView::preparedAttributedString(AttributedString("Dear Sam,\n\nThanks")));
}

TEST_F(RichTextViewTest, TheSameTextStopsBeforeTheManager) {
    auto graph = show();
    showResult(*graph, AttributedString("Done"));
    // Without a text view the manager logs every text it is given.
    manager->ponderableTextView.set({});
    platform::oslog::LogCapture log;
    graph->setNeedsRebuild();
    graph->flush();
    // Neither the rebuild with the unchanged "Done" nor a nullopt result reaches the manager:
    // nothing is logged.
    showResult(*graph, std::nullopt);
    EXPECT_TRUE(log.messages().empty());
    // Only a text differing from the last one is passed on, and it produces exactly one log line.
    showResult(*graph, AttributedString("Done, and more"));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"ponderableTextView is nil"});
}

TEST_F(RichTextViewTest, AViewMadeWithAResultShowsItOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> accepted;  // what the manager took before the view was made
        // Texts the manager took after it while it was still animating: their
        // parts wait in its queue when the view is made.
        std::vector<std::string> whileAnimating;
    };
    const std::vector<Case> cases = {
        {"manager has seen nothing", std::nullopt, {}},
        {"manager took the same text", "Result", {}},
        {"manager took the start", "Res", {}},
        {"manager took the start, its last part still queued", "Res", {"Resu", "Resul"}},
        {"manager took the same text, its last parts still queued", "Res", {"Resu", "Resul", "Result"}},
        {"manager took another text", "Other", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager per case keeps queued chunks from leaking between cases; the shared
        // model is reset at the end of each case instead.
        manager = std::make_shared<CommonUIManager>();
        if (c.accepted) {
            auto earlier = show();
            showResult(*earlier, AttributedString(*c.accepted));
            // Setting and flushing without advancing the clock leaves the manager mid-animation,
            // so these texts queue as chunks; with two or more, the queue must not be empty.
            for (const std::string& text : c.whileAnimating) {
                model->result.set(AttributedString(text));
                earlier->flush();
            }
            if (c.whileAnimating.size() > 1) {
                ASSERT_FALSE(manager->queueOfTextChunksToAnimate().empty());
            }
        }
        // The result is in place before the view is made, so the view starts with it.
        model->result.set(AttributedString("Result"));
        auto graph = show();
        clock->advance(1s);
        // After one second the node reads exactly "Result", with no part repeated, whatever the
        // manager had already taken or queued.
        EXPECT_EQ(Driver(*graph).read(textNode(*graph)), "Result");
        EXPECT_EQ(manager->ponderableTextView.get().lock(), textViewOf(*graph));
        model->result.set(std::nullopt);
    }
}

TEST_F(RichTextViewTest, SizeFittingPerLayoutSystem) {
    // With a nullopt result at the end of the previous test, this test is the first to set one.
    model->result.set(AttributedString("Hello world, this is long"));  // 25 characters

    auto graph = show();
    // Newer layout system: unwrapped, one line of 16 points plus spacing 3.
    EXPECT_EQ(graph->platformViewSizeThatFits(textNode(*graph), {}), (Size{358, 19}));

    auto table = show(true);
    // With no proposed size, a table's view reports no size.
    EXPECT_EQ(table->platformViewSizeThatFits(textNode(*table), {}), std::nullopt);
    // 175 points of text in 90 points of line (100 less padding 5 each side): two lines.
    EXPECT_EQ(table->platformViewSizeThatFits(textNode(*table), {100, std::nullopt}), (Size{358, 38}));
}

}  // namespace
}  // namespace penloom
