// Owned tasks by their few plain sentence shapes.
#include "platform/rephraser/local/OwnedTasks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that hand the rest of a sentence to the one named before them.
constexpr std::array<std::u16string_view, 23> kHandOvers = {
    u"can you ", u"could you ", u"would you ", u"will you ", u"can u ", u"could u ", u"please ", u"pls ", u"plz ",
    u"will ", u"is going to ", u"is to ", u"to ", u"needs to ", u"should ", u"said she'll ", u"said he'll ",
    u"said they'll ", u"said she will ", u"said he will ", u"says she'll ", u"says he'll ", u"are going to "};

// Groups that take a task as one.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kGroups = {
    {{u"everyone ", u"Everyone"}, {u"everybody ", u"Everyone"}, {u"someone ", u"Someone"}, {u"somebody ", u"Someone"},
     {u"all of you ", u"Everyone"}}};

// Words a group's task may open with before the verb.
constexpr std::array<std::u16string_view, 9> kGroupModals = {u"will need to ", u"will have to ", u"needs to ", u"need to ",
                                                              u"should ", u"must ", u"has to ", u"have to ", u"please "};

constexpr std::array<std::u16string_view, 7> kWriterOpenings = {u"i will ", u"i'll ", u"i am going to ", u"i'm going to ",
                                                                 u"i can ", u"i need to ", u"i have to "};

// Words that open a sentence with a capital but name no one.
constexpr std::array<std::u16string_view, 12> kNotNames = {u"decision", u"action", u"next", u"note", u"update",
                                                           u"deadline", u"status", u"budget", u"today", u"tomorrow",
                                                           u"please", u"thanks"};

bool isWordChar(char16_t c) { return u_isalnum(c) != 0 || c == u'-' || c == u'\''; }

// Where the leading name of `sentence` ends (one or two capitalised words
// that are no common word), or 0.
std::size_t nameEnd(std::u16string_view sentence) {
    std::size_t at = 0, words = 0;
    while (words < 2 && at < sentence.size() && u_isupper(sentence[at]) != 0) {
        std::size_t end = at;
        while (end < sentence.size() && isWordChar(sentence[end])) ++end;
        const std::u16string word = folded(sentence.substr(at, end - at));
        const std::optional<std::size_t> rank = commonWordRank(basalis::toUtf8(word));
        if (word == u"i" || (rank && *rank < 300) || std::ranges::find(kNotNames, word) != kNotNames.end()) break;
        ++words;
        at = end;
        if (at + 1 < sentence.size() && sentence[at] == u' ' && u_isupper(sentence[at + 1]) != 0) {
            ++at;
        } else {
            break;
        }
    }
    while (at > 0 && sentence[at - 1] == u' ') --at;
    return words == 0 ? 0 : at;
}

// Where two people named together end ("Ben and Carla will interview"), or `end` when only one is named.
std::size_t ownersEnd(std::u16string_view sentence, std::size_t end) {
    if (end == 0 || !sentence.substr(end).starts_with(u" and ")) return end;
    const std::size_t second = nameEnd(sentence.substr(end + 5));
    return second == 0 ? end : end + 5 + second;
}

// "finishing" as "finish", "making" as "make", "running" as "run": the plain form the dictionary knows, or
// nothing when it knows none. The form with "e" is tried first ("writing" is "write", not "writ").
std::optional<std::u16string> plainForm(std::u16string_view ing) {
    if (ing == u"doing") return u"do";
    if (ing.size() < 6 || !ing.ends_with(u"ing")) return std::nullopt;
    const std::u16string stem(ing.substr(0, ing.size() - 3));
    SpellCheckerPool::Lease dictionary = SpellCheckerPool::shared().borrow();
    std::vector<std::u16string> tries{stem + u"e", stem};
    // "setting", "planning": a doubled last consonant comes off first ("sett" is a word of its own); not
    // the doubled endings words keep ("calling", "dressing") nor a stem that would be left too short ("adding").
    const char16_t last = stem.back();
    if (stem.size() >= 4 && last == stem[stem.size() - 2] && std::u16string_view(u"lsfz").find(last) == std::u16string_view::npos)
        tries.insert(tries.begin(), stem.substr(0, stem.size() - 1));
    for (const std::u16string& form : tries) {
        if (dictionary->isCorrect(basalis::toUtf8(form))) return form;
    }
    return std::nullopt;
}

