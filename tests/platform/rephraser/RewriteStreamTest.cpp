// The local rewrites through the text-composition client: pieces that tile
// the range, what each rewrite type makes of real text, pauses on the clock,
// result options and failures.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Utf16.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "tests/platform/rephraser/StreamDrain.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::PlainDictionary;
using basalis::TextRange;

// Each call builds a new engine, so failures injected into one engine cannot leak into other
// cases; the Failures test keeps its own handle when it needs to inject one.
std::shared_ptr<LocalRephraserEngine> engineWithoutPauses() {
    return std::make_shared<LocalRephraserEngine>();
}

// Builds a one-entry options dictionary under the instructions key; open-ended rewrites need it,
// and the Failures test shows that leaving it out fails with missingInstructions.
PlainDictionary instructions(const std::string& text) {
    return {{std::string(RPTextCompositionAssistantOptionKeyInstructions), text}};
}

// The source text with every piece put in place of the range it replaces.
std::string applied(const AttributedString& source, const std::vector<PartialRewrite>& pieces) {
    // Works in UTF-16 because piece ranges are offsets in code units of the source string, not
    // UTF-8 bytes.
    std::u16string text = source.string();
    // Replaces from the last piece back to the first so earlier offsets stay valid: with source
    // "ab cd" and pieces {0,2}->"xyz" and {3,2}->"q", going backwards gives "ab q" and then "xyz
    // q", while going forwards would shift the second range by one.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        text.replace(piece->range.location, piece->range.length, piece->text.string());
    }
    // Converted back to UTF-8 so results compare directly against ordinary string literals.
    return basalis::toUtf8(text);
}

// Runs a whole rewrite on a new engine and collects every streamed piece together with any
// terminal error.
Drained<PartialRewrite> rewrite(const AttributedString& text, TextRange range, RewriteType type,
                                const PlainDictionary& options = {}) {
    return drain(RephraserClient(engineWithoutPauses()).streamForRewriting(text, range, type, options));
}

// Checks that pieces, across several rewrite types, cover exactly the requested range with no gaps
// or overlaps, and that their ranges count from the start of the full text rather than from the
// range.
TEST(RewriteStream, PiecesTileTheRangeInOrderInTheSourceTextsCoordinates) {
    const std::u16string middle = u"Dear Sam, I do not think so. The draft is ready on Monday! We will see on Friday.";
    const AttributedString text(u"Intro line.\n" + middle + u"\nOutro.");
    // 12 is the length of "Intro line.\n" (11 characters plus the newline); the size counts UTF-16
    // units, which equal characters here because the middle is ASCII.
    const TextRange range{12, middle.size()};
    for (const RewriteType type : {RewriteType::friendly, RewriteType::bullets, RewriteType::tables}) {
        const auto drained = rewrite(text, range, type);
        ASSERT_FALSE(drained.error);
        ASSERT_GE(drained.elements.size(), 2u) << "a rewrite streams in several pieces";
        // Each piece must start where the previous one ended, so tracking the running end catches
        // both gaps and overlaps; the final end must then equal the range end.
        std::size_t next = range.location;
        for (const PartialRewrite& piece : drained.elements) {
            EXPECT_EQ(piece.range.location, next);
            next = piece.range.end();
        }
        EXPECT_EQ(next, range.end());
        // Text outside the range must survive untouched, which proves the pieces replace only
        // inside it.
        const std::string result = applied(text, drained.elements);
        EXPECT_TRUE(result.starts_with("Intro line.\n")) << result;
        EXPECT_TRUE(result.ends_with("\nOutro.")) << result;
    }
}

