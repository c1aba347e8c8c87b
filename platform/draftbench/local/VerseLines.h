// The local model's small store of verse: for each theme it can write about
// (a season, the sea, coffee, a cat, a birthday...), haiku lines of five and
// seven syllables and quatrains whose second and fourth lines rhyme. Lines
// are written here, true of their theme wherever it is, and a piece is put
// together from them; the words of the prompt name the theme.
#pragma once

#include <span>
#include <string_view>

namespace penloom::platform::draftbench::local {

struct VerseTheme {
    std::string_view name;
    std::span<const std::string_view> words;    // any of these in the subject names the theme
    std::span<const std::string_view> opening;  // haiku first lines, five syllables
    std::span<const std::string_view> middle;   // haiku second lines, seven syllables
    std::span<const std::string_view> closing;  // haiku last lines, five syllables
    // Quatrains of four lines joined by "\n"; the second and fourth rhyme.
    // "{place}" stands for where the poem is set, in those that name it.
    std::span<const std::string_view> stanzas;
};

// Every theme, the subjects of things before the occasions of people.
std::span<const VerseTheme> verseThemes();

}  // namespace penloom::platform::draftbench::local
