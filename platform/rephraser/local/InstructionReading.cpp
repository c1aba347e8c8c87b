// Keyword reading of rewrite instructions.
#include "platform/rephraser/local/InstructionReading.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <unordered_set>
#include <utility>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/AskedColumns.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/FactChanges.h"
#include "platform/rephraser/local/HedgeLexicon.h"
#include "platform/rephraser/local/ListSubset.h"
#include "platform/rephraser/local/SpeechActSentence.h"

namespace penloom::platform::rephraser::local {

std::u16string lowered(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c == u'\u2019') c = u'\'';
        else if (!(c >= 0xD800 && c <= 0xDFFF)) c = static_cast<char16_t>(u_tolower(c));
    }
    return out;
}

namespace {

bool isWordCharacter(char16_t c) { return u_isalnum(c) != 0 || c == u'\''; }

// Where `word` (lower case) occurs in `text` (lower case) as whole words, from `from` on.
std::size_t findWhole(std::u16string_view text, std::u16string_view word, std::size_t from) {
    for (std::size_t at = text.find(word, from); at != std::u16string_view::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool endsWord = end >= text.size() || !isWordCharacter(text[end]);
        if (startsWord && endsWord) return at;
    }
    return std::u16string_view::npos;
}

// Whether `text` (lower case) has one of `words` as whole words; a word
// ending in '*' is a stem that matches any word it begins ("translat*").
bool mentionsAny(std::u16string_view text, std::initializer_list<std::u16string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u16string_view word) {
        if (!word.ends_with(u'*')) return findWhole(text, word, 0) != std::u16string_view::npos;
        const std::u16string_view stem = word.substr(0, word.size() - 1);
        for (std::size_t at = text.find(stem); at != std::u16string_view::npos; at = text.find(stem, at + 1)) {
            if (at == 0 || !isWordCharacter(text[at - 1])) return true;
        }
        return false;
    });
}

std::u16string_view trimmedPhrase(std::u16string_view text) {
    constexpr std::u16string_view kEdges = u" \t\n\"'\u201C\u201D\u2018\u2019.!,;:";
    constexpr std::u16string_view kLeads[] = {u"the word ", u"the words ", u"the name ", u"every ", u"all "};
    // Leads may repeat ("all the words"): stripped one after another, in a loop
    // rather than by recursion, as the instructions are the person's text.
    for (bool stripped = true; stripped;) {
        const std::size_t begin = text.find_first_not_of(kEdges);
        if (begin == std::u16string_view::npos) return {};
        const std::size_t end = text.find_last_not_of(kEdges);
        text = text.substr(begin, end - begin + 1);
        stripped = false;
        for (std::u16string_view lead : kLeads) {
            if (lowered(text.substr(0, lead.size())) == lead) {
                text = text.substr(lead.size());
                stripped = true;
                break;
            }
        }
    }
    return text;
}

// "replace X with Y", "replace X by Y", "swap X for Y", "change X to Y",
// "rename X to Y", "use Y instead of X".
std::optional<WordReplacement> replacementIn(std::u16string_view instructions) {
    const std::u16string lower = lowered(instructions);
    const auto take = [&](std::size_t fromBegin, std::size_t fromEnd, std::size_t toBegin,
                          std::size_t toEnd) -> std::optional<WordReplacement> {
        std::u16string_view from = trimmedPhrase(instructions.substr(fromBegin, fromEnd - fromBegin));
        std::u16string_view to = trimmedPhrase(instructions.substr(toBegin, toEnd - toBegin));
        // "replace Tomasz with Zofia everywhere": the scope is no part of the name.
        for (std::u16string_view scope : {u" everywhere", u" throughout the text", u" throughout", u" in the whole text",
                                          u" in the text", u" in the document", u" in all places", u" each time",
                                          u" every time"}) {
            if (to.size() > scope.size() && lowered(to.substr(to.size() - scope.size())) == scope) {
                to = trimmedPhrase(to.substr(0, to.size() - scope.size()));
                break;
            }
        }
        // "replace the Eufy with the Lefant": the text keeps its own article ("The Eufy is").
        for (std::u16string_view article : {u"the ", u"a ", u"an "}) {
            if (from.size() <= article.size() || lowered(from.substr(0, article.size())) != article) continue;
            from.remove_prefix(article.size());
            for (std::u16string_view its : {u"the ", u"a ", u"an "}) {
                if (to.size() > its.size() && lowered(to.substr(0, its.size())) == its) to.remove_prefix(its.size());
            }
            break;
        }
        if (from.empty() || to.empty()) return std::nullopt;
        return WordReplacement{std::u16string(from), std::u16string(to)};
    };
    if (const std::size_t instead = lower.find(u" instead of "); instead != std::u16string::npos) {
        std::size_t begin = 0;
        // "change the deferral to two years instead of one": the new value follows "to".
        if (const std::size_t change = findWhole(lower, u"change", 0); change != std::u16string::npos && change < instead) {
            if (const std::size_t to = lower.rfind(u" to ", instead); to != std::u16string::npos && to > change) {
                return take(instead + 12, lower.size(), to + 4, instead);
            }
        }
        for (std::u16string_view verb : {u"use ", u"say ", u"write ", u"put "}) {
            if (const std::size_t at = findWhole(lower, verb.substr(0, verb.size() - 1), 0); at != std::u16string::npos && at < instead) {
                begin = at + verb.size();
                break;
            }
        }
        return take(instead + 12, lower.size(), begin, instead);
    }
    struct Pattern {
        std::u16string_view verb;
        std::initializer_list<std::u16string_view> links;
    };
    // "change the beta date from 30 May to 2 June": what follows "from" is replaced.
    if (const std::size_t verb = findWhole(lower, u"change", 0); verb != std::u16string::npos) {
        const std::size_t from = lower.find(u" from ", verb);
        const std::size_t to = from == std::u16string::npos ? from : lower.find(u" to ", from + 6);
        if (to != std::u16string::npos) return take(from + 6, to, to + 4, lower.size());
    }
    for (const Pattern& pattern : {Pattern{u"replace", {u" with ", u" by "}}, Pattern{u"swap", {u" for ", u" with "}},
                                   Pattern{u"rename", {u" to ", u" as "}}, Pattern{u"change", {u" to ", u" into "}}}) {
        const std::size_t verb = findWhole(lower, pattern.verb, 0);
        if (verb == std::u16string::npos) continue;
        const std::size_t after = verb + pattern.verb.size();
        for (std::u16string_view link : pattern.links) {
            const std::size_t at = lower.find(link, after);
            if (at != std::u16string::npos) return take(after, at, at + link.size(), lower.size());
        }
    }
    // "say the lesson is on Wednesday not Thursday", "it's at 3pm, not 2pm": the words after "not" are
    // replaced by as many words before it.
    constexpr std::size_t kMostWords = 3;
    for (std::u16string_view link : {u", not ", u" not ", u" rather than "}) {
        const std::size_t at = lower.rfind(link);
        if (at == std::u16string::npos) continue;
        const std::u16string_view replaced = trimmedPhrase(instructions.substr(at + link.size()));
        const auto words = static_cast<std::size_t>(std::count(replaced.begin(), replaced.end(), u' ')) + 1;
        if (replaced.empty() || words > kMostWords) break;
        std::size_t begin = at;
        for (std::size_t k = 0; k < words && begin != std::u16string::npos && begin > 0; ++k) begin = lower.rfind(u' ', begin - 1);
        if (begin == std::u16string::npos || begin == 0) break;
        return take(at + link.size(), lower.size(), begin + 1, at);
    }
    return std::nullopt;
}

constexpr std::array<std::u16string_view, 24> kLanguages = {
    u"french",   u"german",  u"spanish", u"italian",  u"portuguese", u"dutch",   u"polish",  u"swedish",
    u"danish",   u"norwegian", u"finnish", u"greek",  u"turkish",    u"russian", u"ukrainian", u"chinese",
    u"mandarin", u"japanese", u"korean", u"arabic",   u"hindi",      u"hebrew",  u"czech",   u"latin"};

bool asksForTranslation(std::u16string_view lower) {
    if (mentionsAny(lower, {u"translat*"})) return true;
    // "in French", "into German", "to Spanish"; not "polish the text".
    for (std::u16string_view language : kLanguages) {
        for (std::u16string_view link : {u"in ", u"into ", u"to "}) {
            if (findWhole(lower, std::u16string(link) + std::u16string(language), 0) != std::u16string::npos) return true;
        }
    }
    return false;
}

}  // namespace

