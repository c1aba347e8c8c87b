// Reading a message for the local reply engine: its sign-off, subject,
// questions and proposed day or time.
#include "platform/rephraser/local/IncomingMessage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <tuple>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that open a yes/no question without its auxiliary: "Want to join?".
constexpr auto kClippedOpenings = std::to_array<std::string_view>({"want", "wanna", "fancy"});
// Words that may come before the question proper in its clause.
constexpr auto kLeadIns = std::to_array<std::string_view>({"and",  "but",  "so",   "also", "or",   "then",  "plus",
                                                       "just", "btw",  "oh",   "ok",   "okay", "well",  "anyway",
                                                       "hey",  "hi",   "hello"});
constexpr auto kWeekdays = std::to_array<std::string_view>({"monday", "tuesday",  "wednesday", "thursday",
                                                       "friday", "saturday", "sunday"});
// Words that make a message about meeting or timing.
constexpr auto kSchedulingWords = std::to_array<std::string_view>({
    "meet", "meeting", "call", "available", "availability", "schedule", "today", "tomorrow", "tonight", "week", "time"});
constexpr auto kClosings = std::to_array<std::string_view>({
    "thanks",      "thank you",  "thanks again",    "many thanks", "best",     "best regards", "regards",
    "kind regards", "warm regards", "warmly",       "cheers",      "all the best", "sincerely", "yours",
    "yours sincerely", "take care", "talk soon",    "speak soon",  "see you",  "love",         "bye",
    "best wishes", "thx"});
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

std::vector<std::string> sentencesOf(const std::string& text, Segmenter& segmenter) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::size_t> boundaries;
    segmenter.sentenceBoundaries(utf16, boundaries);
    std::vector<std::string> sentences;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        std::string sentence = trimmed(
            basalis::toUtf8(std::u16string_view(utf16).substr(boundaries[i], boundaries[i + 1] - boundaries[i])));
        if (!sentence.empty()) sentences.push_back(std::move(sentence));
    }
    return sentences;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : splitOn(text, '\n')) {
        if (std::string kept = trimmed(line); !kept.empty()) lines.push_back(std::move(kept));
    }
    return lines;
}

bool isClosing(std::string_view phrase) {
    std::string lower = lowercase(trimmed(phrase));
    while (!lower.empty() && (lower.back() == ',' || lower.back() == '!' || lower.back() == '.')) lower.pop_back();
    return isOneOf(lower, kClosings);
}

bool startsWithCapital(const std::string& word) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(word);
    return !unicode.isEmpty() && u_isupper(unicode.char32At(0));
}

// How a reply addresses a writer named by `words`: the first name, a title
// with the surname ("Mr. Hall"), or a team by its whole name ("Travel Desk").
std::string addressedAs(std::vector<std::string> words) {
    static constexpr auto kTitles = std::to_array<std::string_view>(
        {"mr", "mrs", "ms", "miss", "dr", "prof", "professor"});
    static constexpr auto kTeams = std::to_array<std::string_view>(
        {"team", "desk", "office", "support", "department", "service", "services", "helpdesk", "committee", "crew",
         "group", "hr", "it", "admin", "reception"});
    if (words.size() >= 2 && lowercase(words.front()) == "the") words.erase(words.begin());
    std::string lowerFirst = lowercase(words.front());
    while (!lowerFirst.empty() && lowerFirst.back() == '.') lowerFirst.pop_back();
    if (words.size() >= 2 && isOneOf(lowerFirst, kTitles)) return words.front() + " " + words.back();
    if (words.size() >= 2 && isOneOf(lowercase(words.back()), kTeams)) {
        std::string team;
        for (const std::string& word : words) team += (team.empty() ? "" : " ") + word;
        return team;
    }
    return words.front();
}

