// The local review's rules and spelling.
#include "platform/rephraser/local/TextReviewer.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/CalendarSlips.h"
#include "platform/rephraser/local/DenyList.h"
#include "platform/rephraser/local/OneSlip.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::u16string_view kQuoteOpeners = u"\"'([\u201C\u2018";
constexpr std::u16string_view kClosers = u"\"')]\u201D\u2019";

// Words after which a period does not end the sentence.
constexpr std::array<std::u16string_view, 28> kAbbreviations = {
    u"mr", u"mrs", u"ms", u"dr",  u"st",   u"jr",  u"sr",   u"prof", u"vs", u"etc", u"e.g", u"i.e", u"inc", u"ltd",
    u"co", u"approx", u"cf", u"al", u"fig", u"no", u"pp", u"vol", u"incl", u"excl", u"esp", u"dept", u"ext", u"tel"};

// Common English words that few other languages share in their spelling; a
// sentence using them is English even when most of its words are misspelled.
constexpr std::array<std::u16string_view, 26> kEnglishFunctionWords = {
    u"i",    u"you",  u"we",   u"they", u"he",   u"she",  u"it",   u"the",  u"to",
    u"of",   u"and",  u"are",  u"was",  u"were", u"my",   u"your", u"our",  u"their",
    u"this", u"that", u"with", u"for",  u"have", u"has",  u"will", u"would"};

// Sentence end marks of scripts written without spaces after them.
constexpr std::u16string_view kFullWidthEndMarks = u"\u3002\uFF01\uFF1F";

// The rarest class of word a capitalised slip at a sentence's start is taken for.
constexpr int kSentenceStartCommonness = 35;

// Shorter names are too often one slip from another name to call either a misspelling.
constexpr std::size_t kShortestNameVariant = 4;

// The longest word after a number that is taken for its unit.
constexpr std::size_t kLongestUnit = 4;

// Doubled words that are often meant ("had had", "that that").
constexpr std::array<std::u16string_view, 2> kMeantTwice = {u"had", u"that"};

bool isOneOf(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

bool contains(const auto& list, std::u16string_view foldedWord) {
    return std::find(list.begin(), list.end(), foldedWord) != list.end();
}

std::string quoted(std::u16string_view word) {
    return "\u201C" + basalis::toUtf8(word) + "\u201D";
}

// Roman numerals that label list items ("(iv) the budget").
constexpr std::array<std::u16string_view, 12> kRomanLabels = {
    u"i", u"ii", u"iii", u"iv", u"v", u"vi", u"vii", u"viii", u"ix", u"x", u"xi", u"xii"};

// Whether the word is a list item's label ("(a)", "b)", "iv)") or a
// shorthand joined by a slash ("c/o", "and/or"): neither asks for a capital.
bool isLabelOrShorthand(std::u16string_view para, const ReviewWord& entry) {
    if (para.substr(entry.begin, entry.end - entry.begin).find(u'/') != std::u16string_view::npos) return true;
    if (entry.end >= para.size()) return false;
    const char16_t next = para[entry.end];
    if (next == u'/') return true;
    return next == u')' && (entry.end - entry.begin == 1 || contains(kRomanLabels, entry.folded));
}

// Words that spelling leaves alone: acronyms, and words with digits or the
// marks of addresses and identifiers.
bool skipsSpelling(std::u16string_view word) {
    bool anyLower = false;
    for (const char16_t c : word) {
        if (c == u'.' || c == u'@' || c == u'_' || c == u'/' || c == u':') return true;
        if (c < 0x80 ? c >= u'0' && c <= u'9' : u_isdigit(c)) return true;
        anyLower = anyLower || (c >= u'a' && c <= u'z');
    }
    return word.size() > 1 && !anyLower && isAllUppercase(word);
}

// A word of another script, or with letters English does not use (Zoë,
// Müller, bonjour's "ç" cousins): the English dictionary cannot judge it.
bool hasLettersOutsideEnglish(std::u16string_view word) {
    return std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= 0x80 && c != u'\u2019' && c != u'\u2018'; });
}

// Capitals past the first letter, or a capital inside a sentence: a name.
bool looksLikeName(std::u16string_view word, bool sentenceStart) {
    if (!startsUppercase(word)) return !startsLowercaseOnly(word);
    return !sentenceStart || !startsLowercaseOnly(word.substr(1));
}

