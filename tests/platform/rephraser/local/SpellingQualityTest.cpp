// How well the local spelling does on misspellings made from common words
// with the slips people make (a dropped, doubled, swapped or wrong letter),
// on well-known real misspellings, and on clean text, which must raise no
// alarm. The figures are printed; the floors guard against regressions.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextReviewer.h"

namespace penloom::platform::rephraser::local {
namespace {

struct Misspelling {
    std::string typed;
    std::string intended;
};

std::vector<std::string> commonWords() {
    std::vector<std::string> words;
    for (const char* level : {"10", "20"}) {
        std::ifstream file(std::string("/usr/share/dict/scowl/english-words.") + level);
        std::string line;
        while (std::getline(file, line)) {
            if (line.size() >= 4 && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                words.push_back(line);
            }
        }
    }
    return words;
}

// One realistic slip in `word`, or the word itself when the slip made another word.
std::string slip(const std::string& word, std::mt19937& random) {
    static const std::string kNeighbours[26] = {"qwsz", "vghn", "xdfv", "serfcx", "wsdr", "drtgvc", "ftyhbv", "gyujnb",
                                                "ujko", "huikmn", "jiolm", "kop", "njk", "bhjm", "iklp", "ol",
                                                "wa", "edft", "awedxz", "rfgy", "yhji", "cfgb", "qase", "zsdc",
                                                "tghu", "asx"};
    std::string result = word;
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const std::size_t at = pick(word.size());
    switch (pick(6)) {
    case 0: result.erase(at, 1); break;                                           // dropped letter
    case 1: result.insert(at, 1, word[at]); break;                                // letter typed twice
    case 2: if (at + 1 < word.size()) std::swap(result[at], result[at + 1]); break;   // swapped letters
    case 3: {                                                                     // vowel for a vowel
        static const std::string kVowels = "aeiou";
        if (kVowels.find(word[at]) != std::string::npos) result[at] = kVowels[pick(5)];
        break;
    }
    case 4: result[at] = kNeighbours[word[at] - 'a'][pick(kNeighbours[word[at] - 'a'].size())]; break;   // neighbouring key
    default: {                                                                    // a double letter typed once
        for (std::size_t i = 1; i < word.size(); ++i) {
            if (word[i] == word[i - 1]) {
                result.erase(i, 1);
                break;
            }
        }
    }
    }
    return result;
}

std::vector<Misspelling> generatedMisspellings(SpellChecker& checker, std::size_t count) {
    const std::vector<std::string> words = commonWords();
    std::mt19937 random(18);
    std::vector<Misspelling> result;
    while (result.size() < count && !words.empty()) {
        const std::string& word = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
        const std::string typed = slip(word, random);
        if (typed == word || checker.isCorrect(typed)) continue;
        result.push_back({typed, word});
    }
    return result;
}

// Misspellings people are known to make, most of them more than a typing slip.
const std::vector<Misspelling> kKnownMisspellings = {
    {"recieve", "receive"},       {"definately", "definitely"}, {"seperate", "separate"},   {"occured", "occurred"},
    {"untill", "until"},          {"wich", "which"},            {"becuase", "because"},     {"teh", "the"},
    {"thier", "their"},           {"accomodate", "accommodate"}, {"goverment", "government"}, {"enviroment", "environment"},
    {"tommorow", "tomorrow"},     {"beleive", "believe"},       {"freind", "friend"},       {"wierd", "weird"},
    {"truely", "truly"},          {"arguement", "argument"},    {"begining", "beginning"},  {"calender", "calendar"},
    {"existance", "existence"},   {"independant", "independent"}, {"neccessary", "necessary"}, {"occassion", "occasion"},
    {"publically", "publicly"},   {"recomend", "recommend"},    {"succesful", "successful"}, {"tounge", "tongue"},
    {"wether", "whether"},        {"acheive", "achieve"},       {"adress", "address"},      {"basicly", "basically"},
    {"buisness", "business"},     {"comming", "coming"},        {"concious", "conscious"},  {"embarass", "embarrass"},
    {"finaly", "finally"},        {"foriegn", "foreign"},       {"gaurd", "guard"},         {"happend", "happened"},
    {"immediatly", "immediately"}, {"knowlege", "knowledge"},   {"libary", "library"},      {"mispell", "misspell"},
    {"noticable", "noticeable"},  {"persue", "pursue"},         {"posession", "possession"}, {"prefered", "preferred"},
    {"reccomend", "recommend"},   {"refered", "referred"},      {"relevent", "relevant"},   {"remeber", "remember"},
    {"sucess", "success"},        {"suprise", "surprise"},      {"tecnology", "technology"}, {"becasue", "because"},
    {"tomatos", "tomatoes"},      {"truley", "truly"},          {"writting", "writing"},    {"yeild", "yield"},
    {"formated", "formatted"},    {"damge", "damage"},         {"attension", "attention"}, {"excetions", "exceptions"},
    {"haa", "has"},               {"freinds", "friends"},       {"pleae", "please"},        {"alwasy", "always"},
};

// Sentences a careful writer might send; none may raise an alarm.
const std::vector<std::string> kCleanSentences = {
    "The meeting starts at 10 a.m. on Monday in the main office.",
    "We're sending the report to Sarah and John before Friday.",
    "Please let me know if you have any questions about the budget.",
    "It's a good idea to book the hotel an hour before you leave.",
    "Their house is over there, next to the old library.",
    "They're planning a trip to Paris in the spring.",
    "Your order has shipped and should arrive within three days.",
    "You're welcome to join us for dinner on Saturday evening.",
    "The company reported its results for the second quarter.",
    "She has a dog, and he doesn't like cats at all.",
    "I am more interested in the design than in the price.",
    "We finished the draft and then sent it to the editor.",
    "An honest answer is better than a quick one.",
    "A university degree is a useful thing to have.",
    "He bought a one-way ticket and an umbrella.",
    "The children played in the garden while their parents talked.",
    "If it were up to me, we would leave earlier.",
    "Is there anything else I can help you with today?",
    "We had had enough of the rain by then.",
    "My email address is anna@example.com if you need it.",
    "The new version fixes a bug in the login page.",
    "Could you send me the slides from yesterday's presentation?",
    "I think that that approach will work for most customers.",
    "The team will review the proposal and get back to you.",
    "Thanks again for your help with the move last weekend.",
    "There are two options, and neither of them is cheap.",
    "Its engine is quieter than the old one.",
    "Does he have time to call the client this afternoon?",
    "What time does the train leave for London?",
    "We spent the afternoon walking along the river.",
};

std::u16string reviewed(SpellChecker& checker, const std::string& text, std::size_t* alarms) {
    TextReviewer reviewer(checker, 32);
    const std::u16string utf16 = basalis::toUtf16(text);
    const std::vector<Correction> found = reviewer.corrections(utf16, 0, utf16.size());
    if (alarms) *alarms += found.size();
    return applyCorrections(utf16, 0, found);
}

TEST(SpellingQuality, FirstCorrectionOfCommonMisspellings) {
    auto checker = SpellCheckerPool::shared().borrow();
    const std::vector<Misspelling> generated = generatedMisspellings(*checker, 1000);
    std::size_t right = 0;
    for (const Misspelling& m : generated) {
        const auto best = checker->bestSuggestion(m.typed);
        if (best == m.intended) ++right;
        else if (std::getenv("SHOW_MISSES")) std::printf("  %s -> %s (meant %s)\n", m.typed.c_str(), best.value_or("-").c_str(), m.intended.c_str());
    }
    std::size_t knownRight = 0;
    for (const Misspelling& m : kKnownMisspellings) {
        const auto best = checker->bestSuggestion(m.typed);
        if (best == m.intended) ++knownRight;
        else std::printf("  %s -> %s (meant %s)\n", m.typed.c_str(), best.value_or("-").c_str(), m.intended.c_str());
    }
    const double generatedRate = static_cast<double>(right) / static_cast<double>(generated.size());
    const double knownRate = static_cast<double>(knownRight) / static_cast<double>(kKnownMisspellings.size());
    std::printf("first correction right: %.1f%% of %zu generated slips, %.1f%% of %zu known misspellings\n",
                100 * generatedRate, generated.size(), 100 * knownRate, kKnownMisspellings.size());
    EXPECT_GE(generatedRate, 0.85);
    EXPECT_GE(knownRate, 0.85);
}

TEST(SpellingQuality, RewritesFixOnlyWhatTheyAreSureOf) {
    auto checker = SpellCheckerPool::shared().borrow();
    std::vector<Misspelling> all = generatedMisspellings(*checker, 1000);
    all.insert(all.end(), kKnownMisspellings.begin(), kKnownMisspellings.end());
    // Summaries fix only slips of common words; rewrites, which the person
    // reviews, any slip with no close rival.
    struct Mode {
        const char* name;
        std::optional<std::string> (SpellChecker::*correction)(const std::string&);
        double precision;
    };
    for (const Mode& mode : {Mode{"confident", &SpellChecker::confidentCorrection, 0.97},
                             Mode{"close", &SpellChecker::closeCorrection, 0.95}}) {
        std::size_t fixed = 0, wrong = 0;
        for (const Misspelling& m : all) {
            const auto fix = ((*checker).*mode.correction)(m.typed);
            if (!fix) continue;
            ++fixed;
            if (*fix != m.intended) {
                ++wrong;
                if (std::getenv("SHOW_MISSES")) std::printf("  %s %s -> %s (meant %s)\n", mode.name, m.typed.c_str(), fix->c_str(), m.intended.c_str());
            }
        }
        const double precision = fixed ? 1.0 - static_cast<double>(wrong) / static_cast<double>(fixed) : 1.0;
        std::printf("%s fixes %zu of %zu misspellings, %.1f%% of them right\n", mode.name, fixed, all.size(), 100 * precision);
        EXPECT_GE(precision, mode.precision) << mode.name;
    }
}

// A rewrite's fix keeps the word's first letter and never just cuts its
// ending: a word the dictionary lacks ("mockups") is not a slip of a rarer one
// ("lockups"), and a wrong plural is no singular.
TEST(SpellingQuality, CloseFixesKeepTheWordsStartAndEnding) {
    auto checker = SpellCheckerPool::shared().borrow();
    const struct {
        const char* typed;
        std::optional<std::string> fixed;
    } cases[] = {
        {"mockups", std::nullopt}, {"shelfs", std::nullopt},
        {"maneger", "manager"}, {"aplication", "application"}, {"interveiw", "interview"},
        // Two letters swapped, not a stray key far from both neighbours ("contact").
        {"contarct", "contract"},
        // An everyday word ahead of a rarer rival ("witch"), and a rival that
        // needs another first letter ("toward"), still give the fix.
        {"wich", "which"}, {"foward", "forward"},
        // A missed space between everyday words beats a rare word one letter away ("allot");
        // a missed apostrophe or a dropped letter is no missed space ("to days", "be for").
        {"alot", "a lot"}, {"todays", std::nullopt}, {"befor", "before"},
        // A doubled last letter is a slip, not a cut ending.
        {"untill", "until"},
        // Two everyday words equally near: no guess.
        {"wnat", std::nullopt},
        // The suffix "-ful" typed as "full" is one word, not two ("great full"); a possessive and a British
        // spelling are fixes like any other.
        {"greatfull", "grateful"}, {"carefull", "careful"}, {"childrens", "children's"}, {"orgainsing", "organising"},
    };
    for (const auto& c : cases) EXPECT_EQ(checker->closeCorrection(c.typed), c.fixed) << c.typed;
}

TEST(SpellingQuality, CleanTextRaisesNoAlarm) {
    auto checker = SpellCheckerPool::shared().borrow();
    for (const std::string& sentence : kCleanSentences) {
        std::size_t alarms = 0;
        const std::u16string after = reviewed(*checker, sentence, &alarms);
        EXPECT_EQ(alarms, 0u) << sentence << " became " << basalis::toUtf8(after);
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
