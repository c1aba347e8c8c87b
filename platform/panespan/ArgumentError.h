// Thrown when a value from the peer fails its check. The reason is this
// side's own text and never quotes the peer's data, so it can be logged.
#pragma once

#include <stdexcept>
#include <string>

namespace penloom::platform::panespan {

class ArgumentError : public std::runtime_error {
public:
    explicit ArgumentError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace penloom::platform::panespan
