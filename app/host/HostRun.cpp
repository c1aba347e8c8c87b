// One run of penloom-host.
#include "app/host/HostRun.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <fmt/core.h>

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
constexpr auto kLongestIdleWait = std::chrono::seconds(60);
// How long a panel step waits for the service's first panel or for its answer to a sync.
constexpr auto kPanelWait = std::chrono::seconds(10);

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

    bool stepsSucceeded = true;
    if (options_.interactive) {
        stepsSucceeded = runInteractive();
    } else {
        for (const std::string& line : options_.steps) {
            platform::dispatch::runUntilIdle();
            if (ended()) break;
            try {
                if (!execute(parseHostStep(line))) stepsSucceeded = false;
            } catch (const std::invalid_argument& error) {
                log_.note(error.what());
                stepsSucceeded = false;
            }
        }
    }
    if (!ended()) waitIdle();

    // The service's end of the session, or the host's own once its steps are done.
    const bool endedByService = host_->sessionEnded();
    const bool lostUnexpectedly = connectionLost_ && !endedByService;
    service_->invalidate();
    platform::dispatch::runUntilIdle();
    const std::optional<int> status = service_->waitForExit();

    std::printf("--- document ---\n%s\n--- edits ---\nundo %zu\nredo %zu\n", document_.text().plainString().c_str(),
                document_.undoCount(), document_.redoCount());
    std::fflush(stdout);

    if (lostUnexpectedly) {
        std::fprintf(stderr, "penloom-host: the service closed the connection before the session ended\n");
        return 1;
    }
    if (status && *status != 0) {
        std::fprintf(stderr, "penloom-host: the service exited with status %d\n", *status);
        return 1;
    }
    if (host_->endError()) return 1;
    return stepsSucceeded ? 0 : 1;
}

bool HostRun::execute(const HostStep& step) {
    switch (step.kind) {
        case HostStep::Kind::waitIdle:
            waitIdle();
            return true;
        case HostStep::Kind::pressAlertButton: {
            auto& alert = host_->alert();
            if (!alert || alert->buttonTitle != step.buttonTitle) {
                log_.note(fmt::format("no alert with the button \"{}\" is shown", step.buttonTitle));
                return false;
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
        case HostStep::Kind::key:
            return sendGesture(step);
        case HostStep::Kind::pick:
            // "pick LABEL OPTION" names the pop-up; "pick ITEM" the item alone.
            return step.text.empty() ? pickOrPress(step) : sendGesture(step);
        case HostStep::Kind::press:
            return pickOrPress(step);
        case HostStep::Kind::showPanel:
            return showPanel();
        case HostStep::Kind::answerFileImporter:
        case HostStep::Kind::answerPhotoPicker:
            return answerPicker(step);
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
    if (!panel_) {
        platform::dispatch::runUntil([&] { return ended() || panel_.has_value(); },
                                     std::chrono::duration_cast<std::chrono::milliseconds>(kPanelWait));
    }
    if (!panel_) log_.note("the service has shown no panel");
    return panel_ ? &*panel_ : nullptr;
}

bool HostRun::sendGesture(const HostStep& step) {
    using Gesture = platform::viewdeck::GestureMessage;
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    Gesture gesture;
    std::vector<std::string> shown;
    if (step.kind == HostStep::Kind::key) {
        gesture.kind = Gesture::Kind::key;
        gesture.text = step.text;
        const auto& keys = hostStepKeys();
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.second == step.text; });
        shown = {"key", std::string(key != keys.end() ? key->first : std::string_view(step.text))};
    } else {
        const platform::viewdeck::RenderedNode* node = platform::viewdeck::findRendered(*panel, step.label);
        if (!node) {
            log_.note(fmt::format("no node of the panel shows \"{}\"", step.label));
            return false;
        }
        gesture.node = node->id;
        gesture.kind = step.kind == HostStep::Kind::tap    ? Gesture::Kind::tap
                       : step.kind == HostStep::Kind::type ? Gesture::Kind::type
                       : step.kind == HostStep::Kind::pick ? Gesture::Kind::pick
                                                           : Gesture::Kind::submit;
        gesture.text = step.text;
        shown = {platform::viewdeck::toString(gesture.kind), CallLog::text(step.label)};
        if (gesture.kind == Gesture::Kind::type || gesture.kind == Gesture::Kind::pick) {
            shown.push_back(CallLog::text(step.text));
        }
    }
    log_.sent("panel", shown);
    if (!service_->sendGesture(gesture)) {
        log_.note("the gesture could not be sent");
        return false;
    }
    return true;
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

bool HostRun::pickOrPress(const HostStep& step) {
    using Gesture = platform::viewdeck::GestureMessage;
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    const bool picking = step.kind == HostStep::Kind::pick;
    const platform::viewdeck::RenderedNode* node =
        picking ? pickerOffering(*panel, step.label) : platform::viewdeck::findRendered(*panel, step.label);
    if (!node) {
        log_.note(picking ? fmt::format("no menu of the panel offers \"{}\"", step.label)
                          : fmt::format("no node of the panel shows \"{}\"", step.label));
        return false;
    }
    Gesture gesture;
    // A press and release in place is a drag that goes nowhere.
    gesture.kind = picking ? Gesture::Kind::pick : Gesture::Kind::drag;
    gesture.node = node->id;
    if (picking) gesture.text = step.label;
    log_.sent("panel", {picking ? "pick" : "press", CallLog::text(step.label)});
    if (!service_->sendGesture(gesture)) {
        log_.note("the gesture could not be sent");
        return false;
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
                log_.note(fmt::format("\"{}\" is not a file", given));
                return false;
            }
            gesture.values.push_back(path.string());
        }
    }
    // Only after the steps before have reached the service, so that the picker is open.
    syncWithService();
    std::vector<std::string> shown{platform::viewdeck::toString(gesture.kind)};
    for (const std::string& path : gesture.values) shown.push_back(CallLog::text(path));
    log_.sent("panel", shown);
    if (!service_->sendGesture(gesture)) {
        log_.note("the gesture could not be sent");
        return false;
    }
    return true;
}

