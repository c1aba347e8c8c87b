// The command line of penloom-host: the service to start, the client
// parameters it passes, the document and the steps to run.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/basalis/PlainValue.h"
#include "platform/basalis/TextRange.h"

namespace penloom::host {

// Longest document text accepted, in UTF-8 bytes: its context must fit in one frame.
inline constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;

struct HostOptions {
    std::string servicePath;  // empty: penloom-service next to penloom-host
    std::int64_t tool = 0;
    std::string text;
    std::optional<platform::basalis::TextRange> selection;  // the whole text when absent
    bool editable = true;
    bool wantsInline = true;
    bool listMarkers = true;
    std::uint64_t resultOptions = 0;
    std::optional<std::string> prompt;
    std::optional<std::string> conversation;  // the message a reply answers
    std::optional<std::string> sender;        // who wrote that message
    std::optional<std::string> analyticsIdentifier;  // a fresh one when absent
    std::optional<std::vector<std::int64_t>> supportedActions;
    std::set<std::string, std::less<>> without;
    std::vector<std::string> steps;
    // Turns the assistant's composition setting on or off before the run;
    // the setting is kept for later runs, as the assistant settings keep it.
    std::optional<bool> assistantSetting;
    bool interactive = false;
    bool help = false;

    // The dictionary the service reads when its view loads.
    platform::basalis::PlainDictionary clientParameters() const;
    // Whether the requested tool starts a session without a gesture.
    bool startsOnItsOwn() const;
};

// Throws std::invalid_argument with a message for the user.
HostOptions parseHostOptions(int argc, char** argv);

std::string hostUsage();

}  // namespace penloom::host
