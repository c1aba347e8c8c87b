// One run of penloom-host.
#include "app/host/HostRun.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <fmt/core.h>

#include "app/host/NodeFinder.h"
#include "app/host/PrintingService.h"
#include "platform/basalis/Utf16.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/typefeed/YFInputContextHistory.h"
#include "platform/viewdeck/Renderer.h"

namespace penloom::host {

namespace {

using namespace penloom::platform::penloom_host;
using platform::basalis::AttributedString;
using platform::basalis::TextRange;

// How long the service must stay quiet, once it has handled what the host
// sent, to count as idle; and the longest wait.
constexpr auto kQuietPeriod = std::chrono::milliseconds(300);
// A service built with sanitizers can take seconds to exit on a busy machine
// while it checks its heap; one that takes longer than this is stopped.
constexpr auto kServiceExitWait = std::chrono::seconds(30);
constexpr auto kLongestIdleWait = std::chrono::seconds(60);
// How long a panel step waits for the service's first panel or for its answer to a sync.
constexpr auto kPanelWait = std::chrono::seconds(10);
constexpr const char* kInteractivePrompt = "penloom-host> ";
// What a node showing an attachment strip shows.
constexpr std::string_view kStripShows = "attachments collection";

HostDocument makeDocument(const HostOptions& options) {
    AttributedString text(std::string_view(options.text));
    // A reply is written where the cursor stands, at the end; other tools work on the whole text.
    const TextRange defaultSelection =
        options.conversation ? TextRange{text.length(), 0} : TextRange{0, text.length()};
    const TextRange selection = options.selection.value_or(defaultSelection);
    std::shared_ptr<PLRejoindaConfiguration> rejoindaConfig;
    if (options.conversation) {
        const platform::typefeed::YFInputContextHistory history(
            std::nullopt, {platform::typefeed::YFInputContextEntry{options.sender, *options.conversation, false}});
        // A plain reply: the empty reply type.
        rejoindaConfig = std::make_shared<PLRejoindaConfiguration>(history.dictionaryRepresentation(), "");
    }
    return HostDocument(std::move(text), selection, std::move(rejoindaConfig));
}

bool actsOnSession(HostStep::Kind kind) {
    switch (kind) {
        case HostStep::Kind::waitIdle:
        case HostStep::Kind::waitDone:
        case HostStep::Kind::waitPanel:
        case HostStep::Kind::showPanel:
        case HostStep::Kind::closePanel:
        case HostStep::Kind::undo:
        case HostStep::Kind::redo:
            return false;
        default:
            return true;
    }
}

bool standardInputReadable() {
    struct pollfd input {0, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

}  // namespace

HostRun::HostRun(HostOptions options, std::string servicePath)
    : options_(std::move(options)),
      servicePath_(std::move(servicePath)),
      log_(stdout),
      document_(makeDocument(options_)) {}

bool HostRun::ended() const {
    return connectionLost_ || host_->sessionEnded();
}

int HostRun::run() {
    host_ = std::make_shared<DocumentHost>(document_, log_, options_.without);
    lastActivity_ = std::chrono::steady_clock::now();
    try {
        service_ = platform::panespan::HostedService::launch(
            servicePath_, platform::dispatch::mainContext(),
            {options_.clientParameters(), host_, [this] { connectionLost_ = true; },
             [this] { lastActivity_ = std::chrono::steady_clock::now(); },
             [this](platform::viewdeck::RenderedNode panel) { panel_ = std::move(panel); }});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "penloom-host: %s\n", error.what());
        return 1;
    }
    proxy_ = std::make_shared<PrintingService>(service_->proxy(), log_);
    host_->setService(proxy_);

    // A host tells the service it is ready and has added its view once it connects.
    proxy_->notifyHostIsReady();
    proxy_->hostDidAddRemoteView();

    if (options_.interactive) {
        runInteractive();
    } else {
        for (const std::string& line : options_.steps) {
            platform::dispatch::runUntilIdle();
            ++stepNumber_;
            stepLine_ = line;
            HostStep step;
            try {
                step = parseHostStep(line);
            } catch (const std::invalid_argument& error) {
                fail(error.what());
                continue;
            }
            // Once the session has ended, the panel can still be read and
            // closed and a wait for the end is met; a step that acts on the
            // session is not run, and the run did not do what it said.
            if (ended() && actsOnSession(step.kind)) {
                fail("not run: the session had ended");
                continue;
            }
            execute(step);
        }
    }
    stepNumber_ = 0;
    stepLine_.clear();
    // A run without steps waits for the tool it opened to start and finish;
    // a script says itself what it waits for, and ends once the service is idle.
    const bool plainRun = options_.steps.empty() && !options_.interactive;
    if (!ended() && plainRun) waitDone(kDefaultDoneTimeLimit, options_.startsOnItsOwn());
    if (!ended() && !plainRun) waitIdle();

    // The service's end of the session, or the host's own once its steps are done.
    const bool endedByService = host_->sessionEnded();
    const bool lostUnexpectedly = connectionLost_ && !endedByService;
    service_->invalidate();
    platform::dispatch::runUntilIdle();
    const std::optional<int> status = service_->waitForExit(kServiceExitWait);
    // A result cut off half-way is not left half-written in the text.
    if (document_.abandonOpenEdit()) log_.note("the result never finished; the document is as it was before it");

    const std::string text = document_.shownText();
    std::fputs("--- document ---\n", stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf("\n--- edits ---\nundo %zu\nredo %zu\n", document_.undoCount(), document_.redoCount());
    std::fflush(stdout);

    int exitStatus = 0;
    for (const StepFailure& failure : failures_) {
        if (failure.number == 0) {
            std::fprintf(stderr, "penloom-host: %s\n", failure.reason.c_str());
        } else {
            std::fprintf(stderr, "penloom-host: step %zu (\"%s\") failed: %s\n", failure.number, failure.line.c_str(),
                         failure.reason.c_str());
        }
        exitStatus = 1;
    }
    if (lostUnexpectedly) {
        std::fprintf(stderr, "penloom-host: the service closed the connection before the session ended\n");
        exitStatus = 1;
    }
    if (service_->stoppedForNotExiting()) {
        std::fprintf(stderr, "penloom-host: the service had not exited %lld seconds after the connection closed and was stopped\n",
                     static_cast<long long>(kServiceExitWait.count()));
        exitStatus = 1;
    } else if (status && *status != 0) {
        std::fprintf(stderr, "penloom-host: the service exited with status %d\n", *status);
        exitStatus = 1;
    }
    if (const auto& error = host_->endError()) {
        const std::optional<std::string> reason = error->localizedFailureReason();
        std::fprintf(stderr, "penloom-host: the session ended with an error: %s%s%s\n",
                     error->localizedDescription().c_str(), reason ? " " : "", reason ? reason->c_str() : "");
        exitStatus = 1;
    }
    return exitStatus;
}

bool HostRun::fail(std::string reason) {
    log_.note(reason);
    failures_.push_back(StepFailure{stepNumber_, stepLine_, std::move(reason)});
    return false;
}

bool HostRun::execute(const HostStep& step) {
    switch (step.kind) {
        case HostStep::Kind::waitIdle:
            waitIdle();
            return true;
        case HostStep::Kind::waitDone:
            // Until the person acts, a tool that starts on its own has not
            // finished before it has started.
            return waitDone(step.timeLimit, options_.startsOnItsOwn() && !gestureSent_);
        case HostStep::Kind::waitPanel:
            return waitPanel(step.text, step.timeLimit);
        case HostStep::Kind::pressAlertButton: {
            auto& alert = host_->alert();
            if (!alert || alert->buttonTitle != step.buttonTitle) {
                return fail(fmt::format("no alert with the button \"{}\" is shown", step.buttonTitle));
            }
            auto action = std::move(alert->buttonAction);
            alert.reset();
            log_.note(fmt::format("pressed \"{}\"", step.buttonTitle));
            action();
            return true;
        }
        case HostStep::Kind::hostCall:
            return sendHostCall(step);
        case HostStep::Kind::tap:
        case HostStep::Kind::type:
        case HostStep::Kind::submit:
        case HostStep::Kind::pick:
        case HostStep::Kind::press:
        case HostStep::Kind::key:
            return sendGesture(step);
        case HostStep::Kind::showPanel:
            return showPanel();
        case HostStep::Kind::closePanel:
            return closePanel();
        case HostStep::Kind::answerFileImporter:
        case HostStep::Kind::answerPhotoPicker:
            return answerPicker(step);
        case HostStep::Kind::selectTiles:
        case HostStep::Kind::openTile:
        case HostStep::Kind::tileMenu:
            return sendTileGesture(step);
        case HostStep::Kind::undo:
        case HostStep::Kind::redo:
            return undoOrRedo(step.kind == HostStep::Kind::undo);
    }
    return false;
}

void HostRun::syncWithService() {
    auto synced = std::make_shared<bool>(false);
    service_->sync([synced] { *synced = true; });
    platform::dispatch::runUntil([&] { return ended() || *synced; },
                                 std::chrono::duration_cast<std::chrono::milliseconds>(kPanelWait));
}

const platform::viewdeck::RenderedNode* HostRun::currentPanel() {
    // The panel the steps before this one led to has been sent by the time
    // the service has handled them.
    syncWithService();
    if (panelClosed_) {
        fail("the panel is closed");
        return nullptr;
    }
    if (!panel_) {
        platform::dispatch::runUntil([&] { return ended() || panel_.has_value(); },
                                     std::chrono::duration_cast<std::chrono::milliseconds>(kPanelWait));
    }
    if (!panel_) fail("the service has shown no panel");
    return panel_ ? &*panel_ : nullptr;
}

namespace {

// The first picker of the panel with an item showing `item`; walked with a
// stack, as the panel comes from the other process.
const platform::viewdeck::RenderedNode* pickerOffering(const platform::viewdeck::RenderedNode& root,
                                                       std::string_view item) {
    std::vector<std::pair<const platform::viewdeck::RenderedNode*, const platform::viewdeck::RenderedNode*>> pending{
        {&root, nullptr}};
    while (!pending.empty()) {
        const auto [node, picker] = pending.back();
        pending.pop_back();
        if (picker && node->text == item) return picker;
        const auto* inside = node->kind == "picker" ? node : picker;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            pending.emplace_back(&*child, inside);
        }
    }
    return nullptr;
}

}  // namespace

std::optional<platform::viewdeck::GestureMessage> HostRun::gestureFor(const HostStep& step,
                                                                     const platform::viewdeck::RenderedNode& panel) {
    using Gesture = platform::viewdeck::GestureMessage;
    Gesture gesture;
    if (step.kind == HostStep::Kind::key) {
        gesture.kind = Gesture::Kind::key;
        gesture.text = step.text;
        return gesture;
    }
    if (step.kind == HostStep::Kind::pick && step.text.empty()) {
        const platform::viewdeck::RenderedNode* picker = pickerOffering(panel, step.label);
        if (!picker) {
            fail(fmt::format("no menu of the panel offers \"{}\"", step.label));
            return std::nullopt;
        }
        gesture.kind = Gesture::Kind::pick;
        gesture.node = picker->id;
        gesture.text = step.label;
        return gesture;
    }
    const platform::viewdeck::RenderedNode* node = findNamedNode(panel, step);
    if (!node) {
        fail(fmt::format("no node of the panel is named \"{}\"", nodeNameText(step)));
        return std::nullopt;
    }
    // Only the buttons of the service's other windows come without a number.
    if (node->id == 0) {
        if (step.kind != HostStep::Kind::tap && step.kind != HostStep::Kind::press) {
            fail(fmt::format("\"{}\" is a button of a window beside the panel: tap it", nodeNameText(step)));
            return std::nullopt;
        }
        gesture.kind = Gesture::Kind::windowButton;
        gesture.text = node->text;
        return gesture;
    }
    gesture.node = node->id;
    gesture.text = step.text;
    switch (step.kind) {
        case HostStep::Kind::tap: gesture.kind = Gesture::Kind::tap; break;
        case HostStep::Kind::type: gesture.kind = Gesture::Kind::type; break;
        case HostStep::Kind::submit: gesture.kind = Gesture::Kind::submit; break;
        // A press and release in place is a drag that goes nowhere.
        case HostStep::Kind::press:
            gesture.kind = Gesture::Kind::drag;
            gesture.text.clear();
            break;
        default:
            // A picker chooses by what its option shows; a menu's item is tapped.
            if (node->kind == "picker") {
                gesture.kind = Gesture::Kind::pick;
                break;
            }
            const platform::viewdeck::RenderedNode* item = findOption(*node, step.text);
            if (!item) {
                fail(fmt::format("\"{}\" offers no \"{}\"", nodeNameText(step), step.text));
                return std::nullopt;
            }
            gesture.kind = Gesture::Kind::tap;
            gesture.node = item->id;
            gesture.text.clear();
            break;
    }
    return gesture;
}

bool HostRun::sendGesture(const HostStep& step) {
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    const std::optional<platform::viewdeck::GestureMessage> gesture = gestureFor(step, *panel);
    if (!gesture) return false;

    std::vector<std::string> shown;
    if (step.kind == HostStep::Kind::key) {
        const auto& keys = hostStepKeys();
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.second == step.text; });
        shown = {"key", std::string(key != keys.end() ? key->first : std::string_view(step.text))};
    } else {
        shown = {step.kind == HostStep::Kind::pick    ? "pick"
                 : step.kind == HostStep::Kind::press ? "press"
                                                      : platform::viewdeck::toString(gesture->kind),
                 CallLog::text(nodeNameText(step))};
        if (step.kind == HostStep::Kind::type || (step.kind == HostStep::Kind::pick && !step.text.empty())) {
            shown.push_back(CallLog::text(step.text));
        }
    }
    return sendAnswered(*gesture, std::move(shown), nodeNameText(step));
}

