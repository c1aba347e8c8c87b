// Tables of the items a prompt names: a row per item, a column per thing
// they are compared by, the values the prompt states in their cells and a
// bracketed place for each value only the person knows.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// Empty when the prompt names fewer than two items.
std::string itemTable(const Writer& w);

}  // namespace penloom::platform::draftbench::local
