// What a sentence speaks of as already known: "talk to Margaret before the
// inspection" after "Plot inspections will be carried out in April", "the
// £45 I paid to the other garage" after "They fixed it for £45". Taken out of
// its text without the sentence that named the thing, such a sentence points
// at nothing; a summary or a key point brings that sentence, or leaves it out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

// For each sentence that `kept` keeps, the nearest sentence before it among
// those that `naming` marks as facts of the text (no heading or greeting) that
// named something it calls "the ..." (a thing or an amount, not a name or a
// time such as "the morning") when that was the only sentence to name it
// before, it is not kept, and the sentence's own words before "the" do not
// name it either; none for the others. Linear in the text.
std::vector<std::optional<std::size_t>> unnamedKnownThings(const std::vector<std::u16string_view>& sentences,
                                                           const std::vector<bool>& kept, const std::vector<bool>& naming);

// For each sentence, whether it opens on "The ..." naming a thing no sentence
// before it named ("The owner is called Fiona" after "We're staying at a
// cottage near Pitlochry"): the thing belongs to what the sentence before
// spoke of, and reads only after it. Linear in the text.
std::vector<bool> opensOnAThingOfThePrevious(const std::vector<std::u16string_view>& sentences);

}  // namespace penloom::platform::rephraser::local
