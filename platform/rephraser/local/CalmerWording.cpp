// The heated phrases a calmer text says calmly.
#include "platform/rephraser/local/CalmerWording.h"

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

namespace {

// A shorter name for kSentenceStart, used as the third field of the rules below that carry it: the
// outbursts that begin "this is …", "frankly ,", and the "not impressed" sign-offs that become
// "Regards".
constexpr std::uint8_t kOpening = kSentenceStart;

// The heat neither a calm nor a formal text keeps.
constexpr PhraseRule kHeatedPhrases[] = {
    // Sneers: what happened, without the scorn.
    {"so-called", ""}, {"so - called", ""}, {"even bothered to answer", "answered"},
    {"even bothered to reply", "replied"}, {"even bothered to respond", "responded"}, {"even bothered to call", "called"},
    {"bothered to answer", "answered"}, {"bothered to reply", "replied"}, {"bothered to respond", "responded"},
    {"bothered to call", "called"}, {"bothered to get back to", "got back to"}, {"for nothing", "in vain"},
    // Outbursts: the feeling, said plainly, however strongly it was put.
    {"frankly i am fed up", "I am very frustrated"}, {"i am fed up", "I am very frustrated"},
    {"i am absolutely fed up", "I am very frustrated"}, {"i am so fed up", "I am very frustrated"},
    {"i am really fed up", "I am very frustrated"}, {"i am completely fed up", "I am very frustrated"},
    {"i am totally fed up", "I am very frustrated"}, {"i am utterly fed up", "I am very frustrated"},
    {"i'm fed up", "I'm very frustrated"}, {"i'm absolutely fed up", "I'm very frustrated"},
    {"i'm so fed up", "I'm very frustrated"}, {"i'm really fed up", "I'm very frustrated"},
    {"i'm completely fed up", "I'm very frustrated"}, {"i'm totally fed up", "I'm very frustrated"},
    {"i am sick of this", "I am very frustrated by this"},
    {"i'm sick of this", "I'm very frustrated by this"}, {"i am absolutely sick of this", "I am very frustrated by this"},
    {"i'm absolutely sick of this", "I'm very frustrated by this"},
    {"this is completely unacceptable", "I am very disappointed by this", kOpening},
    {"this is totally unacceptable", "I am very disappointed by this", kOpening},
    {"this is absolutely unacceptable", "I am very disappointed by this", kOpening},
    {"this is unacceptable", "I am very disappointed by this", kOpening},
    {"in the strongest possible terms", ""}, {"in the strongest terms", ""},
    {"and frankly disgusting", ""}, {"frankly ,", "", kOpening}, {"frankly", ""}, {"ridiculous", "unreasonable"},
    {"a complete joke", "not good enough"}, {"a joke", "not good enough"}, {"pathetic", "poor"},
    {"the worst customer service i have ever experienced", "very poor customer service"},
    {"the worst service i have ever experienced", "very poor service"},
    {"the worst service i have ever had", "very poor service"},
    {"not impressed at all ,", "Regards,", kOpening}, {"not impressed ,", "Regards,", kOpening},
    {"not impressed at all", "Regards", kOpening}, {"not impressed", "Regards", kOpening},
};

// What only a calmer text leaves out: a threat of public reviews (the
// escalation the writer names stays), and over-excitement.
constexpr PhraseRule kExcitedPhrases[] = {
    {"and leave reviews everywhere i can", ""}, {"and post my experience on every review site i can find", ""},
    {"and leave bad reviews everywhere", ""}, {"and leave a bad review", ""},
    // Over-excitement: the news, at an even pitch.
    {"omg", ""}, {"oh my god", ""}, {"hiii", "hi"}, {"hiiii", "hi"}, {"yes yes yes", "yes"}, {"yes yes", "yes"},
    {"absolutely bonkers", "really busy"}, {"totally bonkers", "really busy"}, {"bonkers", "hectic"},
    {"absolute chaos", "very hectic"}, {"so that was fun", ""}, {"lol", ""}, {"haha", ""},
    {"hahaha", ""}, {"totally", ""},
};

}  // namespace

// Applies only the heat table, so a caller that wants the threats and the over-excitement kept can
// stop here; calmedSentence builds on it.
std::u16string withoutHeat(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    // A function-local static, built from the array once on the first call and shared by every
    // later call, with its initialisation made thread-safe by the language.
    static const PhraseRewriter heat{kHeatedPhrases};
    return heat.apply(sentence, segmenter, typographicApostrophes);
}

// Heat goes first, then over-excitement, then runs of exclamation marks collapse to one.
std::u16string calmedSentence(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    // Kept apart from the heat rewriter because withoutHeat must never drop "lol" or a threat of
    // reviews.
    static const PhraseRewriter excitement{kExcitedPhrases};
    // The order matters: the heat table sees phrases that contain "totally" ("i am totally fed
    // up", "this is totally unacceptable") before the excitement table removes a lone "totally".
    std::u16string out = excitement.apply(withoutHeat(sentence, segmenter, typographicApostrophes), segmenter,
                                          typographicApostrophes);
    // One exclamation mark at the most.
    std::u16string calm;
    // The result is never longer than `out`, because characters are only skipped.
    calm.reserve(out.size());
    for (const char16_t c : out) {
        // Only a '!' right after another '!' is dropped: "Great!!!" keeps its first mark and gives
        // "Great!", while "!?!" keeps all three. The empty check keeps back() off an empty string
        // and lets a leading '!' stay.
        if (c == u'!' && !calm.empty() && calm.back() == u'!') continue;
        calm.push_back(c);
    }
    // An empty sentence comes back empty.
    return calm;
}

}  // namespace penloom::platform::rephraser::local
