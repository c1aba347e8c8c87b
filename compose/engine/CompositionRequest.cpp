// Request building: the template of a hand-off, the generative session of a
// host session, one run with its host calls and user turn, and the tools the
// model is offered.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

#include "compose/engine/ActiveModel.h"
#include "compose/engine/CompositionModel.h"
#include "compose/engine/CompositionPrompts.h"
#include "compose/engine/RequestUserInfoTool.h"
#include "platform/basalis/Utf16.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/ErrorPresentation.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace host = platform::penloom_host;
namespace draftbench = platform::draftbench;
namespace basalis = platform::basalis;

namespace {

// Pairs the prompt mode with the session template ID that makeGenerativeSession chooses from the
// word counts and inclusion policy.
struct TextScope {
    CompositionPrompts::Mode mode;
    const char* templateID;
};

// Strips leading and trailing white space with ICU, converting through a UnicodeString and back to
// UTF-8; for example, "  Hi\n" becomes "Hi".
std::string trimmed(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    unicode.trim();
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// The tool's invoke action, apart from the tool so that the tool may be
// withdrawn from the session while the action runs.
asio::awaitable<RequestedInfoResponse> requestUserInfo(std::weak_ptr<CompositionModel> weakModel,
                                                       std::weak_ptr<draftbench::DraftbenchSession> weakSession,
                                                       RequestUserInfoToolArguments arguments) {
    // A missing model or session ends the call with a default response instead of throwing, so the
    // model's tool call still gets an answer.
    auto model = weakModel.lock();
    if (!model) {
        viewServiceLogger().error("request user info tool was invoked, but composition model is nil");
        co_return RequestedInfoResponse{};
    }
    if (weakSession.expired()) {
        viewServiceLogger().error("request user info tool was invoked, but DBS session is nil");
        co_return RequestedInfoResponse{};
    }
    RequestedInfoResponse answer;
    std::exception_ptr failure;
    try {
        answer = co_await model->invokeRequestUserInfoTool(std::move(arguments.requestedInfo));
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is logged and then rethrown, so the tool invocation fails with the original
    // error rather than with an empty answer.
    if (failure) {
        viewServiceLogger().error("error providing requested info to model: %@", bridgedError(failure));
        std::rethrow_exception(failure);
    }
    // After an answer, only the image generator stays offered, so the model cannot ask for details
    // again in this run. The next generateWithTools restores both tools. If the session ended
    // while the user answered, there is nothing to narrow.
    if (auto session = weakSession.lock()) {
        session->tools = {draftbench::ToolType::imageGenerator()};
        session->toolChoice = draftbench::ToolChoice::automatic;
    }
    co_return answer;
}

}  // namespace

// Maps the mode the user handed off from to a template ID; for example, a keyPoints rewrite gives
// "keypoint". It returns nullopt when there was no hand-off or the rewrite was open-ended, and the
// caller then uses the scope's template. Compose, index and rejoinda originators throw.
std::optional<std::string> CompositionModel::handoffTemplateID() const {
    const std::optional<Mode>& originator = handoffOriginatorMode.get();
    if (!originator) return std::nullopt;
    switch (originator->kind()) {
    case Mode::Case::proofread: return "proofread";
    case Mode::Case::rewrite:
        switch (originator->asRewrite()->type) {
        case RewriteType::magic: return "rewrite";
        case RewriteType::proofread: return "proofread";
        case RewriteType::concise: return "concise";
        case RewriteType::friendly: return "friendly";
        case RewriteType::professional: return "professional";
        case RewriteType::openEnded: return std::nullopt;
        case RewriteType::summary: return "summary";
        case RewriteType::keyPoints: return "keypoint";
        case RewriteType::list: return "list";
        case RewriteType::table: return "table";
        }
        break;
    case Mode::Case::compose:
    case Mode::Case::index:
    case Mode::Case::rejoinda: break;
    }
    const char* description = originator->kind() == Mode::Case::compose ? "compose"
                              : originator->kind() == Mode::Case::index ? "index"
                                                                        : "rejoinda";
    defaultLogger().error("Unexpected handoffOriginatorMode.");
    throw CompositionError::generic(std::string("Unexpected handoffOriginatorMode [") + description + "].");
}

// Requires a session record and an active model bundle and throws without either. The created
// generative session is stored in the record.
void CompositionModel::makeGenerativeSession() {
    compositionModelLogger().notice("Initializing DBS Session.");
    if (!session.get()) {
        compositionModelLogger().error("Penloom session was not initialized.");
        throw CompositionError::generic("Penloom session was not initialized.");
    }
    const std::optional<platform::streamweave::ModelBundle> bundle = activeModelBundle();
    if (!bundle) throw CompositionError::generic("Model bundle does not exist.");
    platform::streamweave::SessionConfiguration tokenGeneratorConfig = composeTokenGeneratorConfig(*bundle);

    // Any selection wins, whatever the policy. Without one, the all-text policy with some text
    // chooses surroundingText; otherwise the mode is newText. For example, 0 selected words,
    // allText policy and 120 total words give surroundingText and "compose_allTextOnly".
    const TextScope scope = selectedWordCount.get() > 0 ? TextScope{CompositionPrompts::Mode::originalText,
                                                                    "compose_selectedAndAllText"}
                            : inclusionPolicy.get() == InclusionPolicy::allText && allWordCount.get() > 0
                                ? TextScope{CompositionPrompts::Mode::surroundingText, "compose_allTextOnly"}
                                : TextScope{CompositionPrompts::Mode::newText, "compose_none"};
    std::optional<std::string> templateID;
    // A hand-off template takes precedence over the scope's template. If handoffTemplateID throws,
    // templateID stays nullopt and the session is created without a template instead of the run
    // failing.
    try {
        templateID = handoffTemplateID();
        if (!templateID) templateID = scope.templateID;
    } catch (const CompositionError&) {
        // The session is made without a template.
    }
    // Each generative session gets a fresh random UUID string and a system prompt built for the
    // scope's mode.
    draftbench::SessionConfiguration configuration{
        std::move(tokenGeneratorConfig),
        basalis::Uuid::random().string(),
        {platform::cuesmith::ChatMessageRole::system, {CompositionPrompts::systemPrompt(scope.mode)}},
        std::move(templateID),
    };
    auto created = DraftbenchSession::create(std::move(configuration));
    if (!created) {
        compositionModelLogger().error("Attempted to Create DBS session with %s but failed.", scope.templateID);
        throw CompositionError::generic(std::string("Attempted to Create DBS session with ") + scope.templateID +
                                        " but failed.");
    }
    // The record must still exist here; it was checked at the start and nothing is awaited in
    // between. Going through modify notifies the session's observers.
    session.modify([&](std::optional<Session>& record) { record->dbsSession = std::move(created); });
}

// The steps run in order: availability check, any recorded error thrown, the generative session
// made on the first run, per-run outputs cleared, the host notified, the user turn built,
// attachments registered, generation, and response handling.
asio::awaitable<void> CompositionModel::runCompose(std::string prompt) {
    compositionModelLogger().notice("Running Compose with DBS");
    checkAvailability();
    if (const auto& recorded = error()) throw *recorded;
    if (!session.get()) {
        compositionModelLogger().error("Penloom session was not initialized.");
        throw CompositionError::generic("Penloom session was not initialized.");
    }
    // Only the first run creates the generative session; later runs reuse it so that the
    // conversation continues.
    if (!session.get()->dbsSession) makeGenerativeSession();
    if (!session.get() || !session.get()->dbsSession) {
        compositionModelLogger().error("DBS session was not initialized.");
        throw CompositionError::generic("DBS session was not initialized.");
    }
    // This copy is the snapshot that the check after the attachment await compares against, to
    // detect a session that was ended or replaced meanwhile.
    const Session current = *session.get();

    nonInlineSupportResponse.set(std::nullopt);
    requestedInfoResponse.set({});
    slots.set({});

    if (auto host = inlineEditingDelegate()) {
        // The host hears about the session's beginning only before the first response; later runs
        // report only runStarted.
        if (!current.lastResponse) host->didBeginPenloomSession(current.plSession, {current.plContext});
        host->penloomSession(current.plSession, host::PLAction::runStarted);
        if (current.needsPlaceholder && host->respondsToSelector(host::kBeginTextPlaceholder)) {
            host->beginTextPlaceholder();
        }
    }

    // A selection covering the whole text is not sent twice: 50 selected of 50 total words gives
    // false.
    const bool includesAllText = inclusionPolicy.get() == InclusionPolicy::allText && allWordCount.get() > 0 &&
                                 selectedWordCount.get() != allWordCount.get();
    std::string userTurn = prompt;
    nlohmann::json feedbackMetadata = nlohmann::json::object();
    // Only a first turn that has text to carry is wrapped in the JSON record. Follow-up turns, and
    // turns without text, send the bare prompt and leave feedbackMetadata empty, so no input
    // string is recorded for them.
    if (!current.lastResponse && (selectedWordCount.get() > 0 || includesAllText)) {
        const std::string selectedText = inputFormattedSelection(*current.plContext);
        const std::string allText = inputFormattedWholeText(*current.plContext);
        CompositionPrompts::InitialPaddedUserPrompt record{prompt, std::nullopt, std::nullopt};
        if (selectedWordCount.get() > 0) {
            record.originalText = selectedText;
            feedbackMetadata["original text"] = trimmed(selectedText);
        }
        if (includesAllText) {
            record.surroundingText = allText;
            feedbackMetadata["surrounding text"] = trimmed(allText);
        }
        feedbackMetadata["version"] = 1;
        userTurn = nlohmann::json(record).dump();
    }
    if (!feedbackMetadata.empty()) {
        inputStringsForFeedback.modify([&](std::vector<std::string>& strings) {
            // Indents by 4 spaces, keeps non-ASCII characters as they are, and replaces invalid
            // UTF-8 with U+FFFD instead of throwing.
            strings.push_back(feedbackMetadata.dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
        });
    }
    // The prompt is recorded as the user typed it, even when the turn sent is the JSON record.
    promptStringsForFeedback.modify([&](std::vector<std::string>& strings) { strings.push_back(prompt); });

    co_await attachmentManager->registerAttachments(current.dbsSession);
    // Ended or replaced during the registration: the run is over, quietly.
    if (!session.get() || session.get()->plSession != current.plSession) throw CompositionError::reverted();
    // Attachments are published only once the session is known to be the same one that started the
    // run.
    attachments.set(attachmentManager->attachments.get());

    CompletionContents contents = co_await generateWithTools(current.dbsSession, std::move(userTurn));
    generatedImages.set(contents.images);
    co_await handleResponse(std::move(contents.response), std::move(contents.images), std::move(contents.notice),
                            false, std::nullopt);
}

// Every call installs the full tool set again. The tool captures only weak pointers: a strong
// capture of the session would make the session own itself through its own tools.
asio::awaitable<CompletionContents> CompositionModel::generateWithTools(std::shared_ptr<DraftbenchSession> session,
                                                                        std::string prompt) {
    std::weak_ptr<CompositionModel> weakModel = weak_from_this();
    std::weak_ptr<DraftbenchSession> weakSession = session;
    auto tool = std::make_shared<RequestUserInfoTool>(
        std::string(CompositionPrompts::kRequestUserInfoToolName), RequestUserInfoTool::defaultUsageDescription(),
        [weakModel, weakSession](RequestUserInfoToolArguments arguments) {
            return requestUserInfo(weakModel, weakSession, std::move(arguments));
        });
    session->toolChoice = draftbench::ToolChoice::automatic;
    session->tools = {draftbench::ToolType::imageGenerator(), draftbench::ToolType::tooling(std::move(tool))};
    // Generation runs with automatic tool choice, so the model may call either tool or neither.
    CompletionContents contents = co_await generate(std::move(session), std::move(prompt));
    co_return contents;
}

}  // namespace penloom
