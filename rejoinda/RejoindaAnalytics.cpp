// Signals, payloads and feedback material of the Rejoinda reporter.
#include "rejoinda/RejoindaAnalytics.h"

#include <algorithm>

#include "platform/basalis/PlainValue.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/signalry/SignalryRejoindasConstants.h"
#include "rejoinda/QuestionnaireEntry.h"
#include "service/Loggers.h"

namespace penloom {

namespace {

namespace signalry = platform::signalry;

// These payload keys for input language and token counts are function-local statics, built on
// first use.
const std::string& inputLanguageKey() {
    static const std::string key = "InputLanguage";
    return key;
}
const std::string& inputTokenCountKey() {
    static const std::string key = "InputTokenCount";
    return key;
}
const std::string& outputTokenCountKey() {
    static const std::string key = "OutputTokenCount";
    return key;
}

// Question, Options and Answer are the keys of each element in cachedQuestionsOptionsAnswers;
// kNone fills in for a missing reply or answer in payloads.
constexpr std::string_view kQuestionKey = "Question";
constexpr std::string_view kOptionsKey = "Options";
constexpr std::string_view kAnswerKey = "Answer";
constexpr std::string_view kNone = "None";

// Renders the options' values as text, and is used only inside log lines.
std::string describe(const ResultOptions& options) {
    return platform::basalis::PlainValue(options.values()).description();
}

// Returns an empty vector with room reserved for 5 strings; its size is still 0.
std::vector<std::string> reservedModelInfo() {
    std::vector<std::string> strings;
    strings.reserve(5);
    return strings;
}

// Returns the string stored under key, or an empty string when the key is missing or its value is
// not a string; a numeric Answer therefore yields "".
std::string textOr(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

RejoindaAnalytics::RejoindaAnalytics(std::optional<std::string> threadIdentifier)
    : threadIdentifier(std::move(threadIdentifier)), cachedModelInfo(reservedModelInfo()) {
    rejoindaAnalyticsLogger().info("RejoindaAnalytics init");
}

void RejoindaAnalytics::send(std::string_view signal, std::string_view channel,
                             std::optional<nlohmann::json> payload) const {
    // Every signal goes through here with the thread identifier given at construction, which may
    // be nullopt.
    signalry::SGSignalAnalytics::sendSignal(signal, channel, threadIdentifier.get(), std::move(payload));
}

void RejoindaAnalytics::cacheModelInfo(const std::string& modelInfo) {
    const auto& cached = cachedModelInfo.get();
    // A model string is appended only the first time it is seen, keeping first-seen order; reports
    // with A, B, A leave [A, B].
    if (std::find(cached.begin(), cached.end(), modelInfo) != cached.end()) return;
    cachedModelInfo.modify([&](auto& strings) { strings.push_back(modelInfo); });
}

// Returns nullopt when nothing is cached, never an empty string; otherwise the strings are joined
// with newlines and no trailing one, so [A, B] gives "A\nB".
std::optional<std::string> RejoindaAnalytics::modelInfoString() const {
    const auto& cached = cachedModelInfo.get();
    if (cached.empty()) return std::nullopt;
    std::string joined;
    for (const auto& info : cached) joined += (joined.empty() ? "" : "\n") + info;
    rejoindaAnalyticsLogger().info("modelInfoString: %{private}s", joined);
    return joined;
}

std::string RejoindaAnalytics::outputStringForFeedback() const {
    // The first two lines are fixed labels with nothing after them. Optional lines for the base
    // reply and the questionnaire follow, and the final reply line always comes last.
    std::vector<std::string> lines{"Shown: ", "Selected: "};
    if (const auto& base = cachedBaseResponseValue.get()) lines.push_back("Base reply: " + *base);
    const auto& questions = cachedQuestionsOptionsAnswers.get();
    // The questionnaire block appears only when the cache holds a non-empty array, and elements
    // that are not objects are skipped.
    if (questions && questions->is_array() && !questions->empty()) {
        lines.emplace_back("Questionnaire:");
        for (const auto& element : *questions) {
            if (!element.is_object()) continue;
            std::string options;
            if (const auto found = element.find(kOptionsKey); found != element.end() && found->is_array()) {
                for (const auto& option : *found) {
                    // Non-string options, such as objects from toJson, appear as their JSON text;
                    // options are joined with "|", so ["Yes", "No"] becomes "Yes|No".
                    const std::string text = option.is_string() ? option.get<std::string>() : option.dump();
                    options += (options.empty() ? "" : "|") + text;
                }
            }
            // A missing question or answer shows as empty, and Answer exists only after
            // reportQuestionnaireAnswers has matched that question.
            lines.push_back("- Question: " + textOr(element, kQuestionKey) + " Options: " + options +
                            " Answer: " + textOr(element, kAnswerKey));
        }
    }
    // Empty when no generated reply has been cached.
    lines.push_back("Final reply: " + cachedGeneratedContentString.get().value_or(""));
    std::string output;
    for (const auto& line : lines) output += (output.empty() ? "" : "\n") + line;
    rejoindaAnalyticsLogger().info("outputStringForFeedback: %{sensitive}s", output);
    return output;
}

void RejoindaAnalytics::reportResponseRequested(std::string_view signal) {
    rejoindaAnalyticsLogger().info("reportResponseRequested: %{private}s", signal);
    send(signal, signalry::SGChannelRejoindas, std::nullopt);
}

void RejoindaAnalytics::reportResponseCompleted(std::string_view signal, const ResultOptions& resultOptions,
                                                const std::optional<std::string>& generatedResponse) {
    rejoindaAnalyticsLogger().info("reportResponseCompleted: %{private}s resultOptions: %{sensitive}s", signal,
                                   describe(resultOptions));
    const std::string modelInfo = resultOptions.modelInfo();
    const std::string input = resultOptions.userFeedbackInputString();
    // The input is stored before the signal is sent, and the caches are updated only after
    // sending.
    inputStringForFeedbackValue.set(input);

    nlohmann::json payload = nlohmann::json::object();
    payload[std::string(signalry::SGPayloadKeyRejoindasFeatureModel)] = modelInfo;
    payload[std::string(signalry::SGPayloadKeyReportdeskOriginalContent)] = input;
    // "None" is sent when there is no generated reply.
    payload[std::string(signalry::SGPayloadKeyReportdeskGeneratedContent)] =
        generatedResponse.value_or(std::string(kNone));
    // The language and the two token counts are added only when the result options provide them.
    if (const auto locale = resultOptions.modelPromptLocale()) payload[inputLanguageKey()] = *locale;
    if (const auto count = resultOptions.promptTokenCount()) payload[inputTokenCountKey()] = toJson(*count);
    if (const auto count = resultOptions.outputTokenCount()) payload[outputTokenCountKey()] = toJson(*count);
    send(signal, signalry::SGChannelRejoindas, std::move(payload));

    cacheModelInfo(modelInfo);
    // The base reply is set only while it is empty. If a completion has no reply, it stays empty
    // and a later completion fills it; once it holds a value, it keeps it. The generated content
    // is overwritten on every completion.
    if (!cachedBaseResponseValue.get()) {
        cachedBaseResponseValue.set(generatedResponse);
        rejoindaAnalyticsLogger().info("reportResponseCompleted: cached base response");
    }
    cachedGeneratedContentString.set(generatedResponse);
    rejoindaAnalyticsLogger().info("reportResponseCompleted: cached generated content");
}

// Sends a failure reason instead of a generated reply and no input language. Of the caches it
// touches only the input string and the model info, leaving the cached replies as they were.
void RejoindaAnalytics::reportResponseFailed(std::string_view signal, const ResultOptions& resultOptions,
                                             const std::string& reason) {
    rejoindaAnalyticsLogger().info("reportResponseFailed: %{private}s resultOptions: %{sensitive}s", signal,
                                   describe(resultOptions));
    const std::string modelInfo = resultOptions.modelInfo();
    const std::string input = resultOptions.userFeedbackInputString();
    inputStringForFeedbackValue.set(input);

    nlohmann::json payload = nlohmann::json::object();
    payload[std::string(signalry::SGPayloadKeyRejoindasFeatureModel)] = modelInfo;
    payload[std::string(signalry::SGPayloadKeyReportdeskOriginalContent)] = input;
    payload[std::string(signalry::SGPayloadKeyRejoindasReasonForFailure)] = reason;
    if (const auto count = resultOptions.promptTokenCount()) payload[inputTokenCountKey()] = toJson(*count);
    if (const auto count = resultOptions.outputTokenCount()) payload[outputTokenCountKey()] = toJson(*count);
    send(signal, signalry::SGChannelRejoindas, std::move(payload));

    cacheModelInfo(modelInfo);
}

void RejoindaAnalytics::reportQuestionnaireAnswers(const std::vector<std::shared_ptr<QuestionnaireEntry>>& entries) {
    std::string described;
    // This description exists only for the log line, with "(null)" for a missing question or
    // answer.
    for (const auto& entry : entries) {
        described += (described.empty() ? "" : ", ") + entry->entry.question().value_or("(null)") + ": " +
                     entry->selectedAnswer.get().value_or("(null)");
    }
    rejoindaAnalyticsLogger().info("reportQuestionnaireAnswers: userFilledEntries: %{sensitive}s", described);

    nlohmann::json answers = nlohmann::json::object();
    // Answers are keyed by question text. Entries without a question are logged and skipped, and
    // if two entries share a question, the later one's answer wins. A missing answer becomes
    // "None".
    for (const auto& entry : entries) {
        const auto& question = entry->entry.question();
        if (!question) {
            rejoindaAnalyticsLogger().error(
                "reportQuestionnaireAnswers: Received nil question for filled entries: %{sensitive}s", described);
            continue;
        }
        answers[*question] = entry->selectedAnswer.get().value_or(std::string(kNone));
    }
    // The signal is sent even when no entry had a question and answers is an empty object.
    send(signalry::SGSignalRejoindasQuestionnaireAnswerModified, signalry::SGChannelRejoindas,
         nlohmann::json{{"QuestionsAndAnswers", answers}});

    // If no questions were cached, because reportGeneratedQuestions has not run, the feedback text
    // cannot show answers; the signal has already been sent.
    if (!cachedQuestionsOptionsAnswers.get()) {
        rejoindaAnalyticsLogger().error("reportQuestionnaireAnswers: nil cachedQuestionsOptionsAnswers - cannot update");
        return;
    }
    // Cached elements are matched by exact question text. A matched element gets its Answer
    // overwritten, and an unmatched one keeps whatever answer it had.
    cachedQuestionsOptionsAnswers.modify([&](std::optional<nlohmann::json>& cached) {
        if (!cached->is_array()) return;
        for (auto& element : *cached) {
            if (!element.is_object()) continue;
            const auto question = element.find(kQuestionKey);
            if (question == element.end() || !question->is_string()) continue;
            const auto answer = answers.find(question->get<std::string>());
            if (answer == answers.end()) continue;
            rejoindaAnalyticsLogger().info(
                "reportQuestionnaireAnswers: Updating answer for question %{sensitive}s: '%{sensitive}s' -> "
                "'%{sensitive}s'",
                question->get<std::string>(), textOr(element, kAnswerKey), answer->get<std::string>());
            element[std::string(kAnswerKey)] = *answer;
        }
    });
}

void RejoindaAnalytics::reportGeneratedQuestions(const ResultOptions& resultOptions,
                                                 const platform::rephraser::RPRejoindaUserQuestionnaire& questionnaire) {
    rejoindaAnalyticsLogger().info("reportGeneratedQuestions: resultOptions: %{sensitive}s", describe(resultOptions));
    const std::string modelInfo = resultOptions.modelInfo();
    static const std::vector<platform::rephraser::RPRejoindaUserQuestionnaireEntry> kNoEntries;
    // A null entries list is treated as empty, and an empty list sends the not-shown signal.
    const auto& entries = questionnaire.entries() ? *questionnaire.entries() : kNoEntries;
    const std::string_view signal = entries.empty() ? signalry::SGSignalRejoindasQuestionnaireNotShown
                                                    : signalry::SGSignalRejoindasQuestionnaireShown;

    nlohmann::json questions = nlohmann::json::array();
    for (const auto& entry : entries) {
        nlohmann::json options = nlohmann::json::array();
        for (const auto& option : entry.answerOptions()) options.push_back(toJson(option));
        // A missing question is stored as "", and no Answer key is written here.
        questions.push_back({{std::string(kQuestionKey), entry.question().value_or("")},
                             {std::string(kOptionsKey), std::move(options)}});
    }
    nlohmann::json payload = nlohmann::json::object();
    payload[std::string(signalry::SGPayloadKeyRejoindasFeatureModel)] = modelInfo;
    // The number of questions provided is the entry count, 0 for a null list.
    payload[std::string(signalry::SGPayloadKeyRejoindasNumOfQuestionsProvided)] = entries.size();
    payload["QuestionsAndOptions"] = questions;
    send(signal, signalry::SGChannelRejoindas, std::move(payload));

    // Replaces the whole cache, dropping any answers recorded for an earlier questionnaire.
    cachedQuestionsOptionsAnswers.set(std::move(questions));
}

void RejoindaAnalytics::sendReportdeskSignal(std::string_view signal, std::optional<nlohmann::json> payload) {
    rejoindaAnalyticsLogger().info("sendReportdeskSignal: %{private}s", signal);
    // Goes to the Reportdesk channel instead of the Rejoindas one, and touches no cached state.
    send(signal, signalry::SGChannelReportdesk, std::move(payload));
}

}  // namespace penloom
