// Test helpers: read a throwing stream to its end on the main loop, and the
// code of a text-composition error.
#pragma once

#include <chrono>
#include <exception>
#include <memory>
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

// The reading task owns the stream and what it has read, so a drain that
// gives up waiting (a loaded machine) fails the test without leaving the task
// pointing into a returned stack frame.
template <class T>
Drained<T> drain(dispatch::AsyncThrowingStream<T> stream) {
    struct Reading {
        dispatch::AsyncThrowingStream<T> stream;
        Drained<T> result;
    };
    auto reading = std::make_shared<Reading>(Reading{std::move(stream), {}});
    auto task = dispatch::spawn([reading]() -> asio::awaitable<void> {
        try {
            while (auto element = co_await reading->stream.next()) reading->result.elements.push_back(std::move(*element));
        } catch (...) {
            reading->result.error = std::current_exception();
        }
    });
    const bool finished = dispatch::runUntil([&] { return task.isFinished(); }, std::chrono::seconds(120));
    EXPECT_TRUE(finished) << "the stream did not end";
    return finished ? std::move(reading->result) : Drained<T>{};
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
