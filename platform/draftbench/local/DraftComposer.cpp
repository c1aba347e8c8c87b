// The local model's writing by genre. Every choice among phrasings is taken
// from a hash of the plan's prompt plus its variant, so a plan always gives
// the same draft and a regeneration changes every choice.
#include "platform/draftbench/local/DraftComposer.h"
#include "platform/draftbench/local/InterviewMention.h"
#include "platform/draftbench/local/PastedInstructions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draftbench/local/CreativeDrafts.h"
#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/FactAudit.h"
#include "platform/draftbench/local/StatedFacts.h"
#include "platform/draftbench/local/MessageClauses.h"
#include "platform/draftbench/local/MessageDirectives.h"
#include "platform/draftbench/local/PromptAnalysis.h"
#include "platform/draftbench/local/MessageDrafts.h"
#include "platform/draftbench/local/IncomingQuestion.h"
#include "platform/draftbench/local/ReplyPrompt.h"
#include "platform/draftbench/local/ReviewReply.h"
#include "platform/draftbench/local/NoticeDrafts.h"
#include "platform/draftbench/local/ResignationLetter.h"
#include "platform/draftbench/local/OutlineDrafts.h"
#include "platform/draftbench/local/PlainMessages.h"
#include "platform/draftbench/local/SocialPosts.h"
#include "platform/draftbench/local/ProseDrafts.h"
#include "platform/draftbench/local/SourceMessage.h"
#include "platform/draftbench/local/StructuredDrafts.h"
#include "platform/draftbench/local/StyleRequests.h"
#include "platform/draftbench/local/TableDrafts.h"
#include "platform/draftbench/local/TextReshaper.h"
#include "platform/draftbench/local/TextScan.h"
#include "platform/draftbench/local/TitleIdeas.h"
#include "platform/draftbench/local/TopicIdeas.h"

namespace penloom::platform::draftbench::local {
namespace {

// Relations met at work or through a service: thanked for their work, not for a favour.
bool isWorkRelation(const Facts& facts) {
    static constexpr std::string_view kWork[] = {"boss", "manager", "colleague", "coworker", "client", "customer",
                                                 "teacher", "professor", "doctor", "coach", "mentor", "nurse", "principal",
                                                 "hr", "landlord", "landlady", "tenant", "dentist", "vet", "babysitter"};
    return facts.relation && std::find(std::begin(kWork), std::end(kWork), lowerAscii(*facts.relation)) != std::end(kWork);
}

// Work that had to meet a date: "shipping the release on time".
bool mentionsSchedule(const std::string& reason) {
    const std::string lower = lowerAscii(reason);
    for (std::string_view mark : {"on time", "on schedule", "ahead of schedule", "deadline", "on budget", "in time", "early"}) {
        if (lower.find(mark) != std::string::npos) return true;
    }
    return false;
}

std::string thankYouTeam(const Writer& w, const std::string& reason) {
    static constexpr std::string_view kOpen[] = {"Thank you all for {reason}.",
                                                 "I want to say a big thank you to every one of you for {reason}.",
                                                 "A huge thank you to all of you for {reason}."};
    static constexpr std::string_view kMiddle[] = {"I know how much work went into it, and it showed.",
                                                   "It took real effort from each of you, and it did not go unnoticed.",
                                                   "Every one of you played a part, and I'm grateful for it."};
    static constexpr std::string_view kSchedule[] = {"Delivering on the date we promised is never a given.",
                                                     "Hitting the date took planning and discipline.",
                                                     "Keeping to the schedule under that kind of pressure is a real achievement."};
    static constexpr std::string_view kClose[] = {"Thank you again, all of you.", "Thanks again, team.",
                                                  "Thank you again for everything you put into this."};
    const bool schedule = mentionsSchedule(reason);
    return letter(w, {fill(w.pick(kOpen, 1), "reason", reason), w.pick(kMiddle, 2), schedule ? w.pick(kSchedule, 7) : "",
                      w.pick(kClose, 4), "", ""});
}

// What a team is thanked for: work done ("shipping the release"), not a gift.
bool isWork(const std::string& reason) {
    const std::vector<Word> words = wordsOf(reason, 16);
    if (words.empty()) return true;  // a placeholder to fill
    if (words.front().lower.ends_with("ing") && words.front().lower.size() > 4) return true;
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"work", "effort", "efforts", "release", "project", "launch", "deadline", "job",
                                    "results", "quarter", "year", "sprint", "event", "campaign", "hard", "dedication",
                                    "[reason]"});
    });
}

std::string thankYouCustomers(const Writer& w, const std::string& reason) {
    static constexpr std::string_view kOpen[] = {"Thank you for {reason}.", "We want to say a heartfelt thank you for {reason}.",
                                                 "From all of us: thank you for {reason}."};
    static constexpr std::string_view kMiddle[] = {"Your support means a great deal to all of us.",
                                                   "We're truly grateful for your support.",
                                                   "We never take your support for granted."};
    static constexpr std::string_view kClose[] = {"Thank you again.", "With our warmest thanks.",
                                                  "Thank you for being with us."};
    return letter(w, {fill(w.pick(kOpen, 1), "reason", reason), w.pick(kMiddle, 2), "", w.pick(kClose, 4), "", ""});
}

std::string thankYouAtWork(const Writer& w, const std::string& reason) {
    static constexpr std::string_view kOpen[] = {"Thank you for {reason}.", "I wanted to say thank you for {reason}.",
                                                 "I'm writing to say thank you for {reason}."};
    // Help is thanked by the opening alone; a gift is also thoughtful, whatever it was.
    static constexpr std::string_view kGift = "It was very thoughtful of you.";
    // Thanked for a thing ("the birthday cake"), not for help ("fixing the heater").
    const std::vector<Word> words = wordsOf(reason, 4);
    // "a wonderful year" is time shared, not a thing given.
    const bool gift = !words.empty() && !hasAnyWord(reason, 4, {"year", "term", "season", "week", "weeks", "month", "months"}) &&
                      (isOneOf(words.front().lower, {"the", "a", "an", "your", "my", "our"}) &&
                                         !(words.size() > 1 && isOneOf(words[1].lower, {"help", "support", "advice", "guidance", "time", "work",
                                                                                        "feedback", "care", "patience", "hard"})));
    static constexpr std::string_view kClose[] = {"Thank you again.", "Thanks again for your support.", "Many thanks again."};
    return letter(w, {fill(w.pick(kOpen, 1), "reason", reason), gift ? std::string(kGift) : std::string(), "", w.pick(kClose, 4), "", ""});
}

// A thank-you after a job interview: for the conversation, about the role.
std::string thankYouForInterview(const Writer& w) {
    const std::string lower = lowerAscii(w.plan().prompt);
    const InterviewMention mention = readInterview(w.plan().prompt);
    const std::string& role = mention.role;
    const std::string& company = mention.company;
    std::string day;
    if (const Facts& facts = w.plan().facts; facts.day) day = " " + *facts.day;
    DraftPlan named = w.plan();
    // The interviewer greeted by name.
    if (!mention.interviewer.empty() && !named.facts.recipientName) named.facts.recipientName = mention.interviewer;
    const Writer writer(named);
    std::string about = role.empty() ? std::string() : " about " + addressed(role);
    if (!company.empty() && (about.empty() || about.find(company) == std::string::npos)) about += " at " + company;
    // "... and asking about next steps"
    const bool nextSteps = lower.find("next steps") != std::string::npos;
    return letter(writer, {about.empty() ? "Thank you for taking the time to interview me" + day + "."
                                         : "Thank you for taking the time to meet with me" + day + about + ".",
                           "I enjoyed our conversation and learning more about the role, and I remain very interested in it.",
                           "", nextSteps ? "Could you let me know what the next steps are?" : "I look forward to hearing from you.", "", ""});
}

// "our wedding guests": thanked for coming to the occasion that names them.
std::optional<std::string> guestsOccasion(const DraftPlan& plan) {
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k].lower != "guests" || isOneOf(words[k - 1].lower, {"our", "my", "the", "all", "to"})) continue;
        const bool ours = k >= 2 && isOneOf(words[k - 2].lower, {"our", "my"});
        return std::string(ours ? lowerAscii(words[k - 2].text) + " " : std::string("the ")) + words[k - 1].lower;
    }
    return std::nullopt;
}

std::string thankYou(const Writer& w) {
    const Facts& facts = w.plan().facts;
    const std::string lowerPrompt = lowerAscii(w.plan().prompt);
    for (std::string_view interview : {"interviewer", "after my interview", "after the interview", "for the interview",
                                       "for my interview", "after my job interview", "interview with "}) {
        if (lowerPrompt.find(interview) != std::string::npos) return thankYouForInterview(w);
    }
    std::string reason = reasonOr(facts, "Reason");
    // "the volunteers who organized the charity run" are thanked for organizing it.
    // A reason read after "who" ("for two weeks") is part of what they did, not what they are thanked for.
    if (const std::size_t who = lowerPrompt.find(" who ");
        who != std::string::npos && (!facts.reason || w.plan().prompt.find(*facts.reason) > who ||
                                     // "for the nurses on Ward 7B who looked after my dad": they are thanked for what they did.
                                     facts.reason->find(" who ") != std::string::npos)) {
        const std::vector<Word> after = wordsOf(std::string_view(w.plan().prompt).substr(who + 5), 30);
        if (const std::string verb = after.empty() ? std::string() : gerundOfPast(after.front().lower); !verb.empty()) {
            const auto rest = static_cast<std::size_t>(after.front().text.data() - w.plan().prompt.data()) + after.front().text.size();
            std::string what = trimmed(std::string_view(w.plan().prompt).substr(rest));
            what = withoutInstructions(what.substr(0, what.find(';')));
            reason = verb + (what.empty() ? "" : " " + addressed(what));
        }
    }
    // "the organizers of the book fair" are thanked for organizing it.
    for (std::string_view marker : {"organizers of ", "organisers of ", "organizer of ", "organiser of "}) {
        const std::size_t at = lowerPrompt.find(marker);
        // A reason before the organisers is what they are thanked for; one after is part of what they did.
        if (at == std::string::npos || (facts.reason && w.plan().prompt.find(*facts.reason) < at)) continue;
        std::string what = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(at + marker.size())));
        // "the charity quiz night, we raised 1,250 pounds": what it achieved, as a sentence of its own.
        if (const std::size_t comma = what.find(", "); comma != std::string::npos)
            what = what.substr(0, comma) + ". " + capitalised(addressed(what.substr(comma + 2)));
        // "the Tallinn UX Conference for inviting me to speak": thanked for that too.
        if (const std::size_t also = what.find(" for "); also != std::string::npos) {
            const std::vector<Word> next = wordsOf(std::string_view(what).substr(also + 5), 1);
            if (!next.empty() && next[0].lower.ends_with("ing")) what.insert(also, " and");
        }
        reason = "organizing " + what;
    }
    if (!facts.reason) {
        if (const auto occasion = guestsOccasion(w.plan())) reason = "celebrating " + *occasion + " with us";
        // A teacher at the end of the school year is thanked for the year.
        else if (lowerPrompt.find("end of the school year") != std::string::npos ||
                 lowerPrompt.find("end of the year") != std::string::npos)
            reason = "a wonderful year";
    }
    // "; my son Omar loved the science projects": said after the thanks.
    if (std::string later = laterSentence(w.plan().prompt); !later.empty()) reason += ". " + later.substr(0, later.size() - 1);
    // "for the food drive on Saturday: we collected 350 kg": what it achieved, after the thanks.
    else if (const std::size_t colon = w.plan().prompt.find(": "); facts.reason && colon != std::string::npos &&
                                                                   w.plan().prompt.find(*facts.reason) < colon) {
        const std::string told = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(colon + 2)));
        if (!told.empty()) reason += ". " + capitalised(addressed(told));
    }
    // "... at the end of the school year. Emma was really shy at the start and he helped her ...": what the
    // prompt tells after its first sentence is the heart of the thanks, said to the reader.
    else if (!facts.reason) {
        const std::vector<std::string> told = sentencesOf(styleRequestsOf(w.plan().prompt).rest);
        for (std::size_t k = 1; k < told.size(); ++k) {
            const std::vector<Word> opening = wordsOf(told[k], 3);
            if (opening.size() < 3 || isOneOf(opening[0].lower, {"keep", "make", "say", "mention", "thank", "add", "include", "please"}))
                continue;
            reason += ". " + asSentence(addressedTo(trimmed(told[k]), facts.recipientName));
            if (reason.ends_with('.')) reason.pop_back();
        }
    }
    const bool customers = facts.relation && isOneOf(lowerAscii(*facts.relation), {"customers", "clients", "guests", "client", "customer"});
    if (customers && reason.starts_with("celebrating")) {
        return letter(w, {"Thank you for " + reason + ".", "Having you there made the day even more special.", "",
                          "With love and thanks,", "", ""});
    }
    if (customers) return thankYouCustomers(w, reason);
    // "the staff at the Seaview Inn" served the writer; only one's own team is thanked for the work it put in.
    const bool elsewhere = lowerPrompt.find("staff at ") != std::string::npos || lowerPrompt.find("team at ") != std::string::npos;
    if (facts.relation && isOneOf(lowerAscii(*facts.relation), {"team", "colleagues", "coworkers", "staff", "employees"}) &&
        isWork(reason) && !elsewhere)
        return thankYouTeam(w, reason);
    if (isWorkRelation(facts) || (facts.relation && isGroup(*facts.relation) && !isCloseRelation(*facts.relation)))
        return thankYouAtWork(w, reason);
    static constexpr std::string_view kOpen[] = {
        "I wanted to say a big thank you for {reason}.", "I wanted to say a heartfelt thank you for {reason}.",
        "I'm writing to say thank you for {reason}; I'm truly grateful."};
    // The opening thanks already; a line that says it mattered again adds nothing.
    static constexpr std::string_view kClose[] = {"Thank you again!", "Thanks again!", "Thank you so much."};
    return letter(w, {fill(w.pick(kOpen, 1), "reason", reason), "", "", w.pick(kClose, 4), "", ""});
}

// What else an invitation prompt lists after commas and the opening does not
// say yet: "dress code 1980s", "please RSVP to Jonas by Wednesday".
std::string invitationDetails(const std::string& prompt, const std::string& opening) {
    const std::string said = lowerAscii(opening);
    std::vector<std::string> notes;
    std::string requests;
    const std::vector<std::string> pieces = piecesOf(prompt, ", ");
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        std::string piece = withoutInstructions(pieces[k]);
        const std::vector<Word> words = wordsOf(piece, 24);
        if (words.empty()) continue;
        // Said already when most words that carry meaning are in the opening ("reply to Jonas by 15 November" is not, for
        // "November" alone); "2-5pm" is said as "from 2 to 5pm".
        const auto carries = [](const Word& word) {
            return word.lower.size() >= 4 && !isOneOf(word.lower, {"please", "with", "from", "your", "will", "have", "this", "that"});
        };
        const auto isSaid = [&](const Word& word) {
            if (said.find(word.lower) != std::string::npos) return true;
            const std::vector<std::string> parts = piecesOf(word.lower, "-");
            return parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                       return said.find(part) != std::string::npos;
                   });
        };
        const auto carrying = std::count_if(words.begin(), words.end(), carries);
        const auto saidAlready = std::count_if(words.begin(), words.end(), [&](const Word& word) { return carries(word) && isSaid(word); });
        // "6pm", "RSVP": words too short to carry are said already when every one of them is.
        const bool known = carrying > 0 ? saidAlready * 2 >= carrying
                                        : std::all_of(words.begin(), words.end(), [&](const Word& word) { return isSaid(word); });
        if (known) continue;
        // "who is retiring after 31 years": a clause that leans on the name before it says nothing alone.
        if (isOneOf(words[0].lower, {"who", "whose", "which", "whom"})) continue;
        // "tell them it's vegetarian": what to tell the guests, told.
        if (isOneOf(words[0].lower, {"tell", "say", "mention"}) && words.size() > 2) {
            std::size_t from = isOneOf(words[1].lower, {"them", "him", "her", "everyone", "all"}) ? 2 : 1;
            if (from < words.size() && words[from].lower == "that") ++from;
            if (from < words.size()) {
                requests += " " + asSentence(addressed(std::string(std::string_view(piece).substr(
                                      static_cast<std::size_t>(words[from].text.data() - piece.data())))));
                continue;
            }
        }
        if (isOneOf(words[0].lower, {"please", "bring", "rsvp", "wear", "come", "reply"})) {
            const std::string asked = isOneOf(words[0].lower, {"please"}) ? piece : "please " + piece;
            requests += " " + asSentence(asked);
        } else {
            notes.push_back(piece);
        }
    }
    return (notes.empty() ? std::string() : " " + asSentence("Good to know: " + joined(notes, ", "))) + requests;
}

