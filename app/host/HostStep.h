// One step of a penloom-host script: a host call to send, the button of the
// service's alert to press, a wait until the service is idle, a gesture on
// the service's panel (tap, type, submit, key, or picking an option of a
// pop-up), or printing the panel.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penloom::host {

struct HostStep {
    enum class Kind {
        hostCall,
        pressAlertButton,
        waitIdle,
        tap,
        type,
        submit,
        key,
        showPanel,
        answerFileImporter,  // the files chosen in the open file importer; none cancels it
        answerPhotoPicker,   // the photos picked in the open photo picker; none cancels it
        pick,
        press,
    };
    Kind kind = Kind::waitIdle;
    std::string selector;                // hostCall
    std::vector<std::string> arguments;  // hostCall
    std::string buttonTitle;             // pressAlertButton
    std::string label;                   // tap, type, submit, pick: what the node shows, its label or identifier
    std::string text;                    // type: the text to enter; key: the panel's name of the key; pick: the option
    std::vector<std::string> paths;      // answerFileImporter, answerPhotoPicker
};

// The names the key step takes, and the names the panel knows them by.
const std::vector<std::pair<std::string_view, std::string_view>>& hostStepKeys();

// Throws std::invalid_argument with a message for the user.
HostStep parseHostStep(std::string_view line);

}  // namespace penloom::host
