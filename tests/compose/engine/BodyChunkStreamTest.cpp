// Chunking the streamed body of a composition answer: the text so far, at
// escaped line ends, more than the minimum apart, and never after a table row.
#include "compose/engine/BodyChunkStream.h"

#include <exception>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"

namespace penloom {
namespace {

namespace dispatch = platform::dispatch;
using platform::draftbench::Field;

// A chunk is only cut once the text since the last chunk is longer than this many characters.
constexpr std::size_t kMinimumChunkLength = 600;
// The marker is the two characters backslash and n, as a line end appears escaped in the streamed
// text, not a line break character.
const std::string kLineEnd = "\\n";
// A regular expression matching table rows that end in the escaped marker, such as the row in the
// first test.
const std::string kTableRowPattern = R"(\| (?:.*)(?:. )\|\\n)";

// What one run of the chunk stream gave: the chunks made cumulative, the error it ended with, and
// whether the table row flag was set.
struct Outcome {
    std::vector<std::string> chunks;
    std::exception_ptr error;
    bool tableRowSeen = false;
};

// Streams the fragments (then ends, or fails with `failure`) and reads every chunk.
Outcome chunk(std::vector<Field> fragments, std::exception_ptr failure = nullptr) {
    // Every fragment and the end or failure are queued before the chunk stream exists, so the
    // stream reads them all from the queue once the loop runs.
    auto [fields, producer] = dispatch::AsyncThrowingStream<Field>::makeStream();
    for (auto& fragment : fragments) producer.yield(std::move(fragment));
    if (failure) {
        producer.fail(failure);
    } else {
        producer.finish();
    }
    // The chunk stream sets this shared flag; it is read only after the reading task has finished.
    auto tableRowSeen = std::make_shared<std::atomic<bool>>(false);
    auto chunks = makeBodyChunkStream(fields, tableRowSeen, kMinimumChunkLength, kLineEnd, kTableRowPattern);
    Outcome outcome;
    bool done = false;
    // The task captures the locals by reference; the loop is driven below until done is set, so
    // they are still alive while the task runs.
    dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            for (;;) {
                std::optional<std::string> next = co_await chunks.next();
                if (!next) break;
                // Each chunk goes on from the one before: the text so far is them joined.
                outcome.chunks.push_back((outcome.chunks.empty() ? "" : outcome.chunks.back()) + *next);
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        done = true;
    });
    // If the loop stops before the task is done, the expectation fails and whatever was gathered
    // is still returned.
    EXPECT_TRUE(dispatch::runUntil([&] { return done; }));
    outcome.tableRowSeen = tableRowSeen->load();
    return outcome;
}

Field text(std::string fragment) { return Field{std::move(fragment)}; }
std::string letters(std::size_t count) { return std::string(count, 'a'); }
// "é" as a letter and a combining accent: one character of two code points.
std::string accented(std::size_t count) {
    std::string text;
    // Each pass adds one character made of two code points, so accented(599) has 599 characters
    // and 1198 code points.
    for (std::size_t i = 0; i < count; ++i) text += "e\xCC\x81";
    return text;
}

TEST(BodyChunkStreamTest, ChunksAtLineEndsMoreThanTheMinimumApart) {
    const std::string row = "| a | b |\\n";
    struct Case {
        const char* name;
        std::vector<Field> fragments;
        std::vector<std::string> chunks;
        bool tableRowSeen;
    };
    // Worked numbers: 598 letters and the two-character marker make exactly 600 characters, which
    // is not more than the minimum, so no chunk; 599 letters make 601 and one chunk. 300 accented
    // letters and 298 plain ones are also 600 characters, though 900 code points. Text after the
    // last marker is never flushed. The second chunk's 653 new characters exceed the minimum
    // counted from the first chunk. Once a row is seen no later chunk comes, and a row in 23
    // characters of text leaves the flag unset.
    const Case cases[] = {
        {"exactly the minimum", {text(letters(598)), text(kLineEnd)}, {}, false},
        {"one more than the minimum", {text(letters(599)), text(kLineEnd)}, {letters(599) + kLineEnd}, false},
        {"characters, not code points", {text(accented(599)), text(kLineEnd)}, {accented(599) + kLineEnd}, false},
        {"too few characters in more code points", {text(accented(300) + letters(298)), text(kLineEnd)}, {}, false},
        {"no line end yet",
         {text(letters(700)), text(" more"), text(kLineEnd), text("tail")},
         {letters(700) + " more" + kLineEnd},
         false},
        {"marker split over two fragments", {text(letters(700) + "\\"), text("n")}, {letters(700) + kLineEnd}, false},
        {"a line break character is no marker", {text(letters(700) + "\n")}, {}, false},
        {"chunks grow by the flushed text",
         {text(letters(601) + kLineEnd), text("b"), text(letters(650) + kLineEnd), text("last")},
         {letters(601) + kLineEnd, letters(601) + kLineEnd + "b" + letters(650) + kLineEnd},
         false},
        {"fields that are not text are skipped",
         {text(letters(599)), Field{nlohmann::json::array({1, 2})}, text(kLineEnd)},
         {letters(599) + kLineEnd},
         false},
        {"a table row stops all chunks",
         {text(letters(600) + kLineEnd + row), text(letters(700) + kLineEnd), text(letters(700) + kLineEnd)},
         {},
         true},
        {"a table row after a chunk",
         {text(letters(601) + kLineEnd), text(letters(600) + row), text(letters(700) + kLineEnd)},
         {letters(601) + kLineEnd},
         true},
        {"a short table row waits for the minimum", {text(row), text(letters(10) + kLineEnd)}, {}, false},
    };
    // Each case runs its own stream and task; the case name labels every failed expectation.
    for (const Case& c : cases) {
        const Outcome outcome = chunk(c.fragments);
        EXPECT_FALSE(outcome.error) << c.name;
        EXPECT_EQ(outcome.chunks, c.chunks) << c.name;
        EXPECT_EQ(outcome.tableRowSeen, c.tableRowSeen) << c.name;
    }
}

// The field stream fails after one fragment that completes a chunk and one that does not; the test
// expects the complete chunk first, then the same exception, unchanged.
TEST(BodyChunkStreamTest, FailureOfTheFieldStreamEndsTheChunksWithIt) {
    const Outcome outcome = chunk({text(letters(601) + kLineEnd), text("more")},
                                  std::make_exception_ptr(std::runtime_error("generation failed")));
    EXPECT_EQ(outcome.chunks, std::vector<std::string>{letters(601) + kLineEnd});
    ASSERT_TRUE(outcome.error);
    try {
        std::rethrow_exception(outcome.error);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "generation failed");
    }
}

