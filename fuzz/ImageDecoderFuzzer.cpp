// libFuzzer target for the image decoders on untrusted files: any bytes must
// decode within the budget or be refused, at full size and scaled for a
// thumbnail, and a decoded image must be as large as it says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/pictread/ImageDecoding.h"

namespace {

using namespace penloom::platform::pictread;

void check(const std::optional<MXImage>& image) {
    if (!image) return;
    if (image->width() * image->height() > kMaxDecodedPixels) std::abort();
    if (image->rgba().size() != image->width() * image->height() * 4) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    check(decodeImage(bytes));
    check(decodeImage(bytes, DrawingBound{56, 56}));
    hasImageSignature(bytes);
    return 0;
}
