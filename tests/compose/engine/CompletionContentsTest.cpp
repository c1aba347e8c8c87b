// Taking a finished composition turn apart: the first candidate's answer,
// its images in segment order and the notice of the metadata.
#include "compose/engine/CompletionContents.h"

#include <exception>
#include <stdexcept>

#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
using platform::streamweave::PromptCompletion;
using ImageData = PromptCompletion::ImageContent::ImageData;

// The JSON text of an answer, 78 characters as written, with the body's line breaks escaped as
// backslash and n.
const std::string kAnswer = R"({"body":"Dear Sam,\n\nThank you.","refinements":["Shorter","Warmer","Formal"]})";

PromptCompletion::Segment textSegment(std::string value) { return {PromptCompletion::TextContent{std::move(value)}}; }

// An image that finishes after `turns` turns of the main loop and records
// when it finished.
PromptCompletion::Segment image(ImageData data, int turns = 0, std::vector<ImageData>* finished = nullptr) {
    return {PromptCompletion::ImageContent([data, turns, finished]() -> asio::awaitable<ImageData> {
        // Each turn posts the coroutine back to its executor, so other queued work runs before it
        // goes on.
        for (int i = 0; i < turns; ++i) {
            auto executor = co_await asio::this_coro::executor;
            co_await asio::post(executor, asio::use_awaitable);
        }
        // Appends in the order the images finish, which can differ from segment order.
        if (finished) finished->push_back(data);
        co_return data;
    })};
}

PromptCompletion::Segment failingImage() {
    // The co_return makes the lambda a coroutine, so the exception is raised when the image is
    // awaited, not when the lambda is called.
    return {PromptCompletion::ImageContent(
        []() -> asio::awaitable<ImageData> { throw std::runtime_error("image unreadable"); co_return ImageData{}; })};
}

// A completion with one candidate holding the segments, plus optional metadata that can carry
// notices.
PromptCompletion completionOf(std::vector<PromptCompletion::Segment> segments, basalis::PlainDictionary metadata = {}) {
    PromptCompletion completion;
    completion.candidates.push_back({std::move(segments)});
    completion.metadata = std::move(metadata);
    return completion;
}

// Turn is either a plain completion or content the generation already decoded; the extraction runs
// in a task, and any exception is rethrown here, outside the coroutine, so EXPECT_THROW and catch
// blocks see it.
template <class Turn>
CompletionContents extract(Turn turn) {
    std::optional<CompletionContents> contents;
    std::exception_ptr error;
    bool done = false;
    dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            CompletionContents extracted = co_await CompositionModel::extractContent(std::move(turn));
            contents = std::move(extracted);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return done; }));
    if (error) std::rethrow_exception(error);
    // contents is set whenever no error was stored, so this is reached only after a successful
    // extraction.
    return std::move(*contents);
}

// The text of the generic composition error `work` throws.
template <class Work>
std::string genericMessage(Work work) {
    try {
        work();
    } catch (const CompositionError& error) {
        EXPECT_EQ(error.errorCase(), CompositionError::Case::generic);
        // An error without a message gives the empty string.
        return error.message().value_or("");
    }
    // Reached only when work returns normally; other exception types pass through to the caller.
    ADD_FAILURE() << "no composition error";
    return {};
}

// Only the first candidate is decoded; the log records the candidate count with the candidates
// redacted, the image count, and the text length, 78 for kAnswer.
TEST(CompletionContentsTest, UsesTheFirstOfSeveralCandidatesAndLogsTheirCount) {
    PromptCompletion completion = completionOf({textSegment(kAnswer)});
    completion.candidates.push_back({{textSegment(R"({"body":"second","refinements":[]})")}});
    completion.candidates.push_back({{textSegment(R"({"body":"third","refinements":[]})")}});
    platform::oslog::LogCapture capture;
    const CompletionContents contents = extract(std::move(completion));
    EXPECT_EQ(contents.response.body, "Dear Sam,\n\nThank you.");
    EXPECT_EQ(contents.response.refinements, (std::vector<std::string>{"Shorter", "Warmer", "Formal"}));
    EXPECT_TRUE(contents.images.empty());
    EXPECT_EQ(contents.notice, std::nullopt);
    const auto messages = capture.messages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "3 candidate(s): <private>");
    EXPECT_EQ(messages[1], "images: 0");
    EXPECT_EQ(messages[2], "text: 78 chars");
}

