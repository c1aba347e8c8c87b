// Messages built around the prompt's own words.
#include "platform/draftbench/local/PlainMessages.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/GreetingCards.h"
#include "platform/draftbench/local/MessageClauses.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/StyleRequests.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "I'm bringing cookies" is said as it is; "the office is closed" is announced.
bool speaksForItself(const std::string& said) {
    const std::vector<Word> words = wordsOf(said, 2);
    return !words.empty() && isOneOf(words[0].lower, {"i", "i'm", "i'll", "i've", "i'd", "we", "we're", "we'll",
                                                      "we've", "yes", "no", "please", "thanks", "sorry", "great", "well",
                                                      "congratulations", "congrats", "happy", "welcome", "good", "thank"});
}

// Something broken or not working: "the tap is leaking", "the heating has stopped working".
bool reportsFault(const std::string& said) {
    const std::string lower = lowerAscii(said);
    for (std::string_view sign : {"broken", "broke", "leak", "stopped working", "not working", "doesn't work",
                                  "does not work", "isn't working", "won't", "doesn't close", "doesn't open", "doesn't lock", "blocked", "mould", "mold", "no hot water",
                                  "damp", "cracked", "faulty"}) {
        if (lower.find(sign) != std::string::npos) return true;
    }
    return false;
}

// "can he pick up the kids at 5:30? I'll do Thursday for him" as "Could you
// pick up the kids at 5:30? I'll do Thursday for you."; empty when the prompt
// asks the recipient nothing.
std::string askedOfYou(const std::string& said) {
    const std::string clause = addressed(trimmed(said));
    const std::vector<Word> words = wordsOf(clause, 2);
    if (words.size() < 2 || !isOneOf(words[0].lower, {"can", "could", "would", "will"}) || words[1].lower != "you") return {};
    const auto restAt = static_cast<std::size_t>(words[1].text.data() + words[1].text.size() - clause.data());
    std::size_t end = clause.find('?', restAt);
    std::string asked = trimmed(std::string_view(clause).substr(restAt, end == std::string::npos ? std::string::npos : end - restAt));
    while (!asked.empty() && (asked.back() == '.' || asked.back() == ',')) asked.pop_back();
    // "can she come at 6:30, I'm away till Wednesday": what follows a comma with a subject of its own is said apart.
    std::string after = end == std::string::npos ? std::string() : trimmed(std::string_view(clause).substr(end + 1));
    if (after.empty()) {
        const std::string split = inSentences(asked);
        if (const std::size_t stop = split.find(". "); stop != std::string::npos) {
            after = split.substr(stop + 2);
            asked = split.substr(0, stop);
        }
    }
    std::string text = "Could you " + asked + "?";
    if (!after.empty()) text += " " + asSentence(withRequests(after));
    return text;
}

std::string told(const std::string& said, const std::string& prompt) {
    // "head lice have been found in class 2B and what they should do": the steps are the writer's to add.
    for (std::string_view todo : {" and what they should do", " and what to do", " and what parents should do"}) {
        if (const std::size_t at = lowerAscii(said).find(todo); at != std::string::npos)
            return told(said.substr(0, at), prompt) + " Here is what to do: " + placeholder("Steps to Take");
    }
    if (std::string asked = askedOfYou(said); !asked.empty()) return asked;
    if (speaksForItself(said)) return asSentence(withRequests(addressed(said)));
    // A post or notice states its news.
    if (isPost(prompt)) return asSentence(capitalised(saidClause(said)));
    return "I wanted to let you know that " + saidClause(said) + ".";
}

// The question the prompt asks of the recipient, as a sentence, after a space.
std::string questionOf(const Facts& facts) {
    return facts.question ? " " + questionSentence(*facts.question) : "";
}

}  // namespace

std::string itemLines(const Facts& facts) {
    std::vector<std::string> lines;
    for (const std::string& item : facts.items) {
        const std::string asked = askedOfYou(item);
        lines.push_back("- " + (asked.empty() ? asSentence(addressed(item)) : asked));
    }
    return joined(lines, "\n");
}

std::string saidLetter(const Writer& w) {
    const Facts& facts = w.plan().facts;
    if (!facts.said && facts.items.empty()) return {};
    // No stock middle: an offer to answer questions says nothing the reader does not already know.
    static constexpr std::string_view kClose[] = {"Thanks!", "Thank you.", "Many thanks."};
    // "celebrating that we hit our sales target": good news, celebrated.
    if (facts.said && lowerAscii(w.plan().prompt).find("celebrating") != std::string::npos) {
        return letter(w, {"Great news: " + saidClause(*facts.said) + "!", "Thank you all for the work that made it happen.",
                          "", "Congratulations, everyone!", "", ""});
    }
    // "bedtime is 8, no sweets after dinner, my number is ...": several things to note, as a list.
    const bool several = facts.said && facts.items.size() >= 3 && facts.said->find(facts.items.front()) != std::string::npos;
    std::string opening = facts.said && !several ? told(*facts.said, w.plan().prompt) + questionOf(facts) : "A few things to note:";
    // "text to Min-jun: running late, save me a seat": a short message says its few things in a row.
    if (!facts.said && isCasual(w.plan()) && !facts.items.empty() && facts.items.size() <= 4) {
        std::vector<std::string> sentences;
        for (const std::string& item : facts.items) {
            const std::string asked = askedOfYou(item);
            sentences.push_back(asked.empty() ? asSentence(withRequests(addressed(item))) : asked);
        }
        const bool asks = std::any_of(sentences.begin(), sentences.end(), [](const std::string& s) { return s.ends_with("?"); });
        const bool close = facts.relation && isCloseRelation(*facts.relation) && !asks;
        return letter(w, {joined(sentences, " "), "", "", close ? "Talk soon!" : "Thanks!", "", ""});
    }
    if (several) return letter(w, {opening + "\n\n" + itemLines(facts), "", "", w.pick(kClose, 4), "", ""});
    // "giving notice that I'll move out on August 31"
    if (facts.said && lowerAscii(w.plan().prompt).find("notice that") != std::string::npos)
        opening = "I'm writing to give notice that " + saidClause(*facts.said) + ".";
    // Items that are only the prompt's own clauses, one of them what is said
    // ("coach, Sergio, saying Luca …, will miss …"), are said already.
    const bool itemsRepeatSaid = facts.said && std::any_of(facts.items.begin(), facts.items.end(), [&](const std::string& item) {
                                     return facts.said->find(item) != std::string::npos;
                                 });
    if (facts.said && facts.items.size() >= 2 && !itemsRepeatSaid) opening += "\n\n" + itemLines(facts);
    else if (!facts.said) opening += "\n\n" + itemLines(facts);
    // "the dishwasher is broken", told to the landlord: the point is to get it repaired; a visit
    // being confirmed ("confirm he's coming thursday to fix the leak") is arranged already.
    if (facts.said && !facts.question && reportsFault(*facts.said) &&
        !hasAnyWord(w.plan().prompt, 60, {"confirm", "confirming", "coming", "booked"}) &&
        ((facts.relation && isOneOf(lowerAscii(*facts.relation), {"landlord", "landlady", "hoa", "caretaker", "janitor", "plumber"})) ||
         roleNamed(w.plan().prompt).ends_with("Manager")))
        return letter(w, {opening, "Could you please arrange for someone to look at it as soon as possible?", "",
                          w.pick(kClose, 4), "", ""});
    if (facts.said && facts.said->starts_with("I'd like to cancel"))
        return letter(w, {opening, "Could you please confirm the cancellation?", "", "Thank you.", "", ""});
    if (facts.said && facts.said->starts_with("I'm sorry, but I have to cancel"))
        return letter(w, {opening, "Could we find another time?", "", "Sorry again!", "", ""});
    // A text message, or news for family and friends, says its news and stops.
    if (isCasual(w.plan()) || (facts.relation && isCloseRelation(*facts.relation))) {
        const bool asks = opening.find('?') != std::string::npos || opening.find("Please ") != std::string::npos;
        const bool close = facts.relation && isCloseRelation(*facts.relation) && !asks && !isText(w.plan().prompt);
        return letter(w, {opening, "", "", close ? "Talk soon!" : "Thanks!", "", ""});
    }
    // "great job on the launch": praise, not a notice.
    if (facts.said && isOneOf(lowerAscii(facts.said->substr(0, facts.said->find(' '))), {"great", "well", "congratulations", "congrats"})) {
        std::string praise = asSentence(*facts.said);
        praise.back() = '!';
        return letter(w, {praise, "", "", "Thank you all!", "", ""});
    }
    return letter(w, {opening, "", "", w.pick(kClose, 4), "", ""});
}

