// The command line of penloom-host.
#include "app/host/HostOptions.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/basalis/Utf16.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLSelectors.h"

namespace penloom::host {

namespace {

using platform::basalis::PlainDictionary;
using platform::basalis::PlainList;
using platform::basalis::TextRange;

constexpr const char* kDefaultText =
    "Their going to the libary tomorow to study for there exams. It will be a long day, "
    "but they is ready.";

[[noreturn]] void fail(const std::string& message) {
    throw std::invalid_argument(message);
}

template <class T>
T parseNumber(std::string_view text, std::string_view option) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        fail(fmt::format("{} expects a number, not \"{}\"", option, text));
    }
    return value;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail(fmt::format("cannot read {}", path));
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::vector<std::string> readScript(const std::string& path) {
    std::istringstream lines(readFile(path));
    std::vector<std::string> steps;
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto last = line.find_last_not_of(" \t\r");
        steps.push_back(line.substr(first, last - first + 1));
    }
    return steps;
}

TextRange parseSelection(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) fail("--select expects LOCATION:LENGTH");
    return TextRange{parseNumber<std::size_t>(text.substr(0, colon), "--select"),
                     parseNumber<std::size_t>(text.substr(colon + 1), "--select")};
}

}  // namespace

std::string hostUsage() {
    return R"(Usage: penloom-host [options]

Starts penloom-service on a document, prints every call between the two
("<- selector args" received, "-> selector args" sent) and, at the end, the
document after "--- document ---". Exit status 0 when the session ended
without error.

  --service PATH          the service program (default: penloom-service
                          next to penloom-host)
  --tool N                requested tool number (default 0, the start panel)
  --text TEXT             the document (default: a sample text)
  --file PATH             read the document from a file
  --select LOC:LEN        the selection, in UTF-16 units (default: all)
  --editable, --no-editable          the text can be edited (default: yes)
  --inline, --no-inline              results go into the text (default: yes)
  --list-markers, --no-list-markers  list markers in inline results (default: yes)
  --result-options N      allowed result options bit set (default 0)
  --prompt TEXT           the prompt of a free-form rewrite or composition
  --conversation TEXT     the message a reply answers (Rejoinda, tool 101);
                          the reply goes in at the end of the document
                          unless --select says otherwise
  --sender NAME           who wrote that message (default: its sign-off)
  --analytics-id UUID     the analytics identifier (default: a new one)
  --supported-actions N,N the actions the host supports (default: none sent)
  --without SELECTOR      act as a host without this optional selector
  --do STEP               run a step (repeatable, in order)
  --script FILE           run the steps in FILE, one a line ('#' comments)
  --interactive           read steps from the terminal and print the panel
                          after each
  --help                  show this text

Steps:
  host SELECTOR [ARGS]    send the service a host call; suggestions are
                          named by number (#1 is the first received):
                            host notifyHostIsReady
                            host setRemainingUndoCount: 2
                            host proofreadingSessionWithUUID:updateState:forSuggestionWithUUID: 3 #1
  alert BUTTON            press the button of the alert the service showed
  wait idle               wait until the service has handled every call and
                          then stayed quiet for a moment
  panel                   print the service's panel between "--- panel ---"
                          lines
  tap LABEL               tap the first node of the panel that shows LABEL
                          (as its text, accessibility label or identifier)
  type LABEL TEXT         enter TEXT into the field LABEL names
  submit LABEL            submit the field LABEL names (Return in it)
  pick LABEL OPTION       choose OPTION of the pop-up LABEL names
  pick ITEM               choose ITEM from the first menu of the panel
                          that offers it
  press LABEL             press and release the control LABEL names (a
                          drawn widget that answers a press, not a tap)
  key NAME                press a key: Return, Escape, Space, Up, Down,
                          Left or Right
  import PATH...          choose these files in the open file importer
                          ("import cancel" cancels it); the files stay as
                          they are
  photos PATH...          pick these image files in the open photo picker
                          ("photos cancel" cancels it); the service attaches
                          copies
  A LABEL with spaces is written in double quotes when text follows it:
                            type "Describe your change" make it shorter
  A step whose LABEL the panel does not show fails, and the run ends with a
  non-zero status. Wait idle between a gesture and a step that reads what it
  led to.
)";
}

PlainDictionary HostOptions::clientParameters() const {
    PlainDictionary parameters{
        {"PLHostAppClientParametersKeyRequestedTool", tool},
        {"PLHostAppClientParametersKeyEditable", editable},
        {"PLHostAppClientParametersKeyWantsInlineEditing", wantsInline},
        {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", listMarkers},
        {"PLHostAppClientParametersKeyAllowedResultOptions", resultOptions},
        {"PLHostAppClientParametersAnalyticsUUID",
         analyticsIdentifier.value_or(platform::basalis::Uuid::random().string())},
    };
    if (prompt) parameters.emplace("PLHostAppClientParametersKeyPrompt", *prompt);
    if (supportedActions) {
        PlainList actions;
        for (std::int64_t action : *supportedActions) actions.emplace_back(action);
        parameters.emplace("PLHostAppClientParametersSupportedActions", std::move(actions));
    }
    return parameters;
}

HostOptions parseHostOptions(int argc, char** argv) {
    HostOptions options;
    options.text = kDefaultText;
    std::optional<std::string> selection;
    bool textGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail(fmt::format("{} expects a value", option));
            return argv[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--service") {
            options.servicePath = value();
        } else if (option == "--tool") {
            options.tool = parseNumber<std::int64_t>(value(), option);
        } else if (option == "--text" || option == "--file") {
            if (textGiven) fail("give the document once, with --text or --file");
            textGiven = true;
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
            if (!platform::basalis::Uuid::parse(id)) fail(fmt::format("--analytics-id expects a UUID, not \"{}\"", id));
            options.analyticsIdentifier = id;
        } else if (option == "--supported-actions") {
            std::vector<std::int64_t> actions;
            std::istringstream list(value());
            for (std::string item; std::getline(list, item, ',');) {
                if (!item.empty()) actions.push_back(parseNumber<std::int64_t>(item, option));
            }
            options.supportedActions = std::move(actions);
        } else if (option == "--without") {
            const std::string selector = value();
            const auto* description =
                platform::penloom_host::findSelector(platform::penloom_host::penloomDelegateSelectors(), selector);
            if (!description || description->required || description->returnsValue) {
                fail(fmt::format("--without expects an optional selector of the host, not \"{}\"", selector));
            }
            options.without.insert(selector);
        } else if (option == "--do") {
            options.steps.push_back(value());
        } else if (option == "--script") {
            for (std::string& step : readScript(value())) options.steps.push_back(std::move(step));
        } else if (option == "--interactive") {
            options.interactive = true;
        } else {
            fail(fmt::format("unknown option \"{}\"", option));
        }
    }
    if (options.text.size() > kMaxDocumentBytes) {
        fail(fmt::format("the document is larger than {} bytes", kMaxDocumentBytes));
    }
    const std::u16string text = platform::basalis::toUtf16(options.text);
    if (selection) {
        options.selection = parseSelection(*selection);
        if (!platform::basalis::isValidRange(text, *options.selection)) {
            fail(fmt::format("--select {} is not a range of the document ({} UTF-16 units)", *selection, text.size()));
        }
    }
    return options;
}

}  // namespace penloom::host
