// Posts for a social network or a group's page, in the poster's own voice:
// the news with the facts the prompt gives, a line of feeling that fits the
// kind of news, and what readers can do about it where that fits.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string socialPost(const Writer& w);

}  // namespace penloom::platform::draftbench::local
