// Tables whose rows the prompt writes out in full: a schedule's lines each
// led by a time ("9:30 keynote by Dr Yusuf, 10:30 coffee"), and records whose
// fields a dash separates ("Website - Leila - 1 May; photos - Sam - 20 April").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// "9:30", "10.30am", "9am", "9:00-10:30": a clock time, not a bare number.
bool isClockTime(std::string_view token);

// A Markdown table: the title in bold above it when there is one, then the header and the rows.
std::string tableOf(const std::string& title, const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

// The table of the rows the prompt writes out; empty when it writes none.
std::string listedRowsTable(const Writer& w, const std::string& title);

}  // namespace penloom::platform::draftbench::local
