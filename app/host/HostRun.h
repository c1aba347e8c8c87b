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
    bool execute(const HostStep& step);
    bool sendHostCall(const HostStep& step);
    void waitIdle();
    // Waits until the service has handled everything sent so far, or briefly.
    void syncWithService();
    // The panel as it is now, waiting briefly for the first; null when none came.
    const platform::viewdeck::RenderedNode* currentPanel();
    bool sendGesture(const HostStep& step);
    // Answers the service's open file importer or photo picker with files of
    // this machine, or cancels it.
    bool answerPicker(const HostStep& step);
    // A menu item chosen by its text, or a drawn control pressed and released.
    bool pickOrPress(const HostStep& step);
    bool showPanel();
    // Returns whether every step succeeded.
    bool runInteractive();
    bool ended() const;

    HostOptions options_;
    std::string servicePath_;
    CallLog log_;
    HostDocument document_;
    std::shared_ptr<DocumentHost> host_;
    std::shared_ptr<platform::panespan::HostedService> service_;
    std::shared_ptr<platform::penloom_host::PLTextViewDelegate_Internal> proxy_;
    std::optional<platform::viewdeck::RenderedNode> panel_;
    bool connectionLost_ = false;
    std::chrono::steady_clock::time_point lastActivity_;
};

}  // namespace penloom::host
