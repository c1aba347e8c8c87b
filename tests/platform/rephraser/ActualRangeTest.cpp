// The range a rewrite or review covers, and the engine new clients use.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/AttributedString.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "tests/platform/rephraser/StreamDrain.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::TextRange;

// Holds whichever outcome the request had, so a failure can be checked by its code instead of
// escaping through the event loop.
struct Answer {
    std::optional<TextRange> range;
    std::exception_ptr error;
};

// The coroutine writes into the local answer by reference, so the loop must run until the task has
// finished before answer is returned; runUntil returning false fails the test.
Answer actualRange(const RephraserClient& client, const AttributedString& text, TextRange range,
                   std::optional<RewriteType> type) {
    Answer answer;
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            answer.range = co_await client.actualRangeForRewritingOrReview(text, range, type, {});
        } catch (...) {
            answer.error = std::current_exception();
        }
    });
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return answer;
}

TEST(ActualRange, WidensToSentencesOrParagraphs) {
    const AttributedString text("First sentence here. Second one is longer. Third.\nNext paragraph goes here.");
    const std::u16string& units = text.string();
    // Each part is located at its first occurrence in the UTF-16 text, so every case names text
    // whose first occurrence is the one meant.
    const auto at = [&](std::u16string_view part) { return units.find(part); };
    // For example, span(u"Third") gives the offset of "Third" and a length of 5; the review case
    // expects it widened to span(u"Third."), length 6.
    const auto span = [&](std::u16string_view part) { return TextRange{at(part), part.size()}; };
    struct Case {
        std::string name;
        TextRange selection;
        std::optional<RewriteType> type;
        TextRange expected;
    };
    const std::vector<Case> cases = {
        {"inside a sentence", span(u"one is"), RewriteType::magic, span(u"Second one is longer.")},
        {"across two sentences", span(u"here. Sec"), RewriteType::friendly,
         span(u"First sentence here. Second one is longer.")},
        {"review of a word", span(u"Third"), std::nullopt, span(u"Third.")},
        {"a whole sentence stays", span(u"Third."), RewriteType::concise, span(u"Third.")},
        {"selected trailing space stays", span(u"First sentence here. "), RewriteType::magic,
         span(u"First sentence here. ")},
        {"list takes the paragraph", span(u"one"), RewriteType::bullets,
         span(u"First sentence here. Second one is longer. Third.")},
        {"an empty range takes its paragraph", {at(u"goes"), 0}, RewriteType::magic,
         span(u"Next paragraph goes here.")},
        {"across paragraphs", span(u"Third.\nNext"), RewriteType::magic, span(u"Third.\nNext paragraph goes here.")},
    };
    // One client serves every case, so no case depends on a fresh engine.
    RephraserClient client(std::make_shared<LocalRephraserEngine>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = actualRange(client, text, c.selection, c.type);
        // Stop at the first failing case, since its range would be empty and the comparison below
        // would only add noise.
        ASSERT_FALSE(answer.error);
        EXPECT_EQ(answer.range, c.expected);
    }
}

TEST(ActualRange, Failures) {
    auto engine = std::make_shared<LocalRephraserEngine>();
    RephraserClient client(engine);
    // The text is 24 UTF-16 units long, with an empty line between its two paragraphs.
    const AttributedString text("Words here.\n\nMore words.");
    // The range starts at 5 and ends at 45, past the end at 24, so it is refused with the range
    // code.
    EXPECT_EQ(rephraserCode(actualRange(client, text, {5, 40}, RewriteType::magic).error),
              static_cast<int>(RephraserErrorCode::range));
    // Offset 12 falls between the two newlines, where a review finds no text to work on.
    EXPECT_EQ(rephraserCode(actualRange(client, text, {12, 0}, std::nullopt).error),
              static_cast<int>(RephraserErrorCode::insufficientText));

    // The injected failure makes the engine's actual-range request fail, and the check compares
    // the raw code that reaches the caller.
    engine->injectFailure(LocalRephraserEngine::Operation::actualRange, {RephraserErrorCode::unsupportedLanguage});
    EXPECT_EQ(rephraserCode(actualRange(client, text, {0, 5}, RewriteType::magic).error), 2);
}

// A stand-in engine that records what reaches it.
class RecordingEngine final : public RephraserEngine {
public:
    // Returns a range one unit longer than it was given, so a result of {0, 2} for {0, 1} proves
    // the call reached this engine.
    asio::awaitable<TextRange> actualRange(AttributedString, TextRange range, std::optional<RewriteType>,
                                           basalis::PlainDictionary) override {
        co_return TextRange{range.location, range.length + 1};
    }
    dispatch::AsyncThrowingStream<ReviewStreamElement> review(const AttributedString&, TextRange,
                                                              const basalis::PlainDictionary&) override {
        return dispatch::AsyncThrowingStream<ReviewStreamElement>::makeStream().first;
    }
    dispatch::AsyncThrowingStream<PartialRewrite> rewrite(const AttributedString&, TextRange, RewriteType,
                                                          const basalis::PlainDictionary&) override {
        return dispatch::AsyncThrowingStream<PartialRewrite>::makeStream().first;
    }
    // Counts calls so the test can see that prewarming was forwarded.
    void prewarm(const std::vector<RewriteType>&) override { ++prewarmed; }
    int prewarmed = 0;
};

TEST(RephraserClient, NewClientsUseTheInstalledEngine) {
    auto engine = std::make_shared<RecordingEngine>();
    {
        // While this object lives, clients built without an engine use the installed one.
        RephraserEngineOverride installed(engine);
        const RephraserClient client;
        client.requestPrewarming({});
        EXPECT_EQ(engine->prewarmed, 1);
        EXPECT_EQ(actualRange(client, AttributedString("abc"), {0, 1}, std::nullopt).range, (TextRange{0, 2}));
    }
    // Once the override's scope has ended, the default engine is no longer the recording one.
    EXPECT_NE(RephraserClient::engine(), engine) << "the override ends with its scope";
}

}  // namespace
}  // namespace penloom::platform::rephraser
