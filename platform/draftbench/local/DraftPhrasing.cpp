// The shared parts of the local model's drafts.
#include "platform/draftbench/local/DraftPhrasing.h"

#include "platform/draftbench/local/NoteClauses.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

namespace penloom::platform::draftbench::local {

std::string fill(std::string pattern, std::string_view key, const std::string& value) {
    const std::string marker = "{" + std::string(key) + "}";
    for (std::size_t at = pattern.find(marker); at != std::string::npos; at = pattern.find(marker, at + value.size())) {
        pattern.replace(at, marker.size(), value);
    }
    return pattern;
}

std::string placeholder(const std::string& name) { return "[" + name + "]"; }

bool isGroup(const std::string& relation) {
    static constexpr std::string_view kGroups[] = {"team", "colleagues", "coworkers", "friends", "family", "neighbors",
                                                   "neighbours", "tenants", "clients", "customers", "parents", "students",
                                                   "staff", "employees", "everyone", "class", "classmates", "guests",
                                                   "members", "kids", "teachers", "nurses", "midwives", "doctors", "carers", "roommates", "grandparents",
                                                   "volunteers", "group", "club", "chat", "residents", "neighbors", "organisers", "organizers",
                                                   "all", "everybody", "evryone", "choir", "committee", "band", "crew",
                                                   "squad", "league"};
    const std::string lower = lowerAscii(relation);
    return std::find(std::begin(kGroups), std::end(kGroups), lower) != std::end(kGroups);
}

namespace {

// A group among the prompt's first words, right after whom a message goes to: "to our neighbours", "remind team".
bool writesToGroup(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 10);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (isGroup(words[k].lower) && words[k].lower != "all" &&
            isOneOf(words[k - 1].lower, {"to", "our", "remind", "invite", "thank", "tell", "ask", "message", "email", "text"}))
            return true;
    }
    return false;
}

}  // namespace

std::string when(const Facts& facts) {
    std::string text = facts.day.value_or("");
    if (facts.time) text += (text.empty() ? "" : " ") + *facts.time;
    return text;
}

std::string where(const Facts& facts) {
    if (!facts.place) return {};
    const std::string lower = lowerAscii(*facts.place);
    if (lower.starts_with("at ") || lower.starts_with("in ") || lower.starts_with("on ")) return *facts.place;
    return "at " + *facts.place;
}

std::string whenAndWhere(const DraftPlan& plan, bool placeholders) {
    std::string text;
    const std::string time = when(plan.facts);
    if (!time.empty()) text += " " + time;
    else if (placeholders) text += " on " + placeholder("Date and Time");
    const std::string place = where(plan.facts);
    if (!place.empty()) text += " " + place;
    else if (placeholders) text += " at " + placeholder("Location");
    return text;
}

bool isCloseRelation(const std::string& relation) {
    static constexpr std::string_view kClose[] = {"mom", "mum", "dad", "mother", "father", "sister", "brother", "son",
                                                  "daughter", "friend", "friends", "family", "wife", "husband", "partner",
                                                  "aunt", "uncle", "cousin", "grandma", "grandpa", "roommate", "neighbor",
                                                  "neighbour", "boyfriend", "girlfriend", "kids", "grandmother",
                                                  "grandfather", "neighbors", "neighbours", "roommates", "grandparents",
                                                  "flatmate", "flatmates", "housemate", "housemates", "nephew",
                                                  "niece", "grandson", "granddaughter", "grandchildren", "godson",
                                                  "goddaughter", "godmother", "godfather", "stepmum", "stepmom",
                                                  "stepdad", "fiance", "fiancé", "fiancee", "fiancée", "mate", "bestie",
                                                  "granny", "nana"};
    return std::find(std::begin(kClose), std::end(kClose), lowerAscii(relation)) != std::end(kClose);
}

namespace {
bool isBusinessLetter(Genre genre) {
    return genre == Genre::request || genre == Genre::complaint || genre == Genre::followUp || genre == Genre::letter ||
           genre == Genre::coverLetter || genre == Genre::recommendation;
}
}  // namespace

bool isCasual(const DraftPlan& plan) {
    if (plan.tone == Tone::formal) return false;
    if (isText(plan.prompt)) return true;
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    for (const Word& word : words) {
        if (isOneOf(word.lower, {"msg", "pls", "plz", "u", "thx", "txt", "chat"})) return true;
    }
    const Facts& facts = plan.facts;
    // Whom it is to decides before how it is asked: a "quick note" to the landlord is still a letter.
    const bool formalReader = facts.relation && isOneOf(lowerAscii(*facts.relation),
        {"landlord", "landlady", "manager", "boss", "supervisor", "client", "customer", "tenant", "teacher", "professor",
         "doctor", "dentist", "principal", "council", "recruiter", "employer", "lawyer", "accountant", "agent"});
    // A team is greeted "Hi all" already; its message keeps its own ending.
    if (!formalReader && !(facts.relation && isGroup(*facts.relation))) {
        for (std::size_t k = 0; k < words.size() && k < 8; ++k) {
            if (isOneOf(words[k].lower, {"quick", "casual", "casually", "informal"})) return true;
        }
    }
    // A title ("Mr. Tanaka", "Dr. Baptiste") keeps a neighbour's or an aunt's note polite.
    const auto titled = [&] {
        if (!facts.recipientName) return false;
        const std::vector<Word> name = wordsOf(*facts.recipientName, 1);
        return !name.empty() && isOneOf(name[0].lower, {"mr", "mrs", "ms", "miss", "dr", "prof", "professor", "sir", "madam"});
    };
    if (facts.relation && isCloseRelation(*facts.relation) && !titled()) {
        // "the neighbours", "our family": a group is written to politely.
        return !isGroup(*facts.relation) || isOneOf(lowerAscii(*facts.relation), {"kids", "flatmates", "housemates", "roommates"});
    }
    // "Message to Lars: can he ...": a first name alone, in a message's first words.
    // "Reply to Oscar's message: ...": a first name alone, in a message's first words.
    const auto messageWord = [&] {
        for (std::size_t k = 0; k < words.size() && k < 4; ++k) {
            if (isOneOf(words[k].lower, {"message", "text", "note", "reply", "dm"})) return true;
            if (isOneOf(words[k].lower, {"email", "letter"})) return false;
        }
        return false;
    };
    return !facts.relation && facts.recipientName && !titled() && facts.recipientName->find(' ') == std::string::npos &&
           messageWord();
}

