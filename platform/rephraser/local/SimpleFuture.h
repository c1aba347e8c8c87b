// The plain future a concise text prefers to the progressive one: "will be
// carrying out the work" is "will carry out the work".
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` with "will be", "will not be" and "won't be" before a verb's
// "-ing" form said as the plain future of that verb, where the word lists
// know its base form. An "-ing" word that describes ("will be interesting")
// or ends the clause ("the theme will be gardening.") stays.
std::u16string withSimpleFuture(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
