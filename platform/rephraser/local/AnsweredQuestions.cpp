// Sentences for the answers, and how the answer about the proposed day and
// the availability answer are said together.
#include "platform/rephraser/local/AnsweredQuestions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/EitherOrQuestion.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/ReplySentences.h"
#include "platform/rephraser/local/YesNoStatement.h"

namespace penloom::platform::rephraser::local {

namespace {

bool sameText(const std::string& a, const std::string& b) { return lowercase(trimmed(a)) == lowercase(trimmed(b)); }

// Whether `phrase` stands in `text` as whole words.
bool holdsPhrase(const std::string& text, const std::string& phrase) {
    if (phrase.empty()) return false;
    for (auto at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        const bool opens = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const bool closes = end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
        if (opens && closes) return true;
    }
    return false;
}

// "yes", "No." or "not sure" typed in one's own words count as those answers.
std::optional<std::string_view> yesOrNo(const std::string& answer) {
    std::string said = lowercase(trimmed(answer));
    while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
    for (const std::string_view word : {kYes, kNo, kNotSure}) {
        if (said == lowercase(word)) return word;
    }
    return std::nullopt;
}

// The alternative that shares two or more words of some length with
// `answer`, and more than any other; none when none or two do.
const EitherOrQuestion::Alternative* sharingMostWords(const EitherOrQuestion& choice, const std::string& answer) {
    std::vector<std::string> words;
    for (const std::string& word : splitOn(answer, ' ')) {
        if (bareWord(word).size() >= 4) words.push_back(bareWord(word));
    }
    const EitherOrQuestion::Alternative* best = nullptr;
    std::size_t most = 1;
    bool tie = false;
    for (const auto& alternative : choice.alternatives) {
        std::vector<std::string> said;
        for (const std::string& word : splitOn(alternative.said, ' ')) said.push_back(bareWord(word));
        const auto shared = static_cast<std::size_t>(std::count_if(words.begin(), words.end(), [&](const std::string& word) {
            return std::find(said.begin(), said.end(), word) != said.end();
        }));
        if (shared > most) {
            best = &alternative;
            most = shared;
            tie = false;
        } else if (shared == most && best) {
            tie = true;
        }
    }
    return tie ? nullptr : best;
}

// "Not sure" to a choice: "I haven’t decided yet between Friday and Saturday".
std::string undecided(const EitherOrQuestion& choice) {
    const auto clause = std::any_of(choice.alternatives.begin(), choice.alternatives.end(), [](const auto& alternative) {
        return isOneOf(bareWord(alternative.said.substr(0, alternative.said.find(' '))), kAuxiliaries);
    });
    if (clause) return "I haven\u2019t decided yet which is better; I\u2019ll let you know soon.";
    std::string between;
    for (std::size_t i = 0; i < choice.alternatives.size(); ++i) {
        const bool last = i + 1 == choice.alternatives.size();
        between += (i == 0 ? "" : last ? " and " : ", ") + choice.alternatives[i].said;
    }
    return "I haven\u2019t decided yet between " + between + "; I\u2019ll let you know soon.";
}

// The question inside "Do you know if the shop is open?", "Could you let me
// know whether the contract has been signed?" or "Could you confirm whether
// you will renew?", which is what a yes answers.
std::string innerQuestion(const std::string& asked) {
    const std::vector<std::string> words = splitOn(asked, ' ');
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string word = bareWord(words[i]);
        if (word != "if" && word != "whether") continue;
        const std::string before = bareWord(words[i - 1]);
        if (before != "know" && before != "me" && before != "us" && before != "confirm" && before != "check") break;
        std::string embedded;
        for (std::size_t j = i; j < words.size(); ++j) embedded += (embedded.empty() ? "" : " ") + words[j];
        while (!embedded.empty() && (embedded.back() == '?' || embedded.back() == '.' || embedded.back() == '!')) {
            embedded.pop_back();
        }
        if (const auto direct = directQuestion(embedded)) return direct->direct;
        break;
    }
    return asked;
}

// "Yes, size M" to "Do you need a club T-shirt?": the yes said in full, and what the answer adds after
// it ("Yes, I need a club T-shirt, size M."); "Yes, happy to" is glad first. None when what follows the
// yes is a statement of its own, or names what was asked for ("Yes, two packs of coffee beans"), which
// is said as typed.
std::optional<std::string> qualifiedYesOrNo(const std::string& asked, const std::string& answer) {
    constexpr std::size_t kMostAddedWords = 6;
    const std::string typed = trimmed(answer);
    const std::size_t comma = typed.find(", ");
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<std::string_view> said = yesOrNo(typed.substr(0, comma));
    std::string added = trimmed(typed.substr(comma + 2));
    while (!added.empty() && (added.back() == '.' || added.back() == '!')) added.pop_back();
    // "Yes, if I go": a condition the yes holds on, not a statement of its own.
    static constexpr auto kConditions = std::to_array<std::string_view>({"if", "unless", "provided", "providing", "as long as"});
    const std::string opening = lowercase(added);
    const bool condition = std::any_of(kConditions.begin(), kConditions.end(), [&](std::string_view lead) {
        return opening.starts_with(std::string(lead) + " ");
    });
    if (!said || said == kNotSure || added.empty() || splitOn(added, ' ').size() > kMostAddedWords ||
        (isStatement(added) && !condition) || invitesDetail(asked) || !statementsAnswering(asked)) {
        return std::nullopt;
    }
    const std::string sentence = yesNoAnswer(asked, *said);
    static constexpr auto kGlad = std::to_array<std::string_view>(
        {"happy to", "glad to", "of course", "sure", "definitely", "absolutely", "no problem", "gladly", "with pleasure"});
    const std::string lower = lowercase(added);
    if (said == kYes && std::any_of(kGlad.begin(), kGlad.end(), [&](std::string_view glad) { return lower.starts_with(glad); }) &&
        sentence.starts_with("Yes, ")) {
        return "Yes, " + lower + ". " + capitalized(sentence.substr(5));
    }
    // "Yes, very" grades the yes, not the sentence: "Yes, very much so. I’m still interested."
    static constexpr auto kDegrees = std::to_array<std::string_view>({"very", "very much", "really", "very much so", "so much"});
    if (said == kYes && isOneOf(lower, kDegrees) && sentence.starts_with("Yes, ")) {
        return "Yes, very much so. " + capitalized(sentence.substr(5));
    }
    // "No, not this year" narrows a no that is already said: "I would not consider standing this year."
    static constexpr auto kNarrowing = std::to_array<std::string_view>(
        {"this", "next", "now", "yet", "today", "tonight", "tomorrow", "until", "before", "on", "at", "right", "for"});
    if (said == kNo && lower.starts_with("not ") && isOneOf(bareWord(lower.substr(4, lower.find(' ', 4) - 4)), kNarrowing) &&
        sentence.size() > 1 && sentence.back() == '.') {
        return sentence.substr(0, sentence.size() - 1) + " " + added.substr(4) + ".";
    }
    if (sentence.empty() || sentence.back() != '.') return std::nullopt;
    return sentence.substr(0, sentence.size() - 1) + ", " + added + ".";
}

// "Yes, I'll send them by Thursday" to "Could you send us two references?": in the reply another
// answer comes before it, so the pronoun names what the question asked for ("Yes, I'll send you two
// references by Thursday"). None unless the pronoun follows the question's own verb.
std::optional<std::string> pronounNamed(const std::string& asked, const std::string& answer) {
    const std::string typed = trimmed(answer);
    const std::size_t comma = typed.find(", ");
    if (comma == std::string::npos || yesOrNo(typed.substr(0, comma)) != kYes) return std::nullopt;
    std::string added = trimmed(typed.substr(comma + 2));
    while (!added.empty() && (added.back() == '.' || added.back() == '!')) added.pop_back();
    const std::vector<std::string> said = splitOn(added, ' ');
    const auto pronoun = std::find_if(said.begin(), said.end(), [](const std::string& word) {
        return word == "them" || word == "it";
    });
    if (pronoun == said.end() || pronoun - said.begin() < 2 || !speaksForWriter(added)) return std::nullopt;
    const auto statement = statementsAnswering(asked);
    if (!statement) return std::nullopt;
    const std::vector<std::string> stated = splitOn(statement->affirmative, ' ');
    const std::string verb = bareWord(*(pronoun - 1));
    const auto verbAt = std::find_if(stated.begin(), stated.end(), [&](const std::string& word) { return bareWord(word) == verb; });
    if (verbAt == stated.end()) return std::nullopt;
    // The thing, without the time the question put on it: the answer gives its own.
    static constexpr auto kTimed = std::to_array<std::string_view>(
        {"on", "by", "at", "before", "after", "until", "tomorrow", "today", "tonight", "next", "this", "soon"});
    const auto objectEnd = std::find_if(verbAt + 1, stated.end(), [](const std::string& word) { return isOneOf(bareWord(word), kTimed); });
    const std::vector<std::string> object(verbAt + 1, objectEnd);
    if (object.empty() || std::any_of(object.begin(), object.end(), [](const std::string& word) {
            return bareWord(word) == "it" || bareWord(word) == "them";
        })) {
        return std::nullopt;
    }
    std::string sentence = capitalized(trimmed(typed.substr(0, comma + 1)));
    for (auto word = said.begin(); word != said.end(); ++word) {
        if (word != pronoun) {
            sentence += " " + *word;
            continue;
        }
        for (const std::string& part : object) sentence += " " + part;
    }
    return sentence + ".";
}

// What follows a comma after the opening of a typed answer, as a clause of its own: "I have a lab
// until 3" from "Not sure, I have a lab until 3". None when nothing follows or it is no statement.
std::optional<std::string> addedStatement(const std::string& typed, std::size_t comma) {
    if (comma == std::string::npos) return std::nullopt;
    std::string added = trimmed(typed.substr(comma + 1));
    while (!added.empty() && (added.back() == '.' || added.back() == '!')) added.pop_back();
    if (added.empty() || !isStatement(added)) return std::nullopt;
    return added;
}

// "Not sure, I have a lab until 3" to "Could you come on Wednesday?": the doubt said in full, with the
// reason in place of the promise to let the asker know ("I’m not sure yet whether I can come on
// Wednesday; I have a lab until 3.").
std::optional<std::string> notSureBecause(const std::string& asked, const std::string& answer) {
    const std::string typed = trimmed(answer);
    const std::size_t comma = typed.find(", ");
    if (comma == std::string::npos || yesOrNo(typed.substr(0, comma)) != kNotSure) return std::nullopt;
    const auto added = addedStatement(typed, comma);
    if (!added) return std::nullopt;
    const std::string doubt = yesNoAnswer(asked, kNotSure);
    static constexpr std::string_view kPromise = "; I’ll let you know soon.";
    if (!doubt.ends_with(kPromise)) return doubt + " " + sentenceOf(*added);
    return doubt.substr(0, doubt.size() - kPromise.size()) + "; " + *added + ".";
}

// "The 10:30, I can't do that early": an alternative named before a comma is the one chosen, and the
// statement after it a sentence of its own rather than a clause run on after a comma.
std::optional<std::string> chosenThenSaid(const EitherOrQuestion& choice, const std::string& answer) {
    const std::string typed = trimmed(answer);
    const std::size_t comma = typed.find(", ");
    const auto added = addedStatement(typed, comma);
    if (!added) return std::nullopt;
    std::string head = lowercase(trimmed(typed.substr(0, comma)));
    // "Return please, I'm coming back on Sunday": the please is said to the asker, not part of the choice.
    for (const std::string_view please : {" please", "please "}) {
        if (head.ends_with(please)) head.resize(head.size() - please.size());
        if (head.starts_with(please)) head.erase(0, please.size());
    }
    const EitherOrQuestion::Alternative* named = nullptr;
    for (const auto& alternative : choice.alternatives) {
        const std::string said = lowercase(alternative.said);
        // "the minibus" for "travelling on the team minibus"; "the" alone names nothing.
        std::string core = head;
        if (core.starts_with("the ")) core.erase(0, 4);
        const bool names = sameText(head, alternative.offered) || sameText(head, said) ||
                           (core.size() >= 3 && (holdsPhrase(said, core) || holdsPhrase(head, said)));
        if (!names) continue;
        if (named) return std::nullopt;
        named = &alternative;
    }
    if (!named) return std::nullopt;
    return chosenAlternative(*named) + " " + sentenceOf(*added);
}

std::string directSentence(const std::string& question, const std::string& answer) {
    const std::string asked = innerQuestion(question);
    const std::optional<std::string_view> yesNo = yesOrNo(answer);
    if (const auto choice = eitherOrIn(asked)) {
        for (const auto& alternative : choice->alternatives) {
            if (sameText(answer, alternative.offered) || sameText(answer, alternative.said)) {
                return chosenAlternative(alternative);
            }
        }
        if (auto chosen = chosenThenSaid(*choice, answer)) return *chosen;
        // "We'll come on Christmas Eve and stay two nights": an answer the person
        // wrote as a sentence of their own is said as written, whichever alternative it names.
        if (!yesNo && speaksForWriter(answer)) return sentenceOf(trimmed(answer));
        // Undecided between the alternatives, not doubtful about the first.
        if (yesNo == kNotSure) return undecided(*choice);
        if (yesNo && choice->preference) {
            return yesNo == kNo ? "I don\u2019t have a preference; either is fine with me."
                                : "Yes, I have a preference; I\u2019ll let you know which.";
        }
        // A yes or no to a choice answers its first alternative: "Should we
        // invite Hélène, or keep it small?" "No".
        if (yesNo) return yesNoAnswer(choice->alternatives.front().asked, *yesNo);
        // "Istanbul" for "in Istanbul", "the pub, please" for "the pub": the alternative it names.
        const std::string said = lowercase(trimmed(answer));
        // "Monday and Friday" to "Which days: Monday, Wednesday or Friday?" takes two of them.
        const auto named = std::count_if(choice->alternatives.begin(), choice->alternatives.end(), [&](const auto& alternative) {
            return holdsPhrase(said, lowercase(alternative.said));
        });
        if (named > 1 && said.find(" and ") != std::string::npos) {
            std::string both = trimmed(answer);
            while (!both.empty() && both.back() == '.') both.pop_back();
            return sentenceOf(both + " work for me");
        }
        for (const auto& alternative : choice->alternatives) {
            const std::string offered = lowercase(alternative.said);
            if (said.size() >= 3 && (said.find(offered) != std::string::npos || offered.find(said) != std::string::npos)) {
                // "outfield, usually in midfield": what the answer adds after the alternative is kept.
                std::string added = said.starts_with(offered) ? trimmed(trimmed(answer).substr(offered.size())) : "";
                while (!added.empty() && (added.front() == ',' || added.front() == ' ')) added.erase(0, 1);
                while (!added.empty() && added.back() == '.') added.pop_back();
                std::string sentence = chosenAlternative(alternative);
                if (added.empty() || sentence.empty()) return sentence;
                sentence.pop_back();
                return sentence + ", " + added + ".";
            }
        }
        // "in person at the London office" for "attend at our London office": the
        // alternative it shares the most words with, when there is one.
        // "Nobody will be home, he can use the spare key" is a statement of its own: matched to the
        // alternative it shares words with, it could say the opposite.
        if (isStatement(answer)) return sentenceOf(trimmed(answer));
        if (const auto* closest = sharingMostWords(*choice, answer)) return chosenAlternative(*closest);
        // "Which day works best: Monday or Tuesday?" is answered in its own words.
        if (isOneOf(bareWord(asked.substr(0, asked.find(' '))), kQuestionWords)) return typedAnswer(asked, answer);
        return preferredAnswer(answer);
    }
    if (yesNo) return yesNoAnswer(asked, *yesNo);
    // "Already done" to "Could you let Jonas know?": a yes, said as a sentence.
    static constexpr auto kDone = std::to_array<std::string_view>(
        {"already done", "done already", "done", "all done", "already sorted", "sorted", "already on it"});
    std::string said = lowercase(trimmed(answer));
    while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
    if (isOneOf(said, kDone) && statementsAnswering(asked)) {
        return said == "already on it" ? "Yes, I’m already on it." : "Yes, that’s already done.";
    }
    if (auto doubtful = notSureBecause(asked, answer)) return *doubtful;
    if (auto named = pronounNamed(asked, answer)) return *named;
    if (auto qualified = qualifiedYesOrNo(asked, answer)) return *qualified;
    // "Do you have a preference between Italian and Thai?" answered "Thai": the one preferred.
    const std::string lowerAsked = lowercase(asked);
    if (lowerAsked.find(" preference between ") != std::string::npos && !isStatement(answer)) return preferredAnswer(answer);
    return typedAnswer(asked, answer);
}

std::string remedySentence(const std::string& answer) {
    if (sameText(answer, std::string(kRefund))) return "I will refund you in full.";
    if (sameText(answer, std::string(kReplacement))) return "I will send you a replacement.";
    if (sameText(answer, std::string(kLookInto))) return "I will look into this and get back to you as soon as possible.";
    return typedAnswer("What can you offer me?", answer);
}

std::string availabilitySentence(const std::optional<std::string>& proposed, const std::string& answer) {
    if (proposed && sameText(answer, *proposed)) return capitalized(*proposed) + " works for me.";
    if (answer == kNotAvailable) {
        return proposed ? "I\u2019m afraid I\u2019m not available " + withPreposition(*proposed) + "."
                        : "I\u2019m afraid I\u2019m not available at the moment.";
    }
    // "Tomorrow after 6 is fine" says it all as typed.
    if (isStatement(answer)) return sentenceOf(trimmed(answer));
    return sentenceOf("I\u2019m available " + withPreposition(trimmed(answer)));
}

// Whether a question of the message is about the proposed day or time.
bool mentions(const std::string& question, const std::optional<std::string>& proposed) {
    if (!proposed) return false;
    const std::string day = lowercase(proposed->substr(0, proposed->find(" at ")));
    return lowercase(question).find(day) != std::string::npos;
}

// Whether a yes/no question asks if the reader comes, joins or is free.
bool asksToCome(const std::string& question) {
    static constexpr auto kComing = std::to_array<std::string_view>(
        {"join", "joining", "come", "coming", "attend", "attending", "meet", "make", "free", "available", "there"});
    if (eitherOrIn(question) || !statementsAnswering(question)) return false;
    const std::vector<std::string> words = splitOn(question, ' ');
    return std::any_of(words.begin(), words.end(), [](const std::string& word) { return isOneOf(bareWord(word), kComing); });
}

// `said` without the proposed day or time, once the sentence has named it:
// "I can join the call tomorrow at 9 am" becomes "I can join the call".
std::string withoutTime(const std::string& said, const std::string& proposed) {
    const std::string day = proposed.substr(0, proposed.find(" at "));
    for (const std::string& time : {withPreposition(proposed), proposed, withPreposition(day), day}) {
        const auto at = lowercase(said).find(" " + lowercase(time));
        if (at != std::string::npos) return said.substr(0, at) + said.substr(at + 1 + time.size());
    }
    return said;
}

// The answer to the question about the proposed day together with when the
// user is available; none when the two need no joining.
std::optional<std::string> jointSentence(const std::string& asked, const std::string& answer,
                                         const std::string& proposed, const std::string& available) {
    const auto statement = statementsAnswering(asked);
    if (eitherOrIn(asked)) return std::nullopt;
    if (!statement) {
        // "You in for Friday?" has no statement to say back: the day is said once, with the answer.
        if (answer == kYes && sameText(available, proposed)) return "Yes, " + capitalized(proposed) + " works for me.";
        if (answer == kNo && available == kNotAvailable) {
            return "Unfortunately, I can\u2019t make it " + withPreposition(proposed) + ".";
        }
        return std::nullopt;
    }
    // A question that does not name the day leaves it to the answer to name.
    const bool named = mentions(asked, proposed);
    const std::string then = named ? "then" : withPreposition(proposed);
    const bool thatDay = sameText(available, proposed);
    const bool notAvailable = available == kNotAvailable;
    const std::string other = withPreposition(trimmed(available));
    const std::string said = yesNoAnswer(asked, answer);
    if (answer == kYes) {
        if (thatDay) {
            const std::string what = proposed.find(" at ") == std::string::npos ? "day" : "time";
            if (!named) return said + " " + capitalized(proposed) + " suits me well.";
            return said.substr(0, said.size() - 1) + ", and the " + what + " suits me well.";
        }
        if (notAvailable) return said + " I\u2019m not available at any other time, though.";
        return said + " I\u2019m also free " + other + " if that suits you better.";
    }
    if (answer == kNo) {
        // Free that day, yet not for this: the time is said once, with the reason it is not the obstacle.
        if (thatDay) {
            return "I\u2019m free " + withPreposition(proposed) + ", but " +
                   (statement->asksOfReader ? "unfortunately " : "") + withoutTime(statement->negative, proposed) + ".";
        }
        if (notAvailable) return said.substr(0, said.size() - 1) + ", as I\u2019m not available " + then + ".";
        return said + " I\u2019m available " + other + " instead.";
    }
    if (answer == kNotSure) {
        if (thatDay) {
            return "I\u2019m free " + withPreposition(proposed) + ", but I\u2019m not sure yet whether " +
                   withoutTime(statement->plain, proposed) + "; I\u2019ll let you know soon.";
        }
        if (notAvailable) {
            return "I\u2019m not sure yet whether " + statement->plain +
                   ": as things stand, I\u2019m not available " + then + ", but I\u2019ll let you know if that changes.";
        }
        return said + " Otherwise, I\u2019m available " + other + ".";
    }
    return std::nullopt;
}

// Whether an answer typed for when the reader is free names a time: "Thursday", "after 6", "next week";
// "Yes" or "before" does not.
bool namesATime(const std::string& answer) {
    static constexpr auto kTimeWords = std::to_array<std::string_view>(
        {"today", "tomorrow", "tonight", "morning", "afternoon", "evening", "night", "week", "weekend", "month", "noon", "midday", "lunchtime",
         "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
         "november", "december", "anytime", "whenever", "any", "weekday", "weekdays", "mornings", "afternoons",
         "evenings", "weekends"});
    for (const std::string& word : splitOn(lowercase(answer), ' ')) {
        const std::string bare = bareWord(word);
        if (isWeekday(bare) || isOneOf(bare, kTimeWords) || std::any_of(bare.begin(), bare.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return true;
        }
    }
    return false;
}

// A sentence of the reader's own typed where a time was asked: "I can do Thursday morning but not earlier".
bool isOwnSentence(const std::string& answer) {
    static constexpr auto kOpenings = std::to_array<std::string_view>(
        {"i", "i'm", "i\u2019m", "i'll", "i\u2019ll", "i've", "i\u2019ve", "we", "we're", "we\u2019re", "my", "sorry",
         "unfortunately"});
    const std::vector<std::string> words = splitOn(lowercase(trimmed(answer)), ' ');
    return words.size() > 1 && isOneOf(bareWord(words.front()), kOpenings);
}

}  // namespace

std::vector<std::string> answerSentences(const IncomingMessage& message, const std::vector<AnsweredQuestion>& answers) {
    const auto availability = std::find_if(answers.begin(), answers.end(), [](const AnsweredQuestion& answered) {
        return answered.kind == AnsweredQuestion::Kind::availability && answered.answer;
    });
    const std::optional<std::string> typedAvailable =
        availability == answers.end() ? std::nullopt : availability->answer;
    // What is typed for a time and names none is said as written if it is a sentence, and otherwise left
    // out: "I'm also free Yes if that suits you better" says nothing.
    const bool ownSentence = typedAvailable && isOwnSentence(*typedAvailable);
    const bool timeGiven =
        typedAvailable && (*typedAvailable == kNotAvailable || (!ownSentence && namesATime(*typedAvailable)));
    const std::optional<std::string> available = timeGiven ? typedAvailable : std::nullopt;
    // The question about the proposed day: the first that names it, else the
    // first asking whether the reader comes ("We meet on Friday. Can you join?").
    const AnsweredQuestion* aboutDay = nullptr;
    for (const bool named : {true, false}) {
        for (const auto& answered : answers) {
            if (aboutDay || answered.kind != AnsweredQuestion::Kind::direct || !message.proposedTime) continue;
            if (named ? mentions(answered.asked, message.proposedTime) : asksToCome(answered.asked)) aboutDay = &answered;
        }
    }
    std::vector<std::string> sentences;
    // Where the availability answer goes: after the answer about the proposed day.
    std::optional<std::size_t> aboutProposedAt;
    bool availabilitySaid = false;
    for (const auto& answered : answers) {
        switch (answered.kind) {
        case AnsweredQuestion::Kind::direct: {
            const bool aboutProposed = !aboutProposedAt && aboutDay == &answered;
            if (!answered.answer) {
                if (aboutProposed) aboutProposedAt = sentences.size();
                continue;
            }
            std::optional<std::string> joint;
            if (aboutProposed && available) {
                joint = jointSentence(answered.asked, *answered.answer, *message.proposedTime, *available);
            }
            sentences.push_back(joint ? *joint : withSplicesSplit(directSentence(answered.asked, *answered.answer)));
            availabilitySaid = availabilitySaid || joint.has_value();
            if (aboutProposed) aboutProposedAt = sentences.size();
            break;
        }
        case AnsweredQuestion::Kind::availability: {
            if (availabilitySaid || !answered.answer || &answered != &*availability) continue;
            if (!timeGiven && !ownSentence) continue;
            const std::size_t at = std::min(aboutProposedAt.value_or(sentences.size()), sentences.size());
            sentences.insert(sentences.begin() + static_cast<std::ptrdiff_t>(at),
                             timeGiven ? availabilitySentence(message.proposedTime, *answered.answer)
                                       : sentenceOf(*answered.answer));
            break;
        }
        case AnsweredQuestion::Kind::remedy:
            if (answered.answer) sentences.push_back(remedySentence(*answered.answer));
            break;
        case AnsweredQuestion::Kind::other:
            if (answered.answer) sentences.push_back(withSplicesSplit(sentenceOf(*answered.answer)));
            break;
        }
    }
    return sentences;
}

}  // namespace penloom::platform::rephraser::local