namespace {

constexpr std::string_view kCannotAdd =
    "The local model cannot add new content to a text; it can make it shorter, change its tone or lay it out as a "
    "list or a table. The text stays as it was.";

// Words that open an instruction of their own after " and " or a comma
// ("change Ben to Benjamin and make it friendlier").
constexpr std::string_view kCannotTell = "The local model could not tell what to change; the text stays as it was.";

constexpr std::u16string_view kClauseVerbs[] = {
    u"make", u"turn", u"fix", u"replace", u"change", u"use", u"remove", u"delete", u"drop", u"cut", u"add",
    u"put", u"write", u"rewrite", u"keep", u"shorten", u"translate", u"correct", u"swap", u"rename", u"leave",
    u"include", u"mention", u"sign", u"start", u"end", u"format", u"tighten", u"simplify", u"take", u"get",
    u"proofread", u"then", u"but", u"also", u"please", u"say", u"tell"};

// Whether the full stop at `stop` in `lower` ends a title or an initial ("Mrs.", "D."), not a sentence.
bool endsAbbreviation(std::u16string_view lower, std::size_t stop) {
    static constexpr std::u16string_view kTitles[] = {u"mr", u"mrs", u"ms", u"dr", u"prof", u"st", u"rev", u"sr", u"jr"};
    std::size_t begin = stop;
    while (begin > 0 && isWordCharacter(lower[begin - 1])) --begin;
    const std::u16string_view word = lower.substr(begin, stop - begin);
    return (word.size() == 1 && u_isalpha(word[0])) || std::ranges::find(kTitles, word) != std::end(kTitles);
}

// The clauses of `instructions` (lower case), as ranges.
std::vector<std::pair<std::size_t, std::size_t>> clausesOf(std::u16string_view lower) {
    std::vector<std::pair<std::size_t, std::size_t>> clauses;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < lower.size(); ++at) {
        std::size_t next = std::u16string_view::npos;
        // "fix the capitals but keep it casual": what follows "but" is a clause of its own, most often a
        // constraint, never a part of the thing named before it.
        for (std::u16string_view separator : {u", and ", u" and ", u", but ", u" but ", u", ", u"; ", u". "}) {
            if (lower.substr(at, separator.size()) != separator) continue;
            if (separator == u". " && endsAbbreviation(lower, at)) break;
            const std::size_t after = at + separator.size();
            std::size_t wordEnd = after;
            while (wordEnd < lower.size() && isWordCharacter(lower[wordEnd])) ++wordEnd;
            const std::u16string_view word = lower.substr(after, wordEnd - after);
            if (separator == u"; " || separator == u". " || separator.ends_with(u"but ") ||
                std::find(std::begin(kClauseVerbs), std::end(kClauseVerbs), word) != std::end(kClauseVerbs)) {
                next = after;
            }
            break;
        }
        if (next == std::u16string_view::npos) continue;
        clauses.emplace_back(begin, at);
        begin = next;
        at = next - 1;
    }
    clauses.emplace_back(begin, lower.size());
    return clauses;
}

// "remove the part about the dashboard", "leave out the bit on pricing": the topic, if the clause asks that.
std::optional<std::u16string_view> removedTopicIn(std::u16string_view clause, std::u16string_view lower) {
    if (!mentionsAny(lower, {u"remove", u"delete", u"drop", u"cut", u"leave out", u"take out", u"get rid of", u"omit"})) {
        return std::nullopt;
    }
    for (std::u16string_view link : {u" about ", u" mentioning ", u" regarding ", u" mention of "}) {
        const std::size_t at = lower.find(link);
        if (at == std::u16string_view::npos) continue;
        const std::u16string_view topic = trimmedPhrase(clause.substr(at + link.size()));
        if (!topic.empty()) return topic;
    }
    // "remove the budget line", "drop the parking bit": the words between the article and the unit name its
    // topic. "cut it down to one paragraph" names a length, and "the last paragraph" a place: neither a topic.
    static constexpr std::u16string_view kLeads[] = {u"remove the ", u"delete the ", u"drop the ", u"cut the ",
                                                     u"take out the ", u"get rid of the ", u"leave out the ",
                                                     u"omit the ", u"lose the "};
    static constexpr std::u16string_view kUnits[] = {u" line", u" lines", u" sentence", u" sentences", u" paragraph",
                                                     u" paragraphs", u" bit", u" part", u" section", u" bullet",
                                                     u" point", u" note", u" stuff"};
    static constexpr std::u16string_view kPlaces[] = {u"first", u"last", u"second", u"third", u"final", u"opening",
                                                      u"closing", u"top", u"bottom", u"next", u"whole", u"other"};
    const std::u16string_view bare = trimmedPhrase(lower);
    const auto lead = std::find_if(std::begin(kLeads), std::end(kLeads), [&](std::u16string_view l) { return bare.starts_with(l); });
    const auto unit = std::find_if(std::begin(kUnits), std::end(kUnits), [&](std::u16string_view u) { return bare.ends_with(u); });
    if (lead == std::end(kLeads) || unit == std::end(kUnits) || lead->size() + unit->size() >= bare.size()) return std::nullopt;
    const std::size_t begin = lead->size(), end = bare.size() - unit->size();
    const std::u16string_view named = bare.substr(begin, end - begin);
    if (std::any_of(std::begin(kPlaces), std::end(kPlaces), [&](std::u16string_view place) { return findWhole(named, place, 0) != std::u16string_view::npos; })) {
        return std::nullopt;
    }
    return clause.substr(static_cast<std::size_t>(bare.data() - lower.data()) + begin, end - begin);
}

}  // namespace

std::vector<std::u16string> topicWords(std::u16string_view topic) {
    static constexpr std::u16string_view kSmall[] = {u"the", u"a", u"an", u"of", u"our", u"my", u"his", u"her",
                                                     u"their", u"your", u"its", u"this", u"that"};
    std::vector<std::u16string> words;
    const std::u16string lower = lowered(topic);
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && !isWordCharacter(lower[at])) ++at;
        std::size_t end = at;
        while (end < lower.size() && isWordCharacter(lower[end])) ++end;
        const std::u16string word = lower.substr(at, end - at);
        if (!word.empty() && std::find(std::begin(kSmall), std::end(kSmall), word) == std::end(kSmall)) {
            words.push_back(word);
        }
        at = end;
    }
    return words;
}

