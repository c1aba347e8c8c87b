// Reading the part an instruction names, and the sentences that belong to it.
#include "platform/rephraser/local/ScopedInstruction.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <unicode/uchar.h>

#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/FactChanges.h"
#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/SpellCheckerPool.h"

namespace penloom::platform::rephraser::local {

namespace {

using Words = std::vector<std::u16string>;

// Splits text into words: runs of letters and digits that may carry straight or curly apostrophes
// after their first character, so "Greta's list, 3 items" gives "greta's", "list", "3", "items".
// Case is kept as given, which assignsADuty relies on when it passes the sentence as written.
Words wordsOf(std::u16string_view lower) {
    Words words;
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && u_isalnum(lower[at]) == 0) ++at;
        // When the skip above reached the end, `end` equals `at` and no empty word is added.
        std::size_t end = at;
        while (end < lower.size() && (u_isalnum(lower[end]) != 0 || lower[end] == u'\'' || lower[end] == u'\u2019')) ++end;
        if (end > at) words.emplace_back(lower.substr(at, end - at));
        // Resuming at `end` lets the skip loop step over the character that stopped the word.
        at = end;
    }
    return words;
}

// Exact, case-sensitive match by linear search, so callers pass words already in lower case.
template <std::size_t N>
bool isOneOf(std::u16string_view word, const std::array<std::u16string_view, N>& set) {
    return std::find(set.begin(), set.end(), word) != set.end();
}

// What a whole text is called: "put it in a table" limits nothing.
constexpr std::array<std::u16string_view, 24> kWholeText = {
    u"it", u"this", u"that", u"text", u"whole", u"thing", u"everything", u"all", u"email", u"e-mail", u"mail",
    u"message", u"letter", u"note", u"notes", u"document", u"report", u"update", u"post", u"memo", u"draft",
    u"page", u"content", u"lot"};

// What a text of rules or advice is made of, and what a reader takes from the
// whole: "a list of rules", "a list of what people need to know" ask for all of it.
constexpr std::array<std::u16string_view, 12> kWholeKinds = {
    u"rules", u"guidelines", u"instructions", u"tips", u"advice", u"dos", u"don'ts", u"know", u"remember",
    u"essentials", u"basics", u"facts"};

// Words that name no part by themselves.
constexpr std::array<std::u16string_view, 58> kNoPart = {
    u"the", u"a", u"an", u"of", u"and", u"or", u"to", u"that", u"which", u"what", u"who", u"whom", u"for", u"from",
    u"on", u"about", u"my", u"our", u"your", u"their", u"his", u"her", u"its", u"this", u"these", u"those", u"all",
    u"any", u"every", u"each", u"main", u"key", u"important", u"relevant", u"bits", u"bit", u"parts", u"part",
    u"section", u"sections", u"things", u"thing", u"stuff", u"details", u"items", u"points", u"info", u"information",
    u"people", u"we", u"they", u"need", u"needed", u"needs", u"have", u"has", u"should", u"must"};

// Any of these in the named part sets `amounts`; inScope then keeps a sentence when it holds an
// amount fact, whatever its words.
constexpr std::array<std::u16string_view, 30> kAmountWords = {
    u"price", u"prices", u"pricing", u"cost", u"costs", u"costing", u"fee", u"fees", u"charge", u"charges", u"money",
    u"payment", u"payments", u"amount", u"amounts", u"budget", u"budgets", u"spend", u"spending", u"bill", u"bills",
    u"expense", u"expenses", u"quote", u"quotes", u"rates", u"salary", u"pay", u"figures", u"finances"};
// These set `times`, so a sentence is kept for a clock-time fact. "when" counts too, so "only when
// we meet" asks for times.
constexpr std::array<std::u16string_view, 8> kTimeWords = {u"time",   u"times",    u"timings",   u"timing",
                                                           u"schedule", u"timetable", u"hours", u"when"};
// These set `dates`, which keeps sentences holding a date fact.
constexpr std::array<std::u16string_view, 6> kDateWords = {u"date", u"dates", u"deadline", u"deadlines", u"days",
                                                           u"calendar"};
