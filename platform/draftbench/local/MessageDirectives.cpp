// Later instructions of a message prompt read one by one and said to the
// reader by the instruction's own verb: a question asks, a reminder reminds,
// thanks thank.
#include "platform/draftbench/local/MessageDirectives.h"

#include <algorithm>
#include <utility>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/MessageClauses.h"
#include "platform/draftbench/local/NoteClauses.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

using Words = std::vector<Word>;

bool isDirectiveVerb(std::string_view lower) {
    return isOneOf(lower, {"say", "mention", "add", "explain", "tell", "let", "ask", "remind", "thank", "apologise",
                           "apologize", "wish"});
}

// In an answer the prompt gives, the writer is also told what to put forward or own to.
bool isAnswerVerb(std::string_view lower) {
    return isDirectiveVerb(lower) || isOneOf(lower, {"suggest", "recommend", "offer", "confirm", "acknowledge", "invite"});
}

// Words that join a later instruction to what comes before: "..., and ask", "but say".
bool isConnective(std::string_view lower) {
    return isOneOf(lower, {"and", "but", "then", "also", "please", "pls", "plz", "just"});
}

// The reader spoken of in the third person: "ask them", "remind him".
bool isReaderPronoun(std::string_view lower) { return isOneOf(lower, {"them", "him", "her", "everyone", "everybody", "all"}); }

std::size_t endOf(const Word& word, std::string_view text) {
    return static_cast<std::size_t>(word.text.data() - text.data()) + word.text.size();
}

std::size_t startOf(const Word& word, std::string_view text) { return static_cast<std::size_t>(word.text.data() - text.data()); }

// Whether a sentence of the prompt ends right after `word`: "... next week." but not "Mr." or "Dr.".
bool endsSentence(const Word& word, std::string_view text) {
    const std::size_t end = endOf(word, text);
    if (end >= text.size()) return true;
    const char c = text[end];
    if (c == ';' || c == '!' || c == '?' || c == '\n') return true;
    return c == '.' && !isOneOf(word.lower, {"mr", "mrs", "ms", "dr", "st", "prof", "mt", "no", "approx", "vs", "etc"});
}

// "they're coming" said to them: "you're coming". Verbs after "they" agree with "you" already.
std::string toThem(const std::string& text) {
    static constexpr std::pair<std::string_view, std::string_view> kForms[] = {
        {"they", "you"},       {"them", "you"},         {"their", "your"},     {"theirs", "yours"},
        {"they're", "you're"}, {"they'll", "you'll"},   {"they've", "you've"}, {"they'd", "you'd"},
        {"themselves", "yourselves"}};
    return withWordsReplaced(text, kForms, false);
}

// What is said, turned to the reader when the instruction named them by a pronoun.
std::string toReader(const std::string& text, std::string_view pronoun) {
    if (pronoun == "them" || pronoun == "everyone" || pronoun == "everybody" || pronoun == "all") return toThem(addressed(text));
    if (pronoun == "him" || pronoun == "her") return addressed(saidToThem(text));
    return text;
}

// A finite verb within the words: "the pizza is on me", "we refunded the fee"; not "the delivery fee".
bool hasVerb(const Words& words) {
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k].lower;
        if (isOneOf(w, {"is", "are", "was", "were", "will", "won't", "can", "can't", "could", "would", "should", "has",
                        "have", "had", "did", "didn't", "don't", "doesn't", "isn't", "aren't", "must", "need", "needs",
                        "i'm", "i've", "i'll", "i'd", "we're", "we've", "we'll", "we'd", "it's", "that's", "there's",
                        "you're", "you'll", "you've", "he's", "she's", "they're", "they'll"}))
            return true;
        // "we refunded", "Rosa brings": a subject, then a verb.
        if (k > 0 && isOneOf(words[k - 1].lower, {"i", "we", "you", "they", "he", "she", "it"}) &&
            !isOneOf(w, {"the", "a", "an", "my", "our", "your", "all", "too", "both"}))
            return true;
    }
    return false;
}

std::string finished(std::string text, char stop) {
    text = trimmed(text);
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == ';' || text.back() == ':'))
        text.pop_back();
    if (text.empty()) return text;
    text = capitalised(std::move(text));
    if (text.back() != '?' && text.back() != '!') text += stop;
    return withCalendarNamesCapitalised(text);
}

