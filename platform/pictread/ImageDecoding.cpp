// PNG through libpng's simplified reader (errors come back as results);
// JPEG through libjpeg with its error exit, and its warning of data that
// ends early, turned into a jump back to the decoder, whose state lives on
// the heap so nothing is lost across the jump.
#include "platform/pictread/ImageDecoding.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/pictread/DecodeBudget.h"

namespace penloom::platform::pictread {
namespace {

bool withinLimits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxDecodedPixels;
}

// Deflate cannot shrink data more than about 1032 to 1, and every PNG row
// holds a filter byte and at least one bit a pixel: smaller data announcing
// more rows than that is cut short, and is refused before any row is read.
bool plausiblePNGSize(std::size_t width, std::size_t height, std::size_t dataSize) {
    const std::size_t leastRawBytes = height * (1 + (width + 7) / 8);
    return leastRawBytes / 1032 <= dataSize;
}

constexpr std::array<std::uint8_t, 8> kPNGSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 3> kJPEGSignature{0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const std::uint8_t> data, std::span<const std::uint8_t> signature) {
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
    if (!withinLimits(image.width, image.height) || !plausiblePNGSize(image.width, image.height, data.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    const DecodeBudget::Reservation reserved = DecodeBudget::shared().reserve(PNG_IMAGE_SIZE(image));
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

// libjpeg only warns when the data, or a scan's part of it, ends before the
// image does, and then makes up the rest: such data is refused at once.
void refuseTruncation(j_common_ptr info, int level) {
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) {
        jumpBack(info);
    }
}

// The smallest of libjpeg's scalings (1/8 to 1/1) that still covers `bound`.
unsigned scaleDenominator(std::size_t width, std::size_t height, const std::optional<DrawingBound>& bound) {
    if (!bound) return 1;
    const std::size_t longSide = std::max(width, height);
    const std::size_t shortSide = std::min(width, height);
    for (unsigned denominator : {8u, 4u, 2u}) {
        if (longSide / denominator >= bound->longSide && shortSide / denominator >= bound->shortSide) {
            return denominator;
        }
    }
    return 1;
}

// Huffman-coded data holds at least a bit for each block of the first scan
// (no DC code is shorter): data that ends sooner, a header alone or an image
// claiming far more than it holds, is refused before anything is allocated
// for the image. Arithmetic coding can spend less than a bit a block, so it
// only needs some data past the header.
bool plausibleJPEGData(const jpeg_decompress_struct& info) {
    const std::size_t remaining = info.src->bytes_in_buffer;
    if (info.arith_code) return remaining > 2;
    std::size_t blocks = 0;
    for (int index = 0; index < info.comps_in_scan; ++index) {
        const jpeg_component_info* component = info.cur_comp_info[index];
        blocks += std::size_t{component->width_in_blocks} * component->height_in_blocks;
    }
    return remaining >= blocks / 8;
}

// What a decode allocates: the output bitmap and, for an image in several
// scans, libjpeg's coefficients of the whole image.
std::size_t jpegDecodeBytes(jpeg_decompress_struct& info) {
    std::size_t bytes = std::size_t{info.output_width} * info.output_height * 4;
    if (jpeg_has_multiple_scans(&info)) {
        for (int index = 0; index < info.num_components; ++index) {
            const jpeg_component_info& component = info.comp_info[index];
            bytes += std::size_t{component.width_in_blocks} * component.height_in_blocks * DCTSIZE2 * sizeof(JCOEF);
        }
    }
    return bytes;
}

struct JPEGDecoding {
    jpeg_decompress_struct info{};
    JPEGFailure failure{};
    std::vector<std::uint8_t> pixels;
    std::optional<DecodeBudget::Reservation> reservation;
    bool created = false;
};

// No object with a destructor may live in this frame across the jump.
bool runJPEGDecoding(JPEGDecoding* state, const std::uint8_t* data, std::size_t size,
                     const std::optional<DrawingBound>* bound) {
    jpeg_decompress_struct* info = &state->info;
    info->err = jpeg_std_error(&state->failure.manager);
    state->failure.manager.error_exit = jumpBack;
    state->failure.manager.output_message = discardMessage;
    state->failure.manager.emit_message = refuseTruncation;
    if (setjmp(state->failure.jump)) return false;
    jpeg_create_decompress(info);
    state->created = true;
    // A progressive image keeps every coefficient of the full image in
    // memory whatever the scaling: past the budget libjpeg fails instead.
    info->mem->max_memory_to_use = static_cast<long>(kMaxDecodedPixels * 4);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    if (!plausibleJPEGData(*info)) return false;
    info->scale_num = 1;
    info->scale_denom = scaleDenominator(info->image_width, info->image_height, *bound);
    jpeg_calc_output_dimensions(info);
    if (info->image_width > kMaxImageSide || info->image_height > kMaxImageSide) return false;
    if (!withinLimits(info->output_width, info->output_height)) return false;
    state->reservation.emplace(DecodeBudget::shared().reserve(jpegDecodeBytes(*info)));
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

std::optional<MXImage> decodeJPEG(std::span<const std::uint8_t> data, const std::optional<DrawingBound>& bound) {
    auto state = std::make_unique<JPEGDecoding>();
    const bool decoded = runJPEGDecoding(state.get(), data.data(), data.size(), &bound);
    const std::size_t width = state->info.output_width;
    const std::size_t height = state->info.output_height;
    if (state->created) jpeg_destroy_decompress(&state->info);
    if (!decoded) return std::nullopt;
    return MXImage(width, height, std::move(state->pixels));
}

}  // namespace

std::optional<MXImage> decodeImage(std::span<const std::uint8_t> data, std::optional<DrawingBound> bound) {
    if (startsWith(data, kPNGSignature)) return decodePNG(data);
    if (startsWith(data, kJPEGSignature)) return decodeJPEG(data, bound);
    return std::nullopt;
}

bool hasImageSignature(std::span<const std::uint8_t> prefix) {
    return startsWith(prefix, kPNGSignature) || startsWith(prefix, kJPEGSignature);
}

}  // namespace penloom::platform::pictread
