// A resignation letter: notice of leaving, the last day or the notice period
// the prompt gives (a bracketed place where it gives neither), and the
// writer's own sentences about their time there, as written.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// Empty when the prompt asks for no resignation.
std::string resignationLetter(const Writer& w);

}  // namespace penloom::platform::draftbench::local
