// Messages with a particular job. Each says what the prompt asked for in its
// opening, so that a brief version still does the job.
#include "platform/draftbench/local/MessageDrafts.h"
#include "platform/draftbench/local/PlainMessages.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/InterviewMention.h"
#include "platform/draftbench/local/MessageDirectives.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/StyleRequests.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "on Monday" when the phrase does not already say it.
std::string whenUnlessIn(const Facts& facts, const std::string& phrase) {
    // Returns the time with a leading space so it drops straight into "{topic}{when}"; with "on
    // Monday" and the phrase "the call on Monday" the result is empty, so the day is not said
    // twice.
    const std::string time = when(facts);
    if (time.empty() || phrase.find(time) != std::string::npos) return {};
    return " " + time;
}

// Only a leading "at " or "in " is dropped, matched case-insensitively but cut from the original
// text: "at Acme Ltd" gives "Acme Ltd", while "near Acme" is returned whole.
std::string company(const Facts& facts) {
    if (!facts.place) return {};
    const std::string lower = lowerAscii(*facts.place);
    if (lower.starts_with("at ") || lower.starts_with("in ")) return facts.place->substr(3);
    return *facts.place;
}

// A phrase of the prompt said to the one it names: "a quote to Mr. Abdullah"
// written to Mr. Abdullah is "a quote to you", "Hannah's invitation" to Hannah
// "your invitation" and "the invitation from Claire" to Claire "the
// invitation". A title before the name goes with it.
std::string namingThemAsYou(std::string phrase, const Facts& facts) {
    // With no recipient name, or an empty one, there is no one to turn into "you", so the phrase
    // comes back unchanged.
    if (!facts.recipientName || facts.recipientName->empty()) return phrase;
    const std::string& name = *facts.recipientName;
    // Only the first place the name appears is looked at; a later mention stays as written.
    const std::size_t at = phrase.find(name);
    if (at == std::string::npos) return phrase;
    std::size_t from = at;
    const std::size_t end = at + name.size();
    // A name that runs on into a longer word ("Ann" inside "Anne") is not the recipient, so the
    // phrase is left alone.
    if (end < phrase.size() && (std::isalnum(static_cast<unsigned char>(phrase[end])) != 0)) return phrase;
    // The word before the name, between the previous space and this one, is checked as a title so
    // that "Mr. Abdullah" becomes "you" as a whole and not "Mr. you".
    if (from > 0 && phrase[from - 1] == ' ') {
        std::size_t title = from - 1;
        while (title > 0 && phrase[title - 1] != ' ') --title;
        // The title's trailing full stop is dropped before matching, so "Dr." and "Dr" both count.
        std::string word = lowerAscii(phrase.substr(title, from - 1 - title));
        if (!word.empty() && word.back() == '.') word.pop_back();
        // The replacement now starts at the title: in "a quote to Mr. Abdullah", `from` moves back
        // to the "M" of "Mr.".
        if (isOneOf(word, {"mr", "mrs", "ms", "mx", "dr", "prof", "professor"})) from = title;
    }
    // "the invitation from Claire" said to Claire: whose it is goes without saying.
    if (from >= 6 && phrase.compare(from - 6, 6, " from ") == 0) return phrase.substr(0, from - 6) + phrase.substr(end);
    // Compared at `end`, so a name that closes the phrase compares against nothing and is not
    // possessive; "Hannah's invitation" becomes "your invitation", "a quote to Hannah" becomes "a
    // quote to you".
    const bool possessive = phrase.compare(end, 2, "'s") == 0;
    return phrase.substr(0, from) + (possessive ? "your" : "you") + phrase.substr(possessive ? end + 2 : end);
}

