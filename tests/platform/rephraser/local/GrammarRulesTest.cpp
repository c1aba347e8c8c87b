// The review's grammar rules, each with the near-misses on which it must not
// fire, as a table of sentences and what the review makes of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextReviewer.h"

namespace penloom::platform::rephraser::local {
namespace {

struct Case {
    std::string text;
    std::string expected;   // the text with every correction applied
};

std::string corrected(const std::string& text) {
    auto checker = SpellCheckerPool::shared().borrow();
    TextReviewer reviewer(*checker, 32);
    const std::u16string utf16 = basalis::toUtf16(text);
    return basalis::toUtf8(applyCorrections(utf16, 0, reviewer.corrections(utf16, 0, utf16.size())));
}

void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(corrected(c.text), c.expected) << c.text;
}

TEST(GrammarRules, AOrAn) {
    expectAll({
        {"She ate a apple.", "She ate an apple."},
        {"We waited a hour.", "We waited an hour."},
        {"He is a honest man.", "He is an honest man."},
        {"It was an big day.", "It was a big day."},
        {"An new plan is ready.", "A new plan is ready."},
        {"It is an university.", "It is a university."},
        {"We need a umbrella.", "We need an umbrella."},
        // Near-misses.
        {"It is a university.", "It is a university."},
        {"It was a one-time offer.", "It was a one-time offer."},
        {"He is a European citizen.", "He is a European citizen."},
        {"It is a useful tool.", "It is a useful tool."},
        {"We stayed in an hotel.", "We stayed in an hotel."},
        {"She works for an FBI team.", "She works for an FBI team."},
        {"Choose plan a or plan b.", "Choose plan a or plan b."},
        {"It is an honor.", "It is an honor."},
    });
}

TEST(GrammarRules, TheirThereTheyRe) {
    expectAll({
        {"Their is a problem.", "There is a problem."},
        {"I think their going to win.", "I think they're going to win."},
        {"There going home now.", "They're going home now."},
        {"They sold there car.", "They sold their car."},
        {"They study for there exams.", "They study for their exams."},
        {"They're house is big.", "Their house is big."},
        // Near-misses.
        {"Is there money left?", "Is there money left?"},
        {"Are there exams on Friday?", "Are there exams on Friday?"},
        {"Their house is over there.", "Their house is over there."},
        {"Is anybody there going to help?", "Is anybody there going to help?"},
        {"They're going to win.", "They're going to win."},
        {"There are two cars.", "There are two cars."},
    });
}

TEST(GrammarRules, ItsAndYours) {
    expectAll({
        {"I think its a good idea.", "I think it's a good idea."},
        {"Its not ready.", "It's not ready."},
        {"The dog wagged it's own tail.", "The dog wagged its own tail."},
        {"Your going to love it.", "You're going to love it."},
        {"Thanks! Your welcome.", "Thanks! You're welcome."},
        {"I like you're car.", "I like your car."},
        // Near-misses.
        {"The company raised its prices.", "The company raised its prices."},
        {"The firm lost its very best people.", "The firm lost its very best people."},
        {"It's a good idea.", "It's a good idea."},
        {"Your welcome package is here.", "Your welcome package is here."},
        {"Raise your right hand.", "Raise your right hand."},
        {"You're welcome to come.", "You're welcome to come."},
        {"You're home early.", "You're home early."},
    });
}

TEST(GrammarRules, AgreementWithAPronounSubject) {
    expectAll({
        {"He don't like it.", "He doesn't like it."},
        {"She have a car.", "She has a car."},
        {"They is late.", "They are late."},
        {"We was there.", "We were there."},
        {"I is ready.", "I am ready."},
        {"I hope they has time.", "I hope they have time."},
        // Near-misses.
        {"Does he have a car?", "Does he have a car?"},
        {"If it were up to me, we would stay.", "If it were up to me, we would stay."},
        {"Would she have known?", "Would she have known?"},
        {"We saw that they were late.", "We saw that they were late."},
        {"Let it have its way.", "Let it have its way."},
    });
}

TEST(GrammarRules, ThenThanAndDoubledArticles) {
    expectAll({
        {"It is better then nothing.", "It is better than nothing."},
        {"We ate more then we needed.", "We ate more than we needed."},
        {"We ate and than we left.", "We ate and then we left."},
        {"Than we left.", "Then we left."},
        {"It was the the best day.", "It was the best day."},
        {"We saw a the dog.", "We saw the dog."},
        // Near-misses.
        {"Come back later then.", "Come back later then."},
        {"We ate more, then left.", "We ate more, then left."},
        {"It is more than enough.", "It is more than enough."},
        {"We finished and then left.", "We finished and then left."},
        {"He sang in the A team.", "He sang in the A team."},
    });
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
