// Proofreading by the model server: its corrected text aligned with the
// original word by word into the review stream's per-sentence corrections,
// at ranges in the text's UTF-16 units; answers that are no plausible
// correction give none; failures reach the review as its own errors.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/chatcompletions/ChatRephraserEngine.h"
#include "platform/chatcompletions/WordAlignment.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "tests/platform/rephraser/StreamDrain.h"
#include "tests/support/fake_model_server/FakeModelServer.h"

namespace penloom::platform::chatcompletions {
namespace {

using testing::FakeModelServer;
using rephraser::ReviewStreamElement;

// A correction as the host is told of it: the stretch of the text it
// replaces, the replacement and the category.
struct Suggestion {
    // Text taken from the reviewed string at the correction's range, converted to UTF-8.
    std::string original;
    std::string replacement;
    std::string category;

    // The defaulted equality lets whole vectors be compared, so both the corrections and their
    // order are checked.
    friend bool operator==(const Suggestion&, const Suggestion&) = default;
    // Lets gtest print each suggestion readably when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Suggestion& s) {
        return out << s.original << " -> " << s.replacement << " (" << s.category << ")";
    }
};

class ModelProofreadingTest : public ::testing::Test {
protected:
    // Builds an engine that sends proofreading to the fake server, with a local engine also handed
    // in, and drains the review of the whole text into elements and an error. It stores the UTF-16
    // text in reviewed, which suggestions reads, so call it first.
    rephraser::Drained<ReviewStreamElement> review(const std::string& text) {
        ModelSettings settings;
        settings.endpoint = server.endpoint();
        settings.model = "test-model";
        settings.proofreading = Proofreading::model;
        ChatRephraserEngine engine(settings, std::make_shared<rephraser::LocalRephraserEngine>());
        reviewed = basalis::toUtf16(text);
        const basalis::AttributedString attributed(std::string_view{text});
        return rephraser::drain(engine.review(attributed, {0, attributed.length()}, {}));
    }
    // Every correction of the review, read as the proofreading model reads them.
    std::vector<Suggestion> suggestions(const std::vector<ReviewStreamElement>& elements) const {
        std::vector<Suggestion> found;
        for (const ReviewStreamElement& element : elements) {
            for (const auto& result : element.results) {
                // Each sentence result must lie inside the reviewed text, measured in UTF-16
                // units.
                EXPECT_TRUE(basalis::isValidRange(reviewed, result.range));
                for (const auto& entry : result.grammarDetails) {
                    const auto& detail = *entry.dictionary();
                    // The grammar range is relative to its sentence, so the text it covers starts
                    // at the sentence's location plus this range's location.
                    const basalis::TextRange range = *basalis::find(detail, rephraser::NSGrammarRange)->range();
                    // Each correction lies in its sentence.
                    EXPECT_LE(range.end(), result.range.length);
                    const std::u16string original = reviewed.substr(result.range.location + range.location, range.length);
                    // The replacement is the first entry of the corrections list, and the category
                    // is the user-facing one.
                    found.push_back({basalis::toUtf8(original),
                                     *basalis::find(detail, rephraser::NSGrammarCorrections)->list()->front().text(),
                                     *basalis::find(detail, rephraser::NSGrammarUserCategory)->text()});
                    // Every correction must also carry a description, though its wording is not
                    // checked.
                    EXPECT_TRUE(basalis::find(detail, rephraser::NSGrammarUserDescription)->text());
                }
            }
        }
        return found;
    }

    // Replies are enqueued before a review and consumed by its requests in order; requests()
    // records what the engine sent.
    FakeModelServer server;
    std::u16string reviewed;
};

TEST_F(ModelProofreadingTest, CorrectionsLandOnTheWordsTheModelChanged) {
    // Characters outside the basic plane count two units each before the typo.
    server.enqueue(FakeModelServer::streamed({"Zoë 🎉 sent the report to Müller ", "yesterday. It was late."}));
    server.enqueue(FakeModelServer::streamed({"We have two cats, a dog ", "and a bird."}));
    const auto result = review("Zoë 🎉 sent teh report to Müller yesterday. it was late.\n\nWe has two cats,  a dog and a bird");
    ASSERT_FALSE(result.error);
    ASSERT_FALSE(result.elements.empty());
    // The expected categories are Spelling for a different spelling, Capitalization for a change
    // of case only, Grammar for another word, Spacing for collapsed spaces and Punctuation for an
    // added full stop.
    EXPECT_EQ(suggestions(result.elements), (std::vector<Suggestion>{
                                                {"teh", "the", "Spelling"},
                                                {"it", "It", "Capitalization"},
                                                {"has", "have", "Grammar"},
                                                {"  ", " ", "Spacing"},
                                                {"bird", "bird.", "Punctuation"},
                                            }));
    const ReviewStreamElement& last = result.elements.back();
    // The last element must report the review finished and have processed up to the end of the
    // text in UTF-16 units.
    EXPECT_EQ(last.information.at(std::string(rephraser::RPTextCompositionClientFinishedKey)).boolValue(), true);
    EXPECT_EQ(last.processedRange.end(), reviewed.size());

    // Each paragraph of a short text is asked on its own, in order.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Message 0 is the instruction and must ask for the corrected text only. Message 1 is one
    // paragraph, sent verbatim without the blank line that separated it.
    EXPECT_NE(requests[0].json()["messages"][0]["content"].get<std::string>().find("corrected text only"), std::string::npos);
    EXPECT_EQ(requests[0].json()["messages"][1]["content"], "Zoë 🎉 sent teh report to Müller yesterday. it was late.");
    EXPECT_EQ(requests[1].json()["messages"][1]["content"], "We has two cats,  a dog and a bird");
}

TEST_F(ModelProofreadingTest, ShortParagraphsAreAskedTogetherAndAnsweredLineByLine) {
    server.enqueue(FakeModelServer::streamed({"Ok\n\nThe second line is much longer ", "than the first one."}));
    // The two lines are sent as one request with their single break widened to a blank line. The
    // answer is split back at its blank line, and the unchanged "Ok" gives no correction.
    const auto result = review("Ok\nteh second line much longer than the first one.");
    ASSERT_FALSE(result.error);
    // A word put in is marked on the word after it, not on a space.
    EXPECT_EQ(suggestions(result.elements),
              (std::vector<Suggestion>{{"teh", "The", "Spelling"}, {"much", "is much", "Grammar"}}));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].json()["messages"][1]["content"], "Ok\n\nteh second line much longer than the first one.");
}

