// Number agreement and articles for phrases taken from prompts.
#include "platform/draftbench/local/EnglishForms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// isPlural looks at only this many words of a phrase.
constexpr std::size_t kPhraseWordsRead = 24;

// Words in the first list are always plural. Words in the second are singular despite a final "s".
// Other words are plural when they have more than two letters and end in "s" but not in "ss",
// "us", "is" or "'s": "cats" is plural and "glass" is not.
bool isPluralNoun(std::string_view noun) {
    if (isOneOf(noun, {"people", "children", "men", "women", "feet", "teeth", "mice", "geese", "data", "staff",
                       "police", "cattle", "we", "they", "you", "these", "those"}))
        return true;
    if (isOneOf(noun, {"news", "physics", "mathematics", "maths", "economics", "politics", "ethics", "athletics",
                       "gymnastics", "genetics", "series", "species", "this", "it", "bus", "gas", "lens", "yes",
                       "chess", "business", "fitness", "wellness", "kindness", "happiness", "stress", "progress",
                       "success", "access", "focus", "status", "campus", "virus", "bonus", "analysis", "basis",
                       "crisis", "thesis", "tennis", "diabetes", "measles", "always", "is", "was", "has", "does"}))
        return false;
    return noun.size() > 2 && noun.ends_with("s") && !noun.ends_with("ss") && !noun.ends_with("us") &&
           !noun.ends_with("is") && !noun.ends_with("'s");
}

// The verb after a subject "you" in place of "he" or "she": "owes" as "owe".
std::string withYou(std::string_view verb) {
    // The lookup is on the lowered verb, so "Is" also gives "are".
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"is", "are"},         {"was", "were"},     {"has", "have"},       {"does", "do"},     {"isn't", "aren't"},
        {"wasn't", "weren't"}, {"hasn't", "haven't"}, {"doesn't", "don't"}, {"goes", "go"},     {"says", "say"}};
    const std::string lower = lowerAscii(verb);
    for (const auto& [third, second] : kIrregular) {
        if (lower == third) return std::string(second);
    }
    // Past forms and modals ("promised", "will", "can") are the same for "you".
    if (lower.size() < 4 || !lower.ends_with("s") || lower.ends_with("ss") || lower.ends_with("us") ||
        lower.ends_with("'s"))
        return std::string(verb);
    // "carries" becomes "carry". A four-letter word such as "dies" is too short for this step and
    // only loses its "s".
    if (lower.ends_with("ies") && lower.size() > 4) return std::string(verb.substr(0, verb.size() - 3)) + "y";
    // "watches" becomes "watch" and "fixes" becomes "fix". Any other verb loses only its final
    // "s", so "owes" becomes "owe".
    if (lower.ends_with("shes") || lower.ends_with("ches") || lower.ends_with("xes") || lower.ends_with("sses") ||
        lower.ends_with("zes"))
        return std::string(verb.substr(0, verb.size() - 2));
    return std::string(verb.substr(0, verb.size() - 1));
}

}  // namespace

std::string gerundOfPast(std::string_view past) {
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"fed", "feeding"}, {"kept", "keeping"}, {"took", "taking"}, {"made", "making"}, {"gave", "giving"},
        {"drove", "driving"}, {"brought", "bringing"}, {"lent", "lending"}, {"sent", "sending"}, {"bought", "buying"},
        {"found", "finding"}, {"built", "building"}, {"ran", "running"}, {"held", "holding"}, {"taught", "teaching"},
        {"wrote", "writing"}, {"sang", "singing"}, {"came", "coming"}, {"went", "going"}, {"led", "leading"},
        {"read", "reading"}, {"put", "putting"}, {"swept", "sweeping"}, {"told", "telling"}, {"spent", "spending"},
        {"stood", "standing"}, {"spoke", "speaking"}, {"got", "getting"}, {"did", "doing"}, {"paid", "paying"},
        {"won", "winning"}, {"flew", "flying"}, {"sat", "sitting"}, {"caught", "catching"}, {"swam", "swimming"},
        {"baked", "baking"}, {"left", "leaving"}, {"showed", "showing"}, {"joined", "joining"},
    };
    // The lookup compares the word exactly, so a capitalised form does not match.
    for (const auto& [form, gerund] : kIrregular) {
        if (past == form) return std::string(gerund);
    }
    // An empty string means no form is known. This covers words of four letters or fewer, words
    // not ending in "ed", and words ending in "eed" such as "agreed". A word like "asked" becomes
    // "asking".
    if (past.size() <= 4 || !past.ends_with("ed") || past.ends_with("eed")) return {};
    std::string stem(past.substr(0, past.size() - 2));
    // "carried" as "carrying"; "organized" as "organizing" and "planned" as "planning" by the stem alone.
    if (past.ends_with("ied")) stem.replace(stem.size() - 1, 1, "y");
    return stem + "ing";
}

