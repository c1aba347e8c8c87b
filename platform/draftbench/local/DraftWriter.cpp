// Deterministic text shaping and writing for the local generative model.
#include "platform/draftbench/local/DraftWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string_view>

namespace penloom::platform::draftbench::local {
namespace {

struct UserTurn {
    std::string prompt;
    std::optional<std::string> originalText;
    std::optional<std::string> surroundingText;
};

UserTurn readUserTurn(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("prompt") && json["prompt"].is_string()) {
        UserTurn turn{json["prompt"].get<std::string>(), {}, {}};
        if (json.contains("originalText") && json["originalText"].is_string()) turn.originalText = json["originalText"];
        if (json.contains("surroundingText") && json["surroundingText"].is_string()) {
            turn.surroundingText = json["surroundingText"];
        }
        return turn;
    }
    return {text, {}, {}};
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool mentions(const std::string& lowerPrompt, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return lowerPrompt.find(word) != std::string::npos; });
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Sentences end at ".", "!" or "?" followed by white space, and at line breaks.
std::vector<std::string> sentences(const std::string& text) {
    std::vector<std::string> found;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            if (!trimmed(current).empty()) found.push_back(trimmed(current));
            current.clear();
            continue;
        }
        current += c;
        const bool end = (c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
        if (end) {
            found.push_back(trimmed(current));
            current.clear();
        }
    }
    if (!trimmed(current).empty()) found.push_back(trimmed(current));
    return found;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::string shorter(const std::string& text) {
    auto all = sentences(text);
    all.resize(std::max<std::size_t>(1, (all.size() + 1) / 2));
    return joined(all, " ");
}

std::string bulleted(const std::string& text) {
    std::vector<std::string> items;
    for (const auto& sentence : sentences(text)) items.push_back("- " + sentence);
    return joined(items, "\n");
}

std::string tabulated(const std::string& text) {
    std::string table = "| # | Point |\n| --- | --- |";
    int number = 0;
    for (const auto& sentence : sentences(text)) table += "\n| " + std::to_string(++number) + " | " + sentence + " |";
    return table;
}

std::string formal(std::string text) {
    static const std::array<std::pair<std::string_view, std::string_view>, 12> contractions{{
        {"can't", "cannot"}, {"won't", "will not"}, {"don't", "do not"}, {"doesn't", "does not"},
        {"isn't", "is not"}, {"I'm", "I am"}, {"it's", "it is"}, {"we're", "we are"},
        {"you're", "you are"}, {"I'll", "I will"}, {"Hi", "Hello"}, {"Thanks", "Thank you"},
    }};
    for (const auto& [from, to] : contractions) {
        const std::regex word("\\b" + std::string(from) + "\\b");
        text = std::regex_replace(text, word, std::string(to));
    }
    return text;
}

std::string friendly(const std::string& text) { return "Hi there! " + text + " Have a great day!"; }

std::string proofread(std::string text) {
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    text = std::regex_replace(text, std::regex("\\bi\\b"), "I");
    bool sentenceStart = true;
    for (char& c : text) {
        if (sentenceStart && std::isalpha(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            sentenceStart = false;
        } else if (c == '.' || c == '!' || c == '?' || c == '\n') {
            sentenceStart = true;
        } else if (c != ' ') {
            sentenceStart = false;
        }
    }
    return text;
}

// A reshaping of given text the prompt asks for, if any.
std::optional<std::string> reshape(const std::string& lowerPrompt, const std::string& text) {
    if (mentions(lowerPrompt, {"summar", "tl;dr"})) {
        auto all = sentences(text);
        all.resize(std::min<std::size_t>(all.size(), 2));
        return joined(all, " ");
    }
    if (mentions(lowerPrompt, {"shorter", "shorten", "concise", "brief"})) return shorter(text);
    if (mentions(lowerPrompt, {"table"})) return tabulated(text);
    if (mentions(lowerPrompt, {"list", "bullet"})) return bulleted(text);
    if (mentions(lowerPrompt, {"formal", "professional"})) return formal(text);
    if (mentions(lowerPrompt, {"friendly", "casual", "warmer"})) return friendly(text);
    if (mentions(lowerPrompt, {"proofread", "fix", "correct", "grammar"})) return proofread(text);
    return std::nullopt;
}

// What the text is about: the words after "about", "on" or "regarding" up
// to the end of the sentence, else the prompt.
std::string topicOf(const std::string& prompt) {
    const std::string lower = lowerCase(prompt);
    std::string topic = prompt;
    for (const auto lead : {" about ", " regarding ", " on "}) {
        if (const auto at = lower.find(lead); at != std::string::npos) {
            topic = prompt.substr(at + std::string_view(lead).size());
            break;
        }
    }
    topic = topic.substr(0, topic.find_first_of(".!?\n"));
    return trimmed(topic);
}

constexpr std::array<std::string_view, 22> kRelations = {
    "boss", "manager", "friend", "colleague", "coworker", "landlord", "teacher", "mom", "dad", "mother", "father",
    "sister", "brother", "neighbor", "neighbour", "partner", "wife", "husband", "client", "doctor", "professor", "aunt",
};

// The relation a letter is addressed to ("to my boss"), if the prompt names one.
std::optional<std::string> recipientRelation(const std::string& lowerPrompt) {
    for (const auto relation : kRelations) {
        for (const auto lead : {"to my ", "for my "}) {
            const std::string phrase = std::string(lead) + std::string(relation);
            const auto at = lowerPrompt.find(phrase);
            const auto end = at + phrase.size();
            if (at != std::string::npos && (end == lowerPrompt.size() || !std::isalpha(static_cast<unsigned char>(lowerPrompt[end])))) {
                return std::string(relation);
            }
        }
    }
    return std::nullopt;
}

// A capitalised word after the first one (not "I") is taken for a name.
bool namesSomeone(const std::string& prompt) {
    static const std::regex word("\\b[A-Z][a-z]+\\b");
    for (auto it = std::sregex_iterator(prompt.begin(), prompt.end(), word); it != std::sregex_iterator(); ++it) {
        if (it->position() > 0) return true;
    }
    return false;
}

bool isLetter(const std::string& lowerPrompt) {
    return mentions(lowerPrompt, {"email", "e-mail", "letter", "note", "message", "invitation", "thank"});
}

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string write(const UserTurn& turn, const std::optional<std::string>& recipient) {
    const std::string lower = lowerCase(turn.prompt);
    const std::string topic = topicOf(turn.prompt);
    if (isLetter(lower)) {
        const std::string greeting = "Dear " + recipient.value_or("[Recipient Name]") + ",";
        return greeting + "\n\nI am writing to you about " + topic +
               ". I wanted to share my thoughts and make sure we are on the same page. Please let me know if you "
               "have any questions or if there is anything I can help with.\n\nThank you for your time.\n\nBest "
               "regards,\n[Your Name]";
    }
    if (mentions(lower, {"poem", "verse"})) {
        return "Of " + topic + " I write today,\nin quiet words that find their way.\nA thought, a hope, a " +
               "simple rhyme,\nto hold " + topic + " a little time.";
    }
    if (mentions(lower, {"list", "ideas", "tips"})) {
        return "Here are a few ideas about " + topic + ":\n\n- Start with what matters most.\n- Keep each step small " +
               "and clear.\n- Review the result and adjust as needed.";
    }
    return capitalised(topic) + " deserves a clear and simple explanation. In short, it is worth understanding " +
           "what it involves, why it matters and what to do next. Taking it one step at a time makes " + topic +
           " easier to handle.";
}

const std::vector<std::string>& refinements() {
    static const std::vector<std::string> suggestions = {
        "Make it shorter", "Make it more professional", "Turn it into a bulleted list"};
    return suggestions;
}

// The last answer's body before this turn, for follow-up prompts.
std::optional<std::string> previousBody(const std::vector<ModelMessage>& messages, std::size_t turnStart) {
    for (std::size_t k = turnStart; k-- > 0;) {
        if (messages[k].kind != ModelMessage::Kind::answer) continue;
        const auto json = nlohmann::json::parse(messages[k].text, nullptr, false);
        if (json.is_object() && json.contains("body") && json["body"].is_string()) return json["body"].get<std::string>();
        return std::nullopt;
    }
    return std::nullopt;
}

const OfferedTool* requestTool(const ModelRequest& request) {
    for (const auto& tool : request.tools) {
        if (tool.parameters.contains("properties") && tool.parameters["properties"].contains("requestedInfo")) return &tool;
    }
    return nullptr;
}

std::string composedBody(const ModelRequest& request, const UserTurn& turn, std::size_t turnStart,
                         const std::optional<nlohmann::json>& toolAnswers) {
    const std::string lower = lowerCase(turn.prompt);
    if (turn.originalText) {
        if (auto reshaped = reshape(lower, *turn.originalText)) return *reshaped;
    }
    if (!turn.originalText && turn.surroundingText) {
        if (auto reshaped = reshape(lower, *turn.surroundingText)) return *reshaped;
    }
    if (!turn.originalText && !turn.surroundingText) {
        if (auto previous = previousBody(request.messages, turnStart)) {
            if (auto reshaped = reshape(lower, *previous)) return *reshaped;
        }
    }
    std::optional<std::string> recipient;
    if (toolAnswers && toolAnswers->is_object()) {
        for (const auto& [name, value] : toolAnswers->items()) {
            if (value.is_string() && !value.get<std::string>().empty()) {
                recipient = value.get<std::string>();
                break;
            }
        }
    }
    return write(turn, recipient);
}

// The names a prompt asks about: one per line after a "Slots:" line, else
// every distinct bracketed name.
std::vector<std::string> slotNames(const std::string& prompt) {
    std::vector<std::string> names;
    const auto add = [&](std::string name) {
        name = trimmed(name);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    if (const auto listed = prompt.find("Slots:\n"); listed != std::string::npos) {
        std::string rest = prompt.substr(listed + 7);
        for (std::size_t start = 0; start <= rest.size();) {
            const auto end = std::min(rest.find('\n', start), rest.size());
            add(rest.substr(start, end - start));
            start = end + 1;
        }
        return names;
    }
    // A name is the text between "[" and the next "]" on the same line, with no "[" inside.
    for (auto open = prompt.find('['); open != std::string::npos; open = prompt.find('[', open + 1)) {
        const auto close = prompt.find_first_of("[]\n", open + 1);
        if (close != std::string::npos && prompt[close] == ']' && close > open + 1) add(prompt.substr(open + 1, close - open - 1));
    }
    return names;
}

// Fills a schema's fields: texts get the body, lists of texts the
// refinements, lists of name-and-query objects one per bracketed name of
// the prompt.
nlohmann::ordered_json fill(const nlohmann::ordered_json& schema, const std::string& body, const std::string& prompt) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    if (!schema.contains("properties")) return value;
    for (const auto& [name, field] : schema["properties"].items()) {
        const std::string type = field.value("type", "");
        if (type == "string" && field.contains("enum") && !field["enum"].empty()) {
            value[name] = field["enum"][0];
        } else if (type == "string") {
            value[name] = body;
        } else if (type == "array" && field["items"].value("type", "") == "string") {
            value[name] = refinements();
        } else if (type == "array" && field["items"].value("type", "") == "object") {
            value[name] = nlohmann::ordered_json::array();
            for (const auto& slot : slotNames(prompt)) {
                nlohmann::ordered_json element = nlohmann::ordered_json::object();
                for (const auto& [member, memberSchema] : field["items"]["properties"].items()) {
                    element[member] = member == "name" ? slot : "What is my " + lowerCase(slot) + "?";
                }
                value[name].push_back(std::move(element));
            }
        } else if (type == "object") {
            value[name] = fill(field, body, prompt);
        } else {
            value[name] = nullptr;
        }
    }
    return value;
}

}  // namespace

ModelStep writeStep(const ModelRequest& request) {
    std::size_t turnStart = 0;
    for (std::size_t k = 0; k < request.messages.size(); ++k) {
        if (request.messages[k].kind == ModelMessage::Kind::user) turnStart = k;
    }
    const UserTurn turn = request.messages.empty() ? UserTurn{} : readUserTurn(request.messages[turnStart].text);
    std::optional<nlohmann::json> toolAnswers;
    for (std::size_t k = turnStart; k < request.messages.size(); ++k) {
        if (request.messages[k].kind == ModelMessage::Kind::toolOutput) {
            toolAnswers = nlohmann::json::parse(request.messages[k].text, nullptr, false);
        }
    }
    const std::string lower = lowerCase(turn.prompt);
    const auto relation = recipientRelation(lower);
    const OfferedTool* tool = requestTool(request);
    if (!toolAnswers && tool && relation && isLetter(lower) && !namesSomeone(turn.prompt) && !turn.originalText) {
        nlohmann::json info = {{"name", "Recipient Name"},
                               {"query", "What is the name of my " + *relation + "?"},
                               {"dataType", "shortText"}};
        return ModelToolCall{tool->name, {{"requestedInfo", nlohmann::json::array({info})}}};
    }
    const std::string body = composedBody(request, turn, turnStart, toolAnswers);
    return ModelAnswer{fill(request.schema, body, turn.prompt), {}, {}, std::nullopt};
}

}  // namespace penloom::platform::draftbench::local
