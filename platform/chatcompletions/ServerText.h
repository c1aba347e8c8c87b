// What a model server says about a failure, made fit to leave the backend: a
// server may echo the request's Authorization header, or part of the key, in
// an error body or a stream's error event, and whatever it says goes on to the
// host and the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penloom::platform::chatcompletions {

// The most of a failure's message that is forwarded, in bytes.
inline constexpr std::size_t kLongestForwardedText = 300;

// `text` with every word that holds the key, or a run of eight or more of its
// characters, replaced by "[redacted]"; control characters become spaces, and
// the result is cut to kLongestForwardedText bytes on a character boundary.
// Time is linear in the lengths of `text` and `key`.
std::string forwardableServerText(std::string_view text, std::string_view key);

}  // namespace penloom::platform::chatcompletions
