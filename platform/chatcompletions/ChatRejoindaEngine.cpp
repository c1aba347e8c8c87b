// Reply requests through the model server.
#include "platform/chatcompletions/ChatRejoindaEngine.h"

#include "platform/chatcompletions/ChatAnswer.h"
#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ErrorMapping.h"
#include "platform/chatcompletions/ModelJson.h"
#include "platform/chatcompletions/PromptBook.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::platform::chatcompletions {

namespace {

using rephraser::RephraserError;
using rephraser::RephraserErrorCode;
using rephraser::RPRejoindaUserQuestionnaire;
using rephraser::RPRejoindaUserQuestionnaireEntry;

// Questions and options past these are dropped: the form has room for a few.
constexpr std::size_t kMostQuestions = 6;
// The caps apply while reading; for example, a seventh kept question or option is never
// considered.
constexpr std::size_t kMostOptions = 6;

// The conversation as the model reads it, oldest message first.
std::string transcript(const rephraser::RPInputContextHistory& history) {
    // Each entry becomes "Who: text" followed by a blank line. Others' messages are labelled by
    // senderIdentifier, or "Them" when it is absent.
    std::string text;
    bool anyWords = false;
    for (const auto& entry : history.history().entries()) {
        const std::string who = entry.isFromMe ? "Me" : entry.senderIdentifier.value_or("Them");
        text += who + ": " + entry.text + "\n\n";
        // Whitespace-only entries still appear in the text but do not count as words.
        anyWords = anyWords || entry.text.find_first_not_of(" \t\r\n") != std::string::npos;
    }
    // An empty history, or one with only blank messages, throws insufficientText.
    if (!anyWords) throw RephraserError(RephraserErrorCode::insufficientText);
    return text;
}

// Both the model option and the base model option carry the configured model name.
basalis::PlainDictionary resultOptions(const ModelSettings& settings) {
    basalis::PlainDictionary options;
    options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeyModelIdentifier), settings.model);
    options.insert_or_assign(std::string(rephraser::RPTextCompositionAssistantOptionKeyBaseModelIdentifier), settings.model);
    return options;
}

// Values that are not strings count as empty text, so callers drop them.
std::string plainText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

RPRejoindaUserQuestionnaire questionnaireFrom(const nlohmann::ordered_json& answer) {
    // A missing or non-array questions field fails the whole answer; bad items inside it are only
    // skipped.
    const auto questions = answer.find("questions");
    if (questions == answer.end() || !questions->is_array()) {
        throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model's questionnaire has no questions.");
    }
    std::vector<RPRejoindaUserQuestionnaireEntry> entries;
    for (const auto& item : *questions) {
        // The cap counts kept entries, so skipped items do not use up slots.
        if (entries.size() == kMostQuestions) break;
        if (!item.is_object()) continue;
        const std::string question = plainText(item.value("question", nlohmann::ordered_json()));
        basalis::PlainList options;
        if (const auto found = item.find("options"); found != item.end() && found->is_array()) {
            for (const auto& option : *found) {
                if (options.size() == kMostOptions) break;
                // Empty options are dropped before the count, so up to six non-empty options can
                // be kept from a longer list.
                if (const std::string text = plainText(option); !text.empty()) options.emplace_back(text);
            }
        }
        // A question without text, or without a usable option, is left out. For example,
        // {"question":"X","options":["",3]} yields no entry.
        if (question.empty() || options.empty()) continue;
        // The first kept option's text is passed to the entry along with the options and the
        // question.
        std::optional<std::string> first = *options.front().text();
        entries.emplace_back(std::move(options), question, std::nullopt, std::move(first));
    }
    return RPRejoindaUserQuestionnaire(std::move(entries));
}

