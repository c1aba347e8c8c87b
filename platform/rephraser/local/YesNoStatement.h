// The statements that answer a yes/no question whose subject is a pronoun:
// "Could you send me the slides?" gives "I can send you the slides" and
// "I can’t send you the slides". Other questions get none.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::rephraser::local {

struct YesNoStatement {
    std::string affirmative;
    std::string negative;
};

std::optional<YesNoStatement> statementsAnswering(const std::string& question);

}  // namespace penloom::platform::rephraser::local
