// The items a sentence lists in prose ("We need a few things: forty badges,
// two flip charts and coffee for sixty"), so a list shows them one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

struct ProseItems {
    std::u16string lead;                // what the sentence says before the items, ending with ':'
    std::vector<std::u16string> items;  // in the sentence's order, without the joining "and"
};

// The series of three or more short items that ends `sentence`, after a
// colon or after "such as" / "including" / "like"; nothing when the sentence
// holds no such series. Linear in the sentence.
std::optional<ProseItems> itemsInProse(std::u16string_view sentence);

// The actions a sentence asks for in a row ("Before you leave please lock the
// back door, switch off the coffee machine and set the alarm") or the things
// it says were agreed ("We agreed that ..., that ... and that ..."): three or
// more, after "please", "need to", "agreed that" and the like; nothing
// otherwise. Linear in the sentence.
std::optional<ProseItems> actionsInProse(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
