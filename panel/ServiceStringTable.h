// The service's English string table: the wording of the keys whose text
// depends on a count. Every other key is its own English text.
#pragma once

namespace penloom {

// Installs the table for the panel's localized texts; idempotent.
void installServiceStringTable();

}  // namespace penloom