// The first word of a signature: one to three capitalised words, none of them a closing.
std::optional<std::string> nameIn(std::string_view text) {
    const std::string candidate = trimmed(text);
    if (candidate.empty() || isClosing(candidate)) return std::nullopt;
    const std::vector<std::string> words = splitOn(candidate, ' ');
    if (words.empty() || words.size() > 3) return std::nullopt;
    for (const std::string& word : words) {
        if ((!startsWithCapital(word) && word != "the") || isClosing(word)) return std::nullopt;
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(word);
        for (std::int32_t i = 0; i < unicode.length(); ++i) {
            const char16_t c = unicode.charAt(i);
            if (!u_isalpha(c) && c != u'-' && c != u'\'' && c != u'.' && c != u'\u2019') return std::nullopt;
        }
    }
    return addressedAs(words);
}

// The writer's name from the message's sign-off: "- Sam", "Thanks, Sam" (also
// after the last sentence on its line), or a closing line followed by a name.
std::optional<std::string> signOffName(const std::string& text) {
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) return std::nullopt;
    const std::string& last = lines.back();
    std::vector<std::string> candidates{last};
    if (const auto stop = last.find_last_of(".?!"); stop != std::string::npos && stop + 1 < last.size()) {
        candidates.push_back(trimmed(std::string_view(last).substr(stop + 1)));
    }
    for (std::string_view candidate : candidates) {
        for (std::string_view dash : {"-", "\u2013", "\u2014", "~"}) {
            if (candidate.starts_with(dash)) {
                if (auto name = nameIn(candidate.substr(dash.size()))) return name;
            }
        }
        const auto comma = candidate.find(',');
        if (comma == std::string_view::npos) continue;
        if (isClosing(candidate.substr(0, comma))) {
            if (auto name = nameIn(candidate.substr(comma + 1))) return name;
        }
    }
    if (lines.size() >= 2 && isClosing(lines[lines.size() - 2])) return nameIn(last);
    return std::nullopt;
}

// How the reply addresses a writer given as a name or an address.
std::optional<std::string> firstNameOf(const std::string& sender) {
    std::string name = trimmed(sender);
    if (const auto at = name.find('@'); at != std::string::npos) {
        name = name.substr(0, at);
        std::replace(name.begin(), name.end(), '.', ' ');
    }
    std::vector<std::string> words = splitOn(name, ' ');
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.empty()) return std::nullopt;
    for (std::string& word : words) word = capitalized(word);
    return addressedAs(std::move(words));
}

// The first ASCII word at or after `from`: its start, and its text in lower case.
std::pair<std::size_t, std::string> wordAt(std::string_view text, std::size_t from) {
    std::size_t start = from;
    while (start < text.size() && !std::isalpha(static_cast<unsigned char>(text[start]))) ++start;
    std::size_t end = start;
    while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '\'')) ++end;
    return {start, lowercase(text.substr(start, end - start))};
}

// The question a sentence ending in "?" asks, from the clause whose first
// word (after a lead-in such as "and") opens a question.
AskedQuestion questionIn(const std::string& sentence) {
    std::vector<std::size_t> clauseStarts{0};
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == ',' || c == ';' || c == ':') clauseStarts.push_back(i + 1);
        if (c == ' ' && i + 2 < sentence.size() && sentence[i + 1] == '-' && sentence[i + 2] == ' ') {
            clauseStarts.push_back(i + 2);
        }
    }
    for (const std::size_t clauseStart : clauseStarts) {
        auto [start, word] = wordAt(sentence, clauseStart);
        while (isOneOf(word, kLeadIns)) std::tie(start, word) = wordAt(sentence, start + word.size());
        const bool yesNo = isOneOf(word, kAuxiliaries) || isOneOf(word, kClippedOpenings);
        if (yesNo || isOneOf(word, kQuestionWords)) return {capitalized(sentence.substr(start)), yesNo};
    }
    return {capitalized(sentence), false};
}

bool isClockSuffix(const std::string& lower) { return lower == "am" || lower == "pm"; }

