// Clause-level edits over ICU word tokens.
#include "platform/rephraser/local/ClauseEdits.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/TextCase.h"

#include "platform/basalis/Utf16.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that only add weight to what an aside restates.
constexpr std::u16string_view kIntensifiers[] = {u"really", u"so", u"totally", u"seriously", u"very", u"super",
                                                 u"properly", u"absolutely", u"completely", u"just", u"like"};

// Words that point back at what the clause named ("hate the green, like really hate it").
constexpr std::u16string_view kPointers[] = {u"it", u"them", u"that", u"this", u"him", u"her", u"they", u"one",
                                             u"those", u"these"};

// Words before which "like" is a filler ahead of an amount ("for like two years").
constexpr std::u16string_view kBeforeAmounts[] = {u"for", u"in", u"took", u"take", u"takes", u"about", u"around",
                                                  u"waited", u"after", u"over", u"of"};
constexpr std::u16string_view kAmountWords[] = {u"a", u"an", u"two", u"three", u"four", u"five", u"six", u"seven",
                                                u"eight", u"nine", u"ten", u"twenty", u"half", u"a hundred"};

// Modals that open a request when "you" follows them.
constexpr std::u16string_view kRequestModals[] = {u"can", u"could", u"would", u"will"};

bool contains(std::span<const std::u16string_view> words, std::u16string_view word) {
    return std::ranges::find(words, word) != words.end();
}

bool endsClause(std::u16string_view token) {
    return token == u"," || token == u"." || token == u"!" || token == u"?" || token == u";" || token == u":";
}

struct Words {
    std::vector<Token> tokens;         // every token
    std::vector<std::size_t> at;       // the significant ones (no white space)
    std::vector<std::u16string> text;  // folded
    Words(std::u16string_view sentence, Segmenter& segmenter) {
        segmenter.tokenize(sentence, tokens);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == TokenKind::space || tokens[i].kind == TokenKind::lineBreak) continue;
            at.push_back(i);
            text.push_back(folded(sentence.substr(tokens[i].begin, tokens[i].end - tokens[i].begin)));
        }
    }
    std::size_t begin(std::size_t s) const { return tokens[at[s]].begin; }
    std::size_t end(std::size_t s) const { return tokens[at[s]].end; }
    bool isWord(std::size_t s) const { return tokens[at[s]].kind == TokenKind::word; }
};

}  // namespace

std::u16string withoutRestatedAsides(std::u16string_view sentence, Segmenter& segmenter) {
    const Words words(sentence, segmenter);
    std::u16string out;
    std::size_t copied = 0;
    std::size_t clauseStart = 0;
    for (std::size_t s = 0; s < words.text.size(); ++s) {
        const std::u16string& word = words.text[s];
        if (word == u"," && s + 1 < words.text.size() && words.text[s + 1] == u"like") {
            std::size_t end = s + 2;
            while (end < words.text.size() && !endsClause(words.text[end])) ++end;
            // The aside restates the clause when every word of it but the
            // intensifiers was said before it, in the same clause.
            const auto said = [&](std::size_t k) {
                return contains(kIntensifiers, words.text[k]) || contains(kPointers, words.text[k]) ||
                       std::find(words.text.begin() + static_cast<std::ptrdiff_t>(clauseStart),
                                 words.text.begin() + static_cast<std::ptrdiff_t>(s), words.text[k]) !=
                           words.text.begin() + static_cast<std::ptrdiff_t>(s);
            };
            bool restates = end - (s + 2) <= 5;
            for (std::size_t k = s + 2; restates && k < end; ++k) restates = said(k);
            if (restates) {
                out.append(sentence.substr(copied, words.begin(s) - copied));
                copied = end < words.text.size() ? words.begin(end) : sentence.size();
                s = end - 1;
                continue;
            }
        }
        if (word == u"like" && s > 0 && s + 1 < words.text.size() && contains(kBeforeAmounts, words.text[s - 1]) &&
            (words.tokens[words.at[s + 1]].kind == TokenKind::number || contains(kAmountWords, words.text[s + 1]))) {
            out.append(sentence.substr(copied, words.begin(s) - copied));
            copied = words.begin(s + 1);
            continue;
        }
        if (endsClause(word) && word != u",") clauseStart = s + 1;
    }
    out.append(sentence.substr(copied));
    return out;
}

