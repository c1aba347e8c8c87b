// Markdown (GitHub flavour: tables, strikethrough, autolinks) parsed into
// attributed text. Blocks follow each other without line breaks; every run
// carries the block intent of its block and, where it has one, an inline
// intent. Soft and hard line breaks inside a paragraph are runs of their own
// (a space and a line feed) with the softBreak and lineBreak intents.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/PresentationIntent.h"

namespace penloom::platform::basalis {

// Quotes and lists nested deeper than this add no further level to a run's
// block intent; what they hold is kept.
inline constexpr std::size_t kMaxMarkdownBlockDepth = 32;

// Takes the parsed text piece by piece, in order, so that a renderer need
// not hold an intermediate copy of a long text.
class MarkdownSink {
public:
    virtual ~MarkdownSink() = default;
    // A block of the document itself (not nested in another) begins; its
    // first and last source lines, counted from 1. Tables made from the end
    // of a paragraph may report lines out of order (even 0).
    virtual void blockStarted(int firstLine, int lastLine) = 0;
    // A row after the header of a table that is a block of the document
    // itself begins on `line`.
    virtual void rowStarted(int line) = 0;
    // A piece of text with its inline intent (0 for none) and its block intent.
    virtual void text(std::string_view utf8, int inlineIntent, const PresentationIntent& blockIntent) = 0;
};

// Throws std::runtime_error when the parser gives no document.
AttributedString parseMarkdown(std::string_view markdown);

// The same parse handed to `sink`. Block identities start at `firstIdentity`;
// returns the first one left unused, so that texts parsed one after another
// keep their blocks apart.
int parseMarkdown(std::string_view markdown, MarkdownSink& sink, int firstIdentity = 1);

}  // namespace penloom::platform::basalis