// "3 pm", "3pm", "10:30", "10:30 am", "noon" starting at pieces[i]; the count of pieces used.
std::optional<std::pair<std::string, std::size_t>> clockTimeAt(const std::vector<Piece>& pieces, std::size_t i) {
    const Piece& piece = pieces[i];
    if (piece.lower == "noon" || piece.lower == "midday") return std::pair{piece.lower, std::size_t{1}};
    if (piece.kind == TokenKind::word && piece.lower.size() > 2 &&
        isClockSuffix(piece.lower.substr(piece.lower.size() - 2)) &&
        std::all_of(piece.lower.begin(), piece.lower.end() - 2, [](unsigned char c) { return std::isdigit(c); })) {
        return std::pair{piece.lower.substr(0, piece.lower.size() - 2) + " " + piece.lower.substr(piece.lower.size() - 2),
                         std::size_t{1}};
    }
    if (piece.kind != TokenKind::number || piece.lower.size() > 2) return std::nullopt;
    std::string time = piece.lower;
    std::size_t used = 1;
    const bool minutes = i + 2 < pieces.size() && pieces[i + 1].lower == ":" &&
                         pieces[i + 2].kind == TokenKind::number && pieces[i + 2].lower.size() == 2;
    if (minutes) {
        time += ":" + pieces[i + 2].lower;
        used = 3;
    }
    const bool suffix = i + used < pieces.size() && isClockSuffix(pieces[i + used].lower);
    if (suffix) time += " " + pieces[i + used++].lower;
    if (!minutes && !suffix) return std::nullopt;
    return std::pair{time, used};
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
            } else if (word == "today" || word == "tomorrow" || word == "tonight") {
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
    for (const std::string& line : linesOf(text)) {
        if (!lowercase(line).starts_with("subject:")) continue;
        std::string subject = trimmed(std::string_view(line).substr(8));
        while (lowercase(subject).starts_with("re:") || lowercase(subject).starts_with("fw:")) {
            subject = trimmed(std::string_view(subject).substr(3));
        }
        if (!subject.empty()) return "\u201C" + subject + "\u201D";
    }
    return std::nullopt;
}

}  // namespace

bool isWeekday(const std::string& word) { return isOneOf(lowercase(word), kWeekdays); }

std::string withPreposition(const std::string& time) {
    const auto [start, first] = wordAt(time, 0);
    if (isWeekday(first)) return "on " + time;
    if (!time.empty() && std::isdigit(static_cast<unsigned char>(time[0]))) return "at " + time;
    if (first == "noon" || first == "midday") return "at " + time;
    if (first == "today" || first == "tomorrow" || first == "tonight" || first == "next" || first == "later" ||
        first == "this" || first == "another" || first == "the") {
        std::string lowered = time;
        lowered[start] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[start])));
        return lowered;
    }
    return time;
}

IncomingMessage readMessage(const std::string& text, const std::optional<std::string>& sender) {
    IncomingMessage message;
    message.senderName = sender ? firstNameOf(*sender) : std::nullopt;
    if (!message.senderName) message.senderName = signOffName(text);

    Segmenter segmenter;
    struct Sentence {
        bool asks;
        std::vector<Piece> pieces;
    };
    std::vector<Sentence> sentences;
    std::vector<Piece> all;
    for (const std::string& said : sentencesOf(text, segmenter)) {
        Sentence sentence{said.back() == '?', piecesOf(said, segmenter)};
        if (sentence.asks && message.questions.size() < kMaxAskedQuestions) {
            AskedQuestion question = questionIn(said);
            const bool known = std::any_of(message.questions.begin(), message.questions.end(),
                                           [&](const AskedQuestion& asked) { return asked.text == question.text; });
            if (!known) message.questions.push_back(std::move(question));
        }
        all.insert(all.end(), sentence.pieces.begin(), sentence.pieces.end());
        sentences.push_back(std::move(sentence));
    }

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

    message.subject = subjectLineIn(text);
    return message;
}

}  // namespace penloom::platform::rephraser::local
