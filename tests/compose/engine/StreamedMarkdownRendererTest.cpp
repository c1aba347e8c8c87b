// A streamed answer rendered piece by piece shows, after every piece, exactly
// what rendering the whole text so far shows, however the text is cut.
#include "compose/engine/StreamedMarkdownRenderer.h"

#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/engine/MarkdownRenderer.h"
#include "platform/rephraser/RPAttributedStringFormatter.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;

// Text lists get a fresh identity at every render; they are compared by the
// order in which they first appear instead.
std::vector<basalis::AttributeRun> comparable(const basalis::AttributedString& text) {
    std::map<std::uint64_t, std::uint64_t> order;
    std::vector<basalis::AttributeRun> runs = text.runs();
    for (auto& run : runs) {
        if (!run.attributes.paragraphStyle) continue;
        for (auto& list : run.attributes.paragraphStyle->textLists) {
            list.identity = order.try_emplace(list.identity, order.size() + 1).first->second;
        }
    }
    return runs;
}

void expectSameAsWhole(const basalis::AttributedString& streamed, const std::string& text) {
    const basalis::AttributedString whole = attributedStringFromMarkdown(text);
    ASSERT_EQ(streamed.plainString(), whole.plainString()) << "after: " << text;
    ASSERT_EQ(comparable(streamed), comparable(whole)) << "after: " << text;
}

