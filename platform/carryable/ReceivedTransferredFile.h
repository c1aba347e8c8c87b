// A file handed over by a transfer (a drop, a paste, a picker): where it lies
// now and whether that is the original file or a copy made for the receiver.
#pragma once

#include <filesystem>

namespace penloom::platform::carryable {

struct ReceivedTransferredFile {
    std::filesystem::path file;
    bool isOriginalFile = false;
};

}  // namespace penloom::platform::carryable
