// Reading who wrote a message: the host's name for them, the sign-off and
// the writer's introduction of themselves.
#include "platform/rephraser/local/MessageWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr auto kClosings = std::to_array<std::string_view>({
    "thanks",       "thank you",     "thanks again",  "many thanks",     "best",          "best regards",
    "regards",      "kind regards",  "warm regards",  "warmly",          "cheers",        "all the best",
    "sincerely",    "yours",         "yours sincerely", "yours faithfully", "yours truly", "take care",
    "talk soon",    "speak soon",    "see you",       "love",            "lots of love",  "bye",
    "best wishes",  "with best wishes", "kind wishes", "warm wishes",    "with thanks",   "with love",
    "with kind regards", "thanks so much", "thx",     "ta",              "x",             "xx",
    "xxx"});
// Words by which a name is a team's: "Travel Desk", "Customer Relations".
constexpr auto kTeams = std::to_array<std::string_view>(
    {"team", "desk", "office", "support", "department", "service", "services", "helpdesk", "committee", "crew",
     "group", "hr", "it", "admin", "reception", "relations", "care", "accounts", "billing", "sales", "bookings",
     "reservations", "operations", "facilities", "management"});
// Words by which a name is a person's role at a company: "Property Manager".
constexpr auto kRoles = std::to_array<std::string_view>(
    {"manager", "officer", "assistant", "coordinator", "administrator", "director", "adviser", "advisor", "agent",
     "executive", "representative", "consultant", "specialist", "secretary", "editor", "head", "teacher",
     "receptionist", "chair", "treasurer", "organiser", "organizer"});
// Words by which a name is a company's or a place's: "Northwind Insurance", "Grant Lettings".
constexpr auto kOrganisations = std::to_array<std::string_view>(
    {"insurance", "dental", "clinic", "hotel", "library", "gym", "express", "lettings", "ltd", "inc", "llc", "gmbh",
     "bank", "energy", "school", "academy", "university", "college", "agency", "company", "partners", "studio",
     "restaurant", "shop", "store", "council", "foundation", "association", "club", "logistics", "delivery",
     "airlines", "airways", "rail", "telecom", "utilities", "motors", "garage", "pharmacy", "estates", "properties",
     "deliveries", "homes", "recruitment", "solutions", "systems", "technologies", "labs", "media", "cleaning",
     "travel", "tours", "surgery", "practice", "centre", "center", "hospital", "museum", "theatre", "cinema", "plc",
     "furniture", "beds", "kitchens", "bakery", "florist", "florists", "books", "bookshop", "design", "builders",
     "plumbing", "electrical", "removals", "cafe", "market", "supplies", "wines", "interiors", "printing",
     "photography", "catering", "fitness", "salon", "opticians", "vets", "osteria", "trattoria", "pizzeria",
     "bistro", "brasserie", "taverna", "grill", "pub", "inn", "deli", "nursery", "primary", "pta"});
constexpr auto kTitles = std::to_array<std::string_view>({"mr", "mrs", "ms", "miss", "mx", "dr", "prof", "professor"});
// Family names a writer signs with, greeted whole: "Auntie Wen", "Grandma".
constexpr auto kFamily = std::to_array<std::string_view>(
    {"auntie", "aunty", "aunt", "uncle", "grandma", "grandpa", "granny", "gran", "grandad", "granddad", "nan",
     "nana", "nanna", "mum", "mom", "dad", "cousin"});
// "La Pergola", "El Faro", "Il Giardino": an article opens a place's name.
constexpr auto kArticles = std::to_array<std::string_view>(
    {"the", "la", "le", "les", "el", "los", "las", "il", "lo", "der", "die", "das", "het"});

struct Named {
    std::optional<std::string> person;
    bool organisation = false;
};

bool isClosing(std::string_view phrase) {
    std::string lower = lowercase(trimmed(phrase));
    while (!lower.empty() && (lower.back() == ',' || lower.back() == '!' || lower.back() == '.')) lower.pop_back();
    return isOneOf(lower, kClosings);
}

bool startsWithCapital(const std::string& word) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(word);
    return !unicode.isEmpty() && u_isupper(unicode.char32At(0));
}

bool isNameWord(const std::string& word) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(word);
    for (std::int32_t i = 0; i < unicode.length(); ++i) {
        const char16_t c = unicode.charAt(i);
        if (!u_isalpha(c) && c != u'-' && c != u'\'' && c != u'.' && c != u'\u2019') return false;
    }
    return !unicode.isEmpty();
}

// An everyday word for a thing ("climbing", "print"), which no given name or place name is.
bool isCommonNoun(const std::string& word) {
    const std::string lower = bareWord(word);
    const WordLists& lists = WordLists::shared();
    constexpr int kEveryday = 35;
    const auto level = lists.commonness(lower);
    return level && *level <= kEveryday && !lists.capitalizedCommonness(lower) && !lists.isProperName(lower);
}

