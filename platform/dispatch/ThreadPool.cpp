// The process's background thread pool.
#include "platform/dispatch/ThreadPool.h"

#include <algorithm>
#include <thread>

namespace penloom::platform::dispatch {

asio::thread_pool& threadPool() {
    // The main loop is made first so that it outlives the pool's threads at exit.
    mainContext();
    static asio::thread_pool pool(std::max(2u, std::thread::hardware_concurrency()));
    return pool;
}

}  // namespace penloom::platform::dispatch
