// Decoding and rendering of streamed answer bodies.
#include "compose/engine/ResultFormatting.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>
#include <unicode/ustring.h>

#include "compose/engine/MarkdownRenderer.h"
#include "service/CompositionError.h"

namespace penloom {
namespace {

// ICU counts in 32-bit lengths; nothing that long is an answer body.
bool isUtf8(std::string_view text) {
    // ICU takes lengths as int32_t, so text longer than that is reported as not UTF-8 instead of
    // being cut short by the cast.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // A preflight call: with a null buffer of size zero ICU only measures. Valid UTF-8 ends in
    // U_BUFFER_OVERFLOW_ERROR, or in success for empty text, and malformed bytes end in another
    // error.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

// Hosts that take nothing but plain text get the characters alone.
platform::basalis::AttributedString withResultOptions(platform::basalis::AttributedString result,
                                                      platform::penloom_host::NSPenloomResultOptions allowed) {
    // Only an exact match of the raw value counts, so options that allow plain text along with
    // anything else keep the attributes.
    if (allowed.rawValue == platform::penloom_host::NSPenloomResultOptions::kPlainText) {
        return platform::basalis::AttributedString(result.string());
    }
    return result;
}

}  // namespace

ResponseContent decodeStreamedBody(std::string_view escapedBody) {
    if (!isUtf8(escapedBody)) throw CompositionError::generic("Body content was not valid JSON");
    // The text goes between the quotes unchanged, so an unescaped quote or a cut escape makes the
    // parse throw. Refinements is always an empty list.
    std::string document = "    {\n        \"body\": \"";
    document += escapedBody;
    document += "\",\n        \"refinements\": []\n    }";
    return nlohmann::json::parse(document).get<ResponseContent>();
}

platform::basalis::AttributedString markdownResult(
    std::string_view escapedBody, platform::penloom_host::NSPenloomResultOptions allowedResultOptions) {
    return withResultOptions(attributedStringFromMarkdown(decodeStreamedBody(escapedBody).body), allowedResultOptions);
}

const std::string& streamedBody(std::string_view escapedBody, StreamedResult& streamed) {
    // A body that decoded ends between two escapes, so what follows it
    // decodes on its own.
    if (!streamed.escaped.empty() && escapedBody.starts_with(streamed.escaped)) {
        // Example: escaped was "a\n" and the new body is "a\nb". Only "b" is decoded and appended
        // to the kept decoding.
        streamed.body += decodeStreamedBody(escapedBody.substr(streamed.escaped.size())).body;
    } else {
        streamed.body = decodeStreamedBody(escapedBody).body;
    }
    // This is stored only after decoding succeeds, so a throw leaves the previous state in place
    // for the next call.
    streamed.escaped.assign(escapedBody);
    return streamed.body;
}

const platform::basalis::AttributedString& markdownResult(
    std::string_view escapedBody, platform::penloom_host::NSPenloomResultOptions allowedResultOptions,
    StreamedResult& streamed) {
    // The renderer keeps its finished blocks between calls, so every body of one answer must pass
    // the same StreamedResult.
    return shownResult(streamed.renderer.render(streamedBody(escapedBody, streamed)), allowedResultOptions, streamed);
}

const platform::basalis::AttributedString& shownResult(
    const platform::basalis::AttributedString& rendered,
    platform::penloom_host::NSPenloomResultOptions allowedResultOptions, StreamedResult& streamed) {
    // Other hosts get the renderer's own text. Plain-text hosts get a copy kept in streamed.shown,
    // so the returned reference outlives this call.
    if (allowedResultOptions.rawValue != platform::penloom_host::NSPenloomResultOptions::kPlainText) return rendered;
    streamed.shown = platform::basalis::AttributedString(rendered.string());
    return streamed.shown;
}

}  // namespace penloom
