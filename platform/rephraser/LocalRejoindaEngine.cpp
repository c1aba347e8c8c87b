// Questionnaires and replies of the local engine.
#include "platform/rephraser/LocalRejoindaEngine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/local/AnsweredQuestions.h"
#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/DenyList.h"
#include "platform/rephraser/local/EitherOrQuestion.h"
#include "platform/rephraser/local/IncomingMessage.h"
#include "platform/rephraser/local/MessageRegister.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/ReplySentences.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser {

namespace {

using local::lowercase;
using local::trimmed;
using typefeed::YFInputContextEntry;

constexpr std::array<std::string_view, 3> kToneOptions = {"Friendly", "Formal", "Brief"};
constexpr std::array<std::string_view, 3> kDirectOptions = {local::kYes, local::kNo, local::kNotSure};
constexpr std::array<std::string_view, 4> kAvailabilityOptions = {"Today", "Tomorrow", "Next week",
                                                                  local::kNotAvailable};
constexpr std::array<std::string_view, 3> kRemedyOptions = {local::kRefund, local::kReplacement, local::kLookInto};
constexpr std::array<std::string_view, 5> kWorkdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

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

template <std::size_t N>
basalis::PlainList optionList(const std::array<std::string_view, N>& options) {
    return basalis::PlainList(options.begin(), options.end());
}

// The proposed day first, then the two working days after it (or, for a
// relative day or a bare time, two later choices), then a refusal.
basalis::PlainList availabilityOptions(const std::optional<std::string>& proposed) {
    if (!proposed) return optionList(kAvailabilityOptions);
    basalis::PlainList options{*proposed};
    const std::string day = proposed->substr(0, proposed->find(" at "));
    const auto workday = std::find_if(kWorkdays.begin(), kWorkdays.end(), [&](std::string_view name) {
        return day == name || day.ends_with(" " + std::string(name));
    });
    if (workday != kWorkdays.end()) {
        for (std::size_t step = 1; step <= 2; ++step) {
            options.emplace_back(std::string(kWorkdays[(workday - kWorkdays.begin() + step) % kWorkdays.size()]));
        }
    } else if (local::isWeekday(day)) {
        options.emplace_back("Monday");
        options.emplace_back("Tuesday");
    } else if (day == "next week") {
        options.emplace_back("This week");
        options.emplace_back("The week after");
    } else {
        options.emplace_back("Later this week");
        options.emplace_back("Next week");
    }
    options.emplace_back(std::string(local::kNotAvailable));
    return options;
}

std::string availabilityQuestion(const local::IncomingMessage& message) {
    std::string question(LocalRejoindaEngine::kAvailabilityQuestion);
    if (message.proposedTime) {
        question += " " + (message.senderName ? *message.senderName + " suggested " : std::string("Suggested: ")) +
                    *message.proposedTime + ".";
    }
    return question;
}

// Whether a choice offers the day or time the message proposes: "Monday at
// 10 am or Tuesday at 2 pm?" proposes Monday and lets the reader pick.
bool offersProposedTime(const std::string& question, const std::string& proposed) {
    const auto choice = local::eitherOrIn(question);
    if (!choice) return false;
    // "7am or 8am?" offers the "7 am" it proposes, however the time is spaced.
    const auto unspaced = [](std::string text) {
        std::erase(text, ' ');
        return local::lowercase(text);
    };
    const std::string day = unspaced(proposed.substr(0, proposed.find(" at ")));
    return std::any_of(choice->alternatives.begin(), choice->alternatives.end(), [&](const auto& alternative) {
        return unspaced(alternative.said).find(day) != std::string::npos;
    });
}

// An open question about when, or a choice that offers the proposed day,
// makes the availability question redundant: its answer already says when.
bool asksWhen(const local::IncomingMessage& message) {
    return std::any_of(message.questions.begin(), message.questions.end(), [&](const local::AskedQuestion& question) {
        return (!question.yesNo && (question.direct.starts_with("When") || question.direct.starts_with("What time"))) ||
               (message.proposedTime && offersProposedTime(question.direct, *message.proposedTime));
    });
}

// "Lunch tomorrow at 12:30?": a proposal without a verb, of the day the
// availability question offers; a yes beside a refusal there would contradict it.
bool proposesTheDay(const local::AskedQuestion& question, const local::IncomingMessage& message) {
    if (!message.proposedTime || asksWhen(message)) return false;
    const std::string opening = lowercase(question.direct.substr(0, question.direct.find(' ')));
    // "You in for Friday?" asks the reader, who answers yes or no.
    if (local::isOneOf(opening, local::kAuxiliaries) || local::isOneOf(opening, local::kClippedOpenings) ||
        opening == "you" || opening == "u") {
        return false;
    }
    const std::string day = lowercase(message.proposedTime->substr(0, message.proposedTime->find(" at ")));
    return lowercase(question.direct).find(day) != std::string::npos;
}

struct ReplyPlan {
    std::optional<std::string> tone;
    std::vector<std::string> sentences;
};

// The tone chosen and the sentences answering the other questions.
ReplyPlan planFrom(const std::optional<RPRejoindaUserQuestionnaire>& filled, const local::IncomingMessage& message) {
    ReplyPlan plan;
    if (!filled || !filled->entries()) return plan;
    std::vector<local::AnsweredQuestion> answers;
    for (const auto& entry : *filled->entries()) {
        if (!entry.question()) continue;
        const std::string& question = *entry.question();
        std::optional<std::string> chosen = entry.selectedOption();
        if (chosen && trimmed(*chosen).empty()) chosen.reset();
        if (question == LocalRejoindaEngine::kToneQuestion) {
            plan.tone = chosen;
            continue;
        }
        using Kind = local::AnsweredQuestion::Kind;
        if (question.starts_with(LocalRejoindaEngine::kDirectQuestionPrefix)) {
            // Answered as the question is put directly: "Please let me know
            // if you'd like to say a few words." as "Would you like to say a few words?".
            std::string asked = question.substr(LocalRejoindaEngine::kDirectQuestionPrefix.size());
            const auto read = std::find_if(message.questions.begin(), message.questions.end(),
                                           [&](const local::AskedQuestion& known) { return known.text == asked; });
            if (read != message.questions.end()) asked = read->direct;
            answers.push_back({Kind::direct, std::move(asked), std::move(chosen)});
        } else if (question == LocalRejoindaEngine::kRemedyQuestion) {
            answers.push_back({Kind::remedy, question, std::move(chosen)});
        } else if (question.starts_with(LocalRejoindaEngine::kAvailabilityQuestion)) {
            answers.push_back({Kind::availability, question, std::move(chosen)});
        } else {
            answers.push_back({Kind::other, question, std::move(chosen)});
        }
    }
    plan.sentences = local::answerSentences(message, answers);
    return plan;
}

// The register the reply is written in: the tone the user chose, else the message's own.
local::MessageRegister replyRegister(const local::IncomingMessage& message, const std::optional<std::string>& tone) {
    if (tone == "Formal") return local::MessageRegister::formal;
    // Friendly to a chatty message is chatty; to an everyday or formal one, warm but whole.
    if (tone == "Friendly") {
        return message.style == local::MessageRegister::casual ? local::MessageRegister::casual
                                                                 : local::MessageRegister::everyday;
    }
    if (tone == "Brief") return local::MessageRegister::everyday;
    return message.style;
}

std::string composeReply(const local::IncomingMessage& message, const ReplyPlan& plan, DocumentFormat format,
                         bool isBase) {
    const std::optional<std::string>& name = message.senderName;
    const std::string who = name ? " " + *name : "";
    const std::string about = message.subject ? " about " + *message.subject : "";
    const local::MessageRegister style = replyRegister(message, plan.tone);
    std::string greeting = "Hi" + who + ",";
    std::string thanks = "Thank you for your message" + about + ".";
    // A complaint is owned up to before anything else is said.
    const std::string sorry = "I\u2019m very sorry for the trouble this has caused.";
    std::string closing = "Best regards";
    if (style == local::MessageRegister::casual) {
        // A friend is answered, not thanked for writing; the thanks stays when there is nothing else to say.
        greeting = "Hi" + who + "!";
        thanks = plan.sentences.empty() ? "Thanks for the message!" : "";
        closing = message.signedWithLove ? "Love" : "Cheers";
    } else if (plan.tone == "Friendly") {
        greeting = "Hi" + who + "!";
        // Only a stranger or a business "reaches out"; family and friends are answered straight away.
        thanks = message.fromOrganisation || style == local::MessageRegister::formal
                     ? "Thanks so much for reaching out" + about + "."
                     : plan.sentences.empty() ? "Thanks for the message!" : "";
        closing = message.signedWithLove ? "Love" : "Cheers";
    } else if (style == local::MessageRegister::formal) {
        greeting = name ? "Dear " + *name + "," : "Hello,";
        closing = "Kind regards";
    } else if (plan.tone == "Brief") {
        greeting = name ? *name + "," : "";
        thanks = message.subject ? "Thanks for the note" + about + "." : "";
        closing = "Thanks";
    }
    if (message.complaint) {
        thanks = plan.tone == "Brief" ? "Sorry for the trouble." : "Thank you for letting me know" + about + ". " + sorry;
    }
    std::vector<std::string> paragraphs;
    if (!greeting.empty()) paragraphs.push_back(greeting);
    std::string body = thanks;
    for (const auto& sentence : plan.sentences) body += (body.empty() ? "" : " ") + sentence;
    // Before any answer, the reply still owns up to the questions it leaves open.
    if (isBase && !message.questions.empty()) {
        body += std::string(body.empty() ? "" : " ") + "I\u2019ll get back to you on this shortly.";
    }
    if (!body.empty()) paragraphs.push_back(local::inRegister(body, style));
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
    const YFInputContextEntry* text = messageToAnswer(history.history());
    if (!text) throw RephraserError(RephraserErrorCode::insufficientText);
    const local::IncomingMessage message = local::readMessage(text->text, text->senderIdentifier);
    std::vector<RPRejoindaUserQuestionnaireEntry> entries;
    entries.emplace_back(optionList(kToneOptions), std::string(kToneQuestion));
    for (const auto& question : message.questions) {
        // A choice offers its alternatives; an open question is answered in the user's own words.
        basalis::PlainList options;
        if (const auto choice = local::eitherOrIn(question.direct)) {
            for (const auto& alternative : choice->alternatives) options.emplace_back(alternative.offered);
        } else if (question.yesNo && !proposesTheDay(question, message) && !local::invitesDetail(question.direct)) {
            options = optionList(kDirectOptions);
        }
        entries.emplace_back(std::move(options), std::string(kDirectQuestionPrefix) + question.text);
    }
    // A complaint that asks nothing still needs to hear how it is put right;
    // one that asks ("will you refund me or send a new pair?") is answered.
    if (message.complaint && message.questions.empty()) {
        entries.emplace_back(optionList(kRemedyOptions), std::string(kRemedyQuestion));
    }
    if (message.aboutScheduling && !asksWhen(message)) {
        entries.emplace_back(availabilityOptions(message.proposedTime), availabilityQuestion(message));
    }
    std::string asked;
    for (const auto& entry : entries) asked += (asked.empty() ? "" : "\n") + *entry.question();
    RejoindaQuestionnaireResult result{RPRejoindaUserQuestionnaire(std::move(entries)),
                                       resultOptions(text->text, asked, containsDenied(text->text) ? 1 : 0)};
    co_return result;
}

asio::awaitable<RejoindasResult> LocalRejoindaEngine::longFormReply(
    RPInputContextHistory history, DocumentFormat format, std::string, std::optional<std::string> baseResponse,
    std::optional<RPRejoindaUserQuestionnaire> filledQuestionnaire, basalis::PlainDictionary) {
    const YFInputContextEntry* text = messageToAnswer(history.history());
    const bool isBase = !filledQuestionnaire;
    if (isBase && !text) throw RephraserError(RephraserErrorCode::insufficientText);
    const local::IncomingMessage message =
        text ? local::readMessage(text->text, text->senderIdentifier) : local::IncomingMessage();
    const ReplyPlan plan = planFrom(filledQuestionnaire, message);
    const std::string reply = composeReply(message, plan, format, isBase);
    const std::string input = text ? text->text : baseResponse.value_or("");
    // Flagged input wins over flagged output, as the input is where it came from.
    int warning = containsDenied(input) ? 1 : (containsDenied(reply) ? 2 : 0);
    RejoindasResult result{RPRejoindasResponse{std::vector<std::string>{reply}}, resultOptions(input, reply, warning)};
    co_return result;
}

}  // namespace penloom::platform::rephraser
