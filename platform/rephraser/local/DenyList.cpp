// The deny list's words and the check.
#include "platform/rephraser/local/DenyList.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// The words checked, all lower case; each is 4 to 10 letters long and starts with b, e, m, s or t,
// so a word added outside those bounds also needs the quick rejections in isDeniedWord widened.
constexpr std::array<std::u16string_view, 10> kDeniedWords = {
    u"bomb", u"bombs", u"explosive", u"explosives", u"massacre",
    u"murder", u"suicide", u"terrorism", u"terrorist", u"terrorists",
};

}  // namespace

bool isDeniedWord(std::u16string_view word) {
    // Most words are ruled out by their length and first letter before anything is folded.
    if (word.size() < 4 || word.size() > 10) return false;
    // OR-ing in 0x20 turns an ASCII capital into its lower-case letter ("B" becomes "b"), so one
    // comparison covers both cases.
    const char16_t first = word[0] | 0x20;
    if (first != u'b' && first != u'e' && first != u'm' && first != u's' && first != u't') return false;
    return std::any_of(kDeniedWords.begin(), kDeniedWords.end(),
                       [&](std::u16string_view denied) {
                           // Only a list word of the same length reaches the case-insensitive
                           // comparison.
                           return denied.size() == word.size() && equalsIgnoringCase(denied, word);
                       });
}

bool containsDeniedWord(std::u16string_view text, Segmenter& segmenter) {
    std::vector<Token> tokens;
    // Tokens carry offsets into `text`; only word tokens are checked, so in "bomb," the word
    // matches without its comma.
    segmenter.tokenize(text, tokens);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::word && isDeniedWord(text.substr(token.begin, token.end - token.begin))) return true;
    }
    return false;
}

}  // namespace penloom::platform::rephraser::local
