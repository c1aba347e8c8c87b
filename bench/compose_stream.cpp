// Streaming a composed answer into the host, against one Markdown render of
// the whole answer: a 20 KB answer arrives from a scripted model without
// pauses in 4,000 tokens, goes through the chunker, is formatted chunk by
// chunk and sent to a recording host, and is handled as the final draft.
// A short draft of 1 KB in tokens of the same size goes the same way.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/MarkdownRenderer.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/Generation.h"
#include "platform/flagbook/Flagbook.h"
#include "service/FeatureFlags.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace {

namespace draftbench = penloom::platform::draftbench;
namespace host = penloom::platform::penloom_host;

constexpr std::size_t kAnswerBytes = 20000;
constexpr std::size_t kShortAnswerBytes = 1000;
constexpr std::size_t kTokenBytes = 5;

// Sections of a header, a paragraph with inline styles and a list, cut to
// exactly the answer's size at a line end.
std::string answer(std::size_t bytes) {
    std::string markdown;
    for (int section = 0; markdown.size() < bytes; ++section) {
        markdown += "## Section " + std::to_string(section) + "\n\n";
        markdown += "Some **bold** words, some *italic* ones and a plain phrase,\nwrapped onto a second line.\n\n";
        markdown += "1. First point\n2. Second point\n   - detail one\n   - detail two\n3. Third point\n\n";
    }
    markdown.resize(bytes - 1);
    markdown += "\n";
    return markdown;
}

// The body as the model writes it inside its JSON answer, cut into tokens
// of (nearly) equal size, one for every few bytes of the body.
std::vector<std::string> tokens(const std::string& body) {
    std::string escaped = nlohmann::json(body).dump();
    escaped = escaped.substr(1, escaped.size() - 2);
    const std::size_t count = body.size() / kTokenBytes;
    std::vector<std::string> pieces;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t from = escaped.size() * k / count;
        const std::size_t to = escaped.size() * (k + 1) / count;
        pieces.push_back(escaped.substr(from, to - from));
    }
    return pieces;
}

draftbench::Generation::Outcome outcome(const std::string& body) {
    const nlohmann::json value = {{"body", body}, {"refinements", nlohmann::json::array()}};
    penloom::platform::streamweave::PromptCompletion completion;
    penloom::platform::streamweave::PromptCompletion::Candidate candidate;
    candidate.segments.push_back({penloom::platform::streamweave::PromptCompletion::TextContent{value.dump()}});
    completion.candidates.push_back(std::move(candidate));
    return {value, std::move(completion)};
}

void composeStream(benchmark::State& state, std::size_t bytes) {
    const penloom::platform::flagbook::ScopedFeatureOverride streaming(
        penloom::Penloom(penloom::Penloom::Velloran_Streaming), true);
    const std::string body = answer(bytes);
    const std::vector<std::string> pieces = tokens(body);
    auto recordingHost = std::make_shared<penloom::testing::RecordingHost>();
    recordingHost->callCompletionsAtOnce(true);
    auto model = std::make_shared<penloom::CompositionModel>();
    model->delegate.set(std::weak_ptr<penloom::CompositionModel::Delegate>(recordingHost));
    penloom::CompositionModel::Session session;
    session.plSession = std::make_shared<host::PLSession>(host::PLSessionType::composition);
    session.plContext = std::make_shared<host::PLContext>(penloom::platform::basalis::AttributedString("Old text"),
                                                          penloom::platform::basalis::TextRange{0, 3});
    model->session.set(session);

    std::size_t hostTexts = 0;
    for (auto _ : state) {
        recordingHost->clear();
        auto generation = std::make_shared<draftbench::Generation>();
        draftbench::TokenStreamHandler<penloom::ResponseContent> handler(generation);
        auto streamed = penloom::platform::dispatch::spawn([model, handler]() -> asio::awaitable<void> {
            auto generated = co_await model->streamResponse(handler);
            auto contents = co_await penloom::CompositionModel::extractContent(std::move(generated));
            std::vector<penloom::CompositionModel::ImageData> images;
            co_await model->handleResponse(std::move(contents.response), std::move(images), std::move(contents.notice),
                                           false, std::nullopt);
        });
        // The scripted model: every token at once, then the end of the turn.
        penloom::platform::dispatch::spawn([generation, &pieces, &body]() -> asio::awaitable<void> {
            for (const auto& piece : pieces) generation->push("body", draftbench::Field{piece});
            generation->finish(outcome(body));
            co_return;
        });
        penloom::platform::dispatch::runUntil([&] { return streamed.isFinished(); });
        hostTexts = recordingHost->calls().size();
    }
    state.counters["tokens"] = static_cast<double>(pieces.size());
    state.counters["hostCalls"] = static_cast<double>(hostTexts);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void renderWholeAnswer(benchmark::State& state, std::size_t bytes) {
    const std::string body = answer(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(penloom::attributedStringFromMarkdown(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_ComposeStream(benchmark::State& state) { composeStream(state, kAnswerBytes); }
BENCHMARK(BM_ComposeStream)->Name("ComposeStream")->Unit(benchmark::kMillisecond);

void BM_RenderWholeAnswer(benchmark::State& state) { renderWholeAnswer(state, kAnswerBytes); }
BENCHMARK(BM_RenderWholeAnswer)->Name("RenderWholeAnswer")->Unit(benchmark::kMillisecond);

void BM_ComposeShortStream(benchmark::State& state) { composeStream(state, kShortAnswerBytes); }
BENCHMARK(BM_ComposeShortStream)->Name("ComposeShortStream")->Unit(benchmark::kMillisecond);

void BM_RenderShortAnswer(benchmark::State& state) { renderWholeAnswer(state, kShortAnswerBytes); }
BENCHMARK(BM_RenderShortAnswer)->Name("RenderShortAnswer")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