// Why the writer declines, in the prompt's own statements: "We already have tickets for my nephew's school play.",
// ", I'm working that weekend", "They were lovely throughout, but I've accepted another offer" (what follows "but").
// Instructions to the writer ("Say we'd love to ...", "Keep the door open.") are no reason; empty when none is told.
std::string declineReason(const std::string& prompt) {
    // Each reason clause is kept as its own capitalised sentence with a full stop, and all are
    // joined with spaces.
    std::vector<std::string> told;
    const std::vector<std::string> sentences = sentencesOf(prompt);
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        // Sentences are split at ", " so that a reason given after a comma is looked at on its
        // own.
        std::vector<std::string> pieces = piecesOf(sentences[index], ", ");
        // The first sentence says what to decline; only a clause after its comma can say why.
        for (std::size_t k = index == 0 ? 1 : 0; k < pieces.size(); ++k) {
            std::string piece = trimmed(pieces[k]);
            // A clause that opens with "but" keeps only what follows, which is where the reason
            // stands.
            if (piece.starts_with("but ")) piece.erase(0, 4);
            const std::size_t but = piece.find(", but ");
            if (but != std::string::npos) piece.erase(0, but + 6);
            // "the wedding is 12 July in Cornwall and I'll be abroad for work": the writer's own part.
            for (std::string_view own : {" and I'll ", " and I'm ", " and I ", " and we'll ", " and we're ", " and we "}) {
                if (const std::size_t at = piece.find(own); at != std::string::npos) {
                    piece.erase(0, at + 5);
                    break;
                }
            }
            const std::vector<Word> words = wordsOf(piece, 3);
            // A reason needs at least three words and must open with the writer's own voice ("I",
            // "we", "my", "unfortunately"...), which leaves out instructions such as "Keep the
            // door open".
            if (words.size() < 3 || !isOneOf(words[0].lower, {"i", "i'm", "i've", "i'll", "i'd", "we", "we're", "we've", "we'll",
                                                              "we'd", "my", "our", "unfortunately", "sadly"}))
                continue;
            while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
            // Trailing full stops and exclamation marks were stripped just before, so each
            // sentence ends with exactly one full stop.
            told.push_back(capitalised(piece) + ".");
        }
    }
    return joined(told, " ");
}

// What the prompt tells the writer to add to a refusal: "Say we'd love to see the new place another time.",
// "but offer to bake two trays of brownies instead", as sentences to the reader.
std::string declineAdditions(const std::string& prompt) {
    // Every clause of every sentence is tried, so several additions in one prompt are all said, in
    // the prompt's order.
    std::vector<std::string> said;
    for (const std::string& sentence : sentencesOf(prompt)) {
        for (std::string piece : piecesOf(sentence, ", ")) {
            // "but " and "and " are both four characters long, so one erase of four drops either.
            if (piece.starts_with("but ") || piece.starts_with("and ")) piece.erase(0, 4);
            while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
            const std::vector<Word> words = wordsOf(piece, 3);
            if (words.size() < 3) continue;
            // Takes the clause from word `k` on, byte offset found from the word's position in
            // `piece`, turned to the reader by `addressed`.
            const auto rest = [&](std::size_t k) { return addressed(piece.substr(static_cast<std::size_t>(words[k].text.data() - piece.data()))); };
            // "Say no to ..." is the refusal itself, not something to add, so it is skipped; "Say
            // that we'd love to ..." drops the "that" and keeps the rest.
            if (isOneOf(words[0].lower, {"say", "mention"}) && words[1].lower != "no")
                said.push_back(asSentence(rest(words[1].lower == "that" ? 2 : 1)));
            else if (words[0].lower == "offer" && words[1].lower == "to")
                said.push_back(asSentence("I'd be happy to " + rest(2)));
        }
        // "Recommend my friend Kai Brooks, who does great brand work.": the whole sentence, said by the writer.
        const std::vector<Word> head = wordsOf(sentence, 1);
        // A sentence opening with "recommend" or "suggest" goes through `answerSpoken` whole, so a
        // tip such as a friend's name is said in the writer's voice; an empty result adds nothing.
        if (!head.empty() && isOneOf(head[0].lower, {"recommend", "suggest"}))
            if (std::string spoken = answerSpoken(sentence); !spoken.empty()) said.push_back(spoken);
    }
    return joined(said, " ");
}

}  // namespace