// A word known as someone's name: "Keisha", "Patrick".
bool isGivenName(const std::string& word) {
    const std::string lower = bareWord(word);
    const WordLists& lists = WordLists::shared();
    return (lists.isProperName(lower) || lists.capitalizedCommonness(lower)) && !isCommonNoun(word);
}

// A brand written in one word with a capital inside: "SwiftParcel", "FitZone";
// "McDonald" and "MacLeod" are family names.
bool isBrand(const std::string& word) {
    constexpr std::size_t kShortestPart = 3;
    for (std::size_t i = kShortestPart; i + 1 < word.size(); ++i) {
        const bool inner = std::isupper(static_cast<unsigned char>(word[i])) && std::islower(static_cast<unsigned char>(word[i - 1]));
        if (inner && lowercase(word.substr(0, i)) != "mac") return true;
    }
    return false;
}

// Whether `words` name a company, a team or a role rather than a person:
// "Summit Climbing", "Customer Relations", "Head of Sixth Form", "Alder & Finch".
bool namesOrganisation(const std::vector<std::string>& words, bool ampersandJoinsPeople) {
    if (words.empty()) return false;
    if (isOneOf(bareWord(words.back()), kTeams) || isOneOf(bareWord(words.front()), kRoles) ||
        isOneOf(bareWord(words.back()), kRoles)) {
        return true;
    }
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return isOneOf(bareWord(word), kOrganisations) || (word == "&" && !ampersandJoinsPeople) || isBrand(word) ||
               (&word != &words.front() && word != "and" && word != "&" && isCommonNoun(word));
    });
}

// The person `words` name, as a reply greets them; or that they name a company or team.
Named personOf(std::vector<std::string> words, bool ampersandJoinsPeople) {
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.empty() || words.size() > 4) return {};
    for (const std::string& word : words) {
        const bool joining = word == "and" || word == "&" || word == "of";
        if (!joining && (!isNameWord(word) || (!startsWithCapital(word) && word != "the"))) return {};
        if (isClosing(word)) return {};
    }
    // "Dr. Patel's office" names a place.
    const bool possessive = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word.ends_with("'s") || word.ends_with("\u2019s");
    });
    if (possessive || isOneOf(bareWord(words.front()), kArticles) || namesOrganisation(words, ampersandJoinsPeople)) {
        return {std::nullopt, true};
    }
    std::string lowerFirst = bareWord(words.front());
    if (words.size() >= 2 && isOneOf(lowerFirst, kTitles)) return {words.front() + " " + words.back()};
    const bool joined = std::any_of(words.begin(), words.end(), [](const std::string& w) { return w == "and" || w == "&"; });
    if (joined || isOneOf(lowerFirst, kFamily)) {
        std::string whole;
        for (const std::string& word : words) whole += (whole.empty() ? "" : " ") + word;
        return {whole};
    }
    return {words.front()};
}

Named personOf(const std::string& text, bool ampersandJoinsPeople = false) {
    return personOf(splitOn(trimmed(text), ' '), ampersandJoinsPeople);
}

