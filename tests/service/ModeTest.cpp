// The mode tables as the host and the user see them: tool numbers both ways,
// composition session types, titles and signpost names.
#include "service/Mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace penloom {
namespace {

// Checks the mode tables in both directions. Forward, a mode gives its host tool number,
// composition session type, title and signpost name. Backward, a tool number, prompt and handoff
// flag give a mode. One shared row table drives both the forward check and the round trip, so a
// new mode needs one row there. Other tests pin the edges: which modes keep a prompt, that unknown
// or over-wide numbers fall back to the start panel, and that equality and hashing separate every
// distinct case and value.
struct ModeRow {
    Mode mode;
    std::int64_t tool;
    std::int64_t sessionType;
    std::string title;
    std::optional<std::string> signpost;
};

// Built once on first call and handed out by reference. Tool numbers are not contiguous, and both
// composition pages share tool 201 and session type 10, which is why the round trip cannot tell
// them apart.
const std::vector<ModeRow>& modeRows() {
    static const std::vector<ModeRow> rows{
        {Mode::index(), 0, 0, "Penloom", std::nullopt},
        {Mode::proofread(), 1, 0, "Proofread", "ProofreadGeneration"},
        {Mode::rewrite(RewriteType::magic), 2, 1, "Rewrite", "RewriteGeneration"},
        {Mode::rewrite(RewriteType::proofread), 3, 12, "Proofread", "ProofreadGeneration"},
        {Mode::rewrite(RewriteType::friendly), 11, 2, "Friendly", "ToneAdjustGeneration"},
        {Mode::rewrite(RewriteType::professional), 12, 3, "Professional", "ToneAdjustGeneration"},
        {Mode::rewrite(RewriteType::concise), 13, 4, "Concise", "ToneAdjustGeneration"},
        {Mode::rewrite(RewriteType::openEnded), 19, 5, "Rewrite", std::nullopt},
        {Mode::rewrite(RewriteType::summary), 21, 6, "Summary", "SummaryGeneration"},
        {Mode::rewrite(RewriteType::keyPoints), 22, 7, "Key Points", "TransformGeneration"},
        {Mode::rewrite(RewriteType::list), 23, 8, "List", "TransformGeneration"},
        {Mode::rewrite(RewriteType::table), 24, 9, "Table", "TransformGeneration"},
        {Mode::rejoinda(), 101, 11, "Rejoinda", std::nullopt},
        {Mode::compose(CompositionMode::index()), 201, 10, "Compose", "Composition"},
        {Mode::compose(CompositionMode::confirm()), 201, 10, "Compose", "Composition"},
    };
    return rows;
}

// Labels each row in failure traces; titles alone repeat, such as two Proofread and two Rewrite
// rows, so the tool number goes first.
std::string describe(const ModeRow& row) { return "tool " + std::to_string(row.tool) + " " + row.title; }

TEST(ModeTest, TablesGiveNumbersTitlesSessionTypesAndSignposts) {
    for (const ModeRow& row : modeRows()) {
        SCOPED_TRACE(describe(row));
        EXPECT_EQ(row.mode.requestedTool(), row.tool);
        EXPECT_EQ(row.mode.compositionSessionType(), row.sessionType);
        EXPECT_EQ(row.mode.localizedTitle(), row.title);
        EXPECT_EQ(row.mode.signpostName(), row.signpost);
    }
}

// An instruction, or a prompt with the handoff flag, must not shift the numbers. openEnded stays
// tool 19, session 5, no signpost, and a handed-off compose page stays 201 and 10.
TEST(ModeTest, InstructionsAndPagesDoNotChangeTheTables) {
    const Mode openEnded = Mode::rewrite(RewriteType::openEnded, "make it rhyme");
    EXPECT_EQ(openEnded.requestedTool(), 19);
    EXPECT_EQ(openEnded.compositionSessionType(), 5);
    EXPECT_EQ(openEnded.signpostName(), std::nullopt);

    const Mode handedOff = Mode::compose(CompositionMode::index("a poem", true));
    EXPECT_EQ(handedOff.requestedTool(), 201);
    EXPECT_EQ(handedOff.compositionSessionType(), 10);
}

TEST(ModeTest, ToolNumbersMapBackToTheirModes) {
    for (const ModeRow& row : modeRows()) {
        SCOPED_TRACE(describe(row));
        const Mode back = Mode::fromRequestedTool(row.mode.requestedTool(), std::nullopt, false);
        // Only compose rows are special-cased; every other tool number must yield a mode equal to
        // the row's own.
        if (row.mode.kind() == Mode::Case::compose) {
            // Either page comes back as prompt entry.
            EXPECT_EQ(back, Mode::compose(CompositionMode::index(std::nullopt, false)));
        } else {
            EXPECT_EQ(back, row.mode);
        }
    }
}

TEST(ModeTest, PromptAndHandoffFlagReachOnlyOpenEndedAndCompose) {
    // Tool 19 keeps the prompt as the rewrite's instruction and drops the handoff flag, while tool
    // 201 keeps both on the composition page.
    EXPECT_EQ(Mode::fromRequestedTool(19, "shorter", true), Mode::rewrite(RewriteType::openEnded, "shorter"));
    EXPECT_EQ(Mode::fromRequestedTool(19, std::nullopt, false), Mode::rewrite(RewriteType::openEnded));
    EXPECT_EQ(Mode::fromRequestedTool(201, "shorter", true), Mode::compose(CompositionMode::index("shorter", true)));
    // An empty prompt stays an empty string rather than becoming none, and equality treats the two
    // as different modes.
    EXPECT_EQ(Mode::fromRequestedTool(201, "", false), Mode::compose(CompositionMode::index("", false)));
    // For the other known tools the prompt and flag are dropped.
    EXPECT_EQ(Mode::fromRequestedTool(2, "shorter", true), Mode::rewrite(RewriteType::magic));
    EXPECT_EQ(Mode::fromRequestedTool(21, "shorter", true), Mode::rewrite(RewriteType::summary));
    EXPECT_EQ(Mode::fromRequestedTool(1, "shorter", true), Mode::proofread());
    EXPECT_EQ(Mode::fromRequestedTool(101, "shorter", true), Mode::rejoinda());
}

TEST(ModeTest, UnknownToolNumbersOpenTheStartPanel) {
    // The tool numbers that give a mode other than the start panel. 0 is left out because it
    // already gives the start panel.
    const std::unordered_set<std::int64_t> known{1, 2, 3, 11, 12, 13, 19, 21, 22, 23, 24, 101, 201};
    std::vector<std::int64_t> numbers{INT64_MIN, -201, -1, 0, 202, 1000, INT64_MAX,
                                      // Host numbers wider than 32 bits must not wrap onto a known tool.
                                      (std::int64_t{1} << 32) + 1, (std::int64_t{1} << 32) + 201};
    // Adds every unknown number from -5 to 205, such as 4 to 10 and 14 to 18. Some repeat values
    // listed above, which only checks them twice.
    for (std::int64_t tool = -5; tool <= 205; ++tool) {
        if (!known.contains(tool)) numbers.push_back(tool);
    }
    for (std::int64_t tool : numbers) {
        SCOPED_TRACE(tool);
        // A prompt and handoff flag are passed to show the fallback ignores them as well.
        EXPECT_EQ(Mode::fromRequestedTool(tool, "prompt", true), Mode::index());
    }
}

// The two proofread modes share title and signpost but are tools 1 and 3, with session types 0 and
// 12.
TEST(ModeTest, ProofreadAndItsRewriteDifferInAllButTitle) {
    const Mode proofread = Mode::proofread();
    const Mode rewrite = Mode::rewrite(RewriteType::proofread);
    EXPECT_NE(proofread, rewrite);
    EXPECT_EQ(proofread.localizedTitle(), rewrite.localizedTitle());
    EXPECT_EQ(proofread.signpostName(), rewrite.signpostName());
    EXPECT_NE(proofread.requestedTool(), rewrite.requestedTool());
    EXPECT_NE(proofread.compositionSessionType(), rewrite.compositionSessionType());
}

TEST(ModeTest, EqualityFollowsCaseAndValues) {
    // Every entry differs from the others. This includes an openEnded rewrite with no instruction
    // against an empty one, and a composition page with no prompt against an empty prompt.
    const std::vector<Mode> distinct{
        Mode::index(),
        Mode::proofread(),
        Mode::rejoinda(),
        Mode::rewrite(RewriteType::magic),
        Mode::rewrite(RewriteType::openEnded),
        Mode::rewrite(RewriteType::openEnded, ""),
        Mode::rewrite(RewriteType::openEnded, "shorter"),
        Mode::rewrite(RewriteType::openEnded, "longer"),
        Mode::compose(CompositionMode::confirm()),
        Mode::compose(CompositionMode::index()),
        Mode::compose(CompositionMode::index("")),
        Mode::compose(CompositionMode::index("a poem", false)),
        Mode::compose(CompositionMode::index("a poem", true)),
    };
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        for (std::size_t j = 0; j < distinct.size(); ++j) {
            SCOPED_TRACE(testing::Message() << i << " vs " << j);
            // A pair is equal exactly when it is the same entry, so only the diagonal may be true.
            EXPECT_EQ(distinct[i] == distinct[j], i == j);
        }
    }
    // Equal modes built apart hash alike, so sets and dictionaries keyed by mode work.
    std::unordered_set<Mode> set(distinct.begin(), distinct.end());
    // The same size as the list shows no two entries collapse into one under equality.
    EXPECT_EQ(set.size(), distinct.size());
    for (const Mode& mode : distinct) {
        Mode copy = mode;
        EXPECT_EQ(std::hash<Mode>{}(copy), std::hash<Mode>{}(mode));
        EXPECT_TRUE(set.contains(copy));
    }
    // A mode built from a tool number hashes like the same mode built directly.
    EXPECT_EQ(std::hash<Mode>{}(Mode::rewrite(RewriteType::openEnded, "x")),
              std::hash<Mode>{}(Mode::fromRequestedTool(19, std::string("x"), false)));
}

}  // namespace
}  // namespace penloom
