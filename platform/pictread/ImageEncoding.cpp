// JPEG through libjpeg (error exit jumps back, state on the heap) and PNG
// through libpng's simplified writer.
#include "platform/pictread/ImageEncoding.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace penloom::platform::pictread {
namespace {

// libjpeg holds only a pointer to `manager`, and `jumpBackToEncoder` casts that pointer back to
// the whole struct to reach `jump`, so `manager` must stay the first member.
struct JPEGEncoderFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's error exit, which must not return: it jumps to the `setjmp` in
// `runJPEGEncoding`, which then returns false.
[[noreturn]] void jumpBackToEncoder(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGEncoderFailure*>(info->err)->jump, 1); }
void discardEncoderMessage(j_common_ptr) {}

// Kept on the heap by `encodeJPEG`, so its fields keep the values they had at the moment of a
// jump. `jpeg_mem_dest` fills `buffer` and `size` with a block it allocates, which the caller must
// `free`. `created` tells the caller whether `jpeg_destroy_compress` is needed.
struct JPEGEncoding {
    jpeg_compress_struct info{};
    JPEGEncoderFailure failure{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
};

// No object with a destructor may live in this frame across the jump.
bool runJPEGEncoding(JPEGEncoding* state, const MXImage* image, int quality) {
    jpeg_compress_struct* info = &state->info;
    info->err = jpeg_std_error(&state->failure.manager);
    state->failure.manager.error_exit = jumpBackToEncoder;
    state->failure.manager.output_message = discardEncoderMessage;
    // A nonzero return means the error exit fired after this point; if that happens before
    // `created` is set, nothing is destroyed.
    if (setjmp(state->failure.jump)) return false;
    jpeg_create_compress(info);
    state->created = true;
    jpeg_mem_dest(info, &state->buffer, &state->size);
    info->image_width = static_cast<JDIMENSION>(image->width());
    info->image_height = static_cast<JDIMENSION>(image->height());
    // Four samples a pixel match the RGBA layout of `MXImage`; libjpeg drops the alpha sample when
    // it converts to YCbCr.
    info->input_components = 4;
    info->in_color_space = JCS_EXT_RGBA;
    // `jpeg_set_defaults` chooses the JPEG colour space from `in_color_space`, so it must come
    // after that is set.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    // `MXImage` rows have no padding, so row n starts at n times `rowBytes`.
    const std::size_t rowBytes = image->width() * 4;
    // libjpeg takes rows as writable pointers but only reads them.
    auto* pixels = const_cast<std::uint8_t*>(image->rgba().data());
    while (info->next_scanline < info->image_height) {
        JSAMPROW row = pixels + rowBytes * info->next_scanline;
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeJPEG(const MXImage& image, double quality) {
    // Example: 0.856 gives 85.6, which rounds to 86; -0.3 clamps to 0, and `std::max` then raises
    // it to 1, the lowest quality libjpeg takes.
    const int scaled = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
    auto state = std::make_unique<JPEGEncoding>();
    const bool encoded = runJPEGEncoding(state.get(), &image, std::max(scaled, 1));
    std::optional<std::vector<std::uint8_t>> data;
    // The bytes are copied out before the compressor is destroyed, and before the buffer is freed
    // below.
    if (encoded && state->buffer) data.emplace(state->buffer, state->buffer + state->size);
    if (state->created) jpeg_destroy_compress(&state->info);
    // The buffer is still null if encoding failed before any output; `free` of null does nothing.
    std::free(state->buffer);
    return data;
}

std::optional<std::vector<std::uint8_t>> encodePNG(const MXImage& image) {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width());
    description.height = static_cast<png_uint_32>(image.height());
    description.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, the call only reports the size the encoded data needs.
    if (!png_image_write_to_memory(&description, nullptr, &size, 0, image.rgba().data(), 0, nullptr)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> data(size);
    // This call writes the data and updates `size` to the bytes actually written; the resize below
    // trims any surplus.
    if (!png_image_write_to_memory(&description, data.data(), &size, 0, image.rgba().data(), 0, nullptr)) {
        return std::nullopt;
    }
    data.resize(size);
    return data;
}

}  // namespace penloom::platform::pictread
