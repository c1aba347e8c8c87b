// The process's main loop and the ways to run it.
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

namespace penloom::platform::dispatch {

namespace {

// The main loop and the background pool are never destroyed: handlers still
// queued at exit hold coroutine frames and strands that refer to both, and no
// order of destruction is safe for all of them. The pool's threads are stopped
// and joined at exit instead, so no background work runs during teardown.
struct Loop {
    std::once_flag poolOnce;
    std::optional<asio::thread_pool> pool;
    asio::io_context context{1};
    std::atomic<std::thread::id> thread{std::this_thread::get_id()};
};

struct PoolStopper {
    asio::thread_pool& pool;
    ~PoolStopper() {
        pool.stop();
        pool.join();
    }
};

Loop& loop() {
    static Loop* instance = new Loop;
    return *instance;
}

// The thread that drives the loop is the main thread.
asio::io_context& enter() {
    auto& l = loop();
    l.thread.store(std::this_thread::get_id());
    l.context.restart();
    return l.context;
}

}  // namespace

asio::io_context& mainContext() { return loop().context; }

asio::thread_pool& threadPool() {
    // Threads are started on first use only, never on the service's start path.
    auto& l = loop();
    std::call_once(l.poolOnce, [&l] {
        l.pool.emplace(std::max(2u, std::thread::hardware_concurrency()));
        static PoolStopper stopper{*l.pool};
    });
    return *l.pool;
}

MainExecutor mainExecutor() { return loop().context.get_executor(); }

bool isMainThread() {
    auto& l = loop();
    return l.context.get_executor().running_in_this_thread() || l.thread.load() == std::this_thread::get_id();
}

void async(std::function<void()> job) { asio::post(mainContext(), std::move(job)); }

TimerId asyncAfter(Clock::Duration delay, std::function<void()> job) {
    return clock().schedule(delay, std::move(job));
}

void run() {
    auto& context = enter();
    auto guard = asio::make_work_guard(context);
    context.run();
}

void stop() { mainContext().stop(); }

std::size_t runUntilIdle() {
    auto& context = enter();
    std::size_t total = 0;
    while (const std::size_t ran = context.poll()) {
        total += ran;
        context.restart();
    }
    return total;
}

bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto& context = enter();
    auto guard = asio::make_work_guard(context);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        context.restart();
        context.run_one_until(std::min(deadline, now + std::chrono::milliseconds(100)));
    }
    return true;
}

std::size_t poll() { return enter().poll(); }

}  // namespace penloom::platform::dispatch
