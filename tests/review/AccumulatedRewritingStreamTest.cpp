// The rewriting stream adapter: whole texts from partial rewrites, gap
// filling, the rest of the range at the end, failures, warnings and the
// independence of every element's text.
#include "review/AccumulatedRewritingStream.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace rephraser = platform::rephraser;
using basalis::AttributedString;
using basalis::TextRange;
using platform::penloom_host::PLContext;
using rephraser::PartialRewrite;

using SourceStream = dispatch::AsyncThrowingStream<PartialRewrite>;

// Checks the adapter that turns a source of partial rewrites over a context range of kSource into
// a stream of whole texts so far. Each test builds the source stream and pushes every partial,
// then an end or a failure, before anything is read. Only then does it drain the adapter in a
// spawned task, so the adapter always sees a fully buffered source. Offsets below refer to
// kSource, which is 18 long: "two" is {4, 3}, "three" {8, 5} and "four" {14, 4}.
const std::string kSource = "One two three four";

// Options default to an empty dictionary, so results built without them carry no warning, model
// information or feedback input keys.
PartialRewrite partial(const std::string& text, TextRange range, basalis::PlainDictionary options = {}) {
    return PartialRewrite{AttributedString(text), range, std::move(options)};
}

// Holds what one drain produced: the elements in yield order and, if next() threw, that exception.
// Elements read before a failure are kept.
struct Drained {
    std::vector<AccumulatedRewrite> elements;
    std::exception_ptr error;
};

// Feeds `partials` (then an end or `failure`) to the adapter over kSource and
// reads everything it yields on the main thread.
Drained run(TextRange contextRange, std::vector<PartialRewrite> partials, std::exception_ptr failure = nullptr) {
    auto made = SourceStream::makeStream();
    auto& source = made.first;
    auto& continuation = made.second;
    PLContext context(AttributedString(kSource), contextRange);
    // The adapter takes over the source, and the test keeps only the continuation, through which
    // partials, the end and failures are pushed.
    auto stream = makeAccumulatedRewritingStream(std::move(source), context);
    // Every partial is buffered before the consumer starts, so the order of elements depends only
    // on the adapter, not on timing.
    for (auto& p : partials) continuation.yield(std::move(p));
    if (failure) {
        continuation.fail(failure);
    } else {
        continuation.finish();
    }
    Drained drained;
    // The loop stops when next() returns an empty optional, which is the end, or when it throws;
    // in both cases the task finishes.
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            while (auto element = co_await stream.next()) drained.elements.push_back(std::move(*element));
        } catch (...) {
            drained.error = std::current_exception();
        }
    });
    // EXPECT is used rather than ASSERT because an ASSERT cannot sit in a function that returns a
    // value. On a timeout, whatever was drained so far is still returned.
    EXPECT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    return drained;
}

// One expected element: the accumulated plain text and the range of kSource it replaces.
struct Expected {
    std::string text;
    TextRange range;
};

struct AccumulationCase {
    std::string name;
    TextRange contextRange;
    std::vector<PartialRewrite> partials;
    std::vector<Expected> expected;
};

class AccumulationTest : public ::testing::TestWithParam<AccumulationCase> {};

// Elements must match the expected ones one for one. Each range starts at the context's location
// and has the length accumulated so far.
TEST_P(AccumulationTest, YieldsTheWholeTextSoFarAndItsRange) {
    const AccumulationCase& c = GetParam();
    const Drained drained = run(c.contextRange, c.partials);
    ASSERT_FALSE(drained.error);
    ASSERT_EQ(drained.elements.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(drained.elements[i].text.plainString(), c.expected[i].text) << "element " << i;
        EXPECT_EQ(drained.elements[i].range, c.expected[i].range) << "element " << i;
        EXPECT_EQ(drained.elements[i].range.location, c.contextRange.location)
            << "every range starts at the context's location";
    }
}