// Words in "-ing" that tell how someone is, not what they are doing for the others.
constexpr std::array<std::u16string_view, 11> kStates = {u"feeling", u"getting", u"looking", u"hoping", u"thinking",
                                                         u"wondering", u"trying", u"living", u"staying", u"having", u"being"};

// Whether "doing well", "getting on fine": how someone is, after the "-ing" word ending at `verbEnd`.
bool tellsHowSomeoneIs(std::u16string_view lower, std::size_t verbEnd) {
    const std::u16string_view after = lower.substr(std::min(verbEnd + 1, lower.size()));
    for (const std::u16string_view how : {u"well", u"better", u"fine", u"great", u"ok", u"okay", u"badly", u"brilliantly"}) {
        if (after.starts_with(how) && (after.size() == how.size() || u_isalpha(after[how.size()]) == 0)) return true;
    }
    return false;
}

// Whether `owner`, one word, names things or an act rather than someone: "Deliveries will pause", "Agreed to
// keep one desk open". Plurals of people ("Officers should", "Volunteers to") own their tasks.
bool isNoOwner(std::u16string_view owner) {
    const std::u16string word = folded(owner);
    if (word.size() < 4 || word.find(u' ') != std::u16string::npos) return false;
    SpellCheckerPool::Lease dictionary = SpellCheckerPool::shared().borrow();
    if (!dictionary->isCorrect(basalis::toUtf8(word))) return false;
    if (word.ends_with(u"ed")) return true;
    if (!word.ends_with(u"s")) return false;
    for (const std::u16string_view agent : {u"ers", u"ors", u"ists", u"ants", u"ents", u"ians"}) {
        if (word.ends_with(agent)) return false;
    }
    const std::u16string singular = word.ends_with(u"ies") ? word.substr(0, word.size() - 3) + u"y" : word.substr(0, word.size() - 1);
    return dictionary->isCorrect(basalis::toUtf8(singular));
}

// What is to be done: up to the end mark, without a closing "please" nor a
// purpose that only explains ("so they stop bugging us").
std::u16string taskText(std::u16string_view rest) {
    std::u16string what(rest);
    while (!what.empty() && (what.back() == u'.' || what.back() == u'?' || what.back() == u'!' || what.back() == u' ')) {
        what.pop_back();
    }
    std::u16string lower = folded(what);
    for (std::u16string_view purpose : {u" so they ", u" so that ", u" so we ", u" so it "}) {
        const std::size_t at = lower.find(purpose);
        if (at != std::u16string::npos && at > 0) {
            what.resize(at);
            lower.resize(at);
        }
    }
    // A closing "please" goes; one that asks for more ("..., please have everything priced by Thursday")
    // joins what it asks to the task.
    for (std::u16string_view please : {u", please", u" please"}) {
        if (lower.ends_with(please)) {
            what.resize(what.size() - please.size());
            lower.resize(what.size());
        }
    }
    // "organise the rota and should send it round": the task's second verb goes without its modal.
    for (std::u16string_view joint : {u", please ", u" and should ", u" and will ", u" and needs to ", u" and must "}) {
        for (std::size_t at = lower.find(joint); at != std::u16string::npos; at = lower.find(joint, at + 1)) {
            what.replace(at, joint.size(), u" and ");
            lower.replace(at, joint.size(), u" and ");
        }
    }
    while (!what.empty() && (what.back() == u',' || what.back() == u' ')) what.pop_back();
    return what;
}

std::optional<OwnedTask> task(std::u16string who, std::u16string_view rest, bool asked) {
    std::u16string what = taskText(rest);
    // "take it" or "do that" alone says too little to stand as a task.
    if (std::count(what.begin(), what.end(), u' ') < 1) return std::nullopt;
    return OwnedTask{std::move(who), std::move(what), asked};
}

