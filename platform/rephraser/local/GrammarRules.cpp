// The grammar rules of the local review.
#include "platform/rephraser/local/GrammarRules.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>

#include "platform/basalis/Utf16.h"

#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

using Words = std::initializer_list<std::u16string_view>;

bool isIn(std::u16string_view word, Words set) {
    return std::find(set.begin(), set.end(), word) != set.end();
}

bool startsWithAny(std::u16string_view word, Words prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::u16string_view p) { return word.starts_with(p); });
}

// Words after which a new clause, and so a new subject, begins.
constexpr Words kClauseOpeners = {u"and", u"but", u"so", u"because", u"if", u"when", u"that", u"think",
                                  u"know", u"hope", u"guess", u"said", u"says", u"while", u"since", u"although"};

// Nouns that, right after "there" or "they're", can only have been meant as
// "their ..." (and after "you're" as "your ...").
constexpr Words kOwnedNouns = {u"own",     u"car",     u"cars",     u"house",    u"houses",  u"parents",
                               u"kids",    u"children", u"friends", u"family",   u"dog",     u"dogs",
                               u"homework", u"phone",   u"phones",  u"mother",   u"father",  u"son",
                               u"daughter", u"names",   u"lives",   u"jobs",     u"exams",   u"exam",
                               u"tests",    u"grades",  u"teacher", u"teachers", u"books",   u"bags",
                               u"money",    u"plans",   u"team",    u"boss",     u"wedding", u"trip",
                               u"vacation", u"project", u"projects", u"results", u"students", u"customers",
                               u"clients",  u"neighbors", u"neighbours", u"eyes", u"hands",   u"baby",
                               u"idea",     u"ideas",   u"style",    u"office",   u"offices", u"company",
                               u"decision", u"choice",  u"opinion",  u"opinions", u"cat",     u"cats",
                               u"garden",   u"computer", u"computers", u"website", u"product", u"products",
                               u"mistake",  u"mistakes", u"name",    u"job",      u"life",    u"keys",
                               u"tickets",  u"seats",   u"shoes",    u"luggage",  u"homes",   u"staff"};
// Singular nouns that need an article or an owner, and adjectives that come
// between: "they're new office" at a clause's end can only be "their new office".
constexpr Words kOwnedThings = {u"car",    u"house",   u"dog",     u"cat",    u"phone",   u"mother",  u"father",
                                u"son",    u"daughter", u"teacher", u"boss",   u"wedding", u"trip",    u"project",
                                u"baby",   u"idea",    u"office",  u"company", u"decision", u"garden", u"computer",
                                u"website", u"product", u"mistake", u"name",   u"job",     u"home"};
constexpr Words kOwnersAdjectives = {u"new",    u"old",     u"big",       u"small",     u"little", u"first",
                                     u"latest", u"current", u"favorite",  u"favourite", u"whole",  u"entire",
                                     u"main",   u"lovely",  u"beautiful", u"huge",      u"tiny"};
// Adjectives of degree that "too" goes with and that no noun, in everyday
// writing, is spelt as; "to" before them at a clause's end is "too".
constexpr Words kGradableAdjectives = {
    u"dark", u"late", u"early", u"big", u"small", u"tiny", u"huge", u"hot", u"cold", u"warm", u"long", u"short",
    u"busy", u"expensive", u"cheap", u"hard", u"difficult", u"easy", u"high", u"low", u"loud", u"quiet",
    u"tired", u"slow", u"fast", u"young", u"old", u"nice", u"lovely", u"much", u"many", u"soon", u"heavy",
    u"bright", u"noisy", u"far", u"full", u"strong", u"weak", u"pricey", u"tight", u"good", u"great"};
// Words after which "to" before such an adjective can only be "too".
constexpr Words kBeforeTooAdjective = {
    u"is", u"are", u"was", u"were", u"be", u"been", u"being", u"am", u"it's", u"that's", u"i'm", u"you're",
    u"we're", u"they're", u"he's", u"she's", u"way", u"far", u"bit", u"feel", u"feels", u"felt", u"looks",
    u"looked", u"seems", u"seemed", u"get", u"gets", u"getting", u"got", u"not", u"isn't", u"wasn't", u"aren't", u"weren't"};