// "reminder for myself: renew passport, photos, £88.50", "reminder dentist
// tues 3:15": a note to oneself in its own words, without greeting, signature
// or questions to answer; empty when the reminder is for someone else.
std::string noteToSelf(const DraftPlan& plan) {
    const std::string lower = lowerAscii(plan.prompt);
    std::size_t from = std::string::npos;
    for (std::string_view lead : {"a reminder for myself", "reminder for myself", "reminder to myself", "reminder for me",
                                  "note to self", "remind myself", "remind me"}) {
        if (const std::size_t at = lower.find(lead); at != std::string::npos && at <= 8) {
            from = at + lead.size();
            break;
        }
    }
    // "reminder dentist tues 3:15 dr okafor": a bare reminder that names no one to send it to.
    if (from == std::string::npos && lower.starts_with("reminder ") && !plan.facts.recipientName && !plan.facts.relation &&
        !isOneOf(wordsOf(lower, 2).back().lower, {"to", "for", "that", "about", "email", "message", "note", "text"}))
        from = 9;
    if (from == std::string::npos) return {};
    std::string what = trimmed(std::string_view(plan.prompt).substr(from));
    while (!what.empty() && (what.front() == ':' || what.front() == ',' || what.front() == '-')) what = trimmed(std::string_view(what).substr(1));
    for (std::string_view to : {"to ", "that ", "about "}) {
        if (lowerAscii(what).starts_with(to)) what.erase(0, to.size());
    }
    if (what.empty()) return {};
    return "Reminder: " + asSentence(what);
}

namespace {

// "rent is due on the 1st", "rent due 1st of month": a subject and what holds of it.
bool saysWhatHolds(const std::string& action) {
    const std::vector<Word> words = wordsOf(action, 3);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"is", "are", "was", "were", "will", "has", "have", "due"})) return true;
        if (words[k - 1].clauseEnds) break;
    }
    return false;
}

// "rent due 1st of month" as "rent is due 1st of month": one thing due, said whole.
std::string withDueSaid(const std::string& action) {
    const std::vector<Word> words = wordsOf(action, 2);
    if (words.size() < 2 || words[1].lower != "due" || words[0].lower.ends_with("s") || words[0].clauseEnds) return action;
    const auto at = static_cast<std::size_t>(words[1].text.data() - action.data());
    return action.substr(0, at) + "is " + action.substr(at);
}

// "reminder to parents: nativity play rehearsal wednesday": after the colon, a thing coming up rather than
// something to do, which would open with its verb ("submit timesheets by friday").
bool namedAfterColon(const std::string& action, const std::string& prompt) {
    const std::size_t at = prompt.find(action);
    if (at < 2 || at == std::string::npos || prompt.compare(at - 2, 2, ": ") != 0) return false;
    const std::string first = lowerAscii(action.substr(0, action.find(' ')));
    return !isOneOf(first, {"submit", "bring", "send", "pay", "return", "sign", "book", "check", "wear", "pack", "come",
                            "complete", "fill", "hand", "put", "take", "label", "clear", "park", "register", "reply",
                            "vote", "renew", "collect", "join", "keep", "make", "remember", "update", "finish", "order",
                            "tidy", "empty", "lock", "switch", "turn", "water", "feed", "call", "email", "text", "arrive",
                            "please", "don't", "dont", "be", "get", "leave", "move", "clean", "read", "print", "let"});
}

// "standup moved 9:30", "the bins got collected": a subject and a verb in the past among the first words.
bool saysWhatHappened(const std::string& action) {
    const std::vector<Word> words = wordsOf(action, 4);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if ((words[k].lower.size() > 4 && words[k].lower.ends_with("ed") && !isOneOf(words[k].lower, {"need", "needed", "bed", "shed"})) ||
            isOneOf(words[k].lower, {"got", "was", "were", "has", "have"}))
            return !isOneOf(words[0].lower, {"to", "please", "don't", "dont", "bring", "send", "pay", "submit", "return", "book"});
    }
    return false;
}

// Where the thing to be reminded of starts after "about" among the action's first words, or npos.
std::size_t aboutOpening(const std::string& action) {
    const std::vector<Word> words = wordsOf(action, 5);
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (words[k].lower == "about") return static_cast<std::size_t>(words[k + 1].text.data() - action.data());
    }
    return std::string::npos;
}

}  // namespace

