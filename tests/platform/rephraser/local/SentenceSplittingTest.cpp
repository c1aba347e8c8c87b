// Where a sentence the break iterator left joined is split for summaries and key points.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {
namespace {

// The text cut at its breaks, each piece trimmed of the spaces after it.
std::vector<std::string> pieces(const std::string& utf8) {
    const std::u16string text = basalis::toUtf16(utf8);
    std::vector<std::size_t> breaks = {0, text.size()};
    splitRunOnSentences(text, breaks);
    std::vector<std::string> result;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        std::u16string piece = text.substr(breaks[k], breaks[k + 1] - breaks[k]);
        while (!piece.empty() && piece.back() == u' ') piece.pop_back();
        result.push_back(basalis::toUtf8(piece));
    }
    return result;
}

// A text and the sentences it is cut into.
struct Cut {
    const char* text;
    std::vector<std::string> sentences;
};

TEST(SentenceSplitting, AFigureOpensASentenceButNotAfterAWordThatIntroducesIt) {
    const std::vector<Cut> cases = {
        {"We had a response rate of 31%. 92% of passengers were happy.",
         {"We had a response rate of 31%.", "92% of passengers were happy."}},
        {"The vans come at 7am. 40 boxes go first.", {"The vans come at 7am.", "40 boxes go first."}},
        {"We met the whole team. 12 of them signed up.", {"We met the whole team.", "12 of them signed up."}},
        {"Read section No. 4 on p. 12 before v. 2 ships.", {"Read section No. 4 on p. 12 before v. 2 ships."}},
        {"Call Tel. 0161 496 0000 or ext. 204 after Sept. 12 please.",
         {"Call Tel. 0161 496 0000 or ext. 204 after Sept. 12 please."}},
        {"It costs 4.50 and runs from 9.30 to 10.45 daily.", {"It costs 4.50 and runs from 9.30 to 10.45 daily."}},
        {"Bring approx. 20 chairs and pp. 3-4 of the plan.", {"Bring approx. 20 chairs and pp. 3-4 of the plan."}},
    };
    for (const Cut& c : cases) EXPECT_EQ(pieces(c.text), c.sentences) << c.text;
}

// A title's or an initial's full stop inside a name ends no sentence; an initial that follows no title nor
// another initial ("plan B.") still may; nor does a cry in brackets the sentence runs on past.
TEST(SentenceSplitting, ATitleAndItsInitialsStayWithTheName) {
    const std::vector<Cut> cases = {
        {"Mrs. J. Abernathy covers Monday. Dr. K. Osei takes Friday.",
         {"Mrs. J. Abernathy covers Monday. ", "Dr. K. Osei takes Friday."}},
        {"Ask Mr. Hale. He has the keys.", {"Ask Mr. Hale. ", "He has the keys."}},
        {"Prof. J. R. Hartley will speak.", {"Prof. J. R. Hartley will speak."}},
        {"We went with plan B. Then it rained.", {"We went with plan B. ", "Then it rained."}},
        // A cry in brackets ends no sentence when the words after it run on in lower case.
        {"They want \u00A3695 (up from \u00A3520!) with a \u00A3200 excess. Call them (today?) Then decide.",
         {"They want \u00A3695 (up from \u00A3520!) with a \u00A3200 excess. ", "Call them (today?) ", "Then decide."}},
    };
    Segmenter segmenter;
    for (const Cut& c : cases) {
        const std::u16string text = basalis::toUtf16(c.text);
        std::vector<std::size_t> boundaries;
        segmenter.sentenceBoundaries(text, boundaries);
        std::vector<std::string> sentences;
        for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
            sentences.push_back(basalis::toUtf8(text.substr(boundaries[k], boundaries[k + 1] - boundaries[k])));
        }
        EXPECT_EQ(sentences, c.sentences) << c.text;
    }
}

// A title line names what follows and is no statement: it never stands as a point of its own. A figure
// or an amount said in a few words is a fact.
TEST(SentenceSplitting, AListItemIsWordedSentenceBySentence) {
    const std::vector<Cut> cuts = {
        {"Beta feedback. 140 users, 61 responded. Main complaint: login is slow!",
         {"Beta feedback.", "140 users, 61 responded.", "Main complaint: login is slow!"}},
        // Titles, initials, "no." before its figure and brackets hold their stops.
        {"Dr. Patel thanked A. Nowak (student no. 2207714) at 3 p.m. Tuesday.",
         {"Dr. Patel thanked A. Nowak (student no. 2207714) at 3 p.m. Tuesday."}},
    };
    for (const Cut& cut : cuts) {
        std::vector<std::string> found;
        const std::u16string item = basalis::toUtf16(cut.text);
        for (const std::u16string_view piece : sentencesOfItem(item)) {
            found.push_back(basalis::toUtf8(piece));
        }
        EXPECT_EQ(found, cut.sentences) << cut.text;
    }
}

TEST(SentenceSplitting, ATitleLineIsAFragmentButAFigureIsAFact) {
    const std::vector<std::pair<std::u16string_view, bool>> cases = {
        {u"Accessibility review.", true},
        {u"So, Jo's 40th!!", true},
        {u"Next meeting 20 November.", false},
        {u"Budget £240,000.", false},
        {u"The van broke down.", false},
    };
    for (const auto& [sentence, fragment] : cases) {
        EXPECT_EQ(isTitleFragment(sentence), fragment) << std::string(sentence.begin(), sentence.end());
    }
}

TEST(SentenceSplitting, NewsAnnouncedWithoutItsFactsIsChatter) {
    EXPECT_TRUE(isMessageChatter(u"So loads of news from the under-12s this month"));
    EXPECT_TRUE(isMessageChatter(u"Lots of news from the club this month!"));
    EXPECT_FALSE(isMessageChatter(u"The newsletter goes out on 3 May."));
    EXPECT_FALSE(isMessageChatter(u"We have news: the hall is booked."));
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