std::string invitation(const Writer& w) {
    static constexpr std::string_view kOpen[] = {
        "You're invited to {event}{whenwhere}!",
        "I'm delighted to invite you to {event}, taking place{whenwhere}.",
        "Please join us for {event}{whenwhere}."};
    static constexpr std::string_view kSocial[] = {"It would be great to see you there.", "I'd love to see you there.",
                                                   "It wouldn't be the same without you."};
    // Weddings, ceremonies and work events are not casual get-togethers.
    static constexpr std::string_view kOccasion[] = {"It would mean a great deal to have you there with us.",
                                                     "It would be wonderful to share the day with you.",
                                                     "Your being there would make the day complete."};
    static constexpr std::string_view kWork[] = {"I hope you can make it.", "Please block the time in your calendar.",
                                                 "It would be good to have everyone there."};
    static constexpr std::string_view kClose[] = {"Please let me know if you can make it.",
                                                  "Could you let me know whether you can come?",
                                                  "Let me know if you can make it. I hope to see you there!"};
    const Facts& facts = w.plan().facts;
    std::string event = facts.event.value_or(placeholder("Event"));
    // "Grandma Rosa's 80th birthday": a name's possessive is its determiner.
    const bool owned = startsUpper(event) && event.find("'s ") != std::string::npos && event.find("'s ") < event.find(' ', event.find(' ') + 1);
    if (facts.event && withoutDeterminer(event) && !owned)
        event = (isOneOf(lowerAscii(event.substr(0, 1)), {"a", "e", "i", "o", "u"}) ? "an " : "a ") + event;
    // "the budget review with Marta": who else is there.
    const std::vector<Word> promptWords = wordsOf(w.plan().prompt, 60);
    // "a farewell lunch for Beatriz": who it is for.
    for (std::size_t k = 0; k + 1 < promptWords.size(); ++k) {
        if (!isOneOf(promptWords[k].lower, {"with", "for"}) || !startsUpper(promptWords[k + 1].text) ||
            promptWords[k + 1].startsSentence || (promptWords[k].lower == "for" && !facts.event))
            continue;
        // "for Dr. Margarethe Vogel": the whole name, with its title.
        std::size_t last = k + 1;
        while (last + 1 < promptWords.size() && !promptWords[last].clauseEnds && startsUpper(promptWords[last + 1].text)) ++last;
        if (promptWords[last].clauseEnds && last + 1 < promptWords.size() && isOneOf(promptWords[last].lower, {"dr", "mr", "mrs", "ms", "prof"}) &&
            startsUpper(promptWords[last + 1].text)) {
            ++last;
            while (last + 1 < promptWords.size() && !promptWords[last].clauseEnds && startsUpper(promptWords[last + 1].text)) ++last;
        }
        const auto nameAt = static_cast<std::size_t>(promptWords[k + 1].text.data() - w.plan().prompt.data());
        const std::string name = w.plan().prompt.substr(
            nameAt, static_cast<std::size_t>(promptWords[last].text.data() + promptWords[last].text.size() - w.plan().prompt.data()) - nameAt);
        const std::string with = " " + promptWords[k].lower + " " + name;
        if (event.find(with) == std::string::npos) event += with;
        break;
    }
    // "drinks ... to celebrate my new job": what it marks.
    const std::string lowerPrompt = lowerAscii(w.plan().prompt);
    std::string purpose;
    for (std::string_view marker : {" to celebrate ", " to mark ", " to say goodbye to ", " to welcome "}) {
        const std::size_t at = lowerPrompt.find(marker);
        if (at == std::string::npos) continue;
        purpose = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(at)));
        // "to welcome Yuki on Monday at 12:30": the when and where are said already.
        const std::vector<Word> marked = wordsOf(purpose, 40);
        for (std::size_t k = 2; k < marked.size(); ++k) {
            if (marked[k - 1].clauseEnds) {
                purpose.erase(static_cast<std::size_t>(marked[k - 1].text.data() - purpose.data()) + marked[k - 1].text.size());
                break;
            }
            if (isOneOf(marked[k].lower, {"on", "at", "in", "this", "next", "from"})) {
                purpose = trimmed(std::string_view(purpose).substr(0, static_cast<std::size_t>(marked[k].text.data() - purpose.data())));
                break;
            }
        }
        break;
    }
    std::string opening = fill(w.pick(kOpen, 1), "event", event);
    // "to Professor Ogunleye to give the keynote at our conference": a part to play, as asked.
    for (std::size_t k = 1; k + 1 < promptWords.size(); ++k) {
        if (promptWords[k].lower != "to" || !isOneOf(promptWords[k + 1].lower, {"give", "speak", "present", "lead", "host", "perform",
                                                                               "judge", "open", "deliver", "chair", "join"}))
            continue;
        const auto begin = static_cast<std::size_t>(promptWords[k + 1].text.data() - w.plan().prompt.data());
        const std::string part = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(begin)));
        return letter(w, {"I'd like to invite you to " + addressed(part) + ".", w.pick(kWork, 2), "",
                          "Could you let me know whether you would be able to?", "", ""});
    }
    // "inviting my friends to watch the final at my place": an activity, not an event.
    if (!facts.event) {
        for (std::size_t k = 1; k + 1 < promptWords.size(); ++k) {
            if (promptWords[k].lower != "to" || !isOneOf(promptWords[k + 1].lower, {"watch", "play", "see", "celebrate", "join",
                                                                                   "come", "help", "meet", "try", "cook"}))
                continue;
            std::size_t last = k + 1;
            while (last + 1 < promptWords.size() && !promptWords[last].clauseEnds &&
                   !isOneOf(promptWords[last + 1].lower, {"on", "at", "in", "this", "next", "tomorrow", "tonight", "please",
                                                          "for", "from", "and"}))
                ++last;
            const auto begin = static_cast<std::size_t>(promptWords[k + 1].text.data() - w.plan().prompt.data());
            const auto end = static_cast<std::size_t>(promptWords[last].text.data() + promptWords[last].text.size() -
                                                      w.plan().prompt.data());
            opening = "Would you like to " + std::string(promptWords[k + 1].lower == "come" ? "" : "come and ") +
                      addressed(w.plan().prompt.substr(begin, end - begin)) + "{whenwhere}?";
            purpose.clear();
            break;
        }
    }
    opening = fill(opening, "whenwhere", whenAndWhere(w.plan(), true) + (purpose.empty() ? "" : " " + purpose));

    const std::vector<Word> words = wordsOf(event, 16);
    const auto names = [&](std::initializer_list<std::string_view> kinds) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, kinds); });
    };
    const Phrases kMiddle = names({"wedding", "ceremony", "graduation", "anniversary", "retirement", "memorial", "recital",
                                   "christening", "funeral", "engagement"})
                                ? Phrases(kOccasion)
                            : names({"meeting", "workshop", "conference", "webinar", "presentation", "session",
                                     "training", "review", "demo", "interview", "launch", "offsite", "farewell"})
                                ? Phrases(kWork)
                                : Phrases(kSocial);
    const std::string details = invitationDetails(w.plan().prompt, opening);
    // "Please reply to Jonas by 15 November": the guests know how to answer already.
    const bool answerAsked = lowerAscii(details).find("reply") != std::string::npos || lowerAscii(details).find("rsvp") != std::string::npos;
    return letter(w, {opening + details, w.pick(kMiddle, 2), "", answerAsked ? "I hope you can join us." : w.pick(kClose, 4), "", ""});
}

// What happened, without the offer made for it ("..., offer 10% off his next
// order"): the offer is said on its own after the apology.
std::string withoutOfferMade(std::string said) {
    const std::string lower = lowerAscii(said);
    for (std::string_view offer : {" and offer ", " and offering ", ", offer ", ". offer "}) {
        if (const std::size_t at = lower.find(offer); at != std::string::npos && at < said.size()) said.erase(at);
    }
    return said;
}

// "msg to landlord: rent 3 days late sorry, paid fri": the note typed in a
// hurry, said in whole sentences ("I'm sorry my rent was 3 days late. I paid
// it on Friday."); empty when the prompt is no such note.
std::string hurriedApology(const std::string& prompt) {
    const std::size_t colon = prompt.find(": ");
    const std::string note = colon == std::string::npos || colon > 60 ? std::string() : trimmed(std::string_view(prompt).substr(colon + 2));
    const std::vector<Word> words = wordsOf(note, 40);
    const auto sorry = std::find_if(words.begin(), words.end(), [](const Word& word) { return word.lower == "sorry"; });
    if (sorry == words.begin() || sorry == words.end()) return {};
    const auto sorryAt = static_cast<std::size_t>(sorry - words.begin());
    const auto isVerb = [](const std::string& word) {
        return word.ends_with("ed") || isOneOf(word, {"is", "was", "were", "are", "am", "has", "have", "had", "will", "did", "got",
                                                     "been", "paid", "sent", "left", "made", "forgot", "broke", "lost", "took"});
    };
    // "rent 3 days late": the thing and how it went, with no verb; the first word is what it is about.
    const bool verbless = std::none_of(words.begin(), sorry, [&](const Word& word) { return isVerb(word.lower); });
    if (!verbless || sorryAt < 2 || isOneOf(words[0].lower, {"i", "my", "the", "a", "we", "our", "it"}) || isNumber(words[0].text))
        return {};
    const auto offsetOf = [&](const Word& word) { return static_cast<std::size_t>(word.text.data() - note.data()); };
    const std::string matter = note.substr(offsetOf(words[1]), offsetOf(words[sorryAt - 1]) + words[sorryAt - 1].text.size() - offsetOf(words[1]));
    // "car still at the garage" is so now; "rent 3 days late" was.
    const bool now = std::any_of(words.begin(), sorry, [](const Word& word) { return isOneOf(word.lower, {"still", "not", "now"}); });
    // "bins not out": more than one takes "are".
    const bool many = words[0].lower.size() > 3 && words[0].lower.ends_with('s') && !words[0].lower.ends_with("ss");
    std::string said = "I'm sorry my " + std::string(words[0].lower) + (now ? (many ? " are " : " is ") : (many ? " were " : " was ")) +
                       matter + ".";
    // ", paid fri": what the writer did, with the writer as its subject.
    std::string after = trimmed(std::string_view(note).substr(offsetOf(*sorry) + sorry->text.size()));
    for (std::string clause : piecesOf(after, ", ")) {
        clause = trimmed(clause);
        while (!clause.empty() && (clause.front() == ',' || clause.back() == '.')) clause = trimmed(clause.front() == ',' ? clause.substr(1) : clause.substr(0, clause.size() - 1));
        const std::vector<Word> told = wordsOf(clause, 12);
        if (told.empty()) continue;
        if (!isVerb(told[0].lower) || told[0].lower.size() < 3) {
            said += " " + asSentence(withTextingWritten(clause));
            continue;
        }
        // "paid fri": the thing paid is the one apologised for, on the day named.
        std::string rest = told.size() > 1 ? clause.substr(static_cast<std::size_t>(told[1].text.data() - clause.data())) : std::string();
        const bool dayNext = told.size() > 1 && isOneOf(told[1].lower, {"mon", "tue", "tues", "wed", "weds", "thu", "thur", "thurs", "fri",
                                                                        "sat", "sun", "monday", "tuesday", "wednesday", "thursday",
                                                                        "friday", "saturday", "sunday"});
        if (dayNext) rest = "it " + withTextingWritten("on " + rest);
        else if (told.size() == 1 || isOneOf(told[1].lower, {"today", "yesterday", "this", "last", "now"})) rest = "it" + (rest.empty() ? "" : " " + rest);
        said += " I " + std::string(told[0].lower) + " " + rest + ".";
    }
    return said;
}

std::string apology(const Writer& w) {
    static constexpr std::string_view kOpen[] = {"I'm sorry for {reason}.", "I want to apologize for {reason}.",
                                                 "Please accept my apologies for {reason}."};
    // True of any apology between people: nothing about what it caused, which the prompt may not say.
    static constexpr std::string_view kPersonal[] = {"I feel really bad about it.", "I really am sorry."};
    static constexpr std::string_view kAtWork[] = {"We're sorry for the inconvenience this has caused.",
                                                   "We understand how frustrating this is, and we apologize.",
                                                   "We apologize for the trouble this has caused."};
    static constexpr std::string_view kWork[] = {"I should have handled it better, and I apologize for the trouble it caused.",
                                                 "I understand this caused extra work, and I'm sorry for that.",
                                                 "I'll be more careful going forward."};
    const std::optional<std::string>& relation = w.plan().facts.relation;
    // "our customers" are apologised to by the business; "my client" by the writer.
    const bool customer = relation && isOneOf(lowerAscii(*relation), {"customer", "customers", "client", "clients", "guests"}) &&
                          lowerAscii(w.plan().prompt).find("my " + lowerAscii(*relation)) == std::string::npos;
    const Phrases middle = customer ? Phrases(kAtWork) : isWorkRelation(w.plan().facts) ? Phrases(kWork) : Phrases(kPersonal);
    // Nobody waited on a personal apology, so it thanks for no patience.
    static constexpr std::string_view kClose[] = {"Thank you for your understanding.", "I hope you can forgive me.",
                                                  "Sorry again."};
    static constexpr std::string_view kCustomerClose[] = {"Thank you for your patience.", "Thank you for your understanding.",
                                                          "Please accept our apologies once more."};
    // "because my dog dug up her garden": sorry that it happened.
    const Facts& facts = w.plan().facts;
    std::string opening = fill(w.pick(kOpen, 1), "reason", reasonOr(facts, "Reason"));
    const std::optional<std::string>& reason = facts.reason;
    // "that I missed the 9am meeting because my bus broke down": what happened, with its cause.
    // "to Ms. Fernández, my daughter's teacher, because Lucía missed ...": words set off after the name say who
    // she is, not what happened.
    const auto describesRecipient = [&] {
        const std::size_t cause = facts.said ? facts.said->find(", because ") : std::string::npos;
        if (cause == std::string::npos) return false;
        const std::string& prompt = w.plan().prompt;
        const std::size_t at = prompt.find(", " + facts.said->substr(0, cause) + ", because ");
        if (at == std::string::npos || at == 0) return false;
        std::size_t word = at;
        while (word > 0 && prompt[word - 1] != ' ') --word;
        return startsUpper(std::string_view(prompt).substr(word, at - word));
    };
    const bool saidWithCause = reason && facts.said && facts.said->find(*reason) != std::string::npos &&
                               facts.said->size() > reason->size() + 8 && !describesRecipient();
    // "the rent goes up by 3% from june, sorry about it, costs went up": news to tell, with an apology for it.
    if (const std::size_t sorry = facts.said ? lowerAscii(*facts.said).find(", sorry") : std::string::npos; sorry != std::string::npos) {
        const std::string news = facts.said->substr(0, sorry);
        std::string why = trimmed(std::string_view(*facts.said).substr(sorry + 7));
        for (std::string_view about : {"about it", "about that", "about this", "for that", "for this"}) {
            if (lowerAscii(why).starts_with(about)) why = trimmed(std::string_view(why).substr(about.size()));
        }
        while (!why.empty() && (why.front() == ',' || why.front() == ';')) why = trimmed(std::string_view(why).substr(1));
        // "sorry for the disruption": what the apology is for, not a cause.
        const bool sorryFor = lowerAscii(why).starts_with("for ") || lowerAscii(why).starts_with("about ");
        why = withoutInstructions(why);
        opening = "I wanted to let you know that " + saidClause(news) + ". I'm sorry" +
                  (why.empty() ? std::string(" about this.") : sorryFor ? " " + why + "." : " about this; " + saidClause(why) + ".");
        return letter(w, {opening, "", "", "Thank you for your understanding.", "", ""});
    }
    if (reason && !saidWithCause && lowerAscii(w.plan().prompt).find("because " + lowerAscii(*reason)) != std::string::npos)
        opening = "I'm so sorry that " + addressed(*reason) + ".";
    // "that the report will be two days late", "that the pool will be closed ... for repairs"
    else if (facts.said && (!reason || facts.said->find(*reason) != std::string::npos)) {
        std::string said = withoutOfferMade(*facts.said);
        // "his order arrived damaged, we'll send a replacement": the remedy is said once, after the apology.
        if (!remedyOffered(w.plan().prompt).empty()) {
            for (std::string_view remedy : {", we'll ", ", we will ", ", i'll ", ", i will "}) {
                if (const std::size_t at = lowerAscii(said).find(remedy); at != std::string::npos) said.erase(at);
            }
        }
        // "...; the corrected invoice is attached" is said after the apology, once.
        if (const std::size_t at = said.find("; "); at != std::string::npos &&
                                                   (!remedyOffered(w.plan().prompt).empty() || !laterSentence(w.plan().prompt).empty()))
            said.erase(at);
        opening = "I'm so sorry that " + saidClause(inSentences(said)) + ".";
    }
    // "a customer whose order arrived with a cracked leg"
    else if (const std::size_t whose = lowerAscii(w.plan().prompt).find(" whose "); !reason && whose != std::string::npos) {
        std::string what = trimmed(std::string_view(w.plan().prompt).substr(whose + 7));
        what = withoutOfferMade(what.substr(0, what.find(';')));
        opening = "I'm so sorry that your " + addressed(withoutInstructions(what)) + ".";
    }
    else if (std::string hurried = !reason && !facts.said ? hurriedApology(w.plan().prompt) : std::string(); !hurried.empty())
        opening = hurried;
    // "missing his birthday dinner, my train from Leeds was cancelled": why it happened.
    if (reason && !opening.starts_with("I'm so sorry that")) {
        const std::size_t at = w.plan().prompt.find(*reason + ", ");
        if (at != std::string::npos) {
            std::string why = trimmed(std::string_view(w.plan().prompt).substr(at + reason->size() + 2));
            // "my flat is being painted; can Olga host instead?": the question is said after, once.
            why = why.substr(0, why.find(';'));
            const std::vector<Word> whyWords = wordsOf(why, 2);
            if (!whyWords.empty() && isOneOf(whyWords[0].lower, {"my", "i", "i'm", "the", "our", "we", "it", "there"}))
                opening += " " + asSentence(withoutInstructions(addressed(why)));
        }
    }
    if (std::string remedy = remedyOffered(w.plan().prompt); !remedy.empty()) opening += " " + remedy;
    else if (std::string later = laterSentence(w.plan().prompt); !later.empty()) opening += " " + later;
    // A cause the writer names ("my bus broke down") is no fault to confess.
    static constexpr std::string_view kCause[] = {"I hope you understand.", "I'm really sorry for any trouble this causes.",
                                                  "I hope it doesn't cause you too much trouble."};
    const bool cause = !customer && (lowerAscii(opening).find(" because ") != std::string::npos ||
                                     lowerAscii(w.plan().prompt).find(", my ") != std::string::npos);
    return letter(w, {opening, w.pick(cause ? Phrases(kCause) : middle, 2), "",
                      w.pick(customer ? Phrases(kCustomerClose) : Phrases(kClose), 4), "", ""});
}

// A request for something to be repaired or seen to: "fix the broken heater".
bool asksForRepair(const std::string& action) {
    const std::string lower = lowerAscii(action);
    for (std::string_view verb : {"fix", "repair", "replace", "unblock", "service"}) {
        if (lower.starts_with(verb)) return true;
    }
    // "check the boiler, it's leaking" is a repair; "check the slides" is not.
    if (!lower.starts_with("check") && !lower.starts_with("look at") && !lower.starts_with("sort out")) return false;
    for (std::string_view fault : {"broken", "leak", "not working", "faulty", "damage", "noise", "mould", "mold", "damp"}) {
        if (lower.find(fault) != std::string::npos) return true;
    }
    return false;
}