// Words after which "there" is the place or "there is": "is there new office space".
constexpr Words kBeforePlaceThere = {u"is",     u"are",    u"was",     u"were",    u"be", u"been", u"isn't",
                                     u"aren't", u"wasn't", u"weren't", u"over",    u"out", u"in",  u"from",
                                     u"up",     u"down"};
constexpr Words kYourNouns = {u"own",  u"name",   u"car",    u"house",   u"email",    u"account", u"order",
                              u"phone", u"mother", u"father", u"friend",  u"friends",  u"family",  u"team",
                              u"address", u"password", u"help", u"opinion", u"feedback"};

// Verbs whose plain form after "he", "she" or "it" wants its "-s" ("he go" for
// "he goes"). Verbs whose past is their plain form ("read", "put", "cost") are
// left out: "she read it" is right.
constexpr Words kPlainVerbs = {
    u"go",      u"need",     u"want",    u"like",     u"know",    u"think",   u"work",     u"make",
    u"take",    u"get",      u"come",    u"say",      u"see",     u"look",    u"use",      u"find",
    u"give",    u"tell",     u"feel",    u"try",      u"leave",   u"call",    u"ask",      u"seem",
    u"help",    u"play",     u"live",    u"believe",  u"bring",   u"happen",  u"write",    u"sit",
    u"lose",    u"pay",      u"meet",    u"include",  u"continue", u"learn",  u"understand", u"watch",
    u"follow",  u"stop",     u"create",  u"speak",    u"spend",   u"grow",    u"walk",     u"win",
    u"offer",   u"remember", u"love",    u"consider", u"appear",  u"buy",     u"wait",     u"send",
    u"expect",  u"build",    u"stay",    u"remain",   u"suggest", u"sell",    u"require",  u"decide",
    u"mean",    u"hope",     u"agree",   u"plan",     u"start",   u"keep",    u"show",     u"hear",
    u"matter",  u"depend",   u"belong",  u"enjoy",    u"prefer",  u"hate",    u"miss",     u"wish",
    u"contain", u"provide",  u"allow",   u"check",    u"fix",     u"answer",  u"reply",    u"owe",
    u"sound",   u"drive",    u"eat",     u"sleep",    u"talk",    u"travel",  u"teach",    u"study",
    u"explain", u"deserve",  u"mind",    u"care",     u"understand", u"run"};

// Pronouns that take a verb in the singular: "everyone is".
constexpr Words kSingularPronouns = {u"everyone", u"everybody", u"someone", u"somebody", u"nobody",
                                     u"everything", u"something", u"nothing"};

// Words before a noun that is the subject: "the reports are".
constexpr Words kSubjectDeterminers = {u"the", u"my", u"our", u"your", u"his", u"her", u"their", u"its"};

// Nouns that take a verb in the plural or the singular alike (British "the
// team are"), adjectives that stand for people ("the rich are"), and nouns
// that end in "s" in the singular ("the news is").
constexpr Words kEitherNumber = {
    u"team",     u"staff",    u"police",     u"people",    u"government", u"committee", u"family",   u"company",
    u"board",    u"group",    u"management", u"crew",      u"audience",   u"class",     u"council",  u"jury",
    u"public",   u"majority", u"minority",   u"band",      u"club",       u"firm",      u"department", u"cabinet",
    u"press",    u"media",    u"data",       u"couple",    u"army",       u"party",     u"union",    u"faculty",
    u"personnel", u"youth",   u"clergy",     u"cattle",    u"folk",       u"rest",      u"remainder", u"number",
    u"lot",      u"half",     u"total",      u"variety",   u"range",      u"pair",      u"kind",     u"type",
    u"sort",     u"bunch",    u"set",        u"panel",     u"crowd",      u"school",    u"office",   u"bank",
    u"organisation", u"organization", u"ministry", u"agency", u"parliament", u"congress", u"senate", u"elite",
    u"rich",     u"poor",     u"young",      u"old",       u"elderly",    u"sick",      u"dead",     u"living",
    u"wealthy",  u"homeless", u"unemployed", u"injured",   u"wounded",    u"best",      u"worst",    u"first",
    u"last",     u"latter",   u"former",     u"above",     u"following",  u"same",      u"next",     u"other",
    u"news",     u"series",   u"species",    u"means",     u"whereabouts", u"headquarters", u"crossroads",
    u"barracks", u"lens",     u"summons",    u"kudos",     u"premises",   u"works",     u"savings",  u"thanks",
    u"contents", u"proceeds", u"goods",      u"clothes",   u"earnings",   u"minutes",   u"odds",     u"arms",
    u"customs",  u"manners",  u"belongings", u"surroundings", u"outskirts", u"remains",  u"riches",   u"funds"};

