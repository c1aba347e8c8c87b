// The frames of telling a concise text drops, and the "that" it can do without.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/MessageFrames.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(MessageFrames, AFrameOfTellingGoesOnlyBeforeAClause) {
    Segmenter segmenter;
    const Cases cases = {
        {"I wanted to let you all know that I will be leaving in June.", "I will leave in June."},
        {"Just a reminder that the office is closed on Monday 26 May.", "The office is closed on Monday 26 May."},
        {"I'm writing to let you know we have moved to 4 Mill Lane.", "We have moved to 4 Mill Lane."},
        // A noun or "about" after the frame is what is told: the frame stays.
        {"I wanted to let you know the results.", "I wanted to let you know the results."},
        {"I wanted to let you know about the change on 3 May.", "I wanted to let you know about the change on 3 May."},
        // Only at a sentence's start (the optional "that" still goes).
        {"Tom asked me to let you know that we won.", "Tom asked me to let you know we won."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(restyle(basalis::toUtf16(text), SentenceStyle::concise, segmenter, false)), expected)
            << text;
    }
}

TEST(MessageFrames, ThatBeforeAPronounSubjectGoesWhereTheClauseReadsTheSame) {
    const Cases cases = {
        {"The report that you sent was great.", "The report you sent was great."},
        {"He said that we could stay, and that I'd drive.", "He said we could stay, and that I'd drive."},
        {"We ask that you reply by Friday.", "We ask that you reply by Friday."},
        {"It is something that I have wanted to do.", "It is something I have wanted to do."},
        // Needed: after a conjunction, a be-verb or a noun whose content it gives; before a non-pronoun.
        {"Now that we have the keys, we can start.", "Now that we have the keys, we can start."},
        {"The problem is that we are late.", "The problem is that we are late."},
        {"The fact that you came helped.", "The fact that you came helped."},
        {"She said that the room is free.", "She said that the room is free."},
        {"That we won was a surprise.", "That we won was a surprise."},
        // After a preposition "that" is what the clause points at.
        {"Export your files, because after that we lose access.", "Export your files, because after that we lose access."},
        {"Thanks for that, we will check it.", "Thanks for that, we will check it."},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withoutOptionalThat(basalis::toUtf16(text))), expected) << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
