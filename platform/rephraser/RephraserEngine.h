// What stands behind a RephraserClient: the local engine in programs, a
// scripted one in tests. Calls come from the main thread, except
// requestPrewarming, which runs on a background thread.
#pragma once

#include <optional>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"
#include "platform/dispatch/AsyncStream.h"
#include "platform/rephraser/PartialRewrite.h"
#include "platform/rephraser/ReviewStreamElement.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::rephraser {

class RephraserEngine {
public:
    virtual ~RephraserEngine() = default;

    // No rewrite type: the range to review. Arguments are taken by value, as
    // the coroutine may outlive the caller's objects.
    virtual asio::awaitable<basalis::TextRange> actualRange(basalis::AttributedString text, basalis::TextRange range,
                                                            std::optional<RewriteType> rewriteType,
                                                            basalis::PlainDictionary options) = 0;
    virtual dispatch::AsyncThrowingStream<ReviewStreamElement> review(const basalis::AttributedString& text,
                                                                      basalis::TextRange range,
                                                                      const basalis::PlainDictionary& options) = 0;
    virtual dispatch::AsyncThrowingStream<PartialRewrite> rewrite(const basalis::AttributedString& text,
                                                                  basalis::TextRange range, RewriteType rewriteType,
                                                                  const basalis::PlainDictionary& options) = 0;
    virtual void prewarm(const std::vector<RewriteType>& rewriteTypes) = 0;
};

}  // namespace penloom::platform::rephraser