std::string reminderMessage(const Writer& w) {
    const Facts& facts = w.plan().facts;
    if (std::string note = noteToSelf(w.plan()); !note.empty()) return note;
    std::string opening;
    if (facts.said) {
        opening = "Just a friendly reminder that " + saidClause(*facts.said) + "." + questionOf(facts);
    } else if (facts.action && saysWhatHolds(*facts.action)) {
        // "rent is due on the 1st": news to be reminded of, not something to do.
        opening = "Just a quick reminder that " + addressed(withDueSaid(*facts.action)) + ".";
    } else if (facts.action && namedAfterColon(*facts.action, w.plan().prompt)) {
        opening = "Just a quick reminder: " + withRequests(addressed(*facts.action)) + ".";
    } else if (facts.action && saysWhatHappened(*facts.action)) {
        // "standup moved 9:30 tmrw": news of a change, not something to do.
        opening = "Just a quick reminder that " + withRequests(addressed(*facts.action)) + ".";
    } else if (const std::size_t about = facts.action ? aboutOpening(*facts.action) : std::string::npos; about != std::string::npos) {
        // "whatsapp group about mum's surprise party": what is left of whom, then what they are reminded of.
        opening = "Just a quick reminder about " + withRequests(addressed(facts.action->substr(about))) + ".";
    } else if (facts.action) {
        opening = "Just a quick reminder to " + withRequests(addressed(*facts.action)) + ".";
    } else if (facts.topic || facts.event) {
        const std::string what = facts.topic ? *facts.topic : *facts.event;
        std::string time = when(facts);
        if (!time.empty() && what.find(time) != std::string::npos) time.clear();
        opening = "Just a friendly reminder about " + addressed(what) + (time.empty() ? "" : " " + time) + ".";
    } else {
        opening = "Just a friendly reminder about " + placeholder("What to Remember") + ".";
    }
    static constexpr std::string_view kClose[] = {"Thanks!", "Thanks, and see you soon.", "Thank you."};
    return letter(w, {opening, "", "", w.pick(kClose, 4), "", ""});
}

std::string complaintMessage(const Writer& w) {
    const Facts& facts = w.plan().facts;
    std::string opening;
    // "the streetlight outside 17 Maple Terrace that has been broken": a said part without its subject is no clause of its own.
    const std::vector<Word> saidWords = facts.said ? wordsOf(*facts.said, 1) : std::vector<Word>{};
    const bool subjectless = !saidWords.empty() && isOneOf(saidWords[0].lower, {"has", "have", "is", "are", "was", "were"});
    const std::string about = textAfter(w.plan().prompt, {" about "});
    if (subjectless && !about.empty()) opening = "I'm writing to complain about " + inSentences(addressed(withoutInstructions(about))) + ".";
    else if (facts.said) opening = "I'm writing to complain that " + saidClause(inSentences(*facts.said)) + ".";
    else if (facts.topic) {
        // "about the broken lift in block C, out of order for 19 days, my mother is 84": all of it.
        const std::size_t at = w.plan().prompt.find("about " + *facts.topic);
        const std::string whole = at == std::string::npos ? *facts.topic
                                                          : withoutInstructions(trimmed(std::string_view(w.plan().prompt).substr(at + 6)));
        opening = "I'm writing to complain about " + inSentences(addressed(whole)) + ".";
    }
    // "Complaint to the internet provider: connection keeps dropping ...": what follows the colon.
    else if (const std::size_t colon = w.plan().prompt.find(": "); colon != std::string::npos)
        opening = "I'm writing to complain: " + inSentences(addressed(withoutInstructions(w.plan().prompt.substr(colon + 2)))) + ".";
    else if (const std::vector<std::string> sentences = sentencesOf(w.plan().prompt); sentences.size() > 1) {
        // "Write a complaint to the hotel manager. Our room had no hot water ...": the sentences after the instruction.
        std::vector<std::string> told;
        for (std::size_t n = 1; n < sentences.size(); ++n) {
            if (std::string said = withoutInstructions(sentences[n]); !said.empty()) told.push_back(asSentence(addressed(said)));
        }
        opening = told.empty() ? "I'm writing to complain about " + placeholder("Problem") + "."
                               : "I'm writing to make a complaint. " + joined(told, " ");
    } else opening = "I'm writing to complain about " + placeholder("Problem") + ".";
    static constexpr std::string_view kMiddle[] = {
        "This has caused real inconvenience, and I'd like it resolved as soon as possible.",
        "It has been a real inconvenience, and I'd appreciate it being dealt with promptly.",
        "This is not what I expected, and I'd like it put right."};
    const std::string ask = facts.question ? questionSentence(*facts.question)
                                           : "Could you please let me know what you will do to put this right, and when?";
    static constexpr std::string_view kClose[] = {"Thank you for looking into this.", "I look forward to your reply.",
                                                  "Thank you for your prompt attention to this."};
    return letter(w, {opening, w.pick(kMiddle, 2), ask, w.pick(kClose, 4), "", ""});
}

std::string condolenceMessage(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string loss = withoutInstructions(
        textAfter(plan.prompt, {" whose ", " who lost ", " on the loss of ", " about the loss of ", " after the loss of ",
                            " for the loss of "}, {"\n"}));
    std::string opening;
    // "..., his wife Leila died, I can't be at the funeral because I'm in Australia": who died, then what else is said.
    std::string death;
    std::vector<std::string> more;
    if (loss.empty()) {
        for (const std::string& piece : piecesOf(withoutInstructions(plan.prompt), ", ")) {
            const std::string lower = lowerAscii(piece);
            // "she always made us pancakes": after the death, "she" is the one who died.
            if (!death.empty()) more.push_back(asSentence(isOneOf(lower.substr(0, lower.find(' ')), {"he", "she"}) ? piece : addressed(piece)));
            else if (lower.find(" died") != std::string::npos || lower.find(" passed away") != std::string::npos) death = piece;
        }
        const std::size_t died = death.find(" died");
        if (died != std::string::npos) death.replace(died, 5, " passed away");
        // "the family of Mr. Lindqvist, our old neighbour, who died at 84": who it was, by name.
        if (lowerAscii(death).starts_with("who ")) {
            const std::string who = textAfter(plan.prompt, {"family of ", "loss of "}, {",", " who ", "\n"});
            death = who.empty() ? std::string() : who + death.substr(3);
        }
    }
    if (!loss.empty() && lowerAscii(plan.prompt).find(" whose ") != std::string::npos)
        opening = "I was so sorry to hear that your " + addressed(loss) + ".";
    else if (!loss.empty())
        opening = "I was so sorry to hear about the loss of " + addressed(loss) + ".";
    else if (!death.empty())
        opening = "I was so sorry to hear that " + saidClause(death) + ".";
    else
        opening = "I was so sorry to hear of your loss.";
    if (!more.empty()) opening += " " + joined(more, " ");
    opening += " Please accept my deepest condolences.";
    static constexpr std::string_view kMiddle[] = {
        "I'm thinking of you and your family, and I hope you're surrounded by people who care about you.",
        "There are no right words at a time like this, but please know I'm thinking of you.",
        "I know how much this loss means, and my thoughts are with you and those close to you."};
    static constexpr std::string_view kHelp[] = {
        "If there's anything I can do, whether it's a meal, an errand or just someone to talk to, please let me know.",
        "Please don't hesitate to reach out if there's anything at all I can do.",
        "Take all the time you need, and let me know if I can help in any way."};
    // A writer who cannot be there offers no meal or errand.
    const bool away = lowerAscii(plan.prompt).find("can't") != std::string::npos ||
                      lowerAscii(plan.prompt).find("cannot") != std::string::npos;
    return letter(w, {opening, w.pick(kMiddle, 2), away ? std::string(kHelp[1]) : w.pick(kHelp, 3), "With deepest sympathy.", "", ""});
}

