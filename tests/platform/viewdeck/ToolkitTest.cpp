// Toolkit pieces around the engine: animations on the manual clock,
// platform-view wrappers and hosting, environment values, texts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/changewatch/Observed.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/panelo/HostingViewContainer.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/HostingView.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {
namespace {

using namespace std::chrono_literals;

TEST(ToolkitTest, AnimationAppliesAtOnceAndCompletesOnTheClock) {
    auto clock = std::make_shared<dispatch::ManualClock>();
    // The override makes the animation's completion wait on advance instead of real time.
    dispatch::ClockOverride useClock(clock);
    // Clears what earlier tests recorded, so the count below sees only this animation.
    clearRecordedAnimations();
    bool changed = false;
    bool completed = false;
    // The change runs at once. The completion waits for the delay plus the duration, 0.25 + 0.3 =
    // 0.55 s.
    withAnimation(
        Animation::easeInOut(0.3).delayed(0.25), [&changed] { changed = true; }, [&completed] { completed = true; });
    EXPECT_TRUE(changed);
    ASSERT_EQ(recordedAnimations().size(), 1u);
    EXPECT_EQ(recordedAnimations()[0], Animation::easeInOut(0.3).delayed(0.25));

    // At 500 ms the 550 ms completion has not yet come.
    clock->advance(500ms);
    EXPECT_FALSE(completed);
    clock->advance(50ms);
    EXPECT_TRUE(completed);

    bool foreverCompleted = false;
    withAnimation(
        Animation::linear(1.5).repeatForever(false), [] {}, [&foreverCompleted] { foreverCompleted = true; });
    // A forever-repeating animation never completes, even an hour later.
    clock->advance(1h);
    EXPECT_FALSE(foreverCompleted);
}

// A platform view that accepts typing, appends it to text, and reports each change through
// onChange.
class Field final : public panelo::View {
public:
    std::string text;
    bool acceptsFirstResponder() const override { return true; }
    bool insertText(std::string_view typed) override {
        text += typed;
        // onChange is only set when makeView wires it, so a bare Field skips the call.
        if (onChange) onChange(text);
        return true;
    }
    std::string describe() const override { return "field \"" + text + "\""; }
    std::function<void(const std::string&)> onChange;
};

// Carries edits from the platform view back into the State binding.
struct FieldCoordinator {
    Binding<std::string> text;
};

struct Counts {
    int coordinators = 0;
    int views = 0;
    int updates = 0;
};

struct FieldWrapper {
    using PlatformView = Field;
    using Coordinator = FieldCoordinator;
    Binding<std::string> text;
    std::shared_ptr<Counts> counts;