std::u16string withVocativeComma(std::u16string_view sentence, Segmenter& segmenter) {
    const Words words(sentence, segmenter);
    if (words.text.size() < 3 || !words.isWord(0)) return std::u16string(sentence);
    const std::u16string_view name = sentence.substr(words.begin(0), words.end(0) - words.begin(0));
    // A name: written with a capital, and no everyday word ("Then", "Everyone" and "Please" are no names).
    if (!startsUppercase(name) || isAllUppercase(name) || commonWordRank(basalis::toUtf8(words.text[0]))) {
        return std::u16string(sentence);
    }
    const bool request = (contains(kRequestModals, words.text[1]) && words.text[2] == u"you") ||
                         words.text[1] == u"please" || words.text[1] == u"pls" || words.text[1] == u"plz";
    if (!request) return std::u16string(sentence);
    std::u16string out(sentence);
    out.insert(words.end(0), u",");
    return out;
}

std::u16string withoutVagueThing(std::u16string_view sentence, Segmenter& segmenter) {
    const Words words(sentence, segmenter);
    std::u16string out;
    std::size_t copied = 0;
    for (std::size_t s = 2; s < words.text.size(); ++s) {
        const bool vague = words.text[s] == u"thing" || words.text[s] == u"stuff";
        const bool closes = s + 1 == words.text.size() || endsClause(words.text[s + 1]);
        if (!vague || !closes || words.text[s - 2] != u"the" || !words.isWord(s - 1)) continue;
        // "The important thing: ..." is no vague thing but what the colon goes on to tell.
        static constexpr std::u16string_view kSingling[] = {u"important", u"main", u"only", u"best", u"worst",
                                                            u"first", u"last", u"key", u"same", u"other", u"whole",
                                                            u"right", u"real", u"funny", u"good", u"bad", u"great"};
        if (contains(kSingling, words.text[s - 1]) || (s + 1 < words.text.size() && words.text[s + 1] == u":")) continue;
        out.append(sentence.substr(copied, words.end(s - 1) - copied));
        copied = words.end(s);
    }
    out.append(sentence.substr(copied));
    return out;
}

