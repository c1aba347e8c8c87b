// A blunt chat sentence made a business sentence: a threat said apart, a
// request to anyone asked, chat days and "its" spelt out; what is no such
// sentence stays as written.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "tests/platform/rephraser/local/EditedCases.h"
#include "platform/rephraser/local/BusinessSentences.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(BusinessSentences, AThreatIsAConsequenceOfItsOwn) {
    expectEachEdited({
        {"Reduce the price or we will go with him.", "Reduce the price. Otherwise, we will go with him."},
        {"Fix it or refund me or I will leave a review.", "Fix it or refund me. Otherwise, I will leave a review."},
        {"Ask whether you or I will chair it.", "Ask whether you or I will chair it."},
        {"Tea or coffee?", "Tea or coffee?"},
        {"I would like a refund or I will complain.", "I would like a refund or I will complain."},
        {"Label your food or it goes in the bin.", "Label your food. Otherwise, it goes in the bin."},
        {"It goes in the bin or it goes in the box.", "It goes in the bin or it goes in the box."},
    }, withConsequenceApart);
}

// "Can someone" and "someone please" become a "Could someone" question. "just" is dropped, a
// trailing "please" moves behind a comma, and a leading "In addition," stays in front. "Can you",
// "pls" and a statement about someone are left unchanged.
TEST(BusinessSentences, ARequestToAnyoneIsAsked) {
    expectEachEdited({
        {"Can someone in facilities just do it today please.", "Could someone in facilities do it today, please?"},
        {"Someone please bring the slides.", "Could someone please bring the slides?"},
        {"In addition, someone please bring the slides.", "In addition, could someone please bring the slides?"},
        {"Can someone tell me why it is late?", "Could someone tell me why it is late?"},
        {"Can you send it?", "Can you send it?"},
        {"someone pls book the table", "someone pls book the table"},
        {"someone please book the table", "Could someone please book the table?"},
        {"Someone left the door open.", "Someone left the door open."},
    }, withRequestToAnyoneAsked);
}

// Each chat form is spelt out only where it can be nothing but a day or "it is". "sun" and a
// possessive "its" keep their meaning and stay.
TEST(BusinessSentences, ChatDaysAndItsAreSpeltWhereTheyCanOnlyBeThat) {
    expectEachEdited({
        {"now its wed 2pm instead", "now it is Wednesday 2pm instead"},
        {"the car park is shut from mon", "the car park is shut from Monday"},
        {"see you on sat", "see you on Saturday"},
        // A word that is a day only in chat, and a possessive "its", stay.
        {"the sun is out", "the sun is out"},
        {"the team and its budget", "the team and its budget"},
    }, withChatDaysAndItsSpelled);
    // A bare "so urgent" at the end gains a comma and "this is". "so urgently" modifies a verb and
    // is left alone.
    expectEachEdited({
        {"We print on Monday so urgent.", "We print on Monday, so this is urgent."},
        {"It is so urgently needed.", "It is so urgently needed."},
    }, withUrgencySaid);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
