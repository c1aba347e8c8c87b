// The memory budget of image decodes in flight: a reservation that does not
// fit waits for others to end, every decode reserves before it allocates, and
// data that cannot hold its image is refused before reserving anything.
#include "platform/pictread/DecodeBudget.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pictread/ImageDecoding.h"
#include "platform/pictread/ImageEncoding.h"

namespace penloom::platform::pictread {
// Named: the tests of this folder share a unity batch.
namespace decode_budget_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Long enough for a small decode that does not wait; a waiting one never ends by itself.
constexpr auto kSettle = 300ms;
// Far more than any refusal below takes, even under sanitizers.
constexpr auto kPrompt = 30s;

MXImage grey(std::size_t width, std::size_t height) {
    return MXImage(width, height, std::vector<std::uint8_t>(width * height * 4, 128));
}

// The frame header's height and width set to others.
Bytes claiming(Bytes data, std::uint16_t width, std::uint16_t height) {
    for (std::size_t i = 2; i + 9 < data.size(); ++i) {
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
            data[i + 5] = static_cast<std::uint8_t>(height >> 8);
            data[i + 6] = static_cast<std::uint8_t>(height);
            data[i + 7] = static_cast<std::uint8_t>(width >> 8);
            data[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return data;
}

// Everything up to the end of the first scan header: no image data at all.
Bytes headerOnly(const Bytes& data) {
    for (std::size_t i = 2; i + 3 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == 0xDA) {
            const std::size_t length = std::size_t{data[i + 2]} << 8 | data[i + 3];
            return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(i + 2 + length));
        }
    }
    return data;
}

TEST(DecodeBudgetTest, AReservationThatDoesNotFitWaitsForOneToEnd) {
    DecodeBudget budget(100);
    std::future<DecodeBudget::Reservation> second;
    std::optional<DecodeBudget::Reservation> first(budget.reserve(60));
    const DecodeBudget::Reservation small = budget.reserve(40);
    second = std::async(std::launch::async, [&] { return budget.reserve(50); });
    EXPECT_EQ(second.wait_for(kSettle), std::future_status::timeout);
    first.reset();
    ASSERT_EQ(second.wait_for(kPrompt), std::future_status::ready);

    DecodeBudget alone(100);
    auto huge = std::async(std::launch::async, [&] { return alone.reserve(1000); });
    ASSERT_EQ(huge.wait_for(kPrompt), std::future_status::ready) << "more than the budget takes all of it";
}

TEST(DecodeBudgetTest, DecodesWaitForTheSharedBudgetAndHopelessDataIsRefusedFirst) {
    const Bytes jpeg = *encodeJPEG(grey(64, 48), 0.8);
    const Bytes png = *encodePNG(grey(64, 48));
    // Declared before the reservation, so that a failure lets the waiting decodes end.
    std::future<std::optional<MXImage>> refused, jpegDecode, pngDecode;
    std::optional<DecodeBudget::Reservation> everything(DecodeBudget::shared().reserve(kDecodeMemoryBudget));

    // Refused on their header, without waiting for memory they will never use.
    const Bytes hopeless[] = {headerOnly(jpeg), headerOnly(claiming(jpeg, 4000, 3000)), claiming(jpeg, 4000, 3000)};
    for (const Bytes& data : hopeless) {
        refused = std::async(std::launch::async, [&] { return decodeImage(data); });
        ASSERT_EQ(refused.wait_for(kPrompt), std::future_status::ready);
        EXPECT_FALSE(refused.get());
    }

    jpegDecode = std::async(std::launch::async, [&] { return decodeImage(jpeg); });
    pngDecode = std::async(std::launch::async, [&] { return decodeImage(png); });
    EXPECT_EQ(jpegDecode.wait_for(kSettle), std::future_status::timeout);
    EXPECT_EQ(pngDecode.wait_for(kSettle), std::future_status::timeout);
    everything.reset();
    ASSERT_EQ(jpegDecode.wait_for(kPrompt), std::future_status::ready);
    ASSERT_EQ(pngDecode.wait_for(kPrompt), std::future_status::ready);
    EXPECT_TRUE(jpegDecode.get());
    EXPECT_TRUE(pngDecode.get());
}

}  // namespace
}  // namespace decode_budget_test
}  // namespace penloom::platform::pictread
