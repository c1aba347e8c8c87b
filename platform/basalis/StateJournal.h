// Journals of the local stand-ins: one line appended at a time to a file in
// the user's state directory ($XDG_STATE_HOME, else ~/.local/state), under
// penloom/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::basalis {

// Appends `line` to penloom/`fileName` in the state directory. Journals hold
// user text: the directory and the file are made the owner's only, even when
// they existed with wider rights, and a symbolic link in the file's place is
// refused. Returns a description of the failure, or nothing on success.
std::optional<std::string> appendToStateJournal(std::string_view fileName, std::string_view line);

}  // namespace penloom::platform::basalis
