// Words and sentences of UTF-16 text through ICU's break iterators. Offsets
// are relative to the text given. A Segmenter is not thread-safe: each request
// of the local engine makes its own.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace penloom::platform::rephraser::local {

enum class TokenKind {
    word,        // contains letters
    number,
    space,       // spaces and tabs
    lineBreak,   // a run of white space holding a line or paragraph break
    other,       // punctuation and symbols, one character each
};

struct Token {
    std::size_t begin = 0;
    std::size_t end = 0;
    TokenKind kind = TokenKind::other;
};

class Segmenter {
public:
    Segmenter();
    ~Segmenter();
    Segmenter(const Segmenter&) = delete;
    Segmenter& operator=(const Segmenter&) = delete;

    // Every segment of `text` in order, covering it without gaps.
    void tokenize(std::u16string_view text, std::vector<Token>& tokens);

    // Sentence boundaries of `text`: 0, each break, and text.size(). A sentence
    // keeps its trailing white space; a line break always ends one.
    void sentenceBoundaries(std::u16string_view text, std::vector<std::size_t>& boundaries);

private:
    std::unique_ptr<icu::BreakIterator> words_;
    std::unique_ptr<icu::BreakIterator> sentences_;
};

// Paragraph ranges (begin, end) of text[begin, end): the stretches between
// line breaks that hold something other than white space.
struct Paragraph {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<Paragraph> paragraphsIn(std::u16string_view text, std::size_t begin, std::size_t end);

bool isLineBreak(char16_t c);
bool isSpaceOrTab(char16_t c);

}  // namespace penloom::platform::rephraser::local
