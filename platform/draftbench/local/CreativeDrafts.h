// Toasts, poems and stories. A toast says the prompt's names and facts once
// each, plainly; a poem or story this model cannot write well is an outline
// of its form that names the subject once and gives each fact the prompt
// mentions its own place.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string toastDraft(const Writer& w);
std::string verseOutline(const Writer& w);
std::string storyOutline(const Writer& w);

}  // namespace penloom::platform::draftbench::local
