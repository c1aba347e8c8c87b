// The text-composition client's kinds of rewrite.
#pragma once

namespace penloom::platform::rephraser {

enum class RewriteType {
    magic,          // a general tidy-up
    proofreading,   // corrections only
    concise,
    friendly,
    professional,
    openEnded,      // follows the request's instructions
    takeaways,      // key points
    bullets,        // a list
    tables,         // a Markdown table
};

}  // namespace penloom::platform::rephraser
