// What the model is told for each tool, in one place: the system prompts of
// rewrites, summaries and replies, and the answer format added to the
// composition's own system prompt (which already carries its examples).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/rephraser/DocumentFormat.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::chatcompletions::prompts {

// The system prompt of a rewrite; `instructions` are the person's own for an
// open-ended rewrite.
std::string rewrite(rephraser::RewriteType type, std::string_view instructions, bool suppressListMarkers);
// True when the rewrite keeps the text's paragraphs, one for one, so each
// can be handed over as soon as the model has written it.
bool keepsParagraphs(rephraser::RewriteType type);

std::string summary();

// Proofreading: the corrected text only, one line per line of the text.
std::string proofreading();

// The questionnaire before a reply, and the JSON Schema of its answer.
std::string questionnaire(rephraser::DocumentFormat format, std::string_view replyType);
nlohmann::json questionnaireSchema();
// A reply; the person's choices, when there are any, follow in the user message.
std::string reply(rephraser::DocumentFormat format, std::string_view replyType);

// Added to a composition's system prompt: answer with JSON of `schema`.
std::string structuredAnswer(const nlohmann::ordered_json& schema);

}  // namespace penloom::platform::chatcompletions::prompts
