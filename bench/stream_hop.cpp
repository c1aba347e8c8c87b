// The stream hop: elements yielded by a pool-thread producer and read by a
// task on the main thread. Reports the time per element.
#include <atomic>

#include <benchmark/benchmark.h>

#include "platform/dispatch/AsyncStream.h"
#include "platform/dispatch/Task.h"
#include "platform/dispatch/ThreadPool.h"

namespace dispatch = penloom::platform::dispatch;

static void StreamHopFromPoolToMain(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto [stream, continuation] = dispatch::AsyncStream<int>::makeStream();
        long long sum = 0;
        // The consumer owns the stream and adds into sum by reference, so sum must outlive the
        // task; runUntil below waits for the task to finish.
        auto consumer = dispatch::spawn([&sum, s = std::move(stream)]() mutable -> asio::awaitable<void> {
            for (;;) {
                std::optional<int> element = co_await s.next();
                // An empty optional marks the producer's finish, which ends the loop and so the
                // task.
                if (!element) break;
                sum += *element;
            }
        });
        // Posted to the pool, the producer yields from another thread, so every element takes the
        // hop being measured.
        asio::post(dispatch::threadPool(), [c = std::move(continuation), count] {
            for (int i = 0; i < count; ++i) c.yield(i);
            c.finish();
        });
        dispatch::runUntil([&] { return consumer.isFinished(); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // A rate that is then inverted gives the time per element: 10 iterations of 1,000 elements in
    // 2 ms report 200 ns.
    state.counters["time_per_element"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(StreamHopFromPoolToMain)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
