// Ideas for everyday topics (parties, trips, gifts, meals, study, work,
// fitness, ...), written here; topics outside these get general steps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

struct Idea {
    std::string title;
    std::string detail;
};

// `count` ideas for the topic the words of `text` point to; `variant` picks
// another selection and order. `topic` names the topic in general ideas.
std::vector<Idea> ideasFor(std::string_view text, std::string_view topic, std::size_t count, int variant);

// Ideas only when the words of `text` point to a topic of the store; none otherwise.
std::vector<Idea> topicalIdeas(std::string_view text, std::size_t count, int variant);

}  // namespace penloom::platform::draftbench::local
