// The formal twins of everyday words.
#include "platform/rephraser/local/FormalWords.h"

#include "platform/rephraser/local/PhraseRewriter.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Each pair keeps the grammar of its place: a verb's object, tense and
// subject read the same after the swap. A phrase that reads otherwise in a
// longer one ("find out more", "the whole of the") has that one too.
constexpr PhraseRule kFormalWords[] = {
    {"make sure", "ensure"}, {"makes sure", "ensures"}, {"made sure", "ensured"}, {"making sure", "ensuring"},
    {"find out more", "learn more"}, {"find out", "establish"}, {"found out", "established"},
    {"buy", "purchase"}, {"buys", "purchases"}, {"bought", "purchased"}, {"buying", "purchasing"},
    {"you will get", "you will receive"}, {"you'll get", "you will receive"}, {"we will get", "we will receive"},
    {"right away", "immediately"}, {"straight away", "immediately"}, {"as soon as you can", "as soon as possible"},
    {"the whole of the", "all of the"}, {"the whole", "the entire"},
    {"tell us within", "inform us within"}, {"tell us if", "inform us if"}, {"tell us by", "inform us by"},
    {"tell us as soon as", "inform us as soon as"}, {"tell me if", "inform me if"}, {"tell me by", "inform me by"},
    {"to start", "to begin"}, {"is shown", "is displayed"}, {"are shown", "are displayed"},
    {"you need to", "you must"}, {"we need to", "we must"}, {"i need to", "I must"}, {"they need to", "they must"},
    {"needs to", "must"}, {"will need to", "must"}, {"if you need to", "if you must"}, {"if you need", "if you require"},
    {"no longer need", "no longer require"}, {"you need", "you require"}, {"we need", "we require"},
    // "check that with your team" is an object, not a clause: only "whether" and "if" open one for sure.
    {"check whether", "verify whether"}, {"check if", "verify whether"},
    {"think about", "consider"}, {"thought about", "considered"}, {"thinking about", "considering"},
    {"talk about", "discuss"}, {"talked about", "discussed"}, {"talking about", "discussing"},
    {"look into", "investigate"}, {"looked into", "investigated"}, {"looking into", "investigating"},
    {"come back to", "return to"}, {"mistake", "error"}, {"mistakes", "errors"}, {"maybe", "perhaps"},
};

// "ask for" takes an object and nothing more as "request" does; "asked for
// the depot to open" does not read as "requested the depot to open".
constexpr PhraseRule kFormalAskFor[] = {
    {"ask for", "request"}, {"asks for", "requests"}, {"asked for", "requested"}, {"asking for", "requesting"},
    // "meaning to ask for a while" says how long, not what is asked for.
    {"ask for a while", "ask for a while"}, {"asked for a while", "asked for a while"},
    {"ask for ages", "ask for ages"}, {"ask for some time", "ask for some time"},
    {"ask for a long time", "ask for a long time"}, {"asked for a long time", "asked for a long time"},
};

// Whether an "ask for" in `lower` goes on to a "to" within its next few words.
bool asksForSomeoneToAct(std::u16string_view lower) {
    constexpr std::size_t kObjectWords = 4;
    for (std::size_t at = lower.find(u"ask"); at != std::u16string_view::npos; at = lower.find(u"ask", at + 3)) {
        const std::size_t forAt = lower.find(u" for ", at);
        if (forAt == std::u16string_view::npos || forAt > at + 6) continue;
        std::size_t from = forAt + 5;
        for (std::size_t word = 0; word < kObjectWords && from < lower.size(); ++word) {
            const std::size_t space = lower.find(u' ', from);
            if (lower.substr(from, space == std::u16string_view::npos ? std::u16string_view::npos : space - from) == u"to") {
                return true;
            }
            if (space == std::u16string_view::npos) break;
            from = space + 1;
        }
    }
    return false;
}

}  // namespace

std::u16string inFormalWords(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    static const PhraseRewriter formal{kFormalWords};
    static const PhraseRewriter askFor{kFormalAskFor};
    std::u16string result = formal.apply(sentence, segmenter, typographicApostrophes);
    if (asksForSomeoneToAct(folded(result))) return result;
    return askFor.apply(result, segmenter, typographicApostrophes);
}

}  // namespace penloom::platform::rephraser::local
