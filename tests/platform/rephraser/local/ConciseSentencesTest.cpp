// What a concise rewrite cuts from a sentence or leaves out whole, and what it never may.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ConciseSentences.h"

namespace penloom::platform::rephraser::local {
namespace {

std::string concise(const char* sentence) {
    return basalis::toUtf8(withConciseClauses(basalis::toUtf16(sentence)));
}

TEST(ConciseSentences, ClausesThatOnlyExplainGo) {
    struct Case {
        const char* sentence;
        const char* cut;
    };
    const std::vector<Case> cases = {
        {"If an item arrives damaged, please tell us within 48 hours and keep the packaging so that the carrier can "
         "inspect it.",
         "If an item arrives damaged, please tell us within 48 hours and keep the packaging."},
        {"I have attached a photo of the fence so you can see how tall it is.", "I have attached a photo of the fence."},
        // A verdict on the figure before it: the figure says it.
        {"The average response time went from 3.1 hours to 3.4 hours, which is a small increase.",
         "The average response time went from 3.1 hours to 3.4 hours."},
        {"Last year the fair made £2,340, which was a really good result.", "Last year the fair made £2,340."},
    };
    for (const Case& c : cases) EXPECT_EQ(concise(c.sentence), c.cut) << c.sentence;
}

// A cut that would lose a place, a name, an address, a clause of its own, a finding, what an amount
// holds, words in brackets or the point, or leave the sentence leaning on what went, is not made; nor is
// one in a greeting or a line before a list.
TEST(ConciseSentences, ACutThatLosesSomethingIsNotMade) {
    const std::vector<const char*> kept = {
        "Please refill it from the spare reams, which I have arranged to be kept in the grey cabinet next to the "
        "printer, so that nobody has to go down to the basement.",
        "Please collect your printouts promptly, as there have been many documents left lying on the printer for "
        "days, some of which held confidential information.",
        "Yes we are still on for the lake house weekend, I already told Marco and he's looking at fishing rods.",
        "Before the first payment, tell payroll (payroll@copperpot.example) the new starter's name and start date.",
        "The incident was reviewed, the driver followed the correct procedure, and the scheme added a second grab "
        "handle to the door.",
        "The service spent less than its budget, but only because a planned buy of new audiobook players was delayed.",
        "Several members asked for a service on Saturdays, which we do not run.",
        "Spending came to £12,000 in May, which is 20% over the budget for the quarter.",
        "The printer jams every day, which is a big problem for the front desk.",
        "Volunteers are paid a mileage allowance of 45p per mile, which is the most the scheme can pay without the "
        "payment being taxable.",
        "Weekday trips peaked between 7:30 and 9:00 in the morning, which confirms that a large share of the use is "
        "commuting.",
        "Staff costs came to £254,000, including the mechanics and the team that moves bicycles between stations.",
        "Everyone preferred option B (the blue one with the bicycle) over the rest of the designs.",
        "The yearly extra cost is about £600 for the pop-up visits (mainly staff time and transport).",
        "Claims are paid within 30 days, except in exceptional circumstances, which would need to be approved by "
        "your line manager in advance.",
        "On 94 occasions a request had to be turned down because the car was already booked.",
        "We will arrange a replacement or a full refund, including delivery costs, at your choice.",
        "A few things about the charity quiz night so I can finalise the plans:",
        "Can you let your marketing team know, so they can move the newsletter?",
        "Thanks so much for everything you have done for us this year,",
    };
    for (const char* sentence : kept) EXPECT_EQ(concise(sentence), sentence);
}

TEST(ConciseSentences, SentencesThatOnlyEaseTheMessageAreToldApart) {
    const std::vector<const char*> easing = {
        "I'm sorry for the late reply, I was away at a training course until yesterday.",
        "Sorry for the slow reply, it has been a really busy week for us here.",
        "Thank you all so much in advance for your understanding and cooperation with this, and please don't "
        "hesitate to get in touch with me if you have any questions or thoughts at all.",
        // Warmth in a framing lead, and the clause that only says more of it.
        "It was really great to speak with you on the phone yesterday, and thank you again for taking the time out "
        "of what I know is a very busy schedule.",
        "I would like to take this opportunity to thank all of our staff and volunteers, whose hard work and "
        "dedication continue to be the foundation of everything we do.",
        "As always, thank you for supporting a small local farm \u2013 it really does mean the world to us.",
        "We completely understand how frustrating it must have been, especially as it was meant as a gift.",
        "We hope this goes some way towards putting things right, and we hope to see you again soon.",
        "Soooo excited!!",
        "Finally, I would like to say I very much appreciate everyone's patience.",
    };
    for (const char* sentence : easing) EXPECT_TRUE(onlyEasesTheMessage(basalis::toUtf16(sentence))) << sentence;
    const std::vector<const char*> carrying = {
        // Thanks for a thing the reader did or sent, a request, a contact to use, a name.
        "Thanks for sending the draft contract over.",
        "Sorry for the late reply, could you send the invoice again?",
        "If you have any questions, please call the school office on 01632 960555.",
        "Sorry for the late reply, I was in Lisbon with Carla all week.",
        "Thank you for your patience, and please make sure the cupboard is cleared before I arrive.",
        // An apology answering a complaint; thanks in a lead for a thing the reader did; warmth with a fact after it.
        "Thank you for your email, and please accept our sincere apologies for the problems with your order.",
        "I would like to thank you for the photos of the damaged boxes.",
        "It was lovely to meet you, and the boiler is older than we thought.",
        "I'm so excited that the new kitchen is finally going in.",
        "I would appreciate your help with the seating plan.",
        "We really appreciate the flowers you sent after the funeral.",
    };
    for (const char* sentence : carrying) EXPECT_FALSE(onlyEasesTheMessage(basalis::toUtf16(sentence))) << sentence;
}

TEST(ConciseSentences, AStepsExplanationIsToldFromItsWarning) {
    const std::vector<const char*> explaining = {
        "You should hear hissing as the air escapes.",
        "This gives the router time to clear its memory.",
        "Don't worry if a little water drips onto the towel.",
        "It's perfectly normal for the display to flicker at first.",
    };
    for (const char* sentence : explaining) EXPECT_TRUE(onlyExplainsTheStep(basalis::toUtf16(sentence))) << sentence;
    const std::vector<const char*> partOfTheStep = {
        "Don't open it more than a full turn.",
        "Don't worry if it clicks, but never force the lid.",
        "You should see the light turn green within 30 seconds.",
        "This means the office is closed to visitors.",
        "Turn the key clockwise to close the valve.",
    };
    for (const char* sentence : partOfTheStep) EXPECT_FALSE(onlyExplainsTheStep(basalis::toUtf16(sentence))) << sentence;
}

TEST(ConciseSentences, AnExampleGoesOnlyWhenItRepeatsItsSentence) {
    const std::u16string before = u"Receipts must be attached to every claim for travel.";
    EXPECT_TRUE(onlyGivesAnExample(u"For example, a claim for a train ticket needs the ticket or its receipt.", before));
    // A figure, a name, or a different subject is more than an example of the sentence before.
    EXPECT_FALSE(onlyGivesAnExample(u"For example, a claim over 50 pounds needs a receipt.", before));
    EXPECT_FALSE(onlyGivesAnExample(u"For example, Marta's trip to Leeds needed one.", before));
    EXPECT_FALSE(onlyGivesAnExample(u"For example, parking at the hospital is free.", before));
}

TEST(ConciseSentences, ADecisionSettlesTheSuggestionOnItsSubject) {
    EXPECT_TRUE(settles(u"Agreed: two Saturdays (8 and 15 March), paid at time and a half.",
                        u"Emeka suggested a Saturday shift."));
    EXPECT_TRUE(settles(u"We decided to keep the shuttle bus.", u"Priya proposed dropping the shuttle bus."));
    // A decision on something else, a suggestion with its own figure, or no decision at all.
    EXPECT_FALSE(settles(u"Agreed to keep one desk staffed at all times.", u"Emeka suggested a Saturday shift."));
    EXPECT_FALSE(settles(u"Agreed: two Saturdays.", u"Emeka suggested 3 Saturday shifts."));
    EXPECT_FALSE(settles(u"Joanne will look at the Saturday rota.", u"Emeka suggested a Saturday shift."));
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