bool isText(const std::string& prompt) {
    for (const Word& word : wordsOf(prompt, 8)) {
        if (isOneOf(word.lower, {"text", "sms", "whatsapp"})) return true;
    }
    return false;
}

// A message to a company or office ("the airline", "IT", "the city"), greeted without a name.
bool toOrganization(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 20);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"airline", "city", "council", "school", "hotel", "bank", "gym", "it", "shop", "store",
                                      "restaurant", "company", "provider", "registrar", "dealership", "organizer",
                                      "organiser", "support", "hr", "insurer", "library", "university", "museum", "clinic",
                                      "service", "office", "department", "airport", "landlord's"}))
            continue;
        const std::string& before = words[k - 1].lower;
        const auto addresses = [](const std::string& word) {
            return isOneOf(word, {"to", "asking", "ask", "tell", "telling", "email", "write", "contact", "message"});
        };
        if (addresses(before) || (before == "the" && k >= 2 && addresses(words[k - 2].lower))) return true;
        // "the university registrar", "my internet provider"
        if (k >= 3 && isOneOf(words[k - 2].lower, {"the", "my", "our"}) && addresses(words[k - 3].lower)) return true;
        // "to customer service"
        if (k >= 2 && addresses(words[k - 2].lower)) return true;
    }
    return false;
}

bool isPost(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 12);
    for (std::size_t k = 0; k < words.size(); ++k) {
        // "giving notice that I'll move out", "until further notice": a letter's words, not a notice.
        if (words[k].lower == "notice" && k > 0 &&
            isOneOf(words[k - 1].lower, {"give", "giving", "gives", "gave", "further", "short", "my", "your", "written", "weeks",
                                         "week", "week's", "weeks'", "month", "months", "month's", "months'", "days", "days'"}))
            continue;
        if (isOneOf(words[k].lower, {"post", "tweet", "notice", "flyer", "poster", "newsletter"})) return true;
    }
    return false;
}

// "the head teacher", "the property manager": someone the prompt names by
// role only, greeted by it rather than by a placeholder; empty otherwise.
std::string roleNamed(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt.substr(0, std::min<std::size_t>(prompt.size(), 200)));
    static constexpr std::pair<std::string_view, std::string_view> kRoles[] = {
        {"head teacher", "Head Teacher"}, {"headteacher", "Head Teacher"}, {"property manager", "Property Manager"},
        {"building manager", "Building Manager"}, {"hiring manager", "Hiring Manager"},
        {"school office", "School Office"}, {"site manager", "Site Manager"}};
    for (const auto& [said, role] : kRoles) {
        if (!role.empty() && lower.find(said) != std::string::npos) return std::string(role);
    }
    return {};
}

namespace {

// "my manager Alan Pierce", "my old teammate Dana Whitfield": someone the
// writer works or lives beside, named in full, is greeted by the given name.
// A firm after "to" ("to Northway Rail") keeps its whole name.
bool knownByRole(const std::string& prompt, const std::string& name) {
    const std::vector<Word> parts = wordsOf(name, 4);
    if (parts.size() != 2 || !startsUpper(parts[0].text) || !startsUpper(parts[1].text) ||
        isOneOf(parts[0].lower, {"mr", "mrs", "ms", "mx", "miss", "dr", "prof", "professor"}) ||
        name.find_first_of("&.") != std::string::npos)
        return false;
    const std::size_t at = prompt.find(name);
    if (at == std::string::npos || at == 0) return false;
    const std::vector<Word> before = wordsOf(std::string_view(prompt).substr(0, at), 200);
    return !before.empty() && !before.back().clauseEnds &&
           isOneOf(before.back().lower, {"manager", "boss", "colleague", "coworker", "co-worker", "teammate", "supervisor",
                                         "mentor", "friend", "neighbour", "neighbor", "landlord", "landlady", "tutor",
                                         "teacher", "coach", "roommate", "flatmate", "housemate", "lead", "director"});
}

}  // namespace

// "Professor Ines Carvalho" is greeted "Professor Carvalho": a title goes with
// the surname alone.
std::string greetedName(const std::string& name) {
    const std::size_t titleEnd = name.find(' ');
    if (titleEnd == std::string::npos || name.find(" and ") != std::string::npos) return name;
    std::string title = lowerAscii(name.substr(0, titleEnd));
    if (title.ends_with('.')) title.pop_back();
    const std::size_t givenEnd = name.find(' ', titleEnd + 1);
    if (givenEnd == std::string::npos || !isOneOf(title, {"mr", "mrs", "ms", "mx", "dr", "professor", "prof"}))
        return name;
    return name.substr(0, titleEnd) + name.substr(givenEnd);
}

