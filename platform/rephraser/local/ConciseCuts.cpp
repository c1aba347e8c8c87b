// The clause and sentence cuts of a concise rewrite.
#include "platform/rephraser/local/ConciseCuts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Whole clauses that only hedge or comment, with "just", "really" and the
// like left out ("if I'm really honest" is "if i'm honest").
constexpr std::u16string_view kAsides[] = {
    u"i think", u"i believe", u"i guess", u"i suppose", u"i feel", u"i reckon", u"i imagine", u"i'd say",
    u"i would say", u"at least i think", u"i think at least", u"honestly", u"to be honest", u"to be fair",
    u"frankly", u"if i'm honest", u"if i am honest", u"if i'm being honest", u"if i am being honest",
    u"in all honesty", u"obviously", u"of course", u"clearly", u"as usual", u"as always", u"as ever",
    u"as it always does", u"as you know", u"as you may know", u"as you can imagine",
    u"as you might imagine", u"as i said", u"as i said before", u"as i mentioned", u"as i mentioned before",
    u"as i mentioned last week", u"as mentioned", u"as mentioned before", u"like i said", u"in my view",
    u"in our view", u"in my opinion", u"in our opinion", u"personally", u"if that's all right",
    u"if that is all right", u"if that's ok", u"if that's okay", u"if that is okay", u"if that helps",
    u"if possible", u"if at all possible", u"if you like", u"if you don't mind", u"if you do not mind",
    u"if you thought it made sense", u"if you think it makes sense", u"if it makes sense", u"if that makes sense",
    u"this is a thought", u"it's a thought", u"a thought", u"at some point", u"at some stage", u"of all places",
    u"of all things", u"of all people", u"so to speak", u"in a way", u"more or less", u"basically", u"actually",
    u"essentially", u"you know", u"i mean", u"anyway", u"anyways", u"well", u"it seems", u"from what i understand",
    u"from what i can tell", u"as far as i know", u"as far as i can tell", u"if i understand correctly",
    u"if i remember correctly", u"if i remember rightly", u"if i'm not mistaken", u"if i am not mistaken",
    u"needless to say", u"i might be wrong", u"i could be wrong", u"i may be wrong",
    u"for what it's worth", u"for what it is worth", u"believe it or not", u"hopefully", u"i hope",
    u"sort of", u"kind of", u"or something", u"or whatever", u"or something like that", u"so",
    u"in other words", u"no pressure", u"no pressure at all", u"no rush",
    u"if there's time", u"if there is time", u"if you have time", u"if you think it's worth it",
    u"if you think it is worth it", u"only if you think it's worth it", u"only if you think it is worth it",
    u"like", u"lol", u"tbh", u"haha"};

// Openings of clauses that only hedge or apologise, whatever follows them.
constexpr std::u16string_view kHedgeOpenings[] = {
    u"i might be wrong", u"i could be wrong", u"i may be wrong", u"i might have got this wrong",
    u"i may have got this wrong", u"i might have misunderstood", u"i may have misunderstood", u"correct me if",
    u"please correct me if", u"so please correct me", u"i don't want to overstate", u"i do not want to overstate",
    u"i don't want to make a big deal", u"i do not want to make a big deal", u"it's probably me",
    u"it is probably me", u"it could be me", u"maybe it's me", u"it's possible that i'm",
    u"it is possible that i am", u"it's possible i'm", u"it's completely possible that i'm",
    u"it's totally possible that i'm", u"i know this is a silly question", u"i know this is probably",
    u"i know this might", u"i know this may", u"this might sound", u"this may sound", u"i'm sorry to bother",
    u"i am sorry to bother", u"sorry to bother", u"sorry for bothering", u"i'm not an expert",
    u"i am not an expert", u"i'm no expert", u"i don't know how difficult", u"i do not know how difficult",
    u"i don't know how hard", u"i do not know how hard", u"i'm not sure how difficult",
    u"i'm not sure how hard", u"it could well be that", u"it may well be that", u"i know you've got a lot",
    u"i know you have a lot", u"i know you're busy", u"i know you are busy", u"i realise you're busy",
    u"i realize you're busy", u"whatever works", u"whatever suits", u"although i understand if", u"i understand if",
    u"although i completely understand if", u"i don't want to create",
    u"i do not want to create"};

