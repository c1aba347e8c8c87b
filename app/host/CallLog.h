// The lines penloom-host prints: one per call received ("<- selector args")
// and sent ("-> selector args"). Sessions, contexts and suggestions are named
// by number in the order they first appear, so that a run prints the same
// lines every time.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::host {

class CallLog {
public:
    explicit CallLog(std::FILE* out) : out_(out) {}

    void received(std::string_view selector, const std::vector<std::string>& arguments = {});
    void sent(std::string_view selector, const std::vector<std::string>& arguments = {});
    // A line of the host's own, such as a refused step.
    void note(std::string_view line);

    std::string session(const std::shared_ptr<platform::penloom_host::PLSession>& session);
    std::string context(const std::shared_ptr<platform::penloom_host::PLContext>& context);
    std::string contexts(const platform::penloom_host::PLContextList& contexts);
    std::string suggestion(const platform::penloom_host::PLTextSuggestion& suggestion);
    std::string suggestions(const platform::penloom_host::PLTextSuggestionList& suggestions);
    // A suggestion's name when it is known, else the identifier's text.
    std::string suggestionId(const platform::basalis::Uuid& uuid);
    std::string sessionId(const platform::basalis::Uuid& uuid);
    // The identifier of the suggestion named by `number`.
    std::optional<platform::basalis::Uuid> suggestionNumbered(long long number) const;

    static std::string text(std::string_view utf8);
    static std::string text(const platform::basalis::AttributedString& text);
    static std::string optionalText(const std::optional<std::string>& text);
    static std::string range(platform::basalis::TextRange range);
    static std::string flag(bool value);
    static std::string error(const std::optional<platform::basalis::Error>& error);
    static std::string rect(platform::penloom_host::MXRect rect);

private:
    void line(std::string_view arrow, std::string_view selector, const std::vector<std::string>& arguments);
    static std::string numbered(std::map<platform::basalis::Uuid, int>& names, const platform::basalis::Uuid& uuid,
                                std::string_view kind);

    std::FILE* out_;
    std::map<platform::basalis::Uuid, int> sessions_;
    std::map<platform::basalis::Uuid, int> contexts_;
    std::map<platform::basalis::Uuid, int> suggestions_;
};

}  // namespace penloom::host