constexpr Words kComparatives = {u"more",    u"less",    u"better",  u"worse",   u"rather",  u"other",
                                 u"bigger",  u"smaller", u"larger",  u"greater", u"higher",  u"lower",
                                 u"older",   u"younger", u"fewer",   u"easier",  u"harder",  u"longer",
                                 u"shorter", u"faster",  u"slower",  u"cheaper", u"stronger", u"weaker",
                                 u"smarter", u"taller",  u"happier", u"richer"};

// Whether a word begins with a vowel sound, as far as its spelling tells:
// nothing when it does not (the "h" of "hotel" is said both ways).
std::optional<bool> startsWithVowelSound(std::u16string_view word) {
    if (word.size() < 2) return std::nullopt;
    const char16_t first = word[0];
    if (startsWithAny(word, {u"hour", u"honest", u"honor", u"honour", u"heir"})) return true;
    if (first == u'h') return std::nullopt;
    if (word == u"one" || word == u"once" || word == u"oneself") return false;
    // "u" and "eu" said as "you".
    if (startsWithAny(word, {u"unic", u"unif", u"unio", u"uniq", u"unis", u"unit", u"univ", u"unil", u"unanim",
                             u"usa", u"use", u"usu", u"usur", u"ura", u"ure", u"uri", u"uro", u"uten", u"uter",
                             u"util", u"utop", u"ubiq", u"ufo", u"uku", u"eu", u"ewe"})) {
        return false;
    }
    if (first == u'a' || first == u'e' || first == u'i' || first == u'o' || first == u'u') return true;
    if (first >= u'a' && first <= u'z') return false;
    return std::nullopt;
}

// The form of a plain verb after "he", "she" or "it": "goes", "tries", "fixes".
std::u16string thirdPersonOf(std::u16string_view verb) {
    std::u16string result(verb);
    const auto endsWith = [&](std::u16string_view end) { return verb.ends_with(end); };
    if (verb.size() > 1 && verb.back() == u'y' && !isIn(verb.substr(verb.size() - 2, 1), {u"a", u"e", u"o", u"u"})) {
        result.back() = u'i';
        result += u"es";
    } else if (endsWith(u"s") || endsWith(u"sh") || endsWith(u"ch") || endsWith(u"x") || endsWith(u"z") ||
               endsWith(u"o")) {
        result += u"es";
    } else {
        result += u's';
    }
    return result;
}

// The plain verb of a form with "-s" ("goes" -> "go"), when it is one of kPlainVerbs.
std::optional<std::u16string> plainVerbOf(std::u16string_view verb) {
    if (verb.size() < 3 || verb.back() != u's') return std::nullopt;
    std::u16string candidates[] = {std::u16string(verb.substr(0, verb.size() - 1)),
                                   std::u16string(verb.substr(0, verb.size() - 2)),
                                   std::u16string(verb.substr(0, verb.size() - 3)) + u"y"};
    for (std::u16string& plain : candidates) {
        if (isIn(plain, kPlainVerbs) && thirdPersonOf(plain) == verb) return std::move(plain);
    }
    return std::nullopt;
}