std::string rescheduleMessage(const Writer& w) {
    // Each part of the message is picked from a set of three wordings through `w.pick`, and the
    // parts are handed to `letter` in order.
    const Facts& facts = w.plan().facts;
    // "that the trip is postponed to next weekend": news already decided, told as it is.
    if (facts.said) return saidLetter(w);
    static constexpr std::string_view kOpen[] = {"I need to move {what}.", "I'm afraid I need to reschedule {what}.",
                                                 "I'm writing because I need to move {what}."};
    static constexpr std::string_view kProposed[] = {"Could we move it {to}?", "Would {bare} work for you instead?",
                                                     "I'd like to suggest moving it {to}, if that works for you."};
    static constexpr std::string_view kAsked[] = {
        "Would {new} work for you instead?", "Could we find another time? {New} would suit me, if it works for you.",
        "Could you let me know a new time that suits you? {New} would work well on my side."};
    static constexpr std::string_view kFlexible[] = {
        "If that doesn't suit you, just tell me a time that does and I'll fit around it.",
        "If another time is easier for you, let me know and I'll make it work.",
        "If that's difficult, send me a couple of times that work for you and I'll pick one."};
    static constexpr std::string_view kClose[] = {"Sorry for the change, and thanks for being flexible.",
                                                  "Apologies for any inconvenience, and thank you for understanding.",
                                                  "Thanks for your understanding."};
    // What is moved comes from the topic turned to the reader, else "our" plus the event, else
    // "our meeting".
    const std::string what = facts.topic ? addressed(*facts.topic) : facts.event ? "our " + *facts.event : "our meeting";
    std::string opening = fill(w.pick(kOpen, 1), "what", what);
    std::string proposal;
    if (facts.newWhen) {
        const std::string& target = *facts.newWhen;
        // `bare` drops the first word, so "on Friday" gives "Friday" for "Would Friday work for
        // you instead?" while "Could we move it on Friday?" keeps the whole; a one-word time is
        // used as it is for both.
        const std::size_t space = target.find(' ');
        const std::string bare = space == std::string::npos ? target : target.substr(space + 1);
        proposal = fill(fill(w.pick(kProposed, 2), "to", target), "bare", bare);
    } else {
        // With no new time known, one placeholder fills both "{new}" and "{New}", since the
        // wordings use it mid-sentence and at a sentence start.
        const std::string slot = placeholder("New Date and Time");
        proposal = fill(fill(w.pick(kAsked, 2), "new", slot), "New", slot);
    }
    // The new-time proposal shares the first paragraph with the opening; the empty strings leave
    // those slots of the letter without text.
    return letter(w, {opening + " " + proposal, w.pick(kFlexible, 3), "", w.pick(kClose, 4), "",
                      "Once we've settled on a time, I'll update the calendar so we both have it."});
}

