// The Markdown route of composed results: the body received so far, still in
// its JSON-escaped form, decoded and rendered into attributed text, reduced
// to plain text for hosts that take nothing else. The route through the
// text-composition formatter with the host document's styles is taken by the
// composition model itself when that formatting is on and a session exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compose/engine/ResponseContent.h"
#include "compose/engine/StreamedMarkdownRenderer.h"
#include "platform/basalis/AttributedString.h"
#include "platform/penloom_host/NSPenloomResultOptions.h"

namespace penloom {

// The answer whose body is `escapedBody`: the text is put between the quotes
// of a "body" member unchanged, so the model's escapes are resolved by the
// JSON decoding. Throws CompositionError::generic("Body content was not valid
// JSON") for text that is not UTF-8, and the decoder's error (nlohmann::json
// exceptions) for a document that is not valid JSON, such as a chunk cut
// inside an escape sequence or one holding an unescaped quote.
ResponseContent decodeStreamedBody(std::string_view escapedBody);

// `decodeStreamedBody` rendered from Markdown; with allowed result options of
// exactly plain text, the same characters without attributes.
platform::basalis::AttributedString markdownResult(std::string_view escapedBody,
                                                   platform::penloom_host::NSPenloomResultOptions allowedResultOptions);
// What the growing bodies of one streamed answer came to so far: the
// escaped text and its decoding, the Markdown renderer that goes on from
// what it rendered, or where the host's styles are taken the digest that
// does (made once per answer, from the host's text), and the text shown
// last where it is not the renderer's.
struct StreamedResult {
    std::string escaped;
    std::string body;
    StreamedMarkdownRenderer renderer;
    std::optional<StreamedAnswerDigest> digest;
    platform::basalis::AttributedString shown;
};

// `rendered` as a host with these allowed result options is shown it: with
// exactly plain text allowed, its characters alone, kept in `streamed`.
const platform::basalis::AttributedString& shownResult(
    const platform::basalis::AttributedString& rendered,
    platform::penloom_host::NSPenloomResultOptions allowedResultOptions, StreamedResult& streamed);

// The decoded body so far of a streamed answer: only what came after the
// body before it is decoded. Throws as `decodeStreamedBody` does.
const std::string& streamedBody(std::string_view escapedBody, StreamedResult& streamed);

// The same for one of the growing bodies of a streamed answer: only what
// came after the body before it is decoded, and only the blocks that can
// still change are rendered again. The text stays `streamed`'s until its
// next body.
const platform::basalis::AttributedString& markdownResult(
    std::string_view escapedBody, platform::penloom_host::NSPenloomResultOptions allowedResultOptions,
    StreamedResult& streamed);

}  // namespace penloom
