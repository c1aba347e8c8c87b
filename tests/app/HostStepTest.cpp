// The panel steps of penloom-host scripts: labels with and without quotes,
// the typed text, the key names, and the steps that are refused.
#include <stdexcept>
#include <chrono>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/HostStep.h"

namespace penloom::host {
namespace {

// Each line is parsed on its own and checked for kind, label and text, where an empty string means
// the field stays empty. An unquoted label runs to the end of the line for tap, submit and press,
// so "tap Note: later" keeps the colon and the space. For type and pick, an unquoted label is only
// the first word, and the rest becomes the text. Key names come back as lower camel case names, so
// "Down" gives "downArrow".
TEST(HostStepTest, PanelStepsReadTheirLabelTextAndKey) {
    struct Case {
        const char* line;
        HostStep::Kind kind;
        const char* label;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"tap Friendly", HostStep::Kind::tap, "Friendly", ""},
        {"tap Key Points", HostStep::Kind::tap, "Key Points", ""},
        {"tap \"Key Points\"", HostStep::Kind::tap, "Key Points", ""},
        {"submit \"Describe your change\"", HostStep::Kind::submit, "Describe your change", ""},
        {"type Note make it shorter", HostStep::Kind::type, "Note", "make it shorter"},
        {"type \"Describe your change\" make it shorter", HostStep::Kind::type, "Describe your change",
         "make it shorter"},
        {"pick \"Include All Text\" Selected Text (3 words)", HostStep::Kind::pick, "Include All Text",
         "Selected Text (3 words)"},
        {"key Escape", HostStep::Kind::key, "", "escape"},
        {"key Down", HostStep::Kind::key, "", "downArrow"},
        {"key Return", HostStep::Kind::key, "", "return"},
        {"panel", HostStep::Kind::showPanel, "", ""},
        {"close", HostStep::Kind::closePanel, "", ""},
        {"wait panel 1. flowers (", HostStep::Kind::waitPanel, "", "1. flowers ("},
        {"wait panel \"Show next\"", HostStep::Kind::waitPanel, "", "Show next"},
        {"pick \"Tuesday at 3 pm\"", HostStep::Kind::pick, "Tuesday at 3 pm", ""},
        {"press Confirm", HostStep::Kind::press, "Confirm", ""},
        {"pick Tone Formal", HostStep::Kind::pick, "Tone", "Formal"},
        {"pick \"Reply tone\" \"Very formal\"", HostStep::Kind::pick, "Reply tone", "Very formal"},
        {"tap Note: later", HostStep::Kind::tap, "Note: later", ""},
        {"key Delete", HostStep::Kind::key, "", "delete"},
    };
    // Streaming the line into each expectation makes a failure name the script line that broke,
    // not just the field.
    for (const Case& c : cases) {
        const HostStep step = parseHostStep(c.line);
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.label, c.label) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
    }
}

// A node number ("#12") fills only nodeId and leaves nodeKind and label empty. The "kind:label"
// form leaves nodeId at 0, so 0 stands for no number. After the kind, a bare label follows the
// same split as a plain one: "tap button:Key Points" keeps both words, while "pick picker:Tone
// Formal" splits into label "Tone" and text "Formal".
TEST(HostStepTest, ANodeIsNamedByNumberOrByKindAndLabel) {
    struct Case {
        const char* line;
        std::uint64_t id;
        const char* kind;
        const char* label;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"tap #12", 12, "", "", ""},
        {"type #7 make it shorter", 7, "", "", "make it shorter"},
        {"tap button:Rewrite", 0, "button", "Rewrite", ""},
        {"tap button:Key Points", 0, "button", "Key Points", ""},
        {"tap button:\"Key Points\"", 0, "button", "Key Points", ""},
        {"type field:\"Describe your change\" shorter", 0, "field", "Describe your change", "shorter"},
        {"submit platformView:Follow", 0, "platformView", "Follow", ""},
        {"pick picker:Tone Formal", 0, "picker", "Tone", "Formal"},
    };
    for (const Case& c : cases) {
        const HostStep step = parseHostStep(c.line);
        EXPECT_EQ(step.nodeId, c.id) << c.line;
        EXPECT_EQ(step.nodeKind, c.kind) << c.line;
        EXPECT_EQ(step.label, c.label) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
    }
}

