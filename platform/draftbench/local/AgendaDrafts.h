// Agendas: the items a prompt lists, with the times and owners it gives, in
// order; for a meeting of a known kind with no items listed, the items such a
// meeting has, and bracketed places for the topics only the person knows.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string agendaDraft(const Writer& w);

}  // namespace penloom::platform::draftbench::local