bool writesResignation(const DraftPlan& plan) {
    // "reply to Ingrid's resignation email" answers someone else's.
    const std::string lower = lowerAscii(plan.prompt);
    return plan.genre != Genre::reply && hasAnyWord(plan.prompt, 60, {"resign", "resignation", "resigning"}) &&
           lower.find("'s resign") == std::string::npos && lower.find("\u2019s resign") == std::string::npos;
}

std::string greeting(const Writer& writer) {
    const DraftPlan& plan = writer.plan();
    const Facts& facts = plan.facts;
    std::string name;
    // A title read alone ("St" of "St. Anne's square", "Mr" with no name), a
    // possessive ("Ms. Brennan's leaving gift") or a day ("Tuesday's
    // volunteers") names no one.
    const std::string recipient = facts.recipientName ? lowerAscii(*facts.recipientName) : std::string();
    const bool named = facts.recipientName &&
                       !isOneOf(recipient, {"st", "st.", "mr", "mr.", "mrs", "mrs.", "ms", "ms.", "dr", "dr.", "prof",
                                            "prof.", "sir", "madam"}) &&
                       !recipient.ends_with("'s") && !recipient.ends_with("\u2019s") && !isWeekday(recipient) &&
                       !isMonth(recipient);
    // "Tuesday's volunteers", "Ms. Brennan's class": the group is who is written to.
    const auto groupAfterRecipient = [&] {
        if (!facts.recipientName) return false;
        const std::size_t at = plan.prompt.find(*facts.recipientName);
        if (at == std::string::npos) return false;
        std::string_view rest = std::string_view(plan.prompt).substr(at + facts.recipientName->size());
        for (std::string_view possessive : {"'s", "\u2019s"}) {
            if (rest.starts_with(possessive)) rest.remove_prefix(possessive.size());
        }
        const std::vector<Word> next = wordsOf(rest, 1);
        return !next.empty() && isGroup(next.front().lower);
    };
    // "a retirement dinner for Dr. Vogel, reply to Jonas": who it is for, and who answers, are not the guests.
    const auto notTheGuest = [&] {
        if (plan.genre != Genre::invitation || !facts.recipientName) return false;
        const std::string lowerPrompt = lowerAscii(plan.prompt);
        for (std::string_view before : {"for ", "reply to ", "rsvp to ", "replies to "}) {
            if (lowerPrompt.find(std::string(before) + recipient) != std::string::npos) return true;
        }
        return false;
    };
    if (named && notTheGuest()) name = "everyone";
    else if (named && knownByRole(plan.prompt, *facts.recipientName)) name = facts.recipientName->substr(0, facts.recipientName->find(' '));
    else if (named) name = greetedName(*facts.recipientName);
    else if (groupAfterRecipient()) name = "all";
    else if (facts.relation && isOneOf(lowerAscii(*facts.relation), {"grandparents"})) name = "Grandma and Grandpa";
    // Family called by what they are: "Hi Mum,", "Hi Grandpa,".
    else if (facts.relation && isOneOf(lowerAscii(*facts.relation), {"mum", "mom", "dad", "grandma", "grandpa", "granny", "nana"}))
        name = capitalised(lowerAscii(*facts.relation));
    else if (facts.relation && lowerAscii(*facts.relation) == "parents" && lowerAscii(plan.prompt).find("my parents") != std::string::npos)
        name = "Mum and Dad";
    // A school's letter to the parents of a class is greeted as such, not as a chat among friends.
    else if (facts.relation && lowerAscii(*facts.relation) == "parents" && !isCasual(plan) && hasAnyWord(plan.prompt, 4, {"letter"}))
        return "Dear Parents,";
    else if (facts.relation && isGroup(*facts.relation)) name = lowerAscii(*facts.relation) == "everyone" ? "everyone" : "all";
    // "a quick note to my partner": a friend or one of the family is not greeted by a blank to fill in.
    else if (facts.relation && plan.tone != Tone::formal && (isCloseRelation(*facts.relation) || isCasual(plan))) return "Hi,";
    // "the HOA board" is a body, not a person whose name is to be filled in.
    else if (facts.relation && lowerAscii(*facts.relation).starts_with("hoa")) name = "HOA Board";
    // A coach is called "Coach" by the players' families.
    else if (facts.relation && lowerAscii(*facts.relation) == "coach") return "Hi Coach,";
    else if (facts.relation && !isOneOf(lowerAscii(*facts.relation), {"board", "committee", "council"}))
        name = placeholder(capitalised(std::string(*facts.relation)) + "'s Name");
    else if (plan.genre == Genre::invitation || plan.genre == Genre::announcement) name = "everyone";
    else if (isPost(plan.prompt)) name = "everyone";
    else if (isText(plan.prompt)) return "Hi,";
    else if (toOrganization(plan.prompt) || (facts.said && facts.said->starts_with("I'd like to cancel"))) return "Hello,";
    else if (const std::string role = roleNamed(plan.prompt); !role.empty()) name = role;
    // A resignation goes to the writer's own manager, whom they know by name.
    else if (hasAnyWord(plan.prompt, 60, {"resign", "resignation", "resigning"})) name = placeholder("Manager's Name");
    // A crowd of friends or teammates is greeted as a group, never as an unknown official.
    else if (hasAnyWord(plan.prompt, 60, {"lads", "guys", "folks", "mates", "squad", "crew", "gang", "girls", "boys"}))
        return "Hi all,";
    // "remind team standup moved", "a thank you to our neighbours": a group the prompt writes to, named without "my".
    else if (writesToGroup(plan.prompt)) name = "all";
    // A card, a thank-you or an invitation goes to someone the writer knows: their name is the blank to fill in.
    else if (!isBusinessLetter(plan.genre)) name = placeholder("Recipient's Name");
    // An unnamed reader of a business letter: the letter's own greeting for that, not a blank to fill in.
    else return plan.tone != Tone::formal && (plan.tone == Tone::friendly || isCasual(plan)) ? "Hi," : "Dear Sir or Madam,";
    if (plan.tone == Tone::formal) return "Dear " + name + ",";
    const bool isClose = facts.relation && isCloseRelation(*facts.relation);
    // A resignation is a letter kept on file, however warm: "Dear Alan,".
    if (!writesResignation(plan) && (plan.tone == Tone::friendly || isClose || name == "everyone" || name == "all" || isCasual(plan)))
        return "Hi " + name + ",";
    return "Dear " + name + ",";
}

