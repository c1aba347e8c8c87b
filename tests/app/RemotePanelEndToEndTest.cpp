// End to end: penloom-host shows the service's panel and drives it by what
// its nodes show. A tap on a tone of the start panel switches tools through
// the host's popover and rewrites the document; a proofreading run shows its
// bar; a step naming nothing on the panel fails the run without stopping it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/HostRunOutput.h"

namespace penloom {
namespace {

TEST(RemotePanelEndToEndTest, TapOnAToneOfTheStartPanelRewritesTheDocument) {
    const std::string text = "Thanks for the update, see you soon. I will send the report tomorrow.";
    const HostOutput output = runHost("--tool 0 --text '" + text +
                                      "' --do 'wait done' --do panel --do 'tap Friendly' --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 2u);
    EXPECT_TRUE(contains(output.panels[0], "text \"Proofread\""));
    EXPECT_TRUE(contains(output.panels[0], "text \"Friendly\""));

    // The tap reaches the service, which asks the host to reopen on the
    // rewrite; the host closes and reopens, and the rewrite streams in.
    const std::size_t tap = output.find("-> panel tap \"Friendly\"");
    const std::size_t close = output.find("<- closePopoverTransientlyToShowTool: ", tap);
    const std::size_t reopened = output.find("-> popoverDidCloseTransiently", close);
    const std::size_t rewritten = output.find("<- compositionSession:didReceiveText:", reopened);
    EXPECT_LT(tap, output.lines.size());
    EXPECT_LT(close, output.lines.size());
    EXPECT_LT(reopened, output.lines.size());
    EXPECT_LT(rewritten, output.lines.size());

    EXPECT_FALSE(output.document.empty());
    EXPECT_NE(output.document, text);
    // The panel now shows the finished rewrite.
    EXPECT_TRUE(contains(output.panels[1], "text \"Done\""));
    EXPECT_FALSE(contains(output.panels[1], "text \"Professional\""));
}

TEST(RemotePanelEndToEndTest, ProofreadingRunShowsItsBarWithTheSuggestions) {
    const HostOutput output = runHost(
        "--tool 1 --editable --inline --text 'Ths is a tst of the the proofreading.' --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    EXPECT_LT(output.find("<- proofreadingSession:didReceiveSuggestions:"), output.lines.size());
    ASSERT_EQ(output.panels.size(), 1u);
    EXPECT_TRUE(contains(output.panels[0], "text \"Proofread\""));
    EXPECT_TRUE(contains(output.panels[0], "label=\"Next\""));
    EXPECT_TRUE(contains(output.panels[0], "text \"Done\""));
}

TEST(RemotePanelEndToEndTest, ReplyToAConversationWritesABaseReplyAndAsksItsQuestions) {
    const HostOutput output =
        runHost("--tool 101 --text '' --conversation 'Hi Sam, can we meet on Tuesday to go over the draft?' "
                "--do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    EXPECT_LT(output.find("<- compositionSession:didReceiveText:replacementRange:inContext:finished:"),
              output.lines.size());
    ASSERT_EQ(output.panels.size(), 1u);
    EXPECT_TRUE(contains(output.panels[0], "text \"Rejoinda\""));
    EXPECT_TRUE(contains(output.panels[0], "text \"What tone should the reply have?\""));
}

TEST(RemotePanelEndToEndTest, StepNamingNothingOnThePanelFailsTheRunAndTheRestGoesOn) {
    const HostOutput output = runHost("--tool 0 --text 'Hello there.' --do 'tap Nowhere' --do panel");
    EXPECT_EQ(output.status, 1);
    EXPECT_TRUE(output.has("!! no node of the panel is named \"Nowhere\""));
    ASSERT_EQ(output.panels.size(), 1u);
    EXPECT_TRUE(contains(output.panels[0], "text \"Friendly\""));
    EXPECT_EQ(output.document, "Hello there.");
}

// The text between the first double quote and the last on a line.
std::string quotedPart(const std::string& line) {
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    return open == std::string::npos || close <= open ? std::string() : line.substr(open + 1, close - open - 1);
}

const char* const kLongText =
    "The quarterly meeting has moved from Monday to Tuesday afternoon because the finance team needs more time to "
    "finish the budget report. Everyone should bring their department numbers and a short summary of the risks "
    "they see for the next quarter, so that we can agree on the priorities before the board review.";

TEST(RemotePanelEndToEndTest, ASummaryShowsTheTextThatCopyHandsOver) {
    const HostOutput output =
        runHost(std::string("--tool 21 --text '") + kLongText + "' --do 'wait done' --do panel --do 'tap Copy'");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 1u);
    // Once the summary is done the panel shows all of it.
    const std::string panel = output.panels[0];
    const auto shown = panel.find("platformView \"");
    ASSERT_NE(shown, std::string::npos);
    const std::string shownText = quotedPart(panel.substr(shown, panel.find('\n', shown) - shown));
    const std::size_t copy = output.find("<- copyText: ");
    ASSERT_LT(copy, output.lines.size());
    EXPECT_FALSE(shownText.empty());
    EXPECT_EQ(shownText, quotedPart(output.lines[copy]));
}

TEST(RemotePanelEndToEndTest, RewriteOnTheBarTapsTheButtonNotTheTitleAndGivesASecondDraft) {
    const HostOutput output = runHost(std::string("--tool 2 --text '") + kLongText +
                                      "' --do 'wait done' --do 'tap Rewrite' --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    std::size_t finished = 0;
    for (const std::string& line : output.lines) {
        if (line.rfind("<- compositionSession:didReceiveText:", 0) == 0 && line.ends_with(" true")) ++finished;
    }
    EXPECT_EQ(finished, 2u) << "two drafts";
    ASSERT_EQ(output.panels.size(), 1u);
    // The bar now steps between the drafts.
    EXPECT_TRUE(contains(output.panels[0], "label=\"Previous\""));
}

TEST(RemotePanelEndToEndTest, AFollowUpTypedIntoItsFieldIsSubmittedByTheFieldsName) {
    // The follow-up field is behind a feature flag, turned on in the service's configuration.
    const ScratchFolder folder("penloom-follow-up-test");
    ASSERT_FALSE(folder.path().empty());
    const std::filesystem::path& config = folder.path();
    std::filesystem::create_directories(config / "penloom");
    std::ofstream(config / "penloom" / "flags.json") << R"({"Penloom": {"OpenEndedAdjustmentV2_FollowUp": true}})";
    // Both instructions are ones the local engine carries out on this text: one it declines ends the session
    // with its reason.
    const HostOutput output =
        runHost(std::string("--tool 19 --prompt 'make it a list' --text '") + kLongText +
                "' --do 'wait done' --do 'tap \"Follow up\"' --do 'wait idle'"
                " --do 'type \"Describe your change\" replace Tuesday with Wednesday'"
                " --do 'submit \"Describe your change\"'"
                " --do 'wait done'",
                false, config.string());
    EXPECT_EQ(output.status, 0);
    EXPECT_TRUE(output.has("-> panel submit \"Describe your change\""));
    std::size_t runs = 0;
    for (const std::string& line : output.lines) runs += line == "<- setIsProcessing: true" ? 1 : 0;
    EXPECT_EQ(runs, 2u) << "the follow-up ran the rewrite again";
}

TEST(RemotePanelEndToEndTest, AStepOnADisabledControlFailsTheRunAndNamesTheStep) {
    const HostOutput output = runHost(
        "--tool 1 --text 'Ths is a tst of the the proofreading.' --do 'wait done' --do 'tap \"Show original\"'"
        " --do 'wait idle' --do 'tap Done'",
        true);
    EXPECT_EQ(output.status, 1);
    EXPECT_TRUE(output.has("penloom-host: step 4 (\"tap Done\") failed: the service refused the gesture on "
                           "\"Done\": it is disabled"));
}

TEST(RemotePanelEndToEndTest, ARevertedProofreadingLeavesTheDocumentAsItWas) {
    const std::string text = "Ths is a tst of the the proofreading.";
    const HostOutput output =
        runHost("--tool 1 --text '" + text +
                "' --do 'wait done' --do 'host proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: 3 #1'"
                " --do 'wait idle' --do 'tap Revert' --do 'wait done'");
    EXPECT_EQ(output.status, 0);
    // The accepted suggestion names the session it belongs to.
    EXPECT_LT(output.find("-> proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: session#1 3 "),
              output.lines.size());
    EXPECT_LT(output.find("<- didEndPenloomSession:accepted: session#1(type 1) false"), output.lines.size());
    EXPECT_TRUE(output.has("!! the document is as it was before the session"));
    EXPECT_EQ(output.document, text);
}

}  // namespace
}  // namespace penloom
