// Proofreading results in frame-sized batches: every suggestion arrives once,
// in order, the batches' ranges make up the processed range, and only the
// last batch may finish it.
#include <gtest/gtest.h>

#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/SuggestionBatches.h"

namespace penloom::platform::panespan {
namespace {

using basalis::TextRange;
using nlohmann::json;
using penloom_host::PLTextSuggestion;
using penloom_host::PLTextSuggestionList;

// One callback of forEachSuggestionBatch, stored as passed so that the tests can check the order,
// the ranges and the last flag.
struct Batch {
    json suggestions;
    TextRange range;
    bool last;
};

// Hands forEachSuggestionBatch a lambda that appends each batch, so the returned vector lists the
// batches in callback order.
std::vector<Batch> batchesOf(const PLTextSuggestionList& suggestions, TextRange processed, std::size_t budget) {
    std::vector<Batch> batches;
    forEachSuggestionBatch(suggestions, processed, budget,
                           [&](json list, TextRange range, bool last) { batches.push_back({std::move(list), range, last}); });
    return batches;
}

PLTextSuggestionList suggestionsAt(std::initializer_list<std::size_t> locations) {
    PLTextSuggestionList list;
    for (std::size_t location : locations) {
        // Every suggestion has length 3 and the same text and kind, and only the location differs;
        // the order check at the end compares their uuids.
        list.push_back(std::make_shared<PLTextSuggestion>(TextRange{location, 3}, "the", "Spelling", std::nullopt));
    }
    return list;
}

TEST(SuggestionBatchesTest, BatchesCoverTheProcessedRangeInOrderWithinTheBudget) {
    const PLTextSuggestionList suggestions = suggestionsAt({12, 20, 31, 40, 52, 60, 75, 88});
    // The size of one encoded suggestion, plus one byte for the comma that separates it from the
    // next in an array.
    const std::size_t one = dumpJson(encodeSuggestion(*suggestions.front())).size() + 1;
    const struct {
        std::size_t budget;
        std::size_t batches;
    } cases[] = {{100 * one, 1}, {3 * one + 2, 3}, {one + 2, 8}, {1, 8}};
    for (const auto& [budget, expected] : cases) {
        const auto batches = batchesOf(suggestions, TextRange{10, 90}, budget);
        ASSERT_EQ(batches.size(), expected) << budget;
        // Batches must follow one another with no gap, starting at the processed range's location.
        std::size_t cursor = 10;
        std::vector<std::string> uuids;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            EXPECT_EQ(batches[i].range.location, cursor);
            cursor = batches[i].range.end();
            EXPECT_EQ(batches[i].last, i + 1 == batches.size());
            // A lone suggestion may exceed the budget, as it does with budget 1, so the size bound
            // is checked only for batches of two or more.
            if (batches[i].suggestions.size() > 1) {
                EXPECT_LE(dumpJson(batches[i].suggestions).size(), budget);
            }
            for (const json& suggestion : batches[i].suggestions) {
                uuids.push_back(suggestion.at("uuid").get<std::string>());
                // A suggestion lies in the range of the batch that carries it.
                EXPECT_GE(suggestion.at("originalRange").at(0).get<std::size_t>(), batches[i].range.location);
            }
        }
        // The last batch must end where the processed range {10, 90} does, at 100.
        EXPECT_EQ(cursor, 100u);
        ASSERT_EQ(uuids.size(), suggestions.size());
        for (std::size_t i = 0; i < uuids.size(); ++i) EXPECT_EQ(uuids[i], suggestions[i]->uuid().string());
    }
}

TEST(SuggestionBatchesTest, NoSuggestionsStillReportTheProcessedRange) {
    // With no suggestions there is still one batch, so the host learns the processed range and
    // that processing has finished.
    const auto batches = batchesOf({}, TextRange{5, 7}, 1000);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].suggestions.empty());
    EXPECT_EQ(batches[0].range, (TextRange{5, 7}));
    EXPECT_TRUE(batches[0].last);
}

}  // namespace
}  // namespace penloom::platform::panespan