// "yes we'd love to", "sorry for the delay", "thanks for the update": a word of answer said as it is.
std::string answerWords(const std::string& said, const Words& words) {
    const std::string& first = words[0].lower;
    const std::string rest = words.size() > 1 ? trimmed(std::string_view(said).substr(endOf(words[0], said))) : std::string();
    if (isOneOf(first, {"yes", "no", "sure", "ok", "okay"})) {
        if (rest.empty()) return finished(said, '.');
        if (std::string answer = noteSentence(said); !answer.empty()) return answer;
        std::string tail = rest;
        while (!tail.empty() && tail.front() == ',') tail = trimmed(std::string_view(tail).substr(1));
        return finished(std::string(words[0].text) + ", " + tail, '.');
    }
    if (first == "sorry") return finished("I'm sorry" + (rest.empty() || rest.starts_with(',') ? rest : " " + rest), '.');
    // "thanks but I'm not looking right now": thanks for the thought, then the answer.
    if (isOneOf(first, {"thanks", "thank"}) && words.size() > 2 && (words[1].lower == "but" || (first == "thank" && words[1].lower == "you" && words[2].lower == "but"))) {
        const Word& but = words[1].lower == "but" ? words[1] : words[2];
        return finished("Thank you for thinking of me, but " + trimmed(std::string_view(said).substr(endOf(but, said))), '.');
    }
    if (isOneOf(first, {"thanks", "thank", "congratulations", "congrats", "hi", "hello", "welcome", "well", "happy", "good"}))
        return finished(said, first == "congratulations" || first == "congrats" || first == "happy" ? '!' : '.');
    return {};
}

// "Dieter and Anneke who fixed the payment bug": people named for what they did.
std::string namedForDeed(const std::string& said, const Words& words) {
    std::size_t k = 0;
    while (k < words.size() && (startsUpper(words[k].text) || (k > 0 && words[k].lower == "and"))) ++k;
    if (k == 0 || k >= words.size() || words[k].lower != "who" || !startsUpper(words[k - 1].text)) return {};
    std::string names = trimmed(std::string_view(said).substr(0, startOf(words[k], said)));
    while (!names.empty() && names.back() == ',') names.pop_back();
    return finished("Special thanks to " + names + ", " + trimmed(std::string_view(said).substr(startOf(words[k], said))), '.');
}

// How many people the prompt names: "Deepak", "Mrs Chen" and "my son" are one each.
std::size_t peopleNamed(const Words& words) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        const bool named = startsUpper(word.text) && !word.startsSentence && k > 0 && word.lower != "i" &&
                           !isWeekday(word.lower) && !isMonth(word.lower) && word.text.size() > 1 &&
                           !std::all_of(word.text.begin(), word.text.end(), [](char c) { return c < 'a' || c > 'z'; }) &&
                           !(startsUpper(words[k - 1].text) && !words[k - 1].clauseEnds && !words[k - 1].startsSentence) &&
                           // "a photo of Galway", "back from Lisbon": a place, not a person.
                           !isOneOf(words[k - 1].lower, {"in", "at", "from", "of", "near"});
        const bool kin = k > 0 && isOneOf(words[k - 1].lower, {"my", "our"}) &&
                         isOneOf(word.lower, {"son", "daughter", "dad", "mum", "mom", "father", "mother", "brother", "sister",
                                              "husband", "wife", "partner", "kid", "kids", "child", "children", "boss"});
        if (named || kin) ++count;
    }
    return count;
}