// Words that make no difference to whether a clause only hedges.
constexpr std::u16string_view kSoftWords[] = {u"just", u"really", u"probably", u"definitely", u"totally",
                                              u"completely", u"very", u"quite", u"honestly", u"simply"};

constexpr std::u16string_view kLinks[] = {u"and ", u"but ", u"so ", u"or "};

struct Clause {
    std::u16string_view text;   // as written, trimmed
    std::u16string plain;       // folded, without a leading link or soft words
    bool startsWithBut = false;
};

bool namesOrCounts(std::u16string_view clause, bool first) {
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (u_isdigit(clause[i]) != 0) return true;
        // A capital inside the sentence names someone; the pronoun "I" does not.
        const bool wordStart = i == 0 || u_isalpha(clause[i - 1]) == 0;
        if (!wordStart || u_isupper(clause[i]) == 0 || (first && i == 0)) continue;
        const bool pronoun = clause[i] == u'I' && (i + 1 == clause.size() || u_isalpha(clause[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

std::u16string plainClause(std::u16string_view text) {
    std::u16string lower = folded(text);
    for (const std::u16string_view link : kLinks) {
        if (lower.starts_with(link)) {
            lower.erase(0, link.size());
            break;
        }
    }
    std::u16string plain;
    std::size_t at = 0;
    while (at < lower.size()) {
        std::size_t end = lower.find(u' ', at);
        if (end == std::u16string::npos) end = lower.size();
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        if (!word.empty() && std::ranges::find(kSoftWords, word) == std::end(kSoftWords)) {
            if (!plain.empty()) plain += u' ';
            plain += word;
        }
        at = end + 1;
    }
    return plain;
}

bool isAside(const Clause& clause) {
    return std::ranges::find(kAsides, clause.plain) != std::end(kAsides);
}

bool opensWithHedge(const Clause& clause) {
    // The openings as a clause is compared: folded, without soft words.
    static const std::vector<std::u16string> openings = [] {
        std::vector<std::u16string> plain;
        for (const std::u16string_view opening : kHedgeOpenings) plain.push_back(plainClause(opening));
        return plain;
    }();
    return !clause.plain.empty() && std::ranges::any_of(openings, [&](const std::u16string& opening) {
        return clause.plain.starts_with(opening);
    });
}

bool isHedge(const Clause& clause) {
    return isAside(clause) || opensWithHedge(clause);
}

// The sentence's clauses between ", " (the commas of "3,412" split nothing),
// its closing punctuation apart; none when a quotation or brackets make the
// commas someone else's.
bool splitClauses(std::u16string_view sentence, std::vector<Clause>& clauses, std::u16string_view& ending) {
    clauses.clear();
    if (sentence.find_first_of(u"\"\u201C\u201D()") != std::u16string_view::npos) return false;
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u'.' || sentence[end - 1] == u'!' || sentence[end - 1] == u'?')) --end;
    ending = sentence.substr(end);
    const std::u16string_view body = sentence.substr(0, end);
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t comma = body.find(u", ", at);
        if (comma == std::u16string_view::npos) comma = body.size();
        std::u16string_view text = body.substr(at, comma - at);
        while (!text.empty() && u_isWhitespace(text.front())) text.remove_prefix(1);
        while (!text.empty() && u_isWhitespace(text.back())) text.remove_suffix(1);
        const bool first = clauses.empty();
        Clause clause{text, plainClause(text), folded(text).starts_with(u"but ")};
        // A clause that names someone or a figure is never only a hedge.
        if (namesOrCounts(text, first)) clause.plain.clear();
        clauses.push_back(std::move(clause));
        at = comma + 2;
    }
    return true;
}

}  // namespace

