// Reading a message for the local reply engine: its sign-off, subject,
// questions and proposed day or time.
#include "platform/rephraser/local/IncomingMessage.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cctype>
#include <string_view>
#include <tuple>


#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/Abbreviations.h"
#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/MessageWriter.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that may come before the question proper in its clause.
constexpr auto kLeadIns = std::to_array<std::string_view>(
    {"and", "but", "so", "also", "or", "then", "plus", "just", "btw", "oh", "ok", "okay", "well", "anyway", "hey",
     "hi", "hello", "omg", "lol", "yo", "roughly", "approximately", "exactly", "quick", "question"});
constexpr auto kMonths = std::to_array<std::string_view>({"january", "february", "march", "april", "may", "june", "july",
                                                      "august", "september", "october", "november", "december"});
constexpr auto kOrdinalEndings = std::to_array<std::string_view>({"st", "nd", "rd", "th"});
constexpr auto kWeekdays = std::to_array<std::string_view>({"monday", "tuesday",  "wednesday", "thursday",
                                                       "friday", "saturday", "sunday"});
// Words that make a message about meeting or timing.
constexpr auto kSchedulingWords = std::to_array<std::string_view>({
    "meet", "meeting", "call", "available", "availability", "schedule", "today", "tomorrow", "tonight", "week", "time"});
// A word, number or punctuation mark of a sentence; white space is dropped.
struct Piece {
    std::string text;
    std::string lower;
    TokenKind kind;
};

std::vector<Piece> piecesOf(std::string_view text, Segmenter& segmenter) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<Token> tokens;
    segmenter.tokenize(utf16, tokens);
    std::vector<Piece> pieces;
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::space || token.kind == TokenKind::lineBreak) continue;
        std::string piece = basalis::toUtf8(std::u16string_view(utf16).substr(token.begin, token.end - token.begin));
        std::string lower = lowercase(piece);
        pieces.push_back({std::move(piece), std::move(lower), token.kind});
    }
    return pieces;
}

// Chat runs sentences on without capitals: "the friday or the saturday. tickets are 35 each, is that ok?"
// is two sentences. A full stop before a lower-case word ends one unless it closes an abbreviation
// ("e.g.", "p.m.", "approx.") or a lone letter ("J. smith").
// Titles whose full stop ends no sentence, even before a name in lower case: "with dr. malik?".
constexpr auto kTitles = std::to_array<std::string_view>({"mr", "mrs", "ms", "dr", "prof", "st"});

std::vector<std::string> splitAtLowerCaseStops(const std::string& sentence) {
    // Beside the shortenings every tool runs on past, those a message counts or refers with ("no. 4").
    static constexpr auto kCounting = std::to_array<std::string_view>({"no", "nos", "min", "max", "ca", "cf", "fig"});
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = sentence.find(". "); at != std::string::npos; at = sentence.find(". ", at + 2)) {
        const std::size_t next = at + 2;
        if (next >= sentence.size() || !std::islower(static_cast<unsigned char>(sentence[next]))) continue;
        std::size_t wordStart = at;
        while (wordStart > start && sentence[wordStart - 1] != ' ') --wordStart;
        const std::string word = lowercase(sentence.substr(wordStart, at - wordStart));
        const bool initial = word.size() < 2 && (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])));
        if (initial || word.find('.') != std::string::npos || isOneOf(word, kTitles) || isOneOf(word, kCounting) ||
            isRunningAbbreviation(basalis::toUtf16(word))) {
            continue;
        }
        parts.push_back(sentence.substr(start, at + 1 - start));
        start = next;
    }
    parts.push_back(sentence.substr(start));
    return parts;
}

std::vector<std::string> sentencesOf(const std::string& text, Segmenter& segmenter) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::size_t> boundaries;
    segmenter.sentenceBoundaries(utf16, boundaries);
    std::vector<std::string> sentences;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        std::string sentence = trimmed(
            basalis::toUtf8(std::u16string_view(utf16).substr(boundaries[i], boundaries[i + 1] - boundaries[i])));
        if (sentence.empty()) continue;
        for (std::string& part : splitAtLowerCaseStops(sentence)) sentences.push_back(std::move(part));
    }
    return sentences;
}

// Prepositions a follow-up question opens with before its question word: "from where?".
constexpr auto kPrepositionsBeforeWh = std::to_array<std::string_view>({"from", "to", "for", "with", "at", "until", "till"});
// How a choice offered in a statement is asked directly: "Which works for you, Monday or Tuesday?".
constexpr std::string_view kOfferedChoiceOpening = "Which works for you, ";
// The longest alternative of a choice left to the reader in a statement.
constexpr std::size_t kMaxChoiceWords = 3;
// The longest question without a verb that is read as a proposal.
constexpr std::size_t kMaxVerblessWords = 5;

// The first ASCII word at or after `from`: its start, and its text in lower case.
// Letters run on from a figure are part of it: "7am" holds no word "am".
std::pair<std::size_t, std::string> wordAt(std::string_view text, std::size_t from) {
    const auto letter = [&](std::size_t at) { return std::isalpha(static_cast<unsigned char>(text[at])) != 0; };
    std::size_t start = from;
    for (;;) {
        while (start < text.size() && !letter(start)) ++start;
        if (start == from || start >= text.size() || !std::isdigit(static_cast<unsigned char>(text[start - 1]))) break;
        while (start < text.size() && letter(start)) ++start;
    }
    std::size_t end = start;
    while (end < text.size() && (letter(end) || text[end] == '\'')) ++end;
    return {start, lowercase(text.substr(start, end - start))};
}

// A word that only leads into what follows: "and", "hi", also stretched ("Hiii", "heyyy").
bool isLeadIn(const std::string& word) {
    if (isOneOf(word, kLeadIns)) return true;
    std::string squeezed;
    for (const char c : word) {
        if (squeezed.empty() || squeezed.back() != c) squeezed += c;
    }
    return squeezed != word && isOneOf(squeezed, kLeadIns);
}

// The word a question opens with, without a contraction: "what's" opens as "what".
std::string openingOf(const std::string& word) {
    const auto apostrophe = word.find('\'');
    return apostrophe == std::string::npos ? word : word.substr(0, apostrophe);
}

// The question a sentence ending in "?" asks, from the clause whose first
// word (after a lead-in such as "and") opens a question; none when no clause does.
}  // namespace

bool isQuestionTag(std::string tag) {
    for (std::size_t at = tag.find("\u2019"); at != std::string::npos; at = tag.find("\u2019")) {
        tag.replace(at, std::string_view("\u2019").size(), "'");
    }
    while (!tag.empty() && (tag.back() == '?' || tag.back() == ' ')) tag.pop_back();
    tag = lowercase(tag);
    static constexpr auto kOpinionTags = std::to_array<std::string_view>(
        {"don't you think", "don't you agree", "wouldn't you say", "wouldn't you agree"});
    static constexpr auto kTagPronouns =
        std::to_array<std::string_view>({"it", "i", "you", "he", "she", "we", "they", "there", "that"});
    const std::vector<std::string> words = splitOn(tag, ' ');
    return isOneOf(tag, kOpinionTags) ||
           (words.size() == 2 && words[0].ends_with("n't") && isOneOf(words[1], kTagPronouns));
}

