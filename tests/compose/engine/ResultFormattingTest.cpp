// Streamed answer bodies, still JSON-escaped, decoded and rendered for the host.
#include "compose/engine/ResultFormatting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "service/CompositionError.h"

namespace penloom {
namespace {

using platform::penloom_host::NSPenloomResultOptions;

TEST(ResultFormattingTest, EscapesOfTheModelAreResolved) {
    const struct {
        const char* escaped;
        const char* body;
    } cases[] = {
        {R"(Line one\nLine two)", "Line one\nLine two"},
        {R"(He said \"hi\")", "He said \"hi\""},
        {R"(back\\slash \u00e9)", "back\\slash \xC3\xA9"},
        {"", ""},
    };
    // decodeStreamedBody resolves JSON string escapes in a body that arrives without surrounding
    // quotes. For example, backslash-n becomes a newline and an escaped code point becomes its
    // UTF-8 bytes; an empty chunk decodes to an empty body.
    for (const auto& testCase : cases) EXPECT_EQ(decodeStreamedBody(testCase.escaped).body, testCase.body);
    // markdownResult decodes escapes first as well: with no options, the two escaped newlines give
    // a blank line in the plain string.
    EXPECT_EQ(markdownResult(R"(Line one\n\nLine two)", {}).plainString(), "Line one\n\nLine two");
}

TEST(ResultFormattingTest, MalformedChunksFail) {
    // Each chunk breaks a JSON string rule: a bare quote, a trailing lone backslash, and a raw
    // newline.
    for (const char* chunk : {R"(say "hi")", R"(cut inside \)", "raw\ncontrol"}) {
        EXPECT_THROW(decodeStreamedBody(chunk), nlohmann::json::exception) << chunk;
    }
    try {
        // Bytes cut off in the middle of a UTF-8 sequence are reported differently, as a generic
        // CompositionError rather than a json exception.
        decodeStreamedBody("cut inside \xE2\x80");
        FAIL() << "invalid UTF-8 was decoded";
    } catch (const CompositionError& error) {
        EXPECT_EQ(error.errorCase(), CompositionError::Case::generic);
        EXPECT_EQ(error.message(), "Body content was not valid JSON");
    }
}

TEST(ResultFormattingTest, PlainTextHostsGetNoAttributes) {
    const char* body = R"(# Title\n\n**bold** and ~~gone~~\n\n1. one\n2. two)";
    const auto formatted = markdownResult(body, {NSPenloomResultOptions::kPlainText | NSPenloomResultOptions::kLists});
    const auto plain = markdownResult(body, {NSPenloomResultOptions::kPlainText});
    // kPlainText keeps exactly the characters of the formatted result.
    EXPECT_EQ(plain.string(), formatted.string());
    EXPECT_GT(formatted.runs().size(), 1u);
    // It collapses everything into one run with empty attributes, even when kLists is also
    // requested.
    ASSERT_EQ(plain.runs().size(), 1u);
    EXPECT_EQ(plain.runs()[0].attributes, platform::basalis::Attributes{});
}

}  // namespace
}  // namespace penloom
