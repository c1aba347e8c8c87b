// Titles for blog posts, articles or videos about a subject the prompt
// names ("8 blog post title ideas for a small pottery studio"): the kinds of
// post every such subject has, each said of the prompt's own subject.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// Whether the prompt asks for titles or headlines rather than the pieces themselves.
bool asksForTitles(std::string_view prompt);

// `count` titles about the subject the prompt names; none when it names none.
std::vector<std::string> titleIdeas(std::string_view prompt, std::size_t count);

// "a small pottery studio" in "blog post title ideas for a small pottery studio"; empty when none is named.
std::string titledSubject(std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
