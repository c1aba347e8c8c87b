// The local review pass over a long English text, clean and with one word in
// 20 misspelled, against raw Hunspell spelling of the same words, in one run.
// The pass should keep at least 0.5 times the raw spelling rate; the ratio of
// the median rates is printed for each text after the benchmarks. The
// everyday texts repeat a few hundred words; a third, clean text draws on tens
// of thousands of words by their commonness, as real text does, so that the
// review cannot live on words it has already seen.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include "platform/basalis/AttributedString.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"

namespace {

using namespace penloom::platform;

constexpr std::size_t kWordCount = 200'000;

// Everyday words, all in the en_US dictionary.
constexpr std::string_view kWords[] = {
    "the", "of", "and", "to", "in", "is", "it", "you", "that", "he", "was", "for", "on", "are", "with", "as",
    "his", "they", "be", "at", "one", "have", "this", "from", "or", "had", "by", "word", "but", "what", "some",
    "we", "can", "out", "other", "were", "all", "there", "when", "up", "use", "your", "how", "said", "an",
    "each", "she", "which", "do", "their", "time", "if", "will", "way", "about", "many", "then", "them",
    "write", "would", "like", "so", "these", "her", "long", "make", "thing", "see", "him", "two", "has",
    "look", "more", "day", "could", "go", "come", "did", "number", "sound", "no", "most", "people", "my",
    "over", "know", "water", "than", "call", "first", "who", "may", "down", "side", "been", "now", "find",
    "new", "work", "part", "take", "get", "place", "made", "live", "where", "after", "back", "little",
    "only", "round", "man", "year", "came", "show", "every", "good", "me", "give", "our", "under", "name",
    "very", "through", "just", "form", "sentence", "great", "think", "say", "help", "low", "line", "differ",
    "turn", "cause", "much", "mean", "before", "move", "right", "boy", "old", "too", "same", "tell", "does",
    "set", "three", "want", "air", "well", "also", "play", "small", "end", "put", "home", "read", "hand",
    "port", "large", "spell", "add", "even", "land", "here", "must", "big", "high", "such", "follow", "act",
    "why", "ask", "men", "change", "went", "light", "kind", "off", "need", "house", "picture", "try", "us",
    "again", "animal", "point", "mother", "world", "near", "build", "self", "earth", "father", "head",
    "stand", "own", "page", "should", "country", "found", "answer", "school", "grow", "study", "still",
    "learn", "plant", "cover", "food", "sun", "four", "between", "state", "keep", "eye", "never", "last",
    "thought", "city", "tree", "cross", "farm", "hard", "start", "might", "story", "saw", "far", "sea",
    "draw", "left", "late", "run", "while", "press", "close", "night", "real", "life", "few", "north",
    "meeting", "project", "budget", "report", "schedule", "customer", "review", "garden", "morning",
    "evening", "journey", "mountain", "river", "window", "kitchen", "library", "question", "language",
};

// A slip in `word` that the dictionary does not accept (a dropped, doubled
// or swapped letter), or the word itself when every slip makes a word.
std::string misspelled(const std::string& word, Hunspell& hunspell, std::mt19937& random) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::string typed = word;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, word.size() - 1)(random);
        switch (attempt % 3) {
        case 0: typed.erase(at, 1); break;
        case 1: typed.insert(at, 1, word[at]); break;
        default: if (at + 1 < word.size()) std::swap(typed[at], typed[at + 1]);
        }
        if (typed != word && !typed.empty() && !hunspell.spell(typed)) return typed;
    }
    return word;
}

// The lower-case words of scowl's three most common size classes that the
// dictionary accepts, most common class first, shuffled within a class.
std::vector<std::string> wideVocabulary(Hunspell& hunspell, std::mt19937& random) {
    std::vector<std::string> words;
    for (const char* level : {"10", "20", "35"}) {
        std::ifstream list(std::string("/usr/share/dict/scowl/english-words.") + level);
        const std::size_t classBegin = words.size();
        for (std::string word; std::getline(list, word);) {
            const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (plain && hunspell.spell(word)) words.push_back(std::move(word));
        }
        std::shuffle(words.begin() + static_cast<std::ptrdiff_t>(classBegin), words.end(), random);
    }
    return words;
}