std::string signOff(const Writer& writer) {
    static constexpr std::string_view kNeutral[] = {"Best wishes,", "Warm regards,", "All the best,"};
    static constexpr std::string_view kFormal[] = {"Kind regards,", "Sincerely,", "Yours sincerely,"};
    static constexpr std::string_view kFriendly[] = {"Cheers,", "Talk soon,", "Hugs,"};
    const Tone tone = writer.plan().tone;
    const std::string closing = writer.pick(tone == Tone::formal ? Phrases(kFormal)
                                            : tone == Tone::friendly ? Phrases(kFriendly)
                                                                     : Phrases(kNeutral),
                                            9);
    // A text message ends without a letter's sign-off.
    if (isCasual(writer.plan())) return writer.plan().facts.sender.value_or("");
    // Hugs are for family and friends, not a colleague thanked warmly.
    const std::optional<std::string>& relation = writer.plan().facts.relation;
    if (closing == "Hugs," && !(relation && isCloseRelation(*relation)))
        return "Warmly,\n" + writer.plan().facts.sender.value_or(placeholder("Your Name"));
    return closing + "\n" + writer.plan().facts.sender.value_or(placeholder("Your Name"));
}

namespace {

// The form a verb after "he" or "she" takes after "you": "owes" is "owe",
// "is" is "are", "can" stays; empty when the word is no verb of the present or
// past ("he at home").
std::string verbForYou(const std::string& verb) {
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"is", "are"}, {"was", "were"}, {"has", "have"}, {"does", "do"}, {"doesn't", "don't"}, {"isn't", "aren't"},
        {"wasn't", "weren't"}, {"hasn't", "haven't"}, {"goes", "go"}};
    for (const auto& [said, agreed] : kIrregular) {
        if (verb == said) return std::string(agreed);
    }
    if (isOneOf(verb, {"can", "could", "will", "would", "should", "might", "must", "may", "did", "didn't", "can't",
                       "won't", "wouldn't", "couldn't", "had", "left", "forgot", "broke", "borrowed", "lent", "sent",
                       "gave", "made", "brought", "got", "wrote", "took", "won", "said", "told", "paid"}))
        return verb;
    if (verb.ends_with("ed")) return verb;
    if (verb.size() > 3 && verb.ends_with("ies")) return verb.substr(0, verb.size() - 3) + "y";
    if (verb.size() > 3 && (verb.ends_with("shes") || verb.ends_with("ches") || verb.ends_with("sses") || verb.ends_with("xes")))
        return verb.substr(0, verb.size() - 2);
    if (verb.size() > 2 && verb.ends_with("s") && !verb.ends_with("ss") && !verb.ends_with("'s")) return verb.substr(0, verb.size() - 1);
    return {};
}

// A person named before word `at` ("Mrs. Abernathy died at 91. She taught
// ..."): a later "he" or "she" is theirs, not the reader's.
// "dad's surgery went well and he's resting", "mum's flight lands, pick her
// up": a relative of the writer's of the pronoun's sex, spoken of before the
// pronoun at `at`. A pet is no antecedent: "our dog dug up his flower bed" is
// the reader's bed.
bool relativeBefore(const std::vector<Word>& words, std::size_t at) {
    const bool she = at < words.size() && (words[at].lower.starts_with("she") || words[at].lower.starts_with("her"));
    for (std::size_t k = 0; k < at; ++k) {
        std::string_view bare = words[k].lower;
        if (bare.ends_with("'s")) bare.remove_suffix(2);
        if ((she ? isOneOf(bare, {"mum", "mom", "mother", "sister", "daughter", "wife", "grandma", "granny", "aunt", "niece",
                                  "girlfriend"})
                 : isOneOf(bare, {"dad", "father", "brother", "son", "husband", "grandpa", "grandad", "uncle", "nephew",
                                  "boyfriend"})))
            return true;
    }
    return false;
}

