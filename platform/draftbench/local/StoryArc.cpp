// The beats after a story's event, written around what the event turns on.
#include "platform/draftbench/local/StoryArc.h"

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "found a message in a bottle" turns on "the message"; "forgot his secret recipe" on "his secret recipe".
// Empty when the event names no thing of its own.
std::string thingOf(const std::string& happened) {
    const std::size_t verbEnd = happened.find(' ');
    if (verbEnd == std::string::npos) return {};
    std::string thing = happened.substr(verbEnd + 1);
    for (std::string_view stop : {" in ", " on ", " at ", " and ", " from ", " to ", " that ", " which ", " with ", " by ", ", "}) {
        if (const std::size_t at = thing.find(stop); at != std::string::npos) thing.erase(at);
    }
    const std::vector<Word> words = wordsOf(thing, 6);
    if (words.empty() || words.size() > 4 ||
        !isOneOf(words[0].lower, {"a", "an", "the", "his", "her", "their", "its", "some", "my", "our"}))
        return {};
    if (words[0].lower == "some") return "the " + thing.substr(5);
    return definite(thing);
}

}  // namespace

std::string storyTitle(const StoryCast& cast) {
    const std::string thing = thingOf(cast.happened);
    return titleCased(thing.empty() ? cast.character : cast.character + " and " + thing);
}

std::string storyAfterEvent(const StoryCast& cast) {
    const std::string& they = cast.pronoun;
    const std::string them = they == "she" ? "her" : they == "he" ? "him" : "them";
    const std::string their = they == "she" ? "her" : they == "he" ? "his" : "their";
    const std::string thing = thingOf(cast.happened);
    const std::string who = capitalised(cast.character);
    const std::string mind = thing.empty() ? "what had happened" : thing;
    // Each paragraph names the character once, so a "they" of one person is never read as others.
    const std::string first = they == "they" ? cast.character : they;
    std::string middle = who + " could not stop thinking about " + mind + ". That night " + they + " lay awake turning it over, and by "
                         "morning " + they + " had made up " + their + " mind: whatever came of it, " + they + " would see it through.";
    std::string turn = "It was not as simple as " + first + " had hoped. There were questions nobody seemed able to answer, and more "
                       "than once " + they + " wondered whether it would have been easier to leave well alone. But the people around " +
                       them + " turned out to be kinder than " + they + " had ever guessed, and little by little, things began to fall "
                       "into place.";
    const std::string in = cast.place.empty() ? std::string() : " in " + cast.place;
    std::string close = "Years later, " + cast.character + " still thought about that day" + in + ". It had begun like any other, "
                        "and it had changed everything.";
    return middle + "\n\n" + turn + "\n\n" + close;
}

}  // namespace penloom::platform::draftbench::local