// A streamed turn's answer was decoded while it streamed: that answer is the
// one taken, the completion still gives the images and the notice.
TEST(CompletionContentsTest, AnAnswerTheGenerationDecodedIsNotDecodedAgain) {
    // The decoded content differs from kAnswer, so the body read shows which one was taken; the
    // image and the notice still come from the completion.
    platform::draftbench::GeneratedContent<ResponseContent> generated{
        {"Decoded body.", {"Shorter"}},
        completionOf({textSegment(kAnswer), image({7})},
                     {{PromptCompletion::kNoticesKey, basalis::PlainList{basalis::PlainDictionary{{"message", "Kept."}}}}})};
    const CompletionContents contents = extract(std::move(generated));
    EXPECT_EQ(contents.response, (ResponseContent{"Decoded body.", {"Shorter"}}));
    EXPECT_EQ(contents.images, (std::vector<ImageData>{{7}}));
    EXPECT_EQ(contents.notice, "Kept.");
}

// Messages join with no separator, entries without a message are skipped, and an empty list gives
// an empty notice rather than none; any value of the wrong shape, even beside a valid message,
// gives none.
TEST(CompletionContentsTest, NoticeRunsTheMessagesTogetherOrIsNone) {
    using basalis::PlainDictionary;
    using basalis::PlainList;
    struct Case {
        const char* name;
        std::optional<basalis::PlainValue> notices;
        std::optional<std::string> notice;
    };
    const Case cases[] = {
        {"two messages", PlainList{PlainDictionary{{"message", "First."}}, PlainDictionary{{"message", "Second."}}},
         "First.Second."},
        {"one without message", PlainList{PlainDictionary{{"title", "T"}}, PlainDictionary{{"message", "Only."}}},
         "Only."},
        {"empty list", PlainList{}, ""},
        {"missing", std::nullopt, std::nullopt},
        {"not a list", basalis::PlainValue("Careful."), std::nullopt},
        {"not dictionaries", PlainList{basalis::PlainValue("Careful.")}, std::nullopt},
        {"not strings", PlainList{PlainDictionary{{"message", "M"}, {"count", 2}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        PlainDictionary metadata;
        if (c.notices) metadata.emplace("Notices", *c.notices);
        EXPECT_EQ(extract(completionOf({textSegment(kAnswer)}, metadata)).notice, c.notice) << c.name;
    }
}

// The images finish in reverse, after 0, 3 and 6 turns, yet are kept in segment order. The
// 20-character split cuts kAnswer right after the first escaped line end, so only the joined text
// parses.
TEST(CompletionContentsTest, JoinsTextSegmentsAndKeepsImagesInSegmentOrder) {
    std::vector<ImageData> finished;
    const CompletionContents contents =
        extract(completionOf({image({1}, 6, &finished), textSegment(kAnswer.substr(0, 20)), image({2}, 3, &finished),
                              textSegment(kAnswer.substr(20)), image({3}, 0, &finished)}));
    EXPECT_EQ(finished, (std::vector<ImageData>{{3}, {2}, {1}}));
    EXPECT_EQ(contents.images, (std::vector<ImageData>{{1}, {2}, {3}}));
    EXPECT_EQ(contents.response.body, "Dear Sam,\n\nThank you.");
}

TEST(CompletionContentsTest, FailuresOfTheCompletion) {
    // A completion with no candidates at all.
    EXPECT_EQ(genericMessage([] { extract(PromptCompletion{}); }), "model returned no candidates");

    std::vector<ImageData> finished;
    // Images with no text are still all awaited before the error, as the two finished images show.
    EXPECT_EQ(genericMessage([&] { extract(completionOf({image({1}, 0, &finished), image({2}, 1, &finished)})); }),
              "model returned no text");
    EXPECT_EQ(finished.size(), 2u);
    // Text segments that are all empty count as no text.
    EXPECT_EQ(genericMessage([] { extract(completionOf({textSegment(""), textSegment("")})); }), "model returned no text");

    // This body gives the encoding error, a generic composition error, not a JSON exception.
    EXPECT_EQ(genericMessage([] { extract(completionOf({textSegment("{\"body\":\"\xC3\x28\",\"refinements\":[]}")})); }),
              "failed to encode text output to UTF-8");

    // Text that is not JSON, or JSON without refinements, throws the JSON library's exception, not
    // a composition error.
    EXPECT_THROW(extract(completionOf({textSegment("Dear Sam, thank you.")})), nlohmann::json::exception);
    EXPECT_THROW(extract(completionOf({textSegment(R"({"body":"no refinements"})")})), nlohmann::json::exception);

    // A failing image ends the extraction with its own exception, even after valid text and an
    // image that succeeds.
    try {
        extract(completionOf({textSegment(kAnswer), image({1}, 2), failingImage()}));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "image unreadable");
    }
}

}  // namespace
}  // namespace penloom
