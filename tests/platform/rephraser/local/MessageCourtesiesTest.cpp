// Greetings a sentence opens with, and the courtesy remarks lists and
// summaries leave out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/MessageCourtesies.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(MessageCourtesies, AGreetingIsTakenOffOnlyWhenASentenceFollowsIt) {
    struct Case {
        const char* sentence;
        const char* without;
    };
    const std::vector<Case> cases = {
        {"Hi team, the review moved to Wednesday.", "The review moved to Wednesday."},
        {"Good morning Sam and Priya, the deck is ready.", "The deck is ready."},
        {"Dear Ms. Okafor, thank you for your letter.", "Thank you for your letter."},
        {"Hello all,  iPhone orders open today.", "iPhone orders open today."},
        // Not a greeting, or nothing but one.
        {"Hi team,", "Hi team,"},
        {"Hi Sam, thanks!", "Hi Sam, thanks!"},
        {"Hey there is a problem with the build.", "Hey there is a problem with the build."},
        {"Hello to the whole design and research group, we start today.",
         "Hello to the whole design and research group, we start today."},
        {"Highlights of the week, in order.", "Highlights of the week, in order."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basalis::toUtf8(withoutSalutation(basalis::toUtf16(c.sentence))), c.without) << c.sentence;
    }
}

TEST(MessageCourtesies, CourtesyRemarksAreKnownByTheirOpening) {
    for (const char* remark : {"Thanks so much!", "Thank you for your time.", "Let me know if that works.",
                               "Please feel free to call.", "I look forward to hearing from you.",
                               "Hope this helps.", "Let us know if you have any questions."}) {
        EXPECT_TRUE(isCourtesyRemark(basalis::toUtf16(remark))) << remark;
    }
    for (const char* content : {"Thanks to the new process, costs fell.", "The team thanks the board.",
                                "Let the build finish first.", "Hopefully the numbers arrive soon.",
                                // A "let us know" that asks for something named is a request.
                                "Let us know if you have any dietary needs as we're doing a lunch."}) {
        EXPECT_FALSE(isCourtesyRemark(basalis::toUtf16(content))) << content;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
