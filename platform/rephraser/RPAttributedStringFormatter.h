// The text-composition library's formatter between the host's attributed text
// and the Markdown a model reads and writes: it renders a document (or part
// of one) as Markdown for a prompt, and turns a model's Markdown answer into
// attributed text in the document's own style.
#pragma once

#include <string>
#include <string_view>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Attributes.h"
#include "platform/rephraser/RPAnswerDigester.h"
#include "platform/rephraser/RPAttributedStringFormatOptions.h"

namespace penloom::platform::rephraser {

class RPAttributedStringFormatter {
public:
    // `digested` is the host's text; its most used style becomes the body
    // style of converted answers.
    RPAttributedStringFormatter(basalis::AttributedString digested, RPAttributedStringFormatOptions formatOptions);

    // The host's text as Markdown: headers, lists, bold, italic and struck
    // text marked up, Markdown's own characters escaped, attachments left out.
    std::string inputFormattedString() const;

    // A Markdown answer as attributed text in the host's body style.
    basalis::AttributedString digestedAttributedStringFromFormattedString(std::string_view formatted) const;
    // What turns the parsed pieces of an answer into that text, for an
    // answer that is parsed a part at a time.
    RPAnswerDigester digester() const;

private:
    basalis::AttributedString digested_;
    RPAttributedStringFormatOptions formatOptions_;
    basalis::Attributes bodyAttributes_;
};

}  // namespace penloom::platform::rephraser
