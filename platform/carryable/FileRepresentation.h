// How a transferable item is received as a file: the content type it
// accepts, whether it wants the original opened in place, and the import
// that turns the received file into the item (or throws).
#pragma once

#include <functional>

#include "platform/carryable/ReceivedTransferredFile.h"
#include "platform/uniformtype/UTType.h"

namespace penloom::platform::carryable {

template <class Item>
struct FileRepresentation {
    uniformtype::UTType importedContentType;
    bool shouldAttemptToOpenInPlace = false;
    std::function<Item(const ReceivedTransferredFile&)> importing;
};

}  // namespace penloom::platform::carryable
