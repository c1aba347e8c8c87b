// Frames and message envelopes: round trips and what a peer may not send.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/panespan/Frame.h"
#include "platform/panespan/Message.h"

namespace penloom::platform::panespan {
namespace {

using nlohmann::json;

// Four bodies, including an empty one and one of 70000 bytes, are framed into one stream. The
// stream is then fed in chunks of 1, 3, 4096 bytes and all at once. Every split must yield the
// same bodies in order, so frame headers and bodies cut at any byte are reassembled.
TEST(FrameTest, BodiesSurviveAnySplitOfTheStream) {
    const std::vector<std::string> bodies = {"", "x", std::string(70000, 'a'), "{\"type\":\"call\"}"};
    std::string stream;
    for (const auto& body : bodies) stream += encodeFrame(body);
    for (std::size_t chunk : {std::size_t(1), std::size_t(3), std::size_t(4096), stream.size()}) {
        FrameDecoder decoder;
        std::vector<std::string> received;
        // The last chunk may be short; `substr` clamps it to the bytes left.
        for (std::size_t offset = 0; offset < stream.size(); offset += chunk) {
            // `feed` returns false once the decoder has failed. Here it must accept every chunk,
            // and bodies are drained after each one.
            ASSERT_TRUE(decoder.feed(std::string_view(stream).substr(offset, chunk)));
            while (auto body = decoder.next()) received.push_back(*body);
        }
        EXPECT_EQ(received, bodies) << "chunk " << chunk;
    }
}

TEST(FrameTest, AnnouncedBodyAboveTheCapFailsBeforeItArrives) {
    // A cap of 16: the first body, exactly 16 bytes, is at the cap and still accepted.
    FrameDecoder decoder(16);
    const std::string good = encodeFrame("0123456789abcdef");
    std::string stream = good;
    stream += std::string("\x00\x00\x00\x11", 4);  // 17 bytes announced
    // The frame before it still arrives; the stream stops at the bad header.
    EXPECT_TRUE(decoder.feed(stream));
    EXPECT_EQ(decoder.next(), "0123456789abcdef");
    // The decoder fails on the 17-byte header alone, before any body bytes exist.
    EXPECT_TRUE(decoder.failed());
    // After failure, `next()` yields nothing and every later `feed` is refused.
    EXPECT_FALSE(decoder.next().has_value());
    EXPECT_FALSE(decoder.feed("more"));

    FrameDecoder huge;
    // With the default cap, a header announcing 0xffffffff bytes fails at once.
    EXPECT_FALSE(huge.feed(std::string("\xff\xff\xff\xff", 4)));
    // The sending side enforces the same cap: one byte over `kMaxFrameBodySize` throws
    // `length_error`.
    EXPECT_THROW(encodeFrame(std::string(kMaxFrameBodySize + 1, 'x')), std::length_error);
}

// Every message kind must decode to a value equal to the one encoded, including a hello with null
// parameters and an empty list, and a block reference inside call arguments.
TEST(MessageTest, EveryKindRoundTrips) {
    const std::vector<Message> messages = {
        HelloMessage{json{{"PLHostAppClientParametersKeyRequestedTool", 2}}, {"undo", "redo"}},
        HelloMessage{nullptr, {}},
        CallMessage{"setRemainingUndoCount:", json::array({5})},
        CallMessage{"willBeginPenloomSession:requestContexts:", json::array({nullptr, blockReference(7)})},
        InvokeMessage{7, json::array({json::array()})},
        FailMessage{9, "the call was refused"},
        SyncMessage{4},
    };
    for (const Message& message : messages) {
        auto decoded = decodeMessage(encodeMessage(message));
        // On failure, the decoder's reason is printed with the assertion.
        ASSERT_TRUE(std::holds_alternative<Message>(decoded)) << std::get<MessageDecodeError>(decoded).reason;
        EXPECT_EQ(std::get<Message>(decoded), message);
    }
    // `blockIdOf` gives the id of a `{"$block": n}` reference. It gives 0 for an id of 0, a
    // negative id, or an object with extra members, so 0 marks "not a valid reference".
    EXPECT_EQ(blockIdOf(blockReference(7)), 7u);
    EXPECT_EQ(blockIdOf(json{{"$block", 0}}), 0u);
    EXPECT_EQ(blockIdOf(json{{"$block", -3}}), 0u);
    EXPECT_EQ(blockIdOf(json{{"$block", 3}, {"more", 1}}), 0u);
}

TEST(MessageTest, MalformedEnvelopesAreRefused) {
    // Among the refused bodies are empty, non-JSON, non-object and truncated text, and bodies with
    // a missing or unknown type. Others have missing or mistyped fields, or an invoke block of 0,
    // -1 or 1.5. One has an invalid UTF-8 byte inside a string, and one is nested 100 arrays deep.
    const std::vector<std::string> bodies = {
        "",
        "not json",
        "[1,2]",
        "{\"type\":\"call\",\"selector\":\"undo\"",
        "{}",
        "{\"type\":7}",
        "{\"type\":\"shout\"}",
        "{\"type\":\"hello\",\"parameters\":{}}",
        "{\"type\":\"hello\",\"implements\":[1]}",
        "{\"type\":\"call\",\"arguments\":[]}",
        "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":{}}",
        "{\"type\":\"invoke\",\"block\":0,\"arguments\":[]}",
        "{\"type\":\"invoke\",\"block\":-1,\"arguments\":[]}",
        "{\"type\":\"invoke\",\"block\":1.5,\"arguments\":[]}",
        "{\"type\":\"fail\",\"block\":2}",
        "{\"type\":\"sync\"}",
        "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":[\"\xff\"]}",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& body : bodies) {
        // Only the first 60 characters are printed, keeping the 100-bracket body readable.
        EXPECT_TRUE(std::holds_alternative<MessageDecodeError>(decodeMessage(body))) << body.substr(0, 60);
    }
}

TEST(MessageTest, NestingUpToTheLimitIsAccepted) {
    // The envelope object counts as one level. Its `arguments`, nested `kMaxMessageDepth` − 1
    // deep, bring the total to exactly `kMaxMessageDepth`, which is accepted; one more bracket is
    // refused.
    std::string arguments = std::string(kMaxMessageDepth - 1, '[') + std::string(kMaxMessageDepth - 1, ']');
    const std::string body = "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":" + arguments + "}";
    EXPECT_TRUE(std::holds_alternative<Message>(decodeMessage(body)));
    const std::string deeper = "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":[" + arguments + "]}";
    EXPECT_TRUE(std::holds_alternative<MessageDecodeError>(decodeMessage(deeper)));
}

