// End to end: penloom-host opens composition with a prompt and penloom-service
// writes the draft into the document (in place of a selection); a refinement,
// Show previous and Show next move between drafts; a host that is not edited
// in place gets the result page, whose Copy and Replace hand the response over.
#include <string>

#include <gtest/gtest.h>

#include "tests/app/HostRunOutput.h"

namespace penloom {
namespace {

constexpr const char* kPrompt = "Write a thank-you note to Sam for the flowers";

std::size_t count(const HostOutput& output, std::string_view prefix) {
    std::size_t found = 0;
    for (const std::string& line : output.lines) found += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return found;
}

// Each run of the local model ends with the finished text sent to the host.
constexpr const char* kWait = " --do 'wait done'";
// The first draft: its page shows before the tool settles (the session is
// asked for only after the prompt, so waiting for quiet alone could end early).
constexpr const char* kDraftShown = " --do 'wait panel CompositionConfirmView' --do 'wait done'";
constexpr const char* kResultShown = " --do 'wait panel CompositionResponseView' --do 'wait done'";

TEST(CompositionEndToEndTest, PromptDraftsIntoTheDocumentAndARefinementReplacesIt) {
    const HostOutput output = runHost(std::string("--tool 201 --text '' --prompt '") + kPrompt + "'" + kDraftShown +
                                      " --do panel --do 'type \"Refine with Loom Partner\" Make it shorter'"
                                      " --do 'key Return'" + kWait + " --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 2u);
    EXPECT_LT(output.find("<- willBeginPenloomSession:requestContexts:"), output.lines.size());
    const std::size_t first = output.find("<- compositionSession:didReceiveText:");
    ASSERT_LT(first, output.lines.size());
    EXPECT_TRUE(contains(output.panels[0], "id=\"CompositionConfirmView\""));
    EXPECT_TRUE(contains(output.panels[0], "Refine with Loom Partner"));
    EXPECT_TRUE(contains(output.panels[0], "Suggested by Loom Partner"));
    // The refinement is a second run into the same place.
    const std::size_t refined = output.find("-> panel type \"Refine with Loom Partner\" \"Make it shorter\"", first);
    EXPECT_LT(output.find("<- compositionSession:didReceiveText:", refined), output.lines.size());
    EXPECT_FALSE(output.document.empty());
}

// Opened with a prompt over a selection: the draft takes the selection's place,
// and once it is in, the footer steps back between drafts and rewrites. The
// person is done by closing the panel: the session ends accepted, keeping the
// draft shown last.
TEST(CompositionEndToEndTest, APromptOverASelectionReplacesItItsDraftsAreSteppedThroughAndClosingKeepsTheDraft) {
    const HostOutput output = runHost(std::string("--tool 201 --text 'Dear Sam, thanks.' --select 0:17 --prompt '") +
                                      kPrompt + "'" + kDraftShown + " --do panel" +
                                      " --do 'type \"Refine with Loom Partner\" Make it shorter' --do 'key Return'" +
                                      kWait + " --do 'tap \"Show previous\"'" + kWait + " --do 'tap \"Show next\"'" +
                                      kWait + " --do close --do 'wait idle'");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 1u);
    // Enabled controls print without "(disabled)".
    EXPECT_TRUE(contains(output.panels[0], "help=\"Show previous\"\n"));
    EXPECT_TRUE(contains(output.panels[0], "help=\"Rewrite\"\n"));
    EXPECT_GE(count(output, "<- compositionSession:didReceiveText:"), 4u);
    const std::size_t previous = output.find("-> panel tap \"Show previous\"");
    EXPECT_LT(output.find("<- compositionSession:didReceiveText:", previous), output.lines.size());
    const std::size_t closed = output.find("-> panel close");
    ASSERT_LT(closed, output.lines.size());
    EXPECT_EQ(output.find("<- didEndPenloomSession:"), output.find("<- didEndPenloomSession:", closed));
    const std::size_t ended = output.find("<- didEndPenloomSession:accepted:", closed);
    ASSERT_LT(ended, output.lines.size());
    EXPECT_TRUE(output.lines[ended].ends_with(" true")) << output.lines[ended];
    EXPECT_EQ(output.document.find("thanks."), std::string::npos);
    EXPECT_EQ(output.document.rfind("Hi Sam,", 0), 0u);
}

// Notes in the document are the draft's source: the invitation made from them
// tells their day, time and place and passes the rest on.
TEST(CompositionEndToEndTest, ADraftMadeFromTheDocumentsNotesTellsTheirFacts) {
    const HostOutput output = runHost(
        "--tool 201 --text 'Book club notes\nNext meeting: Thursday 14 November at 7pm at the Elm Road library.\n"
        "Jonas will bring wine.' --prompt 'make an invitation from these notes'" + std::string(kDraftShown));
    EXPECT_EQ(output.status, 0);
    const std::string document = finalDocument(output);
    for (const char* fact : {"our next book club meeting", "Thursday 14 November", "7pm", "the Elm Road library", "Jonas will bring wine"})
        EXPECT_TRUE(contains(document, fact)) << fact << "\n" << document;
    EXPECT_FALSE(contains(document, "[Event]")) << document;
}

TEST(CompositionEndToEndTest, FromThePromptPageShowPreviousAndShowNextStepThroughTheDrafts) {
    const HostOutput output = runHost(std::string("--tool 201 --text '' --do 'type \"Compose with Loom Partner\" ") +
                                      kPrompt + "' --do 'key Return'" + kDraftShown +
                                      " --do 'type \"Refine with Loom Partner\" Make it shorter' --do 'key Return'" +
                                      kWait + " --do 'tap \"Show previous\"'" + kWait + " --do panel" +
                                      " --do 'tap \"Show next\"'" + kWait + " --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 2u);
    EXPECT_GE(count(output, "<- compositionSession:didReceiveText:"), 4u);
    EXPECT_LT(output.find("-> panel tap \"Show previous\""), output.lines.size());
    EXPECT_LT(output.find("-> panel tap \"Show next\""), output.lines.size());
    EXPECT_FALSE(output.document.empty());
}

// Reached from the prompt page or opened with a prompt, the result page's
// Copy hands the draft over.
TEST(CompositionEndToEndTest, ResultPageOfAHostNotEditedInPlaceCopiesTheResponse) {
    const std::string roads[] = {
        std::string("--do 'type \"Compose with Loom Partner\" ") + kPrompt + "' --do 'key Return'",
        std::string("--prompt '") + kPrompt + "'",
    };
    for (const std::string& road : roads) {
        SCOPED_TRACE(road);
        const HostOutput output = runHost("--tool 201 --no-inline --text '' " + road + kResultShown +
                                          " --do panel --do 'tap Copy' --do 'wait idle'");
        EXPECT_EQ(output.status, 0);
        ASSERT_EQ(output.panels.size(), 1u);
        EXPECT_TRUE(contains(output.panels[0], "id=\"CompositionResponseView\""));
        EXPECT_TRUE(contains(output.panels[0], "text \"Compose\""));
        EXPECT_TRUE(contains(output.panels[0], "Sam"));
        EXPECT_TRUE(contains(output.panels[0], "text \"Insert\""));
        EXPECT_TRUE(contains(output.panels[0], "text \"Copy\""));
        const std::size_t copied = output.find("<- copyText:");
        EXPECT_LT(copied, output.lines.size());
        EXPECT_LT(output.find("<- endPenloomWithError:", copied), output.lines.size());
        // Nothing went into the document.
        EXPECT_EQ(output.document, "");
    }
}

TEST(CompositionEndToEndTest, ResultPageReplacesTheSelection) {
    const HostOutput output =
        runHost(std::string("--tool 201 --no-inline --text 'Dear Sam, thanks.' --select 0:17 "
                            "--do 'type \"Compose with Loom Partner\" ") +
                kPrompt + "' --do 'key Return'" + kResultShown + " --do 'tap Replace' --do 'wait idle'");
    EXPECT_EQ(output.status, 0);
    EXPECT_LT(output.find("<- replaceSelectionWithText:"), output.lines.size());
    EXPECT_NE(output.document, "Dear Sam, thanks.");
}

}  // namespace
}  // namespace penloom