// Rewrites he and she, with their contractions and reflexives, as second-person forms. Untouched
// stretches are copied by offset, which requires each word's text to be a view into `clause`. Only
// the first 200 words are scanned.
std::string saidToThem(const std::string& clause) {
    const std::vector<Word> words = wordsOf(clause, 200);
    std::string out;
    std::size_t copied = 0;
    const auto replace = [&](const Word& word, std::string_view by) {
        const auto offset = static_cast<std::size_t>(word.text.data() - clause.data());
        out.append(clause, copied, offset - copied);
        out += by;
        copied = offset + word.text.size();
    };
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k].lower;
        // "he's got", "hes been": "you've"; "she's late": "you're".
        if (isOneOf(w, {"he's", "she's", "hes", "shes"})) {
            // When a past participle from this list follows, "has" is meant and the word becomes
            // "you've". Otherwise it becomes "you're".
            const bool has = k + 1 < words.size() && (isOneOf(words[k + 1].lower, {"got", "been", "had", "done", "made", "left",
                                                                                  "forgotten", "finished", "sent", "paid"}));
            replace(words[k], startsUpper(words[k].text) ? (has ? "You've" : "You're") : (has ? "you've" : "you're"));
            continue;
        }
        if (isOneOf(w, {"he'll", "she'll"})) { replace(words[k], startsUpper(words[k].text) ? "You'll" : "you'll"); continue; }
        if (isOneOf(w, {"he'd", "she'd"})) { replace(words[k], startsUpper(words[k].text) ? "You'd" : "you'd"); continue; }
        if (w == "himself" || w == "herself") { replace(words[k], "yourself"); continue; }
        if (w != "he" && w != "she") continue;
        replace(words[k], startsUpper(words[k].text) ? "You" : "you");
        // The verb agrees, past an adverb or two: "he still owes", "she never pays".
        std::size_t verb = k + 1;
        // At most two adverbs are skipped, so the verb is at most two words past the pronoun. The
        // search never crosses a clause end.
        while (verb < words.size() && verb < k + 3 && !words[verb - 1].clauseEnds &&
               isOneOf(words[verb].lower, {"still", "also", "already", "never", "always", "really", "just", "usually",
                                           "often", "only", "actually", "finally"}))
            ++verb;
        // The verb must be in the same clause as the word before it.
        if (verb < words.size() && !words[verb - 1].clauseEnds) {
            const std::string agreed = withYou(words[verb].text);
            if (agreed != words[verb].text) {
                replace(words[verb], agreed);
                // Moving k to the verb stops the loop from examining the verb again.
                k = verb;
            }
        }
    }
    // The text after the last replaced word is copied as it is.
    out.append(clause, copied);
    return out;
}

