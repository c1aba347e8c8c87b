// The most host text a tool takes on.
#include "service/DocumentLengthLimit.h"

#include <fmt/core.h>

#include "service/ServiceErrorCode.h"

namespace penloom {

std::optional<platform::basalis::Error> documentLengthError(const platform::penloom_host::PLContextList& contexts) {
    std::size_t total = 0;
    for (const auto& context : contexts) {
        // Null contexts are skipped; the lengths of all the others add up.
        if (context) total += context->attributedText().length();
    }
    // Exactly at the limit passes: 524288 units are accepted, and 524289 get the error.
    if (total <= kMaxDocumentLength) return std::nullopt;
    return makeServiceError(ServiceErrorCode::textTooLong,
                            fmt::format("The text is too long: at most {} characters can be worked on at once",
                                        kMaxDocumentLength));
}

}  // namespace penloom
