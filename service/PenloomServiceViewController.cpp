// The service controller's life: view loading with the host's client
// parameters, the launch notice, the mouse-down monitor and window drag, the
// host's calls applied to the models, and invalidation.
#include "service/PenloomServiceViewController.h"

#include <exception>

#include "panel/CommonUIManager.h"
#include "panel/EnvironmentValues.h"
#include "panel/PenloomView.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/panelo/Window.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/viewdeck/HostingView.h"
#include "service/ErrorPresentation.h"
#include "service/HostClientParameters.h"
#include "service/Loggers.h"
#include "service/PenloomAnalytics.h"
#include "service/ServiceErrorCode.h"
#include "service/Signposts.h"

namespace penloom {

namespace host = platform::penloom_host;
namespace panelo = platform::panelo;
namespace viewdeck = platform::viewdeck;
using platform::panespan::Interface;

namespace {

// Set by the first view loading that runs to its end: only the first
// controller of a process announces the launch to its host.
bool launchNoticeSent = false;

}  // namespace

// The model starts with the host not ready and no delegate. loadView supplies the delegate,
// process identifier, mode and reporters.
PenloomServiceViewController::PenloomServiceViewController()
    : HostForwarding(static_cast<const NSServiceViewController&>(*this)),
      HostCallHandling(static_cast<HostCallModels&>(*this), static_cast<HostForwarding&>(*this)),
      penloomModel(PenloomModel::make(false, {})) {}

// Passing nullopt removes any installed mouse-down monitor and leaves none.
PenloomServiceViewController::~PenloomServiceViewController() { setMouseDownEventMonitor(std::nullopt); }

bool PenloomServiceViewController::respondsToSelector(std::string_view selector) const {
    // A selector counts as handled when either the forwarding part or the host-call part answers
    // it.
    return HostForwarding::respondsToSelector(selector) || HostCallHandling::respondsToSelector(selector);
}

Interface PenloomServiceViewController::exportedInterface() const {
    return Interface::withProtocol("PLTextViewDelegate_Internal");
}

Interface PenloomServiceViewController::remoteViewControllerInterface() const {
    Interface interface = Interface::withProtocol("PLPenloomDelegate_Internal");
    // Allows the array and context classes for argument index 0 of the will-begin-session
    // selector.
    interface.setClasses({std::string(platform::panespan::kArrayClass), std::string(platform::panespan::kContextClass)},
                         host::kWillBeginPenloomSession, 0, true);
    return interface;
}

void PenloomServiceViewController::loadView() {
    // launchNoticeSent is process-wide and is set only at the end of a complete load. A load that
    // fails on its parameters leaves it false, so a later controller still sends the notice.
    if (!launchNoticeSent) notifyViewServiceWasLaunchedByThisDelegate();

    std::weak_ptr<PenloomServiceViewController> weakSelf = weak_from_this();
    // Records the latest left mouse-down for a later window drag. It returns the event unchanged
    // so normal dispatch continues, and captures weakly so the monitor does not keep the
    // controller alive.
    setMouseDownEventMonitor(panelo::EventMonitors::addLocalMonitor(
        panelo::eventMask(panelo::EventType::leftMouseDown), [weakSelf](const panelo::Event& event) {
            if (auto self = weakSelf.lock()) self->mostRecentLeftMouseDownEvent_ = event;
            return std::optional<panelo::Event>(event);
        }));

    HostClientParameters parameters;
    try {
        parameters = HostClientParameters::read(hostAppClientParameters());
    } catch (const InvalidClientParameters& problem) {
        // Without the tool and the editing flags there is nothing to serve:
        // the host ends this session; the process serves on.
        viewServiceLogger().error("Cannot serve the host: %{public}s", std::string(problem.what()));
        // Returning here leaves the models without delegate, process identifier, mode or
        // reporters, and leaves no view installed.
        endPenloomWithError(makePresentableError(
            std::make_exception_ptr(makeServiceError(ServiceErrorCode::internalFailure, problem.what()))));
        return;
    }

    const Mode mode = parameters.requestedMode();
    // A signpost begins only for modes that have a signpost name.
    if (const auto signpost = mode.signpostName()) beginSignpost(*signpost);
    // The user is about to choose a tool, or proofreading or a rewrite is about
    // to ask for text: warm the client up, waiting for nothing. The launch
    // notice has gone; the spell checker's load is the longest step before the
    // first suggestions, so it starts now, before the panel is built, and the
    // first request waits for it.
    if (mode.kind() == Mode::Case::index || mode.kind() == Mode::Case::proofread || mode.kind() == Mode::Case::rewrite) {
        // The completion is empty, so nothing waits on the prewarm result here.
        platform::dispatch::runInBackground([] { platform::rephraser::RephraserClient().requestPrewarming({}); },
                                            [] {});
    }

    // Each call makes a new reporter, so the four models hold separate instances that carry the
    // same identifier. The reference capture is used only within this function.
    const auto reporter = [&] { return std::make_shared<PenloomAnalytics>(parameters.analyticsUUID); };
    penloomModel->proofreadingModel->analyticsInstance.set(reporter());
    penloomModel->rewritingModel->analyticsInstance.set(reporter());
    penloomModel->compositionModel->analyticsInstance.set(reporter());
    penloomModel->compositionModel->attachmentManager->analyticsInstance.set(reporter());

    // Through the model's observer, this set hands the controller to all three tool models.
    // shared_from_this requires the controller to be owned by a shared_ptr.
    penloomModel->penloomDelegate.set(std::static_pointer_cast<host::PLPenloomDelegate_Internal>(shared_from_this()));
    penloomModel->auditedHostPID.set(platform::panespan::audit_token_to_pid(hostAppAuditToken()));
    // The delegate and process identifier are set before the mode, so the tool model already has
    // both when the mode reaches it.
    penloomModel->requestedMode.set(mode);

    RewritingModel& rewriting = *penloomModel->rewritingModel;
    rewriting.isForEditableContent.set(parameters.editable);
    rewriting.allowedResultOptions.set(parameters.allowedResultOptions);
    rewriting.wantsInlineEditing.set(parameters.wantsInlineEditing);
    rewriting.includesTextListMarkersInInlineResults.set(parameters.includesTextListMarkersInInlineResults);

    CompositionModel& composition = *penloomModel->compositionModel;
    composition.wantsInlineEditing.set(parameters.wantsInlineEditing);
    composition.isForEditableContent.set(parameters.editable);
    composition.allowedResultOptions.set(parameters.allowedResultOptions);
    composition.includesTextListMarkersInInlineResults.set(parameters.includesTextListMarkersInInlineResults);

    // When the host sends no actions, the rewriting model keeps whatever value it already had.
    if (parameters.supportedActions) rewriting.supportedActions.set(*parameters.supportedActions);

    auto commonUIManager = std::make_shared<CommonUIManager>();
    // The process identifier is read again from the host's audit token, the same source as the
    // model's.
    PenloomView root(penloomModel, parameters.editable, parameters.wantsInlineEditing,
                     parameters.allowedResultOptions, platform::panespan::audit_token_to_pid(hostAppAuditToken()));
    viewdeck::EnvironmentValues environment;
    environment.set<IsInViewServiceKey>(true);
    environment.setObject(std::move(commonUIManager));
    auto hostingView = viewdeck::HostingView::make(std::move(root), std::move(environment));
    // The same hosting view serves as both the remote view and this controller's view.
    setRemoteView(hostingView);
    setView(std::move(hostingView));

    // Set only after every step above has run.
    launchNoticeSent = true;
}

void PenloomServiceViewController::invalidate() {
    // The base class invalidates first, and then the model ends each tool session.
    NSServiceViewController::invalidate();
    penloomModel->invalidate();
}

void PenloomServiceViewController::popoverDetachReachedHost() {
    // A drag needs both a recorded mouse-down and a loaded view that is in a window. Without
    // either, nothing happens.
    if (!mostRecentLeftMouseDownEvent_ || !view_) return;
    if (auto window = view_->window()) window->performDrag(*mostRecentLeftMouseDownEvent_);
}

void PenloomServiceViewController::setMouseDownEventMonitor(std::optional<panelo::MonitorToken> token) {
    // The previous monitor is removed before the new token is stored, so at most one is ever
    // installed.
    if (mouseDownEventMonitor_) panelo::EventMonitors::removeMonitor(*mouseDownEventMonitor_);
    mouseDownEventMonitor_ = token;
}

void PenloomServiceViewController::setHostIsReady() { penloomModel->hostIsReady.set(true); }

void PenloomServiceViewController::notifyHostDidAddRemoteView() { penloomModel->notifyHostDidAddRemoteView(); }

void PenloomServiceViewController::dismissInputWarningOfCurrentToolModel() {
    // In index or composition mode there is no tool model, and nothing is dismissed.
    if (auto toolModel = penloomModel->currentToolModel()) toolModel->setIsShowingInputWarning(false);
}

void PenloomServiceViewController::setPopoverDetached() { penloomModel->isPopoverDetached.set(true); }

void PenloomServiceViewController::requestModeToTransitionTo() {
    // Every set hands the mode on to its tool model, even when it equals the current mode.
    penloomModel->requestedMode.set(penloomModel->modeToTransitionTo);
}

void PenloomServiceViewController::setRewritingUndoCount(std::uint64_t count) {
    penloomModel->rewritingModel->undoCount.set(count);
}

void PenloomServiceViewController::setRewritingRedoCount(std::uint64_t count) {
    penloomModel->rewritingModel->redoCount.set(count);
}

void PenloomServiceViewController::updateSuggestionState(host::PLTextSuggestionState state,
                                                         const platform::basalis::Uuid& suggestion) {
    penloomModel->proofreadingModel->updateState(state, suggestion);
}

void PenloomServiceViewController::selectNextSuggestion() { penloomModel->proofreadingModel->selectNextSuggestion(); }

}  // namespace penloom