std::u16string withoutHedgeClauses(std::u16string_view sentence) {
    std::vector<Clause> clauses;
    std::u16string_view ending;
    if (!splitClauses(sentence, clauses, ending) || clauses.size() < 2) return std::u16string(sentence);
    std::size_t from = 0;
    // "I might be wrong about this, so please correct me if I am, but it seems ..." starts at "it seems".
    for (std::size_t k = 1; k < clauses.size(); ++k) {
        if (!clauses[k].startsWithBut) continue;
        // "Sorry, I know this is probably a silly question, but": an apology that only leads in goes too.
        if (std::all_of(clauses.begin(), clauses.begin() + static_cast<std::ptrdiff_t>(k),
                        [](const Clause& c) { return isHedge(c) || c.plain == u"sorry"; })) {
            from = k;
            clauses[k].text.remove_prefix(4);
        }
        break;
    }
    std::u16string out;
    bool any = false;
    bool asideBefore = false;
    for (std::size_t k = from; k < clauses.size(); ++k) {
        // An aside goes with its commas ("which, if I'm honest, feels" gives
        // "which feels"); the sentence keeps at least one clause.
        const bool last = k + 1 == clauses.size();
        // A hedge after the first clause goes too ("It should be 15%, but I
        // might be wrong about that, so ..."), unless it leads to what follows.
        const bool hedge = (isAside(clauses[k]) && !clauses[k].startsWithBut) || (k > from && opensWithHedge(clauses[k]));
        if (hedge && !(last && !any)) {
            asideBefore = any;
            continue;
        }
        // "15%, but I might be wrong, so I'd value" keeps the comma before "so".
        const std::u16string lower = folded(clauses[k].text);
        const bool linked = std::ranges::any_of(kLinks, [&](std::u16string_view link) { return lower.starts_with(link); });
        if (any) out += asideBefore && !linked ? u" " : u", ";
        out += clauses[k].text;
        any = true;
        asideBefore = false;
    }
    if (from > 0 && !out.empty()) out = capitalizedFirst(out);
    return out + std::u16string(ending);
}

bool isHedgeOnly(std::u16string_view sentence) {
    std::vector<Clause> clauses;
    std::u16string_view ending;
    if (!splitClauses(sentence, clauses, ending) || clauses.size() < 2 || ending == u"?") return false;
    return std::ranges::all_of(clauses, [](const Clause& c) { return isHedge(c); });
}

bool isCommentary(std::u16string_view sentence, bool longText) {
    // ("As I mentioned, X" is X with an aside: its aside goes, not the sentence.)
    static constexpr std::u16string_view kRestating[] = {u"in other words", u"to put it another way",
                                                         u"put another way", u"that is to say", u"to put it simply"};
    static constexpr std::u16string_view kWellWishes[] = {
        u"i hope this finds you", u"hope this finds you", u"i hope this email finds you",
        u"i hope this message finds you", u"i trust this finds you", u"i hope you're doing well",
        u"i hope you are doing well", u"hope you're doing well", u"hope you are doing well", u"i hope you're well",
        u"i hope you are well", u"hope you're well", u"hope you are well", u"i hope all is well",
        u"hope all is well", u"i hope you had a", u"hope you had a", u"i hope you're having", u"hope you're having",
        u"i hope you are having"};
    // The stock offer to answer questions that closes a letter, when it names no one to ask.
    static constexpr std::u16string_view kStockOffers[] = {
        u"please do not hesitate to contact", u"please don't hesitate to contact", u"do not hesitate to contact",
        u"don't hesitate to contact", u"please feel free to contact", u"feel free to contact",
        u"please feel free to reach out", u"feel free to reach out", u"if you have any questions",
        u"if you have any further questions", u"should you have any questions", u"should you have any further questions",
        u"let me know if you have any questions", u"let us know if you have any questions",
        u"please let me know if you have any questions", u"please let us know if you have any questions"};
    const std::u16string lower = folded(sentence);
    const auto opens = [&](std::u16string_view opening) { return lower.starts_with(opening); };
    if (std::ranges::any_of(kStockOffers, opens) && !namesOrCounts(sentence, true)) return true;
    const bool asks = lower.find(u'?') != std::u16string::npos || lower.find(u"please") != std::u16string::npos;
    if (asks || std::any_of(lower.begin(), lower.end(), [](char16_t c) { return u_isdigit(c) != 0; })) return false;
    if (std::ranges::any_of(kRestating, opens) || std::ranges::any_of(kWellWishes, opens)) return true;
    if (!longText) return false;
    // 'One agent told us: "..."': an example quoted where the facts around it make the point.
    const std::size_t quote = sentence.find_first_of(u"\"\u201C");
    if (quote == std::u16string_view::npos || quote == 0) return false;
    const std::u16string_view before = sentence.substr(0, quote);
    return before.find(u':') != std::u16string_view::npos || lower.find(u" said") < quote ||
           lower.find(u" told") < quote;
}