// "asking if she wants to come" turned into the question put to the recipient:
// "Would you like to come?"; "whether the venue is accessible" into "Could you
// let me know whether the venue is accessible?". Empty when the prompt asks no
// such question.
// "what documents he needs", asked of him: "what documents you need".
std::string askedOfThem(const std::string& clause) {
    const std::vector<Word> words = wordsOf(clause, 60);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"he", "she"})) continue;
        const std::string& verb = words[k + 1].lower;
        std::string form;
        if (verb == "has") form = "have";
        else if (verb == "is") form = "are";
        else if (verb == "was") form = "were";
        else if (verb == "does") form = "do";
        else if (verb.size() > 3 && verb.ends_with("s") && !verb.ends_with("ss")) form = verb.substr(0, verb.size() - 1);
        if (form.empty()) continue;
        const auto begin = static_cast<std::size_t>(words[k].text.data() - clause.data());
        const auto end = static_cast<std::size_t>(words[k + 1].text.data() - clause.data()) + words[k + 1].text.size();
        return clause.substr(0, begin) + "you " + form + clause.substr(end);
    }
    return clause;
}

std::string askedQuestion(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    std::size_t at = 0;
    for (; at < words.size(); ++at) {
        if (isOneOf(words[at].lower, {"asking", "ask", "asks"})) break;
    }
    if (at == words.size()) return {};
    // Past the one asked: "the group", "my landlord", "neighbours", "Olivia".
    static const std::initializer_list<std::string_view> kAsking = {"if", "whether", "when", "how", "what", "where",
                                                                     "which", "who", "why"};
    std::size_t k = at + 1;
    // "the neighbour upstairs, Mrs. Lindqvist, politely": a longer way to name whom.
    while (k < words.size() && k < at + 8 && !isOneOf(words[k].lower, kAsking)) ++k;
    if (k + 2 >= words.size() || !isOneOf(words[k].lower, kAsking)) return {};
    // "asking when the washing machine will be repaired": the question as it stands.
    if (!isOneOf(words[k].lower, {"if", "whether"})) {
        const auto from = static_cast<std::size_t>(words[k].text.data() - prompt.data());
        std::string asked = trimmed(std::string_view(prompt).substr(from));
        while (!asked.empty() && (asked.back() == '.' || asked.back() == '?' || asked.back() == '!')) asked.pop_back();
        return "Could you let me know " + askedOfThem(addressed(asked)) + "?";
    }
    const auto from = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data());
    std::string clause = trimmed(std::string_view(prompt).substr(from));
    while (!clause.empty() && (clause.back() == '.' || clause.back() == '?' || clause.back() == '!')) clause.pop_back();
    const std::vector<Word> parts = wordsOf(clause, 8);
    if (parts.size() < 2) return {};
    const auto restAfter = [&](std::size_t index) {
        if (index >= parts.size()) return std::string();
        return addressed(std::string(std::string_view(clause).substr(static_cast<std::size_t>(parts[index].text.data() - clause.data()))));
    };
    const std::string& subject = parts[0].lower;
    const std::string& verb = parts[1].lower;
    if (isOneOf(subject, {"she", "he", "they"})) {
        if (isOneOf(verb, {"wants", "want"}) && parts.size() > 2 && parts[2].lower == "to") return "Would you like to " + restAfter(3) + "?";
        if (verb == "would" && parts.size() > 3 && parts[2].lower == "like") return "Would you like " + restAfter(3) + "?";
        if (isOneOf(verb, {"can", "could", "would"})) {
            // "could keep the noise down after 11pm, her washing machine runs at midnight": why, after the question.
            std::string asked = restAfter(2);
            std::string why;
            if (const std::size_t comma = asked.find(", "); comma != std::string::npos) {
                why = " " + asSentence(capitalised(asked.substr(comma + 2)));
                asked.erase(comma);
            }
            return askedAsQuestion("Could you " + asked) + why;
        }
        if (isOneOf(verb, {"is", "are"})) return "Are you " + restAfter(2) + "?";
        if (isOneOf(verb, {"has", "have"})) return "Have you " + restAfter(2) + "?";
        if (verb == "will") return "Will you " + restAfter(2) + "?";
    }
    if (isOneOf(subject, {"anyone", "anybody", "someone", "somebody"}) &&
        isOneOf(verb, {"has", "can", "could", "is", "would", "will"}))
    {
        // "anyone has a ladder" is asked "Does anyone have a ladder?"; "anyone has seen our cat", "Has anyone seen our cat?"
        if (verb == "has" && parts.size() > 2 &&
            ((parts[2].lower.size() > 3 && (parts[2].lower.ends_with("ed") || parts[2].lower.ends_with("en"))) ||
             isOneOf(parts[2].lower, {"found", "heard", "got", "had", "lost", "kept", "left", "met", "done", "caught"})))
            return "Has " + subject + " " + restAfter(2) + "?";
        return verb == "has" ? "Does " + subject + " have " + restAfter(2) + "?" : capitalised(verb) + " " + subject + " " + restAfter(2) + "?";
    }
    return "Could you let me know " + words[k].lower + " " + addressed(clause) + "?";
}

// "a reference letter from my former boss, Ahmed Yilmaz, for a job at
// Tollgate", "a day off on 6 June from my supervisor Kenji to attend ...": the
// one a thing is requested from is whom the request is to, and what follows
// them is still part of what is asked. The plan with them as the recipient and
// the request without them; none where "from" names no person.
std::optional<DraftPlan> planAskingWhomFrom(const DraftPlan& plan) {
    const Facts& facts = plan.facts;
    if (!facts.reason) return std::nullopt;
    const std::string& prompt = plan.prompt;
    const std::size_t reasonAt = prompt.find(*facts.reason);
    const std::size_t from = facts.reason->find(" from ");
    if (reasonAt == std::string::npos || from == std::string::npos) return std::nullopt;
    const std::size_t personAt = reasonAt + from + 6;
    const std::vector<Word> words = wordsOf(std::string_view(prompt).substr(personAt), 12);
    std::size_t k = 0;
    std::string role;
    std::size_t nameFirst = 0, nameEnd = 0;  // word span of the name, if any
    if (k < words.size() && isOneOf(words[k].lower, {"my", "our"})) {
        ++k;
        if (k < words.size() && isOneOf(words[k].lower, {"former", "old", "ex", "previous", "current"}) && !words[k].clauseEnds) ++k;
        if (k >= words.size() || !isOneOf(words[k].lower, {"boss", "manager", "supervisor", "teacher", "professor", "tutor",
                                                           "lecturer", "coach", "mentor", "landlord", "landlady", "doctor",
                                                           "employer", "headteacher", "principal", "advisor", "adviser"}))
            return std::nullopt;
        role = std::string(words[k].text);
        ++k;
        // "my former boss, Ahmed Yilmaz,", "my supervisor Kenji": the name after the role.
        nameFirst = k;
        while (k < words.size() && k < nameFirst + 3 && startsUpper(words[k].text) && !isWeekday(words[k].lower) &&
               !isMonth(words[k].lower)) {
            ++k;
            if (words[k - 1].clauseEnds) break;
        }
        nameEnd = k;
    } else if (k < words.size() && isOneOf(words[k].lower, {"prof", "professor", "dr", "mr", "mrs", "ms"}) && k + 1 < words.size() &&
               startsUpper(words[k + 1].text)) {
        nameFirst = k;
        k += 2;
        while (k < words.size() && k < nameFirst + 4 && !words[k - 1].clauseEnds && startsUpper(words[k].text)) ++k;
        nameEnd = k;
    } else {
        return std::nullopt;
    }
    DraftPlan next = plan;
    Facts& changed = next.facts;
    const auto offsetOf = [&](std::size_t n) { return personAt + static_cast<std::size_t>(words[n].text.data() - words[0].text.data()); };
    if (nameEnd > nameFirst)
        changed.recipientName = prompt.substr(offsetOf(nameFirst), offsetOf(nameEnd - 1) + words[nameEnd - 1].text.size() - offsetOf(nameFirst));
    if (!role.empty()) changed.relation = role;
    // What the person's words leave of the sentence: "for a job at Tollgate", "to attend my daughter's graduation".
    std::string rest;
    if (k < words.size()) {
        rest = trimmed(std::string_view(prompt).substr(offsetOf(k)));
        std::size_t end = 0;
        while ((end = rest.find(". ", end)) != std::string::npos && end + 2 < rest.size() && !startsUpper(rest.substr(end + 2))) end += 2;
        if (end != std::string::npos) rest = rest.substr(0, end);
        while (!rest.empty() && (rest.back() == '.' || rest.back() == ',')) rest.pop_back();
    }
    changed.reason = facts.reason->substr(0, from) + (rest.empty() ? "" : " " + rest);
    // The prompt without the person, so that what it says later is still read.
    next.prompt = prompt.substr(0, reasonAt + from) + (k < words.size() ? " " + prompt.substr(offsetOf(k)) : std::string());
    return next;
}

std::string request(const Writer& w) {
    if (const std::optional<DraftPlan> asked = planAskingWhomFrom(w.plan())) return request(Writer(*asked));
    static constexpr std::string_view kOpen[] = {"I'm writing to ask for {reason}{when}.",
                                                 "I'd like to request {reason}{when}.",
                                                 "Could I ask for {reason}{when}?"};
    static constexpr std::string_view kAsk[] = {"I'm writing to ask whether you could {action}{when}.",
                                                "Would you be able to {action}{when}?",
                                                "Could I ask you to {action}{when}?"};
    static constexpr std::string_view kWorkMiddle[] = {"I'll make sure my work is covered in the meantime.",
                                                       "I'll plan ahead so that it causes as little disruption as possible.",
                                                       "Please let me know if that would be possible."};
    static constexpr std::string_view kRepairMiddle[] = {"Please let me know when someone can come and take a look.",
                                                         "Could you let me know when it can be looked at?",
                                                         "Please let me know when someone can come to fix it."};
    static constexpr std::string_view kFavourMiddle[] = {"It would be a big help.", "I'd really appreciate it.",
                                                         "It would really help."};
    static constexpr std::string_view kClose[] = {"Thank you for considering my request.", "Thank you in advance.",
                                                  "Thanks in advance."};
    static constexpr std::string_view kIdeas[] = {"Any suggestions are welcome!", "Just reply with whatever comes to mind.",
                                                  "All ideas are welcome, big or small."};
    static constexpr std::string_view kPossible[] = {"Could you let me know if that's possible?",
                                                     "Please let me know if that's possible.",
                                                     "Could you let me know if that can be arranged?"};
    static constexpr std::string_view kVolunteers[] = {"If you can help, please let me know.",
                                                       "If you'd like to join, just let me know.",
                                                       "Every pair of hands helps; please let me know if you can come."};
    static constexpr std::string_view kNeutralMiddle[] = {"Please let me know if that would be possible.",
                                                          "I'd really appreciate it."};
    const Facts& facts = w.plan().facts;
    std::string time = when(facts);
    std::string opening;
    // Arranging work around an absence fits time off, not a refund or a favour.
    const std::vector<Word> reasonWords = wordsOf(facts.reason.value_or(""), 24);
    const bool timeOff = facts.relation && isOneOf(lowerAscii(*facts.relation), {"manager", "boss", "hr"}) &&
                         std::any_of(reasonWords.begin(), reasonWords.end(), [](const Word& word) {
                             return isOneOf(word.lower, {"off", "leave", "vacation", "holiday", "holidays", "early", "absence",
                                                         "appointment", "home"});
                         });
    Phrases middle = timeOff ? Phrases(kWorkMiddle) : Phrases(kNeutralMiddle);
    const std::string lowerPrompt = lowerAscii(w.plan().prompt);
    // "a refund for the concert tickets", "a refund from GreenFly for my flight", "my money back for the blender".
    std::size_t refund = lowerPrompt.find("refund");
    if (refund == std::string::npos) refund = lowerPrompt.find("money back");
    const std::size_t refundFor = refund == std::string::npos ? refund : lowerPrompt.find(" for ", refund);
    // "asking StreamBox to refund the annual subscription of 89 dollars ...": the whole of what is to be refunded.
    if (const std::size_t toRefund = lowerPrompt.find(" to refund "); toRefund != std::string::npos) {
        std::string item = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(toRefund + 11)));
        return letter(w, {"I'm writing to ask for a refund of " + addressed(item) + ".",
                          "I'd be grateful if you could confirm the refund and let me know when to expect it.", "",
                          "Thank you for your help.", "", ""});
    }
    // "a refund request to a caterer who served 60 portions instead of 80": why.
    if (const std::size_t who = lowerPrompt.find(" who "); refund != std::string::npos && who != std::string::npos &&
                                                         (refundFor == std::string::npos || refundFor > who)) {
        std::string what = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(who + 5)));
        return letter(w, {"I'm writing to ask for a refund: you " + addressed(what) + ".",
                          "I'd be grateful if you could confirm the refund and let me know when to expect it.", "",
                          "Thank you for your help.", "", ""});
    }
    // "refund request: concert cancelled (...), 2 tickets at £38 each, want my money back not a voucher";
    // "Refund request to TechNest: I returned ..."; "my money back from FlexFit, i cancelled ...": what
    // follows the colon or the comma is the case for the refund.
    std::size_t colon = refund == std::string::npos ? refund : lowerPrompt.find(": ", refund);
    if (colon == std::string::npos || colon >= refund + 40) {
        colon = refund == std::string::npos ? refund : lowerPrompt.find(", ", refund);
    }
    if (colon != std::string::npos && colon < refund + 40 && (refundFor == std::string::npos || refundFor > colon)) {
        std::string details = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(colon + 2)));
        for (std::string_view want : {", want ", ", i want "}) {
            if (const std::size_t at = lowerAscii(details).find(want); at != std::string::npos)
                details.replace(at, want.size(), ". I'd like ");
        }
        return letter(w, {"I'm writing to request a refund. " + asSentence(inSentences(addressed(details))),
                          "I'd be grateful if you could confirm the refund and let me know when to expect it.", "",
                          "Thank you for your help.", "", ""});
    }
    if (refundFor != std::string::npos && refundFor < refund + 40) {
        std::string item = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(refundFor + 5)));
        while (!item.empty() && (item.back() == '.' || item.back() == ',')) item.pop_back();
        static constexpr std::string_view kRefund[] = {
            "Please let me know what you need from me, and when I can expect the refund.",
            "Could you let me know how to return it, if needed, and when the refund will be made?",
            "I'd be grateful if you could confirm the refund and let me know when to expect it."};
        return letter(w, {"I'm writing to request a refund for " + inSentences(addressed(item)) + ".", w.pick(kRefund, 2), "",
                          "Thank you for your help.", "", ""});
    }
    if (facts.said && !facts.action) return saidLetter(w);
    // "a post for the PTA asking for donations of old books": the group asks its readers.
    if (const std::size_t asking = lowerPrompt.find("asking for "); isPost(w.plan().prompt) && asking != std::string::npos) {
        const std::string wanted = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(asking + 11)));
        return letter(w, {"We're asking for " + addressed(wanted) + ".", "If you can help, please get in touch.", "",
                          "Thank you!", "", ""});
    }
    // "if I can borrow her ladder on Saturday": permission, in the prompt's words.
    for (std::string_view marker : {" if i can ", " whether i can ", " if we can ", " whether we can "}) {
        const std::size_t at = lowerPrompt.find(marker);
        if (at == std::string::npos) continue;
        std::string asked = trimmed(std::string_view(w.plan().prompt).substr(at + marker.size()));
        while (!asked.empty() && (asked.back() == '.' || asked.back() == '?')) asked.pop_back();
        const bool us = marker.find(" we ") != std::string_view::npos;
        return letter(w, {askedAsQuestion("Would it be possible for " + std::string(us ? "us" : "me") + " to " + addressed(asked)),
                          "", "", "Thank you for considering it.", "", ""});
    }
    if (const std::string question = askedQuestion(w.plan().prompt); !question.empty()) {
        return letter(w, {question, "", "", question.starts_with("Would you like") ? "Let me know!" : "Thank you in advance.", "", ""});
    }
    // "a quote to repaint the flat": what the thing asked for is for.
    std::optional<std::string> reason = facts.reason;
    if (reason && !facts.action) {
        const std::size_t at = w.plan().prompt.find(*reason + " to ");
        if (at != std::string::npos) {
            std::string whole = trimmed(std::string_view(w.plan().prompt).substr(at));
            while (!whole.empty() && (whole.back() == '.' || whole.back() == '!')) whole.pop_back();
            if (whole.size() < 200) reason = whole;
        }
    }
    const std::string& asked = facts.action ? *facts.action : reason.value_or("");
    // "by Wednesday" already says when.
    for (const std::optional<std::string>& part : {facts.day, facts.time}) {
        if (!part) continue;
        const std::string word = lowerAscii(part->substr(part->rfind(' ') + 1));
        if (!word.empty() && lowerAscii(asked).find(word) != std::string::npos) time.clear();
    }
    if (facts.reason && !facts.action && (lowerPrompt.find("asking about") != std::string::npos ||
                                          lowerPrompt.find("ask about") != std::string::npos)) {
        opening = "I'm writing to ask about " + addressed(*facts.reason) + (time.empty() ? "" : " " + time) + ".";
        return letter(w, {opening, "I'd be grateful for any information you can share.", "",
                          "Thank you in advance.", "", ""});
    }
    // "asking them to keep the gate closed because of the dog": the cause follows the ask.
    const std::string lowerReason = lowerAscii(facts.reason.value_or(""));
    // "since this morning" says since when, not why.
    // So does "since the storm on Sunday": a thing with no verb of its own is an event.
    const bool eventWithoutVerb =
        isOneOf(lowerReason.substr(0, lowerReason.find(' ')), {"the", "a", "an", "my", "our", "his", "her", "their"}) &&
        std::ranges::none_of(std::initializer_list<std::string_view>{" is ", " are ", " was ", " were ", "n't", " has ",
                                                                     " have ", " had ", " can ", " will "},
                             [&](std::string_view verb) { return (lowerReason + " ").find(verb) != std::string::npos; });
    const bool sinceWhen = !lowerReason.empty() &&
                           (eventWithoutVerb || isOneOf(lowerReason.substr(0, lowerReason.find(' ')),
                                                        {"this", "last", "yesterday", "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday", "sunday", "then"}));
    const bool cause = facts.reason && (lowerPrompt.find("because " + lowerReason) != std::string::npos ||
                                        (!sinceWhen && lowerPrompt.find("since " + lowerReason) != std::string::npos));
    if (facts.action && (!facts.reason || cause || sinceWhen || facts.action->find(*facts.reason) != std::string::npos)) {
        std::string action = *facts.action;
        if (cause && action.find(*facts.reason) == std::string::npos) action += " because " + *facts.reason;
        // "vote on a date for the reunion: June 5, 12 or 19": the choices too.
        if (const std::size_t at = w.plan().prompt.find(action + ": "); at != std::string::npos) {
            action = trimmed(std::string_view(w.plan().prompt).substr(at));
            while (!action.empty() && (action.back() == '.' || action.back() == '?')) action.pop_back();
        }
        // "request to my manager to work from home on fridays": what the writer would do, asked leave for.
        const bool ownWish = lowerPrompt.starts_with("request to ") &&
                             isOneOf(lowerAscii(action.substr(0, action.find(' '))),
                                     {"work", "take", "leave", "start", "finish", "have", "bring", "use", "attend", "swap",
                                      "move", "join", "park", "borrow", "switch", "go"});
        opening = ownWish ? "Could I " + action + "{when}?" : fill(w.pick(kAsk, 1), "action", addressed(action));
        if (action.size() > facts.action->size()) time.clear();
        // "reinstall Office on my laptop, it crashes every time I open Excel, asset tag LT-4471": the details after it.
        if (const std::size_t at = w.plan().prompt.find(action + ", "); at != std::string::npos && !cause) {
            const std::string details = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(at + action.size() + 2)));
            if (!details.empty() && lowerAscii(details).find("because") == std::string::npos) {
                if (!time.empty() && details.find(time.substr(time.find(' ') + 1)) != std::string::npos) time.clear();
                opening = fill(opening, "when", time.empty() ? "" : " " + time) + " " + asSentence(inSentences(addressed(details)));
            }
        }
        const bool repair = asksForRepair(*facts.action);
        middle = repair ? Phrases(kRepairMiddle) : Phrases(kFavourMiddle);
    } else if (reason && isOneOf(lowerAscii(reason->substr(0, reason->find(' '))), {"ideas", "suggestions", "feedback", "input", "thoughts"})) {
        opening = "I'd love your " + addressed(*reason) + "{when}.";
        middle = kIdeas;
    } else if (reason && reason->starts_with("permission to ") && !timeOff &&
               !(facts.relation && isOneOf(lowerAscii(*facts.relation), {"landlord", "landlady", "teacher", "parents", "mom", "dad"}))) {
        // "asking the gym to freeze my membership": what I'd like, not a permission; a friend is simply asked.
        const bool close = facts.relation && isCloseRelation(*facts.relation);
        opening = close ? "Could I " + addressed(reason->substr(14)) + "{when}?" : "I'd like to " + addressed(reason->substr(14)) + "{when}.";
        middle = close ? Phrases(kFavourMiddle) : Phrases(kPossible);
    } else if (reason && reason->starts_with("permission to ") && !timeOff) {
        // A landlord or a teacher is asked whether it is possible, not told what I'd like.
        opening = "Would it be possible for me to " + addressed(reason->substr(14)) + "{when}?";
        middle = kFavourMiddle;
    } else if (reason && lowerAscii(*reason).starts_with("volunteers")) {
        opening = "We're looking for " + addressed(*reason) + "{when}.";
        middle = kVolunteers;
    } else {
        opening = fill(w.pick(kOpen, 1), "reason", reason ? addressed(*reason) : placeholder("Request"));
    }
    opening = fill(opening, "when", time.empty() ? "" : " " + time);
    // "a day off on 3 May for my daughter's school play": what it is for.
    if (const std::size_t asked = reason ? lowerPrompt.find(lowerAscii(*reason)) : std::string::npos; asked != std::string::npos) {
        for (std::string_view marker : {" for my ", " for our "}) {
            const std::size_t at = lowerPrompt.find(marker, asked + reason->size());
            if (at == std::string::npos) continue;
            const std::string purpose = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(at)));
            if (!purpose.empty() && opening.find(purpose) == std::string::npos && !opening.empty() &&
                (opening.back() == '.' || opening.back() == '?'))
                opening.insert(opening.size() - 1, " " + purpose);
            break;
        }
    }
    // "..., because my salary comes late this month, sorry": why, and the apology, after the ask.
    std::string middleText = w.pick(middle, 2);
    if (const std::size_t because = lowerPrompt.find(" because "); reason && !cause && because != std::string::npos &&
                                                                   opening.find(" because ") == std::string::npos &&
                                                                   lowerPrompt.find(lowerAscii(reason->starts_with("permission to ")
                                                                                                   ? reason->substr(14)
                                                                                                   : *reason)) < because) {
        std::string why = withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(because + 9)));
        if (lowerAscii(why).ends_with(", sorry")) why.erase(why.size() - 7);
        // "because of a family wedding" stays in the sentence; a clause of its own follows it.
        if (lowerAscii(why).starts_with("of ") && !opening.empty()) opening.insert(opening.size() - 1, " because " + addressed(why));
        else if (!why.empty()) opening += " " + asSentence(capitalised(addressed(why)));
    }
    if (lowerPrompt.ends_with(", sorry") || lowerPrompt.ends_with(" sorry")) middleText = "I'm sorry for any inconvenience.";
    // "Could I ask for two days off?" asks already: a second "let me know if that's possible" asks it twice.
    else if (opening.ends_with('?') && middleText.find(" possible") != std::string::npos) middleText.clear();
    return letter(w, {opening, middleText, "", w.pick(kClose, 4), "", ""});
}