// Hand-overs that ask rather than tell.
bool asks(std::u16string_view handOver) {
    return handOver.ends_with(u"you ") || handOver.ends_with(u"u ") || handOver == u"please " || handOver == u"pls " ||
           handOver == u"plz ";
}

// Notes' way of handing out an action: the owner in brackets after it, with its date ("Keep stand-ups to 15
// minutes (Nora)", "Actions: turn renewal back on (Lena, by 5 February)"). A team may own it ("support team").
std::optional<OwnedTask> bracketedOwner(std::u16string_view sentence) {
    while (!sentence.empty() && (sentence.back() == u'.' || sentence.back() == u';' || sentence.back() == u' ')) {
        sentence.remove_suffix(1);
    }
    const std::size_t open = sentence.rfind(u'(');
    if (!sentence.ends_with(u')') || open == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view inside = sentence.substr(open + 1, sentence.size() - open - 2);
    std::u16string_view who = inside.substr(0, inside.find(u','));
    const bool team = folded(who).ends_with(u"team") && std::count(who.begin(), who.end(), u' ') <= 2;
    // "(EU)", "(GDPR)": an abbreviation in brackets owns nothing.
    const bool abbreviation = std::none_of(who.begin(), who.end(), [](char16_t c) { return u_islower(c) != 0; });
    if (who.empty() || abbreviation || (!team && nameEnd(who) != who.size())) return std::nullopt;
    std::u16string_view action = sentence.substr(0, open);
    // "Actions: ", "Next steps: ": the label over the actions is none of them.
    if (const std::size_t colon = action.find(u": "); colon != std::u16string_view::npos &&
                                                       std::count(action.begin(), action.begin() + colon, u' ') < 3) {
        action.remove_prefix(colon + 2);
    }
    // "We met the supplier (Kessler)": a sentence with a subject tells what was done, it hands out nothing
    // (ownedTask reads one that opens with a name).
    static constexpr std::array<std::u16string_view, 15> kSubjects = {u"i ", u"we ", u"you ", u"he ", u"she ", u"it ",
                                                                       u"they ", u"the ", u"a ", u"an ", u"our ", u"this ",
                                                                       u"that ", u"there ", u"my "};
    const std::u16string lowerAction = folded(action);
    if (std::ranges::any_of(kSubjects, [&](std::u16string_view w) { return lowerAction.starts_with(w); })) {
        return std::nullopt;
    }
    std::u16string what = taskText(action);
    if (what.empty()) return std::nullopt;
    // "by 5 February" after the owner is when the action is due.
    if (who.size() < inside.size()) {
        std::u16string_view due = inside.substr(who.size() + 1);
        while (!due.empty() && due.front() == u' ') due.remove_prefix(1);
        if (!due.empty()) what += u" " + std::u16string(due);
    }
    // "Keep stand-ups ..." opened the line; in a task it follows the owner.
    const std::size_t firstEnd = std::min(what.find(u' '), what.size());
    const std::optional<std::size_t> rank = commonWordRank(basalis::toUtf8(folded(std::u16string_view(what).substr(0, firstEnd))));
    if (rank && u_isupper(what[0]) != 0 && (firstEnd < 2 || u_islower(what[1]) != 0)) what[0] = static_cast<char16_t>(u_tolower(what[0]));
    return task(std::u16string(team ? std::u16string(1, static_cast<char16_t>(u_toupper(who[0]))) + std::u16string(who.substr(1)) : who),
                what, false);
}

std::optional<OwnedTask> unlabelledTask(std::u16string_view sentence) {
    // "Finally, Mei will ...", "And I'll do the raffle": the link to the sentence before is no part of the task.
    for (const std::u16string_view link : {u"finally, ", u"lastly, ", u"also, ", u"and ", u"then ", u"plus "}) {
        if (sentence.size() > link.size() && folded(sentence.substr(0, link.size())) == link) {
            sentence.remove_prefix(link.size());
            break;
        }
    }
    const std::u16string lower = folded(sentence);
    for (const auto& [opening, group] : kGroups) {
        if (!lower.starts_with(opening)) continue;
        std::size_t at = opening.size();
        bool asked = false;
        for (std::u16string_view modal : kGroupModals) {
            if (!std::u16string_view(lower).substr(at).starts_with(modal)) continue;
            at += modal.size();
            asked = asked || modal == u"please ";
        }
        // "Everyone agreed the shed needs a lock", "Everyone preferred option B": what was done, no task.
        const std::u16string_view verb = std::u16string_view(lower).substr(at, lower.find(u' ', at) - at);
        if (at == opening.size() && verb.ends_with(u"ed")) return std::nullopt;
        return task(std::u16string(group), sentence.substr(at), asked || group == u"Everyone");
    }
    for (std::u16string_view opening : kWriterOpenings) {
        if (lower.starts_with(opening)) return task(u"Me", sentence.substr(opening.size()), false);
    }
    std::size_t end = ownersEnd(sentence, nameEnd(sentence));
    if (end == 0) return bracketedOwner(sentence);
    std::size_t at = end;
    const bool marked = at < sentence.size() && (sentence[at] == u',' || sentence[at] == u':');
    if (marked) ++at;
    while (at < sentence.size() && sentence[at] == u' ') ++at;
    // "Mei and Joseph together will update ...".
    for (const std::u16string_view shared : {u"together ", u"both "}) {
        if (std::u16string_view(lower).substr(at).starts_with(shared)) at += shared.size();
    }
    const std::u16string_view rest = std::u16string_view(lower).substr(at);
    // "Lin: fix the issues" hands the item to Lin; "Ana, can you ..." asks Ana.
    if (at < sentence.size() && sentence[end] == u':' && u_islower(sentence[at]) != 0) {
        // "Hiring: the second role is approved" is a heading and a statement.
        static constexpr std::array<std::u16string_view, 10> kStatementOpenings = {
            u"the ", u"a ", u"an ", u"we ", u"our ", u"it ", u"this ", u"all ", u"no ", u"there "};
        if (std::ranges::any_of(kStatementOpenings, [&](std::u16string_view w) { return rest.starts_with(w); })) {
            return std::nullopt;
        }
        // "Actions: split the script (Marek)": the label heads the action its owner closes.
        if (std::optional<OwnedTask> owned = bracketedOwner(sentence)) return owned;
        return task(std::u16string(sentence.substr(0, end)), sentence.substr(at), false);
    }
    for (std::u16string_view handOver : kHandOvers) {
        if (!rest.starts_with(handOver)) continue;
        std::size_t from = at + handOver.size();
        // "Tom, could you please update ...".
        if (std::u16string_view(lower).substr(from).starts_with(u"please ")) from += 7;
        // "Kwabena will be on holiday" is no task, nor "Deliveries will pause".
        if (std::u16string_view(lower).substr(from).starts_with(u"be ") || isNoOwner(sentence.substr(0, end))) {
            return std::nullopt;
        }
        return task(std::u16string(sentence.substr(0, end)), sentence.substr(from), asks(handOver));
    }
    // "Paul has the photos ready by Thursday": what he is to have ready.
    if (rest.starts_with(u"has ") && rest.find(u" ready") != std::u16string_view::npos && !isNoOwner(sentence.substr(0, end))) {
        return task(std::u16string(sentence.substr(0, end)), u"have " + std::u16string(sentence.substr(at + 4)), false);
    }
    // "Ahmed is booking the venue", "Kate and Sam are doing dessert", "Dev's bringing burgers": what someone
    // is doing for the others, said as the task.
    std::u16string_view owner = sentence.substr(0, end);
    std::size_t doing = at;
    // "Olu, you're doing the jam table": told to the one named.
    const bool told = marked && sentence[end] == u',';
    for (const std::u16string_view be : {u"is ", u"are ", u"'s ", u"\u2019s ", u"you're ", u"you\u2019re ", u"you are "}) {
        if (!rest.starts_with(be) || (be.starts_with(u"you") && !told)) continue;
        doing = at + be.size();
        break;
    }
    // "Bex is in charge of the float", "Gareth is responsible for reconciling the accounts".
    if (doing != at && !isNoOwner(owner)) {
        const std::u16string_view role = std::u16string_view(lower).substr(doing);
        if (role.starts_with(u"in charge of ")) {
            return task(std::u16string(owner), u"be " + std::u16string(sentence.substr(doing)), told);
        }
        if (role.starts_with(u"responsible for ") || role.starts_with(u"on ")) {
            const std::size_t verbBegin = doing + (role.starts_with(u"on ") ? 3 : 16);
            const std::size_t verbEnd = std::min(lower.find(u' ', verbBegin), lower.size());
            const std::u16string_view verb = std::u16string_view(lower).substr(verbBegin, verbEnd - verbBegin);
            if (verb.ends_with(u"ing")) {
                if (const auto plain = plainForm(verb)) {
                    return task(std::u16string(owner), *plain + std::u16string(sentence.substr(verbEnd)), told);
                }
            }
        }
    }
    for (const std::u16string_view possessive : {u"'s", u"\u2019s"}) {
        if (doing == at && owner.ends_with(possessive)) {
            owner.remove_suffix(possessive.size());
            doing = at;
            if (owner.empty()) return std::nullopt;
            // The "'s" was read as part of the name: what follows it is what they are doing.
            const std::size_t verbEnd = std::min(lower.find(u' ', doing), lower.size());
            const std::u16string_view verb = std::u16string_view(lower).substr(doing, verbEnd - doing);
            if (!verb.ends_with(u"ing") || std::ranges::find(kStates, verb) != kStates.end() || tellsHowSomeoneIs(lower, verbEnd))
                return bracketedOwner(sentence);
            if (const auto plain = plainForm(verb)) return task(std::u16string(owner), *plain + std::u16string(sentence.substr(verbEnd)), false);
            return bracketedOwner(sentence);
        }
    }
    if (doing != at && !isNoOwner(owner)) {
        const std::size_t verbEnd = std::min(lower.find(u' ', doing), lower.size());
        const std::u16string_view verb = std::u16string_view(lower).substr(doing, verbEnd - doing);
        if (verb.ends_with(u"ing") && std::ranges::find(kStates, verb) == kStates.end() && !tellsHowSomeoneIs(lower, verbEnd)) {
            if (const auto plain = plainForm(verb)) return task(std::u16string(owner), *plain + std::u16string(sentence.substr(verbEnd)), told);
        }
    }
    // "Train the call centre staff (Rui Costa)": a rare verb opening the line, then its object, is no name.
    static constexpr std::array<std::u16string_view, 5> kObjectOpenings = {u"the ", u"a ", u"an ", u"our ", u"all "};
    if (std::ranges::any_of(kObjectOpenings, [&](std::u16string_view w) { return rest.starts_with(w); })) {
        return bracketedOwner(sentence);
    }
    return std::nullopt;
}

}  // namespace

