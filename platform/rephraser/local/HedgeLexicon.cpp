// The hedge lexicon and the rules and tests made from it.
#include "platform/rephraser/local/HedgeLexicon.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// One lexicon row: a hedge phrase, the class that decides which uses drop it, and position flags
// copied into every rule made from the row.
struct Entry {
    // A comma is a separate token with spaces round it, as in ", if you will" or "really ,
    // really". openingHedges joins it back to the word before it.
    std::string_view phrase;   // words separated by spaces, folded
    HedgeClass kind;
    // Zero puts no limit on where the phrase counts as a hedge. The four doubt adverbs carry
    // kOnlyBeforeClauseOrDegree, and doubtsWhatFollows looks for that flag alone.
    std::uint8_t flags = 0;    // where the phrase is a hedge (PhraseFlag)
};

using enum HedgeClass;

// The single source for the cut rules, isHedgeClause, openingHedges, doubtsWhatFollows and
// softeningPhrases. A row added here reaches all of them, filtered by its class. The same phrase
// can sit beside a longer form, as with "to be honest" and "to be honest with you".
constexpr Entry kLexicon[] = {
    // Fillers: adverbs that add nothing in any register.
    {"basically", filler}, {"actually", filler}, {"literally", filler}, {"honestly", filler},
    {"kind of", filler}, {"sort of", filler}, {"kinda", filler}, {"sorta", filler}, {"whatsoever", filler}, {"essentially", filler},
    {"needless to say", filler}, {"it goes without saying that", filler}, {"as a matter of course", filler},

    // Chatter: discourse markers, asides and stance adverbs of speech.
    {"to be honest", chatter}, {"to be perfectly honest", chatter}, {"to be completely honest", chatter},
    {"to be honest with you", chatter}, {"to be perfectly honest with you", chatter},
    {"to be completely honest with you", chatter},
    {"to be fair", chatter}, {"in all honesty", chatter}, {"in all fairness", chatter}, {"quite frankly", chatter},
    {"frankly", chatter}, {"frankly speaking", chatter}, {"truth be told", chatter}, {"in actual fact", chatter}, {"if i'm honest", chatter},
    {"if i am honest", chatter}, {"if i'm being honest", chatter}, {"if i am being honest", chatter},
    {"believe it or not", chatter}, {"funnily enough", chatter}, {"interestingly enough", chatter},
    {"oddly enough", chatter}, {"strangely enough", chatter}, {"at the end of the day", chatter},
    {"when all is said and done", chatter}, {"for what it's worth", chatter}, {"for what it is worth", chatter},
    {"as you probably know", chatter}, {"as you may know", chatter}, {"as you might know", chatter},
    {"as you know", chatter}, {"as we all know", chatter}, {"as you all know", chatter},
    {"as you can imagine", chatter}, {"as you might imagine", chatter}, {"as you may imagine", chatter},
    {"as i said", chatter}, {"as i said before", chatter}, {"as i said earlier", chatter}, {"like i said", chatter},
    {"as i mentioned", chatter}, {"as i mentioned before", chatter}, {"as i mentioned earlier", chatter},
    {"as i've mentioned", chatter}, {"as i have mentioned", chatter}, {"as mentioned", chatter},
    {"as mentioned before", chatter}, {"as mentioned earlier", chatter}, {"as mentioned above", chatter},
    {"as previously mentioned", chatter}, {"as noted above", chatter}, {"as stated above", chatter},
    {"as discussed", chatter}, {"as we discussed", chatter}, {"as already mentioned", chatter},
    {"it is worth noting that", chatter}, {"it's worth noting that", chatter}, {"it is worth mentioning that", chatter},
    {"it's worth mentioning that", chatter}, {"it should be noted that", chatter},
    {"it is important to note that", chatter}, {"it's important to note that", chatter},
    {"it must be said that", chatter}, {"just to be clear", chatter}, {"to be clear", chatter},
    {"just so you know", chatter}, {"so to speak", chatter},
    // Only as an aside: "if you will not be in" is a condition.
    {", if you will", chatter},
    {"tbh", chatter}, {"lol", chatter}, {"lmao", chatter}, {"haha", chatter}, {"hahaha", chatter}, {"hehe", chatter},
    {"omg", chatter}, {"anyway", chatter}, {"anyways", chatter}, {"btw", chatter}, {"as always", chatter},
    {"as usual", chatter}, {"as ever", chatter}, {"as it always does", chatter}, {"or something", chatter},
    {"or something like that", chatter}, {"or whatever", chatter}, {"and stuff", chatter},
    {"and stuff like that", chatter}, {"like seriously", chatter}, {"really , really", chatter},
    {"really really", chatter}, {"very , very", chatter}, {"very very", chatter}, {"obviously", chatter},

    // Doubt piled on what is said.
    {"maybe", doubt, kOnlyBeforeClauseOrDegree}, {"perhaps", doubt, kOnlyBeforeClauseOrDegree}, {"possibly", doubt, kOnlyBeforeClauseOrDegree},
    {"conceivably", doubt, kOnlyBeforeClauseOrDegree}, {"i suppose", doubt},
    {"i guess", doubt}, {"of course", doubt}, {"at all", doubt, kNotBeforePlural}, {"if at all possible", doubt},
    {"or anything like that", doubt}, {"and all of that", doubt}, {"and all that", doubt},
    {"if it's not too much trouble", doubt}, {"if it is not too much trouble", doubt},
    {"i could be wrong , but", doubt}, {"i could be wrong about this , but", doubt},
    {"i might be wrong , but", doubt}, {"i might be wrong about this , but", doubt},
    {"i may be wrong , but", doubt}, {"if that's okay", doubt}, {"if that is okay", doubt}, {"if that's ok", doubt},
    {"if that's all right", doubt}, {"if that is all right", doubt},

    // Frames of opinion around the point.
    {"in my opinion", frame}, {"in my humble opinion", frame}, {"in my personal opinion", frame},
    {"in my honest opinion", frame}, {"in our opinion", frame}, {"in my view", frame}, {"in our view", frame},
    {"in my experience", frame}, {"from my point of view", frame}, {"from my perspective", frame},
    {"from where i stand", frame}, {"personally", frame}, {"personally speaking", frame}, {"if you ask me", frame},
    {"as far as i can tell", frame}, {"as far as i can see", frame}, {"as far as i know", frame},
    {"as far as i'm concerned", frame}, {"as far as i am concerned", frame}, {"to my mind", frame},
    {"generally speaking", frame}, {"broadly speaking", frame}, {"more or less", frame},
    {"it seems to me that", frame}, {"it sort of seems to me that", frame}, {"it seems to me like", frame},
    {"it is my opinion that", frame}, {"it is my view that", frame}, {"it is fair to say that", frame},
    {"it's fair to say that", frame}, {"i would say that", frame}, {"i'd say that", frame},
    {"to some extent", frame}, {"to a certain extent", frame},

    // Intensifiers: degree words that add emphasis, not content.
    {"really", intensifier}, {"very", intensifier}, {"extremely", intensifier}, {"incredibly", intensifier},
    {"totally", intensifier}, {"absolutely", intensifier}, {"definitely", intensifier}, {"certainly", intensifier},
    {"truly", intensifier}, {"utterly", intensifier}, {"terribly", intensifier}, {"awfully", intensifier},
    {"hugely", intensifier}, {"massively", intensifier}, {"enormously", intensifier}, {"tremendously", intensifier},
    {"immensely", intensifier}, {"genuinely", intensifier}, 
    {"greatly", intensifier}, {"highly", intensifier}, {"remarkably", intensifier}, {"exceedingly", intensifier},
    {"entirely", intensifier}, {"completely", intensifier}, {"simply", intensifier},
    {"surely", intensifier}, {"undoubtedly", intensifier},
    {"super", intensifier}, {"quite", intensifier}, {"pretty", intensifier}, {"fairly", intensifier},
    {"somewhat", intensifier}, 

    // Softeners of what follows.
    {"just", softener}, {"a bit", softener}, {"a little bit", softener}, 
    {"at some point", softener}, {"for a little while now", softener}, {"in the process of", softener},

    // Courtesy asides about the reader's time.
    {"when you get a chance", courtesy}, {"when you get the chance", courtesy}, {"whenever you get a chance", courtesy},
    {"if you get a chance", courtesy}, {"if you have a chance", courtesy}, {"when you have a moment", courtesy},
    {"when you get a moment", courtesy}, {"if you have a moment", courtesy}, {"whenever you have a moment", courtesy},
    {"when you have a minute", courtesy}, {"if you have a minute", courtesy}, {"when you have time", courtesy},
    {"if you have time", courtesy}, {"when you have a sec", courtesy},
};

