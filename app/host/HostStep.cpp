// One step of a penloom-host script.
#include "app/host/HostStep.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/penloom_host/PLEnumerations.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

namespace {

using namespace penloom::platform::penloom_host;

enum class Argument { count, state, suggestion };

// The arguments a script gives for each host call; sessions come from the
// suggestion named, or are the latest one.
const std::map<std::string_view, std::vector<Argument>>& hostCalls() {
    // Built once, on the first call. Each selector constant maps to the argument kinds it takes,
    // in order, and an empty list means the call takes no arguments. parseHostStep uses the list's
    // size to check the argument count and each entry to check the matching argument.
    static const std::map<std::string_view, std::vector<Argument>> calls = {
        {kNotifyHostIsReady, {}},
        {kInputWarningDidDismiss, {}},
        {kHostDidAddRemoteView, {}},
        {kPopoverDidDetach, {}},
        {kPopoverDidCloseTransiently, {}},
        {kSetRemainingUndoCount, {Argument::count}},
        {kSetRemainingRedoCount, {Argument::count}},
        {kProofreadingSessionWithUUIDUpdateState, {Argument::state, Argument::suggestion}},
        {kProofreadingSessionWithUUIDShowDetails, {Argument::suggestion}},
        {kTextSystemWillBeginEditingDuringSessionWithUUID, {}},
    };
    return calls;
}

// Accepts only unsigned decimal text of 1 to 18 digits. The length cap keeps every accepted value
// below 10^18, so the std::stoll and std::stoull calls that follow it never go out of range. A
// sign, a space or an empty string is rejected.
bool allDigits(std::string_view text) {
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void check(Argument kind, const std::string& value, std::string_view selector) {
    switch (kind) {
        case Argument::count:
            if (allDigits(value)) return;
            break;
        case Argument::state:
            // A state is one character from '0' to '3'. So "2" passes, while "4" and "02" fail.
            if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return;
            break;
        case Argument::suggestion:
            // A suggestion is '#' followed by digits. "#12" passes, while "#" and "12" fail.
            if (value.size() > 1 && value[0] == '#' && allDigits(std::string_view(value).substr(1))) return;
            break;
    }
    // Every argument kind that fails its test breaks out of the switch and ends here, naming the
    // selector and the value.
    throw std::invalid_argument(fmt::format("step \"host {}\": unexpected argument \"{}\"", selector, value));
}

// A node's name and what follows it. The name is "#N" (the node printed with
// that number), or a label with an optional "KIND:" before it; a
// double-quoted label may hold spaces, otherwise the label is the first word
// when a rest follows, else the whole line.
struct NamedNode {
    // Empty unless the name began with one of the known kinds and a colon.
    std::string kind;
    std::string label;
    // Zero means the node was named by label, since nameAndRest rejects "#0".
    std::uint64_t id = 0;
    // The text after the name, without its leading spaces. It is empty when nothing follows.
    std::string rest;
};

// With restFollows false, an unquoted label takes the whole trimmed line, spaces included: "tap
// Save as" gives the label "Save as". With it true, only the first word is the label: "type Name
// hello world" gives the label "Name" and the rest "hello world".
NamedNode nameAndRest(std::string_view line, std::string_view verb, bool restFollows = false) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the {} step names a node of the panel", verb));
    }
    line.remove_prefix(start);
    NamedNode named;
    // Returns what follows position end, without its leading spaces, or an empty string when only
    // spaces remain.
    auto restAfter = [&](std::size_t end) {
        std::string_view rest = line.substr(end);
        const auto restStart = rest.find_first_not_of(' ');
        return restStart == std::string_view::npos ? std::string() : std::string(rest.substr(restStart));
    };
    if (line.front() == '#') {
        // The std::min turns "no space found" into the line's end, so "#7" alone is read in full.
        const auto end = std::min(line.find(' '), line.size());
        const std::string_view digits = line.substr(1, end - 1);
        // "#" alone yields empty digits and fails allDigits. A leading zero ("#0", "#07") is
        // refused so that each node number has one spelling.
        if (!allDigits(digits) || digits.front() == '0') {
            throw std::invalid_argument(fmt::format("the {} step's node number \"{}\" is not a number",
                                                    verb, line.substr(0, end)));
        }
        named.id = std::stoull(std::string(digits));
        named.rest = restAfter(end);
        return named;
    }
    // A colon only marks a kind when the text before it is one of hostStepNodeKinds. "button:OK"
    // gives the kind "button" and the label "OK", while "Time: 5" stays a plain label.
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        const auto& kinds = hostStepNodeKinds();
        if (std::find(kinds.begin(), kinds.end(), line.substr(0, colon)) != kinds.end()) {
            named.kind = std::string(line.substr(0, colon));
            line.remove_prefix(colon + 1);
            // The check here ensures the label after the kind is neither empty nor space-led,
            // which is why front() below is called on text that is not empty.
            if (line.empty() || line.front() == ' ') {
                throw std::invalid_argument(fmt::format("the {} step's label after \"{}:\" is empty", verb,
                                                        named.kind));
            }
        }
    }
    if (line.front() != '"') {
        // The line starts with a non-space, so end is never npos and only trailing spaces are cut.
        const auto end = line.find_last_not_of(' ');
        line = line.substr(0, end + 1);
        const auto split = restFollows ? line.find(' ') : std::string_view::npos;
        named.label = std::string(line.substr(0, split));
        if (split != std::string_view::npos) named.rest = restAfter(split);
        return named;
    }
    // There is no escaping inside the quotes: the first '"' after the opening one closes the
    // label.
    const auto close = line.find('"', 1);
    if (close == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the {} step's quoted label is not closed", verb));
    }
    if (close == 1) throw std::invalid_argument(fmt::format("the {} step's label is empty", verb));
    // `"Save" x` gives the label Save and the rest "x". `"Save"x` is refused.
    if (close + 1 < line.size() && line[close + 1] != ' ') {
        throw std::invalid_argument(fmt::format("the {} step's quoted label runs into the next word", verb));
    }
    named.label = std::string(line.substr(1, close - 1));
    named.rest = restAfter(close + 1);
    return named;
}

