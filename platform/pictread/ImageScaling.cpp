// Area-averaging resampling, one output row at a time so that memory stays at
// a few rows whatever the source size.
#include "platform/pictread/ImageScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace penloom::platform::pictread {
namespace {

// The source pixels one output pixel covers, with the share of each.
struct Span {
    // Index of the first source pixel covered; `weights` cover consecutive source pixels from here
    // and sum to 1.
    std::size_t first = 0;
    std::vector<double> weights;
};

// Target pixel t covers the source interval from t*scale to (t+1)*scale. Example: source 5 and
// target 2 give scale 2.5; t=0 covers 0 to 2.5, giving weights 1, 1 and 0.5, normalised to 0.4,
// 0.4 and 0.2. When enlarging (source 2, target 4), t=1 covers 0.5 to 1, so it has a single weight
// of 1 on pixel 0.
std::vector<Span> spans(std::size_t source, std::size_t target) {
    const double scale = static_cast<double>(source) / static_cast<double>(target);
    std::vector<Span> result(target);
    for (std::size_t t = 0; t < target; ++t) {
        const double start = static_cast<double>(t) * scale;
        const double end = std::min(static_cast<double>(source), static_cast<double>(t + 1) * scale);
        Span& span = result[t];
        // The clamp keeps the index inside the source when floating-point rounding pushes `start`
        // to the end.
        span.first = std::min(source - 1, static_cast<std::size_t>(start));
        const auto last = std::min(source, static_cast<std::size_t>(std::ceil(end)));
        double total = 0;
        // At least one source pixel is always visited, even when rounding leaves the interval
        // empty.
        for (std::size_t s = span.first; s < std::max(last, span.first + 1); ++s) {
            const double covered = std::min(end, static_cast<double>(s + 1)) - std::max(start, static_cast<double>(s));
            span.weights.push_back(std::max(covered, 0.0));
            total += span.weights.back();
        }
        // Normalising makes the weights sum to 1; if every overlap was zero, the pixels get equal
        // shares.
        for (double& weight : span.weights) weight = total > 0 ? weight / total : 1.0 / span.weights.size();
    }
    return result;
}

}  // namespace

MXImage scaledImage(const MXImage& image, std::size_t width, std::size_t height) {
    // A zero width or height is raised to 1.
    width = std::max<std::size_t>(width, 1);
    height = std::max<std::size_t>(height, 1);
    // At the same size, the copy shares the source pixels instead of resampling.
    if (width == image.width() && height == image.height()) return image;
    const std::vector<Span> columns = spans(image.width(), width);
    const std::vector<Span> rows = spans(image.height(), height);
    const std::uint8_t* source = image.rgba().data();
    const std::size_t sourceRowBytes = image.width() * 4;

    std::vector<std::uint8_t> pixels(width * height * 4);
    // One output row of weighted sums in doubles; it is cleared for each row, so memory does not
    // grow with the height.
    std::vector<double> accumulated(width * 4);
    for (std::size_t y = 0; y < height; ++y) {
        std::fill(accumulated.begin(), accumulated.end(), 0.0);
        const Span& row = rows[y];
        for (std::size_t r = 0; r < row.weights.size(); ++r) {
            const std::uint8_t* sourceRow = source + (row.first + r) * sourceRowBytes;
            for (std::size_t x = 0; x < width; ++x) {
                const Span& column = columns[x];
                for (std::size_t c = 0; c < column.weights.size(); ++c) {
                    const double weight = row.weights[r] * column.weights[c];
                    const std::uint8_t* pixel = sourceRow + (column.first + c) * 4;
                    for (std::size_t channel = 0; channel < 4; ++channel) {
                        accumulated[x * 4 + channel] += weight * pixel[channel];
                    }
                }
            }
        }
        std::uint8_t* target = pixels.data() + y * width * 4;
        for (std::size_t i = 0; i < width * 4; ++i) {
            // Rounding and clamping keep each channel within 0 to 255.
            target[i] = static_cast<std::uint8_t>(std::clamp(std::lround(accumulated[i]), 0L, 255L));
        }
    }
    return MXImage(width, height, std::move(pixels));
}

}  // namespace penloom::platform::pictread