namespace {

// The forms of a lower-case word a text may use for it: "fix" as "fixes",
// "fixed" or "fixing", "fixing" as "fix", "charge" as "charged". An ending
// comes off only where at least three letters stay ("bus" stays whole), and
// "es" only after a hissing sound, so "notes" never stands for "not".
std::vector<std::u16string> wordForms(std::u16string_view word) {
    constexpr std::size_t kShortestBase = 3;
    std::vector<std::u16string> bases{std::u16string(word)};
    const auto cut = [&](std::u16string_view ending) {
        if (word.size() < ending.size() + kShortestBase || !word.ends_with(ending)) return;
        const std::u16string base(word.substr(0, word.size() - ending.size()));
        if (ending == u"es" && !(base.ends_with(u's') || base.ends_with(u'x') || base.ends_with(u'z') ||
                                 base.ends_with(u"ch") || base.ends_with(u"sh"))) {
            return;
        }
        bases.push_back(base);
        if (ending == u"ed" || ending == u"ing") bases.push_back(base + u"e");
        if (ending == u"ies" || ending == u"ied") bases.back() += u"y";
    };
    for (const std::u16string_view ending : {u"'s", u"s", u"es", u"ies", u"ed", u"ied", u"ing"}) cut(ending);
    std::vector<std::u16string> forms;
    for (const std::u16string& base : bases) {
        for (const std::u16string_view ending : {u"", u"'s", u"s", u"es", u"ed", u"d", u"ing"}) {
            forms.push_back(base + std::u16string(ending));
        }
        if (base.ends_with(u'e')) {
            const std::u16string stem = base.substr(0, base.size() - 1);
            forms.push_back(stem + u"ing");
        }
        if (base.ends_with(u'y')) {
            const std::u16string stem = base.substr(0, base.size() - 1);
            forms.push_back(stem + u"ies");
            forms.push_back(stem + u"ied");
        }
    }
    return forms;
}

Refusal cannot(RephraserErrorCode code, std::string message) { return Refusal{code, std::move(message)}; }

constexpr std::u16string_view kRemovalVerbs[] = {u"remove ",   u"delete ",  u"drop ", u"cut ",      u"take out ",
                                                  u"get rid of ", u"lose ", u"strip ", u"leave out ", u"omit "};

bool isEmojiItem(std::u16string_view item) {
    return mentionsAny(item, {u"emoji*", u"emoticon*", u"smiley*"});
}

bool isHedgeItem(std::u16string_view item) {
    return mentionsAny(item, {u"hedg*", u"waffle", u"filler", u"padding", u"qualifiers", u"softeners"});
}

// "remove the emoji and the lol": each thing named is the emoji, the hedging
// or words of the text; false when one of them is none of these.
bool readRemovals(std::u16string_view clause, std::u16string_view lower, std::u16string_view text,
                  InstructionReading& reading) {
    const auto verb = std::find_if(std::begin(kRemovalVerbs), std::end(kRemovalVerbs),
                                   [&](std::u16string_view v) { return lower.starts_with(v); });
    if (verb == std::end(kRemovalVerbs)) return false;
    InstructionReading removals;
    const std::u16string lowerText = lowered(text);
    std::size_t begin = verb->size();
    while (begin < clause.size()) {
        std::size_t end = clause.size(), next = clause.size();
        for (std::u16string_view separator : {u", and ", u" and ", u", ", u" & "}) {
            const std::size_t at = lower.find(separator, begin);
            if (at < end) {
                end = at;
                next = at + separator.size();
            }
        }
        std::u16string_view item = trimmedPhrase(clause.substr(begin, end - begin));
        for (std::u16string_view lead : {u"the ", u"any ", u"those ", u"these "}) {
            if (lowered(item.substr(0, lead.size())) == lead) item = item.substr(lead.size());
        }
        const std::u16string lowerItem = lowered(item);
        // "cut the intro" asks for a part of the text to go, not for a word.
        if (item.empty() || mentionsAny(lowerItem, {u"intro*", u"ending", u"conclusion", u"paragraph*", u"sentence*",
                                                    u"section*", u"line*", u"part*", u"bit", u"greeting*",
                                                    u"sign-off", u"signature"})) {
            return false;
        }
        if (isEmojiItem(lowerItem)) {
            removals.removesEmoji = true;
        } else if (isHedgeItem(lowerItem)) {
            removals.cutsHedges = true;
            removals.restyles = true;
            removals.type = RewriteType::concise;
        } else if (findWhole(lowerText, lowerItem, 0) != std::u16string::npos) {
            removals.replacements.push_back({std::u16string(item), {}});
        } else {
            return false;
        }
        begin = next;
    }
    reading = std::move(removals);
    return true;
}

// "replace Pedalway Ltd with Cyclora Ltd" also replaces the short form
// "Pedalway" the text uses after it introduces the company.
bool addCompanyShortForm(const WordReplacement& replacement, std::u16string_view text, std::vector<WordReplacement>& out) {
    static constexpr std::u16string_view kSuffixes[] = {u" ltd", u" ltd.", u" limited", u" plc", u" inc", u" inc.",
                                                        u" llc", u" gmbh", u" ag", u" co.", u" s.a.", u" oy", u" ab",
                                                        u" bv", u" sarl", u" & co"};
    const std::u16string from = lowered(replacement.from), to = lowered(replacement.to);
    for (std::u16string_view suffix : kSuffixes) {
        if (!from.ends_with(suffix) || from.size() == suffix.size()) continue;
        const std::u16string shortFrom = replacement.from.substr(0, from.size() - suffix.size());
        const std::u16string shortTo =
            to.ends_with(suffix) ? replacement.to.substr(0, to.size() - suffix.size()) : replacement.to;
        if (findWhole(lowered(text), lowered(shortFrom), 0) != std::u16string::npos) out.push_back({shortFrom, shortTo});
        return true;
    }
    return false;
}

std::vector<std::u16string_view> spaceSeparated(std::u16string_view words) {
    std::vector<std::u16string_view> out;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = std::min(words.find(u' ', at), words.size());
        if (end > at) out.push_back(words.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool isCapitalized(std::u16string_view word) { return !word.empty() && u_isupper(word.front()); }

// A name of several words is called by part of it once introduced: a
// company or a product by its first word ("Caldwell Builders" is then
// "Caldwell", "the Kettlebrook"), a model by its code ("the KB-200"), a
// person by a first name ("Owen") or, after a title, by the surname
// ("Mrs Patel" is then "Patel"). Each short form the text uses goes with
// the matching part of the new name, or with the whole new name where the
// two differ in shape.
void addShortForm(const WordReplacement& replacement, std::u16string_view text, std::vector<WordReplacement>& out) {
    if (addCompanyShortForm(replacement, text, out)) return;
    static constexpr std::u16string_view kTitles[] = {u"mr", u"mrs", u"ms", u"miss", u"dr", u"prof", u"mr.", u"mrs.",
                                                      u"ms.", u"dr.", u"sir", u"dame", u"professor"};
    const std::vector<std::u16string_view> from = spaceSeparated(replacement.from), to = spaceSeparated(replacement.to);
    if (from.size() < 2 || !std::all_of(from.begin(), from.end(), [](std::u16string_view w) {
            return isCapitalized(w) || std::any_of(w.begin(), w.end(), [](char16_t c) { return u_isdigit(c); });
        })) {
        return;
    }
    const auto isTitle = [](std::u16string_view word) {
        return std::find(std::begin(kTitles), std::end(kTitles), lowered(word)) != std::end(kTitles);
    };
    const bool sameShape = to.size() == from.size() && std::all_of(to.begin(), to.end(), isCapitalized);
    const std::u16string lowerText = lowered(text);
    const auto add = [&](std::size_t part) {
        const std::u16string_view word = from[part];
        const std::string utf8 = basalis::toUtf8(lowered(word));
        // A common word is no name on its own: "Price" alone is most often a price.
        if (word.size() < 3 || commonWordRank(utf8).has_value()) return;
        if (findWhole(lowerText, lowered(word), 0) == std::u16string::npos) return;
        const bool titled = isTitle(to.front());
        std::u16string_view into = replacement.to;
        if (sameShape) into = to[part];
        else if (titled && part + 1 == from.size() && to.size() >= 2) into = to.back();
        out.push_back({std::u16string(word), std::u16string(into), true});
    };
    if (isTitle(from.front())) {
        if (from.size() == 2) add(1);
        return;
    }
    add(0);
    if (std::any_of(from.back().begin(), from.back().end(), [](char16_t c) { return u_isdigit(c); })) add(from.size() - 1);
}

// A change of a fact the text states, as the replacement of the words that
// state it; a date changed is changed wherever the text names it again.
std::vector<WordReplacement> factReplacements(const FactChange& change, std::u16string_view text) {
    const std::optional<FactSpan> span = factSpanIn(text, change);
    if (!span) return {};
    std::u16string_view from = text.substr(span->begin, span->end - span->begin);
    std::u16string to = change.value;
    // "around 10" and "212 households" carry a neighbour, so that the bare number is not replaced elsewhere.
    if (change.kind == FactKind::time || change.kind == FactKind::number) {
        std::size_t begin = span->begin, end = span->end;
        if (change.kind == FactKind::number) {
            while (end < text.size() && text[end] == u' ') ++end;
            while (end < text.size() && isWordCharacter(text[end])) ++end;
            to += text.substr(span->end, end - span->end);
        } else if (std::all_of(from.begin(), from.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
            while (begin > 0 && text[begin - 1] == u' ') --begin;
            while (begin > 0 && isWordCharacter(text[begin - 1])) --begin;
            to.insert(0, text.substr(begin, span->begin - begin));
        }
        from = text.substr(begin, end - begin);
    }
    std::vector<WordReplacement> out{{std::u16string(from), to}};
    if (change.kind != FactKind::date && change.kind != FactKind::moment) return out;
    // "the open meeting on Tuesday 11 February at 7 pm ... see you on 11 February": the later mention moves too.
    const std::vector<FactSpan> oldDates = factsIn(from, FactKind::date), newDates = factsIn(to, FactKind::date);
    if (oldDates.empty() || newDates.empty()) return out;
    const std::u16string_view oldDay = from.substr(oldDates[0].begin, oldDates[0].end - oldDates[0].begin);
    const std::u16string_view newDay = std::u16string_view(to).substr(newDates[0].begin, newDates[0].end - newDates[0].begin);
    if (oldDay.size() != from.size()) out.push_back({std::u16string(oldDay), std::u16string(newDay)});
    // Without its weekday: "Tuesday 11 February" is "11 February" later on.
    const auto afterWeekday = [](std::u16string_view day) -> std::u16string_view {
        const std::size_t space = day.find(u' ');
        if (space == std::u16string_view::npos || !lowered(day.substr(0, space)).ends_with(u"day")) return {};
        return day.substr(space + 1);
    };
    const std::u16string_view oldRest = afterWeekday(oldDay), newRest = afterWeekday(newDay);
    if (!oldRest.empty() && !newRest.empty() && factKindOf(oldRest) == FactKind::date) {
        out.push_back({std::u16string(oldRest), std::u16string(newRest)});
    }
    return out;
}

constexpr std::string_view kFactKindNames[] = {"date", "time", "amount", "number", "date"};

// "replace Greta with Gréta and Ines with Inés", "change the date of X to Y and
// the number of Z to W": the parts after the first take its verb.
std::vector<std::u16string> sharedVerbParts(std::u16string_view clause) {
    const std::u16string lower = lowered(clause);
    const std::size_t verbEnd = lower.find(u' ');
    std::vector<std::u16string> parts;
    if (verbEnd == std::u16string::npos) return parts;
    const std::u16string verb(clause.substr(0, verbEnd + 1));
    std::size_t begin = 0;
    for (std::size_t at = lower.find(u" and ", 0);; at = lower.find(u" and ", at + 1)) {
        const std::size_t end = at == std::u16string::npos ? clause.size() : at;
        std::u16string part(trimmedPhrase(clause.substr(begin, end - begin)));
        if (!parts.empty()) part.insert(0, verb);
        parts.push_back(std::move(part));
        if (at == std::u16string::npos) break;
        begin = at + 5;
    }
    return parts;
}

InstructionReading readWhole(std::u16string_view clause, std::u16string_view lower, std::u16string_view text);

// "add my phone number 07700 900218 at the end", "include my email sam@example.com": the writer's own
// detail, from `at` (past the verb) on, as a sentence ("My phone number is 07700 900218."). The detail
// is the first word with a figure or an "@" and what follows it up to where it is to go.
std::optional<std::u16string> ownDetailIn(std::u16string_view clause, std::u16string_view lower, std::size_t at) {
    constexpr std::size_t kMostLabelWords = 4;
    static constexpr std::u16string_view kPlaces[] = {u" at the ", u" to the ", u" in the ", u" below", u" under ",
                                                      u" after ", u" before ", u" above", u" on the "};
    if (lower.substr(at, 3) != u"my ") return std::nullopt;
    const std::size_t labelBegin = at + 3;
    std::size_t value = labelBegin;
    std::size_t words = 0;
    while (value < lower.size()) {
        const std::size_t end = std::min(lower.find(u' ', value), lower.size());
        const std::u16string_view word = lower.substr(value, end - value);
        if (std::any_of(word.begin(), word.end(), [](char16_t c) { return u_isdigit(c) || c == u'@' || c == u'+'; })) break;
        if (++words > kMostLabelWords) return std::nullopt;
        value = end + 1;
    }
    if (words == 0 || value >= lower.size()) return std::nullopt;
    std::size_t valueEnd = lower.size();
    for (std::u16string_view place : kPlaces) valueEnd = std::min(valueEnd, lower.find(place, value));
    constexpr std::u16string_view kEdges = u" \t\n\"'\u201C\u201D\u2018\u2019.;:,";
    std::u16string_view detail = clause.substr(value, valueEnd - value);
    detail = detail.substr(0, detail.find_last_not_of(kEdges) + 1);
    if (detail.empty()) return std::nullopt;
    std::u16string_view label = clause.substr(labelBegin, value - 1 - labelBegin);
    while (!label.empty() && (label.back() == u',' || label.back() == u':')) label.remove_suffix(1);
    return u"My " + std::u16string(label) + u" is " + std::u16string(detail) + u".";
}

// "add a line saying the key is with Imran", "add a sentence that new members
// are welcome", "mention that the hall is closed", "say we'll be late": the
// person's own words, as a sentence. Nothing for "add more detail", which
// would need words of the engine's own.
std::optional<std::u16string> addedSentenceIn(std::u16string_view clause, std::u16string_view lower,
                                              std::u16string_view text) {
    // Verbs that put words in, and verbs of saying, whose object is what is said.
    static constexpr std::u16string_view kPutting[] = {u"add ", u"also add ", u"please add ", u"include ", u"insert ",
                                                       u"put in "};
    static constexpr std::u16string_view kSaying[] = {u"mention ", u"say ", u"also say ", u"tell them ", u"tell him ",
                                                      u"tell her ", u"let them know "};
    static constexpr std::u16string_view kLinks[] = {u"saying that ", u"saying ", u"that says ", u"which says ",
                                                     u"to say that ", u"to say ", u"stating that ", u"stating ",
                                                     u"explaining that ", u"mentioning that ", u"that "};
    const auto startsWith = [&](std::u16string_view lead) { return lower.starts_with(lead); };
    const auto putting = std::find_if(std::begin(kPutting), std::end(kPutting), startsWith);
    const auto saying = std::find_if(std::begin(kSaying), std::end(kSaying), startsWith);
    std::size_t begin = std::u16string_view::npos;
    if (saying != std::end(kSaying)) {
        // "say that we're late", "tell them we're late"; not "say it more politely" or "tell them about the venue".
        const std::u16string_view rest = lower.substr(saying->size());
        // "say I can do Thursday instead": a clause whose subject is a person says what to write.
        static constexpr std::u16string_view kSubjects[] = {u"i ", u"i'm ", u"i'll ", u"i've ", u"i\u2019m ", u"i\u2019ll ",
                                                            u"we ", u"we're ", u"we'll ", u"we\u2019re ", u"we\u2019ll ",
                                                            u"he ", u"she ", u"they "};
        const bool subjectFirst = std::ranges::any_of(kSubjects, [&](std::u16string_view s) { return rest.starts_with(s); });
        if (rest.starts_with(u"that ")) begin = saying->size() + 5;
        else if (saying->starts_with(u"tell") || saying->starts_with(u"let") || subjectFirst) begin = saying->size();
        if (rest.starts_with(u"about ") || rest.starts_with(u"it ") || rest.starts_with(u"this ")) return std::nullopt;
    } else if (putting != std::end(kPutting)) {
        // "add a sentence thanking Elena for ...": the act is named in a word or four after the verb, before any
        // "that" inside what it is about.
        static constexpr std::u16string_view kActs[] = {u"thanking ", u"asking ", u"reminding ", u"telling ",
                                                        u"apologising ", u"apologizing ", u"congratulating "};
        if (std::optional<std::u16string> detail = ownDetailIn(clause, lower, putting->size())) return detail;
        constexpr std::size_t kMostWordsBefore = 4;
        std::size_t at = putting->size();
        for (std::size_t word = 0; word <= kMostWordsBefore && at < lower.size(); ++word) {
            const std::u16string_view rest = std::u16string_view(lower).substr(at);
            if (std::any_of(std::begin(kActs), std::end(kActs), [&](std::u16string_view act) { return rest.starts_with(act); })) {
                return speechActSentence(clause.substr(at), text);
            }
            const std::size_t space = lower.find(u' ', at);
            if (space == std::u16string_view::npos) break;
            at = space + 1;
        }
        // "add that ...", or "add a line saying ...": the words follow the link.
        for (std::u16string_view link : kLinks) {
            const std::size_t at = lower.find(u" " + std::u16string(link), putting->size() - 1);
            if (at == std::u16string_view::npos) continue;
            begin = at + 1 + link.size();
            break;
        }
    }
    if (begin == std::u16string_view::npos) return std::nullopt;
    constexpr std::u16string_view kEdges = u" \t\n\"'\u201C\u201D\u2018\u2019.;:";
    std::u16string_view words = clause.substr(begin);
    words.remove_prefix(std::min(words.size(), words.find_first_not_of(kEdges)));
    words = words.substr(0, words.find_last_not_of(kEdges) + 1);
    constexpr std::size_t kFewestWords = 2;
    if (words.empty() || static_cast<std::size_t>(std::count(words.begin(), words.end(), u' ')) + 1 < kFewestWords) {
        return std::nullopt;
    }
    std::u16string sentence(words);
    sentence[0] = static_cast<char16_t>(u_toupper(sentence[0]));
    if (sentence.back() != u'?' && sentence.back() != u'!') sentence.push_back(u'.');
    return sentence;
}

// Whom "add a greeting to Mr Lowe" or "greet Ana" names: capitalised words
// only, so "a greeting to the top" names no one.
std::u16string greetingNameIn(std::u16string_view clause, std::u16string_view lower) {
    constexpr std::size_t kMostNameWords = 4;
    std::size_t begin = std::u16string_view::npos;
    for (std::u16string_view link : {u"greeting to ", u"greeting for ", u"salutation to ", u"greet "}) {
        if (const std::size_t at = lower.find(link); at != std::u16string_view::npos) {
            begin = at + link.size();
            break;
        }
    }
    if (begin == std::u16string_view::npos) return {};
    const std::u16string_view name = trimmedPhrase(clause.substr(begin));
    const std::vector<std::u16string_view> words = spaceSeparated(name);
    if (words.empty() || words.size() > kMostNameWords || !std::all_of(words.begin(), words.end(), isCapitalized)) return {};
    return std::u16string(name);
}

// "write it as a short email to Declan", "send this as a letter to Mrs Hale": whom the text is to be a
// letter to, the name as written (empty for "to the members", who are no one by name); nothing when the
// clause asks for no letter.
std::optional<std::u16string> letterRecipientIn(std::u16string_view clause, std::u16string_view lower) {
    constexpr std::size_t kMostNameWords = 3;
    static constexpr std::u16string_view kVerbs[] = {u"write ", u"rewrite ", u"turn ", u"make ", u"put ", u"send ",
                                                     u"redo ", u"format "};
    static constexpr std::u16string_view kForms[] = {u" email to ", u" e-mail to ", u" letter to ", u" message to ",
                                                     u" note to ", u" mail to "};
    if (std::ranges::none_of(kVerbs, [&](std::u16string_view verb) { return lower.starts_with(verb); })) return std::nullopt;
    // A text message is signed off by no "Best regards".
    if (findWhole(lower, u"text", 0) != std::u16string_view::npos) return std::nullopt;
    std::size_t begin = std::u16string_view::npos;
    for (std::u16string_view form : kForms) {
        if (const std::size_t at = lower.find(form); at != std::u16string_view::npos) {
            begin = at + form.size();
            break;
        }
    }
    if (begin == std::u16string_view::npos) return std::nullopt;
    // The capitalised words that follow, up to a comma or a stop ("to Farid, who missed it").
    std::size_t end = begin;
    for (std::size_t words = 0, at = begin; words < kMostNameWords && at < clause.size() && u_isupper(clause[at]); ++words) {
        std::size_t wordEnd = clause.find(u' ', at);
        if (wordEnd == std::u16string_view::npos) wordEnd = clause.size();
        end = wordEnd;
        if (u_ispunct(clause[wordEnd - 1]) && clause[wordEnd - 1] != u'.') break;
        at = wordEnd + 1;
    }
    std::u16string_view name = clause.substr(begin, end - begin);
    while (!name.empty() && u_ispunct(name.back())) name.remove_suffix(1);
    // "to Becky's manager" names whose manager, not whom to greet.
    if (lowered(name).ends_with(u"'s") || lowered(name).ends_with(u"s'")) return std::u16string();
    return std::u16string(name);
}

// How many items or points the instructions ask for: "in five bullets", "the 3 main points", "top 5".
std::optional<std::size_t> countAsked(std::u16string_view lower) {
    static constexpr std::u16string_view kNumbers[] = {u"one", u"two",   u"three", u"four", u"five", u"six",
                                                       u"seven", u"eight", u"nine", u"ten", u"eleven", u"twelve"};
    static constexpr std::u16string_view kUnits[] = {u"bullet", u"bullets", u"point", u"points", u"item", u"items",
                                                     u"line", u"lines", u"takeaways", u"highlights", u"things",
                                                     u"steps", u"sentences", u"reasons", u"risks", u"actions"};
    constexpr std::size_t kMostWordsBetween = 2;
    std::vector<std::u16string_view> words;
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && !isWordCharacter(lower[at])) ++at;
        std::size_t end = at;
        while (end < lower.size() && isWordCharacter(lower[end])) ++end;
        if (end > at) words.push_back(lower.substr(at, end - at));
        at = end;
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::optional<std::size_t> number;
        if (const auto named = std::find(std::begin(kNumbers), std::end(kNumbers), words[k]); named != std::end(kNumbers)) {
            number = static_cast<std::size_t>(named - std::begin(kNumbers)) + 1;
        } else if (words[k].size() <= 2 && std::all_of(words[k].begin(), words[k].end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
            number = static_cast<std::size_t>(std::stoi(basalis::toUtf8(words[k])));
        }
        // "One line each" says how long an item is, not how many there are.
        if (!number || *number < 2) continue;
        if (k > 0 && words[k - 1] == u"top") return number;
        for (std::size_t j = k + 1; j < words.size() && j <= k + 1 + kMostWordsBetween; ++j) {
            if (std::find(std::begin(kUnits), std::end(kUnits), words[j]) == std::end(kUnits)) continue;
            const bool each = j + 1 < words.size() && (words[j + 1] == u"each" || words[j + 1] == u"per" || words[j + 1] == u"apiece");
            if (!each) return number;
        }
    }
    return std::nullopt;
}

// "under 40 words", "no more than fifty words", "a 100-word version": the most words the result may have.
// "At least 200 words" and "over 50 words" ask for a longer text, which is no limit.
std::optional<std::size_t> wordsAsked(std::u16string_view lower) {
    static constexpr std::u16string_view kTens[] = {u"ten", u"twenty", u"thirty", u"forty", u"fifty",
                                                    u"sixty", u"seventy", u"eighty", u"ninety"};
    constexpr std::size_t kFewestWords = 5, kMostDigits = 4;
    for (std::size_t at = lower.find(u"word"); at != std::u16string_view::npos; at = lower.find(u"word", at + 1)) {
        const bool unit = lower.substr(at).starts_with(u"words") || (at > 0 && lower[at - 1] == u'-');
        if (!unit || at < 2 || (lower[at - 1] != u' ' && lower[at - 1] != u'-')) continue;
        std::size_t begin = at - 1;
        while (begin > 0 && isWordCharacter(lower[begin - 1])) --begin;
        const std::u16string_view number = lower.substr(begin, at - 1 - begin);
        std::optional<std::size_t> words;
        if (!number.empty() && number.size() <= kMostDigits && std::ranges::all_of(number, [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
            words = static_cast<std::size_t>(std::stoi(basalis::toUtf8(number)));
        } else if (const auto ten = std::ranges::find(kTens, number); ten != std::end(kTens)) {
            words = 10 * (static_cast<std::size_t>(ten - std::begin(kTens)) + 1);
        } else if (number == u"hundred") {
            words = 100;
        }
        if (!words || *words < kFewestWords) continue;
        const std::u16string_view before = lower.substr(0, begin);
        const bool atMost = before.ends_with(u"no more than ") || before.ends_with(u"not more than ");
        if (before.ends_with(u"at least ") || (before.ends_with(u"more than ") && !atMost) || before.ends_with(u"over ") ||
            before.ends_with(u"above ") || before.ends_with(u"minimum of ") || before.ends_with(u"min ")) {
            continue;
        }
        // "one sentence of 20 words each" says how long a part is, not the whole.
        const std::u16string_view after = lower.substr(at + 4);
        if (after.starts_with(u"s each") || after.starts_with(u"s per") || after.starts_with(u" each")) continue;
        return words;
    }
    return std::nullopt;
}

// "shorter" keeps about this share of a text's words, in hundredths; "a bit shorter" more, "much shorter" less.
std::size_t shareKeptByShortening(std::u16string_view lower) {
    constexpr std::size_t kSlightly = 85, kPlainly = 70, kMuch = 50;
    if (mentionsAny(lower, {u"a bit", u"a little", u"slightly", u"a touch", u"somewhat", u"tad"})) return kSlightly;
    if (mentionsAny(lower, {u"much", u"a lot", u"lots", u"way", u"far", u"drastically", u"heavily", u"half", u"radically",
                            u"significantly", u"massively", u"really", u"very"})) {
        return kMuch;
    }
    return kPlainly;
}

// "in one sentence", "down to 3 sentences": how many sentences of prose are asked.
std::optional<std::size_t> sentencesAsked(std::u16string_view lower) {
    static constexpr std::u16string_view kNumbers[] = {u"one", u"two", u"three", u"four", u"five", u"six"};
    static constexpr std::u16string_view kDigits[] = {u"1", u"2", u"3", u"4", u"5", u"6"};
    for (std::size_t k = 0; k < std::size(kNumbers); ++k) {
        for (const std::u16string_view number : {kNumbers[k], kDigits[k]}) {
            // "a two-sentence summary" as well as "in two sentences".
            for (const std::u16string_view unit : {u" sentence", u" sentences", u" short sentences", u" simple sentences",
                                                   u" short sentence", u" simple sentence", u"-sentence"}) {
                const std::u16string phrase = std::u16string(number) + std::u16string(unit);
                const std::size_t at = findWhole(lower, phrase, 0);
                if (at == std::u16string_view::npos) continue;
                // "one sentence each" says how long something is, not how long the whole.
                const std::u16string_view after = lower.substr(at + phrase.size());
                if (after.starts_with(u" each") || after.starts_with(u" per")) continue;
                return k + 1;
            }
        }
    }
    // "a short paragraph for the newsletter", "a one-paragraph press release": a paragraph is a few of the
    // sentences that matter. "Add a paragraph about ..." asks for words the text does not have.
    constexpr std::size_t kSentencesInAParagraph = 4, kSentencesInAShortParagraph = 3;
    if (mentionsAny(lower, {u"a paragraph", u"one paragraph", u"one-paragraph", u"a single paragraph", u"a short paragraph",
                            u"press release", u"blurb"}) &&
        !mentionsAny(lower, {u"add", u"include", u"insert", u"each", u"every"})) {
        return mentionsAny(lower, {u"short", u"brief", u"quick"}) ? kSentencesInAShortParagraph : kSentencesInAParagraph;
    }
    return std::nullopt;
}

// What one clause of the instructions asks.
InstructionReading readClause(std::u16string_view clause, std::u16string_view text) {
    InstructionReading reading;
    const std::u16string lower = lowered(clause);
    if (asksForTranslation(lower)) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                 "The local model cannot translate; the text stays in its language.");
        return reading;
    }
    if (mentionsAny(lower, {u"poem*", u"poetry", u"poetic", u"haiku*", u"limerick*", u"sonnet*", u"rhym*", u"verse*",
                            u"song*", u"lyric*", u"rap", u"story", u"stories", u"fairy tale", u"joke*", u"pirate",
                            u"shakespeare*"})) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNeedCreativeWriting,
                                 "The local model cannot write verse or stories; the text stays as it was.");
        return reading;
    }
    // Questions and answers need questions the text does not ask.
    if (mentionsAny(lower, {u"faq", u"faqs", u"q&a", u"q and a", u"questions and answers"})) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                 "The local model cannot write the questions of an FAQ; it can lay the text out as a "
                                 "list or a table. The text stays as it was.");
        return reading;
    }
    if (mentionsAny(lower, {u"funn*", u"humo*", u"witt*", u"hilarious", u"pun", u"puns", u"sarcas*"})) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNeedCreativeWriting,
                                 "The local model cannot make a text funnier; the text stays as it was.");
        return reading;
    }
    // "keep only the part about offline mode", "just keep the prices": the rest goes.
    for (std::u16string_view lead : {u"keep only ", u"only keep ", u"keep just ", u"just keep ", u"but keep only "}) {
        if (lower.starts_with(lead)) {
            reading.keepsOnly = true;
            return reading;
        }
    }
    // "keep the two requests": the local rewrites keep every fact and request anyway.
    if (lower.starts_with(u"keep ") || lower.starts_with(u"but keep ") || lower.starts_with(u"don't change") ||
        lower.starts_with(u"do not change")) {
        return reading;
    }
    if (const auto topic = removedTopicIn(clause, lower)) {
        if (!mentionsTopic(text, *topic)) {
            reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                     "The text says nothing about \u201C" + basalis::toUtf8(*topic) +
                                         "\u201D; the text stays as it was.");
        } else {
            reading.removedTopics.emplace_back(*topic);
        }
        return reading;
    }
    if (readRemovals(clause, lower, text, reading)) return reading;
    if (std::optional<std::u16string> sentence = addedSentenceIn(clause, lower, text)) {
        reading.addedSentences.push_back(std::move(*sentence));
        return reading;
    }
    if (std::optional<std::u16string> to = letterRecipientIn(clause, lower)) {
        reading.asLetter = true;
        reading.greetingName = std::move(*to);
        if (mentionsAny(lower, {u"short", u"shorter", u"brief", u"quick"})) {
            reading.restyles = true;
            reading.type = RewriteType::concise;
        }
        return reading;
    }
    if (mentionsAny(lower, {u"greeting", u"greet*", u"salutation"})) {
        reading.addsGreeting = true;
        reading.greetingName = greetingNameIn(clause, lower);
        return reading;
    }
    if (mentionsAny(lower, {u"sign-off", u"sign off", u"signoff", u"sign it", u"closing line", u"a closing",
                            u"valediction"})) {
        reading.addsSignOff = true;
        return reading;
    }
    if (const std::vector<std::u16string> parts = sharedVerbParts(clause); parts.size() > 1) {
        // Each part is a replacement or a tone ("make it shorter and friendlier"), else the clause is one.
        InstructionReading all;
        for (const std::u16string& part : parts) {
            const std::u16string lowerPart = lowered(part);
            InstructionReading one = readWhole(part, lowerPart, text);
            // "replace Tomas with Tom and Lena with Helena" where the text has no Lena: that part is said, not the
            // whole read as one replacement ("Tomas" with "Tom and Lena with Helena").
            if (one.refusal && replacementIn(part)) return one;
            if (one.refusal || (one.replacements.empty() && (!one.restyles || one.type == RewriteType::magic))) {
                return readWhole(clause, lower, text);
            }
            all.replacements.insert(all.replacements.end(), one.replacements.begin(), one.replacements.end());
            all.cutsHedges = all.cutsHedges || one.cutsHedges;
            if (!one.restyles) continue;
            if (!all.restyles) all.type = one.type;
            else if (one.type != all.type) all.thenTypes.push_back(one.type);
            all.restyles = true;
        }
        return all;
    }
    return readWhole(clause, lower, text);
}

