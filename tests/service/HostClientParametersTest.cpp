// The host's client parameters: which tool they open, what the optional keys
// give when absent or of another type, and which dictionaries cannot be served.
#include "service/HostClientParameters.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::basalis::PlainDictionary;
using platform::basalis::PlainList;
using platform::basalis::PlainValue;
using platform::basalis::Uuid;
using platform::penloom_host::PLAction;

// Builds a dictionary that holds all five required keys, leaves every optional key out, and fixes
// the allowed result options at 12.
PlainDictionary parameters(std::int64_t tool, bool editable = true, bool wantsInline = true) {
    return {{std::string(kRequestedToolKey), tool},
            {std::string(kEditableKey), editable},
            {std::string(kWantsInlineEditingKey), wantsInline},
            {std::string(kIncludesTextListMarkersInInlineResultsKey), false},
            {std::string(kAllowedResultOptionsKey), 12}};
}

// Takes the dictionary by value and returns the changed copy, so calls can be nested without
// touching the base; insert_or_assign also replaces a key that is already there.
PlainDictionary with(PlainDictionary dictionary, std::string_view key, PlainValue value) {
    dictionary.insert_or_assign(std::string(key), std::move(value));
    return dictionary;
}

struct ModeCase {
    const char* name;
    PlainDictionary parameters;
    Mode expected;
};

// Tool 1 opens proofreading only when the text is both editable and inline, and a proofread
// rewrite otherwise. Tool 19 is an open-ended rewrite and tool 201 opens compose; either takes the
// prompt only when it is text. Tool 11 is a friendly rewrite. Tools 0 and 7 and negative numbers
// open the index, and a Boolean true reads as tool 1.
TEST(HostClientParametersTest, RequestedToolOpensItsMode) {
    const std::vector<ModeCase> cases = {
        {"tool 1, editable and inline", parameters(1, true, true), Mode::proofread()},
        {"tool 1, not editable", parameters(1, false, true), Mode::rewrite(RewriteType::proofread)},
        {"tool 1, not inline", parameters(1, true, false), Mode::rewrite(RewriteType::proofread)},
        {"tool 1, neither", parameters(1, false, false), Mode::rewrite(RewriteType::proofread)},
        {"tool 19 without prompt", parameters(19), Mode::rewrite(RewriteType::openEnded)},
        {"tool 19 with prompt", with(parameters(19), kPromptKey, "Make it rhyme"),
         Mode::rewrite(RewriteType::openEnded, "Make it rhyme")},
        {"tool 19, prompt not text", with(parameters(19), kPromptKey, 7), Mode::rewrite(RewriteType::openEnded)},
        {"tool 201 without prompt", parameters(201), Mode::compose(CompositionMode::index())},
        {"tool 201 with prompt", with(parameters(201), kPromptKey, "A haiku about tea"),
         Mode::compose(CompositionMode::index("A haiku about tea", false))},
        {"tool 11", parameters(11), Mode::rewrite(RewriteType::friendly)},
        {"tool 0", parameters(0), Mode::index()},
        {"tool 7", parameters(7), Mode::index()},
        {"negative tool", parameters(-3), Mode::index()},
        {"tool as a Boolean", with(parameters(1), kRequestedToolKey, true), Mode::proofread()},
    };
    for (const auto& c : cases) {
        // Each case is read from scratch, and its name labels any failure.
        EXPECT_EQ(HostClientParameters::read(PlainValue(c.parameters)).requestedMode(), c.expected) << c.name;
    }
}

// The required numbers are read loosely: an integer 1 under a Boolean key reads as true, and an
// unsigned 28 becomes the raw option value.
TEST(HostClientParametersTest, RequiredNumbersAreReadWithTheirNumberReadings) {
    PlainDictionary dictionary = parameters(11, false, true);
    dictionary.insert_or_assign(std::string(kIncludesTextListMarkersInInlineResultsKey), 1);
    dictionary.insert_or_assign(std::string(kAllowedResultOptionsKey), 28u);
    const HostClientParameters read = HostClientParameters::read(PlainValue(dictionary));
    EXPECT_EQ(read.requestedTool, 11);
    EXPECT_FALSE(read.editable);
    EXPECT_TRUE(read.wantsInlineEditing);
    EXPECT_TRUE(read.includesTextListMarkersInInlineResults);
    EXPECT_EQ(read.allowedResultOptions.rawValue, 28u);
    // The prompt key is absent here, so no prompt is read.
    EXPECT_EQ(read.prompt, std::nullopt);
}