bool namedBefore(const std::vector<Word>& words, std::size_t at) {
    if (relativeBefore(words, at)) return true;
    for (std::size_t k = 1; k < at; ++k) {
        const Word& word = words[k];
        if (startsUpper(word.text) && !word.startsSentence && !word.lower.starts_with("i'") && word.lower != "i" &&
            !isWeekday(word.lower) && !isMonth(word.lower))
            return true;
    }
    return false;
}

}  // namespace

std::string addressedTo(const std::string& sentence, const std::optional<std::string>& reader) {
    const std::vector<Word> name = reader ? wordsOf(*reader, 1) : std::vector<Word>();
    const bool man = !name.empty() && name[0].lower == "mr";
    const bool woman = !name.empty() && isOneOf(name[0].lower, {"mrs", "ms", "miss"});
    if (!man && !woman) return addressed(sentence);
    // Only the reader's own pronouns change; "her" of a man's reader is someone else's, and a woman's "her" may be
    // either hers or her pupil's, so it stays.
    static constexpr std::pair<std::string_view, std::string_view> kHis[] = {
        {"he", "you"}, {"him", "you"}, {"his", "your"}, {"he's", "you're"}, {"he'll", "you'll"}, {"he'd", "you'd"}};
    static constexpr std::pair<std::string_view, std::string_view> kHers[] = {
        {"she", "you"}, {"she's", "you're"}, {"she'll", "you'll"}, {"she'd", "you'd"}};
    const std::vector<Word> words = wordsOf(sentence, 200);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string_view replacement;
        for (const auto& [said, toReader] : man ? std::span<const std::pair<std::string_view, std::string_view>>(kHis)
                                                : std::span<const std::pair<std::string_view, std::string_view>>(kHers)) {
            if (words[k].lower == said) replacement = toReader;
        }
        if (replacement.empty()) continue;
        const auto at = static_cast<std::size_t>(words[k].text.data() - sentence.data());
        out.append(sentence, copied, at - copied);
        out += startsUpper(words[k].text) ? capitalised(std::string(replacement)) : std::string(replacement);
        copied = at + words[k].text.size();
        // "he was", "he is", "he has": the verb agrees with "you".
        if ((replacement == "you") && k + 1 < words.size() && !words[k].clauseEnds) {
            static constexpr std::pair<std::string_view, std::string_view> kAgreed[] = {
                {"was", "were"}, {"is", "are"}, {"has", "have"}, {"does", "do"}};
            for (const auto& [verb, agreed] : kAgreed) {
                if (words[k + 1].lower != verb) continue;
                const auto verbAt = static_cast<std::size_t>(words[k + 1].text.data() - sentence.data());
                out.append(sentence, copied, verbAt - copied);
                out += agreed;
                copied = verbAt + words[k + 1].text.size();
                ++k;
                break;
            }
        }
    }
    out.append(sentence, copied);
    return out;
}

