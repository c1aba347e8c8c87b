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
        {"I like there style.", "I like their style."},
        {"I think there ready.", "I think they're ready."},
        {"We worked with they're team.", "We worked with their team."},
        {"They are on there way.", "They are on their way."},
        {"The team lost there way.", "The team lost their way."},
        // An adjective and a singular noun that ends the clause: only an owner fits.
        {"We visited they're new office.", "We visited their new office."},
        {"I love there new house.", "I love their new house."},
        {"They showed us they're old car, and left.", "They showed us their old car, and left."},
        // Near-misses.
        {"They're new here.", "They're new here."},
        {"They're good friends.", "They're good friends."},
        {"They're new office workers.", "They're new office workers."},
        {"Is there new office space?", "Is there new office space?"},
        {"They're old school.", "They're old school."},
        {"They moved there last year.", "They moved there last year."},
        {"We got there way too early.", "We got there way too early."},
        {"I noticed they're late.", "I noticed they're late."},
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
        {"He were late again.", "He was late again."},
        {"I were there, and she weren't.", "I was there, and she wasn't."},
        // Near-misses.
        {"Does he have a car?", "Does he have a car?"},
        {"If it were up to me, we would stay.", "If it were up to me, we would stay."},
        {"If I were you, I would wait.", "If I were you, I would wait."},
        {"He were to leave, we would know.", "He were to leave, we would know."},
        {"I wish it were Friday.", "I wish it were Friday."},
        {"Would she have known?", "Would she have known?"},
        {"We saw that they were late.", "We saw that they were late."},
        {"Let it have its way.", "Let it have its way."},
    });
}

TEST(GrammarRules, PlainVerbAfterHeSheOrIt) {
    expectAll({
        {"He go to the office every day.", "He goes to the office every day."},
        {"She need more time.", "She needs more time."},
        {"It work on my machine.", "It works on my machine."},
        {"I think she like it.", "I think she likes it."},
        {"He try hard, and it fix nothing.", "He tries hard, and it fixes nothing."},
        // Near-misses.
        {"Did she go there?", "Did she go there?"},
        {"Let it go.", "Let it go."},
        {"Make it work.", "Make it work."},
        {"We ask that he go first.", "We ask that he go first."},
        {"She need not worry.", "She need not worry."},
        {"She read the book yesterday.", "She read the book yesterday."},
        {"He must go now.", "He must go now."},
        {"He goes to work.", "He goes to work."},
    });
}

TEST(GrammarRules, PlainVerbAfterAModalOrDo) {
    expectAll({
        {"He can goes now.", "He can go now."},
        {"She doesn't knows.", "She doesn't know."},
        {"Does she likes it?", "Does she like it?"},
        {"I think it will works.", "I think it will work."},
        // Near-misses: a noun "can", an "-s" word that is no verb, the verb after its object.
        {"The can goes in the bin.", "The can goes in the bin."},
        {"He can access the files.", "He can access the files."},
        {"Does she know what it means?", "Does she know what it means?"},
        {"Will it rain, she asks.", "Will it rain, she asks."},
    });
}

TEST(GrammarRules, AgreementWithOtherSubjects) {
    expectAll({
        {"Everyone are invited.", "Everyone is invited."},
        {"Nobody have the keys.", "Nobody has the keys."},
        {"The reports is ready.", "The reports are ready."},
        {"The report are ready.", "The report is ready."},
        {"The customers was happy with the fix.", "The customers were happy with the fix."},
        {"My colleagues has left.", "My colleagues have left."},
        {"Sadly, our companies is shrinking.", "Sadly, our companies are shrinking."},
        {"The results shows a gain.", "The results show a gain."},
        {"The children was playing.", "The children were playing."},
        {"The meetings runs long.", "The meetings run long."},
        // Near-misses: a compound subject, nouns of either number, nouns in "s".
        {"He and I are ready.", "He and I are ready."},
        {"Tom and he are here.", "Tom and he are here."},
        {"The library and its use are covered.", "The library and its use are covered."},
        {"Anyone have a pen?", "Anyone have a pen?"},
        {"The team are delighted.", "The team are delighted."},
        {"The staff were kind.", "The staff were kind."},
        {"The news is good.", "The news is good."},
        {"The data is ready.", "The data is ready."},
        {"The series is long.", "The series is long."},
        {"The analysis is done.", "The analysis is done."},
        {"The business is fine.", "The business is fine."},
        {"The physics is hard.", "The physics is hard."},
        {"The rich are different.", "The rich are different."},
        {"The following are required.", "The following are required."},
        {"The sales team is small.", "The sales team is small."},
        {"The United States is large.", "The United States is large."},
        {"Is the report ready?", "Is the report ready?"},
        {"The glasses are broken.", "The glasses are broken."},
        {"The customers needs are met.", "The customers needs are met."},
        {"The news shows it.", "The news shows it."},
    });
}

TEST(GrammarRules, TooBeforeAnAdjectiveAndSplitAdverbs) {
    expectAll({
        {"The blue is to dark and the logo is every where.", "The blue is too dark and the logo is everywhere."},
        {"We hoped to start before the weather gets to warm.", "We hoped to start before the weather gets too warm."},
        {"That is way to much for us.", "That is way too much for us."},
        {"I looked at the drawings and there nice, especially the path.",
         "I looked at the drawings and they're nice, especially the path."},
        {"I think there realy nice.", "I think they're really nice."},
        {"We moved last week, its tiny but we love it.", "We moved last week, it's tiny but we love it."},
        {"Some where in the file is the date.", "Somewhere in the file is the date."},
        {"Sorry, ill be there on Thursday.", "Sorry, I'll be there on Thursday."},
        // Near-misses: "to" before a verb or a noun, an owner before its noun, "there" as the place.
        {"The plan is to light the fire at six.", "The plan is to light the fire at six."},
        {"We went to dark places.", "We went to dark places."},
        {"The room lost its warm colour.", "The room lost its warm colour."},
        {"Is there nice weather in Leeds?", "Is there nice weather in Leeds?"},
        {"Every one of them came.", "Every one of them came."},
        {"I know where the keys are.", "I know where the keys are."},
        {"She fell ill last week.", "She fell ill last week."},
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
