// What a concise rewrite reads from a sentence's structure: empty clauses, examples that trail off,
// relative clauses that reduce, and the frames around a message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/WordyClauses.h"

namespace penloom::platform::rephraser::local {
namespace {

struct Case {
    const char* sentence;
    const char* concise;
};

void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(basalis::toUtf8(withoutWordyClauses(basalis::toUtf16(c.sentence))), c.concise) << c.sentence;
    }
}

TEST(WordyClauses, ClausesThatOnlyCommentHopeOrAssumeGo) {
    expectAll({
        {"The move, as I'm sure most of you are already aware, is on 22 June.", "The move is on 22 June."},
        {"The trip, which, as you may already know from my last e-mail, starts at 8:15, is full.",
         "The trip, which starts at 8:15, is full."},
        {"The launch is on 3 May, assuming that everything goes according to plan, which we very much hope it will.",
         "The launch is on 3 May."},
        {"If all goes well, the new tills arrive on Monday.", "The new tills arrive on Monday."},
        {"The café reopens in spring, all being well, with longer hours.",
         "The café reopens in spring, with longer hours."},
        // A condition with a fact, a comment that names someone, and a clause that says what was agreed stay.
        {"We launch in March, assuming the vendor confirms by Friday.",
         "We launch in March, assuming the vendor confirms by Friday."},
        {"If it goes well, we will repeat it next year.", "If it goes well, we will repeat it next year."},
        {"The budget, as Priya explained, is fixed.", "The budget, as Priya explained, is fixed."},
        {"The course is free, which I hope it will stay.", "The course is free, which I hope it will stay."},
        {"As I know you're busy, I'll keep this short.", "As I know you're busy, I'll keep this short."},
    });
}

TEST(WordyClauses, AVagueTimeGivesWayToTheExactOne) {
    expectAll({
        {"The move is happening in the relatively near future, specifically on the weekend of 22 June.",
         "The move is happening on the weekend of 22 June."},
        {"We will meet at some point soon, namely on Tuesday at 10.", "We will meet on Tuesday at 10."},
        {"The parcel should arrive sometime next week.", "The parcel should arrive next week."},
        {"Please send it by 5 pm on Friday at the latest.", "Please send it by 5 pm on Friday."},
        // Nothing vague before "specifically", no deadline before "at the latest": as written.
        {"The blue ones, specifically the large ones, sold out.", "The blue ones, specifically the large ones, sold out."},
        {"At the latest, we need it on Friday.", "At the latest, we need it on Friday."},
    });
}

TEST(WordyClauses, ExamplesKeepTheirItemsAndLoseTheirTrail) {
    expectAll({
        {"Take everything, including but not limited to photos, plants, mugs and any other items you brought in, home.",
         "Take everything, including photos, plants and mugs, home."},
        {"Bring kit such as boots, gloves and any other gear that you may need.", "Bring kit such as boots and gloves."},
        // Not examples: the list may be all there is, and a single item keeps its companion.
        {"We sell apples, pears and any other fruit in season.", "We sell apples, pears and any other fruit in season."},
        {"Bring a pen and any other documents you need.", "Bring a pen and any other documents you need."},
    });
}

TEST(WordyClauses, RelativeClausesSayLessWithFewerWords) {
    expectAll({
        {"Put them into the boxes that have been provided.", "Put them into the boxes provided."},
        {"The people that were invited have all replied.", "The people invited have all replied."},
        {"Use the boxes, which you can find stacked up near the reception desk.", "Use the boxes near the reception desk."},
        // A verb's "that" and a clause set off by a comma stay.
        {"I said that the files were changed.", "I said that the files were changed."},
        {"The money, which was paid in March, has been refunded.", "The money, which was paid in March, has been refunded."},
    });
}

TEST(WordyClauses, FramesGiveWayToWhatTheyAnnounceOrAsk) {
    expectAll({
        {"I wanted to touch base with all of you about the office move, which will be on 22 June.",
         "The office move will be on 22 June."},
        {"Just a quick note regarding the quarterly figures, which are now in.", "The quarterly figures are now in."},
        {"I am writing about the boiler, which has been noisy for weeks, and which, more recently, has stopped working.",
         "The boiler has been noisy for weeks, and more recently has stopped working."},
        {"In light of this, I ask all of you to make sure you have packed up your desks by Friday.",
         "Please pack up your desks by Friday."},
        {"I would like to ask everyone to make sure that you bring a packed lunch.", "Please bring a packed lunch."},
        {"With this in mind, the office closes at 3 pm.", "The office closes at 3 pm."},
        {"There are a few people who have asked about parking.", "A few people have asked about parking."},
        {"There is one thing that worries me.", "There is one thing that worries me."},
        {"There are three things that we need to decide.", "There are three things that we need to decide."},
        // A participle whose plain verb the spelling leaves in doubt keeps its frame; asking about a topic is a request.
        {"I ask you to make sure you have completed the form.", "Please make sure you have completed the form."},
        {"I wanted to ask about the invoice, which is now overdue.", "I wanted to ask about the invoice, which is now overdue."},
        {"I asked Tom to send the report.", "I asked Tom to send the report."},
    });
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