namespace {

// The first node of the panel that shows an attachment strip, walked with a stack.
const platform::viewdeck::RenderedNode* firstStrip(const platform::viewdeck::RenderedNode& root) {
    std::vector<const platform::viewdeck::RenderedNode*> pending{&root};
    while (!pending.empty()) {
        const auto* node = pending.back();
        pending.pop_back();
        if (node->kind == "platformView" && node->text.find(kStripShows) != std::string::npos) return node;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(&*child);
    }
    return nullptr;
}

}  // namespace

bool HostRun::sendTileGesture(const HostStep& step) {
    using Gesture = platform::viewdeck::GestureMessage;
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    platform::viewdeck::NodeId strip = step.nodeId;
    if (strip == 0) {
        const platform::viewdeck::RenderedNode* found = firstStrip(*panel);
        if (!found) return fail("the panel shows no attachments");
        strip = found->id;
    }
    Gesture gesture;
    gesture.node = strip;
    gesture.text = std::to_string(step.tiles.front());
    std::vector<std::string> shown;
    if (step.kind == HostStep::Kind::selectTiles) {
        gesture.kind = Gesture::Kind::clickItem;
        for (std::size_t i = 1; i < step.tiles.size(); ++i) gesture.values.push_back(std::to_string(step.tiles[i]));
        shown.push_back("select");
    } else if (step.kind == HostStep::Kind::openTile) {
        gesture.kind = Gesture::Kind::doubleClickItem;
        shown.push_back("open");
    } else {
        gesture.kind = Gesture::Kind::itemMenu;
        gesture.values = step.menuPath;
        shown.push_back("menu");
    }
    shown.push_back(fmt::format("#{}", strip));
    for (const std::int64_t tile : step.tiles) shown.push_back(std::to_string(tile));
    for (const std::string& entry : step.menuPath) shown.push_back(CallLog::text(entry));
    return sendAnswered(gesture, std::move(shown), fmt::format("tile {}", step.tiles.front()));
}

