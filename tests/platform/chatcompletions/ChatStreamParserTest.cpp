// Reading a streamed answer: chunks cut anywhere give the same deltas, the
// end is recognised, and broken or filtered streams fail clearly.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatStreamParser.h"
#include "platform/chatcompletions/RewritePieces.h"

namespace penloom::platform::chatcompletions {
namespace {

using Kind = ChatCompletionError::Kind;

// The stream mixes CRLF and LF event ends, a comment line, an event: field, JSON escapes, a tool
// call and an empty delta with a finish reason. Its four data events before [DONE] are the four
// deltas the tests expect; the keep-alive comment adds none.
const std::string kStream =
    ": keep-alive\r\n\r\n"
    "data: {\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":\"Dear \"}}]}\r\n\r\n"
    "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"Sam, \\u00e9t\\u00e9\"}}]}\n\n"
    "event: message\n"
    "data: {\"choices\":[{\"index\":0,\"delta\":{\"tool_calls\":[{\"index\":0,\"id\":\"c1\",\"function\":{\"name\":\"f\",\"arguments\":\"{\\\"a\\\"\"}}]}}]}\n\n"
    "data: {\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}]}\n\n"
    "data: [DONE]\n\n";

// Content is concatenated in delta order, so text split over any number of deltas compares equal
// to the whole.
std::string joinedContent(const std::vector<ChatDelta>& deltas) {
    std::string text;
    for (const auto& delta : deltas) text += delta.content;
    return text;
}

// The whole stream is fed in one piece and then finished, so faults found only at the end of
// input, such as no [DONE], are caught as well. The kind of the first ChatCompletionError thrown
// by either call is returned.
Kind failureOf(const std::string& stream) {
    ChatStreamParser parser;
    std::vector<ChatDelta> deltas;
    try {
        parser.feed(stream, deltas);
        parser.finish(deltas);
    } catch (const ChatCompletionError& error) {
        return error.kind();
    }
    return Kind::cancelled;  // stands for "no failure"
}

// cut runs up to and including the size. The first and last passes therefore feed one empty chunk,
// and the others split inside CRLF pairs, field names, JSON escapes and the [DONE] marker.
TEST(ChatStreamParser, ChunksCutAtAnyByteGiveTheSameAnswer) {
    for (std::size_t cut = 0; cut <= kStream.size(); ++cut) {
        ChatStreamParser parser;
        std::vector<ChatDelta> deltas;
        // A cut equal to the size gives an empty view on the next line, which substr allows.
        parser.feed(std::string_view(kStream).substr(0, cut), deltas);
        parser.feed(std::string_view(kStream).substr(cut), deltas);
        parser.finish(deltas);
        ASSERT_TRUE(parser.isDone()) << cut;
        ASSERT_EQ(deltas.size(), 4u) << cut;
        EXPECT_EQ(joinedContent(deltas), "Dear Sam, \xC3\xA9t\xC3\xA9") << cut;
        // The third delta is the tool-call event; its arguments stay the raw, unfinished JSON
        // fragment the server sent.
        ASSERT_EQ(deltas[2].toolCalls.size(), 1u);
        EXPECT_EQ(deltas[2].toolCalls[0].name, "f");
        EXPECT_EQ(deltas[2].toolCalls[0].arguments, "{\"a\"");
        // The last delta comes from the event whose delta is empty, so it carries only the finish
        // reason.
        EXPECT_EQ(deltas[3].finishReason, "stop");
    }
}

TEST(ChatStreamParser, BrokenFilteredAndUnfinishedStreamsFail) {
    // This event has no index field, so the cases below that build on it fail only for the reason
    // they name.
    const std::string content = "data: {\"choices\":[{\"delta\":{\"content\":\"Hi\"}}]}\n\n";
    const struct {
        const char* name;
        std::string stream;
        Kind kind;
    } cases[] = {
        {"not JSON", "data: {\"choices\": [\n\n", Kind::malformedAnswer},
        {"wrong types", "data: {\"choices\": {\"delta\": 3}}\n\n", Kind::malformedAnswer},
        {"content of the wrong type", "data: {\"choices\":[{\"delta\":{\"content\":5}}]}\n\n", Kind::malformedAnswer},
        {"not server-sent events", "{\"choices\": []}\n", Kind::malformedAnswer},
        {"nested too deeply", "data: " + std::string(200, '[') + "\n\n", Kind::malformedAnswer},
        {"one endless line", "data: \"" + std::string(ChatStreamParser::kLongestEvent + 10, 'x'), Kind::malformedAnswer},
        {"ends without [DONE]", content, Kind::unreachable},
        {"filtered", content + "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"content_filter\"}]}\n\n", Kind::refused},
        {"refused", "data: {\"choices\":[{\"delta\":{\"refusal\":\"I can't help with that.\"}}]}\n\n", Kind::refused},
        {"an error event", "data: {\"error\":{\"message\":\"overloaded\"}}\n\n", Kind::serverFailed},
        {"nothing", "", Kind::unreachable},
    };
    // failureOf returns cancelled when nothing throws, so none of these cases may expect
    // cancelled.
    for (const auto& bad : cases) {
        EXPECT_EQ(failureOf(bad.stream), bad.kind) << bad.name;
    }
    // A finish reason without [DONE] is a complete answer too.
    EXPECT_EQ(failureOf(content + "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"stop\"}]}\n\n"), Kind::cancelled);
}

// An event as wide or as deep as the line limit allows is read, or refused,
// in one pass: a parse whose cost grew with the square of a list's length
// took the server's time-out and more on a single event.
TEST(ChatStreamParser, WideAndDeepEventsAreReadOrRefusedWhole) {
    // Items are appended with commas while the event plus one more item, the tail and a margin of
    // 8 stays below kLongestEvent. The line therefore ends just under the limit with one last item
    // before the tail.
    const auto wide = [](const std::string& head, const std::string& item, const std::string& tail) {
        std::string event = "data: " + head;
        while (event.size() + item.size() + tail.size() + 8 < ChatStreamParser::kLongestEvent) event += item + ",";
        return event + item + tail + "\n\n";
    };
    // With the enclosing object, nested(depth) nests depth levels: nested(32) is read and
    // nested(33) is refused, which puts the depth limit at 32.
    const auto nested = [](std::size_t depth) {
        return "data: {\"choices\":[],\"x\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}\n\n";
    };
    // Each event is followed by this answer, so a wide event that is read must still leave the
    // parser able to deliver "Hi" and reach [DONE].
    const std::string answer =
        "data: {\"choices\":[{\"delta\":{\"content\":\"Hi\"},\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n";
    const struct {
        const char* name;
        std::string event;
        std::optional<Kind> failure;
        // This is a lower bound on the first delta's tool calls. Each "{}," item is 3 bytes, so a
        // line near kLongestEvent holds about a third of that many, comfortably above a quarter.
        std::size_t toolCalls = 0;
    } cases[] = {
        {"a list of empty choices", wide("{\"choices\":[", "{}", "]}"), std::nullopt},
        {"a list of empty tool calls", wide("{\"choices\":[{\"delta\":{\"tool_calls\":[", "{}", "]}}]}"), std::nullopt,
         ChatStreamParser::kLongestEvent / 4},
        {"an object of many members", wide("{\"choices\":[],", "\"k\":[{}]", "}"), std::nullopt},
        {"a string of brackets", "data: {\"choices\":[],\"note\":\"" + std::string(1000, '[') + "\"}\n\n", std::nullopt},
        {"nested as deep as allowed", nested(32), std::nullopt},
        {"nested one deeper", nested(33), Kind::malformedAnswer},
        {"nested as deep as a line allows", "data: " + std::string(ChatStreamParser::kLongestEvent - 16, '[') + "\n\n",
         Kind::malformedAnswer},
        {"a list cut short", wide("{\"choices\":[", "{}", ""), Kind::malformedAnswer},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ChatStreamParser parser;
        std::vector<ChatDelta> deltas;
        try {
            parser.feed(test.event + answer, deltas);
            parser.finish(deltas);
            // Getting here means the event was read, so any expected failure fails the case.
            EXPECT_FALSE(test.failure);
            EXPECT_EQ(joinedContent(deltas), "Hi");
            ASSERT_FALSE(deltas.empty());
            EXPECT_GE(deltas.front().toolCalls.size(), test.toolCalls);
        } catch (const ChatCompletionError& error) {
            // When no failure was expected, the optional comparison fails and error.what() shows
            // why the parser refused.
            EXPECT_EQ(std::optional<Kind>(error.kind()), test.failure) << error.what();
        }
    }
}

// Rewrites handed over piece by piece: the model's k-th paragraph replaces the text's k-th.
TEST(RewritePieces, ParagraphsGoOutAsTheirLinesEnd) {
    // Counted in UTF-16 units, the range starts after "Intro.\n" at 7. The paragraphs then sit at
    // 7 for 10 units, 19 for 11 after "\n\n", and 32 for 10 after "\r\n", ending at 42.
    const std::u16string text = u"Intro.\nfirst para\n\nsecond para\r\nthird para";
    const basalis::TextRange range{7, text.size() - 7};
    const struct {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::pair<std::string, basalis::TextRange>> expected;
    } cases[] = {
        {"one for one",
         {"First ", "para.\n\nSec", "ond para.\n", "\nThird para."},
         {{"First para.", {7, 10}}, {"Second para.", {19, 11}}, {"Third para.", {32, 10}}}},
        {"more paragraphs join the last",
         {"A\n\nB\n\nC\n\nD"},
         {{"A", {7, 10}}, {"B", {19, 11}}, {"C\nD", {32, 10}}}},
        {"fewer leave the rest as it is", {"Only one."}, {{"Only one.", {7, 10}}}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // With true, the cutter hands out one piece per paragraph of the range; the list test
        // passes false and gets one piece for the whole range.
        RewritePieces cutter(text, range, true);
        std::vector<RewritePiece> pieces;
        for (const auto& chunk : example.chunks) {
            // add returns only the pieces that this chunk completed, often none. The last chunk's
            // "\n" + "\nThird" shows a blank line split across chunks still separates paragraphs.
            for (auto& piece : cutter.add(chunk)) pieces.push_back(std::move(piece));
        }
        // finish hands out the piece still open when the model's answer ends.
        for (auto& piece : cutter.finish()) pieces.push_back(std::move(piece));
        ASSERT_EQ(pieces.size(), example.expected.size());
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(pieces[k].text, example.expected[k].first);
            EXPECT_EQ(pieces[k].range.location, example.expected[k].second.location);
            EXPECT_EQ(pieces[k].range.length, example.expected[k].second.length);
        }
    }
}

// The trailing newline of the model's last line is dropped, and the range length 3 covers both
// lines of the text.
TEST(RewritePieces, AListReplacesTheWholeRangeOnceComplete) {
    const std::u16string text = u"a\nb";
    RewritePieces cutter(text, {0, 3}, false);
    // Nothing is handed out before finish, however many complete lines arrive.
    EXPECT_TRUE(cutter.add("- a\n").empty());
    EXPECT_TRUE(cutter.add("- b\n").empty());
    const auto pieces = cutter.finish();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, "- a\n- b");
    EXPECT_EQ(pieces[0].range.length, 3u);
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
