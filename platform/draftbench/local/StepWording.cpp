// Listed things as steps: the verb is the one a person would use for that
// thing, or a plain "Check" where the thing alone says too little.
#include "platform/draftbench/local/StepWording.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TaskOutline.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

bool isDeterminerWord(std::string_view lower) {
    return isOneOf(lower, {"the", "a", "an", "my", "our", "your", "their", "his", "her", "its", "this", "that", "these", "those",
                           "all", "any", "each", "every", "both", "some"});
}

// Words that make a piece a sentence of its own: "the alarm code is on the fridge".
bool hasOwnVerb(const std::vector<Word>& words) {
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"is", "are", "was", "were", "will", "should", "must", "can", "can't", "won't", "don't", "doesn't",
                                    "needs", "need", "has", "have", "goes", "go", "gets", "stays", "stay", "eats", "likes", "gives"});
    });
}

// Verbs that lead a step with a bare object ("add attendees", "attach receipts"), which the
// shape of the words alone cannot tell from a thing ("price labels").
bool isStepVerb(std::string_view lower) {
    return isOneOf(lower, {"add", "attach", "choose", "enter", "submit", "pick", "select", "click", "tap", "press", "open", "close",
                           "lock", "unlock", "switch", "turn", "put", "take", "bring", "get", "check", "clean", "wipe", "empty",
                           "fill", "feed", "walk", "wash", "sign", "log", "book", "pay", "send", "print", "save", "upload",
                           "download", "confirm", "review", "update", "set", "reset", "restart", "plug", "unplug", "charge", "pack",
                           "label", "sort", "count", "record", "write", "call", "text", "email", "tell", "ask", "leave", "collect",
                           "drop", "hand", "return", "store", "stack", "fold", "hoover", "vacuum", "mop", "sweep", "dust", "tidy",
                           "cook", "bake", "heat", "boil", "cut", "chop", "mix", "stir", "serve", "order", "buy", "cancel", "make",
                           "prepare", "arrange", "move", "carry", "lift", "load", "unload", "remove", "replace", "fit", "install",
                           "test", "measure", "mark", "note", "keep", "use", "follow", "read", "find", "wait", "stop", "start",
                           "finish", "greet", "welcome", "show", "give", "offer", "share", "invite", "apply", "rinse", "dry",
                           "hang", "fix", "refill", "restock", "lay", "light", "water", "top", "change"});
}

// A short noun phrase with no number in it: "back door", "the tea urn", "price labels".
bool isPlainThing(const std::vector<Word>& words) {
    if (words.empty() || words.size() > 4 || hasOwnVerb(words) || isStepVerb(words[0].lower)) return false;
    // "he hides under the bed": a pronoun opens a sentence of its own, whatever verb follows.
    if (isOneOf(words[0].lower, {"he", "she", "it", "they", "we", "i", "you"})) return false;
    return std::none_of(words.begin(), words.end(), [](const Word& word) {
        // "one pouch in the morning", "fresh water daily": an amount or a time makes it a step of its own, not a thing.
        return hasDigit(word.text) || isOneOf(word.lower, {"no", "not", "only", "never", "if", "when", "before", "after", "by", "at",
                                                           "and", "or", "then", "once", "twice", "every", "until", "one", "two",
                                                           "three", "half", "daily", "weekly", "nightly", "morning", "evening",
                                                           "afternoon", "night", "day", "week", "tonight", "today", "tomorrow"});
    });
}

// "VPN", "PIN": capitals that name a thing, not someone.
bool isAcronym(std::string_view word) {
    return word.size() > 1 && std::none_of(word.begin(), word.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; });
}

// "the tea urn" stays; "tea urn" and "VPN" take "the"; "Derek's keys" stays.
std::string withDeterminer(const std::string& thing) {
    const std::vector<Word> words = wordsOf(thing, 1);
    if (words.empty() || isDeterminerWord(words[0].lower) || (startsUpper(words[0].text) && !isAcronym(words[0].text))) return thing;
    return "the " + thing;
}

