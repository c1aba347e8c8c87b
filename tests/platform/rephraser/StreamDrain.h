// Test helpers: read a throwing stream to its end on the main loop, and the
// code of a text-composition error.
#pragma once

#include <exception>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/AsyncStream.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/RephraserError.h"

namespace penloom::platform::rephraser {

template <class T>
struct Drained {
    std::vector<T> elements;
    std::exception_ptr error;
};

template <class T>
Drained<T> drain(dispatch::AsyncThrowingStream<T> stream) {
    Drained<T> result;
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            while (auto element = co_await stream.next()) result.elements.push_back(std::move(*element));
        } catch (...) {
            result.error = std::current_exception();
        }
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return result;
}

// The code of a RephraserError, or -1 for anything else (or nothing).
inline int rephraserCode(const std::exception_ptr& error) {
    if (!error) return -1;
    try {
        std::rethrow_exception(error);
    } catch (const RephraserError& e) {
        return e.code();
    } catch (...) {
        return -1;
    }
}

}  // namespace penloom::platform::rephraser
