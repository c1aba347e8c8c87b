// Opening and closing the levels of nested text lists.
#include "compose/engine/ListTracker.h"

#include <string>
#include <utility>

#include "compose/engine/MarkdownRenderer.h"

namespace penloom {

// Pops from the top until at most depth levels remain, then pushes circle lists with identity 0
// until there are depth levels. For example, going from 3 levels to depth 1 pops two, and from 1
// to 3 pushes two.
void ListTracker::setDepth(std::size_t depth) {
    while (depth < listIdentities_.size()) {
        listIdentities_.pop_back();
        if (!lists_.empty()) lists_.pop_back();
    }
    while (listIdentities_.size() < depth) {
        lists_.push_back(platform::basalis::TextList::make(std::string(kTextListMarkerCircle)));
        listIdentities_.push_back(0);
    }
}

// Needs both stacks non-empty. Only the top entry of each is overwritten.
void ListTracker::replaceTop(int identity, platform::basalis::TextList list) {
    if (lists_.empty() || listIdentities_.empty()) return;
    lists_.back() = std::move(list);
    listIdentities_.back() = identity;
}

}  // namespace penloom