// These set `downsides`, which keeps a sentence when findsFault sees a fault word in it.
constexpr std::array<std::u16string_view, 22> kDownsideWords = {
    u"downside", u"downsides", u"con", u"cons", u"drawback", u"drawbacks", u"negative", u"negatives",
    u"problem", u"problems", u"issue", u"issues", u"weakness", u"weaknesses", u"complaint", u"complaints",
    u"risk", u"risks", u"disadvantage", u"disadvantages", u"minuses", u"criticisms"};
// These set `upsides`, which keeps a sentence with a merit word only if it has no fault word.
constexpr std::array<std::u16string_view, 16> kUpsideWords = {
    u"upside", u"upsides", u"pro", u"pros", u"benefit", u"benefits", u"advantage", u"advantages",
    u"positive", u"positives", u"strength", u"strengths", u"plus", u"pluses", u"good", u"merits"};

// These set `duties`, which keeps a sentence when assignsADuty sees someone put to a task.
constexpr std::array<std::u16string_view, 16> kDutyWords = {
    u"action", u"actions", u"step", u"steps", u"job", u"jobs", u"chores", u"duties", u"responsibilities",
    u"assignments", u"follow-ups", u"followups", u"todo", u"to-do", u"todos", u"to-dos"};

// Who is put to a task by name or as a person: "Greta will write", "we'll book".
constexpr std::array<std::u16string_view, 8> kPersons = {u"i", u"we", u"you", u"he", u"she", u"they", u"someone",
                                                         u"everyone"};

// Whether a sentence puts someone to a task: a person before "will",
// "shall" or "must", a "please", or a "need to" or "has to". A question asks
// rather than assigns.
bool assignsADuty(std::u16string_view sentence) {
    // Any question mark anywhere rules the sentence out before any word is looked at.
    if (sentence.find(u'?') != std::u16string_view::npos) return false;
    // Tokens of the sentence as written, so that a capital tells a name; each compared in lower case.
    const Words original = wordsOf(sentence);
    // The lowered copy lines up index for index with `original`, so `original[k - 1]` below is the
    // same token as `words[k - 1]`.
    Words words;
    for (const std::u16string& token : original) words.push_back(lowered(token));
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::u16string& w = words[k];
        // "please", or any word ending in a straight-apostrophe "'ll" ("we'll", "greta'll"), is
        // enough on its own.
        if (w == u"please" || w.ends_with(u"'ll")) return true;
        // "I ask all of you to pack", "we would ask everyone to label".
        if ((w == u"ask" || w == u"asking") && k + 1 < words.size() &&
            std::any_of(words.begin() + static_cast<std::ptrdiff_t>(k + 1),
                        words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), k + 5)),
                        [](const std::u16string& next) { return next == u"you" || next == u"everyone" || next == u"everybody"; })) {
            return true;
        }
        // Needs "to" straight after, so "we need to book" counts and "we need milk" does not.
        if ((w == u"need" || w == u"needs" || w == u"has" || w == u"have") && k + 1 < words.size() && words[k + 1] == u"to") {
            return true;
        }
        // The word before "will" may be a listed person or any token whose first letter is a
        // capital. That includes a sentence's own first word, as in "Greta will write".
        if ((w == u"will" || w == u"shall" || w == u"must") && k > 0 &&
            (isOneOf(words[k - 1], kPersons) || u_isupper(original[k - 1].front()))) {
            return true;
        }
    }
    return false;
}

