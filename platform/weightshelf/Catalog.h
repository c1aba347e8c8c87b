// The model catalog: named resources the model services load. The stand-in's
// deny-list resources are small built-in word lists; tests may replace the
// words of a resource.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::weightshelf {

struct DenyListResource {
    enum class Direction { input, output };

    Direction direction;
    std::string name;

    bool operator==(const DenyListResource&) const = default;
};

namespace Catalog::Resource::TokenInputDenyList {
inline const DenyListResource PenloomComposeInputDenyList{DenyListResource::Direction::input,
                                                          "PenloomComposeInputDenyList"};
}
namespace Catalog::Resource::TokenOutputDenyList {
inline const DenyListResource PenloomComposeOutputDenyList{DenyListResource::Direction::output,
                                                           "PenloomComposeOutputDenyList"};
}

// The words of a deny-list resource, in lower case. Thread-safe.
std::vector<std::string> denyListWords(const DenyListResource& resource);

// Test configuration: replaces the words of a resource; reset() restores the
// built-in lists.
void setDenyListWords(const DenyListResource& resource, std::vector<std::string> words);
void resetDenyLists();

}  // namespace penloom::platform::weightshelf
