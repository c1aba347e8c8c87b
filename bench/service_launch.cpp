// Whole-process start-up of penloom-service: the time from spawning it, with
// the host's hello already waiting on its connection, to the host receiving
// notifyViewServiceWasLaunchedByThisDelegate; side by side with spawning a
// trivial program that only writes one byte on its connection. The service's
// resident memory at that moment is reported as rss_kb, and the page faults it
// took to get there as faults.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/panespan/Frame.h"
#include "platform/panespan/Message.h"
#include "platform/penloom_host/PLSelectors.h"

extern char** environ;

namespace panespan = penloom::platform::panespan;
namespace host = penloom::platform::penloom_host;

namespace {

using Clock = std::chrono::steady_clock;

struct Spawned {
    pid_t pid = -1;
    int socket = -1;
};

// Spawns `path` with one end of a socket pair as descriptor 3, after writing
// `firstBytes` to the other end.
Spawned spawnWithConnection(const char* path, const std::string& firstBytes) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return {};
    if (!firstBytes.empty() && ::write(pair[0], firstBytes.data(), firstBytes.size()) < 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(path), nullptr};
    Spawned spawned;
    if (posix_spawn(&spawned.pid, path, &actions, nullptr, argv, environ) != 0) spawned.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    spawned.socket = pair[0];
    return spawned;
}

void finish(Spawned& spawned) {
    ::close(spawned.socket);
    if (spawned.pid > 0) waitpid(spawned.pid, nullptr, 0);
}

// The service's resident memory as the notice arrives: it is stopped first,
// since right after the notice it starts loading the spell checker in the
// background, and that load is not part of the start.
struct StandingStill {
    long residentKilobytes = -1;
    long pageFaults = -1;
};

StandingStill measureAtNotice(pid_t pid) {
    StandingStill measured;
    if (::kill(pid, SIGSTOP) != 0) return measured;
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) return measured;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream statusFile(proc + "/status");
    std::string line;
    while (std::getline(statusFile, line)) {
        if (line.rfind("VmRSS:", 0) == 0) measured.residentKilobytes = std::stol(line.substr(6));
    }
    // /proc/PID/stat: the minor and major fault counts are fields 10 and 12,
    // counted after the command's closing parenthesis (field 2 may hold spaces).
    std::ifstream statFile(proc + "/stat");
    std::getline(statFile, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long minor = 0, major = 0;
    for (int index = 3; fields >> field && index <= 12; ++index) {
        if (index == 10) minor = std::stol(field);
        if (index == 12) major = std::stol(field);
    }
    measured.pageFaults = minor + major;
    ::kill(pid, SIGCONT);
    return measured;
}

// Reads until the service sends the launch notice; false on end or timeout.
bool awaitLaunchNotice(int socket) {
    panespan::FrameDecoder decoder;
    char buffer[4096];
    for (;;) {
        pollfd readable{socket, POLLIN, 0};
        if (::poll(&readable, 1, 5000) <= 0) return false;
        const ssize_t count = ::read(socket, buffer, sizeof buffer);
        if (count <= 0) return false;
        decoder.feed(std::string_view(buffer, static_cast<std::size_t>(count)));
        while (auto body = decoder.next()) {
            auto decoded = panespan::decodeMessage(*body);
            const auto* message = std::get_if<panespan::Message>(&decoded);
            const auto* call = message ? std::get_if<panespan::CallMessage>(message) : nullptr;
            if (call && call->selector == host::kNotifyViewServiceWasLaunchedByThisDelegate) return true;
        }
    }
}

std::string hello() {
    const nlohmann::json parameters = {{"PLHostAppClientParametersKeyRequestedTool", 11},
                                       {"PLHostAppClientParametersKeyEditable", true},
                                       {"PLHostAppClientParametersKeyWantsInlineEditing", true},
                                       {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", false},
                                       {"PLHostAppClientParametersKeyAllowedResultOptions", 0}};
    return panespan::encodeFrame(panespan::encodeMessage(panespan::HelloMessage{
        parameters, {std::string(host::kNotifyViewServiceWasLaunchedByThisDelegate)}}));
}

void TrivialProgramSaysOneByte(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        Spawned spawned = spawnWithConnection(PENLOOM_TRIVIAL_PEER_PATH, {});
        char byte = 0;
        pollfd readable{spawned.socket, POLLIN, 0};
        const bool heard = ::poll(&readable, 1, 5000) == 1 && ::read(spawned.socket, &byte, 1) == 1;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        finish(spawned);
        if (!heard) state.SkipWithError("the trivial program said nothing");
    }
}

void ServiceSendsLaunchNotice(benchmark::State& state) {
    const std::string helloBytes = hello();
    long residentTotal = 0, faultTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Spawned spawned = spawnWithConnection(PENLOOM_SERVICE_PATH, helloBytes);
        const bool heard = awaitLaunchNotice(spawned.socket);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        const StandingStill measured = measureAtNotice(spawned.pid);
        residentTotal += measured.residentKilobytes;
        faultTotal += measured.pageFaults;
        finish(spawned);
        if (!heard) state.SkipWithError("the service sent no launch notice");
    }
    state.counters["rss_kb"] = benchmark::Counter(static_cast<double>(residentTotal) / state.iterations());
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faultTotal) / state.iterations());
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Both programs spawned alternately in one loop, so that a change in the
// machine's load weighs on both alike; the counters are the medians of each
// and of their difference, in milliseconds.
void LaunchInterleavedWithTrivialProgram(benchmark::State& state) {
    const std::string helloBytes = hello();
    std::vector<double> trivial, service, extra;
    long residentTotal = 0, faultTotal = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Spawned peer = spawnWithConnection(PENLOOM_TRIVIAL_PEER_PATH, {});
        char byte = 0;
        pollfd readable{peer.socket, POLLIN, 0};
        const bool peerHeard = ::poll(&readable, 1, 5000) == 1 && ::read(peer.socket, &byte, 1) == 1;
        const double peerMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        finish(peer);

        start = Clock::now();
        Spawned spawned = spawnWithConnection(PENLOOM_SERVICE_PATH, helloBytes);
        const bool heard = awaitLaunchNotice(spawned.socket);
        const double serviceMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const StandingStill measured = measureAtNotice(spawned.pid);
        residentTotal += measured.residentKilobytes;
        faultTotal += measured.pageFaults;
        finish(spawned);

        state.SetIterationTime(serviceMs / 1000);
        if (!peerHeard || !heard) {
            state.SkipWithError("a program sent nothing");
            break;
        }
        trivial.push_back(peerMs);
        service.push_back(serviceMs);
        extra.push_back(serviceMs - peerMs);
    }
    state.counters["trivial_ms_median"] = median(trivial);
    state.counters["service_ms_median"] = median(service);
    state.counters["extra_ms_median"] = median(extra);
    state.counters["rss_kb"] = benchmark::Counter(static_cast<double>(residentTotal) / state.iterations());
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faultTotal) / state.iterations());
}

}  // namespace

BENCHMARK(LaunchInterleavedWithTrivialProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(TrivialProgramSaysOneByte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5);
BENCHMARK(ServiceSendsLaunchNotice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5);

BENCHMARK_MAIN();