// Phrases where a word of the lexicon carries meaning, kept as written.
constexpr std::string_view kKept[] = {
    "very much", "not quite", "just as", "just now", "just in case", "just about", "only just", "very same",
    "quite a few", "quite a bit", "quite a lot", "quite a while", "or very", "and very", "not very", "not really",
    "not just", "not exactly", "not entirely", "not completely", "almost entirely", "almost completely",
    "nearly entirely", "nearly completely", "not at all", "if at all", "at all times",
    "at all costs", "at all hours", "a pretty", "the pretty", "very pretty", "so pretty",
    "absolutely not", "definitely not", "certainly not", "of course not", "simply put",
    "a bit of", "a bit more", "a bit less", "a bit later", "a bit earlier", "a little bit more",
    "a little bit less", "highly likely",
    "highly unlikely", "completely different", "entirely different", "entirely new", "completely new",
    "kind of thing", "kind of you", "kind of him", "kind of her", "kind of them", "kind of us",
    "sort of thing", "what kind of", "what sort of", "this kind of", "that kind of", "this sort of",
    "that sort of", "any kind of", "a kind of", "a sort of", "the kind of", "the sort of", "super bowl",
};

// Words that, alone with words of no content, make a clause a comment on the
// telling rather than part of what is told.
const std::unordered_set<std::u16string>& stanceWords() {
    // Built on the first call and reached through a pointer that is never deleted, so the set
    // stays usable even while other statics are being destroyed.
    static const auto* words = new std::unordered_set<std::u16string>{
        u"honest", u"honestly", u"frank", u"frankly", u"fair", u"truthful", u"truth", u"candid", u"candidly",
        u"known", u"said", u"mentioned", u"noted", u"stated", u"discussed", u"explained", u"pointed", u"clear",
        u"opinion", u"view", u"humble", u"personal", u"personally", u"course", u"surprisingly", u"interestingly",
        u"funnily", u"oddly", u"strangely", u"needless", u"obviously", u"naturally", u"admittedly", u"basically",
        u"essentially", u"generally", u"speaking", u"concerned", u"mistaken", u"worth"};
    // Membership is an exact match on a folded word: "known" is listed, but "know" and "knows" are
    // not.
    return *words;
}