// A writer named by the host or on a line of the sign-off: "Rachel Goldberg,
// Orbis Partners", "Patrick, Northside Food Bank", "Chloe (3rd floor)",
// "Flat 2B (Omar & Lea)", "Customer Service – Northgate Energy", "x Nisha".
Named readName(std::string text) {
    text = trimmed(text);
    // Dashes and kisses around a name: "- Tom", "x Nisha", "Rach x".
    for (std::string_view lead : {"-", "\u2013", "\u2014", "~", "x ", "xx ", "X "}) {
        if (text.starts_with(lead)) text = trimmed(std::string_view(text).substr(lead.size()));
    }
    for (std::string_view kiss : {" x", " xx", " xxx", " X"}) {
        if (text.ends_with(kiss)) text = trimmed(std::string_view(text).substr(0, text.size() - kiss.size()));
    }
    if (const auto at = text.find('@'); at != std::string::npos) {
        text = text.substr(0, at);
        std::replace(text.begin(), text.end(), '.', ' ');
        std::vector<std::string> words = splitOn(text, ' ');
        for (std::string& word : words) word = capitalized(word);
        return personOf(words, false);
    }
    if (const auto open = text.find('('); open != std::string::npos) {
        const auto close = text.find(')', open);
        const std::string before = trimmed(std::string_view(text).substr(0, open));
        const std::string inside =
            trimmed(text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
        Named named = personOf(before);
        // The people a flat's or a house's name stands for.
        if (!named.person) named = personOf(inside, true);
        return named;
    }
    // A person and their company or role, on either side of a comma or a dash.
    for (std::string_view separator : {",", " - ", " \u2013 ", " \u2014 ", " | "}) {
        const auto at = text.find(separator);
        if (at == std::string::npos || at == 0) continue;
        const std::string before = trimmed(std::string_view(text).substr(0, at));
        const std::string after = trimmed(std::string_view(text).substr(at + separator.size()));
        const Named first = personOf(before);
        const Named second = personOf(after);
        const std::vector<std::string> beforeWords = splitOn(before, ' ');
        // "Sakura, Maple & Moss" is one name: a single word before the comma is a person only when known as a name.
        const bool person = first.person && (beforeWords.size() > 1 || isGivenName(beforeWords.front()));
        if (person) return {first.person, second.organisation};
        if (first.organisation || second.organisation) return {second.person, true};
        return personOf(text);
    }
    return personOf(text);
}

// A line that is only a name, as a sign-off puts it.
bool isShortLine(const std::string& line) {
    constexpr std::size_t kMaxWords = 6;
    return splitOn(line, ' ').size() <= kMaxWords && !line.ends_with('.') && !line.ends_with('?') &&
           !line.ends_with('!') && !line.ends_with(',') && !line.ends_with(':');
}

// The writer as the sign-off names them: after a closing line ("Kind
// regards,\nPhilippa Grant\nTalent Team, Meridian Insurance"), on the
// closing's own line ("Thanks, Olu", "- Tom"), or in the short lines that end
// a message without a closing.
Named signatureOf(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    const std::string& last = lines.back();
    std::vector<std::string> tails{last};
    // The full stop of a title ("Thanks, Mrs. Ncube") ends no sentence.
    auto stop = last.find_last_of(".?!");
    while (stop != std::string::npos && stop > 0 && last[stop] == '.') {
        const auto space = last.find_last_of(' ', stop - 1);
        const std::string word = space == std::string::npos ? last.substr(0, stop) : last.substr(space + 1, stop - space - 1);
        if (!isOneOf(lowercase(word), kTitles)) break;
        stop = last.find_last_of(".?!", stop - 1);
    }
    if (stop != std::string::npos && stop + 1 < last.size()) {
        tails.push_back(trimmed(std::string_view(last).substr(stop + 1)));
    }
    for (const std::string& tail : tails) {
        for (std::string_view dash : {"-", "\u2013", "\u2014", "~"}) {
            if (tail.starts_with(dash)) return readName(tail.substr(dash.size()));
        }
        const auto comma = tail.find(',');
        if (comma != std::string::npos && isClosing(tail.substr(0, comma))) return readName(tail.substr(comma + 1));
        // "... will you get a taxi? Dad x", "... my chalk bag?? tom": a name run on after the last question.
        const std::vector<std::string> words = splitOn(tail, ' ');
        const bool kissed = words.size() <= 3 && (tail.ends_with(" x") || tail.ends_with(" xx") || tail.ends_with(" xxx") ||
                                                  tail.starts_with("x ") || tail.starts_with("xx "));
        const bool named = words.size() == 1 && (isGivenName(capitalized(words[0])) || isOneOf(lowercase(words[0]), kFamily));
        if (tail != last && (kissed || named)) return readName(capitalized(tail));
    }
    constexpr std::size_t kSignatureLines = 4;
    std::size_t from = lines.size();
    for (std::size_t i = lines.size(); i-- > 1 && lines.size() - i <= kSignatureLines;) {
        if (isClosing(lines[i])) {
            from = i + 1;
            break;
        }
    }
    if (from == lines.size()) {
        // No closing: the short lines at the end, never the first line (a greeting or the message itself).
        from = lines.size();
        while (from > 1 && lines.size() - from < kSignatureLines - 1 && isShortLine(lines[from - 1])) --from;
    }
    Named found;
    for (std::size_t i = from; i < lines.size(); ++i) {
        // An initial ("P.", "T") is no name to greet.
        if (lines[i].size() < 2) continue;
        const Named named = readName(lines[i]);
        found.organisation = found.organisation || named.organisation;
        if (!found.person) found.person = named.person;
    }
    return found;
}

// "Hi, this is Fiona from Oakfield Dental", "It's Kath from the nursery",
// "Hi, it's Marek": the writer introducing themselves.
Named introductionOf(const std::vector<std::string>& lines) {
    static constexpr auto kIntroductions = std::to_array<std::string_view>(
        {"this is ", "it's ", "it\u2019s ", "it is ", "my name is ", "i'm ", "i\u2019m ", "i am "});
    constexpr std::size_t kOpeningLines = 2;
    for (std::size_t l = 0; l < lines.size() && l < kOpeningLines; ++l) {
        const std::string lower = lowercase(lines[l]);
        for (std::string_view intro : kIntroductions) {
            for (auto at = lower.find(intro); at != std::string::npos; at = lower.find(intro, at + 1)) {
                const bool opensClause = at == 0 || lower.substr(0, at).ends_with(", ") ||
                                         lower.substr(0, at).ends_with(". ") || lower.substr(0, at).ends_with("! ");
                if (!opensClause) continue;
                std::vector<std::string> name;
                const std::vector<std::string> words = splitOn(std::string_view(lines[l]).substr(at + intro.size()), ' ');
                std::size_t i = 0;
                for (; i < words.size() && name.size() < 4; ++i) {
                    std::string word = words[i];
                    // "Dr. Patel" goes on past the title's full stop.
                    const bool ends = !word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == '!') &&
                                      !isOneOf(bareWord(word), kTitles);
                    while (!word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == '!')) word.pop_back();
                    if (word != "&" && word != "and" && !startsWithCapital(word)) break;
                    name.push_back(word);
                    if (ends) {
                        ++i;
                        break;
                    }
                }
                // "It's Friday!" names a day, not the writer.
                static constexpr auto kNotWriters = std::to_array<std::string_view>(
                    {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "christmas",
                     "easter", "january", "february", "march", "april", "may", "june", "july", "august",
                     "september", "october", "november", "december", "me", "us"});
                if (name.empty() || isOneOf(bareWord(name.front()), kNotWriters)) continue;
                Named named = personOf(name, false);
                // "Kath from the nursery" writes for the nursery; "Ravi from downstairs" for himself.
                if (i < words.size() && bareWord(words[i]) == "from" && i + 1 < words.size() &&
                    (bareWord(words[i + 1]) == "the" || startsWithCapital(words[i + 1]))) {
                    named.organisation = true;
                }
                return named;
            }
        }
    }
    return {};
}

