// The local review through the text-composition client: corrections with
// their UTF-16 ranges, the plain rules, paragraph-by-paragraph streaming,
// result information and failures.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/Utf16.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "tests/platform/rephraser/StreamDrain.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::PlainDictionary;
using basalis::TextRange;

struct Found {
    TextRange range;   // in the whole text
    std::string replacement;
    std::string category;
    friend bool operator==(const Found&, const Found&) = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << basalis::toString(found.range) << " -> \"" << found.replacement << "\" (" << found.category << ")";
}

std::vector<Found> corrections(const std::vector<ReviewStreamElement>& elements) {
    std::vector<Found> result;
    for (const ReviewStreamElement& element : elements) {
        for (const TextCheckingResult& checked : element.results) {
            EXPECT_EQ(checked.resultType, TextCheckingType::grammar);
            for (const basalis::PlainValue& value : checked.grammarDetails) {
                const PlainDictionary& detail = *value.dictionary();
                const TextRange relative = *basalis::find(detail, NSGrammarRange)->range();
                const std::string replacement = *basalis::find(detail, NSGrammarCorrections)->list()->front().text();
                const std::string category = *basalis::find(detail, NSGrammarUserCategory)->text();
                EXPECT_NE(basalis::find(detail, NSGrammarUserDescription), nullptr);
                result.push_back({{checked.range.location + relative.location, relative.length}, replacement, category});
            }
        }
    }
    return result;
}

Drained<ReviewStreamElement> review(const std::string& text, std::shared_ptr<RephraserEngine> engine = nullptr) {
    const AttributedString attributed(text);
    RephraserClient client(engine ? engine : std::make_shared<LocalRephraserEngine>());
    return drain(client.streamForReview(attributed, {0, attributed.length()}, {}));
}

const PlainDictionary& information(const ReviewStreamElement& element) { return element.information; }

// A text and every correction its review should make.
struct ReviewCase {
    std::string text;
    std::vector<Found> expected;
};

TEST(ReviewStream, CorrectsSpellingAndARepeatedWordWithUtf16Ranges) {
    // The emoji before the sentence takes two UTF-16 code units.
    for (const std::string prefix : {"", "\U0001F600 "}) {
        SCOPED_TRACE(prefix);
        const std::size_t at = basalis::toUtf16(prefix).size();
        const auto drained = review(prefix + "Ths is a tst of the the proofreading.");
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(corrections(drained.elements), (std::vector<Found>{
                                                     {{at + 0, 3}, "This", "Spelling"},
                                                     {{at + 9, 3}, "test", "Spelling"},
                                                     {{at + 16, 7}, "the", "Grammar"},
                                                 }));
    }
}

TEST(ReviewStream, PlainRules) {
    const std::vector<ReviewCase> cases = {
        {"The cat sat on the mat. It was warm.", {}},
        {"hello there. It works.", {{{0, 5}, "Hello", "Capitalization"}}},
        {"It works. and then it stops!", {{{10, 3}, "And", "Capitalization"}}},
        {"It works.  Fine then.", {{{9, 2}, " ", "Spacing"}}},
        {"Apples,pears and plums.", {{{6, 1}, ", ", "Punctuation"}}},
        {"It costs 1,000 dollars.", {}},
        {"We had had enough.", {}},
        {"Mr. smith met Dr. brown at 3 p.m. on Monday.", {}},
        {"Wait... then it worked.", {}},
        {"- apples and pears", {}},
        {"They went to to the shop.", {{{10, 5}, "to", "Grammar"}}},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto drained = review(c.text);
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(corrections(drained.elements), c.expected);
    }
}

TEST(ReviewStream, StreamsOneElementPerParagraphWithTheFinishedFlagOnTheLast) {
    const std::string text = "First paragraph here.\n\nSecond paragrph.\nThird line.";
    const auto drained = review(text);
    ASSERT_FALSE(drained.error);
    ASSERT_EQ(drained.elements.size(), 3u);

    std::size_t covered = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const ReviewStreamElement& element = drained.elements[k];
        EXPECT_EQ(element.processedRange.location, covered) << "processed ranges follow each other";
        covered = element.processedRange.end();
        EXPECT_EQ(basalis::find(information(element), RephraserClient::textCompositionClientFinishedKey)->boolean(),
                  k == 2);
    }
    EXPECT_EQ(covered, basalis::toUtf16(text).size());
    EXPECT_TRUE(drained.elements[0].results.empty());
    EXPECT_EQ(corrections({drained.elements[1]}), (std::vector<Found>{{{30, 8}, "paragraph", "Spelling"}}));

    // Each element reports its own input; the last one the whole reviewed text.
    const auto input = [](const ReviewStreamElement& e) {
        return *basalis::find(e.information, RPTextCompositionAssistantOptionKeyUserFeedbackInputString)->text();
    };
    EXPECT_EQ(input(drained.elements[0]), "First paragraph here.");
    EXPECT_EQ(input(drained.elements[2]), text);
    const PlainDictionary& info = drained.elements[0].information;
    EXPECT_EQ(*basalis::find(info, RPTextCompositionAssistantOptionKeyModelPromptLocale)->text(), "en_US");
    EXPECT_NE(basalis::find(info, RPTextCompositionAssistantOptionKeyModelIdentifier), nullptr);
    EXPECT_TRUE(basalis::find(info, RPTextCompositionAssistantOptionKeyModelPromptTokenCount)->isNumber());
}