// Each case feeds the whole text as the range and compares the fully applied result, so it checks
// what a rewrite type produces, not how the output is split into pieces.
TEST(RewriteStream, EachTypeRewritesRealText) {
    struct Case {
        RewriteType type;
        std::string instructions;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {RewriteType::friendly, "", "Dear Sam, I do not think it is ready. Thank you for asking.",
         "Hi Sam, I don't think it's ready. Thanks for asking."},
        {RewriteType::friendly, "", "If we keep the scope where it is now, I think that is fine.",
         "If we keep the scope where it is now, I think that's fine."},
        {RewriteType::professional, "", "Hey Sam, I can't make it, gonna be late!",
         "Hello Sam, I cannot make it, going to be late."},
        {RewriteType::concise, "",
         "In order to finish, we really need to make a decision due to the fact that time is short.",
         "To finish, we need to decide because time is short."},
        {RewriteType::concise, "",
         "We regret to inform you that the meeting has been postponed due to unforeseen circumstances. Please "
         "do not hesitate to contact us. We apologize for any inconvenience this may cause.",
         "The meeting has been postponed unexpectedly."},
        // A thank-you that greets someone or names its occasion is kept; a bare one goes.
        {RewriteType::concise, "",
         "Hi Aiko, thanks for the session on Tuesday. Thanks so much for your help with this. We meet at noon.",
         "Hi Aiko, thanks for the session on Tuesday. We meet at noon."},
        // An opening phrase that takes its comma leaves the rest of the sentence once, not twice.
        {RewriteType::concise, "", "I just wanted to let you know that, in my opinion, we should move the meeting to Friday.",
         "We should move the meeting to Friday."},
        {RewriteType::friendly, "",
         "We regret to inform you that the meeting has been postponed. Please kindly inquire at the office. We "
         "apologize for any inconvenience this may cause.",
         "Unfortunately, the meeting has been postponed. Could you ask at the office? We're sorry for any trouble "
         "this causes."},
        {RewriteType::professional, "", "No worries, lemme touch base with the team.",
         "No problem, let me follow up with the team."},
        {RewriteType::magic, "", "this is  a plan,and i think it could of worked",
         "This is a plan, and I think it could have worked."},
        {RewriteType::proofreading, "", "Thsi is a tst of the the proofreading.", "This is a test of the proofreading."},
        {RewriteType::bullets, "", "We met on Monday. The plan is ready. Ship it next week.",
         "- We met on Monday.\n- The plan is ready.\n- Ship it next week."},
        {RewriteType::takeaways, "",
         "Thanks for the call. The budget was approved by the board yesterday. Hiring starts in March for three roles.",
         "- The budget was approved by the board yesterday.\n- Hiring starts in March for three roles."},
        {RewriteType::takeaways, "",
         "Hi team, the review moved to Wednesday at 10am. Priya will send the updated deck by Monday. "
         "Thanks to the delay, everyone has time to prepare. Let me know if the new time does not work for you.",
         "- The review moved to Wednesday at 10am.\n- Priya will send the updated deck by Monday."},
        {RewriteType::tables, "", "Name: Alice\nRole: Designer",
         "| Item | Details |\n| --- | --- |\n| Name | Alice |\n| Role | Designer |"},
        {RewriteType::tables, "", "We ship on Friday. Sales start in May.",
         "| Point | When |\n| --- | --- |\n| We ship on Friday. | Friday |\n| Sales start in May. | May |"},
        {RewriteType::openEnded, "Make it more formal", "I can't come, sorry!", "I cannot come, sorry."},
        {RewriteType::openEnded, "make it friendlier", "I am sure we will manage.", "I'm sure we'll manage."},
        {RewriteType::openEnded, "shorter please", "It is really very good.", "It is good."},
        {RewriteType::openEnded, "as a bulleted list", "One thing is done. Two things are left.",
         "- One thing is done.\n- Two things are left."},
    };
    // SCOPED_TRACE labels any failure with the input text, since many cases share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AttributedString text(c.text);
        // An empty instruction string passes no options at all rather than an instructions entry
        // holding an empty value.
        const auto drained =
            rewrite(text, {0, text.length()}, c.type, c.instructions.empty() ? PlainDictionary{} : instructions(c.instructions));
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(applied(text, drained.elements), c.expected);
    }
}