namespace {

// "Any chance you could lend me your ladder?" asks "Could you lend me your
// ladder?"; "Any chance of a lift?" is answered yes or no as it stands.
std::optional<AskedQuestion> chanceQuestion(const std::string& clause) {
    static constexpr auto kChanceLeads =
        std::to_array<std::string_view>({"is there any chance ", "is there a chance ", "any chance "});
    static constexpr auto kSubjects = std::to_array<std::string_view>({"you", "we", "i", "they", "he", "she", "it"});
    const std::string lower = lowercase(clause);
    const auto* lead = std::find_if(kChanceLeads.begin(), kChanceLeads.end(),
                                    [&](std::string_view opening) { return lower.starts_with(opening); });
    if (lead == kChanceLeads.end()) return std::nullopt;
    const std::string text = capitalized(clause);
    std::vector<std::string> words = splitOn(clause.substr(lead->size()), ' ');
    if (!words.empty() && lowercase(words[0]) == "that") words.erase(words.begin());
    if (words.size() < 3 || !isOneOf(lowercase(words[0]), kSubjects) || !isOneOf(lowercase(words[1]), kAuxiliaries)) {
        return AskedQuestion{text, true, text};
    }
    const std::string subject = lowercase(words[0]) == "i" ? "I" : lowercase(words[0]);
    std::string direct = capitalized(lowercase(words[1])) + " " + subject;
    for (std::size_t i = 2; i < words.size(); ++i) direct += " " + words[i];
    return AskedQuestion{text, true, direct};
}

// A question about the reader with "are you" left out, as chat writes it: asked with it put back.
std::optional<AskedQuestion> withDroppedAreYou(const std::string& clause, const std::string& opening) {
    static constexpr auto kStates = std::to_array<std::string_view>(
        {"free", "around", "coming", "ready", "busy", "joining", "keen", "home", "awake", "up"});
    const std::vector<std::string> words = splitOn(clause, ' ');
    if (words.size() < 2) return std::nullopt;
    const std::string second = lowercase(bareWord(words[1]));
    const bool state = isOneOf(opening, kStates) || (opening == "still" && isOneOf(second, kStates));
    // "Free Saturday – fancy a coffee?": a clause before another says how things stand, and asks nothing.
    const bool oneClause = clause.find_first_of(",;") == std::string::npos && clause.find(" - ") == std::string::npos &&
                           clause.find(" \u2013 ") == std::string::npos && clause.find(" \u2014 ") == std::string::npos;
    if (!state || !oneClause) return std::nullopt;
    std::string rest = clause;
    rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    return AskedQuestion{capitalized(clause), true, "Are you " + rest};
}

std::optional<AskedQuestion> clauseQuestionIn(const std::string& sentence) {
    std::vector<std::size_t> clauseStarts{0};
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == ',' || c == ';' || c == ':') clauseStarts.push_back(i + 1);
        // An emoji ends what came before it: "... in Valencia 🎉 Will you be able to come?".
        if (static_cast<unsigned char>(c) >= 0xF0) clauseStarts.push_back(i + 1);
        if (c == ' ' && i + 2 < sentence.size() && sentence[i + 1] == '-' && sentence[i + 2] == ' ') {
            clauseStarts.push_back(i + 2);
        }
        // "so sorry to ask again but could you lend me the tent?": the question after the apology.
        if (std::string_view(sentence).substr(i).starts_with(" but ")) clauseStarts.push_back(i + 5);
        // "I'm in town next week – fancy a coffee?": an en or em dash between spaces too.
        for (const std::string_view dash : {" \u2013 ", " \u2014 "}) {
            if (std::string_view(sentence).substr(i).starts_with(dash)) clauseStarts.push_back(i + dash.size() - 1);
        }
    }
    for (const std::size_t clauseStart : clauseStarts) {
        auto [start, word] = wordAt(sentence, clauseStart);
        while (isLeadIn(word)) std::tie(start, word) = wordAt(sentence, start + word.size());
        // "mum can I stay at Zoe's?", "Tom, can you…": whom it is asked of, then the question.
        static constexpr auto kAddressed = std::to_array<std::string_view>({"mum", "mom", "mam", "dad", "guys", "everyone", "team", "folks", "love"});
        if (!isOneOf(word, kAuxiliaries) && !isOneOf(openingOf(word), kQuestionWords)) {
            const auto [nextAt, next] = wordAt(sentence, start + word.size());
            const auto [thirdAt, third] = wordAt(sentence, nextAt + next.size());
            const bool named = isOneOf(word, kAddressed) ||
                               (start < sentence.size() && std::isupper(static_cast<unsigned char>(sentence[start])) != 0);
            if (named && isOneOf(next, kAuxiliaries) &&
                isOneOf(third, std::to_array<std::string_view>({"i", "you", "we"}))) {
                start = nextAt;
                word = next;
            }
        }
        if (auto chance = chanceQuestion(sentence.substr(start))) return chance;
        // Chat drops "are you": "Hey mate, still up for the five-a-side tonight?", "coming saturday?".
        if (const auto dropped = withDroppedAreYou(sentence.substr(start), word)) return dropped;
        // "Lovely day, isn't it?": a tag asks to confirm all that comes before it.
        if (clauseStart > 0 && isQuestionTag(sentence.substr(start))) {
            auto [from, first] = wordAt(sentence, 0);
            while (isLeadIn(first)) std::tie(from, first) = wordAt(sentence, from + first.size());
            const std::string text = capitalized(sentence.substr(from));
            return AskedQuestion{text, true, text};
        }
        const bool yesNo = isOneOf(word, kAuxiliaries) || isOneOf(word, kClippedOpenings);
        if (yesNo || isOneOf(openingOf(word), kQuestionWords)) {
            const std::string text = capitalized(sentence.substr(start));
            return AskedQuestion{text, yesNo, text};
        }
    }
    return std::nullopt;
}

// A question without a verb ("Hiii, dinner tonight?", "Drinks after work?"):
// from the words after a greeting, a proposal a yes or no answers.
AskedQuestion verblessQuestion(const std::string& sentence) {
    std::size_t start = 0;
    // What came before an emoji or a full stop the segmenter ran on past ("lol that was wild. pizza or
    // sushi tonight?") is not part of the proposal.
    for (std::size_t i = 0; i + 1 < sentence.size(); ++i) {
        const bool emoji = static_cast<unsigned char>(sentence[i]) >= 0xF0;
        const bool stop = (sentence[i] == '.' || sentence[i] == '!') && sentence[i + 1] == ' ';
        if (emoji || stop) start = i + 1;
    }
    while (start < sentence.size() && (static_cast<unsigned char>(sentence[start]) >= 0x80 || sentence[start] == ' ')) {
        ++start;
    }
    if (start >= sentence.size()) start = 0;
    if (const auto comma = sentence.find(',', start); comma != std::string::npos) {
        const std::vector<std::string> before = splitOn(sentence.substr(start, comma - start), ' ');
        if (std::all_of(before.begin(), before.end(), [](const std::string& word) { return isLeadIn(lowercase(word)); })) {
            start = comma + 1;
        }
    }
    const std::string text = capitalized(trimmed(std::string_view(sentence).substr(start)));
    return AskedQuestion{text, splitOn(text, ' ').size() <= kMaxVerblessWords, text};
}

AskedQuestion questionIn(const std::string& sentence) {
    // "Would you support them, yes or no?" offers no choice of its own: it is the yes or no the question asks.
    std::string_view text = sentence;
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.remove_suffix(1);
    for (const std::string_view tail : {", yes or no", " yes or no"}) {
        if (text.size() > tail.size() && lowercase(text.substr(text.size() - tail.size())) == tail) {
            const std::string asked = std::string(text.substr(0, text.size() - tail.size())) + "?";
            return clauseQuestionIn(asked).value_or(verblessQuestion(asked));
        }
    }
    return clauseQuestionIn(sentence).value_or(verblessQuestion(sentence));
}

// Holidays and months that chat writes in lower case; "may" and "march" are verbs too.
constexpr auto kCapitalisedInChat = std::to_array<std::string_view>(
    {"christmas", "easter", "halloween", "january", "february", "april", "june", "july", "september", "october",
     "november", "december"});