// In RestOfRangeAppendedAtTheEnd, "2" covers {4, 3}, and the source's end then appends kSource
// from 7 to 18, " three four", as one more element over all of {4, 14}. In
// ElementStartingInsideTheCoveredRange, "X" at {6, 2} starts before the covered end 7, so nothing
// is copied, yet the range still grows by 2 to {4, 5}. The rest then copies 9 to 13, "hree". A gap
// before the first result joins that result's element instead of being yielded alone.
INSTANTIATE_TEST_SUITE_P(
    Adapter, AccumulationTest,
    ::testing::Values(
        // 'two three' rewritten piece by piece; the space between the pieces is carried over.
        AccumulationCase{"WorkedExample",
                         {4, 9},
                         {partial("2", {4, 3}), partial("3", {8, 5})},
                         {{"2", {4, 3}}, {"2 3", {4, 9}}}},
        AccumulationCase{"RestOfRangeAppendedAtTheEnd",
                         {4, 14},
                         {partial("2", {4, 3})},
                         {{"2", {4, 3}}, {"2 three four", {4, 14}}}},
        // The source's own text in its range, once.
        AccumulationCase{"NoElementsOverAFiveUnitRange", {4, 5}, {}, {{"two t", {4, 5}}}},
        AccumulationCase{"NoElementsOverAnEmptyRange", {4, 0}, {}, {}},
        // A result inside the covered range adds no gap, and its length still counts.
        AccumulationCase{"ElementStartingInsideTheCoveredRange",
                         {4, 9},
                         {partial("2", {4, 3}), partial("X", {6, 2})},
                         {{"2", {4, 3}}, {"2X", {4, 5}}, {"2Xhree", {4, 9}}}},
        AccumulationCase{"GapBeforeTheFirstElement",
                         {4, 9},
                         {partial("3", {8, 5})},
                         {{"two 3", {4, 9}}}}),
    [](const auto& info) { return info.param.name; });

// With context {4, 14}, a clean end would add a third element holding the rest. A failure yields
// only the two results and then rethrows the source's own error with its code unchanged.
TEST(AccumulatedRewritingStream, SourceFailureAfterTwoElementsIsPassedOnWithoutTheRest) {
    const Drained drained = run({4, 14}, {partial("2", {4, 3}), partial("3", {8, 5})},
                                std::make_exception_ptr(rephraser::RephraserError(
                                    rephraser::RephraserErrorCode::sensitiveContent)));
    ASSERT_EQ(drained.elements.size(), 2u);
    EXPECT_EQ(drained.elements[1].text.plainString(), "2 3");
    ASSERT_TRUE(drained.error);
    try {
        std::rethrow_exception(drained.error);
    } catch (const rephraser::RephraserError& error) {
        EXPECT_EQ(error.rephraserCode(), rephraser::RephraserErrorCode::sensitiveContent);
    } catch (...) {
        ADD_FAILURE() << "the source's own error is passed on";
    }
}

// Offset 40 lies past kSource's 18 units. After the one good element, next() throws
// std::out_of_range instead of reporting an ordinary end.
TEST(AccumulatedRewritingStream, ResultOutsideTheSourceTextFailsTheStreamInsteadOfEndingIt) {
    const Drained drained = run({4, 9}, {partial("2", {4, 3}), partial("x", {40, 2})});
    ASSERT_EQ(drained.elements.size(), 1u);
    ASSERT_TRUE(drained.error);
    EXPECT_THROW(std::rethrow_exception(drained.error), std::out_of_range);
}

// Context {0, 18} covers all of kSource. Warning value 2 maps to the output warning and 1 to the
// input warning, while 3 and the string "1" map to none. The rest element traces as "1", a space,
// "2", a space, "3", a space, "4" over {14, 1}, then kSource from 15 to 18, "our".
TEST(AccumulatedRewritingStream, WarningsModelInformationAndFeedbackInputComeFromEachResult) {
    // Every result gets the same model information and feedback input; only the content warning
    // value changes.
    const auto options = [](basalis::PlainValue warning) {
        return basalis::PlainDictionary{
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyContentWarning), std::move(warning)},
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyModelInfo), "base:1|model:2"},
            {std::string(rephraser::RPTextCompositionAssistantOptionKeyUserFeedbackInputString), "two three"}};
    };
    const Drained drained = run({0, 18}, {partial("1", {0, 3}, options(2)), partial("2", {4, 3}, options(3)),
                                          partial("3", {8, 5}, options("1")), partial("4", {14, 1}, options(1))});
    ASSERT_EQ(drained.elements.size(), 5u);
    EXPECT_EQ(drained.elements[0].warnings, Warnings::outputContentWarning());
    EXPECT_TRUE(drained.elements[1].warnings.isEmpty()) << "3 is no warning";
    EXPECT_TRUE(drained.elements[2].warnings.isEmpty()) << "a value that is not an integer is no warning";
    EXPECT_EQ(drained.elements[3].warnings, Warnings::inputContentWarning());
    EXPECT_EQ(drained.elements[3].resultOptions, options(1));

    const AccumulatedRewrite& rest = drained.elements[4];
    EXPECT_EQ(rest.text.plainString(), "1 2 3 4our");
    EXPECT_EQ(rest.range, (TextRange{0, 18}));
    EXPECT_TRUE(rest.warnings.isEmpty()) << "the rest never carries a warning";
    // The rest element takes its model information, feedback input and options from the last
    // result, but not that result's warning.
    EXPECT_EQ(rest.modelInfo, "base:1|model:2");
    EXPECT_EQ(rest.feedbackInput, "two three");
    EXPECT_EQ(rest.resultOptions, options(1)) << "the last result's options";
}

