// A turn's fan-out: every reader of a field, early or late, gets each
// fragment and value whole and in order, then the turn's end.
#include "platform/draftbench/Generation.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::draftbench {
namespace {

namespace dispatch = platform::dispatch;

// What a reader of one field saw, each element as text (values dumped).
std::vector<std::string> readAll(dispatch::AsyncThrowingStream<Field> stream) {
    std::vector<std::string> seen;
    bool done = false;
    dispatch::spawn([&]() -> asio::awaitable<void> {
        while (std::optional<Field> field = co_await stream.next()) {
            if (const auto* text = std::get_if<std::string>(&field->data)) seen.push_back("text:" + *text);
            else seen.push_back("value:" + std::get<nlohmann::json>(field->data).dump());
        }
        done = true;
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return done; }));
    return seen;
}

TEST(GenerationTest, EveryReaderEarlyOrLateGetsEachElementWholeAndInOrder) {
    Generation generation;
    // Two readers of the same field before anything was produced, one of another field.
    auto early = generation.stream({"body", "body", "tags"});
    generation.push("body", Field{std::string("Dear ")});
    generation.push("tags", Field{nlohmann::json::array({"a", 1})});
    generation.push("body", Field{std::string("")});
    generation.push("body", Field{std::string("Sam,\\n")});
    generation.push("tags", Field{std::string("tail")});
    auto middle = generation.stream({"body"});
    generation.push("body", Field{std::string("Thanks.")});
    generation.finish({nlohmann::json::object(), {}});
    auto late = generation.stream({"tags", "absent"});

    const std::vector<std::string> body = {"text:Dear ", "text:", "text:Sam,\\n", "text:Thanks."};
    const std::vector<std::string> tags = {"value:[\"a\",1]", "text:tail"};
    EXPECT_EQ(readAll(std::move(early[0])), body);
    EXPECT_EQ(readAll(std::move(early[1])), body);
    EXPECT_EQ(readAll(std::move(early[2])), tags);
    EXPECT_EQ(readAll(std::move(middle[0])), body);
    EXPECT_EQ(readAll(std::move(late[0])), tags);
    EXPECT_TRUE(readAll(std::move(late[1])).empty());
}

}  // namespace
}  // namespace penloom::platform::draftbench
