// End to end: the controls a person reaches through penloom-host beyond taps
// and typing. The tiles of the prompt field's attachment strip are selected,
// opened and removed; composition turned off in the assistant settings shows
// the enablement view, whose onboarding sheet answers Not Now and Set Up and
// keeps the setting; a file that is not an image is refused as a photo; a
// proofreading suggestion shows what it changes and is accepted and undone;
// the bar of a reverted rewrite offers nothing more to tap.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pictread/ImageEncoding.h"
#include "tests/app/HostRunOutput.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;

// The line of the first printed panel that shows `part`, or nothing.
std::string panelLine(const std::string& panel, std::string_view part) {
    const auto at = panel.find(part);
    if (at == std::string::npos) return {};
    const auto start = panel.rfind('\n', at);
    const auto end = panel.find('\n', at);
    return panel.substr(start == std::string::npos ? 0 : start + 1,
                        (end == std::string::npos ? panel.size() : end) - (start == std::string::npos ? 0 : start + 1));
}

fs::path photo(const std::string& name) {
    // The service keeps its copies of photos under the runtime directory.
    return testing::writeFile(testing::testRuntimeDirectory() / "picked" / name,
                              *platform::pictread::encodePNG(testing::gradientImage(60, 40)));
}

TEST(PanelControlsEndToEndTest, TilesOfTheStripAreOpenedAndRemovedByTheirMenuAndTheDeleteKey) {
    const fs::path first = photo("first.png");
    const fs::path second = photo("second.png");
    const fs::path third = photo("third.png");
    const HostOutput output = runHost(
        "--tool 201 --text '' --do 'tap Photo' --do 'photos " + first.string() + " " + second.string() + " " +
            third.string() + "' --do 'wait panel 3. third (' --do panel --do 'open 2' --do 'menu 1 Remove'"
            " --do 'wait idle' --do panel --do 'select 2' --do 'key Delete' --do 'wait idle' --do panel"
            " --do 'menu 1 \"Open With\"'",
        true);
    ASSERT_EQ(output.panels.size(), 3u);
    const std::string strip = panelLine(output.panels[0], "attachments collection");
    EXPECT_TRUE(contains(strip, "1. first (")) << strip;
    EXPECT_TRUE(contains(strip, "3. third (")) << strip;
    // A double click opens the tile in its default application.
    const std::size_t opened = output.find("-> panel open #");
    ASSERT_LT(opened, output.lines.size());
    EXPECT_TRUE(output.lines[opened].ends_with(" 2")) << output.lines[opened];
    EXPECT_TRUE(std::any_of(output.lines.begin() + static_cast<std::ptrdiff_t>(opened), output.lines.end(),
                            [](const std::string& line) {
                                return contains(line, "Opening 1 files in their default applications");
                            }));
    EXPECT_TRUE(contains(panelLine(output.panels[1], "attachments collection"), "1. second ("));
    EXPECT_FALSE(contains(output.panels[1], "first ("));
    EXPECT_TRUE(contains(panelLine(output.panels[2], "attachments collection"), "1. second ("));
    EXPECT_FALSE(contains(output.panels[2], "third ("));
    // A submenu needs its entry: the step fails naming what it offers.
    EXPECT_EQ(output.status, 1);
    EXPECT_LT(output.find("penloom-host: step 13 (\"menu 1 \"Open With\"\") failed: the service refused the gesture "
                          "on \"tile 1\": \"Open With\" offers "),
              output.lines.size());
    // The picked photos are where they were.
    EXPECT_TRUE(fs::is_regular_file(first));
    EXPECT_TRUE(fs::is_regular_file(third));
}

TEST(PanelControlsEndToEndTest, AFileThatIsNotAnImageIsRefusedAsAPhoto) {
    const fs::path fake = testing::writeFile(testing::testRuntimeDirectory() / "picked" / "fake.png",
                                             std::string("this is not an image\n"));
    const HostOutput output = runHost(
        "--tool 201 --text '' --do 'tap Photo' --do 'photos " + fake.string() + "' --do 'wait idle' --do panel", true);
    EXPECT_EQ(output.status, 1);
    EXPECT_TRUE(output.has("penloom-host: step 2 (\"photos " + fake.string() +
                           "\") failed: the service refused the gesture: \"fake.png\" is not a photo: only PNG and "
                           "JPEG images can be picked"));
    ASSERT_EQ(output.panels.size(), 1u);
    EXPECT_FALSE(contains(output.panels[0], "fake ("));
}

