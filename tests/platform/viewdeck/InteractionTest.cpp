// Gestures and presentations through the driver: popovers, keys and focus,
// disabled controls, alerts, pickers, file importer and photo picker, drags,
// hover and the pressed state a button style sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {
namespace {

struct PopoverContent {
    Environment<DismissKey> dismiss;
    // The dismiss action comes from the environment of the presented content. The test shows that
    // calling it closes this popover and clears its binding.
    Node body() const {
        return VStack({Text("Inside"), Button("Close", [this] { dismiss.get()(); })});
    }
};

struct PopoverHost {
    State<bool> showing{false};
    Node body() const {
        // The content closure builds a new PopoverContent each time the popover opens.
        return Button("Open", [this] { showing.set(true); }).popoverWhen(showing.binding(), [] {
            return Node(PopoverContent{});
        });
    }
};

TEST(InteractionTest, APopoverClosedByThePlatformClearsItsBinding) {
    ViewGraph graph(PopoverHost{});
    Driver driver(graph);
    ASSERT_TRUE(driver.tap("Open"));
    ASSERT_TRUE(driver.findText("Inside"));

    // closePopover acts as the platform closing the popover, and it must write false into showing.
    ASSERT_TRUE(driver.closePopover());
    EXPECT_FALSE(driver.findText("Inside"));
    // Only a cleared binding lets the next tap open it again.
    ASSERT_TRUE(driver.tap("Open"));
    ASSERT_TRUE(driver.findText("Inside"));

    // The content's dismiss action closes its own popover.
    ASSERT_TRUE(driver.tap("Close"));
    EXPECT_FALSE(driver.findText("Inside"));
}

// Shared through a pointer so the test can read and change it after Form is copied into the graph.
struct KeyLog {
    bool handleReturn = false;
    int handlerCalls = 0;
    int submits = 0;
};

struct Form {
    std::shared_ptr<KeyLog> log;
    State<std::string> text{};
    FocusState focused{};
    Node body() const {
        // The key and submit closures hold their own copy of the log pointer rather than reaching
        // it through this.
        auto l = log;
        // The key handler sits on the stack and runs before the field. When it returns ignored,
        // Return goes on to the focused field and submits it; when it returns handled, the field
        // never sees the key.
        return VStack({TextField("Name", text.binding()).focused(focused.binding()).onSubmit([l] { ++l->submits; })})
            .onKeyPress({"return"}, KeyPhases::down(),
                        [l](const KeyPress&) {
                            ++l->handlerCalls;
                            return l->handleReturn ? KeyPressResult::handled : KeyPressResult::ignored;
                        })
            .onAppear([this] { focused.set(true); });
    }
};

TEST(InteractionTest, AnIgnoredKeyFallsThroughToTheFocusedField) {
    auto log = std::make_shared<KeyLog>();
    ViewGraph graph(Form{log});
    Driver driver(graph);
    const auto field = driver.find("Name");
    ASSERT_TRUE(field);
    EXPECT_TRUE(driver.isFocused(*field)) << "the focus binding set on appear moves the focus";

    // The handler ignores this first Return, but the field submits, so the key still counts as
    // handled overall.
    EXPECT_EQ(driver.key("return"), KeyPressResult::handled);
    EXPECT_EQ(log->handlerCalls, 1);
    EXPECT_EQ(log->submits, 1) << "ignored by the handler, Return submits the field";

    log->handleReturn = true;
    EXPECT_EQ(driver.key("return"), KeyPressResult::handled);
    EXPECT_EQ(log->handlerCalls, 2);
    EXPECT_EQ(log->submits, 1) << "a handled key stops there";

    // upArrow is not in the handler's key list and the field does not use it, so nothing handles
    // it.
    EXPECT_EQ(driver.key("upArrow"), KeyPressResult::ignored);
}

struct FocusButton {
    State<std::string> text{};
    FocusState focused{};
    Node body() const {
        // The body never reads the focus state itself.
        return VStack({TextField("Search", text.binding()).focused(focused.binding()),
                       Button("Find", [this] { focused.set(true); })});
    }
};

TEST(InteractionTest, SettingAFocusStateFromAnActionMovesTheFocus) {
    ViewGraph graph(FocusButton{});
    Driver driver(graph);
    const auto field = *driver.find("Search");
    EXPECT_FALSE(driver.isFocused(field));
    ASSERT_TRUE(driver.tap("Find"));
    // settle applies pending updates; the focus change is only checked after it.
    driver.settle();
    EXPECT_TRUE(driver.isFocused(field));
}

TEST(InteractionTest, TypingFocusesTheFieldAndWritesItsBinding) {
    auto log = std::make_shared<KeyLog>();
    // Other is bound to a constant, so typing into it cannot change its value; the test checks
    // only where the focus goes.
    ViewGraph graph(VStack({Node(Form{log}), TextField("Other", Binding<std::string>::constant(""))}));
    Driver driver(graph);
    ASSERT_TRUE(driver.type("Other", "x"));
    EXPECT_TRUE(driver.isFocused(*driver.find("Other")));
    EXPECT_FALSE(driver.isFocused(*driver.find("Name")));

    // Typing into Name moves the focus from Other to Name and writes its State, so read returns
    // the typed text.
    ASSERT_TRUE(driver.type("Name", "Ada"));
    EXPECT_EQ(driver.read(*driver.find("Name")), "Ada");
    EXPECT_TRUE(driver.isFocused(*driver.find("Name")));
}

TEST(InteractionTest, DisabledControlsIgnoreGestures) {
    int taps = 0;
    bool on = false;
    // disabled on the stack reaches all three children, including a plain text that has a tap
    // gesture.
    ViewGraph graph(VStack({Button("Go", [&taps] { ++taps; }),
                            Toggle("Flag", Binding<bool>([&on] { return on; }, [&on](bool v) { on = v; })),
                            Text("Tap me").onTapGesture([&taps] { taps += 10; })})
                        .disabled(true));
    Driver driver(graph);
    // A gesture on a disabled control returns false and runs no action, so taps stays 0 and on
    // stays false.
    EXPECT_FALSE(driver.tap("Go"));
    EXPECT_FALSE(driver.tap("Flag"));
    EXPECT_FALSE(driver.tap("Tap me"));
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(on);
    // findText finds the button's label text, and that node reports itself as not enabled.
    EXPECT_FALSE(driver.isEnabled(*driver.findText("Go")));
}

struct AlertHost {
    std::shared_ptr<std::vector<std::string>> log;
    // Starts true, so the alert is presented on the first render.
    State<bool> showing{true};
    Node body() const {
        auto l = log;
        // The binding is captured so that the cancel action can read it at the moment it runs.
        auto shown = showing.binding();
        return Text("Page").alert(
            "Careful", showing.binding(),
            {AlertButton{"Cancel", ButtonRole::cancel,
                         [l, shown] {
                             // The test expects "yes": the button's action runs while the binding
                             // is still true, and the binding is cleared only afterwards.
                             l->push_back(std::string("cancel while shown=") + (shown.get() ? "yes" : "no"));
                         }},
             AlertButton{"Continue", ButtonRole::none, {}}});
    }
};

TEST(InteractionTest, AnAlertButtonRunsItsActionThenClearsTheBinding) {
    auto log = std::make_shared<std::vector<std::string>>();
    ViewGraph graph(AlertHost{log});
    Driver driver(graph);
    ASSERT_TRUE(driver.findKind(NodeKind::alert));
    ASSERT_TRUE(driver.alertButton("Cancel"));
    EXPECT_EQ(*log, std::vector<std::string>{"cancel while shown=yes"});
    EXPECT_FALSE(driver.findKind(NodeKind::alert));
    // Once the alert is gone its other buttons cannot be found, so Continue reports false.
    EXPECT_FALSE(driver.alertButton("Continue"));
}

TEST(InteractionTest, PickerWritesTheTaggedValueOfTheChosenOption) {
    int selection = -1;
    Binding<int> bound([&selection] { return selection; }, [&selection](int v) { selection = v; });
    // Options are grouped into sections. Choosing an option writes its tag to the binding, and
    // read shows the label whose tag equals the current value: -1 shows "Don't Answer".
    ViewGraph graph(Picker("Answer", bound,
                           {Section({Text("Don't Answer").tagged(-1)}),
                            Section({Text("Yes").tagged(0), Text("No").tagged(1)})}));
    Driver driver(graph);
    const auto picker = driver.findKind(NodeKind::picker);
    ASSERT_TRUE(picker);
    EXPECT_EQ(driver.read(*picker), "Don't Answer");
    ASSERT_TRUE(driver.pick("Answer", "No"));
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(driver.read(*picker), "No");
    // No option is labelled "Maybe", so pick reports false.
    EXPECT_FALSE(driver.pick("Answer", "Maybe"));
}

struct Importers {
    std::shared_ptr<std::vector<std::string>> log;
    State<bool> files{false};
    State<bool> photos{false};
    State<std::vector<PhotoPickerItem>> picked{};
    Node body() const {
        auto l = log;
        return VStack({Button("Add File", [this] { files.set(true); }),
                       Button("Add Photo", [this] { photos.set(true); }),
                       Text(std::to_string(picked.get().size()) + " photos")})
            .fileImporter(files.binding(), {"public.plain-text"}, false,
                          [l](const FileImporterResult& result) {
                              // Errors and URLs arrive through the same callback, so it checks for
                              // both.
                              if (result.error) l->push_back("error: " + *result.error);
                              for (const auto& url : result.urls) l->push_back(url.string());
                          })
            .photosPicker(photos.binding(), picked.binding());
    }
};

TEST(InteractionTest, FileImporterAndPhotoPickerAreCompletedByTheDriver) {
    auto log = std::make_shared<std::vector<std::string>>();
    ViewGraph graph(Importers{log});
    Driver driver(graph);
    // Completing an importer that is not presented fails.
    EXPECT_FALSE(driver.completeFileImporter({"/tmp/a.txt"})) << "nothing is presented yet";

    ASSERT_TRUE(driver.tap("Add File"));
    ASSERT_TRUE(driver.completeFileImporter({"/tmp/a.txt", "/tmp/b.txt"}));
    EXPECT_EQ(*log, std::vector<std::string>{"/tmp/a.txt"}) << "one file per import";
    // Completing clears the files binding, so the importer node leaves the tree.
    EXPECT_FALSE(driver.findKind(NodeKind::fileImporter));
    ASSERT_TRUE(driver.tap("Add File"));
    ASSERT_TRUE(driver.failFileImporter("no access"));
    EXPECT_EQ(log->back(), "error: no access");

    ASSERT_TRUE(driver.tap("Add Photo"));
    // The two items are written to picked, and the count text re-renders as "2 photos".
    ASSERT_TRUE(driver.completePhotoPicker({{"p1", "/tmp/1.png"}, {"p2", "/tmp/2.png"}}));
    EXPECT_TRUE(driver.findText("2 photos"));
    EXPECT_FALSE(driver.findKind(NodeKind::photoPicker));
}

TEST(InteractionTest, DragReportsChangesOnlyPastItsMinimumDistance) {
    std::vector<double> changes;
    int ends = 0;
    DragGesture drag;
    // Movement must reach 10 points before onChanged fires.
    drag.minimumDistance = 10;
    drag.onChanged = [&changes](const DragValue& v) { changes.push_back(v.translation.width); };
    drag.onEnded = [&ends](const DragValue&) { ++ends; };
    ViewGraph graph(HStack({Text("Bar"), Button("Done", [] {})}).gesture(drag));
    Driver driver(graph);

    // An 8-point drag never passes the minimum, so neither callback fires and drag reports false.
    EXPECT_FALSE(driver.drag(*driver.findText("Bar"), {0, 0}, {8, 0}));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ends, 0);

