// Toasts, poems and stories. A toast says the prompt's names and facts once
// each, plainly; a poem is written from the verse this model knows for its
// theme, with the prompt's names and facts. A poem or story it cannot write
// is an outline of its form that names the subject once and gives each fact
// the prompt mentions its own place.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// The age a birthday is of: "turning 70", "her 90th birthday", "a 5-year-old"; empty when none is given.
std::string ageIn(const std::string& prompt);
// "Tom is always late" said to Tom: "you are always late".
std::string toThem(const std::string& fact, const std::string& name);

std::string toastDraft(const Writer& w);
// Words of remembrance: who we remember, what the prompt tells of them, and a
// place for the memory only the speaker has.
std::string eulogyDraft(const Writer& w);
std::string verseDraft(const Writer& w);
std::string storyDraft(const Writer& w);

}  // namespace penloom::platform::draftbench::local
