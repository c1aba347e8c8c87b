// How the composition model turns the model's answer into attributed text and
// the host's text into the model's input: through the text-composition
// formatter with the host document's styles when that formatting is on and a
// session exists, else through the Markdown renderer and plain text.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/MarkdownRenderer.h"
#include "compose/engine/ResultFormatting.h"
#include "compose/engine/StreamedMarkdownRenderer.h"
#include "platform/basalis/Utf16.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/rephraser/RPAttributedStringFormatter.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;
namespace host = platform::penloom_host;
using platform::rephraser::RPAttributedStringFormatter;

namespace {

bool formatsWithHostStyles() { return platform::flagbook::isFeatureEnabled(Penloom(Penloom::Formatting_v2)); }

}  // namespace

RPAttributedStringFormatter CompositionModel::hostStyleFormatter() const {
    return RPAttributedStringFormatter(session.get()->plContext->attributedText(), resultFormatOptions());
}

namespace {

// GCC 12 inlines asio's frame allocator into this coroutine's ramp and then
// takes the frame's own operator delete, which hands the block back to the
// same allocator, for a mismatched pair. The pair does match; only this
// definition is exempt from the check.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// The whole body, going on from what `rendering` rendered of it. What is
// left is mostly short (the end of a streamed answer, a short draft): it is
// rendered at once, which costs less than a trip to the pool and back. A
// long rest (a model can write a table of many thousand cells) takes a
// while: the main loop goes on meanwhile.
template <class Rendering>
asio::awaitable<basalis::AttributedString> finishedRendering(Rendering rendering, std::string body) {
    if (rendering.finishesInOneWindow(body)) co_return rendering.finish(body);
    auto render = [rendering = std::move(rendering), body = std::move(body)]() mutable { return rendering.finish(body); };
    basalis::AttributedString rendered = co_await platform::dispatch::runOnPool(std::move(render));
    co_return rendered;
}

asio::awaitable<basalis::AttributedString> renderedBodyIn(std::shared_ptr<StreamedResult> streamed,
                                                          std::optional<RPAttributedStringFormatter> hostStyles,
                                                          std::string body) {
    // What the streamed body rendered is kept; a body that does not go on
    // from it is rendered anew.
    if (!hostStyles) {
        StreamedMarkdownRenderer renderer = streamed ? std::move(streamed->renderer) : StreamedMarkdownRenderer();
        basalis::AttributedString rendered = co_await finishedRendering(std::move(renderer), std::move(body));
        co_return rendered;
    }
    viewServiceLogger().debug("response.body = %s", body);
    StreamedAnswerDigest digest = streamed && streamed->digest ? std::move(*streamed->digest)
                                                               : StreamedAnswerDigest(hostStyles->digester());
    basalis::AttributedString rendered = co_await finishedRendering(std::move(digest), std::move(body));
    viewServiceLogger().debug("assistantResponse = %@", rendered);
    co_return rendered;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

asio::awaitable<basalis::AttributedString> CompositionModel::renderedBody(std::string body) {
    std::optional<RPAttributedStringFormatter> hostStyles;
    if (formatsWithHostStyles() && session.get()) hostStyles.emplace(hostStyleFormatter());
    return renderedBodyIn(std::move(streamedRendering_), std::move(hostStyles), std::move(body));
}

bool CompositionModel::isSession(const std::shared_ptr<host::PLSession>& plSession) const {
    return session.get() && session.get()->plSession == plSession;
}

const basalis::AttributedString& CompositionModel::attributedResult(std::string_view text,
                                                                   StreamedResult& streamed) const {
    if (!formatsWithHostStyles() || !session.get()) return markdownResult(text, allowedResultOptions.get(), streamed);
    // The host's text is read once per answer, not once per chunk.
    if (!streamed.digest) streamed.digest.emplace(hostStyleFormatter().digester());
    return shownResult(streamed.digest->render(streamedBody(text, streamed)), allowedResultOptions.get(), streamed);
}

std::string CompositionModel::inputFormattedSelection(const host::PLContext& context) const {
    const basalis::AttributedString& text = context.attributedText();
    const bool fits = basalis::isValidRange(text.string(), context.range());
    if (!formatsWithHostStyles()) return fits ? text.attributedSubstring(context.range()).plainString() : "";
    const RPAttributedStringFormatter formatter(fits ? text.attributedSubstring(context.range()) : basalis::AttributedString(),
                                                resultFormatOptions());
    std::string selected = formatter.inputFormattedString();
    viewServiceLogger().debug("selectedText (inputFormattedString) = %s", selected);
    return selected;
}

std::string CompositionModel::inputFormattedWholeText(const host::PLContext& context) const {
    if (!formatsWithHostStyles()) return context.attributedText().plainString();
    viewServiceLogger().debug("context = %@", context.attributedText());
    const RPAttributedStringFormatter formatter(context.attributedText(), resultFormatOptions());
    std::string whole = formatter.inputFormattedString();
    viewServiceLogger().debug("allText (inputFormattedString) = %s", whole);
    return whole;
}

}  // namespace penloom