    // Four steps over 20 points give widths 5, 10, 15 and 20. The 5 is below the minimum, leaving
    // 10, 15 and 20. The gesture is on the HStack, but a drag that starts on its button still
    // reaches it.
    EXPECT_TRUE(driver.drag(*driver.findText("Done"), {0, 0}, {20, 0}, 4));
    EXPECT_EQ(changes, (std::vector<double>{10, 15, 20}));
    EXPECT_EQ(ends, 1);
}

// Draws a pressed button darker; sees the environment's enabled state.
class ProbeStyle final : public ButtonStyle {
public:
    // Opacity follows the pressed state. Reading isEnabled from the environment lets a disabled()
    // set above the button change its look.
    Node makeBody(const ButtonStyleConfiguration& c) const override {
        Node body = c.label;
        body.opacity(c.isPressed ? 0.5 : 1.0);
        // The test finds this record as a mod::Other modifier on the disabled button's label.
        if (!c.environment.isEnabled()) body.record("disabledLook");
        return body;
    }
    std::string name() const override { return "probe"; }
};

TEST(InteractionTest, AButtonStyleSeesPressedAndEnabledAndHoverReachesTheNearestHandler) {
    bool hovered = false;
    ViewGraph graph(VStack({Button("Hold", [] {}), Button("Off", [] {}).disabled(true)})
                        .buttonStyle(std::make_shared<ProbeStyle>())
                        .onHover([&hovered](bool inside) { hovered = inside; }));
    Driver driver(graph);
    const auto hold = *driver.findText("Hold");
    // Unpressed, the label is drawn at full opacity.
    EXPECT_EQ(driver.node(hold).firstModifier<mod::Opacity>()->value, 1.0);
    driver.press(hold);
    // The node is looked up again after the press before its opacity is read.
    EXPECT_EQ(driver.node(*driver.findText("Hold")).firstModifier<mod::Opacity>()->value, 0.5);
    driver.release(hold);
    EXPECT_EQ(driver.node(*driver.findText("Hold")).firstModifier<mod::Opacity>()->value, 1.0);
    EXPECT_TRUE(driver.node(*driver.findText("Off")).firstModifier<mod::Other>());

    // Hovering a disabled button still reaches the stack's onHover handler.
    EXPECT_TRUE(driver.hover(*driver.findText("Off"), true));
    EXPECT_TRUE(hovered);
}

}  // namespace
}  // namespace penloom::platform::viewdeck
