// The rewriting stream adapter over a 20 KB text rewritten in 1,000 partial
// results, beside one copy of the accumulated text per element (the snapshot
// every element must carry). Reports the time per element of each.
#include <cctype>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/dispatch/Task.h"
#include "platform/oslog/LogStore.h"
#include "platform/penloom_host/PLContext.h"
#include "review/AccumulatedRewritingStream.h"
#include "review/RewriteAccumulator.h"

namespace {

namespace basalis = penloom::platform::basalis;
namespace dispatch = penloom::platform::dispatch;
using penloom::platform::rephraser::PartialRewrite;

constexpr std::size_t kTextUnits = 20000;
constexpr std::size_t kPartials = 1000;
constexpr std::size_t kPieceUnits = kTextUnits / kPartials;

struct Workload {
    basalis::AttributedString source;
    std::vector<PartialRewrite> partials;
    // The length of the accumulated text after each partial result.
    std::vector<std::size_t> accumulatedLengths;
};

// Each piece rewrites all but the last two units of its stretch, so the
// adapter fills a gap from the source before every piece but the first.
const Workload& workload() {
    static const Workload built = [] {
        Workload w;
        std::string text;
        while (text.size() < kTextUnits) text += "The quick brown fox jumps over the lazy dog. ";
        text.resize(kTextUnits);
        w.source = basalis::AttributedString(text);
        penloom::RewriteAccumulator accumulator(w.source, {0, kTextUnits});
        for (std::size_t i = 0; i < kPartials; ++i) {
            const basalis::TextRange range{i * kPieceUnits, kPieceUnits - 2};
            std::string piece = text.substr(range.location, range.length);
            for (char& c : piece) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            w.partials.push_back(PartialRewrite{basalis::AttributedString(piece), range, {}});
            w.accumulatedLengths.push_back(accumulator.add(w.partials.back()).text.length());
        }
        return w;
    }();
    return built;
}

void perElement(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kPartials);
    state.counters["per_element"] = benchmark::Counter(static_cast<double>(state.iterations() * kPartials),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The adapter as the rewriting model uses it: source stream in, producer on
// the pool, every element read on the main thread.
void AdapterThroughStreams(benchmark::State& state) {
    const Workload& w = workload();
    const penloom::platform::penloom_host::PLContext context(w.source, {0, kTextUnits});
    for (auto _ : state) {
        auto [source, continuation] = dispatch::AsyncThrowingStream<PartialRewrite>::makeStream();
        for (const auto& partial : w.partials) continuation.yield(partial);
        continuation.finish();
        auto stream = penloom::makeAccumulatedRewritingStream(std::move(source), context);
        std::size_t units = 0;
        auto consumer = dispatch::spawn([&units, &stream]() -> asio::awaitable<void> {
            while (auto element = co_await stream.next()) units += element->text.length();
        });
        dispatch::runUntil([&] { return consumer.isFinished(); });
        benchmark::DoNotOptimize(units);
    }
    perElement(state);
}

// The accumulation alone, without threads or streams.
void AccumulatorAlone(benchmark::State& state) {
    const Workload& w = workload();
    for (auto _ : state) {
        penloom::RewriteAccumulator accumulator(w.source, {0, kTextUnits});
        for (const auto& partial : w.partials) {
            auto element = accumulator.add(partial);
            benchmark::DoNotOptimize(element);
        }
    }
    perElement(state);
}

// One copy of a text as long as the accumulated text, at each of the 1,000 steps.
void CopyOfAccumulatedText(benchmark::State& state) {
    const Workload& w = workload();
    for (auto _ : state) {
        for (const std::size_t length : w.accumulatedLengths) {
            basalis::AttributedString copy = w.source.attributedSubstring({0, length});
            benchmark::DoNotOptimize(copy);
        }
    }
    perElement(state);
}

}  // namespace

BENCHMARK(AdapterThroughStreams)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AccumulatorAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyOfAccumulatedText)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The adapter logs every partial result at the default level; the log's own
    // cost is not the adapter's.
    penloom::platform::oslog::LogStore::setEnabledLevel(penloom::platform::oslog::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
