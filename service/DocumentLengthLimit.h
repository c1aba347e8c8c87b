// The most host text a tool takes on. Its results grow with the text (a
// typo-dense document yields several times its own size in suggestions), and
// they have to fit the host connection's buffers; longer text is refused at
// the start with an error the user can act on, instead of failing later.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/basalis/Error.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom {

// UTF-16 units over all the contexts of one request.
inline constexpr std::size_t kMaxDocumentLength = 512 * 1024;

// The service's too-long error for contexts above the limit; nothing when they fit.
std::optional<platform::basalis::Error> documentLengthError(const platform::penloom_host::PLContextList& contexts);

}  // namespace penloom
