// End to end: penloom-host shows the service's panel and drives it by what
// its nodes show. A tap on a tone of the start panel switches tools through
// the host's popover and rewrites the document; a proofreading run shows its
// bar; a step naming nothing on the panel fails the run without stopping it.
#include <string>

#include <gtest/gtest.h>

#include "tests/app/HostRunOutput.h"

namespace penloom {
namespace {

TEST(RemotePanelEndToEndTest, TapOnAToneOfTheStartPanelRewritesTheDocument) {
    const std::string text = "Thanks for the update, see you soon. I will send the report tomorrow.";
    const HostOutput output = runHost("--tool 0 --text '" + text +
                                      "' --do panel --do 'tap Friendly' --do 'wait idle' --do 'wait idle' --do panel");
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
        "--tool 1 --editable --inline --text 'Ths is a tst of the the proofreading.' --do 'wait idle' --do panel");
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
                "--do 'wait idle' --do panel");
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
    EXPECT_TRUE(output.has("!! no node of the panel shows \"Nowhere\""));
    ASSERT_EQ(output.panels.size(), 1u);
    EXPECT_TRUE(contains(output.panels[0], "text \"Friendly\""));
    EXPECT_EQ(output.document, "Hello there.");
}

}  // namespace
}  // namespace penloom