std::string followUpMessage(const Writer& w) {
    const Facts& facts = w.plan().facts;
    // The topic is said to its recipient first ("Hannah's application" to Hannah is "your
    // application"), or a placeholder stands for it when the prompt gives none.
    const std::string topic = facts.topic ? namingThemAsYou(*facts.topic, facts) : placeholder("What You're Following Up On");
    // Only a topic that mentions an interview gets the thank-you-for-your-time wording; any other
    // topic takes the plain check-in below.
    if (hasAnyWord(topic, 32, {"interview", "interviews"})) {
        static constexpr std::string_view kOpen[] = {
            "Thank you again for taking the time to meet with me{when}. I wanted to follow up on {topic}.",
            "I wanted to follow up on {topic}{when} and thank you again for your time.",
            "I'm following up on {topic}{when}; thank you again for the conversation."};
        static constexpr std::string_view kMiddle[] = {
            "I enjoyed learning more about the role and the team, and our conversation made me even more interested "
            "in the position.",
            "It was good to hear more about the team's plans, and I'm still very keen on the role.",
            "Our conversation confirmed how much I'd like to be part of the team."};
        static constexpr std::string_view kClose[] = {
            "Could you let me know if there is any news on the next steps? If you need anything else from me, I'm happy "
            "to send it.",
            "I'd be grateful for an update on the next steps when you have one. Please let me know if I can provide "
            "anything else.",
            "Is there anything else you need from me? I look forward to hearing about the next steps."};
        // The role, the company and whom it was with, as the prompt gives them.
        const InterviewMention mention = readInterview(w.plan().prompt);
        std::string about = topic;
        // The role is appended only when the topic does not already hold it, compared
        // case-insensitively; the company is then appended only when its exact text is not already
        // in `about`.
        if (!mention.role.empty() && lowerAscii(topic).find(lowerAscii(mention.role)) == std::string::npos)
            about += " for " + addressed(mention.role);
        if (!mention.company.empty() && about.find(mention.company) == std::string::npos) about += " at " + mention.company;
        // A copy of the plan takes the interviewer as recipient only when the prompt names no
        // recipient, so `letter` can greet them; the wordings are still picked through `w`.
        DraftPlan named = w.plan();
        if (!mention.interviewer.empty() && !named.facts.recipientName) named.facts.recipientName = mention.interviewer;
        const Writer writer(named);
        // The time is checked against the full `about`, so a day already given in the role or
        // company part is not repeated.
        std::string opening = fill(fill(w.pick(kOpen, 1), "topic", about), "when", whenUnlessIn(facts, about));
        return letter(writer, {opening, w.pick(kMiddle, 2), "", w.pick(kClose, 4), "",
                          "I'm confident I could contribute from the start, and I'd be glad to discuss how."});
    }
    static constexpr std::string_view kOpen[] = {"I wanted to follow up on {topic}{when}.",
                                                 "I'm just following up on {topic}{when}.",
                                                 "I'm writing to follow up on {topic}{when}."};
    static constexpr std::string_view kCheck[] = {"Have you had a chance to look at it yet?",
                                                  "I know things get busy, so I wanted to check whether you've had a "
                                                  "chance to look at it.",
                                                  "Is there any news on your side, or anything you need from me to "
                                                  "move it forward?"};
    static constexpr std::string_view kClose[] = {"Thanks, and I look forward to hearing from you.",
                                                  "Thank you for your time; I look forward to your reply.",
                                                  "Thanks again, and speak soon."};
    // Here the time is checked against the topic before it is turned to the reader.
    std::string opening = fill(fill(w.pick(kOpen, 1), "topic", addressed(topic)), "when", whenUnlessIn(facts, topic));
    return letter(w, {opening + " " + w.pick(kCheck, 2), "", "", w.pick(kClose, 4), "",
                      "I appreciate you taking the time to look at it."});
}

