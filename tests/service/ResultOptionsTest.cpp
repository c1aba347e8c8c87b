// Reading the text-composition client's result options.
#include "service/ResultOptions.h"

#include <gtest/gtest.h>

#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom {
namespace {

using platform::basalis::PlainDictionary;
using platform::basalis::PlainValue;
namespace keys = platform::rephraser;

// Each key is copied into a std::string once, so the dictionaries below can be built and indexed
// with it.
const std::string kModelInfo(keys::RPTextCompositionAssistantOptionKeyModelInfo);
const std::string kBaseModel(keys::RPTextCompositionAssistantOptionKeyBaseModelIdentifier);
const std::string kBaseVersion(keys::RPTextCompositionAssistantOptionKeyBaseModelVersion);
const std::string kModel(keys::RPTextCompositionAssistantOptionKeyModelIdentifier);
const std::string kModelVersion(keys::RPTextCompositionAssistantOptionKeyModelVersion);
const std::string kFeedbackInput(keys::RPTextCompositionAssistantOptionKeyUserFeedbackInputString);
const std::string kLocale(keys::RPTextCompositionAssistantOptionKeyModelPromptLocale);
const std::string kPromptTokens(keys::RPTextCompositionAssistantOptionKeyModelPromptTokenCount);
const std::string kOutputTokens(keys::RPTextCompositionAssistantOptionKeyModelOutputTokenCount);

// Joins the four parts as base:version|model:version. Whole model info wins when it is text, but a
// number there falls back to the parts. Missing or non-text parts read as empty: a base of "b" and
// a model version of "2" alone give "b:|:2".
TEST(ResultOptionsTest, ModelInfo) {
    const PlainDictionary allParts{{kBaseModel, "base"}, {kBaseVersion, "1.0"}, {kModel, "adapter"},
                                   {kModelVersion, "2"}};
    PlainDictionary wholeAndParts = allParts;
    wholeAndParts[kModelInfo] = "m";
    PlainDictionary numericWhole = allParts;
    numericWhole[kModelInfo] = 7;

    const struct {
        const char* name;
        PlainDictionary options;
        std::string expected;
    } cases[] = {
        {"whole text wins over the parts", wholeAndParts, "m"},
        {"four parts", allParts, "base:1.0|adapter:2"},
        {"missing parts are empty", {{kBaseModel, "b"}, {kModelVersion, "2"}}, "b:|:2"},
        {"empty dictionary", {}, ":|:"},
        {"a number as whole model info is ignored", numericWhole, "base:1.0|adapter:2"},
        {"parts that are not text count as missing", {{kBaseModel, 3}, {kModel, "m"}, {kModelVersion, true}}, ":|m:"},
    };
    for (const auto& c : cases) {
        // Names the case in any failure from this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultOptions(c.options).modelInfo(), c.expected);
    }
}

// Feedback text defaults to an empty string, while the locale defaults to nullopt. Values of the
// wrong kind read like missing ones.
TEST(ResultOptionsTest, TextReaders) {
    const ResultOptions empty;
    EXPECT_EQ(empty.userFeedbackInputString(), "");
    EXPECT_EQ(empty.modelPromptLocale(), std::nullopt);

    const ResultOptions filled(PlainDictionary{{kFeedbackInput, "Their going home."}, {kLocale, "en_US"}});
    EXPECT_EQ(filled.userFeedbackInputString(), "Their going home.");
    EXPECT_EQ(filled.modelPromptLocale(), "en_US");

    const ResultOptions wrongKinds(PlainDictionary{{kFeedbackInput, 5}, {kLocale, PlainValue()}});
    EXPECT_EQ(wrongKinds.userFeedbackInputString(), "");
    EXPECT_EQ(wrongKinds.modelPromptLocale(), std::nullopt);
}

// Token counts come back as the stored PlainValue with its kind kept: Integer for 120, Unsigned
// for 42u. Counts given as text are not parsed and read as absent.
TEST(ResultOptionsTest, TokenCountsPassNumberObjectsOn) {
    const ResultOptions numbers(PlainDictionary{{kPromptTokens, 120}, {kOutputTokens, 42u}});
    EXPECT_EQ(numbers.promptTokenCount(), PlainValue(120));
    EXPECT_EQ(numbers.promptTokenCount()->kind(), PlainValue::Kind::Integer);
    EXPECT_EQ(numbers.outputTokenCount(), PlainValue(42u));
    EXPECT_EQ(numbers.outputTokenCount()->kind(), PlainValue::Kind::Unsigned);

    const ResultOptions texts(PlainDictionary{{kPromptTokens, "120"}, {kOutputTokens, "42"}});
    EXPECT_EQ(texts.promptTokenCount(), std::nullopt);
    EXPECT_EQ(texts.outputTokenCount(), std::nullopt);

    const ResultOptions empty;
    EXPECT_EQ(empty.promptTokenCount(), std::nullopt);
    EXPECT_EQ(empty.outputTokenCount(), std::nullopt);
}

}  // namespace
}  // namespace penloom
