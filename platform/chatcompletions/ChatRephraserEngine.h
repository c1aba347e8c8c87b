// Rewrites of every type by the configured model server, streamed piece by
// piece, and proofreading's review when the settings ask the model for it.
// The range lookup and prewarming stay with the local engine, as does the
// review otherwise.
#pragma once

#include <memory>

#include "platform/chatcompletions/ModelSettings.h"
#include "platform/rephraser/RephraserEngine.h"

namespace penloom::platform::chatcompletions {

class ChatRephraserEngine final : public rephraser::RephraserEngine {
public:
    ChatRephraserEngine(ModelSettings settings, std::shared_ptr<rephraser::RephraserEngine> local);

    asio::awaitable<basalis::TextRange> actualRange(basalis::AttributedString text, basalis::TextRange range,
                                                    std::optional<rephraser::RewriteType> rewriteType,
                                                    basalis::PlainDictionary options) override;
    dispatch::AsyncThrowingStream<rephraser::ReviewStreamElement> review(const basalis::AttributedString& text,
                                                                         basalis::TextRange range,
                                                                         const basalis::PlainDictionary& options) override;
    dispatch::AsyncThrowingStream<rephraser::PartialRewrite> rewrite(const basalis::AttributedString& text,
                                                                     basalis::TextRange range,
                                                                     rephraser::RewriteType rewriteType,
                                                                     const basalis::PlainDictionary& options) override;
    void prewarm(const std::vector<rephraser::RewriteType>& rewriteTypes) override;

private:
    const ModelSettings settings_;
    const std::shared_ptr<rephraser::RephraserEngine> local_;
};

}  // namespace penloom::platform::chatcompletions