TEST(PanelControlsEndToEndTest, CompositionTurnedOffShowsTheEnablementViewUntilTheSheetSetsItUp) {
    const fs::path config = testing::testRuntimeDirectory() / "assistant-config";
    fs::create_directories(config);
    const HostOutput output = runHost(
        "--assistant-setting off --tool 201 --text '' --do panel --do 'tap \"Set Up Loom Partner\"' --do panel"
        " --do 'tap \"Not Now\"' --do panel --do 'tap \"Set Up Loom Partner\"' --do 'tap \"Set Up\"'"
        " --do 'wait panel \"Compose with Loom Partner\"' --do panel",
        false, config.string());
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 4u);
    EXPECT_TRUE(contains(output.panels[0], "Enable Loom Partner to draft text and supporting images."));
    // The sheet shows in a window of its own beside the panel.
    EXPECT_TRUE(contains(output.panels[1], "window \"Set Up Loom Partner\""));
    EXPECT_TRUE(contains(output.panels[1], "button \"Not Now\""));
    EXPECT_TRUE(contains(output.panels[1], "button \"Set Up\""));
    // Not now leaves composition off and closes the sheet.
    EXPECT_TRUE(contains(output.panels[2], "Enable Loom Partner to draft text and supporting images."));
    EXPECT_FALSE(contains(output.panels[2], "window \""));
    EXPECT_FALSE(contains(output.panels[3], "Enable Loom Partner"));
    EXPECT_FALSE(contains(output.panels[3], "window \""));

    // The setting is kept: the next run starts with composition on.
    std::ifstream stored(config / "penloom" / "assistant.json");
    const std::string kept((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(kept, "\"compositionEnabled\": true")) << kept;
    const HostOutput again = runHost("--tool 201 --text '' --do panel", false, config.string());
    ASSERT_EQ(again.panels.size(), 1u);
    EXPECT_TRUE(contains(again.panels[0], "Compose with Loom Partner"));
    fs::remove_all(config);
}

TEST(PanelControlsEndToEndTest, AMarkedSuggestionShowsWhatItChangesAndIsAcceptedAndUndone) {
    const HostOutput output = runHost(
        "--tool 1 --text 'We meet tomorow.' --do 'wait done' --do panel --do 'accept 1' --do 'wait idle' --do panel"
        " --do undo --do 'wait idle'");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 2u);
    EXPECT_TRUE(contains(output.panels[0], "marked suggestion#1 \"tomorow\" \u2192 \"tomorrow\" (accept 1, reject 1)"))
        << output.panels[0];
    EXPECT_FALSE(contains(output.panels[1], "marked suggestion#1"));
    EXPECT_LT(output.find("-> proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: session#1 3 "),
              output.lines.size());
    // The undo takes the accepted change back and tells the service.
    const std::size_t undone = output.find("!! undone");
    ASSERT_LT(undone, output.lines.size());
    EXPECT_LT(output.find("-> setRemainingUndoCount: 0", undone), output.lines.size());
    EXPECT_EQ(output.document, "We meet tomorow.");
}

TEST(PanelControlsEndToEndTest, TheBarOfARevertedRewriteOffersNothingMoreToTap) {
    const HostOutput output =
        runHost("--tool 12 --text 'hey, can u send me the notes by friday' --do 'wait done' --do 'tap Revert'"
                " --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 1u);
    for (const char* control : {"text \"Revert\"", "label=\"Rewrite\"", "text \"Done\""}) {
        const std::string line = panelLine(output.panels[0], control);
        ASSERT_FALSE(line.empty()) << control << "\n" << output.panels[0];
        EXPECT_TRUE(contains(line, "(disabled)")) << line;
    }
}

TEST(PanelControlsEndToEndTest, AProofreadingRevertedLeavesNoCounterNorNavigation) {
    const HostOutput output = runHost(
        "--tool 1 --text 'Their going to the libary tomorow.' --do 'wait done' --do 'tap Next' --do 'wait idle'"
        " --do panel --do 'tap Revert'"
        " --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 2u);
    EXPECT_TRUE(contains(output.panels[0], " of 3\"")) << output.panels[0];
    EXPECT_FALSE(contains(output.panels[1], " of 3\"")) << output.panels[1];
    EXPECT_TRUE(contains(panelLine(output.panels[1], "label=\"Next\""), "(disabled)")) << output.panels[1];
    // The ended session's suggestions are no longer marked in the text.
    EXPECT_TRUE(contains(output.panels[0], "marked suggestion#1"));
    EXPECT_FALSE(contains(output.panels[1], "marked suggestion#"));
}

}  // namespace
}  // namespace penloom