// Places where a lower-case word the dictionary lacks is someone's name
// typed without its capital ("hi ravi,", "you and kez", "with kez about",
// "ravi said"), not a slip to mend into a word ("key").
constexpr std::array<std::u16string_view, 5> kGreetingsBeforeName = {u"hi", u"hey", u"hello", u"dear", u"morning"};
constexpr std::array<std::u16string_view, 15> kWordsBeforeName = {
    u"with", u"to", u"from", u"ask", u"asked", u"tell", u"told", u"cc", u"thank",
    u"met", u"call", u"called", u"ping", u"email", u"emailed"};
constexpr std::array<std::u16string_view, 8> kPartnersBeforeAnd = {u"you", u"me", u"i", u"him", u"her", u"us", u"them", u"myself"};
constexpr std::array<std::u16string_view, 30> kWordsAfterName = {
    u"said", u"says", u"thinks", u"thought", u"asked", u"told", u"mentioned", u"agreed", u"suggested", u"wants",
    u"wanted", u"sent", u"will", u"is", u"was", u"has", u"had", u"can", u"could", u"and",
    u"about", u"on", u"at", u"for", u"if", u"today", u"tomorrow", u"tonight", u"yesterday", u"later"};
constexpr std::array<std::u16string_view, 24> kSpeechAfterName = {
    u"said",     u"says",     u"thinks",    u"thought",  u"asked",     u"asks",      u"told",     u"tells",
    u"mentioned", u"mentions", u"agreed",   u"agrees",   u"suggested", u"suggests",  u"wants",    u"wanted",
    u"proposed", u"proposes", u"confirmed", u"confirms", u"explained", u"explains",  u"replied",  u"wrote"};
// Words a person does right after their name opens a sentence ("Bea is off",
// "Ravi will bring", "Kez and Ife sorted"): the name acts, so it is no slip for "Bear".
constexpr std::array<std::u16string_view, 19> kActsAfterName = {
    u"is",    u"was",   u"has",    u"had",   u"will",  u"would", u"can",    u"could", u"should",
    u"isn't", u"can't", u"won't",  u"hasn't", u"wasn't", u"didn't", u"doesn't", u"did", u"does", u"needs"};
// Words that open a request to someone named just before the comma ("Bea, can you").
constexpr std::array<std::u16string_view, 7> kRequestAfterAddress = {u"can", u"could", u"would", u"will",
                                                                     u"please", u"are", u"do"};
constexpr std::array<std::u16string_view, 10> kYouAfterAddress = {
    u"you", u"you're", u"you\u2019re", u"you'll", u"you\u2019ll", u"you've", u"you\u2019ve", u"your", u"thanks", u"thank"};
constexpr std::size_t kLongestAddressedName = 8;
// Slips that stand where a name could but are a subject word of their own
// ("Wat is", "Evryone has"), beside the function words ("Tehy will"): still mended.
constexpr std::array<std::u16string_view, 19> kSubjectWords = {
    u"what", u"when", u"where", u"who", u"which", u"why", u"how", u"there", u"here", u"everyone",
    u"everybody", u"everything", u"someone", u"somebody", u"something", u"nobody", u"nothing", u"anyone",
    u"anything"};
// Names are short words; a longer unknown word is far likelier a slip ("tommorow").
constexpr std::size_t kLongestLowercaseName = 6;

bool standsForName(std::u16string_view para, const std::vector<ReviewWord>& words, std::size_t w) {
    const ReviewWord& entry = words[w];
    if (entry.end - entry.begin > kLongestLowercaseName || startsUppercase(para.substr(entry.begin))) return false;
    const bool nextLinks = w + 1 < words.size() && words[w + 1].followsWordDirectly && contains(kWordsAfterName, words[w + 1].folded);
    if (entry.startsSentence) {
        return w + 1 < words.size() && words[w + 1].followsWordDirectly && contains(kSpeechAfterName, words[w + 1].folded);
    }
    if (w == 0 || !entry.followsWordDirectly) return false;
    const ReviewWord& before = words[w - 1];
    if (before.startsSentence && contains(kGreetingsBeforeName, before.folded)) return entry.endsClause;
    if (contains(kWordsBeforeName, before.folded)) return entry.endsClause || nextLinks;
    // Joined to a person: "you and kez", "Sam and kez".
    if (before.folded != u"and" || w < 2 || !before.followsWordDirectly) return false;
    const ReviewWord& partner = words[w - 2];
    return contains(kPartnersBeforeAnd, partner.folded) ||
           (!partner.startsSentence && startsUppercase(para.substr(partner.begin)));
}

