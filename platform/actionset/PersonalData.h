// The user's own data that the system search tool answers from: contacts,
// saved addresses and calendar events, read from personal-data.json in the
// user's configuration directory ($XDG_CONFIG_HOME/penloom, else
// ~/.config/penloom), e.g.
//   {"contacts": [{"id": "c1", "name": "Ana Lima", "me": true, "phone": "+1 555 0100",
//                  "email": "ana@example.com", "address": "...", "birthday": "..."}],
//    "addresses": [{"id": "a1", "label": "Home", "address": "..."}],
//    "events": [{"id": "e1", "title": "Team offsite", "date": "...", "time": "...", "location": "..."}]}
// Everything read from the file is private in logs.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::actionset {

// One piece of a record, e.g. a contact's phone number.
struct PersonalField {
    std::string label;                  // "phone number"
    std::set<std::string> keywords;     // words of a question that ask for it
    std::string value;
};

struct PersonalRecord {
    std::string id;
    std::string displayName;            // a contact's name, an address's label, an event's title
    std::string source;                 // "Contacts", "Maps" or "Calendar"
    std::string bundleIdentifier;       // the app that owns the record
    std::string typeIdentifier;         // "Contact", "Address" or "Event"
    std::set<std::string> nameWords;    // words of a question that name it
    bool isUsersOwn = false;            // the user's own card and addresses
    std::vector<PersonalField> fields;  // only those with a value
};

// The lower-cased words of a text; a possessive "'s" is dropped.
std::set<std::string> searchWords(std::string_view text);

// The pronouns with which a question asks about the user's own data ("my", "your", ...).
const std::set<std::string>& ownWords();

std::filesystem::path personalDataFilePath();
// Replaces the file's location (tests); nothing restores the default location.
void setPersonalDataFilePath(std::optional<std::filesystem::path> path);

// The records of the file, in file order: contacts, addresses, events. A
// missing or malformed file gives none; a malformed entry is skipped. Each
// case is logged.
std::vector<PersonalRecord> loadPersonalData();

}  // namespace penloom::platform::actionset