// Words that find fault or tell of trouble, by word class: negation and
// contrast, faults and failures, comparisons for the worse, and what a
// reviewer or a report holds against something.
constexpr std::array<std::u16string_view, 150> kFaultWords = {
    // negation and contrast
    u"not", u"no", u"never", u"nothing", u"none", u"but", u"however", u"although", u"though", u"unfortunately",
    u"sadly", u"cannot", u"can't", u"won't", u"doesn't", u"don't", u"isn't", u"aren't", u"wasn't", u"weren't",
    u"didn't", u"couldn't", u"wouldn't", u"hasn't", u"haven't", u"lacks", u"lacking", u"lack", u"shortage",
    u"except", u"only", u"barely", u"hardly",
    // faults, damage and failure
    u"problem", u"problems", u"issue", u"issues", u"fault", u"faults", u"faulty", u"broken", u"broke", u"breaks",
    u"cracked", u"crack", u"worn", u"fails", u"failed", u"failure", u"failing", u"bug", u"bugs", u"error",
    u"errors", u"crash", u"crashes", u"crashed", u"leak", u"leaks", u"leaking", u"damage", u"damaged", u"damp",
    u"mould", u"mold", u"rust", u"stuck", u"jams", u"jammed", u"overheats", u"stopped", u"missing", u"lost",
    u"defect", u"defective", u"flaw", u"flawed", u"complaint", u"complaints",
    // delay and cost
    u"late", u"later", u"delay", u"delayed", u"delays", u"slipped", u"slips", u"slip", u"behind", u"overdue",
    u"expensive", u"pricey", u"pricier", u"costly", u"overpriced", u"over",
    // comparisons and qualities for the worse
    u"worse", u"worst", u"louder", u"loud", u"noisy", u"slower", u"slow", u"heavier", u"heavy", u"bulky",
    u"smaller", u"small", u"tiny", u"weaker", u"weak", u"poor", u"poorly", u"bad", u"badly", u"cheaply", u"flimsy",
    u"fragile", u"inconsistent", u"uneven", u"unreliable", u"unstable", u"awkward", u"fiddly", u"difficult",
    u"hard", u"confusing", u"annoying", u"frustrating", u"disappointing", u"disappointed", u"limited",
    u"mediocre", u"struggles", u"struggled", u"risk", u"risks", u"risky", u"concern", u"concerns", u"worry",
    u"downside", u"drawback", u"sluggish", u"cramped", u"uncomfortable", u"dull", u"short", u"shorter"};

// Words that praise or tell of something going well.
constexpr std::array<std::u16string_view, 90> kMeritWords = {
    u"good", u"great", u"best", u"better", u"excellent", u"superb", u"brilliant", u"outstanding", u"handy", u"easy",
    u"easily", u"easier", u"well", u"evenly", u"even", u"nice", u"nicely", u"pleased", u"happy", u"quick", u"quickly",
    u"fast", u"faster", u"quiet", u"quieter", u"quietly", u"cheap", u"cheaper", u"cheapest", u"affordable",
    u"value", u"bargain", u"reliable", u"reliably", u"strong", u"stronger", u"solid", u"sturdy", u"robust",
    u"comfortable", u"clear", u"clearly", u"helpful", u"useful", u"convenient", u"love", u"loved", u"loves",
    u"liked", u"enjoyed", u"impressive", u"impressed", u"smooth", u"smoothly", u"efficient", u"works", u"worked",
    u"worth", u"recommend", u"recommended", u"positive", u"success", u"successful", u"succeeded", u"improved",
    u"improvement", u"benefit", u"benefits", u"saves", u"saved", u"save", u"free", u"generous", u"spacious",
    u"light", u"lighter", u"compact", u"portable", u"durable", u"accurate", u"consistent", u"consistently",
    u"simple", u"intuitive", u"friendly", u"responsive", u"fixed", u"finished", u"done"};

// "recommendations" and "recommend" share "recommend": a word without the
// endings that make its other forms, never shorter than four letters.
std::u16string stemOf(std::u16string_view word) {
    // Endings are tried in this order and the first match wins. For example, "recommendations" (15
    // letters) loses "ations" to give "recommend", while both "prices" and "price" give "pric".
    static constexpr std::u16string_view kEndings[] = {u"ations", u"ation", u"ments", u"ment", u"ings", u"ing",
                                                        u"ions", u"ion", u"ies", u"ied", u"es", u"ed", u"s", u"y", u"e"};
    for (std::u16string_view ending : kEndings) {
        // The size test keeps at least four letters of stem, so "uses" stays "uses".
        if (word.size() >= ending.size() + 4 && word.ends_with(ending)) return std::u16string(word.substr(0, word.size() - ending.size()));
    }
    return std::u16string(word);
}

// Where the part's name ends: "the prices in a table", "only the repairs, as bullets".
std::u16string_view phraseEnd(std::u16string_view lower, std::size_t begin) {
    // Each stop found after `begin` pulls the end in, and `find` returning npos leaves it alone.
    // For "the prices in a table", " in " cuts the phrase to "the prices".
    std::size_t end = lower.size();
    for (std::u16string_view stop : {u" as ", u" in ", u" into ", u" with ", u" please", u",", u";", u".", u" and make",
                                     u" and turn", u" and put", u" on ", u" onto ", u" to a ", u" to bullet"}) {
        end = std::min(end, lower.find(stop, begin));
    }
    return lower.substr(begin, end - begin);
}

