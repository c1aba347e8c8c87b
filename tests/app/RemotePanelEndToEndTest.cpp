// End to end: penloom-host shows the service's panel and drives it by what
// its nodes show. A tap on a tone of the start panel switches tools through
// the host's popover and rewrites the document; a proofreading run shows its
// bar; a step naming nothing on the panel fails the run without stopping it.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace penloom {
namespace {

struct HostOutput {
    std::vector<std::string> lines;
    std::vector<std::string> panels;  // each printed panel, as one text
    std::string document;
    int status = -1;

    bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The index of the first line starting with `prefix` at or after `from`, or lines.size().
    std::size_t find(std::string_view prefix, std::size_t from = 0) const {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return lines.size();
    }
};

HostOutput runHost(const std::string& arguments) {
    const std::string command =
        std::string(PENLOOM_HOST_PATH) + " --service " + PENLOOM_SERVICE_PATH + " " + arguments + " 2>/dev/null";
    HostOutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        output.lines.push_back(line);
    }
    const int result = pclose(pipe);
    output.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;

    bool inPanel = false;
    for (std::size_t i = 0; i < output.lines.size(); ++i) {
        const std::string& line = output.lines[i];
        if (line == "--- panel ---") {
            if (!inPanel) output.panels.emplace_back();
            inPanel = !inPanel;
        } else if (inPanel) {
            output.panels.back() += line + "\n";
        } else if (line == "--- document ---" && i + 1 < output.lines.size()) {
            output.document = output.lines[i + 1];
        }
    }
    return output;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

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
