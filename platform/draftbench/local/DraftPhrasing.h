// What the local model's drafts share: choosing among phrasings, filling
// templates, and the parts of a letter (greeting, when and where, sign-off).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/draftbench/local/DraftPlan.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

using Phrases = std::span<const std::string_view>;

// Every choice among phrasings is taken from a hash of the plan's prompt plus
// its variant, so a plan always gives the same draft and a regeneration
// changes every choice.
class Writer {
public:
    explicit Writer(const DraftPlan& plan)
        : plan_(plan), base_(stableHash(lowerAscii(plan.prompt)) % 9973) {}

    // One phrasing of `options`; each `slot` of a draft chooses on its own.
    std::string pick(Phrases options, int slot) const {
        const std::uint64_t index = (base_ + static_cast<std::uint64_t>(slot) * 7 + static_cast<std::uint64_t>(plan_.variant));
        return std::string(options[index % options.size()]);
    }

    const DraftPlan& plan() const { return plan_; }

    // The draft is an outline with bracketed places: too little is known of
    // its subject to write it.
    void markOutline() const { outline_ = true; }
    bool outline() const { return outline_; }

private:
    const DraftPlan& plan_;
    std::uint64_t base_;
    mutable bool outline_ = false;
};

// "{x}" in `pattern` replaced by `value`.
std::string fill(std::string pattern, std::string_view key, const std::string& value);
std::string placeholder(const std::string& name);
// "Professor Ines Carvalho" as greeted: "Professor Carvalho".
std::string greetedName(const std::string& name);
// A relation that names several people ("team", "neighbours").
bool isGroup(const std::string& relation);
// "on Saturday at 7 pm"; empty when the plan names neither.
std::string when(const Facts& facts);
// "at Linden Park", "in Porto"; empty when no place is named.
std::string where(const Facts& facts);
// " on Saturday at 7 pm at Linden Park", or the placeholders of what is missing.
std::string whenAndWhere(const DraftPlan& plan, bool placeholders);
// Family and friends, greeted with "Hi" and thanked for favours.
bool isCloseRelation(const std::string& relation);
// A post or notice for many readers: "a post asking neighbours ...".
bool isPost(const std::string& prompt);
// A short message to family, a friend or a flatmate, or a prompt typed like a
// text ("msg", "pls"): greeted with "Hi", ended without a letter's sign-off.
bool isCasual(const DraftPlan& plan);
// A text message: "a text to my wife".
bool isText(const std::string& prompt);
// A message to a company or office: "an email to the airline".
bool toOrganization(const std::string& prompt);
// "the head teacher": a recipient named by role only, as the greeting names them; empty otherwise.
std::string roleNamed(const std::string& prompt);
// Whether the writer resigns: a letter kept on file, greeted "Dear" however warm.
bool writesResignation(const DraftPlan& plan);
std::string greeting(const Writer& writer);
std::string signOff(const Writer& writer);
// A phrase of the prompt, which speaks of the recipient in the third person,
// turned to address them: "missing her call" becomes "missing your call".
std::string addressed(const std::string& phrase);
// `sentence` said to a reader named with a title ("Mr. Haddad", "Mrs Okafor"),
// whose title tells which "he" or "she" is the reader: "Emma was shy and he
// helped her" to Mr. Haddad is "Emma was shy and you helped her". Any other
// reader: `addressed`.
std::string addressedTo(const std::string& sentence, const std::optional<std::string>& reader);
std::string reasonOr(const Facts& facts, const std::string& missing);

// The paragraphs of a letter: opening, elaboration, closing; a brief letter
// keeps the opening and the closing, a full one gets a further paragraph.
struct LetterParts {
    std::string opening;
    std::string middle;
    std::string more;
    std::string closing;
    std::string extra;    // a further thought
    std::string further;  // and another, for a full letter
};

std::string letter(const Writer& writer, const LetterParts& parts);

// A phrase from the prompt as a sentence of its own: capitalised, with a full stop.
std::string asSentence(std::string phrase);
// A question built from prompt words that run on past the end of their
// sentence ("... on Thursday. I'll make up the hour on Friday"): the question
// mark ends the first sentence, and what follows is said as written.
std::string askedAsQuestion(std::string phrase);
// What the prompt said to tell, addressed to the recipient, to follow "that":
// "The office is closed" as "the office is closed"; names keep their capital.
std::string saidClause(const std::string& said);
// A clause of the prompt that opened a sentence there, to follow "that" here:
// "My internet has dropped" as "my internet has dropped".
std::string continuedClause(std::string clause);
// "we meet at 7, bring the novel" as "we meet at 7. Please bring the novel":
// an instruction after a comma becomes a request of its own.
std::string withRequests(const std::string& clause);
// What the writer offers to put things right, after a semicolon or "and
// offer": "; we will ship a replacement by Monday" as "We will ship a
// replacement by Monday."; empty when nothing is offered.
std::string remedyOffered(const std::string& prompt);
// What the prompt adds after a semicolon, as a sentence of the message: "; my
// son Omar loved the science projects"; empty when there is none, or when it
// is an instruction ("; offer a discount", "; we will ...", handled as a remedy).
std::string laterSentence(const std::string& prompt);
// "out of order for 19 days, my mother is 84" as "out of order for 19 days. My
// mother is 84": a clause with a subject of its own after a comma starts a sentence.
std::string inSentences(const std::string& text);
// "the blender that broke, write to the shop" without the instruction to the assistant.
std::string withoutInstructions(const std::string& text);
// The prompt's text after the first of `markers` (" whose ", " until "), up
// to the first of `stops` (a line break by default); empty when no marker is found.
std::string textAfter(const std::string& prompt, std::initializer_list<std::string_view> markers,
                      std::initializer_list<std::string_view> stops = {"\n"});
// "Could you let me know when a plumber can come?"
std::string questionSentence(const std::string& question);

// A phrase that takes "a" to be named: "birthday party", not "parties" or "our party".
bool withoutDeterminer(const std::string& phrase);
// What the text is about, from the most particular fact the prompt named.
std::string topicOf(const DraftPlan& plan);

}  // namespace penloom::platform::draftbench::local