// The sentence for the instruction whose verb is at `k`, its content running
// to word `last` (inclusive). `onlyReader`: the prompt names no one but the
// reader, so a "he" or "she" in what is asked is the reader.
std::string sentenceFor(const std::string& prompt, const Words& words, std::size_t k, std::size_t last, bool onlyReader) {
    const std::string& verb = words[k].lower;
    std::size_t at = k + 1;
    std::string pronoun;  // the reader as the instruction's object: "ask them"
    std::string spokenOf;  // the reader as what is said speaks of them
    if (onlyReader) {
        for (std::size_t n = k + 1; n <= last; ++n) {
            // Every form the reader is spoken of in: "if she'd like to", "whether he'll come".
            if (isOneOf(words[n].lower, {"he", "him", "his", "he's", "hes", "he'd", "he'll", "himself"})) spokenOf = "him";
            // "thought of her": with no one else named, "her" is the reader too.
            else if (isOneOf(words[n].lower, {"she", "she's", "shes", "she'd", "she'll", "herself", "her"})) spokenOf = "her";
        }
    }
    if (at <= last && isReaderPronoun(words[at].lower) && verb != "say" && verb != "mention" && verb != "add" &&
        verb != "explain") {
        pronoun = words[at].lower;
        spokenOf = pronoun;
        ++at;
    }
    if (verb == "let") {
        if (pronoun.empty() || at > last || words[at].lower != "know") return {};
        ++at;
    }
    const auto contentFrom = [&](std::size_t from) {
        if (from > last) return std::string();
        std::string text = withoutInstructions(prompt.substr(startOf(words[from], prompt), endOf(words[last], prompt) - startOf(words[from], prompt)));
        return toReader(text, spokenOf);
    };
    const std::string link = at <= last ? words[at].lower : std::string();
    if (verb == "apologise" || verb == "apologize") {
        if (at > last) return "I'm sorry.";
        if (link == "for" || link == "that") return finished("I'm sorry " + link + " " + contentFrom(at + 1), '.');
        return {};
    }
    if (verb == "thank") {
        if (pronoun.empty()) return {};
        if (at > last) return "Thank you.";
        if (link == "for") return finished("Thank you for " + contentFrom(at + 1), '.');
        return {};
    }
    if (verb == "wish") {
        if (pronoun.empty() || at > last) return {};
        return finished("I wish you " + contentFrom(at), '.');
    }
    if (verb == "ask") {
        if (at > last) return {};
        const std::string rest = contentFrom(at + 1);
        if (rest.empty()) return {};
        if (link == "to") return finished((pronoun.empty() ? "Could I " : "Could you ") + rest, '?');
        if (link == "if" || link == "whether") {
            const Words head = wordsOf(rest, 2);
            // "if they can come" turned to "if you can come": asked straight.
            if (head.size() == 2 && head[0].lower == "you" && isOneOf(head[1].lower, {"can", "could", "would", "will"}))
                return finished("Could you " + trimmed(std::string_view(rest).substr(endOf(head[1], rest))), '?');
            return finished("Could you let me know whether " + rest, '?');
        }
        if (isOneOf(link, {"when", "what", "how", "why", "where", "which", "who"}))
            return finished("Could you let me know " + contentFrom(at), '?');
        if (link == "about") return finished("Could you let me know about " + rest, '?');
        if (link == "for") return finished((pronoun.empty() ? "Could I have " : "Could you send me ") + rest, '?');
        return {};
    }
    if (verb == "remind") {
        if (at > last) return {};
        if (link == "to") return finished("Please remember to " + contentFrom(at + 1), '.');
        if (link == "that") return finished("Just a reminder that " + contentFrom(at + 1), '.');
        if (link == "about" || link == "of") return finished("Just a reminder about " + contentFrom(at + 1), '.');
        const std::string told = contentFrom(at);
        if (!hasVerb(wordsOf(told, 40))) return finished("Just a reminder about " + told, '.');
        return finished("Just a reminder that " + told, '.');
    }
    if (verb == "suggest" || verb == "recommend") {
        if (at > last) return {};
        // "suggest we meet next month": a proposal; "suggest Can Solé for seafood": a tip.
        if (link == "we") return finished("Maybe we could " + contentFrom(at + 1), '.');
        // "suggest Thursday morning instead": another time, asked about.
        const std::string offered = contentFrom(at);
        const Words offeredWords = wordsOf(offered, 40);
        const bool another = verb == "suggest" && !hasVerb(offeredWords) &&
                             std::any_of(offeredWords.begin(), offeredWords.end(), [](const Word& word) {
                                 return isWeekday(word.lower) || isOneOf(word.lower, {"morning", "afternoon", "evening",
                                                                                      "tomorrow", "tonight", "weekend", "week"});
                             });
        if (another) {
            std::string time = offered;
            const bool instead = time.ends_with(" instead");
            if (instead) time.erase(time.size() - 8);
            return finished("Would " + time + " work" + (instead ? " instead" : ""), '?');
        }
        // "suggest a meeting": one to talk it over.
        if (link == "a" && at + 1 <= last && isOneOf(words[at + 1].lower, {"meeting", "call", "chat"}))
            return finished("Could we set up " + contentFrom(at) + " to talk it through", '?');
        return finished("I'd " + verb + " " + addressed(contentFrom(at)), '.');
    }
    if (verb == "offer") {
        if (at > last) return {};
        if (link == "to") return finished("I'd be glad to " + addressed(contentFrom(at + 1)), '.');
        return finished("I'd be glad to offer you " + addressed(contentFrom(at)), '.');
    }
    // "invite them back for a free drink": a welcome, in the writer's words.
    if (verb == "invite") {
        if (pronoun.empty() || at > last || link != "back") return {};
        return finished("We'd love to welcome you back" + (at < last ? " " + contentFrom(at + 1) : std::string()), '.');
    }
    if (verb == "confirm") {
        if (at > last) return {};
        if (link == "that") return finished("I can confirm that " + contentFrom(at + 1), '.');
        return finished("I can confirm " + contentFrom(at), '.');
    }
    if (verb == "acknowledge") {
        // "acknowledge it", "acknowledge the mistake": owning to what they raised.
        if (at > last || isOneOf(link, {"it", "this", "that"})) return "You're right about this.";
        return finished("You're right about " + contentFrom(at), '.');
    }
    // Told: "say", "mention", "add", "explain", "tell them", "let them know".
    if ((verb == "tell") && pronoun.empty() && link != "that") return {};
    if (at <= last && link == "that") ++at;
    const std::string said = contentFrom(at);
    const Words saidWords = wordsOf(said, 60);
    if (saidWords.empty()) return {};
    if (std::string answer = answerWords(said, saidWords); !answer.empty()) return answer;
    if (verb == "mention")
        if (std::string deed = namedForDeed(said, saidWords); !deed.empty()) return deed;
    if (!hasVerb(saidWords)) return {};
    return finished(said, '.');
}

