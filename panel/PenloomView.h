// The root view of the service's panel. It shows nothing until the host is
// ready, then the page of the root model's requested mode: the start panel,
// the rewrite bar or response page, the proofreading bar, composition or
// Rejoinda. It is also the switchboard between tools: start-panel taps go
// through the host's transient popover close, free-form instructions start a
// rewrite at once, and a failed rewrite or proofreading request is offered to
// composition through a host alert. It tells the host when the service is
// ready and takes the keyboard focus once the host has added the remote view.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/HandoffState.h"
#include "service/HandoffSupport.h"
#include "service/Mode.h"
#include "service/PenloomModel.h"

namespace penloom {

struct PenloomView {
    PenloomView(std::shared_ptr<PenloomModel> penloomModel, bool isForEditableContent, bool wantsInlineEditing,
                platform::penloom_host::NSPenloomResultOptions allowedResultOptions, std::int32_t auditedHostPID)
        : penloomModel(std::move(penloomModel)),
          isForEditableContent(isForEditableContent),
          wantsInlineEditing(wantsInlineEditing),
          allowedResultOptions(allowedResultOptions),
          auditedHostPID(auditedHostPID) {}

    std::shared_ptr<PenloomModel> penloomModel;
    // Whether the fading platter is still wanted behind the panel.
    platform::viewdeck::State<bool> needsCommonUI{true};
    // The start panel's "Describe your change" text.
    platform::viewdeck::State<std::string> openEndedInstructions{};
    // Copies of the host's client parameters, made when the view was created.
    bool isForEditableContent;
    bool wantsInlineEditing;
    platform::penloom_host::NSPenloomResultOptions allowedResultOptions;
    std::int32_t auditedHostPID;
    // Keyboard focus of the panel's text entry.
    platform::viewdeck::FocusState isFocused{};
    // The panel appeared before the host added the remote view.
    platform::viewdeck::State<bool> isWaitingForFocusToBeReady{false};
    platform::viewdeck::State<double> initialHeightOfOpenEndedAdjustmentView{0};
    platform::viewdeck::State<double> heightOfProofreadRewriteButtons{0};

    // Minus half the panel's leading content inset, read once per process: the
    // shortcut list reaches that far past the panel inset.
    static double kShortcutsLeadingPadding();

    platform::viewdeck::Node body() const;

    // Asks the host to close its popover transiently and reopen it on `mode`;
    // the page changes only when the host reports that close.
    void requestMode(const Mode& mode) const;
    // Starts a free-form rewrite with the field's text at once; an empty field does nothing.
    void submitOpenEndedInstructions() const;
    void composeTapped() const;
    // Offers composition through a host alert when the tool's hand-off turns active.
    static void presentHandoffAlert(const std::shared_ptr<PenloomModel>& penloomModel,
                                    const std::shared_ptr<HandoffSupport>& toolModel, HandoffState oldState,
                                    HandoffState newState);
    // The alert's button: detaches and cancels the failed tool and opens
    // composition with its instructions.
    static void startHandoff(const std::shared_ptr<PenloomModel>& penloomModel,
                             const std::shared_ptr<HandoffSupport>& toolModel);

    void panelDidAppear() const;
    void hostDidAddRemoteViewChanged() const;
    static void panelDidDisappear(const std::shared_ptr<PenloomModel>& penloomModel);

private:
    platform::viewdeck::Node page() const;
    platform::viewdeck::Node rewritePage(const Mode::Rewrite& rewrite) const;
    // The page of Mode::index, with its shortcut list.
    platform::viewdeck::Node startPanel() const;
    platform::viewdeck::Node shortcutList(std::int64_t capabilities, const std::optional<std::string>& warning) const;
    static platform::viewdeck::Node sectionDivider(bool top, bool bottom);
};

}  // namespace penloom
