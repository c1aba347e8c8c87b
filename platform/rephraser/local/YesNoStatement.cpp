// Turning a yes/no question around: the auxiliary follows the subject, and
// the speaker and the listener trade places.
#include "platform/rephraser/local/YesNoStatement.h"

#include "platform/rephraser/local/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

namespace {

enum class Person { first, second, plural, third };

struct Subject {
    std::string_view word;
    Person person;
};

// The question's subject as the reply says it.
std::optional<Subject> answeringSubject(std::string_view asked) {
    static const std::map<std::string_view, Subject, std::less<>> subjects = {
        {"you", {"I", Person::first}},    {"i", {"you", Person::second}},  {"we", {"we", Person::plural}},
        {"they", {"they", Person::plural}}, {"it", {"it", Person::third}}, {"he", {"he", Person::third}},
        {"she", {"she", Person::third}}};
    const auto found = subjects.find(asked);
    if (found == subjects.end()) return std::nullopt;
    return found->second;
}

// The verb that answers the auxiliary, for the subject: affirmative and negative.
std::optional<std::pair<std::string, std::string>> answeringVerb(std::string_view auxiliary, Person person) {
    const bool singularThird = person == Person::third;
    const bool singular = person == Person::first || singularThird;
    if (auxiliary == "can" || auxiliary == "could" || auxiliary == "may" || auxiliary == "might" ||
        auxiliary == "shall") {
        return std::pair{"can", "can\u2019t"};
    }
    if (auxiliary == "will") return std::pair{"will", "won\u2019t"};
    if (auxiliary == "would") return std::pair{"would", "wouldn\u2019t"};
    if (auxiliary == "should") return std::pair{"should", "shouldn\u2019t"};
    if (auxiliary == "are" || auxiliary == "is" || auxiliary == "am") {
        if (person == Person::first) return std::pair{"am", "am not"};
        return singularThird ? std::pair{"is", "isn\u2019t"} : std::pair{"are", "aren\u2019t"};
    }
    if (auxiliary == "was" || auxiliary == "were") {
        return singular ? std::pair{"was", "wasn\u2019t"} : std::pair{"were", "weren\u2019t"};
    }
    if (auxiliary == "do" || auxiliary == "does") {
        return singularThird ? std::pair{"does", "doesn\u2019t"} : std::pair{"do", "don\u2019t"};
    }
    if (auxiliary == "did") return std::pair{"did", "didn\u2019t"};
    if (auxiliary == "have" || auxiliary == "has") {
        return singularThird ? std::pair{"has", "hasn\u2019t"} : std::pair{"have", "haven\u2019t"};
    }
    return std::nullopt;
}

// A word of the rest of the question with speaker and listener swapped.
std::string swapped(const std::string& word) {
    static const std::map<std::string_view, std::string_view, std::less<>> swaps = {
        {"me", "you"},     {"you", "me"},    {"your", "my"},        {"my", "your"},         {"yours", "mine"},
        {"mine", "yours"}, {"i", "you"},     {"yourself", "myself"}, {"myself", "yourself"}};
    std::size_t end = word.size();
    while (end > 0 && !std::isalpha(static_cast<unsigned char>(word[end - 1]))) --end;
    const auto found = swaps.find(lowercase(std::string_view(word).substr(0, end)));
    if (found == swaps.end()) return word;
    return std::string(found->second) + word.substr(end);
}

}  // namespace

std::optional<YesNoStatement> statementsAnswering(const std::string& question) {
    std::string_view text = question;
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.remove_suffix(1);
    const std::vector<std::string> words = splitOn(text, ' ');
    if (words.size() < 3) return std::nullopt;
    const auto subject = answeringSubject(lowercase(words[1]));
    if (!subject) return std::nullopt;
    const auto verb = answeringVerb(lowercase(words[0]), subject->person);
    if (!verb) return std::nullopt;
    std::string rest;
    for (std::size_t i = 2; i < words.size(); ++i) rest += " " + swapped(words[i]);
    const std::string who(subject->word);
    return YesNoStatement{who + " " + verb->first + rest, who + " " + verb->second + rest};
}

}  // namespace penloom::platform::rephraser::local