// Sentences of the prompt addressed to the writer alone: "Nothing else to add."
bool forWriterOnly(const Words& words) {
    return words.size() <= 5 && words.size() >= 2 && isOneOf(words[0].lower, {"nothing", "no"}) &&
           isOneOf(words[1].lower, {"else", "more", "other"});
}

}  // namespace

std::size_t laterInstructionAt(const std::string& text) {
    const Words words = wordsOf(text, 400);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!isAnswerVerb(words[k].lower)) continue;
        std::size_t first = k;
        while (first > 0 && isConnective(words[first - 1].lower) && !words[first - 1].clauseEnds) --first;
        if (first > 0 && (words[first - 1].clauseEnds || (first < k && isOneOf(words[first].lower, {"and", "but", "then"}))))
            return endOf(words[first - 1], text);
    }
    return std::string::npos;
}

std::string answerSpoken(const std::string& answer) {
    const Words words = wordsOf(answer, 400);
    if (words.empty()) return {};
    // Where each instruction's verb stands: first, or opening a later clause.
    std::vector<std::size_t> verbs;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!isAnswerVerb(words[k].lower)) continue;
        std::size_t first = k;
        while (first > 0 && isConnective(words[first - 1].lower) && !words[first - 1].clauseEnds) --first;
        if (first == 0 || words[first - 1].clauseEnds || first < k) verbs.push_back(k);
    }
    const bool onlyReader = peopleNamed(words) <= 1;
    std::vector<std::string> sentences;
    // Plain words between instructions are said as written, in the writer's own voice.
    const auto plain = [&](std::size_t from, std::size_t to) {
        if (from >= to) return;
        // Each sentence of the stretch on its own: "It's great. Nothing else to add."
        std::size_t start = from;
        for (std::size_t k = from; k < to; ++k) {
            if (k + 1 != to && !endsSentence(words[k], answer)) continue;
            Words piece(words.begin() + static_cast<std::ptrdiff_t>(start), words.begin() + static_cast<std::ptrdiff_t>(k + 1));
            // Connectives that joined it to the instruction before: "..., and".
            while (!piece.empty() && isConnective(piece.back().lower)) piece.pop_back();
            while (!piece.empty() && isOneOf(piece.front().lower, {"and", "then", "also"})) piece.erase(piece.begin());
            start = k + 1;
            if (piece.empty() || forWriterOnly(piece)) continue;
            const std::string text = answer.substr(startOf(piece.front(), answer), endOf(piece.back(), answer) - startOf(piece.front(), answer));
            const std::string said = addressed(text);
            // A question given stays one: "Would Friday work instead?"
            const std::size_t end = endOf(piece.back(), answer);
            const char stop = end < answer.size() && (answer[end] == '?' || answer[end] == '!') ? answer[end] : '.';
            std::string sentence = answerWords(said, wordsOf(said, 80));
            // "accepted another role": a note with its subject left out, said in full.
            if (sentence.empty() && stop == '.') sentence = noteSentence(said);
            sentences.push_back(sentence.empty() ? finished(said, stop) : sentence);
        }
    };
    // Each instruction starts at its connectives: "..., and apologise".
    std::vector<std::size_t> firsts;
    for (const std::size_t k : verbs) {
        std::size_t first = k;
        while (first > 0 && isConnective(words[first - 1].lower) && !words[first - 1].clauseEnds) --first;
        firsts.push_back(first);
    }
    std::size_t copied = 0;
    for (std::size_t n = 0; n < verbs.size(); ++n) {
        const std::size_t k = verbs[n];
        plain(copied, std::max(copied, firsts[n]));
        // It runs to the end of its sentence, or to the next instruction.
        std::size_t last = k;
        const std::size_t limit = n + 1 < verbs.size() ? firsts[n + 1] : words.size();
        while (last + 1 < limit && !endsSentence(words[last], answer)) ++last;
        std::string sentence = sentenceFor(answer, words, k, last, onlyReader);
        // "say the invoice goes out Monday": in an answer, what is to be said is said as it is.
        const bool told = isOneOf(words[k].lower, {"say", "explain"}) && k < last;
        if (sentence.empty() && told) plain(k + 1 < last && words[k + 1].lower == "that" ? k + 2 : k + 1, last + 1);
        else if (sentence.empty()) plain(k, last + 1);
        else sentences.push_back(sentence);
        copied = last + 1;
    }
    plain(copied, words.size());
    return joined(sentences, " ");
}