std::string addressed(const std::string& phrase) {
    const std::vector<Word> words = wordsOf(phrase, 64);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        // "looking after my father during his two weeks": from here on, "his" is the father's.
        if (k > 0 && isOneOf(words[k - 1].lower, {"my", "our", "his", "her", "their"}) &&
            isOneOf(word.lower, {"father", "mother", "dad", "mum", "mom", "son", "daughter", "husband", "wife", "brother",
                                 "sister", "grandfather", "grandmother", "grandpa", "grandma", "boyfriend", "girlfriend",
                                 "partner", "uncle", "aunt", "friend", "boss", "kid", "child"}))
            break;
        // "Luca has hurt his ankle": a named person is the subject, and "his" is his.
        if (!word.text.empty() && std::isupper(static_cast<unsigned char>(word.text.front())) && word.lower != "i" &&
            !isWeekday(word.lower) && !isMonth(word.lower) && k + 1 < words.size() &&
            isOneOf(words[k + 1].lower, {"has", "had", "is", "was", "will", "can", "can't", "won't", "hurt", "broke",
                                         "lost", "needs", "must", "wants", "forgot"}))
            break;
        const bool followedByWord = k + 1 < words.size() && !word.clauseEnds;
        if (isOneOf(word.lower, {"his", "him", "her"}) && relativeBefore(words, k)) continue;
        // "she had him 14 years": whom the reader's verb acts on is someone else, never "you" again.
        if (isOneOf(word.lower, {"him", "her"}) && k >= 2 && isOneOf(words[k - 2].lower, {"he", "she"}) && !words[k - 1].clauseEnds &&
            !words[k - 2].clauseEnds)
            continue;
        std::string_view replacement;
        if (word.lower == "his" || word.lower == "their") replacement = "your";
        else if (word.lower == "him") replacement = "you";
        // "thank them", "tell them": the people written to; "send them by Friday": the things asked for.
        else if (word.lower == "them" && k > 0 &&
                 isOneOf(words[k - 1].lower, {"thank", "tell", "ask", "let", "remind", "invite", "help", "meet", "see", "owe",
                                              "welcome", "congratulate", "call", "email", "text", "contact", "join", "inform",
                                              "update", "assure", "reassure", "to", "with", "for"}))
            replacement = "you";
        // "the link I send them": the thing named before is what is sent, so they are the people written to
        // ("I'll send them by Friday" sends the things).
        else if (word.lower == "them" && k > 3 && isOneOf(words[k - 1].lower, {"send", "sent", "give", "gave", "show", "showed"}) &&
                 isOneOf(words[k - 2].lower, {"i", "we", "i'll", "we'll"}) && isOneOf(words[k - 4].lower, {"the", "a", "an"}))
            replacement = "you";
        else if (word.lower == "her") {
            // "help her move", "let her know": she is the one the verb acts on; "owe her one" too.
            const std::string_view before = k > 0 ? std::string_view(words[k - 1].lower) : std::string_view();
            const bool actedOn = isOneOf(before, {"help", "helping", "let", "make", "see", "watch", "hear", "ask", "tell",
                                                  "meet", "pick", "drive", "give", "send", "show", "bring", "take",
                                                  "thank", "invite", "remind", "owe"});
            // "take her Sunday shift": a name or a day after "her" is hers, unless the verb tells or gives her
            // something ("tell her Monday works", "give her Friday off").
            const bool named = followedByWord && startsUpper(words[k + 1].text) && words[k + 1].lower != "i" &&
                               !isOneOf(before, {"tell", "ask", "remind", "let", "thank", "invite", "give", "send", "show",
                                                 "help", "owe"});
            const bool possessive = followedByWord && words[k + 1].lower != "one" && (named || !actedOn) &&
                                    !isOneOf(words[k + 1].lower, {"back", "up", "out", "in", "on", "off", "to", "about", "for",
                                                                  "and", "again", "today", "tomorrow", "know", "that", "with",
                                                                  "at", "by", "from", "before", "until", "after", "tonight",
                                                                  "now", "soon", "yet", "too", "so", "if", "when", "or", "but",
                                                                  "as", "than", "into", "over", "down", "a", "the", "some",
                                                                  "this", "later", "my"});
            replacement = possessive ? "your" : "you";
        }
        else if (isOneOf(word.lower, {"he's", "she's", "he'd", "she'd", "he'll", "she'll"}) && namedBefore(words, k))
            continue;
        else if (isOneOf(word.lower, {"he's", "she's"}))
            replacement = k + 1 < words.size() && isOneOf(words[k + 1].lower, {"been", "got", "done", "had", "made", "left"}) ? "you've" : "you're";
        else if (isOneOf(word.lower, {"he'd", "she'd"})) replacement = "you'd";
        else if (isOneOf(word.lower, {"he'll", "she'll"})) replacement = "you'll";
        else if ((word.lower == "she" || word.lower == "he") && k + 1 < words.size() && !namedBefore(words, k)) {
            // "he still owes me" is "you still owe me"; "can he pick up" is "can you pick up".
            std::size_t verb = k + 1;
            while (verb + 1 < words.size() && isOneOf(words[verb].lower, {"still", "also", "always", "never", "already", "just", "really", "often"})) ++verb;
            std::string agreed = verbForYou(words[verb].lower);
            const bool asked = k > 0 && isOneOf(words[k - 1].lower, {"can", "could", "would", "will", "should", "did", "might", "if", "whether", "that", "and", "but", "so", "because", "when"});
            if (!agreed.empty()) {
                replacement = "you";
                if (agreed != words[verb].lower) {
                    const auto offset = static_cast<std::size_t>(word.text.data() - phrase.data());
                    const auto verbAt = static_cast<std::size_t>(words[verb].text.data() - phrase.data());
                    out.append(phrase, copied, offset - copied);
                    out += k == 0 && word.text.front() != word.lower.front() ? "You" : "you";
                    out.append(phrase, offset + word.text.size(), verbAt - offset - word.text.size());
                    out += agreed;
                    copied = verbAt + words[verb].text.size();
                    k = verb;
                    continue;
                }
            } else if (asked || (k > 0 && isOneOf(words[k - 1].lower, {"is", "does", "has", "was"}))) {
                replacement = "you";
            }
        } else if (word.lower == "they" && k > 0 && k + 1 < words.size() &&
                   (words[k + 1].lower.ends_with("ed") ||
                    isOneOf(words[k + 1].lower, {"sent", "gave", "made", "did", "brought", "got", "wrote", "took", "won"})))
            replacement = "you";
        if (replacement.empty()) continue;
        if (k == 0 && word.text.front() != word.lower.front()) replacement = replacement == "you" ? "You" : replacement == "your" ? "Your" : replacement;
        const auto offset = static_cast<std::size_t>(word.text.data() - phrase.data());
        out.append(phrase, copied, offset - copied);
        out += replacement;
        copied = offset + word.text.size();
    }
    out.append(phrase, copied);
    return out;
}

std::string reasonOr(const Facts& facts, const std::string& missing) {
    return facts.reason ? addressed(*facts.reason) : placeholder(missing);
}

std::string letter(const Writer& writer, const LetterParts& parts) {
    const DraftPlan& plan = writer.plan();
    // A post or notice is read by whoever passes: no greeting, no signature.
    const bool post = isPost(plan.prompt);
    std::vector<std::string> paragraphs;
    if (!post) paragraphs.push_back(greeting(writer));
    paragraphs.push_back(parts.opening);
    const auto add = [&](const std::string& paragraph) {
        if (!paragraph.empty()) paragraphs.push_back(paragraph);
    };
    if (plan.length != Length::brief) add(parts.more.empty() ? parts.middle : parts.middle + " " + parts.more);
    if (plan.length != Length::brief) add(parts.extra);
    if (plan.length == Length::full) add(parts.further);
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    paragraphs.push_back(parts.closing);
    if (std::string end = post ? std::string() : signOff(writer); !end.empty()) paragraphs.push_back(end);
    return joined(paragraphs, "\n\n");
}

