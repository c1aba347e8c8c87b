#include "platform/draftbench/local/PersonNames.h"

#include <optional>
#include <vector>

#include "platform/draftbench/local/TextScan.h"
#include "platform/rephraser/local/SpellCheckerPool.h"

namespace penloom::platform::draftbench::local {

namespace {

bool isLowerAsciiWord(std::string_view word) {
    if (word.size() < 3) return false;
    for (const char c : word) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// "miss" is left out: "he will miss Friday".
bool isPersonTitle(std::string_view lower) { return isOneOf(lower, {"mr", "mrs", "ms", "dr", "prof", "professor"}); }

// Whether the word at `i` stands where a person is named.
bool standsForPerson(const std::vector<Word>& words, std::size_t i) {
    if (words[i].lower.ends_with("'s") || words[i].lower.ends_with("\u2019s")) return true;
    // "prof. anand": a title's full stop ends no name.
    if (i > 0 && isPersonTitle(words[i - 1].lower)) return true;
    if (i == 0 || words[i - 1].clauseEnds) return false;
    // "to airbnb host Mateus", "text acme support": a word that says whose role follows is a firm's name.
    if (!words[i].clauseEnds && i + 1 < words.size() &&
        isOneOf(words[i + 1].lower, {"host", "owner", "team", "support", "customer", "service", "shop", "store", "company",
                                     "office", "staff", "group", "chat", "club", "agent", "manager", "landlord", "account",
                                     "app", "help", "desk", "hotel", "restaurant", "gym"}))
        return false;
    const std::string& before = words[i - 1].lower;
    if (isOneOf(before, {"to", "tell", "remind", "text", "ask", "thank", "message", "email", "invite", "congratulate",
                         "telling", "reminding", "texting", "asking", "thanking", "inviting", "congratulating"}))
        return true;
    return i > 1 && isOneOf(words[i - 2].lower, {"my", "our"}) &&
           isOneOf(before, {"friend", "neighbour", "neighbor", "brother", "sister", "partner", "colleague", "coworker",
                            "boss", "son", "daughter", "cousin", "aunt", "uncle", "mate", "roommate", "flatmate",
                            "husband", "wife", "girlfriend", "boyfriend", "niece", "nephew", "manager", "teacher"});
}

}  // namespace

std::string withPeopleCapitalised(std::string_view prompt) {
    std::string result(prompt);
    const std::vector<Word> words = wordsOf(prompt, 400);
    std::optional<rephraser::local::SpellCheckerPool::Lease> checker;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i].text;
        if (word.ends_with("'s")) word.remove_suffix(2);
        else if (word.ends_with("\u2019s")) word.remove_suffix(3);
        if (!isLowerAsciiWord(word) || !standsForPerson(words, i)) continue;
        if (!checker) checker.emplace(rephraser::local::SpellCheckerPool::shared().borrow());
        const std::string lower(word);
        // "sam" is known only as "Sam"; "priya" is known in no form and is no
        // slip of an English word ("evryone", "tmrw" are).
        if ((*checker)->isCorrect(lower)) continue;
        // After a title a name is meant, not a slip of an English word.
        const bool titled = i > 0 && isPersonTitle(words[i - 1].lower);
        if (!titled && !(*checker)->isCorrect(capitalised(lower)) && (*checker)->closeCorrection(lower)) continue;
        result[static_cast<std::size_t>(word.data() - prompt.data())] = static_cast<char>(word.front() - 'a' + 'A');
    }
    // "prof. Anand" greeted as "Prof. Anand": a title before a name takes its capital too; "my professor
    // Dr. Nkemelu" names a role before the title.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (isPersonTitle(words[i + 1].lower) || (i > 0 && isOneOf(words[i - 1].lower, {"my", "our", "your", "the", "a", "his", "her", "their"})))
            continue;
        const auto at = static_cast<std::size_t>(words[i].text.data() - prompt.data());
        const auto next = static_cast<std::size_t>(words[i + 1].text.data() - prompt.data());
        if (isPersonTitle(words[i].lower) && result[at] >= 'a' && result[at] <= 'z' && startsUpper(std::string_view(result).substr(next)) &&
            !isWeekday(words[i + 1].lower) && !isMonth(words[i + 1].lower))
            result[at] = static_cast<char>(result[at] - 'a' + 'A');
    }
    return result;
}

}  // namespace penloom::platform::draftbench::local
