// The frames of telling and the optional "that".
#include "platform/rephraser/local/MessageFrames.h"

#include <algorithm>
#include <deque>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// What can open the clause a frame of telling stands before: pronoun
// subjects only, since "let you know the results" tells a noun, not a clause.
constexpr std::string_view kFramedSubjects[] = {"i", "we", "you", "they", "he", "she", "it", "i'm", "we're",
                                                "we'll", "i'll", "we've", "i've", "it's", "there's", "everyone"};

struct TellingFrames {
    std::deque<std::string> texts;
    std::vector<PhraseRule> rules;
    std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

TellingFrames* madeTellingFrames() {
    auto* made = new TellingFrames;
    static constexpr std::string_view kWriters[] = {
        "i wanted to", "i just wanted to", "i want to", "i just want to", "we wanted to", "we just wanted to",
        "i would like to", "i would just like to", "i'd like to", "i'd just like to", "we would like to",
        "we'd like to", "i am writing to", "i'm writing to", "i am just writing to", "i'm just writing to",
        "we are writing to", "we're writing to", "just"};
    static constexpr std::string_view kTellings[] = {
        "let you know", "let you all know", "let you both know", "let everyone know", "let you guys know",
        "inform you", "tell you", "tell you all", "remind you", "remind you all", "remind everyone"};
    static constexpr std::string_view kReminders[] = {
        "a reminder", "just a reminder", "a quick reminder", "just a quick reminder", "a friendly reminder",
        "just a friendly reminder", "this is a reminder", "this is just a reminder", "this is a quick reminder"};
    const auto add = [&](const std::string& frame) {
        made->rules.push_back({made->keep(frame + " that"), "", kSentenceStart});
        for (std::string_view subject : kFramedSubjects) {
            made->rules.push_back({made->keep(frame + " " + std::string(subject)), made->keep(std::string(subject)),
                                   static_cast<std::uint8_t>(kSentenceStart | kWordFollows)});
        }
    };
    for (std::string_view writer : kWriters) {
        for (std::string_view telling : kTellings) add(std::string(writer) + " " + std::string(telling));
    }
    for (std::string_view reminder : kReminders) made->rules.push_back({made->keep(std::string(reminder) + " that"), "", kSentenceStart});
    return made;
}

bool isWordChar(char16_t c) {
    return u_isalpha(c) != 0 || c == u'\'' || c == u'\u2019';
}

}  // namespace

std::u16string withoutInformingFrame(std::u16string_view sentence) {
    static constexpr std::u16string_view kFrames[] = {u"we would like to inform ", u"i would like to inform ",
                                                      u"we wish to inform ", u"i wish to inform ",
                                                      u"this is to inform ", u"we are writing to inform ",
                                                      u"i am writing to inform "};
    static constexpr std::u16string_view kVerbs[] = {u"is", u"are", u"was", u"were", u"will", u"has", u"have",
                                                     u"had", u"can", u"may", u"must"};
    constexpr std::size_t kMostWordsInformed = 8;   // "all residents of Maple Court"
    const std::u16string lower = folded(sentence);
    const auto frame = std::ranges::find_if(kFrames, [&](std::u16string_view f) { return lower.starts_with(f); });
    if (frame == std::end(kFrames)) return std::u16string(sentence);
    std::size_t at = frame->size();
    for (std::size_t words = 0; words <= kMostWordsInformed && at < lower.size(); ++words) {
        std::size_t end = at;
        while (end < lower.size() && isWordChar(lower[end])) ++end;
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        // "that, as has been discussed, ..." leaves the aside to the clause cuts after it.
        if (word == u"that" && end + 1 < lower.size() && (lower[end] == u' ' || lower.substr(end, 2) == u", ")) {
            return capitalizedFirst(sentence.substr(lower[end] == u' ' ? end + 1 : end + 2));
        }
        // Only whom it informs stands between: a verb starts a clause of its own.
        if (word.empty() || std::ranges::find(kVerbs, word) != std::end(kVerbs) || end >= lower.size() || lower[end] != u' ') {
            break;
        }
        at = end + 1;
    }
    return std::u16string(sentence);
}

std::span<const PhraseRule> tellingFrameRules() {
    static const TellingFrames* made = madeTellingFrames();
    return made->rules;
}