    // The test expects this to run once for the life of the graph, even across rebuilds.
    std::shared_ptr<Coordinator> makeCoordinator() const {
        ++counts->coordinators;
        return std::make_shared<Coordinator>(Coordinator{text});
    }
    std::shared_ptr<Field> makeView(RepresentableContext<Coordinator>& context) const {
        ++counts->views;
        auto field = std::make_shared<Field>();
        auto coordinator = context.coordinator;
        // Typing goes from the view to the coordinator's binding and then to FieldPage's State,
        // which rebuilds the page.
        field->onChange = [coordinator](const std::string& value) { coordinator->text.set(value); };
        return field;
    }
    void updateView(Field& field, RepresentableContext<Coordinator>&) const {
        ++counts->updates;
        // After typing, the view already holds the new text, so the comparison skips the write.
        if (field.text != text.get()) field.text = text.get();
    }
    std::optional<Size> sizeThatFits(ProposedSize proposal, Field&, RepresentableContext<Coordinator>&) const {
        // The width comes from the proposal, or 10 when none is given, and the height is always
        // 26: a proposal of 200 gives {200, 26}.
        return Size{proposal.width.value_or(10), 26};
    }
};

struct FieldPage {
    std::shared_ptr<Counts> counts;
    State<std::string> text{};
    // The body reads text, so every edit rebuilds this page and updates the wrapped view.
    Node body() const { return VStack({Text("typed: " + text.get()), Node(FieldWrapper{text.binding(), counts})}); }
};

TEST(ToolkitTest, APlatformViewWrapperMakesItsCoordinatorOnceAndLivesUnderTheHostingView) {
    auto counts = std::make_shared<Counts>();
    auto host = HostingView::make(FieldPage{counts});
    Driver driver(host->graph());
    const auto wrapper = driver.findKind(NodeKind::platformView);
    ASSERT_TRUE(wrapper);

    ASSERT_TRUE(driver.type(*wrapper, "abc"));
    EXPECT_TRUE(driver.findText("typed: abc"));
    EXPECT_EQ(counts->coordinators, 1);
    EXPECT_EQ(counts->views, 1);
    // One update comes from the first render and at least one more from the rebuild after typing.
    EXPECT_GE(counts->updates, 2) << "the rebuild updated the existing view";

    const auto& view = driver.node(*wrapper).platformView;
    // The platform view sits inside the hosting view's container, and the lookup finds that host.
    EXPECT_EQ(panelo::enclosingHostingViewContainer(*view), host);
    EXPECT_EQ(host->graph().platformViewSizeThatFits(*wrapper, {200, std::nullopt}), (Size{200, 26}));
}

struct IsInPanelKey {
    using Value = bool;
    static bool defaultValue() { return false; }
};

struct Model {
    std::string name = "root model";
};

struct EnvironmentReader {
    Environment<IsInPanelKey> inPanel;
    EnvironmentObject<Model> model;
    Node body() const {
        return Text(std::string(inPanel.get() ? "in panel" : "outside") + " with " + model->name);
    }
};

TEST(ToolkitTest, EnvironmentValuesAndObjectsReachTheViewsBelow) {
    auto model = std::make_shared<Model>();
    // Only the second reader gets true. The object set on the stack reaches both readers.
    ViewGraph graph(VStack({Node(EnvironmentReader{}), Node(EnvironmentReader{}).environment<IsInPanelKey>(true)})
                        .environmentObject(model));
    Driver driver(graph);
    EXPECT_TRUE(driver.findText("outside with root model"));
    EXPECT_TRUE(driver.findText("in panel with root model"));

    // With no Model supplied, building the graph throws.
    EXPECT_THROW(ViewGraph{Node(EnvironmentReader{})}, std::logic_error);
}

TEST(ToolkitTest, TextsAreLocalizedWithArgumentsOrReadAsInlineMarkdown) {
    // With no string table set, %lld and %@ are filled in from the arguments directly.
    EXPECT_EQ(Text::localized("%lld of %lld", {std::int64_t{2}, std::int64_t{3}}).text.string, "2 of 3");
    EXPECT_EQ(Text::localized("Compose with %@", {std::string("Model")}).text.string, "Compose with Model");
    setLocalizedStringTable([](std::string_view key, const std::vector<TextArgument>& arguments) -> std::string {
        // The table chooses a plural format from the first argument and returns an empty string
        // for other keys.
        if (key == "%lld change") return std::get<std::int64_t>(arguments.at(0)) == 1 ? "%lld change" : "%lld changes";
        return {};
    });
    const Text plural = Text::localized("%lld change", {std::int64_t{3}});
    // Resetting the table keeps it from leaking into later tests; plural was already built.
    setLocalizedStringTable({});
    EXPECT_EQ(plural.text.string, "3 changes");
    // The key is kept next to the resolved string.
    EXPECT_EQ(plural.text.localizationKey, "%lld change");

    // Emphasis markers are dropped, and the link keeps only its text in the string while its URL
    // goes to links.
    const Text markdown = Text::markdown("Over daily limit. *Really*. [Upgrade](https://example.com/upgrade)");
    EXPECT_EQ(markdown.text.string, "Over daily limit. Really. Upgrade");
    ASSERT_EQ(markdown.text.links.size(), 1u);
    EXPECT_EQ(markdown.text.links[0], (TextLink{"Upgrade", "https://example.com/upgrade"}));

    std::vector<std::string> opened;
    // Opening a link calls the OpenURLKey handler from the environment with the link's URL.
    ViewGraph graph(Node(markdown).environment<OpenURLKey>([&opened](const std::string& url) {
        opened.push_back(url);
        return OpenURLResult{true};
    }));
    Driver driver(graph);
    ASSERT_TRUE(driver.openLink(*driver.findKind(NodeKind::text), "Upgrade"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/upgrade"});
}

}  // namespace
}  // namespace penloom::platform::viewdeck