// "change the 3 hours limit to 4 hours", "change the extension 4410 to 4420": a figure named with words
// of the instruction's own. The words around the figure are dropped from the ends until what is left is in
// the text, and the words the text has before the figure stay before the new one.
std::optional<WordReplacement> figureReplacement(const WordReplacement& asked, std::u16string_view text) {
    const auto hasFigure = [](std::u16string_view word) { return std::any_of(word.begin(), word.end(), [](char16_t c) { return u_isdigit(c) != 0; }); };
    const std::vector<std::u16string_view> from = spaceSeparated(asked.from), to = spaceSeparated(asked.to);
    const auto figure = std::find_if(from.begin(), from.end(), hasFigure);
    if (figure == from.end() || std::find_if(figure + 1, from.end(), hasFigure) != from.end() ||
        std::none_of(to.begin(), to.end(), hasFigure)) {
        return std::nullopt;
    }
    const std::u16string lowerText = lowered(text);
    const auto join = [](auto begin, auto end) {
        std::u16string out;
        for (auto at = begin; at != end; ++at) out += (out.empty() ? u"" : u" ") + std::u16string(*at);
        return out;
    };
    // The widest span around the figure that the text has, the figure's own words first.
    for (std::size_t width = from.size(); width > 0; --width) {
        for (auto begin = from.begin(); begin + static_cast<std::ptrdiff_t>(width) <= from.end(); ++begin) {
            const auto end = begin + static_cast<std::ptrdiff_t>(width);
            if (figure < begin || figure >= end) continue;
            const std::u16string span = join(begin, end);
            if (findWhole(lowerText, lowered(span), 0) == std::u16string::npos) continue;
            // "extension 4410" to "4420" keeps "extension".
            std::u16string into = asked.to;
            if (to.size() == 1 && figure > begin) into = join(begin, figure) + u" " + into;
            if (span == asked.from && into == asked.to) return std::nullopt;
            return WordReplacement{span, into};
        }
    }
    return std::nullopt;
}