// News told as a clause ("the office will be closed") rather than named ("our new app").
bool isClause(const std::string& news) {
    for (const Word& word : wordsOf(news, 16)) {
        if (isOneOf(word.lower, {"is", "are", "will", "we're", "we've", "we'll", "i'm", "i've", "i'll", "has", "have",
                                 "was", "were", "won't", "can't", "had", "it's", "they're", "gets", "starts", "opens",
                                 "closes", "closed", "moves", "moved", "changes", "changed", "reopens", "ends", "begins",
                                 "runs", "needs", "meets", "returns", "stays", "remains", "takes", "goes", "comes", "joins",
                                 "leaves", "retires", "arrives"}))
            return true;
    }
    return false;
}

// News to celebrate, as against practical notice.
bool isHappyNews(const std::string& news) {
    for (const Word& word : wordsOf(news, 24)) {
        if (isOneOf(word.lower, {"opening", "open", "opens", "launch", "launching", "launched", "new", "welcome",
                                 "welcoming", "engaged", "married", "baby", "born", "promoted", "promotion", "won",
                                 "award", "celebrate", "celebrating", "anniversary", "graduated", "graduating",
                                 "joined", "joining", "joins", "expanding", "second", "first", "milestone", "record"}))
            return true;
    }
    return false;
}

// "customers for the year": the people an announcement goes to are thanked as "you"; anyone else by name.
std::string readersThanked(const std::string& whom) {
    const std::size_t for_ = whom.find(" for ");
    std::string who = lowerAscii(whom.substr(0, for_));
    for (std::string_view lead : {"all ", "our ", "the "}) {
        if (who.starts_with(lead)) who.erase(0, lead.size());
    }
    if (!isOneOf(who, {"customers", "clients", "everyone", "everybody", "members", "parents", "families", "residents", "guests",
                       "patients", "readers", "followers", "supporters", "neighbours", "neighbors", "subscribers", "visitors",
                       "regulars", "shoppers", "you", "you all"}))
        return asSentence("A big thank you to " + whom);
    if (for_ == std::string::npos) return "Thank you all!";
    std::string what = whom.substr(for_ + 5);
    if (isOneOf(lowerAscii(what), {"the year", "this year", "the past year"})) what = "a wonderful year";
    for (const auto& [their, your] : {std::pair<std::string_view, std::string_view>{"their ", "your "}, {"them ", "you "}}) {
        for (std::size_t at = what.find(their); at != std::string::npos; at = what.find(their, at + your.size()))
            if (at == 0 || what[at - 1] == ' ') what.replace(at, their.size(), your);
    }
    return asSentence("Thank you all for " + what);
}

std::string announcement(const Writer& w) {
    static constexpr std::string_view kHappyOpen[] = {"I'm excited to share that {news}!",
                                                      "We're delighted to announce that {news}.",
                                                      "Some good news to share: {news}!"};
    static constexpr std::string_view kNamedOpen[] = {"I'm excited to share some news: {news}.",
                                                      "I'm pleased to announce {news}.",
                                                      "Here's some news I wanted you to hear first: {news}."};
    static constexpr std::string_view kNoticeOpen[] = {"I wanted to let you know that {news}.",
                                                       "Just a quick note to let you know that {news}.",
                                                       "Please note that {news}."};
    // The news is the whole announcement: no stock line about how it feels or what readers should plan, which the
    // prompt did not say; one thanks closes it.
    static constexpr std::string_view kClose[] = {"Thank you.", "Thanks.", "Many thanks."};
    static constexpr std::string_view kHappyClose[] = {"Thank you!", "Thanks, everyone!", "Thanks for your support!"};
    const Facts& facts = w.plan().facts;
    std::string news = facts.said    ? saidClause(*facts.said)
                       : facts.topic ? *facts.topic
                       : facts.event ? *facts.event
                                     : placeholder("News");
    // "announcing that Kenji is our new team lead from Monday, and thank Sabine for her years leading the team"
    std::string thanks;
    // The space lets a prompt that starts "Announce that ..." be read like one that says it later.
    std::string told = textAfter(" " + w.plan().prompt, {" announcing that ", " announce that ", "announcement for the staff newsletter that ",
                                                   " newsletter that ", " newsletter: ", " announcement: "});
    for (std::string_view marker : {", and thank ", " and thank ", ", thanking ", " and thanking ", ". thank "}) {
        if (const std::size_t at = lowerAscii(told).find(marker); at != std::string::npos) {
            std::string whom = trimmed(std::string_view(told).substr(at + marker.size()));
            while (!whom.empty() && whom.back() == '.') whom.pop_back();
            thanks = readersThanked(whom);
            told.erase(at);
            break;
        }
    }
    if (!told.empty() && isClause(told) && (!facts.said || !thanks.empty())) news = saidClause(told);
    // News named rather than told ("our dog's third birthday") is news to share, not a notice.
    const bool happy = isHappyNews(news) || !isClause(news);
    const Phrases open = !isClause(news) ? Phrases(kNamedOpen) : happy ? Phrases(kHappyOpen) : Phrases(kNoticeOpen);
    std::string opening = fill(w.pick(open, 1), "news", news);
    // When and where, unless the news already says them.
    std::string details;
    const std::string time = facts.said ? std::string() : when(facts);
    // "starting June 1" already says "on June 1".
    const std::string day = time.starts_with("on ") ? time.substr(3) : time;
    if (!time.empty() && news.find(day) == std::string::npos) details += " " + time;
    const std::string place = facts.said ? std::string() : where(facts);
    if (!place.empty() && news.find(place.substr(3)) == std::string::npos) details += " " + place;
    if (!details.empty()) opening.insert(opening.size() - 1, details);
    if (!thanks.empty()) opening += " " + thanks;
    const Phrases close = happy ? Phrases(kHappyClose) : Phrases(kClose);
    return letter(w, {opening, "", "", w.pick(close, 4), "", ""});
}

// The name under a message's sign-off (a short last line of capitalised words).
std::optional<std::string> signatureOf(const std::string& message) {
    const std::vector<std::string> lines = linesOf(message);
    if (lines.size() < 2) return std::nullopt;
    const std::string& last = lines.back();
    const std::vector<Word> words = wordsOf(last, 4);
    if (words.empty() || words.size() > 2 || last.size() > 40) return std::nullopt;
    for (const Word& word : words) {
        if (!startsUpper(word.text)) return std::nullopt;
    }
    return last;
}

std::string answerGiven(const std::string& prompt);

// A reply the prompt describes without the message itself: to an invitation
// ("I'll be there"), declining or accepting an offer, or to a complaint.
// Empty when the prompt says too little to answer.
std::string describedReply(const Writer& w, bool declines) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    std::string answer;
    // "...: I can come and will bring the fruit salad": the answer as given, after the colon.
    const std::size_t colon = plan.prompt.find(": ");
    if (colon != std::string::npos)
        answer = answerSpoken(withoutInstructions(trimmed(std::string_view(plan.prompt).substr(colon + 2))));
    // "..., saying I'd love to come and I'll bring dessert".
    if (answer.empty() && lowerPrompt.find(" saying ") != std::string::npos) answer = answerSpoken(answerGiven(plan.prompt));
    const bool given = !answer.empty();
    if (answer.empty() && !facts.items.empty()) answer = asSentence(addressed(joined(facts.items, ", ")));
    // "the party invite from Marguerite": an invite is an invitation, unless someone is asked to invite
    // ("to invite", "invite them back").
    const auto invitedSomeone = [&](const Word& word) {
        const auto at = static_cast<std::size_t>(&word - words.data());
        return at + 1 < words.size() && isOneOf(words[at + 1].lower, {"them", "him", "her", "us", "me", "you", "everyone", "all"});
    };
    const bool invitation = lowerPrompt.find("invitation") != std::string::npos ||
                            std::ranges::adjacent_find(words, [&](const Word& before, const Word& word) {
                                return isOneOf(word.lower, {"invite", "invites"}) && before.lower != "to" && !invitedSomeone(word);
                            }) != words.end() ||
                            // "reply yes to the dinner on fri": a yes or no to an event answers its invitation.
                            (words.size() > 3 && isOneOf(words[1].lower, {"yes", "no"}) && words[2].lower == "to" && facts.event &&
                             lowerPrompt.find(lowerAscii(*facts.event)) != std::string::npos);
    if (invitation) {
        std::string event = facts.event ? " to " + std::string(withoutDeterminer(*facts.event) ? "the " : "") + addressed(*facts.event)
                                        : std::string();
        const std::string time = when(facts);
        // A time in the answer ("suggest we go next month") is not the event's.
        const std::string bare = time.starts_with("on ") || time.starts_with("at ") ? time.substr(3) : time;
        if (!time.empty() && event.find(time) == std::string::npos &&
            (!given || lowerAscii(plan.prompt.substr(0, colon)).find(lowerAscii(bare)) != std::string::npos))
            event += " " + time;
        // "because I'll be abroad": why, in the writer's words.
        const std::size_t because = lowerPrompt.find(" because ");
        std::string why = because == std::string::npos ? std::string()
                                                        : withoutInstructions(trimmed(std::string_view(plan.prompt).substr(because + 1)));
        // "reply no to the dinner on saturday, I'm away": the reason follows the comma.
        if (const std::size_t comma = plan.prompt.find(", "); why.empty() && declines && lowerPrompt.starts_with(words[0].lower + " no ") &&
                                                              comma != std::string::npos && colon == std::string::npos)
            if (std::string reason = withoutInstructions(trimmed(std::string_view(plan.prompt).substr(comma + 2))); !reason.empty())
                why = "as " + reason;
        for (std::string_view wish : {", and wish", " and wish"}) {
            if (const std::size_t at = why.find(wish); at != std::string::npos) why.erase(at);
        }
        // "because I'm away, and suggest we meet next month": what follows the reason is said after it.
        std::string after;
        if (const std::size_t at = laterInstructionAt(why); at != std::string::npos) {
            after = answerSpoken(trimmed(std::string_view(why).substr(at)));
            why = trimmed(std::string_view(why).substr(0, at));
            while (!why.empty() && (why.back() == ',' || why.back() == '.')) why.pop_back();
        }
        if (answer.empty())
            answer = declines ? "Unfortunately, I won't be able to make it" + (why.empty() ? std::string() : ", " + addressed(why)) + "."
                              : "I'd love to come.";
        if (!after.empty() && !given) answer += " " + after;
        if (declines && (lowerPrompt.find("wish them well") != std::string::npos ||
                         lowerPrompt.find("wish her well") != std::string::npos ||
                         lowerPrompt.find("wish him well") != std::string::npos))
            return "Thank you so much for the invitation" + event + "! " + answer + " I wish you all the very best.";
        return "Thank you so much for the invitation" + event + "! " + answer + " " +
               (declines || lowerAscii(answer).find("can't") != std::string::npos ||
                        lowerAscii(answer).find("not ") != std::string::npos
                    ? "I hope you have a wonderful time."
                    : "I'm looking forward to it.");
    }
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        // "reply no thanks to the timeshare offer": a no to what follows "to".
        const bool saidNo = k == 1 && words[k].lower == "no";
        const bool declining = saidNo || isOneOf(words[k].lower, {"declining", "decline", "turning"});
        if (!declining && !isOneOf(words[k].lower, {"accepting", "accept"})) continue;
        std::size_t at = k + 1;
        if (words[k].lower == "turning" && words[at].lower == "down") ++at;
        if (saidNo) {
            while (at < words.size() && isOneOf(words[at].lower, {"thanks", "thank", "you"})) ++at;
            if (at + 1 >= words.size() || words[at].lower != "to") break;
            ++at;
        }
        if (at >= words.size()) break;
        std::string object = trimmed(std::string_view(plan.prompt).substr(static_cast<std::size_t>(words[at].text.data() - plan.prompt.data())));
        while (!object.empty() && (object.back() == '.' || object.back() == '!')) object.pop_back();
        for (std::string_view manner : {" politely", " kindly", " gracefully"}) {
            if (object.ends_with(manner)) object.erase(object.size() - manner.size());
        }
        if (object.empty() || object.size() > 160) break;
        if (object.starts_with("a ")) object.replace(0, 1, "the");
        else if (object.starts_with("an ")) object.replace(0, 2, "the");
        object = addressed(object);
        return "Thank you for " + object + ". " +
               (declining ? std::string("After careful thought, I've decided to decline, and I appreciate your understanding.")
                          : std::string("I'm happy to accept, and I look forward to the next steps."));
    }
    // What they complained of, and the answer after it: "complained that her order arrived late. Apologise and offer 10% off".
    const auto answerComplaint = [&](const std::string& heard, std::size_t at) {
        std::string complaint = trimmed(std::string_view(plan.prompt).substr(static_cast<std::size_t>(words[at].text.data() - plan.prompt.data())));
        std::string offer;
        if (const std::size_t cut = complaint.find_first_of(";"); cut != std::string::npos) {
            offer = trimmed(std::string_view(complaint).substr(cut + 1));
            complaint = trimmed(std::string_view(complaint).substr(0, cut));
        }
        if (const std::size_t at = offer.empty() ? laterInstructionAt(complaint) : std::string::npos; at != std::string::npos) {
            offer = trimmed(std::string_view(complaint).substr(at));
            complaint = trimmed(std::string_view(complaint).substr(0, at));
        }
        while (!complaint.empty() && (complaint.back() == '.' || complaint.back() == ',')) complaint.pop_back();
        std::string text = "Thank you for letting us know, and I'm sorry to hear " + heard + addressed(complaint) + ".";
        const std::vector<Word> offerWords = wordsOf(offer, 30);
        if (!offerWords.empty() && offerWords.front().lower == "offer") {
            std::string what = trimmed(std::string_view(offer).substr(5));
            while (!what.empty() && what.back() == '.') what.pop_back();
            text += " We'd be glad to offer you " + addressed(what) + "; just let us know how you'd like to proceed.";
        } else if (!offerWords.empty()) {
            // "; say we will trim it on Saturday": the answer, in the writer's words; a bare "apologise"
            // apologises for what they complained of.
            std::string answer = answerSpoken(offer);
            if (const std::size_t at = answer.find("I'm sorry."); at != std::string::npos)
                answer.replace(at, 10, "Please accept my apologies.");
            if (!answer.empty()) text += " " + answer;
        }
        return text;
    };
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        // "a review that says the wait was 40 minutes", "a review that gave us 2 stars because the coffee was cold":
        // what the reviewer found wrong is heard as a complaint.
        if (isOneOf(words[k].lower, {"review", "reviews"})) {
            std::size_t that = k + 1;
            while (that < words.size() && that < k + 8 && !isOneOf(words[that].lower, {"that", "which", "saying"})) ++that;
            if (that + 1 >= words.size() || that == k + 8) continue;
            std::size_t at = that + 1;
            if (isOneOf(words[at].lower, {"says", "said", "complains", "complained"})) ++at;
            else {
                while (at < words.size() && !words[at].clauseEnds && words[at].lower != "because") ++at;
                if (at >= words.size() || words[at].lower != "because") continue;
                ++at;
            }
            if (at + 1 < words.size() && words[at].lower == "that") ++at;
            if (at < words.size()) return answerComplaint("that ", at);
        }
        if (!isOneOf(words[k].lower, {"complained", "complains", "complaining"})) continue;
        std::size_t at = k + 1;
        // "complaining about our dog barking" is heard about; "complained that her order arrived late" is heard that.
        const std::string heard = words[at].lower == "about" ? "about " : "that ";
        if (words[at].lower == "that" || words[at].lower == "about") ++at;
        if (at >= words.size()) break;
        return answerComplaint(heard, at);
    }
    return {};
}