bool HostRun::undoOrRedo(bool undo) {
    // A person's undo in the text application, not one the service asked for.
    if (!(undo ? document_.undo() : document_.redo())) {
        return fail(undo ? "there is nothing to undo" : "there is nothing to redo");
    }
    log_.note(undo ? "undone" : "redone");
    host_->reportEditCounts();
    return true;
}

bool HostRun::sendAnswered(const platform::viewdeck::GestureMessage& gesture, std::vector<std::string> shown,
                           const std::string& name) {
    log_.sent("panel", shown);

    // The service answers every gesture; one it refuses fails the step. The
    // flag tells of an answer that will never come (the block was released).
    struct Released {
        std::shared_ptr<bool> flag = std::make_shared<bool>(false);
        ~Released() { *flag = true; }
    };
    auto refusal = std::make_shared<std::optional<std::optional<std::string>>>();
    auto released = std::make_shared<Released>();
    const std::shared_ptr<bool> releasedFlag = released->flag;
    const bool sent = service_->sendGesture(
        gesture, [refusal, released = std::move(released)](std::optional<std::string> reason) { *refusal = reason; });
    if (!sent) return fail("the gesture could not be sent");
    gestureSent_ = true;
    platform::dispatch::runUntil([&] { return ended() || refusal->has_value() || *releasedFlag; },
                                 std::chrono::duration_cast<std::chrono::milliseconds>(kPanelWait));
    if (!refusal->has_value()) return ended() || fail("the service did not answer the gesture");
    if (const std::optional<std::string>& reason = **refusal) {
        return fail(name.empty() ? fmt::format("the service refused the gesture: {}", *reason)
                                 : fmt::format("the service refused the gesture on \"{}\": {}", name, *reason));
    }
    return true;
}

