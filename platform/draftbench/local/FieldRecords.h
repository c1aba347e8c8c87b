// Rows a prompt writes out as short records whose fields are told apart by
// what they are, not by a separator: "Mon Sam hoovering, Tue Priya bathroom",
// "Tuesday 10-1 Anna and Rob", "Sarah to book the van by 1 Aug".
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// The table of such records: a column for each kind of field they give (day,
// time, who, what, date), under the headings the prompt asks for where it
// names them ("with columns day, who, task"); empty unless three records at
// least each name someone.
std::string fieldRecordsTable(const Writer& w, const std::string& title);

}  // namespace penloom::platform::draftbench::local