// Words of no content that may stand with the stance words.
const std::unordered_set<std::u16string>& emptyWords() {
    // Built once like stanceWords; the repeated "all" collapses into one element of the set.
    static const auto* words = new std::unordered_set<std::u16string>{
        u"as", u"you", u"we", u"i", u"i'm", u"i've", u"it", u"it's", u"is", u"to", u"be", u"being", u"of", u"the",
        u"a", u"in", u"my", u"our", u"your", u"all", u"if", u"am", u"are", u"was", u"were", u"have", u"has", u"had",
        u"already", u"before", u"earlier", u"previously", u"perfectly", u"completely", u"quite", u"really", u"very",
        u"just", u"so", u"at", u"least", u"can", u"could", u"may", u"might", u"must", u"will", u"would", u"do",
        u"did", u"me", u"us", u"well", u"too", u"also", u"now", u"then", u"by", u"way", u"not",
        u"from", u"what", u"far", u"point", u"one", u"thing", u"sure", u"rightly", u"correctly",
        u"again", u"here", u"there", u"all", u"both", u"pretty", u"ever", u"who", u"how", u"like", u"last", u"week",
        u"month", u"time", u"yesterday", u"today", u"above", u"below"};
    // isHedgeClause rejects a clause whose word is in neither set, so a word missing here makes
    // asides that contain it count as content.
    return *words;
}