// What a clause asks that names no parts sharing a verb.
InstructionReading readWhole(std::u16string_view clause, std::u16string_view lower, std::u16string_view text) {
    InstructionReading reading;
    const auto replacement = replacementIn(clause);
    // "change the open meeting to Wednesday 12 February at 6.30 pm" changes when the meeting is, not its name.
    const bool changesAFact = replacement && factKindOf(replacement->to) && !factKindOf(replacement->from);
    // "change the tone to friendly" names no words of the text: the article is gone from `from` by now.
    static constexpr std::array<std::u16string_view, 9> kNotWords = {
        u"it", u"this", u"that", u"text", u"everything", u"tone", u"style", u"wording", u"format"};
    const bool namesWords = replacement && !changesAFact &&
                            std::find(kNotWords.begin(), kNotWords.end(), lowered(replacement->from)) == kNotWords.end();
    // A figure of the text named in other words, whether the new value reads as a fact or not ("4420").
    if (replacement && std::find(kNotWords.begin(), kNotWords.end(), lowered(replacement->from)) == kNotWords.end()) {
        if (const std::optional<WordReplacement> figure = figureReplacement(*replacement, text)) {
            reading.replacements.push_back(*figure);
            return reading;
        }
    }
    if (namesWords && findWhole(lowered(text), lowered(replacement->from), 0) != std::u16string::npos) {
        reading.replacements.push_back(*replacement);
        addShortForm(*replacement, text, reading.replacements);
        return reading;
    }
    if (const std::optional<FactChange> change = factChangeIn(clause)) {
        if (std::vector<WordReplacement> found = factReplacements(*change, text); !found.empty()) {
            reading.replacements.insert(reading.replacements.end(), found.begin(), found.end());
        } else {
            reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                     "The text gives no " + std::string(kFactKindNames[static_cast<int>(change->kind)]) +
                                         " for \u201C" + basalis::toUtf8(change->subject) +
                                         "\u201D; the text stays as it was.");
        }
        return reading;
    }
    // "the dates in a table" lays out what the text says; "update the dates" would need to know more.
    const bool laysOut = mentionsAny(lower, {u"table*", u"tabular", u"tabulate", u"list", u"lists", u"checklist*", u"bullet*"});
    // "list the facts of what happened" lays out the text's own facts; "check the facts" would need others.
    if (mentionsAny(lower, {u"next year", u"last year", u"latest", u"current", u"up to date", u"up-to-date",
                            u"look up", u"research", u"source*"}) ||
        (!laysOut && mentionsAny(lower, {u"fact*", u"statistic*", u"the date", u"the dates", u"the price", u"the prices"}))) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNeedKnowledge,
                                 "The local model cannot look up or change facts it does not know; the text stays as "
                                 "it was.");
        return reading;
    }
    reading.restyles = true;
    if (mentionsAny(lower, {u"table*", u"tabular", u"tabulate"})) reading.type = RewriteType::tables;
    else if (mentionsAny(lower, {u"key point*", u"takeaway*", u"main point*", u"highlights"})) reading.type = RewriteType::takeaways;
    else if (mentionsAny(lower, {u"list", u"lists", u"checklist*", u"bullet*", u"itemize", u"itemise", u"numbered", u"steps"})) {
        reading.type = RewriteType::bullets;
    } else if (mentionsAny(lower, {u"longer", u"expand*", u"lengthen", u"elaborat*", u"more words", u"more detail*",
                                   u"add", u"mention", u"include", u"insert", u"say that", u"tell them", u"tell him",
                                   u"tell her"}) ||
               // "At least 200 words" asks for a longer text.
               (mentionsAny(lower, {u"at least", u"minimum"}) && mentionsAny(lower, {u"words"}))) {
        // Spelling out a few contractions is not a longer text, and the engine knows nothing to add: say so.
        reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled, std::string(kCannotAdd));
    } else if (mentionsAny(lower, {u"briefing", u"summar*", u"overview", u"tl;dr", u"tldr", u"gist", u"one-page",
                                   u"one page", u"executive*", u"non-technical", u"nontechnical"})) {
        // A briefing is what matters, a point a line; a summary is the same points as a short paragraph.
        reading.type = RewriteType::takeaways;
        reading.inSentences = mentionsAny(lower, {u"summar*", u"tl;dr", u"tldr", u"gist"});
    } else if (mentionsAny(lower, {u"less excit*", u"over-excit*", u"overexcit*", u"over excited", u"over the top",
                                   u"less enthusias*", u"less gushing", u"less giddy", u"less hyper", u"tone it down",
                                   u"tone down", u"toned down", u"fewer exclamation*", u"less exclamation*",
                                   u"grown-up", u"grown up", u"more mature", u"less childish", u"less silly"})) {
        // Toned down is the same message without the shrieks, the "omg" and the "lol": what the concise
        // rewrite leaves of chatter, in the writer's own register.
        reading.type = RewriteType::concise;
        // Asked to stay friendly as well, it is the friendly rewrite at an even pitch instead (below).
        reading.calms = true;
    } else if (mentionsAny(lower, {u"plain english", u"plain words", u"plain language", u"plainer", u"simpler",
                                   u"simplify", u"non-expert*", u"layperson", u"layman", u"everyday words"})) {
        // Plain English is the everyday register: short words for long ones, and contractions. Cutting is asked
        // for in its own words ("shorter").
        reading.type = RewriteType::friendly;
    } else if (mentionsAny(lower, {u"friend*", u"casual*", u"informal*", u"less formal", u"warm*", u"relaxed",
                                   u"personal", u"enthusias*", u"upbeat", u"excit*", u"cheerful", u"blog*",
                                   u"kinder", u"nicer"})) {
        reading.type = RewriteType::friendly;
        // "less over-excited, keep it friendly": friendly, at an even pitch.
        reading.calms = mentionsAny(lower, {u"over-excit*", u"less excit*", u"over the top", u"tone it down",
                                            u"toned down", u"calm*"});
    } else if (mentionsAny(lower, {u"calm*", u"less angry", u"less aggressive", u"less harsh", u"less rude",
                                   u"less hostile", u"less blunt", u"less emotional", u"soften*", u"softer",
                                   u"gentler", u"diplomatic*", u"tactful*", u"over the top", u"tone it down",
                                   u"less excit*", u"over-excit*"})) {
        // A calmer text is a polite one: requests as requests, without the heat.
        reading.type = RewriteType::professional;
        reading.calms = true;
    } else if (mentionsAny(lower, {u"firm*", u"assertive*", u"confident*", u"stronger", u"forceful*"})) {
        // Firmer is plainer: requests as requests, without the hedges.
        reading.type = RewriteType::professional;
        reading.cutsHedges = true;
    } else if (mentionsAny(lower, {u"formal*", u"professional*", u"polite*", u"business*"})) {
        reading.type = RewriteType::professional;
    } else if (mentionsAny(lower, {u"direct*", u"hedg*", u"to the point", u"waffle", u"padding", u"filler"})) {
        reading.type = RewriteType::concise;
        reading.cutsHedges = true;
    } else if (mentionsAny(lower, {u"short", u"shorter", u"shorten", u"concise*", u"brief*", u"trim", u"condense*",
                                   u"tighten", u"cut", u"fewer words", u"less wordy", u"wordy", u"succinct*"})) {
        reading.type = RewriteType::concise;
    } else if (mentionsAny(lower, {u"spell*", u"typo*", u"proofread*", u"grammar*", u"mistake*", u"error*",
                                   u"correct*"})) {
        reading.type = RewriteType::proofreading;
    } else if (mentionsAny(lower, {u"order*", u"reorder*", u"rearrang*", u"sort*", u"rank*", u"priorit*"})) {
        reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                 "The local model cannot tell which part matters most; the order stays as it was.");
    } else if (
        // A tidy rewrite mends capitals and end marks as well as the spelling ("fix the capitals").
        !mentionsAny(lower, {u"improve*", u"better", u"clear*", u"polish*", u"tidy", u"clean*", u"rewrite*",
                                    u"rephrase*", u"reword*", u"fix*", u"smooth*", u"flow*",
                                    u"capital*", u"punctuat*"})) {
        // Words to replace that the text does not have are named, so the person sees why nothing changed.
        reading.refusal = cannot(RephraserErrorCode::instructionsNotHandled,
                                 namesWords ? "The text has no \u201C" + basalis::toUtf8(replacement->from) +
                                                  "\u201D to replace; the text stays as it was."
                                            : std::string(kCannotTell));
    }
    return reading;
}

}  // namespace