// Chat shorthand spelt out and days of the week capitalised, so a question
// reads back whole: "r u free thursday?" asks "are you free Thursday?".
std::string withShorthandSpelled(const std::string& sentence) {
    static constexpr auto kShorthand = std::to_array<std::pair<std::string_view, std::string_view>>(
        {{"u", "you"}, {"r", "are"}, {"ur", "your"}, {"ppl", "people"}, {"wanna", "want to"}, {"gonna", "going to"}, {"pls", "please"},
         {"plz", "please"}, {"tmrw", "tomorrow"}, {"tmr", "tomorrow"}, {"tue", "Tuesday"}, {"tues", "Tuesday"},
         {"weds", "Wednesday"}, {"thu", "Thursday"}, {"thur", "Thursday"}, {"thurs", "Thursday"}, {"fri", "Friday"}});
    // Short days that are words too ("sat", "sun", "wed", "mon"): a day only
    // beside "or" or after a word that names a day ("on sat", "this sun").
    static constexpr auto kAmbiguousDays = std::to_array<std::pair<std::string_view, std::string_view>>(
        {{"mon", "Monday"}, {"wed", "Wednesday"}, {"sat", "Saturday"}, {"sun", "Sunday"}});
    static constexpr auto kBeforeADay = std::to_array<std::string_view>({"on", "this", "next", "or", "til", "till", "until"});
    const std::vector<std::string> sentenceWords = splitOn(sentence, ' ');
    std::string spelled;
    for (std::size_t i = 0; i < sentenceWords.size(); ++i) {
        const std::string& word = sentenceWords[i];
        std::size_t end = 0;
        while (end < word.size() && std::isalpha(static_cast<unsigned char>(word[end]))) ++end;
        const std::string bare = lowercase(word.substr(0, end));
        std::string said = word;
        const auto* found = std::find_if(kShorthand.begin(), kShorthand.end(), [&](const auto& pair) { return pair.first == bare; });
        const bool nextToADay = (i > 0 && isOneOf(bareWord(sentenceWords[i - 1]), kBeforeADay)) ||
                                (i + 1 < sentenceWords.size() && bareWord(sentenceWords[i + 1]) == "or");
        if (found == kShorthand.end() && nextToADay) {
            found = std::find_if(kAmbiguousDays.begin(), kAmbiguousDays.end(), [&](const auto& pair) { return pair.first == bare; });
            if (found == kAmbiguousDays.end()) found = kShorthand.end();
        }
        if (end > 0 && found != kShorthand.end() && (end == word.size() || !std::isalnum(static_cast<unsigned char>(word[end])))) {
            said = std::string(found->second) + word.substr(end);
        } else if (end > 0 && (isWeekday(bare) || isOneOf(bare, kCapitalisedInChat))) {
            said = capitalized(word);
        }
        spelled += (spelled.empty() ? "" : " ") + said;
    }
    // "You coming to the gig tonight?" leaves out its "are".
    std::vector<std::string> words = splitOn(spelled, ' ');
    std::size_t first = 0;
    while (first < words.size() && isLeadIn(bareWord(words[first]))) ++first;
    // "Coming to the baby shower on Sunday?" leaves out "are you".
    static constexpr auto kClippedDoing = std::to_array<std::string_view>(
        {"coming", "going", "joining", "heading", "bringing", "staying", "driving", "walking", "playing", "working",
         "leaving", "doing", "watching", "cycling", "travelling", "flying"});
    // "Going forward, how many ...?" opens with a phrase of its own.
    if (first + 1 < words.size() && isOneOf(bareWord(words[first]), kClippedDoing) && !words[first].ends_with(',') &&
        !words[first + 1].ends_with(',') && trimmed(sentence).ends_with('?')) {
        words[first] = bareWord(words[first]);
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(first), {first == 0 ? "Are" : "are", "you"});
        spelled.clear();
        for (const std::string& word : words) spelled += (spelled.empty() ? "" : " ") + word;
    }
    if (first + 1 < words.size() && bareWord(words[first]) == "you" && !words[first].ends_with(',')) {
        static constexpr auto kStates = std::to_array<std::string_view>({"free", "around", "ok", "okay", "still", "busy", "available", "up", "done", "ready"});
        const std::string next = bareWord(words[first + 1]);
        if ((next.size() > 4 && next.ends_with("ing")) || isOneOf(next, kStates)) {
            words[first] = "you";
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(first), first == 0 ? "Are" : "are");
            spelled.clear();
            for (const std::string& word : words) spelled += (spelled.empty() ? "" : " ") + word;
        }
    }
    return spelled;
}

// The detail asked after a yes, put whole where it is only a question word
// and its preposition: after "Do you need a lift?", "from where?" asks "Where
// do you need a lift from?". Otherwise as it is asked ("which ones?").
AskedQuestion followUpQuestion(const std::string& yesNo, const std::string& followUp) {
    const std::vector<std::string> asked = splitOn(yesNo, ' ');
    const std::vector<std::string> words = splitOn(followUp, ' ');
    const std::string wh = words.empty() ? std::string() : bareWord(words.back());
    const bool preposition = words.size() == 2 && isOneOf(bareWord(words[0]), kPrepositionsBeforeWh);
    if (asked.size() < 3 || !isOneOf(wh, kQuestionWords) || (words.size() != 1 && !preposition) ||
        !isOneOf(bareWord(asked[0]), kAuxiliaries)) {
        return AskedQuestion{followUp, false, followUp};
    }
    std::string rest;
    for (std::size_t i = 1; i < asked.size(); ++i) rest += (i == 1 ? "" : " ") + asked[i];
    while (!rest.empty() && (rest.back() == '?' || rest.back() == ' ')) rest.pop_back();
    const std::string direct = capitalized(wh) + " " + bareWord(asked[0]) + " " + rest +
                               (preposition ? " " + bareWord(words[0]) : std::string()) + "?";
    return AskedQuestion{direct, false, direct};
}

// The questions a sentence ending in "?" asks: "Is that okay, and would you
// like some wood?" asks two, each answered on its own.
std::vector<AskedQuestion> questionsIn(const std::string& sentence) {
    // "Do you need a lift, and if so, from where?": the detail asked after a
    // yes is a question of its own, put whole ("Where do you need a lift from?").
    const std::string lower = lowercase(sentence);
    for (const std::string_view lead : {", and if so, ", ", if so, ", ", and if so ", ", if so "}) {
        const auto at = lower.find(lead);
        if (at == std::string::npos) continue;
        std::vector<AskedQuestion> questions = questionsIn(sentence.substr(0, at) + "?");
        const std::string followUp = capitalized(trimmed(sentence.substr(at + lead.size())));
        if (!questions.back().yesNo) break;
        questions.push_back(followUpQuestion(questions.back().direct, followUp));
        return questions;
    }
    // "Can you confirm your address and tell us whether you'd like statements
    // by post?": a second request, asking a question of its own.
    for (const std::string_view link : {" and tell us ", " and tell me ", " and let us know ", " and let me know "}) {
        const auto at = lower.find(link);
        if (at == std::string::npos) continue;
        std::string embedded = trimmed(sentence.substr(at + link.size()));
        while (!embedded.empty() && embedded.back() == '?') embedded.pop_back();
        const auto direct = directQuestion(embedded);
        std::vector<AskedQuestion> first = questionsIn(sentence.substr(0, at) + "?");
        const std::vector<std::string> opening = splitOn(first.back().text, ' ');
        if (!direct || opening.size() < 3 || !isOneOf(bareWord(opening[0]), kAuxiliaries)) break;
        const std::string shown = opening[0] + " " + opening[1] + " " + trimmed(sentence.substr(at + 5));
        first.push_back({shown, direct->yesNo, direct->direct});
        return first;
    }
    std::vector<AskedQuestion> questions;
    std::size_t from = 0;
    for (std::size_t at = sentence.find(", and "); at != std::string::npos; at = sentence.find(", and ", at + 1)) {
        const std::string rest = sentence.substr(at + 6);
        auto [nextAt, next] = wordAt(rest, 0);
        // "..., and roughly how many ...?": an adverb may come first.
        while (isLeadIn(next) && nextAt + next.size() < rest.size()) std::tie(nextAt, next) = wordAt(rest, nextAt + next.size());
        next = openingOf(next);
        // "..., and if it's lost, will you refund me?" goes on with a question of its own.
        const bool asks = isOneOf(next, kAuxiliaries) || isOneOf(next, kQuestionWords) ||
                          (next == "if" && clauseQuestionIn(rest).has_value());
        if (!asks || at <= from) continue;
        questions.push_back(questionIn(sentence.substr(from, at - from) + "?"));
        from = at + 6;
    }
    questions.push_back(questionIn(sentence.substr(from)));
    return questions;
}

// Words that lead into a question asked without a question mark: "Please
// let me know if you'd like to say a few words.", "I'd like to know when
// the invoice will be paid."
constexpr auto kIndirectLeads = std::to_array<std::string_view>(
    {"let me know ", "let us know ", "like to know ", "want to know ", "wants to know ", "wondering ", "wondered ",
     "tell me ", "tell us ", "checking ", "confirm ", "need to know "});
// Contractions an indirect question may open with after "if": the auxiliary and its subject.
constexpr std::array<std::array<std::string_view, 3>, 12> kContracted = {{
    {"you'd", "would", "you"}, {"you'll", "will", "you"}, {"you're", "are", "you"}, {"you've", "have", "you"},
    {"we'd", "would", "we"},   {"we'll", "will", "we"},   {"we're", "are", "we"},   {"it's", "is", "it"},
    {"that's", "is", "that"},  {"they're", "are", "they"}, {"i'm", "am", "I"},      {"i'd", "would", "I"},
}};
constexpr auto kEmbeddedSubjects =
    std::to_array<std::string_view>({"you", "we", "they", "it", "that", "this", "he", "she", "i"});

std::string joinedWords(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// Whether an indirect question only offers help: "if you have any questions".
bool offersHelp(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& word) {
        const std::string bare = bareWord(word);
        return bare == "questions" || bare == "question" || bare == "anything" || bare == "help";
    });
}

