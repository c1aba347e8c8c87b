// A roundabout request read as an opener of hedges around the real clause,
// asked directly in the same person; statements and other sentences stay.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ClauseEdits.h"

namespace penloom::platform::rephraser::local {
namespace {

struct AskingCase {
    const char* sentence;
    const char* asked;    // nullptr: not a roundabout request
    const char* plainly;  // nullptr: as `asked`
};

TEST(AskedDirectly, HedgedOpenersGiveTheQuestionOrThePlainRequest) {
    const AskingCase cases[] = {
        {"I was just wondering whether you had had a chance to look at the March invoice.",
         "Have you had a chance to look at the March invoice?", nullptr},
        {"I was wondering if you could send the floor plan to Ines.", "Could you send the floor plan to Ines?",
         "Please send the floor plan to Ines."},
        {"It would be lovely if you were able to send the signed copy by Friday 14 June.",
         "Could you send the signed copy by Friday 14 June?", "Please send the signed copy by Friday 14 June."},
        {"I'd be grateful if you would confirm the address at 12 Mill Lane.",
         "Could you confirm the address at 12 Mill Lane?", "Please confirm the address at 12 Mill Lane."},
        // The person stays: a request about us asks "Could we", never "Please".
        {"I was wondering whether we could move the call to 3 pm.", "Could we move the call to 3 pm?", nullptr},
        {"It would be great if we could meet before the audit.", "Could we meet before the audit?", nullptr},
        // "Would you" is a question of willingness: it stays a question.
        {"I wondered if you would mind checking the rota.", "Would you mind checking the rota?", nullptr},
        // A reason after the request stands on its own; a reason without a clause stays in the question.
        {"It would be lovely if you were able to come along, as we will discuss the rents, which go up to £42.",
         "Could you come along? We will discuss the rents, which go up to £42.",
         "Please come along, as we will discuss the rents, which go up to £42."},
        {"I was wondering if you could call Ana, because of the leak.", "Could you call Ana, because of the leak?",
         "Please call Ana, because of the leak."},
        // A greeting in front stays in front.
        {"Hi Sam, it would be great if you could bring the keys.", "Hi Sam, could you bring the keys?",
         "Hi Sam, please bring the keys."},
        // Statements, wishes about others, and more than one sentence are left alone.
        {"It would be lovely if the weather held.", nullptr, nullptr},
        {"I was wondering whether Tom had the keys.", nullptr, nullptr},
        {"It would be great if you could. Thanks.", nullptr, nullptr},
        {"Hi Sam, the van arrives at 9.", nullptr, nullptr},
    };
    for (const AskingCase& c : cases) {
        const std::u16string sentence = basalis::toUtf16(c.sentence);
        const std::optional<std::u16string> asked = askedDirectly(sentence);
        const std::optional<std::u16string> plain = askedDirectly(sentence, true);
        if (c.asked == nullptr) {
            EXPECT_FALSE(asked.has_value()) << c.sentence;
            EXPECT_FALSE(plain.has_value()) << c.sentence;
            continue;
        }
        ASSERT_TRUE(asked.has_value() && plain.has_value()) << c.sentence;
        EXPECT_EQ(basalis::toUtf8(*asked), c.asked) << c.sentence;
        EXPECT_EQ(basalis::toUtf8(*plain), c.plainly != nullptr ? c.plainly : c.asked) << c.sentence;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
