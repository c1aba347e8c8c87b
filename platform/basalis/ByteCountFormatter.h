// Byte counts as a person reads them, in the style of file sizes (units of
// 1000): "Zero KB", "1 byte", "532 bytes", "12 KB", "1.2 MB", "3.45 GB".
#pragma once

#include <cstdint>
#include <string>

namespace penloom::platform::basalis {

std::string fileStyleByteCount(std::int64_t bytes);

}  // namespace penloom::platform::basalis
