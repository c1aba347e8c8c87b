// Resignation letters from the prompt's own facts.
#include "platform/draftbench/local/ResignationLetter.h"

#include <cctype>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "2 weeks notice", "one month's notice": the period, as "two weeks'".
std::string noticePeriod(const std::vector<Word>& words) {
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (words[k + 1].lower != "notice") continue;
        std::string unit = words[k].lower;
        // "weeks", "week's", "weeks'": the unit alone.
        while (!unit.empty() && (unit.back() == '\'' || unit.back() == 's')) unit.pop_back();
        if (!isOneOf(unit, {"week", "month", "day"})) continue;
        const std::string& count = words[k - 1].lower;
        static constexpr std::pair<std::string_view, std::string_view> kNumbers[] = {
            {"1", "one"}, {"2", "two"}, {"3", "three"}, {"4", "four"}, {"6", "six"}, {"a", "one"}, {"one", "one"},
            {"two", "two"}, {"three", "three"}, {"four", "four"}, {"six", "six"}};
        for (const auto& [typed, said] : kNumbers) {
            if (count != typed) continue;
            return std::string(said) + " " + unit + (said == "one" ? "'s" : "s'");
        }
    }
    return {};
}

// A sentence the writer wrote about themselves: "I've been a coordinator here for six years."
bool isOwnSentence(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 2);
    return !words.empty() && isOneOf(words[0].lower, {"i", "i'm", "i've", "i'll", "i'd", "my", "we", "we've", "it's", "it", "this"});
}

// "Last working day 28 February", "last day is Friday 3 May": the day as written, or empty.
std::string lastDayGiven(std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 120);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (words[k].lower != "last") continue;
        std::size_t at = k + 1;
        if (words[at].lower == "working" && at + 1 < words.size()) ++at;
        if (words[at].lower != "day" || words[at].clauseEnds) continue;
        ++at;
        while (at < words.size() && isOneOf(words[at].lower, {"is", "will", "be", "would", "being", "of", "work", "on"})) ++at;
        std::string day;
        for (; at < words.size(); ++at) {
            const Word& word = words[at];
            // "28", "28th", "Friday", "February"; a year is part of it too.
            const bool dayOfMonth = word.lower.size() <= 4 && std::isdigit(static_cast<unsigned char>(word.lower[0]));
            if (!dayOfMonth && !isWeekday(word.lower) && !isMonth(word.lower)) break;
            if (!day.empty()) day += ' ';
            day += word.text;
            if (word.clauseEnds) break;
        }
        return day;
    }
    return {};
}

}  // namespace

std::string resignationLetter(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::vector<Word> words = wordsOf(plan.prompt, 80);
    // The writer's own resignation: not "Tom's resignation" or "her resignation", nor a reply or a farewell to it.
    if (plan.genre == Genre::reply || plan.genre == Genre::occasion || plan.genre == Genre::condolence ||
        plan.genre == Genre::invitation)
        return {};
    bool resigns = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!words[k].lower.starts_with("resign")) continue;
        resigns = !(k > 0 && (words[k - 1].lower.ends_with("'s") || isOneOf(words[k - 1].lower, {"his", "her", "their", "your"})));
        break;
    }
    if (!resigns) return {};
    const std::vector<std::string> sentences = sentencesOf(plan.prompt);
    std::vector<std::string> own;
    for (std::size_t n = 1; n < sentences.size(); ++n) {
        if (isOwnSentence(sentences[n])) own.push_back(asSentence(sentences[n]));
    }
    const std::string said = lowerAscii(joined(own, " "));
    std::string opening = "Please accept this letter as formal notice of my resignation.";
    if (said.find("last day") == std::string::npos) {
        // "Last day will be 28 February (four weeks' notice).": the period may come in any sentence.
        const std::string period = noticePeriod(wordsOf(plan.prompt, 120));
        const std::string given = lastDayGiven(plan.prompt);
        const std::string day = given.empty() ? placeholder("Last Day") : given;
        opening += period.empty() ? " My last day will be " + day + "."
                                  : " I am giving " + period + " notice, so my last day will be " + day + ".";
    }
    std::vector<std::string> paragraphs{greeting(w), opening};
    if (!own.empty()) paragraphs.push_back(joined(own, " "));
    if (plan.length != Length::brief) {
        // Thanks only where the writer did not give their own.
        if (said.find("grateful") == std::string::npos && said.find("thank") == std::string::npos)
            paragraphs.push_back("Thank you for the support I've had here.");
        paragraphs.push_back("I'll do what I can to make the handover smooth before I go.");
    }
    paragraphs.push_back(signOff(w));
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
