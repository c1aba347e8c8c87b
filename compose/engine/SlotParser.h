// Finds the bracketed placeholders of a composed result, such as "[Name]",
// which become the slots of the slot form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom {

class SlotParser {
public:
    // The distinct placeholder names of `text` (what stands between the
    // brackets, untrimmed), in order of first appearance; names that differ
    // in letter case are distinct.
    static std::vector<std::string> matchSlots(std::string_view text);
};

}  // namespace penloom
