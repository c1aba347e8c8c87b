// The words never offered as a suggestion.
#include "platform/rephraser/local/OffensiveWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

namespace penloom::platform::rephraser::local {

namespace {

// Vulgar words and slurs that en_US leaves suggestible; a typo close to one
// of them must not be "corrected" into it.
constexpr std::array<std::string_view, 28> kUnmarked = {
    "slut",   "slutty", "whore",  "bitch", "bitchy", "cock",  "dick",   "pussy",  "twat",  "wank",
    "wanker", "fag",    "faggot", "dyke",  "spic",   "chink", "gook",   "retard", "tits",  "tit",
    "cum",    "jizz",   "dildo",  "boob",  "boobs",  "porn",  "rape",   "rapist",
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The flag that marks a word as never to suggest, from the affix file's NOSUGGEST line.
std::string noSuggestFlag(const std::string& affixPath) {
    const File affix(std::fopen(affixPath.c_str(), "r"));
    if (!affix) return {};
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), affix.get())) {
        constexpr std::string_view kKeyword = "NOSUGGEST";
        const std::string_view text(line.data());
        if (!text.starts_with(kKeyword) || text.size() == kKeyword.size() ||
            !std::isspace(static_cast<unsigned char>(text[kKeyword.size()]))) {
            continue;
        }
        const std::size_t begin = text.find_first_not_of(" \t", kKeyword.size());
        if (begin == std::string_view::npos) return {};
        const std::size_t end = text.find_first_of(" \t\r\n", begin);
        return std::string(text.substr(begin, end == std::string_view::npos ? end : end - begin));
    }
    return {};
}

}  // namespace

OffensiveWords::OffensiveWords(const std::string& affixPath, const std::string& dictionaryPath) {
    for (const std::string_view word : kUnmarked) marked_.emplace(word);
    flag_ = noSuggestFlag(affixPath);
    if (flag_.empty()) return;
    const File dictionary(std::fopen(dictionaryPath.c_str(), "r"));
    if (!dictionary) return;
    // A few dozen of the dictionary's fifty thousand lines carry the flag.
    // The file is read in blocks into one small reused buffer and searched for
    // the flag: reading it line by line, or into a large buffer whose fresh
    // pages each cost a fault, was a noticeable part of the wait for the first
    // suggestions.
    constexpr std::size_t kBlock = 16 * 1024;
    std::string pending;  // an unfinished line, then the block just read
    for (;;) {
        const std::size_t kept = pending.size();
        pending.resize(kept + kBlock);
        const std::size_t count = std::fread(pending.data() + kept, 1, kBlock, dictionary.get());
        pending.resize(kept + count);
        const std::size_t lastBreak = count == 0 ? pending.size() : pending.rfind('\n') + 1;  // npos + 1 is 0
        markFlaggedLines(std::string_view(pending).substr(0, lastBreak));
        pending.erase(0, lastBreak);
        if (count == 0) break;
    }
}

void OffensiveWords::markFlaggedLines(std::string_view lines) {
    for (std::size_t hit = lines.find(flag_); hit != std::string_view::npos;) {
        const std::size_t lineStart = lines.rfind('\n', hit) + 1;  // npos + 1 is 0
        const std::size_t lineEnd = std::min(lines.find('\n', hit), lines.size());
        const std::string_view line = lines.substr(lineStart, lineEnd - lineStart);
        hit = lines.find(flag_, lineEnd);
        // "stem/FLAGS": the flags are single characters in en_US.
        const std::size_t slash = line.find('/');
        if (slash == std::string_view::npos) continue;
        std::string_view flags = line.substr(slash + 1);
        flags = flags.substr(0, flags.find_first_of(" \t\r"));
        if (flags.find(flag_) == std::string_view::npos) continue;
        std::string stem(line.substr(0, slash));
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
        marked_.insert(std::move(stem));
    }
}

bool OffensiveWords::contains(std::string_view lowercaseStem) const {
    return marked_.contains(std::string(lowercaseStem));
}

}  // namespace penloom::platform::rephraser::local
