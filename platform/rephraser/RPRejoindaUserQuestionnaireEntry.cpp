// A questionnaire entry with its options kept as an ordered set.
#include "platform/rephraser/RPRejoindaUserQuestionnaireEntry.h"

#include <algorithm>

namespace penloom::platform::rephraser {

// Every field except the options is moved in before the body runs. answerOptions_ starts empty and
// is filled only by the loop below, so the stored list and the argument can differ.
RPRejoindaUserQuestionnaireEntry::RPRejoindaUserQuestionnaireEntry(basalis::PlainList answerOptions,
                                                                   std::optional<std::string> question,
                                                                   std::optional<std::string> selectedOption,
                                                                   std::optional<std::string> defaultOption)
    : question_(std::move(question)),
      selectedOption_(std::move(selectedOption)),
      defaultOption_(std::move(defaultOption)) {
    // Each option is checked by a linear search of what is already kept, so n options cost at most
    // n*(n-1)/2 comparisons. For example, options A, B, A, C are stored as A, B, C.
    for (auto& option : answerOptions) {
        if (std::find(answerOptions_.begin(), answerOptions_.end(), option) == answerOptions_.end()) {
            // Moving from the argument is sound because each element is visited once. Later
            // searches read only answerOptions_.
            answerOptions_.push_back(std::move(option));
        }
    }
}

}  // namespace penloom::platform::rephraser
