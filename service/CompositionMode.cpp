// Hashing of composition pages, consistent with their equality.
#include "service/CompositionMode.h"

#include "service/Hashing.h"

namespace penloom {

std::size_t CompositionMode::hash() const {
    std::size_t seed = 0;
    hashCombineValue(seed, static_cast<int>(kind()));
    if (const Index* page = asIndex()) {
        hashCombineValue(seed, page->prompt);
        hashCombineValue(seed, page->fromHandoff);
    }
    return seed;
}

}  // namespace penloom
