// What each sentence of a text does for its reader, so that a summary or the
// key points choose by what a reader needs rather than by how many of the
// text's words a sentence repeats: what the reader is asked, what was decided
// or handed out, what went wrong, when things happen and the figures come
// first; plain statements after them; greetings, chatter and sign-offs never.
#pragma once

#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

enum class SentenceRole {
    frame,       // a greeting, sign-off, heading, attendee line: left out
    chatter,     // a remark on the message or a feeling: counts toward the size, never kept
    statement,   // a plain fact or background
    step,        // a step of instructions: the reader's to do, but one of many
    figure,      // a figure or amount, a result
    date,        // a day, a date or a time
    problem,     // what went wrong or may go wrong
    action,      // a task with its owner, or the writer's offer
    topic,       // a message's first sentence with content: its news or its answer
    decision,    // a decision taken or asked for
    request,     // a question or a request to the reader, a demand
};

// The role of `sentence` (trimmed, without its list marker), given its
// weight from sentenceWeights: a negative weight is a frame or a remark.
SentenceRole sentenceRole(std::u16string_view sentence, double weight, Segmenter& segmenter);

// The roles of a text's sentences, one each. With `openingNamesTheTopic` (a
// message, not a report) the first sentence with content is the topic unless
// it does more.
std::vector<SentenceRole> sentenceRoles(const std::vector<std::u16string_view>& sentences,
                                        const std::vector<double>& weights, Segmenter& segmenter,
                                        bool openingNamesTheTopic);

// Weights that rank sentences by role first, and among the sentences of one
// role by their word weight; frames and chatter keep their negative weight.
// A date or a figure off the text's theme ranks as a plain statement.
std::vector<double> rankedByRole(const std::vector<SentenceRole>& roles, const std::vector<double>& weights);

}  // namespace penloom::platform::rephraser::local