std::string asSentence(std::string phrase) {
    phrase = capitalised(trimmed(phrase));
    if (!phrase.empty() && phrase.back() != '.' && phrase.back() != '!' && phrase.back() != '?') phrase += '.';
    return phrase;
}

std::string askedAsQuestion(std::string phrase) {
    phrase = capitalised(trimmed(phrase));
    while (!phrase.empty() && (phrase.back() == '.' || phrase.back() == ',' || phrase.back() == '?')) phrase.pop_back();
    if (phrase.empty()) return phrase;
    const std::vector<Word> words = wordsOf(phrase, 200);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const auto end = static_cast<std::size_t>(words[k].text.data() - phrase.data()) + words[k].text.size();
        // A full stop before a capital ends the sentence; one after "Mr" or "St" does not.
        if (phrase.compare(end, 2, ". ") != 0 || !startsUpper(words[k + 1].text) ||
            isOneOf(words[k].lower, {"mr", "mrs", "ms", "dr", "st", "no", "prof", "vs", "approx"}))
            continue;
        return phrase.substr(0, end) + "? " + asSentence(phrase.substr(end + 2));
    }
    return phrase + "?";
}

std::string withRequests(const std::string& clause) {
    const std::vector<Word> words = wordsOf(clause, 200);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!words[k - 1].clauseEnds ||
            !isOneOf(words[k].lower, {"bring", "remember", "don't", "please", "come", "wear", "pack", "call", "send",
                                      "make", "take", "keep", "check", "pay", "return", "reply", "sign", "park", "use",
                                      "text", "email", "arrive", "dress", "try", "avoid", "contact", "ring", "grab",
                                      "let", "pls", "plz", "start", "wait", "save"}))
            continue;
        const auto end = static_cast<std::size_t>(words[k - 1].text.data() + words[k - 1].text.size() - clause.data());
        const auto start = static_cast<std::size_t>(words[k].text.data() - clause.data());
        const std::string_view between = std::string_view(clause).substr(end, start - end);
        if (trimmed(between) != "," && trimmed(between) != ";") continue;
        out.append(clause, copied, end - copied);
        const bool please = isOneOf(words[k].lower, {"please", "pls", "plz"});
        out += please ? ". " : ". Please ";
        out += please ? std::string("Please") : std::string(words[k].lower);
        copied = start + words[k].text.size();
    }
    out.append(clause, copied);
    return out;
}

std::string remedyOffered(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    for (std::string_view marker : {"; we will ", "; we'll ", "; i will ", "; i'll ", ", we will ", ", we'll "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        return asSentence(withoutInstructions(addressed(trimmed(std::string_view(prompt).substr(at + 2)))));
    }
    for (std::string_view marker : {" and offer ", "; offer ", ", offer ", ". offer ", " and offering "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        std::string offer = withoutInstructions(addressed(trimmed(std::string_view(prompt).substr(at + marker.size()))));
        while (!offer.empty() && (offer.back() == '.' || offer.back() == ' ')) offer.pop_back();
        // "offer to replace the bulbs": the writer will do it.
        if (offer.starts_with("to ")) return asSentence("I'd be happy to " + offer.substr(3));
        // "Offer Thursday at 2pm or Friday at 9am instead": other times, put as a question.
        if (const std::vector<Word> first = wordsOf(offer, 1);
            !first.empty() && (isWeekday(first[0].lower) || isOneOf(first[0].lower, {"tomorrow", "monday", "next"}))) {
            if (lowerAscii(offer).ends_with(" instead")) offer.erase(offer.size() - 8);
            return "Would " + offer + " work for you instead?";
        }
        // "offer them a 10% discount": the offer is to the reader.
        for (std::string_view them : {"them ", "him ", "her ", "you "}) {
            if (offer.starts_with(them)) offer.erase(0, them.size());
        }
        return asSentence("We'd like to offer you " + offer);
    }
    return {};
}

std::string laterSentence(const std::string& prompt) {
    const std::size_t at = prompt.find("; ");
    if (at == std::string::npos) return {};
    const std::string rest = trimmed(std::string_view(prompt).substr(at + 2));
    const std::vector<Word> words = wordsOf(rest, 2);
    // "; offer a discount", "; say yes": an instruction, handled where it is asked.
    if (words.empty() || isOneOf(words[0].lower, {"offer", "say", "explain", "suggest", "mention", "thank", "ask", "tell",
                                                  "keep", "make", "add", "include", "we'll", "i'll", "please", "be"}) ||
        (words.size() > 1 && isOneOf(words[0].lower, {"we", "i"}) && words[1].lower == "will"))
        return {};
    return asSentence(withoutInstructions(addressed(rest)));
}

std::string inSentences(const std::string& text) {
    const std::vector<Word> words = wordsOf(text, 200);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        // "... with no information. want compensation": the writer's wish, said by them.
        if (words[k - 1].clauseEnds && isOneOf(words[k].lower, {"want", "wants"})) {
            const auto end = static_cast<std::size_t>(words[k - 1].text.data() + words[k - 1].text.size() - text.data());
            const auto start = static_cast<std::size_t>(words[k].text.data() - text.data());
            out.append(text, copied, end - copied);
            out += ". I'd like";
            copied = start + words[k].text.size();
            if (takesArticle(std::string_view(text).substr(copied))) out += " a";
            continue;
        }
        if (!words[k - 1].clauseEnds ||
            !isOneOf(words[k].lower, {"my", "i", "i'm", "i've", "we", "we've", "our", "it", "it's", "they", "they've",
                                      "he", "she", "this", "there"}))
            continue;
        const auto end = static_cast<std::size_t>(words[k - 1].text.data() + words[k - 1].text.size() - text.data());
        const auto start = static_cast<std::size_t>(words[k].text.data() - text.data());
        if (trimmed(std::string_view(text).substr(end, start - end)) != ",") continue;
        out.append(text, copied, end - copied);
        out += ". ";
        out += words[k].lower == "i" || words[k].lower.starts_with("i'") ? std::string(words[k].text) : capitalised(std::string(words[k].text));
        copied = start + words[k].text.size();
    }
    out.append(text, copied);
    return out;
}

std::string withoutInstructions(const std::string& text) {
    const std::string lower = lowerAscii(text);
    std::size_t cut = text.size();
    for (std::string_view marker : {", write ", ". write ", " - write ", ", please write ", ", send it ", ", draft ",
                                    ", keep it ", ", make it "}) {
        cut = std::min(cut, lower.find(marker));
    }
    std::string kept = trimmed(std::string_view(text).substr(0, cut));
    while (!kept.empty() && (kept.back() == '.' || kept.back() == ',')) kept.pop_back();
    return kept;
}

namespace {

// "my flight is at 6:40, tell my husband Pavel the kids need …": the
// instruction to tell the recipient is no part of what is told; what follows
// it is a sentence of its own.
std::string withoutEmbeddedTell(const std::string& said) {
    const std::size_t at = lowerAscii(said).find(", tell ");
    if (at == std::string::npos) return said;
    const std::string tail = said.substr(at + 7);
    const std::vector<Word> words = wordsOf(tail, 4);
    std::size_t k = 0;
    if (words.size() > 2 && isOneOf(words[0].lower, {"my", "our"})) k = 2;
    if (k >= words.size() || words[k].clauseEnds) return said;
    const bool named = std::isupper(static_cast<unsigned char>(words[k].text.front())) != 0;
    if (!named && !isOneOf(words[k].lower, {"him", "her", "them"})) return said;
    std::string rest = trimmed(std::string_view(tail).substr(
        static_cast<std::size_t>(words[k].text.data() - tail.data()) + words[k].text.size()));
    if (lowerAscii(rest).starts_with("that ")) rest = rest.substr(5);
    if (rest.empty()) return said;
    return said.substr(0, at) + ". " + capitalised(rest);
}

}  // namespace

std::string continuedClause(std::string clause) {
    const std::vector<Word> words = wordsOf(clause, 1);
    if (!words.empty() && isOneOf(words[0].lower, {"the", "a", "an", "our", "my", "this", "next", "there", "it", "all",
                                                   "your", "some", "no", "everyone", "practice", "rent"}))
        clause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clause[0])));
    return clause;
}

