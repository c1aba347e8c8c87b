// Column headings a person names for a table ("as a table with columns Task,
// Owner, Due"), and a table of tasks or points laid out under them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/ProseTable.h"

namespace penloom::platform::rephraser::local {

// The headings `instructions` name after "columns", "headings" or "headers",
// as written; empty unless two to eight short ones are named.
std::vector<std::u16string> columnsAsked(std::u16string_view instructions);

// `table` (a table of tasks or points) under `asked`: each asked heading takes
// the column that holds the same kind of thing (a task, who, when), an empty
// cell where the text gives none; columns not asked for go. Unchanged when no
// asked heading names what each row is about.
void underAskedColumns(ProseTable& table, const std::vector<std::u16string>& asked);

}  // namespace penloom::platform::rephraser::local