// Whether the words before "confirm" have the writer doing it ("I'm pleased to", "we can") rather than
// asking the reader to ("please", "could you", "we need you to").
bool writerConfirms(const std::string& before) {
    static constexpr auto kWriter = std::to_array<std::string_view>(
        {"i", "i'm", "i\u2019m", "i'd", "i\u2019d", "i'll", "i\u2019ll", "we", "we're", "we\u2019re", "we'd", "we\u2019d",
         "we'll", "we\u2019ll", "happy", "pleased", "delighted", "glad"});
    bool writer = false;
    for (const std::string& word : splitOn(before, ' ')) {
        const std::string bare = bareWord(word);
        if (bare == "you" || bare == "please" || bare == "kindly") return false;
        writer = writer || isOneOf(bare, kWriter);
    }
    return writer;
}

}  // namespace

std::optional<AskedQuestion> directQuestion(const std::string& embedded) {
    std::vector<std::string> words = splitOn(trimmed(embedded), ' ');
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    // "how many of you there'll be", "what train you'll be on": the contraction's verb turns round on its own.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string lower = lowercase(words[i]);
        // "how many you'd like" the same, with "would".
        for (const std::string_view modal : {"'ll", "\u2019ll", "'d", "\u2019d"}) {
            if (!lower.ends_with(modal)) continue;
            const std::string subject = lower.substr(0, lower.size() - modal.size());
            if (subject != "there" && subject != "you" && subject != "we" && subject != "they") break;
            words[i] = words[i].substr(0, subject.size());
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, modal.ends_with("ll") ? "will" : "would");
            break;
        }
    }
    if (words.size() < 3) return std::nullopt;
    const std::string opening = bareWord(words[0]);
    const bool whether = opening == "if" || opening == "whether";
    if (!whether && !isOneOf(opening, kQuestionWords)) return std::nullopt;
    // The words from the subject on, with the verb at `at` put before them ("when" kept first).
    const auto inverted = [&](std::size_t at, std::string verb) {
        std::vector<std::string> turned;
        if (!whether) turned.push_back(capitalized(opening));
        turned.push_back(turned.empty() ? capitalized(std::move(verb)) : std::move(verb));
        turned.insert(turned.end(), words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(at));
        turned.insert(turned.end(), words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end());
        return AskedQuestion{joinedWords(turned, 0) + "?", whether, joinedWords(turned, 0) + "?"};
    };
    // "whether to get a leg of lamb or a chicken": what the writer's side should do.
    if (whether && bareWord(words[1]) == "to") {
        const std::string text = "Should we " + joinedWords(words, 2) + "?";
        return AskedQuestion{text, true, text};
    }
    // "if Mike's back from Spain": a name's "'s" is its "is".
    if (whether && std::isupper(static_cast<unsigned char>(words[1][0])) != 0) {
        for (const std::string_view is : {"'s", "\u2019s"}) {
            // "if Mike's car is ready" is Mike's car: a verb of its own follows.
            const bool possessive = std::any_of(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, words.size())),
                                                [](const std::string& w) { return isOneOf(bareWord(w), kAuxiliaries); });
            if (!words[1].ends_with(is) || words.size() < 3 || possessive) continue;
            words[1].resize(words[1].size() - is.size());
            words.insert(words.begin() + 2, "is");
            break;
        }
    }
    if (whether) {
        std::string subject = lowercase(words[1]);
        if (const auto curly = subject.find("\u2019"); curly != std::string::npos) subject.replace(curly, 3, "'");
        for (const auto& [contraction, auxiliary, pronoun] : kContracted) {
            if (subject != contraction) continue;
            words[1] = std::string(pronoun);
            words.insert(words.begin() + 2, std::string(auxiliary));
            return inverted(2, std::string(auxiliary));
        }
        // "if you need a parking space": "Do you need a parking space?".
        const bool pronoun = isOneOf(subject, kEmbeddedSubjects);
        const std::string next = bareWord(words[2]);
        if (pronoun && (subject == "you" || subject == "we" || subject == "they") &&
            (!isOneOf(next, kAuxiliaries) || (next == "have" && !(words.size() > 3 && bareWord(words[3]) == "been")))) {
            words.insert(words.begin() + 2, "do");
            return inverted(2, "do");
        }
    } else if (isOneOf(bareWord(words[1]), kAuxiliaries)) {
        // "who is coming" asks as it stands.
        const std::string text = capitalized(joinedWords(words, 0)) + "?";
        return AskedQuestion{text, false, text};
    }
    // "when the invoice will be paid", "if the shop is open", "whether the
    // contract has been signed": the verb goes before its subject.
    for (std::size_t i = 2; i < words.size() && i < 8; ++i) {
        const std::string verb = bareWord(words[i]);
        if (!isOneOf(verb, kAuxiliaries) || verb.find('\'') != std::string::npos) continue;
        const bool perfect = verb == "has" || verb == "have";
        const bool participle =
            i + 1 < words.size() && (bareWord(words[i + 1]) == "been" || bareWord(words[i + 1]).ends_with("ed"));
        // "if your child has any allergies": "Does your child have any allergies?".
        if (perfect && !participle && whether) {
            const std::string auxiliary = verb == "has" ? "does" : "do";
            words[i] = "have";
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(i), auxiliary);
            return inverted(i, auxiliary);
        }
        if ((perfect && !participle) || verb == "do" || verb == "does" || verb == "did") return std::nullopt;
        if (!whether) {
            // "which date you would like": the question's own words run up to the subject, a pronoun, a
            // determiner or a name ("Which date would you like?"); "how many people will attend" has no
            // subject but its own and asks as it stands.
            static constexpr auto kSubjectOpenings = std::to_array<std::string_view>(
                {"you", "we", "they", "he", "she", "i", "it", "the", "your", "my", "our", "their", "his", "her", "this",
                 "that", "these", "those", "a", "an", "there"});
            std::size_t subject = 1;
            // "which of the two sessions you would prefer": the phrase after "of" is the question's own,
            // "you" in "how many of you there will be" too.
            bool ofPhrase = false;
            while (subject < i && (ofPhrase || (!isOneOf(bareWord(words[subject]), kSubjectOpenings) &&
                                                !std::isupper(static_cast<unsigned char>(words[subject][0]))))) {
                const std::string word = bareWord(words[subject]);
                if (word == "of") ofPhrase = true;
                else if ((isOneOf(word, kEmbeddedSubjects) || word == "there") && bareWord(words[subject - 1]) != "of") break;
                ++subject;
            }
            if (subject == i) {
                const std::string text = capitalized(joinedWords(words, 0)) + "?";
                return AskedQuestion{text, false, text};
            }
            if (subject > 1) {
                std::vector<std::string> turned(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(subject));
                turned.front() = capitalized(turned.front());
                turned.push_back(verb);
                turned.insert(turned.end(), words.begin() + static_cast<std::ptrdiff_t>(subject), words.begin() + static_cast<std::ptrdiff_t>(i));
                turned.insert(turned.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
                const std::string text = joinedWords(turned, 0) + "?";
                return AskedQuestion{text, false, text};
            }
        }
        return inverted(i, verb);
    }
    // "whether this time suits you": "Does this time suit you?".
    static constexpr auto kSingularSubjects = std::to_array<std::string_view>({"this", "that", "it", "the", "your", "my", "he", "she"});
    if (whether && isOneOf(bareWord(words[1]), kSingularSubjects)) {
        const std::size_t at = bareWord(words[1]) == "it" || bareWord(words[1]) == "he" || bareWord(words[1]) == "she" ? 2 : 3;
        const std::string verb = at < words.size() ? bareWord(words[at]) : std::string();
        if (verb.size() > 3 && verb.ends_with('s') && !verb.ends_with("ss") && words[at] == verb) {
            const bool es = verb.ends_with("ches") || verb.ends_with("shes") || verb.ends_with("oes") || verb.ends_with("xes");
            words[at] = verb.substr(0, verb.size() - (es ? 2 : 1));
            words.insert(words.begin() + 1, "does");
            words.erase(words.begin());
            const std::string text = capitalized(joinedWords(words, 0)) + "?";
            return AskedQuestion{text, true, text};
        }
    }
    return std::nullopt;
}

