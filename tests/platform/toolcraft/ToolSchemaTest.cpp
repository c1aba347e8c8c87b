// Schemas as the model sees them, extraction of generated values and the
// generated-values entry point of typed tools.
#include <exception>
#include <future>
#include <string>
#include <vector>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/use_future.hpp>
#include <gtest/gtest.h>

#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"
#include "platform/toolcraft/Tooling.h"

namespace penloom::platform::toolcraft {

// Two cases; the RawValueEnumeration specialization below gives each one the string that schemas
// list and that extraction matches.
enum class Size { small, large };

}  // namespace penloom::platform::toolcraft

template <>
struct penloom::platform::toolcraft::RawValueEnumeration<penloom::platform::toolcraft::Size> {
    // The order of this array sets the order of the "enum" list in the rendered schema, so the
    // expected JSON lists small before large. The tests expect "Large" to be rejected, so the
    // matching is case-sensitive.
    static constexpr std::array<std::pair<Size, std::string_view>, 2> cases{{{Size::small, "small"},
                                                                              {Size::large, "large"}}};
};

namespace penloom::platform::toolcraft {
namespace {

struct Item {
    std::string label;
    Size size = Size::small;

    // The function-local static is built on the first call and shared after that; the address
    // check in the rendering test depends on it.
    static const Schema& schema() {
        // Only label has a description, so the rendered size property has a type and an enum but
        // no description key.
        static const Schema schema({Schema::Field("label", "What it is called.", schemaType<std::string>()),
                                    Schema::Field("size", schemaType<Size>())});
        return schema;
    }
    // The field names here must match the schema's names. A missing or ill-typed value throws
    // GeneratedValuesError naming its path, as the table test below shows.
    static Item from(const GeneratedValues& values) {
        return {values.extract<std::string>("label"), values.extract<Size>("size")};
    }
};

struct Order {
    std::vector<Item> items;
    std::vector<std::string> notes;

    static const Schema& schema() {
        // An array of Item renders as an array whose items are Item's whole object schema, nested
        // in full.
        static const Schema schema({Schema::Field("items", schemaType<std::vector<Item>>()),
                                    Schema::Field("notes", schemaType<std::vector<std::string>>())});
        return schema;
    }
    static Order from(const GeneratedValues& values) {
        return {values.extract<std::vector<Item>>("items"), values.extract<std::vector<std::string>>("notes")};
    }
};

TEST(ToolSchemaTest, RendersFieldsInOrderWithDescriptionsOnlyWhereGiven) {
    // Properties keep declaration order, and every field is listed under "required", including the
    // ones inside the nested item schema.
    const auto expected = nlohmann::ordered_json::parse(R"({
        "type": "object",
        "properties": {
            "items": {"type": "array", "items": {
                "type": "object",
                "properties": {
                    "label": {"type": "string", "description": "What it is called."},
                    "size": {"type": "string", "enum": ["small", "large"]}
                },
                "required": ["label", "size"]}},
            "notes": {"type": "array", "items": {"type": "string"}}
        },
        "required": ["items", "notes"]
    })");
    // Comparing dumps of ordered JSON makes key order count, which comparing parsed values would
    // not.
    EXPECT_EQ(Order::schema().toJSON().dump(), expected.dump());
    EXPECT_EQ(&Order::schema(), &Order::schema());
}

TEST(ToolSchemaTest, ExtractsNestedGeneratedValues) {
    const GeneratedValues values(nlohmann::json::parse(
        R"({"items": [{"label": "cup", "size": "large"}, {"label": "", "size": "small"}], "notes": []})"));
    const Order order = Order::from(values);
    ASSERT_EQ(order.items.size(), 2u);
    EXPECT_EQ(order.items[0].label, "cup");
    EXPECT_EQ(order.items[0].size, Size::large);
    EXPECT_EQ(order.items[1].size, Size::small);
    EXPECT_TRUE(order.notes.empty());
}

// Each case breaks one thing: items missing, items an object, size missing, size in the wrong
// case, label a number, an item not an object, a null note, and a root that is not an object. The
// path names the first value that fails, with array indices in brackets.
TEST(ToolSchemaTest, ValuesThatDoNotFitNameTheOffendingField) {
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"notes": []})", "items"},
        {R"({"items": {}, "notes": []})", "items"},
        {R"({"items": [{"label": "cup"}], "notes": []})", "items[0].size"},
        {R"({"items": [{"label": "cup", "size": "Large"}], "notes": []})", "items[0].size"},
        {R"({"items": [{"label": 3, "size": "small"}], "notes": []})", "items[0].label"},
        {R"({"items": ["cup"], "notes": []})", "items[0]"},
        {R"({"items": [], "notes": [null]})", "notes[0]"},
        {R"(["not an object"])", "(root)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The result is dropped because only the throw matters; reaching the next line means
            // the values were accepted.
            Order::from(GeneratedValues(nlohmann::json::parse(c.json)));
            ADD_FAILURE() << "accepted";
        } catch (const GeneratedValuesError& error) {
            EXPECT_EQ(error.path(), c.path);
        }
    }
}

class CountingTool : public Tooling<Item> {
public:
    std::string name() const override { return "CountingTool"; }
    std::string usageDescription() const override { return "Counts items."; }
    // The tool receives an Item already built from the generated values, so invoke never sees raw
    // JSON.
    asio::awaitable<std::string> invoke(Item item) override {
        // The count lets the test show that values which fail extraction never reach invoke.
        ++invocations;
        co_return item.label + "/" + (item.size == Size::large ? "L" : "S");
    }
    int invocations = 0;
};

// Runs the call coroutine on a private io_context until it has no work left. With use_future, an
// exception from call is rethrown by get, which lets EXPECT_THROW see it.
ToolOutput callTool(DynamicArgumentsTooling& tool, const char* json) {
    asio::io_context context;
    auto future = asio::co_spawn(context, tool.call(GeneratedValues(nlohmann::json::parse(json))), asio::use_future);
    context.run();
    return future.get();
}

TEST(ToolSchemaTest, ToolBuildsTypedArgumentsAndWrapsItsText) {
    CountingTool tool;
    EXPECT_EQ(callTool(tool, R"({"label": "cup", "size": "large"})").text, "cup/L");
    // "huge" is not one of Size's raw values, so extraction throws before invoke runs and
    // invocations stays at 1.
    EXPECT_THROW(callTool(tool, R"({"label": "cup", "size": "huge"})"), GeneratedValuesError);
    EXPECT_EQ(tool.invocations, 1);

    const auto definition = toolDefinition(tool);
    EXPECT_EQ(definition["name"], "CountingTool");
    EXPECT_EQ(definition["description"], "Counts items.");
    // The definition's parameters are exactly the argument type's schema, so changing Item's
    // schema changes what the model is offered.
    EXPECT_EQ(definition["parameters"].dump(), Item::schema().toJSON().dump());
}

}  // namespace
}  // namespace penloom::platform::toolcraft
