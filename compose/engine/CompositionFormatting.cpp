// How the composition model turns the model's answer into attributed text and
// the host's text into the model's input: through the text-composition
// formatter with the host document's styles when that formatting is on and a
// session exists, else through the Markdown renderer and plain text.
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

basalis::AttributedString CompositionModel::formattedBody(const std::string& body,
                                                          const RPAttributedStringFormatter& formatter) const {
    viewServiceLogger().debug("response.body = %s", body);
    basalis::AttributedString result = formatter.digestedAttributedStringFromFormattedString(body);
    viewServiceLogger().debug("assistantResponse = %@", result);
    return result;
}

// GCC 12 inlines asio's frame allocator into this coroutine's ramp and then
// takes the frame's own operator delete, which hands the block back to the
// same allocator, for a mismatched pair. The pair does match; only this
// definition is exempt from the check.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
asio::awaitable<basalis::AttributedString> CompositionModel::renderedBody(std::string body) {
    std::shared_ptr<StreamedResult> streamed = std::move(streamedRendering_);
    if (formatsWithHostStyles() && session.get()) co_return formattedBody(body, hostStyleFormatter());
    // What the streamed body rendered is kept; a body that does not go on
    // from it is rendered anew. What is left is mostly short (the end of a
    // streamed answer, a short draft): it is rendered at once, which costs
    // less than a trip to the pool and back. A long rest (a model can write
    // a table of many thousand cells) takes a while: the main loop goes on
    // meanwhile.
    StreamedMarkdownRenderer renderer = streamed ? std::move(streamed->renderer) : StreamedMarkdownRenderer();
    if (renderer.finishesInOneWindow(body)) co_return renderer.finish(body);
    auto render = [renderer = std::move(renderer), body = std::move(body)]() mutable { return renderer.finish(body); };
    basalis::AttributedString rendered = co_await platform::dispatch::runOnPool(std::move(render));
    co_return rendered;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool CompositionModel::isSession(const std::shared_ptr<host::PLSession>& plSession) const {
    return session.get() && session.get()->plSession == plSession;
}

const basalis::AttributedString& CompositionModel::attributedResult(std::string_view text,
                                                                   StreamedResult& streamed) const {
    if (!formatsWithHostStyles() || !session.get()) return markdownResult(text, allowedResultOptions.get(), streamed);
    // The host's text is read once per answer, not once per chunk.
    if (!streamed.formatter) streamed.formatter = std::make_shared<const RPAttributedStringFormatter>(hostStyleFormatter());
    streamed.shown = formattedBody(streamedBody(text, streamed), *streamed.formatter);
    if (allowedResultOptions.get().rawValue == host::NSPenloomResultOptions::kPlainText) {
        streamed.shown = basalis::AttributedString(streamed.shown.string());
    }
    return streamed.shown;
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
