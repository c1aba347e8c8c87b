// The text-input system's record of a conversation that a reply answers: the
// thread it belongs to and its messages, oldest first. Hosts hand it over as
// a plain dictionary (inside their Rejoinda set-up), so it converts to and
// from that form; values of the wrong kind in a host's dictionary are left
// out rather than trusted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::typefeed {

struct YFInputContextEntry {
    // Who wrote the message (a name or an address); absent when unknown.
    std::optional<std::string> senderIdentifier;
    std::string text;
    // True for messages the user wrote.
    bool isFromMe = false;

    bool operator==(const YFInputContextEntry&) const = default;
};

class YFInputContextHistory {
public:
    // An empty history with no thread.
    YFInputContextHistory() = default;
    YFInputContextHistory(std::optional<std::string> threadIdentifier, std::vector<YFInputContextEntry> entries);

    // Dictionary keys: "threadIdentifier" (text) and "entries" (list of
    // dictionaries with "text", "senderIdentifier" and "isFromMe").
    static YFInputContextHistory fromDictionary(const basalis::PlainDictionary& dictionary);
    basalis::PlainDictionary dictionaryRepresentation() const;

    const std::optional<std::string>& threadIdentifier() const { return threadIdentifier_; }
    const std::vector<YFInputContextEntry>& entries() const { return entries_; }

    bool operator==(const YFInputContextHistory&) const = default;

private:
    std::optional<std::string> threadIdentifier_;
    std::vector<YFInputContextEntry> entries_;
};

}  // namespace penloom::platform::typefeed
