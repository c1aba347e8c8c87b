// Questionnaires and replies of the local engine.
#include "platform/rephraser/LocalRejoindaEngine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/local/DenyList.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser {

namespace {

using typefeed::YFInputContextEntry;

constexpr std::array<std::string_view, 3> kToneOptions = {"Friendly", "Formal", "Brief"};
constexpr std::array<std::string_view, 3> kDirectOptions = {"Yes", "No", "Not sure"};
constexpr std::array<std::string_view, 4> kAvailabilityOptions = {"Today", "Tomorrow", "Next week", "Not available"};

// Words that open a question a yes or no answers.
constexpr std::array<std::string_view, 14> kAuxiliaries = {"can",  "could", "will",   "would", "are",
                                                           "is",   "do",    "does",   "did",   "shall",
                                                           "should", "may", "have", "has"};
// Words that make a message about meeting or timing.
constexpr std::array<std::string_view, 17> kSchedulingWords = {
    "meet",    "meeting",  "call",     "available", "availability", "schedule", "today",    "tomorrow", "week",
    "monday",  "tuesday",  "wednesday", "thursday", "friday",      "saturday", "sunday",   "time"};

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<std::string> wordsOf(const std::u16string& text, local::Segmenter& segmenter) {
    std::vector<local::Token> tokens;
    segmenter.tokenize(text, tokens);
    std::vector<std::string> words;
    for (const auto& token : tokens) {
        if (token.kind != local::TokenKind::word) continue;
        words.push_back(lowercase(basalis::toUtf8(std::u16string_view(text).substr(token.begin, token.end - token.begin))));
    }
    return words;
}

bool hasWords(const std::string& text) {
    local::Segmenter segmenter;
    return !wordsOf(basalis::toUtf16(text), segmenter).empty();
}

// The message the reply answers: the latest one the user did not write, else the latest with words.
const YFInputContextEntry* messageToAnswer(const typefeed::YFInputContextHistory& history) {
    const auto& entries = history.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->isFromMe && hasWords(it->text)) return &*it;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (hasWords(it->text)) return &*it;
    }
    return nullptr;
}

std::string trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The first sentence of `text` that ends in a question mark and opens with an auxiliary verb.
std::optional<std::string> directQuestion(const std::string& text, local::Segmenter& segmenter) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::size_t> boundaries;
    segmenter.sentenceBoundaries(utf16, boundaries);
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const std::string sentence =
            trimmed(basalis::toUtf8(std::u16string_view(utf16).substr(boundaries[i], boundaries[i + 1] - boundaries[i])));
        if (sentence.empty() || sentence.back() != '?') continue;
        const auto words = wordsOf(basalis::toUtf16(sentence), segmenter);
        if (words.empty()) continue;
        if (std::find(kAuxiliaries.begin(), kAuxiliaries.end(), words.front()) != kAuxiliaries.end()) return sentence;
    }
    return std::nullopt;
}

bool isAboutScheduling(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return std::find(kSchedulingWords.begin(), kSchedulingWords.end(), word) != kSchedulingWords.end();
    });
}

template <std::size_t N>
basalis::PlainList optionList(const std::array<std::string_view, N>& options) {
    return basalis::PlainList(options.begin(), options.end());
}

