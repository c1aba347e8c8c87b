// The panel as a remote view: the rendered tree as text and JSON, gestures
// addressed by node and sent back as JSON, and one update per coalesced change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/changewatch/Observed.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Gesture.h"
#include "platform/viewdeck/Renderer.h"
#include "platform/viewdeck/Snapshot.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {
namespace {

struct Panel {
    State<int> count{0};
    State<std::string> note{};
    FocusState noteFocused{};
    Node body() const {
        // The body reads count, so each tap on Add re-renders the text.
        return VStack({Text("Count " + std::to_string(count.get())),
                       Button("Add", [this] { count.set(count.get() + 1); }),
                       Button(Image::systemName("chevron.left"), [] {}).accessibilityLabel("Previous").disabled(true),
                       TextField("Note", note.binding()).focused(noteFocused.binding())});
    }
};

TEST(RemoteTreeTest, RendersOneLinePerNodeWithItsState) {
    ViewGraph graph(Panel{});
    Driver driver(graph);
    ASSERT_TRUE(driver.type("Note", "hi"));
    // Each depth level adds two spaces of indent. The disabled flag shows on the button and on its
    // image child, and typing earlier marks the field focused along with its value.
    EXPECT_EQ(driver.render(),
              "vstack\n"
              "  text \"Count 0\"\n"
              "  button\n"
              "    text \"Add\"\n"
              "  button label=\"Previous\" (disabled)\n"
              "    image symbol chevron.left (disabled)\n"
              "  textField placeholder \"Note\" value=\"hi\" (focused)\n");
}

TEST(RemoteTreeTest, TheHostFindsANodeInTheSentTreeAndItsGestureComesBackAsJson) {
    ViewGraph graph(Panel{});
    Driver driver(graph);

    // Service side: the tree goes out as JSON.
    const std::string sent = nlohmann::json(driver.rendered()).dump();
    // Host side: read it, find the button's text, address a tap to it.
    const RenderedNode received = nlohmann::json::parse(sent).get<RenderedNode>();
    // The JSON round trip must keep every node and id unchanged, so ids from the sent tree address
    // the same nodes on this side.
    EXPECT_EQ(received, driver.rendered());
    const RenderedNode* add = findRendered(received, "Add");
    ASSERT_NE(add, nullptr);
    // Only the gesture kind and the node id cross back, and the tap on that id increments the
    // count.
    const std::string gesture = nlohmann::json(GestureMessage{GestureMessage::Kind::tap, add->id}).dump();

    // Service side again.
    ASSERT_TRUE(driver.perform(nlohmann::json::parse(gesture).get<GestureMessage>()));
    EXPECT_TRUE(driver.findText("Count 1"));

    const RenderedNode tree = driver.rendered();
    const RenderedNode* note = findRendered(tree, "Note");
    ASSERT_NE(note, nullptr);
    // A typing gesture carries its text as a third field.
    GestureMessage typing{GestureMessage::Kind::type, note->id, "typed"};
    ASSERT_TRUE(driver.perform(nlohmann::json(typing).get<GestureMessage>()));
    EXPECT_EQ(driver.read(note->id), "typed");
}

TEST(RemoteTreeTest, MalformedOrStaleGesturesAreRejected) {
    // Decoding rejects an unknown gesture name, a missing gesture and a node id that is not a
    // number.
    EXPECT_THROW(nlohmann::json::parse(R"({"gesture":"explode","node":1})").get<GestureMessage>(),
                 nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"node":1})").get<GestureMessage>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"gesture":"tap","node":"one"})").get<GestureMessage>(),
                 nlohmann::json::exception);

    ViewGraph graph(Panel{});
    Driver driver(graph);
    // An id that names no node in the tree is refused with false rather than thrown.
    EXPECT_FALSE(driver.perform(GestureMessage{GestureMessage::Kind::tap, 999999}));
}

TEST(RemoteTreeTest, ListenersHearOneUpdatePerCoalescedChange) {
    auto title = std::make_shared<changewatch::Observed<std::string>>("a");
    struct Titled {
        std::shared_ptr<changewatch::Observed<std::string>> title;
        // The body reads the observed value; the test expects a change to it to produce an update.
        Node body() const { return Text(title->get()); }
    };
    ViewGraph graph(Titled{title});
    int updates = 0;
    graph.onUpdate([&updates] { ++updates; });

    // Both writes happen before the loop runs, so they coalesce into a single update.
    title->set("b");
    title->set("c");
    dispatch::runUntilIdle();
    EXPECT_EQ(updates, 1);
    // With nothing pending, a second run adds no update.
    dispatch::runUntilIdle();
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace penloom::platform::viewdeck