// Every case answers the same one-sentence text. Each must leave a review without error and one
// element with no corrections, whether the answer is identical, empty, unrelated, split into two
// paragraphs or entirely reworded.
TEST_F(ModelProofreadingTest, AnswersThatAreNoPlausibleCorrectionGiveNone) {
    const std::string text = "The meeting is on Monday at ten.";
    const struct {
        const char* name;
        std::vector<std::string> answer;
    } cases[] = {
        {"unchanged", {text}},
        {"empty", {""}},
        {"another text", {"Sure! Here is a poem about the sea, which is wide and deep and blue and full of fish."}},
        {"two paragraphs for one", {"The meeting is on Monday.\n\nIt starts at ten."}},
        {"every word changed",
         {"Our gathering happens during Tuesday around eleven, probably, if everyone can come along."}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // Each review uses up one enqueued reply, so the shared server needs a fresh reply per
        // case.
        server.enqueue(FakeModelServer::streamed(example.answer));
        const auto result = review(text);
        ASSERT_FALSE(result.error);
        ASSERT_EQ(result.elements.size(), 1u);
        EXPECT_TRUE(result.elements[0].results.empty());
    }
}

TEST_F(ModelProofreadingTest, FailuresReachTheReviewAsItsOwnErrors) {
    using Code = rephraser::RephraserErrorCode;
    FakeModelServer::Reply dropped;
    // The only event is one content delta, with no finish reason and no [DONE]; the engine must
    // report this early end as networkUnavailable.
    dropped.pieces = {FakeModelServer::event({{"choices", {{{"delta", {{"content", "The"}}}}}}})};
    const struct {
        const char* name;
        FakeModelServer::Reply reply;
        Code code;
    } cases[] = {
        {"429", FakeModelServer::failure(429, "slow down"), Code::modelExecution},
        {"dropped", dropped, Code::networkUnavailable},
        {"500", FakeModelServer::failure(500, "boom"), Code::modelExecution},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        server.enqueue(failure.reply);
        const auto result = review("Teh text.");
        // The error's code is compared as an int against the cast enumerator.
        EXPECT_EQ(rephraser::rephraserCode(result.error), static_cast<int>(failure.code));
    }
}

TEST(WordAlignment, ChangedRunsBetweenEqualTokens) {
    using Tokens = std::vector<std::u16string_view>;
    const struct {
        const char* name;
        Tokens original;
        Tokens corrected;
        // A run lists a half-open span of original tokens and then one of corrected tokens. For
        // example, {1, 2, 2, 2} deletes y, and {0, 0, 0, 1} inserts w before x. An empty vector
        // means no change, while nullopt means no runs were given.
        std::optional<std::vector<ChangedRun>> runs;
    } cases[] = {
        {"same", {u"a", u" ", u"b"}, {u"a", u" ", u"b"}, std::vector<ChangedRun>{}},
        {"replaced", {u"a", u" ", u"teh", u" ", u"b"}, {u"a", u" ", u"the", u" ", u"b"}, std::vector<ChangedRun>{{2, 3, 2, 3}}},
        {"inserted and deleted", {u"x", u"y", u"z"}, {u"w", u"x", u"z"},
         std::vector<ChangedRun>{{0, 0, 0, 1}, {1, 2, 2, 2}}},
        {"all new", {u"a"}, {u"b", u"c"}, std::vector<ChangedRun>{{0, 1, 0, 2}}},
        {"from nothing", {}, {u"b"}, std::vector<ChangedRun>{{0, 0, 0, 1}}},
        {"past the cap", {u"a", u"b", u"c"}, {u"d", u"e", u"f"}, std::nullopt},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // The last argument caps the comparison: with 4, three fully different tokens on each side
        // give nullopt, while "all new" still yields its run.
        EXPECT_EQ(changedRuns(example.original, example.corrected, 4), example.runs);
    }
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
