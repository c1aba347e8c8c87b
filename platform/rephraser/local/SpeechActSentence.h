// The sentence an own instruction asks for by naming what it is to do rather
// than quoting it: "add a sentence thanking Elena for the usability
// sessions", "add a line asking people to reply by Friday", "add a sentence
// asking if Tariq wants to see a fado show".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// The sentence for `act` ("thanking Elena for the sessions", "asking everyone
// to reply by Friday", "reminding people to bring ID", "apologising for the
// delay", "congratulating Sam on the award"), said to the reader when the
// greeting of `text` names the one it is about; nothing when `act` opens with
// no act this knows.
std::optional<std::u16string> speechActSentence(std::u16string_view act, std::u16string_view text);

}  // namespace penloom::platform::rephraser::local
