// The tasks of a move put in the order they are done, each with a rough
// deadline before moving day: notice first, the van weeks ahead, the post and
// the council in the last week, the deep clean at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// `tasks` in the order a move needs them, each with "(by 2 August)" when the
// prompt dates moving day, or how long before it; unchanged when the prompt is
// no move or asks neither for an order nor for deadlines.
std::vector<std::string> movingTimeline(const std::vector<std::string>& tasks, std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
