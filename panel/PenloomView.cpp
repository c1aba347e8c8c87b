// The root panel: readiness, page routing, tool switching, the hand-off alert
// and the panel's lifecycle.
#include "panel/PenloomView.h"

#include "compose/ui/CompositionView.h"
#include "panel/CommonUIBackground.h"
#include "panel/EnvironmentValues.h"
#include "panel/PanelMetrics.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Views.h"
#include "review/ModelResponseView.h"
#include "review/ProofreadingView.h"
#include "rejoinda/RejoindaView.h"
#include "review/RewritingView.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"
#include "service/Signposts.h"

namespace penloom {

namespace host = platform::penloom_host;
using namespace platform::viewdeck;

namespace {

// A mode without a signpost name starts none.
void beginSignpostOf(const Mode& mode) {
    if (const auto name = mode.signpostName()) beginSignpost(*name);
}

// Whether a rewrite of `type` is written into the host's text, by the host's
// flags as the panel was given them.
bool usesInlineEditing(RewriteType type, bool isForEditableContent, bool wantsInlineEditing,
                       host::NSPenloomResultOptions allowedResultOptions) {
    // Both host flags must be set. Then proofread, summary and key points never go inline; list
    // and table go inline only if the host accepts that result option; the other types always do.
    // For example, a list with only kTables allowed returns false and shows the response page.
    if (!wantsInlineEditing || !isForEditableContent) return false;
    switch (type) {
    case RewriteType::proofread:
    case RewriteType::summary:
    case RewriteType::keyPoints: return false;
    case RewriteType::list: return allowedResultOptions.contains(host::NSPenloomResultOptions::kLists);
    case RewriteType::table: return allowedResultOptions.contains(host::NSPenloomResultOptions::kTables);
    case RewriteType::magic:
    case RewriteType::concise:
    case RewriteType::friendly:
    case RewriteType::professional:
    case RewriteType::openEnded: return true;
    }
    // Reached only for a value outside the listed enumerators, which is treated as not inline.
    return false;
}

}  // namespace

double PenloomView::kShortcutsLeadingPadding() {
    // Taken once from shared(): an inset of 16 gives -8, and 11 gives -5.5.
    static const double padding = -PanelMetrics::shared().contentInsets.leading / 2;
    return padding;
}

Node PenloomView::body() const {
    // A local copy of the pointer, so the closures below can capture the model itself.
    const std::shared_ptr<PenloomModel> model = penloomModel;
    // The appear, change and disappear handlers are attached only to the ready panel, so none of
    // them run while this empty view shows.
    if (!model->hostIsReady.get()) return EmptyView();

    Node content = page();
    // Pages that navigate through this key set requestedMode directly. The page switches at once,
    // without the host popover round trip that requestMode makes.
    content.environment<NavigationDestinationKey>([model](const Mode& mode) { model->requestedMode.set(mode); });
    // The background sits under the page and gets the current mode plus a binding through which it
    // can write needsCommonUI.
    Node panel = ZStack({CommonUIBackground{model->requestedMode.get(), needsCommonUI.binding()}, std::move(content)},
                        Alignment::center());
    panel.onAppear([this] { panelDidAppear(); })
        .onChange(model->hostDidAddRemoteView.get(), [this](bool, bool) { hostDidAddRemoteViewChanged(); })
        // The model, not this view value, is kept: the panel may go with its view.
        .onDisappear([model] { panelDidDisappear(model); });
    return panel;
}

Node PenloomView::page() const {
    // Read on each body evaluation, so setting requestedMode rebuilds the panel on the new page.
    const Mode mode = penloomModel->requestedMode.get();
    switch (mode.kind()) {
    case Mode::Case::rewrite: {
        Node page = rewritePage(*mode.asRewrite());
        // The hand-off watcher wraps whichever of the two rewrite variants rewritePage returned.
        page.onChange(penloomModel->rewritingModel->handoffState.get(),
                      [model = penloomModel](HandoffState oldState, HandoffState newState) {
                          presentHandoffAlert(model, model->rewritingModel, oldState, newState);
                      });
        // Each mode has its own id, so a mode switch replaces the page and its state instead of
        // reusing it.
        page.id("rewrite");
        return page;
    }
    case Mode::Case::index: {
        Node page = startPanel();
        page.id("index");
        return page;
    }
    case Mode::Case::proofread: {
        // A new evaluation controller is made each time this page is built.
        Node page = ProofreadingView(penloomModel->proofreadingModel,
                                     std::make_shared<platform::reportdesk::RDKEvaluationController>(), false);
        // Takes its ideal height while its width follows the panel.
        page.fixedSize(false, true)
            .onChange(penloomModel->proofreadingModel->handoffState.get(),
                      [model = penloomModel](HandoffState oldState, HandoffState newState) {
                          presentHandoffAlert(model, model->proofreadingModel, oldState, newState);
                      })
            .id("proofread");
        return page;
    }
    case Mode::Case::rejoinda: {
        Node page = RejoindaView(penloomModel->penloomDelegate.get(), auditedHostPID);
        page.fixedSize(false, true).id("rejoinda");
        return page;
    }
    case Mode::Case::compose: {
        Node page = CompositionView{.mode = *mode.asCompose(),
                                    .delegate = penloomModel->penloomDelegate.get(),
                                    .isFocused = isFocused.binding()};
        // The whole composition page is disabled while the network is unavailable.
        page.environmentObject(penloomModel)
            .environmentObject(penloomModel->compositionModel)
            .disabled(!penloomModel->networkAvailable.get())
            .id("compose");
        return page;
    }
    }
    // Reached only for a kind outside the cases above.
    return EmptyView();
}

Node PenloomView::rewritePage(const Mode::Rewrite& rewrite) const {
    // With inline editing the compact RewritingView bar shows. Otherwise, including every rewrite
    // for non-editable content, the full ModelResponseView shows.
    if (usesInlineEditing(rewrite.type, isForEditableContent, wantsInlineEditing, allowedResultOptions)) {
        Node bar = RewritingView(penloomModel->rewritingModel);
        bar.environmentObject(penloomModel).fixedSize(false, true);
        return bar;
    }
    return ModelResponseView(penloomModel->rewritingModel,
                             std::make_shared<platform::reportdesk::RDKEvaluationController>());
}

void PenloomView::requestMode(const Mode& mode) const {
    beginSignpostOf(mode);
    // The target is stored before the host is called. With no delegate, or one that lacks the
    // selector, only this stored mode and the signpost change.
    penloomModel->modeToTransitionTo = mode;
    const auto delegate = penloomModel->penloomDelegate.get().lock();
    if (delegate && delegate->respondsToSelector(host::kClosePopoverTransientlyToShowTool)) {
        delegate->closePopoverTransientlyToShowTool(mode.requestedTool());
    }
}

void PenloomView::submitOpenEndedInstructions() const {
    const std::string instructions = openEndedInstructions.get();
    // Only a truly empty string is refused; whitespace alone is submitted.
    if (instructions.empty()) return;
    const Mode mode = Mode::rewrite(RewriteType::openEnded, instructions);
    beginSignpostOf(mode);
    penloomModel->requestedMode.set(mode);
    openEndedInstructions.set("");
}

void PenloomView::composeTapped() const {
    const std::shared_ptr<CompositionModel>& composition = penloomModel->compositionModel;
    // Composition opens with no attachments left from before.
    composition->attachmentManager->removeAllAttachments();
    if (const auto analytics = composition->analyticsInstance.get()) analytics->reportButtonTapped("ComposeEntry");
    // Opens the composition index with no prompt and false, going through the host's transient
    // close like the other tools.
    requestMode(Mode::compose(CompositionMode::index(std::nullopt, false)));
}

void PenloomView::presentHandoffAlert(const std::shared_ptr<PenloomModel>& penloomModel,
                                      const std::shared_ptr<HandoffSupport>& toolModel, HandoffState oldState,
                                      HandoffState newState) {
    // Goes on only when the old state is not active and the new one is not inactive. For example,
    // inactive to active shows the alert, while active to active, or any change to inactive, does
    // not.
    if (oldState == HandoffState::active || newState == HandoffState::inactive) return;
    const std::string provider = partnerLLMDisplayName();
    std::string title = platform::basalis::localizedFormat("Compose with %@", provider);
    std::string message = platform::basalis::localizedFormat("Penloom would like to compose using %@.", provider);
    std::string buttonTitle = platform::basalis::localizedFormat("Use %@", provider);

    const auto delegate = toolModel->penloomDelegate.lock();
    // With no delegate able to show alerts, the offer is dropped and the tool keeps its state.
    if (!delegate || !delegate->respondsToSelector(host::kShowAlertWithTitle)) return;
    // The host may hold the action past the panel's life: it keeps the models weakly.
    delegate->showAlertWithTitle(std::move(title), std::move(message), std::move(buttonTitle),
                                 [weakModel = std::weak_ptr<PenloomModel>(penloomModel),
                                  weakTool = std::weak_ptr<HandoffSupport>(toolModel)] {
                                     const auto model = weakModel.lock();
                                     const auto tool = weakTool.lock();
                                     // If either model is gone by the time the button is tapped,
                                     // nothing happens.
                                     if (model && tool) startHandoff(model, tool);
                                 });
}

void PenloomView::startHandoff(const std::shared_ptr<PenloomModel>& penloomModel,
                               const std::shared_ptr<HandoffSupport>& toolModel) {
    // The tool loses its delegate before it is cancelled, and composition is set up only after
    // that.
    toolModel->penloomDelegate.reset();
    toolModel->cancelForHandoff();
    const std::shared_ptr<CompositionModel>& composition = penloomModel->compositionModel;
    if (const auto analytics = composition->analyticsInstance.get()) analytics->reportHandoffStarted();
    composition->attachmentManager->removeAllAttachments();
    composition->isHandoff.set(true);
    // Must come before the next line; reading requestedMode afterwards would record the compose
    // mode instead of the failed tool's.
    composition->handoffOriginatorMode.set(penloomModel->requestedMode.get());
    // Sets the mode directly, so the page switches at once with no host close. It passes the
    // tool's prompt and true where composeTapped passes none and false.
    penloomModel->requestedMode.set(Mode::compose(CompositionMode::index(toolModel->handoffPrompt(), true)));
}

void PenloomView::panelDidAppear() const {
    const bool hostDidAddRemoteView = penloomModel->hostDidAddRemoteView.get();
    viewServiceLogger().debug("hostDidAddRemoteView: %{bool}d", hostDidAddRemoteView);
    // If the host has already added the remote view, focus now; otherwise set the flag and leave
    // the focus to hostDidAddRemoteViewChanged.
    if (hostDidAddRemoteView) {
        isFocused.set(true);
    } else {
        viewServiceLogger().debug(
            "host hasn't yet added remote view; waiting for it to be added before focusing on Penloom panel");
        isWaitingForFocusToBeReady.set(true);
    }
    const auto delegate = penloomModel->penloomDelegate.get().lock();
    // Sent on both paths, whether or not focus was taken yet.
    if (delegate && delegate->respondsToSelector(host::kNotifyServiceIsReady)) delegate->notifyServiceIsReady();
}

void PenloomView::hostDidAddRemoteViewChanged() const {
    // Acts only when a wait is pending and the host now reports the view added; a change to false,
    // or any change with no pending wait, does nothing.
    if (!isWaitingForFocusToBeReady.get() || !penloomModel->hostDidAddRemoteView.get()) return;
    viewServiceLogger().debug("host added remote view; focusing on Penloom panel");
    isFocused.set(true);
    // Clearing the flag makes later changes do nothing.
    isWaitingForFocusToBeReady.set(false);
}

void PenloomView::panelDidDisappear(const std::shared_ptr<PenloomModel>& penloomModel) {
    // Static and given the model, so it can run after the view value is gone. Attachments are
    // cleared here as well as on compose entry and at hand-off.
    penloomModel->compositionModel->attachmentManager->removeAllAttachments();
}

}  // namespace penloom
