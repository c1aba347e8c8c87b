// The error of a generated value that does not fit the type asked for: a field
// is missing, has the wrong shape, or holds a text outside an enumeration.
#pragma once

#include <stdexcept>
#include <string>

namespace penloom::platform::toolcraft {

class GeneratedValuesError : public std::runtime_error {
public:
    // `path` names the value, for example "requestedInfo[1].dataType".
    GeneratedValuesError(std::string path, const std::string& reason);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace penloom::platform::toolcraft