namespace {

// "Hi, we need help ...": the sentence after a greeting or a word that only leads in.
std::string_view withoutGreeting(std::string_view text) {
    static constexpr auto kGreetings = std::to_array<std::string_view>({"hi", "hey", "hello", "so", "also", "ok", "okay"});
    const auto comma = text.find(", ");
    if (comma != std::string_view::npos && isOneOf(lowercase(text.substr(0, comma)), kGreetings)) text.remove_prefix(comma + 2);
    return text;
}

// How many words an alternative has, leaving out a link before it and a
// note in brackets: "for the delivery van (12–3)" counts as three.
std::size_t choiceWords(const std::vector<std::string>& words, const std::array<std::string_view, 6>& links) {
    std::size_t count = 0;
    bool bracketed = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].starts_with("(")) bracketed = true;
        if (!bracketed && !(i == 0 && isOneOf(bareWord(words[i]), links))) ++count;
        if (words[i].ends_with(")") || words[i].ends_with("),")) bracketed = false;
    }
    return count;
}

// The two times or things a writer offers or needs in a statement, for the
// reader to pick: "We have slots on Tuesday morning or Wednesday afternoon"
// offers "Tuesday morning or Wednesday afternoon"; "We need people for the
// cake stall or the tombola" "the cake stall or the tombola". None when the
// sentence does not open with an offer or a need (after a greeting), or its
// alternatives are not short.
std::optional<std::string> offeredChoice(const std::string& text) {
    static constexpr auto kOffers = std::to_array<std::string_view>(
        {"we have ", "we've got ", "we can do ", "we could do ", "we can offer ", "we could offer ", "i can do ",
         "i could do ", "i'm free ", "i’m free ", "i am free ", "we're free ", "we’re free ", "we are free ",
         "we need ", "we still need ", "we're looking for ", "we’re looking for ", "we are looking for "});
    static constexpr auto kLinks = std::to_array<std::string_view>({"on", "at", "in", "for", "from", "either"});
    const std::string_view said = withoutGreeting(text);
    const std::string lower = lowercase(said);
    const auto offer = std::find_if(kOffers.begin(), kOffers.end(), [&](std::string_view lead) { return lower.starts_with(lead); });
    if (offer == kOffers.end()) return std::nullopt;
    const std::vector<std::string> words = splitOn(said.substr(offer->size()), ' ');
    const auto orAt = std::find(words.begin(), words.end(), "or");
    if (orAt == words.begin() || orAt == words.end() || std::find(orAt + 1, words.end(), "or") != words.end()) return std::nullopt;
    const std::vector<std::string> right(orAt + 1, words.end());
    if (right.empty() || choiceWords(right, kLinks) > kMaxChoiceWords || bareWord(right.front()) == "not") return std::nullopt;
    // The left alternative runs back to the word that links it to the offer,
    // or to a colon: "slots *on* Tuesday morning", "two slots left: Monday morning".
    auto from = orAt;
    while (from != words.begin() && !isOneOf(bareWord(*(from - 1)), kLinks) && !(from - 1)->ends_with(":")) --from;
    if (from == orAt || choiceWords(std::vector<std::string>(from, orAt), kLinks) > kMaxChoiceWords) return std::nullopt;
    // "for sorting or for the van": the link is the offer's, not the second alternative's.
    std::vector<std::string> offered(from, orAt + 1);
    offered.insert(offered.end(), right.begin() + (isOneOf(bareWord(right.front()), kLinks) && right.size() > 1 ? 1 : 0),
                   right.end());
    return joinedWords(offered, 0);
}

// What is asked, without the writer's reason after it ("how many of you there'll be, because we only have
// eight chairs") or the way to answer ("whether your child will attend by returning the slip").
std::string withoutReasonOrMeans(const std::string& part) {
    const std::string lower = lowercase(part);
    std::size_t end = part.size();
    for (const std::string_view reason : {", because ", " because ", ", as ", ", since ", ", so that ", " so that ",
                                          ", so we ", " \u2014 ", " \u2013 ", " - "}) {
        if (const auto at = lower.find(reason); at != std::string::npos && at > 0) end = std::min(end, at);
    }
    // "what train you'll be on and Dad will pick you up": what the writer's side will do is theirs to say.
    for (std::size_t at = lower.find(" and "); at != std::string::npos; at = lower.find(" and ", at + 1)) {
        const auto [start, next] = wordAt(lower, at + 5);
        const std::string after = wordAt(lower, start + next.size()).second;
        if (after == "will" || next.ends_with("'ll")) {
            end = std::min(end, at);
            break;
        }
    }
    for (std::size_t at = lower.find(" by "); at != std::string::npos; at = lower.find(" by ", at + 1)) {
        const std::string next = wordAt(lower, at + 4).second;
        if (next.size() > 4 && next.ends_with("ing")) {
            end = std::min(end, at);
            break;
        }
    }
    return part.substr(0, end);
}

// The questions a sentence without a question mark asks indirectly, each
// shown with the words that lead into it ("I'd like to know when the invoice
// will be paid.") and worded directly for its answer.
std::vector<AskedQuestion> indirectQuestionsIn(const std::string& sentence) {
    std::string text = sentence;
    while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?')) text.pop_back();
    const std::string lower = lowercase(text);
    // "Saturday or Sunday works for us.": a choice left to the reader.
    for (const std::string_view fits : {" works for us", " suits us", " is fine with us", " works for me", " suits me"}) {
        if (!lower.ends_with(fits)) continue;
        const std::string choice = text.substr(0, text.size() - fits.size());
        const std::vector<std::string> words = splitOn(choice, ' ');
        const auto orAt = std::find(words.begin(), words.end(), "or");
        if (words.size() > 2 * kMaxChoiceWords + 1 || orAt == words.end() || orAt == words.begin() || orAt + 1 == words.end()) break;
        return {{sentence, false, std::string(kOfferedChoiceOpening) + choice + "?"}};
    }
    if (auto offered = offeredChoice(text)) {
        return {{capitalized(std::string(withoutGreeting(sentence))), false, std::string(kOfferedChoiceOpening) + *offered + "?"}};
    }
    std::size_t from = std::string::npos;
    // The lead that comes first: "confirm whether ..., or tell us ..." leads in with "confirm".
    std::size_t leadAt = std::string::npos;
    for (std::string_view lead : kIndirectLeads) {
        if (const auto at = lower.find(lead); at != std::string::npos && (leadAt == std::string::npos || at < leadAt)) {
            leadAt = at;
            from = at + lead.size();
        }
    }
    std::vector<AskedQuestion> questions;
    if (from == std::string::npos) return questions;
    // "I'm pleased to confirm that the offer was accepted.": the writer confirms, nothing is asked.
    if (lower.substr(leadAt).starts_with("confirm ") && writerConfirms(lower.substr(0, leadAt))) return questions;
    const std::string opening = wordAt(lower, from).second;
    // "Please also confirm any allergies.": whether the reader has any.
    if (opening == "any" && !offersHelp(splitOn(lower.substr(from), ' '))) {
        return {{capitalized(std::string(withoutGreeting(sentence))), true, "Do you have " + trimmed(text.substr(from)) + "?"}};
    }
    // "Please reply to confirm that you can attend.": asks whether the reader can.
    if (opening == "that" && lower.substr(leadAt).starts_with("confirm ")) {
        if (const auto direct = directQuestion("whether " + trimmed(text.substr(from + 5))); direct && direct->yesNo) {
            return {{capitalized(std::string(withoutGreeting(sentence))), true, direct->direct}};
        }
    }
    // "let us know your preferred time": a detail of the reader's, asked as "What is your preferred time?".
    static constexpr auto kDetails = std::to_array<std::string_view>(
        {"time", "date", "day", "address", "number", "name", "email", "size", "choice", "preference", "slot",
         "option", "reference", "postcode", "weight", "age", "availability"});
    constexpr std::size_t kMaxDetailWords = 5;
    const auto asksDetail = [&](const std::string& part) {
        const std::vector<std::string> words = splitOn(trimmed(part), ' ');
        return words.size() >= 2 && words.size() <= kMaxDetailWords && bareWord(words.front()) == "your" &&
               isOneOf(bareWord(words.back()), kDetails);
    };
    // "confirm the date you expect to vacate", "let us know a good time to reach you": a time or a date the
    // reader names, asked directly or put forward.
    const auto namesTime = [&](const std::string& part, std::string_view article) {
        const std::vector<std::string> words = splitOn(lowercase(trimmed(part)), ' ');
        static constexpr auto kWhen = std::to_array<std::string_view>({"time", "date", "day"});
        return words.size() >= 2 && bareWord(words[0]) == article &&
               (isOneOf(bareWord(words[1]), kWhen) ||
                (words.size() >= 3 && (words[1] == "good" || words[1] == "convenient") && isOneOf(bareWord(words[2]), kWhen)));
    };
    if (opening != "if" && opening != "whether" && opening != "your" && opening != "the" && opening != "a" &&
        !isOneOf(opening, kQuestionWords)) {
        return questions;
    }
    // "why it happened and when it will be refunded": each part asks on its own.
    std::vector<std::string> parts;
    std::size_t start = from;
    for (std::size_t at = lower.find(" and ", from); at != std::string::npos; at = lower.find(" and ", at + 1)) {
        const std::string next = wordAt(lower, at + 5).second;
        if (next != "if" && next != "whether" && !isOneOf(next, kQuestionWords)) continue;
        std::string part = text.substr(start, at - start);
        while (!part.empty() && part.back() == ',') part.pop_back();
        parts.push_back(std::move(part));
        start = at + 5;
    }
    // "whether this time suits you, or tell us a better day": a request of its own follows.
    std::optional<std::string> request;
    static constexpr auto kRequestVerbs = std::to_array<std::string_view>({"tell", "suggest", "give", "send", "let"});
    if (const auto at = lower.find(", or ", start);
        at != std::string::npos && isOneOf(wordAt(lower, at + 5).second, kRequestVerbs)) {
        request = trimmed(std::string_view(text).substr(at + 5));
        parts.push_back(text.substr(start, at - start));
    } else {
        parts.push_back(text.substr(start));
    }
    const std::string lead = trimmed(std::string_view(text).substr(0, from));
    for (const std::string& whole : parts) {
        const std::string part = withoutReasonOrMeans(whole);
        const std::vector<std::string> words = splitOn(trimmed(part), ' ');
        if (words.size() < 2 || offersHelp(words)) continue;
        const std::string shown = capitalized(lead + " " + trimmed(part)) + ".";
        if (asksDetail(part)) {
            questions.push_back({shown, false, "What is " + trimmed(part) + "?"});
            continue;
        }
        if (namesTime(part, "the")) {
            questions.push_back({shown, false, "What is " + trimmed(part) + "?"});
            continue;
        }
        if (namesTime(part, "a")) {
            questions.push_back({shown, false, "Could you suggest " + trimmed(part) + "?"});
            continue;
        }
        if (bareWord(words.front()) == "your" || bareWord(words.front()) == "the" || bareWord(words.front()) == "a") continue;
        // "why this happened" does not turn round: it is answered in the user's words.
        const auto direct = directQuestion(part);
        questions.push_back({shown, direct && direct->yesNo, direct ? direct->direct : shown});
    }
    if (request) questions.push_back({capitalized(*request) + ".", false, "Could you " + *request + "?"});
    return questions;
}

