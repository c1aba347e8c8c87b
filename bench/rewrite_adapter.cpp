// The rewriting stream adapter over a 20 KB text rewritten in 1,000 partial
// results, beside one copy of the accumulated text per element (the snapshot
// every element must carry). Reports the time per element of each. Then what
// a rewrite of many one-word lines sends the host, at growing sizes: every
// partial result (the baseline) beside the paced partial results the
// rewriting model sends, each followed by the finished result.
#include <cctype>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/dispatch/Task.h"
#include "platform/oslog/LogStore.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/Message.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/penloom_host/PLSelectors.h"
#include "review/AccumulatedRewritingStream.h"
#include "review/PartialResultPacing.h"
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

// The bytes of one result as the service frames it for the host.
std::size_t messageBytes(const basalis::AttributedString& text, basalis::TextRange range,
                         const penloom::platform::penloom_host::PLContext& context, bool finished) {
    namespace panespan = penloom::platform::panespan;
    const nlohmann::json arguments = nlohmann::json::array(
        {nullptr, panespan::encodeAttributedString(text), panespan::encodeRange(range),
         panespan::encodeContext(context), finished});
    return panespan::encodeMessage(panespan::Message(panespan::CallMessage{
                                       std::string(penloom::platform::penloom_host::kCompositionSessionDidReceiveText),
                                       arguments}))
        .size();
}

// A rewrite of state.range(0) one-word lines, one partial result per line.
// Counters: the bytes sent to the host and that per byte of the text.
void sentToHost(benchmark::State& state, bool paced) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    std::string text;
    std::vector<PartialRewrite> partials;
    for (std::size_t line = 0; line < lines; ++line) {
        partials.push_back(PartialRewrite{basalis::AttributedString("Word\n"), {text.size(), 5}, {}});
        text += "word\n";
    }
    const penloom::platform::penloom_host::PLContext context(basalis::AttributedString(text), {0, text.size()});
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        penloom::RewriteAccumulator accumulator(context.attributedText(), context.range());
        penloom::PartialResultPacing pacing(text.size());
        basalis::AttributedString last;
        for (const auto& partial : partials) {
            penloom::AccumulatedRewrite element = accumulator.add(partial);
            if (!paced || pacing.admits(element.range.length)) {
                bytes += messageBytes(element.text, element.range, context, false);
            }
            last = std::move(element.text);
        }
        bytes += messageBytes(last, context.range(), context, true);
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.counters["sent_bytes"] = static_cast<double>(bytes);
    state.counters["sent_per_text_byte"] = static_cast<double>(bytes) / static_cast<double>(text.size());
}

void EveryPartialSentToHost(benchmark::State& state) { sentToHost(state, false); }
void PacedPartialsSentToHost(benchmark::State& state) { sentToHost(state, true); }

}  // namespace

BENCHMARK(EveryPartialSentToHost)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);
BENCHMARK(PacedPartialsSentToHost)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);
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
