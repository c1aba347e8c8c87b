// Steps the local model knows for everyday tasks (resetting a router,
// fixing a bike puncture, making pancakes), written here; true wherever the
// task is done, whatever the brand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

struct HowTo {
    std::vector<std::string> steps;
    std::string caution;  // what to watch out for; empty when nothing
};

// The steps for the task the words of `task` name; none for a task not known here.
HowTo knownSteps(std::string_view task);

}  // namespace penloom::platform::draftbench::local
