// A conversation with the local model as a generative session holds it, for
// tests of its drafts.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/draftbench/local/DraftWriter.h"

namespace penloom::platform::draftbench::local {

// The schema sent with every request; send reads the answer's "body" and "refinements" fields by
// name, so it asks the model for exactly these two.
inline const nlohmann::ordered_json kAnswerSchema = {
    {"type", "object"},
    {"properties",
     {{"body", {{"type", "string"}}}, {"refinements", {{"type", "array"}, {"items", {{"type", "string"}}}}}}}};

// Each item of "requestedInfo" must be an object with a string "name", since send reads that field
// from every item of a call.
inline const OfferedTool kRequestTool{"RequestUserInfoTool", "Ask the user.",
                               {{"type", "object"},
                                {"properties", {{"requestedInfo", {{"type", "array"}, {"items", {{"type", "object"}}}}}}}}};

// What one call of send returns: the answer's text and refinements, a count of its images, its
// notices, and every name the model asked for.
struct Draft {
    std::string body;
    std::vector<std::string> refinements;
    std::size_t images = 0;
    std::vector<std::string> notices;
    // The names asked for through the tool in this turn.
    std::vector<std::string> asked;
};

// One conversation with the local model, as a generative session holds it:
// each turn's messages stay for the next; a tool call is answered from
// `answers` (names not in it are answered empty, as an ignored form is).
class Chat {
public:
    explicit Chat(std::string instructions = "", bool offersTool = true, bool offersImages = true)
        : instructions_(std::move(instructions)), offersTool_(offersTool), offersImages_(offersImages) {}

    // Keyed by the requested name; a name missing here is answered with an empty string.
    std::map<std::string, std::string> answers;
    std::optional<std::string> templateID;
    std::vector<std::filesystem::path> documents;  // attached files

    // Runs up to four model steps: each tool call adds a call message and an output message to
    // this turn and asks again, and the first answer ends the turn.
    Draft send(const std::string& userTurn) {
        std::vector<ModelMessage> turn{{ModelMessage::Kind::user, userTurn, {}}};
        Draft draft;
        for (int step = 0; step < 4; ++step) {
            ModelRequest request;
            request.instructions = instructions_;
            request.templateID = templateID;
            request.documents = documents;
            // Earlier turns go first, then this turn's messages so far, so each retry sees its own
            // tool calls and their outputs.
            request.messages = history_;
            request.messages.insert(request.messages.end(), turn.begin(), turn.end());
            request.schema = kAnswerSchema;
            if (offersTool_) request.tools.push_back(kRequestTool);
            request.imageGeneratorOffered = offersImages_;
            const ModelStep next = writeStep(request);
            if (const auto* call = std::get_if<ModelToolCall>(&next)) {
                nlohmann::json output = nlohmann::json::object();
                for (const auto& item : call->arguments.at("requestedInfo")) {
                    const std::string name = item.at("name");
                    draft.asked.push_back(name);
                    // For example, answers {"date": "Friday"} and a request for "date" and "time"
                    // give the output {"date":"Friday","time":""}.
                    output[name] = answers.contains(name) ? answers.at(name) : "";
                }
                turn.push_back({ModelMessage::Kind::toolCall, call->arguments.dump(), call->toolName});
                turn.push_back({ModelMessage::Kind::toolOutput, output.dump(), call->toolName});
                continue;
            }
            const auto& answer = std::get<ModelAnswer>(next);
            draft.body = answer.value.at("body");
            draft.refinements = answer.value.at("refinements").get<std::vector<std::string>>();
            draft.images = answer.images.size();
            draft.notices = answer.notices;
            turn.push_back({ModelMessage::Kind::answer, answer.value.dump(), {}});
            // The turn joins the history only once it is answered, so a turn that ends in tool
            // calls leaves no trace for the next send.
            history_.insert(history_.end(), turn.begin(), turn.end());
            return draft;
        }
        // Reached after four tool calls in a row; the draft holds only the names asked, with an
        // empty body.
        ADD_FAILURE() << "the model kept calling tools";
        return draft;
    }

private:
    std::string instructions_;
    bool offersTool_;
    bool offersImages_;
    std::vector<ModelMessage> history_;
};

// Builds the user turn as JSON; an absent optional leaves its key out, so firstTurn("hi") gives
// {"prompt":"hi"}.
inline std::string firstTurn(const std::string& prompt, std::optional<std::string> original = std::nullopt,
                      std::optional<std::string> surrounding = std::nullopt) {
    nlohmann::json turn = {{"prompt", prompt}};
    if (original) turn["originalText"] = *original;
    if (surrounding) turn["surroundingText"] = *surrounding;
    return turn.dump();
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::string lowerAscii(std::string text) {
    // The cast to unsigned char keeps bytes above 127 valid for std::tolower, which leaves them
    // unchanged in the default "C" locale.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace penloom::platform::draftbench::local