// Whether an everyday word of the lists, in its written form.
bool isListedWord(std::u16string_view word) {
    if (word.empty() || std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= 0x80; })) return false;
    return WordLists::shared().commonness(basalis::toUtf8(word)).value_or(100) <= 50;
}

}  // namespace

// A plural noun: the "-s" form of an everyday word ("reports", "boxes",
// "companies"), but not a noun that ends in "s" in the singular; or one of
// the plurals without an "s" ("children").
bool isPluralNoun(std::u16string_view word) {
    if (isIn(word, {u"children", u"men", u"women", u"feet", u"teeth", u"mice", u"geese"})) return true;
    if (word.size() < 4 || word.back() != u's' || isIn(word, kEitherNumber)) return false;
    if (word.ends_with(u"ss") || word.ends_with(u"us") || word.ends_with(u"is") || word.ends_with(u"os") ||
        word.ends_with(u"ics")) {
        return false;
    }
    if (!isListedWord(word)) return false;
    const std::u16string_view stem = word.substr(0, word.size() - 1);
    if (isListedWord(stem)) return true;
    if (word.ends_with(u"ies")) return isListedWord(std::u16string(word.substr(0, word.size() - 3)) + u"y");
    return word.ends_with(u"es") && isListedWord(word.substr(0, word.size() - 2));
}

namespace {

// A singular noun that has a plural ("report", "company"): its "-s" form is an everyday word.
bool isSingularNoun(std::u16string_view word) {
    if (word.size() < 3 || word.back() == u's' || word.ends_with(u"ing") || word.ends_with(u"ed") ||
        isIn(word, kEitherNumber) || !isListedWord(word)) {
        return false;
    }
    return isPluralNoun(thirdPersonOf(word));
}

// A verb and the form that agrees with its subject.
struct VerbFix {
    std::u16string_view verb, replacement;
};
// The plural forms of singular verbs: "they is", "the reports is".
constexpr VerbFix kToPlural[] = {{u"is", u"are"},         {u"isn't", u"aren't"}, {u"was", u"were"},
                                 {u"wasn't", u"weren't"}, {u"has", u"have"},    {u"hasn't", u"haven't"},
                                 {u"does", u"do"},        {u"doesn't", u"don't"}};

class Rules {
public:
    Rules(std::u16string_view paragraph, const std::vector<ReviewWord>& words)
        : paragraph_(paragraph), words_(words),
          curly_(paragraph.find(u'\u2019') != std::u16string_view::npos) {}

    std::vector<GrammarSlip> run() {
        for (std::size_t k = 0; k + 1 < words_.size(); ++k) {
            if (!words_[k + 1].followsWordDirectly || words_[k].hyphenFollows) continue;
            articles(k);
            theirThere(k);
            itsItS(k);
            yourYouRe(k);
            agreement(k);
            nounAgreement(k);
            thenThan(k);
            plainAfterAuxiliary(k);
            tooForTo(k);
            splitWhere(k);
            illForIll(k);
        }
        for (std::size_t k = 0; k < words_.size(); ++k) {
            if (words_[k].startsSentence && words_[k].folded == u"than") replace(k, u"then", "Did you mean \u201Cthen\u201D?");
        }
        std::sort(slips_.begin(), slips_.end(), [](const GrammarSlip& a, const GrammarSlip& b) { return a.begin < b.begin; });
        return std::move(slips_);
    }

private:
    std::u16string_view text(std::size_t k) const { return paragraph_.substr(words_[k].begin, words_[k].end - words_[k].begin); }
    const std::u16string& word(std::size_t k) const { return words_[k].folded; }

    bool opensClause(std::size_t k) const {
        return words_[k].startsSentence || words_[k].followsComma ||
               (k > 0 && words_[k].followsWordDirectly && isIn(word(k - 1), kClauseOpeners));
    }

