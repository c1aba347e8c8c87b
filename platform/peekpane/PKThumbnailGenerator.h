// Makes previews of files. The stand-in previews the content of PNG and JPEG
// files; for any other file, and for a file it cannot read, generation fails
// (callers show the file type's icon instead).
#pragma once

#include <asio/awaitable.hpp>

#include "platform/peekpane/PKThumbnailGenerationRequest.h"
#include "platform/peekpane/PKThumbnailRepresentation.h"

namespace penloom::platform::peekpane {

inline constexpr const char* kPKThumbnailErrorDomain = "PKThumbnailErrorDomain";

class PKThumbnailGenerator {
public:
    static const PKThumbnailGenerator& shared();

    // The best representation the request allows, made on the thread pool;
    // the awaiting coroutine resumes on its own executor. Throws a platform
    // error of kPKThumbnailErrorDomain when none can be made.
    asio::awaitable<PKThumbnailRepresentation> generateBestRepresentation(PKThumbnailGenerationRequest request) const;
};

}  // namespace penloom::platform::peekpane