std::string introductionMessage(const Writer& w) {
    const Facts& facts = w.plan().facts;
    // "introducing our new colleague Sam, a designer": a newcomer introduced to a group.
    const std::string lower = lowerAscii(w.plan().prompt);
    for (std::string_view marker : {"introducing our new ", "introduce our new ", "introducing my new ", "introduce my new "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        // Starting after the first space of the marker keeps "our new ..." or "my new ...":
        // "introducing our new colleague Sam, a designer" gives "our new colleague Sam, a
        // designer".
        std::string who = trimmed(std::string_view(w.plan().prompt).substr(at + marker.find(' ') + 1));
        while (!who.empty() && (who.back() == '.' || who.back() == '!')) who.pop_back();
        std::string name;
        // The first capitalised word that does not open a sentence is taken as the newcomer's name
        // for the welcome line; with none, the welcome says "them".
        for (const Word& word : wordsOf(who, 12)) {
            if (startsUpper(word.text) && !word.startsSentence) {
                name = std::string(word.text);
                break;
            }
        }
        return letter(w, {"I'd like to introduce " + who + ".",
                          "Please join me in welcoming " + (name.empty() ? std::string("them") : name) + " to the team!", "",
                          "Thank you all.", "", ""});
    }
    // Introducing oneself to someone close uses a fixed hello with an address placeholder and no
    // picked wording; anyone else gets the self-introduction after this.
    if (facts.introduced == "myself" && facts.relation && isCloseRelation(*facts.relation)) {
        const std::string name = facts.sender.value_or(placeholder("Your Name"));
        return letter(w, {"I'm " + name + ", and I've just moved in at " + placeholder("Address") +
                              ". I wanted to say hello and introduce myself.",
                          "It would be lovely to meet properly when you have a moment.",
                          "If you ever need anything, please knock; I'm happy to help.", "Hope to see you soon.", "",
                          "Feel free to drop by any time."});
    }
    if (facts.introduced == "myself") {
        const std::string name = facts.sender.value_or(placeholder("Your Name"));
        std::string opening = "My name is " + name;
        opening += facts.role ? ", and I'm " + *facts.role + "." : ", and I wanted to introduce myself.";
        static constexpr std::string_view kMiddle[] = {
            "I'm looking forward to working with you, and I'd love to hear about what you're working on and how I can "
            "help.",
            "I'm keen to get to know everyone and to understand how things work today before changing anything.",
            "I'd like to learn how you work and where I can be most useful."};
        static constexpr std::string_view kMore[] = {
            "Would you have time for a short call in the next week or two?",
            "Could we find half an hour to meet in the coming days?",
            "If you're free for a quick coffee or call soon, I'd really appreciate it."};
        static constexpr std::string_view kClose[] = {"Thanks, and I look forward to meeting you.",
                                                      "Looking forward to working together.",
                                                      "I look forward to getting to know you."};
        return letter(w, {opening, w.pick(kMiddle, 2), w.pick(kMore, 3), w.pick(kClose, 4), "",
                          "In the meantime, feel free to reach out with anything you think I should know."});
    }
    // From here one person is introduced to another; unknown names become placeholders so the
    // "meet" line can still be built.
    const std::string introduced = facts.introduced.value_or(placeholder("Name"));
    const std::string recipient = facts.recipientName.value_or(placeholder("Recipient's Name"));
    std::string opening = "I'd like to introduce you to " + introduced + ".";
    if (facts.topic) {
        const std::string lower = lowerAscii(*facts.topic);
        if (lower.starts_with("both ")) opening += " You both " + facts.topic->substr(5) + ", so I think you'd have a lot to talk about.";
        else opening += " " + introduced + " " + *facts.topic + ".";
    }
    static constexpr std::string_view kMiddle[] = {
        "I think you'd get a lot out of a conversation, and I'm happy to help set up a first call.",
        "I've thought for a while that you two should meet, and I think you'd find plenty in common.",
        "I'll leave it to you two to take it from here, but let me know if I can help."};
    static constexpr std::string_view kClose[] = {"I hope you get the chance to connect soon.",
                                                  "Over to you both!", "Hope you two get to talk soon."};
    return letter(w, {opening, w.pick(kMiddle, 2), introduced + ", meet " + recipient + "; " + recipient + ", meet " + introduced + ".",
                      w.pick(kClose, 4), "", "I've copied you both so you can reply to each other directly."});
}

std::string declineMessage(const Writer& w) {
    // "the wedding invitation from my old school friend Harriet": the one who invited is greeted, and thanked as "you".
    DraftPlan plan = w.plan();
    Facts& facts = plan.facts;
    // A copy of the plan is taken because the recipient name and topic may be changed below before
    // `letter` uses them.
    std::optional<std::string> topic = facts.topic;
    if (!topic) {
        // "Say no to the PTA's request to run the cake stall, ...": what is refused, up to the reason.
        const std::string lower = lowerAscii(plan.prompt);
        // Without a topic, what follows "say no to " in the prompt, up to its first ", ", is what
        // is refused; with no comma the rest of the prompt is taken.
        if (const std::size_t at = lower.find("say no to "); at != std::string::npos) {
            std::string refused = plan.prompt.substr(at + 10);
            refused = trimmed(refused.substr(0, refused.find(", ")));
            // "the PTA's request" is theirs: "your request".
            for (std::string_view kind : {"'s request", "'s invitation", "'s offer"}) {
                const std::size_t mark = refused.find(kind);
                // `mark + 2` keeps the space and the kind: "the PTA's request" becomes "your
                // request". Once replaced the text starts with "your", so no later kind matches
                // again.
                if (mark != std::string::npos && refused.starts_with("the ")) refused = "your" + refused.substr(mark + 2);
            }
            if (!refused.empty()) topic = refused;
        }
    }
    if (topic) {
        // "my old college roommate Jess's wedding invite (September 14, Savannah)": Jess is greeted, thanked for "the
        // invitation to your wedding on September 14 in Savannah".
        const std::vector<Word> words = wordsOf(*topic, 16);
        // The scan stops at the first capitalised possessive: if one of invite, invitation, offer
        // or request does not come within the next three words, no other possessive is tried.
        for (std::size_t k = 0; k + 1 < words.size(); ++k) {
            if (!words[k].lower.ends_with("'s") || !startsUpper(words[k].text) || words[k].clauseEnds) continue;
            std::size_t kind = k + 1;
            while (kind < words.size() && kind < k + 4 && !isOneOf(words[kind].lower, {"invite", "invitation", "offer", "request"})) ++kind;
            if (kind == words.size() || kind == k + 4) break;
            // The possessive word without its "'s" becomes the one greeted, replacing any
            // recipient name already set.
            facts.recipientName = std::string(words[k].text.substr(0, words[k].text.size() - 2));
            const std::size_t occasionFrom = static_cast<std::size_t>(words[k].text.data() - topic->data()) + words[k].text.size();
            const std::size_t kindAt = static_cast<std::size_t>(words[kind].text.data() - topic->data());
            // The words between the possessive and the kind are the occasion: "Jess's wedding
            // invite" gives "wedding".
            std::string occasion = trimmed(topic->substr(occasionFrom, kindAt - occasionFrom));
            std::string rest = trimmed(topic->substr(kindAt + words[kind].text.size()));
            std::string told;
            // The occasion's day and place, in brackets after it in the prompt.
            if (const std::size_t bracket = plan.prompt.find(std::string(words[kind].text) + " ("); rest.empty() && bracket != std::string::npos) {
                const std::size_t open = bracket + words[kind].text.size() + 1;
                if (const std::size_t close = plan.prompt.find(')', open); close != std::string::npos) rest = plan.prompt.substr(open, close + 1 - open);
            }
            // Each bracketed part holding a month, weekday or digit is said with "on", any other
            // with "in": "(September 14, Savannah)" gives " on September 14 in Savannah".
            if (rest.size() > 2 && rest.front() == '(' && rest.back() == ')') {
                const std::vector<std::string> parts = piecesOf(rest.substr(1, rest.size() - 2), ", ");
                for (const std::string& part : parts) {
                    const std::vector<Word> partWords = wordsOf(part, 6);
                    const bool dated = std::any_of(partWords.begin(), partWords.end(), [](const Word& word) {
                        return isMonth(word.lower) || isWeekday(word.lower) || hasDigit(word.lower);
                    });
                    told += (dated ? " on " : " in ") + trimmed(part);
                }
                rest.clear();
            }
            const bool invite = isOneOf(words[kind].lower, {"invite", "invitation"});
            // An invitation with an occasion becomes "the invitation to your wedding on September
            // 14 in Savannah"; an offer or request, or one with no occasion, becomes "your job
            // offer" or "your request" with the same day and place.
            topic = occasion.empty() || !invite ? "your " + (occasion.empty() ? "" : occasion + " ") + std::string(words[kind].lower) + told
                                                : "the invitation to your " + occasion + told;
            if (!rest.empty()) *topic += " " + rest;
            break;
        }
    }
    // "from Moss & Fern Florists": a business is greeted by its whole name, not its first word.
    {
        const std::vector<std::string> sentences = sentencesOf(plan.prompt);
        const std::string first = sentences.empty() ? std::string() : sentences.front();
        // A capitalised word after " from " in the prompt's first sentence, after the name already
        // known, may start a longer name; with no name known, the search is for " from " alone.
        if (const std::size_t from = first.find(" from " + facts.recipientName.value_or("")); from != std::string::npos &&
            from + 6 < first.size() && startsUpper(std::string_view(first).substr(from + 6))) {
            const std::string after = trimmed(first.substr(from + 6, first.find_first_of(".,;:!?(\n", from + 6) - (from + 6)));
            const std::vector<Word> giver = wordsOf(after, 8);
            // "from Chloe and Ben for 12 October": the names, up to what follows them.
            std::size_t named = 0;
            while (named < giver.size() && (startsUpper(giver[named].text) || (giver[named].lower == "and" && named > 0))) ++named;
            // Two to five words of capitalised names joined by "and", not ending in "and", replace
            // the recipient: "from Chloe and Ben for 12 October" gives "Chloe and Ben", stopping
            // at "for".
            if (named > 1 && named < 6 && giver[named - 1].lower != "and") {
                const auto end = static_cast<std::size_t>(giver[named - 1].text.data() - after.data()) + giver[named - 1].text.size();
                facts.recipientName = after.substr(0, end);
            }
        }
    }
    // "the logo project from Moss" said to Moss & Fern Florists: whose it is goes without saying.
    if (const std::size_t from = topic ? topic->find(" from ") : std::string::npos; from != std::string::npos && facts.recipientName &&
                                                                                    (facts.recipientName->starts_with(topic->substr(from + 6)) ||
                                                                                     topic->substr(from + 6).starts_with(*facts.recipientName + " ")))
        topic = topic->substr(0, from) + topic->substr(std::min(topic->size(), from + 6 + facts.recipientName->size()));
    // With still no one to greet, the topic's own " from ..." part is read: "the invitation from
    // my old school friend Harriet" gives "Harriet" (last word capitalised, first not), and the
    // topic is cut to "the invitation".
    if (topic && !facts.recipientName) {
        if (const std::size_t from = topic->find(" from "); from != std::string::npos) {
            const std::vector<Word> giver = wordsOf(std::string_view(*topic).substr(from + 6), 8);
            if (!giver.empty() && startsUpper(giver.back().text) && !startsUpper(giver.front().text)) {
                facts.recipientName = std::string(giver.back().text);
                topic = topic->substr(0, from);
            } else if (giver.size() > 1 && std::all_of(giver.begin(), giver.end(), [](const Word& word) { return startsUpper(word.text); })) {
                // "a logo project from Moss & Fern Florists": a business, greeted by its whole name.
                facts.recipientName = trimmed(topic->substr(from + 6));
                while (!facts.recipientName->empty() && facts.recipientName->back() == '.') facts.recipientName->pop_back();
                topic = topic->substr(0, from);
            }
        }
    }
    const Writer named(plan);
    // The topic is turned to the one greeted, then to the reader, then made definite; a
    // placeholder stands for it when none is known.
    std::string what = topic ? definite(addressed(namingThemAsYou(*topic, facts))) : placeholder("What You're Declining");
    // The offer check comes first, so a topic that is both an offer and an invitation takes the
    // offer wording; the middle likewise prefers offer, then meeting, then invitation.
    const bool offer = hasAnyWord(what, 32, {"offer", "position", "role", "job", "proposal"});
    const bool invitation = hasAnyWord(what, 32, {"invitation", "invite", "party", "wedding", "dinner", "event", "conference"});
    static constexpr std::string_view kOpen[] = {"Thank you very much for {what}.", "Thank you for {what}; I really appreciate it.",
                                                 "I'm grateful for {what}."};
    static constexpr std::string_view kOffer[] = {
        "After careful thought, I've decided not to accept.",
        "I've given it a lot of thought, and I've decided to decline.",
        "It was not an easy decision, but I've decided not to accept."};
    static constexpr std::string_view kInvitation[] = {
        "Unfortunately, I won't be able to take part this time.", "I'm sorry to say that I won't be able to make it.",
        "I'm afraid I'll have to decline this time."};
    static constexpr std::string_view kOther[] = {"I'm afraid I'll have to say no this time.",
                                                  "Unfortunately, I won't be able to accept.",
                                                  "I'm sorry to say that I'll have to decline."};
    static constexpr std::string_view kOfferMiddle[] = {"I'm grateful that you thought of me, and I hope our paths cross again.",
                                                        "Thank you again for your time and for thinking of me.",
                                                        "I appreciate the time you took, and I wish you the best in finding the right person."};
    static constexpr std::string_view kInvitationMiddle[] = {"I hope it goes wonderfully.", "Thank you again for thinking of me.",
                                                             "I hope you all have a great time."};
    static constexpr std::string_view kMeetingMiddle[] = {"I'm happy to catch up afterwards if that helps.",
                                                          "Please let me know if I should send anything beforehand.",
                                                          "I'm happy to catch up afterwards if that helps."};
    const bool meeting = hasAnyWord(what, 32, {"meeting", "call", "session", "workshop", "training"});
    const Phrases kMiddle = offer ? Phrases(kOfferMiddle) : meeting ? Phrases(kMeetingMiddle) : Phrases(kInvitationMiddle);
    // The sign-off follows: a close that wishes or thanks again would say it twice.
    static constexpr std::string_view kClose[] = {"Thank you for your understanding.", "I hope you understand.",
                                                  "I wish you all the best with it."};
    // Reasons the prompt gives are said first, then the additions it asks for, joined with one
    // space.
    std::string toldReason = declineReason(plan.prompt);
    if (const std::string added = declineAdditions(plan.prompt); !added.empty()) toldReason += (toldReason.empty() ? "" : " ") + added;
    // With nothing told, the plan's reason is used unless it mentions the invitation or offer
    // itself, which would only restate what is declined; otherwise no reason is said.
    const std::string reason = !toldReason.empty() ? " " + toldReason
                               : facts.reason && !hasAnyWord(*facts.reason, 32, {"invitation", "offer"}) ? " " + capitalised(addressed(*facts.reason)) + "."
                                                                                                          : "";
    // The wordings are picked through `w` while the letter is built with `named`, which carries
    // the recipient and topic worked out above.
    std::string opening = fill(w.pick(kOpen, 1), "what", what) + " " +
                          w.pick(offer ? Phrases(kOffer) : invitation ? Phrases(kInvitation) : Phrases(kOther), 2);
    return letter(named, {opening + reason, w.pick(kMiddle, 3), "", w.pick(kClose, 4), "",
                      "Please don't hesitate to keep me in mind for the future."});
}

std::string coverLetter(const Writer& w) {
    const Facts& facts = w.plan().facts;
    // A given reason names the position; otherwise a placeholder role is used.
    std::string position = facts.reason ? definite(*facts.reason) : "the " + placeholder("Position") + " role";
    const std::string employer = company(facts);
    std::vector<std::string> paragraphs{
        "Dear " + facts.recipientName.value_or("Hiring Manager") + ",",
        "I'm writing to apply for " + position + (employer.empty() ? "" : " at " + employer) +
            ". I believe my experience and my interest in the work make me a strong fit for the role."};
    // "I've worked 4 years as a bookseller ...": the writer's own experience, as told, stands for the placeholders.
    std::vector<std::string> own;
    // The first sentence is the request to write the letter, so only later sentences in the
    // writer's voice are kept, after any requests about style are taken out.
    const std::vector<std::string> sentences = sentencesOf(styleRequestsOf(w.plan().prompt).rest);
    for (std::size_t n = 1; n < sentences.size(); ++n) {
        const std::vector<Word> words = wordsOf(sentences[n], 2);
        if (!words.empty() && isOneOf(words[0].lower, {"i", "i'm", "i've", "i'd", "i'll", "my"})) own.push_back(asSentence(sentences[n]));
    }
    // With the writer's own experience told, it replaces the placeholder paragraph about the
    // current role; a brief letter with none told gets neither middle paragraph.
    if (!own.empty()) {
        paragraphs.push_back(joined(own, " "));
        paragraphs.push_back("What draws me to " + (employer.empty() ? std::string("your organisation") : employer) + " is " +
                             placeholder("What Draws You to the Company") + ", and I would welcome the chance to contribute to your team.");
    } else if (w.plan().length != Length::brief) {
        paragraphs.push_back("In my current role as " + placeholder("Current Role") + ", I " +
                             placeholder("Key Achievement") +
                             ". That experience taught me to work carefully, communicate clearly and take ownership "
                             "of results.");
        paragraphs.push_back("What draws me to " + (employer.empty() ? std::string("your organisation") : employer) +
                             " is " + placeholder("What Draws You to the Company") +
                             ". I would welcome the chance to bring the same commitment to your team.");
    }
    // Only the full length adds the line about working across teams.
    if (w.plan().length == Length::full) {
        paragraphs.push_back("I learn new tools quickly, and I enjoy working with people across teams to get things "
                             "done well.");
    }
    // Extra details from the plan go in as one paragraph just before the thanks and sign-off.
    if (!w.plan().details.empty()) paragraphs.push_back(joined(w.plan().details, " "));
    paragraphs.push_back("Thank you for considering my application. I would be glad to discuss how I could contribute, "
                         "and I'm available for an interview at your convenience.");
    // The sign-off and the sender's name share one paragraph, split by a single line break.
    paragraphs.push_back("Yours sincerely,\n" + facts.sender.value_or(placeholder("Your Name")));
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