// True when any word satisfies `isIn`. It is false for an empty list.
bool hasAnyWord(const Words& words, auto&& isIn) { return std::any_of(words.begin(), words.end(), isIn); }

// "less consistent" finds fault; "costs less than" does not.
bool findsFault(const Words& words) {
    // A single fault word settles it. "less" or "fewer" counts unless "than" follows, and it also
    // counts as the last word.
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (isOneOf(words[k], kFaultWords)) return true;
        if ((words[k] == u"less" || words[k] == u"fewer") && (k + 1 == words.size() || words[k + 1] != u"than")) return true;
    }
    return false;
}

}  // namespace

// Finds where the part's name starts, trims it to a phrase, and rejects phrases that name the
// whole text or a layout. It then marks which kinds of fact or tone the part is made of, falling
// back to word stems only when none is marked.
std::optional<InstructionScope> scopeAsked(std::u16string_view instructions) {
    const std::u16string lower = lowered(instructions);
    std::size_t begin = std::u16string::npos;
    // "only the X", "just the X", "a table of the X", "put the X in a list", "turn the X into bullets".
    for (std::u16string_view lead : {u"only ", u"just ", u"table of ", u"list of ", u"tabulate ", u"list "}) {
        const std::size_t at = lower.find(lead);
        // "list the prices" is a verb; "a list with one line each" names no part.
        const bool verb = lead == u"tabulate " || lead == u"list ";
        if (at != std::u16string::npos && (verb ? at == 0 : at == 0 || u_isalnum(lower[at - 1]) == 0)) {
            begin = at + lead.size();
            break;
        }
    }
    // As a fallback, a leading verb starts the phrase right after itself. "put the prices in a
    // table" gives a phrase starting at "the prices".
    if (begin == std::u16string::npos) {
        for (std::u16string_view verb : {u"put ", u"turn ", u"make ", u"show ", u"pull out ", u"extract ", u"give me ",
                                         u"set out ", u"lay out ", u"format ", u"convert ", u"change "}) {
            if (lower.starts_with(verb)) {
                begin = verb.size();
                break;
            }
        }
    }
    // Instructions without any of these openings name no part.
    if (begin == std::u16string::npos) return std::nullopt;
    // "only the part about offline mode" names offline mode.
    for (std::u16string_view lead : {u"the part about ", u"the parts about ", u"the bit about ", u"the bits about ",
                                     u"the sentences about ", u"the paragraph about ", u"the stuff about "}) {
        // Only one such lead is stripped, so "only the part about offline mode" leaves "offline
        // mode".
        if (std::u16string_view(lower).substr(begin).starts_with(lead)) {
            begin += lead.size();
            break;
        }
    }
    const std::u16string_view phrase = phraseEnd(lower, begin);
    const Words words = wordsOf(phrase);
    // "make a table comparing the vacuums" asks for a layout of the whole, not of a part.
    constexpr std::array<std::u16string_view, 9> kLayouts = {u"table",   u"tables",   u"list",     u"lists",  u"bullet",
                                                             u"bullets", u"numbered", u"bulleted", u"summary"};
    // "put it in a table" gives "it" and "make a table comparing the vacuums" contains "table".
    // Either way, no part is limited.
    if (words.empty() || hasAnyWord(words, [&](const std::u16string& w) { return isOneOf(w, kWholeText) || isOneOf(w, kLayouts) || isOneOf(w, kWholeKinds); })) {
        return std::nullopt;
    }
    InstructionScope scope;
    // The phrase is cut from the original instructions at offsets found in the lowered copy, so it
    // keeps the user's own capitals and relies on lowering keeping each UTF-16 offset.
    scope.phrase = std::u16string(instructions.substr(begin, phrase.size()));
    for (const std::u16string& word : words) {
        // Flags are OR-ed over every word, so "the prices and dates" sets both `amounts` and
        // `dates`.
        scope.section = scope.section || word == u"section" || word == u"sections" || word == u"chapter" || word == u"heading";
        scope.amounts = scope.amounts || isOneOf(word, kAmountWords);
        scope.times = scope.times || isOneOf(word, kTimeWords);
        scope.dates = scope.dates || isOneOf(word, kDateWords);
        scope.downsides = scope.downsides || isOneOf(word, kDownsideWords);
        scope.upsides = scope.upsides || isOneOf(word, kUpsideWords);
        scope.duties = scope.duties || isOneOf(word, kDutyWords);
    }
    // Stems are gathered only when no kind of fact or tone was found. A section flag alone still
    // needs them: "the recommendations section" yields the single stem "recommend", since "the"
    // and "section" are in kNoPart.
    if (!(scope.amounts || scope.times || scope.dates || scope.downsides || scope.upsides || scope.duties)) {
        for (const std::u16string& word : words) {
            // Words under three letters name nothing distinctive.
            if (isOneOf(word, kNoPart) || word.size() < 3) {
                continue;
            }
            scope.stems.push_back(stemOf(word));
        }
        // A phrase of nothing but general words, such as "the main points", limits nothing.
        if (scope.stems.empty()) return std::nullopt;
    }
    return scope;
}