InstructionReading readInstructions(std::u16string_view instructions, std::u16string_view text) {
    InstructionReading reading;
    const std::u16string lower = lowered(instructions);
    bool laidOut = false;
    for (const auto& [begin, end] : clausesOf(lower)) {
        InstructionReading one = readClause(instructions.substr(begin, end - begin), text);
        // "Who is doing what?", "what are the action items": the tasks, a line each, unless the instruction
        // lays them out in a table.
        if (one.refusal && one.refusal->message == kCannotTell && listSubsetAsked(lower.substr(begin, end - begin)).tasks &&
            !mentionsAny(lower, {u"table*", u"tabular", u"tabulate"})) {
            one.refusal.reset();
            one.restyles = true;
            one.type = RewriteType::bullets;
        }
        // "a table with price, what's included and start date": after a layout, a clause that asks
        // nothing of its own names more of its columns or items.
        if (laidOut && one.refusal && one.refusal->message == kCannotTell) continue;
        // "write this for the partners in 3 sentences": whom it is for changes nothing the count does not; an
        // explanation for a child would need words the text does not have.
        if (one.refusal && one.refusal->message == kCannotTell && (sentencesAsked(lower) || wordsAsked(lower)) &&
            !mentionsAny(lower, {u"explain*", u"child*", u"kid*", u"teen*", u"beginner*"})) {
            continue;
        }
        if (one.refusal) return one;
        laidOut = laidOut || (one.restyles && (one.type == RewriteType::tables || one.type == RewriteType::bullets));
        reading.thenTypes.insert(reading.thenTypes.end(), one.thenTypes.begin(), one.thenTypes.end());
        if (one.restyles && (!reading.restyles || reading.type == RewriteType::magic)) {
            reading.type = one.type;
            reading.inSentences = one.inSentences;
        } else if (one.restyles && one.type != reading.type && one.type != RewriteType::magic &&
                   std::find(reading.thenTypes.begin(), reading.thenTypes.end(), one.type) == reading.thenTypes.end()) {
            reading.thenTypes.push_back(one.type);
        }
        reading.restyles = reading.restyles || one.restyles;
        reading.replacements.insert(reading.replacements.end(), one.replacements.begin(), one.replacements.end());
        reading.removedTopics.insert(reading.removedTopics.end(), one.removedTopics.begin(), one.removedTopics.end());
        reading.addsGreeting = reading.addsGreeting || one.addsGreeting;
        reading.addsSignOff = reading.addsSignOff || one.addsSignOff;
        reading.asLetter = reading.asLetter || one.asLetter;
        reading.addedSentences.insert(reading.addedSentences.end(), one.addedSentences.begin(), one.addedSentences.end());
        reading.removesEmoji = reading.removesEmoji || one.removesEmoji;
        reading.cutsHedges = reading.cutsHedges || one.cutsHedges;
        reading.calms = reading.calms || one.calms;
        reading.keepsOnly = reading.keepsOnly || one.keepsOnly;
        if (reading.greetingName.empty()) reading.greetingName = one.greetingName;
    }
    // "a bit less over the top but keep it friendly": calm and friendly are one tone, friendly at an even pitch,
    // not a formal text made friendly again.
    if (reading.calms) {
        auto& then = reading.thenTypes;
        const bool friendly = reading.type == RewriteType::friendly ||
                              std::ranges::find(then, RewriteType::friendly) != then.end() ||
                              mentionsAny(lower, {u"friend*", u"warm*"});
        if (friendly) {
            reading.type = RewriteType::friendly;
            std::erase_if(then, [](RewriteType t) { return t == RewriteType::friendly || t == RewriteType::professional; });
        }
    }
    // "List the dates and what happened in a table": one layout, the table; a list laid out again as a
    // table would read its own lines as labels.
    auto& then = reading.thenTypes;
    if (reading.type == RewriteType::bullets && std::ranges::find(then, RewriteType::tables) != then.end()) reading.type = RewriteType::tables;
    if (reading.type == RewriteType::tables) {
        std::erase_if(then, [](RewriteType t) { return t == RewriteType::tables || t == RewriteType::bullets; });
    }
    reading.formal = !reading.refusal && mentionsAny(lower, {u"formal*"}) &&
                     !mentionsAny(lower, {u"less formal", u"informal*", u"too formal", u"so formal", u"not formal"});
    reading.count = countAsked(lower);
    if (reading.type == RewriteType::tables) reading.columns = columnsAsked(instructions);
    // "Summarise it in one sentence", "cut this down to three sentences": the sentences that matter most,
    // as a paragraph, unless a list or a table is asked as well.
    if (const std::optional<std::size_t> sentences = sentencesAsked(lower);
        sentences && !reading.refusal && reading.type != RewriteType::tables && reading.type != RewriteType::bullets) {
        reading.type = RewriteType::takeaways;
        reading.restyles = true;
        reading.count = sentences;
        reading.inSentences = true;
    }
    // "Keep it under 40 words": the text as short as it takes, in its own register unless a tone is asked too.
    if (const std::optional<std::size_t> words = wordsAsked(lower); words && !reading.refusal && reading.type != RewriteType::tables) {
        reading.wordLimit = words;
        // A summary in so many words is prose, the sentences that matter most.
        if (!reading.restyles || reading.type == RewriteType::magic || reading.type == RewriteType::proofreading ||
            (reading.type == RewriteType::takeaways && !reading.inSentences)) {
            reading.type = RewriteType::concise;
            reading.restyles = true;
        }
    } else if (!reading.refusal && reading.restyles && reading.type == RewriteType::concise && !reading.inSentences &&
               !reading.asLetter &&
               mentionsAny(lower, {u"shorter", u"shorten*", u"cut*", u"trim*", u"condense*", u"fewer words", u"less wordy",
                                   u"half", u"make it short", u"make this short", u"keep it short", u"keep this short"})) {
        reading.shareKept = shareKeptByShortening(lower);
    }
    return reading;
}

