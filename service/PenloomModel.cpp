// The root model: tool ownership, the hand-on of mode, delegate and host
// process, and the capabilities and warning derived from availability.
#include "service/PenloomModel.h"

#include <variant>

#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/MainLoop.h"
#include "service/Loggers.h"

namespace penloom {

namespace cognigate = platform::cognigate;
namespace linkwatch = platform::linkwatch;
using platform::basalis::localized;

namespace {

// Shown when availability reports unavailable, when a restriction lists more than one reason, and
// for any single reason that has no text of its own.
constexpr std::string_view kGenericUnavailableMessage =
    "Certain capabilities are unavailable at this time. Try again later.";
// Used only when the network is down and availability produced no message of its own.
constexpr std::string_view kConnectToInternetMessage = "To use all Penloom capabilities, connect to the internet.";

// Maps one restriction reason to its localized text. Both asset-not-ready reasons share the
// download text, and every reason not listed falls back to the generic message.
std::string restrictionMessage(cognigate::RestrictionReason reason) {
    switch (reason) {
    case cognigate::RestrictionReason::assetIsNotReady:
    case cognigate::RestrictionReason::ruvoAssetIsNotReady:
        return localized("Once support is downloaded, [device] will be able to use all Penloom capabilities.");
    case cognigate::RestrictionReason::shortOfStorage:
        return localized("To download support for Penloom, free up storage on your [device] in Settings.");
    default:
        return localized(kGenericUnavailableMessage);
    }
}

// The message the availability alone calls for.
std::optional<std::string> availabilityMessage(const cognigate::Availability& availability) {
    // Unavailable is not expected here. It is logged as an error and still gets the generic text
    // rather than no warning.
    if (const auto* info = std::get_if<cognigate::UnavailabilityInfo>(&availability)) {
        defaultLogger().error("Got unavailable unexpectedly. [%s]", info->description());
        return localized(kGenericUnavailableMessage);
    }
    // Any alternative other than restricted or unavailable, such as available or unknown, gives no
    // message.
    const auto* info = std::get_if<cognigate::RestrictionInfo>(&availability);
    if (!info) return std::nullopt;
    defaultLogger().notice("Restricted info: [%s]", info->description());
    // Lack of storage is the one reason the user can act on, so it wins.
    if (info->reasons.contains(cognigate::RestrictionReason::shortOfStorage)) {
        return restrictionMessage(cognigate::RestrictionReason::shortOfStorage);
    }
    // A restriction with no reasons gives no warning.
    if (info->reasons.empty()) return std::nullopt;
    // Examples: {assetIsNotReady} gives the download text; {shortOfStorage, assetIsNotReady} has
    // already returned the storage text above; {assetIsNotReady, ruvoAssetIsNotReady} reaches the
    // generic message.
    if (info->reasons.size() == 1) return restrictionMessage(*info->reasons.begin());
    defaultLogger().error("Got more than one reasons, falling back to generic message. [%s]", info->description());
    return localized(kGenericUnavailableMessage);
}

// Asks for this product with any language. The constructor calls it once, and the result is never
// refreshed.
cognigate::Availability readAvailability() {
    const cognigate::CognigateAvailability::Parameters parameters{{std::string(productIdentifier)},
                                                                 cognigate::LanguageOption::any()};
    return cognigate::CognigateAvailability::current(parameters).availability;
}

}  // namespace

// The constructor is private, so the model is always owned by a shared_ptr. startNetworkMonitor
// depends on this, because weak_from_this is empty without shared ownership.
std::shared_ptr<PenloomModel> PenloomModel::make(bool hostIsReady, std::weak_ptr<Delegate> penloomDelegate) {
    std::shared_ptr<PenloomModel> model(new PenloomModel(hostIsReady, std::move(penloomDelegate)));
    // The monitor runs on the thread pool: start both on a later turn of the
    // main loop, after the host has had its launch notice.
    platform::dispatch::async([weakModel = std::weak_ptr<PenloomModel>(model)] {
        // If the model was released before this turn of the loop ran, the monitor is never
        // started.
        if (auto started = weakModel.lock()) started->startNetworkMonitor();
    });
    return model;
}

// The rewriting model receives the delegate in the initializer list, which runs before the body
// moves `delegate` into penloomDelegate. The order matters: after the move, `delegate` would be
// empty.
PenloomModel::PenloomModel(bool hostIsReady, std::weak_ptr<Delegate> delegate)
    : proofreadingModel(std::make_shared<ProofreadingModel>()),
      compositionModel(std::make_shared<CompositionModel>()),
      rewritingModel(std::make_shared<RewritingModel>(Mode::rewrite(RewriteType::magic), delegate)),
      kvtAvailability(readAvailability()),
      requestedMode(Mode::index()),
      modeToTransitionTo(Mode::index()) {
    // Stored before the observers exist: only the rewriting model has the
    // delegate until the controller sets it again.
    this->hostIsReady.set(hostIsReady);
    // No observers exist yet, so this set does not reach the proofreading or composition models.
    penloomDelegate.set(std::move(delegate));

    // Index and other modes are not handed on, and the composition model never gets a mode from
    // here.
    requestedMode.onEverySet([this](const Mode&, const Mode& mode) {
        if (mode.asRewrite()) {
            rewritingModel->mode.set(mode);
        } else if (mode.kind() == Mode::Case::proofread) {
            proofreadingModel->mode.set(mode);
        }
    });
    // Proofreading and rewriting take the delegate as a plain field, while the composition model's
    // delegate is itself observed.
    penloomDelegate.onEverySet([this](const std::weak_ptr<Delegate>&, const std::weak_ptr<Delegate>& newDelegate) {
        proofreadingModel->penloomDelegate = newDelegate;
        rewritingModel->penloomDelegate = newDelegate;
        compositionModel->delegate.set(newDelegate);
    });
    auditedHostPID.onEverySet([this](const std::optional<std::int32_t>&, const std::optional<std::int32_t>& pid) {
        proofreadingModel->auditedHostPID.set(pid);
        rewritingModel->auditedHostPID.set(pid);
        compositionModel->auditedHostPID.set(pid);
    });
}

void PenloomModel::startNetworkMonitor() {
    std::weak_ptr<PenloomModel> weakModel = weak_from_this();
    // The handler runs on networkQueue_ and only hops to the main loop. It captures the model
    // weakly, so the monitor does not keep the model alive.
    networkMonitor_.setPathUpdateHandler([weakModel](const linkwatch::LWPath& path) {
        // Any status other than satisfied counts as no network.
        const bool satisfied = path.status == linkwatch::LWPathStatus::satisfied;
        platform::dispatch::async([weakModel, satisfied] {
            if (auto model = weakModel.lock()) model->networkAvailable.set(satisfied);
        });
    });
    networkMonitor_.start(networkQueue_);
}

// Starts from both bits (3). Restricted or unavailable clears everything to 0. Unknown is only
// logged and keeps 3. Going offline then masks the result to the on-device bit: available and
// offline gives 3 & 1 = 1, restricted and offline stays 0.
std::int64_t PenloomModel::capabilities() const {
    std::int64_t value = kOnDeviceCapability | kNetworkCapability;
    if (const auto* info = std::get_if<cognigate::RestrictionInfo>(&kvtAvailability)) {
        defaultLogger().info("kvtAvailability returned restricted: [%s]", info->description());
        value = 0;
    } else if (const auto* info = std::get_if<cognigate::UnavailabilityInfo>(&kvtAvailability)) {
        defaultLogger().error("kvtAvailability returned unavailable: [%s]", info->description());
        value = 0;
    } else if (std::holds_alternative<cognigate::UnknownAvailability>(kvtAvailability)) {
        defaultLogger().error("kvtAvailability returned unexpected value: [%s]", cognigate::describe(kvtAvailability));
    }
    if (!networkAvailable.get()) value &= kOnDeviceCapability;
    return value;
}

std::optional<std::string> PenloomModel::availabilityWarningText() const {
    std::optional<std::string> message = availabilityMessage(kvtAvailability);
    // An availability message wins over the offline text. For example, restricted for storage
    // while offline shows the storage text.
    if (networkAvailable.get() || message) return message;
    return localized(kConnectToInternetMessage);
}

std::shared_ptr<ToolModel> PenloomModel::currentToolModel() const {
    const Mode& mode = requestedMode.get();
    if (mode.asRewrite()) return rewritingModel;
    if (mode.kind() == Mode::Case::proofread) return proofreadingModel;
    // Index and other modes have no tool model, so callers must handle null.
    return nullptr;
}

void PenloomModel::notifyHostDidAddRemoteView() {
    viewServiceLogger().debug("notifyHostDidAddRemoteView()");
    // Nothing here resets the flag to false.
    hostDidAddRemoteView.set(true);
}

void PenloomModel::invalidate() {
    // The flag drops before the tool sessions are ended.
    isValid.set(false);
    proofreadingModel->end(std::nullopt, std::nullopt, nullptr);
    rewritingModel->end(std::nullopt, std::nullopt, nullptr);
    // A connection that never composed has no composition session to end;
    // asking would only log that there was none.
    if (compositionModel->session.get()) compositionModel->end(std::nullopt, std::nullopt, nullptr);
}

}  // namespace penloom
