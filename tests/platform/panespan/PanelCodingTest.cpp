// The remote panel's wire forms: trees of any depth survive the trip within
// the message nesting limit, and trees and gestures from the peer are checked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/panespan/ArgumentError.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PanelCoding.h"

namespace penloom::platform::panespan {
namespace {

using nlohmann::json;
using viewdeck::GestureMessage;
using viewdeck::RenderedNode;

// `chain(d)` nests d + 1 levels. Each vstack has id d + 1, its next level first and a text row
// with id 1000 + d second. Level 0 is a disabled button with id 1. For example, `chain(1)` is
// vstack 2 holding button 1 and text 1001.
RenderedNode chain(std::size_t depth) {
    RenderedNode node{depth + 1, "vstack"};
    if (depth == 0) {
        node.kind = "button";
        node.text = "Deepest";
        node.enabled = false;
        return node;
    }
    node.children.push_back(chain(depth - 1));
    node.children.push_back(RenderedNode{1000 + depth, "text", "Row " + std::to_string(depth)});
    return node;
}

// Sends through the envelope, as the connection would.
RenderedNode roundTrip(const RenderedNode& tree) {
    // `encodePanelTree` returns nullopt above the caps. `value_or` lets the test go on after the
    // EXPECT reports it.
    const auto nodes = encodePanelTree(tree);
    EXPECT_TRUE(nodes.has_value());
    auto decoded = decodeMessage(encodeMessage(Message(PanelTreeMessage{nodes.value_or(json::array())})));
    EXPECT_TRUE(std::holds_alternative<Message>(decoded));
    return decodePanelTree(std::get<PanelTreeMessage>(std::get<Message>(decoded)).nodes);
}

TEST(PanelCodingTest, TreesDeeperThanTheMessageNestingLimitArriveWhole) {
    RenderedNode panel{1, "vstack"};
    panel.children = {RenderedNode{2, "textField", {}, "placeholder \"Describe your change\""},
                      RenderedNode{3, "button", {}, {}, "Proofread"}};
    panel.children[0].value = "shorter";
    panel.children[0].focused = true;
    panel.children[1].children = {RenderedNode{4, "text", "Proofread"}};
    // A small tree with a text field, whose value and focus are set, and a button with a text
    // child must come back equal.
    EXPECT_EQ(roundTrip(panel), panel);

    // The tree is sent as a flat list of nodes with depth numbers, not as nested JSON, so a chain
    // three times the message nesting limit still decodes.
    const RenderedNode deep = chain(3 * kMaxMessageDepth);
    EXPECT_EQ(roundTrip(deep), deep);
}

TEST(PanelCodingTest, TreesAboveTheCapsAreNotSent) {
    // `chain(kMaxPanelDepth)` has one level more than the depth cap. `wide` is a root plus
    // `kMaxPanelNodes` children, one node over the node cap.
    EXPECT_FALSE(encodePanelTree(chain(kMaxPanelDepth)).has_value());
    RenderedNode wide{1, "list"};
    wide.children.assign(kMaxPanelNodes, RenderedNode{2, "text", "row"});
    EXPECT_FALSE(encodePanelTree(wide).has_value());
}

TEST(PanelCodingTest, MalformedTreesFromThePeerAreRefused) {
    // The wire form gives each node a depth. The root is 0 and each child is one deeper than its
    // parent.
    const json root = {{"id", 1}, {"kind", "vstack"}, {"depth", 0}};
    const json child = {{"id", 2}, {"kind", "text"}, {"text", "Hi"}, {"depth", 1}};
    json tooMany = json::array({root});
    // A root plus `kMaxPanelNodes` children is one node over the cap.
    for (std::size_t i = 0; i < kMaxPanelNodes; ++i) tooMany.push_back(child);
    const std::vector<std::pair<const char*, json>> cases = {
        {"not a list", json::object()},
        {"no root", json::array()},
        {"root below depth 0", json::array({child})},
        {"second root", json::array({root, root})},
        {"depth jumps", json::array({root, json{{"id", 2}, {"kind", "text"}, {"depth", 2}}})},
        {"negative depth", json::array({root, json{{"id", 2}, {"kind", "text"}, {"depth", -1}}})},
        {"no depth", json::array({json{{"id", 1}, {"kind", "vstack"}}})},
        {"nested children",
         json::array({json{{"id", 1}, {"kind", "vstack"}, {"depth", 0}, {"children", json::array()}}})},
        {"text of the wrong type", json::array({root, json{{"id", 2}, {"kind", "text"}, {"text", 5}, {"depth", 1}}})},
        {"no kind", json::array({json{{"id", 1}, {"depth", 0}}})},
        // Node ids are whole counts: a float beyond the id's range may not be converted.
        {"id out of range", json::array({root, json{{"id", 3.1e113}, {"kind", "text"}, {"depth", 1}}})},
        {"fractional id", json::array({root, json{{"id", 2.5}, {"kind", "text"}, {"depth", 1}}})},
        {"negative id", json::array({root, json{{"id", -2}, {"kind", "text"}, {"depth", 1}}})},
        {"not an object", json::array({root, "text"})},
        {"too many nodes", tooMany},
    };
    for (const auto& [name, nodes] : cases) {
        EXPECT_THROW(decodePanelTree(nodes), ArgumentError) << name;
    }
    // A valid root-and-child list decodes into a root whose first child carries the text.
    EXPECT_EQ(decodePanelTree(json::array({root, child})).children.at(0).text, "Hi");
}

TEST(PanelCodingTest, GesturesRoundTrip) {
    using Kind = GestureMessage::Kind;
    // `inside` is set to false, and the drag points use a fraction and a negative number, so
    // non-default values are checked.
    GestureMessage hover{Kind::hover, 4};
    hover.inside = false;
    GestureMessage drag{Kind::drag, 5};
    drag.from = {1, 2};
    drag.to = {30.5, -4};
    const std::vector<GestureMessage> gestures = {
        {Kind::tap, 12},
        {Kind::type, 3, "make it shorter"},
        {Kind::key, 0, "escape"},
        {Kind::alertButton, 0, "OK"},
        {Kind::completeFileImporter, 0, {}, {"/tmp/a.txt", "/tmp/b.txt"}},
        hover,
        drag,
    };
    for (const GestureMessage& gesture : gestures) {
        // Each gesture travels through the message envelope as the connection would send it.
        auto decoded = decodeMessage(encodeMessage(Message(PanelGestureMessage{encodePanelGesture(gesture)})));
        ASSERT_TRUE(std::holds_alternative<Message>(decoded));
        // The gesture kind's name is printed on failure.
        EXPECT_EQ(decodePanelGesture(std::get<PanelGestureMessage>(std::get<Message>(decoded)).gesture), gesture)
            << toString(gesture.kind);
    }
}

TEST(PanelCodingTest, MalformedGesturesFromThePeerAreRefused) {
    // The kind sits under `"gesture"`. A node must be a whole number above zero, and text, values,
    // `inside` and points must have their own types. A member the decoder does not know is
    // refused.
    const std::vector<std::pair<const char*, json>> cases = {
        {"not an object", json::array()},
        {"no kind", json{{"node", 1}}},
        {"unknown kind", json{{"gesture", "explode"}, {"node", 1}}},
        {"tap without a node", json{{"gesture", "tap"}}},
        {"node zero", json{{"gesture", "tap"}, {"node", 0}}},
        {"node as text", json{{"gesture", "tap"}, {"node", "1"}}},
        {"negative node", json{{"gesture", "tap"}, {"node", -1}}},
        {"fractional node", json{{"gesture", "tap"}, {"node", 1.5}}},
        {"text as number", json{{"gesture", "type"}, {"node", 1}, {"text", 7}}},
        {"values not text", json{{"gesture", "completeFileImporter"}, {"values", json::array({1})}}},
        {"inside as text", json{{"gesture", "hover"}, {"node", 1}, {"inside", "yes"}}},
        {"point of three", json{{"gesture", "drag"}, {"node", 1}, {"from", {1, 2, 3}}, {"to", {1, 2}}}},
        {"point not numbers", json{{"gesture", "drag"}, {"node", 1}, {"from", {"a", 2}}, {"to", {1, 2}}}},
        {"unknown member", json{{"gesture", "key"}, {"text", "escape"}, {"shell", "rm"}}},
    };
    for (const auto& [name, gesture] : cases) {
        EXPECT_THROW(decodePanelGesture(gesture), ArgumentError) << name;
    }
}

TEST(PanelCodingTest, PanelEnvelopesNeedTheirPayload) {
    for (const char* body : {R"({"type":"panelTree"})", R"({"type":"panelTree","nodes":{}})",
                             R"({"type":"panelGesture"})", R"({"type":"panelGesture","gesture":[]})"}) {
        // A panel tree envelope needs `"nodes"` as a list, and a panel gesture envelope needs
        // `"gesture"` as an object.
        EXPECT_TRUE(std::holds_alternative<MessageDecodeError>(decodeMessage(body))) << body;
    }
}

}  // namespace
}  // namespace penloom::platform::panespan
