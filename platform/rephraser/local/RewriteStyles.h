// The sentence styles of the local rewrites: a tidy-up, concise, friendly and
// professional wording, and spelling only (contractions missing their
// apostrophe), each a table of phrase rules plus spacing and punctuation
// clean-up.
#pragma once

#include <string>
#include <string_view>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

enum class SentenceStyle { tidy, concise, friendly, professional, spelling };

// One sentence (without its trailing white space, spelling already
// corrected) in `style`. A concise request is "Please send ..." unless
// `askPlainly` is off (a key point keeps "Could you send ...?"); a
// professional one puts a bare order as "Please ..." only while it is on (a
// key point keeps the recommendation "Keep the hub open."). A step of a
// how-to (`givesSteps`) tells the reader what to do and stays an order in
// every tone: "Turn the heating off." is no favour asked of the reader.
std::u16string restyle(std::u16string_view sentence, SentenceStyle style, Segmenter& segmenter,
                       bool typographicApostrophes, bool askPlainly = true, bool givesSteps = false);

// A sentence taken out of its text for a summary or a key point: concise, and
// in plain words rather than chat shorthand ("u still ok with" gives "Are you
// still happy with", "lol" goes).
std::u16string restyledOnItsOwn(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes);

// Whether `style` has its own way with `word` (an informal or formal word
// that spelling should leave to it, such as "thx").
bool styleRewritesWord(SentenceStyle style, std::u16string_view word);

// Collapses runs of spaces, removes spaces before punctuation and doubled
// commas, and trims the ends.
std::u16string tidySpacing(std::u16string_view text);

}  // namespace penloom::platform::rephraser::local
