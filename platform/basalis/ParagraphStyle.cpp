// Text lists with identities of their own.
#include "platform/basalis/ParagraphStyle.h"

#include <atomic>
#include <utility>

namespace penloom::platform::basalis {

TextList TextList::make(std::string markerFormat) {
    static std::atomic<std::uint64_t> lastIdentity{0};
    TextList list;
    list.markerFormat = std::move(markerFormat);
    list.identity = ++lastIdentity;
    return list;
}

}  // namespace penloom::platform::basalis
