// Drawing of the local model's pictures: a sky, a sun or moon and two rows of
// hills, coloured by the request's words.
#include "platform/draftbench/local/ImageSketch.h"

#include <cmath>

#include "platform/draftbench/local/TextScan.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/pictread/MXImage.h"

namespace penloom::platform::draftbench::local {
namespace {

// Channels are fractions from 0 to 1; they are scaled to bytes only when a pixel is written.
struct Colour {
    double r, g, b;
};

// Linear blend: t = 0 gives a, t = 1 gives b, and t = 0.5 is halfway between.
Colour mix(Colour a, Colour b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A colour of a small palette, chosen by `key`.
Colour paletteColour(std::uint64_t key, int which) {
    static constexpr Colour kSkies[] = {{0.53, 0.78, 0.96}, {0.98, 0.72, 0.52}, {0.40, 0.35, 0.65}, {0.75, 0.90, 0.95}};
    static constexpr Colour kLands[] = {{0.35, 0.62, 0.35}, {0.55, 0.45, 0.30}, {0.30, 0.45, 0.55}, {0.60, 0.70, 0.40}};
    // Byte `which` of the key picks the entry: bits 0 to 7 for the sky, bits 8 to 15 for the land,
    // and then modulo 4. A low byte of 7 gives 7 % 4 = 3, the fourth sky.
    const auto index = static_cast<std::size_t>((key >> (which * 8)) % 4);
    return which == 0 ? kSkies[index] : kLands[index];
}

}  // namespace

std::vector<std::uint8_t> sketchPNG(std::string_view subject, int variant) {
    // The subject is lowercased first, so a change of case alone gives the same picture; each
    // variant adds a multiple of the constant, so variants of one subject differ.
    const std::uint64_t key = stableHash(lowerAscii(subject)) + static_cast<std::uint64_t>(variant) * 0x9E3779B97F4A7C15ULL;
    const Colour sky = paletteColour(key, 0);
    const Colour land = paletteColour(key, 1);
    const Colour sun{1.0, 0.92, 0.55};
    // (key >> 20) % 100 lies from 0 to 99, so the sun's centre lies between 20% and 79.4% of the
    // width; 50 gives 256 × 0.5 = 128.
    const double sunX = kSketchWidth * (0.2 + 0.6 * static_cast<double>((key >> 20) % 100) / 100.0);
    const double sunY = kSketchHeight * 0.28;
    // The phase runs from 0 to 6.27 and shifts both hill waves sideways.
    const double phase = static_cast<double>((key >> 30) % 628) / 100.0;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSketchWidth) * kSketchHeight * 4);
    for (int y = 0; y < kSketchHeight; ++y) {
        for (int x = 0; x < kSketchWidth; ++x) {
            const double fy = static_cast<double>(y) / kSketchHeight;
            // The sky pales toward white going down, reaching at most 60% white at the bottom row.
            Colour c = mix(sky, {1, 1, 1}, fy * 0.6);
            const double dx = x - sunX;
            const double dy = y - sunY;
            // The sun is a disc of radius 18 pixels; the hill tests below run after it, so ridges
            // cover it where they overlap.
            if (dx * dx + dy * dy < 18.0 * 18.0) c = sun;
            const double far = kSketchHeight * (0.62 + 0.08 * std::sin(x * 0.03 + phase));
            const double near = kSketchHeight * (0.78 + 0.06 * std::sin(x * 0.05 + phase * 2));
            // The far ridge is land tinted toward the sky; the near ridge below overrides it, so
            // the near hills stand in front.
            if (y > far) c = mix(land, sky, 0.35);
            if (y > near) c = mix(land, {0, 0, 0}, 0.15 * (y - near) / kSketchHeight);
            const std::size_t at = (static_cast<std::size_t>(y) * kSketchWidth + static_cast<std::size_t>(x)) * 4;
            rgba[at] = static_cast<std::uint8_t>(c.r * 255);
            rgba[at + 1] = static_cast<std::uint8_t>(c.g * 255);
            rgba[at + 2] = static_cast<std::uint8_t>(c.b * 255);
            rgba[at + 3] = 255;
        }
    }
    // An encoder failure gives an empty vector rather than an error.
    return pictread::encodePNG(pictread::MXImage(kSketchWidth, kSketchHeight, std::move(rgba))).value_or(std::vector<std::uint8_t>{});
}

}  // namespace penloom::platform::draftbench::local
