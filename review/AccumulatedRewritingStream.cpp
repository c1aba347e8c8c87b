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
    auto producer = dispatch::spawnBackground(
        [source = std::move(source), out = continuation,
         accumulator = RewriteAccumulator(context.attributedText(), context.range())]() mutable
        -> asio::awaitable<void> {
            try {
                while (std::optional<PartialRewrite> partial = co_await source.next()) {
                    out.yield(accumulator.add(*partial));
                }
                if (std::optional<AccumulatedRewrite> rest = accumulator.finish()) out.yield(std::move(*rest));
                out.finish();
            } catch (...) {
                out.fail(std::current_exception());
            }
        });
    // A consumer that has gone ends the production at once, and dropping the
    // source ends its request: a model server may keep an answer alive for ever.
    continuation.setOnTermination([producer] { producer.cancel(); });
    return std::move(stream);
}

}  // namespace penloom
