// One question of the reply questionnaire with the user's answer to it. The
// answer rows write the answer; the questionnaire model reads `selectedAnswer`
// (and regenerates the reply when it changes); `answerFormat` picks the row.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/basalis/Uuid.h"
#include "platform/changewatch/Observed.h"
#include "platform/rephraser/RPRejoindaUserQuestionnaireEntry.h"
#include "rejoinda/QuestionnaireAnswerFormat.h"

namespace penloom {

class QuestionnaireEntry {
public:
    explicit QuestionnaireEntry(platform::rephraser::RPRejoindaUserQuestionnaireEntry entry);
    QuestionnaireEntry(const QuestionnaireEntry&) = delete;
    QuestionnaireEntry& operator=(const QuestionnaireEntry&) = delete;

    // Identity in lists.
    const platform::basalis::Uuid id;
    // The client's question and options.
    const platform::rephraser::RPRejoindaUserQuestionnaireEntry entry;
    // The answer in force; none means unanswered.
    platform::changewatch::Observed<std::optional<std::string>> selectedAnswer;
    // The row's own record of the chosen item: an option's position or a picker tag.
    platform::changewatch::Observed<std::optional<std::int64_t>> selectedIndex;
    // The answer format rule's limit, in user-perceived characters.
    const int maxStringLength = 10;

    // The answer the user typed.
    const std::optional<std::string>& userCreatedAnswer() const { return userCreatedAnswer_.get(); }
    // Stores the typed answer and makes it the answer in force, also when it is
    // unchanged (so it wins back over an answer another row chose meanwhile).
    void setUserCreatedAnswer(std::optional<std::string> answer);

    // Computed at each call from the flag and the options.
    QuestionnaireAnswerFormat answerFormat() const;

private:
    platform::changewatch::Observed<std::optional<std::string>> userCreatedAnswer_;
};

}  // namespace penloom