namespace {

bool promptHas(const DraftPlan& plan, std::initializer_list<std::string_view> set) {
    for (const Word& word : wordsOf(plan.prompt, 60)) {
        if (isOneOf(word.lower, set)) return true;
    }
    return false;
}

// "who drove the school bus for 20 years" as "driving the school bus for 20 years"; empty without such a clause.
std::string doneByThem(const std::string& prompt) {
    const std::string clause = textAfter(prompt, {" who "}, {",", ";", ".", "\n"});
    const std::vector<Word> words = wordsOf(clause, 30);
    if (words.size() < 2) return {};
    const std::string gerund = gerundOfPast(words.front().lower);
    if (gerund.empty()) return {};
    return gerund + " " + addressed(trimmed(std::string_view(clause).substr(words.front().text.size())));
}

std::string welcomeMessage(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    std::string what = textAfter(plan.prompt, {" in the ", " to the ", " to our "}, {",", " and ", ".", "\n"});
    // "to our new colleague Nadia" names the one welcomed, not where to: the team.
    if (facts.recipientName && what.find(*facts.recipientName) != std::string::npos)
        what = facts.relation && isOneOf(lowerAscii(*facts.relation), {"colleague", "coworker", "employee", "member"}) ? "team" : "";
    std::string opening = "Welcome" + (what.empty() ? std::string() : " to the " + what) + "!";
    opening += " We're so glad to have you with us";
    const std::string time = when(facts);
    // "who starts on Monday": the day they start; "the bins go out on Tuesdays" is a note of its own.
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    const bool starts = lowerPrompt.find("start") != std::string::npos || lowerPrompt.find("join") != std::string::npos;
    opening += time.empty() || !starts ? "." : ", starting " + time + ".";
    if (const std::vector<std::string> pieces = piecesOf(withoutInstructions(plan.prompt), ", "); pieces.size() >= 2 && !starts) {
        for (std::size_t k = 1; k < pieces.size(); ++k) opening += " " + asSentence(addressed(pieces[k]));
    }
    static constexpr std::string_view kMiddle[] = {
        "If you need anything as you settle in, just ask; everyone is happy to help.",
        "Don't hesitate to ask questions as you find your feet; we were all new once.",
        "Take your time settling in, and reach out whenever you need a hand."};
    return letter(w, {opening, w.pick(kMiddle, 2), "", "Looking forward to getting to know you!", "", ""});
}

// "our postman Bill, 22 years on our route": the years they gave, said as they are; empty without them.
std::string yearsGiven(const std::string& prompt) {
    for (const std::string& piece : piecesOf(prompt, ", ")) {
        const std::vector<Word> words = wordsOf(piece, 3);
        if (words.size() >= 2 && isNumber(words[0].text) && isOneOf(words[1].lower, {"years", "year"})) {
            std::string years = trimmed(piece);
            while (!years.empty() && (years.back() == '.' || years.back() == '!')) years.pop_back();
            return addressed(years);
        }
    }
    return {};
}

// "remembering birthdays" as "remembered birthdays"; "always" before it stays.
std::string wayOf(const std::string& habit) {
    const std::vector<Word> words = wordsOf(habit, 3);
    const std::size_t verbAt = !words.empty() && isOneOf(words[0].lower, {"always", "never", "still"}) ? 1 : 0;
    if (verbAt >= words.size()) return {};
    const std::string& verb = words[verbAt].lower;
    // After "always" any word is the verb: "always had", "always brings" ("you always bring").
    std::string past = verb.ends_with("ing") ? pastOfGerund(verb) : gerundOfPast(verb).empty() && verbAt == 0 ? std::string() : verb;
    if (verbAt == 1 && past == verb && verb.ends_with("s") && !verb.ends_with("ss"))
        past = verb.ends_with("ches") || verb.ends_with("shes") || verb.ends_with("xes") || verb.ends_with("oes")
                   ? verb.substr(0, verb.size() - 2) : verb.substr(0, verb.size() - 1);
    if (past.empty()) return {};
    const auto at = static_cast<std::size_t>(words[verbAt].text.data() - habit.data());
    return "the way you " + habit.substr(0, at) + past + addressed(habit.substr(at + words[verbAt].text.size()));
}

// "known for her lemon drizzle cake and always remembering everyone's birthday", "always had a spare key", "she
// organised every quiz night": what the one leaving will be missed for, said to them; empty when the prompt tells none.
std::string missedFor(const std::string& prompt) {
    std::vector<std::string> missed;
    const std::vector<std::string> pieces = piecesOf(prompt, ", ");
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        std::string piece = trimmed(pieces[p]);
        while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
        for (std::string_view lead : {"and ", "she ", "he ", "they "}) {
            if (lowerAscii(piece).starts_with(lead)) piece.erase(0, lead.size());
        }
        const std::string lower = lowerAscii(piece);
        bool known = false;
        for (std::string_view renown : {"known for ", "famous for ", "loved for ", "legendary for "}) {
            if (!lower.starts_with(renown)) continue;
            known = true;
            // "her lemon drizzle cake and always remembering birthdays": a habit after "and" is a thing of its own.
            std::string things = piece.substr(renown.size());
            for (std::size_t and_ = lowerAscii(things).find(" and "); and_ != std::string::npos; and_ = lowerAscii(things).find(" and ")) {
                const std::string next = things.substr(and_ + 5);
                if (wayOf(next).empty()) break;
                missed.push_back(addressed(things.substr(0, and_)));
                things = next;
            }
            const std::string way = wayOf(things);
            missed.push_back(way.empty() ? addressed(things) : way);
        }
        if (known) continue;
        // "always had a spare key", "organised every office quiz night": a habit or a deed, not the years or the move.
        const std::vector<Word> words = wordsOf(piece, 2);
        if (words.size() == 2 && (words[0].lower == "always" || !gerundOfPast(words[0].lower).empty()) && !startsUpper(words[0].text))
            if (std::string way = wayOf(piece); !way.empty()) missed.push_back(way);
    }
    return missed.empty() ? std::string() : "We'll all miss " + andList(missed) + ".";
}