bool mentionsTopic(std::u16string_view text, std::u16string_view topic) {
    const std::vector<std::u16string> words = topicWords(topic);
    if (words.empty()) return false;
    // "the bug fix" is named by "Fixed the bug", "the month's run" by "the month": any form of a word counts.
    std::unordered_set<std::u16string> present;
    for (std::u16string& word : topicWords(text)) present.insert(std::move(word));
    return std::all_of(words.begin(), words.end(), [&](const std::u16string& word) {
        const std::vector<std::u16string> forms = wordForms(word);
        return std::any_of(forms.begin(), forms.end(), [&](const std::u16string& form) { return present.contains(form); });
    });
}

namespace {

// "a" or "an" at the end of `before` as the words that follow it begin: by
// the first letter, as names mostly sound; a "u" or an "eu" is left as written.
void fitArticle(std::u16string& before, std::u16string_view following) {
    const std::u16string first = lowered(following.substr(0, 2));
    if (first.empty() || first.front() == u'u' || first == u"eu") return;
    const bool vowel = std::u16string_view(u"aeio").find(first.front()) != std::u16string_view::npos;
    const auto endsWith = [&](std::u16string_view article) {
        if (before.size() < article.size() + 1 || lowered(std::u16string_view(before).substr(before.size() - article.size() - 1)) !=
                                                      std::u16string(article) + u" ") {
            return false;
        }
        return before.size() == article.size() + 1 || !isWordCharacter(before[before.size() - article.size() - 2]);
    };
    if (vowel && endsWith(u"a")) before.insert(before.size() - 1, u"n");
    else if (!vowel && endsWith(u"an")) before.erase(before.size() - 2, 1);
}

}  // namespace