// Clauses that hedge only as a whole: alone they comment, inside a clause they mean something.
constexpr std::u16string_view kWholeClauseHedges[] = {
    u"i think", u"i believe", u"i feel", u"i imagine", u"i'd say", u"i would say", u"at least i think",
    u"i think at least", u"obviously", u"of course", u"clearly", u"so", u"well", u"like", u"you know", u"i mean",
    u"it seems", u"a thought", u"this is a thought", u"it's a thought", u"of all places", u"of all things",
    u"of all people", u"if possible", u"if you like", u"if that helps", u"if it makes sense",
    u"if that makes sense", u"if you thought it made sense", u"if you think it makes sense",
    u"from what i understand", u"from what i can tell", u"if i understand correctly", u"if i remember correctly",
    u"if i remember rightly", u"if i'm not mistaken", u"if i am not mistaken", u"hopefully", u"i hope",
    u"in other words", u"no pressure", u"no pressure at all", u"if there's time", u"if there is time",
    u"if you think it's worth it", u"if you think it is worth it", u"only if you think it's worth it",
    u"only if you think it is worth it", u"at some stage", u"no rush", u"there's no rush", u"there is no rush",
    u"no rush at all", u"if you don't mind", u"if you do not mind", u"if i may", u"if i might", u"if i may say so", u"in a way", u"in some ways", u"i might be wrong", u"i could be wrong",
    u"i may be wrong", u"as i know that some of you might have been wondering about this",
    u"as i know some of you might have been wondering about this", u"as i know that some of you may have been wondering",
    u"as i know some of you may have been wondering", u"as some of you may have been wondering",
    u"as some of you might have been wondering", u"i was thinking", u"i've been thinking", u"i have been thinking", u"if you're not too busy",
    u"if you are not too busy", u"if it isn't too much trouble", u"if it's not too much trouble",
    u"if it is not too much trouble"};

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
    u"i realize you're busy", u"i know you're super busy", u"i know how busy you are", u"whatever works",
    u"whatever suits", u"although i understand if", u"i understand if", u"although i completely understand if",
    u"i don't want to create", u"i do not want to create", u"i'm not entirely sure", u"i am not entirely sure",
    u"i'm not completely sure", u"i'm not 100% sure", u"not sure if this helps", u"i hope this doesn't sound",
    u"i hope this does not sound", u"i don't know if this has occurred to you", u"i do not know if this has occurred to you",
    u"i'm not sure if this has occurred to you", u"because i know how busy", u"as i know how busy",
    u"i know how busy things", u"if you're not too busy and", u"if you are not too busy and"};

// Verbs of opinion that take a clause: "I think we should" is "we should".
constexpr std::string_view kOpinionFrames[] = {
    "i think", "i believe", "i feel", "i guess", "i suppose", "i reckon", "i would say", "i'd say", "i would argue",
    "i'd argue", "it seems", "it would seem", "it appears", "i have a feeling", "i have the feeling",
    "i get the feeling", "i get the impression", "i have the impression", "my feeling is", "my sense is",
    "my impression is", "i'm pretty sure", "i am pretty sure", "i'm fairly sure", "i am fairly sure",
    "i'm quite sure", "i would think", "i'd think", "i would imagine", "i'd imagine", "i must say",
    "i have to say", "i'd like to point out", "i would like to point out", "i want to point out",
    "i wanted to point out", "i should point out", "i'd just like to say", "i just want to say",
    "i would just like to say", "i feel like", "i honestly think", "i really think", "i personally think",
    "i personally believe", "i strongly believe", "i truly believe", "i do think", "i do believe"};

// What can open the clause such a frame introduces.
constexpr std::string_view kClauseSubjects[] = {
    "we", "you", "they", "it", "he", "she", "i", "this", "that", "there", "the", "our", "your", "their", "my",
    "his", "her", "its", "these", "those", "everyone", "everybody", "it's", "that's", "there's", "we're",
    "we'll", "we've", "we'd", "you're", "you'll", "they're", "they'll", "i'm", "i'll", "i've", "he's", "she's"};