std::u16string withYourAndYoureMended(std::u16string_view sentence, Segmenter& segmenter) {
    // Words that follow "you're" and never "your".
    static constexpr std::u16string_view kAfterYouAre[] = {
        u"bringing", u"coming", u"going", u"doing", u"getting", u"planning", u"having", u"taking", u"joining",
        u"looking", u"working", u"leaving", u"arriving", u"staying", u"trying", u"making", u"sending", u"running",
        u"using", u"free", u"welcome", u"right", u"sure", u"invited", u"done", u"ready", u"able", u"not", u"still",
        u"already", u"busy", u"available", u"away", u"back", u"late", u"interested", u"happy", u"okay", u"ok", u"in"};
    // Of those, the ones that also stand before a noun ("your free time", "your right to work", "your welcome
    // pack"): "you're" only where no noun follows them.
    static constexpr std::u16string_view kAlsoBeforeNouns[] = {u"right", u"welcome", u"free", u"busy", u"available",
                                                               u"back", u"late", u"happy", u"ready", u"away", u"still",
                                                               u"done", u"invited", u"interested", u"able", u"in"};
    static constexpr std::u16string_view kNoNounAfter[] = {
        u"to", u"about", u"for", u"with", u"in", u"at", u"on", u"that", u"now", u"too", u"so", u"and", u"but",
        u"if", u"when", u"then", u"this", u"tomorrow", u"today", u"tonight", u"of", u"from", u"enough", u"yet",
        u"again", u"here", u"there", u"by", u"until", u"all", u"as", u"or", u"yourself", u"soon"};
    // "you're" opens a clause: it follows a sentence's start, a mark, a joining word or a word that takes a
    // clause ("hope your coming"). After a verb or a preposition "your" is the reader's ("reduce your running",
    // "increased your running", "for your leaving do").
    static constexpr std::u16string_view kBeforeAClause[] = {
        u"if", u"when", u"and", u"but", u"so", u"because", u"cos", u"coz", u"that", u"as", u"since", u"while",
        u"unless", u"whether", u"until", u"once", u"now", u"then", u"or", u"think", u"hope", u"know", u"guess",
        u"assume", u"sure", u"glad", u"happy", u"pleased", u"hear", u"heard", u"see", u"seems", u"say", u"said",
        u"hoping", u"thinking", u"assuming", u"bet", u"where", u"why", u"how", u"what", u"like"};
    const Words words(sentence, segmenter);
    // "you're right to worry" but "your right to work": after "right", "to" alone says nothing.
    const auto youAreBeforeIt = [&](std::size_t s) {
        const std::u16string& next = words.text[s + 1];
        if (!contains(kAfterYouAre, next)) return false;
        if (s > 0 && words.isWord(s - 1) && !contains(kBeforeAClause, words.text[s - 1])) return false;
        // "Your working hours will be ...", "your joining instructions", "your leaving do is on Friday": the
        // "-ing" word names a kind of thing.
        static constexpr std::u16string_view kVerbsAfterNoun[] = {u"will", u"is", u"are", u"was", u"were", u"has", u"have"};
        if (next.ends_with(u"ing") && s + 2 < words.text.size() &&
            (isPluralNoun(words.text[s + 2]) || (s + 3 < words.text.size() && contains(kVerbsAfterNoun, words.text[s + 3])))) {
            return false;
        }
        if (!contains(kAlsoBeforeNouns, next) || s + 2 >= words.text.size() || endsClause(words.text[s + 2])) return true;
        const std::u16string& after = words.text[s + 2];
        return contains(kNoNounAfter, after) && !(next == u"right" && after == u"to");
    };
    std::u16string out;
    std::size_t copied = 0;
    bool saidYour = false;
    for (std::size_t s = 0; s + 1 < words.text.size(); ++s) {
        const std::u16string& word = words.text[s];
        const bool your = word == u"your" || word == u"ur";
        const bool youAre = word == u"you're" || word == u"you’re" || word == u"youre";
        const std::u16string& next = words.text[s + 1];
        std::u16string_view mended;
        if (your && youAreBeforeIt(s)) {
            mended = sentence.substr(words.begin(s), words.end(s) - words.begin(s)).find(u'’') ==
                             std::u16string_view::npos
                         ? u"you're"
                         : u"you’re";
        } else if (youAre && saidYour && s > 0 && (words.text[s - 1] == u"and" || words.text[s - 1] == u"or") &&
                   words.isWord(s + 1) && !contains(kAfterYouAre, next) && !next.ends_with(u"ing") &&
                   !next.ends_with(u"ed")) {
            // A list of what the reader owns: "your passport and you're degree certificate".
            mended = u"your";
        }
        saidYour = saidYour || your;
        if (mended.empty()) continue;
        std::u16string replacement(mended);
        if (startsUppercase(sentence.substr(words.begin(s), 1))) replacement = capitalizedFirst(replacement);
        out.append(sentence.substr(copied, words.begin(s) - copied));
        out.append(replacement);
        copied = words.end(s);
    }
    out.append(sentence.substr(copied));
    return out;
}

