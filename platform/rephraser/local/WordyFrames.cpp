// The action nouns, their verbs and the light verbs that carry them.
#include "platform/rephraser/local/WordyFrames.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace penloom::platform::rephraser::local {

namespace {

// A verb's forms: base, third person, past, past participle, "-ing".
struct Forms {
    // Read by position: nominalizationRules pairs the light verb's form with the action noun's
    // form in the same slot, so "took" (past) becomes "decided" (past) only while both lists keep
    // this order. A form may span words, as "carried out" or "looked more closely", and is copied
    // into phrases as written.
    std::string_view base, third, past, participle, ing;
};

// Each light verb is its own bit so that ActionNoun::lights can OR several together and
// nominalizationRules can test one with an AND; a new verb needs an unused bit and a row in
// kLightVerbs, or no noun can use it.
enum Light : unsigned {
    make = 1U << 0, take = 1U << 1, give = 1U << 2, conduct = 1U << 3, carryOut = 1U << 4, perform = 1U << 5,
    reach = 1U << 6, comeTo = 1U << 7, have = 1U << 8, provide = 1U << 9, hold = 1U << 10, doIt = 1U << 11,
    pay = 1U << 12,
};

// Walked in this order for each noun, so for "decision" the rules for "make" come before those for
// "take", "reach" and "come to".
constexpr std::pair<Light, Forms> kLightVerbs[] = {
    {make, {"make", "makes", "made", "made", "making"}},
    {take, {"take", "takes", "took", "taken", "taking"}},
    {give, {"give", "gives", "gave", "given", "giving"}},
    {conduct, {"conduct", "conducts", "conducted", "conducted", "conducting"}},
    {carryOut, {"carry out", "carries out", "carried out", "carried out", "carrying out"}},
    {perform, {"perform", "performs", "performed", "performed", "performing"}},
    {reach, {"reach", "reaches", "reached", "reached", "reaching"}},
    {comeTo, {"come to", "comes to", "came to", "come to", "coming to"}},
    {have, {"have", "has", "had", "had", "having"}},
    {provide, {"provide", "provides", "provided", "provided", "providing"}},
    {hold, {"hold", "holds", "held", "held", "holding"}},
    {doIt, {"do", "does", "did", "done", "doing"}},
    {pay, {"pay", "pays", "paid", "paid", "paying"}},
};

// One row per noun spelling; singular and plural are separate rows because they take different
// articles and can differ in needsObject, as "improvement" and "improvements".
struct ActionNoun {
    std::string_view noun;       // as it follows the article
    // Only "|" splits this list, so "a closer" is one article and yields "take a closer look"; "-"
    // yields a frame with no article, as "make changes".
    std::string_view articles;   // the articles it takes, "-" for none, separated by "|"
    // OR of Light bits; rules are made only for light verbs whose bit is set here, so
    // "conclusion", with reach | comeTo, gets no "make a conclusion" rule.
    unsigned lights;
    // The noun's own verb, in the same five slots as the light verb's Forms.
    Forms verb;
    // Prepositions after the noun that the verb takes as its object ("an
    // investigation into X" is "investigate X"), and those it keeps ("a
    // decision on X" is "decide on X"); after any other the frame stays.
    std::string_view drops, keeps;
    // When set, only frames followed by one of kPrepositions get rules: "take a closer look at"
    // becomes "look more closely at", while "take a closer look" on its own gets no rule.
    bool needsObject = false;    // "have a discussion" alone is no "discuss"
};

// For "decision" with "make": five forms times two articles, each with sixteen preposition rules,
// two "whether" rules and one bare frame, gives 5 × 2 × 19 = 190 rules; "take", "reach" and "come
// to" add 190 each.
constexpr ActionNoun kNouns[] = {
    {"decision", "a|the", make | take | reach | comeTo, {"decide", "decides", "decided", "decided", "deciding"}, "", "on about to that"},
    {"final decision", "a|the", make | take | reach | comeTo, {"decide", "decides", "decided", "decided", "deciding"}, "", "on about to that"},
    {"conclusion", "a|the", reach | comeTo, {"conclude", "concludes", "concluded", "concluded", "concluding"}, "", "that"},
    {"recommendation", "a", make, {"recommend", "recommends", "recommended", "recommended", "recommending"}, "", "that"},
    {"suggestion", "a", make, {"suggest", "suggests", "suggested", "suggested", "suggesting"}, "", "that"},
    {"proposal", "a", make, {"propose", "proposes", "proposed", "proposed", "proposing"}, "", "that"},
    {"improvement", "an", make, {"improve", "improves", "improved", "improved", "improving"}, "to in", ""},
    {"improvements", "-|some", make, {"improve", "improves", "improved", "improved", "improving"}, "to in", "", true},
    {"changes", "-|some", make, {"change", "changes", "changed", "changed", "changing"}, "to", "", true},
    {"change", "a", make, {"change", "changes", "changed", "changed", "changing"}, "to", "", true},
    {"adjustment", "an", make, {"adjust", "adjusts", "adjusted", "adjusted", "adjusting"}, "to", "", true},
    {"adjustments", "-|some", make, {"adjust", "adjusts", "adjusted", "adjusted", "adjusting"}, "to", "", true},
    {"correction", "a", make, {"correct", "corrects", "corrected", "corrected", "correcting"}, "to", "", true},
    {"corrections", "-|some", make, {"correct", "corrects", "corrected", "corrected", "correcting"}, "to", "", true},
    {"investigation", "an", conduct | carryOut | doIt, {"investigate", "investigates", "investigated", "investigated", "investigating"}, "into of", ""},
    {"analysis", "an", conduct | carryOut | doIt | perform, {"analyze", "analyzes", "analyzed", "analyzed", "analyzing"}, "of", "", true},
    {"assessment", "an", conduct | carryOut | doIt | make, {"assess", "assesses", "assessed", "assessed", "assessing"}, "of", "", true},
    {"evaluation", "an", conduct | carryOut | doIt | perform, {"evaluate", "evaluates", "evaluated", "evaluated", "evaluating"}, "of", "", true},
    {"review", "a", conduct | carryOut | doIt, {"review", "reviews", "reviewed", "reviewed", "reviewing"}, "of", "", true},
    {"examination", "an", conduct | carryOut, {"examine", "examines", "examined", "examined", "examining"}, "of", "", true},
    {"inspection", "an", conduct | carryOut | doIt, {"inspect", "inspects", "inspected", "inspected", "inspecting"}, "of", "", true},
    {"replacement", "a", carryOut | doIt | make, {"replace", "replaces", "replaced", "replaced", "replacing"}, "of", "", true},
    {"repair", "a", carryOut | doIt | make, {"repair", "repairs", "repaired", "repaired", "repairing"}, "to of on", "", true},
    {"repairs", "-|some", carryOut | doIt | make, {"repair", "repairs", "repaired", "repaired", "repairing"}, "to on", "", true},
    {"installation", "an|the", carryOut | doIt | perform, {"install", "installs", "installed", "installed", "installing"}, "of", "", true},
    {"audit", "an", carryOut | conduct | doIt | perform, {"audit", "audits", "audited", "audited", "auditing"}, "of", "", true},
    {"survey", "a", carryOut | conduct | doIt, {"survey", "surveys", "surveyed", "surveyed", "surveying"}, "of", "", true},
    {"test", "a", carryOut | conduct | doIt | perform, {"test", "tests", "tested", "tested", "testing"}, "of on", "", true},
    {"comparison", "a", make | doIt, {"compare", "compares", "compared", "compared", "comparing"}, "of", "", true},
    {"payment", "a", make, {"pay", "pays", "paid", "paid", "paying"}, "of to", ""},
    {"reduction", "a", make, {"reduce", "reduces", "reduced", "reduced", "reducing"}, "in", "", true},
    {"contribution", "a", make, {"contribute", "contributes", "contributed", "contributed", "contributing"}, "", "to"},
    {"announcement", "an", make, {"announce", "announces", "announced", "announced", "announcing"}, "", "that"},
    {"arrangements", "-", make, {"arrange", "arranges", "arranged", "arranged", "arranging"}, "for", "", true},
    {"agreement", "an", reach | comeTo, {"agree", "agrees", "agreed", "agreed", "agreeing"}, "", "on with about that"},
    {"attempt", "an", make, {"try", "tries", "tried", "tried", "trying"}, "", "to"},
    {"effort", "an", make, {"try", "tries", "tried", "tried", "trying"}, "", "to"},
    {"explanation", "an", give | provide, {"explain", "explains", "explained", "explained", "explaining"}, "of for", "", true},
    {"description", "a", give | provide, {"describe", "describes", "described", "described", "describing"}, "of", "", true},
    {"response", "a", give | provide | make, {"respond", "responds", "responded", "responded", "responding"}, "", "to"},
    {"answer", "an", give | provide, {"answer", "answers", "answered", "answered", "answering"}, "to", "", true},
    {"summary", "a", give | provide | make, {"summarize", "summarizes", "summarized", "summarized", "summarizing"}, "of", "", true},
    {"estimate", "an", give | provide | make, {"estimate", "estimates", "estimated", "estimated", "estimating"}, "of", "", true},
    {"request", "a", make, {"request", "requests", "requested", "requested", "requesting"}, "for", "", true},
    {"inquiry", "an", make, {"ask", "asks", "asked", "asked", "asking"}, "", "about"},
    {"enquiry", "an", make, {"ask", "asks", "asked", "asked", "asking"}, "", "about"},
    {"complaint", "a", make, {"complain", "complains", "complained", "complained", "complaining"}, "", "about"},
    {"discussion", "a", have | hold, {"discuss", "discusses", "discussed", "discussed", "discussing"}, "about of on", "", true},
    {"meeting", "a", have | hold, {"meet", "meets", "met", "met", "meeting"}, "", "with"},
    {"note", "a", make | take, {"note", "notes", "noted", "noted", "noting"}, "of", "", true},
    {"reference", "-", make, {"refer", "refers", "referred", "referred", "referring"}, "", "to"},
    {"use", "-", make, {"use", "uses", "used", "used", "using"}, "of", "", true},
    {"preparations", "-", make, {"prepare", "prepares", "prepared", "prepared", "preparing"}, "", "for"},
    {"plans", "-", make, {"plan", "plans", "planned", "planned", "planning"}, "", "for to"},
    {"assumption", "an|the", make, {"assume", "assumes", "assumed", "assumed", "assuming"}, "", "that"},
    {"prediction", "a", make, {"predict", "predicts", "predicted", "predicted", "predicting"}, "", "that"},
    {"choice", "a|the", make, {"choose", "chooses", "chose", "chosen", "choosing"}, "", ""},
    {"purchase", "a", make, {"buy", "buys", "bought", "bought", "buying"}, "of", "", true},
    {"booking", "a", make, {"book", "books", "booked", "booked", "booking"}, "for", "", true},
    {"reservation", "a", make, {"book", "books", "booked", "booked", "booking"}, "for", "", true},
    {"visit", "a", pay | make, {"visit", "visits", "visited", "visited", "visiting"}, "to", "", true},
    {"delivery", "a", make, {"deliver", "delivers", "delivered", "delivered", "delivering"}, "of", ""},
    {"check", "a", doIt | carryOut | conduct | perform, {"check", "checks", "checked", "checked", "checking"}, "of on", "", true},
    {"action", "-", take, {"act", "acts", "acted", "acted", "acting"}, "", "on against"},
    {"consideration", "-", give, {"consider", "considers", "considered", "considered", "considering"}, "to", "", true},
    {"approval", "-", give, {"approve", "approves", "approved", "approved", "approving"}, "for of to", "", true},
    {"assistance", "-", provide | give, {"help", "helps", "helped", "helped", "helping"}, "to", "with"},
    {"support", "-", provide | give, {"support", "supports", "supported", "supported", "supporting"}, "to for", "", true},
    {"confirmation", "-", provide | give, {"confirm", "confirms", "confirmed", "confirmed", "confirming"}, "of", "", true},
    {"look", "a closer", take | have, {"look more closely", "looks more closely", "looked more closely", "looked more closely", "looking more closely"}, "", "at", true},
};

// Prepositions after which a frame stays as written: "a decision by the board".
constexpr std::string_view kPrepositions[] = {"on", "about", "to", "for", "of", "into", "in", "with", "by", "from",
                                              "at", "against", "regarding", "between", "over", "that"};

// Splits on one separator and skips empty pieces, so "" gives no words and "to  of" gives {"to",
// "of"}; the views point into list, which for every caller here is a string literal that outlives
// them.
std::vector<std::string_view> wordsOf(std::string_view list, char separator = ' ') {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(separator, at);
        if (end == std::string_view::npos) end = list.size();
        if (end > at) words.push_back(list.substr(at, end - at));
        // Past the last word, end is list.size(), so at becomes size + 1 and the loop stops.
        at = end + 1;
    }
    return words;
}