// Stems must be equal. For "the risks and owners" against the heading "Risks", both sides give
// "risk"; words in kNoPart or shorter than three letters in the phrase are skipped.
bool headingNamesPart(const InstructionScope& scope, std::u16string_view heading) {
    const Words asked = wordsOf(lowered(scope.phrase));
    const Words headed = wordsOf(lowered(heading));
    return std::any_of(asked.begin(), asked.end(), [&](const std::u16string& word) {
        if (isOneOf(word, kNoPart) || word.size() < 3) return false;
        const std::u16string stem = stemOf(word);
        return hasAnyWord(headed, [&](const std::u16string& w) { return stemOf(w) == stem; });
    });
}

bool inScope(const InstructionScope& scope, std::u16string_view sentence, std::u16string_view heading) {
    // "the recommendations section", or a part with a heading of its own: what stands under another heading is
    // not in it, whatever it mentions.
    if (scope.hasOwnHeading && heading.empty()) return false;
    // Under a heading, a section or own-heading part is decided by the heading alone. A stem also
    // matches a heading word that starts with it and runs at most six letters longer, so
    // "recommend" matches "recommendations".
    if ((scope.section || scope.hasOwnHeading) && !heading.empty()) {
        return headingNamesPart(scope, heading) ||
               std::any_of(scope.stems.begin(), scope.stems.end(), [&](const std::u16string& stem) {
                   return hasAnyWord(wordsOf(lowered(heading)),
                                     [&](const std::u16string& w) { return w.starts_with(stem) && w.size() <= stem.size() + 6; });
               });
    }
    // Each fact kind asked for keeps a sentence holding at least one fact of that kind.
    if (scope.amounts && !factsIn(sentence, FactKind::amount).empty()) return true;
    if (scope.times && !factsIn(sentence, FactKind::time).empty()) return true;
    if (scope.dates && !factsIn(sentence, FactKind::date).empty()) return true;
    const Words words = wordsOf(lowered(sentence));
    if (scope.downsides && findsFault(words)) return true;
    // "quiet but expensive" has a merit word, but "but" and "expensive" are fault words, so it is
    // not an upside.
    if (scope.upsides && !findsFault(words) && hasAnyWord(words, [](const std::u16string& w) { return isOneOf(w, kMeritWords); })) {
        return true;
    }
    if (scope.duties && assignsADuty(sentence)) return true;
    // Same prefix rule as for headings. When a kind flag was set, `stems` is empty and this always
    // gives false.
    const auto names = [&](const Words& said) {
        return std::any_of(scope.stems.begin(), scope.stems.end(), [&](const std::u16string& stem) {
            return hasAnyWord(said, [&](const std::u16string& w) { return w.starts_with(stem) && w.size() <= stem.size() + 6; });
        });
    };
    // The heading is tried first. An empty heading gives no words, leaving the sentence's own
    // words.
    return names(wordsOf(lowered(heading))) || names(words);
}

