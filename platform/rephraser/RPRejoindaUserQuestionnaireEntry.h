// One question of a reply questionnaire: the question, its answer options (an
// ordered set, normally texts) and, in a filled questionnaire, the option the
// user chose.
#pragma once

#include <optional>
#include <string>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::rephraser {

class RPRejoindaUserQuestionnaireEntry {
public:
    // initWithAnswerOptions:question:selectedOption:defaultOption:. Repeated
    // options are kept once, at their first position.
    RPRejoindaUserQuestionnaireEntry(basalis::PlainList answerOptions, std::optional<std::string> question,
                                     std::optional<std::string> selectedOption = std::nullopt,
                                     std::optional<std::string> defaultOption = std::nullopt);

    const std::optional<std::string>& question() const { return question_; }
    const basalis::PlainList& answerOptions() const { return answerOptions_; }
    const std::optional<std::string>& selectedOption() const { return selectedOption_; }
    const std::optional<std::string>& defaultOption() const { return defaultOption_; }

    bool operator==(const RPRejoindaUserQuestionnaireEntry&) const = default;

private:
    basalis::PlainList answerOptions_;
    std::optional<std::string> question_;
    std::optional<std::string> selectedOption_;
    std::optional<std::string> defaultOption_;
};

}  // namespace penloom::platform::rephraser
