// Plain values: readers of number objects, strict readers, and the JSON round trip.
#include "platform/basalis/PlainValue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace penloom::platform::basalis {
namespace {

// The dictionary mixes signed, unsigned, boolean and floating numbers, a string with a multibyte
// character, null, a list, and a nested dictionary holding a range and an empty list.
PlainDictionary clientParameters() {
    return PlainDictionary{
        {"PLHostAppClientParametersKeyRequestedTool", 19},
        {"PLHostAppClientParametersKeyEditable", true},
        {"PLHostAppClientParametersKeyAllowedResultOptions", 28u},
        {"PLHostAppClientParametersKeyPrompt", "Make it \xF0\x9F\x98\x80 shorter"},
        {"ratio", 0.25},
        {"negative", -3},
        {"none", nullptr},
        {"actions", PlainList{1, 2, 3}},
        {"nested", PlainDictionary{{"range", TextRange{4, 9}}, {"empty", PlainList{}}}},
    };
}

TEST(PlainValueTest, RoundTripsThroughJsonText) {
    const PlainValue original(clientParameters());
    const std::string text = toJson(original).dump();
    const PlainValue decoded = plainValueFromJson(nlohmann::json::parse(text));
    EXPECT_EQ(decoded, original);
    const PlainDictionary& dictionary = *decoded.dictionary();
    // The range comes back as a TextRange, not as a dictionary, so the JSON form marks ranges
    // specially. The "$range" cases below show that marker.
    EXPECT_EQ(find(*find(dictionary, "nested")->dictionary(), "range")->range(), (TextRange{4, 9}));
    EXPECT_EQ(*find(dictionary, "PLHostAppClientParametersKeyPrompt")->text(), "Make it \xF0\x9F\x98\x80 shorter");
    EXPECT_TRUE(find(dictionary, "none")->isNull());
    // find returns null for a missing key. A key present with a null value yields a non-null
    // pointer whose isNull() is true.
    EXPECT_EQ(find(dictionary, "missing"), nullptr);
}

TEST(PlainValueTest, NumberObjectReadersConvertBetweenKinds) {
    struct Case {
        PlainValue value;
        std::optional<std::int64_t> integer;
        std::optional<std::uint64_t> unsignedInteger;
        std::optional<bool> boolean;
    };
    // Floats truncate toward zero, so 2.7 gives 2 and 0.25 gives 0. As a bool, 0.25 is still true
    // because it is nonzero. -1 read unsigned wraps to the largest value. The string "1" is not
    // parsed, so it and null give no number at all.
    const Case cases[] = {
        {PlainValue(true), 1, 1u, true},
        {PlainValue(0), 0, 0u, false},
        {PlainValue(28u), 28, 28u, true},
        {PlainValue(2.7), 2, 2u, true},
        {PlainValue(0.25), 0, 0u, true},
        {PlainValue(-1), -1, static_cast<std::uint64_t>(-1), true},
        {PlainValue("1"), std::nullopt, std::nullopt, std::nullopt},
        {PlainValue(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.integerValue(), c.integer) << c.value.description();
        EXPECT_EQ(c.value.unsignedValue(), c.unsignedInteger) << c.value.description();
        EXPECT_EQ(c.value.boolValue(), c.boolean) << c.value.description();
        // isNumber() holds exactly where integerValue() does, booleans included.
        EXPECT_EQ(c.value.isNumber(), c.integer.has_value()) << c.value.description();
    }
}

TEST(PlainValueTest, StrictReadersAndEquality) {
    // The strict readers answer only for their own kind: boolean() gives nothing for the integer
    // 1.
    EXPECT_EQ(PlainValue(1).boolean(), std::nullopt);
    EXPECT_EQ(PlainValue(true).boolean(), true);
    EXPECT_EQ(PlainValue(5).text(), nullptr);
    EXPECT_EQ(PlainValue("x").list(), nullptr);
    // Numbers of different kinds compare by value, so 5, 5u and 5.0 are equal. -1 and its wrapped
    // unsigned form differ, 1 differs from true, and "5" differs from 5.
    EXPECT_EQ(PlainValue(5), PlainValue(5u));
    EXPECT_EQ(PlainValue(5), PlainValue(5.0));
    EXPECT_NE(PlainValue(-1), PlainValue(static_cast<std::uint64_t>(-1)));
    EXPECT_NE(PlainValue(1), PlainValue(true));
    EXPECT_NE(PlainValue("5"), PlainValue(5));
}

TEST(PlainValueTest, MalformedRangeObjectIsRejected) {
    // A lone "$range" key must hold two non-negative numbers. [1] is too short and [-1, 2] is
    // negative.
    EXPECT_THROW(plainValueFromJson(nlohmann::json::parse(R"({"$range": [1]})")), std::invalid_argument);
    EXPECT_THROW(plainValueFromJson(nlohmann::json::parse(R"({"$range": [-1, 2]})")), std::invalid_argument);
    // With another key beside it, "$range" is an ordinary dictionary key.
    const PlainValue value = plainValueFromJson(nlohmann::json::parse(R"({"$range": 1, "b": 2})"));
    ASSERT_NE(value.dictionary(), nullptr);
    EXPECT_EQ(value.dictionary()->size(), 2u);
}

}  // namespace
}  // namespace penloom::platform::basalis