bool isSubjectWord(std::u16string_view foldedWord) {
    return contains(kSubjectWords, foldedWord) || contains(kEnglishFunctionWords, foldedWord);
}

// A capitalised word opening a sentence that acts, stands before "and" another
// name, or is asked something after a comma.
bool personOpensSentence(std::u16string_view para, const std::vector<ReviewWord>& words, std::size_t w) {
    if (w + 1 >= words.size() || words[w + 1].startsSentence) return false;
    const ReviewWord& next = words[w + 1];
    if (!next.followsWordDirectly) {
        if (!words[w].endsClause) return false;
        // "Olu, you're doing the jam": whoever is told what they do is addressed by name. A long word may
        // still be a slip of an opener ("Unfortunatly, you").
        const bool toldNext = contains(kYouAfterAddress, next.folded) && words[w].end - words[w].begin <= kLongestAddressedName;
        return toldNext || contains(kRequestAfterAddress, next.folded);
    }
    if (next.folded == u"and") {
        return w + 2 < words.size() && words[w + 2].followsWordDirectly && startsUppercase(para.substr(words[w + 2].begin));
    }
    return contains(kSpeechAfterName, next.folded) || contains(kActsAfterName, next.folded);
}

// folded(), without ICU for the plain ASCII words that make up most text.
std::u16string foldedWord(std::u16string_view word) {
    std::u16string result(word);
    for (char16_t& c : result) {
        if (c >= 0x80) return folded(word);
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return result;
}

}  // namespace

TextReviewer::TextReviewer(SpellChecker& checker, std::size_t searchLimit, SpellingFixes fixes)
    : checker_(checker), searchesLeft_(searchLimit), fixes_(fixes) {}

bool TextReviewer::isMisspelled(std::u16string_view word) {
    if (const auto found = misspelled_.find(word); found != misspelled_.end()) return found->second;
    utf8Word_.clear();
    bool ascii = true;
    for (const char16_t c : word) {
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        utf8Word_.push_back(static_cast<char>(c));
    }
    if (!ascii) utf8Word_ = basalis::toUtf8(word);
    bool misspelled = !checker_.isCorrect(utf8Word_);
    // The dictionary lists few possessives: "mum's" is the known "mum" with
    // its "'s", no slip to mend into "mumps".
    if (misspelled && word.size() > 3 && word.back() == u's' && (word[word.size() - 2] == u'\'' || word[word.size() - 2] == u'\u2019')) {
        misspelled = !checker_.isCorrect(basalis::toUtf8(word.substr(0, word.size() - 2)));
    }
    misspelled_.emplace(word, misspelled);
    return misspelled;
}

std::optional<std::u16string> TextReviewer::suggestionFor(std::u16string_view word) {
    if (const auto found = suggestions_.find(word); found != suggestions_.end()) return found->second;
    const std::string utf8 = basalis::toUtf8(word);
    std::optional<std::string> best = checker_.closeSuggestion(utf8);
    if (!best) {
        // Past the limit the word is still flagged, only without a fix.
        if (searchesLeft_ == 0) return std::nullopt;
        --searchesLeft_;
        best = checker_.searchedSuggestion(utf8);
    }
    std::optional<std::u16string> suggestion;
    if (best) suggestion = basalis::toUtf16(*best);
    suggestions_.emplace(word, suggestion);
    return suggestion;
}

std::optional<std::u16string> TextReviewer::closestFix(std::u16string_view word, bool calendarOnly) {
    if (calendarOnly) {
        const std::optional<std::string_view> name = dayOrMonthSlippedFrom(basalis::toUtf8(folded(word)));
        if (!name) return std::nullopt;
        return capitalizedFirst(basalis::toUtf16(*name));
    }
    if (const auto found = suggestions_.find(word); found != suggestions_.end()) return found->second;
    std::optional<std::u16string> fix;
    if (const auto best = checker_.closeCorrection(basalis::toUtf8(folded(word)))) fix = basalis::toUtf16(*best);
    suggestions_.emplace(word, fix);
    return fix;
}

