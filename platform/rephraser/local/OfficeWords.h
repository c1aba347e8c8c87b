// Words of everyday office and web life that the shipped dictionary and word
// lists lack ("onboarding", "livestream", "backend"), with their inflections.
#pragma once

#include <string_view>

namespace penloom::platform::rephraser::local {

// Lower-case words separated by single spaces.
extern const std::string_view kOfficeWords;

}  // namespace penloom::platform::rephraser::local
