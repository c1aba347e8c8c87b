// What a summary or key point leaves out of a sentence it keeps, and what it never may.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ClauseTrimming.h"

namespace penloom::platform::rephraser::local {
namespace {

std::string trimmed(const char* sentence) {
    return basalis::toUtf8(withoutAsides(basalis::toUtf16(sentence)));
}

TEST(ClauseTrimming, CommentsGoAndTheSentenceStillReads) {
    struct Case {
        const char* sentence;
        const char* without;
    };
    const std::vector<Case> cases = {
        // An aside inside a relative: the relative reads on.
        {"We move office, which, as I'm sure you know, is set for the weekend of 22 and 23 June, assuming all goes "
         "to plan.",
         "We move office, which is set for the weekend of 22 and 23 June."},
        // A list of examples to its last item, and the clause it interrupted joined again.
        {"Pack your belongings, including but not limited to photos, plants, mugs and anything from home, into the "
         "boxes by 5 pm on Thursday.",
         "Pack your belongings into the boxes by 5 pm on Thursday."},
        {"I wanted to send a reminder, as I know that everyone is busy, that claims are due on Friday 27 September.",
         "I wanted to send a reminder that claims are due on Friday 27 September."},
        {"Please attach your receipts, whether they are paper or electronic, to each claim, because claims without "
         "them are sent back.",
         "Please attach your receipts to each claim."},
        // A reason or purpose with no figure or name of its own.
        {"Please wear closed shoes, because we will be moving crates, and bring a warm layer, as the hall is cold.",
         "Please wear closed shoes, and bring a warm layer."},
        {"The mobile release moves from 20 March to 27 March so the new login screen can be tested properly.",
         "The mobile release moves from 20 March to 27 March."},
        {"The move took a week longer than planned because the records had errors, and the library closed for three days.",
         "The move took a week longer than planned, and the library closed for three days."},
        // A remark in brackets, a word written twice, an opening that points back.
        {"The guy at the stall (the one with the parrot) gave me a bag for free.", "The guy at the stall gave me a bag for free."},
        {"Pack everything by by 5 pm.", "Pack everything by 5 pm."},
        {"In light of this, I ask all of you to pack by Thursday 20 June.", "I ask all of you to pack by Thursday 20 June."},
        // A reason goes even when it names someone.
        {"I have to leave the party by nine because Priya is flying out early.", "I have to leave the party by nine."},
        // A long sentence keeps its first clause when the rest runs on with commas and names no figure or time.
        {"I'm definitely up for the pottery class, Lotte says the teacher is lovely, I have wanted to try it for "
         "ages and ages.",
         "I'm definitely up for the pottery class."},
        // Examples between a subject and its verb go with both commas.
        {"Other equipment, such as chairs or desks, may be requested through the facilities team.",
         "Other equipment may be requested through the facilities team."},
        // A request among the clauses run on with commas is no comment.
        {"Semi is on 16th March away at Redhill, we'll need drivers so please let me know if you can take kids.",
         "Semi is on 16th March away at Redhill, we'll need drivers so please let me know if you can take kids."},
    };
    for (const Case& c : cases) EXPECT_EQ(trimmed(c.sentence), c.without) << c.sentence;
}

// A clause that holds a figure, a name or a result is a fact, and a sentence too short to cut stays whole.
TEST(ClauseTrimming, FactsStay) {
    const std::vector<const char*> kept = {
        "Please check your shifts and tell Kofi, as he is putting the rota together on Monday.",
        "Reserves fell to £58,300, because the scheme ran a deficit of £7,400.",
        "Yusuf is on holiday from 13 to 17 May, so Ines covers on-call that week.",
        "The label, which you received from Rachel in Facilities, goes on every box.",
        "The base of the cleaner, which is included in the price, meant that we changed the bag once.",
        "I bought it from your Stockport store on 14 August (order number WM-448210).",
        "The council cut the grant, including the £8,200 for transport, without notice.",
        "Honestly, as always.",
        // Clauses run on with commas that hold a figure or a day, or after a first that leads into them.
        "The venue is booked for the whole evening, the room costs £240 and we split it between the six of us.",
        "We found a problem with the invoice, we were billed for 30 chairs and only 18 were delivered.",
        "If the heating engineer cannot come before the weekend, we will move the tenants to the other flat.",
        // Cutting the reason after "because" would leave it hanging.
        "The sofa finally arrived on 2 May, but the fitters refused to take it because, they said, the old sofa was \"not empty\", which it was.",
        "The sofa finally arrived on 2 May, but the fitters refused to take it because, they said, the old sofa was not empty.",
    };
    for (const char* sentence : kept) EXPECT_EQ(trimmed(sentence), sentence);
}

TEST(ClauseTrimming, ASentenceThatOnlyTellsWhatTheTextHoldsIsNoFact) {
    EXPECT_TRUE(tellsWhatTheTextHolds(u"This report sets out how the library was used."));
    EXPECT_TRUE(tellsWhatTheTextHolds(u"It describes what the scheme did, and it sets out five recommendations for 2026."));
    EXPECT_FALSE(tellsWhatTheTextHolds(u"The Board is asked to approve the recommendations on 18 February."));
    EXPECT_FALSE(tellsWhatTheTextHolds(u"It broke down in July."));
}

TEST(ClauseTrimming, ASentenceThatOpensOnTheOneBeforeIsToldSo) {
    for (const std::u16string_view leaning : {u"During those weeks the car covered the journeys.", u"The remaining 20% is archived.",
                                              u"If it has dropped below 1, top it up using the filling loop.",
                                              u"When they arrive, sign them in at the desk."})
        EXPECT_TRUE(opensOnThePrevious(leaning)) << basalis::toUtf8(leaning);
    for (const std::u16string_view alone : {u"In this report we set out the year.", u"If the pressure has dropped below 1, top it up.",
                                            u"When Ana arrives, sign her in.", u"It broke down in July."})
        EXPECT_FALSE(opensOnThePrevious(alone)) << basalis::toUtf8(alone);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