// Owns the strings that rules built at run time point into. keep moves a string into the deque and
// returns a view of the stored copy.
struct Made {
    // A deque, because emplace_back leaves earlier elements in place. Views already handed to
    // rules stay valid as more texts are kept.
    std::deque<std::string> texts;
    // The rules in build order, later returned by hedgeCuts as a span.
    std::vector<PhraseRule> rules;
    std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

// Which classes each use removes. Friendly drops only fillers; professional also drops chatter and
// doubt; hedging drops all but intensifiers; concise drops all. Courtesy asides go only under
// concise and hedging.
bool dropsClass(HedgeUse use, HedgeClass kind) {
    switch (use) {
    case HedgeUse::friendly: return kind == filler;
    case HedgeUse::professional: return kind == filler || kind == chatter || kind == doubt;
    case HedgeUse::concise: return true;
    case HedgeUse::hedging: return kind != intensifier;
    }
    // Reached only for a value outside the four enumerators; such a value drops nothing.
    return false;
}

// Builds one use's rule list in a fixed order: kept phrases, nearly-there rewrites, lexicon drops,
// "its" plus filler, chatter plus time of saying, then opinion frames for concise and hedging
// only. The result is allocated and never freed, so hedgeCuts can hand out spans into it for the
// life of the program.
Made* madeCuts(HedgeUse use) {
    auto* made = new Made;
    // Each kept phrase is a rule whose replacement is the phrase itself, so text matching it is
    // rewritten unchanged.
    for (std::string_view kept : kKept) made->rules.push_back({kept, kept});
    // "Basically done" is not yet done: the filler hedges a state that is almost reached.
    static constexpr PhraseRule kNearlyThere[] = {
        {"basically done", "almost done"}, {"basically finished", "almost finished"},
        {"basically ready", "almost ready"}, {"basically complete", "almost complete"},
        {"essentially done", "almost done"}, {"essentially finished", "almost finished"}};
    // Added under every use, including friendly, where "basically" is otherwise only a filler to
    // delete.
    made->rules.insert(made->rules.end(), std::begin(kNearlyThere), std::end(kNearlyThere));
    for (const Entry& entry : kLexicon) {
        // Dropping is a rule with an empty replacement that keeps the row's flags, so "perhaps" is
        // still limited to its positions.
        if (dropsClass(use, entry.kind)) made->rules.push_back({entry.phrase, "", entry.flags});
        // "its kinda short notice": a filler after "its" shows the contraction meant, which outlives the filler.
        if (dropsClass(use, entry.kind) && entry.kind == filler) {
            // For example, friendly use with the row "kinda" keeps "its kinda" and maps it to
            // "it's": "its kinda short notice" becomes "it's short notice". The built text needs
            // keep, because a temporary string would leave the rule with a dangling view.
            made->rules.push_back({made->keep("its " + std::string(entry.phrase)), "it's", entry.flags});
        }
    }
    // "As we discussed on Monday, here is ...": when it was said goes with the saying, or the rest reads as
    // happening then ("On Monday, here is ...").
    static constexpr std::string_view kWhenSaid[] = {
        "on monday", "on tuesday", "on wednesday", "on thursday", "on friday", "on saturday", "on sunday", "yesterday",
        "last week", "earlier", "this morning", "at the meeting", "in the meeting", "on the call", "last time"};
    // Only chatter rows starting with "as " get the time forms, and only where the use drops
    // chatter, so friendly gets none. For example, "as we discussed" with "on monday" gives "as we
    // discussed on monday ,", which is deleted with its comma.
    for (const Entry& entry : kLexicon) {
        if (!dropsClass(use, entry.kind) || entry.kind != chatter || !entry.phrase.starts_with("as ")) continue;
        for (std::string_view when : kWhenSaid) {
            made->rules.push_back({made->keep(std::string(entry.phrase) + " " + std::string(when) + " ,"), "", entry.flags});
        }
    }
    // Friendly and professional uses stop here and keep opinion frames.
    if (use != HedgeUse::concise && use != HedgeUse::hedging) return made;
    // "I think we should" is "we should"; "but I believe that it" is "but it" ("and"/"so" clauses keep theirs).
    static constexpr std::string_view kLinks[] = {"", "but "};
    // Two variants of each frame: one at the sentence start and one after "but". Clauses opened by
    // "and" or "so" are not covered.
    for (std::string_view link : kLinks) {
        // The empty link is tied to the sentence start by kSentenceStart. The "but " form carries
        // no position flag.
        const std::uint8_t where = link.empty() ? kSentenceStart : 0;
        for (std::string_view frame : kOpinionFrames) {
            // For example, link "but " and frame "i believe" give head "but i believe".
            const std::string head = std::string(link) + std::string(frame);
            // "but i believe that" becomes "but ", and "i think that" at a sentence start becomes
            // empty, leaving the clause after "that".
            made->rules.push_back({made->keep(head + " that"), made->keep(std::string(link)), where});
            // "I think so" and "I believe you." stay: only a clause with a verb after its subject loses its frame.
            made->rules.push_back({made->keep(head + " so"), made->keep(head + " so")});
            for (std::string_view subject : kClauseSubjects) {
                made->rules.push_back({made->keep(head + " " + std::string(subject)),
                                       made->keep(std::string(link) + std::string(subject)),
                                       static_cast<std::uint8_t>(where | kWordFollows)});
            }
        }
    }
    return made;
}

// Splits a folded phrase on single spaces. Empty pieces from doubled, leading or trailing spaces
// are skipped, so "as  we " gives {"as", "we"}. Comma tokens stay as words of their own.
std::vector<std::u16string> foldedWords(std::u16string_view folded) {
    std::vector<std::u16string> words;
    std::size_t at = 0;
    while (at < folded.size()) {
        std::size_t end = folded.find(u' ', at);
        if (end == std::u16string_view::npos) end = folded.size();
        if (end > at) words.emplace_back(folded.substr(at, end - at));
        // When no space remains, end is the size and at passes it by one, which ends the loop.
        at = end + 1;
    }
    return words;
}

}  // namespace

