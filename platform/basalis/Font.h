// A font value of text attributes.
#pragma once

#include <string>

namespace penloom::platform::basalis {

struct Font {
    std::string family;  // empty for the system font
    double pointSize = 13;
    bool bold = false;
    bool italic = false;
    bool monospaced = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace penloom::platform::basalis