// A question typed without its mark, as chat often is: "hey do u want pizza
// or curry tonight", "mum says are you bringing the dog". It opens, within a
// few words, with an auxiliary before "you" or "we" (or "I" as the very
// first words: "can i come over"); "so do we" and "neither can I" agree
// rather than ask. Returned from the auxiliary on, with its mark.
std::optional<std::string> unmarkedQuestion(const std::string& sentence) {
    static constexpr std::size_t kMaxLeadWords = 3;
    static constexpr auto kAgreeing = std::to_array<std::string_view>({"so", "neither", "nor", "nor,"});
    std::string text = withShorthandSpelled(sentence);
    while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == ' ')) text.pop_back();
    const std::vector<std::string> words = splitOn(text, ' ');
    // "And what's the dial-in code again, I can't find the invite": a question word and its verb ask,
    // up to the writer's own words after a comma.
    static constexpr auto kLeads = std::to_array<std::string_view>({"and", "also", "so", "oh", "btw", "ok", "okay"});
    static constexpr auto kAskingContractions = std::to_array<std::string_view>(
        {"what's", "what\u2019s", "where's", "where\u2019s", "when's", "when\u2019s", "who's", "who\u2019s"});
    std::size_t first = 0;
    while (first + 1 < words.size() && isOneOf(lowercase(bareWord(words[first])), kLeads)) ++first;
    if (first + 2 < words.size()) {
        const std::string opening = lowercase(words[first]);
        const bool asks = isOneOf(opening, kAskingContractions) ||
                          (isOneOf(bareWord(opening), kQuestionWords) && isOneOf(bareWord(words[first + 1]), kAuxiliaries));
        if (asks) {
            static constexpr auto kOwnWords = std::to_array<std::string_view>(
                {"i", "i'm", "i\u2019m", "i've", "i\u2019ve", "we", "we're", "we\u2019re", "it's", "it\u2019s", "my",
                 "cos", "because", "as"});
            std::size_t end = first + 1;
            while (end < words.size() && !(words[end - 1].ends_with(',') && isOneOf(lowercase(bareWord(words[end])), kOwnWords))) ++end;
            std::vector<std::string> asked(words.begin() + static_cast<std::ptrdiff_t>(first), words.begin() + static_cast<std::ptrdiff_t>(end));
            while (!asked.back().empty() && asked.back().back() == ',') asked.back().pop_back();
            return capitalized(joinedWords(asked, 0)) + "?";
        }
    }
    for (std::size_t i = 0; i <= kMaxLeadWords && i + 2 < words.size(); ++i) {
        const std::string aux = lowercase(bareWord(words[i]));
        const std::string subject = lowercase(bareWord(words[i + 1]));
        if (!isOneOf(aux, kAuxiliaries)) continue;
        const bool asksReader = subject == "you" || subject == "we" || (i == 0 && subject == "i");
        if (!asksReader || (i > 0 && isOneOf(lowercase(bareWord(words[i - 1])), kAgreeing))) return std::nullopt;
        return capitalized(joinedWords(words, i)) + "?";
    }
    return std::nullopt;
}

// "Which would you prefer?", "Which one suits you?": a question that names
// no alternatives of its own, and asks for one of those just offered.
bool asksOnlyWhich(const AskedQuestion& question) {
    static constexpr std::size_t kMaxWords = 5;
    const std::vector<std::string> words = splitOn(question.direct, ' ');
    return !question.yesNo && words.size() <= kMaxWords && bareWord(words.front()) == "which" &&
           std::none_of(words.begin(), words.end(), [](const std::string& w) { return bareWord(w) == "or"; });
}

// Words of a sentence about what already happened: a day it names is no proposal.
constexpr auto kPastWords = std::to_array<std::string_view>(
    {"met", "was", "were", "saw", "had", "did", "last", "ago", "yesterday", "went", "came", "bought", "ordered",
     "sent", "posted", "emailed", "told"});

// Words by which a message complains: the reply owns up to the trouble.
constexpr auto kComplaintPhrases = std::to_array<std::string_view>(
    {"disappointed", "unacceptable", "not acceptable", "complaint", "charged twice", "hasn't arrived",
     "haven't arrived", "hasn\u2019t arrived", "haven\u2019t arrived", "arrived broken", "arrived damaged",
     "stopped working", "faulty", "want a refund", "like a refund", "request a refund", "demand a refund",
     "asking for a refund", "refund me", "refund my", "poor service", "not happy with"});

bool isClockSuffix(std::string_view lower) { return lower == "am" || lower == "pm"; }

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "7", "7pm", "7:30", "7.30pm", "19:30" as the time it writes ("7:30 pm"), if it is one: minutes or an am/pm
// make a figure a time, and minutes after a dot ("7.30") only count with am/pm or after "at", as a price is
// written that way too.
std::optional<std::string> clockIn(std::string_view text, bool afterAt) {
    std::string_view suffix;
    if (text.size() > 2 && isClockSuffix(text.substr(text.size() - 2))) {
        suffix = text.substr(text.size() - 2);
        text.remove_suffix(2);
    }
    const std::size_t mark = text.find_first_of(":.");
    const std::string_view hour = text.substr(0, mark);
    const std::string_view minutes = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    if (hour.size() > 2 || !allDigits(hour) || std::stoi(std::string(hour)) > (suffix.empty() ? 23 : 12)) return std::nullopt;
    if (mark != std::string_view::npos && (minutes.size() != 2 || !allDigits(minutes) || minutes[0] > '5')) {
        return std::nullopt;
    }
    if (mark == std::string_view::npos && suffix.empty()) return std::nullopt;
    if (mark != std::string_view::npos && text[mark] == '.' && suffix.empty() && !afterAt) return std::nullopt;
    std::string time(text);
    if (!suffix.empty()) time += " " + std::string(suffix);
    return time;
}