bool HostRun::answerPicker(const HostStep& step) {
    using Gesture = platform::viewdeck::GestureMessage;
    const bool files = step.kind == HostStep::Kind::answerFileImporter;
    Gesture gesture;
    if (step.paths.empty()) {
        gesture.kind = files ? Gesture::Kind::cancelFileImporter : Gesture::Kind::cancelPhotoPicker;
    } else {
        gesture.kind = files ? Gesture::Kind::completeFileImporter : Gesture::Kind::completePhotoPicker;
        for (const std::string& given : step.paths) {
            // The service reads the files the user chose where they lie (a
            // photo is copied first); it never moves or changes them.
            std::error_code error;
            const std::filesystem::path path = std::filesystem::absolute(given, error);
            if (error || !std::filesystem::is_regular_file(path, error)) {
                return fail(fmt::format("\"{}\" is not a file", given));
            }
            gesture.values.push_back(path.string());
        }
    }
    // Only after the steps before have reached the service, so that the picker is open.
    syncWithService();
    std::vector<std::string> shown{platform::viewdeck::toString(gesture.kind)};
    for (const std::string& path : gesture.values) shown.push_back(CallLog::text(path));
    return sendAnswered(gesture, std::move(shown), {});
}

bool HostRun::showPanel() {
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    std::string tree = platform::viewdeck::renderTree(*panel, {.showIds = true});
    // The suggestions marked in the text show beside it, with what each would change.
    for (const HostDocument::OpenSuggestion& open : document_.openSuggestions()) {
        const std::string name = log_.suggestionId(open.uuid);
        const std::string number = name.substr(name.find('#') + 1);
        tree += fmt::format("marked {} {} \u2192 {} (accept {}, reject {})\n", name, CallLog::text(open.original),
                            CallLog::text(open.replacement), number, number);
    }
    std::printf("--- panel ---\n%s--- panel ---\n", tree.c_str());
    std::fflush(stdout);
    return true;
}

