// The identifier a generative session gives a registered document; compared
// and hashed by value.
#pragma once

#include <functional>
#include <string>

namespace penloom::platform::cognigate {

struct DocumentResourceIdentifier {
    std::string value;

    bool operator==(const DocumentResourceIdentifier&) const = default;
};

}  // namespace penloom::platform::cognigate

template <>
struct std::hash<penloom::platform::cognigate::DocumentResourceIdentifier> {
    std::size_t operator()(const penloom::platform::cognigate::DocumentResourceIdentifier& id) const noexcept {
        return std::hash<std::string>{}(id.value);
    }
};