    // `replacement` in the case of the word it replaces, with the text's kind of apostrophe.
    std::u16string styled(std::size_t k, std::u16string_view replacement) const {
        std::u16string result(replacement);
        if (curly_) std::replace(result.begin(), result.end(), u'\'', u'\u2019');
        return startsUppercase(text(k)) ? capitalizedFirst(result) : result;
    }

    void replace(std::size_t k, std::u16string_view replacement, std::string description) {
        if (slips_.empty() || slips_.back().begin != words_[k].begin) {
            slips_.push_back({words_[k].begin, words_[k].end, styled(k, replacement), std::move(description)});
        }
    }

    static std::string use(std::u16string_view word) {
        return "Use \u201C" + basalis::toUtf8(word) + "\u201D here.";
    }

    void articles(std::size_t k) {
        const std::u16string& article = word(k);
        if (article != u"a" && article != u"an" && article != u"the") return;
        const std::u16string_view next = text(k + 1);
        // Two different articles: the second is the one that stays.
        if (isIn(word(k + 1), {u"a", u"an", u"the"}) && word(k + 1) != article &&
            !(word(k + 1) == u"a" && next == u"A" && !words_[k + 1].startsSentence)) {
            slips_.push_back({words_[k].begin, words_[k + 1].end, styled(k, word(k + 1)), "Two articles in a row."});
            return;
        }
        if (article == u"the" || words_[k + 1].hyphenFollows || isAllUppercase(next)) return;
        // Words that cannot follow an article: "a" is then a letter ("plan a and b").
        if (isIn(word(k + 1), {u"and", u"or", u"of", u"is", u"are", u"in", u"on", u"at", u"as", u"if", u"it", u"its",
                                u"to", u"also"})) {
            return;
        }
        const std::optional<bool> vowel = startsWithVowelSound(word(k + 1));
        if (!vowel) return;
        if (article == u"a" && *vowel) {
            replace(k, u"an", "Use \u201Can\u201D before a vowel sound.");
        } else if (article == u"an" && !*vowel) {
            replace(k, u"a", "Use \u201Ca\u201D before a consonant sound.");
        }
    }

    void theirThere(std::size_t k) {
        const std::u16string& w = word(k);
        if (w != u"their" && w != u"there" && w != u"they're") return;
        const std::u16string& next = word(k + 1);
        const bool linkingVerb = isIn(next, {u"is", u"are", u"was", u"were", u"isn't", u"aren't", u"wasn't", u"weren't"});
        if ((w == u"their" || w == u"they're") && linkingVerb) {
            replace(k, u"there", use(u"there"));
        } else if ((w == u"their" || w == u"there") && opensClause(k) &&
                   (isIn(next, {u"going", u"trying", u"coming", u"doing", u"getting", u"not", u"ready", u"happy",
                               u"busy", u"tired", u"excited"}) ||
                    adjectiveComplementAt(k + 1))) {
            replace(k, u"they're", use(u"they're"));
        } else if (w == u"they're" && k > 0 && words_[k].followsWordDirectly &&
                   isIn(word(k - 1), {u"of", u"with", u"to", u"from", u"about", u"into", u"onto", u"at", u"by",
                                      u"without", u"through", u"during", u"among", u"between"})) {
            // Only a noun follows a preposition: "with they're team".
            replace(k, u"their", use(u"their"));
        } else if (w == u"there" && next == u"way" && k > 0 && words_[k].followsWordDirectly &&
                   isIn(word(k - 1), {u"on", u"lost", u"lose", u"losing", u"find", u"found", u"finding", u"make",
                                      u"made", u"making", u"paid", u"pay", u"pave", u"paved"})) {
            // "on there way"; "got there way too early" keeps its adverb.
            replace(k, u"their", use(u"their"));
        } else if ((w == u"there" || w == u"they're") && !(k > 0 && isIn(word(k - 1), kBeforePlaceThere)) &&
                   (isIn(next, kOwnedNouns) || ownedThingEndsClause(k + 1))) {
            replace(k, u"their", use(u"their"));
        }
    }