// A tile's number as the strip prints it, from 1.
std::int64_t tileNumber(std::string_view word, std::string_view verb) {
    // Tiles count from 1, so "0" and "01" are refused, just as node numbers are.
    if (!allDigits(word) || word.front() == '0') {
        throw std::invalid_argument(fmt::format("the {} step names a tile by its number in the strip, not \"{}\"",
                                                verb, word));
    }
    return std::stoll(std::string(word));
}

// The words of a tile step after its verb: an optional "#N" naming the
// strip's node, then the tiles (and, for a menu, the entry).
std::vector<std::string> quotedWords(std::istream& words) {
    std::vector<std::string> all;
    // std::quoted strips the double quotes around a word and keeps the spaces inside them, so
    // `"Share to" 2` reads as two words.
    for (std::string word; words >> std::quoted(word);) all.push_back(word);
    return all;
}

// Only "select", "open" and "menu" reach this function. Any verb other than the first two is read
// as a menu step.
HostStep tileStep(std::string_view verb, std::vector<std::string> words) {
    HostStep step;
    std::size_t at = 0;
    // The size check keeps a lone "#" from being taken as a strip number. It then reaches
    // tileNumber as a tile and is refused there.
    if (!words.empty() && words.front().size() > 1 && words.front().front() == '#') {
        const std::string_view digits = std::string_view(words.front()).substr(1);
        if (!allDigits(digits) || digits.front() == '0') {
            throw std::invalid_argument(fmt::format("the {} step's node number \"{}\" is not a number", verb,
                                                    words.front()));
        }
        step.nodeId = std::stoull(std::string(digits));
        at = 1;
    }
    if (verb == "select") {
        step.kind = HostStep::Kind::selectTiles;
        // Every word after the optional strip number must be a tile number. "select #4 1 3" gives
        // nodeId 4 and tiles {1, 3}.
        for (; at < words.size(); ++at) step.tiles.push_back(tileNumber(words[at], verb));
        if (step.tiles.empty()) throw std::invalid_argument("the select step is \"select [#STRIP] TILE...\"");
        return step;
    }
    if (verb == "open") {
        step.kind = HostStep::Kind::openTile;
        if (words.size() != at + 1) throw std::invalid_argument("the open step is \"open [#STRIP] TILE\"");
        step.tiles.push_back(tileNumber(words[at], verb));
        return step;
    }
    step.kind = HostStep::Kind::tileMenu;
    // A menu step has one tile, then one or two entry words. "menu #3 2 Share Mail" gives nodeId
    // 3, tiles {2} and menuPath {"Share", "Mail"}.
    if (words.size() < at + 2 || words.size() > at + 3) {
        throw std::invalid_argument("the menu step is \"menu [#STRIP] TILE ENTRY [SUBMENU ENTRY]\"");
    }
    step.tiles.push_back(tileNumber(words[at], verb));
    step.menuPath.assign(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end());
    return step;
}