std::optional<OwnedTask> ownedTask(std::u16string_view sentence) {
    // "Action: Daniel to book the movers", "Next step: Ana will call them": the label over a task that names
    // its owner is none of it.
    const std::size_t colon = sentence.find(u": ");
    // "so for Saturday's barbecue: Dev's bringing burgers" heads its tasks as a label does.
    constexpr std::ptrdiff_t kMostLabelSpaces = 4;
    if (colon != std::u16string_view::npos && std::count(sentence.begin(), sentence.begin() + colon, u' ') <= kMostLabelSpaces) {
        std::optional<OwnedTask> labelled = unlabelledTask(sentence.substr(colon + 2));
        if (labelled && nameEnd(sentence.substr(colon + 2)) > 0) return labelled;
    }
    return unlabelledTask(sentence);
}

namespace {

// "The audit call is on 20 March and Aleksandra will lead it": the thing a statement before a task is about,
// with where or when it is ("the audit call on 20 March"), for the "it" of the task; nothing for a statement
// of another shape.
std::u16string namedThing(std::u16string_view statement) {
    const std::u16string lower = folded(statement);
    if (!lower.starts_with(u"the ")) return {};
    for (const std::u16string_view be : {u" is ", u" was ", u" will be "}) {
        const std::size_t at = lower.find(be);
        if (at == std::u16string::npos) continue;
        std::u16string thing = u"the " + std::u16string(statement.substr(4, at - 4));
        const std::u16string_view after = std::u16string_view(lower).substr(at + be.size());
        if (after.starts_with(u"on ") || after.starts_with(u"at ") || after.starts_with(u"in ")) {
            thing += u" " + std::u16string(statement.substr(at + be.size()));
        }
        return thing;
    }
    return {};
}

// `what` with its "it" as `thing`; as it was when it has no "it" or there is no thing.
void nameIt(std::u16string& what, std::u16string_view thing) {
    if (thing.empty()) return;
    for (std::size_t at = what.find(u"it"); at != std::u16string::npos; at = what.find(u"it", at + 2)) {
        const bool starts = at == 0 || what[at - 1] == u' ';
        const bool ends = at + 2 == what.size() || u_isalnum(what[at + 2]) == 0;
        if (starts && ends) {
            what.replace(at, 2, thing);
            return;
        }
    }
}

// "We also need the cost figures, which Lucy said she'd have ready by 17 May": the thing before the ", which"
// at `which` is what its owner is to do something with ("have the cost figures ready by 17 May").
std::optional<OwnedTask> relativeTask(std::u16string_view sentence, std::size_t which) {
    const std::u16string lower = folded(sentence);
    if (which == std::u16string::npos) return std::nullopt;
    const std::u16string_view after = sentence.substr(which + 8);
    const std::size_t named = nameEnd(after);
    if (named == 0) return std::nullopt;
    std::u16string_view rest = std::u16string_view(lower).substr(which + 8 + named);
    static constexpr std::u16string_view kTakesOn[] = {
        u" said she'd ", u" said he'd ", u" said they'd ", u" said she would ", u" said he would ", u" said they would ",
        u" said she will ", u" said he will ", u" said they will ", u" will ", u"'ll ", u" is going to ", u" has offered to "};
    const auto takes = std::ranges::find_if(kTakesOn, [&](std::u16string_view t) { return rest.starts_with(t); });
    if (takes == std::end(kTakesOn)) return std::nullopt;
    std::u16string_view done = sentence.substr(which + 8 + named + takes->size());
    // The clause ends at its comma: "..., which Dana will write by the 12th, and the photos, ...".
    done = done.substr(0, done.find(u", "));
    while (!done.empty() && (done.back() == u'.' || done.back() == u'!' || done.back() == u' ')) done.remove_suffix(1);
    // The thing from its determiner, with what it is of or for: "the updated cost figures for the board pack".
    const std::u16string_view before = sentence.substr(0, which);
    const std::u16string lowerBefore = u" " + folded(before);
    const auto determinerBefore = [&](std::size_t end) {
        std::size_t found = std::u16string::npos;
        for (const std::u16string_view determiner : {u" the ", u" a ", u" an ", u" our ", u" your ", u" their ", u" some "}) {
            const std::size_t at = lowerBefore.rfind(determiner, end);
            if (at != std::u16string::npos && (found == std::u16string::npos || at > found)) found = at;
        }
        return found;
    };
    std::size_t from = determinerBefore(lowerBefore.size());
    while (from != std::u16string::npos && from > 0) {
        const std::u16string_view head = std::u16string_view(lowerBefore).substr(0, from);
        const bool ofSomething = std::ranges::any_of(std::initializer_list<std::u16string_view>{u" for", u" of", u" in", u" on", u" with"},
                                                     [&](std::u16string_view p) { return head.ends_with(p); });
        const std::size_t earlier = ofSomething ? determinerBefore(from - 1) : std::u16string::npos;
        if (earlier == std::u16string::npos) break;
        from = earlier;
    }
    const std::size_t verbEnd = done.find(u' ');
    if (from == std::u16string::npos || done.empty()) return std::nullopt;
    // "the hall, which Tom will love": a feeling or a state is no task.
    static constexpr std::u16string_view kNoTask[] = {u"love", u"like", u"enjoy", u"hate", u"prefer", u"appreciate", u"know",
                                                      u"remember", u"understand", u"want", u"need", u"be", u"find", u"think"};
    const std::u16string verb = folded(done.substr(0, verbEnd == std::u16string_view::npos ? done.size() : verbEnd));
    if (std::ranges::find(kNoTask, verb) != std::end(kNoTask)) return std::nullopt;
    const std::u16string thing(before.substr(from));
    // "look at": the thing goes after the verb's preposition.
    std::size_t cut = verbEnd == std::u16string_view::npos ? done.size() : verbEnd;
    for (const std::u16string_view preposition : {u" at", u" over", u" into", u" through", u" after", u" to"}) {
        const std::u16string_view rest = done.substr(cut);
        if (rest == preposition) cut = done.size();
    }
    std::u16string what(done.substr(0, cut));
    what += u" " + thing;
    if (cut < done.size()) what += std::u16string(done.substr(cut));
    return OwnedTask{std::u16string(after.substr(0, named)), std::move(what), false};
}

}  // namespace