// What the person chose, as the model reads it.
std::string choices(const RPRejoindaUserQuestionnaire& filled) {
    std::string text;
    // A questionnaire without entries gives empty text. Entries lacking a question or a selected
    // option are skipped.
    for (const auto& entry : filled.entries().value_or(std::vector<RPRejoindaUserQuestionnaireEntry>{})) {
        const auto& chosen = entry.selectedOption();
        if (!entry.question() || !chosen) continue;
        text += "- " + *entry.question() + " " + *chosen + "\n";
    }
    return text;
}

}  // namespace

asio::awaitable<rephraser::RejoindaQuestionnaireResult> ChatRejoindaEngine::questionnaire(
    rephraser::RPInputContextHistory history, rephraser::DocumentFormat format, std::string replyType,
    basalis::PlainDictionary) {
    // The questionnaire schema goes into response_format, unlike the reply request below, which
    // asks for plain text.
    nlohmann::json request = {
        {"messages",
         {{{"role", "system"}, {"content", prompts::questionnaire(format, replyType)}},
          {{"role", "user"}, {"content", transcript(history)}}}},
        {"response_format",
         {{"type", "json_schema"}, {"json_schema", {{"name", "questionnaire"}, {"schema", prompts::questionnaireSchema()}}}}}};
    std::exception_ptr failure;
    try {
        auto stream = streamChatCompletion(settings_, std::move(request));
        ChatAnswer answer = co_await ChatAnswer::collect(std::move(stream));
        // parseModelJson and questionnaireFrom may throw ChatCompletionError, which the catch
        // converts through asRephraserError.
        co_return rephraser::RejoindaQuestionnaireResult{questionnaireFrom(parseModelJson(answer.content())),
                                                        resultOptions(settings_)};
    } catch (...) {
        failure = asRephraserError(std::current_exception());
    }
    std::rethrow_exception(failure);
}

asio::awaitable<rephraser::RejoindasResult> ChatRejoindaEngine::longFormReply(
    rephraser::RPInputContextHistory history, rephraser::DocumentFormat format, std::string replyType,
    std::optional<std::string> baseResponse, std::optional<RPRejoindaUserQuestionnaire> filledQuestionnaire,
    basalis::PlainDictionary) {
    std::string conversation;
    // With a draft or a filled questionnaire, the insufficientText error is swallowed and the
    // conversation stays empty.
    if (baseResponse || filledQuestionnaire) {
        // A reply from answers needs no message: the person's choices carry it.
        try {
            conversation = transcript(history);
        } catch (const RephraserError&) {
        }
    } else {
        // Without either, a conversation with no words throws before any request is sent.
        conversation = transcript(history);
    }
    std::string user = conversation;
    // Parts are appended in order: conversation, then draft, then choices. An empty draft is left
    // out.
    if (baseResponse && !baseResponse->empty()) user += "Draft reply:\n" + *baseResponse + "\n\n";
    if (filledQuestionnaire) user += "My choices:\n" + choices(*filledQuestionnaire);
    nlohmann::json request = {{"messages",
                               {{{"role", "system"}, {"content", prompts::reply(format, replyType)}},
                                {{"role", "user"}, {"content", user}}}}};
    std::exception_ptr failure;
    try {
        auto stream = streamChatCompletion(settings_, std::move(request));
        ChatAnswer answer = co_await ChatAnswer::collect(std::move(stream));
        const std::string& text = answer.content();
        // A blank answer is an error. Otherwise the reply is the answer trimmed at both ends,
        // given as a single candidate.
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) {
            throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model answered with no text.");
        }
        const auto last = text.find_last_not_of(" \t\r\n");
        rephraser::RPRejoindasResponse response{std::vector<std::string>{text.substr(first, last - first + 1)}};
        co_return rephraser::RejoindasResult{std::move(response), resultOptions(settings_)};
    } catch (...) {
        // Every failure, including insufficient or malformed text, leaves as the error that
        // asRephraserError makes of it.
        failure = asRephraserError(std::current_exception());
    }
    std::rethrow_exception(failure);
}

}  // namespace penloom::platform::chatcompletions
