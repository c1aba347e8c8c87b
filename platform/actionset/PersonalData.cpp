/*
 * Reads the personal data file into PersonalRecord values and provides the word splitting that
 * questions are matched with. loadPersonalData resolves the path (a test override under a mutex,
 * else the configuration file) and parses the JSON. For each kind in kKinds, recordFrom turns each
 * entry of that kind's list into a record, using searchWords and ownWords for its name words.
 * Problems are logged and the entry or file skipped, never thrown.
 */
#include "platform/actionset/PersonalData.h"

#include <cctype>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::actionset {

namespace {

namespace fs = std::filesystem;

const oslog::Logger& logger() {
    static const oslog::Logger instance("penloom.actionset", "PersonalData");
    return instance;
}

// Far more than a person's contacts and places.
constexpr std::size_t kLongestPersonalDataFile = 8 * 1024 * 1024;

struct PathOverride {
    std::mutex mutex;
    std::optional<fs::path> path;
};

PathOverride& pathOverride() {
    static PathOverride instance;
    return instance;
}

// Words that name no record even when a name or title holds them.
const std::set<std::string> kCommonWords{"the", "and", "for", "with", "from", "what", "when", "where", "which", "who", "how"};

// A field of an entry: its key in the file, its label and the words that ask for it.
struct FieldSpec {
    const char* key;
    const char* label;
    std::set<std::string> keywords;
};

// A contact's own name is also a field, so "what is my name" is answered from the card marked
// "me".
const std::vector<FieldSpec> kContactFields{
    {"name", "name", {"name", "called"}},
    {"phone", "phone number", {"phone", "number", "mobile", "telephone", "cell"}},
    {"email", "email address", {"email", "e-mail", "mail"}},
    {"address", "address", {"address", "street", "live", "lives"}},
    {"birthday", "birthday", {"birthday", "born", "birth", "birthdate"}},
};
const std::vector<FieldSpec> kAddressFields{
    {"address", "address", {"address", "street", "located"}},
};
const std::vector<FieldSpec> kEventFields{
    {"date", "date", {"date", "day", "when"}},
    {"time", "time", {"time", "when"}},
    {"location", "location", {"where", "location", "place", "venue"}},
};

struct KindSpec {
    const char* listKey;
    const char* nameKey;
    const char* source;
    const char* bundleIdentifier;
    const char* typeIdentifier;
    const std::vector<FieldSpec>* fields;
};

// The order here fixes the order of records: all contacts, then addresses, then events, whatever
// order the lists have in the file.
const std::vector<KindSpec> kKinds{
    {"contacts", "name", "Contacts", "org.penloom.contacts", "Contact", &kContactFields},
    {"addresses", "label", "Maps", "org.penloom.maps", "Address", &kAddressFields},
    {"events", "title", "Calendar", "org.penloom.calendar", "Event", &kEventFields},
};

// Missing, non-string and empty members all count as absent, so an empty id or name rejects the
// entry and an empty field is not stored.
std::optional<std::string> stringMember(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<PersonalRecord> recordFrom(const nlohmann::json& entry, const KindSpec& kind) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = stringMember(entry, "id");
    const auto name = stringMember(entry, kind.nameKey);
    if (!id || !name) return std::nullopt;
    PersonalRecord record{*id, *name, kind.source, kind.bundleIdentifier, kind.typeIdentifier, {}, false, {}};
    // Only words longer than two letters that are neither common words nor pronouns name the
    // record: "Ana Lima" gives {ana, lima}, "The Home" gives {home}.
    for (const auto& word : searchWords(*name)) {
        if (word.size() > 2 && !kCommonWords.contains(word) && !ownWords().contains(word)) {
            record.nameWords.insert(word);
        }
    }
    // Saved addresses are the user's own; of the contacts only the card marked "me".
    const auto me = entry.find("me");
    // True for every address entry and for any entry whose "me" is the Boolean true; a string
    // "true" does not count.
    record.isUsersOwn = std::string_view(kind.listKey) == "addresses" ||
                        (me != entry.end() && me->is_boolean() && me->get<bool>());
    for (const auto& field : *kind.fields) {
        if (auto value = stringMember(entry, field.key)) {
            record.fields.push_back(PersonalField{field.label, field.keywords, std::move(*value)});
        }
    }
    return record;
}

}  // namespace

// Splits on every ASCII byte that is not alphanumeric, except an apostrophe or hyphen inside a
// word; the set drops duplicates. For "Ana's e-mail?" the words are "ana" and "e-mail".
std::set<std::string> searchWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    const auto flush = [&] {
        // The possessive goes first, then any trailing apostrophes or hyphens: "students'" gives
        // "students", "rock-" gives "rock".
        if (word.size() > 2 && word.ends_with("'s")) word.resize(word.size() - 2);
        while (!word.empty() && (word.back() == '\'' || word.back() == '-')) word.pop_back();
        if (!word.empty()) words.insert(word);
        word.clear();
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of non-ASCII characters belong to words; only ASCII is folded.
        if (byte >= 0x80 || std::isalnum(byte) || ((c == '\'' || c == '-') && !word.empty())) {
            word.push_back(static_cast<char>(std::tolower(byte)));
        } else {
            flush();
        }
    }
    flush();
    return words;
}

const std::set<std::string>& ownWords() {
    static const std::set<std::string> words{"my", "your", "me", "i", "mine", "yours", "our"};
    return words;
}

fs::path personalDataFilePath() {
    {
        // The lock is held only while reading the override, in its own block, and is released
        // before the default path is computed.
        auto& override = pathOverride();
        const std::lock_guard lock(override.mutex);
        if (override.path) return *override.path;
    }
    return basalis::configFilePath("personal-data.json");
}

// Passing nothing clears the override, so later lookups fall back to the configuration file path.
void setPersonalDataFilePath(std::optional<fs::path> path) {
    auto& override = pathOverride();
    const std::lock_guard lock(override.mutex);
    override.path = std::move(path);
}

std::vector<PersonalRecord> loadPersonalData() {
    const fs::path path = personalDataFilePath();
    basalis::ConfigFile file(path);
    if (!file.exists()) {
        logger().notice("No personal data at %s", path.string());
        return {};
    }
    const std::optional<std::string> text = file.contents(kLongestPersonalDataFile);
    if (!text) {
        logger().error("Ignoring personal data file %s: it %{public}s", path.string(), file.problem());
        return {};
    }
    // Parsing with exceptions off marks bad JSON as discarded instead of throwing; a valid
    // document whose top is not an object is treated the same.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        logger().error("Ignoring malformed personal data file %s: not a JSON object", path.string());
        return {};
    }
    std::vector<PersonalRecord> records;
    for (const auto& kind : kKinds) {
        const auto list = json.find(kind.listKey);
        // An absent list is skipped without a log; a list that is not an array is logged and
        // skipped, and the other kinds still load.
        if (list == json.end()) continue;
        if (!list->is_array()) {
            logger().error("Ignoring personal data %{public}s: not a list", kind.listKey);
            continue;
        }
        for (const auto& entry : *list) {
            if (auto record = recordFrom(entry, kind)) {
                records.push_back(std::move(*record));
            } else {
                // One bad entry is skipped alone; the rest of its list still loads.
                logger().error("Ignoring an entry of personal data %{public}s without id or %{public}s: %s",
                               kind.listKey, kind.nameKey, entry.dump());
            }
        }
    }
    return records;
}

}  // namespace penloom::platform::actionset