// "3 pm", "3pm", "10:30", "7:30pm", "7.30 pm", "noon" starting at pieces[i]; the count of pieces used.
std::optional<std::pair<std::string, std::size_t>> clockTimeAt(const std::vector<Piece>& pieces, std::size_t i) {
    const Piece& piece = pieces[i];
    if (piece.lower == "noon" || piece.lower == "midday") return std::pair{piece.lower, std::size_t{1}};
    if (piece.lower.empty() || !std::isdigit(static_cast<unsigned char>(piece.lower[0]))) return std::nullopt;
    // The segmenter splits "7:30pm" as "7", ":", "30pm".
    std::string text = piece.lower;
    std::size_t used = 1;
    if (piece.kind == TokenKind::number && i + 2 < pieces.size() && pieces[i + 1].lower == ":" &&
        !pieces[i + 2].lower.empty() && std::isdigit(static_cast<unsigned char>(pieces[i + 2].lower[0]))) {
        text += ":" + pieces[i + 2].lower;
        used = 3;
    }
    if (i + used < pieces.size() && isClockSuffix(pieces[i + used].lower) &&
        (text.size() < 2 || !isClockSuffix(std::string_view(text).substr(text.size() - 2)))) {
        text += pieces[i + used++].lower;
    }
    const bool afterAt = i > 0 && pieces[i - 1].lower == "at";
    if (auto time = clockIn(text, afterAt)) return std::pair{std::move(*time), used};
    return std::nullopt;
}

std::optional<std::string> proposedTimeIn(const std::vector<Piece>& pieces) {
    std::optional<std::string> day;
    std::optional<std::string> clock;
    for (std::size_t i = 0; i < pieces.size() && !(day && clock); ++i) {
        const std::string& word = pieces[i].lower;
        if (!day) {
            const bool qualified = (word == "next" || word == "this") && i + 1 < pieces.size();
            const std::string& dayWord = qualified ? pieces[i + 1].lower : word;
            if (isOneOf(dayWord, kWeekdays)) {
                day = (qualified ? word + " " : std::string()) + capitalized(dayWord);
            } else if ((word == "today" || word == "tomorrow" || word == "tonight") &&
                       // "read Tomorrow, and Tomorrow": a capital inside a sentence makes it a title's word.
                       (i == 0 || !std::isupper(static_cast<unsigned char>(pieces[i].text[0])))) {
                day = word;
            } else if (word == "next" && i + 1 < pieces.size() && pieces[i + 1].lower == "week") {
                day = "next week";
            }
            if (day) continue;
        }
        if (!clock) {
            if (auto found = clockTimeAt(pieces, i)) {
                clock = found->first;
                i += found->second - 1;
            }
        }
    }
    if (day && clock) return *day + " at " + *clock;
    if (day) return day;
    return clock;
}

std::optional<std::string> subjectLineIn(const std::string& text) {
    for (const std::string& line : nonEmptyLines(text)) {
        if (!lowercase(line).starts_with("subject:")) continue;
        std::string subject = trimmed(std::string_view(line).substr(8));
        while (lowercase(subject).starts_with("re:") || lowercase(subject).starts_with("fw:")) {
            subject = trimmed(std::string_view(subject).substr(3));
        }
        if (!subject.empty()) return "\u201C" + subject + "\u201D";
    }
    return std::nullopt;
}

// "Should we X", "or shall we X", "Who should we X" as "would you like us to X".
std::string offeredByWriter(const std::string& question) {
    std::vector<std::string> words = splitOn(question, ' ');
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const std::string auxiliary = bareWord(words[i]);
        if ((auxiliary != "should" && auxiliary != "shall") || bareWord(words[i + 1]) != "we") continue;
        const bool opens = i == 0 || words[i - 1] == "or" || words[i - 1].ends_with(',') ||
                           (i == 1 && isOneOf(bareWord(words[0]), kQuestionWords));
        if (!opens) continue;
        words[i] = i == 0 ? "Would" : "would";
        words[i + 1] = "you like us to";
    }
    return joinedWords(words, 0);
}

// Whether the sign-off, in the last lines, sends love or kisses: "Lots of love,", "Love you", "Nadia x".
bool signedWithLove(const std::string& text) {
    std::vector<std::string> lines = nonEmptyLines(text);
    // "… from the butcher. Love, Mum": a sign-off run on after the last sentence.
    if (const auto stop = text.find_last_of(".?!"); stop != std::string::npos && stop + 1 < text.size()) {
        lines.push_back(trimmed(std::string_view(text).substr(stop + 1)));
    }
    constexpr std::size_t kSignOffLines = 3;
    for (std::size_t i = lines.size() > kSignOffLines ? lines.size() - kSignOffLines : 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = splitOn(lowercase(trimmed(lines[i])), ' ');
        if (words.empty() || words.size() > 4) continue;
        // "Love,", "Lots of love", "All my love", "Much love".
        if (std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, words.size())),
                        [](const std::string& word) { return bareWord(word) == "love"; })) {
            return true;
        }
        const std::string last = bareWord(words.back());
        if (words.size() > 1 && !last.empty() && last.find_first_not_of('x') == std::string::npos) return true;
    }
    return false;
}

}  // namespace

bool isWeekday(const std::string& word) { return isOneOf(lowercase(word), kWeekdays); }

std::string withPreposition(const std::string& time) {
    const auto [start, first] = wordAt(time, 0);
    if (isWeekday(first)) return "on " + time;
    // A date is "on 1 June", "on the 24th"; a bare number is a time.
    const std::vector<std::string> words = splitOn(lowercase(time), ' ');
    // "14:35 on the 3rd" is a time first, whatever date follows it.
    const std::string opening = words.empty() ? std::string() : bareWord(words[0]);
    if (!opening.empty() && std::isdigit(static_cast<unsigned char>(opening[0])) &&
        (opening.find(':') != std::string::npos || (opening.size() > 2 && isClockSuffix(opening.substr(opening.size() - 2))) ||
         (words.size() > 1 && isClockSuffix(bareWord(words[1]))))) {
        return "at " + time;
    }
    // "the 23rd, in the evening": the ordinal is read without the comma after it.
    const bool date = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        const std::string bare = bareWord(word);
        return isOneOf(bare, kMonths) || (bare.size() >= 3 && std::isdigit(static_cast<unsigned char>(bare[0])) &&
                                          isOneOf(std::string_view(bare).substr(bare.size() - 2), kOrdinalEndings));
    });
    // A day of the month named alone is "the 24th": "on the 24th and 25th".
    const bool monthNamed = std::any_of(words.begin(), words.end(), [](const std::string& word) { return isOneOf(bareWord(word), kMonths); });
    if (date && !monthNamed && opening.size() >= 3 && std::isdigit(static_cast<unsigned char>(opening[0])) &&
        isOneOf(std::string_view(opening).substr(opening.size() - 2), kOrdinalEndings)) {
        return "on the " + time;
    }
    if (date && (first == "the" || (!time.empty() && std::isdigit(static_cast<unsigned char>(time[0]))))) {
        return "on " + (first == "the" ? "the" + time.substr(start + 3) : time);
    }
    if (!time.empty() && std::isdigit(static_cast<unsigned char>(time[0]))) return "at " + time;
    // "the end of next week" is a point in time: "at the end of next week".
    static constexpr auto kPointsOfAPeriod = std::to_array<std::string_view>({"end", "start", "beginning", "middle"});
    if (first == "the" && words.size() > 2 && isOneOf(bareWord(words[1]), kPointsOfAPeriod) && bareWord(words[2]) == "of") {
        return "at the" + time.substr(start + 3);
    }
    if (first == "noon" || first == "midday") return "at " + time;
    if (first == "today" || first == "tomorrow" || first == "tonight" || first == "next" || first == "later" ||
        first == "this" || first == "another" || first == "the") {
        std::string lowered = time;
        lowered[start] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[start])));
        return lowered;
    }
    return time;
}

namespace {

// "And what time suits you? – Kenji": a sign-off run on after the last
// sentence is no part of it, or the question would end in the name.
std::string withoutRunOnSignOff(const std::string& text) {
    constexpr std::size_t kMaxNameWords = 3;
    const auto stop = text.find_last_of(".?!");
    if (stop == std::string::npos) return text;
    const std::string tail = trimmed(std::string_view(text).substr(stop + 1));
    for (const std::string_view dash : {"-", "\u2013", "\u2014", "~"}) {
        if (!tail.starts_with(dash)) continue;
        const std::string name = trimmed(std::string_view(tail).substr(dash.size()));
        if (!name.empty() && splitOn(name, ' ').size() <= kMaxNameWords) return text.substr(0, stop + 1);
    }
    return text;
}

}  // namespace