// The answer the prompt gives, said to the one who asked: "that doesn't work,
// suggest Friday after 5pm" as "Unfortunately, Thursday at 10 doesn't work for
// me. Would Friday after 5pm work instead?"
std::string answerSaid(const std::string& answer, const Facts& facts) {
    std::string text = withRequests(answer);
    const std::string lower = lowerAscii(text);
    for (std::string_view refusal : {"that doesn't work", "that does not work", "that won't work", "that's not possible"}) {
        if (!lower.starts_with(refusal)) continue;
        const std::string time = when(facts);
        const std::string what = time.starts_with("on ") ? time.substr(3) : time.empty() ? "that" : time;
        text = "Unfortunately, " + what + " " + (refusal.find("possible") != std::string_view::npos ? "isn't possible" :
                                                 refusal.find("won't") != std::string_view::npos ? "won't work" : "doesn't work") +
               " for me" + text.substr(refusal.size());
        break;
    }
    if (lowerAscii(text).starts_with("yes but ")) text = "Yes, but" + text.substr(7);
    // "and suggest a meeting": a meeting to talk it over, not one instead of something.
    for (std::string_view meeting : {" and suggest a meeting", " and suggest a call", ", suggest a meeting", ", suggest a call"}) {
        if (const std::size_t at = lowerAscii(text).find(meeting); at != std::string::npos) {
            const std::string kind = meeting.ends_with("call") ? "call" : "meeting";
            return asSentence(text.substr(0, at)) + " Could we set up a " + kind + " to talk it through?";
        }
    }
    for (std::string_view marker : {", suggest ", ". suggest ", "; suggest ", ", propose ", ". propose ", " and suggest "}) {
        const std::size_t at = lowerAscii(text).find(marker);
        if (at == std::string::npos) continue;
        std::string proposed = trimmed(std::string_view(text).substr(at + marker.size()));
        while (!proposed.empty() && (proposed.back() == '.' || proposed.back() == '?')) proposed.pop_back();
        // "suggest we meet next month" is a proposal of its own, said below.
        if (lowerAscii(proposed).starts_with("we ")) break;
        std::string before = trimmed(std::string_view(text).substr(0, at));
        while (!before.empty() && (before.back() == ',' || before.back() == '.')) before.pop_back();
        // "yes, and suggest golf clubs": an idea to add to a yes, not something instead of what was refused.
        const bool refused = std::ranges::any_of(wordsOf(before, 40), [](const Word& word) {
            return isOneOf(word.lower, {"no", "not", "can't", "cannot", "won't", "doesn't", "don't", "unfortunately", "sorry",
                                        "unable", "busy", "away"});
        });
        text = before + (refused ? ". Would " + proposed + " work instead?" : ". How about " + proposed + "?");
        break;
    }
    std::string spoken = answerSpoken(text);
    if (spoken.empty()) return asSentence(text);
    // "yes we'd love to come, ... and can we bring the dog?": a question given stays one.
    if (trimmed(answer).ends_with('?') && spoken.ends_with('.')) spoken.back() = '?';
    return spoken;
}

// "tell him the figures will be ready": the instruction to speak is carried out, so only what is
// said stays ("The figures will be ready"), never "Tell you the figures".
std::string toldPart(std::string text) {
    const std::string lower = lowerAscii(text);
    for (std::string_view verb : {"say ", "tell ", "let ", "explain ", "mention ", "answer "}) {
        if (!lower.starts_with(verb)) continue;
        std::size_t at = verb.size();
        if (verb == "tell " || verb == "let ") {
            const std::size_t space = lower.find(' ', at);
            if (space == std::string::npos || !isOneOf(lower.substr(at, space - at), {"him", "her", "them"})) return text;
            at = space + 1;
            if (verb == "let ") {
                if (lower.compare(at, 5, "know ") != 0) return text;
                at += 5;
            }
        }
        if (lower.compare(at, 5, "that ") == 0) at += 5;
        else if (verb == "explain " || verb == "mention ") return text;
        // "tell him X and that Y": the second "that" belonged to the verb too.
        std::string said = text.substr(at);
        if (const std::size_t second = lowerAscii(said).find(" and that "); second != std::string::npos) said.erase(second + 5, 5);
        return said;
    }
    return text;
}

// The answer a reply prompt gives after a semicolon or a dash: "...; say yes
// but I need the slides by Friday", "... - sure, pick it up saturday".
std::string answerGiven(const std::string& prompt) {
    // "... thank her but say I accepted another offer": what is to be said.
    const std::string lowerPrompt = lowerAscii(prompt);
    for (std::string_view marker : {" but say ", " and say ", ", say ", " but tell them ", " and tell them ", " saying "}) {
        const std::size_t at = lowerPrompt.find(marker);
        if (at == std::string::npos) continue;
        std::string answer = withoutInstructions(trimmed(std::string_view(prompt).substr(at + marker.size())));
        if (lowerAscii(answer).starts_with("that ")) answer.erase(0, 5);
        if (!answer.empty()) return answer;
    }
    for (std::string_view marker : {"; ", " - ", " – "}) {
        const std::size_t at = prompt.find(marker);
        if (at == std::string::npos) continue;
        std::string answer = withoutInstructions(trimmed(std::string_view(prompt).substr(at + marker.size())));
        return toldPart(answer);
    }
    // "Reply to a friend asking for a tip in Barcelona. Suggest ...": the sentences after the first say what to answer.
    const std::vector<Word> words = wordsOf(prompt, 400);
    for (std::size_t k = 2; k + 1 < words.size(); ++k) {
        const std::size_t end = static_cast<std::size_t>(words[k].text.data() - prompt.data()) + words[k].text.size();
        if (end + 1 >= prompt.size() || prompt[end] != '.' || prompt[end + 1] != ' ' ||
            isOneOf(words[k].lower, {"mr", "mrs", "ms", "dr", "mx", "prof", "st"})) continue;
        return withoutInstructions(trimmed(std::string_view(prompt).substr(end + 1)));
    }
    return {};
}

// "thanking her for the interview offer but saying I've accepted another job", "telling him that the
// role is filled": the thanks and the news, said to them; empty when the prompt's one sentence does not
// tell what to say so.
std::string thanksAndNews(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    std::size_t news = std::string::npos;
    std::size_t told = 0;
    for (std::string_view marker : {" saying ", " telling him ", " telling her ", " telling them "}) {
        if (const std::size_t at = lower.find(marker); at < news) {
            news = at;
            told = marker.size();
        }
    }
    // A bare "saying ..." is left to the other readings of the answer; this one is for the thanks and the news together.
    if (news == std::string::npos || (told == 8 && lower.find(" thanking ") == std::string::npos)) return {};
    std::string said = trimmed(std::string_view(prompt).substr(news + told));
    while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
    // One sentence only: what follows a full stop may ask for more than this says.
    if (said.empty() || said.find(". ") != std::string::npos || said.find('\n') != std::string::npos) return {};
    if (lowerAscii(said).starts_with("that ")) said.erase(0, 5);
    std::string thanks;
    for (std::string_view marker : {" thanking her", " thanking him", " thanking them"}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos || at > news) continue;
        const std::size_t after = at + marker.size();
        std::string reason;
        if (lower.compare(after, 5, " for ") == 0) {
            reason = trimmed(std::string_view(prompt).substr(after + 5, news - after - 5));
            for (std::string_view joint : {" but", " and", ","}) {
                if (lowerAscii(reason).ends_with(joint)) reason = trimmed(std::string_view(reason).substr(0, reason.size() - joint.size()));
            }
        }
        thanks = reason.empty() ? "Thank you for your message." : "Thank you for " + addressed(reason) + ".";
        break;
    }
    const std::string sentence = asSentence(addressed(said));
    return thanks.empty() ? sentence : thanks + " " + sentence;
}

// "who asked if I can help her move on Saturday. I can but only until 2pm":
// the answer after the reported question, said in full where it is a yes or
// a no to it ("I can help you move on Saturday, but only until 2pm."); empty
// when the prompt reports no question with an answer after it.
std::string answerToQuestion(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    std::size_t from = std::string::npos;
    for (std::string_view marker : {"asked if ", "asked whether ", "asked me if ", "asks if ", "asking if ", "wants to know if ",
                                    "asking whether ", "asks whether "}) {
        if (const std::size_t at = lower.find(marker); at != std::string::npos) {
            from = at + marker.size();
            break;
        }
    }
    // "who asked how the new job is going. It's great, ...": an open question, answered in the writer's words.
    bool open = false;
    if (from == std::string::npos) {
        for (std::string_view asked : {"asked ", "asking ", "asks ", "wants to know ", "wanted to know "}) {
            for (std::string_view wh : {"how ", "what ", "when ", "where ", "which ", "who ", "why "}) {
                if (const std::size_t at = lower.find(std::string(asked) + std::string(wh)); at != std::string::npos && at < from) {
                    from = at + asked.size();
                    open = true;
                }
            }
        }
    }
    if (from == std::string::npos) return {};
    std::size_t stop = std::string::npos;
    std::size_t mark = 0;
    for (std::string_view end : {". ", ": ", "; ", " - ", " – ", ", say "}) {
        if (const std::size_t at = prompt.find(end, from); at < stop) {
            stop = at;
            mark = end.size();
        }
    }
    if (stop == std::string::npos) return {};
    std::string question = addressed(trimmed(std::string_view(prompt).substr(from, stop - from)));
    if (open) return answerSpoken(withoutInstructions(trimmed(std::string_view(prompt).substr(stop + mark))));
    // "whether my son Noah can join: yes, he can": "he" is Noah, not the one answered.
    const bool third = std::ranges::any_of(wordsOf(question, 30), [](const Word& word) {
        const std::string bare = word.lower.ends_with("'s") ? word.lower.substr(0, word.lower.size() - 2) : word.lower;
        return startsUpper(word.text) && bare != "i" && !bare.starts_with("i'") && !isWeekday(bare) && !isMonth(bare);
    });
    std::string answer = withoutInstructions(trimmed(std::string_view(prompt).substr(stop + mark)));
    answer = toldPart(answer);
    if (!third) answer = addressed(answer);
    while (!answer.empty() && (answer.back() == '.' || answer.back() == '!')) answer.pop_back();
    if (answer.empty()) return {};
    if (lowerAscii(question).starts_with("i ")) question[0] = 'I';
    // What follows the yes or no: ", but only until 2pm", ". I have an appointment".
    const auto rest = [](std::string text) {
        text = trimmed(text);
        while (!text.empty() && (text.front() == ',' || text.front() == '.')) text = trimmed(std::string_view(text).substr(1));
        if (text.empty()) return std::string(".");
        const std::string low = lowerAscii(text);
        if (low.starts_with("but ") || low.starts_with("and ")) return ", " + asSentence(text).substr(0, 1) + asSentence(text).substr(1);
        return ". " + asSentence(text);
    };
    const std::string lowAnswer = lowerAscii(answer);
    const std::string lowQuestion = lowerAscii(question);
    const bool sure = lowAnswer.starts_with("sure") && (lowAnswer.size() == 4 || !std::isalpha(static_cast<unsigned char>(lowAnswer[4])));
    if (sure || (lowAnswer.starts_with("yes") && (lowAnswer.size() == 3 || !std::isalpha(static_cast<unsigned char>(lowAnswer[3]))))) {
        std::string after = answer.substr(sure ? 4 : 3);
        // "yes, he can, and ...": the yes says the question again; what follows it is the news.
        const std::vector<Word> echo = wordsOf(after, 4);
        if (echo.size() >= 3 && echo[1].clauseEnds && isOneOf(echo[0].lower, {"he", "she", "we", "i", "they", "you", "it"}) &&
            isOneOf(echo[1].lower, {"can", "will", "does", "is", "are", "do", "did", "may"}))
            after = after.substr(static_cast<std::size_t>(echo[1].text.data() - after.data()) + echo[1].text.size());
        std::string tail = rest(after);
        if (tail.starts_with(", ")) tail[2] = static_cast<char>(std::tolower(static_cast<unsigned char>(tail[2])));
        return "Yes, " + question + tail;
    }
    if (lowQuestion.starts_with("i can ") && lowAnswer.starts_with("i can") && !lowAnswer.starts_with("i can't") &&
        !lowAnswer.starts_with("i cannot")) {
        std::string tail = rest(answer.substr(5));
        if (tail.starts_with(", ")) tail[2] = static_cast<char>(std::tolower(static_cast<unsigned char>(tail[2])));
        return question + tail;
    }
    // "sorry, I can't, I have a doctor's appointment": what cannot be done, then why.
    if (lowQuestion.starts_with("i can ")) {
        std::size_t cant = lowAnswer.find("i can't");
        if (cant != std::string::npos && cant < 12) {
            std::string before = trimmed(std::string_view(answer).substr(0, cant));
            while (!before.empty() && before.back() == ',') before.pop_back();
            return (before.empty() ? std::string() : capitalised(before) + ", ") + "I can't " + question.substr(6) +
                   rest(answer.substr(cant + 7));
        }
    }
    // "sorry not this month"
    for (std::string_view opener : {"sorry ", "no "}) {
        if (lowAnswer.starts_with(opener)) answer.insert(opener.size() - 1, ",");
    }
    if (std::string spoken = answerSpoken(answer); !spoken.empty()) return spoken;
    return asSentence(answer);
}

// "Thank you for it.", "Thank you for I'm happy where I am": a thanks whose object is a bare pronoun or a
// whole clause names nothing; it thanks for the message instead, and the clause is said as a sentence of its own.
std::string withThanksNamed(std::string body) {
    for (std::string_view lead : {"Thank you for ", "Thanks for "}) {
        if (!body.starts_with(lead)) continue;
        const std::vector<Word> words = wordsOf(std::string_view(body).substr(lead.size()), 2);
        if (words.empty()) return body;
        const std::size_t at = lead.size();
        if (isOneOf(words[0].lower, {"it", "that", "this"}) && words[0].clauseEnds)
            return body.replace(at, words[0].text.size(), "your message");
        if (isOneOf(words[0].lower, {"i", "i'm", "i've", "i'll", "i'd", "we", "we're", "we've", "we'll", "he", "she", "they"}))
            return body.substr(0, at) + "your message. " + capitalised(body.substr(at));
        return body;
    }
    return body;
}

// The answer a reply prompt tells, made ready to be said to the one who asked: "apologising, saying ..." as
// instructions ("apologise, say ..."), "thank them for their help" as said to them, and "yes she can" of the
// child they asked about as "yes Ella can".
std::string answerToSay(const ReplyPrompt& told, bool pronounsNamed) {
    static constexpr std::pair<std::string_view, std::string_view> kInstructions[] = {
        {"asking", "ask"}, {"thanking", "thank"}, {"apologising", "apologise"}, {"apologizing", "apologize"},
        {"offering", "offer"}, {"suggesting", "suggest"}, {"confirming", "confirm"}, {"explaining", "explain"},
        {"wishing", "wish"}, {"telling", "tell"}, {"mentioning", "mention"}, {"saying", "say"}};
    std::string answer = withWordsReplaced(told.answer, kInstructions, true);
    // The one who asked is one person: "hearing from them", "thank them for their help" speak of them; "send them
    // by Friday" of the things asked for.
    for (const auto& [theirs, his] : {std::pair<std::string_view, std::string_view>{"thank them for their ", "thank him for his "},
                                      {"thank them", "thank him"}, {"from them", "from him"}, {"to them", "to him"},
                                      {"with them", "with him"}}) {
        if (const std::size_t at = lowerAscii(answer).find(theirs); at != std::string::npos) answer.replace(at, theirs.size(), his);
    }
    // "Say of course, and that any day works": two things said, each a sentence.
    for (std::string_view joint : {", and that ", " and that "}) {
        if (const std::size_t at = answer.find(joint); at != std::string::npos) answer.replace(at, joint.size(), ". ");
    }
    // A person the question names ("whether Ella can play") is "she" in the answer, not the one answered.
    const std::vector<Word> asked = wordsOf(told.acknowledged, 40);
    const auto named = std::ranges::adjacent_find(asked, [&](const Word& word, const Word& next) {
        return startsUpper(word.text) && word.lower != "i" && !word.lower.starts_with("i'") && !isWeekday(word.lower) &&
               !isMonth(word.lower) && told.asker.find(word.text) == std::string::npos &&
               isOneOf(next.lower, {"can", "could", "will", "would", "is", "has", "may", "might", "should"});
    });
    if (named != asked.end() && pronounsNamed) {
        for (const Word& word : wordsOf(answer, 12)) {
            if (startsUpper(word.text) && word.lower != "i" && !word.lower.starts_with("i'")) break;
            if (!isOneOf(word.lower, {"he", "she"})) continue;
            const auto at = static_cast<std::size_t>(word.text.data() - answer.data());
            answer.replace(at, word.text.size(), std::string(named->text));
            break;
        }
    }
    return answer;
}

