// A model of the model catalog that a generation may run on, named by its
// catalog identifier.
#pragma once

#include <string>

namespace penloom::platform::streamweave {

struct ModelBundle {
    std::string identifier;

    bool operator==(const ModelBundle&) const = default;
};

}  // namespace penloom::platform::streamweave