TEST(MessageTest, BracketsInsideTextDoNotCountAsNesting) {
    // Two times the limit of `[` plus `{` and an escaped quote, all inside a string. The depth
    // count must skip string contents and escapes.
    const std::string deepLooking = std::string(2 * kMaxMessageDepth, '[') + "\\\"{{{{";
    const std::string body = "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":[\"" + deepLooking + "\"]}";
    auto decoded = decodeMessage(body);
    ASSERT_TRUE(std::holds_alternative<Message>(decoded));
    // The decoded string keeps every bracket, with the escaped quote turned back into a plain
    // quote.
    EXPECT_EQ(std::get<CallMessage>(std::get<Message>(decoded)).arguments[0],
              std::string(2 * kMaxMessageDepth, '[') + "\"{{{{");
}

// A long flat list of small objects costs time in proportion to its length:
// the frame is large enough that a cost growing with the square of it would
// run far past the test's time limit.
TEST(MessageTest, LongListOfSmallObjectsIsDecodedInOnePass) {
    constexpr std::size_t kObjects = 600'000;
    std::string list = "[";
    // The list is "{}" followed by ",{}" per further object, 3 × 600000 + 1 characters in all, so
    // the reservation avoids any regrowth.
    list.reserve(3 * kObjects + 2);
    for (std::size_t i = 0; i < kObjects; ++i) list += i == 0 ? "{}" : ",{}";
    list += "]";
    const std::string body = "{\"type\":\"call\",\"selector\":\"undo\",\"arguments\":[" + list + "]}";
    auto decoded = decodeMessage(body);
    ASSERT_TRUE(std::holds_alternative<Message>(decoded));
    EXPECT_EQ(std::get<CallMessage>(std::get<Message>(decoded)).arguments[0].size(), kObjects);
}

// Once an invoke's block field has been read, a later fault still reports block 7. A bad string,
// too deep a nesting, or non-list arguments all count. The report is 0 when the fault comes first
// in the text, when the type is not invoke, or when the block sits in a nested object.
TEST(MessageTest, BrokenInvocationStillNamesItsBlock) {
    const struct {
        std::string body;
        BlockId block;
    } cases[] = {
        {R"({"type":"invoke","block":7,"arguments":[{"$class":"PLContext","text":"\ud800"}]})", 7},
        {R"({"type":"invoke","block":7,"arguments":[)" + std::string(kMaxMessageDepth, '[') +
             std::string(kMaxMessageDepth, ']') + "]}",
         7},
        {R"({"type":"invoke","block":7,"arguments":{}})", 7},
        {R"({"type":"invoke","arguments":["\ud800"],"block":7})", 0},  // the fault comes before the block
        {R"({"type":"call","block":7,"arguments":["\ud800"]})", 0},
        {R"({"nested":{"type":"invoke","block":7},"x":"\ud800"})", 0},
    };
    for (const auto& [body, block] : cases) {
        auto decoded = decodeMessage(body);
        ASSERT_TRUE(std::holds_alternative<MessageDecodeError>(decoded)) << body.substr(0, 60);
        EXPECT_EQ(std::get<MessageDecodeError>(decoded).block, block) << body.substr(0, 60);
    }
}

TEST(MessageTest, TextThatIsNotUtf8IsSentWithReplacementCharacters) {
    // The invalid byte 0xff is replaced by U+FFFD (EF BF BD) when encoding, so the text is still
    // sent and decodes as valid UTF-8.
    const std::string body = encodeMessage(CallMessage{"handlePrompt:", json::array({std::string("a\xff" "b")})});
    auto decoded = decodeMessage(body);
    ASSERT_TRUE(std::holds_alternative<Message>(decoded));
    EXPECT_EQ(std::get<CallMessage>(std::get<Message>(decoded)).arguments[0], "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace penloom::platform::panespan
