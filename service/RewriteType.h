// The kinds of rewrite the rewriting tool offers, with their fixed raw values,
// and their counterparts in the text-composition client.
#pragma once

#include "platform/rephraser/RewriteType.h"

namespace penloom {

enum class RewriteType : int {
    magic = 0,
    proofread = 1,
    concise = 2,
    friendly = 3,
    professional = 4,
    openEnded = 5,
    summary = 6,
    keyPoints = 7,
    list = 8,
    table = 9,
};

// The text-composition client's rewrite type. The client has none for a
// summary, which goes to the summarisation client instead: asking for it stops
// the process.
platform::rephraser::RewriteType rpRewriteType(RewriteType type);

}  // namespace penloom
