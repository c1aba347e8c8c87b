// The stack of open text lists while Markdown is rendered: one entry per
// nesting level, outermost first, with the identity of the list block that
// owns the level.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/basalis/ParagraphStyle.h"

namespace penloom {

class ListTracker {
public:
    // Identity of the list block of each level; 0 for a level opened without
    // a list of its own.
    const std::vector<int>& listIdentities() const { return listIdentities_; }
    const std::vector<platform::basalis::TextList>& lists() const { return lists_; }

    // Closes levels beyond `depth` and opens levels up to it with a circle
    // list each.
    void setDepth(std::size_t depth);
    // Gives the innermost level to another list block; no-op without levels.
    void replaceTop(int identity, platform::basalis::TextList list);

private:
    std::vector<int> listIdentities_;
    std::vector<platform::basalis::TextList> lists_;
};

}  // namespace penloom