std::optional<std::u16string> TextReviewer::sentenceStartFix(std::u16string_view text, std::u16string_view word) {
    countNames(text);
    // Used inside a sentence, or written the same way at the start of more
    // than one: a name, not a slip.
    if (const auto found = names_.find(word);
        found != names_.end() && (found->second.insideSentence || found->second.count >= 2)) {
        return std::nullopt;
    }
    const std::string lower = basalis::toUtf8(folded(word));
    std::optional<std::string> fix = checker_.closeSuggestion(lower);
    // A known name more than one slip from any word is that name ("Arjun", not "Around").
    if (!fix && searchesLeft_ > 0 && !checker_.wordLists().isProperName(lower)) {
        --searchesLeft_;
        fix = checker_.searchedSuggestion(lower);
    }
    if (!fix) return std::nullopt;
    // A contraction typed without its apostrophe ("Ive", "Youve") is no name,
    // however the lists rank it; else only a common word: a name at a
    // sentence's start is often near a rare one.
    std::string unapostrophed = *fix;
    std::erase(unapostrophed, '\'');
    if (!equalsIgnoringCase(basalis::toUtf16(unapostrophed), folded(word)) &&
        checker_.wordLists().commonness(*fix).value_or(100) > kSentenceStartCommonness) {
        return std::nullopt;
    }
    return basalis::toUtf16(*fix);
}

std::optional<std::u16string> TextReviewer::nameVariantFix(std::u16string_view text, std::u16string_view word) {
    if (word.size() < kShortestNameVariant || !startsUppercase(word) || !startsLowercaseOnly(word.substr(1))) {
        return std::nullopt;
    }
    countNames(text);
    const auto self = names_.find(word);
    const std::size_t count = self == names_.end() ? 0 : self->second.count;
    std::optional<std::u16string> best;
    std::size_t bestCount = 0;
    std::u16string candidate;
    forEachOneSlipAway(basalis::toUtf8(folded(word)), [&](const std::string& variant) {
        if (variant[0] == '\'') return;
        candidate = capitalizedFirst(basalis::toUtf16(variant));
        const auto found = names_.find(candidate);
        if (found == names_.end() || found->second.count < 2 || found->second.count <= std::max(count, bestCount)) return;
        // A word of the dictionary is another name or word, not this name misspelled.
        if (!isMisspelled(candidate)) return;
        best = candidate;
        bestCount = found->second.count;
    });
    return best;
}

void TextReviewer::countNames(std::u16string_view text) {
    if (namesCountedIn_ == text.data() && namesCountedSize_ == text.size()) return;
    namesCountedIn_ = text.data();
    namesCountedSize_ = text.size();
    names_.clear();
    const auto isLetter = [](char16_t c) { return c < 0x80 ? (c | 0x20) >= u'a' && (c | 0x20) <= u'z' : u_isalpha(c); };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isLetter(text[end])) ++end;
        if (text[i] >= u'A' && text[i] <= u'Z' && end - i >= 2) {
            // Inside a sentence when a word, number or comma comes before it on its line.
            std::size_t p = i;
            while (p > 0 && isSpaceOrTab(text[p - 1])) --p;
            const char16_t before = p > 0 ? text[p - 1] : u'\n';
            NameUse& use = names_[std::u16string(text.substr(i, end - i))];
            ++use.count;
            use.insideSentence = use.insideSentence || isLetter(before) || (before >= u'0' && before <= u'9') ||
                                 before == u',' || before == u';';
        }
        i = end;
    }
}

void TextReviewer::markLiterals(std::u16string_view paragraph) {
    literals_ = literalSpans(paragraph);
    std::size_t span = 0;
    for (Token& token : tokens_) {
        while (span < literals_.size() && literals_[span].end <= token.begin) ++span;
        if (span == literals_.size()) break;
        if (literals_[span].begin < token.end) token.kind = TokenKind::other;
    }
}

