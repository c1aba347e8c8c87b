// The heat a calmer text leaves out while it keeps every fact and demand:
// sneers ("the so-called service", "nobody even bothered to call"), outbursts
// ("I am fed up", "this is completely unacceptable"), threats of public
// reviews, a sarcastic sign-off, and over-excitement ("omg", "absolutely
// bonkers", "yes yes yes").
#pragma once

#include <string>
#include <string_view>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// `sentence` without the sneers and outbursts no formal text keeps ("the
// so-called service", "I am absolutely fed up"); its threats stay.
std::u16string withoutHeat(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes);

// `sentence` with its heated phrases said calmly; a demand, a date, an
// amount and an escalation the writer names ("I will take this to the
// ombudsman") stay.
std::u16string calmedSentence(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes);

}  // namespace penloom::platform::rephraser::local
