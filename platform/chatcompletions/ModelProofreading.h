// Proofreading by the model server. Each group of paragraphs goes to the
// model with the proofreading prompt; its corrected lines are aligned with
// the text word by word and every changed run becomes a correction in the
// form the local review gives (one result per sentence, each correction's
// range relative to its sentence), so the review reads the same whichever
// engine serves it. An answer that is not a plausible correction of its
// paragraphs (empty, much longer, another number of lines, too many edits)
// gives no correction for them rather than wrong ranges.
#pragma once

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/TextRange.h"
#include "platform/chatcompletions/ModelSettings.h"
#include "platform/dispatch/AsyncStream.h"
#include "platform/rephraser/ReviewStreamElement.h"

namespace penloom::platform::chatcompletions {

// The review stream of `range`; it fails with a RephraserError.
dispatch::AsyncThrowingStream<rephraser::ReviewStreamElement> proofreadByModel(const ModelSettings& settings,
                                                                               const basalis::AttributedString& text,
                                                                               basalis::TextRange range);

}  // namespace penloom::platform::chatcompletions
