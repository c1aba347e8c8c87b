// The whole of a short story whose premise names someone and what happens to
// them: the ordinary day, the event, what they make of it, the turn and the
// close. Each beat is true of any such event, so the premise carries the story.
#pragma once

#include <string>

namespace penloom::platform::draftbench::local {

struct StoryCast {
    std::string character;  // "Elsie", "the baker"
    std::string pronoun;    // "she", "he" or "they"
    std::string place;      // "Naples"; empty when none is named
    std::string happened;   // "found a message in a bottle"
};

// "Elsie and the Message", "The Baker and His Secret Recipe": who, and what the event turns on.
std::string storyTitle(const StoryCast& cast);
// The paragraphs after the opening that tells the event, ending the story.
std::string storyAfterEvent(const StoryCast& cast);

}  // namespace penloom::platform::draftbench::local