MessageDirectives messageDirectivesOf(const std::string& prompt, bool onlyQuestions) {
    const Words words = wordsOf(prompt, 400);
    // Where each instruction starts (its first connective) and where its verb is.
    std::vector<std::pair<std::size_t, std::size_t>> starts;
    // "Mention that I owe her one and offer to take her shift": an offer joined to an instruction before it in
    // the same sentence is one of its own. One that opens a sentence ("Offer Thursday instead") is the
    // apology's remedy, read with the apology.
    const auto offerAfterInstruction = [&](std::size_t k) {
        if (words[k].lower != "offer" || k + 1 >= words.size() || words[k + 1].lower != "to" || starts.empty()) return false;
        for (std::size_t n = starts.back().second; n < k; ++n) {
            if (endsSentence(words[n], prompt)) return false;
        }
        return true;
    };
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!(isDirectiveVerb(words[k].lower) || (!onlyQuestions && offerAfterInstruction(k))) ||
            (onlyQuestions && words[k].lower != "ask"))
            continue;
        std::size_t first = k;
        bool joinedByAnd = false;
        while (first > 0 && isConnective(words[first - 1].lower) && !words[first - 1].clauseEnds) {
            --first;
            joinedByAnd = joinedByAnd || isOneOf(words[first].lower, {"and", "but", "then"});
        }
        if (first == 0) continue;
        // "reply to Carla - say yes": a dash between words ends a clause too.
        const std::string_view gap = std::string_view(prompt).substr(endOf(words[first - 1], prompt),
                                                                     startOf(words[first], prompt) - endOf(words[first - 1], prompt));
        const bool dashed = gap.find(" - ") != std::string_view::npos || gap.find(" \u2013 ") != std::string_view::npos;
        if (!words[first - 1].clauseEnds && !joinedByAnd && !dashed) continue;
        // "and ask for Maria at the desk": after a bare "and", only an instruction that says whom or what is asked.
        if (!words[first - 1].clauseEnds && !dashed && k + 1 < words.size() &&
            !(isReaderPronoun(words[k + 1].lower) ||
              isOneOf(words[k + 1].lower, {"that", "if", "whether", "when", "what", "how", "why", "where", "which", "who",
                                           "to", "thanks", "sorry", "yes", "no", "about"}) ||
              (words[k + 1].lower == "for" && words[k].lower != "ask") || words[k].lower == "say" || words[k].lower == "mention"))
            continue;
        // "that the heating stopped and ask when someone can come": the message's own reading asks that already.
        if (!words[first - 1].clauseEnds && !dashed && words[k].lower == "ask" && readMessage(prompt)) continue;
        starts.emplace_back(first, k);
    }
    MessageDirectives out;
    const std::size_t people = starts.empty() ? 0 : peopleNamed(words);
    std::vector<std::pair<std::size_t, std::size_t>> cuts;  // byte ranges of `prompt` to leave out
    for (std::size_t n = 0; n < starts.size(); ++n) {
        const auto [first, verbAt] = starts[n];
        // The instruction runs to the end of its sentence, or to the next instruction.
        std::size_t last = verbAt;
        const std::size_t limit = n + 1 < starts.size() ? starts[n + 1].first : words.size();
        while (last + 1 < limit && !endsSentence(words[last], prompt)) ++last;
        const std::string sentence = sentenceFor(prompt, words, verbAt, last, people == 1);
        if (sentence.empty()) continue;
        out.sentences.push_back(sentence);
        // "(account 55120). Ask them ...": a closing bracket or quote belongs to what comes before.
        std::size_t from = endOf(words[first - 1], prompt);
        while (from < prompt.size() && (prompt[from] == ')' || prompt[from] == ']' || prompt[from] == '"' || prompt[from] == '\'')) ++from;
        // "Thank her for X and offer to Y": instructions one after another are cut as one, so the sentence
        // they followed gets one full stop.
        if (!cuts.empty() && cuts.back().second == from) cuts.back().second = endOf(words[last], prompt);
        else cuts.emplace_back(from, endOf(words[last], prompt));
    }
    if (cuts.empty()) return {prompt, {}};
    std::size_t copied = 0;
    for (const auto& [from, to] : cuts) {
        if (from < copied) {
            copied = std::max(copied, to);
            continue;
        }
        out.rest.append(prompt, copied, from - copied);
        // The sentence that held the instruction still ends: "... arrived late. Apologise." keeps "late.".
        const std::string_view gap = std::string_view(prompt).substr(from, to - from);
        const char next = to < prompt.size() ? prompt[to] : '\0';
        if (gap.find_first_of(".!?") < gap.find_first_not_of(" .!?\t\n") && next != '.' && next != '!' && next != '?')
            out.rest += '.';
        copied = to;
    }
    out.rest.append(prompt, copied);
    out.rest = trimmed(out.rest);
    if (wordsOf(out.rest, 3).size() < 3) return {prompt, {}};
    return out;
}