// The first call builds all four lists, whatever use was asked for. Function-local statics are
// initialised once, even under concurrent first calls. The spans point into Made objects that are
// never freed, so they stay valid.
std::span<const PhraseRule> hedgeCuts(HedgeUse use) {
    static const Made* concise = madeCuts(HedgeUse::concise);
    static const Made* professional = madeCuts(HedgeUse::professional);
    static const Made* friendly = madeCuts(HedgeUse::friendly);
    static const Made* hedging = madeCuts(HedgeUse::hedging);
    switch (use) {
    case HedgeUse::hedging: return hedging->rules;
    case HedgeUse::concise: return concise->rules;
    case HedgeUse::professional: return professional->rules;
    case HedgeUse::friendly: return friendly->rules;
    }
    // Only an out-of-range use gets here, and it gets the concise list.
    return concise->rules;
}

// Soft words are removed from a clause before it is compared with hedge clauses and openings. The
// match is exact and case-sensitive on an already folded word.
bool isSoftWord(std::u16string_view word) {
    static constexpr std::u16string_view kSoftWords[] = {u"just", u"really", u"probably", u"definitely", u"totally",
                                                         u"completely", u"very", u"quite", u"honestly", u"simply",
                                                         u"perfectly", u"truly"};
    return std::ranges::find(kSoftWords, word) != std::end(kSoftWords);
}

