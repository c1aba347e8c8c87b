// The command line of penloom-host.
#include "app/host/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unicode/utf8.h>

#include "platform/basalis/Utf16.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

namespace {

using platform::basalis::PlainDictionary;
using platform::basalis::PlainList;
using platform::basalis::TextRange;

// The document used when neither --text nor --file is given. parseHostOptions puts it in place
// before reading any option, so either of those options overwrites it.
constexpr const char* kDefaultText =
    "Their going to the libary tomorow to study for there exams. It will be a long day, "
    "but they is ready.";

// Every refusal in this file leaves through this throw, carrying a message written for the user.
// No partly filled HostOptions is ever returned.
[[noreturn]] void fail(const std::string& message) {
    throw std::invalid_argument(message);
}

template <class T>
T parseNumber(std::string_view text, std::string_view option) {
    T value{};
    // from_chars takes no leading spaces and no '+'. For an unsigned T it takes no '-' either, so
    // "--result-options -1" is refused. A value too large for T comes back as result_out_of_range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. For "12x", from_chars stops at 'x', so `end` falls short
    // and "12x" is refused rather than read as 12. An empty text fails with invalid_argument.
    if (error != std::errc() || end != text.data() + text.size()) {
        fail(fmt::format("{} expects a number, not \"{}\"", option, text));
    }
    return value;
}

std::string readFile(const std::string& path) {
    std::error_code error;
    // The error_code overload never throws. A missing path just gives false here and is then
    // reported as unreadable by the check below. A directory gets its own message before the
    // stream is opened.
    if (std::filesystem::is_directory(path, error)) fail(fmt::format("{} is a directory, not a file", path));
    // Opened in binary mode, so the bytes reach requireUtf8 and the service as they lie in the
    // file, carriage returns included.
    std::ifstream file(path, std::ios::binary);
    if (!file) fail(fmt::format("cannot read {}", path));
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// The file is split at '\n'. Each line is trimmed of spaces, tabs and '\r' at both ends, so a file
// with CRLF line ends works. For example, "  tap Done\r" becomes "tap Done".
std::vector<std::string> readScript(const std::string& path) {
    std::istringstream lines(readFile(path));
    std::vector<std::string> steps;
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and lines whose first non-blank character is '#' are dropped. A '#' later in
        // a line stays part of the step.
        if (first == std::string::npos || line[first] == '#') continue;
        const auto last = line.find_last_not_of(" \t\r");
        steps.push_back(line.substr(first, last - first + 1));
    }
    return steps;
}

// Refuses text that is not UTF-8, naming the first bad byte, rather than
// passing on a text with characters silently replaced.
void requireUtf8(std::string_view text, std::string_view what) {
    // The length is cast because ICU's U8_NEXT macro works on int32 offsets.
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t offset = 0; offset < length;) {
        const std::int32_t start = offset;
        UChar32 c = 0;
        // U8_NEXT always moves `offset` forward, past a malformed sequence too, so the loop ends.
        // It sets `c` negative for ill-formed bytes. For "a\xFFb", the character read at offset 1
        // is negative, so offset 1 is reported.
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), offset, length, c);
        if (c < 0) fail(fmt::format("{} is not valid UTF-8: the bytes at offset {} are not a character", what, start));
    }
}

// The text is split at the first colon. "3:5" gives location 3 and length 5. "3" has no colon and
// is refused. "3:5:1" is refused because "5:1" is not a number. Whether the range fits the
// document is checked later, once the document is known.
TextRange parseSelection(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) fail("--select expects LOCATION:LENGTH");
    return TextRange{parseNumber<std::size_t>(text.substr(0, colon), "--select"),
                     parseNumber<std::size_t>(text.substr(colon + 1), "--select")};
}

// One row of kTools. `startsOnItsOwn` is what HostOptions::startsOnItsOwn reports for that tool
// number.
struct ToolName {
    std::int64_t number;
    const char* name;
    bool startsOnItsOwn;
};

// The tools a host can ask for, as the service numbers them.
constexpr ToolName kTools[] = {
    {0, "the start panel", false},  {1, "Proofread", true},        {2, "Rewrite", true},
    {3, "Proofread (as a rewrite)", true},                          {11, "Friendly", true},
    {12, "Professional", true},     {13, "Concise", true},          {19, "Rewrite with --prompt", true},
    {21, "Summary", true},          {22, "Key Points", true},       {23, "List", true},
    {24, "Table", true},            {101, "Rejoinda (a reply; give --conversation)", true},
    {201, "Compose", false},
};