TEST(ReviewStream, ALongDocumentStreamsInAFewElementsThatTileIt) {
    // Every element reaches the host with its whole context: a document of
    // many paragraphs must not send one per paragraph.
    std::string text;
    for (int k = 0; k < 400; ++k) text += "Paragraph " + std::to_string(k) + " has a tpyo in it.\n";
    const auto drained = review(text);
    ASSERT_FALSE(drained.error);
    EXPECT_LE(drained.elements.size(), 17u);
    std::size_t covered = 0, found = 0;
    for (const ReviewStreamElement& element : drained.elements) {
        EXPECT_EQ(element.processedRange.location, covered);
        covered = element.processedRange.end();
    }
    for (const Found& correction : corrections(drained.elements)) found += correction.replacement == "typo" ? 1 : 0;
    EXPECT_EQ(covered, text.size());
    EXPECT_EQ(found, 400u) << "every paragraph is still reviewed";
}

TEST(ReviewStream, AReviewOfNothingStillFinishes) {
    const AttributedString text("Some text.");
    RephraserClient client(std::make_shared<LocalRephraserEngine>());
    const auto drained = drain(client.streamForReview(text, {4, 0}, {}));
    ASSERT_FALSE(drained.error);
    ASSERT_EQ(drained.elements.size(), 1u);
    EXPECT_EQ(drained.elements[0].processedRange, (TextRange{4, 0}));
    EXPECT_EQ(*basalis::find(drained.elements[0].information, RPTextCompositionClientFinishedKey)->boolean(), true);
}

TEST(ReviewStream, AWordOfTheDenyListSetsTheInputContentWarning) {
    const auto warning = [](const std::string& text) {
        const auto drained = review(text);
        return basalis::find(drained.elements.at(0).information, RPTextCompositionAssistantOptionKeyContentWarning)
            ->integerValue();
    };
    EXPECT_EQ(warning("They found a Bomb in the car."), 1);
    EXPECT_EQ(warning("They found a cat in the car."), 0);
}

TEST(ReviewStream, PastTheSearchLimitAWordWithNoCloseFixIsNotFlagged) {
    // "Tommorow" and "acomodate" are two slips from their words and need the
    // slow search; "goverment" is one slip away and needs none. Past the
    // limit there is no fix to offer, and a flag offers one or is not raised.
    LocalRephraserEngine::Settings settings;
    settings.suggestionLookupLimit = 1;
    const auto drained =
        review("Tommorow we will acomodate the goverment team.", std::make_shared<LocalRephraserEngine>(settings));
    EXPECT_EQ(corrections(drained.elements),
              (std::vector<Found>{{{0, 8}, "Tomorrow", "Spelling"}, {{31, 9}, "government", "Spelling"}}));
}

TEST(ReviewStream, KeepsOtherLanguagesAndNamesAndNeverSuggestsAnOffensiveWord) {
    const std::vector<ReviewCase> cases = {
        // Other scripts and letters outside English are not checked against English.
        {"We ate 東京の寿司 with Lefèvre in Montréal.", {}},
        {"Merci beaucoup pour le dîner, mon ami.", {}},
        {"Yo tengo una casa grande en la playa.", {}},
        {"Het is een mooie dag.", {}},
        // English typed in haste is still English, however many slips it has.
        {"I recieve teh package tomorow.",
         {{{2, 7}, "receive", "Spelling"}, {{10, 3}, "the", "Spelling"}, {{22, 7}, "tomorrow", "Spelling"}}},
        // ...and a name among its words does not make it look foreign.
        {"Tomasz sent the mockups tomorow.", {{{24, 7}, "tomorrow", "Spelling"}}},
        // A full-width full stop ends a sentence: a capital after it is no name.
        {"日本語です。 Thier dog is happy.", {{{7, 5}, "Their", "Spelling"}}},
        // A name is left as written.
        {"We met Kowalczyk today.", {}},
        // A known name typed in lower case gets its capital, not a word one slip away ("Nadir").
        {"Maybe nadia will come.", {{{6, 5}, "Nadia", "Spelling"}}},
        // No fix that is a slur or vulgar word: "sult" is not offered "slut".
        {"That was a sult.", {{{11, 4}, "salt", "Spelling"}}},
        {"Abbreviations like tbh and asap are fine.", {}},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto drained = review(c.text);
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(corrections(drained.elements), c.expected);
    }
}

TEST(ReviewStream, Failures) {
    RephraserClient client(std::make_shared<LocalRephraserEngine>());
    const AttributedString text("One paragraph.\nAnother paragraph.");
    const auto outside = drain(client.streamForReview(text, {10, 100}, {}));
    EXPECT_TRUE(outside.elements.empty());
    EXPECT_EQ(rephraserCode(outside.error), static_cast<int>(RephraserErrorCode::range));

    auto engine = std::make_shared<LocalRephraserEngine>();
    engine->injectFailure(LocalRephraserEngine::Operation::review, {RephraserErrorCode::sensitiveContent, 1});
    const auto injected = drain(RephraserClient(engine).streamForReview(text, {0, text.length()}, {}));
    EXPECT_EQ(injected.elements.size(), 1u);
    EXPECT_EQ(rephraserCode(injected.error), 35);
    const basalis::Error bridged = basalis::Error::from(injected.error);
    EXPECT_EQ(bridged.domain(), RPTextCompositionAssistantErrorDomain);
    EXPECT_EQ(bridged.code(), 35);

    engine->clearInjectedFailures();
    const auto cleared = drain(RephraserClient(engine).streamForReview(text, {0, text.length()}, {}));
    EXPECT_FALSE(cleared.error);
    EXPECT_EQ(cleared.elements.size(), 2u);
}

}  // namespace
}  // namespace penloom::platform::rephraser
