// Conversion of a conversation history to and from the host's dictionary form.
#include "platform/typefeed/YFInputContextHistory.h"

namespace penloom::platform::typefeed {

namespace {
constexpr std::string_view kThreadIdentifierKey = "threadIdentifier";
constexpr std::string_view kEntriesKey = "entries";
constexpr std::string_view kTextKey = "text";
constexpr std::string_view kSenderKey = "senderIdentifier";
constexpr std::string_view kIsFromMeKey = "isFromMe";
}  // namespace

YFInputContextHistory::YFInputContextHistory(std::optional<std::string> threadIdentifier,
                                             std::vector<YFInputContextEntry> entries)
    : threadIdentifier_(std::move(threadIdentifier)), entries_(std::move(entries)) {}

// Each value is read only when it has the expected kind; anything else is skipped rather than
// failing the whole conversion.
YFInputContextHistory YFInputContextHistory::fromDictionary(const basalis::PlainDictionary& dictionary) {
    YFInputContextHistory history;
    if (const auto* thread = basalis::find(dictionary, kThreadIdentifierKey); thread && thread->text()) {
        history.threadIdentifier_ = *thread->text();
    }
    const auto* entries = basalis::find(dictionary, kEntriesKey);
    // With no entries key, or one that is not a list, the result keeps just the thread identifier.
    if (!entries || !entries->list()) return history;
    for (const auto& value : *entries->list()) {
        const auto* fields = value.dictionary();
        // List elements that are not dictionaries are dropped without affecting the rest.
        if (!fields) continue;
        const auto* text = basalis::find(*fields, kTextKey);
        // A message without text has nothing to answer.
        if (!text || !text->text()) continue;
        YFInputContextEntry entry;
        entry.text = *text->text();
        if (const auto* sender = basalis::find(*fields, kSenderKey); sender && sender->text()) {
            entry.senderIdentifier = *sender->text();
        }
        // A missing or non-boolean isFromMe leaves the default false; a missing or non-text sender
        // stays absent.
        if (const auto* fromMe = basalis::find(*fields, kIsFromMeKey); fromMe && fromMe->boolean()) {
            entry.isFromMe = *fromMe->boolean();
        }
        history.entries_.push_back(std::move(entry));
    }
    return history;
}

// The thread key is written only when present, while entries is always written, as an empty list
// for an empty history; each entry always carries text and isFromMe, and a sender only when known.
basalis::PlainDictionary YFInputContextHistory::dictionaryRepresentation() const {
    basalis::PlainDictionary dictionary;
    if (threadIdentifier_) dictionary.emplace(kThreadIdentifierKey, *threadIdentifier_);
    basalis::PlainList entries;
    for (const auto& entry : entries_) {
        basalis::PlainDictionary fields{{std::string(kTextKey), entry.text},
                                        {std::string(kIsFromMeKey), entry.isFromMe}};
        if (entry.senderIdentifier) fields.emplace(kSenderKey, *entry.senderIdentifier);
        entries.emplace_back(std::move(fields));
    }
    dictionary.emplace(kEntriesKey, std::move(entries));
    return dictionary;
}

}  // namespace penloom::platform::typefeed
