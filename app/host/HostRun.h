// One run of penloom-host: starts the service on the document with the
// client parameters, tells it the host is ready and has added its view, runs
// the steps (or reads them from the terminal), waits for the service to be
// idle, ends the session and prints the document and the edit counts. It
// keeps the latest panel the service sent, prints it when asked and sends
// gestures on its nodes, found by what they show.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/CallLog.h"
#include "app/host/DocumentHost.h"
#include "app/host/HostDocument.h"
#include "app/host/HostOptions.h"
#include "app/host/HostStep.h"
#include "platform/panespan/HostedService.h"
#include "platform/viewdeck/Snapshot.h"

namespace penloom::host {

class HostRun {
public:
    HostRun(HostOptions options, std::string servicePath);

    // The exit status: 0 when the session ended without error.
    int run();

private:
    struct StepFailure {
        std::size_t number = 0;  // 0: the run's own end
        std::string line;
        std::string reason;
    };

    bool execute(const HostStep& step);
    // Notes why the current step failed; the run then exits non-zero naming it.
    bool fail(std::string reason);
    bool sendHostCall(const HostStep& step);
    void waitIdle();
    // Waits until the tool has finished: the session ended, or the service
    // is not processing, no session is being started, the panel's text has
    // finished showing and the service has been quiet for a moment. With
    // `untilStarted`, a session must first have been asked for; a tool
    // opened with a prompt must first have said its run is processing,
    // until the person acts. Fails the step when `limit` passes first.
    bool waitDone(std::chrono::seconds limit, bool untilStarted = false);
    // Waits until the panel shows `text` somewhere in what the panel step prints.
    bool waitPanel(const std::string& text, std::chrono::seconds limit);
    // Waits until the service has handled everything sent so far, or briefly.
    void syncWithService();
    // The panel as it is now, waiting briefly for the first; null when none came.
    const platform::viewdeck::RenderedNode* currentPanel();
    bool sendGesture(const HostStep& step);
    // The gesture a step makes on the panel, or nothing when the step failed.
    std::optional<platform::viewdeck::GestureMessage> gestureFor(const HostStep& step,
                                                                 const platform::viewdeck::RenderedNode& panel);
    // Sends a gesture and waits for the service's answer; a refusal fails the step.
    bool sendAnswered(const platform::viewdeck::GestureMessage& gesture, std::vector<std::string> shown,
                      const std::string& name);
    // Answers the service's open file importer or photo picker with files of
    // this machine, or cancels it.
    bool answerPicker(const HostStep& step);
    // Clicks, double-clicks or chooses a context-menu entry of tiles of an
    // attachment strip of the panel.
    bool sendTileGesture(const HostStep& step);
    // The person undoes or redoes the host's last edit.
    bool undoOrRedo(bool undo);
    bool showPanel();
    bool closePanel();
    void runInteractive();
    bool ended() const;

    // A sync with the service, sent again whenever the host has answered
    // one of the service's blocks since: an answer can set the service going
    // again (the end of a placeholder asks it for the final text).
    struct ServiceSync {
        std::shared_ptr<bool> answered;
        std::size_t blocksAnsweredBefore = 0;
    };
    void startSync(ServiceSync& sync);
    // Whether the service has handled everything the host sent and says it
    // has nothing under way: it is not processing and is not writing text
    // into the document.
    bool serviceSettled(ServiceSync& sync);

    HostOptions options_;
    std::string servicePath_;
    CallLog log_;
    HostDocument document_;
    std::shared_ptr<DocumentHost> host_;
    std::shared_ptr<platform::panespan::HostedService> service_;
    std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> proxy_;
    std::optional<platform::viewdeck::RenderedNode> panel_;
    bool panelClosed_ = false;
    bool gestureSent_ = false;  // the person has acted on the panel
    bool connectionLost_ = false;
    std::vector<StepFailure> failures_;
    std::size_t stepNumber_ = 0;
    std::string stepLine_;
    std::chrono::steady_clock::time_point lastActivity_;
};

}  // namespace penloom::host