namespace {

constexpr std::u16string_view kFunctionWords[] = {
    u"that", u"this", u"these", u"those", u"with", u"from", u"have", u"been", u"were", u"will", u"would",
    u"could", u"should", u"there", u"their", u"they", u"them", u"what", u"which", u"when", u"where", u"while",
    u"about", u"into", u"than", u"then", u"also", u"more", u"most", u"some", u"such", u"only", u"very", u"just",
    u"over", u"after", u"before", u"because", u"being", u"does", u"each", u"other", u"your", u"ours", u"here",
    u"much", u"many", u"well", u"still", u"even", u"made", u"make"};

// The words of a sentence that carry its content, crudely stemmed ("launched" and "launch" are one).
std::vector<std::u16string> contentWords(std::u16string_view sentence) {
    std::vector<std::u16string> words;
    std::size_t at = 0;
    while (at < sentence.size()) {
        while (at < sentence.size() && u_isalnum(sentence[at]) == 0) ++at;
        std::size_t end = at;
        while (end < sentence.size() && (u_isalnum(sentence[end]) != 0 || sentence[end] == u'.' || sentence[end] == u',') &&
               !((sentence[end] == u'.' || sentence[end] == u',') &&
                 (end + 1 >= sentence.size() || u_isdigit(sentence[end + 1]) == 0))) {
            ++end;
        }
        if (end == at) break;
        std::u16string word = folded(sentence.substr(at, end - at));
        const bool figure = u_isdigit(word.front()) != 0;
        if (figure || (word.size() >= 4 && std::ranges::find(kFunctionWords, word) == std::end(kFunctionWords))) {
            for (const std::u16string_view suffix : {u"ing", u"ed", u"ly", u"es", u"s"}) {
                if (!figure && word.size() > suffix.size() + 3 && word.ends_with(suffix)) {
                    word.resize(word.size() - suffix.size());
                    break;
                }
            }
            words.push_back(std::move(word));
        }
        at = end;
    }
    return words;
}

}  // namespace

bool SaidAlready::restates(std::u16string_view sentence) const {
    // Four content words at least; a short sentence may be a point of its own.
    constexpr std::size_t kFewestWords = 4;
    const std::u16string lower = folded(sentence);
    if (!sentence.ends_with(u'.') || lower.find(u"please") != std::u16string::npos) return false;
    const std::vector<std::u16string> words = contentWords(sentence);
    if (words.size() < kFewestWords) return false;
    // Prose, not a line of names or a heading: most content words are written in lower case.
    std::size_t capitalized = 0;
    for (std::size_t i = 1; i < sentence.size(); ++i) {
        capitalized += u_isupper(sentence[i]) != 0 && u_isalpha(sentence[i - 1]) == 0 ? 1 : 0;
    }
    if (capitalized * 2 >= words.size()) return false;
    return std::ranges::any_of(recent_, [&](const std::unordered_set<std::u16string>& said) {
        std::size_t seen = 0;
        for (const std::u16string& word : words) {
            const bool known = said.contains(word);
            // A figure not given there is news.
            if (!known && u_isdigit(word.front()) != 0) return false;
            seen += known ? 1 : 0;
        }
        // Nearly every content word said already.
        return seen * 5 >= words.size() * 4;
    });
}

void SaidAlready::add(std::u16string_view sentence) {
    // A restatement follows closely what it restates.
    constexpr std::size_t kSentencesRemembered = 4;
    std::unordered_set<std::u16string> words;
    for (std::u16string& word : contentWords(sentence)) words.insert(std::move(word));
    recent_.push_back(std::move(words));
    if (recent_.size() > kSentencesRemembered) recent_.pop_front();
}

}  // namespace penloom::platform::rephraser::local
