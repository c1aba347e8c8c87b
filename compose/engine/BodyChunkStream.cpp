// The chunking task of a streamed composition answer.
#include "compose/engine/BodyChunkStream.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include "compose/engine/CharacterCount.h"
#include "platform/dispatch/Task.h"
#include "service/Loggers.h"

namespace penloom {

namespace dispatch = platform::dispatch;
using platform::draftbench::Field;

namespace {

class PatternSearchError : public std::runtime_error {
public:
    explicit PatternSearchError(UErrorCode status)
        : std::runtime_error(std::string("table-row pattern search failed: ") + u_errorName(status)) {}
};

// Whether the text's last characters are the marker's characters, so that a
// marker fused into a character before it does not count.
bool endsWithCharacters(const icu::UnicodeString& text, const icu::UnicodeString& marker) {
    if (!text.endsWith(marker)) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters) return true;
    characters->setText(text);
    const std::size_t markerCharacters = characterCount(marker);
    int32_t start = characters->last();
    for (std::size_t i = 0; i < markerCharacters && start != icu::BreakIterator::DONE; ++i) {
        start = characters->previous();
    }
    return start != icu::BreakIterator::DONE && text.length() - start == marker.length();
}

// True when the pattern matches somewhere in the text.
bool containsMatch(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    if (U_FAILURE(status)) throw PatternSearchError(status);
    const bool found = matcher->find(status);
    if (U_FAILURE(status)) throw PatternSearchError(status);
    return found;
}

asio::awaitable<void> produceChunks(dispatch::AsyncThrowingStream<Field> fieldStream,
                                    dispatch::AsyncThrowingStream<std::string>::Continuation chunks,
                                    std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength,
                                    std::string lineEndMarker, std::string tableRowPattern,
                                    std::shared_ptr<std::atomic<std::size_t>> chunksMade) {
    const icu::UnicodeString marker = icu::UnicodeString::fromUTF8(lineEndMarker);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(tableRowPattern), 0, parseError, status));
    std::string pending;
    std::string accumulated;
    std::exception_ptr failure;
    try {
        if (U_FAILURE(status)) throw PatternSearchError(status);
        for (;;) {
            std::optional<Field> field = co_await fieldStream.next();
            if (!field) break;
            const auto* fragment = std::get_if<std::string>(&field->data);
            if (!fragment) {
                viewServiceLogger().debug("Streaming: Unsupported field type.");
                continue;
            }
            pending += *fragment;
            if (tableRowSeen->load()) continue;
            // The byte test first: it rules out nearly every fragment cheaply.
            if (!pending.ends_with(lineEndMarker)) continue;
            const icu::UnicodeString text = icu::UnicodeString::fromUTF8(pending);
            if (characterCount(text) <= minimumChunkLength) continue;
            if (!endsWithCharacters(text, marker)) continue;
            if (containsMatch(*pattern, text)) {
                tableRowSeen->store(true);
                continue;
            }
            accumulated += pending;
            pending.clear();
            if (chunksMade) ++*chunksMade;
            chunks.yield(accumulated);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        chunks.fail(failure);
    } else {
        chunks.finish();
    }
}

}  // namespace

dispatch::AsyncThrowingStream<std::string> makeBodyChunkStream(dispatch::AsyncThrowingStream<Field> fieldStream,
                                                              std::shared_ptr<std::atomic<bool>> tableRowSeen,
                                                              std::size_t minimumChunkLength,
                                                              std::string lineEndMarker, std::string tableRowPattern,
                                                              std::shared_ptr<std::atomic<std::size_t>> chunksMade) {
    auto [chunks, continuation] = dispatch::AsyncThrowingStream<std::string>::makeStream();
    dispatch::spawnBackground(produceChunks(std::move(fieldStream), std::move(continuation), std::move(tableRowSeen),
                                            minimumChunkLength, std::move(lineEndMarker), std::move(tableRowPattern),
                                            std::move(chunksMade)));
    return chunks;
}

}  // namespace penloom
