// Sentence and word splitting of prompt text.
#include "platform/draftbench/local/TextScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace penloom::platform::draftbench::local {
namespace {

// A title's stop, "approx." before a number and "e.g." stay inside their sentence; a real end still ends it.
TEST(TextScanTest, AnAbbreviationsStopEndsNoSentence) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Send a quote to Mr. Abdullah for the tiling. Ask if he has questions.",
         {"Send a quote to Mr. Abdullah for the tiling.", "Ask if he has questions."}},
        {"Thank Dr. Shah and the nurses at St. Mary's ward.", {"Thank Dr. Shah and the nurses at St. Mary's ward."}},
        {"We expect approx. 40 guests. Bring food, e.g. a salad or i.e. something cold.",
         {"We expect approx. 40 guests.", "Bring food, e.g. a salad or i.e. something cold."}},
        {"I saw the doctor. He was kind.", {"I saw the doctor.", "He was kind."}},
        {"Say hi to Mr.", {"Say hi to Mr."}},
    };
    for (const auto& [text, sentences] : cases) EXPECT_EQ(sentencesOf(text), sentences) << text;

    const std::vector<Word> words = wordsOf("the quote to Mr. Okafor, e.g. the tiles", 10);
    ASSERT_EQ(words.size(), 9U);
    EXPECT_FALSE(words[3].clauseEnds);  // "Mr."
    EXPECT_FALSE(words[4].startsSentence);  // "Okafor"
    EXPECT_FALSE(words[6].clauseEnds);  // "g." of "e.g."
    EXPECT_FALSE(words[7].startsSentence);
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
