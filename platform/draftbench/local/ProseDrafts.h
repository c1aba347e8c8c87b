// Texts that are not letters: paragraphs explaining why something matters or
// how to do it, posts about one's own news, product descriptions, story
// openings and short bios.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string proseDraft(const Writer& w);
std::string productDescription(const Writer& w);
std::string speech(const Writer& w);
// A toast, with the thanks the prompt asks for said before the glasses are raised.
std::string toast(const Writer& w);
std::string bio(const Writer& w);

}  // namespace penloom::platform::draftbench::local