// Without a number, "wait done" takes kDefaultDoneTimeLimit; "wait done 5" gives 5 seconds. The
// refused cases below show that 0, a word, a second number, or any number after "wait idle" is
// rejected.
TEST(HostStepTest, WaitDoneTakesATimeLimit) {
    EXPECT_EQ(parseHostStep("wait done").timeLimit, kDefaultDoneTimeLimit);
    const HostStep limited = parseHostStep("wait done 5");
    EXPECT_EQ(limited.kind, HostStep::Kind::waitDone);
    EXPECT_EQ(limited.timeLimit, std::chrono::seconds(5));
    EXPECT_EQ(parseHostStep("wait idle").kind, HostStep::Kind::waitIdle);
}

// Every form here must throw std::invalid_argument rather than parse loosely. These include an
// unclosed quote, an empty quoted label, text glued after a closing quote, words after a quoted
// tap label, type without text, an unknown key name, extra words after panel, close or undo, "#0",
// "#" with no digits, an empty or space-led label after a kind, pick naming only a node, and tile
// or host verbs with missing or non-numeric numbers.
TEST(HostStepTest, MalformedPanelStepsAreRefused) {
    for (const char* line : {"tap", "tap   ", "tap \"Key Points", "tap \"\"", "tap \"Key\"Points",
                             "tap \"Friendly\" extra", "type Note", "type \"Describe your change\"",
                             "key F13", "key", "key Escape Escape", "panel now", "close now", "swipe Friendly", "tap #",
                             "tap #0", "tap #x1", "tap button:", "tap button: Rewrite", "pick", "pick #3", "pick picker:Tone",
                             "wait done 0", "wait done soon", "wait panel", "wait panel \"\"", "wait done 5 6", "wait idle 5",
                             "select", "select 0", "select two", "select #x 1", "open", "open 1 2", "menu 1",
                             "menu 1 Open With Viewer", "accept", "accept 0", "reject #x", "accept 1 2", "undo now"}) {
        // EXPECT_THROW passes only for std::invalid_argument or a type derived from it; any other
        // exception fails the case.
        EXPECT_THROW(parseHostStep(line), std::invalid_argument) << line;
    }
}

// Paths are split at spaces unless quoted, so "My Plan.pdf" stays one path. The single word
// "cancel" yields an empty list, which is how a cancelled picker is told apart from a picked file.
TEST(HostStepTest, PickerStepsReadTheirPathsOrCancel) {
    struct Case {
        const char* line;
        HostStep::Kind kind;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"import /home/ana/Notes.txt", HostStep::Kind::answerFileImporter, {"/home/ana/Notes.txt"}},
        {"import a.pdf \"My Plan.pdf\"", HostStep::Kind::answerFileImporter, {"a.pdf", "My Plan.pdf"}},
        {"import cancel", HostStep::Kind::answerFileImporter, {}},
        {"photos IMG_1.png IMG_2.png", HostStep::Kind::answerPhotoPicker, {"IMG_1.png", "IMG_2.png"}},
        {"photos cancel", HostStep::Kind::answerPhotoPicker, {}},
    };
    for (const Case& c : cases) {
        const HostStep step = parseHostStep(c.line);
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.paths, c.paths) << c.line;
    }
    // A picker verb with nothing after it, even trailing spaces, is refused, so an empty list can
    // only come from "cancel".
    for (const char* line : {"import", "photos   "}) {
        EXPECT_THROW(parseHostStep(line), std::invalid_argument) << line;
    }
}

