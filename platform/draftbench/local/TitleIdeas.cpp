#include "platform/draftbench/local/TitleIdeas.h"

#include <span>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "studio" of "a small pottery studio": a place or business whose craft the words before it name.
bool isVenue(std::string_view lower) {
    return isOneOf(lower, {"studio", "shop", "business", "salon", "cafe", "café", "bakery", "workshop", "gallery", "store", "brand",
                           "company", "agency", "practice", "clinic", "club", "school", "nursery", "farm", "kitchen", "restaurant",
                           "blog", "channel", "podcast", "newsletter"});
}

// The writer's own scheme, product or event ("our new recycling scheme"): news of it.
constexpr std::string_view kOwnTitles[] = {
    "Introducing {s}",
    "{s}: what you need to know",
    "How {s} works",
    "Five questions about {s}, answered",
    "What {s} means for you",
    "A quick guide to {s}",
    "The thinking behind {s}",
    "Getting ready for {s}",
};

// What posts of every subject are about: {s} the subject, {v} the venue alone, {c} its craft or topic.
constexpr std::string_view kVenueTitles[] = {
    "A day in the life of {s}",
    "Behind the scenes at our {v}",
    "Five things we've learned from running {s}",
    "A beginner's guide to {c}",
    "Meet the people behind our {v}",
    "The questions people ask us most about {c}",
    "What's new at the {v} this season",
    "Common {c} mistakes and how to avoid them",
    "Why we started {s}",
    "{c} on a budget: where to start",
    "How we work, from first idea to finished piece",
    "Our favourite projects of the year",
};

// A subject with no venue: a topic to write about.
constexpr std::string_view kTopicTitles[] = {
    "A beginner's guide to {c}",
    "Five things I wish I'd known about {c}",
    "Common {c} mistakes and how to avoid them",
    "{c} on a budget: where to start",
    "The questions people ask most about {c}",
    "What nobody tells you about {c}",
    "How to get better at {c}, one step at a time",
    "{c}: myths and facts",
    "The tools you really need for {c}",
    "A year of {c}: what changed",
    "Why {c} is worth your time",
    "Ten minutes a day of {c}: does it work?",
};

std::string filledTitle(std::string_view pattern, const std::string& subject, const std::string& venue, const std::string& craft) {
    std::string out(pattern);
    const auto put = [&](std::string_view key, const std::string& value) {
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key)) out.replace(at, key.size(), value);
    };
    put("{s}", subject);
    put("{v}", venue);
    put("{c}", craft);
    return titleCased(capitalised(out));
}

}  // namespace

bool asksForTitles(std::string_view prompt) {
    return hasAnyWord(prompt, 20, {"title", "titles", "headline", "headlines"}) &&
           !hasAnyWord(prompt, 20, {"write", "rewrite", "draft", "poem", "story", "essay"});
}

std::string titledSubject(std::string_view prompt) {
    const std::string lower = lowerAscii(prompt);
    for (std::string_view marker : {" about ", " on ", " for "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        std::string subject = trimmed(std::string_view(prompt).substr(at + marker.size()));
        // "... for a small pottery studio. Something friendly.": the subject ends with its sentence or clause.
        const std::size_t end = subject.find_first_of(".,;!?(");
        if (end != std::string::npos) subject.erase(end);
        subject = trimmed(subject);
        if (!subject.empty()) return subject;
    }
    return {};
}

std::vector<std::string> titleIdeas(std::string_view prompt, std::size_t count) {
    std::string subject = titledSubject(prompt);
    const std::vector<Word> words = wordsOf(subject, 12);
    if (words.empty() || words.size() > 8) return {};
    // "my blog", "our studio": the subject as the writer names their own.
    const bool owned = isOneOf(words.front().lower, {"my", "our"});
    const bool articled = isOneOf(words.front().lower, {"a", "an", "the", "my", "our"});
    const std::size_t first = articled ? 1 : 0;
    // "my dog grooming business blog": the craft runs to the first venue word, which names the venue.
    std::size_t venueAt = words.size();
    for (std::size_t k = first + 1; k < words.size() && venueAt == words.size(); ++k) {
        if (isVenue(words[k].lower)) venueAt = k;
    }
    const bool venue = venueAt < words.size();
    std::vector<std::string> craftWords;
    for (std::size_t k = first; k < venueAt; ++k) {
        // "small", "local", "new" describe the venue, not its craft.
        if (venue && isOneOf(words[k].lower, {"small", "little", "local", "new", "independent", "family", "big", "busy", "online"})) continue;
        craftWords.emplace_back(words[k].text);
    }
    if (craftWords.empty()) return {};
    std::string craft;
    for (const std::string& word : craftWords) craft += (craft.empty() ? "" : " ") + word;
    const std::string venueWord(venue ? words[venueAt].text : std::string_view());
    // The words above point into the subject: it changes only once they are read.
    if (venue) subject.erase(static_cast<std::size_t>(words[venueAt].text.data() + words[venueAt].text.size() - subject.data()));
    if (owned) subject = "our " + subject.substr(words.front().text.size() + 1);
    else if (!articled) subject = (venue ? "a " : "") + subject;
    std::vector<std::string> titles;
    const std::span<const std::string_view> pool = venue   ? std::span<const std::string_view>(kVenueTitles)
                                                   : owned ? std::span<const std::string_view>(kOwnTitles)
                                                           : std::span<const std::string_view>(kTopicTitles);
    for (std::size_t k = 0; k < count && k < pool.size(); ++k) titles.push_back(filledTitle(pool[k], subject, venueWord, craft));
    return titles;
}

}  // namespace penloom::platform::draftbench::local
