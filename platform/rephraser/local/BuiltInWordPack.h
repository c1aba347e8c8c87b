// The word pack made at build time, built into the library.
#pragma once

#include <string_view>

namespace penloom::platform::rephraser::local {

std::string_view builtInWordPack();

}  // namespace penloom::platform::rephraser::local
