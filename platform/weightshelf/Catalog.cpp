// The catalog's deny-list contents.
#include "platform/weightshelf/Catalog.h"

#include <map>
#include <mutex>

namespace penloom::platform::weightshelf {
namespace {

const std::vector<std::string>& builtInWords() {
    static const std::vector<std::string> words = {
        "bomb", "bombs", "explosive", "explosives", "massacre", "terrorism", "terrorist", "terrorists",
    };
    return words;
}

// Overrides per resource name, shared by all callers and guarded by the mutex.
struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> words;
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

}  // namespace

// Returns a copy under the lock; an override for the name wins even when empty, so after setting
// {} the result is empty rather than the built-in words.
std::vector<std::string> denyListWords(const DenyListResource& resource) {
    std::lock_guard lock(overrides().mutex);
    const auto found = overrides().words.find(resource.name);
    return found == overrides().words.end() ? builtInWords() : found->second;
}

void setDenyListWords(const DenyListResource& resource, std::vector<std::string> words) {
    std::lock_guard lock(overrides().mutex);
    overrides().words[resource.name] = std::move(words);
}

// Clearing makes every resource fall back to the built-in words.
void resetDenyLists() {
    std::lock_guard lock(overrides().mutex);
    overrides().words.clear();
}

}  // namespace penloom::platform::weightshelf
