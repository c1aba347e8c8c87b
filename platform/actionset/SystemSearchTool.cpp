/*
 * Answers a search action from the user's personal data. performSystemSearch takes the question
 * from the request parameters and loads the records afresh on each call. It picks the record
 * fields the question's words ask for (matchesFor), merges fields with equal text into answers
 * (answersFor), and returns a JSON array of answer entities, each listing the records it came
 * from. Matches and answers point into the loaded records, so those must outlive them.
 */
#include "platform/actionset/SystemSearchTool.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/actionset/PersonalData.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::actionset {

namespace {

const oslog::Logger& searchLogger() {
    static const oslog::Logger instance("penloom.actionset", "SearchTool");
    return instance;
}

// True when any word of a is in b; an empty a gives false.
bool intersects(const std::set<std::string>& a, const std::set<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& word) { return b.contains(word); });
}

// Prefers the search terms of a structured query, joined with spaces and skipping non-strings:
// ["Ana", 7, "phone"] gives "Ana phone". When that yields nothing it falls back to rawQuery, and
// otherwise to an empty question, which matches nothing.
std::string questionOf(const nlohmann::json& parameters) {
    if (const auto structured = parameters.find("structuredQuery");
        structured != parameters.end() && structured->is_object()) {
        const auto& properties = structured->value("properties", nlohmann::json::object());
        if (const auto terms = properties.find("searchTerms"); terms != properties.end() && terms->is_array()) {
            std::string joined;
            for (const auto& term : *terms) {
                if (!term.is_string()) continue;
                if (!joined.empty()) joined += ' ';
                joined += term.get<std::string>();
            }
            if (!joined.empty()) return joined;
        }
    }
    const auto raw = parameters.find("rawQuery");
    return raw != parameters.end() && raw->is_string() ? raw->get<std::string>() : std::string();
}

nlohmann::json entity(const char* typeIdentifier, std::string identifier, nlohmann::json properties) {
    return {{"typeIdentifier", typeIdentifier}, {"identifier", std::move(identifier)}, {"properties", std::move(properties)}};
}

nlohmann::json sourceResult(const PersonalRecord& record) {
    return entity("SearchEntity", "source:" + record.id,
                  {{"source", record.source},
                   {"type", "appEntity"},
                   {"appEntity", entity("SearchAppEntity", "app:" + record.id,
                                        {{"id", record.id},
                                         {"bundleId", record.bundleIdentifier},
                                         {"typeId", record.typeIdentifier}})}});
}

struct Match {
    const PersonalRecord* record;
    const PersonalField* field;
};

struct Answer {
    std::string text;
    std::string title;
    std::string dialog;
    std::vector<std::string> documentSources;
    std::vector<const PersonalRecord*> records;
};

// A record takes part when the question names it, or when the question uses a word from ownWords
// and the record is the user's own; a field then matches when one of its keywords is in the
// question. "What is Ana's phone number?" names Ana Lima and asks for the phone number field
// through "phone" and "number".
std::vector<Match> matchesFor(const std::set<std::string>& words, const std::vector<PersonalRecord>& records) {
    std::vector<Match> named;
    std::vector<Match> own;
    const bool asksAboutUser = intersects(words, ownWords());
    for (const auto& record : records) {
        const bool isNamed = intersects(words, record.nameWords);
        if (!isNamed && !(asksAboutUser && record.isUsersOwn)) continue;
        for (const auto& field : record.fields) {
            if (!intersects(words, field.keywords)) continue;
            (isNamed ? named : own).push_back(Match{&record, &field});
        }
    }
    // Matches on named records win: matches found only through a pronoun are returned only when no
    // named record matched.
    return named.empty() ? own : named;
}

// Matches with the same text become one answer with every record as a source.
std::vector<Answer> answersFor(const std::vector<Match>& matches) {
    std::vector<Answer> answers;
    for (const auto& match : matches) {
        const auto& record = *match.record;
        // A linear search by text keeps answers in the order their first match appeared.
        auto found = std::find_if(answers.begin(), answers.end(),
                                  [&](const Answer& answer) { return answer.text == match.field->value; });
        if (found == answers.end()) {
            // Dialog for the user's own card addresses the user, "Your phone number is +1 555
            // 0100."; other records name themselves, "The phone number of Ana Lima is +1 555
            // 0100." An owned address still takes the second form.
            const std::string dialog =
                record.isUsersOwn && record.typeIdentifier == "Contact"
                    ? fmt::format("Your {} is {}.", match.field->label, match.field->value)
                    : fmt::format("The {} of {} is {}.", match.field->label, record.displayName, match.field->value);
            // Title and dialog come from the first record with this text; later records with the
            // same text only add themselves and their sources.
            answers.push_back(Answer{match.field->value, record.displayName, dialog, {}, {}});
            found = std::prev(answers.end());
        }
        // Each record and each source name appears once per answer, even when several fields of
        // one record give the same text.
        if (std::find(found->records.begin(), found->records.end(), &record) == found->records.end()) {
            found->records.push_back(&record);
        }
        if (std::find(found->documentSources.begin(), found->documentSources.end(), record.source) ==
            found->documentSources.end()) {
            found->documentSources.push_back(record.source);
        }
    }
    return answers;
}

}  // namespace

nlohmann::json performSystemSearch(const ActionRequest& request) {
    const std::string question = questionOf(request.parameters);
    // The file is read on every search, so edits to it show up on the next search without a
    // restart.
    const auto records = loadPersonalData();
    const auto answers = answersFor(matchesFor(searchWords(question), records));
    nlohmann::json results = nlohmann::json::array();
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const auto& answer = answers[index];
        nlohmann::json sources = nlohmann::json::array();
        for (const auto* record : answer.records) sources.push_back(sourceResult(*record));
        // Identifiers count from one ("answer:1", "answer:2", ...), and the outer search entity
        // and its answer entity share the same identifier.
        const std::string identifier = fmt::format("answer:{}", index + 1);
        results.push_back(entity("SearchEntity", identifier,
                                 {{"source", "PersonalData"},
                                  {"type", "answer"},
                                  {"answer", entity("SearchAnswerEntity", identifier,
                                                    {{"answer", answer.text},
                                                     {"dialog", answer.dialog},
                                                     {"sources", std::move(sources)},
                                                     {"documentSources", answer.documentSources},
                                                     {"title", answer.title}})}}));
    }
    searchLogger().notice("Search for %s gave %ld answers from %ld records", question, static_cast<long>(answers.size()),
                    static_cast<long>(records.size()));
    return results;
}

}  // namespace penloom::platform::actionset