bool HostRun::closePanel() {
    if (panelClosed_) return fail("the panel is closed");
    // After the steps before have reached the service, as a person closes
    // what they see.
    syncWithService();
    platform::viewdeck::GestureMessage gesture;
    gesture.kind = platform::viewdeck::GestureMessage::Kind::closePanel;
    if (!sendAnswered(gesture, {"close"}, {})) return false;
    panelClosed_ = true;
    return true;
}

bool HostRun::sendHostCall(const HostStep& step) {
    const std::string_view selector = step.selector;
    auto suggestion = [&](const std::string& name) -> std::optional<platform::basalis::Uuid> {
        const auto uuid = log_.suggestionNumbered(std::stoll(name.substr(1)));
        if (!uuid) fail(fmt::format("no suggestion {} has been received", name));
        return uuid;
    };
    if (selector == kNotifyHostIsReady) {
        proxy_->notifyHostIsReady();
    } else if (selector == kInputWarningDidDismiss) {
        proxy_->inputWarningDidDismiss();
    } else if (selector == kHostDidAddRemoteView) {
        proxy_->hostDidAddRemoteView();
    } else if (selector == kPopoverDidDetach) {
        proxy_->popoverDidDetach();
    } else if (selector == kPopoverDidCloseTransiently) {
        proxy_->popoverDidCloseTransiently();
    } else if (selector == kSetRemainingUndoCount) {
        proxy_->setRemainingUndoCount(std::stoull(step.arguments[0]));
    } else if (selector == kSetRemainingRedoCount) {
        proxy_->setRemainingRedoCount(std::stoull(step.arguments[0]));
    } else if (selector == kProofreadingSessionWithUUIDUpdateState) {
        const auto uuid = suggestion(step.arguments[1]);
        if (!uuid) return false;
        const auto state = static_cast<PLTextSuggestionState>(std::stoi(step.arguments[0]));
        // Taken before the host applies the suggestion, which unmarks it.
        const auto session = document_.sessionOfSuggestion(*uuid);
        if (!session) return fail(fmt::format("suggestion {} is no longer marked", step.arguments[1]));
        // The host applies what it accepts before it tells the service.
        document_.setSuggestionState(*uuid, state);
        if (state == PLTextSuggestionState::accepted) host_->reportEditCounts();
        proxy_->proofreadingSessionWithUUID(*session, state, *uuid);
    } else if (selector == kProofreadingSessionWithUUIDShowDetails) {
        const auto uuid = suggestion(step.arguments[0]);
        if (!uuid) return false;
        const auto session = document_.sessionOfSuggestion(*uuid);
        if (!session) return fail(fmt::format("suggestion {} is no longer marked", step.arguments[0]));
        proxy_->proofreadingSessionWithUUID(*session, *uuid, MXRect{}, std::nullopt);
    } else if (selector == kTextSystemWillBeginEditingDuringSessionWithUUID) {
        proxy_->textSystemWillBeginEditingDuringSessionWithUUID(platform::basalis::Uuid());
    }
    return true;
}