// "our postman Bill": the name after the one word that says who they are to us.
std::optional<std::string> nameAfterRole(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 40);
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"our", "my"}) && !startsUpper(words[k + 1].text) && startsUpper(words[k + 2].text))
            return std::string(words[k + 2].text);
    }
    return std::nullopt;
}

std::string farewellMessage(const Writer& base) {
    DraftPlan named = base.plan();
    if (!named.facts.recipientName) named.facts.recipientName = nameAfterRole(named.prompt);
    greetWhoseDayItIs(named);
    const Writer w(named);
    const DraftPlan& plan = w.plan();
    const std::string who = textAfter(plan.prompt, {" who is ", " who's "}, {",", "\n"});
    if (!who.empty() || promptHas(plan, {"retiring", "retirement"})) {
        const std::string leaving = who.empty() ? std::string("retiring") : addressed(who);
        // "Frank who drove the school bus for 20 years": thanked for that, not for working beside the writer.
        std::string did = who.empty() ? doneByThem(plan.prompt) : std::string();
        if (did.empty() && who.empty()) did = yearsGiven(plan.prompt);
        // Only someone we work with is thanked for working with us.
        const bool workmate = promptHas(plan, {"colleague", "colleagues", "coworker", "co-worker", "team", "boss", "manager",
                                               "teammate", "office", "department"});
        const std::string pleasure = !did.empty() ? std::string() : workmate ? " Working with you has been a real pleasure." : "";
        const std::string missed = missedFor(plan.prompt);
        const std::string thanks = did.empty() ? "Thank you for everything you've shared along the way" : "Thank you for " + did;
        return letter(w, {"I can't believe you're " + leaving + "!" + pleasure,
                          missed.empty() ? thanks + "; you'll be missed more than you know." : thanks + ". " + missed,
                          "", "I wish you all the best for what comes next. Please stay in touch!", "", ""});
    }
    return letter(w, {"As our time together comes to an end, I wanted to say goodbye and thank you.",
                      "It has been a privilege, and I'll take many good memories with me. " +
                          placeholder("A memory or moment to mention"),
                      "", "I wish you all the very best. Please stay in touch!", "", ""});
}

}  // namespace

std::string occasionMessage(const Writer& w) {
    const DraftPlan& plan = w.plan();
    if (!promptHas(plan, {"congratulate", "congratulating", "congratulations", "congrats"})) {
        // The occasion named first is the card's: "retirement card ..., always remembering everyone's birthday".
        const std::vector<Word> words = wordsOf(plan.prompt, 80);
        const auto firstOf = [&](std::initializer_list<std::string_view> forms) {
            const auto found = std::find_if(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, forms); });
            return static_cast<std::size_t>(found - words.begin());
        };
        const std::size_t birthday = firstOf({"birthday"});
        const std::size_t welcome = firstOf({"welcome", "welcoming"});
        const std::size_t farewell = firstOf({"farewell", "goodbye", "retiring", "retirement"});
        if (birthday < words.size() && birthday < welcome && birthday < farewell) return birthdayCard(w);
        if (welcome < words.size() && welcome < farewell) return welcomeMessage(w);
        if (farewell < words.size()) return farewellMessage(w);
        if (isOccasionCard(plan.prompt)) return occasionCard(w);
    }
    // "a card congratulating my nephew on his graduation": the card's own occasion reads better than the clause.
    if (isOccasionCard(plan.prompt)) return occasionCard(w);
    std::string what = withoutInstructions(textAfter(plan.prompt, {" on ", " for "}, {" because ", "\n"}));
    // "for Ines, promoted": the one congratulated is greeted; what they are congratulated on follows the name.
    std::string opening;
    if (plan.facts.recipientName && what.starts_with(*plan.facts.recipientName)) {
        what.erase(0, plan.facts.recipientName->size());
        while (!what.empty() && (what[0] == ',' || what[0] == ':' || what[0] == ' ' || what[0] == '-')) what.erase(0, 1);
        if (what.starts_with("on ")) what.erase(0, 3);
        opening = occasionOpening(what);
    }
    if (opening.empty()) opening = what.empty() ? "Congratulations!" : congratulatedOn(withTextingWritten(withoutChannel(what)));
    const bool family = promptHas(plan, {"baby", "wedding", "engagement", "engaged", "married", "birth", "parents"});
    static constexpr std::string_view kAchievement[] = {"It's so well deserved, and I'm really happy for you.",
                                                        "You've worked hard for this, and it shows.",
                                                        "What a wonderful achievement; you should be proud."};
    static constexpr std::string_view kFamily[] = {"What wonderful news; I'm so happy for you.",
                                                   "I'm thrilled for you and sending lots of love.",
                                                   "This is such happy news, and I couldn't be more pleased for you."};
    static constexpr std::string_view kMore[] = {"I can't wait to see what comes next.",
                                                 "Enjoy every moment of it.",
                                                 "Let's celebrate properly soon."};
    return letter(w, {opening, w.pick(family ? Phrases(kFamily) : Phrases(kAchievement), 2),
                      family ? std::string("Enjoy every moment of it.") : w.pick(kMore, 3),
                      // A short note keeps only the opening and the closing: a second "Congratulations" would echo the first.
                      plan.length == Length::brief ? "I'm so happy for you." : "Congratulations again!", "", ""});
}

