// Cuts the streamed "body" field of a composition answer into chunks for the
// host: the chunks so far, joined, are the whole escaped body text up to the
// last of them; a chunk is made only at an escaped line end once more than
// the minimum length has arrived since the last chunk, and never again once a
// Markdown table row has shown up (a table cannot be shown half-written).
// Each chunk carries only the text since the chunk before, so that a long
// answer is not copied once per chunk; the reader joins them.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/Field.h"

namespace penloom {

// Chunks on a background task of its own, which gets the fragments from the
// main thread in groups that end after a place where a chunk may be made. Reads
// `fieldStream` to its end, or until the reader of the chunks lets go of
// them. Lengths count user-perceived characters. Sets
// `tableRowSeen` when `tableRowPattern` (an ICU regular expression) matches
// a candidate chunk. Ends normally when the field stream ends, without the
// text that came after the last chunk, and with the error of the field
// stream or of the pattern search. `chunksMade`, when given, counts the
// chunks made so far, so that a reader can tell a chunk already overtaken.
platform::dispatch::AsyncThrowingStream<std::string> makeBodyChunkStream(
    platform::dispatch::AsyncThrowingStream<platform::draftbench::Field> fieldStream,
    std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength, std::string lineEndMarker,
    std::string tableRowPattern, std::shared_ptr<std::atomic<std::size_t>> chunksMade = nullptr);

}  // namespace penloom
