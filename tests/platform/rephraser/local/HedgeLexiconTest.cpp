// The hedge lexicon: which asides only hedge, and what cutting the hedges
// leaves of a sentence.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/HedgeLexicon.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(HedgeLexicon, TellsAsidesOfStanceFromClausesThatSaySomething) {
    struct Case {
        std::string clause;
        bool hedges;
    };
    const std::vector<Case> cases = {
        {"as we all know", true}, {" to be perfectly frank", true}, {"if you ask me", true},
        {"as I said last week", true}, {"of course", true}, {"in my humble opinion", true},
        {"as mentioned above", true}, {"needless to say", true},
        // Requests, plans, concessions, names and figures are no hedges.
        {"let me know", false}, {"tell me", false}, {"we will see", false}, {"that said", false},
        {"as we discussed with Priya", false}, {"as of 3 June", false}, {"but the figures are late", false},
        {"if you don't mind waiting", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isHedgeAside(basalis::toUtf16(c.clause)), c.hedges) << c.clause;
    }
}

TEST(HedgeLexicon, CuttingTheHedgesKeepsTheSentenceWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"I think we should probably move the call to Tuesday.", "We should probably move the call to Tuesday."},
        {"Honestly, the draft is maybe a bit long.", "The draft is long."},
        {"The room is, as far as I know, free at 3 pm.", "The room is free at 3 pm."},
        // Where the word carries the meaning it stays.
        {"It is not really ready, and just as slow as before.", "It is not really ready, and just as slow as before."},
        {"We need it at all costs.", "We need it at all costs."},
        // A doubt about a time or an amount is part of the fact.
        {"They said maybe more in spring.", "They said maybe more in spring."},
        {"Come round, perhaps next month.", "Come round, perhaps next month."},
        {"The fix needs maybe 2 days.", "The fix needs maybe 2 days."},
        {"Maybe we should move the call.", "We should move the call."},
        // A doubt on a plan or a thing is part of the fact; after a modal it only softens.
        {"We'll see the castle and maybe do the vaults tour.", "We'll see the castle and maybe do the vaults tour."},
        {"Tuesday is a rest day, possibly the steam yacht trip.", "Tuesday is a rest day, possibly the steam yacht trip."},
        {"Could we maybe split the lunch into two sittings?", "Could we split the lunch into two sittings?"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(withoutHedgePhrases(basalis::toUtf16(text))), expected) << text;
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