namespace {

// A word of a date: "22", "3rd", "Dec", "August", "Monday".
bool isDateWord(const Word& word) {
    return (!word.lower.empty() && word.lower[0] >= '0' && word.lower[0] <= '9' && word.lower.size() <= 4) ||
           isMonth(word.lower) || isWeekday(word.lower) ||
           isOneOf(word.lower, {"jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"});
}

// "23 dec": the month written out, "23 December".
std::string withMonthsInFull(const std::string& date) {
    static constexpr std::pair<std::string_view, std::string_view> kMonths[] = {
        {"jan", "January"}, {"feb", "February"}, {"mar", "March"}, {"apr", "April"}, {"jun", "June"}, {"jul", "July"},
        {"aug", "August"}, {"sep", "September"}, {"sept", "September"}, {"oct", "October"}, {"nov", "November"}, {"dec", "December"}};
    std::vector<std::string> said;
    for (const std::string& piece : piecesOf(date, " ")) {
        std::string out = piece;
        for (const auto& [short_, full] : kMonths) {
            if (lowerAscii(piece) == short_) out = full;
        }
        said.push_back(out);
    }
    return joined(said, " ");
}

// "from 2 to 16 August", "22 Dec to 3 Jan": the stretch the prompt names, as
// "from ... to ..."; empty when it names none.
std::string awayRange(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 80);
    // "9–13 October", "9-13 Oct": two days joined by a dash, then the month.
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const std::string_view days = words[k].text;
        const std::size_t digits = days.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos || digits > 2 || !isDateWord(words[k + 1]) ||
            (words[k + 1].lower[0] >= '0' && words[k + 1].lower[0] <= '9')) {
            continue;
        }
        for (std::string_view dash : {"-", "\u2013", "\u2014"}) {
            if (days.substr(digits, dash.size()) != dash) continue;
            const std::string_view last = days.substr(digits + dash.size());
            if (last.empty() || last.size() > 2 || last.find_first_not_of("0123456789") != std::string_view::npos) continue;
            return "from " + std::string(days.substr(0, digits)) + " to " + std::string(last) + " " +
                   std::string(words[k + 1].text);
        }
    }
    // "23 dec - 3 jan", "2 - 9 march": two dates with a spaced dash between.
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!isDateWord(words[k]) || !isDateWord(words[k + 1])) continue;
        const std::size_t gapFrom = static_cast<std::size_t>(words[k].text.data() - prompt.data()) + words[k].text.size();
        const std::string_view gap = std::string_view(prompt).substr(gapFrom, static_cast<std::size_t>(words[k + 1].text.data() - prompt.data()) - gapFrom);
        if (gap != " - " && gap != " \u2013 " && gap != " \u2014 ") continue;
        std::size_t first = k;
        while (first > 0 && isDateWord(words[first - 1]) && !words[first - 1].clauseEnds) --first;
        std::size_t last = k + 1;
        while (last + 1 < words.size() && !words[last].clauseEnds && isDateWord(words[last + 1])) ++last;
        const auto span = [&](std::size_t a, std::size_t b) {
            const auto begin = static_cast<std::size_t>(words[a].text.data() - prompt.data());
            return prompt.substr(begin, static_cast<std::size_t>(words[b].text.data() - prompt.data()) + words[b].text.size() - begin);
        };
        return "from " + withMonthsInFull(span(first, k)) + " to " + withMonthsInFull(span(k + 1, last));
    }
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"to", "until", "till"}) || !isDateWord(words[k - 1]) || !isDateWord(words[k + 1])) continue;
        std::size_t first = k - 1;
        while (first > 0 && isDateWord(words[first - 1]) && !words[first - 1].clauseEnds) --first;
        std::size_t last = k + 1;
        while (last + 1 < words.size() && !words[last].clauseEnds && isDateWord(words[last + 1])) ++last;
        const auto begin = static_cast<std::size_t>(words[first].text.data() - prompt.data());
        const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
        return "from " + prompt.substr(begin, end - begin);
    }
    return {};
}

// "for orders contact sales@kestrel.com, for anything else Tom Becker": who
// is contacted about what, in the prompt's order.
std::vector<std::pair<std::string, std::string>> contactsByTopic(const std::string& prompt) {
    std::vector<std::pair<std::string, std::string>> contacts;
    std::vector<std::string> parts;
    // "... until March 14. For urgent orders contact Tomas": a sentence starts a part too.
    for (const std::string& sentence : piecesOf(prompt, ". ")) {
        for (const std::string& piece : piecesOf(sentence, ",")) {
            for (const std::string& part : piecesOf(piece, ";")) parts.push_back(part);
        }
    }
    {
        for (const std::string& part : parts) {
            if (!lowerAscii(part).starts_with("for ")) continue;
            const std::vector<Word> words = wordsOf(part, 30);
            for (std::size_t k = 2; k < words.size(); ++k) {
                const bool verb = isOneOf(words[k].lower, {"contact", "email", "call", "ask", "to"});
                // A name, or the first part of an address ("sales@...").
                const bool name = startsUpper(words[k].text) || (k + 1 < words.size() && words[k + 1].text.data()[-1] == '@');
                if (!verb && !name) continue;
                const auto cut = static_cast<std::size_t>(words[k].text.data() - part.data());
                const auto who = static_cast<std::size_t>(words[verb ? std::min(k + 1, words.size() - 1) : k].text.data() - part.data());
                std::string what = trimmed(std::string_view(part).substr(4, cut - 4));
                std::string person = trimmed(std::string_view(part).substr(who));
                while (!person.empty() && person.back() == '.') person.pop_back();
                if (!what.empty() && !person.empty() && !(verb && k + 1 >= words.size())) contacts.emplace_back(what, person);
                break;
            }
        }
    }
    return contacts;
}

}  // namespace

namespace {

// "I'm at the trade fair in Lyon until Jan 5": where the writer says they
// are, in their own words, up to when; empty when they say nothing of it.
std::string awayWhere(const std::vector<Word>& words, const std::string& prompt) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        std::size_t first = k + 1;
        if (isOneOf(words[k].lower, {"i'm", "i’m", "we're", "we’re"})) first = k + 1;
        else if (k + 2 < words.size() && isOneOf(words[k].lower, {"i", "we"}) && isOneOf(words[k + 1].lower, {"am", "are"}))
            first = k + 2;
        else if (k + 2 < words.size() && isOneOf(words[k].lower, {"i'll", "i’ll", "we'll", "we’ll"}) &&
                 words[k + 1].lower == "be")
            first = k + 2;
        else
            continue;
        if (words[k].clauseEnds || first >= words.size()) continue;
        if (words[first].lower == "away" && first + 1 < words.size() && !words[first].clauseEnds) ++first;
        if (!isOneOf(words[first].lower, {"at", "in", "on", "travelling", "traveling", "visiting", "attending"})) continue;
        std::size_t last = first;
        while (last + 1 < words.size() && !words[last].clauseEnds &&
               !isOneOf(words[last + 1].lower, {"until", "till", "from", "through", "and", "back", "returning", "with"}))
            ++last;
        if (last == first) continue;
        const auto begin = static_cast<std::size_t>(words[first].text.data() - prompt.data());
        const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
        std::string said = prompt.substr(begin, end - begin);
        while (!said.empty() && (said.back() == '.' || said.back() == ',')) said.pop_back();
        return " " + said;
    }
    return {};
}

}  // namespace

