// Messages that say what the prompt says: a notice or reminder in the
// prompt's own words, a complaint, condolences, congratulations, an
// out-of-office reply and a recommendation letter. Every fact comes from the
// prompt once; what it leaves out is a bracketed place to fill.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// The prompt's news and question as a letter; empty when the prompt said nothing to tell.
std::string saidLetter(const Writer& w);
std::string reminderMessage(const Writer& w);
std::string complaintMessage(const Writer& w);
std::string condolenceMessage(const Writer& w);
std::string occasionMessage(const Writer& w);
std::string outOfOfficeReply(const Writer& w);
std::string recommendationLetter(const Writer& w);

// The prompt's items after a colon as a bulleted list; empty without items.
std::string itemLines(const Facts& facts);

}  // namespace penloom::platform::draftbench::local