// With no option keys, the feedback input comes out empty while the model information comes out as
// ":|:", not empty.
TEST(AccumulatedRewritingStream, MissingKeysGiveEmptyFeedbackInputAndTheBuiltModelInformation) {
    const Drained drained = run({4, 3}, {partial("2", {4, 3})});
    ASSERT_EQ(drained.elements.size(), 1u);
    EXPECT_EQ(drained.elements[0].feedbackInput, "");
    EXPECT_EQ(drained.elements[0].modelInfo, ":|:");
}

// The last result, "4" over {14, 4}, ends at 18, which is the context's end, so no rest element
// follows. Comparing the addresses of the underlying strings shows that each element holds its own
// text rather than sharing one growing buffer.
TEST(AccumulatedRewritingStream, EveryElementKeepsTheTextItHadWhenItWasYielded) {
    const Drained drained = run({4, 14}, {partial("2", {4, 3}), partial("3", {8, 5}), partial("4", {14, 4})});
    ASSERT_EQ(drained.elements.size(), 3u);
    EXPECT_EQ(drained.elements[0].text.plainString(), "2");
    EXPECT_EQ(drained.elements[1].text.plainString(), "2 3");
    EXPECT_EQ(drained.elements[2].text.plainString(), "2 3 4");
    EXPECT_NE(&drained.elements[0].text.string(), &drained.elements[1].text.string());
}

TEST(AccumulatedRewritingStream, LogsEachPartialResultOnTheDefaultLog) {
    platform::oslog::LogCapture capture;
    // Private data is enabled only for the run and turned off again before the captured entries
    // are checked.
    platform::oslog::LogStore::setPrivateDataEnabled(true);
    run({4, 9}, {partial("2", {4, 3}), partial("3", {8, 5})});
    platform::oslog::LogStore::setPrivateDataEnabled(false);
    std::vector<std::string> lines;
    for (const auto& entry : capture.entries()) {
        // Only this adapter's messages are checked. Each one must go to the default log with no
        // subsystem or category, and the accumulated range it shows is the one from before that
        // result: {4, 0}, then {4, 3}.
        if (entry.message.starts_with("Received partial result")) {
            EXPECT_TRUE(entry.subsystem.empty());
            EXPECT_TRUE(entry.category.empty());
            EXPECT_EQ(entry.level, platform::oslog::LogLevel::Default);
            lines.push_back(entry.message);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Received partial result with replacement range {4, 3}, context.range = {4, 9}, "
                         "accumulatedReplacementRange = {4, 0}, warnings (OptionSet) = 0",
                         "Received partial result with replacement range {8, 5}, context.range = {4, 9}, "
                         "accumulatedReplacementRange = {4, 3}, warnings (OptionSet) = 0"}));
}

// A source that never yields again (a model server keeping its answer alive)
// is let go as soon as the consumer has gone, which ends its request.
TEST(AccumulatedRewritingStream, LetsGoOfTheSourceOnceTheConsumerHasGone) {
    auto made = SourceStream::makeStream();
    auto& source = made.first;
    auto& continuation = made.second;
    // The adapter is made and dropped inside the inner scope below, so its destruction stands for
    // the consumer going away.
    PLContext context(AttributedString(kSource), {4, 9});
    {
        auto stream = makeAccumulatedRewritingStream(std::move(source), context);
        // A yield returns true while the adapter still holds the source.
        EXPECT_TRUE(continuation.yield(partial("2", {4, 3})));
        dispatch::runUntilIdle();
    }
    // Dropping the adapter terminates the source. runUntil gives that teardown time to happen,
    // after which further yields are refused.
    EXPECT_TRUE(dispatch::runUntil([&] { return continuation.isTerminated(); }));
    EXPECT_FALSE(continuation.yield(partial("3", {8, 5})));
}

}  // namespace
}  // namespace penloom
