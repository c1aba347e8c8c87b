// The composition tool model: everything one composition with the external
// provider's model needs between the user's gestures, the host and the
// generative session. The root model makes one and keeps it for the life of
// the process; each composition session reuses it. It reaches the host
// through a delegate of its own, beside the tool model's. Main-thread confined.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "compose/engine/AttachmentManager.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "platform/changewatch/Observed.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/uniformtype/UTType.h"
#include "service/CompositionError.h"
#include "service/InclusionPolicy.h"
#include "service/Mode.h"
#include "service/PenloomAnalyticsProtocol.h"
#include "service/Slot.h"
#include "service/ToolModel.h"

namespace penloom {

class CompositionModel : public ToolModel {
public:
    using CompositionError = penloom::CompositionError;
    using InclusionPolicy = penloom::InclusionPolicy;
    using Slot = penloom::Slot;
    using RequestedInfoResponse = penloom::RequestedInfoResponse;
    using Delegate = platform::penloom_host::PLPenloomDelegate_Internal;

    CompositionModel() = default;

    // What text a request includes; accompanies every results-requested report.
    platform::changewatch::Observed<InclusionPolicy> inclusionPolicy{InclusionPolicy::allText};
    // The host, through which the session, placeholder and text calls go.
    platform::changewatch::Observed<std::weak_ptr<Delegate>> delegate;
    platform::changewatch::Observed<std::shared_ptr<PenloomAnalyticsProtocol>> analyticsInstance;
    // The result forms the host accepts, from its client parameters.
    platform::changewatch::Observed<platform::penloom_host::NSPenloomResultOptions> allowedResultOptions;
    // Never replaced.
    const std::shared_ptr<AttachmentManager> attachmentManager = std::make_shared<AttachmentManager>();
    // The details the model asked the user for, in the order it asked.
    platform::changewatch::Observed<std::vector<Slot>> slots;
    platform::changewatch::Observed<bool> wantsInlineEditing{true};
    platform::changewatch::Observed<bool> isForEditableContent{true};
    // Whether composition was opened by a hand-off from another tool, and
    // which tool that was.
    platform::changewatch::Observed<bool> isHandoff{false};
    platform::changewatch::Observed<std::optional<Mode>> handoffOriginatorMode;

    // The content types accepted as attachments, in the order the file
    // choosers offer them; built once per process.
    static const std::vector<platform::uniformtype::UTType>& supportedContentTypes();

    // The delegate that placeholder, action, text and end calls go to: the
    // delegate when the host's text is editable and edited inline, else none.
    std::shared_ptr<Delegate> inlineEditingDelegate() const;

    // With an error: ends a pending text placeholder without inserting and
    // sends the host the error. Without one: ends the running session (there
    // is none until a session has started) and runs the completion. No answer
    // counts as accepted.
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;
};

}  // namespace penloom