// `words` is counted by the caller. One to six words whose last non-blank character is not ".",
// "!", "?" or "," make a heading, so "Next steps:" is one.
bool isHeadingLine(std::u16string_view line, std::size_t words) {
    constexpr std::size_t kMostWords = 6;
    while (!line.empty() && u_isWhitespace(line.back())) line.remove_suffix(1);
    return words > 0 && words <= kMostWords && !line.empty() && line.back() != u'.' && line.back() != u'!' &&
           line.back() != u'?' && line.back() != u',';
}

std::u16string openingDoer(std::u16string_view sentence) {
    std::size_t end = 0;
    while (end < sentence.size() && (u_isalpha(sentence[end]) != 0 || sentence[end] == u'-')) ++end;
    // This needs a leading run of at least two letters or hyphens starting with a capital, then
    // one space, then a lower-case letter: "Nadia will get quotes" passes, and "Nadia, Tom and I"
    // does not.
    if (end < 2 || end + 1 >= sentence.size() || sentence[end] != u' ' || u_isupper(sentence[0]) == 0 ||
        u_islower(sentence[end + 1]) == 0) {
        return {};
    }
    const std::u16string_view word = sentence.substr(0, end);
    // All-capital openers such as "NB" are not taken as names.
    if (std::all_of(word.begin(), word.end(), [](char16_t c) { return u_isupper(c) != 0; })) return {};
    // "Spending so far is ..." opens with a word, not a name.
    const std::string utf8 = basalis::toUtf8(lowered(word));
    // Both checks use the lowered word in UTF-8, so a capitalised word found in the common-word
    // list or accepted by the spell checker is not a name.
    if (commonWordRank(utf8) || SpellCheckerPool::shared().borrow()->isCorrect(utf8)) return {};
    return std::u16string(word);
}

// Builds one row per chosen sentence, with an optional owner column and an optional fact column,
// then puts the header and rule in front of the first row.
std::vector<std::u16string> scopedTableLines(const InstructionScope& scope, const std::vector<std::u16string_view>& sentences,
                                             const std::vector<std::size_t>& chosen,
                                             const std::vector<std::u16string>& owners) {
    // A single fact column serves all three kinds. Amounts take precedence; dates and times share
    // the moment kind.
    const bool byFact = scope.amounts || scope.dates || scope.times;
    const FactKind kind = scope.amounts ? FactKind::amount : FactKind::moment;
    // `owners` is read by row, so when given it needs an entry for each index in `chosen`.
    const bool byOwner = !owners.empty();
    std::vector<std::u16string> lines;
    for (std::size_t row = 0; row < chosen.size(); ++row) {
        const std::size_t k = chosen[row];
        std::u16string line = u"| " + tableCell(sentences[k]) + u" |";
        // An empty owner shows an en dash rather than a blank cell.
        if (byOwner) line += u" " + tableCell(owners[row].empty() ? u"\u2013" : owners[row]) + u" |";
        if (byFact) {
            std::u16string facts;
            // Several facts in one sentence share a cell, joined with ", ", for example "£40,
            // £12".
            for (const FactSpan& fact : factsIn(sentences[k], kind)) {
                if (!facts.empty()) facts += u", ";
                facts += sentences[k].substr(fact.begin, fact.end - fact.begin);
            }
            line += u" " + tableCell(facts.empty() ? u"\u2013" : facts) + u" |";
        }
        lines.push_back(std::move(line));
    }
    // With no rows there is no header either. Otherwise the first string holds three lines, such
    // as "| Point | Owner | Amount |", the rule "| --- | --- | --- |" and the first row.
    if (!lines.empty()) {
        std::u16string names = u"| Point |", rule = u"| --- |";
        if (byOwner) {
            names += u" Owner |";
            rule += u" --- |";
        }
        if (byFact) {
            names += scope.amounts ? u" Amount |" : u" When |";
            rule += u" --- |";
        }
        lines.front().insert(0, names + u"\n" + rule + u"\n");
    }
    return lines;
}

// The phrase is quoted in curly quotes as the user wrote it, in UTF-8.
std::string nothingInScope(const InstructionScope& scope) {
    return "The text says nothing about \u201C" + basalis::toUtf8(scope.phrase) + "\u201D; the text stays as it was.";
}

}  // namespace penloom::platform::rephraser::local