    // An adjective at `k` and a singular noun that ends the clause after it
    // ("new office."), which no "they are" or "there" can stand before; "they're
    // new office workers" and "they're new here" are right.
    bool ownedThingEndsClause(std::size_t k) const {
        return k + 1 < words_.size() && isIn(word(k), kOwnersAdjectives) && words_[k + 1].followsWordDirectly &&
               !words_[k].hyphenFollows && isIn(word(k + 1), kOwnedThings) && words_[k + 1].endsClause;
    }

    void itsItS(std::size_t k) {
        const std::u16string& next = word(k + 1);
        if (word(k) == u"its" && isIn(next, {u"a", u"an", u"the", u"not", u"been", u"going", u"getting", u"just",
                                              u"really", u"also", u"always", u"never", u"ok", u"okay", u"because", u"too"})) {
            replace(k, u"it's", use(u"it's"));
        } else if (word(k) == u"its" && adjectiveComplementAt(k + 1)) {
            // "its tiny but we love it": an owner needs a noun after it.
            replace(k, u"it's", use(u"it's"));
        } else if (word(k) == u"it's" && next == u"own") {
            replace(k, u"its", use(u"its"));
        }
    }

    // Whether the word after `k` closes the adjective at `k` as a complement:
    // punctuation, or a word that cannot begin the noun it would qualify
    // ("tiny but", "dark for print").
    bool complementEndsAt(std::size_t k) const {
        return words_[k].endsClause ||
               (k + 1 < words_.size() && words_[k + 1].followsWordDirectly &&
                isIn(word(k + 1), {u"but", u"and", u"so", u"though", u"for", u"to", u"now", u"today", u"anyway"}));
    }

    // An adjective of degree at `k` that completes its clause, after an
    // intensifier or not ("nice.", "really nice, especially").
    bool adjectiveComplementAt(std::size_t k) const {
        // An "-ly" adverb counts however it is spelt ("realy nice").
        const auto degree = [&](const std::u16string& w) {
            return isIn(w, {u"so", u"very", u"quite", u"pretty", u"super"}) || (w.size() > 3 && w.ends_with(u"ly"));
        };
        if (k < words_.size() && degree(word(k)) &&
            k + 1 < words_.size() && words_[k + 1].followsWordDirectly) {
            ++k;
        }
        return k < words_.size() && isIn(word(k), kGradableAdjectives) && complementEndsAt(k);
    }

    // "the blue is to dark", "way to much for us": "to" between a linking
    // verb or a degree word and an adjective that ends its clause is "too".
    void tooForTo(std::size_t k) {
        if (k + 2 > words_.size() || word(k + 1) != u"to" || !isIn(word(k), kBeforeTooAdjective)) return;
        if (k + 2 >= words_.size() || !words_[k + 2].followsWordDirectly || !isIn(word(k + 2), kGradableAdjectives) ||
            !complementEndsAt(k + 2)) {
            return;
        }
        replace(k + 1, u"too", use(u"too"));
    }

    // "ill be there Thursday": "ill" opening a clause before a plain verb is "I'll".
    void illForIll(std::size_t k) {
        if (word(k) != u"ill" || !opensClause(k)) return;
        if (!isIn(word(k + 1), {u"be", u"have", u"do", u"get", u"send", u"call", u"ring", u"see", u"let", u"make",
                                 u"try", u"need", u"bring", u"check", u"ask", u"come", u"go", u"text", u"email",
                                 u"pick", u"sort", u"look", u"talk", u"speak", u"take", u"give", u"pay"})) {
            return;
        }
        replace(k, u"I'll", use(u"I'll"));
    }

    // "every where", "some where": the adverb is one word.
    void splitWhere(std::size_t k) {
        if (word(k + 1) != u"where" || !isIn(word(k), {u"every", u"some", u"any"})) return;
        if (slips_.empty() || slips_.back().begin != words_[k].begin) {
            const std::u16string joined = word(k) + u"where";
            slips_.push_back({words_[k].begin, words_[k + 1].end, styled(k, joined), use(joined)});
        }
    }

