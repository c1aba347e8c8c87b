// The heated phrases a calmer text says calmly.
#include "platform/rephraser/local/CalmerWording.h"

#include "platform/rephraser/local/PhraseRewriter.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::uint8_t kOpening = kSentenceStart;

constexpr PhraseRule kCalmerPhrases[] = {
    // Sneers: what happened, without the scorn.
    {"so-called", ""}, {"so - called", ""}, {"even bothered to answer", "answered"},
    {"even bothered to reply", "replied"}, {"even bothered to respond", "responded"}, {"even bothered to call", "called"},
    {"bothered to answer", "answered"}, {"bothered to reply", "replied"}, {"bothered to respond", "responded"},
    {"bothered to call", "called"}, {"bothered to get back to", "got back to"}, {"for nothing", "in vain"},
    // Outbursts: the feeling, said plainly.
    {"frankly i am fed up", "I am very frustrated"}, {"i am fed up", "I am very frustrated"},
    {"i'm fed up", "I'm very frustrated"}, {"i am sick of this", "I am very frustrated by this"},
    {"i'm sick of this", "I'm very frustrated by this"}, {"i am absolutely sick of this", "I am very frustrated by this"},
    {"i'm absolutely sick of this", "I'm very frustrated by this"},
    {"this is completely unacceptable", "I am very disappointed by this", kOpening},
    {"this is totally unacceptable", "I am very disappointed by this", kOpening},
    {"this is absolutely unacceptable", "I am very disappointed by this", kOpening},
    {"this is unacceptable", "I am very disappointed by this", kOpening},
    {"and frankly disgusting", ""}, {"frankly ,", "", kOpening}, {"frankly", ""}, {"ridiculous", "unreasonable"},
    {"a complete joke", "not good enough"}, {"a joke", "not good enough"}, {"pathetic", "poor"},
    {"the worst customer service i have ever experienced", "very poor customer service"},
    {"the worst service i have ever experienced", "very poor service"},
    {"the worst service i have ever had", "very poor service"},
    // A threat of public reviews goes; the escalation the writer names stays.
    {"and leave reviews everywhere i can", ""}, {"and post my experience on every review site i can find", ""},
    {"and leave bad reviews everywhere", ""}, {"and leave a bad review", ""},
    {"not impressed at all ,", "Regards,", kOpening}, {"not impressed ,", "Regards,", kOpening},
    {"not impressed at all", "Regards", kOpening}, {"not impressed", "Regards", kOpening},
    // Over-excitement: the news, at an even pitch.
    {"omg", ""}, {"oh my god", ""}, {"hiii", "hi"}, {"hiiii", "hi"}, {"yes yes yes", "yes"}, {"yes yes", "yes"},
    {"absolutely bonkers", "really busy"}, {"totally bonkers", "really busy"}, {"bonkers", "hectic"},
    {"absolute chaos", "very hectic"}, {"so that was fun", ""}, {"lol", ""}, {"haha", ""},
    {"hahaha", ""}, {"totally", ""},
};

}  // namespace

std::u16string calmedSentence(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    static const PhraseRewriter calmer{kCalmerPhrases};
    std::u16string out = calmer.apply(sentence, segmenter, typographicApostrophes);
    // One exclamation mark at the most.
    std::u16string calm;
    calm.reserve(out.size());
    for (const char16_t c : out) {
        if (c == u'!' && !calm.empty() && calm.back() == u'!') continue;
        calm.push_back(c);
    }
    return calm;
}

}  // namespace penloom::platform::rephraser::local