// The tools, one a line, each indented by `indent` spaces.
std::string toolList(std::size_t indent) {
    std::string tools;
    for (const ToolName& tool : kTools) {
        // "{:{}}" pads an empty string to `indent` columns, and "{:>3}" right-aligns the number in
        // three. With indent 2, tool 11 becomes "   11  Friendly" (two spaces, then " 11").
        tools += fmt::format("{:{}}{:>3}  {}\n", "", indent, tool.number, tool.name);
    }
    return tools;
}

// Refuses a tool number the service would only answer with its start panel,
// and a tool started without the text it works on.
void requireKnownTool(const HostOptions& options) {
    // A linear search of kTools. This runs only after every option has been read, so --prompt or
    // --conversation may come before or after --tool.
    const auto* known = std::find_if(std::begin(kTools), std::end(kTools),
                                     [&](const ToolName& tool) { return tool.number == options.tool; });
    if (known == std::end(kTools)) {
        std::string tools = toolList(2);
        // toolList ends every line with '\n'. Dropping the last one keeps the message from ending
        // in an empty line. kTools is never empty, so there is always a character to drop.
        tools.pop_back();
        fail(fmt::format("--tool {} is not a tool; the tools are:\n{}", options.tool, tools));
    }
    if (options.tool == 19 && !options.prompt) {
        fail("--tool 19 rewrites with your own instructions: give them with --prompt TEXT");
    }
    if (options.tool == 101 && !options.conversation) {
        fail("--tool 101 writes a reply: give the message it answers with --conversation TEXT");
    }
}

}  // namespace

