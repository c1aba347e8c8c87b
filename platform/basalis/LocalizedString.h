// Localized user texts. The English text is its own key and the only table,
// so lookups return the key; formats take printf-like arguments
// (%@ %s %d %ld %lld %u %f %%) passed type-safely.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/oslog/LogArgument.h"
#include "platform/oslog/MessageFormat.h"

namespace penloom::platform::basalis {

std::string localized(std::string_view key);

// Formats `format` with the arguments (all shown; no log privacy applies).
template <class... Args>
std::string formatString(std::string_view format, const Args&... args) {
    const std::array<oslog::LogArgument, sizeof...(Args)> arguments{oslog::LogArgument::from(args)...};
    return oslog::renderMessage(format, arguments, true);
}

// The localized format for `key`, formatted with the arguments.
template <class... Args>
std::string localizedFormat(std::string_view key, const Args&... args) {
    return formatString(localized(key), args...);
}

}  // namespace penloom::platform::basalis