    void yourYouRe(std::size_t k) {
        const std::u16string& next = word(k + 1);
        if (word(k) == u"your") {
            const bool always = isIn(next, {u"a", u"an", u"the", u"not", u"going", u"being", u"getting", u"doing",
                                            u"coming", u"trying", u"always", u"never", u"really", u"kidding", u"joking"});
            const bool atClauseEnd = words_[k + 1].endsClause &&
                                     isIn(next, {u"welcome", u"right", u"wrong", u"sure", u"correct", u"late", u"lucky"});
            if (always || atClauseEnd) replace(k, u"you're", use(u"you're"));
        } else if (word(k) == u"you're" && isIn(next, kYourNouns)) {
            replace(k, u"your", use(u"your"));
        }
    }

    void agreement(std::size_t k) {
        static constexpr VerbFix kThirdPerson[] = {{u"are", u"is"},         {u"aren't", u"isn't"}, {u"have", u"has"},
                                               {u"haven't", u"hasn't"}, {u"don't", u"doesn't"}, {u"do", u"does"},
                                               {u"were", u"was"},       {u"weren't", u"wasn't"}};
        static constexpr VerbFix kFirstPerson[] = {
            {u"is", u"am"}, {u"are", u"am"}, {u"has", u"have"}, {u"does", u"do"}, {u"doesn't", u"don't"},
            {u"were", u"was"}, {u"weren't", u"wasn't"}};
        static constexpr VerbFix kSingular[] = {{u"are", u"is"},   {u"aren't", u"isn't"}, {u"were", u"was"},
                                            {u"weren't", u"wasn't"}, {u"have", u"has"}, {u"haven't", u"hasn't"},
                                            {u"do", u"does"},  {u"don't", u"doesn't"}};
        const std::u16string& subject = word(k);
        std::span<const VerbFix> fixes;
        if (isIn(subject, {u"he", u"she", u"it"})) fixes = kThirdPerson;
        else if (subject == u"i") fixes = kFirstPerson;
        else if (isIn(subject, {u"you", u"we", u"they"})) fixes = kToPlural;
        else if (isIn(subject, kSingularPronouns)) fixes = kSingular;
        if (fixes.empty() || !opensClause(k) || inCompoundSubject(k)) return;
        const std::string description = "The verb does not agree with \u201C" + basalis::toUtf8(text(k)) + "\u201D.";
        // "if he were", "he were to leave": the subjunctive keeps "were".
        const bool subjunctive = (k > 0 && isIn(word(k - 1), {u"if", u"that", u"lest", u"whether"})) ||
                                 (k + 2 < words_.size() && words_[k + 2].followsWordDirectly && word(k + 2) == u"to");
        for (const VerbFix& fix : fixes) {
            if (word(k + 1) == fix.verb && !(subjunctive && fix.verb.starts_with(u"were"))) {
                replace(k + 1, fix.replacement, description);
                return;
            }
        }
        // "he go": the plain verb wants its "-s". Not after "that", where it
        // may be meant ("we ask that he go"), nor before "not" ("she need not").
        if (fixes.data() == kThirdPerson && isIn(word(k + 1), kPlainVerbs) && !words_[k + 1].hyphenFollows &&
            !(k > 0 && words_[k].followsWordDirectly && isIn(word(k - 1), {u"that", u"lest"})) &&
            !(k + 2 < words_.size() && words_[k + 2].followsWordDirectly && word(k + 2) == u"not")) {
            replace(k + 1, thirdPersonOf(word(k + 1)), description);
        }
    }