// The first name of a sender given as a name or an address.
std::optional<std::string> firstName(const std::optional<std::string>& sender) {
    if (!sender) return std::nullopt;
    std::string name = trimmed(*sender);
    if (const auto at = name.find('@'); at != std::string::npos) {
        name = name.substr(0, at);
        std::replace(name.begin(), name.end(), '.', ' ');
    }
    name = name.substr(0, name.find(' '));
    if (name.empty()) return std::nullopt;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// A typed answer as a sentence: a capital first letter and a closing full stop.
std::string asSentence(std::string text) {
    text = trimmed(text);
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

struct ReplyPlan {
    std::optional<std::string> tone;
    std::vector<std::string> sentences;
};

std::string directAnswerSentence(const std::string& answer) {
    if (answer == "Yes") return "Yes, that works for me.";
    if (answer == "No") return "Unfortunately, I can\u2019t.";
    if (answer == "Not sure") return "I\u2019m not sure yet and will let you know soon.";
    return asSentence(answer);
}

std::string availabilitySentence(const std::string& answer) {
    if (answer == "Not available") return "I\u2019m afraid I\u2019m not available at the moment.";
    std::string when = trimmed(answer);
    if (when == "Today" || when == "Tomorrow" || when == "Next week") when = lowercase(when);
    return asSentence("I\u2019m available " + when);
}

ReplyPlan planFrom(const std::optional<RPRejoindaUserQuestionnaire>& filled) {
    ReplyPlan plan;
    if (!filled || !filled->entries()) return plan;
    for (const auto& entry : *filled->entries()) {
        if (!entry.question() || !entry.selectedOption() || trimmed(*entry.selectedOption()).empty()) continue;
        const std::string& question = *entry.question();
        const std::string& answer = *entry.selectedOption();
        if (question == LocalRejoindaEngine::kToneQuestion) {
            plan.tone = answer;
        } else if (question.starts_with(LocalRejoindaEngine::kDirectQuestionPrefix)) {
            plan.sentences.push_back(directAnswerSentence(answer));
        } else if (question == LocalRejoindaEngine::kAvailabilityQuestion) {
            plan.sentences.push_back(availabilitySentence(answer));
        } else {
            // A question this engine did not ask: the answer still goes in, as said.
            plan.sentences.push_back(asSentence(answer));
        }
    }
    return plan;
}

std::string composeReply(const std::optional<std::string>& name, const ReplyPlan& plan, DocumentFormat format) {
    const std::string who = name ? " " + *name : "";
    std::string greeting = "Hi" + who + ",";
    std::string thanks = "Thank you for your message.";
    std::string closing = "Best regards";
    if (plan.tone == "Friendly") {
        greeting = "Hi" + who + "!";
        thanks = "Thanks so much for reaching out.";
        closing = "Cheers";
    } else if (plan.tone == "Formal") {
        greeting = name ? "Dear " + *name + "," : "Hello,";
        thanks = "Thank you for your message.";
        closing = "Kind regards";
    } else if (plan.tone == "Brief") {
        greeting = name ? *name + "," : "";
        thanks.clear();
        closing = "Thanks";
    }
    std::vector<std::string> paragraphs;
    if (!greeting.empty()) paragraphs.push_back(greeting);
    std::string body = thanks;
    for (const auto& sentence : plan.sentences) body += (body.empty() ? "" : " ") + sentence;
    if (!body.empty()) paragraphs.push_back(body);
    // A message ends without a sign-off; a mail has one.
    if (format == DocumentFormat::mail) paragraphs.push_back(closing);
    std::string reply;
    for (const auto& paragraph : paragraphs) reply += (reply.empty() ? "" : "\n\n") + paragraph;
    return reply;
}

bool containsDenied(const std::string& text) {
    local::Segmenter segmenter;
    return local::containsDeniedWord(basalis::toUtf16(text), segmenter);
}

std::int64_t wordCount(const std::string& text) {
    local::Segmenter segmenter;
    return static_cast<std::int64_t>(wordsOf(basalis::toUtf16(text), segmenter).size());
}

basalis::PlainDictionary resultOptions(const std::string& input, const std::string& output, int contentWarning) {
    return {
        {std::string(RPTextCompositionAssistantOptionKeyContentWarning), contentWarning},
        {std::string(RPTextCompositionAssistantOptionKeyModelPromptLocale), "en_US"},
        {std::string(RPTextCompositionAssistantOptionKeyBaseModelIdentifier), "local-rejoinda"},
        {std::string(RPTextCompositionAssistantOptionKeyBaseModelVersion), "1"},
        {std::string(RPTextCompositionAssistantOptionKeyModelIdentifier), "local-rejoinda-reply"},
        {std::string(RPTextCompositionAssistantOptionKeyModelVersion), "1"},
        {std::string(RPTextCompositionAssistantOptionKeyUserFeedbackInputString), input},
        {std::string(RPTextCompositionAssistantOptionKeyModelPromptTokenCount), wordCount(input)},
        {std::string(RPTextCompositionAssistantOptionKeyModelOutputTokenCount), wordCount(output)},
    };
}

}  // namespace

asio::awaitable<RejoindaQuestionnaireResult> LocalRejoindaEngine::questionnaire(RPInputContextHistory history,
                                                                               DocumentFormat, std::string,
                                                                               basalis::PlainDictionary) {
    const YFInputContextEntry* message = messageToAnswer(history.history());
    if (!message) throw RephraserError(RephraserErrorCode::insufficientText);
    local::Segmenter segmenter;
    std::vector<RPRejoindaUserQuestionnaireEntry> entries;
    entries.emplace_back(optionList(kToneOptions), std::string(kToneQuestion));
    if (auto question = directQuestion(message->text, segmenter)) {
        entries.emplace_back(optionList(kDirectOptions), std::string(kDirectQuestionPrefix) + *question);
    }
    if (isAboutScheduling(wordsOf(basalis::toUtf16(message->text), segmenter))) {
        entries.emplace_back(optionList(kAvailabilityOptions), std::string(kAvailabilityQuestion));
    }
    std::string asked;
    for (const auto& entry : entries) asked += (asked.empty() ? "" : "\n") + *entry.question();
    RejoindaQuestionnaireResult result{RPRejoindaUserQuestionnaire(std::move(entries)),
                                       resultOptions(message->text, asked, containsDenied(message->text) ? 1 : 0)};
    co_return result;
}

asio::awaitable<RejoindasResult> LocalRejoindaEngine::longFormReply(
    RPInputContextHistory history, DocumentFormat format, std::string, std::optional<std::string> baseResponse,
    std::optional<RPRejoindaUserQuestionnaire> filledQuestionnaire, basalis::PlainDictionary) {
    const YFInputContextEntry* message = messageToAnswer(history.history());
    const bool isBase = !filledQuestionnaire;
    if (isBase && !message) throw RephraserError(RephraserErrorCode::insufficientText);
    const ReplyPlan plan = planFrom(filledQuestionnaire);
    const std::string reply = composeReply(message ? firstName(message->senderIdentifier) : std::nullopt, plan, format);
    const std::string input = message ? message->text : baseResponse.value_or("");
    // Flagged input wins over flagged output, as the input is where it came from.
    int warning = containsDenied(input) ? 1 : (containsDenied(reply) ? 2 : 0);
    RejoindasResult result{RPRejoindasResponse{std::vector<std::string>{reply}}, resultOptions(input, reply, warning)};
    co_return result;
}

}  // namespace penloom::platform::rephraser