std::string saidClause(const std::string& said) {
    return continuedClause(withRequests(addressed(withoutEmbeddedTell(trimmed(said)))));
}

std::string textAfter(const std::string& prompt, std::initializer_list<std::string_view> markers,
                  std::initializer_list<std::string_view> stops) {
    const std::string lower = lowerAscii(prompt);
    for (std::string_view marker : markers) {
        const std::size_t at = lower.find(lowerAscii(marker));
        if (at == std::string::npos) continue;
        const std::size_t from = at + marker.size();
        std::size_t end = prompt.size();
        for (std::string_view stop : stops) end = std::min(end, lower.find(lowerAscii(stop), from));
        std::string text = trimmed(std::string_view(prompt).substr(from, end - from));
        while (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
        return text;
    }
    return {};
}

std::string questionSentence(const std::string& question) {
    std::string asked = addressed(trimmed(question));
    while (!asked.empty() && (asked.back() == '.' || asked.back() == '?')) asked.pop_back();
    const std::vector<Word> words = wordsOf(asked, 1);
    if (words.empty()) return {};
    // "to do something": about what was just said.
    if (lowerAscii(asked) == "to do something") return "Could you please do something about it?";
    if (words[0].lower == "to") return askedAsQuestion("Could you " + trimmed(std::string_view(asked).substr(2)));
    // "and ask for advice"
    if (words[0].lower == "for") return "Could I ask " + asked + "?";
    if (isOneOf(words[0].lower, {"when", "if", "whether", "what", "how", "who", "where", "which", "why"}))
        return "Could you let me know " + asked + "?";
    return "Could you let me know about " + asked + "?";
}

bool withoutDeterminer(const std::string& phrase) {
    static constexpr std::string_view kDeterminers[] = {"a", "an", "the", "my", "our", "your", "his", "her", "their",
                                                        "this", "that", "these", "those", "some"};
    const std::vector<Word> words = wordsOf(phrase, 1);
    if (words.empty()) return false;
    // "Mei's party" has its owner for a determiner.
    return std::find(std::begin(kDeterminers), std::end(kDeterminers), words[0].lower) == std::end(kDeterminers) &&
           !words[0].lower.ends_with("'s") &&
           !words.back().lower.ends_with("s");
}

std::string topicOf(const DraftPlan& plan) {
    const Facts& facts = plan.facts;
    if (facts.topic) return *facts.topic;
    if (facts.event) return *facts.event;
    if (facts.subject) return *facts.subject;
    if (facts.reason) return *facts.reason;
    return {};
}
}  // namespace penloom::platform::draftbench::local
