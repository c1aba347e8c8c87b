// Finding the alternatives of a question around its last "or".
#include "platform/rephraser/local/EitherOrQuestion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/IncomingMessage.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/YesNoStatement.h"

namespace penloom::platform::rephraser::local {

namespace {


// std::vector<std::string> of a kind that line up the two alternatives: "*a* window seat or *an* aisle seat".
constexpr auto kArticles = std::to_array<std::string_view>({"a", "an", "the"});
constexpr auto kPossessives = std::to_array<std::string_view>({"my", "your", "our", "his", "her", "their", "its"});
constexpr auto kPrepositions = std::to_array<std::string_view>(
    {"in", "as", "on", "at", "by", "via", "with", "for", "to", "from", "over", "through", "before", "after", "near"});
constexpr auto kReaderAndWriter = std::to_array<std::string_view>({"i", "we", "you", "they", "he", "she"});
// std::vector<std::string> after which the second alternative has ended: "first or second *at* the review".
constexpr auto kTrailers = std::to_array<std::string_view>(
    {"at", "for", "on", "in", "to", "with", "during", "before", "after", "this", "next", "tonight", "tomorrow",
     "today", "better", "best", "more", "instead", "please", "then", "than"});
// Words after which a word before a list only says when: "a drink after work, wine or beer".
constexpr auto kCounts = std::to_array<std::string_view>({"two", "three", "four", "both", "these", "those"});
// The longest "one of the two sewing evenings," before a choice.
constexpr std::size_t kMaxCountPhraseWords = 7;
constexpr auto kTimePrepositions = std::to_array<std::string_view>({"after", "before", "until", "since"});
// Adverbs that say where, setting one alternative's place against another's: "outside on the lawn".
constexpr auto kPlaceAdverbs = std::to_array<std::string_view>(
    {"inside", "outside", "indoors", "outdoors", "upstairs", "downstairs", "out", "home", "abroad", "online",
     "locally", "away"});
// The longest alternative of a question that is nothing but its alternatives.
constexpr std::size_t kMaxBareWords = 3;
// The longest alternative worth offering.
constexpr std::size_t kMaxAlternativeWords = 8;

std::string joinedBetween(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// A dash set apart by spaces, which ends a question's opening as a comma does: "When can you start — now or later?".
bool isDash(std::string_view word) { return word == "-" || word == "\u2013" || word == "\u2014"; }

std::string withoutTrailingComma(std::string text) {
    while (!text.empty()) {
        if (text.back() == ',' || text.back() == ':' || text.back() == ' ' || text.back() == '-') {
            text.pop_back();
        } else if (text.ends_with("\u2013") || text.ends_with("\u2014")) {
            text.resize(text.size() - std::string_view("\u2014").size());
        } else {
            break;
        }
    }
    return text;
}

bool hasDigit(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A count, in figures or in words: "7", "two".
bool isNumber(const std::string& word) {
    static constexpr auto kNumbers = std::to_array<std::string_view>(
        {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"});
    return isOneOf(word, kNumbers) ||
           (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
}

// Whether "a or b" gives a rough count ("two or three", "5 or 6") rather than two counts to choose
// between ("200 or 500"): numbers next to each other, or spelled out.
bool roughlyOneNumber(const std::string& a, const std::string& b) {
    const bool figures = std::isdigit(static_cast<unsigned char>(a[0])) && std::isdigit(static_cast<unsigned char>(b[0]));
    if (!figures) return true;
    constexpr std::size_t kMostDigits = 9;
    if (a.size() > kMostDigits || b.size() > kMostDigits) return false;
    const long long first = std::stoll(a);
    const long long second = std::stoll(b);
    return second == first + 1;
}

// Verbs that open an alternative of their own after "Should I ...": "or wait for the new one".
constexpr auto kActionVerbs = std::to_array<std::string_view>(
    {"wait", "use", "keep", "go", "come", "stay", "send", "take", "leave", "bring", "book", "call", "cancel", "skip",
     "move", "postpone", "drive", "walk", "join", "meet", "order", "buy", "pay", "print", "share", "email", "try",
     "ask", "start", "finish", "delay", "drop", "pick", "change", "write", "ring", "text", "get", "switch", "swap",
     "renew", "upgrade", "travel", "borrow", "hire", "rent", "collect", "fly", "cycle", "return", "sit", "eat", "play", "watch", "visit",
     "see", "swim"});

// Who a reader may ask to act for them: "Would you like *us* to ...".
constexpr auto kActors = std::to_array<std::string_view>({"us", "me"});
// Verbs by which the reader wishes for one of the alternatives: "Would you *like* to ...".
constexpr auto kWishes = std::to_array<std::string_view>({"like", "prefer", "want", "need"});

// Openings after which the verb is bare: "Should we *paint* the fence".
constexpr auto kModals = std::to_array<std::string_view>({"should", "shall", "will", "would", "could", "can"});

// The class of words that lines the alternatives up, if `word` is of one.
int classOf(const std::string& word) {
    // "a table or some chairs": a quantity lines up with an article.
    if (isOneOf(word, kArticles) || word == "some" || word == "any") return 1;
    if (isOneOf(word, kPossessives)) return 2;
    if (isOneOf(word, kPrepositions)) return 3;
    return 0;
}

bool sameClass(const std::string& a, const std::string& b) { return classOf(a) != 0 && classOf(a) == classOf(b); }

// Whether the second alternative is a thing to do ("or drive", "or wait for the
// new one") rather than a thing: "bowling" is an activity, and after a verb of
// liking ("Do you fancy the pub or karaoke?") only a known verb is one.
bool opensAction(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    const std::string next = bareWord(right[0]);
    if (next.size() > 4 && next.ends_with("ing")) return false;
    if (std::isupper(static_cast<unsigned char>(right[0][0]))) return false;
    static constexpr auto kLiking = std::to_array<std::string_view>({"fancy", "want", "prefer", "like", "rather"});
    // "Would you like us to keep the sink or replace it?": a wish to have something done likes no thing.
    bool liking = false;
    for (std::size_t i = 0; i < left.size() && !liking; ++i) {
        const std::string next = i + 1 < left.size() ? bareWord(left[i + 1]) : "";
        liking = isOneOf(bareWord(left[i]), kLiking) && next != "to" &&
                 !(isOneOf(next, kActors) && i + 2 < left.size() && bareWord(left[i + 2]) == "to");
    }
    if (isOneOf(next, kActionVerbs)) return true;
    if (classOf(next) != 0 || hasDigit(next)) return false;
    // "today or tomorrow morning": a time is no thing to do.
    static constexpr auto kTimes = std::to_array<std::string_view>(
        {"today", "tomorrow", "tonight", "next", "this", "monday", "tuesday", "wednesday", "thursday", "friday",
         "saturday", "sunday", "morning", "afternoon", "evening", "later", "early", "first"});
    if (isOneOf(next, kTimes)) return false;
    // "or replace it": an unknown word with an object of its own is a verb; "or karaoke on Thursday" is a thing.
    return !liking && right.size() >= 2 && !isOneOf(bareWord(right[1]), kTrailers);
}

// An alternative offered as a choice: "keep it small" offered for "should
// we keep it small", else the statement of its own question, else as said.
std::string offeredClause(const std::vector<std::string>& clause) {
    const std::string auxiliary = bareWord(clause[0]);
    if ((auxiliary == "shall" || auxiliary == "should") && clause.size() > 2 &&
        (bareWord(clause[1]) == "we" || bareWord(clause[1]) == "i")) {
        return capitalized(withoutTrailingComma(spokenBack(joinedBetween(clause, 2, clause.size()), true)));
    }
    // "Would you like to switch to monthly" offers "Switch to monthly": the wish is the reader's.
    static constexpr auto kWishing = std::to_array<std::string_view>({"like", "prefer", "want", "need", "rather"});
    if (clause.size() > 3 && bareWord(clause[1]) == "you" && isOneOf(bareWord(clause[2]), kWishing)) {
        const std::size_t verbAt = bareWord(clause[3]) == "to" ? 4 : 3;
        if (verbAt < clause.size() && isOneOf(bareWord(clause[verbAt]), kActionVerbs)) {
            return capitalized(withoutTrailingComma(spokenBack(joinedBetween(clause, verbAt, clause.size()))));
        }
    }
    // "Would you like us to leave it with a neighbour" offers "Leave it with a neighbour".
    if (clause.size() > 5 && bareWord(clause[1]) == "you" && isOneOf(bareWord(clause[2]), kWishing) &&
        isOneOf(bareWord(clause[3]), kActors) && bareWord(clause[4]) == "to") {
        return capitalized(withoutTrailingComma(spokenBack(joinedBetween(clause, 5, clause.size()))));
    }
    if (auto statement = statementsAnswering(joinedBetween(clause, 0, clause.size()) + "?")) {
        return capitalized(statement->plain);
    }
    return capitalized(joinedBetween(clause, 0, clause.size()));
}

// Where the subject after a question's opening auxiliary ends: "Will *you* ...", "Will *Tom* ...",
// "Will *your child* borrow ...". None unless it is a pronoun, a name, or a determiner and its noun.
std::optional<std::size_t> subjectEnd(const std::vector<std::string>& left) {
    if (left.size() < 3 || !isOneOf(bareWord(left[0]), kAuxiliaries)) return std::nullopt;
    const std::string subject = bareWord(left[1]);
    if (isOneOf(subject, kReaderAndWriter)) return 2;
    if ((isOneOf(subject, kPossessives) || subject == "the") && left.size() > 3 && !left[2].empty() &&
        std::islower(static_cast<unsigned char>(left[2][0])) && !left[2].ends_with(',')) {
        return 3;
    }
    if (std::isupper(static_cast<unsigned char>(left[1][0])) && !left[1].ends_with(',') && !isWeekday(subject)) return 2;
    return std::nullopt;
}

std::optional<EitherOrQuestion> clauseChoice(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    std::vector<std::string> second = right;
    if (!isOneOf(bareWord(right[0]), kAuxiliaries)) {
        // "Shall we move it, or keep it?", "Will your child borrow one or bring their own?": the second
        // clause shares the first one's opening, its auxiliary and its subject.
        if (left.size() < 3 || right.size() < 2) return std::nullopt;
        const std::size_t verb = subjectEnd(left).value_or(2);
        if (left.size() <= verb) return std::nullopt;
        const auto at = static_cast<std::ptrdiff_t>(verb);
        // "Will your child be having ... or bringing ...": the "be" is each one's too.
        const bool progressive = bareWord(left[verb]) == "be" && bareWord(right[0]).ends_with("ing");
        second.insert(second.begin(), left.begin(), left.begin() + at + (progressive ? 1 : 0));
        // "Would you rather join the list or get a refund?", "Would you like to keep
        // the plan or switch to monthly?": the preference is each one's.
        if (bareWord(left[verb]) == "rather") second.insert(second.begin() + at, left[verb]);
        if (left.size() > verb + 2 && isOneOf(bareWord(left[verb]), kWishes) && bareWord(left[verb + 1]) == "to") {
            second.insert(second.begin() + at, {left[verb], left[verb + 1]});
        } else if (left.size() > verb + 3 && isOneOf(bareWord(left[verb]), kWishes) &&
                   isOneOf(bareWord(left[verb + 1]), kActors) && bareWord(left[verb + 2]) == "to") {
            // "Would you like us to try again, or leave it with a neighbour?": the offer is each one's.
            second.insert(second.begin() + at, {left[verb], left[verb + 1], left[verb + 2]});
        }
    }
    std::vector<std::string> first = left;
    first.back() = withoutTrailingComma(first.back());
    if (first.size() < 3 || second.size() < 3) return std::nullopt;
    EitherOrQuestion choice;
    for (const std::vector<std::string>* clause : {&first, &second}) {
        const std::string said = joinedBetween(*clause, 0, clause->size());
        choice.alternatives.push_back({offeredClause(*clause), said, said + "?"});
    }
    return choice;
}

// Where the alternative ending just before `end` (exclusive) starts: at the
// last word of the same kind as `first` ("the fish" after "the"), else after
// the comma before it ("pizza, *sushi*"), else as long as `length`.
std::size_t itemStart(const std::vector<std::string>& left, std::size_t end, const std::string& first,
                      std::size_t length) {
    std::size_t start = end > length ? end - length : 0;
    bool found = false;
    if (classOf(first) != 0) {
        for (std::size_t i = end; i-- > 0;) {
            if (sameClass(bareWord(left[i]), first)) {
                start = i;
                found = true;
                break;
            }
        }
    }
    for (std::size_t i = end - 1; i-- > 0 && end - i <= kMaxAlternativeWords;) {
        if (!left[i].ends_with(',')) continue;
        if (!found || i + 1 > start) start = i + 1;
        break;
    }
    return start;
}


// Words that describe a kind of the noun after the last alternative, which
// then belongs to every one: "the 14-inch or the 16-inch *model*".
bool describesKind(const std::string& word) {
    static constexpr auto kKinds = std::to_array<std::string_view>(
        {"morning", "afternoon", "evening", "night", "early", "late", "small", "large", "big", "medium", "short",
         "long", "red", "blue", "green", "grey", "gray", "black", "white", "yellow", "dark", "light", "new", "old",
         "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "twelve"});
    return isOneOf(word, kKinds) || hasDigit(word);
}

// "a" or "an" as the word after it asks; "on" goes before "Saturday", not before "next Wednesday".
std::string withArticleFor(const std::string& prefix, const std::string& next) {
    const std::size_t space = prefix.rfind(' ');
    const std::string last = bareWord(prefix.substr(space == std::string::npos ? 0 : space + 1));
    static constexpr auto kRelativeTimes =
        std::to_array<std::string_view>({"next", "this", "last", "tomorrow", "today", "tonight"});
    if ((last == "on" || last == "at") && space != std::string::npos &&
        isOneOf(bareWord(next.substr(0, next.find(' '))), kRelativeTimes)) {
        return prefix.substr(0, space);
    }
    if ((last != "a" && last != "an") || next.empty()) return prefix;
    const bool vowel = std::string_view("aeiouAEIOU").find(next[0]) != std::string_view::npos;
    return prefix.substr(0, space == std::string::npos ? 0 : space + 1) + (vowel ? "an" : "a");
}

// Small words a title or a name carries inside it: "Lessons *in* Chemistry", "Tomorrow, *and* Tomorrow".
constexpr auto kTitleJoins = std::to_array<std::string_view>(
    {"of", "in", "and", "the", "a", "an", "to", "for", "on", "at", "with", "from", "by"});

bool isTitleWord(const std::string& word) {
    const std::string bare = bareWord(word);
    // A day or a month is when, not what: "Monday in March or Tuesday in April" is no title.
    static constexpr auto kMonths = std::to_array<std::string_view>(
        {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
         "november", "december"});
    return !bare.empty() && std::isupper(static_cast<unsigned char>(word[0])) && bare != "i" && !isWeekday(bare) &&
           !isOneOf(bare, kMonths);
}

// "Should we read Tomorrow, and Tomorrow, and Tomorrow or Lessons in Chemistry?": two titles or names
// of several words, each one alternative whole, commas and small words included. None unless the words
// after "or" are such a run to the end and one of the two runs is more than a word.
std::optional<EitherOrQuestion> titleChoice(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    const auto joins = [](const std::string& word) { return isOneOf(word, kTitleJoins); };
    if (!isTitleWord(right.front()) || !isTitleWord(right.back())) return std::nullopt;
    for (const std::string& word : right) {
        if (word.ends_with(',') || (!isTitleWord(word) && !joins(word))) return std::nullopt;
    }
    if (left.size() < 3 || !isTitleWord(left.back())) return std::nullopt;
    std::size_t start = left.size() - 1;
    while (start > 2) {
        const std::string& before = left[start - 1];
        // A comma inside the run goes on only to a joining word: "Tom, Ana or Raj" is a list of three.
        if (before.ends_with(',') && !joins(left[start])) break;
        if (!isTitleWord(before) && !joins(before)) break;
        --start;
    }
    while (start < left.size() && !isTitleWord(left[start])) ++start;
    if (left.size() - start < 2 && right.size() < 2) return std::nullopt;
    const std::string prefix = joinedBetween(left, 0, start);
    EitherOrQuestion choice;
    for (const std::string& said : {joinedBetween(left, start, left.size()), joinedBetween(right, 0, right.size())}) {
        choice.alternatives.push_back({said, said, prefix + " " + said + "?"});
    }
    return choice;
}

std::optional<EitherOrQuestion> phraseChoice(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    // "Should I use the old palette or wait for the new one?": a second thing to do.
    // "Will you stay Christmas Eve or just come on the day?": the same, with the second one's "just".
    const bool justActs = right.size() >= 3 && bareWord(right[0]) == "just" && isOneOf(bareWord(right[1]), kActionVerbs);
    if (right.size() >= 2 && (isOneOf(bareWord(right[0]), kActionVerbs) || justActs) && subjectEnd(left)) {
        return clauseChoice(left, right);
    }
    // "to you or straight to finance": the adverb is the second alternative's own.
    const bool adverb = right.size() >= 3 && isOneOf(bareWord(right[0]), std::to_array<std::string_view>({"straight", "directly", "just"}));
    const std::vector<std::string> lined = adverb ? std::vector<std::string>(right.begin() + 1, right.end()) : right;
    // The last alternative ends where the question goes on about all of them.
    std::size_t end = adverb ? 2 : 1;
    // "express (next day, £4.99)": a comma in brackets ends nothing.
    int bracketDepth = 0;
    const auto depthAfter = [&](std::size_t i) {
        bracketDepth += static_cast<int>(std::count(right[i].begin(), right[i].end(), '(')) -
                        static_cast<int>(std::count(right[i].begin(), right[i].end(), ')'));
    };
    for (std::size_t i = 0; i < end; ++i) depthAfter(i);
    while (end < right.size() && !isOneOf(bareWord(right[end]), kTrailers) &&
           (bracketDepth > 0 || !right[end - 1].ends_with(','))) {
        depthAfter(end);
        ++end;
    }
    // "Wednesday at 14:00 or Friday at 11:30": the last alternative is shaped
    // as the one before its comma, trailing word and all.
    if (end < right.size()) {
        const auto comma = std::find_if(left.rbegin(), left.rend(), [](const std::string& w) { return w.ends_with(','); });
        const auto before = static_cast<std::size_t>(comma - left.rbegin());
        if (comma != left.rend() && before > end && before <= right.size() && before <= kMaxAlternativeWords &&
            bareWord(left[left.size() - before + end]) == bareWord(right[end])) {
            end = before;
        }
    }
    // "the Leeds office or head office in London?": a place named last, after
    // a first alternative that has its own, is the last one's; kept with it,
    // the place is never lost whichever it belongs to.
    if (end + 2 == right.size() && bareWord(right[end]) == "in" &&
        std::isupper(static_cast<unsigned char>(right[end + 1].front())) && left.size() >= 3 &&
        std::any_of(left.end() - 3, left.end(), [](const std::string& w) { return classOf(bareWord(w)) == 1; })) {
        end = right.size();
    }
    // "indoors in the Orangery or outside on the lawn", "a dinner out or a party at home": where one
    // alternative says where by an adverb, the place phrase after the last one is its own, not each one's.
    const bool placedLast = isOneOf(bareWord(right[0]), kPlaceAdverbs) || isOneOf(bareWord(left.back()), kPlaceAdverbs);
    if (placedLast && end < right.size() && classOf(bareWord(right[end])) == 3 && right.size() <= kMaxAlternativeWords) {
        while (end < right.size() && !right[end - 1].ends_with(',')) ++end;
    }
    // "Monday at 10 am or Tuesday at 2 pm": a time after the same word in both is part of each.
    std::optional<std::size_t> timedFrom;
    if (end + 1 < right.size() && hasDigit(right[end + 1])) {
        const std::string trailer = bareWord(right[end]);
        for (std::size_t i = left.size() - 1; i-- > 1;) {
            if (bareWord(left[i]) != trailer) continue;
            const std::size_t tail = left.size() - i - 1;
            if (hasDigit(left[i + 1]) && i >= end && end + 1 + tail <= right.size()) {
                timedFrom = i - end;
                end += 1 + tail;
            }
            break;
        }
    }
    const std::string first = bareWord(lined[0]);
    // The alternative before "or" starts at the last word of the same kind, after a comma, or is as long as the last.
    std::size_t start = timedFrom ? *timedFrom : itemStart(left, left.size(), first, end - (adverb ? 1 : 0));
    // "PE kit or uniform": an abbreviation in capitals before the first alternative names its kind.
    const auto isAbbreviation = [](const std::string& word) {
        return word.size() >= 2 && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); });
    };
    while (!timedFrom && start > 1 && start < left.size() && isAbbreviation(left[start - 1])) --start;
    // "on 3 or 4 March", "collect it today or tomorrow morning": a preposition or an object the second
    // alternative lacks belongs to the question, not to the first alternative.
    static constexpr auto kObjects = std::to_array<std::string_view>({"it", "them", "him", "her", "me", "us"});
    const auto leads = [](const std::string& word) { return isOneOf(word, kPrepositions) || isOneOf(word, kObjects); };
    if (start + 1 < left.size() && leads(bareWord(left[start])) && !leads(bareWord(lined[0]))) ++start;
    // "print 200 or 500 copies": a count against a count.
    if (isNumber(bareWord(left.back())) && isNumber(first) && !timedFrom) start = left.size() - 1;
    // "indoors in the Orangery or outside ...": the first alternative opens with its own adverb of place.
    if (isOneOf(bareWord(right[0]), kPlaceAdverbs)) {
        for (std::size_t i = left.size(); i-- > 1 && left.size() - i <= kMaxAlternativeWords;) {
            if (!isOneOf(bareWord(left[i]), kPlaceAdverbs)) continue;
            start = i;
            break;
        }
    }
    // "our black concert outfits or the red jumpers": a possessive before the first alternative is its own
    // when the second has a determiner of its own.
    if (start >= 2 && start < left.size() && classOf(bareWord(left[start - 1])) == 2 && classOf(first) != 0 &&
        classOf(bareWord(left[start])) == 0) {
        --start;
    }
    // "a boat trip on the fjord or a hike in the hills": each alternative is
    // a whole phrase, the first from its own article on.
    // "the hotel near the station or the one by the river": the same where the
    // second alternative has its own phrase after its noun.
    const bool phraseAfter = (end < right.size() && classOf(bareWord(right[end])) == 3) ||
                             std::any_of(right.begin() + 1, right.begin() + static_cast<std::ptrdiff_t>(end),
                                         [](const std::string& w) { return classOf(bareWord(w)) == 3; });
    if (classOf(first) == 1 && phraseAfter && start >= 2 && classOf(bareWord(left[start - 1])) == 3) {
        for (std::size_t i = start - 1; i-- > 1;) {
            if (classOf(bareWord(left[i])) != 1) continue;
            start = i;
            end = right.size();
            break;
        }
    }
    // "secret santa this year or just drinks": a time that closes the first
    // alternative is not all of it when the second names no time of its own.
    static constexpr auto kTimeOpenings =
        std::to_array<std::string_view>({"this", "next", "last", "tonight", "tomorrow", "today"});
    if (start >= 2 && start < left.size() && isOneOf(bareWord(left[start]), kTimeOpenings) &&
        !isOneOf(first, kTimeOpenings) && !isWeekday(first) && !hasDigit(first)) {
        std::size_t from = start;
        while (from > 2 && left.size() - from < kMaxAlternativeWords) {
            const std::string before = bareWord(left[from - 1]);
            if (isOneOf(before, kAuxiliaries) || isOneOf(before, kReaderAndWriter) || before.ends_with("ing") ||
                classOf(before) == 3 || left[from - 1].ends_with(',') || isDash(left[from - 1])) {
                break;
            }
            --from;
            // "the cinema tonight": the noun phrase ends at its article, whatever the verb before it.
            if (classOf(before) == 1 || classOf(before) == 2) break;
        }
        if (from < start && from < left.size()) start = from;
    }
    // "Are you bringing the dog or leaving him with the sitter?": two things
    // the reader may be doing, each in its -ing form.
    const auto doing = [](const std::string& word) { return word.size() > 5 && word.ends_with("ing"); };
    const std::optional<std::size_t> subjectUpTo = subjectEnd(left);
    // "Will she be dropped off at the school or travelling on the minibus?": a passive against an -ing form.
    const auto done = [](const std::string& word) { return word.size() > 4 && word.ends_with("ed"); };
    if (subjectUpTo && doing(bareWord(right[0])) &&
        (doing(bareWord(left[*subjectUpTo])) ||
         (bareWord(left[*subjectUpTo]) == "be" && left.size() > *subjectUpTo + 1 &&
          (doing(bareWord(left[*subjectUpTo + 1])) || done(bareWord(left[*subjectUpTo + 1])))))) {
        return clauseChoice(left, right);
    }
    // "Will you refund me or send a new pair?", "Should we paint the fence or
    // replace it?": two things the reader may do; "Would you like us to paint
    // the fence or replace it?" the same, its verb after the wish.
    std::size_t verbAt = subjectUpTo.value_or(2);
    if (left.size() > verbAt + 3 && bareWord(left[1]) == "you" && isOneOf(bareWord(left[verbAt]), kWishes)) {
        if (bareWord(left[verbAt + 1]) == "to") verbAt += 2;
        else if (isOneOf(bareWord(left[verbAt + 1]), kActors) && bareWord(left[verbAt + 2]) == "to") verbAt += 3;
    }
    if (classOf(first) == 0 && subjectUpTo && left.size() > verbAt &&
        (start < *subjectUpTo || (start == verbAt + 1 && isOneOf(bareWord(left[0]), kModals) && opensAction(left, right) &&
          !isOneOf(bareWord(right[0]), kTrailers)))) {
        return clauseChoice(left, right);
    }
    // "in person or online": the idiom is one alternative.
    if (start >= 1 && bareWord(left[start - 1]) == "in" && bareWord(left[start]) == "person" && start + 1 == left.size()) {
        --start;
    }
    // "Should we take the train or drive?": the second alternative is an action of its own.
    if (classOf(first) == 0 && start >= 2 && classOf(bareWord(left[start - 1])) != 0 &&
        classOf(bareWord(left[start - 1])) != 3 && isOneOf(bareWord(left[0]), kAuxiliaries)) {
        if (opensAction(left, right)) {
            if (auto clauses = clauseChoice(left, right)) return clauses;
        }
        // "the cinema or bowling on Friday": a thing against a thing, the first with its article;
        // "meet at the office or online": a single word against a place, which keeps its preposition too.
        const bool thing = !opensAction(left, right);
        if (!thing && right.size() != 1) return std::nullopt;
        --start;
        if (start >= 2 && classOf(bareWord(left[start - 1])) == 3) --start;
    }
    const bool wh = isOneOf(bareWord(left[0]), kQuestionWords);
    std::size_t opening = 0;
    if (wh) {
        // "Which do you prefer, tea or coffee?": the alternatives follow the question.
        const auto comma = std::find_if(left.begin(), left.end(),
                                        [](const std::string& w) { return w.ends_with(',') || w.ends_with(':') || isDash(w); });
        if (comma == left.end()) return std::nullopt;
        opening = static_cast<std::size_t>(comma - left.begin()) + 1;
        // "— this month or next": a single alternative before "or" runs from the opening on.
        const bool oneBefore = std::none_of(left.begin() + static_cast<std::ptrdiff_t>(opening), left.end(),
                                            [](const std::string& w) { return w.ends_with(','); });
        if (oneBefore && start > opening && left.size() - opening <= kMaxBareWords) start = opening;
        start = std::max(start, opening);
    }
    // "Would Tuesday or Thursday be better for you?": the alternatives are the subject.
    // "Would the Saturday or the Sunday be better for you?" the same, each with its article.
    const bool subjectsAfterAuxiliary = start == 1 && isOneOf(lowercase(bareWord(left[0])), kAuxiliaries);
    if (!wh && (start < 1 || subjectsAfterAuxiliary) && left.size() >= 2 && left.size() - 1 <= kMaxBareWords &&
        right.size() > left.size() - 1) {
        start = 1;
        end = left.size() - 1;
    }
    // "Would a 20-minute or a 40-minute slot suit you better?": the subject is of a kind, and its noun is each one's.
    if (!wh && start == 1 && left.size() == 3 && classOf(bareWord(left[1])) == 1 && right.size() > 3 &&
        classOf(first) == 1 && describesKind(bareWord(left[2])) && describesKind(bareWord(right[1]))) {
        end = 3;
    }
    if (start < 1 || start >= left.size()) return std::nullopt;
    if (left.size() - start > kMaxAlternativeWords || end > kMaxAlternativeWords) return std::nullopt;
    // "A, B or C": the alternatives before the last two, each closed by its comma.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{start, left.size()}};
    while (spans.front().first > std::max<std::size_t>(opening, 1) && left[spans.front().first - 1].ends_with(',')) {
        const std::size_t itemEnd = spans.front().first;
        const std::string itemFirst = bareWord(left[spans.front().first]);
        // "Saturday morning, Monday afternoon or ...": as long as the one after it.
        std::size_t itemBegin = itemStart(left, itemEnd, itemFirst, spans.front().second - spans.front().first);
        // "grab food after, curry or burgers": a word that only ends the
        // question before the list is no alternative.
        if (itemEnd - itemBegin == 1 && (classOf(bareWord(left[itemBegin])) == 3 ||
                                         (itemBegin >= 1 && isOneOf(bareWord(left[itemBegin - 1]), kTimePrepositions)))) {
            break;
        }
        // "order in advance, pasta or pizza": an idiom that ends the question is no alternative either.
        static constexpr auto kIdioms = std::to_array<std::string_view>(
            {"in advance", "in person", "in time", "on time", "at once", "for now", "in total", "in general", "at all",
             "for sure", "by then", "in full"});
        if (itemEnd - itemBegin == 1 && itemBegin >= 1 &&
            isOneOf(bareWord(left[itemBegin - 1]) + " " + bareWord(left[itemBegin]), kIdioms)) {
            break;
        }
        // "a book, flowers, or a gift card": where the last alternative has an
        // article of its own, so has each; in "the blue, green or grey cover"
        // the article goes with all of them.
        if (classOf(itemFirst) == 0 && classOf(first) == 1 && itemBegin >= 2 &&
            classOf(bareWord(left[itemBegin - 1])) == 1) {
            --itemBegin;
        }
        // "which laptop you want, the 14-inch or ...": what comes before the
        // comma is an item only if it opens as the one after it does.
        if (classOf(itemFirst) != 0 && !sameClass(bareWord(left[itemBegin]), itemFirst)) break;
        if (itemBegin < std::max<std::size_t>(opening, 1) || itemEnd - itemBegin > kMaxAlternativeWords) break;
        // "one of the two Saturdays, 3 or 10 June": the counted noun names the alternatives, it is none of them.
        constexpr std::size_t kMaxCountedWords = 3;
        bool counted = false;
        for (std::size_t i = itemBegin; !isOneOf(itemFirst, kCounts) && i-- > 0 && itemBegin - i <= kMaxCountedWords;) {
            counted = counted || isOneOf(bareWord(left[i]), kCounts);
        }
        if (counted) break;
        spans.insert(spans.begin(), {itemBegin, itemEnd});
    }
    const std::size_t listStart = spans.front().first;
    if (wh && listStart != opening) return std::nullopt;
    // Each alternative is asked without the count before it: "Could you help on 10 June?".
    std::size_t askedUpTo = listStart;
    if (!wh && listStart >= 3 && left[listStart - 1].ends_with(',')) {
        for (std::size_t i = listStart - 1; i-- > 1 && listStart - i <= kMaxCountPhraseWords;) {
            if (isOneOf(bareWord(left[i]), std::to_array<std::string_view>({"one", "either", "any"})) &&
                bareWord(left[i + 1]) == "of") {
                askedUpTo = i;
                break;
            }
        }
    }
    const std::string prefix = joinedBetween(left, 0, askedUpTo);
    const std::string suffix = joinedBetween(right, end, right.size());
    std::vector<std::string> said;
    for (const auto& [from, to] : spans) said.push_back(withoutTrailingComma(joinedBetween(left, from, to)));
    said.push_back(withoutTrailingComma(joinedBetween(right, 0, end)));
    // A noun after the last alternative belongs to the others that only describe it.
    const std::size_t kindAt = classOf(first) != 0 ? 1 : 0;
    if (end >= kindAt + 2 && describesKind(bareWord(right[kindAt]))) {
        const std::string noun = withoutTrailingComma(joinedBetween(right, kindAt + 1, end));
        for (std::size_t i = 0; i + 1 < said.size(); ++i) {
            const std::vector<std::string> words = splitOn(said[i], ' ');
            const bool determined = classOf(bareWord(words[0])) != 0;
            if (words.size() == (determined ? 2u : 1u) && describesKind(bareWord(words.back()))) said[i] += " " + noun;
        }
    }
    // "this month or next": the noun of the first is the second's too.
    static constexpr auto kRelative = std::to_array<std::string_view>({"this", "next", "last"});
    const std::vector<std::string> firstSaid = splitOn(said.front(), ' ');
    if (said.size() == 2 && firstSaid.size() == 2 && isOneOf(bareWord(firstSaid[0]), kRelative) &&
        isOneOf(bareWord(said.back()), kRelative) && said.back().find(' ') == std::string::npos) {
        said.back() += " " + firstSaid[1];
    }
    for (std::size_t i = 0; i < said.size(); ++i) {
        for (std::size_t j = i + 1; j < said.size(); ++j) {
            if (lowercase(said[i]) == lowercase(said[j])) return std::nullopt;
        }
    }
    // "Do you want to grab food after, curry or burgers?": a question of its
    // own, which the alternatives then answer as "Which do you prefer, ...?" does.
    const bool led = !wh && askedUpTo == listStart && left[listStart - 1].ends_with(',');
    // "Do you have a preference between the ones with trellis or the plain ones?": each alternative is no
    // question of its own, and the one picked is the one preferred.
    EitherOrQuestion choice;
    choice.preference = !wh && std::any_of(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(listStart),
                                           [](const std::string& word) { return bareWord(word) == "preference"; });
    for (const std::string& alternative : said) {
        std::string asked = choice.preference ? std::string("Which would you prefer")
                            : wh ? withoutTrailingComma(joinedBetween(left, 0, opening))
                               : led ? withoutTrailingComma(prefix)
                                     : withArticleFor(prefix, alternative) + " " + alternative;
        if (!choice.preference && !wh && !led && !suffix.empty()) asked += " " + suffix;
        choice.alternatives.push_back({capitalized(alternative), alternative, withoutTrailingComma(asked) + "?"});
    }
    return choice;
}

}  // namespace

std::optional<EitherOrQuestion> eitherOrIn(const std::string& question) {
    std::string_view text = question;
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.remove_suffix(1);
    const auto at = text.rfind(" or ");
    if (at == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> left = splitOn(text.substr(0, at), ' ');
    const std::vector<std::string> right = splitOn(text.substr(at + 4), ' ');
    // "..., or not?" asks for a yes or no.
    if (left.empty() || right.empty() || (right.size() == 1 && bareWord(right[0]) == "not")) return std::nullopt;
    // "a table or two", "an hour or so": a rough amount, not a choice.
    static constexpr auto kRoughly = std::to_array<std::string_view>({"two", "three", "so", "more", "less"});
    if (right.size() == 1 && isOneOf(bareWord(right[0]), kRoughly) && left.size() >= 2 &&
        isOneOf(bareWord(left[left.size() - 2]), std::to_array<std::string_view>({"a", "an"}))) {
        return std::nullopt;
    }
    // "two or three books" is a number of books, not a choice between numbers; "200 or 500 copies" is.
    if (isNumber(bareWord(left.back())) && isNumber(bareWord(right[0])) && right.size() >= 2 &&
        roughlyOneNumber(bareWord(left.back()), bareWord(right[0])) &&
        !isOneOf(bareWord(right[1]), kTrailers) && std::islower(static_cast<unsigned char>(right[1][0]))) {
        return std::nullopt;
    }
    const std::string opening = bareWord(left[0]);
    if (!isOneOf(opening, kAuxiliaries) && !isOneOf(opening, kQuestionWords)) {
        // "Football on Thursday at 6 or 7?", "drinks after work thursday or friday?": the two numbers or days are the choice.
        const bool sameKind = (isNumber(bareWord(left.back())) && isNumber(bareWord(right[0]))) ||
                              (isWeekday(bareWord(left.back())) && isWeekday(bareWord(right[0])));
        // "Tuesday or Wednesday evening?": the part of the day is each day's.
        static constexpr auto kPartsOfDay = std::to_array<std::string_view>({"morning", "afternoon", "evening", "night"});
        const bool partOfDay = right.size() == 2 && isWeekday(bareWord(right[0])) && isOneOf(bareWord(right[1]), kPartsOfDay);
        if ((right.size() == 1 || partOfDay) && sameKind && (left.size() > 1 || isNumber(bareWord(left.back())))) {
            const std::string prefix = joinedBetween(left, 0, left.size() - 1);
            const std::string part = partOfDay ? " " + bareWord(right[1]) : "";
            EitherOrQuestion choice;
            for (const std::string& said : {left.back() + part, right[0] + part}) {
                choice.alternatives.push_back({capitalized(said), said, prefix + " " + said + "?"});
            }
            return choice;
        }
        // "7 or 8?", "Pizza or pasta?": the question is the alternatives alone;
        // "tonight" in "pizza or sushi tonight?" is when, for both.
        std::size_t end = 1;
        while (end < right.size() && !isOneOf(bareWord(right[end]), kTrailers)) ++end;
        // "u want pizza or curry?": the clipped "Do you want" is no part of the first alternative.
        static constexpr auto kClipped = std::to_array<std::string_view>({"you", "u", "want", "wanna", "fancy"});
        std::size_t from = 0;
        while (from + 1 < left.size() && isOneOf(bareWord(left[from]), kClipped)) ++from;
        if (left.size() - from > kMaxBareWords || end > kMaxBareWords) return std::nullopt;
        const std::string when = joinedBetween(right, end, right.size());
        EitherOrQuestion choice;
        for (const std::string& said : {joinedBetween(left, from, left.size()), joinedBetween(right, 0, end)}) {
            choice.alternatives.push_back({capitalized(said), said, said + (when.empty() ? "" : " " + when) + "?"});
        }
        return choice;
    }
    if (left.size() < 2) return std::nullopt;
    if (auto titles = titleChoice(left, right)) return titles;
    const std::string next = bareWord(right[0]);
    // "tea, coffee, or juice" is a list, not a second clause after the comma.
    const bool list = std::any_of(left.begin(), left.end() - 1, [](const std::string& w) { return w.ends_with(','); });
    // "in April or May": a capital makes "May" the month, not the auxiliary.
    const bool auxiliaryNext = isOneOf(next, kAuxiliaries) && !std::isupper(static_cast<unsigned char>(right[0][0]));
    const bool clause = isOneOf(opening, kAuxiliaries) &&
                        (auxiliaryNext ||
                         (left.back().ends_with(',') && !list && classOf(next) == 0 &&
                          !std::isupper(static_cast<unsigned char>(right[0][0])) && right.size() >= 2));
    return clause ? clauseChoice(left, right) : phraseChoice(left, right);
}

}  // namespace penloom::platform::rephraser::local