void TextReviewer::collectWords(std::u16string_view para) {
    const auto isChar = [&](const Token& token, std::u16string_view set) {
        return token.kind == TokenKind::other && token.end - token.begin == 1 && isOneOf(para[token.begin], set);
    };
    const auto tokenText = [&](const Token& token) { return para.substr(token.begin, token.end - token.begin); };
    // An emoji or other symbol, which may stand before a sentence.
    const auto isSymbol = [&](const Token& token) {
        if (token.kind != TokenKind::other) return false;
        UChar32 c;
        U16_GET(para.data(), 0, token.begin, para.size(), c);
        return u_charType(c) == U_OTHER_SYMBOL;
    };

    // Whether the word at token `index` begins a sentence: it follows only
    // openers and symbols at the start of the paragraph, or white space after a sentence's
    // end mark (a period after an abbreviation, an initial or a number, or in
    // an ellipsis, ends nothing).
    const auto startsSentence = [&](std::size_t index) {
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(index) - 1;
        bool sawSpace = false;
        while (j >= 0 && (tokens_[j].kind == TokenKind::space || isChar(tokens_[j], kQuoteOpeners) || isSymbol(tokens_[j]))) {
            if (tokens_[j].kind == TokenKind::space) sawSpace = true;
            --j;
        }
        if (j < 0) return true;
        if (tokens_[j].kind == TokenKind::other && isOneOf(para[tokens_[j].begin], kFullWidthEndMarks)) return true;
        if (!sawSpace) return false;
        const std::ptrdiff_t closersEnd = j;
        while (j >= 0 && isChar(tokens_[j], kClosers)) --j;
        if (j < 0 || tokens_[j].kind != TokenKind::other) return false;
        const char16_t mark = para[tokens_[j].begin];
        // "(up from £520 last year!) with a £200 excess": a cry in brackets ends no sentence.
        const bool bracketed = j < closersEnd && isChar(tokens_[j + 1], u")");
        if (mark == u'!' || mark == u'?') return !bracketed;
        if (mark != u'.') return false;
        if (j == 0) return true;
        const Token& before = tokens_[j - 1];
        if (isChar(before, u".")) return false;
        if (before.kind == TokenKind::number) {
            // A number's period ends a sentence ("It costs 5 euros. Then..."),
            // but not the marker of a list item ("1. buy milk").
            std::ptrdiff_t m = j - 2;
            while (m >= 0 && tokens_[m].kind == TokenKind::space) --m;
            return m >= 0;
        }
        if (before.kind == TokenKind::word) {
            const std::u16string_view word = tokenText(before);
            if (word.size() == 1 || word.find(u'.') != std::u16string_view::npos ||
                contains(kAbbreviations, folded(word))) {
                return false;
            }
        }
        return true;
    };

    // A number after "no.", "nr", "number" or "#" is an identifier, which takes no unit.
    const auto numbersAThing = [&](std::size_t number) {
        std::size_t k = number;
        while (k > 0 && tokens_[k - 1].kind == TokenKind::space) --k;
        if (k > 0 && isChar(tokens_[k - 1], u"#")) return true;
        if (k > 0 && isChar(tokens_[k - 1], u".")) --k;
        if (k == 0 || tokens_[k - 1].kind != TokenKind::word) return false;
        const std::u16string label = foldedWord(tokenText(tokens_[k - 1]));
        return label == u"no" || label == u"nr" || label == u"number";
    };
    words_.clear();
    spelling_.clear();
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const Token& token = tokens_[i];
        if (token.kind != TokenKind::word) continue;
        const std::u16string_view word = tokenText(token);
        ReviewWord entry{token.begin, token.end, foldedWord(word), startsSentence(i)};
        std::size_t j = i;
        while (j > 0 && tokens_[j - 1].kind == TokenKind::space) --j;
        entry.followsWordDirectly = j < i && j > 0 && tokens_[j - 1].kind == TokenKind::word;
        entry.followsComma = j > 0 && isChar(tokens_[j - 1], u",;");
        std::size_t k = i + 1;
        while (k < tokens_.size() && tokens_[k].kind == TokenKind::space) ++k;
        entry.endsClause = k == tokens_.size() || (tokens_[k].kind == TokenKind::other &&
                                                   isOneOf(para[tokens_[k].begin], u".,!?;:"));
        entry.hyphenFollows = i + 1 < tokens_.size() && isChar(tokens_[i + 1], u"-\u2010\u2011");
        words_.push_back(std::move(entry));
        // A short word right after a number is its unit ("15 mins", "5 kbps"),
        // but not after a number that names a thing ("invoice no. 4471 wich").
        const bool unit = word.size() <= kLongestUnit && j > 0 && tokens_[j - 1].kind == TokenKind::number &&
                          !numbersAThing(j - 1);
        // A short part of a hyphenated word ("hi-vis", "co-op", "e-bike") is no
        // word of its own to mend: "vis" is not a slip for "via".
        constexpr std::size_t kShortestCheckedPart = 4;
        const bool hyphenBefore = i >= 2 && isChar(tokens_[i - 1], u"-\u2010\u2011") && tokens_[i - 2].kind == TokenKind::word;
        const bool shortPart = word.size() < kShortestCheckedPart && (hyphenBefore || words_.back().hyphenFollows);
        if (unit || shortPart || skipsSpelling(word)) spelling_.push_back(Spelling::notChecked);
        else if (hasLettersOutsideEnglish(word)) spelling_.push_back(Spelling::outsideEnglish);
        else spelling_.push_back(isMisspelled(word) ? Spelling::notInDictionary : Spelling::inDictionary);
    }

    // A sentence in another language is left alone rather than "corrected"
    // into English. It is one when most of its words are unknown to the
    // dictionary, unless it is written with English's own small words (two
    // of them, or one when all its unknown words but one at most are plain
    // slips of common words: English typed in haste); or when a longer sentence has several
    // unknown words and none of those small words.
    const auto isForeign = [&](std::size_t begin, std::size_t end, std::size_t considered, std::size_t unknown) {
        if (considered < 3) return false;
        std::size_t functionWords = 0;
        for (std::size_t v = begin; v < end; ++v) {
            if (contains(kEnglishFunctionWords, words_[v].folded)) ++functionWords;
        }
        if (functionWords == 0) return unknown * 2 > considered || (unknown >= 2 && considered >= 6);
        if (unknown * 2 <= considered || functionWords >= 2) return false;
        std::size_t unsure = 0;
        for (std::size_t v = begin; v < end; ++v) {
            if (spelling_[v] == Spelling::outsideEnglish) return true;
            // A capitalised unknown word is most often a name ("Tomasz sent the
            // mockups tomorow."): names belong to no language.
            if (spelling_[v] == Spelling::notInDictionary && !startsUppercase(para.substr(words_[v].begin)) &&
                !checker_.confidentCorrection(basalis::toUtf8(words_[v].folded))) {
                ++unsure;
            }
        }
        return unsure > 1;
    };
    std::size_t sentenceBegin = 0;
    for (std::size_t w = 0; w <= words_.size(); ++w) {
        if (w < words_.size() && (w == 0 || !words_[w].startsSentence)) continue;
        std::size_t considered = 0, unknown = 0;
        for (std::size_t v = sentenceBegin; v < w; ++v) {
            if (spelling_[v] == Spelling::notChecked) continue;
            ++considered;
            if (spelling_[v] != Spelling::inDictionary) ++unknown;
        }
        if (isForeign(sentenceBegin, w, considered, unknown)) {
            for (std::size_t v = sentenceBegin; v < w; ++v) {
                if (spelling_[v] == Spelling::notInDictionary) spelling_[v] = Spelling::inOtherLanguage;
            }
        }
        sentenceBegin = w;
    }
}