// Proofreading fixes only misspellings with one clear correction; names, accented or non-Latin
// letters, foreign words, British spellings and slang must come back unchanged.
TEST(RewriteStream, ChangesOnlyConfidentTyposOfCommonWords) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Fixed: a clear slip of an everyday word.
        {"We recieve the report tomorow.", "We receive the report tomorrow."},
        {"I definately agree with thier plan.", "I definitely agree with their plan."},
        // Kept as written: names, letters outside English, other scripts,
        // another language, British spellings, abbreviations and slang.
        {"I met Lefèvre and Zoë in Montréal.", "I met Lefèvre and Zoë in Montréal."},
        {"Herr Müller was naïve.", "Herr Müller was naïve."},
        {"We ate 東京の寿司 together.", "We ate 東京の寿司 together."},
        {"She said bonjour to us.", "She said bonjour to us."},
        {"The programmes were in colour.", "The programmes were in colour."},
        {"It was great tbh and the flat was fine btw.", "It was great tbh and the flat was fine btw."},
        {"We met Kowalczyk at the office.", "We met Kowalczyk at the office."},
        // A typo with two likely fixes is left alone.
        {"The ths works.", "The ths works."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AttributedString text(c.text);
        // Applies the pieces to the source text rather than joining them, so unchanged stretches
        // between fixes are checked too.
        const auto drained = rewrite(text, {0, text.length()}, RewriteType::proofreading);
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(applied(text, drained.elements), c.expected);
    }
}

// Contractions added by the friendly rewrite must use the curly apostrophe when the input already
// uses one, rather than mixing in straight ones.
TEST(RewriteStream, KeepsTypographicApostrophesAndCanLeaveOutListMarkers) {
    const AttributedString curly("I am sure it\u2019s fine, we do not mind.");
    EXPECT_EQ(applied(curly, rewrite(curly, {0, curly.length()}, RewriteType::friendly).elements),
              "I\u2019m sure it\u2019s fine, we don\u2019t mind.");

    const AttributedString text("We met on Monday. The plan is ready.");
    // With the suppress-list-markers option set to true, bullets become plain lines with no "- "
    // prefix.
    const PlainDictionary noMarkers{{std::string(RPTextCompositionAssistantOptionKeySuppressListMarkers), true}};
    EXPECT_EQ(applied(text, rewrite(text, {0, text.length()}, RewriteType::bullets, noMarkers).elements),
              "We met on Monday.\nThe plan is ready.");
}

TEST(RewriteStream, PiecesArriveAPauseApartOnTheClock) {
    // Installing the manual clock for this scope makes the engine's pause between pieces wait on
    // simulated time, which only moves when the test advances it.
    auto clock = std::make_shared<dispatch::ManualClock>();
    dispatch::ClockOverride installed(clock);
    LocalRephraserEngine::Settings settings;
    settings.pauseBetweenPieces = std::chrono::milliseconds(40);
    const AttributedString text("One sentence here. Another one there.");
    auto stream = RephraserClient(std::make_shared<LocalRephraserEngine>(settings))
                      .streamForRewriting(text, {0, text.length()}, RewriteType::magic, {});
    std::vector<PartialRewrite> seen;
    bool ended = false;
    // The coroutine pulls pieces until next() returns an empty optional, which marks the end of
    // the stream; ended is set only after that.
    auto task = dispatch::spawn([&]() -> asio::awaitable<void> {
        while (auto piece = co_await stream.next()) seen.push_back(std::move(*piece));
        ended = true;
    });
    // Waits until the first piece has arrived and exactly one timer, the pause before the second
    // piece, is pending on the clock.
    ASSERT_TRUE(dispatch::runUntil([&] { return seen.size() == 1 && clock->pendingCount() == 1; }));
    // 39 ms is one short of the 40 ms pause, so draining all ready work must still leave only one
    // piece.
    clock->advance(std::chrono::milliseconds(39));
    dispatch::runUntilIdle();
    EXPECT_EQ(seen.size(), 1u);
    // The last millisecond reaches the full pause; the second piece then arrives and the stream
    // ends, because the two sentences give exactly two pieces.
    clock->advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(dispatch::runUntil([&] { return task.isFinished(); }));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(ended);
}