std::string outOfOfficeReply(const Writer& w) {
    const DraftPlan& plan = w.plan();
    std::string until = textAfter(plan.prompt, {" until ", " till ", " through ", " back on ", " returning on "},
                                  {",", " and ", ";", " contact", ". ", "\n"});
    // "back Monday 9th", "back monday jan 12": the day of return, with no "on".
    if (until.empty()) {
        const std::string back = textAfter(plan.prompt, {" back "}, {",", " and ", ";", " contact", ". ", "\n"});
        if (const std::vector<Word> first = wordsOf(back, 1); !first.empty() && (isWeekday(first[0].lower) || isMonth(first[0].lower)))
            until = withCalendarNamesCapitalised(back);
    }
    std::string contact = textAfter(plan.prompt, {"contact ", "questions to ", "matters to ", "matters go to ", "questions go to ", " call ",
                                                  "issues to ", "queries to ", "enquiries to ", "inquiries to "},
                                {",", ";", " if ", " for ", " in ", "\n"});
    // "urgent stuff to Gemma Hollis", "anything urgent to Kevin Marsh": whoever takes what cannot wait.
    if (contact.empty()) {
        const std::string lower = lowerAscii(plan.prompt);
        if (const std::size_t urgent = lower.find("urgent"); urgent != std::string::npos) {
            const std::size_t to = lower.find(" to ", urgent);
            const std::size_t stop = lower.find_first_of(",;.\n", urgent);
            if (to != std::string::npos && (stop == std::string::npos || to < stop) && to - urgent < 24) {
                contact = trimmed(plan.prompt.substr(to + 4, plan.prompt.find_first_of(",;\n", to + 4) - (to + 4)));
                contact = contact.substr(0, contact.find(". "));
                while (!contact.empty() && contact.back() == '.') contact.pop_back();
            }
        }
    }
    // "Kevin Marsh kevin.marsh@altoris.com": the name, then where to write to them.
    if (const std::size_t space = contact.rfind(' '); space != std::string::npos && contact.find('@', space) != std::string::npos &&
                                                      contact.find('@') > space && contact.compare(space - 3 < space ? space - 3 : 0, 3, " at") != 0 &&
                                                      startsUpper(contact))
        contact.insert(space, " at");
    const std::string forWhat = textAfter(plan.prompt, {"contact " + contact + " for "}, {",", ";", "\n"});
    std::string covering;
    // "Dmitri Volkov covers my clients": the stand-in named before what they cover.
    if (contact.empty()) {
        const std::vector<Word> words = wordsOf(plan.prompt, 80);
        for (std::size_t k = 1; k < words.size() && contact.empty(); ++k) {
            if (!isOneOf(words[k].lower, {"covers", "covering", "handles", "handling", "cover", "handle"})) continue;
            std::size_t first = k;
            while (first > 0 && startsUpper(words[first - 1].text) && !words[first - 1].clauseEnds) --first;
            const std::size_t verb = k;  // "covering" itself, after "is" too
            if (first == k && k >= 2 && isOneOf(words[k - 1].lower, {"is", "will"}) && startsUpper(words[k - 2].text)) {
                first = k - 2;
                while (first > 0 && startsUpper(words[first - 1].text) && !words[first - 1].clauseEnds) --first;
                k -= 1;
            }
            if (first == k) continue;
            const auto begin = static_cast<std::size_t>(words[first].text.data() - plan.prompt.data());
            const auto end = static_cast<std::size_t>(words[k - 1].text.data() + words[k - 1].text.size() - plan.prompt.data());
            contact = plan.prompt.substr(begin, end - begin);
            covering = textAfter(plan.prompt, {" " + std::string(words[verb].text) + " "}, {",", ";", "\n"});
        }
    }
    std::vector<std::string> paragraphs{"Hello,"};
    // "from March 3 to March 7": the whole stretch.
    // "closed for staff training on Friday 15 November": away on the one day.
    const std::string range = awayRange(plan.prompt);
    std::string away = plan.facts.day && plan.facts.day->starts_with("from ") ? *plan.facts.day
                             : !range.empty()                                          ? range
                             : plan.facts.day && until.empty() && plan.facts.day->starts_with("on ")
                                 ? *plan.facts.day
                                 : "until " + (until.empty() ? placeholder("Return Date") : until);
    // "at a conference in Nairobi", "on parental leave": why the writer is away.
    std::string why;
    const std::vector<Word> words = wordsOf(plan.prompt, 80);
    for (std::size_t k = 1; k < words.size() && why.empty(); ++k) {
        if (!isOneOf(words[k].lower, {"conference", "training", "workshop", "holiday", "holidays", "vacation", "leave",
                                      "trip", "course", "retreat", "offsite", "sabbatical"}))
            continue;
        std::size_t first = k;
        while (first > 0 && k - first < 4 && !isOneOf(words[first].lower, {"at", "on"}) && !words[first - 1].clauseEnds) --first;
        if (!isOneOf(words[first].lower, {"at", "on"})) continue;
        std::size_t last = k;
        while (last + 1 < words.size() && !words[last].clauseEnds &&
               !isOneOf(words[last + 1].lower, {"until", "till", "from", "to", "through", "and", "back", "returning"}))
            ++last;
        const auto begin = static_cast<std::size_t>(words[first].text.data() - plan.prompt.data());
        const auto end = static_cast<std::size_t>(words[last].text.data() - plan.prompt.data()) + words[last].text.size();
        why = " " + plan.prompt.substr(begin, end - begin);
    }
    if (why.empty()) why = awayWhere(words, plan.prompt);
    // "I'll answer on Thursday": when the reply comes, as the prompt says.
    std::string replies = textAfter(plan.prompt, {"reply on ", "answer on ", "respond on "}, {",", ";", " and ", "\n"});
    replies = replies.empty() ? " and will reply as soon as I can after I'm back." : " and will reply on " + replies + ".";
    // "at a conference in Montréal 9–13 October": the reason already says when.
    if (!range.empty() && awayRange(why) == range) away.clear();
    paragraphs.push_back("Thank you for your message. I'm out of the office" + why + (away.empty() ? "" : " " + away) + replies);
    const auto byTopic = contactsByTopic(plan.prompt);
    // "For urgent orders contact Tomas": the one contact, for what the prompt names.
    const bool sameContact = byTopic.size() == 1 && !contact.empty() && byTopic[0].second.starts_with(contact);
    if (byTopic.size() >= 2 || (byTopic.size() == 1 && (contact.empty() || sameContact))) {
        std::vector<std::string> lines;
        for (const auto& [what, who] : byTopic) lines.push_back("For " + what + ", please contact " + who + ".");
        paragraphs.push_back(joined(lines, " "));
    } else if (!covering.empty()) {
        paragraphs.push_back("In the meantime, please contact " + contact + ", who is covering " + covering + ".");
    } else if (!contact.empty()) {
        paragraphs.push_back((forWhat.empty() ? std::string("If your message is urgent") : "For " + forWhat) +
                             ", please contact " + contact + ".");
    } else {
        paragraphs.push_back("If your message is urgent, please contact " + placeholder("Colleague's Name and Email") + ".");
    }
    if (std::string end = signOff(w); !end.empty()) paragraphs.push_back(end);
    return joined(paragraphs, "\n\n");
}

