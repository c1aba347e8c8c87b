// Journals of the local stand-ins: one line appended at a time to a file in
// the user's state directory ($XDG_STATE_HOME, else ~/.local/state), under
// penloom/.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::basalis {

// A journal that would grow past this is rotated: it becomes `fileName`.1
// (replacing the one before) and a new one starts.
inline constexpr std::size_t kMaxStateJournalSize = std::size_t{8} * 1024 * 1024;

// Appends `line` to penloom/`fileName` in the state directory. Journals may
// hold user text: the directory and the file must be the user's own and are
// made the owner's only, even when they existed with wider rights; a symbolic
// link in the place of either, anything but a regular file in the journal's,
// or a journal with another hard link is refused. Returns a description of
// the failure, or nothing on success.
std::optional<std::string> appendToStateJournal(std::string_view fileName, std::string_view line);

}  // namespace penloom::platform::basalis
