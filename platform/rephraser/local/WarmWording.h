// What a friendly text says that a stiff or curt one leaves out: a word of
// regret before bad news, a gentle reminder, thanks for what arrived, and
// wishes said with feeling.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence`, already in friendly words, made warm where it is curt:
// "No." is "Sorry, no.", "Received." is "Got it, thanks!", bad news is
// "Unfortunately, ..." or "..., I'm afraid.", an overdue bill is "Just a
// reminder that ...", "Happy birthday." ends with "!", and a request to act
// "immediately" asks for it "as soon as you can". Any other sentence stays.
std::u16string warmedSentence(std::u16string_view sentence, bool typographicApostrophes);

// `sentence` said gently when it states what went wrong in the reader's part
// ("The figures you sent were incomplete." is "It looks like the figures you
// sent were incomplete."); nullopt when it states no such fault or is
// softened already. A text softens only its first such sentence.
std::optional<std::u16string> faultSoftened(std::u16string_view sentence);

// `sentence` with regret when it reports a mishap on the reader's side ("Your
// order is delayed." is "Sorry, your order is delayed."; "Printer on 2nd floor
// is broken." is "Sorry, the printer on 2nd floor is broken."); nullopt when it
// reports none or is softened already.
std::optional<std::u16string> mishapRegretted(std::u16string_view sentence);

// The first rule of a notice put as a reminder ("Pick-up is at 3:15pm." is
// "Just a reminder that pick-up is at 3:15pm."); nullopt when it is no plain
// statement or opens with a name.
std::optional<std::u16string> asReminder(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
