// Splits a proofreading result into batches whose encoded suggestions fit a
// byte budget, so that a typo-dense document still reaches the host, one
// frame at a time, instead of as one message too large to send.
#pragma once

#include <cstddef>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/basalis/TextRange.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::panespan {

// Called once per batch, in order: the encoded suggestions, the part of the
// processed range the batch accounts for, and whether it is the last batch.
using SuggestionBatchSink = std::function<void(nlohmann::json suggestions, basalis::TextRange processedRange, bool last)>;

// Each batch stays within `budget` bytes of JSON unless a single suggestion
// is larger. The processed range is cut where the next batch's first
// suggestion starts (suggestions come in text order), and the pieces
// together make up the whole range. An empty list yields one empty batch.
// Only one batch is held encoded at a time.
void forEachSuggestionBatch(const penloom_host::PLTextSuggestionList& suggestions, basalis::TextRange processedRange,
                            std::size_t budget, const SuggestionBatchSink& sink);

}  // namespace penloom::platform::panespan
