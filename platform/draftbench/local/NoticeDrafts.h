// A notice for a board, a door or a group chat: the prompt's news in short
// sentences under the heading it names ("lost cat notice"), without a
// letter's greeting or signature.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// Empty when the prompt asks for no notice, or gives no text for one after
// the notice word ("a notice for parents: ...", "lost dog notice, ...").
std::string noticeText(const Writer& w);

}  // namespace penloom::platform::draftbench::local
