// The text-composition client: the range a rewrite or review will cover, the
// review stream, the rewrite stream, prewarming and the reply requests. Make
// a new client for every request; each is bound to the engine installed when
// it was made (the local engine unless a test installed another); the reply
// requests use the reply engine installed at the time of the call. Errors
// are RephraserError (RephraserError.h); streams end with them, the range
// lookup and the reply requests throw them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "platform/dispatch/AsyncStream.h"
#include "platform/rephraser/PartialRewrite.h"
#include "platform/rephraser/RejoindaEngine.h"
#include "platform/rephraser/RephraserEngine.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/ReviewStreamElement.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::rephraser {

class RephraserClient {
public:
    // Request options (keys in RephraserOptionKeys.h).
    using Options = basalis::PlainDictionary;

    // The Boolean in a review element's information that marks the last element.
    static constexpr std::string_view textCompositionClientFinishedKey = RPTextCompositionClientFinishedKey;

    RephraserClient();
    explicit RephraserClient(std::shared_ptr<RephraserEngine> engine);

    // The range that a rewrite of `rewriteType` (a review, without one) of
    // `range` will replace: the range widened to whole sentences, or to whole
    // paragraphs for key points, lists and tables; an empty range stands for
    // its paragraph. Throws for a range outside the text (code `range`) and
    // for a range without words (code `insufficientText`).
    asio::awaitable<basalis::TextRange> actualRangeForRewritingOrReview(basalis::AttributedString text,
                                                                        basalis::TextRange range,
                                                                        std::optional<RewriteType> rewriteType,
                                                                        Options options) const;

    // The review of `range`, paragraph by paragraph: one element per
    // paragraph, the last one with the finished flag set.
    dispatch::AsyncThrowingStream<ReviewStreamElement> streamForReview(const basalis::AttributedString& text,
                                                                       basalis::TextRange range,
                                                                       const Options& options) const;

    // The rewrite of `range` as partial results, a short pause apart.
    dispatch::AsyncThrowingStream<PartialRewrite> streamForRewriting(const basalis::AttributedString& text,
                                                                     basalis::TextRange range,
                                                                     RewriteType rewriteType,
                                                                     const Options& options) const;

    // Loads what the engine needs ahead of the first request (the spelling
    // dictionary). Blocks: call it from a background thread. An empty list
    // prewarms for every rewrite type.
    void requestPrewarming(const std::vector<RewriteType>& rewriteTypes) const;

    // Reply requests, answered by the installed RejoindaEngine (looked up at
    // each call). They throw RephraserError. The questionnaire for a reply to
    // `history`:
    asio::awaitable<RejoindaQuestionnaireResult> requestUserQuestionnaire(RPInputContextHistory history,
                                                                          DocumentFormat documentFormat,
                                                                          std::string replyType,
                                                                          Options options) const;
    // The base reply to `history`.
    asio::awaitable<RejoindasResult> requestLongFormRejoindas(RPInputContextHistory history,
                                                              DocumentFormat documentFormat, std::string replyType,
                                                              Options options) const;
    // The reply from the base reply and the user's filled questionnaire.
    asio::awaitable<RejoindasResult> requestLongFormRejoindas(RPInputContextHistory history,
                                                              DocumentFormat documentFormat, std::string replyType,
                                                              std::string baseResponse,
                                                              RPRejoindaUserQuestionnaire userFilledQuestionnaire,
                                                              Options options) const;

    // The engine new clients use; nullptr restores the local engine. Thread-safe.
    static void setEngine(std::shared_ptr<RephraserEngine> engine);
    static std::shared_ptr<RephraserEngine> engine();

private:
    std::shared_ptr<RephraserEngine> engine_;
};

// Installs an engine for the lifetime of this object (tests).
class RephraserEngineOverride {
public:
    explicit RephraserEngineOverride(std::shared_ptr<RephraserEngine> engine) {
        RephraserClient::setEngine(std::move(engine));
    }
    ~RephraserEngineOverride() { RephraserClient::setEngine(nullptr); }
    RephraserEngineOverride(const RephraserEngineOverride&) = delete;
    RephraserEngineOverride& operator=(const RephraserEngineOverride&) = delete;
};

}  // namespace penloom::platform::rephraser
