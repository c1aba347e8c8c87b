// A generative session: one conversation with the model, holding its system
// message, the tools offered for the next turn, registered documents and
// every answered turn as a draft, until it is terminated at the service.
// Each session is bound to the engine installed when it was made (the local
// model unless a test installed another). Use on the main thread.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/cognigate/DocumentRegistration.h"
#include "platform/cognigate/DocumentResource.h"
#include "platform/cognigate/DocumentResourceIdentifier.h"
#include "platform/cognigate/StringRenderedPromptSanitizer.h"
#include "platform/cognigate/StringResponseSanitizer.h"
#include "platform/cuesmith/ChatMessagesPrompt.h"
#include "platform/dispatch/AsyncStream.h"
#include "platform/draftbench/GenerativeEngine.h"
#include "platform/draftbench/Generation.h"
#include "platform/draftbench/SessionConfiguration.h"
#include "platform/draftbench/TokenStream.h"
#include "platform/draftbench/TokenStreamHandler.h"
#include "platform/draftbench/ToolType.h"
#include "platform/streamweave/PromptCompletion.h"
#include "platform/streamweave/SamplingParameters.h"

namespace penloom::platform::draftbench {

class DraftbenchSession : public std::enable_shared_from_this<DraftbenchSession> {
public:
    // None when the service cannot make the session.
    static std::shared_ptr<DraftbenchSession> create(SessionConfiguration configuration);

    // Read at every step of a turn: a tool removed during a turn is not
    // offered for the rest of it.
    std::vector<ToolType> tools;
    ToolChoice toolChoice = ToolChoice::automatic;

    // A streamed turn generating T from a prompt of one user message. The
    // client request identifier only names the request at the service.
    template <toolcraft::Generable T>
    TokenStreamHandler<T> complete(const streamweave::SamplingParameters& parameters,
                                   const cognigate::StringRenderedPromptSanitizer& promptSanitizer,
                                   const cognigate::StringResponseSanitizer& responseSanitizer,
                                   const std::optional<std::string>& /*clientRequestID*/,
                                   const cuesmith::ChatMessagesPrompt& prompt) {
        return TokenStreamHandler<T>(start(T::schema().toJSON(), parameters, promptSanitizer, responseSanitizer, prompt));
    }

    // A collected turn generating T.
    template <toolcraft::Generable T>
    TokenStream<T> complete(const streamweave::SamplingParameters& parameters,
                            const cognigate::StringRenderedPromptSanitizer& promptSanitizer,
                            const cognigate::StringResponseSanitizer& responseSanitizer,
                            const cuesmith::ChatMessagesPrompt& query) {
        return TokenStream<T>(start(T::schema().toJSON(), parameters, promptSanitizer, responseSanitizer, query));
    }

    // The drafts: every answered turn, in order, and the one shown. A turn
    // answered after undo steps drops the drafts that were undone.
    bool canUndo() const;
    bool canRedo() const;
    // The completion current after the step; none when the step leaves no
    // draft (back before the first) or cannot be made.
    asio::awaitable<std::optional<streamweave::PromptCompletion>> undo();
    asio::awaitable<std::optional<streamweave::PromptCompletion>> redo();

    // One stream of registration states per document, in order: registering
    // with its progress, then finished with the document's identifier.
    std::vector<dispatch::AsyncThrowingStream<cognigate::DocumentRegistration>> registerDocuments(
        const std::vector<cognigate::DocumentResource>& documents);
    // Throws for an identifier this session did not register, or when the service fails.
    asio::awaitable<void> unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents);

    std::string sessionIdentifier() const { return configuration_.identifier; }
    // Ends the session of that identifier at the service; its later turns
    // fail. False for an unknown or already ended session, or a refusal.
    static bool terminateSession(const std::string& identifier);

    const SessionConfiguration& configuration() const { return configuration_; }

    // The engine new sessions use; nullptr restores the local model.
    static void setEngine(std::shared_ptr<GenerativeEngine> engine);
    static std::shared_ptr<GenerativeEngine> engine();

    DraftbenchSession(SessionConfiguration configuration, std::shared_ptr<GenerativeEngine> engine);

private:
    struct Draft {
        std::vector<ModelMessage> messages;
        streamweave::PromptCompletion completion;
    };

    std::shared_ptr<Generation> start(nlohmann::ordered_json schema, const streamweave::SamplingParameters& parameters,
                                      const cognigate::StringRenderedPromptSanitizer& promptSanitizer,
                                      const cognigate::StringResponseSanitizer& responseSanitizer,
                                      const cuesmith::ChatMessagesPrompt& prompt);
    asio::awaitable<void> runTurn(std::shared_ptr<Generation> generation, nlohmann::ordered_json schema,
                                  cognigate::StringRenderedPromptSanitizer promptSanitizer,
                                  cognigate::StringResponseSanitizer responseSanitizer, std::string prompt);
    ModelRequest request(const nlohmann::ordered_json& schema, std::vector<ModelMessage> turn) const;
    bool isTerminated() const;

    SessionConfiguration configuration_;
    std::shared_ptr<GenerativeEngine> engine_;
    std::vector<Draft> drafts_;
    std::size_t shown_ = 0;  // drafts up to here are in the conversation; 0 before the first
    std::map<std::string, cognigate::DocumentResource> documents_;
    std::size_t documentCounter_ = 0;
};

// Installs an engine for the lifetime of this object (tests).
class GenerativeEngineOverride {
public:
    explicit GenerativeEngineOverride(std::shared_ptr<GenerativeEngine> engine) {
        DraftbenchSession::setEngine(std::move(engine));
    }
    ~GenerativeEngineOverride() { DraftbenchSession::setEngine(nullptr); }
    GenerativeEngineOverride(const GenerativeEngineOverride&) = delete;
    GenerativeEngineOverride& operator=(const GenerativeEngineOverride&) = delete;
};

}  // namespace penloom::platform::draftbench
