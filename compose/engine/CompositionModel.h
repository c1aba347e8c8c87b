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
#include "compose/engine/RequestedInfo.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "compose/engine/ResponseContent.h"
#include "compose/engine/ResponseEntity.h"
#include "compose/engine/UserInfoSearcher.h"
#include "platform/allylink/LLMProvider.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Uuid.h"
#include "platform/changewatch/Observed.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/draftbench/GeneratedContent.h"
#include "platform/draftbench/TokenStreamHandler.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/rephraser/RPAttributedStringFormatOptions.h"
#include "platform/rephraser/RPAttributedStringFormatter.h"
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
struct StreamedResult;

class CompositionModel : public ToolModel, public std::enable_shared_from_this<CompositionModel> {
public:
    using CompositionError = penloom::CompositionError;
    using InclusionPolicy = penloom::InclusionPolicy;
    using Slot = penloom::Slot;
    using RequestedInfoResponse = penloom::RequestedInfoResponse;
    using Session = CompositionSession;
    using Delegate = platform::penloom_host::PLPenloomDelegate_Internal;
    using ImageData = std::vector<std::uint8_t>;
    using DraftbenchSession = platform::draftbench::DraftbenchSession;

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
    // The same for a turn whose answer the generation has already decoded:
    // the completion's text is checked but not decoded a second time.
    static asio::awaitable<CompletionContents> extractContent(
        platform::draftbench::GeneratedContent<ResponseContent> generated);

    // With an error: ends a pending text placeholder without inserting and
    // sends the host the error; the session stays until an end without one.
    // Without one: terminates the generative session, ends the placeholder
    // and the host session, and resets the per-session members. No answer
    // counts as accepted.
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;

    // Session life. The model must be owned by a shared_ptr: runs and
    // background tasks keep it alive. Failures go to the tool model's error.
    //
    // Opens a host session: rate limit, the host's contexts (the first is
    // used), word counts, the session record and a new slot parser.
    asio::awaitable<void> startSession();
    // A refinement; an empty prompt regenerates.
    asio::awaitable<void> submit(std::string prompt);
    asio::awaitable<void> regenerate();
    // One run, then a rate-limit refresh; a reverted run ends quietly.
    asio::awaitable<void> compose(std::string prompt);

    // Request building.
    //
    // The template of a request handed over from another tool; none without
    // an originator or for an open-ended rewrite. Throws
    // CompositionError::generic for an originator that cannot hand over.
    std::optional<std::string> handoffTemplateID() const;
    // Makes the session's generative session; throws CompositionError::generic.
    void makeGenerativeSession();
    // Host calls, the user turn, feedback strings, attachments, generation
    // and result handling of one run; throws what fails.
    asio::awaitable<void> runCompose(std::string prompt);
    // Offers the image generator and the request-user-information tool, then generates.
    asio::awaitable<CompletionContents> generateWithTools(std::shared_ptr<DraftbenchSession> session,
                                                          std::string prompt);

    // Generation into the host.
    //
    // One turn: streamed into the host when streaming is on and the context
    // has a selection, else collected.
    asio::awaitable<CompletionContents> generate(std::shared_ptr<DraftbenchSession> session, std::string prompt);
    // Sends the host each chunk of the streamed body; returns the decoded
    // answer with its completion.
    asio::awaitable<platform::draftbench::GeneratedContent<ResponseContent>> streamResponse(
        platform::draftbench::TokenStreamHandler<ResponseContent> handler);
    // Applies an answer (or, for the undo back to it, the original text) as
    // the shown draft, in the model and in the host.
    asio::awaitable<void> handleResponse(ResponseContent response, std::vector<ImageData> images,
                                         std::optional<std::string> notice, bool isUndo,
                                         std::optional<platform::basalis::AttributedString> originalText);
    // The body received so far (still JSON-escaped) formatted as a result;
    // `streamed` keeps what the bodies before it rendered, and the result
    // until the next body.
    const platform::basalis::AttributedString& attributedResult(std::string_view text,
                                                                StreamedResult& streamed) const;

    // Slot filling.
    //
    // Shows the requested details as slots and waits for the user's answer;
    // throws CompositionError::reverted when the session ends (or was
    // never there, or another request replaces this one) first.
    asio::awaitable<RequestedInfoResponse> invokeRequestUserInfoTool(std::vector<RequestedInfo> requestedInfo);
    // Answers a waiting tool request (Send, or Ignore with `ignored`).
    asio::awaitable<void> provideRequestedInfo(bool ignored);
    // Answers placeholder slots of a finished result with a follow-up turn.
    asio::awaitable<void> sendSlotFillingInfo(bool ignored);
    asio::awaitable<void> collectRequestedInfo(std::shared_ptr<DraftbenchSession> session, bool ignored);

    // Slot search: background tasks whose results are taken only while their
    // identifier is current.
    void startSearchToolInvocation();
    // Fills the empty slots from answers of the sources the user picked.
    void applySelectedSources(const std::set<std::string>& sourceIDs);
    void requestSlotQueries(std::vector<std::string> names, std::string text);

    // Drafts.
    bool canUndo() const;
    bool canRedo() const;
    asio::awaitable<void> undo();
    asio::awaitable<void> redo();

private:
    // Whether a request runs, in the model and for the host.
    void reportProcessing(bool running);
    // False, with the error recorded, without a session or its generative session.
    bool hasGenerativeSession();
    // One step back (undo) or forward through the drafts.
    asio::awaitable<void> stepDrafts(bool back);
    void resetAfterEnd(Session record, std::function<void()> completion);
    // Fails a stored tool continuation with `reverted`, so no run waits for ever.
    static void revertContinuation(Session& record);
    asio::awaitable<void> runSearchTask(platform::basalis::Uuid queryID);
    asio::awaitable<void> runSlotQueryTask(std::vector<std::string> names, std::string text,
                                           platform::basalis::Uuid requestID);
    // The formatter of the host's styles, made from the session's text;
    // needs a session.
    platform::rephraser::RPAttributedStringFormatter hostStyleFormatter() const;
    // The answer as the host's formatter makes it in the document's styles
    // when that formatting is on and a session exists, else as the Markdown
    // renderer makes it, going on from the rendering of the streamed body
    // when the answer goes on from that body; a long rest on the thread pool.
    asio::awaitable<platform::basalis::AttributedString> renderedBody(std::string body);
    // True while `plSession` is the current session's.
    bool isSession(const std::shared_ptr<platform::penloom_host::PLSession>& plSession) const;

    // What the last streamed body rendered, until the final answer takes it.
    std::shared_ptr<StreamedResult> streamedRendering_;
    // The selected and the whole text of a context as the model reads them.
    std::string inputFormattedSelection(const platform::penloom_host::PLContext& context) const;
    std::string inputFormattedWholeText(const platform::penloom_host::PLContext& context) const;
};

}  // namespace penloom
