// The scripted text-composition engine.
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

#include <cctype>

namespace penloom::testing {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace rephraser = platform::rephraser;

// All scripted elements are yielded before the stream is returned, so they wait in the stream for
// its reader; hold is checked before failure, so a held script leaves the stream open even when a
// failure is also set.
template <class Element, class Held>
dispatch::AsyncThrowingStream<Element> play(ScriptedRephraserEngine::StreamScript<Element> script, Held& held) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<Element>::makeStream();
    for (auto& element : script.elements) continuation.yield(std::move(element));
    if (script.hold) {
        // The continuation is kept in the held list, and the stream stays open until the test acts
        // on it.
        held.push_back(continuation);
    } else if (script.failure) {
        continuation.fail(script.failure);
    } else {
        continuation.finish();
    }
    return std::move(stream);
}

// Works byte by byte, converting each char through unsigned char because std::toupper is undefined
// for negative values other than EOF; text outside ASCII is not reliably upper-cased.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

asio::awaitable<basalis::TextRange> ScriptedRephraserEngine::actualRange(basalis::AttributedString text,
                                                                         basalis::TextRange range,
                                                                         std::optional<rephraser::RewriteType> rewriteType,
                                                                         basalis::PlainDictionary options) {
    actualRangeCalls.push_back({std::move(text), range, rewriteType, std::move(options)});
    // With no scripted answer, the requested range is returned unchanged.
    if (rangeAnswers_.empty()) co_return range;
    RangeAnswer answer = std::move(rangeAnswers_.front());
    rangeAnswers_.pop_front();
    if (answer.failure) std::rethrow_exception(answer.failure);
    // An answer without a range falls back to the requested one, so a script entry can use up a
    // turn without changing the result.
    co_return answer.range.value_or(range);
}

dispatch::AsyncThrowingStream<rephraser::ReviewStreamElement> ScriptedRephraserEngine::review(
    const basalis::AttributedString& text, basalis::TextRange range, const basalis::PlainDictionary& options) {
    reviewCalls.push_back({text, range, options});
    ReviewScript script;
    // With no script, a default-constructed ReviewScript is played.
    if (!reviewScripts_.empty()) {
        script = std::move(reviewScripts_.front());
        reviewScripts_.pop_front();
    }
    return play(std::move(script), heldReviews);
}

dispatch::AsyncThrowingStream<rephraser::PartialRewrite> ScriptedRephraserEngine::rewrite(
    const basalis::AttributedString& text, basalis::TextRange range, rephraser::RewriteType rewriteType,
    const basalis::PlainDictionary& options) {
    rewriteCalls.push_back({text, range, rewriteType, options});
    RewriteScript script;
    if (!rewriteScripts_.empty()) {
        script = std::move(rewriteScripts_.front());
        rewriteScripts_.pop_front();
    } else {
        // The fallback is one rewrite of the same range, upper-cased: for "hello world" with a
        // range over "world", it replaces that range with "WORLD".
        script.elements.push_back(rephraser::PartialRewrite{
            basalis::AttributedString(upperCase(text.attributedSubstring(range).plainString())), range, {}});
    }
    return play(std::move(script), heldRewrites);
}

// Only counts calls; the rewrite types are ignored.
void ScriptedRephraserEngine::prewarm(const std::vector<rephraser::RewriteType>&) { ++prewarmCount; }

}  // namespace penloom::testing
