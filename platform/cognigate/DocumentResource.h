// A file the process may read, offered to a generative session as a document.
#pragma once

#include <filesystem>

namespace penloom::platform::cognigate {

struct DocumentResource {
    std::filesystem::path url;

    bool operator==(const DocumentResource&) const = default;
};

}  // namespace penloom::platform::cognigate