void HostRun::startSync(ServiceSync& sync) {
    sync.answered = std::make_shared<bool>(false);
    sync.blocksAnsweredBefore = host_->blocksAnswered();
    service_->sync([this, answered = sync.answered] {
        *answered = true;
        lastActivity_ = std::chrono::steady_clock::now();
    });
}

bool HostRun::serviceSettled(ServiceSync& sync) {
    if (host_->blocksAnswered() != sync.blocksAnsweredBefore) startSync(sync);
    return *sync.answered && !host_->processing() && !host_->writingText();
}

void HostRun::waitIdle() {
    // First everything sent so far is handled, then the service stays quiet
    // long enough to have finished what runs on its timers; a service that
    // said it is processing, or that is still writing text into the
    // document, is not idle however quiet it is.
    ServiceSync sync;
    startSync(sync);
    platform::dispatch::runUntil(
        [&] {
            return ended() ||
                   (serviceSettled(sync) && std::chrono::steady_clock::now() - lastActivity_ >= kQuietPeriod);
        },
        std::chrono::duration_cast<std::chrono::milliseconds>(kLongestIdleWait));
}

bool HostRun::waitDone(std::chrono::seconds limit, bool untilStarted) {
    ServiceSync sync;
    startSync(sync);
    const bool finished = platform::dispatch::runUntil(
        [&] {
            if (ended()) return true;
            if (!serviceSettled(sync)) return false;
            // A tool that starts on its own is not done before its session has
            // begun; composition asks for its session on the prompt page and
            // begins it only once the person submits a prompt.
            if (options_.startsOnItsOwn() && host_->sessionStarting()) return false;
            if (untilStarted && !host_->sessionSeen()) return false;
            // A tool opened with a prompt runs it once its session has begun,
            // which can take a while after the panel shows and the service
            // falls quiet: it is not done before the service has said that
            // run is processing. Sessions that end first are done above.
            if (options_.prompt && !gestureSent_ && !host_->processingSeen()) return false;
            if (panel_ && platform::viewdeck::isAnimating(*panel_)) return false;
            return std::chrono::steady_clock::now() - lastActivity_ >= kQuietPeriod;
        },
        std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    if (finished) return true;
    return fail(fmt::format("the tool had not finished after {} seconds{}", limit.count(),
                            host_->processing()    ? " (the service is still processing)"
                            : host_->writingText() ? " (the service is still writing its text)"
                                                   : ""));
}

bool HostRun::waitPanel(const std::string& text, std::chrono::seconds limit) {
    syncWithService();
    const auto shows = [&] {
        return panel_ && platform::viewdeck::renderTree(*panel_).find(text) != std::string::npos;
    };
    if (platform::dispatch::runUntil([&] { return ended() || panelClosed_ || shows(); },
                                     std::chrono::duration_cast<std::chrono::milliseconds>(limit)) &&
        shows()) {
        return true;
    }
    return fail(fmt::format("the panel did not show \"{}\" within {} seconds", text, limit.count()));
}

void HostRun::runInteractive() {
    showPanel();
    for (;;) {
        std::fputs(kInteractivePrompt, stdout);
        std::fflush(stdout);
        platform::dispatch::runUntil([&] { return ended() || standardInputReadable(); },
                                     std::chrono::hours(24 * 365));
        if (ended()) {
            std::fputs("\n", stdout);
            return;
        }
        std::string line;
        if (!std::getline(std::cin, line)) return;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ++stepNumber_;
        stepLine_ = line;
        try {
            execute(parseHostStep(line));
        } catch (const std::invalid_argument& error) {
            fail(error.what());
            continue;
        }
        // What the step led to, once the service has settled.
        if (ended()) return;
        waitIdle();
        if (!panelClosed_) showPanel();
    }
}

}  // namespace penloom::host