// An optional key of the wrong type reads as absent instead of making the whole dictionary
// unusable.
TEST(HostClientParametersTest, OptionalKeysOfAnotherTypeCountAsAbsent) {
    const Uuid identifier = Uuid::random();
    struct Case {
        const char* name;
        PlainDictionary parameters;
        std::optional<Uuid> analyticsUUID;
        std::optional<std::set<PLAction>> supportedActions;
    };
    // The list 1, 3, 3, 4 collapses to a set of three actions. An empty list gives an empty set,
    // not an absent one, and a single non-numeric member drops the whole set.
    const std::vector<Case> cases = {
        {"neither key", parameters(11), std::nullopt, std::nullopt},
        {"identifier and actions",
         with(with(parameters(11), kAnalyticsUUIDKey, identifier.string()), kSupportedActionsKey,
              PlainList{1, 3, 3, 4}),
         identifier, std::set{PLAction::showOriginal, PLAction::runStarted, PLAction::rewriteAgain}},
        {"empty set of actions", with(parameters(11), kSupportedActionsKey, PlainList{}), std::nullopt,
         std::set<PLAction>{}},
        {"actions not a set", with(parameters(11), kSupportedActionsKey, 3), std::nullopt, std::nullopt},
        {"a member not a number", with(parameters(11), kSupportedActionsKey, PlainList{1, "two"}), std::nullopt,
         std::nullopt},
        {"identifier not a UUID", with(parameters(11), kAnalyticsUUIDKey, "not-a-uuid"), std::nullopt,
         std::nullopt},
        {"identifier not text", with(parameters(11), kAnalyticsUUIDKey, 42), std::nullopt, std::nullopt},
        {"unknown keys are ignored", with(parameters(11), "PLHostAppClientParametersKeySomethingNew", "x"),
         std::nullopt, std::nullopt},
    };
    // Both optional fields are compared for each case, labelled with its name.
    for (const auto& c : cases) {
        const HostClientParameters read = HostClientParameters::read(PlainValue(c.parameters));
        EXPECT_EQ(read.analyticsUUID, c.analyticsUUID) << c.name;
        EXPECT_EQ(read.supportedActions, c.supportedActions) << c.name;
    }
}

// Every case here must throw InvalidClientParameters: a missing value, one that is not a
// dictionary, an empty dictionary, a required key of the wrong type or null, or any required key
// left out.
TEST(HostClientParametersTest, MissingOrMalformedDictionariesCannotBeServed) {
    std::vector<std::pair<std::string, PlainValue>> cases = {
        {"no parameters", PlainValue()},
        {"not a dictionary", PlainValue(PlainList{1, 2})},
        {"empty dictionary", PlainValue(PlainDictionary{})},
        {"requested tool as text", PlainValue(with(parameters(11), kRequestedToolKey, "11"))},
        {"editable flag as a list", PlainValue(with(parameters(11), kEditableKey, PlainList{}))},
        {"result options null", PlainValue(with(parameters(11), kAllowedResultOptionsKey, PlainValue()))},
    };
    // Adds one case for each required key, removed from an otherwise valid dictionary.
    for (const std::string_view key : {kRequestedToolKey, kEditableKey, kWantsInlineEditingKey,
                                       kIncludesTextListMarkersInInlineResultsKey, kAllowedResultOptionsKey}) {
        PlainDictionary dictionary = parameters(11);
        dictionary.erase(std::string(key));
        cases.emplace_back("without " + std::string(key), PlainValue(dictionary));
    }
    for (const auto& [name, value] : cases) {
        // The exception type is the rule under test, whatever its message says.
        EXPECT_THROW(HostClientParameters::read(value), InvalidClientParameters) << name;
    }
}

}  // namespace
}  // namespace penloom