std::optional<std::size_t> requestOpening(std::u16string_view text, std::u16string_view opening) {
    if (text.size() <= opening.size() || text.back() != u'.' || folded(text.substr(0, opening.size())) != opening ||
        text.substr(0, text.size() - 1).find_first_of(u".!?") != std::u16string_view::npos) {
        return std::nullopt;
    }
    return opening.size();
}

std::optional<std::u16string> askedDirectly(std::u16string_view sentence, bool plainly) {
    struct Asking {
        std::u16string_view asking;
        std::u16string_view question;
    };
    // Any roundabout opening ("I was wondering", "I wanted to ask") with any
    // link ("whether", "if") before what is asked.
    static constexpr std::u16string_view kOpenings[] = {u"i was wondering ", u"i was just wondering ", u"i wondered ",
                                                        u"i just wondered ", u"i wonder ", u"i wanted to ask ",
                                                        u"i would like to ask ", u"i'd like to ask ",
                                                        u"i just wanted to ask "};
    static constexpr std::u16string_view kLinks[] = {u"whether ", u"if "};
    static constexpr Asking kAskings[] = {
        {u"you could ", u"Could you "}, {u"you might ", u"Could you "}, {u"you would ", u"Would you "},
        {u"you'd ", u"Would you "}, {u"we could ", u"Could we "}, {u"we might ", u"Could we "},
        {u"you were able to ", u"Could you "}, {u"you would be able to ", u"Could you "},
        {u"you had had a chance to ", u"Have you had a chance to "},
        {u"you have had a chance to ", u"Have you had a chance to "},
        {u"you've had a chance to ", u"Have you had a chance to "},
        {u"you had a chance to ", u"Have you had a chance to "},
        {u"it would be possible for you to ", u"Could you "}, {u"it might be possible for you to ", u"Could you "},
        {u"it would be possible for us to ", u"Could we "}, {u"it might be possible for us to ", u"Could we "},
        {u"it would be feasible for us to ", u"Could we "}, {u"it would be feasible to ", u"Could we "},
        {u"it would be possible to ", u"Could we "}, {u"it might be possible to ", u"Could we "},
        {u"it's possible to ", u"Could we "}, {u"it is possible to ", u"Could we "}};
    // A wish that the reader would act ("It would be lovely if you could send ...") asks them to.
    static constexpr std::u16string_view kWishes[] = {
        u"it would be lovely if ", u"it would be great if ", u"it would be helpful if ", u"it would be really helpful if ",
        u"it would be wonderful if ", u"it would be good if ", u"it would be nice if ", u"it'd be lovely if ",
        u"it'd be great if ", u"it'd be helpful if ", u"it would be much appreciated if ", u"i would be grateful if ",
        u"i'd be grateful if ", u"i would appreciate it if ", u"i'd appreciate it if "};
    static constexpr Asking kWishedActs[] = {{u"you could ", u"Could you "}, {u"you were able to ", u"Could you "},
                                             {u"you would ", u"Could you "}, {u"you'd ", u"Could you "},
                                             {u"we could ", u"Could we "}};
    // One sentence, a statement or already a question.
    if (sentence.empty() || (sentence.back() != u'.' && sentence.back() != u'?') ||
        sentence.substr(0, sentence.size() - 1).find_first_of(u".!?") != std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string whole = folded(sentence);
    // A greeting before it ("Hi Sam, I was wondering ...") stays in front of the question.
    std::size_t lead = 0;
    if (whole.starts_with(u"hi ") || whole.starts_with(u"hello ") || whole.starts_with(u"hey ") ||
        whole.starts_with(u"dear ")) {
        const std::size_t comma = whole.find(u", ");
        if (comma != std::u16string::npos && comma < 30) lead = comma + 2;
    }
    const std::u16string_view lower = std::u16string_view(whole).substr(lead);
    const auto phrased = [&](std::u16string_view question, std::size_t rest) -> std::optional<std::u16string> {
        rest += lead;
        if (rest + 1 >= sentence.size()) return std::nullopt;
        std::u16string asked;
        // Concise asks in the fewest words: "Could you send ...?" is "Please send ...".
        if (plainly && question == u"Could you ") {
            // "... if you could please tell me" already says it: one "Please".
            std::u16string_view request = sentence.substr(rest);
            if (folded(request.substr(0, 7)) == u"please ") request.remove_prefix(7);
            asked = u"Please " + std::u16string(request);
            asked.back() = u'.';
        } else {
            asked = std::u16string(question) + std::u16string(sentence.substr(rest));
            asked.back() = u'?';
            // "Could you come along, as we will discuss the rents?" asks one thing and
            // gives a reason: the question ends where the reason begins, which stands on its own.
            static constexpr std::u16string_view kReasons[] = {u", as ", u", because ", u", since "};
            static constexpr std::u16string_view kSubjects[] = {u"we ", u"i ", u"i'm ", u"you ", u"they ",
                                                                u"he ", u"she ", u"it ", u"there "};
            const std::u16string lowerAsked = folded(asked);
            for (const std::u16string_view reason : kReasons) {
                const std::size_t at = lowerAsked.find(reason);
                if (at == std::u16string::npos) continue;
                const std::size_t clause = at + reason.size();
                if (std::ranges::none_of(kSubjects, [&](std::u16string_view subject) {
                        return lowerAsked.compare(clause, subject.size(), subject) == 0;
                    })) {
                    break;
                }
                std::u16string because = asked.substr(clause);
                because[0] = static_cast<char16_t>(u_toupper(because[0]));
                because.back() = u'.';
                asked = asked.substr(0, at) + u"? " + because;
                break;
            }
        }
        if (lead == 0) return asked;
        asked[0] = static_cast<char16_t>(u_tolower(asked[0]));
        return std::u16string(sentence.substr(0, lead)) + asked;
    };
    for (const std::u16string_view opening : kOpenings) {
        if (!lower.starts_with(opening)) continue;
        for (const std::u16string_view link : kLinks) {
            if (lower.compare(opening.size(), link.size(), link) != 0) continue;
            const std::size_t at = opening.size() + link.size();
            for (const Asking& asking : kAskings) {
                if (lower.compare(at, asking.asking.size(), asking.asking) != 0) continue;
                return phrased(asking.question, at + asking.asking.size());
            }
        }
    }
    for (const std::u16string_view wish : kWishes) {
        if (!lower.starts_with(wish)) continue;
        for (const Asking& act : kWishedActs) {
            if (lower.compare(wish.size(), act.asking.size(), act.asking) != 0) continue;
            return phrased(act.question, wish.size() + act.asking.size());
        }
    }
    return std::nullopt;
}

std::u16string withQuestionMark(std::u16string text) {
    static constexpr std::u16string_view kQuestions[] = {u"could we ", u"could you ", u"can we ", u"can you ",
                                                         u"would you "};
    // A question typed without any end ("can you bring my dish when you come") gets its mark too.
    const bool unended = !text.empty() && u_isalnum(text.back()) != 0;
    if (text.empty() || (text.back() != u'.' && !unended) ||
        std::u16string_view(text).substr(0, text.size() - (unended ? 0 : 1)).find_first_of(u".!?") !=
            std::u16string_view::npos) {
        return text;
    }
    std::u16string_view body = text;
    for (std::u16string_view lead : {u"hello, ", u"hi, ", u"hey, ", u"also, ", u"in addition, ", u"finally, ", u"and ",
                                     u"so "}) {
        if (folded(body.substr(0, lead.size())) == lead) body.remove_prefix(lead.size());
    }
    if (std::ranges::any_of(kQuestions, [&](std::u16string_view q) { return folded(body.substr(0, q.size())) == q; })) {
        if (unended) text.push_back(u'?');
        else text.back() = u'?';
    }
    return text;
}

}  // namespace penloom::platform::rephraser::local