// The strip number lands in nodeId and is 0 when no "#n" comes first. So "select #12 1" gives
// strip 12 and tile 1, while "select 2" gives strip 0 and tile 2. After the tile number, menu
// entries form the menu path, and a quoted entry such as "Open With" keeps its space.
TEST(HostStepTest, TileStepsNameTilesByNumberAndOptionallyTheirStrip) {
    struct Case {
        const char* line;
        HostStep::Kind kind;
        std::uint64_t strip;
        std::vector<std::int64_t> tiles;
        std::vector<std::string> menuPath;
    };
    const std::vector<Case> cases = {
        {"select 2", HostStep::Kind::selectTiles, 0, {2}, {}},
        {"select 1 3", HostStep::Kind::selectTiles, 0, {1, 3}, {}},
        {"select #12 1", HostStep::Kind::selectTiles, 12, {1}, {}},
        {"open 1", HostStep::Kind::openTile, 0, {1}, {}},
        {"menu 1 Remove", HostStep::Kind::tileMenu, 0, {1}, {"Remove"}},
        {"menu #4 2 \"Open With\" Viewer", HostStep::Kind::tileMenu, 4, {2}, {"Open With", "Viewer"}},
    };
    for (const Case& c : cases) {
        const HostStep step = parseHostStep(c.line);
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.nodeId, c.strip) << c.line;
        EXPECT_EQ(step.tiles, c.tiles) << c.line;
        EXPECT_EQ(step.menuPath, c.menuPath) << c.line;
    }
}

// Accept and reject do not get kinds of their own; both become a hostCall with the same selector.
// Accept passes "3" and reject passes "2" as the first argument, and the suggestion number gains a
// "#" prefix, so "accept 2" gives {"3", "#2"}.
TEST(HostStepTest, AcceptAndRejectAreTheHostCallsOfAMarkedSuggestion) {
    const HostStep accept = parseHostStep("accept 2");
    EXPECT_EQ(accept.kind, HostStep::Kind::hostCall);
    EXPECT_EQ(accept.selector, "proofreadingSessionWithUUID:updateState:forSuggestionWithUUID:");
    EXPECT_EQ(accept.arguments, (std::vector<std::string>{"3", "#2"}));
    EXPECT_EQ(parseHostStep("reject #1").arguments, (std::vector<std::string>{"2", "#1"}));
    EXPECT_EQ(parseHostStep("undo").kind, HostStep::Kind::undo);
    EXPECT_EQ(parseHostStep("redo").kind, HostStep::Kind::redo);
}

// The refusal of an unknown verb must quote the known verbs; "undo" and "menu" are checked as the
// first and last ones added.
TEST(HostStepTest, AnUnknownStepIsAnsweredWithEveryStep) {
    try {
        parseHostStep("swipe left");
        FAIL() << "an unknown step was taken";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"undo\""), std::string::npos) << message;
        EXPECT_NE(message.find("\"menu\""), std::string::npos) << message;
    }
    // Every verb the message lists is a step that parses in some form.
    const std::vector<std::string> samples = {
        "panel", "tap Done", "type Field hello", "submit Field", "pick Friday", "press Done", "key Return", "wait idle",
        "import cancel", "photos cancel", "select 1", "open 1", "menu 1 Remove", "accept 1", "reject 1", "undo",
        "redo", "alert OK", "host notifyHostIsReady", "close"};
    // Each verb from hostStepVerbs needs a sample whose first word matches it. Adding a verb
    // without a sample stops the test at the ASSERT below.
    for (const std::string_view verb : hostStepVerbs()) {
        // When a sample has no space, find returns npos and substr keeps the whole line, so
        // "panel" and "undo" match their verbs.
        const auto sample = std::find_if(samples.begin(), samples.end(), [&](const std::string& line) {
            return line.substr(0, line.find(' ')) == verb;
        });
        ASSERT_NE(sample, samples.end()) << "no sample for " << verb;
        EXPECT_NO_THROW(parseHostStep(*sample)) << *sample;
    }
}

}  // namespace
}  // namespace penloom::host