// Things a person switches on and off.
bool isSwitched(std::string_view lower) {
    return isOneOf(lower, {"lights", "light", "heating", "heater", "heaters", "oven", "ovens", "hob", "cooker", "computers",
                           "computer", "screens", "screen", "tv", "television", "music", "radio", "fans", "fan", "conditioning",
                           "machine", "kettle", "urn", "projector", "printer", "printers", "fryer", "fryers", "grill", "iron"});
}

bool isShut(std::string_view lower) {
    return isOneOf(lower, {"door", "doors", "window", "windows", "gate", "gates", "shutters", "shutter", "skylight", "skylights"});
}

}  // namespace

std::string stepWorded(const std::string& piece, std::string_view task) {
    const std::vector<Word> words = wordsOf(piece, 20);
    if (words.empty()) return piece;
    const auto offset = [&](std::size_t k) { return static_cast<std::size_t>(words[k].text.data() - piece.data()); };
    const auto thingBefore = [&](std::size_t k) {
        const std::vector<Word> thing(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(k));
        return isPlainThing(thing) && !startsUpper(words[0].text) && !opensOnVerb(piece.substr(0, offset(k) - 1));
    };
    // "heating off", "tea urn on at 9", "bins out Thursday night": the thing and where it is to be.
    for (std::size_t k = 1; k < words.size() && k <= 4; ++k) {
        if (!isOneOf(words[k].lower, {"off", "on", "out"})) continue;
        const bool ends = k + 1 == words.size() || isOneOf(words[k + 1].lower, {"at", "by", "before", "after", "when", "every", "each",
                                                                               "tonight", "overnight", "first", "last"}) ||
                          isWeekday(words[k + 1].lower) || hasDigit(words[k + 1].text);
        // "bins on Tuesday" says when, not that the bins are switched on.
        if (!ends || !thingBefore(k) || (words[k].lower != "out" && !isSwitched(words[k - 1].lower))) break;
        const std::string verb = words[k].lower == "out" && !isSwitched(words[k - 1].lower) ? "Put " : "Turn ";
        return verb + withDeterminer(piece.substr(0, offset(k) - 1)) + piece.substr(offset(k) - 1);
    }
    // "plates at the back", "tablet in the little door": loading or packing, a thing and where it goes.
    if (hasAnyWord(task, 40, {"load", "loading", "pack", "packing", "stack", "stacking", "store", "storing", "fill", "filling", "arrange",
                              "arranging", "lay", "laying"})) {
        for (std::size_t k = 1; k < words.size() && k <= 3; ++k) {
            if (!isOneOf(words[k].lower, {"at", "on", "in", "into", "under", "behind", "inside", "by", "next", "upside", "facing"})) continue;
            if (k + 1 == words.size() || !thingBefore(k)) break;
            return "Put " + withDeterminer(piece.substr(0, offset(k) - 1)) + piece.substr(offset(k) - 1);
        }
    }
    // "float from Margaret", "key in the lockbox": the thing and whom it comes from or where it is kept.
    // A verb is seldom followed by "from" and a name, so "float" here is a thing.
    for (std::size_t k = 1; k < words.size() && k <= 4; ++k) {
        const bool from = words[k].lower == "from";
        if (!from && !isOneOf(words[k].lower, {"in", "on", "under", "behind", "inside"})) continue;
        if (k + 1 == words.size() || !thingBefore(k)) break;
        // "on Tuesday", "in May": a time, not where the thing is kept.
        if (!from && (isWeekday(words[k + 1].lower) || hasDigit(words[k + 1].text))) break;
        if (opensOnVerb(piece) && !(from && startsUpper(words[k + 1].text))) break;
        const std::string named = withDeterminer(piece.substr(0, offset(k) - 1));
        if (from) return "Get " + named + piece.substr(offset(k) - 1);
        return capitalised(named) + " " + std::string(agreeing(named, "is", "are")) + piece.substr(offset(k) - 1);
    }
    // "using the Rooms app": the gerund as the verb it is.
    if (words.size() >= 2 && words[0].lower.ends_with("ing") && baseVerb(words[0].lower) != words[0].lower &&
        (isDeterminerWord(words[1].lower) || startsUpper(words[1].text)))
        return capitalised(baseVerb(words[0].lower)) + piece.substr(offset(0) + words[0].text.size());
    if (opensOnVerb(piece)) return piece;
    // "hose is behind the shed": the thing a sentence is about takes its article.
    if (words.size() >= 3 && isOneOf(words[1].lower, {"is", "are"}) && !startsUpper(words[0].text) && !isDeterminerWord(words[0].lower) &&
        !isOneOf(words[0].lower, {"it", "this", "that", "there", "here", "what", "which", "who", "everything", "nothing", "everyone"}) &&
        !hasDigit(words[0].text))
        return capitalised(withDeterminer(piece));
    // A thing alone: what the task does with it.
    // "keys back to Sunita" says where they go: it is no thing alone; "VPN" is a thing, "Derek" someone.
    const bool placed = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return (startsUpper(word.text) && !isAcronym(word.text)) || isOneOf(word.lower, {"to", "from", "in", "on", "at", "for", "with", "by", "into",
                                                                             "onto", "up", "down", "off", "out", "over", "of"});
    });
    // "tomatoes every evening" when watering: what the task's own verb does, and when.
    if (!hasOwnVerb(words) && !startsUpper(words[0].text) && !hasDigit(words[0].text) &&
        !isOneOf(words[0].lower, {"no", "not", "never", "only", "max", "maximum", "min", "once", "twice", "every", "daily"})) {
        for (const auto& [verb, doing] : {std::pair<std::string_view, std::string_view>{"water", "watering"}, {"clean", "cleaning"},
                                          {"wash", "washing"}, {"dust", "dusting"}, {"polish", "polishing"}, {"prune", "pruning"}}) {
            if (hasAnyWord(task, 40, {verb, doing})) return capitalised(std::string(verb)) + " " + withDeterminer(piece);
        }
    }
    if (!isPlainThing(words) || placed) return piece;
    const std::string lowerTask = lowerAscii(task);
    // "How to set up a new laptop: accounts, VPN, printer": each part gets the task's own verb.
    for (const auto& [doing, verb] : {std::pair<std::string_view, std::string_view>{"set up", "Set up "}, {"setting up", "Set up "},
                                      {"prepare", "Prepare "}, {"preparing", "Prepare "}, {"clean", "Clean "}, {"cleaning", "Clean "},
                                      {"install", "Install "}, {"installing", "Install "}}) {
        if (std::string(" " + lowerTask + " ").find(" " + std::string(doing) + " ") != std::string::npos)
            return std::string(verb) + withDeterminer(piece);
    }
    const bool closing = hasAnyWord(lowerTask, 40, {"lock", "locking", "close", "closing", "shut", "shutting"});
    const bool opening = hasAnyWord(lowerTask, 40, {"open", "opening", "unlock", "unlocking"});
    const std::string_view last = words.back().lower;
    const std::string thing = withDeterminer(piece);
    if (closing && isShut(last)) return "Close and lock " + thing;
    if (opening && isShut(last)) return "Unlock " + thing;
    if (closing && isSwitched(last)) return "Switch off " + thing;
    if (opening && isSwitched(last)) return "Switch on " + thing;
    if (last == "alarm" && (closing || opening)) return closing ? "Set " + thing : "Turn off " + thing;
    // Going round a place to open or close it is checking each thing; elsewhere the thing alone says too little to guess.
    return closing || opening ? "Check " + thing : piece;
}

bool readsAsStep(const std::string& piece, std::string_view task) {
    const std::vector<Word> words = wordsOf(piece, 4);
    if (words.empty()) return false;
    // "don't give him milk", "no wooden spoons": what not to do is a step as much as what to do.
    if (isOneOf(words[0].lower, {"no", "don't", "never", "dont", "avoid"})) return true;
    if (isOneOf(words[0].lower, {"i", "i'm", "i've", "my", "it's", "we", "we're", "our"})) return false;
    std::string worded = stepWorded(piece, task);
    if (worded != piece) worded = lowerAscii(worded.substr(0, 1)) + worded.substr(1);
    return isStepVerb(words[0].lower) || opensOnVerb(worded);
}

}  // namespace penloom::platform::draftbench::local
