// Which sentence a kept sentence needs for what it calls "the ...".
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/KnownThings.h"

namespace penloom::platform::rephraser::local {
namespace {

// The sentence that the last of `lines` needs, when only it and those marked kept are kept.
std::optional<std::size_t> neededByLast(const std::vector<std::string>& lines, std::vector<bool> kept = {}) {
    std::vector<std::u16string> texts;
    for (const std::string& line : lines) texts.push_back(basalis::toUtf16(line));
    const std::vector<std::u16string_view> sentences(texts.begin(), texts.end());
    kept.resize(lines.size(), false);
    kept.back() = true;
    return unnamedKnownThings(sentences, kept, std::vector<bool>(lines.size(), true)).back();
}

TEST(KnownThings, AThingNamedOnceInASentenceLeftOutIsNeeded) {
    EXPECT_EQ(neededByLast({"Plot inspections will be carried out in April.", "Plots must be cultivated by June.",
                            "Please talk to Margaret before the inspection."}),
              0U);
    EXPECT_EQ(neededByLast({"I took the car to a local garage.", "They fixed it for £45.",
                            "I would like a refund of the £45 I paid to the other garage."}),
              1U);
}

TEST(KnownThings, ANameASingledOutOrDescribedThingOrOneAlreadyKeptNeedsNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"We visited the Grassmarket Hotel.", "The hotel is lovely.", "We stay at the Grassmarket Hotel."},
        {"Westbrook will shut, with stock moved to the central library.", "Ferry Lane was the only library nearby."},
        {"The office move is on.", "The lease on the new office at 14 Harbour Street is signed."},
        {"Customers praised their IT team.", "People: Wen joins the platform team on Monday."},
        {"The van failed its test.", "The van was off the road for a week.", "Repairs cost £600 and the van is back."},
    };
    for (const auto& lines : cases) EXPECT_EQ(neededByLast(lines), std::nullopt) << lines.back();
    // Named in a kept sentence, the thing is known.
    EXPECT_EQ(neededByLast({"Plot inspections will be carried out in April.", "Talk to Margaret before the inspection."},
                           {true}),
              std::nullopt);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
