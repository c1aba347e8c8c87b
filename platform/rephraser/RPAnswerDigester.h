// Turns the pieces of a parsed Markdown answer into attributed text in the
// host document's body style, piece by piece, in order: the line feeds (or a
// tab between table cells) between blocks, header and emphasis fonts, list
// markers as text or text lists. A copy goes on from where the original
// stands, so a streamed answer can render its unfinished end again and again.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Attributes.h"
#include "platform/basalis/PresentationIntent.h"
#include "platform/rephraser/RPAttributedStringFormatOptions.h"

namespace penloom::platform::rephraser {

class RPAnswerDigester {
public:
    // `blankLineBetweenParagraphs`: the host's text parts its paragraphs with
    // an empty line, and converted answers do the same.
    RPAnswerDigester(basalis::Attributes body, const RPAttributedStringFormatOptions& options,
                     bool blankLineBetweenParagraphs);

    // The piece appended to `target`, which holds what this digester digested so far.
    void text(basalis::AttributedString& target, std::string_view utf8, int inlineIntent,
              const basalis::PresentationIntent& blockIntent);

private:
    // Line feeds (or a tab between table cells) where one block ends and the
    // next begins.
    void separate(basalis::AttributedString& target, const basalis::PresentationIntent& block);
    basalis::Attributes attributesFor(const basalis::PresentationIntent& block, int intent);
    // The text lists of a block, outermost first; one list object per list
    // block, so the items of a list number on together.
    std::vector<basalis::TextList> listsOf(const basalis::PresentationIntent& block);
    std::string markerText(const basalis::PresentationIntent& block,
                           const basalis::PresentationIntent::Component& item) const;

    basalis::Attributes body_;
    basalis::SharedAttributes sharedBody_;
    bool headerSizes_;
    bool textLists_;
    bool markersAsText_;
    bool blankLine_;
    std::map<int, basalis::TextList> lists_;
    bool started_ = false;
    int lastBlock_ = -1;
    int lastRow_ = -1;
    int markedItem_ = -1;
    bool lastWasListItem_ = false;
    // The attributes made so far for the block intent of the last piece, by
    // inline intent: a block has few inline styles, each made once.
    std::optional<basalis::PresentationIntent> stylesIntent_;
    std::vector<std::pair<int, basalis::SharedAttributes>> styles_;
};

}  // namespace penloom::platform::rephraser
