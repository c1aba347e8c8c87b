// The chunking task of a streamed composition answer.
#include "compose/engine/BodyChunkStream.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include <asio/post.hpp>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include "compose/engine/CharacterCount.h"
#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/MainLoop.h"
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
// `characters` is a character break iterator, or null where none could be made.
bool endsWithCharacters(const icu::UnicodeString& text, const icu::UnicodeString& marker,
                        icu::BreakIterator* characters) {
    if (!text.endsWith(marker)) return false;
    if (!characters) return true;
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

// What the two tasks of a chunk stream share: where the last chunk ended, in
// bytes of the body text, and whether the reader of the chunks has gone.
struct Progress {
    std::atomic<std::size_t> chunkEnd{0};
    std::atomic<bool> stopped{false};
};

// The background task: the chunking rules, fragment by fragment, on the
// groups of fragments that the relay hands over.
asio::awaitable<void> produceChunks(dispatch::AsyncThrowingStream<std::vector<std::string>> groups,
                                    dispatch::AsyncThrowingStream<std::string>::Continuation chunks,
                                    std::shared_ptr<Progress> progress,
                                    std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength,
                                    std::string lineEndMarker, std::string tableRowPattern,
                                    std::shared_ptr<std::atomic<std::size_t>> chunksMade) {
    const icu::UnicodeString marker = icu::UnicodeString::fromUTF8(lineEndMarker);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(tableRowPattern), 0, parseError, status));
    // Made once: making an iterator loads its rules.
    UErrorCode iteratorStatus = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), iteratorStatus));
    if (U_FAILURE(iteratorStatus)) characters.reset();
    std::string pending;
    std::string accumulated;
    std::exception_ptr failure;
    try {
        if (U_FAILURE(status)) throw PatternSearchError(status);
        for (;;) {
            std::optional<std::vector<std::string>> group = co_await groups.next();
            if (!group || progress->stopped.load()) break;
            for (const std::string& fragment : *group) {
                pending += fragment;
                if (tableRowSeen->load()) continue;
                // The byte tests first: they rule out nearly every fragment
                // cheaply (a character takes at least one byte).
                if (!pending.ends_with(lineEndMarker) || pending.size() <= minimumChunkLength) continue;
                const icu::UnicodeString text = icu::UnicodeString::fromUTF8(pending);
                if (characterCount(text) <= minimumChunkLength) continue;
                if (!endsWithCharacters(text, marker, characters.get())) continue;
                if (containsMatch(*pattern, text)) {
                    tableRowSeen->store(true);
                    continue;
                }
                accumulated += pending;
                pending.clear();
                progress->chunkEnd.store(accumulated.size());
                if (chunksMade) ++*chunksMade;
                chunks.yield(accumulated);
            }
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

// The main-thread side: reads the fragments as they come and hands them over
// in groups, each ending where a chunk may be made, that is, at a line end
// more than the minimum length in bytes past the last chunk. Handing every
// fragment of a fast model over on its own would cost a wake of the
// background task per token. Stops reading once the chunks' reader is gone.
asio::awaitable<void> relayFragments(dispatch::AsyncThrowingStream<Field> fieldStream,
                                     dispatch::AsyncThrowingStream<std::vector<std::string>>::Continuation groups,
                                     std::shared_ptr<Progress> progress,
                                     std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength,
                                     std::string lineEndMarker) {
    std::vector<std::string> group;
    std::size_t received = 0;
    // The last bytes of the text, enough to tell whether it ends with the marker.
    std::string tail;
    try {
        for (;;) {
            std::optional<Field> field = co_await fieldStream.next();
            if (!field || progress->stopped.load()) break;
            auto* fragment = std::get_if<std::string>(&field->data);
            if (!fragment) {
                viewServiceLogger().debug("Streaming: Unsupported field type.");
                continue;
            }
            received += fragment->size();
            tail += *fragment;
            if (tail.size() > lineEndMarker.size()) tail.erase(0, tail.size() - lineEndMarker.size());
            group.push_back(std::move(*fragment));
            if (tail != lineEndMarker || tableRowSeen->load()) continue;
            if (received - progress->chunkEnd.load() <= minimumChunkLength) continue;
            groups.yield(std::move(group));
            group.clear();
        }
    } catch (const dispatch::CancellationError&) {
        // The chunks' reader went away while the next fragment was awaited.
        co_return;
    } catch (...) {
        groups.fail(std::current_exception());
        co_return;
    }
    // The fragments after the last group cannot make a chunk: without them
    // the background task ends as soon as the field stream has.
    groups.finish();
}
}  // namespace

dispatch::AsyncThrowingStream<std::string> makeBodyChunkStream(dispatch::AsyncThrowingStream<Field> fieldStream,
                                                              std::shared_ptr<std::atomic<bool>> tableRowSeen,
                                                              std::size_t minimumChunkLength,
                                                              std::string lineEndMarker, std::string tableRowPattern,
                                                              std::shared_ptr<std::atomic<std::size_t>> chunksMade) {
    auto [chunks, continuation] = dispatch::AsyncThrowingStream<std::string>::makeStream();
    auto [groups, groupsContinuation] = dispatch::AsyncThrowingStream<std::vector<std::string>>::makeStream();
    auto progress = std::make_shared<Progress>();
    const dispatch::Task<void> relay = dispatch::spawn(relayFragments(
        std::move(fieldStream), groupsContinuation, progress, tableRowSeen, minimumChunkLength, lineEndMarker));
    // When the reader of the chunks lets go (the session it streamed for has
    // ended), the model's further text is no longer read.
    continuation.setOnTermination([progress, relay] {
        if (progress->stopped.exchange(true)) return;
        asio::post(dispatch::mainExecutor(), [relay] { relay.cancel(); });
    });
    dispatch::spawnBackground(produceChunks(std::move(groups), std::move(continuation), progress,
                                            std::move(tableRowSeen), minimumChunkLength, std::move(lineEndMarker),
                                            std::move(tableRowPattern), std::move(chunksMade)));
    return chunks;
}

}  // namespace penloom
