// A question that offers a choice: "Should we meet on Friday or Saturday?",
// "Do you need the projector, or are you bringing your own adapter?". The
// alternatives are what the reader chooses from; each comes with the
// question asked of it alone, which the reply answers with a "yes".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::rephraser::local {

struct EitherOrQuestion {
    struct Alternative {
        // As offered to the reader: "Saturday", "An aisle seat", "Keep it small".
        std::string offered;
        // As the question words it: "an aisle seat".
        std::string said;
        // The question with only this alternative in it: "Should we meet on
        // Saturday?"; for "Which do you prefer, tea or coffee?" the open
        // question "Which do you prefer?", which the alternative answers.
        std::string asked;
    };
    std::vector<Alternative> alternatives;
    // Offered as "a preference between" them: a yes or no says whether the reader minds which.
    bool preference = false;
};

// The choice `question` offers, or none when it offers no choice between
// alternatives the engine can tell apart ("A or B", "A, B or C").
std::optional<EitherOrQuestion> eitherOrIn(const std::string& question);

}  // namespace penloom::platform::rephraser::local
