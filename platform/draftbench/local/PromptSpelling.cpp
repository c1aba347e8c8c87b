// Typing slips of a prompt, mended with the shared spell checker.
#include "platform/draftbench/local/PromptSpelling.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/draftbench/local/TextScan.h"
#include "platform/rephraser/local/SpellCheckerPool.h"

namespace penloom::platform::draftbench::local {

namespace {

bool isLowerLetters(std::string_view word) {
    for (const char c : word) {
        if (c < 'a' || c > 'z') return false;
    }
    return !word.empty();
}

}  // namespace

std::string withSlipsMended(std::string_view prompt) {
    std::string result;
    std::size_t copied = 0;
    std::optional<rephraser::local::SpellCheckerPool::Lease> checker;
    for (const Word& word : wordsOf(prompt, 400)) {
        // Short words are as often shorthand ("tmrw", "pls") as slips, and shorthand is read as such.
        // Nor is a word without a vowel ("smth", "thnx") a slip.
        if (word.text.size() < 4 || !isLowerLetters(word.text) || word.text.find_first_of("aeiouy") == std::string_view::npos) continue;
        // A word of an address ("priya.raman@example.com", "example.com/raman") is spelled as it must be.
        const auto at = static_cast<std::size_t>(word.text.data() - prompt.data());
        const std::size_t blank = prompt.find_last_of(" \t\n", at);
        const std::size_t tokenStart = blank == std::string_view::npos ? 0 : blank + 1;
        std::string_view token = prompt.substr(tokenStart, std::min(prompt.find_first_of(" \t\n", at), prompt.size()) - tokenStart);
        while (!token.empty() && std::string_view(".,;:!?)").find(token.back()) != std::string_view::npos) token.remove_suffix(1);
        if (token.find_first_of("@/.:") != std::string_view::npos) continue;
        if (!checker) checker.emplace(rephraser::local::SpellCheckerPool::shared().borrow());
        const std::string lower(word.text);
        // "priya" is known in no form, "sam" as "Sam": a name is no slip.
        if ((*checker)->isCorrect(lower) || (*checker)->isCorrect(capitalised(lower))) continue;
        const std::optional<std::string> fix = (*checker)->confidentCorrection(lower);
        if (!fix) continue;
        result.append(prompt, copied, at - copied);
        result += *fix;
        copied = at + word.text.size();
    }
    result.append(prompt, copied);
    return result;
}

}  // namespace penloom::platform::draftbench::local