std::string withDirectivesSaid(const std::string& draft, const std::vector<std::string>& sentences) {
    if (sentences.empty()) return draft;
    const std::string lower = lowerAscii(draft);
    std::vector<std::string> said;
    for (const std::string& sentence : sentences) {
        const Words words = wordsOf(sentence, 80);
        const bool known = std::all_of(words.begin(), words.end(), [&](const Word& word) {
            return word.lower.size() < 4 || isOneOf(word.lower, {"could", "would", "your", "know", "just", "that", "about", "please"}) ||
                   lower.find(word.lower) != std::string::npos;
        });
        if (!known) said.push_back(sentence);
    }
    if (said.empty()) return draft;
    std::vector<std::string> paragraphs = piecesOf(draft, "\n\n");
    // "[Your Answer]": the place the instructions now fill.
    std::erase_if(paragraphs, [](const std::string& p) {
        return p.size() > 2 && p.front() == '[' && p.back() == ']' && p.find('\n') == std::string::npos &&
               p.find("Name") == std::string::npos;
    });
    std::size_t opening = 0;
    while (opening + 1 < paragraphs.size() &&
           ((paragraphs[opening].back() == ',' && paragraphs[opening].find('\n') == std::string::npos) ||
            paragraphs[opening].starts_with("**")))
        ++opening;
    if (paragraphs.empty()) return joined(said, " ");
    paragraphs[opening] += " " + joined(said, " ");
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