std::vector<OwnedTask> ownedTasks(std::u16string_view sentence) {
    std::vector<OwnedTask> tasks;
    const std::u16string lower = folded(sentence);
    std::size_t start = 0;
    std::u16string thing;
    for (std::size_t at = 0; at < lower.size(); ++at) {
        for (const std::u16string_view joint : {u", and ", u" and ", u"; ", u", "}) {
            if (!std::u16string_view(lower).substr(at).starts_with(joint)) continue;
            // "Ben and Carla will interview": two who share the task.
            if (const std::u16string_view before = sentence.substr(start, at - start); nameEnd(before) == before.size()) break;
            // A joint splits only where a task of someone else's follows it.
            const std::u16string_view after = sentence.substr(at + joint.size());
            const std::optional<OwnedTask> next = ownedTask(after);
            // "...(Lena, by 5 February); add an alert ... (Sam)": each action names its owner after it.
            const bool bracketed = joint == u"; " && next && bracketedOwner(sentence.substr(start, at - start));
            // "..., and I'll sort the keys" closes a run of tasks with the writer's own.
            const bool ownLast = joint == u", and " && next && next->who == u"Me";
            if (!bracketed && !ownLast && (!next || next->who == u"Me" || nameEnd(after) == 0)) break;
            if (auto task = ownedTask(sentence.substr(start, at - start))) {
                nameIt(task->what, thing);
                tasks.push_back(std::move(*task));
                thing.clear();
            } else {
                thing = namedThing(sentence.substr(start, at - start));
            }
            start = at + joint.size();
            at = start;
            break;
        }
    }
    if (auto task = ownedTask(sentence.substr(start))) {
        nameIt(task->what, thing);
        tasks.push_back(std::move(*task));
    }
    // Each ", which" may hand out a task of its own: "a press release, which Dana will write, and the photos,
    // which Leo will take".
    for (std::size_t which = lower.find(u", which "); tasks.empty() && which != std::u16string::npos; which = lower.find(u", which ", which + 1)) {
        if (auto task = relativeTask(sentence, which)) {
            std::vector<OwnedTask> handed{std::move(*task)};
            for (std::size_t next = lower.find(u", which ", which + 1); next != std::u16string::npos; next = lower.find(u", which ", next + 1)) {
                if (auto more = relativeTask(sentence, next)) handed.push_back(std::move(*more));
            }
            tasks = std::move(handed);
        }
    }
    return tasks;
}

std::u16string taskPoint(const OwnedTask& task) {
    return task.who + u": " + task.what;
}

}  // namespace penloom::platform::rephraser::local