// "learning to cook" is singular. "cats and dogs" is plural because "and" appears. In "box of
// chocolates" the head noun is "box", so the phrase is singular.
bool isPlural(std::string_view phrase) {
    const std::vector<Word> words = wordsOf(phrase, kPhraseWordsRead);
    if (words.empty()) return false;
    // A gerund or an infinitive names one activity: "learning to cook", "eating vegetables".
    if (words.front().lower.ends_with("ing") && words.front().lower.size() > 4 &&
        !isOneOf(words.front().lower, {"things", "feelings", "savings", "earnings", "meetings", "belongings"}))
        return false;
    if (words.front().lower == "to") return false;
    // The head noun: before "of", a preposition or a relative clause; else the last word.
    std::size_t head = words.size() - 1;
    for (std::size_t k = 1; k < words.size(); ++k) {
        // "and" counts only before the first preposition ends the loop. In "bag of apples and
        // pears" the loop stops at "of" with "bag" as the head.
        if (words[k].lower == "and") return true;
        if (isOneOf(words[k].lower, {"of", "for", "in", "on", "at", "with", "who", "that", "which", "from", "to",
                                     "about", "during", "after", "before"})) {
            head = k - 1;
            break;
        }
    }
    return isPluralNoun(words[head].lower);
}

std::string_view agreeing(std::string_view phrase, std::string_view singular, std::string_view plural) {
    return isPlural(phrase) ? plural : singular;
}

// Only a leading "a " or "an " is replaced, in any case, and the rest keeps its letters: "An
// apple" becomes "the apple".
std::string definite(const std::string& phrase) {
    const std::string lower = lowerAscii(phrase);
    if (lower.starts_with("a ")) return "the " + phrase.substr(2);
    if (lower.starts_with("an ")) return "the " + phrase.substr(3);
    return phrase;
}

std::string withoutIndefiniteArticle(const std::string& phrase) {
    const std::string lower = lowerAscii(phrase);
    if (lower.starts_with("a ")) return phrase.substr(2);
    if (lower.starts_with("an ")) return phrase.substr(3);
    return phrase;
}

namespace {

// The lower-case word before `at` and the one from `end`, past spaces.
std::string_view wordBefore(std::string_view text, std::size_t at) {
    // Callers lower the result themselves. The word runs back from `at`, past trailing spaces, to
    // a space or a newline.
    std::size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '\n') --start;
    return text.substr(start, end - start);
}

std::string_view wordAfter(std::string_view text, std::size_t end) {
    // The word also stops at a comma or a full stop, so in "march 3, then" the word after "march"
    // is "3".
    std::size_t start = end;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t stop = start;
    while (stop < text.size() && text[stop] != ' ' && text[stop] != '\n' && text[stop] != ',' && text[stop] != '.') ++stop;
    return text.substr(start, stop - start);
}

// "may" and "march" are months where a month fits and a verb cannot: after
// "in", "until", "since" ("in march"), beside a day's number ("march 3", "3
// may") or joined to another month ("february and march").
bool namesMonth(std::string_view text, std::size_t at, std::size_t end) {
    const std::string_view beforeWord = wordBefore(text, at);
    const std::string_view afterWord = wordAfter(text, end);
    const std::string before = lowerAscii(beforeWord);
    const std::string after = lowerAscii(afterWord);
    if (isOneOf(before, {"in", "until", "till", "since", "from", "during", "early", "mid", "late", "of", "by", "before",
                         "after", "last", "next"}))
        return true;
    const auto startsDigit = [](std::string_view word) { return !word.empty() && word.front() >= '0' && word.front() <= '9'; };
    // A neighbour that starts with a digit, as in "march 3" or "3 may", marks a month.
    if (startsDigit(after) || startsDigit(before)) return true;
    const auto beforeStart = static_cast<std::size_t>(beforeWord.data() - text.data());
    const auto afterEnd = static_cast<std::size_t>(afterWord.data() - text.data()) + afterWord.size();
    // In "february and march", the word before "and" is a month, so "march" is a month too.
    if (isOneOf(before, {"and", "or", "to"}) && isMonth(lowerAscii(wordBefore(text, beforeStart)))) return true;
    return isOneOf(after, {"and", "or", "to"}) && isMonth(lowerAscii(wordAfter(text, afterEnd)));
}

}  // namespace

