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
// The kinds of text a prompt that asks for a notice is first read as ("announce ...", "a notice for ...").
bool mayBeNotice(Genre genre);
// The prompt asks for a notice, which says its instructions to whoever reads it rather than to one reader.
bool asksForNotice(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