// Result options are attached to every piece and describe the whole request, not just that piece's
// slice of text.
TEST(RewriteStream, ResultOptionsDescribeEachPiece) {
    const AttributedString text("The bomb squad actually arrived. Everyone basically left the building.");
    const auto drained = rewrite(text, {0, text.length()}, RewriteType::concise);
    ASSERT_EQ(drained.elements.size(), 2u);
    const auto option = [](const PartialRewrite& piece, std::string_view key) {
        return basalis::find(piece.resultOptions, key);
    };
    for (const PartialRewrite& piece : drained.elements) {
        // Both pieces carry the warning even though only the first sentence mentions a bomb; the
        // calm check below shows the second sentence alone gives 0.
        EXPECT_EQ(option(piece, RPTextCompositionAssistantOptionKeyContentWarning)->integerValue(), 1);
        // Every piece echoes the entire input text, not just the part it rewrote.
        EXPECT_EQ(*option(piece, RPTextCompositionAssistantOptionKeyUserFeedbackInputString)->text(), text.plainString());
        EXPECT_EQ(*option(piece, RPTextCompositionAssistantOptionKeyModelPromptLocale)->text(), "en_US");
        for (const auto key : {RPTextCompositionAssistantOptionKeyBaseModelIdentifier,
                               RPTextCompositionAssistantOptionKeyBaseModelVersion,
                               RPTextCompositionAssistantOptionKeyModelIdentifier,
                               RPTextCompositionAssistantOptionKeyModelVersion}) {
            // Only requires the model identifiers and versions to be present as text; their values
            // are not checked.
            EXPECT_NE(option(piece, key)->text(), nullptr);
        }
    }
    // The first piece's output token count must be strictly below the second's.
    EXPECT_LT(*option(drained.elements[0], RPTextCompositionAssistantOptionKeyModelOutputTokenCount)->integerValue(),
              *option(drained.elements[1], RPTextCompositionAssistantOptionKeyModelOutputTokenCount)->integerValue());

    const AttributedString calm("Everyone basically left the building.");
    EXPECT_EQ(option(rewrite(calm, {0, calm.length()}, RewriteType::concise).elements.at(0),
                     RPTextCompositionAssistantOptionKeyContentWarning)
                  ->integerValue(),
              0);
}

// Invalid requests fail before any piece is produced, so the stream holds only an error.
TEST(RewriteStream, Failures) {
    struct Case {
        std::string name;
        std::string text;
        TextRange range;
        RewriteType type;
        RephraserErrorCode code;
    };
    // "no words" covers " ... " (offsets 5 to 9) with no letters; "outside" ends at 12 in a 6-unit
    // text; the emoji takes UTF-16 units 0 and 1, so starting at 1 splits it even though the range
    // ends within the text.
    const std::vector<Case> cases = {
        {"open-ended without instructions", "Fine text here.", {0, 15}, RewriteType::openEnded,
         RephraserErrorCode::missingInstructions},
        {"no words", "Hello ... there", {5, 5}, RewriteType::magic, RephraserErrorCode::insufficientText},
        {"outside the text", "Short.", {2, 10}, RewriteType::magic, RephraserErrorCode::range},
        {"splits a surrogate pair", "\U0001F600 ok", {1, 3}, RewriteType::magic, RephraserErrorCode::range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drained = rewrite(AttributedString(c.text), c.range, c.type);
        EXPECT_TRUE(drained.elements.empty());
        // Error codes are compared as integers because rephraserCode pulls the raw code out of the
        // drained error.
        EXPECT_EQ(rephraserCode(drained.error), static_cast<int>(c.code));
    }

    LocalRephraserEngine::Settings small;
    small.pauseBetweenPieces = {};
    // With a limit of three words, the four-word text must be rejected with excessiveText instead
    // of being rewritten.
    small.maximumRewriteWords = 3;
    const AttributedString longer("One two three four.");
    const auto tooLong = drain(RephraserClient(std::make_shared<LocalRephraserEngine>(small))
                                   .streamForRewriting(longer, {0, longer.length()}, RewriteType::magic, {}));
    EXPECT_EQ(rephraserCode(tooLong.error), static_cast<int>(RephraserErrorCode::excessiveText));

    auto engine = engineWithoutPauses();
    // The failure is injected into this engine only, for rewrite operations, before the stream is
    // created.
    engine->injectFailure(LocalRephraserEngine::Operation::rewrite, {RephraserErrorCode::instructionsNeedKnowledge, 1});
    const AttributedString text("First one. Second one. Third one.");
    const auto injected =
        drain(RephraserClient(engine).streamForRewriting(text, {0, text.length()}, RewriteType::openEnded, instructions("replace one with item")));
    // Unlike the validation failures, this error comes after a piece has already been delivered,
    // so the drained elements keep that partial output alongside the error.
    EXPECT_EQ(injected.elements.size(), 1u);
    // The expected code is written as the raw integer 28 rather than through the enum.
    EXPECT_EQ(rephraserCode(injected.error), 28);
}

}  // namespace
}  // namespace penloom::platform::rephraser
