// The composition tool model: everything one composition with the external
// provider's model needs between the user's gestures, the host and the
// generative session. The root model makes one and keeps it for the life of
// the process; each composition session reuses it. It reaches the host
// through a delegate of its own, beside the tool model's. Main-thread confined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "compose/engine/Attachment.h"
#include "compose/engine/AttachmentManager.h"
#include "compose/engine/CompletionContents.h"
#include "compose/engine/CompositionEducationModel.h"
#include "compose/engine/CompositionRateLimitModel.h"
#include "compose/engine/CompositionSession.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "compose/engine/ResponseEntity.h"
#include "compose/engine/UserInfoSearcher.h"
#include "platform/allylink/LLMProvider.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Uuid.h"
#include "platform/changewatch/Observed.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/rephraser/RPAttributedStringFormatOptions.h"
#include "platform/streamweave/ModelBundle.h"
#include "platform/streamweave/PromptCompletion.h"
#include "platform/uniformtype/UTType.h"
#include "service/CompositionError.h"
#include "service/InclusionPolicy.h"
#include "service/Mode.h"
#include "service/PenloomAnalyticsProtocol.h"
#include "service/Slot.h"
#include "service/ToolModel.h"

namespace penloom {

class SlotParser;

class CompositionModel : public ToolModel {
public:
    using CompositionError = penloom::CompositionError;
    using InclusionPolicy = penloom::InclusionPolicy;
    using Slot = penloom::Slot;
    using RequestedInfoResponse = penloom::RequestedInfoResponse;
    using Session = CompositionSession;
    using Delegate = platform::penloom_host::PLPenloomDelegate_Internal;
    using ImageData = std::vector<std::uint8_t>;

    enum class State {
        ready,     // nothing is generating
        inflight,  // a run or a slot-filling turn is generating
        undoredo,  // an undo or redo of the generative session is running
    };

    // Reads the feature switch and the education flag once.
    CompositionModel();

    platform::changewatch::Observed<State> state{State::ready};
    // What text a request includes; accompanies every results-requested report.
    platform::changewatch::Observed<InclusionPolicy> inclusionPolicy{InclusionPolicy::allText};
    // The host, through which the session, placeholder and text calls go.
    platform::changewatch::Observed<std::weak_ptr<Delegate>> delegate;
    platform::changewatch::Observed<std::string> prompt;
    platform::changewatch::Observed<std::optional<std::string>> notice;
    platform::changewatch::Observed<std::optional<platform::basalis::AttributedString>> resultAttributedString;
    // One entry per run, for the feedback strip; emptied when a session ends.
    platform::changewatch::Observed<std::vector<std::string>> inputStringsForFeedback;
    platform::changewatch::Observed<std::vector<std::string>> promptStringsForFeedback;
    // The attachments of the last run, copied from the manager.
    platform::changewatch::Observed<std::vector<Attachment>> attachments;
    // The encoded images the model generated in the last run.
    platform::changewatch::Observed<std::vector<ImageData>> generatedImages;
    platform::changewatch::Observed<std::string> modelInfoString;
    platform::changewatch::Observed<std::shared_ptr<PenloomAnalyticsProtocol>> analyticsInstance;
    // The result forms the host accepts, from its client parameters.
    platform::changewatch::Observed<platform::penloom_host::NSPenloomResultOptions> allowedResultOptions;
    // Never replaced.
    const std::shared_ptr<AttachmentManager> attachmentManager = std::make_shared<AttachmentManager>();
    // Not observed; never replaced.
    const std::shared_ptr<CompositionEducationModel> education;
    platform::changewatch::Observed<std::vector<std::string>> refinements;
    // The details the model asked the user for, in the order it asked.
    platform::changewatch::Observed<std::vector<Slot>> slots;
    platform::changewatch::Observed<RequestedInfoResponse> requestedInfoResponse;
    platform::changewatch::Observed<std::set<std::string>> selectedSlotSourceIds;
    platform::changewatch::Observed<std::shared_ptr<SlotParser>> slotParser;
    // Results of background slot searches are taken only while their
    // identifier is still the current one.
    platform::changewatch::Observed<std::optional<platform::basalis::Uuid>> currentSearchToolQueryID;
    platform::changewatch::Observed<std::optional<platform::basalis::Uuid>> currentSlotQueryRequestID;
    platform::changewatch::Observed<bool> isFeatureEnabled;
    // Never replaced.
    const std::shared_ptr<CompositionRateLimitModel> rateLimitModel = std::make_shared<CompositionRateLimitModel>();
    platform::changewatch::Observed<bool> wantsInlineEditing{true};
    platform::changewatch::Observed<bool> isForEditableContent{true};
    // Every set that is not none also becomes the entity's response.
    platform::changewatch::Observed<std::optional<platform::basalis::AttributedString>> nonInlineSupportResponse;
    platform::changewatch::Observed<bool> hasGeneratedResponseDrafts{false};
    platform::changewatch::Observed<std::size_t> activeGeneratedResponseIndex{0};
    // Whether composition was opened by a hand-off from another tool, and
    // which tool that was.
    platform::changewatch::Observed<bool> isHandoff{false};
    platform::changewatch::Observed<std::optional<Mode>> handoffOriginatorMode;
    platform::changewatch::Observed<bool> showingOriginal{false};
    platform::changewatch::Observed<ResponseEntity> entity;
    platform::changewatch::Observed<int> allWordCount{0};
    platform::changewatch::Observed<int> selectedWordCount{0};
    platform::changewatch::Observed<int> nonSelectedWordCount{0};
    // Has no equality: every change notifies, in place or whole.
    platform::changewatch::AlwaysObserved<std::optional<Session>> session;
    // Not observed; never replaced.
    const std::shared_ptr<UserInfoSearcher> userInfoSearcher = std::make_shared<UserInfoSearcher>();

    // The content types accepted as attachments, in the order the file
    // choosers offer them; built once per process.
    static const std::vector<platform::uniformtype::UTType>& supportedContentTypes();
    // The external provider's model composition runs on, chosen afresh at
    // every call, and its bundle.
    static std::optional<platform::allylink::LLMProvider> activeLLM();
    static std::optional<platform::streamweave::ModelBundle> activeModelBundle();

    // The delegate that placeholder, action, text and end calls go to: the
    // delegate when the host's text is editable and edited inline, else none.
    std::shared_ptr<Delegate> inlineEditingDelegate() const;
    // The input and prompt texts of the drafts generated so far, one a line.
    std::string feedbackInputText() const;
    std::string feedbackPromptText() const;
    // The requested slots' names as one short phrase for the slot form's header.
    std::string slotNamesSummary() const;
    bool showsSlotForm() const;
    // Built fresh at each read from the host's editing flags and result options.
    platform::rephraser::RPAttributedStringFormatOptions resultFormatOptions() const;

    // Records in the tool model's error why composition cannot run, if it cannot.
    void checkAvailability();
    void updateAllWordCount();
    // Re-reads the feature switch and starts, without waiting, a rate-limit refresh.
    void refreshFeatureEnabled();

    // Takes a finished turn apart: the structured answer, the generated images
    // in segment order and the notice. Throws CompositionError::generic for a
    // completion without candidates or text, an image's own error, or the
    // JSON decoder's error.
    static asio::awaitable<CompletionContents> extractContent(platform::streamweave::PromptCompletion completion);

    // With an error: ends a pending text placeholder without inserting and
    // sends the host the error. Without one: ends the running session (there
    // is none until a session has started) and runs the completion. No answer
    // counts as accepted.
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;
};

}  // namespace penloom
