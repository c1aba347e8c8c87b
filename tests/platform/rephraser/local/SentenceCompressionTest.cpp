// What a sentence taken out of its text for a summary or key point leaves out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/SentenceCompression.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(SentenceCompression, ALabelGoesOnlyWhenAWholeClauseFollowsIt) {
    struct Case {
        const char* sentence;
        const char* without;
    };
    const std::vector<Case> cases = {
        {"Decisions: The steering group approved the extra €25,000.", "The steering group approved the extra €25,000."},
        {"Risks: The vendor has not yet confirmed the contract.", "The vendor has not yet confirmed the contract."},
        {"Hiring: Priya drafts the job ad by 8 March.", "Priya drafts the job ad by 8 March."},
        {"What went well: We closed 34 of 38 tickets.", "We closed 34 of 38 tickets."},
        // The label names what follows, heads an order, or is what "it" means.
        {"Next meeting: Tuesday 10 March, 10:00.", "Next meeting: Tuesday 10 March, 10:00."},
        {"Next steps: Train the call centre staff (Rui Costa, by 26 June).",
         "Next steps: Train the call centre staff (Rui Costa, by 26 June)."},
        {"School uniform swap: Lucy will run it on 24 October.", "School uniform swap: Lucy will run it on 24 October."},
        // The verb after the comma is a condition's: the label says what the date is.
        {"Move-in day: Saturday 3 May, if the keys are ready by then.", "Move-in day: Saturday 3 May, if the keys are ready by then."},
        {"Pricing page: the comparison table is confusing on mobile.",
         "Pricing page: the comparison table is confusing on mobile."},
        // Not a label: a time, a long lead-in, no room after the colon.
        {"We meet at 10:30 on Friday.", "We meet at 10:30 on Friday."},
        {"The one thing we could not agree on last week: The budget was cut.",
         "The one thing we could not agree on last week: The budget was cut."},
        {"Note:", "Note:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basalis::toUtf8(std::u16string(withoutLeadingLabel(basalis::toUtf16(c.sentence)))), c.without)
            << c.sentence;
    }
}

// "am" and a first person's contraction make a clause as "is" does.
TEST(SentenceCompression, AClauseHasItsVerbInAnyPerson) {
    for (const std::u16string_view clause : {u"I am at the depot", u"I'm in for the trip", u"Yes I've booked it",
                                              u"We're nearly done", u"The van is booked"})
        EXPECT_TRUE(hasFiniteVerb(clause)) << basalis::toUtf8(clause);
    for (const std::u16string_view phrase : {u"Accessibility review", u"Saturday 3 May", u"Online payment for private lessons"})
        EXPECT_FALSE(hasFiniteVerb(phrase)) << basalis::toUtf8(phrase);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
