// Proofreading results in frame-sized batches.
#include "platform/panespan/SuggestionBatches.h"

#include <algorithm>

#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/Message.h"

namespace penloom::platform::panespan {

void forEachSuggestionBatch(const penloom_host::PLTextSuggestionList& suggestions, basalis::TextRange processedRange,
                            std::size_t budget, const SuggestionBatchSink& sink) {
    const std::size_t end = processedRange.end();
    std::size_t cursor = processedRange.location;
    nlohmann::json batch = nlohmann::json::array();
    // The count starts at 2 for the array's brackets. Each suggestion then adds its dumped size
    // plus one for a comma, so the first element is counted one byte high and the estimate never
    // falls below the real size.
    std::size_t batchBytes = 2;  // the brackets
    for (const auto& suggestion : suggestions) {
        nlohmann::json encoded = suggestion ? encodeSuggestion(*suggestion) : nlohmann::json(nullptr);
        const std::size_t bytes = dumpJson(encoded).size() + 1;  // with its comma
        // A batch is sent only if it already holds something, so a single suggestion larger than
        // the budget goes out alone. Example: with a budget of 100, a batch at 90 and a next
        // suggestion of 20 make 110, so the batch is sent first.
        if (!batch.empty() && batchBytes + bytes > budget) {
            // The cut is the next suggestion's start, clamped into [cursor, max(cursor, end)], so
            // pieces never run backwards or past the end. A null suggestion leaves the cut at the
            // cursor, which gives an empty piece.
            const std::size_t next =
                suggestion ? std::clamp(suggestion->originalRange().location, cursor, std::max(cursor, end)) : cursor;
            sink(std::move(batch), basalis::TextRange{cursor, next - cursor}, false);
            cursor = next;
            batch = nlohmann::json::array();
            batchBytes = 2;
        }
        batch.push_back(std::move(encoded));
        batchBytes += bytes;
    }
    // The last batch takes whatever is left of the range. The max keeps the length at zero rather
    // than wrapping when the cursor has reached or passed the end.
    sink(std::move(batch), basalis::TextRange{cursor, std::max(cursor, end) - cursor}, true);
}

}  // namespace penloom::platform::panespan
