// A pop-up menu of the window toolkit: a list of item titles, shown where the
// view that asked for it says.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::panelo {

class Menu {
public:
    std::vector<std::string> itemTitles;
};

}  // namespace penloom::platform::panelo
