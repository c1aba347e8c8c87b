// The lines penloom-host prints for the calls it receives and sends.
#include "app/host/CallLog.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace penloom::host {

using namespace penloom::platform::penloom_host;
using platform::basalis::Uuid;

// Builds "arrow selector arg arg" with one space between parts, so a call with no arguments prints
// just "<- selector". The stream is flushed after every line, so each line reaches it as soon as
// the call is logged.
void CallLog::line(std::string_view arrow, std::string_view selector, const std::vector<std::string>& arguments) {
    std::string text = fmt::format("{} {}", arrow, selector);
    for (const std::string& argument : arguments) text += " " + argument;
    std::fputs((text + "\n").c_str(), out_);
    std::fflush(out_);
}

void CallLog::received(std::string_view selector, const std::vector<std::string>& arguments) {
    line("<-", selector, arguments);
}

void CallLog::sent(std::string_view selector, const std::vector<std::string>& arguments) {
    line("->", selector, arguments);
}

void CallLog::note(std::string_view line) {
    // Lines of the host's own start with "!!", so they stand apart from the "<-" and "->" call
    // lines.
    std::fputs(fmt::format("!! {}\n", line).c_str(), out_);
    std::fflush(out_);
}

// emplace inserts only an unseen identifier, so a repeat keeps its first number. From an empty
// map, identifiers A, B, A print as kind#1, kind#2, kind#1. Nothing in this class erases from
// these maps, so each number names one identifier per kind.
std::string CallLog::numbered(std::map<Uuid, int>& names, const Uuid& uuid, std::string_view kind) {
    auto [it, added] = names.emplace(uuid, static_cast<int>(names.size()) + 1);
    return fmt::format("{}#{}", kind, it->second);
}

std::string CallLog::session(const std::shared_ptr<PLSession>& session) {
    if (!session) return "nil";
    std::string name = numbered(sessions_, session->uuid(), "session");
    // The composition type is printed only when it is nonzero: "session#1(type 2)" against
    // "session#1(type 2, composition type 3)".
    if (session->compositionSessionType() != 0) {
        return fmt::format("{}(type {}, composition type {})", name, static_cast<int>(session->type()),
                           session->compositionSessionType());
    }
    return fmt::format("{}(type {})", name, static_cast<int>(session->type()));
}

std::string CallLog::sessionId(const Uuid& uuid) {
    return numbered(sessions_, uuid, "session");
}

std::string CallLog::context(const std::shared_ptr<PLContext>& context) {
    if (!context) return "nil";
    return numbered(contexts_, context->uuid(), "context") + range(context->range());
}

std::string CallLog::contexts(const PLContextList& contexts) {
    std::string text = "[";
    // Contexts are numbered in list order. An empty list prints "[]", and a first list of two new
    // contexts prints context#1 and then context#2, each followed by its range.
    for (std::size_t i = 0; i < contexts.size(); ++i) text += (i ? ", " : "") + context(contexts[i]);
    return text + "]";
}

std::string CallLog::suggestion(const PLTextSuggestion& suggestion) {
    return fmt::format("{}{} {}", numbered(suggestions_, suggestion.uuid(), "suggestion"),
                       range(suggestion.originalRange()), text(suggestion.replacement()));
}

std::string CallLog::suggestions(const PLTextSuggestionList& suggestions) {
    std::string list = "[";
    for (std::size_t i = 0; i < suggestions.size(); ++i) list += (i ? ", " : "") + suggestion(*suggestions[i]);
    return list + "]";
}

// Unlike suggestion(), this only looks a number up and never assigns one, so a suggestion not yet
// printed shows as its identifier's text.
std::string CallLog::suggestionId(const Uuid& uuid) {
    const auto it = suggestions_.find(uuid);
    return it == suggestions_.end() ? uuid.string() : fmt::format("suggestion#{}", it->second);
}

std::optional<Uuid> CallLog::suggestionNumbered(long long number) const {
    // Reads the map numbered() fills in reverse, by linear scan; a number that no suggestion
    // received gives nullopt.
    for (const auto& [uuid, n] : suggestions_) {
        if (n == number) return uuid;
    }
    return std::nullopt;
}

std::string CallLog::text(std::string_view utf8) {
    // Dumps the string as a JSON string: quoted, with quotes and control characters escaped,
    // non-ASCII kept as UTF-8, and invalid UTF-8 replaced rather than thrown on. So say "hi"
    // prints as "say \"hi\"".
    return nlohmann::json(std::string(utf8)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CallLog::text(const platform::basalis::AttributedString& attributed) {
    return text(attributed.plainString());
}

std::string CallLog::optionalText(const std::optional<std::string>& value) {
    return value ? text(*value) : "nil";
}

std::string CallLog::range(platform::basalis::TextRange value) {
    return platform::basalis::toString(value);
}

std::string CallLog::flag(bool value) {
    return value ? "true" : "false";
}

std::string CallLog::error(const std::optional<platform::basalis::Error>& value) {
    if (!value) return "nil";
    // The message the user reads comes with the title.
    const std::optional<std::string> reason = value->localizedFailureReason();
    return reason ? fmt::format("{} reason={}", value->description(), text(*reason)) : value->description();
}

std::string CallLog::rect(MXRect value) {
    // The doubled braces are literal braces, so origin (1, 2) with size (3, 4) prints as {{1, 2},
    // {3, 4}}.
    return fmt::format("{{{{{}, {}}}, {{{}, {}}}}}", value.origin.x, value.origin.y, value.size.width,
                       value.size.height);
}

}  // namespace penloom::host
