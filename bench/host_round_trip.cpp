// The host round trip: a service-to-host call with a reply
// (willBeginPenloomSession:requestContexts: answered with one small context)
// through the forwarding layer, the runtime and a local socket pair to a host
// on another thread, side by side with a bare socket-pair ping-pong of the
// same sizes (the request's frame out, the reply's frame back). The paired
// benchmark times one of each in turn and reports both medians and their
// ratio, which the machine's other load skews least.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <memory>
#include <string>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <benchmark/benchmark.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/HostedService.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/ServiceConnection.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/HostForwarding.h"

namespace {

using namespace penloom::platform;
using namespace penloom::platform::penloom_host;
using nlohmann::json;

// The same context is built for the host's reply and for sizing the bare reply frame, so both
// round trips move a reply of the same length.
std::shared_ptr<PLContext> smallContext() {
    return std::make_shared<PLContext>(basalis::AttributedString(std::string_view("Dear team, see you at ten.")),
                                       basalis::TextRange{0, 9});
}

// A host that answers every context request at once.
class AnsweringHost : public PLPenloomDelegate_Internal {
public:
    // Answers at once on the host's thread with the one context it holds; the reply goes back over
    // the socket to the service, where the callback in roundTrip counts it.
    void willBeginPenloomSession(std::shared_ptr<PLSession>, PLRequestContextsBlock reply) override {
        reply({context_});
    }
    // The benchmarks send only the context request, so the other delegate calls do nothing.
    void didBeginPenloomSession(std::shared_ptr<PLSession>, PLContextList) override {}
    void penloomSession(std::shared_ptr<PLSession>, PLAction) override {}
    void didEndPenloomSession(std::shared_ptr<PLSession>, bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionList, basalis::TextRange,
                             std::shared_ptr<PLContext>, bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionState, const basalis::Uuid&,
                             std::shared_ptr<PLContext>) override {}
    void compositionSession(std::shared_ptr<PLSession>, const basalis::AttributedString&, basalis::TextRange,
                            std::shared_ptr<PLContext>, bool) override {}
    void endPenloom() override {}
    void endPenloomWithError(std::optional<basalis::Error>) override {}
    void replaceSelectionWithText(basalis::AttributedString) override {}
    void copyText(basalis::AttributedString) override {}

private:
    // Built once per host, so every reply sends the same context and no context is built inside
    // the timed loop.
    std::shared_ptr<PLContext> context_ = smallContext();
};

class BenchController : public panespan::NSServiceViewController, public penloom::HostForwarding {
public:
    // Bases are built in declaration order, so the NSServiceViewController base of this object
    // already exists when HostForwarding is given a reference to it.
    BenchController() : HostForwarding(static_cast<const NSServiceViewController&>(*this)) {}
    panespan::Interface exportedInterface() const override {
        return panespan::Interface::withProtocol("PLTextViewDelegate_Internal");
    }
    panespan::Interface remoteViewControllerInterface() const override {
        // Lists the array and context classes for willBeginPenloomSession at argument 0 (with the
        // last flag set), the shape of the one-context list AnsweringHost sends back.
        auto interface = panespan::Interface::withProtocol("PLPenloomDelegate_Internal");
        interface.setClasses({std::string(panespan::kArrayClass), std::string(panespan::kContextClass)},
                             kWillBeginPenloomSession, 0, true);
        return interface;
    }
    void loadView() override {}
};

// The sizes of the call's round trip: the request's frame and the reply's frame.
std::pair<std::size_t, std::size_t> roundTripFrameSizes() {
    // Encodes the same call and reply the real path carries: the call with a session and block
    // reference 1, the reply an invoke of block 1 with one context. Only the two frame sizes are
    // kept.
    PLSession session(PLSessionType::composition);
    const std::string request = panespan::encodeFrame(panespan::encodeMessage(panespan::CallMessage{
        std::string(kWillBeginPenloomSession),
        json::array({panespan::encodeSession(session), panespan::blockReference(1)})}));
    const std::string reply = panespan::encodeFrame(panespan::encodeMessage(
        panespan::InvokeMessage{1, json::array({panespan::encodeContexts({smallContext()})})}));
    return {request.size(), reply.size()};
}

// Loops because a stream socket may return fewer bytes than asked. It returns false on end of
// stream (0) or error (-1), which is how the echo thread notices the shutdown.
bool readFully(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// The service on the main loop, its host on a thread of its own.
class ServiceAndHost {
public:
    // The service end takes pair[0] on the main loop and the host end takes pair[1] on
    // hostContext_. The controller is created only when the connection asks for it, so the main
    // loop runs until it exists. restart clears the stopped state the finished run leaves behind,
    // so the later run_one calls do work.
    ServiceAndHost() {
        int pair[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair);
        service_ = panespan::ServiceConnection::open(
            pair[0], dispatch::mainContext(),
            [this] {
                controller_ = std::make_shared<BenchController>();
                return controller_;
            },
            [] {});
        hosted_ = panespan::HostedService::connect(pair[1], hostContext_,
                                                   {{}, std::make_shared<AnsweringHost>(), {}, {}});
        // hostGuard_ keeps run() from returning while the host is idle, so the thread lives until
        // the destructor resets that guard.
        hostThread_ = std::thread([this] { hostContext_.run(); });
        dispatch::runUntil([this] { return controller_ != nullptr; });
        dispatch::mainContext().restart();
    }

    // hosted_ is reset by a handler posted to its own thread. The host guard is dropped only after
    // that post, so run() still executes the handler before it returns and join can finish. The
    // service is then closed and the main loop drained.
    ~ServiceAndHost() {
        mainGuard_.reset();
        asio::post(hostContext_, [this] { hosted_.reset(); });
        hostGuard_.reset();
        hostThread_.join();
        service_->close();
        dispatch::runUntilIdle();
    }

    // One call with its reply; false when the reply came without its context.
    bool roundTrip() {
        bool replied = false;
        std::size_t contexts = 0;
        // The callback writes locals by reference; it runs inside run_one below, before this frame
        // is left.
        controller_->willBeginPenloomSession(session_, [&](PLContextList list) {
            contexts = list.size();
            replied = true;
        });
        while (!replied) dispatch::mainContext().run_one();
        // Succeeds only for exactly one context, the count AnsweringHost sends.
        return contexts == 1;
    }

private:
    // The hint of 1 matches the single thread that runs this context.
    asio::io_context hostContext_{1};
    asio::executor_work_guard<asio::io_context::executor_type> hostGuard_ = asio::make_work_guard(hostContext_);
    // Keeps the main context from running out of work between round trips, so run_one waits for
    // the reply instead of returning.
    asio::executor_work_guard<asio::io_context::executor_type> mainGuard_ =
        asio::make_work_guard(dispatch::mainContext());
    std::shared_ptr<BenchController> controller_;
    std::shared_ptr<panespan::ServiceConnection> service_;
    std::shared_ptr<panespan::HostedService> hosted_;
    std::thread hostThread_;
    // One session is reused for every call.
    std::shared_ptr<PLSession> session_ = std::make_shared<PLSession>(PLSessionType::composition);
};

// A socket pair with an echo thread answering each request frame's worth of
// bytes with a reply frame's worth.
class BarePair {
public:
    // sizes_ is declared before ping_ and pong_, so it is initialised first and can size both
    // buffers.
    BarePair() : sizes_(roundTripFrameSizes()), ping_(sizes_.first, 'q'), pong_(sizes_.second, '\0') {
        int pair[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair);
        near_ = pair[0];
        far_ = pair[1];
        // The thread captures the descriptor and sizes by value, not this. It reads exactly one
        // request frame's worth and writes one reply frame's worth, and stops at end of stream or
        // a short write.
        echo_ = std::thread([fd = far_, sizes = sizes_] {
            std::string in(sizes.first, '\0');
            const std::string out(sizes.second, 'r');
            while (readFully(fd, in.data(), in.size())) {
                if (::write(fd, out.data(), out.size()) != ssize_t(out.size())) break;
            }
        });
    }

    // Shutting down near_ makes the echo thread's read return 0, which ends its loop so that join
    // returns.
    ~BarePair() {
        ::shutdown(near_, SHUT_RDWR);
        echo_.join();
        ::close(near_);
        ::close(far_);
    }

    bool pingPong() {
        // The && skips the read when the write comes up short.
        return ::write(near_, ping_.data(), ping_.size()) == ssize_t(ping_.size()) &&
               readFully(near_, pong_.data(), pong_.size());
    }

    std::pair<std::size_t, std::size_t> sizes() const { return sizes_; }

private:
    std::pair<std::size_t, std::size_t> sizes_;
    std::string ping_;
    std::string pong_;
    int near_ = -1;
    int far_ = -1;
    std::thread echo_;
};

void ServiceToHostCallWithReply(benchmark::State& state) {
    ServiceAndHost link;
    // Setup happens before the loop and is untimed, so each iteration is exactly one round trip.
    for (auto _ : state) {
        if (!link.roundTrip()) {
            state.SkipWithError("a reply came without its context");
            break;
        }
    }
}

void BareSocketPairPingPong(benchmark::State& state) {
    BarePair bare;
    for (auto _ : state) {
        if (!bare.pingPong()) {
            state.SkipWithError("the echo thread went away");
            break;
        }
    }
    state.counters["request_bytes"] = double(bare.sizes().first);
    state.counters["reply_bytes"] = double(bare.sizes().second);
}

// Takes the values by copy because nth_element reorders them. With an even count it picks the
// upper middle: for 1, 2, 3, 4 it takes index 2, which holds 3.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Both round trips in turn, each timed on its own, so that load on the
// machine weighs on both alike: reports the two medians and their ratio.
void CallAgainstBarePingPong(benchmark::State& state) {
    ServiceAndHost link;
    BarePair bare;
    std::vector<double> calls;
    std::vector<double> pings;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // Three clock readings bracket both round trips, so each pair of samples comes from the
        // same moment's load.
        const auto start = Clock::now();
        const bool pinged = bare.pingPong();
        const auto middle = Clock::now();
        const bool called = link.roundTrip();
        const auto end = Clock::now();
        if (!pinged || !called) {
            state.SkipWithError("a round trip failed");
            break;
        }
        pings.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        calls.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    // median needs at least one value; the vector is empty when the first iteration fails.
    if (calls.empty()) return;
    const double call = median(calls);
    const double ping = median(pings);
    state.counters["call_median_us"] = call;
    state.counters["bare_median_us"] = ping;
    // For example, a 40 µs call against a 10 µs ping-pong gives 4.
    state.counters["ratio"] = call / ping;
}

}  // namespace

// Real time, because the work waits on other threads and the caller's CPU time would miss it.
BENCHMARK(ServiceToHostCallWithReply)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(10);
BENCHMARK(BareSocketPairPingPong)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(10);
// A fixed count gives both medians the same number of samples.
BENCHMARK(CallAgainstBarePingPong)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20000);

BENCHMARK_MAIN();