// After ".", "!" or "?" and one space, an ASCII lower-case letter is capitalised. The abbreviation
// checks apply only to full stops.
std::string withSentencesCapitalised(std::string text) {
    for (std::size_t at = text.find_first_of(".!?"); at != std::string::npos; at = text.find_first_of(".!?", at + 1)) {
        if (at + 2 >= text.size() || text[at + 1] != ' ') continue;
        std::size_t from = at;
        while (from > 0 && text[from - 1] != ' ' && text[from - 1] != '\n' && text[from - 1] != '(') --from;
        const std::string before = lowerAscii(text.substr(from, at - from));
        // "e.g", "i.e": a word with a full stop inside is an abbreviation too.
        if (text[at] == '.' && (before.empty() || before.find('.') != std::string::npos ||
                                isOneOf(before, {"mr", "mrs", "ms", "dr", "prof", "st", "no", "vs", "approx", "etc", "incl", "tel", "ca"})))
            continue;
        if (text[at + 2] >= 'a' && text[at + 2] <= 'z') text[at + 2] = static_cast<char>(text[at + 2] - 'a' + 'A');
    }
    return text;
}

std::string withCalendarNamesCapitalised(std::string text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string previous;
    for (std::size_t at = 0; at < text.size();) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        const std::string_view word(text.data() + at, end - at);
        // Addresses and file names keep their letters: "example.com/june-plan".
        const std::size_t tokenStart = text.find_last_of(" \t\n", at) == std::string::npos ? 0 : text.find_last_of(" \t\n", at) + 1;
        const std::size_t tokenEnd = std::min(text.find_first_of(" \t\n", end), text.size());
        const std::string_view token(text.data() + tokenStart, tokenEnd - tokenStart);
        if (token.find_first_of("/@_") != std::string_view::npos) {
            at = end;
            continue;
        }
        const std::string lower = lowerAscii(word);
        // "christmas eve", "boxing day": holidays are named with capitals too.
        const bool holiday = isOneOf(lower, {"christmas", "easter", "halloween", "diwali", "hanukkah", "ramadan"}) ||
                             (isOneOf(lower, {"eve", "day"}) && isOneOf(previous, {"christmas", "boxing"})) ||
                             (lower == "boxing" && text.compare(end, 4, " day") == 0);
        // "may" and "march" as written in lower case need namesMonth to confirm them. Any other
        // month or weekday has its first letter capitalised at once.
        if (isWeekday(word) || holiday || (isMonth(word) && ((word != "may" && word != "march") || namesMonth(text, at, end)))) {
            if (text[at] >= 'a' && text[at] <= 'z') text[at] = static_cast<char>(text[at] - 'a' + 'A');
        }
        // The lowered previous word lets "eve" and "day" follow "christmas" or "boxing".
        previous = lower;
        at = end;
    }
    return text;
}

// "finishing" as "finished": the past of a verb in -ing.
std::string pastOfGerund(std::string_view gerund) {
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"running", "ran"},    {"leaving", "left"},  {"getting", "got"},     {"winning", "won"},
        {"making", "made"},    {"buying", "bought"}, {"taking", "took"},     {"writing", "wrote"},
        {"building", "built"}, {"becoming", "became"}, {"selling", "sold"},  {"meeting", "met"},
        {"finding", "found"},  {"giving", "gave"},   {"going", "went"},      {"having", "had"},
        {"teaching", "taught"}, {"beginning", "began"}, {"swimming", "swam"}, {"riding", "rode"}};
    const std::string lower = lowerAscii(gerund);
    for (const auto& [form, past] : kIrregular) {
        if (lower == form) return std::string(past);
    }
    // A regular gerund loses "ing" and gains "ed", so "finishing" becomes "finished". The result
    // is always lower case.
    return lower.substr(0, lower.size() - 3) + "ed";
}

// "LinkedIn on her promotion": where the message is posted is no part of what it congratulates on.
std::string withoutChannel(const std::string& clause) {
    // Only the first three words are read. "<channel> on <rest>" returns the text from the third
    // word on.
    const std::vector<Word> words = wordsOf(clause, 3);
    if (words.size() < 3 || !isOneOf(words[0].lower, {"linkedin", "facebook", "instagram", "twitter", "slack", "teams", "whatsapp"}) ||
        words[1].lower != "on")
        return clause;
    return clause.substr(static_cast<std::size_t>(words[2].text.data() - clause.data()));
}

}  // namespace penloom::platform::draftbench::local
