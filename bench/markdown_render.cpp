// Markdown rendering of composed answers: one whole answer, and the streaming
// case where the body received so far is rendered again for every chunk.
#include <benchmark/benchmark.h>

#include <string>

#include "compose/engine/MarkdownRenderer.h"
#include "compose/engine/ResultFormatting.h"

namespace {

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

// Every 80 characters the whole body so far is decoded and rendered again.
void BM_StreamedChunks(benchmark::State& state) {
    const std::string body = escaped(answer(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (std::size_t end = 80; end < body.size(); end += 80) {
            std::size_t cut = end;
            while (cut > 0 && body[cut - 1] == '\\') --cut;  // not inside an escape
            benchmark::DoNotOptimize(penloom::markdownResult(std::string_view(body).substr(0, cut), {}));
        }
    }
}
BENCHMARK(BM_StreamedChunks)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
