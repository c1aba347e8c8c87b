// The formal twins of everyday words.
#include "platform/rephraser/local/FormalWords.h"

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

namespace {

// Each pair keeps the grammar of its place: a verb's object, tense and
// subject read the same after the swap. A phrase that reads otherwise in a
// longer one ("find out more", "the whole of the") has that one too.
constexpr PhraseRule kFormalWords[] = {
    {"make sure", "ensure"}, {"makes sure", "ensures"}, {"made sure", "ensured"}, {"making sure", "ensuring"},
    {"find out more", "learn more"}, {"find out", "establish"}, {"found out", "established"},
    {"ask for", "request"}, {"asks for", "requests"}, {"asked for", "requested"}, {"asking for", "requesting"},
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

}  // namespace

std::u16string inFormalWords(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    static const PhraseRewriter formal{kFormalWords};
    return formal.apply(sentence, segmenter, typographicApostrophes);
}

}  // namespace penloom::platform::rephraser::local