// Cut points that do not split a character.
bool startsCharacter(const std::string& text, std::size_t at) {
    return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

const std::vector<std::string>& documents() {
    static const std::vector<std::string> all{
        // Headers, paragraphs with inline styles, nested and loose lists.
        "# Title\n\nSome **bold** and *italic* text,\nwrapped.  \nHard break.\n\n1. one\n2. two\n   - a\n   - b\n"
        "     1. deep\n3. three\n\n- loose\n\n- list\n\nAfter the list.\nSetext\n======\n\nPlain ~~gone~~ end\n",
        // Lists that follow each other, an ordered list from 7, a paragraph between.
        "- a\n- b\n\n1. c\n2. d\n\n7. e\n8. f\n\nBetween\n\n* g\n  * h\n    * i\n\n1) j\n",
        // Tables, one made from the end of a paragraph, and an aborted one.
        "Intro\n| h1 | h2 |\n|----|----|\n| a | b |\n| c |\n\n| x |\n|---|\n| y |\n\nnot | a table\n|--x\n\ntext\n",
        // Code fences, one left open, an indented block, HTML blocks.
        "```js\nlet a = 1;\n\n# not a header\n```\n\n~~~\ntilde\n~~~\n\n    indented\n    code\n\n<div>\nhtml\n</div>\n\n"
        "<!-- a\n\ncomment -->\n\n<p>one</p>\n\n<p>two</p>\n\n```\nopen fence\n\nstill code\n",
        // Quotes with lazy lines, headers that can turn back into text.
        "> quoted\nlazy line\n> > nested\n\n> quote\n#\n\nPara\n#not a header\n# header\n\n---\n***\n___\nafter rules\n",
        // Line ends of every kind, a mark that is no byte-order mark here, other scripts.
        "one\r\ntwo\r\n\r\nthree\rfour\n\n\xEF\xBB\xBFmarked\n\nnaïve café — 日本語 😀\n\n- x\r\n- y\n",
        // A link reference defined after its use, and an autolink.
        "See [the docs][d] and https://example.org now.\n\nMore text.\n\n[d]: https://example.org/docs\n\nEnd [d].\n",
    };
    return all;
}

TEST(StreamedMarkdownRendererTest, EveryPrefixRendersAsTheWholeTextSoFar) {
    for (const std::string& document : documents()) {
        StreamedMarkdownRenderer streamed;
        for (std::size_t end = 0; end <= document.size(); ++end) {
            if (!startsCharacter(document, end)) continue;
            const std::string prefix = document.substr(0, end);
            expectSameAsWhole(streamed.render(prefix), prefix);
        }
    }
}

TEST(StreamedMarkdownRendererTest, LineAndRandomChunksRenderAsTheWholeTextSoFar) {
    std::mt19937 random(7);
    for (const std::string& document : documents()) {
        // At every line end, as the composition's chunker cuts.
        StreamedMarkdownRenderer byLines;
        for (std::size_t end = document.find('\n'); end != std::string::npos; end = document.find('\n', end + 1)) {
            const std::string prefix = document.substr(0, end + 1);
            expectSameAsWhole(byLines.render(prefix), prefix);
        }
        // In pieces of 1 to 40 bytes, several times over.
        for (int round = 0; round < 20; ++round) {
            StreamedMarkdownRenderer streamed;
            std::size_t end = 0;
            while (end < document.size()) {
                end = std::min(document.size(), end + 1 + random() % 40);
                while (!startsCharacter(document, end)) ++end;
                const std::string prefix = document.substr(0, end);
                expectSameAsWhole(streamed.render(prefix), prefix);
            }
        }
    }
}

// A long text is parsed window by window; it renders as one parse of it does.
TEST(StreamedMarkdownRendererTest, ALongTextRendersAsOneParseOfItWould) {
    std::string text;
    while (text.size() < 100'000) {
        // Not the open code fence, which would hold all after it, nor the link reference.
        for (const std::size_t k : {0, 1, 2, 4, 5}) text += documents()[k] + "\n";
    }
    text += "| a | b | c |\n|---|---|---|\n";
    for (int row = 0; row < 2'000; ++row) text += "| " + std::to_string(row) + " | *x* |  |\n";
    text += "after the table\n\n- and\n- a list\n";
    // Rendered in one go, the streamed renderer parses the whole text at once.
    const basalis::AttributedString whole = StreamedMarkdownRenderer().render(text);
    const basalis::AttributedString windowed = attributedStringFromMarkdown(text);
    EXPECT_EQ(windowed.plainString(), whole.plainString());
    EXPECT_EQ(comparable(windowed), comparable(whole));
}

// The final answer goes on from what its stream rendered, and renders as
// the whole answer does: after part of a document streamed by lines, after
// a long text of which the rest is parsed window by window, and after text
// the final answer does not go on from.
TEST(StreamedMarkdownRendererTest, TheFinalTextGoesOnFromTheStreamedOnes) {
    std::string longText;
    while (longText.size() < 60'000) {
        for (const std::size_t k : {0, 1, 2, 4, 5}) longText += documents()[k] + "\n";
    }
    std::vector<std::pair<std::string, std::string>> cases;  // streamed text, final text
    for (const std::string& document : documents()) {
        cases.emplace_back(document.substr(0, document.size() / 2), document);
        cases.emplace_back(document, document);
    }
    cases.emplace_back(longText.substr(0, 5'000), longText);
    cases.emplace_back("# Another answer\n\nwith its own text\n", documents()[0]);
    for (const auto& [streamedText, finalText] : cases) {
        StreamedMarkdownRenderer streamed;
        for (std::size_t end = streamedText.find('\n'); end != std::string::npos;
             end = streamedText.find('\n', end + 1)) {
            streamed.render(streamedText.substr(0, end + 1));
        }
        expectSameAsWhole(streamed.finish(finalText), finalText);
    }
}

TEST(StreamedMarkdownRendererTest, ATextThatDoesNotGoOnStartsOver) {
    StreamedMarkdownRenderer streamed;
    const std::string first = "# One\n\nfirst paragraph\n\n- a\n- b\n\nlast\n";
    const std::string second = "Another\n\n1. x\n2. y\n\nend\n";
    streamed.render(first);
    expectSameAsWhole(streamed.render(second), second);
    expectSameAsWhole(streamed.render(first), first);
}

// In the host document's styles the answer streams the same way: after every
// piece, and at the end, it is what digesting the whole text so far gives,
// for hosts that part paragraphs with an empty line or not and that take
// list markers as text or text lists.
TEST(StreamedMarkdownRendererTest, TheHostStyledDigestStreamsAsTheWholeDigest) {
    namespace rephraser = platform::rephraser;
    basalis::Attributes georgia;
    georgia.font = basalis::Font{"Georgia", 15};
    const std::vector<rephraser::RPAttributedStringFormatter> formatters{
        {basalis::AttributedString(std::string_view("Dear Sam,\n\nsee you"), georgia),
         rephraser::RPAttributedStringFormatOptions({{rephraser::RPFormatFeatureDefault, 0x04 | 0x10}})},
        {basalis::AttributedString(std::string_view("One line\nanother"), georgia),
         rephraser::RPAttributedStringFormatOptions({{rephraser::RPFormatFeatureDefault, 0x10 | 0x20}})},
        {basalis::AttributedString(std::string_view("plain")), rephraser::RPAttributedStringFormatOptions({})},
    };
    std::mt19937 random(11);
    for (const auto& formatter : formatters) {
        for (const std::string& document : documents()) {
            const auto expectSameAsWholeDigest = [&](const basalis::AttributedString& streamed, const std::string& text) {
                const basalis::AttributedString whole = formatter.digestedAttributedStringFromFormattedString(text);
                ASSERT_EQ(streamed.plainString(), whole.plainString()) << "after: " << text;
                ASSERT_EQ(comparable(streamed), comparable(whole)) << "after: " << text;
            };
            StreamedAnswerDigest streamed(formatter.digester());
            std::size_t end = 0;
            while (end < document.size()) {
                end = std::min(document.size(), end + 1 + random() % 24);
                while (!startsCharacter(document, end)) ++end;
                const std::string prefix = document.substr(0, end);
                expectSameAsWholeDigest(streamed.render(prefix), prefix);
            }
            StreamedAnswerDigest byHalves(formatter.digester());
            byHalves.render(document.substr(0, document.rfind('\n', document.size() / 2) + 1));
            expectSameAsWholeDigest(byHalves.finish(document), document);
        }
    }
}

}  // namespace
}  // namespace penloom