// "..., but could we talk about my workload first.": a sentence that ends on a question asks it.
std::string withQuestionsAsked(std::string text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of(".?!", start);
        while (stop != std::string::npos && stop + 1 < text.size() && text[stop + 1] != ' ') stop = text.find_first_of(".?!", stop + 1);
        if (stop == std::string::npos) break;
        const std::vector<Word> words = wordsOf(std::string_view(text).substr(start, stop - start), 80);
        for (std::size_t k = 0; text[stop] == '.' && k + 1 < words.size(); ++k) {
            const bool opens = k == 0 || words[k - 1].clauseEnds || isOneOf(words[k - 1].lower, {"but", "so", "and"});
            if (opens && isOneOf(words[k].lower, {"could", "can", "would", "will", "shall"}) &&
                isOneOf(words[k + 1].lower, {"we", "you", "i", "he", "she", "they"}))
                text[stop] = '?';
        }
        start = stop + 1;
    }
    return text;
}

// A reply to the one who asked, by name where the prompt gives it: thanks for what they asked, then the
// answer the prompt tells, in the writer's own words.
std::string toldReply(const Writer& w, const ReplyPrompt& told) {
    const DraftPlan& plan = w.plan();
    const std::string role = lowerAscii(told.role);
    const std::string kind = role.substr(role.rfind(' ') + 1);
    const std::string title = lowerAscii(told.asker.substr(0, told.asker.find(' ')));
    const bool business = isOneOf(kind, {"customer", "client", "recruiter", "agent", "reader", "receptionist", "supplier",
                                         "applicant", "candidate", "landlord", "landlady", "solicitor", "accountant"});
    const bool formal = plan.tone == Tone::formal || business || isOneOf(title, {"mr", "mrs", "ms", "miss", "dr", "professor"});
    std::string greeting;
    if (!told.asker.empty()) greeting = (formal ? "Dear " : "Hi ") + greetedName(told.asker) + ",";
    else if (kind == "coach") greeting = "Hi Coach,";
    else if (isOneOf(kind, {"office", "team", "department", "desk", "support", "services", "reception", "receptionist"}))
        greeting = "Hello,";
    else if (business) {
        std::string name;
        for (const Word& word : wordsOf(told.role, 4)) name += (name.empty() ? "" : " ") + capitalised(word.lower);
        greeting = "Dear " + placeholder(name + "'s Name") + ",";
    } else greeting = "Hi,";
    const std::string thanks = plan.tone == Tone::formal ? "Thank you for " : "Thanks for ";
    std::string opening = thanks + (told.acknowledged.empty() ? std::string("your message") : told.acknowledged) + ".";
    const std::string said = answerToSay(told, false);
    std::string answer;
    // "yes, but I need to leave by 3pm" to "whether I can cover his shift": the yes says what it agrees to,
    // and the thanks is for the message, not the question said twice. An answer with instructions of its own
    // ("..., and ask what colour") is said as told.
    const bool plain = std::ranges::none_of(wordsOf(said, 80), [](const Word& word) {
        return isOneOf(word.lower, {"ask", "suggest", "say", "tell", "thank", "apologise", "apologize", "offer", "mention", "wish"});
    });
    // "whether anyone can help": a yes from one of them speaks for the writer only; "yes please" thanks, and
    // agrees to nothing said again.
    const std::vector<Word> question = wordsOf(told.question, 1);
    const std::vector<Word> opens = wordsOf(said, 2);
    const bool restatable = plain && !question.empty() &&
                            !isOneOf(question[0].lower, {"anyone", "anybody", "someone", "somebody", "everyone", "people"}) &&
                            !(opens.size() == 2 && opens[1].lower == "please");
    // Said again when most of the question's words are in the answer ("Sorry, I can't cover your shift on Friday").
    const auto restates = [&](const std::string& text) {
        const std::string lower = lowerAscii(text);
        std::size_t content = 0;
        std::size_t kept = 0;
        for (const Word& word : wordsOf(addressed(told.question), 40)) {
            if (word.lower.size() <= 3) continue;
            ++content;
            if (lower.find(word.lower) != std::string::npos) ++kept;
        }
        // "I can't cover it. Because of ...": a reason cut from its sentence is no way to say it.
        return content > 0 && kept * 2 > content && text.find(". Because ") == std::string::npos;
    };
    if (restatable)
        if (std::string restated = answerToQuestion("asked if " + told.question + ". " + said); restates(restated)) {
            answer = restated;
            opening = thanks + "your message.";
        }
    if (answer.empty()) answer = answerSaid(answerToSay(told, true), plan.facts);
    // "Thanks for sending the quote. Thanks, we'd like to go ahead": the opening has thanked them already.
    for (std::string_view thanked : {"Thanks, ", "Thank you, ", "Thanks. ", "Thank you. ", "Thanks! ", "Thank you! "}) {
        if (!told.acknowledged.empty() && answer.starts_with(thanked)) answer = capitalised(answer.substr(thanked.size()));
    }
    answer = withQuestionsAsked(answer);
    // "Thanks for your email. Thank you for your help.": the answer's own thanks comes after it, once.
    std::vector<std::string> paragraphs{greeting, answer.starts_with("Thank") && told.acknowledged.empty() ? answer : opening + " " + answer};
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    if (std::string end = signOff(w); !end.empty()) paragraphs.push_back(end);
    return joined(paragraphs, "\n\n");
}

std::string reply(const Writer& w) {
    if (std::string answered = reviewReply(w); !answered.empty()) return answered;
    const DraftPlan& plan = w.plan();
    const std::string message = plan.original ? *plan.original : plan.surrounding ? *plan.surrounding : plan.documents;
    if (message.empty())
        if (const std::optional<ReplyPrompt> told = replyPromptOf(plan.prompt)) return toldReply(w, *told);
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    // "I accepted another offer" declines the one the reply is about.
    const bool declines = std::ranges::any_of(
        std::initializer_list<std::string_view>{"declin", "can't", "cannot", "say no", "not interested", "unable to",
                                                "won't be able", "turn down", "another offer", "other offer",
                                                "another job", "another position", "another role"},
        [&](std::string_view cue) { return lowerPrompt.find(cue) != std::string::npos; }) ||
        lowerPrompt.starts_with("reply no ") || lowerPrompt.starts_with("respond no ") || lowerPrompt.starts_with("answer no ");
    // By word: "yesterday" says no yes.
    const bool accepts = std::ranges::any_of(wordsOf(plan.prompt, 200), [](const Word& word) {
        return word.lower == "yes" || word.lower.starts_with("accept") || word.lower.starts_with("agree");
    });
    static constexpr std::string_view kOpen[] = {"Thank you for your message.", "Thanks for getting in touch.",
                                                 "Thanks for your message."};
    static constexpr std::string_view kAccept[] = {
        "I'd be happy to. Count me in, and let me know if there's anything I should prepare.",
        "Yes, that works for me. I'm looking forward to it.", "I'm glad to say yes. Thank you for thinking of me."};
    static constexpr std::string_view kDecline[] = {
        "Unfortunately, I won't be able to this time, but thank you for thinking of me.",
        "I'm afraid I have to say no this time. I hope you understand.",
        "Sadly, it doesn't work for me right now, though I appreciate the offer."};
    static constexpr std::string_view kNeutral[] = {
        "It's good to hear from you.", "It's good to hear from you, and I've noted everything you mentioned.",
        "I appreciate you keeping me in the loop."};
    std::vector<std::string> paragraphs;
    const std::optional<std::string> sender = message.empty() ? std::nullopt : signatureOf(message);
    DraftPlan named = plan;
    if (sender && !named.facts.recipientName) named.facts.recipientName = sender;
    paragraphs.push_back(greeting(Writer(named)));
    // "who asked whether the 3pm meeting is still on": the answer follows thanks for that question, unless it says
    // the question again ("Yes, I can bring a salad ...").
    const std::string question = message.empty() ? acknowledgedQuestion(plan.prompt) : std::string();
    const auto openingFor = [&](const std::string& answer) {
        // "Thank you for letting us know.": the prompt's own thanks is the opening; a second would double it.
        if (question.empty() || answer.starts_with("Thank")) return w.pick(kOpen, 1);
        const std::vector<Word> asked = wordsOf(question, 40);
        const std::string lowerAnswer = " " + lowerAscii(answer) + " ";
        const auto content = [](const Word& word) { return word.lower.size() > 3; };
        const auto restated = std::count_if(asked.begin() + 3, asked.end(), [&](const Word& word) {
            return content(word) && lowerAnswer.find(" " + word.lower) != std::string::npos;
        });
        return restated * 2 > std::count_if(asked.begin() + 3, asked.end(), content) ? w.pick(kOpen, 1) : question;
    };
    const auto opened = [&](const std::string& answer) { return openingFor(answer) + " " + answer; };
    // The prompt's own instructions say the rest ("say thanks and ask when ..."): no stock answer before them.
    const bool told = !plan.directives.empty() && !declines && !accepts;
    std::string body = told ? openingFor(joined(plan.directives, " "))
                            : w.pick(kOpen, 1) + " " +
                                  w.pick(declines ? Phrases(kDecline) : accepts ? Phrases(kAccept) : Phrases(kNeutral), 2);
    paragraphs.push_back(body);
    // Each question of the message gets an answer to fill in.
    int answered = 0;
    for (const std::string& sentence : sentencesOf(message)) {
        if (answered == 3 || sentence.back() != '?' || sentence.size() > 200) continue;
        paragraphs.push_back("> " + sentence + "\n\n" + placeholder("Your Answer " + std::to_string(++answered)));
    }
    const Facts& facts = plan.facts;
    if (const std::string thanked = message.empty() ? thanksAndNews(plan.prompt) : std::string(); !thanked.empty())
        paragraphs.back() = thanked;
    else if (const std::string described = message.empty() ? describedReply(w, declines) : std::string(); !described.empty())
        paragraphs.back() = described;
    else if (const std::string answered = message.empty() ? answerToQuestion(plan.prompt) : std::string(); !answered.empty())
        paragraphs.back() = opened(answered);
    else if (message.empty() && facts.said) paragraphs.back() = opened(answerSaid(addressed(*facts.said), facts));
    else if (const std::size_t colon = plan.prompt.find(": "); message.empty() && !facts.items.empty() && colon != std::string::npos)
        // "Tom's question about the budget: ...", "Grace: ..., put me down for hosting in December": what
        // follows the colon is the whole answer; a subject pasted before it reads as a stray heading.
        paragraphs.back() = opened(answerSaid(addressed(toldPart(trimmed(std::string_view(plan.prompt).substr(colon + 2)))), facts));
    else if (const std::string given = answerGiven(plan.prompt); message.empty() && !given.empty())
        paragraphs.back() = opened(answerSaid(addressed(given), facts));
    else if (message.empty()) paragraphs.push_back(placeholder("Your Answer"));
    // "Thanks for getting in touch. Thanks for the update.": an answer that thanks says it once.
    for (std::string_view open : kOpen) {
        std::string& body = paragraphs.back();
        if (body.starts_with(open) && body.size() > open.size() + 6 && body.compare(open.size() + 1, 5, "Thank") == 0)
            body.erase(0, open.size() + 1);
    }
    paragraphs.back() = withThanksNamed(paragraphs.back());
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    // A reply that thanked already ends on its answer: a second thanks before the sign-off says nothing new.
    const bool thanked = std::ranges::any_of(paragraphs, [](const std::string& p) { return p.find("Thank") != std::string::npos; });
    if (plan.length != Length::brief && !thanked) {
        static constexpr std::string_view kClose[] = {"Thank you.", "Thanks.", "Many thanks."};
        paragraphs.push_back(w.pick(kClose, 3));
    }
    if (std::string end = signOff(w); !end.empty()) paragraphs.push_back(end);
    return joined(paragraphs, "\n\n");
}

// A review says what the prompt says of the place; what only the reviewer
// knows stays a bracketed place to fill.
std::string review(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    const std::string subject = facts.subject ? *facts.subject : placeholder("Place or Event");
    const std::string time = when(facts);
    std::vector<std::string> paragraphs{"**" + capitalised(subject) + "**"};
    if (!time.empty()) paragraphs.push_back(asSentence(capitalised(time)));
    if (!facts.items.empty()) {
        paragraphs.push_back(asSentence("What stood out: " + joined(facts.items, ", ")));
    } else {
        w.markOutline();
        paragraphs.push_back(plan.length == Length::brief ? placeholder("What you liked")
                                                          : placeholder("What you liked") + "\n\n" + placeholder("What could be better"));
    }
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    if (plan.length != Length::brief) paragraphs.push_back(placeholder("Your verdict, and who you would recommend it to"));
    return joined(paragraphs, "\n\n");
}


std::string list(const Writer& w, bool asTable) {
    const DraftPlan& plan = w.plan();
    const std::string topic = topicOf(plan);
    std::size_t count = plan.facts.count ? static_cast<std::size_t>(*plan.facts.count) : 5;
    if (plan.length == Length::brief) count = std::min<std::size_t>(count, 3);
    if (plan.length == Length::full) count += 2;
    const std::vector<Idea> ideas = ideasFor(plan.prompt, topic, count, plan.variant);
    static constexpr std::string_view kIntro[] = {"Here are {n} {ideas} for {topic}:", "{N} {ideas} for {topic}:",
                                                  "Some {ideas} for {topic} to get you started:"};
    // The prompt's own word for them: tips, ideas or suggestions.
    std::string noun = "ideas";
    for (const Word& word : wordsOf(plan.prompt, 40)) {
        if (isOneOf(word.lower, {"tips", "suggestions"})) noun = word.lower;
    }
    std::string what = topic.empty() ? "you" : topic;
    if (!topic.empty() && !plan.facts.topic && withoutDeterminer(topic)) what = "a " + topic;
    // "my husband's 40th birthday" is the reader's own: "your husband's".
    for (std::string_view own : {"my ", "our "}) {
        if (what.starts_with(own)) what = "your " + what.substr(own.size());
    }
    // Fewer ideas than asked for are not announced as a count the reader did not ask for.
    const bool short_ = plan.facts.count && ideas.size() < static_cast<std::size_t>(*plan.facts.count) && plan.length != Length::brief;
    std::string intro = fill(fill(fill(short_ ? std::string(kIntro[2]) : w.pick(kIntro, 1), "ideas", noun), "topic", what), "n",
                             std::to_string(ideas.size()));
    intro = fill(intro, "N", std::to_string(ideas.size()));
    // A packing list or to-do list is a list to use, not ideas to pick from.
    std::string kind;
    for (std::string_view named : {"packing list", "to-do list", "checklist"}) {
        if (lowerAscii(plan.prompt).find(named) != std::string::npos) kind = std::string(named);
    }
    if (!kind.empty()) intro = capitalised(kind) + (topic.empty() ? "" : " for " + what) + ":";
    std::vector<std::string> lines;
    if (asTable) {
        lines.push_back("| # | Idea | Why it works |");
        lines.push_back("| --- | --- | --- |");
        for (std::size_t k = 0; k < ideas.size(); ++k) {
            lines.push_back("| " + std::to_string(k + 1) + " | " + ideas[k].title + " | " + ideas[k].detail + " |");
        }
    } else {
        for (std::size_t k = 0; k < ideas.size(); ++k) {
            lines.push_back(std::to_string(k + 1) + ". **" + ideas[k].title + "**: " + ideas[k].detail);
        }
    }
    std::vector<std::string> parts{intro, joined(lines, "\n")};
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    static constexpr std::string_view kClose[] = {"Pick the ones that suit you and adapt them as you go.",
                                                  "Mix and match; even two or three of these go a long way.",
                                                  "Start with whichever feels easiest and build from there."};
    if (plan.length != Length::brief && kind.empty()) parts.push_back(w.pick(kClose, 2));
    return joined(parts, "\n\n");
}

// A message the prompt describes by what it does: "proposing we meet for
// dinner on Friday", "recommending the movie Past Lives", "sending the
// receipts". Empty when the prompt names no such verb.
std::string describedMessage(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 60);
    for (std::size_t k = 1; k + 1 < words.size() && k < 20; ++k) {
        const std::string& verb = words[k].lower;
        if (!isOneOf(verb, {"proposing", "suggesting", "recommending", "sending", "offering", "explaining"})) continue;
        const std::size_t at = k + 1;
        std::string rest = trimmed(std::string_view(prompt).substr(static_cast<std::size_t>(words[at].text.data() - prompt.data())));
        while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
        if (rest.empty() || rest.size() > 200) return {};
        rest = addressed(rest);
        if (verb == "proposing" || verb == "suggesting") {
            if (words[at].lower == "we") return letter(w, {"How about " + rest + "?", "", "", "Let me know what you think!", "", ""});
            return letter(w, {"I'd like to suggest " + rest + ".", "", "", "Let me know what you think!", "", ""});
        }
        if (verb == "recommending") {
            w.markOutline();
            return letter(w, {"I wanted to recommend " + rest + ". " + placeholder("Why you liked it"), "", "",
                              "I think you'd really enjoy it!", "", ""});
        }
        if (verb == "sending") {
            return letter(w, {"Please find attached " + rest + ".", "", "", "Let me know if you need anything else.", "", ""});
        }
        if (verb == "offering") return letter(w, {"I'd like to offer " + rest + ".", "", "", "Just let me know.", "", ""});
        if (verb == "explaining") {
            w.markOutline();
            return letter(w, {"I wanted to explain " + rest + ":\n\n1. " + placeholder("First step") + "\n2. " +
                                  placeholder("Second step") + "\n3. " + placeholder("Third step"),
                              "", "", "If anything is unclear, just ask.", "", ""});
        }
        return {};
    }
    return {};
}

