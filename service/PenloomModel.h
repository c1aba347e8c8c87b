// The root model of the panel. It owns the three tool models the panel can
// show, holds the tool shown now and the one waiting for the host's transient
// popover close, the host's readiness flags, the host delegate and host
// process (handed on to the tool models), whether the popover is detached,
// the generative-model availability (read once) and the network availability
// (kept current by a path monitor). From the last two it derives which tools
// are enabled and the warning shown under the start panel. Main-thread
// confined; only the path monitor's queue is another context, and its handler
// only schedules a main-thread update.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "compose/engine/CompositionModel.h"
#include "platform/changewatch/Observed.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/SerialQueue.h"
#include "platform/linkwatch/LWPathMonitor.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "review/ProofreadingModel.h"
#include "review/RewritingModel.h"
#include "service/Mode.h"
#include "service/ToolModel.h"

namespace penloom {

class PenloomModel : public std::enable_shared_from_this<PenloomModel> {
public:
    using Delegate = platform::penloom_host::PLPenloomDelegate_Internal;

    // Capability bits: tools that run on the device, tools that need the network.
    static constexpr std::int64_t kOnDeviceCapability = 1;
    static constexpr std::int64_t kNetworkCapability = 2;

    // The controller makes its model with the host not ready and no delegate;
    // only the rewriting model receives `penloomDelegate` here.
    static std::shared_ptr<PenloomModel> make(bool hostIsReady, std::weak_ptr<Delegate> penloomDelegate);

    PenloomModel(const PenloomModel&) = delete;
    PenloomModel& operator=(const PenloomModel&) = delete;

    const std::shared_ptr<ProofreadingModel> proofreadingModel;
    const std::shared_ptr<CompositionModel> compositionModel;
    // Starts with the general rewrite and the delegate passed to make().
    const std::shared_ptr<RewritingModel> rewritingModel;
    // The generative-model availability, read once when the model was made.
    const platform::cognigate::Availability kvtAvailability;
    platform::changewatch::Observed<bool> isValid{true};
    // The tool the panel shows. Every set, changed or not, hands a rewrite or
    // proofread mode to its tool model.
    platform::changewatch::Observed<Mode> requestedMode;
    // The tool waiting for the host's transient close; written by the panel.
    Mode modeToTransitionTo;
    // Every set hands the delegate to the three tool models.
    platform::changewatch::Observed<std::weak_ptr<Delegate>> penloomDelegate;
    platform::changewatch::Observed<bool> hostIsReady{false};
    platform::changewatch::Observed<bool> hostDidAddRemoteView{false};
    // Every set hands the process identifier to the three tool models.
    platform::changewatch::Observed<std::optional<std::int32_t>> auditedHostPID;
    platform::changewatch::Observed<bool> isPopoverDetached{false};
    platform::changewatch::Observed<bool> networkAvailable{true};

    // Which tools are enabled (kOnDeviceCapability | kNetworkCapability).
    std::int64_t capabilities() const;
    // Why not every tool can be used, for the start panel; none when all can.
    std::optional<std::string> availabilityWarningText() const;
    // The tool model whose input warning the host may dismiss: the rewriting
    // model in a rewrite mode, the proofreading model when proofreading.
    std::shared_ptr<ToolModel> currentToolModel() const;

    void notifyHostDidAddRemoteView();
    // Marks the model invalid and ends each tool's session without an answer.
    void invalidate();

private:
    PenloomModel(bool hostIsReady, std::weak_ptr<Delegate> penloomDelegate);
    void startNetworkMonitor();

    platform::linkwatch::LWPathMonitor networkMonitor_;
    platform::dispatch::SerialQueue networkQueue_{"Network Availability Queue"};
};

}  // namespace penloom
