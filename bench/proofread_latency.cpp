// From launch to the first proofreading suggestions: the time from spawning
// penloom-service as a host would, on a 40-word text with two typos, to the
// host receiving the first suggestions (ProofreadFirstSuggestions), side by
// side with a whole `hunspell -a -d en_US` process answering for the same text
// (HunspellProcess). The target is at most 1.5 times the Hunspell process;
// the ratio of the medians is printed after the benchmarks.
// With PENLOOM_BASELINE_SERVICE set to another build's penloom-service, that
// build is launched in the same run as ProofreadFirstSuggestionsBaseline, so
// that a change is measured before and after under the same load.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/host/CallLog.h"
#include "app/host/DocumentHost.h"
#include "app/host/HostDocument.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/panespan/HostedService.h"

// Passed to posix_spawnp so hunspell inherits this process's environment.
extern char** environ;

namespace {

using namespace penloom;
using Clock = std::chrono::steady_clock;

constexpr const char* kText =
    "Thanks for sending the quarterly report on Friday. I read it over the weekend and the numbers look "
    "good, but the section on hiring needs more detail. Could you recieve the latest figures from finance "
    "and update the tabel before our meeting?";

// A host that notes when the first suggestions arrive.
class WaitingHost : public host::DocumentHost {
public:
    using DocumentHost::DocumentHost;
    // Stays true once any non-empty batch has arrived.
    bool suggested = false;
    void proofreadingSession(std::shared_ptr<platform::penloom_host::PLSession> session,
                             platform::penloom_host::PLTextSuggestionList suggestions,
                             platform::basalis::TextRange processedRange,
                             std::shared_ptr<platform::penloom_host::PLContext> context, bool finished) override {
        suggested = suggested || !suggestions.empty();
        // Passes every batch on so the document host handles it as usual.
        DocumentHost::proofreadingSession(std::move(session), std::move(suggestions), processedRange,
                                          std::move(context), finished);
    }
    using DocumentHost::proofreadingSession;
};

platform::basalis::PlainDictionary proofreadingParameters() {
    return {{"PLHostAppClientParametersKeyRequestedTool", std::int64_t{1}},
            {"PLHostAppClientParametersKeyEditable", true},
            {"PLHostAppClientParametersKeyWantsInlineEditing", true},
            {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", false},
            {"PLHostAppClientParametersKeyAllowedResultOptions", std::int64_t{0}}};
}

// Each iteration builds a fresh document and host. The clock starts just before the launch, so
// process start-up is counted, and it stops when suggestions arrive or after 20 s. Teardown falls
// outside the manual time. The call log is written to /dev/null.
void firstSuggestions(benchmark::State& state, const char* servicePath) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        const platform::basalis::AttributedString text(kText);
        host::HostDocument document(text, {0, text.length()});
        host::CallLog log(quiet);
        auto waiting = std::make_shared<WaitingHost>(document, log, std::set<std::string, std::less<>>{});
        const auto start = Clock::now();
        auto service = platform::panespan::HostedService::launch(
            servicePath, platform::dispatch::mainContext(), {proofreadingParameters(), waiting, {}, {}, {}});
        waiting->setService(service->proxy());
        service->proxy()->notifyHostIsReady();
        service->proxy()->hostDidAddRemoteView();
        // arrived is false when the 20 s pass without suggestions.
        const bool arrived = platform::dispatch::runUntil([&] { return waiting->suggested; }, std::chrono::seconds(20));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        service->invalidate();
        platform::dispatch::runUntilIdle();
        // The service exits before the next launch, so each launch starts with no other service
        // process running.
        service->waitForExit();
        // The error is raised only after cleanup, so no service is left running.
        if (!arrived) {
            state.SkipWithError("no suggestions arrived");
            break;
        }
    }
    std::fclose(quiet);
}

void ProofreadFirstSuggestions(benchmark::State& state) { firstSuggestions(state, PENLOOM_SERVICE_PATH); }

// Reads from `descriptor` until `done(all read so far)`; false on end or timeout.
bool readUntil(int descriptor, std::string& read, bool (*done)(const std::string&)) {
    char buffer[4096];
    while (!done(read)) {
        pollfd readable{descriptor, POLLIN, 0};
        if (::poll(&readable, 1, 20000) <= 0) return false;
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count <= 0) return false;
        read.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

void HunspellProcess(benchmark::State& state) {
    const std::string line = std::string(kText) + "\n";
    for (auto _ : state) {
        int input[2], output[2];
        // O_CLOEXEC keeps the child from inheriting these ends. The copies that dup2 makes on 0
        // and 1 do not carry the flag, so the child still has its standard input and output.
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipes");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* const argv[] = {const_cast<char*>("hunspell"), const_cast<char*>("-a"), const_cast<char*>("-d"),
                              const_cast<char*>("en_US"), nullptr};
        // Started before the spawn so that process start-up counts, as it does for the service.
        const auto start = Clock::now();
        pid_t pid = -1;
        const bool spawned = posix_spawnp(&pid, "hunspell", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        bool answered = false;
        if (spawned && ::write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
            // The banner line, then a line per word and an empty line after the text's last word.
            std::string read;
            // For example, "banner\n*\n*\n\n" is finished: after the first newline there is a
            // blank line ending the word lines.
            answered = readUntil(output[0], read, [](const std::string& all) {
                const std::size_t banner = all.find('\n');
                return banner != std::string::npos && all.find("\n\n", banner) != std::string::npos;
            });
        }
        // Timing ends at the answer, before closing stdin, which lets hunspell exit.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ::close(input[1]);
        ::close(output[0]);
        // Runs after input[1] is closed, so hunspell sees the end of its input and exits.
        if (spawned) waitpid(pid, nullptr, 0);
        if (!answered) {
            state.SkipWithError("hunspell did not answer (is it installed?)");
            break;
        }
    }
}

// Only aggregates are reported, which include the median that MedianReporter keeps.
BENCHMARK(ProofreadFirstSuggestions)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(HunspellProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Prints the runs as usual and keeps each benchmark's median time.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Keyed by function name. Each value is the median in the benchmark's unit,
            // milliseconds here, taken from the manual times.
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Registered only when the variable is set and non-empty, after Initialize and before the run.
    if (const char* baseline = std::getenv("PENLOOM_BASELINE_SERVICE"); baseline && *baseline) {
        benchmark::RegisterBenchmark("ProofreadFirstSuggestionsBaseline",
                                     [baseline](benchmark::State& state) { firstSuggestions(state, baseline); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto hunspell = reporter.medians.find("HunspellProcess");
    // With no Hunspell median, or one of zero, there is nothing to divide by, so no ratio is
    // printed.
    if (hunspell == reporter.medians.end() || hunspell->second <= 0) return 0;
    for (const char* name : {"ProofreadFirstSuggestions", "ProofreadFirstSuggestionsBaseline"}) {
        const auto service = reporter.medians.find(name);
        if (service == reporter.medians.end()) continue;
        // For example, a 120 ms service against 100 ms for Hunspell gives 1.20, which meets the
        // target.
        const double ratio = service->second / hunspell->second;
        std::printf("%s: first suggestions %.1f ms, hunspell -a %.1f ms, ratio %.2f (target <= 1.50): %s\n", name,
                    service->second, hunspell->second, ratio, ratio <= 1.5 ? "met" : "missed");
    }
    return 0;
}