// Encouragement for someone: "before finals", "starting college" say when.
std::string encouragement(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 60);
    std::string moment;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const bool before = words[k].lower == "before";
        if (!before && !isOneOf(words[k].lower, {"starting", "beginning"})) continue;
        std::string rest = trimmed(std::string_view(prompt).substr(static_cast<std::size_t>(words[k + 1].text.data() - prompt.data())));
        while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
        moment = before ? " before " + addressed(rest) : " as you start " + addressed(rest);
        break;
    }
    return letter(w, {"Just a note" + moment + " to say I believe in you.",
                      "You've got this, and I'm cheering for you all the way.", "", placeholder("Anything personal to add"), "", ""});
}

std::string generalLetter(const Writer& w) {
    // "get well soon message for my neighbour, he had a knee operation": sorry for what happened, and wishes.
    if (const std::string lower = lowerAscii(w.plan().prompt);
        lower.find("get well") != std::string::npos || lower.find("get-well") != std::string::npos) {
        std::string what;
        const std::vector<std::string> pieces = piecesOf(withoutInstructions(w.plan().prompt), ", ");
        if (pieces.size() >= 2) what = addressed(pieces[1]);
        // "my neighbour Bill who broke his leg skiing": what happened to them.
        else if (const std::string who = textAfter(w.plan().prompt, {" who "}, {",", ";", ".", "\n"}); !who.empty())
            what = "you " + addressed(who);
        for (std::string_view subject : {"he had ", "she had ", "they had "}) {
            if (lowerAscii(what).starts_with(subject)) what = "you had " + what.substr(subject.size());
        }
        const std::string opening = what.empty() ? "I was sorry to hear you're unwell."
                                                 : "I was sorry to hear that " + saidClause(what) + ".";
        return letter(w, {opening + " I hope you feel better very soon.", "Take good care of yourself, and rest as much as you need.",
                          "", "Wishing you a speedy recovery.", "", ""});
    }
    if (std::string said = saidLetter(w); !said.empty()) return said;
    if (std::string described = describedMessage(w); !described.empty()) return described;
    const Facts& facts = w.plan().facts;
    const std::string lowerPrompt = lowerAscii(w.plan().prompt);
    // "to wish her good luck on her exam tomorrow"
    if (const std::size_t luck = lowerPrompt.find("good luck"); luck != std::string::npos) {
        std::string rest = trimmed(std::string_view(w.plan().prompt).substr(luck + 9));
        // "good luck message to my nephew Mateo for his first day": what the luck is for.
        if (const std::vector<Word> kind = wordsOf(rest, 1);
            !kind.empty() && isOneOf(kind[0].lower, {"message", "note", "card", "text", "msg", "email"})) {
            const std::size_t forWhat = lowerAscii(rest).find(" for ");
            const std::size_t onWhat = lowerAscii(rest).find(" on ");
            const std::size_t at = std::min(forWhat, onWhat);
            rest = at == std::string::npos ? std::string() : trimmed(std::string_view(rest).substr(at + 1));
        }
        while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
        return letter(w, {"Good luck" + (rest.empty() ? std::string() : " " + addressed(rest)) + "!",
                          "You've got this, and I'm cheering for you.", "", "Talk soon!", "", ""});
    }
    // "a friend who just lost his job": support, in the prompt's words.
    if (const std::size_t lost = lowerPrompt.find(" lost "); lost != std::string::npos && lowerPrompt.find(" who ") < lost) {
        std::string what = trimmed(std::string_view(w.plan().prompt).substr(lost + 6));
        while (!what.empty() && (what.back() == '.' || what.back() == '!')) what.pop_back();
        return letter(w, {"I was so sorry to hear that you lost " + addressed(what) + ".",
                          "If there's anything I can do, or if you just want to talk, I'm here.", "", "Thinking of you.", "", ""});
    }
    // "celebrating the launch of our new app"
    if (const std::size_t at = lowerPrompt.find("celebrating "); at != std::string::npos && !facts.said) {
        std::string what = trimmed(std::string_view(w.plan().prompt).substr(at + 12));
        while (!what.empty() && (what.back() == '.' || what.back() == '!')) what.pop_back();
        return letter(w, {"Congratulations, everyone, on " + addressed(what) + "!", "Thank you all for the work that made it happen.",
                          "", "Let's celebrate!", "", ""});
    }
    if (lowerPrompt.find("encourag") != std::string::npos || lowerPrompt.find("motivat") != std::string::npos) {
        w.markOutline();
        return encouragement(w);
    }
    const std::string topic = topicOf(w.plan()).empty() ? std::string() : addressed(topicOf(w.plan()));
    static constexpr std::string_view kClose[] = {"Let me know what you think.", "Talk soon.", "Let me know your thoughts."};
    // An attached file is the source: its main points, not a placeholder.
    if (!w.plan().documents.empty()) {
        const std::string points = reshape(w.plan().documents, Change::keyPoints);
        if (!points.empty()) {
            const std::string opening = (topic.empty() ? std::string() : "I wanted to get in touch about " + topic + ". ") +
                                        "Here are the main points:\n\n" + points;
            return letter(w, {opening, "", "", "If anything is unclear, just ask.", "", ""});
        }
    }
    // "about the mould in the bathroom, attach photos, I want it fixed before winter": what the prompt says of it.
    if (const std::size_t about = lowerPrompt.find(" about "); about != std::string::npos && !facts.said) {
        const std::vector<std::string> pieces = piecesOf(withoutInstructions(w.plan().prompt.substr(about + 7)), ", ");
        if (pieces.size() >= 2) {
            std::vector<std::string> sentences{"I'm writing about " + addressed(pieces.front()) + "."};
            for (std::size_t k = 1; k < pieces.size(); ++k) {
                const std::string lower = lowerAscii(pieces[k]);
                // "attach photos" is the writer's to do: the photos come with the message.
                if (lower.starts_with("attach ")) sentences.push_back("I've attached " + pieces[k].substr(7) + ".");
                else sentences.push_back(asSentence(addressed(pieces[k])));
            }
            const bool repair = std::ranges::any_of(std::initializer_list<std::string_view>{"fixed", "repair", "broken", "mould", "leak"},
                                                    [&](std::string_view sign) { return lowerPrompt.find(sign) != std::string::npos; });
            // A letter to parents about a trip tells them; only one person is asked to talk a matter over.
            const bool toGroup = facts.relation && isGroup(*facts.relation);
            return letter(w, {joined(sentences, " "), "", "",
                              repair    ? "Could you let me know when this can be sorted out?"
                              : toGroup ? "If you have any questions, please get in touch."
                                        : "I'd be grateful if we could talk about this.",
                              "", ""});
        }
    }
    // Only the subject is known: the person says the rest.
    w.markOutline();
    std::string opening = topic.empty() ? placeholder("What you want to say")
                          : isClause(topic) ? "I wanted to let you know that " + topic + "."
                                            : "I wanted to get in touch about " + topic + ".";
    // When and where, unless the topic already says them.
    const std::string time = when(facts);
    if (!topic.empty() && !time.empty() && topic.find(time) == std::string::npos) opening.insert(opening.size() - 1, " " + time);
    if (!topic.empty()) opening += " " + placeholder("What you want to say about it");
    return letter(w, {opening, "", "", w.pick(kClose, 4), "", ""});
}

// "8 blog post title ideas for a small pottery studio": as many titles as asked, under what they are for.
std::string titleList(const Writer& w) {
    const DraftPlan& plan = w.plan();
    if (!asksForTitles(plan.prompt)) return {};
    const std::size_t count = plan.facts.count ? static_cast<std::size_t>(*plan.facts.count) : 8;
    const std::vector<std::string> titles = titleIdeas(plan.prompt, std::min<std::size_t>(count, 12));
    if (titles.empty()) return {};
    // The heading is the request without its asking words and count: "Blog post title ideas for a small pottery studio".
    std::string heading = sentencesOf(plan.prompt).front();
    // "..., something catchy": how the titles should sound is no part of what they are for.
    heading.erase(std::min(heading.size(), heading.find(", ")));
    const std::vector<Word> words = wordsOf(heading, 12);
    std::size_t from = 0;
    while (from < words.size() && (isNumber(words[from].text) || isOneOf(words[from].lower, {"give", "me", "suggest", "list", "some", "come",
                                                                                          "up", "with", "i", "need", "can", "you", "please",
                                                                                          "could", "a", "few", "ten", "five", "eight"})))
        ++from;
    if (from < words.size()) heading = heading.substr(static_cast<std::size_t>(words[from].text.data() - heading.data()));
    while (!heading.empty() && (heading.back() == '.' || heading.back() == '?' || heading.back() == '!')) heading.pop_back();
    std::vector<std::string> lines{"**" + capitalised(heading) + "**", ""};
    for (std::size_t k = 0; k < titles.size(); ++k) lines.push_back(std::to_string(k + 1) + ". " + titles[k]);
    return joined(lines, "\n");
}

// A list or table of the prompt's own items, of ideas the model knows for its
// topic, or else an outline to fill.
std::string listOrTable(const Writer& w, bool asTable) {
    const DraftPlan& plan = w.plan();
    // "pros and cons of working from home": two lists to fill, not two items.
    if (const std::size_t at = lowerAscii(plan.prompt).find("pros and cons"); at != std::string::npos && !asTable) {
        w.markOutline();
        std::string subject = trimmed(std::string_view(plan.prompt).substr(at));
        while (!subject.empty() && (subject.back() == '.' || subject.back() == '!')) subject.pop_back();
        const std::string points = "- " + placeholder("First point") + "\n- " + placeholder("Second point") + "\n- " +
                                   placeholder("Third point");
        return "**" + capitalised(subject) + "**\n\n**Pros**\n\n" + points + "\n\n**Cons**\n\n" + points;
    }
    // "10 ideas for a team-building afternoon for 12 people, under £300": what the prompt lists are its conditions, not ideas.
    const bool ideasAsked = hasAnyWord(plan.prompt, 12, {"ideas", "suggestions", "names"});
    if (std::string titles = titleList(w); !asTable && !titles.empty()) return titles;
    if (asTable) {
        if (std::string table = itemTable(w); !table.empty()) return table;
    } else if (!plan.facts.items.empty() && !(ideasAsked && !topicalIdeas(plan.prompt, 1, 0).empty())) {
        return itemList(w, topicOf(plan));
    }
    if (!topicalIdeas(plan.prompt, 1, 0).empty()) return list(w, asTable);
    // The outline's heading is what the list is of: "healthy snacks for work".
    const std::string lower = lowerAscii(plan.prompt);
    for (std::string_view marker : {"grocery list", "shopping list", "packing list", "to-do list", "list of ", "list for ",
                                    "checklist for ", "ideas for ", "tips for "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        // "a grocery list for ..." keeps its kind in the heading.
        const std::size_t from = marker.ends_with(" ") ? at + marker.size() : at;
        std::string heading = trimmed(std::string_view(plan.prompt).substr(from));
        // "... in Bristol. Something friendly, not too punny.": the later sentences say how, not what.
        if (const std::vector<std::string> said = sentencesOf(heading); said.size() > 1) heading = said.front();
        while (!heading.empty() && (heading.back() == '.' || heading.back() == '!')) heading.pop_back();
        if (!heading.empty() && heading.size() < 120) return itemList(w, heading);
    }
    return itemList(w, topicOf(plan));
}

std::string writtenBy(const Writer& writer);
std::string writtenAsPlanned(const DraftPlan& plan, bool& outline);

bool isMessageGenre(Genre genre) {
    return genre == Genre::thankYou || genre == Genre::invitation ||
           genre == Genre::apology || genre == Genre::request || genre == Genre::announcement || genre == Genre::reminder ||
           genre == Genre::complaint || genre == Genre::letter || genre == Genre::reschedule || genre == Genre::followUp ||
           genre == Genre::reply || genre == Genre::decline || genre == Genre::occasion || genre == Genre::prose;
}

// A birthday message told in the prompt's own clauses still wishes the
// reader a happy birthday; "my son's birthday" is no one's to wish here.
std::string withBirthdayWish(const DraftPlan& plan, std::string text) {
    if (plan.genre != Genre::occasion || lowerAscii(text).find("birthday") != std::string::npos) return text;
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    bool theirs = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].lower != "birthday") continue;
        theirs = i == 0 || !(words[i - 1].lower.ends_with("'s") ||
                             isOneOf(words[i - 1].lower, {"my", "our", "his", "her", "their", "its"}));
        break;
    }
    const std::size_t body = text.find("\n\n");
    if (!theirs || body == std::string::npos) return text;
    text.insert(body + 2, "Happy birthday! ");
    return text;
}

// Whether a later turn changed the day, time or place ("Change the time to 8
// pm"): the prompt's own clauses then say what no longer holds.
bool refinedSincePrompt(const DraftPlan& plan) {
    const Facts asked = readPrompt(plan.prompt).facts;
    return plan.facts.day != asked.day || plan.facts.time != asked.time || plan.facts.place != asked.place;
}

// The prompt's own clauses said to the recipient, when the genre's draft lost
// a fact the prompt gave or left a place the prompt had filled; the draft as
// it is otherwise.
std::string auditedMessage(const DraftPlan& plan, std::string text, bool& outline) {
    if (!isMessageGenre(plan.genre) || plan.layout != Layout::natural) return text;
    // A reply told who asked and what to answer says that answer; the prompt's clauses are not a message to them.
    if (plan.genre == Genre::reply && (replyPromptOf(plan.prompt) || !reviewReply(Writer(plan)).empty())) return text;
    const std::optional<MessageReading> reading = readMessage(plan.prompt);
    if (!reading) return withStatedFacts(text, plan.prompt);
    if (isOneOf(lowerAscii(reading->recipient), {"me", "us", "myself", "ourselves"})) return text;
    DraftPlan clausePlan = plan;
    Facts& facts = clausePlan.facts;
    // "Congratulate Jonas and Priya on the birth of their son, Arjun": whom the reading names is greeted, not
    // another name of the prompt.
    const bool namedElsewhere = facts.recipientName && reading->recipient.find(*facts.recipientName) == std::string::npos &&
                                reading->described.find(*facts.recipientName) == std::string::npos;
    {
        // "customer services", "Mr Haddad": the capitalised words name whom.
        // "coach Brennan", "aunt Rosa": a title that comes with the name is said with it.
        std::vector<std::string> name;
        // "a wholesaler, Pellham Paper, pointing out ...": the name set off after the role is whom.
        const bool describedNames = wordsOf(reading->recipient, 6).size() > 0 && !startsUpper(reading->recipient.substr(reading->recipient.rfind(' ') + 1)) &&
                                    !reading->described.empty() && startsUpper(reading->described);
        const std::vector<Word> words = wordsOf(describedNames ? reading->described : reading->recipient, 6);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const bool titled = k + 1 < words.size() && startsUpper(words[k + 1].text) &&
                                isOneOf(words[k].lower, {"coach", "aunt", "auntie", "uncle", "grandma", "grandpa", "granny",
                                                         "nana", "professor", "doctor", "officer", "captain", "pastor"});
            if (titled) name.push_back(capitalised(words[k].lower));
            else if (startsUpper(words[k].text)) name.emplace_back(words[k].text);
            // "Mateo and Lucía": both are greeted.
            else if (words[k].lower == "and" && !name.empty() && k + 1 < words.size() && startsUpper(words[k + 1].text)) name.emplace_back("and");
            // "the recruiter Hannah Berg at Lumos Talent": where they work is not who they are.
            else if (!name.empty() && isOneOf(words[k].lower, {"at", "from", "of"})) break;
            // "a job recruiter from Tessel Systems": the company of someone unnamed is not whom to greet.
            else if (k > 0 && words[k].lower == "from") break;
            // "the IT helpdesk": a capital before the noun of whom names no one.
            else name.clear();
        }
        const std::string read = joined(name, " ");
        // A name of the prompt that is not whom the reading names ("Lumos" for "Hannah Berg at Lumos Talent") gives way.
        const bool misread = facts.recipientName && !read.empty() && [&] {
            for (const Word& word : wordsOf(*facts.recipientName, 6)) {
                if (word.text.size() > 2 && startsUpper(word.text) && read.find(word.text) != std::string::npos) return false;
            }
            return true;
        }();
        if (!read.empty() && (misread || ((!facts.recipientName || namedElsewhere) && !facts.relation))) facts.recipientName = read;
    }
    const Writer writer(clausePlan);
    const std::string clauses = clauseMessage(writer);
    // The words of what is to be said, each lost one counting against a draft.
    const std::string said = joined(reading->clauses, " ");
    const auto lost = [&](const std::string& draft) {
        const std::string lower = lowerAscii(draft);
        int count = shortfall(draft, plan.prompt);
        for (const Word& word : wordsOf(said, 120)) {
            if (word.lower.size() >= 5 &&
                !isOneOf(word.lower, {"about", "their", "there", "these", "those", "would", "could", "should", "which", "where",
                                      "while", "because", "since", "although", "though", "after", "before", "until",
                                      "unless", "whether", "sorry", "please", "thanks", "politely", "kindly", "nicely",
                                      "gently", "firmly", "offer", "mention", "include", "explain", "remind", "invite",
                                      "apologise", "apologize", "complain", "request", "suggest", "recommend",
                                      "acknowledge", "confirm", "saying", "telling", "thanking",
                                      // A card says the age turned as "Happy 30th birthday!".
                                      "turning"}) &&
                lower.find(word.lower) == std::string::npos)
                ++count;
        }
        // Words of the instruction left in ("the dog walker Kwame that Biscuit ...") and the
        // recipient still spoken of as "he" or "she" count against a draft too.
        const std::string whom = lowerAscii(reading->recipient);
        if (const std::size_t space = whom.find(' '); space != std::string::npos && lower.find(whom.substr(space + 1) + " that ") != std::string::npos)
            count += 2;
        for (const Word& word : wordsOf(draft, 400)) {
            if (isOneOf(word.lower, {"he", "she", "him", "his", "her", "hers", "he's", "she's", "hes", "shes"})) ++count;
        }
        // "I've been ill", "the cat": short words that carry a fact count too.
        const std::string saidInFull = withTextingWritten(said);
        for (const Word& word : wordsOf(saidInFull, 120)) {
            if ((word.lower.size() == 3 || word.lower.size() == 4) && !isNumber(word.text) &&
                word.lower.find('\'') == std::string::npos &&
                !isOneOf(word.lower, {"the", "and", "for", "you", "your", "but", "not", "can", "was", "are", "has", "had",
                                      "have", "her", "his", "him", "she", "they", "them", "our", "its", "any", "all", "get",
                                      "got", "who", "how", "why", "out", "off", "too", "very", "just", "also", "will",
                                      "with", "from", "that", "this", "what", "when", "then", "than", "been", "were",
                                      "into", "only", "some", "like", "want", "need", "ask", "tell", "say", "let", "know",
                                      "each", "much", "more", "most", "such", "back", "over", "well", "here", "mine",
                                      "ours", "sure", "okay", "yes", "yeah", "thx", "pls", "plz", "both", "does", "did",
                                      "make", "sent", "send", "them", "able", "may", "must", "would", "one", "two",
                                      "him", "she", "now", "soon", "see", "way", "via", "per", "etc", "own", "new",
                                      // What the writer is told to do, not what is said: "wish her good luck".
                                      "wish", "give", "show", "keep", "help", "warn", "note", "text", "mail", "reply",
                                      // "hes got" said to him is "you've got".
                                      "hes", "shes"}) &&
                lower.find(word.lower) == std::string::npos)
                ++count;
        }
        // "message to mum, landed safely": the instruction said back as if it were news.
        const std::string head = lowerAscii(reading->instruction);
        if (wordsOf(head, 3).size() >= 2 &&
            (lower.find(head) != std::string::npos || lower.find(lowerAscii(withTextingWritten(head))) != std::string::npos))
            count += 2;
        // A message to one reader reads as prose; points the prompt did not list are a poorer draft.
        if (draft.find("\u25e6") != std::string::npos && plan.prompt.find('\n') == std::string::npos) ++count;
        return count;
    };
    if (clauses.empty() || lost(clauses) >= lost(text) || refinedSincePrompt(plan)) return withStatedFacts(withoutRepeats(text), plan.prompt);
    outline = false;
    return withStatedFacts(withoutRepeats(withBirthdayWish(plan, clauses)), plan.prompt);
}