namespace {

// "How many would you like?": a count asked of no noun of its own.
bool countsNothing(const std::string& direct) {
    const std::vector<std::string> words = splitOn(direct, ' ');
    return words.size() >= 4 && lowercase(words[0]) == "how" && bareWord(words[1]) == "many" &&
           isOneOf(bareWord(words[2]), kAuxiliaries);
}

// The last plural noun a determiner introduces in `sentence`: "the hoodies", "some new chairs".
std::optional<std::string> countedThing(const std::string& sentence) {
    static constexpr auto kDeterminers = std::to_array<std::string_view>({"the", "some", "our", "these", "those", "any"});
    const std::vector<std::string> words = splitOn(sentence, ' ');
    for (std::size_t i = words.size(); i-- > 1;) {
        const std::string noun = bareWord(words[i]);
        const bool plural = noun.size() > 3 && noun.ends_with('s') && !noun.ends_with("ss") && !noun.ends_with("us") &&
                            std::islower(static_cast<unsigned char>(words[i][0])) &&
                            std::all_of(noun.begin(), noun.end(), [](unsigned char c) { return std::isalpha(c); });
        if (!plural) continue;
        const bool determined = isOneOf(bareWord(words[i - 1]), kDeterminers) ||
                                (i >= 2 && isOneOf(bareWord(words[i - 2]), kDeterminers) && !words[i - 1].ends_with(','));
        if (determined) return noun;
    }
    return std::nullopt;
}

}  // namespace

IncomingMessage readMessage(const std::string& text, const std::optional<std::string>& sender) {
    IncomingMessage message;
    const MessageWriter writer = writerOf(text, sender);
    message.senderName = writer.greeted;
    message.fromOrganisation = writer.organisation;

    Segmenter segmenter;
    struct Sentence {
        bool asks;
        std::vector<Piece> pieces;
    };
    std::vector<Sentence> sentences;
    std::vector<Piece> all;
    // Whether the last question asked is a choice a statement offered.
    bool offeredLast = false;
    std::string previous;
    for (const std::string& said : sentencesOf(withoutRunOnSignOff(text), segmenter)) {
        Sentence sentence{said.back() == '?', piecesOf(said, segmenter)};
        // "I was wondering if you could cover Sunday?" asks indirectly whatever its mark.
        std::vector<AskedQuestion> asked = indirectQuestionsIn(said);
        bool splitAsks = false;
        if (sentence.asks) {
            const std::string spelled = withShorthandSpelled(said);
            // "Could you let me know which day suits you, and whether you will be in?" asks two things;
            // "where my parcel is, and if it's lost, will you refund me" asks its second directly.
            splitAsks = asked.size() >= 2 && std::none_of(asked.begin(), asked.end(), [](const AskedQuestion& question) {
                            const std::vector<std::string> words = splitOn(question.text, ' ');
                            for (std::size_t i = 1; i + 1 < words.size(); ++i) {
                                if (words[i - 1].ends_with(',') && isOneOf(bareWord(words[i]), kAuxiliaries) &&
                                    isOneOf(bareWord(words[i + 1]), kEmbeddedSubjects)) {
                                    return true;
                                }
                            }
                            return false;
                        });
            if (asked.empty() || (!splitAsks && clauseQuestionIn(spelled))) asked = questionsIn(spelled);
        } else if (asked.empty()) {
            if (const auto unmarked = unmarkedQuestion(said)) asked = questionsIn(*unmarked);
        }
        // "We need people for the cake stall or the tombola. Which would you
        // prefer?": the choice is asked once, with its alternatives.
        if (offeredLast && asked.size() == 1 && asksOnlyWhich(asked.front())) asked.clear();
        // "We need people for the park or the path. Can you come?": whether
        // the reader comes is asked first, and which of the two after it;
        // a message that asked that before the offer keeps its order.
        const bool comesFirst = offeredLast && message.questions.size() == 1 && asked.size() == 1 && asked.front().yesNo;
        const bool offers = asked.size() == 1 && asked.front().direct.starts_with(kOfferedChoiceOpening);
        offeredLast = false;
        for (AskedQuestion& question : asked) {
            // "I'm ordering the hoodies. How many would you like?" counts the hoodies.
            if (const auto thing = countedThing(previous); thing && countsNothing(question.direct)) {
                question.direct.insert(std::string_view("How many ").size(), *thing + " ");
            }
            // Each part of "Could you let me know X, and whether Y?" is shown as the question it is.
            if (splitAsks && question.text.ends_with('.')) question.text.back() = '?';
            if (splitAsks && question.direct.ends_with('.')) question.direct.back() = '?';
            const bool known = std::any_of(message.questions.begin(), message.questions.end(),
                                           [&](const AskedQuestion& asked) { return asked.text == question.text; });
            if (known || message.questions.size() >= kMaxAskedQuestions) continue;
            message.questions.push_back(std::move(question));
            if (comesFirst) std::iter_swap(message.questions.end() - 1, message.questions.end() - 2);
            offeredLast = offers || comesFirst;
        }
        // A day named in a sentence about the past ("we met on Monday") proposes nothing.
        const bool past = std::any_of(sentence.pieces.begin(), sentence.pieces.end(),
                                      [](const Piece& piece) { return isOneOf(piece.lower, kPastWords); });
        previous = said;
        if (!past) all.insert(all.end(), sentence.pieces.begin(), sentence.pieces.end());
        if (!past) sentences.push_back(std::move(sentence));
    }
    const std::string lower = lowercase(text);
    // "Would you like a refund to your card?" offers a refund: the writer wants none.
    const auto complains = [&](std::string_view phrase) {
        for (std::size_t at = lower.find(phrase); at != std::string::npos; at = lower.find(phrase, at + 1)) {
            const std::string_view before = std::string_view(lower).substr(0, at);
            if (!before.ends_with("you ") && !before.ends_with("you'd ") && !before.ends_with("you\u2019d ")) return true;
        }
        return false;
    };
    message.complaint = std::any_of(kComplaintPhrases.begin(), kComplaintPhrases.end(), complains);

    // The day and time come from one sentence, the first about meeting if
    // one names a time ("the budget by Thursday? ... meet on Friday at 2 pm"
    // proposes Friday at 2 pm).
    const auto schedules = [](const Sentence& sentence) {
        return std::any_of(sentence.pieces.begin(), sentence.pieces.end(),
                           [](const Piece& piece) { return isOneOf(piece.lower, kSchedulingWords); });
    };
    for (const bool aboutMeeting : {true, false}) {
        for (const Sentence& sentence : sentences) {
            if (message.proposedTime || (aboutMeeting && !schedules(sentence))) continue;
            message.proposedTime = proposedTimeIn(sentence.pieces);
        }
    }
    message.aboutScheduling =
        message.proposedTime.has_value() || std::any_of(all.begin(), all.end(), [](const Piece& piece) {
            return isOneOf(piece.lower, kSchedulingWords) || isOneOf(piece.lower, kWeekdays);
        });

    // "Can you bring balls, mine are dead?": the writer's aside after the
    // question is theirs to say, not the reply's to echo.
    static constexpr auto kAsideSubjects = std::to_array<std::string_view>(
        {"mine", "i", "i'm", "i\u2019m", "i've", "i\u2019ve", "my", "ours", "our", "we're", "we\u2019re", "it's",
         "it\u2019s", "think", "she", "he", "they", "she's", "she\u2019s", "he's", "he\u2019s", "they're",
         "they\u2019re", "need", "cos", "because", "apparently"});
    for (AskedQuestion& question : message.questions) {
        const auto comma = question.direct.find(", ");
        if (!question.yesNo || comma == std::string::npos) continue;
        const std::size_t end = question.direct.find(' ', comma + 2);
        const std::string opening =
            lowercase(question.direct.substr(comma + 2, end == std::string::npos ? std::string::npos : end - comma - 2));
        if (isOneOf(opening, kAsideSubjects) || isOneOf(bareWord(opening), kAsideSubjects)) {
            question.direct = question.direct.substr(0, comma) + "?";
        }
    }
    // A company's "Should we keep it in the office?" offers to act for the
    // reader, as "Would you like us to keep it in the office?" does.
    if (message.fromOrganisation) {
        for (AskedQuestion& question : message.questions) question.direct = offeredByWriter(question.direct);
    }
    message.subject = subjectLineIn(text);
    message.style = registerOf(text);
    message.signedWithLove = signedWithLove(text);
    return message;
}

}  // namespace penloom::platform::rephraser::local