std::u16string withReplacements(std::u16string_view text, const std::vector<WordReplacement>& replacements) {
    std::u16string out(text);
    for (const WordReplacement& replacement : replacements) {
        const std::u16string from = lowered(replacement.from);
        const std::u16string lower = lowered(out);
        std::u16string next;
        std::size_t copied = 0;
        for (std::size_t at = lower.find(from); at != std::u16string::npos; at = lower.find(from, at + 1)) {
            const std::size_t end = at + from.size();
            const bool startsWord = at == 0 || !isWordCharacter(lower[at - 1]);
            // "Pedalway's" is "Pedalway" with a possessive.
            const bool possessive = lower.compare(end, 2, u"'s") == 0 && (end + 2 >= lower.size() || !isWordCharacter(lower[end + 2]));
            const bool endsWord = end >= lower.size() || !isWordCharacter(lower[end]) || possessive;
            if (at < copied || !startsWord || !endsWord) continue;
            if (replacement.capitalOnly && !u_isupper(out[at])) continue;
            std::size_t cut = at, resume = end;
            // "one year" changed to "two years": the unit the new value names replaces the text's.
            if (const std::size_t space = replacement.to.rfind(u' '); space != std::u16string::npos && resume + 1 < out.size() &&
                out[resume] == u' ') {
                const std::u16string unit = lowered(std::u16string_view(replacement.to).substr(space + 1));
                std::size_t wordEnd = resume + 1;
                while (wordEnd < out.size() && isWordCharacter(out[wordEnd])) ++wordEnd;
                const std::u16string following = lower.substr(resume + 1, wordEnd - resume - 1);
                const auto stem = [](std::u16string word) {
                    if (word.size() > 3 && word.back() == u's') word.pop_back();
                    return word;
                };
                if (!following.empty() && following.size() > 2 && stem(following) == stem(unit)) resume = wordEnd;
            }
            if (replacement.to.empty()) {
                // "mockups lol, they": the words go with the space before them.
                if (cut > copied && out[cut - 1] == u' ') --cut;
                else if (resume < out.size() && out[resume] == u' ') ++resume;
            }
            next.append(out, copied, cut - copied);
            std::u16string_view to = replacement.to;
            if (!to.empty()) fitArticle(next, to);
            // "the Tamworth Arms" renamed "the Red Lion" keeps one "the".
            if (lowered(to.substr(0, 4)) == u"the " && next.size() >= 4 &&
                lowered(std::u16string_view(next).substr(next.size() - 4)) == u"the " &&
                (next.size() == 4 || !isWordCharacter(next[next.size() - 5]))) {
                to.remove_prefix(4);
            }
            next.append(to);
            copied = resume;
        }
        next.append(out, copied);
        out = std::move(next);
    }
    return out;
}

namespace {

// Whether `c` draws a pictograph or shapes one (joiner, variation, skin tone).
bool isEmojiPart(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) ? c > 0xFF
                                                               : c == 0x200D || c == 0xFE0F ||
                                                                     u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER);
}

std::u16string withoutEmoji(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        const std::size_t begin = i;
        U16_NEXT(text.data(), i, text.size(), c);
        if (!isEmojiPart(c)) {
            out.append(text.substr(begin, i - begin));
            continue;
        }
        // "before 🙃 anyway" keeps one space; "Friday? 🍕" at a line end none.
        if (!out.empty() && out.back() == u' ' && (i >= text.size() || text[i] == u' ' || text[i] == u'\n' ||
                                                   text[i] == u'\r')) {
            out.pop_back();
        }
    }
    return out;
}

}  // namespace

std::u16string withLiteralEdits(std::u16string_view text, const InstructionReading& reading) {
    std::u16string out = withReplacements(text, reading.replacements);
    if (reading.removesEmoji) out = withoutEmoji(out);
    if (reading.cutsHedges) out = withoutHedgePhrases(out);
    return out;
}

}  // namespace penloom::platform::rephraser::local
