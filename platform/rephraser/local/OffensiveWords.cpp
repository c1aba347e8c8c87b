// The words never offered as a suggestion.
#include "platform/rephraser/local/OffensiveWords.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace penloom::platform::rephraser::local {

namespace {

// Vulgar words and slurs that en_US leaves suggestible; a typo close to one
// of them must not be "corrected" into it.
constexpr std::array<std::string_view, 28> kUnmarked = {
    "slut",   "slutty", "whore",  "bitch", "bitchy", "cock",  "dick",   "pussy",  "twat",  "wank",
    "wanker", "fag",    "faggot", "dyke",  "spic",   "chink", "gook",   "retard", "tits",  "tit",
    "cum",    "jizz",   "dildo",  "boob",  "boobs",  "porn",  "rape",   "rapist",
};

// The flag that marks a word as never to suggest, from the affix file's NOSUGGEST line.
std::string noSuggestFlag(const std::string& affixPath) {
    std::ifstream affix(affixPath);
    std::string line;
    while (std::getline(affix, line)) {
        std::istringstream fields(line);
        std::string keyword, flag;
        if (fields >> keyword >> flag && keyword == "NOSUGGEST") return flag;
    }
    return {};
}

}  // namespace

OffensiveWords::OffensiveWords(const std::string& affixPath, const std::string& dictionaryPath) {
    for (const std::string_view word : kUnmarked) marked_.emplace(word);
    const std::string flag = noSuggestFlag(affixPath);
    if (flag.empty()) return;
    std::ifstream dictionary(dictionaryPath);
    std::string line;
    while (std::getline(dictionary, line)) {
        // "stem/FLAGS": the flags are single characters in en_US.
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string_view flags = std::string_view(line).substr(slash + 1);
        flags = flags.substr(0, flags.find_first_of(" \t"));
        if (flags.find(flag) == std::string_view::npos) continue;
        std::string stem = line.substr(0, slash);
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
        marked_.insert(std::move(stem));
    }
}

bool OffensiveWords::contains(std::string_view lowercaseStem) const {
    return marked_.contains(std::string(lowercaseStem));
}

}  // namespace penloom::platform::rephraser::local
