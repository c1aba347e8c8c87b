// One step of a penloom-host script.
#include "app/host/HostStep.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

namespace {

using namespace penloom::platform::penloom_host;

enum class Argument { count, state, suggestion };

// The arguments a script gives for each host call; sessions come from the
// suggestion named, or are the latest one.
const std::map<std::string_view, std::vector<Argument>>& hostCalls() {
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

bool allDigits(std::string_view text) {
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void check(Argument kind, const std::string& value, std::string_view selector) {
    switch (kind) {
        case Argument::count:
            if (allDigits(value)) return;
            break;
        case Argument::state:
            if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return;
            break;
        case Argument::suggestion:
            if (value.size() > 1 && value[0] == '#' && allDigits(std::string_view(value).substr(1))) return;
            break;
    }
    throw std::invalid_argument(fmt::format("step \"host {}\": unexpected argument \"{}\"", selector, value));
}

// A label and what follows it. A double-quoted label may hold spaces;
// otherwise the label is the first word when a rest follows, else the line.
std::pair<std::string, std::string> labelAndRest(std::string_view line, std::string_view verb,
                                                 bool restFollows = false) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the {} step names a node of the panel", verb));
    }
    line.remove_prefix(start);
    if (line.front() != '"') {
        const auto end = line.find_last_not_of(' ');
        line = line.substr(0, end + 1);
        const auto split = restFollows ? line.find(' ') : std::string_view::npos;
        if (split == std::string_view::npos) return {std::string(line), {}};
        return {std::string(line.substr(0, split)), std::string(line.substr(line.find_first_not_of(' ', split)))};
    }
    const auto close = line.find('"', 1);
    if (close == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the {} step's quoted label is not closed", verb));
    }
    if (close == 1) throw std::invalid_argument(fmt::format("the {} step's label is empty", verb));
    std::string_view rest = line.substr(close + 1);
    if (!rest.empty() && rest.front() != ' ') {
        throw std::invalid_argument(fmt::format("the {} step's quoted label runs into the next word", verb));
    }
    const auto restStart = rest.find_first_not_of(' ');
    rest = restStart == std::string_view::npos ? std::string_view() : rest.substr(restStart);
    return {std::string(line.substr(1, close - 1)), std::string(rest)};
}

}  // namespace

const std::vector<std::pair<std::string_view, std::string_view>>& hostStepKeys() {
    static const std::vector<std::pair<std::string_view, std::string_view>> keys = {
        {"Return", "return"}, {"Escape", "escape"},   {"Space", "space"},      {"Up", "upArrow"},
        {"Down", "downArrow"}, {"Left", "leftArrow"}, {"Right", "rightArrow"},
    };
    return keys;
}

HostStep parseHostStep(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    HostStep step;
    if (verb == "wait") {
        std::string what;
        words >> what;
        std::string rest;
        if (what != "idle" || (words >> rest)) throw std::invalid_argument("the wait step is \"wait idle\"");
        step.kind = HostStep::Kind::waitIdle;
        return step;
    }
    if (verb == "alert") {
        std::string title;
        std::getline(words >> std::ws, title);
        if (title.empty()) throw std::invalid_argument("the alert step names the button to press");
        step.kind = HostStep::Kind::pressAlertButton;
        step.buttonTitle = title;
        return step;
    }
    // A menu item is picked by its own text; a control that reacts to being
    // pressed rather than tapped (a drawn widget) is pressed and released in place.
    static const std::vector<std::pair<std::string_view, HostStep::Kind>> singleLabelSteps = {
        {"tap", HostStep::Kind::tap},
        {"submit", HostStep::Kind::submit},
        {"press", HostStep::Kind::press}};
    const auto singleLabel = std::find_if(singleLabelSteps.begin(), singleLabelSteps.end(),
                                          [&](const auto& entry) { return entry.first == verb; });
    if (singleLabel != singleLabelSteps.end()) {
        std::string rest;
        std::getline(words, rest);
        auto [label, extra] = labelAndRest(rest, verb);
        if (!extra.empty()) throw std::invalid_argument(fmt::format("the {} step takes one label", verb));
        step.kind = singleLabel->second;
        step.label = std::move(label);
        return step;
    }
    if (verb == "type" || verb == "pick") {
        std::string rest;
        std::getline(words, rest);
        auto [label, text] = labelAndRest(rest, verb, true);
        // "pick ITEM" alone chooses the item of whichever menu offers it.
        if (text.empty() && verb == "type") throw std::invalid_argument("the type step is \"type LABEL TEXT\"");
        step.kind = verb == "type" ? HostStep::Kind::type : HostStep::Kind::pick;
        step.label = std::move(label);
        step.text = std::move(text);
        return step;
    }
    if (verb == "key") {
        std::string name;
        std::string rest;
        words >> name;
        const auto& keys = hostStepKeys();
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == name; });
        if (key == keys.end() || (words >> rest)) {
            throw std::invalid_argument(
                "the key step is \"key NAME\" with Return, Escape, Space, Up, Down, Left or Right");
        }
        step.kind = HostStep::Kind::key;
        step.text = std::string(key->second);
        return step;
    }
    if (verb == "panel") {
        std::string rest;
        if (words >> rest) throw std::invalid_argument("the panel step takes no arguments");
        step.kind = HostStep::Kind::showPanel;
        return step;
    }
    if (verb == "import" || verb == "photos") {
        // Paths with spaces are written in double quotes.
        for (std::string path; words >> std::quoted(path);) step.paths.push_back(path);
        const bool cancel = step.paths.size() == 1 && step.paths.front() == "cancel";
        if (step.paths.empty()) {
            throw std::invalid_argument(fmt::format("the {} step is \"{} PATH...\" or \"{} cancel\"", verb, verb, verb));
        }
        if (cancel) step.paths.clear();
        step.kind = verb == "import" ? HostStep::Kind::answerFileImporter : HostStep::Kind::answerPhotoPicker;
        return step;
    }
    if (verb == "host") {
        words >> step.selector;
        const auto call = hostCalls().find(step.selector);
        if (call == hostCalls().end()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a call the host can send", step.selector));
        }
        for (std::string argument; words >> argument;) step.arguments.push_back(argument);
        if (step.arguments.size() != call->second.size()) {
            throw std::invalid_argument(fmt::format("step \"host {}\" takes {} arguments", step.selector,
                                                    call->second.size()));
        }
        for (std::size_t i = 0; i < step.arguments.size(); ++i) check(call->second[i], step.arguments[i], step.selector);
        step.kind = HostStep::Kind::hostCall;
        return step;
    }
    throw std::invalid_argument(
        fmt::format("unknown step \"{}\"; the steps are \"host ...\", \"alert ...\", \"wait idle\", \"tap ...\", "
                    "\"type ...\", \"submit ...\", \"pick ...\", \"press ...\", \"key ...\", \"import ...\", \"photos ...\" and "
                    "\"panel\"",
                    line));
}

}  // namespace penloom::host