// "accept N" and "reject N" are the host calls a person's click on a marked
// suggestion makes.
HostStep reviewStep(std::string_view verb, std::istream& words) {
    std::string number;
    std::string rest;
    words >> number;
    // "accept 4" and "accept #4" read the same. The '#' is added back below to form the suggestion
    // argument.
    if (!number.empty() && number.front() == '#') number.erase(0, 1);
    // allDigits fails on empty text first, so front() is only called on a non-empty number. Any
    // further word makes the step invalid.
    if (!allDigits(number) || number.front() == '0' || (words >> rest)) {
        throw std::invalid_argument(fmt::format("the {} step is \"{} N\", N the suggestion's number", verb, verb));
    }
    HostStep step;
    step.kind = HostStep::Kind::hostCall;
    step.selector = kProofreadingSessionWithUUIDUpdateState;
    // The suggestion state is sent as its integer value in text, the same form a "host" step with
    // a state argument carries.
    const auto state = verb == "accept" ? PLTextSuggestionState::accepted : PLTextSuggestionState::rejected;
    step.arguments = {std::to_string(static_cast<std::int64_t>(state)), "#" + number};
    return step;
}

// A node named "#N" leaves the label and kind empty and sets only nodeId. A labelled node leaves
// nodeId at 0.
void setNode(HostStep& step, NamedNode named) {
    step.label = std::move(named.label);
    step.nodeKind = std::move(named.kind);
    step.nodeId = named.id;
}

}  // namespace

// These are the kinds a script may put before a colon in a node name. nameAndRest checks the
// prefix against this list.
const std::vector<std::string_view>& hostStepNodeKinds() {
    static const std::vector<std::string_view> kinds = {"button", "text",   "image",        "toggle", "textField",
                                                        "field",  "picker", "platformView", "menu",   "section"};
    return kinds;
}

// Pairs of the key name a script writes and the text the key step stores. For example, "Up" is
// stored as "upArrow".
const std::vector<std::pair<std::string_view, std::string_view>>& hostStepKeys() {
    static const std::vector<std::pair<std::string_view, std::string_view>> keys = {
        {"Return", "return"},  {"Escape", "escape"},  {"Space", "space"},       {"Delete", "delete"},
        {"Up", "upArrow"},     {"Down", "downArrow"}, {"Left", "leftArrow"},    {"Right", "rightArrow"},
    };
    return keys;
}

// Used only to list the known verbs in the error for an unknown step.
const std::vector<std::string_view>& hostStepVerbs() {
    static const std::vector<std::string_view> verbs = {
        "panel",  "tap",   "type",   "submit", "pick",   "press",  "key",  "wait",  "import", "photos",
        "select", "open",  "menu",   "accept", "reject", "undo", "redo",  "alert",  "host",
        "close",
    };
    return verbs;
}

