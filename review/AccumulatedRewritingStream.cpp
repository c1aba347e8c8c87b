// The adapter's producer task.
#include "review/AccumulatedRewritingStream.h"

#include <exception>
#include <utility>

#include "platform/dispatch/Task.h"
#include "review/RewriteAccumulator.h"

namespace penloom {

namespace dispatch = platform::dispatch;
using platform::rephraser::PartialRewrite;

dispatch::AsyncThrowingStream<AccumulatedRewrite> makeAccumulatedRewritingStream(
    dispatch::AsyncThrowingStream<PartialRewrite> source, const platform::penloom_host::PLContext& context) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<AccumulatedRewrite>::makeStream();
    // The producer gets its own copies: it shares nothing mutable with the main thread.
    dispatch::spawnBackground(
        [source = std::move(source), continuation = std::move(continuation),
         accumulator = RewriteAccumulator(context.attributedText(), context.range())]() mutable
        -> asio::awaitable<void> {
            try {
                while (std::optional<PartialRewrite> partial = co_await source.next()) {
                    // A yield after the consumer has gone is dropped; the source is still read to its end.
                    continuation.yield(accumulator.add(*partial));
                }
                if (std::optional<AccumulatedRewrite> rest = accumulator.finish()) continuation.yield(std::move(*rest));
                continuation.finish();
            } catch (...) {
                continuation.fail(std::current_exception());
            }
        });
    return std::move(stream);
}

}  // namespace penloom