bool HostRun::showPanel() {
    const platform::viewdeck::RenderedNode* panel = currentPanel();
    if (!panel) return false;
    std::printf("--- panel ---\n%s--- panel ---\n", platform::viewdeck::renderTree(*panel).c_str());
    std::fflush(stdout);
    return true;
}

bool HostRun::sendHostCall(const HostStep& step) {
    const std::string_view selector = step.selector;
    auto suggestion = [&](const std::string& name) -> std::optional<platform::basalis::Uuid> {
        const auto uuid = log_.suggestionNumbered(std::stoll(name.substr(1)));
        if (!uuid) log_.note(fmt::format("no suggestion {} has been received", name));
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
        // The host applies what it accepts before it tells the service.
        document_.setSuggestionState(*uuid, state);
        if (state == PLTextSuggestionState::accepted) host_->reportEditCounts();
        proxy_->proofreadingSessionWithUUID(document_.sessionOfSuggestion(*uuid).value_or(platform::basalis::Uuid()),
                                            state, *uuid);
    } else if (selector == kProofreadingSessionWithUUIDShowDetails) {
        const auto uuid = suggestion(step.arguments[0]);
        if (!uuid) return false;
        proxy_->proofreadingSessionWithUUID(document_.sessionOfSuggestion(*uuid).value_or(platform::basalis::Uuid()),
                                            *uuid, MXRect{}, std::nullopt);
    } else if (selector == kTextSystemWillBeginEditingDuringSessionWithUUID) {
        proxy_->textSystemWillBeginEditingDuringSessionWithUUID(platform::basalis::Uuid());
    }
    return true;
}

void HostRun::waitIdle() {
    // First everything sent so far is handled, then the service stays quiet
    // long enough to have finished what runs on its timers; a service that
    // said it is processing is not idle however quiet it is.
    auto synced = std::make_shared<bool>(false);
    service_->sync([this, synced] {
        *synced = true;
        lastActivity_ = std::chrono::steady_clock::now();
    });
    platform::dispatch::runUntil(
        [&] {
            return ended() || (*synced && !host_->serviceIsProcessing() &&
                               std::chrono::steady_clock::now() - lastActivity_ >= kQuietPeriod);
        },
        std::chrono::duration_cast<std::chrono::milliseconds>(kLongestIdleWait));
}

bool HostRun::runInteractive() {
    bool succeeded = true;
    showPanel();
    for (;;) {
        platform::dispatch::runUntil([&] { return ended() || standardInputReadable(); },
                                     std::chrono::hours(24 * 365));
        if (ended()) return succeeded;
        std::string line;
        if (!std::getline(std::cin, line)) return succeeded;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            if (!execute(parseHostStep(line))) succeeded = false;
        } catch (const std::invalid_argument& error) {
            log_.note(error.what());
            succeeded = false;
            continue;
        }
        // What the step led to, once the service has settled.
        if (ended()) return succeeded;
        waitIdle();
        showPanel();
    }
}

}  // namespace penloom::host