// "Reliable, asks good questions.": a person's qualities listed without a subject, said of them
// ("He is reliable and asks good questions."); any other sentence as it is.
std::string qualitiesSaid(const std::string& sentence, const std::string& subject) {
    std::vector<std::string> pieces = piecesOf(trimmed(sentence), ", ");
    if (pieces.empty()) return sentence;
    std::string& last = pieces.back();
    while (!last.empty() && (last.back() == '.' || last.back() == '!')) last.pop_back();
    const std::vector<Word> head = wordsOf(pieces.front(), 3);
    // The first piece one word that is no subject of its own: "Reliable", "Punctual".
    const bool oneTrait = head.size() == 1 || (head.size() == 2 && isOneOf(head[0].lower, {"very", "really", "always", "so"}));
    if (!oneTrait || isOneOf(head[0].lower, {"he", "she", "they", "i", "we", "it", "everyone", "also"})) return sentence;
    if (pieces.size() == 1) return sentence;
    std::vector<std::string> traits;
    std::vector<std::string> deeds;    // "asks good questions": what they do
    std::vector<std::string> clauses;  // "the kids adore her": said on its own
    for (std::string& piece : pieces) {
        if (piece.starts_with("and ")) piece.erase(0, 4);
        const std::vector<Word> words = wordsOf(piece, 4);
        if (words.empty()) continue;
        if (!clauses.empty() || !deeds.empty()) {
            (words.size() > 1 && isOneOf(words[0].lower, {"the", "my", "our", "his", "her", "their", "everyone", "people", "kids", "children"})
                 ? clauses : deeds).push_back(piece);
            continue;
        }
        if (words.size() == 1 || (words.size() == 2 && isOneOf(words[0].lower, {"very", "really", "always", "so"}))) {
            traits.push_back(lowerAscii(piece.substr(0, 1)) + piece.substr(1));
        } else if (isOneOf(words[0].lower, {"the", "my", "our", "his", "her", "their", "everyone", "people", "kids", "children"})) {
            clauses.push_back(piece);
        } else if (words[0].lower.ends_with("s") || isOneOf(words[0].lower, {"great", "good", "brilliant", "excellent", "calm", "patient", "never"})) {
            ((words[0].lower.ends_with("s") && !isOneOf(words[0].lower, {"always"})) || words[0].lower == "never" ? deeds : traits)
                .push_back(piece);
        } else {
            return sentence;
        }
    }
    if (traits.empty()) return sentence;
    std::string said = subject + " is " + andList(traits);
    // "never missed a deadline, asks good questions and gets on with everyone": a deed with its own "and" keeps the
    // prompt's commas, so no "and" follows another.
    const bool deedsJoined = std::any_of(deeds.begin(), deeds.end(), [](const std::string& deed) { return deed.find(" and ") != std::string::npos; });
    if (deedsJoined) said += ", " + joined(deeds, ", ");
    else if (!deeds.empty()) said += (traits.size() > 1 ? ", and " : " and ") + andList(deeds);
    if (!clauses.empty()) said += ", and " + andList(clauses);
    return said + ".";
}

std::string recommendationLetter(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    std::string name;
    for (std::size_t i = 0; i < words.size() && name.empty(); ++i) {
        if (!startsUpper(words[i].text) || words[i].startsSentence) continue;
        name = std::string(words[i].text);
        if (!words[i].clauseEnds && i + 1 < words.size() && startsUpper(words[i + 1].text))
            name += " " + std::string(words[i + 1].text);
    }
    const std::string role = textAfter(plan.prompt, {" for my former ", " for my "}, {" " + name, ","});
    std::string who = textAfter(plan.prompt, {" who "}, {"\n"});
    // "for my former intern Priya Raman, she's applying ... She spent 6 months with me ...": what follows the name
    // tells of them as well as a "who" clause would; the writing's own requests ("Should be about one page.") are no fact.
    if (who.empty() && name.find(' ') != std::string::npos) {
        const std::size_t at = plan.prompt.find(name);
        std::string after = at == std::string::npos ? std::string() : trimmed(styleRequestsOf(plan.prompt.substr(at + name.size())).rest);
        while (!after.empty() && (after.front() == ',' || after.front() == '.' || after.front() == ' ')) after.erase(0, 1);
        if (wordsOf(after, 4).size() >= 3) who = after;
    }
    if (name.empty()) name = placeholder("Name");
    const std::string first = name.substr(0, name.find(' '));
    std::vector<std::string> paragraphs{"To whom it may concern,"};
    paragraphs.push_back("I'm writing to recommend " + name + (role.empty() || role.find('[') != std::string::npos ? "" : ", my former " + role) + ".");
    if (who.empty()) {
        paragraphs.push_back(first + " worked with me as " + placeholder("Role") + " for " + placeholder("Length of Time") +
                             ". In that time, " + first + " " + placeholder("Strength or Achievement") + ".");
    } else {
        // What the prompt tells of them stands for the placeholders; listed qualities are said of them.
        const std::string lower = " " + lowerAscii(plan.prompt) + " ";
        const std::string pronoun = lower.find(" she ") != std::string::npos || lower.find(" she's ") != std::string::npos ? "She"
                                    : lower.find(" he ") != std::string::npos || lower.find(" he's ") != std::string::npos ? "He"
                                                                                                                         : first;
        std::vector<std::string> told;
        const bool toldAlone = !textAfter(plan.prompt, {" who "}, {"\n"}).empty();
        for (const std::string& sentence : sentencesOf(toldAlone ? first + " " + who : who)) {
            // "Should be about one page.", "Keep it formal.": how to write it, not what.
            const std::vector<Word> opening = wordsOf(sentence, 2);
            if (opening.size() == 2 && ((opening[0].lower == "should" && opening[1].lower == "be") ||
                                        (isOneOf(opening[0].lower, {"keep", "make"}) && opening[1].lower == "it")))
                continue;
            told.push_back(qualitiesSaid(asSentence(sentence), pronoun));
        }
        paragraphs.push_back(joined(told, " "));
    }
    paragraphs.push_back("I recommend " + first + " without reservation and would be glad to answer any questions.");
    paragraphs.push_back("Sincerely,\n" + plan.facts.sender.value_or(placeholder("Your Name")));
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