std::u16string withoutOptionalThat(std::u16string_view sentence) {
    static constexpr std::u16string_view kPronouns[] = {u"i", u"we", u"you", u"they", u"he", u"she"};
    // Words after which "that" is needed: a conjunction or a be-verb it completes
    // ("now that", "the problem is that"), a noun whose content it gives ("the
    // fact that"), or a verb of asking.
    static constexpr std::u16string_view kNeedThat[] = {
        u"now", u"in", u"except", u"given", u"such", u"than", u"but", u"and", u"or", u"is", u"was", u"are", u"were",
        u"be", u"been", u"not", u"fact", u"idea", u"news", u"chance", u"possibility", u"hope", u"belief",
        u"feeling", u"impression", u"sense", u"risk", u"danger", u"assumption", u"assurance", u"evidence",
        u"claim", u"rumour", u"rumor", u"notion", u"suggestion", u"proof", u"point", u"view", u"condition",
        u"understanding", u"knowledge", u"reminder", u"certainty", u"likelihood", u"way", u"so", u"seeing",
        u"only", u"like", u"all", u"much", u"many", u"time", u"day", u"moment", u"year", u"week", u"month",
        // Verbs of asking take a clause whose "that" marks the request: "ask that you provide".
        u"ask", u"asks", u"asked", u"request", u"requests", u"requested", u"insist", u"insists", u"insisted",
        u"suggest", u"suggests", u"suggested", u"recommend", u"recommends", u"recommended", u"propose",
        u"proposes", u"proposed", u"require", u"requires", u"required", u"demand", u"demands", u"demanded",
        u"urge", u"urged", u"advise", u"advises", u"advised", u"order", u"ordered",
        // After a preposition "that" is what it points at: "after that we lose access".
        u"after", u"before", u"until", u"till", u"about", u"with", u"for", u"on", u"at", u"from", u"by",
        u"without", u"despite", u"of", u"to", u"into", u"over", u"under", u"against", u"during",
        // After a verb that takes a thing, "that" is the thing: "before we can do that we need the figure".
        u"do", u"does", u"did", u"doing", u"done", u"have", u"has", u"had", u"make", u"made", u"fix", u"send",
        u"sent", u"sign", u"finish", u"change", u"approve", u"check",
        // An apology takes its clause with "that": "I apologise I missed it" reads as two sentences.
        u"apologise", u"apologize", u"apologies"};
    std::u16string out;
    out.reserve(sentence.size());
    std::u16string previous;   // the last word copied, folded, when only a space follows it
    std::size_t at = 0;
    while (at < sentence.size()) {
        if (!isWordChar(sentence[at])) {
            if (sentence[at] != u' ') previous.clear();
            out.push_back(sentence[at++]);
            continue;
        }
        std::size_t end = at;
        while (end < sentence.size() && isWordChar(sentence[end])) ++end;
        const std::u16string_view word = sentence.substr(at, end - at);
        if (word == u"that" && !previous.empty() && end < sentence.size() && sentence[end] == u' ' &&
            std::ranges::find(kNeedThat, previous) == std::end(kNeedThat)) {
            std::size_t next = end + 1;
            std::size_t nextEnd = next;
            while (nextEnd < sentence.size() && isWordChar(sentence[nextEnd])) ++nextEnd;
            const std::u16string_view following = sentence.substr(next, nextEnd - next);
            const bool pronoun = following == u"I" ||
                                 (startsLowercaseOnly(following) &&
                                  std::ranges::find(kPronouns, following) != std::end(kPronouns));
            // "that I'd", "that we'll": the contraction's subject counts too.
            const std::size_t apostrophe = following.find_first_of(u"'\u2019");
            const std::u16string_view subject = apostrophe == std::u16string_view::npos ? following : following.substr(0, apostrophe);
            const bool contracted = apostrophe != std::u16string_view::npos &&
                                    (subject == u"I" || std::ranges::find(kPronouns, subject) != std::end(kPronouns));
            if (pronoun || contracted) {
                at = next;
                previous.clear();
                continue;
            }
        }
        out.append(word);
        previous = folded(word);
        at = end;
    }
    return out;
}

}  // namespace penloom::platform::rephraser::local