// Dispatches on the first word. A malformed step throws std::invalid_argument with a message
// giving the step's expected form, and nothing is returned for it.
HostStep parseHostStep(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    HostStep step;
    if (verb == "wait") {
        std::string what;
        std::string limit;
        std::string rest;
        words >> what;
        if (what == "panel") {
            std::string text;
            std::getline(words >> std::ws, text);
            // One pair of surrounding quotes is removed, so `wait panel "Done"` waits for Done. A
            // lone '"' is kept as the text.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
            if (text.empty()) throw std::invalid_argument("the wait panel step is \"wait panel TEXT\"");
            step.kind = HostStep::Kind::waitPanel;
            step.text = std::move(text);
            step.timeLimit = kDefaultDoneTimeLimit;
            return step;
        }
        // "wait idle" takes no limit. "wait done" takes an optional whole number of seconds above
        // zero: "wait done 30" waits up to 30 s, "wait done 0" is refused, and a bare "wait done"
        // uses kDefaultDoneTimeLimit.
        const bool limited = static_cast<bool>(words >> limit);
        const bool valid = (what == "idle" && !limited) ||
                           (what == "done" && (!limited || (allDigits(limit) && std::stoll(limit) > 0)));
        if (!valid || (words >> rest)) {
            throw std::invalid_argument("the wait step is \"wait idle\", \"wait done [SECONDS]\" or \"wait panel TEXT\"");
        }
        step.kind = what == "idle" ? HostStep::Kind::waitIdle : HostStep::Kind::waitDone;
        if (what == "done") step.timeLimit = limited ? std::chrono::seconds(std::stoll(limit)) : kDefaultDoneTimeLimit;
        return step;
    }
    // The title is the rest of the line after leading spaces, so a button title may hold spaces.
    if (verb == "alert") {
        std::string title;
        std::getline(words >> std::ws, title);
        if (title.empty()) throw std::invalid_argument("the alert step names the button to press");
        step.kind = HostStep::Kind::pressAlertButton;
        step.buttonTitle = title;
        return step;
    }
    // A control that reacts to being pressed rather than tapped (a drawn
    // widget) is pressed and released in place.
    if (verb == "tap" || verb == "submit" || verb == "press") {
        std::string rest;
        // The leading spaces are kept here because nameAndRest skips them itself.
        std::getline(words, rest);
        NamedNode named = nameAndRest(rest, verb);
        if (!named.rest.empty()) throw std::invalid_argument(fmt::format("the {} step takes one name", verb));
        step.kind = verb == "tap"      ? HostStep::Kind::tap
                    : verb == "submit" ? HostStep::Kind::submit
                                       : HostStep::Kind::press;
        setNode(step, std::move(named));
        return step;
    }
    if (verb == "type" || verb == "pick") {
        std::string rest;
        std::getline(words, rest);
        NamedNode named = nameAndRest(rest, verb, true);
        // "pick ITEM" alone chooses the item of whichever menu offers it.
        const bool itemAlone = verb == "pick" && named.rest.empty();
        // "pick ITEM" must name the item by label. "pick #3" or "pick button:OK" with no option is
        // refused.
        if (itemAlone && (named.id != 0 || !named.kind.empty())) {
            throw std::invalid_argument("the pick step is \"pick NAME OPTION\" or \"pick ITEM\"");
        }
        if (named.rest.empty() && verb == "type") throw std::invalid_argument("the type step is \"type NAME TEXT\"");
        step.kind = verb == "type" ? HostStep::Kind::type : HostStep::Kind::pick;
        step.text = std::move(named.rest);
        // Only the pick option loses its surrounding quotes. Typed text is kept exactly as
        // written, quotes included.
        if (step.kind == HostStep::Kind::pick && step.text.size() > 1 && step.text.front() == '"' &&
            step.text.back() == '"') {
            step.text = step.text.substr(1, step.text.size() - 2);
        }
        setNode(step, std::move(named));
        return step;
    }
    if (verb == "key") {
        std::string name;
        std::string rest;
        words >> name;
        const auto& keys = hostStepKeys();
        // Key names match case-sensitively: "up" is refused and "Up" is accepted.
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == name; });
        if (key == keys.end() || (words >> rest)) {
            throw std::invalid_argument(
                "the key step is \"key NAME\" with Return, Escape, Space, Delete, Up, Down, Left or Right");
        }
        step.kind = HostStep::Kind::key;
        step.text = std::string(key->second);
        return step;
    }
    if (verb == "panel" || verb == "close") {
        std::string rest;
        if (words >> rest) throw std::invalid_argument(fmt::format("the {} step takes no arguments", verb));
        step.kind = verb == "panel" ? HostStep::Kind::showPanel : HostStep::Kind::closePanel;
        return step;
    }
    if (verb == "import" || verb == "photos") {
        // Paths with spaces are written in double quotes.
        for (std::string path; words >> std::quoted(path);) step.paths.push_back(path);
        if (step.paths.empty()) {
            throw std::invalid_argument(fmt::format("the {} step is \"{} PATH...\" or \"{} cancel\"", verb, verb, verb));
        }
        // A lone "cancel" empties the paths, and an empty list stands for cancelling the picker.
        // Because std::quoted strips the quotes, `import "cancel"` cancels too.
        if (step.paths.size() == 1 && step.paths.front() == "cancel") step.paths.clear();
        step.kind = verb == "import" ? HostStep::Kind::answerFileImporter : HostStep::Kind::answerPhotoPicker;
        return step;
    }
    if (verb == "select" || verb == "open" || verb == "menu") return tileStep(verb, quotedWords(words));
    if (verb == "accept" || verb == "reject") return reviewStep(verb, words);
    if (verb == "undo" || verb == "redo") {
        std::string rest;
        if (words >> rest) throw std::invalid_argument(fmt::format("the {} step takes no arguments", verb));
        step.kind = verb == "undo" ? HostStep::Kind::undo : HostStep::Kind::redo;
        return step;
    }
    if (verb == "host") {
        // A missing selector leaves it empty. The empty string is not in hostCalls, so it gets the
        // unknown-call error.
        words >> step.selector;
        const auto call = hostCalls().find(step.selector);
        if (call == hostCalls().end()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a call the host can send", step.selector));
        }
        for (std::string argument; words >> argument;) step.arguments.push_back(argument);
        // The count is checked before the kinds, so check never indexes past the argument list.
        if (step.arguments.size() != call->second.size()) {
            throw std::invalid_argument(fmt::format("step \"host {}\" takes {} arguments", step.selector,
                                                    call->second.size()));
        }
        for (std::size_t i = 0; i < step.arguments.size(); ++i) check(call->second[i], step.arguments[i], step.selector);
        step.kind = HostStep::Kind::hostCall;
        return step;
    }
    std::string verbs;
    // Builds the list of known verbs, each quoted and separated by ", ", for the error message.
    for (const std::string_view known : hostStepVerbs()) verbs += fmt::format("{}\"{}\"", verbs.empty() ? "" : ", ", known);
    throw std::invalid_argument(fmt::format("unknown step \"{}\"; the steps are {} (see --help)", line, verbs));
}

}  // namespace penloom::host