std::string hostUsage() {
    // An indent of 28 sets the tool list under the description column of the option lines around
    // it.
    const std::string tools = toolList(28);
    return R"(Usage: penloom-host [options]

Starts penloom-service on a document, prints every call between the two
("<- selector args" received, "-> selector args" sent, "!! ..." the host's
own notes) and, at the end, the document after "--- document ---" and the
undo and redo counts after "--- edits ---". Exit status 0 when the session
ended without error and every step succeeded; 1 otherwise, with a line on
standard error naming each failed step; 2 for bad options.

  --service PATH          the service program (default: penloom-service
                          next to penloom-host)
  --tool N                requested tool number (default 0):
)" + tools + R"(  --text TEXT             the document, UTF-8 (default: a sample text)
  --file PATH             read the document from a file (UTF-8)
  --select LOC:LEN        the selection, in UTF-16 units (default: all)
  --editable, --no-editable          the text can be edited (default: yes)
  --inline, --no-inline              results go into the text (default: yes)
  --list-markers, --no-list-markers  list markers in inline results (default: yes)
  --result-options N      the result forms the host accepts, a sum of bits
                          (default 0): 1 plain text only, 4 lists, 8 tables,
                          16 no list markers in inline results
  --prompt TEXT           the prompt of a free-form rewrite or composition
  --conversation TEXT     the message a reply answers (Rejoinda, tool 101);
                          the reply goes in at the end of the document
                          unless --select says otherwise
  --sender NAME           who wrote that message (default: its sign-off)
  --analytics-id UUID     the analytics identifier (default: a new one)
  --supported-actions N,N the actions the host supports (default: none sent)
  --without SELECTOR      act as a host without this optional selector
  --assistant-setting on|off
                          turn composition on or off in the assistant
                          settings before the run, as a person does in the
                          settings; the setting stays so for later runs
                          (it is kept in $XDG_CONFIG_HOME/penloom/assistant.json)
  --do STEP               run a step (repeatable, in order)
  --script FILE           run the steps in FILE, one a line ('#' comments)
  --interactive           read steps at a "penloom-host> " prompt, printing
                          the panel after each; ends with the session or at
                          the end of input
  --help                  show this text

Without steps, the host waits until the tool has finished (as "wait done");
after its steps, until the service is idle.

Steps:
  host SELECTOR [ARGS]    send the service a host call; suggestions are
                          named by number (#1 is the first received):
                            host notifyHostIsReady
                            host setRemainingUndoCount: 2
                            host proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: 3 #1
  alert BUTTON            press the button of the alert the service showed
  wait idle               wait until the service has handled every call and
                          then stayed quiet for a moment
  wait done [SECONDS]     wait until the tool has finished: the session has
                          ended, or the service is not processing and the
                          panel's text has finished showing; the step fails
                          after SECONDS (default 60)
  wait panel TEXT         wait until the printed panel shows TEXT (quotes
                          around it are dropped); fails after 60 seconds
  panel                   print the service's panel between "--- panel ---"
                          lines, one node a line: its kind, its number
                          ("#12"), what it shows and its state ((disabled),
                          (selected), (on), (focused), (invisible),
                          (opacity 0.5), (animating)); then the suggestions
                          marked in the text, with what each changes
  tap NAME                tap the node NAME names
  type NAME TEXT          enter TEXT into the field NAME names
  submit NAME             submit the field NAME names (Return in it)
  pick NAME OPTION        choose OPTION of the picker or menu NAME names
  pick ITEM               choose ITEM from the first menu of the panel
                          that offers it
  press NAME              press and release the control NAME names (a
                          drawn widget that answers a press, not a tap)
  key KEY                 press a key: Return, Escape, Space, Delete, Up,
                          Down, Left or Right
  close                   close the panel, as a person does when done (a
                          composition then ends, keeping its draft); later
                          panel steps fail
  import PATH...          choose these files in the open file importer
                          ("import cancel" cancels it); the files stay as
                          they are
  photos PATH...          pick these image files (PNG or JPEG) in the open
                          photo picker ("photos cancel" cancels it); the
                          service attaches copies
  select [#N] TILE...     click a tile of an attachment strip (the first
                          strip of the panel, or the node #N), by the number
                          printed before it; more tiles join the selection
                          (as with command held); keys then go to the strip
                          ("key Delete" removes the selection, "key Space"
                          previews it)
  open [#N] TILE          double-click a tile: open its file
  menu [#N] TILE ENTRY [ITEM]
                          choose ENTRY of the tile's context menu (Open,
                          "Open With" and one of its ITEMs, Peekpane,
                          Remove)
  accept N, reject N      accept or reject the proofreading suggestion N
                          marked in the text (the panel step lists them
                          with what each changes)
  undo, redo              undo or redo the host's last edit, as a person
                          does in the text, and tell the service

A NAME is one of:
  #12                     the node printed with that number
  KIND:LABEL              a node of that kind that shows LABEL (its text,
                          what its content shows, its label, identifier,
                          placeholder or image name); KIND is button, text,
                          image, toggle, textField, picker, platformView,
                          menu, section, or field (any field)
  LABEL                   the first node that shows LABEL as its text,
                          label, identifier or placeholder, a control (or a
                          node inside one) before plain text
A LABEL with spaces is written in double quotes when text follows it:
                            type "Describe your change" make it shorter
                            tap button:Rewrite
                            pick "Picker" "Don't Answer"
Only nodes a person can see are found. A window the service shows beside
the panel (an onboarding sheet) is printed at the panel's end, as "window"
with its buttons, which tap presses. A step the host cannot carry out, that
the service refuses (a disabled control), or that acts on a session that has
ended, fails: the run goes on and ends with status 1, naming the step. Wait
between a gesture and a step that reads what it led to.
)";
}

// The same table lookup as requireKnownTool. A number missing from kTools gives false.
// parseHostOptions only lets such a number through when --help was given.
bool HostOptions::startsOnItsOwn() const {
    for (const ToolName& known : kTools) {
        if (known.number == tool) return known.startsOnItsOwn;
    }
    return false;
}

PlainDictionary HostOptions::clientParameters() const {
    // The argument of value_or is evaluated first, so a fresh random UUID is made on every call
    // even when an identifier was given. Without --analytics-id, two calls give two different
    // identifiers.
    PlainDictionary parameters{
        {"PLHostAppClientParametersKeyRequestedTool", tool},
        {"PLHostAppClientParametersKeyEditable", editable},
        {"PLHostAppClientParametersKeyWantsInlineEditing", wantsInline},
        {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", listMarkers},
        {"PLHostAppClientParametersKeyAllowedResultOptions", resultOptions},
        {"PLHostAppClientParametersAnalyticsUUID",
         analyticsIdentifier.value_or(platform::basalis::Uuid::random().string())},
    };
    // The prompt key is added only when --prompt was given, so the service sees no key rather than
    // an empty prompt.
    if (prompt) parameters.emplace("PLHostAppClientParametersKeyPrompt", *prompt);
    // An empty --supported-actions value still sends an empty list. No list is sent only when the
    // option is absent.
    if (supportedActions) {
        PlainList actions;
        for (std::int64_t action : *supportedActions) actions.emplace_back(action);
        parameters.emplace("PLHostAppClientParametersSupportedActions", std::move(actions));
    }
    return parameters;
}

HostOptions parseHostOptions(int argc, char** argv) {
    // Options are read left to right. A repeated option mostly overwrites the earlier value.
    // --text and --file together are refused. --do and --script append, so "--do a --script f --do
    // b" runs a, then f's steps, then b. --without collects into a set, where repeats collapse.
    HostOptions options;
    options.text = kDefaultText;
    std::optional<std::string> selection;
    bool textGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // This takes the next argument as the value and advances `i`, so the loop skips it. The
        // next argument is taken even when it looks like an option: "--text --tool" makes "--tool"
        // the document.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail(fmt::format("{} expects a value", option));
            return argv[++i];
        };
        // --help only sets a flag and parsing goes on. A later bad option still throws; only the
        // tool check below is skipped.
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--service") {
            options.servicePath = value();
        } else if (option == "--tool") {
            options.tool = parseNumber<std::int64_t>(value(), option);
        } else if (option == "--text" || option == "--file") {
            if (textGiven) fail("give the document once, with --text or --file");
            textGiven = true;
            // The file is read at once. An unreadable file fails at its place on the command line,
            // before options that come after it are looked at.
            options.text = option == "--text" ? value() : readFile(value());
        } else if (option == "--select") {
            selection = value();
        } else if (option == "--editable" || option == "--no-editable") {
            options.editable = option == "--editable";
        } else if (option == "--inline" || option == "--no-inline") {
            options.wantsInline = option == "--inline";
        } else if (option == "--list-markers" || option == "--no-list-markers") {
            options.listMarkers = option == "--list-markers";
        } else if (option == "--result-options") {
            options.resultOptions = parseNumber<std::uint64_t>(value(), option);
        } else if (option == "--prompt") {
            options.prompt = value();
        } else if (option == "--conversation") {
            options.conversation = value();
        } else if (option == "--sender") {
            options.sender = value();
        } else if (option == "--analytics-id") {
            const std::string id = value();
            // The identifier is stored as typed once it parses as a UUID.
            if (!platform::basalis::Uuid::parse(id)) fail(fmt::format("--analytics-id expects a UUID, not \"{}\"", id));
            options.analyticsIdentifier = id;
        } else if (option == "--supported-actions") {
            std::vector<std::int64_t> actions;
            std::istringstream list(value());
            // Items are split at commas and empty items are skipped, so "1,,2," gives [1, 2].
            // Spaces are not trimmed: "1, 2" fails on " 2".
            for (std::string item; std::getline(list, item, ',');) {
                if (!item.empty()) actions.push_back(parseNumber<std::int64_t>(item, option));
            }
            options.supportedActions = std::move(actions);
        } else if (option == "--without") {
            const std::string selector = value();
            const auto* description =
                platform::penloom_host::findSelector(platform::penloom_host::penloomDelegateSelectors(), selector);
            // Only a selector the table lists as optional and returning no value can be left out.
            // An unknown selector gives a null description and is refused too.
            if (!description || description->required || description->returnsValue) {
                fail(fmt::format("--without expects an optional selector of the host, not \"{}\"", selector));
            }
            options.without.insert(selector);
        } else if (option == "--do") {
            options.steps.push_back(value());
        } else if (option == "--script") {
            for (std::string& step : readScript(value())) options.steps.push_back(std::move(step));
        } else if (option == "--assistant-setting") {
            const std::string setting = value();
            if (setting != "on" && setting != "off") {
                fail(fmt::format("--assistant-setting expects on or off, not \"{}\"", setting));
            }
            options.assistantSetting = setting == "on";
        } else if (option == "--interactive") {
            options.interactive = true;
        } else {
            fail(fmt::format("unknown option \"{}\"", option));
        }
    }
    // This is checked after the loop, so the limit applies to --file contents and to the default
    // text alike. It counts UTF-8 bytes before any check that they are UTF-8.
    if (options.text.size() > kMaxDocumentBytes) {
        fail(fmt::format("the document is larger than {} bytes", kMaxDocumentBytes));
    }
    if (!options.help) requireKnownTool(options);
    // The text, the prompt, the conversation and each step are all checked. A bad byte in any of
    // them ends parsing with its offset.
    requireUtf8(options.text, "the document");
    if (options.prompt) requireUtf8(*options.prompt, "the prompt");
    if (options.conversation) requireUtf8(*options.conversation, "the conversation");
    for (const std::string& step : options.steps) requireUtf8(step, fmt::format("the step \"{}\"", step));
    // The document is converted only because --select counts UTF-16 units. "é" is two UTF-8 bytes
    // but one UTF-16 unit, so the byte length cannot stand in for it. The conversion runs after
    // the UTF-8 check, so it only sees valid input.
    const std::u16string text = platform::basalis::toUtf16(options.text);
    // The selection is parsed after the loop, against the final document, so --select may come
    // before --text or --file.
    if (selection) {
        options.selection = parseSelection(*selection);
        if (!platform::basalis::isValidRange(text, *options.selection)) {
            fail(fmt::format("--select {} is not a range of the document ({} UTF-16 units)", *selection, text.size()));
        }
    }
    return options;
}

}  // namespace penloom::host