// Whether `name` is one of the words of `sender` ("Trang" of "Thu Trang").
bool namesInclude(const std::string& sender, const std::string& name) {
    const std::vector<std::string> words = splitOn(lowercase(trimmed(sender)), ' ');
    return std::find(words.begin(), words.end(), lowercase(name)) != words.end();
}

// "Dear guest,", "Dear valued customer,": the reader addressed by their
// role, as a business writes to those it serves.
bool addressesReaderByRole(const std::vector<std::string>& lines) {
    static constexpr auto kServed = std::to_array<std::string_view>(
        {"guest", "guests", "customer", "customers", "applicant", "member", "members", "resident", "residents", "patient",
         "client", "candidate", "tenant", "subscriber", "participant", "visitor", "traveller", "parent", "parents",
         "sir", "madam", "sir or madam"});
    if (lines.empty()) return false;
    std::string opening = lowercase(lines.front());
    if (!opening.starts_with("dear ")) return false;
    opening = opening.substr(5, opening.find_first_of(",.!\n") - 5);
    if (opening.starts_with("valued ")) opening.erase(0, 7);
    return isOneOf(trimmed(opening), kServed);
}

}  // namespace

std::vector<std::string> nonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : splitOn(text, '\n')) {
        if (std::string kept = trimmed(line); !kept.empty()) lines.push_back(std::move(kept));
    }
    return lines;
}

MessageWriter writerOf(const std::string& text, const std::optional<std::string>& sender) {
    const std::vector<std::string> lines = nonEmptyLines(text);
    const Named host = sender ? readName(*sender) : Named{};
    const Named signature = signatureOf(lines);
    const Named introduction = introductionOf(lines);
    MessageWriter writer;
    writer.organisation = host.organisation || signature.organisation || introduction.organisation;
    // The name the writer signs with, when it is one of the names the host
    // knows them by: "Thu Trang" who signs "Trang" is greeted "Trang".
    if (host.person && !(signature.person && namesInclude(*sender, *signature.person))) {
        writer.greeted = host.person;
    } else {
        writer.greeted = signature.person ? signature.person : introduction.person;
        // "Dear guest, ... Best wishes, Casa Azul": a business signs with its
        // name, which reads like a person's; only a title or a lone known
        // first name ("Thanks, Julie") is sure to be someone to greet.
        if (writer.greeted && signature.person == writer.greeted && addressesReaderByRole(lines)) {
            const std::string first = writer.greeted->substr(0, writer.greeted->find(' '));
            const std::string& last = lines.back();
            const auto comma = last.rfind(", ");
            const bool lone = splitOn(trimmed(comma == std::string::npos ? last : last.substr(comma + 2)), ' ').size() == 1;
            // "Regards, Geoffrey Marsh, Secretary, Elm Lane Allotment Society": a given name signed before
            // the writer's role is a person's.
            const bool beforeRole = isGivenName(first) && last.find(*writer.greeted + ", ") != std::string::npos;
            if (!isOneOf(bareWord(first), kTitles) && !(lone && isGivenName(first)) && !beforeRole) {
                writer.greeted.reset();
                writer.organisation = true;
            }
        }
    }
    return writer;
}

}  // namespace penloom::platform::rephraser::local
