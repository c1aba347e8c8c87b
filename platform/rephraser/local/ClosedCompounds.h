// Nouns written as one word that no list has yet ("makerspace", "barcode").
#pragma once

#include <string_view>

#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

// Whether `lowercaseWord` joins two everyday content words of three letters
// or more. Joins of small function words ("eachother", "thankyou",
// "everytime") and of the adjectives that form open compounds ("goodluck",
// "longterm") are the usual slips of a missing space, and stay unknown.
bool isClosedCompound(std::string_view lowercaseWord, const WordLists& lists);

}  // namespace penloom::platform::rephraser::local