// A reader that lets go of the chunks (its session ended) ends the reading
// of the model's text too, while the model is still writing.
TEST(BodyChunkStreamTest, TheFieldsAreNoLongerReadOnceTheChunksReaderIsGone) {
    // The producer stays open, with no finish or failure sent, as a model still writing.
    auto [fields, producer] = dispatch::AsyncThrowingStream<Field>::makeStream();
    // Held in an optional so that reset can destroy the chunk stream while the producer lives on.
    auto chunks = std::make_optional(makeBodyChunkStream(std::move(fields), std::make_shared<std::atomic<bool>>(false),
                                                         kMinimumChunkLength, kLineEnd, kTableRowPattern));
    producer.yield(text(letters(601) + kLineEnd));
    std::optional<std::string> first;
    dispatch::spawn([&]() -> asio::awaitable<void> { first = co_await chunks->next(); });
    ASSERT_TRUE(dispatch::runUntil([&] { return first.has_value(); }));
    // Dropping the chunk stream is the reader going away; the next fragment yielded should then
    // find the producer terminated.
    chunks.reset();
    producer.yield(text("more of the answer"));
    // An init-capture names the structured binding for the lambda; the test fails if the loop
    // stops before the producer reports it is terminated.
    EXPECT_TRUE(dispatch::runUntil([&, &producer = producer] { return producer.isTerminated(); }));
}

}  // namespace
}  // namespace penloom