// Expects a folded clause with soft words already removed, as isHedgeAside builds it. The tests
// run in order: an exact whole-clause hedge, an exact non-intensifier lexicon phrase, a short
// "after … consideration" opener, then a short run of stance and empty words. Empty input is never
// a hedge.
bool isHedgeClause(std::u16string_view plainClause) {
    if (plainClause.empty()) return false;
    if (std::ranges::find(kWholeClauseHedges, plainClause) != std::end(kWholeClauseHedges)) return true;
    // Converted to UTF-8 because lexicon phrases are narrow string_views.
    const std::string phrase = basalis::toUtf8(plainClause);
    // Intensifiers are excluded: a clause that is only "really" is not treated as an aside.
    if (std::ranges::any_of(kLexicon, [&](const Entry& entry) {
            return entry.kind != intensifier && entry.phrase == phrase;
        })) {
        return true;
    }
    const std::vector<std::u16string> words = foldedWords(plainClause);
    // "after careful consideration of all the options available to us": every decision was thought about.
    constexpr std::size_t kMostWordsOfADeliberation = 12;
    static constexpr std::u16string_view kDeliberations[] = {u"consideration", u"deliberation", u"thought", u"reflection"};
    // Needs "after" first, at most 12 words, and one of the four deliberation nouns anywhere.
    // "after careful consideration" passes; "after the meeting" does not.
    if (!words.empty() && words.front() == u"after" && words.size() <= kMostWordsOfADeliberation &&
        std::ranges::any_of(words, [](const std::u16string& word) {
            return std::ranges::find(kDeliberations, word) != std::end(kDeliberations);
        })) {
        return true;
    }
    // Words of stance and words of no content only, a few of them: "as we all know", "if you ask me".
    constexpr std::size_t kMostWordsOfAStanceAside = 6;
    // For example, "as i have already said" has five words. "said" is a stance word and the rest
    // are empty words, so it is a hedge. "as i said the budget" fails on "budget".
    if (words.size() > kMostWordsOfAStanceAside) return false;
    bool stance = false;
    for (const std::u16string& word : words) {
        if (stanceWords().contains(word)) stance = true;
        else if (!emptyWords().contains(word)) return false;
    }
    // A clause made only of empty words, such as "as you", has no stance word and is not a hedge.
    return stance;
}

// True when the plain clause begins with a listed opening, whatever follows. For example, "sorry
// to bother you" matches "sorry to bother".
bool opensWithHedge(std::u16string_view plainClause) {
    // The openings as a clause is compared: without soft words.
    static const std::vector<std::u16string>* openings = [] {
        auto* plain = new std::vector<std::u16string>;
        for (const std::u16string_view opening : kHedgeOpenings) {
            std::u16string kept;
            for (const std::u16string& word : foldedWords(opening)) {
                if (isSoftWord(word)) continue;
                if (!kept.empty()) kept += u' ';
                kept += word;
            }
            plain->push_back(std::move(kept));
        }
        return plain;
    }();
    return !plainClause.empty() && std::ranges::any_of(*openings, [&](const std::u16string& opening) {
        // The opening must end the clause or be followed by a non-alphanumeric character. "i'm no
        // expert" matches "i'm no expert, but", not "i'm no experts".
        return plainClause.starts_with(opening) &&
               (plainClause.size() == opening.size() || u_isalnum(plainClause[opening.size()]) == 0);
    });
}

// Works on the raw clause. A clause longer than 80 UTF-16 units, or with any digit, is kept as
// content. So is any clause with a capital at the start of a word, such as a name, unless it is
// the standalone pronoun I.
bool isHedgeAside(std::u16string_view clause) {
    constexpr std::size_t kLongestAside = 80;
    if (clause.size() > kLongestAside) return false;
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (u_isdigit(clause[i]) != 0) return false;
        const bool wordStart = i == 0 || u_isalpha(clause[i - 1]) == 0;
        const bool pronoun = clause[i] == u'I' && (i + 1 == clause.size() || u_isalpha(clause[i + 1]) == 0);
        if (wordStart && u_isupper(clause[i]) != 0 && !pronoun) return false;
    }
    std::u16string plain;
    // For example, "to be really honest" folds and loses "really", giving "to be honest", a
    // chatter row, so the aside is a hedge.
    for (const std::u16string& word : foldedWords(folded(clause))) {
        if (isSoftWord(word)) continue;
        if (!plain.empty()) plain += u' ';
        plain += word;
    }
    return isHedgeClause(plain);
}

