// What the local model means to write, rebuilt from the conversation at each
// step: the kind of text, its facts, the text it works on and the changes
// asked for since. Rendering the same plan gives the same draft; a
// regeneration only moves `variant`.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/draftbench/local/PromptAnalysis.h"

namespace penloom::platform::draftbench::local {

enum class Tone { neutral, formal, friendly };
enum class Length { brief, normal, full };
enum class Layout { natural, list, table, prose };

struct DraftPlan {
    enum class Task {
        write,         // a new text of `genre`
        rewrite,       // `original` changed by `rewrite`
        continuation,  // new text that follows `surrounding`
    };

    Task task = Task::write;
    Genre genre = Genre::prose;
    Facts facts;
    std::string prompt;  // the prompt that set the plan
    std::optional<std::string> original;
    std::optional<std::string> surrounding;
    std::string documents;  // text of the registered documents that could be read
    Change rewrite = Change::none;
    Tone tone = Tone::neutral;
    Length length = Length::normal;
    Layout layout = Layout::natural;
    std::vector<std::string> details;  // sentences added by follow-ups
    // The prompt's later instructions ("..., and ask when it will be ready") as sentences to the reader.
    std::vector<std::string> directives;
    // Answers by the names they were asked under; they fill placeholders.
    std::map<std::string, std::string> answers;
    std::set<std::string> asked;
    int variant = 0;
    bool wantsImage = false;
};

}  // namespace penloom::platform::draftbench::local