ParagraphReview TextReviewer::reviewParagraph(std::u16string_view text, Paragraph paragraph) {
    const std::u16string_view para = text.substr(paragraph.begin, paragraph.end - paragraph.begin);
    const auto at = [&](std::size_t begin, std::size_t end) {
        return basalis::TextRange{paragraph.begin + begin, end - begin};
    };
    segmenter_.tokenize(para, tokens_);
    markLiterals(para);
    collectWords(para);

    // A line of one to three capitalised words under a sign-off ("Thanks,\nOlu") is the writer's name.
    bool signature = !words_.empty() && words_.size() <= 3 &&
                     std::all_of(words_.begin(), words_.end(), [&](const ReviewWord& entry) {
                         return startsUppercase(para.substr(entry.begin, entry.end - entry.begin));
                     }) &&
                     para.find_first_of(u".!?:") == std::u16string_view::npos;
    if (signature) {
        std::size_t before = paragraph.begin;
        while (before > 0 && (isLineBreak(text[before - 1]) || text[before - 1] == u' ')) --before;
        signature = before > 0 && before < paragraph.begin && text[before - 1] == u',';
    }

    ParagraphReview review;
    std::vector<Correction> found;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        const ReviewWord& entry = words_[w];
        const std::u16string_view word = para.substr(entry.begin, entry.end - entry.begin);
        if (isDeniedWord(word)) review.hasDeniedWord = true;
        if (entry.followsWordDirectly && entry.folded == words_[w - 1].folded && !contains(kMeantTwice, entry.folded)) {
            const std::u16string_view earlier = para.substr(words_[w - 1].begin, words_[w - 1].end - words_[w - 1].begin);
            found.push_back({at(words_[w - 1].begin, entry.end), std::u16string(earlier), "Grammar",
                             "The word " + quoted(earlier) + " is repeated."});
            continue;
        }
        if (spelling_[w] == Spelling::notInDictionary) {
            if (checker_.wordLists().isAbbreviationOrSlang(basalis::toUtf8(entry.folded))) continue;
            const bool name = signature || looksLikeName(word, entry.startsSentence);
            // A first name before a family name ("Mateus Carvalho"), or a
            // company's first word ("Pennine Logistic Ltd"), is a name too.
            const bool beforeCapital = startsUppercase(word) && w + 1 < words_.size() &&
                                       words_[w + 1].followsWordDirectly &&
                                       startsUppercase(para.substr(words_[w + 1].begin));
            // Whoever "suggests", "will" or "has" at a sentence's start, stands before "and" another
            // name, or is asked something after a comma, is a person ("Abena suggests", "Bea is off",
            // "Kez and Ife", "Bea, can you"), not a word one slip away ("Arena", "Bear", "Key").
            const bool speaksNext = startsUppercase(word) && entry.startsSentence && personOpensSentence(para, words_, w);
            std::optional<std::u16string> fix;
            if (fixes_ != SpellingFixes::suggest) {
                // A day or month in lower case ("sunday") wants its capital, not a word one slip away ("sundry").
                const std::string lower = basalis::toUtf8(entry.folded);
                if (!name && isDayOrMonthName(lower)) {
                    fix = capitalizedFirst(word);
                } else if (!name && !startsUppercase(word) && !isMisspelled(capitalizedFirst(word))) {
                    // A place the dictionary knows only with its capital ("france") wants that capital, not a
                    // word one slip away ("francs").
                    fix = capitalizedFirst(word);
                } else if (!name) {
                    fix = closestFix(word, false);
                    // A name in its place stays as written (capitalised when it opens the
                    // sentence); a slip into a function word ("with teh") is still mended.
                    if (fix && !contains(kEnglishFunctionWords, folded(*fix)) && standsForName(para, words_, w)) {
                        fix = checker_.wordLists().isProperName(lower) ? capitalizedFirst(word) : std::u16string(word);
                    }
                }
                // A capital opening a sentence may be a name ("Ritu and Sam
                // agreed"): mended only where proofreading would mend it too.
                if (fix && startsUppercase(word) &&
                    (beforeCapital || (speaksNext && !isSubjectWord(folded(*fix))) ||
                     !sentenceStartFix(text, word))) {
                    fix.reset();
                }
                // A day or a month is no one's name ("Thurday 12 June", "3 Febuary"), in summaries too.
                if (name || (!fix && startsUppercase(word))) fix = closestFix(word, true);
            } else if (name) {
                fix = nameVariantFix(text, word);
            } else if (startsUppercase(word)) {
                if (!beforeCapital) fix = sentenceStartFix(text, word);
                if (fix && speaksNext && !isSubjectWord(folded(*fix))) fix.reset();
            } else {
                fix = suggestionFor(word);
            }
            // A known name typed in lower case ("nadia") wants its capital, not a rare word one slip away
            // ("nadir"); a slip whose fix is a common word ("teh", "ive") is mended as before.
            if (fix && !startsUppercase(word) && fix->find(u'\'') == std::u16string::npos &&
                checker_.wordLists().isProperName(basalis::toUtf8(entry.folded)) &&
                checker_.wordLists().commonness(basalis::toUtf8(folded(*fix))).value_or(100) > kSentenceStartCommonness) {
                fix = capitalizedFirst(word);
            }
            // Asked or told to do something, a known name in lower case is a person ("can jen cover my 9am"),
            // never a word one slip away ("men"); a slip into a function word ("can yu") is still mended.
            static constexpr std::array<std::u16string_view, 11> kBeforeAPerson = {u"can", u"could", u"will", u"would", u"should",
                                                                     u"did", u"does", u"has", u"ask", u"tell", u"cc"};
            if (!startsUppercase(word) && w > 0 && entry.followsWordDirectly &&
                contains(kBeforeAPerson, words_[w - 1].folded) && !(fix && contains(kEnglishFunctionWords, folded(*fix))) &&
                checker_.wordLists().isProperName(basalis::toUtf8(entry.folded))) {
                fix = capitalizedFirst(word);
            }
            // With no fix, or none but the word itself, there is nothing to offer.
            if (!fix) continue;
            if (entry.startsSentence) *fix = capitalizedFirst(*fix);
            if (*fix == word) continue;
            found.push_back({at(entry.begin, entry.end), std::move(*fix), "Spelling", quoted(word) + " may be misspelled."});
            continue;
        }
        if (entry.startsSentence && spelling_[w] != Spelling::notChecked && spelling_[w] != Spelling::outsideEnglish &&
            startsLowercaseOnly(word) && !isLabelOrShorthand(para, entry)) {
            found.push_back({at(entry.begin, entry.end), capitalizedFirst(word), "Capitalization",
                             "A sentence should begin with a capital letter."});
        }
    }
    for (GrammarSlip& slip : findGrammarSlips(para, words_)) {
        found.push_back({at(slip.begin, slip.end), std::move(slip.replacement), "Grammar", std::move(slip.description)});
    }

    std::size_t literal = 0;
    for (std::size_t k = 0; k < para.size(); ++k) {
        while (literal < literals_.size() && literals_[literal].end <= k) ++literal;
        if (literal < literals_.size() && literals_[literal].begin <= k) {
            k = literals_[literal].end - 1;
            continue;
        }
        if (para[k] == u' ' && k > 0 && !isSpaceOrTab(para[k - 1])) {
            std::size_t end = k;
            while (end < para.size() && para[end] == u' ') ++end;
            if (end - k >= 2 && end < para.size() && !isSpaceOrTab(para[end])) {
                found.push_back({at(k, end), u" ", "Spacing", "There are extra spaces here."});
            }
            k = end - 1;
        } else if (para[k] == u',' && k + 1 < para.size()) {
            std::size_t next = k + 1;
            UChar32 c;
            U16_NEXT(para.data(), next, para.size(), c);
            if (u_isalpha(c)) found.push_back({at(k, k + 1), u", ", "Punctuation", "Add a space after the comma."});
        }
    }

    if (found.empty()) return review;
    // A sentence's first word that a rule mends ("ill be there" as "I'll") takes
    // the rule's word with the capital, not the capital alone.
    const auto capitalOnly = [](const Correction& c) { return c.category == "Capitalization"; };
    std::stable_sort(found.begin(), found.end(), [&](const Correction& a, const Correction& b) {
        return a.range.location != b.range.location ? a.range.location < b.range.location : !capitalOnly(a) && capitalOnly(b);
    });
    std::vector<SentenceReview>& sentences = review.sentences;
    segmenter_.sentenceBoundaries(para, sentenceBoundaries_);
    std::size_t sentence = 0;
    std::size_t coveredUpTo = 0;
    for (Correction& correction : found) {
        if (correction.range.location < coveredUpTo) {
            Correction& kept = sentences.back().corrections.back();
            if (capitalOnly(correction) && kept.range == correction.range) kept.replacement = capitalizedFirst(kept.replacement);
            continue;
        }
        coveredUpTo = correction.range.end();
        const std::size_t local = correction.range.location - paragraph.begin;
        while (sentence + 2 < sentenceBoundaries_.size() && sentenceBoundaries_[sentence + 1] <= local) ++sentence;
        const basalis::TextRange sentenceRange = at(sentenceBoundaries_[sentence], sentenceBoundaries_[sentence + 1]);
        if (sentences.empty() || sentences.back().range != sentenceRange) sentences.push_back({sentenceRange, {}});
        sentences.back().corrections.push_back(std::move(correction));
    }
    return review;
}

std::vector<Correction> TextReviewer::corrections(std::u16string_view text, std::size_t begin, std::size_t end) {
    std::vector<Correction> result;
    for (const Paragraph& paragraph : paragraphsIn(text, begin, end)) {
        for (SentenceReview& sentence : reviewParagraph(text, paragraph).sentences) {
            for (Correction& correction : sentence.corrections) result.push_back(std::move(correction));
        }
    }
    return result;
}

std::u16string applyCorrections(std::u16string_view text, std::size_t offset,
                                const std::vector<Correction>& corrections) {
    std::u16string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (const Correction& correction : corrections) {
        const std::size_t begin = correction.range.location - offset;
        result.append(text.substr(at, begin - at));
        result.append(correction.replacement);
        at = begin + correction.range.length;
    }
    result.append(text.substr(at));
    return result;
}

}  // namespace penloom::platform::rephraser::local
