// What stands behind the text-composition client's reply requests
// (questionnaire, base reply, reply from answers): the local engine in
// programs, a scripted one in tests. Called from the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "platform/basalis/PlainValue.h"
#include "platform/rephraser/DocumentFormat.h"
#include "platform/rephraser/RPInputContextHistory.h"
#include "platform/rephraser/RPRejoindaUserQuestionnaire.h"
#include "platform/rephraser/RPRejoindasResponse.h"

namespace penloom::platform::rephraser {

struct RejoindaQuestionnaireResult {
    RPRejoindaUserQuestionnaire questionnaire;
    basalis::PlainDictionary resultOptions;
};

struct RejoindasResult {
    RPRejoindasResponse response;
    basalis::PlainDictionary resultOptions;
};

class RejoindaEngine {
public:
    virtual ~RejoindaEngine() = default;

    // Arguments are taken by value: the coroutine may outlive the caller's objects.
    virtual asio::awaitable<RejoindaQuestionnaireResult> questionnaire(RPInputContextHistory history,
                                                                       DocumentFormat format, std::string replyType,
                                                                       basalis::PlainDictionary options) = 0;
    // Without a base response and questionnaire: the base reply. With them:
    // the reply that honours the questionnaire's selected options.
    virtual asio::awaitable<RejoindasResult> longFormReply(
        RPInputContextHistory history, DocumentFormat format, std::string replyType,
        std::optional<std::string> baseResponse, std::optional<RPRejoindaUserQuestionnaire> filledQuestionnaire,
        basalis::PlainDictionary options) = 0;

    // The engine reply requests use; nullptr restores the local engine. Thread-safe.
    static void setCurrent(std::shared_ptr<RejoindaEngine> engine);
    static std::shared_ptr<RejoindaEngine> current();
};

// Installs a reply engine for the lifetime of this object (tests).
class RejoindaEngineOverride {
public:
    explicit RejoindaEngineOverride(std::shared_ptr<RejoindaEngine> engine) {
        RejoindaEngine::setCurrent(std::move(engine));
    }
    ~RejoindaEngineOverride() { RejoindaEngine::setCurrent(nullptr); }
    RejoindaEngineOverride(const RejoindaEngineOverride&) = delete;
    RejoindaEngineOverride& operator=(const RejoindaEngineOverride&) = delete;
};

}  // namespace penloom::platform::rephraser
