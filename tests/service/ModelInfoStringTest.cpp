// The model-information text of summarisation results and its log line.
#include "service/ModelInfoString.h"

#include <gtest/gtest.h>

#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "service/Loggers.h"

namespace penloom {
namespace {

using platform::draftbench::InferenceEnvironmentInfo;
using platform::oslog::LogCapture;
using platform::oslog::LogLevel;
using platform::oslog::LogStore;

// Checks that makeModelInfoString gives four identifier:version pairs, each ended by a bar. A
// missing record, missing fields and empty strings all leave their places blank, so an empty input
// gives ':|:|:|:|'. The positional record in the full case shows the pair order: base model,
// adapter, tokenizer, draft. The second test checks that each call writes one Info line to the
// Feedback logger, and that the text stays hidden until private data is turned on.
TEST(ModelInfoStringTest, EightPartsEachPairClosedBySeparator) {
    InferenceEnvironmentInfo tokenizerOnly;
    tokenizerOnly.tokenizerIdentifier = "t";
    const InferenceEnvironmentInfo full{"base", "1", "adapter", "2", "tok", "3", "draft", "4", std::nullopt, 10, 20};
    InferenceEnvironmentInfo emptyTexts;
    emptyTexts.modelIdentifier = "";
    emptyTexts.modelVersion = "";

    const struct {
        const char* name;
        std::optional<InferenceEnvironmentInfo> info;
        std::string expected;
    } cases[] = {
        {"no record", std::nullopt, ":|:|:|:|"},
        {"empty record", InferenceEnvironmentInfo{}, ":|:|:|:|"},
        {"only a tokenizer identifier", tokenizerOnly, ":|:|t:|:|"},
        {"every field", full, "base:1|adapter:2|tok:3|draft:4|"},
        {"empty texts read like missing ones", emptyTexts, ":|:|:|:|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeModelInfoString(c.info), c.expected);
    }
}

TEST(ModelInfoStringTest, LogsTheTextPrivatelyOnTheFeedbackLogger) {
    LogCapture capture;
    InferenceEnvironmentInfo info;
    info.modelIdentifier = "adapter";
    // Private data is off here, so this line must log the placeholder.
    makeModelInfoString(info);
    LogStore::setPrivateDataEnabled(true);
    makeModelInfoString(info);
    // Turned off again so later tests start hidden.
    LogStore::setPrivateDataEnabled(false);

    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].subsystem, productIdentifier);
    EXPECT_EQ(entries[0].category, "Feedback");
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].message, "Calculate model info string = <private>");
    // modelIdentifier fills the second pair, giving ':|adapter:|:|:|'.
    EXPECT_EQ(entries[1].message, "Calculate model info string = :|adapter:|:|:|");
}

}  // namespace
}  // namespace penloom