// "no hot water in the mornings.. Could you": a clause that kept the prompt's full stop ends once; an
// ellipsis stays.
std::string withoutDoubledStops(std::string text) {
    for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at + 1)) {
        const bool ellipsis = (at > 0 && text[at - 1] == '.') || (at + 2 < text.size() && text[at + 2] == '.');
        if (!ellipsis) text.erase(at, 1);
    }
    return text;
}

// "Cant get there before then.": a note's sentence that left out its subject says it, as the writer.
std::string withSubjectsRestored(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> kNegatives[] = {
        {"cant", "can't"}, {"can't", "can't"}, {"wont", "won't"}, {"won't", "won't"}, {"couldnt", "couldn't"},
        {"couldn't", "couldn't"}, {"didnt", "didn't"}, {"didn't", "didn't"}};
    const std::vector<Word> words = wordsOf(text, 2000);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const auto at = static_cast<std::size_t>(words[k].text.data() - text.data());
        const bool opens = at == 0 || (at >= 2 && (text.compare(at - 2, 2, ". ") == 0 || text.compare(at - 2, 2, "? ") == 0 ||
                                                   text.compare(at - 2, 2, "! ") == 0 || text[at - 1] == '\n'));
        if (!opens || !startsUpper(words[k].text) || startsUpper(words[k + 1].text) ||
            isOneOf(words[k + 1].lower, {"you", "we", "he", "she", "it", "they", "i", "be"}))
            continue;
        // "Don't want a replacement": the writer's wish; "Don't forget ..." stays a request to the reader.
        const bool ownDont = isOneOf(words[k].lower, {"don't", "dont"}) &&
                             isOneOf(words[k + 1].lower, {"want", "need", "have", "know", "think", "mind", "expect"});
        // "Ordered a blender on 2 April": what the writer did, with its subject left out.
        const bool ownDeed = (isOneOf(words[k].lower, {"bought", "sent", "paid", "got", "lost", "left", "found", "took", "made", "had"}) ||
                              (words[k].lower.size() > 5 && words[k].lower.ends_with("ed") &&
                               !isOneOf(words[k].lower, {"attached", "enclosed", "included", "signed", "closed", "based", "located",
                                                         "scheduled", "planned", "needed", "required", "wanted", "used", "added"}))) &&
                             isOneOf(words[k + 1].lower, {"a", "an", "the", "my", "our", "two", "three", "some", "it", "them", "this"});
        if (ownDont || ownDeed) {
            out.append(text, copied, at - copied);
            out += "I " + (ownDont ? std::string("don't") : words[k].lower);
            copied = at + words[k].text.size();
            continue;
        }
        for (const auto& [said, written] : kNegatives) {
            if (words[k].lower != said) continue;
            out.append(text, copied, at - copied);
            out += "I " + std::string(written);
            copied = at + words[k].text.size();
            break;
        }
    }
    out.append(text, copied);
    return out;
}

bool opensQuestion(std::string_view sentence) {
    const std::vector<Word> words = wordsOf(sentence, 1);
    return !words.empty() && isOneOf(words[0].lower, {"could", "would", "can", "will", "is", "are", "do", "does", "did", "what",
                                                      "when", "where", "how", "who", "why", "which", "have", "has", "shall",
                                                      "should", "may"});
}

// "I'm home after 4pm", "I reported it on 5 January": what the writer says of themselves.
bool opensOwnStatement(std::string_view sentence) {
    const std::vector<Word> words = wordsOf(sentence, 8);
    return words.size() >= 3 && isOneOf(words[0].lower, {"i", "i'm", "i'll", "i've", "we", "we're", "we'll", "we've"});
}

// A question asks only its own words: "Could you send someone this week, I'm home after 4pm?" as "Could you send
// someone this week? I'm home after 4pm.", and "Could you let me know when it will be fixed. I reported it on 5
// January?" with its question mark where the question is.
std::string withQuestionsMended(std::string text) {
    std::size_t start = 0;
    std::size_t previous = std::string::npos;  // where the sentence before starts, on the same line
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            start = i + 1;
            previous = std::string::npos;
            continue;
        }
        if ((text[i] != '.' && text[i] != '?' && text[i] != '!') || (i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\n'))
            continue;
        const std::string_view sentence = std::string_view(text).substr(start, i - start);
        if (text[i] == '?' && opensQuestion(sentence)) {
            for (std::size_t comma = sentence.find(", "); comma != std::string_view::npos; comma = sentence.find(", ", comma + 2)) {
                if (!opensOwnStatement(sentence.substr(comma + 2))) continue;
                text[start + comma] = '?';
                text[start + comma + 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[start + comma + 2])));
                text[i] = '.';
                break;
            }
        } else if (text[i] == '?' && previous != std::string::npos && text[start - 2] == '.' && opensOwnStatement(sentence) &&
                   opensQuestion(std::string_view(text).substr(previous))) {
            const std::vector<Word> before = wordsOf(std::string_view(text).substr(previous, start - 2 - previous), 80);
            if (!before.empty() && !isOneOf(before.back().lower, {"mr", "mrs", "ms", "dr", "st", "no", "prof"})) {
                text[start - 2] = '?';
                text[i] = '.';
            }
        }
        previous = start;
        start = i + 1;
        while (start < text.size() && text[start] == ' ') ++start;
        i = start - 1;
    }
    return text;
}

// A message is written in full words whatever shorthand the prompt was typed
// in ("tmrw", "mtg"), each sentence opening with a capital; lists, tables,
// verse and stories keep theirs.
std::string spelledOut(const DraftPlan& plan, std::string text) {
    switch (plan.genre) {
        case Genre::list:
        case Genre::table:
        case Genre::poem:
        case Genre::story:
        case Genre::instructions:
        case Genre::description:
        case Genre::review: return text;
        default:
            return withQuestionsMended(
                withSubjectsRestored(withSentencesCapitalised(withTextingWritten(withoutDoubledStops(std::move(text))))));
    }
}

std::string written(const DraftPlan& plan, bool& outline) {
    return spelledOut(plan, writtenAsPlanned(plan, outline));
}

std::string writtenAsPlanned(const DraftPlan& plan, bool& outline) {
    const Writer writer(plan);
    if (std::string text = structuredDraft(writer); !text.empty()) {
        outline = writer.outline();
        return withDirectivesSaid(plan.genre == Genre::prose ? auditedMessage(plan, text, outline) : text, plan.directives);
    }
    if (plan.layout == Layout::table && plan.genre != Genre::list && plan.genre != Genre::table) return reshape(written([&] {
        DraftPlan natural = plan;
        natural.layout = Layout::natural;
        return natural;
    }(), outline), Change::table);
    // A notice says the prompt's own words to whoever reads it; a letter's clauses to one reader are no check of it.
    if (mayBeNotice(plan.genre) && plan.layout == Layout::natural)
        if (std::string notice = noticeText(writer); !notice.empty()) return withDirectivesSaid(notice, plan.directives);
    std::string text = writtenBy(writer);
    outline = writer.outline();
    return withDirectivesSaid(auditedMessage(plan, text, outline), plan.directives);
}

std::string writtenBy(const Writer& writer) {
    const DraftPlan& plan = writer.plan();
    const Genre genre = plan.genre;
    if (mayBeNotice(genre)) {
        if (std::string notice = noticeText(writer); !notice.empty()) return notice;
    }
    if (isMessageGenre(genre) && plan.layout == Layout::natural)
        if (std::string resignation = resignationLetter(writer); !resignation.empty()) return resignation;
    switch (plan.genre) {
        case Genre::thankYou: return thankYou(writer);
        case Genre::invitation: return invitation(writer);
        case Genre::apology: return apology(writer);
        case Genre::request: return request(writer);
        case Genre::announcement: return announcement(writer);
        case Genre::reply: return reply(writer);
        case Genre::review: return review(writer);
        case Genre::list: return listOrTable(writer, plan.layout == Layout::table);
        case Genre::table: return listOrTable(writer, plan.layout != Layout::list);
        case Genre::reminder: return reminderMessage(writer);
        case Genre::complaint: return complaintMessage(writer);
        case Genre::condolence: return condolenceMessage(writer);
        case Genre::occasion: return occasionMessage(writer);
        case Genre::outOfOffice: return outOfOfficeReply(writer);
        case Genre::socialPost: return socialPost(writer);
        case Genre::recommendation: return recommendationLetter(writer);
        case Genre::instructions: return instructionsDraft(writer);
        case Genre::poem: return verseDraft(writer);
        case Genre::reschedule: return rescheduleMessage(writer);
        case Genre::followUp: return followUpMessage(writer);
        case Genre::introduction: return introductionMessage(writer);
        case Genre::decline: return declineMessage(writer);
        case Genre::coverLetter: return coverLetter(writer);
        case Genre::description: return productDescription(writer);
        case Genre::story: return storyDraft(writer);
        case Genre::speech: return speech(writer);
        case Genre::bio: return bio(writer);
        case Genre::letter: return generalLetter(writer);
        case Genre::prose: break;
    }
    return proseDraft(writer);
}

// Placeholders the user has answered since, filled in.
std::string withAnswers(std::string text, const DraftPlan& plan) {
    for (const auto& [name, value] : plan.answers) {
        if (value.empty()) continue;
        const std::string marker = placeholder(name);
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
    }
    return text;
}

// "... Sorry for the inconvenience. Signed Building Management, Alder Court.": the signer goes to the foot, unsaid.
std::string withSignerAtFoot(std::string text) {
    const std::size_t at = text.find(". Signed ");
    if (at == std::string::npos) return text;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string signer = trimmed(std::string_view(text).substr(at + 9, end - at - 9));
    while (!signer.empty() && signer.back() == '.') signer.pop_back();
    if (signer.empty() || !startsUpper(signer) || signer.find(". ") != std::string::npos) return text;
    text.erase(at + 1, end - at - 1);
    return text + "\n\n" + signer;
}

// Letters change their greeting and wording with the tone; other kinds of
// text also end on a lighter note when friendlier.
std::string toned(const std::string& text, const DraftPlan& plan) {
    if (plan.tone == Tone::formal) return reshape(text, Change::formal);
    if (plan.tone != Tone::friendly) return text;
    // "Enthusiastic but not over the top": a letter to a stranger about a job or a claim still greets and signs off formally.
    if (plan.task == DraftPlan::Task::write && (plan.genre == Genre::coverLetter || plan.genre == Genre::recommendation ||
                                                plan.genre == Genre::complaint || plan.genre == Genre::outOfOffice ||
                                                writesResignation(plan)))
        return text;
    std::string friendly = reshape(text, Change::friendly);
    switch (plan.task == DraftPlan::Task::write ? plan.genre : Genre::letter) {
        case Genre::list:
        case Genre::table: friendly += "\n\nHave fun with it!"; break;
        case Genre::review: friendly += "\n\nHighly recommended!"; break;
        case Genre::prose: friendly += "\n\nHope this helps!"; break;
        default: break;
    }
    return friendly;
}

}  // namespace

std::vector<EssentialQuestion> essentialQuestions(const DraftPlan& plan) {
    if (plan.task != DraftPlan::Task::write) return {};
    const Facts& facts = plan.facts;
    std::vector<EssentialQuestion> questions;
    switch (plan.genre) {
        case Genre::invitation:
            if (!facts.event) questions.push_back({"Event", "What is the event I'm inviting people to?"});
            if (!facts.day && !facts.time) questions.push_back({"Date and Time", "When does the event take place?"});
            if (!facts.place) questions.push_back({"Location", "Where does the event take place?"});
            break;
        case Genre::thankYou:
            if (!facts.reason) questions.push_back({"Reason", "What am I thanking them for?"});
            break;
        case Genre::apology:
            if (!facts.reason) questions.push_back({"Reason", "What am I apologizing for?"});
            break;
        case Genre::request:
            if (!facts.reason && !facts.action) questions.push_back({"Request", "What am I asking for?"});
            break;
        case Genre::announcement:
            if (!facts.topic && !facts.event) questions.push_back({"News", "What news am I announcing?"});
            break;
        case Genre::review:
            if (!facts.subject) questions.push_back({"Place or Event", "What place or event am I reviewing?"});
            break;
        case Genre::reply:
            if (!plan.original && !plan.surrounding && plan.documents.empty() && !facts.said && facts.items.empty()) {
                questions.push_back({"Message", "What is the message I'm replying to?"});
            }
            break;
        default: break;
    }
    return questions;
}

std::string composeBody(const DraftPlan& plan, bool* outline) {
    bool isOutline = false;
    if (outline) *outline = false;
    switch (plan.task) {
        case DraftPlan::Task::rewrite: {
            // Sentences to add go into the text, before its sign-off; firmer requests are made as it stands.
            const SourceEdit edit = sourceEditOf(plan.prompt);
            const bool editOnly = (plan.rewrite == Change::proofread || plan.rewrite == Change::addDetail) && !edit.empty();
            std::string text = editOnly ? std::string(*plan.original) : rewrittenSource(*plan.original, plan.rewrite);
            if (!edit.empty()) text = editedSource(text, edit);
            if (!plan.details.empty() && edit.additions.empty()) text += "\n\n" + joined(plan.details, " ");
            if (plan.rewrite == Change::formal || plan.rewrite == Change::friendly) return text;
            return toned(text, plan);
        }
        case DraftPlan::Task::continuation: return continuationOf(plan.surrounding.value_or(plan.documents), plan.variant);
        case DraftPlan::Task::write: break;
    }
    std::string text = withCalendarNamesCapitalised(withAnswers(written(plan, isOutline), plan));
    if (outline) *outline = isOutline;
    if (plan.layout == Layout::list && plan.genre != Genre::list && plan.genre != Genre::table) {
        text = reshape(text, Change::list);
    }
    return withSignerAtFoot(withoutPastedInstructions(toned(text, plan), plan.prompt));
}

std::vector<std::string> suggestionsFor(const DraftPlan& plan) {
    std::vector<std::string> suggestions;
    const auto add = [&](std::string_view text) {
        if (suggestions.size() < 3) suggestions.emplace_back(text);
    };
    // A draft that has nothing to leave out (a thank-you note of one sentence) is not offered a shorter form.
    if (plan.length != Length::brief) {
        DraftPlan brief = plan;
        brief.length = Length::brief;
        if (composeBody(brief, nullptr) != composeBody(plan, nullptr)) add("Make it shorter");
    } else {
        add("Make it longer");
    }
    switch (plan.task == DraftPlan::Task::write ? plan.genre : Genre::prose) {
        case Genre::list: add(plan.layout == Layout::table ? "Turn it into a list" : "Turn it into a table"); break;
        case Genre::table: add("Turn it into a list"); break;
        case Genre::poem: add(plan.tone == Tone::friendly ? "Make it more serious" : "Make it more playful"); break;
        case Genre::invitation: add(plan.tone == Tone::friendly ? "Make it more formal" : "Make it more festive"); break;
        case Genre::review: add(plan.tone == Tone::friendly ? "Make it more formal" : "Make it more enthusiastic"); break;
        default: add(plan.tone == Tone::formal ? "Make it friendlier" : "Make it more formal"); break;
    }
    if (plan.genre == Genre::invitation && plan.task == DraftPlan::Task::write) add("Add that guests can bring a friend");
    else if (plan.genre == Genre::thankYou && plan.task == DraftPlan::Task::write) add("Add that I hope to see them soon");
    else if (plan.layout != Layout::list && plan.genre != Genre::list && plan.genre != Genre::poem) add("Turn it into a bulleted list");
    add(plan.tone == Tone::friendly ? "Make it more formal" : "Make it friendlier");
    add("Make it longer");
    return suggestions;
}

void applyAnswer(DraftPlan& plan, const std::string& name, const std::string& value) {
    const std::string text = trimmed(value);
    if (text.empty()) return;
    plan.answers[name] = text;
    const std::string key = lowerAscii(name);
    const auto has = [&](std::string_view part) { return key.find(part) != std::string::npos; };
    Facts& facts = plan.facts;
    if (has("date") || has("time") || has("when")) {
        facts.day = text;
        facts.time.reset();
    } else if (has("location") || has("place or event") || has("venue") || has("address") || has("where")) {
        if (plan.genre == Genre::review) facts.subject = text;
        else facts.place = text;
    } else if (has("your name") || has("my name") || has("sender")) {
        facts.sender = text;
    } else if (has("name") || has("recipient")) {
        facts.recipientName = text;
    } else if (has("reason") || has("request")) {
        facts.reason = text;
    } else if (has("event")) {
        facts.event = text;
    } else if (has("news") || has("topic")) {
        facts.topic = text;
    } else if (has("message")) {
        plan.surrounding = text;
    }
}

}  // namespace penloom::platform::draftbench::local
