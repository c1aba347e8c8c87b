// PNG through libpng's simplified reader (errors come back as results);
// JPEG through libjpeg with its error exit turned into a jump back to the
// decoder, whose state lives on the heap so nothing is lost across the jump.
#include "platform/pictread/ImageDecoding.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace penloom::platform::pictread {
namespace {

bool withinLimits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

bool startsWith(std::span<const std::uint8_t> data, std::initializer_list<std::uint8_t> signature) {
    if (data.size() < signature.size()) return false;
    std::size_t index = 0;
    for (std::uint8_t byte : signature) {
        if (data[index++] != byte) return false;
    }
    return true;
}

std::optional<MXImage> decodePNG(std::span<const std::uint8_t> data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
    if (!withinLimits(image.width, image.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return MXImage(image.width, image.height, std::move(pixels));
}

struct JPEGFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGFailure*>(info->err)->jump, 1); }
void discardMessage(j_common_ptr) {}

struct JPEGDecoding {
    jpeg_decompress_struct info{};
    JPEGFailure failure{};
    std::vector<std::uint8_t> pixels;
    bool created = false;
};

// No object with a destructor may live in this frame across the jump.
bool runJPEGDecoding(JPEGDecoding* state, const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct* info = &state->info;
    info->err = jpeg_std_error(&state->failure.manager);
    state->failure.manager.error_exit = jumpBack;
    state->failure.manager.output_message = discardMessage;
    if (setjmp(state->failure.jump)) return false;
    jpeg_create_decompress(info);
    state->created = true;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    if (!withinLimits(info->image_width, info->image_height)) return false;
    info->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(info);
    const std::size_t rowBytes = std::size_t{info->output_width} * 4;
    state->pixels.resize(rowBytes * info->output_height);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = state->pixels.data() + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

std::optional<MXImage> decodeJPEG(std::span<const std::uint8_t> data) {
    auto state = std::make_unique<JPEGDecoding>();
    const bool decoded = runJPEGDecoding(state.get(), data.data(), data.size());
    const std::size_t width = state->info.output_width;
    const std::size_t height = state->info.output_height;
    if (state->created) jpeg_destroy_decompress(&state->info);
    if (!decoded) return std::nullopt;
    return MXImage(width, height, std::move(state->pixels));
}

}  // namespace

std::optional<MXImage> decodeImage(std::span<const std::uint8_t> data) {
    if (startsWith(data, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return decodePNG(data);
    if (startsWith(data, {0xFF, 0xD8, 0xFF})) return decodeJPEG(data);
    return std::nullopt;
}

}  // namespace penloom::platform::pictread
