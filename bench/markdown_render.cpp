// Markdown rendering of composed answers: one whole answer, the streaming
// case where the body received so far is rendered again for every chunk, and
// a model's wide table of many rows.
#include <benchmark/benchmark.h>

#include <string>

#include <sys/resource.h>

#include "compose/engine/MarkdownRenderer.h"
#include "compose/engine/ResultFormatting.h"

namespace {

long maxResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An answer of `sections` sections: a header, a paragraph with inline styles
// and a nested list.
std::string answer(int sections) {
    std::string markdown;
    for (int section = 0; section < sections; ++section) {
        markdown += "## Section " + std::to_string(section) + "\n\n";
        markdown += "Some **bold** words, some *italic* ones and a ~~struck~~ phrase,\nwrapped onto a second line.\n\n";
        markdown += "1. First point\n2. Second point\n   - detail one\n   - detail two\n3. Third point\n\n";
    }
    return markdown;
}

// The same text as a model writes it inside its JSON answer.
std::string escaped(const std::string& text) {
    std::string result;
    for (char character : text) result += character == '\n' ? std::string("\\n") : std::string(1, character);
    return result;
}

void BM_RenderAnswer(benchmark::State& state) {
    const std::string markdown = answer(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(penloom::attributedStringFromMarkdown(markdown));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markdown.size()));
}
BENCHMARK(BM_RenderAnswer)->Arg(1)->Arg(10)->Arg(50);

// Every 80 characters the body so far is decoded and rendered again: with
// the streamed renderer, which keeps the finished blocks, and (the baseline)
// rendering the whole body each time.
template <bool Whole>
void streamChunks(benchmark::State& state) {
    const std::string body = escaped(answer(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        penloom::StreamedResult streamed;
        for (std::size_t end = 80; end < body.size(); end += 80) {
            std::size_t cut = end;
            while (cut > 0 && body[cut - 1] == '\\') --cut;  // not inside an escape
            const std::string_view sofar = std::string_view(body).substr(0, cut);
            if constexpr (Whole) {
                benchmark::DoNotOptimize(penloom::markdownResult(sofar, {}));
            } else {
                benchmark::DoNotOptimize(penloom::markdownResult(sofar, {}, streamed));
            }
        }
    }
}
void BM_StreamedChunks(benchmark::State& state) { streamChunks<false>(state); }
void BM_StreamedChunksRenderedWhole(benchmark::State& state) { streamChunks<true>(state); }
BENCHMARK(BM_StreamedChunks)->Arg(10)->Arg(50);
BENCHMARK(BM_StreamedChunksRenderedWhole)->Arg(10)->Arg(50);

// A model's table of 50 columns and many rows of short cells: the time, and
// how far the process's resident size grew (the parser's tree included).
void BM_RenderTable(benchmark::State& state) {
    std::string markdown = "| Col |";
    for (int column = 1; column < 50; ++column) markdown += " Col |";
    markdown += "\n";
    for (int column = 0; column < 50; ++column) markdown += "|---";
    markdown += "|\n";
    for (int64_t row = 0; row < state.range(0); ++row) {
        for (int column = 0; column < 50; ++column) markdown += "| " + std::to_string((row + column) % 100) + " ";
        markdown += "|\n";
    }
    const long before = maxResidentKilobytes();
    for (auto _ : state) benchmark::DoNotOptimize(penloom::attributedStringFromMarkdown(markdown));
    state.counters["answerMB"] = static_cast<double>(markdown.size()) / 1e6;
    state.counters["residentGrowthMB"] = static_cast<double>(maxResidentKilobytes() - before) / 1e3;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markdown.size()));
}
BENCHMARK(BM_RenderTable)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
