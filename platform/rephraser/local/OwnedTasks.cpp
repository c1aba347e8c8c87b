// Owned tasks by their few plain sentence shapes.
#include "platform/rephraser/local/OwnedTasks.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// Words that hand the rest of a sentence to the one named before them.
constexpr std::array<std::u16string_view, 15> kHandOvers = {
    u"can you ", u"could you ", u"would you ", u"will you ", u"can u ", u"could u ", u"please ", u"pls ", u"plz ",
    u"will ", u"is going to ", u"is to ", u"to ", u"needs to ", u"should "};

// Groups that take a task as one.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kGroups = {
    {{u"everyone ", u"Everyone"}, {u"everybody ", u"Everyone"}, {u"someone ", u"Someone"}, {u"somebody ", u"Someone"},
     {u"all of you ", u"Everyone"}}};

// Words a group's task may open with before the verb.
constexpr std::array<std::u16string_view, 5> kGroupModals = {u"needs to ", u"should ", u"must ", u"has to ", u"please "};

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

// What is to be done: up to the end mark, without a closing "please" nor a
// purpose that only explains ("so they stop bugging us").
std::u16string taskText(std::u16string_view rest) {
    std::u16string what(rest);
    while (!what.empty() && (what.back() == u'.' || what.back() == u'?' || what.back() == u'!' || what.back() == u' ')) {
        what.pop_back();
    }
    std::u16string lower = folded(what);
    for (std::u16string_view purpose : {u" so they ", u" so that ", u" so we ", u" so it ", u", please", u" please"}) {
        const std::size_t at = lower.find(purpose);
        if (at != std::u16string::npos && at > 0) {
            what.resize(at);
            lower.resize(at);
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

}  // namespace

std::optional<OwnedTask> ownedTask(std::u16string_view sentence) {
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
        return task(std::u16string(group), sentence.substr(at), asked || group == u"Everyone");
    }
    for (std::u16string_view opening : kWriterOpenings) {
        if (lower.starts_with(opening)) return task(u"Me", sentence.substr(opening.size()), false);
    }
    const std::size_t end = nameEnd(sentence);
    if (end == 0) return std::nullopt;
    std::size_t at = end;
    const bool marked = at < sentence.size() && (sentence[at] == u',' || sentence[at] == u':');
    if (marked) ++at;
    while (at < sentence.size() && sentence[at] == u' ') ++at;
    const std::u16string_view rest = std::u16string_view(lower).substr(at);
    // "Lin: fix the issues" hands the item to Lin; "Ana, can you ..." asks Ana.
    if (at < sentence.size() && sentence[end] == u':' && u_islower(sentence[at]) != 0) {
        // "Hiring: the second role is approved" is a heading and a statement.
        static constexpr std::array<std::u16string_view, 10> kStatementOpenings = {
            u"the ", u"a ", u"an ", u"we ", u"our ", u"it ", u"this ", u"all ", u"no ", u"there "};
        if (std::ranges::any_of(kStatementOpenings, [&](std::u16string_view w) { return rest.starts_with(w); })) {
            return std::nullopt;
        }
        return task(std::u16string(sentence.substr(0, end)), sentence.substr(at), false);
    }
    for (std::u16string_view handOver : kHandOvers) {
        if (!rest.starts_with(handOver)) continue;
        std::size_t from = at + handOver.size();
        // "Tom, could you please update ...".
        if (std::u16string_view(lower).substr(from).starts_with(u"please ")) from += 7;
        // "Kwabena will be on holiday" is no task.
        if (std::u16string_view(lower).substr(from).starts_with(u"be ")) return std::nullopt;
        return task(std::u16string(sentence.substr(0, end)), sentence.substr(from), asks(handOver));
    }
    return std::nullopt;
}

std::vector<OwnedTask> ownedTasks(std::u16string_view sentence) {
    std::vector<OwnedTask> tasks;
    const std::u16string lower = folded(sentence);
    std::size_t start = 0;
    for (std::size_t at = 0; at < lower.size(); ++at) {
        for (const std::u16string_view joint : {u", and ", u" and ", u"; "}) {
            if (!std::u16string_view(lower).substr(at).starts_with(joint)) continue;
            // A joint splits only where a task of someone else's follows it.
            const std::u16string_view after = sentence.substr(at + joint.size());
            const std::optional<OwnedTask> next = ownedTask(after);
            if (!next || next->who == u"Me" || nameEnd(after) == 0) break;
            if (auto task = ownedTask(sentence.substr(start, at - start))) tasks.push_back(std::move(*task));
            start = at + joint.size();
            at = start;
            break;
        }
    }
    if (auto task = ownedTask(sentence.substr(start))) tasks.push_back(std::move(*task));
    return tasks;
}

std::u16string taskPoint(const OwnedTask& task) {
    return task.who + u": " + task.what;
}

}  // namespace penloom::platform::rephraser::local
