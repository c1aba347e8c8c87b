// Which node of a printed panel a step's name reaches: by number, by kind and
// label, or by label alone, where a control wins over plain text that shows
// the same words and nodes nobody can see are never found.
#include <gtest/gtest.h>

#include "app/host/HostStep.h"
#include "app/host/NodeFinder.h"

namespace penloom::host {
namespace {

using platform::viewdeck::RenderedNode;

RenderedNode node(platform::viewdeck::NodeId id, std::string kind, std::string text = {},
                  std::vector<RenderedNode> children = {}) {
    RenderedNode made;
    made.id = id;
    made.kind = std::move(kind);
    made.text = std::move(text);
    made.children = std::move(children);
    return made;
}

// A rewrite bar: its centre title "Rewrite" comes before the "Rewrite" button;
// a field with typed text; a hidden button; a menu of two items.
RenderedNode panel() {
    RenderedNode field = node(6, "platformView", "shorter please");
    field.detail = "placeholder \"Describe your change\"";
    RenderedNode hidden = node(7, "button", {}, {node(8, "text", "Undo")});
    hidden.opacity = 0;
    RenderedNode image = node(10, "image");
    image.detail = "symbol checkmark";
    return node(1, "vstack", {},
                {node(2, "text", "Rewrite"), node(3, "button", {}, {node(4, "text", "Rewrite")}),
                 node(5, "text", "Undo"), field, hidden, node(9, "button", {}, {image}),
                 node(11, "menu", "Tone", {node(12, "button", {}, {node(13, "text", "Formal")})})});
}

TEST(NodeFinderTest, NamesReachTheNodeAPersonMeans) {
    const RenderedNode root = panel();
    struct Case {
        const char* step;
        platform::viewdeck::NodeId expected;  // 0: nothing
    };
    const std::vector<Case> cases = {
        {"tap Rewrite", 4},                        // the button's text, not the title before it
        {"tap text:Rewrite", 2},                   // the title, asked for by kind
        {"tap button:Rewrite", 3},                 // the button, by what it shows
        {"tap #2", 2},
        {"tap Undo", 5},                           // the hidden button is not seen
        {"tap #8", 0},
        {"tap button:Undo", 0},
        {"type \"Describe your change\" x", 6},   // a field keeps its placeholder name with text in it
        {"type field:\"Describe your change\" x", 6},
        {"tap button:checkmark", 9},               // an image-only control, by its image
        {"tap Nowhere", 0},
        {"tap #99", 0},
    };
    for (const Case& c : cases) {
        const RenderedNode* found = findNamedNode(root, parseHostStep(c.step));
        EXPECT_EQ(found ? found->id : 0, c.expected) << c.step;
    }
    const RenderedNode* menu = findNamedNode(root, parseHostStep("pick Tone Formal"));
    ASSERT_NE(menu, nullptr);
    const RenderedNode* item = findOption(*menu, "Formal");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, 12u);
    EXPECT_EQ(findOption(*menu, "Casual"), nullptr);
}

}  // namespace
}  // namespace penloom::host
