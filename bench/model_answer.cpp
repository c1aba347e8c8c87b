// Reading a model server's answers: aligning a corrected paragraph with its
// original, against tokenizing both (the alignment's own input), and letting
// a streamed answer's text through the response sanitizer as it comes,
// against handing the same pieces on unchecked; in one run, at growing
// lengths. Each should stay a constant multiple of its baseline as the text
// grows: neither does quadratic work on the server's bytes. A wild answer
// (every word changed) shows the alignment's cap.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/chatcompletions/WordAlignment.h"
#include "platform/cognigate/StringResponseSanitizer.h"
#include "platform/draftbench/AnswerRelease.h"
#include "platform/draftbench/Generation.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/weightshelf/Catalog.h"

namespace {

using namespace penloom::platform;

constexpr std::u16string_view kWords[] = {u"the",    u"meeting", u"moved", u"to",     u"Friday", u"because",
                                          u"budget", u"review",  u"needs", u"more",   u"time",   u"and",
                                          u"every",  u"team",    u"must",  u"report", u"early",  u"please"};

// A paragraph of `words` words; with `typos`, that many of them misspelled, spread evenly.
std::u16string paragraph(std::size_t words, std::size_t typos, bool wild = false) {
    std::u16string text;
    const std::size_t every = typos ? words / typos : words + 1;
    for (std::size_t k = 0; k < words; ++k) {
        if (k) text += u' ';
        std::u16string word(kWords[(k * 7) % std::size(kWords)]);
        if (wild) word += u'x';
        if (typos && k % every == every / 2) std::swap(word[0], word[1]);
        text += word;
    }
    return text + u".";
}

std::vector<std::u16string_view> tokens(rephraser::local::Segmenter& segmenter, std::u16string_view text) {
    std::vector<rephraser::local::Token> found;
    segmenter.tokenize(text, found);
    std::vector<std::u16string_view> views;
    for (const auto& token : found) views.push_back(text.substr(token.begin, token.end - token.begin));
    return views;
}

void BM_TokenizeBoth(benchmark::State& state) {
    const std::u16string original = paragraph(state.range(0), 5), corrected = paragraph(state.range(0), 0);
    rephraser::local::Segmenter segmenter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tokens(segmenter, original));
        benchmark::DoNotOptimize(tokens(segmenter, corrected));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (original.size() + corrected.size()) * 2));
}

void align(benchmark::State& state, bool wild) {
    const std::u16string original = paragraph(state.range(0), 5), corrected = paragraph(state.range(0), 0, wild);
    rephraser::local::Segmenter segmenter;
    for (auto _ : state) {
        const auto a = tokens(segmenter, original);
        const auto b = tokens(segmenter, corrected);
        benchmark::DoNotOptimize(chatcompletions::changedRuns(a, b, 64));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (original.size() + corrected.size()) * 2));
}
void BM_AlignFiveTypos(benchmark::State& state) { align(state, false); }
void BM_AlignWildAnswer(benchmark::State& state) { align(state, true); }

// The body of a streamed answer, escaped, in pieces of about a token each.
std::vector<std::string> bodyPieces(std::size_t bytes) {
    std::string body;
    for (std::size_t k = 0; body.size() < bytes; ++k) {
        std::u16string_view word = kWords[k % std::size(kWords)];
        body += std::string(word.begin(), word.end());
        body += k % 12 == 11 ? "\\n" : " ";
    }
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < body.size(); at += 6) pieces.push_back(body.substr(at, 6));
    return pieces;
}

void BM_PushUnchecked(benchmark::State& state) {
    const auto pieces = bodyPieces(state.range(0));
    for (auto _ : state) {
        draftbench::Generation generation;
        for (const auto& piece : pieces) generation.push("body", draftbench::Field{piece});
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ReleaseChecked(benchmark::State& state) {
    const auto pieces = bodyPieces(state.range(0));
    const cognigate::StringResponseSanitizer sanitizer(
        cognigate::DefaultableOverrides<cognigate::OutputDenyListBundle>::withoutDefault(
            {cognigate::OutputDenyListBundle(weightshelf::Catalog::Resource::TokenOutputDenyList::PenloomComposeOutputDenyList)}),
        cognigate::DefaultableGuardrails::withoutDefault());
    for (auto _ : state) {
        auto generation = std::make_shared<draftbench::Generation>();
        draftbench::AnswerRelease release(sanitizer, generation);
        for (const auto& piece : pieces) release.add("body", piece);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_TokenizeBoth)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AlignFiveTypos)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AlignWildAnswer)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PushUnchecked)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_ReleaseChecked)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK_MAIN();