// Owns the text the rules are built from. A deque keeps references to its existing elements valid
// when emplace_back adds more, so whatever an earlier rule refers to in texts stays in place as
// later rules are added; a vector could move them when it grows.
struct Made {
    std::deque<std::string> texts;
    std::vector<PhraseRule> rules;
    void add(const std::string& phrase, const std::string& replacement) {
        // Elements of a braced list are evaluated left to right, so the phrase is stored before
        // its replacement.
        rules.push_back({texts.emplace_back(phrase), texts.emplace_back(replacement)});
    }
};

}  // namespace

// Built on the first call under the language's one-time static initialization; made is never
// deleted, so the returned span stays valid for the rest of the program.
std::span<const PhraseRule> nominalizationRules() {
    static const Made* made = [] {
        auto* out = new Made;
        for (const ActionNoun& noun : kNouns) {
            // Split once per noun rather than once per light verb or article.
            const std::vector<std::string_view> drops = wordsOf(noun.drops);
            const std::vector<std::string_view> keeps = wordsOf(noun.keeps);
            for (const auto& [light, forms] : kLightVerbs) {
                if ((noun.lights & light) == 0) continue;
                // Slot-by-slot pairing: for "give" and "explanation", "gave" goes with "explained"
                // and "giving" with "explaining".
                const std::pair<std::string_view, std::string_view> tenses[] = {
                    {forms.base, noun.verb.base}, {forms.third, noun.verb.third}, {forms.past, noun.verb.past},
                    {forms.participle, noun.verb.participle}, {forms.ing, noun.verb.ing}};
                // Since "made" is both past and participle, the test below drops both of those
                // slots at once: for "choice", "made a choice" gets no rule, while "make a choice"
                // becomes "choose" and "making a choice" becomes "choosing".
                for (const auto& [lightForm, verbForm] : tenses) {
                    // "made" is past and participle alike; a verb whose two differ ("chose", "chosen") cannot tell.
                    if (forms.past == forms.participle && lightForm == forms.past && noun.verb.past != noun.verb.participle) {
                        continue;
                    }
                    for (std::string_view article : wordsOf(noun.articles, '|')) {
                        // Article "-" adds nothing: "made" + "the" + "decision" gives "made the
                        // decision", and "make" + "-" + "changes" gives "make changes".
                        const std::string frame = std::string(lightForm) + (article == "-" ? "" : " " + std::string(article)) +
                                                  " " + std::string(noun.noun);
                        // After another preposition the frame stays as written.
                        for (std::string_view preposition : kPrepositions) {
                            const std::string phrase = frame + " " + std::string(preposition);
                            // drops is checked before keeps, so a preposition listed in both would
                            // be dropped with the verb: "carried out an investigation into"
                            // becomes "investigated".
                            if (std::ranges::find(drops, preposition) != drops.end()) {
                                out->add(phrase, std::string(verbForm));
                            } else if (std::ranges::find(keeps, preposition) != keeps.end()) {
                                // The preposition follows the verb: "made a decision on" becomes
                                // "decided on", and "reached an agreement that" becomes "agreed
                                // that".
                                out->add(phrase, std::string(verbForm) + " " + std::string(preposition));
                                // The verb takes "whether" itself: "decide whether", not "decide on whether".
                                if (preposition == "on" || preposition == "about") {
                                    // Only "on" and "about" get this extra rule: "reached an
                                    // agreement about whether" becomes "agreed whether".
                                    out->add(phrase + " whether", std::string(verbForm) + " whether");
                                }
                            } else {
                                // The phrase maps to itself, so a match on "made a decision by"
                                // yields the same words; this is the only branch taken for a noun
                                // whose drops and keeps are both empty, as "choice".
                                out->add(phrase, phrase);
                            }
                        }
                        // The bare frame comes after all of its preposition phrases, once per
                        // article; with needsObject set it gets no rule.
                        if (!noun.needsObject) out->add(frame, std::string(verbForm));
                    }
                }
            }
        }
        return out;
    }();
    // Every call returns a view of the same vector, which no later call changes.
    return made->rules;
}

}  // namespace penloom::platform::rephraser::local