    // "he can goes", "she doesn't knows", "does she likes": after a modal or
    // a form of "do" with its pronoun, the verb takes its plain form.
    void plainAfterAuxiliary(std::size_t k) {
        static constexpr Words kAuxiliaries = {
            u"can",       u"could",    u"will",     u"would",     u"shall",  u"should",   u"must",
            u"may",       u"might",    u"do",       u"does",      u"did",    u"don't",    u"doesn't",
            u"didn't",    u"can't",    u"cannot",   u"couldn't",  u"won't",  u"wouldn't", u"shouldn't"};
        static constexpr Words kPronouns = {u"i", u"you", u"he", u"she", u"it", u"we", u"they"};
        std::size_t verb = 0;
        if (isIn(word(k), kPronouns) && isIn(word(k + 1), kAuxiliaries) && opensClause(k)) {
            verb = k + 2;   // "he can goes"
        } else if (isIn(word(k), {u"do", u"does", u"did"}) && isIn(word(k + 1), kPronouns) && words_[k].startsSentence) {
            verb = k + 2;   // "does she likes"
        }
        if (verb == 0 || verb >= words_.size() || !words_[verb].followsWordDirectly) return;
        if (const auto plain = plainVerbOf(word(verb))) {
            replace(verb, *plain, "Use the plain form of the verb here.");
        }
    }

    // A subject joined to another by "and", "or" or "nor" ("he and I are",
    // "the book and its cover are").
    bool inCompoundSubject(std::size_t k) const {
        return k > 0 && words_[k].followsWordDirectly && words_[k - 1].followsWordDirectly &&
               isIn(word(k - 1), {u"and", u"or", u"nor"});
    }

    // "the reports is", "the report are": a noun after a determiner at the
    // start of a clause, and the verb right after it.
    void nounAgreement(std::size_t k) {
        static constexpr VerbFix kToSingular[] = {{u"are", u"is"}, {u"aren't", u"isn't"}, {u"were", u"was"},
                                              {u"weren't", u"wasn't"}};
        if (k + 2 >= words_.size() || !isIn(word(k), kSubjectDeterminers) || !opensClause(k) || inCompoundSubject(k) ||
            !words_[k + 2].followsWordDirectly || words_[k + 1].hyphenFollows || !startsLowercaseOnly(text(k + 1))) {
            return;
        }
        const std::u16string& noun = word(k + 1);
        std::span<const VerbFix> fixes;
        if (isPluralNoun(noun)) fixes = kToPlural;
        else if (isSingularNoun(noun)) fixes = kToSingular;
        // "the results shows": a plain verb with an "-s" after a plural noun;
        // before "is" or "are" it is a noun that lost its apostrophe
        // ("the customers needs are"), which this rule does not mend.
        if (fixes.data() == kToPlural && !(k + 3 < words_.size() && words_[k + 3].followsWordDirectly &&
                                            isIn(word(k + 3), {u"is", u"are", u"was", u"were", u"has", u"have"}))) {
            if (const auto plain = plainVerbOf(word(k + 2))) {
                replace(k + 2, *plain, "The verb does not agree with \u201C" + basalis::toUtf8(text(k + 1)) + "\u201D.");
                return;
            }
        }
        for (const VerbFix& fix : fixes) {
            if (word(k + 2) == fix.verb) {
                replace(k + 2, fix.replacement,
                        "The verb does not agree with \u201C" + basalis::toUtf8(text(k + 1)) + "\u201D.");
                return;
            }
        }
    }

    void thenThan(std::size_t k) {
        if (word(k + 1) == u"then" && isIn(word(k), kComparatives) && k + 2 < words_.size() &&
            words_[k + 2].followsWordDirectly) {
            replace(k + 1, u"than", "Use \u201Cthan\u201D in a comparison.");
        } else if (word(k + 1) == u"than" && isIn(word(k), {u"and", u"since", u"until", u"till", u"back"}) &&
                   k + 2 < words_.size() && words_[k + 2].followsWordDirectly) {
            replace(k + 1, u"then", "Did you mean \u201Cthen\u201D?");
        }
    }

    std::u16string_view paragraph_;
    const std::vector<ReviewWord>& words_;
    const bool curly_;
    std::vector<GrammarSlip> slips_;
};

}  // namespace

std::vector<GrammarSlip> findGrammarSlips(std::u16string_view paragraph, const std::vector<ReviewWord>& words) {
    return Rules(paragraph, words).run();
}

}  // namespace penloom::platform::rephraser::local
