// Decoding a 1 MiB frame of small objects, as a hostile peer would send it,
// beside a plain parse of the same bytes without the nesting check: the
// check must cost little on top of the parse it guards.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/panespan/Message.h"

namespace {

std::string frameOfSmallObjects() {
    std::string list;
    while (list.size() < 1024 * 1024 - 64) list += list.empty() ? "{}" : ",{}";
    return R"({"type":"call","selector":"copyText:","arguments":[[)" + list + "]]}";
}

const std::string& frame() {
    static const std::string body = frameOfSmallObjects();
    return body;
}

void PlainParse(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(frame(), nullptr, false);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame().size()));
}

void DecodeMessage(benchmark::State& state) {
    for (auto _ : state) {
        auto decoded = penloom::platform::panespan::decodeMessage(frame());
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame().size()));
}

}  // namespace

BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMessage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