// About kWordCount words in sentences and paragraphs: everyday words, or with
// `wide`, words of the wide vocabulary picked by a Zipf law on their rank;
// with `misspelledEvery` > 0, one word in that many carries a slip.
std::string makeText(int misspelledEvery, bool wide = false) {
    Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    std::vector<std::string> vocabulary;
    std::discrete_distribution<std::size_t> pickByRank;
    if (wide) {
        vocabulary = wideVocabulary(hunspell, random);
        if (vocabulary.empty()) throw std::runtime_error("the scowl word lists are not installed");
        std::vector<double> weights(vocabulary.size());
        for (std::size_t rank = 0; rank < weights.size(); ++rank) weights[rank] = 1.0 / static_cast<double>(rank + 1);
        pickByRank = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }
    std::uniform_int_distribution<int> length(8, 16), comma(0, 9), paragraph(0, 5);
    std::string text;
    std::size_t words = 0;
    std::string_view previous;
    while (words < kWordCount) {
        const int sentenceLength = length(random);
        for (int i = 0; i < sentenceLength; ++i) {
            std::string_view word;
            do word = wide ? std::string_view(vocabulary[pickByRank(random)]) : kWords[pick(random)];
            while (word == previous);
            previous = word;
            std::string written(word);
            ++words;
            if (misspelledEvery > 0 && words % static_cast<std::size_t>(misspelledEvery) == 0 && written.size() >= 3) {
                written = misspelled(written, hunspell, random);
            }
            if (i == 0) written[0] = static_cast<char>(written[0] - 'a' + 'A');
            text += written;
            if (i + 1 == sentenceLength) text += '.';
            else if (comma(random) == 0) text += ", ";
            else text += ' ';
        }
        text += paragraph(random) == 0 ? "\n" : " ";
    }
    return text;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// The benchmark arguments: the misspelling interval (0 for clean text) and
// 1 for the wide vocabulary.
const std::string& text(const benchmark::State& state) {
    static const std::string clean = makeText(0);
    static const std::string misspelt = makeText(20);
    static const std::string wide = makeText(0, true);
    if (state.range(1) == 1) return wide;
    return state.range(0) == 0 ? clean : misspelt;
}

void textArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"misspelledEvery", "wide"})->Args({0, 0})->Args({20, 0})->Args({0, 1});
}

void BM_ReviewPass(benchmark::State& state) {
    const std::string& source = text(state);
    const basalis::AttributedString attributed(source);
    auto engine = std::make_shared<rephraser::LocalRephraserEngine>();
    rephraser::RephraserClient(engine).requestPrewarming({});
    std::size_t corrections = 0;
    for (auto _ : state) {
        auto stream = rephraser::RephraserClient(engine).streamForReview(attributed, {0, attributed.length()}, {});
        corrections = 0;
        bool failed = false;
        auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                while (auto element = co_await stream.next()) {
                    for (const auto& result : element->results) corrections += result.grammarDetails.size();
                }
            } catch (...) {
                failed = true;
            }
        });
        dispatch::runUntil([&] { return task.isFinished(); }, std::chrono::minutes(5));
        if (failed) state.SkipWithError("the review failed");
    }
    state.counters["corrections"] = static_cast<double>(corrections);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * wordsOf(source).size()));
}
BENCHMARK(BM_ReviewPass)->Apply(textArguments)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawHunspellSpell(benchmark::State& state) {
    const std::vector<std::string> words = wordsOf(text(state));
    Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    std::size_t unknown = 0;
    for (auto _ : state) {
        unknown = 0;
        for (const std::string& word : words) unknown += hunspell.spell(word) ? 0 : 1;
        benchmark::DoNotOptimize(unknown);
    }
    state.counters["unknown"] = static_cast<double>(unknown);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}
BENCHMARK(BM_RawHunspellSpell)->Apply(textArguments)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the runs as usual and keeps each benchmark's median words per
// second by its run name less the benchmark's own (the machine may be busy:
// the median of five runs is steadier).
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const auto found = run.counters.find("items_per_second");
            if (found != run.counters.end()) rates[{run.run_name.function_name, run.run_name.args}] = found->second.value;
        }
    }
    std::map<std::pair<std::string, std::string>, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [args, label] :
         {std::pair<std::string, const char*>{"misspelledEvery:0/wide:0", "clean text"},
          std::pair<std::string, const char*>{"misspelledEvery:20/wide:0", "one word in 20 misspelled"},
          std::pair<std::string, const char*>{"misspelledEvery:0/wide:1", "clean text, wide vocabulary"}}) {
        const auto pass = reporter.rates.find({"BM_ReviewPass", args});
        const auto raw = reporter.rates.find({"BM_RawHunspellSpell", args});
        if (pass == reporter.rates.end() || raw == reporter.rates.end() || raw->second <= 0) continue;
        const double ratio = pass->second / raw->second;
        std::printf("%s: review pass %.0f words/s, raw Hunspell::spell %.0f words/s, ratio %.2f (target >= 0.50): %s\n",
                    label, pass->second, raw->second, ratio, ratio >= 0.5 ? "met" : "missed");
    }
    return 0;
}
