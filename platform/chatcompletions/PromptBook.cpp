// The prompts, kept plain so that a person can read and tune them.
#include "platform/chatcompletions/PromptBook.h"

#include <fmt/format.h>

namespace penloom::platform::chatcompletions::prompts {

namespace {

using rephraser::DocumentFormat;
using rephraser::RewriteType;

// Appended after the task sentence in every rewrite prompt, whatever the type.
constexpr std::string_view kRewriteRules =
    "Answer with the rewritten text only: no introduction, no quotation marks, no comment. "
    "Keep names, numbers, links and words in other languages exactly as they are. "
    "Write in the language of the text.";

// The leading space joins this to the rules sentence; it is added only when keepsParagraphs holds.
constexpr std::string_view kKeepParagraphs =
    " Keep the paragraphs: one paragraph of output for each paragraph of the text, separated by one empty line.";

// One task sentence per type; the last return serves a value outside the listed enumerators.
std::string_view rewriteTask(RewriteType type) {
    switch (type) {
    case RewriteType::magic:
        return "Rewrite the text so that it reads clearly and well, keeping its meaning, tone and length.";
    case RewriteType::proofreading:
        return "Correct the spelling, grammar and punctuation of the text. Change nothing else.";
    case RewriteType::concise:
        return "Rewrite the text to be concise: keep every point, drop filler and repetition.";
    case RewriteType::friendly:
        return "Rewrite the text in a warm, friendly tone, keeping its meaning.";
    case RewriteType::professional:
        return "Rewrite the text in a clear, professional tone, keeping its meaning.";
    case RewriteType::openEnded:
        return "Rewrite the text as the person asks below.";
    case RewriteType::takeaways:
        return "List the key points of the text as a short Markdown bulleted list, one point per item.";
    case RewriteType::bullets:
        return "Turn the text into a Markdown bulleted list, one item per point, keeping its wording where you can.";
    case RewriteType::tables:
        return "Turn the text into one Markdown table with a header row; choose columns that fit the content.";
    }
    return "Rewrite the text.";
}

// Only mail reads as an email; every other format is called a message.
std::string_view documentKind(DocumentFormat format) { return format == DocumentFormat::mail ? "an email" : "a message"; }

}  // namespace

// Takeaways, bullets and tables reshape the text, and an open-ended request may, so their output
// need not match the text paragraph for paragraph.
bool keepsParagraphs(RewriteType type) {
    switch (type) {
    case RewriteType::takeaways:
    case RewriteType::bullets:
    case RewriteType::tables:
    case RewriteType::openEnded:
        return false;
    default:
        return true;
    }
}

// The prompt is built in order: the preamble with task and rules, the paragraph rule, the
// list-marker rule, then the person's request. A friendly rewrite gives only the preamble, its
// task sentence, the rules and the paragraph rule.
std::string rewrite(RewriteType type, std::string_view instructions, bool suppressListMarkers) {
    std::string prompt = fmt::format("You are a careful writing assistant. {} {}", rewriteTask(type), kRewriteRules);
    if (keepsParagraphs(type)) prompt += kKeepParagraphs;
    // The flag affects only takeaways and bullets; tables and the other types ignore it.
    if (suppressListMarkers && (type == RewriteType::takeaways || type == RewriteType::bullets)) {
        prompt += " Write each item on its own line without a list marker.";
    }
    // Instructions are dropped for every other type, and an empty request adds nothing.
    if (type == RewriteType::openEnded && !instructions.empty()) {
        prompt += fmt::format("\n\nThe person asks: {}", instructions);
    }
    return prompt;
}

std::string summary() {
    return "You are a careful writing assistant. Summarise the text in a few sentences of plain prose, "
           "in the language of the text. Keep names and numbers exact. Answer with the summary only.";
}

// Asking for unchanged lines back keeps the answer's line count equal to the text's; proofreading
// by the model gives no correction when the counts differ.
std::string proofreading() {
    return "You are a careful proofreader. Correct the spelling, grammar, punctuation and capitalization of the text. "
           "Change nothing else: keep its words, wording, tone, names, numbers and links as they are. "
           "Answer with the corrected text only, with no comment: one line for each line of the text, in the same "
           "order, the lines separated by one empty line. Give back a line that needs no correction unchanged.";
}

// Doubled braces are fmt's escape, so the JSON example reaches the model with single braces. An
// empty reply type is sent as "general".
std::string questionnaire(DocumentFormat format, std::string_view replyType) {
    return fmt::format(
        "You help a person answer {} they received. Read the conversation and ask what the person must decide "
        "before a reply can be written: at most four short questions, each with two to four short answer "
        "options, the most likely option first. Always ask about the tone of the reply. Reply type: {}. "
        "Answer with JSON only, in the form {{\"questions\": [{{\"question\": \"...\", \"options\": [\"...\"]}}]}}.",
        documentKind(format), replyType.empty() ? "general" : replyType);
}

// This matches the JSON form the questionnaire prompt shows. The counts that prompt asks for (at
// most four questions, two to four options) are not limits here.
nlohmann::json questionnaireSchema() {
    return {{"type", "object"},
            {"properties",
             {{"questions",
               {{"type", "array"},
                {"items",
                 {{"type", "object"},
                  {"properties", {{"question", {{"type", "string"}}}, {"options", {{"type", "array"}, {"items", {{"type", "string"}}}}}}},
                  {"required", {"question", "options"}}}}}}}},
            {"required", {"questions"}}};
}

// For mail, the layout sentence ends in a space and runs into "Reply type"; other formats insert
// nothing there.
std::string reply(DocumentFormat format, std::string_view replyType) {
    return fmt::format(
        "You help a person answer {} they received. Write the reply the person would send, in their voice, "
        "answering the latest message: greet the writer by name when it is known, answer each question in the "
        "order it was asked, and follow the person's choices when they are given. {}Reply type: {}. "
        "Answer with the reply text only.",
        documentKind(format), format == DocumentFormat::mail ? "Lay it out as an email with a closing line. " : "",
        replyType.empty() ? "general" : replyType);
}

// A compact one-line dump that keeps non-ASCII as is and replaces invalid UTF-8 rather than
// throwing. The two leading newlines set it apart from the prompt it is appended to.
std::string structuredAnswer(const nlohmann::ordered_json& schema) {
    return "\n\nAnswer with one JSON object, and nothing else, that follows this JSON Schema:\n" +
           schema.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace penloom::platform::chatcompletions::prompts
