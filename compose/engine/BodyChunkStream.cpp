// The chunking task of a streamed composition answer.
#include "compose/engine/BodyChunkStream.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include <asio/post.hpp>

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

// The compiled table-row pattern: compiling takes longer than a short
// answer's chunking, and a pattern is used from any thread (its matchers are
// not shared). Null, with the failure in `status`, for a pattern that does
// not compile.
std::shared_ptr<const icu::RegexPattern> compiledPattern(const std::string& source, UErrorCode& status) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const icu::RegexPattern>, std::less<>> compiled;
    std::lock_guard lock(mutex);
    if (const auto found = compiled.find(source); found != compiled.end()) return found->second;
    UParseError parseError{};
    std::shared_ptr<const icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(source), 0, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    compiled.emplace(source, pattern);
    return pattern;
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

// Fragments the relay takes from the field stream in one turn at most, so
// that a long backlog does not keep the main loop from its other work.
constexpr std::size_t kFragmentsTakenAtOnce = 1024;

// What the two tasks of a chunk stream share: where the last chunk ended, in
// bytes of the body text, and whether the reader of the chunks has gone.
struct Progress {
    std::atomic<std::size_t> chunkEnd{0};
    std::atomic<bool> stopped{false};
};

// Fragments handed over together: their text one after the other, and where
// each ends in it.
struct Fragments {
    std::string text;
    std::vector<std::size_t> ends;
};

// The background task: the chunking rules, fragment by fragment, on the
// groups of fragments that the relay hands over.
asio::awaitable<void> produceChunks(dispatch::AsyncThrowingStream<Fragments> groups,
                                    dispatch::AsyncThrowingStream<std::string>::Continuation chunks,
                                    std::shared_ptr<Progress> progress,
                                    std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength,
                                    std::string lineEndMarker, std::string tableRowPattern,
                                    std::shared_ptr<std::atomic<std::size_t>> chunksMade) {
    const icu::UnicodeString marker = icu::UnicodeString::fromUTF8(lineEndMarker);
    UErrorCode status = U_ZERO_ERROR;
    const std::shared_ptr<const icu::RegexPattern> pattern = compiledPattern(tableRowPattern, status);
    std::string pending;
    // The bytes of the body handed over in chunks so far.
    std::size_t flushed = 0;
    std::exception_ptr failure;
    try {
        if (U_FAILURE(status)) throw PatternSearchError(status);
        for (;;) {
            std::optional<Fragments> group = co_await groups.next();
            if (!group || progress->stopped.load()) break;
            std::size_t start = 0;
            for (const std::size_t end : group->ends) {
                pending.append(group->text, start, end - start);
                start = end;
                if (tableRowSeen->load()) continue;
                // The byte tests first: they rule out nearly every fragment
                // cheaply (a character takes at least one byte).
                if (!pending.ends_with(lineEndMarker) || pending.size() <= minimumChunkLength) continue;
                const icu::UnicodeString text = icu::UnicodeString::fromUTF8(pending);
                if (characterCount(text) <= minimumChunkLength) continue;
                if (!endsWithCharacters(text, marker)) continue;
                if (containsMatch(*pattern, text)) {
                    tableRowSeen->store(true);
                    continue;
                }
                flushed += pending.size();
                progress->chunkEnd.store(flushed);
                if (chunksMade) ++*chunksMade;
                chunks.yield(std::exchange(pending, std::string()));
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

// The main-thread side: reads the fragments as they come, every fragment
// waiting at once, and hands them over in groups, each ending after a place
// where a chunk may be made, that is, a line end more than the minimum
// length in bytes past the last chunk. Handing every fragment of a fast model
// over on its own would cost a wake of the background task per token; a
// group per such place, one per chunk. Stops reading once the chunks' reader
// is gone.
asio::awaitable<void> relayFragments(dispatch::AsyncThrowingStream<Field> fieldStream,
                                     dispatch::AsyncThrowingStream<Fragments>::Continuation groups,
                                     std::shared_ptr<Progress> progress,
                                     std::shared_ptr<std::atomic<bool>> tableRowSeen, std::size_t minimumChunkLength,
                                     std::string lineEndMarker) {
    Fragments group;
    std::size_t received = 0;
    // The last bytes of the text, enough to tell whether it ends with the marker.
    std::string tail;
    bool chunkMayEnd = false;
    const auto take = [&](Field field) {
        const auto* fragment = std::get_if<std::string>(&field.data);
        if (!fragment) {
            viewServiceLogger().debug("Streaming: Unsupported field type.");
            return;
        }
        received += fragment->size();
        tail += *fragment;
        if (tail.size() > lineEndMarker.size()) tail.erase(0, tail.size() - lineEndMarker.size());
        group.text += *fragment;
        group.ends.push_back(group.text.size());
        chunkMayEnd = chunkMayEnd || (tail == lineEndMarker && !tableRowSeen->load() &&
                                      received - progress->chunkEnd.load() > minimumChunkLength);
    };
    try {
        for (;;) {
            std::optional<Field> field = co_await fieldStream.next();
            if (!field || progress->stopped.load()) break;
            take(std::move(*field));
            fieldStream.takeWaiting(take, kFragmentsTakenAtOnce);
            if (!chunkMayEnd) continue;
            groups.yield(std::move(group));
            group = Fragments();
            chunkMayEnd = false;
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
    auto [groups, groupsContinuation] = dispatch::AsyncThrowingStream<Fragments>::makeStream();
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
