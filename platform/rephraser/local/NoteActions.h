// Notes hand out actions in shorthand: "Kwabena to book them for 25 March",
// "Action: Carla to send the poster". A tone that writes the notes as prose
// says who will do it.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` with each action handed to someone by name ("Priya to send",
// "Ana and Tom to check") written "Priya will send". An action opens the
// sentence (after a list marker or a short label) or a clause after a comma,
// semicolon or dash; anything else is left as it is.
std::u16string withNoteActionsWritten(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