// Written-form hedges that can open a text: every lexicon row except intensifiers and courtesy,
// plus each opinion frame with and without "that". Each comes in a ", " form and a " " form. Built
// once and never freed.
const std::vector<std::u16string>& openingHedges() {
    static const auto* phrases = [] {
        auto* made = new std::vector<std::u16string>;
        const auto add = [&](std::string_view phrase) {
            std::u16string written = basalis::toUtf16(phrase);
            // Removes the space before each comma token: "very , very" becomes "very, very". After
            // an erase the search resumes at the comma that moved into place.
            for (std::size_t at = written.find(u" ,"); at != std::u16string::npos; at = written.find(u" ,", at)) {
                written.erase(at, 1);
            }
            // A phrase that already ends in a comma gets no plain-space form.
            made->push_back(written + u", ");
            if (!written.ends_with(u',')) made->push_back(written + u" ");
        };
        for (const Entry& entry : kLexicon) {
            if (entry.kind != intensifier && entry.kind != courtesy) add(entry.phrase);
        }
        for (std::string_view frame : kOpinionFrames) {
            add(std::string(frame) + " that");
            add(frame);
        }
        // Drops any ", " form that directly follows a comma in the phrase, which would double the
        // comma.
        std::erase_if(*made, [](const std::u16string& p) { return p.ends_with(u", ") && p.size() >= 2 && p[p.size() - 3] == u','; });
        // Longest first, stable among equal lengths, so scanning in order tries "to be honest with
        // you, " before "to be honest, ".
        std::ranges::stable_sort(*made, [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
        return made;
    }();
    return *phrases;
}

// Trailing spaces and commas are trimmed before matching, so "perhaps, " matches "perhaps". True
// only for the rows flagged kOnlyBeforeClauseOrDegree: maybe, perhaps, possibly and conceivably.
// No folding happens here, so "Perhaps" does not match.
bool doubtsWhatFollows(std::u16string_view phrase) {
    while (!phrase.empty() && (phrase.back() == u' ' || phrase.back() == u',')) phrase.remove_suffix(1);
    return std::ranges::any_of(kLexicon, [&](const Entry& entry) {
        return (entry.flags & kOnlyBeforeClauseOrDegree) && basalis::toUtf16(entry.phrase) == phrase;
    });
}

// Every softener row plus the single-word doubt rows, each followed by a space. Five listed extras
// are added. Multi-word doubts such as "of course" are left out.
const std::vector<std::u16string>& softeningPhrases() {
    static const auto* phrases = [] {
        auto* made = new std::vector<std::u16string>;
        for (const Entry& entry : kLexicon) {
            if (entry.kind != softener && entry.kind != doubt) continue;
            if (entry.phrase.find(' ') != std::string_view::npos && entry.kind == doubt) continue;
            made->push_back(basalis::toUtf16(entry.phrase) + u" ");
        }
        for (std::u16string_view word : {u"probably ", u"kind of ", u"sort of ", u"really ", u"totally "}) {
            made->emplace_back(word);
        }
        // Longest first, so "a little bit" goes whole.
        std::ranges::stable_sort(*made, [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
        return made;
    }();
    return *phrases;
}

// Removes hedges in three steps: whole hedge clauses, then the hedging-use phrase rules, then
// spacing. The rewriter is built once from those rules, and each thread keeps its own Segmenter,
// so concurrent calls do not share one.
std::u16string withoutHedgePhrases(std::u16string_view text) {
    static const auto* rewriter = new PhraseRewriter(hedgeCuts(HedgeUse::hedging));
    thread_local Segmenter segmenter;
    // Set when the text holds a right single quotation mark, and passed to the rewriter with the
    // text.
    const bool typographic = text.find(u'\u2019') != std::u16string_view::npos;
    std::u16string out = tidySpacing(rewriter->apply(withoutHedgeClauses(text), segmenter, typographic));
    // A text that opened with a capital still does when its opening hedge went.
    const auto isLetter = [](char16_t c) { return u_isalpha(c) != 0; };
    const auto was = std::ranges::find_if(text, isLetter);
    const auto now = std::ranges::find_if(out, isLetter);
    // Only the first letter is compared. For example, when "Basically" is cut from "Basically we
    // ship" and the rest starts "we ship", it becomes "We ship". A text that opened lower-case is
    // left as it is.
    if (was != text.end() && u_isupper(*was) != 0 && now != out.end()) *now = static_cast<char16_t>(u_toupper(*now));
    return out;
}

}  // namespace penloom::platform::rephraser::local
