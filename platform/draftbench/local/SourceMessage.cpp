// Splitting a source text into greeting, body and sign-off, and the rewrites
// that must keep them.
#include "platform/draftbench/local/SourceMessage.h"

#include <algorithm>

#include "platform/draftbench/local/TextReshaper.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// More body sentences than this make a text long enough to lose the
// sentences that carry neither a fact nor a request.
constexpr std::size_t kShortBody = 6;

// True when the lowered line begins with any of the given leads; callers pass lowered text, so the
// leads are written in lower case.
bool startsWithAny(const std::string& lower, std::initializer_list<std::string_view> leads) {
    return std::any_of(leads.begin(), leads.end(), [&](std::string_view lead) { return lower.starts_with(lead); });
}

std::size_t wordCount(std::string_view line) { return wordsOf(line, 16).size(); }

bool isGreeting(const std::string& line) {
    // A greeting is a short line of at most six words that does not end a sentence; it then needs
    // a trailing comma or colon, or a known opener: "Hi Tom," passes on its comma, "Good morning
    // team" on its opener, "Hi all, the room has moved." fails on its full stop.
    if (wordCount(line) > 6 || line.ends_with('.') || line.ends_with('?')) return false;
    return line.ends_with(',') || line.ends_with(':') ||
           startsWithAny(lowerAscii(line), {"hi ", "hi,", "hello", "dear ", "hey", "good morning", "good afternoon",
                                            "good evening", "greetings"});
}

bool isClosing(const std::string& line) {
    const std::size_t words = wordCount(line);
    // Up to three words pass as they are; four or five words need a trailing comma: "Best," and
    // "Thanks again for everything," are closings, "Thanks so much for coming" is not.
    if (words > 5 || (words > 3 && !line.ends_with(','))) return false;
    return startsWithAny(lowerAscii(line), {"thanks", "thank you", "many thanks", "best", "kind regards", "regards",
                                            "warm regards", "warmly", "cheers", "sincerely", "yours", "all the best",
                                            "love", "see you", "talk soon", "take care"});
}

// Matched only at the sentence's start, so "Thanks in advance" goes but "Send it, thanks in
// advance" stays.
bool isPleasantry(const std::string& sentence) {
    return startsWithAny(lowerAscii(sentence),
                         {"i hope you", "hope you", "i hope this", "hope this", "i hope all", "hope all",
                          "i hope everything", "hope everything", "how are you", "how have you been", "how's it going",
                          "sorry for the long", "thanks for reading", "thanks for your patience",
                          "thank you for your patience", "thanks in advance", "thank you in advance", "feel free to", "let me know if you have any questions"});
}

// A sentence with a figure, a name, a date or a request in it.
bool carriesFact(const std::string& sentence) {
    // Any question counts as a request.
    if (sentence.find('?') != std::string::npos) return true;
    const std::vector<Word> words = wordsOf(sentence, 80);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        if (std::any_of(word.text.begin(), word.text.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
        if (k > 0 && startsUpper(word.text) && word.lower != "i" && !word.startsSentence) return true;
        // "by" keeps deadlines such as "by Friday" even without a digit.
        if (isOneOf(word.lower, {"please", "need", "needs", "must", "should", "remember", "forget", "deadline", "by"})) {
            return true;
        }
    }
    // A request as an order: "bring snacks if you can".
    if (!words.empty() && isOneOf(words.front().lower, {"bring", "send", "call", "come", "check", "don't", "do", "let",
                                                         "lmk", "note", "join", "reply", "add", "book", "sign", "fill",
                                                         "keep", "take", "read", "review", "share", "submit", "tell",
                                                         "ask", "meet", "remember", "confirm"}))
        return true;
    // Polite requests that open with a modal rather than a verb.
    return startsWithAny(lowerAscii(sentence), {"could you", "can you", "would you", "make sure"});
}

// Lists, tables and headings keep their lines as written.
bool hasStructure(const std::string& paragraph) {
    for (const std::string& line : linesOf(paragraph)) {
        // Bullets, table rows and headings are told by their first characters.
        if (line.starts_with("- ") || line.starts_with("* ") || line.starts_with('|') || line.starts_with('#')) return true;
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // A numbered item: digits, then '.' or ')', then a space; "12) Pack" gives digits = 2,
        // line[2] = ')', line[3] = ' '. The bound keeps line[digits + 1] inside the line.
        if (digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') && line[digits + 1] == ' ') {
            return true;
        }
    }
    return false;
}

// "Quick reminder that the book club meets ..." says no more than "The book
// club meets ...".
std::string withoutLeadIn(const std::string& sentence) {
    const std::string lower = lowerAscii(sentence);
    for (std::string_view lead : {"just a quick reminder that ", "quick reminder that ", "just a reminder that ",
                                  "just a quick note that ", "just to let you know that ", "just to let you know, ",
                                  "i just wanted to let you know that ", "i wanted to let you know that ",
                                  "i am writing to let you know that ", "i'm writing to let you know that ",
                                  "please note that ", "please be aware that "}) {
        // The lead is found in the lowered copy and cut from the original at the same length; a
        // sentence that is only the lead stays as it is.
        if (lower.starts_with(lead) && sentence.size() > lead.size()) return capitalised(sentence.substr(lead.size()));
    }
    return sentence;
}

// `dropIdle`: sentences after a paragraph's first that carry no fact go.
std::vector<std::string> tightenedBody(const SourceMessage& message, bool dropIdle) {
    std::vector<std::string> body;
    for (const std::string& paragraph : message.paragraphs) {
        if (hasStructure(paragraph)) {
            body.push_back(paragraph);
            continue;
        }
        // Lines stay lines: an address block or "Date: ..." and "Present: ..." keep their layout.
        std::vector<std::string> lines;
        // Set once per paragraph, across its lines, so dropIdle never removes the first sentence
        // kept in a paragraph, even one without a fact.
        bool anyKept = false;
        for (const std::string& line : linesOf(paragraph)) {
            std::vector<std::string> kept;
            for (const std::string& sentence : sentencesOf(line)) {
                if (isPleasantry(sentence)) continue;
                // Pleasantries always go; idle sentences go only when asked and after something in
                // this paragraph was kept.
                if (dropIdle && anyKept && !carriesFact(sentence)) continue;
                // One sentence at a time, the reshaper only tightens its wording.
                kept.push_back(reshape(withoutLeadIn(sentence), Change::shorter));
                anyKept = true;
            }
            // A line left with no sentences vanishes instead of leaving an empty line.
            if (!kept.empty()) lines.push_back(joined(kept, " "));
        }
        // A paragraph with nothing kept is left out of the body.
        if (!lines.empty()) body.push_back(joined(lines, "\n"));
    }
    return body;
}

std::string shorterSource(std::string_view text) {
    // Greeting and sign-off are split off first so they pass through assembled untouched.
    const SourceMessage message = SourceMessage::of(text);
    // A bare list or table gets fewer items; one inside a message stays whole.
    if (message.greeting.empty() && message.signOff.empty() &&
        std::all_of(message.paragraphs.begin(), message.paragraphs.end(), hasStructure))
        return reshape(text, Change::shorter);
    // Idle sentences are dropped only when the body has more than kShortBody sentences: seven
    // sentences drop them on the first pass, six do not.
    std::size_t sentences = 0;
    for (const std::string& paragraph : message.paragraphs) sentences += sentencesOf(paragraph).size();
    std::vector<std::string> body = tightenedBody(message, sentences > kShortBody);
    // A body made only of pleasantries leaves nothing to tighten, so the whole text goes to the
    // reshaper.
    if (body.empty()) return reshape(text, Change::shorter);
    const std::size_t length = trimmed(text).size();
    std::string result = message.assembled(body);
    // If the first pass is not shorter than the trimmed input (say, a short note whose wording the
    // reshaper could not cut), it is redone dropping idle sentences; that second result is
    // returned even if still no shorter.
    if (result.size() >= length) result = message.assembled(tightenedBody(message, true));
    return result;
}

}  // namespace

SourceMessage SourceMessage::of(std::string_view text) {
    SourceMessage message;
    // Paragraphs are split on blank lines; the greeting can only be the first line of the first
    // paragraph.
    message.paragraphs = piecesOf(text, "\n\n");
    if (message.paragraphs.empty()) return message;
    std::vector<std::string> first = linesOf(message.paragraphs.front());
    if (isGreeting(first.front())) {
        message.greeting = first.front();
        first.erase(first.begin());
        // A greeting alone in its paragraph takes that paragraph with it.
        if (first.empty()) message.paragraphs.erase(message.paragraphs.begin());
        else message.paragraphs.front() = joined(first, "\n");
    }
    // A text that was only a greeting has no body to search for a sign-off.
    if (message.paragraphs.empty()) return message;
    // The sign-off: a closing line among the last three, with at most a name
    // or two after it.
    std::vector<std::string> last = linesOf(message.paragraphs.back());
    // Only the last three lines of the last paragraph are tried, earliest first, and the first
    // closing line whose following lines all look like a name wins: in "Let me know by
    // Monday.\nBest,\nAnna" the line "Best," is taken with "Anna", and the paragraph keeps "Let me
    // know by Monday.".
    for (std::size_t k = last.size() > 3 ? last.size() - 3 : 0; k < last.size(); ++k) {
        if (!isClosing(last[k])) continue;
        if (!std::all_of(last.begin() + static_cast<long>(k) + 1, last.end(),
                         [](const std::string& line) { return wordCount(line) <= 4 && !line.ends_with('.'); }))
            continue;
        message.signOff = joined(std::vector<std::string>(last.begin() + static_cast<long>(k), last.end()), "\n");
        last.resize(k);
        // A paragraph that was all sign-off is removed from the body.
        if (last.empty()) message.paragraphs.pop_back();
        else message.paragraphs.back() = joined(last, "\n");
        break;
    }
    return message;
}

// Every body sentence in order except pleasantries, whether or not carriesFact would keep it.
std::vector<std::string> SourceMessage::facts() const {
    std::vector<std::string> found;
    for (const std::string& paragraph : paragraphs) {
        for (std::string& sentence : sentencesOf(paragraph)) {
            if (!isPleasantry(sentence)) found.push_back(std::move(sentence));
        }
    }
    return found;
}

std::string SourceMessage::subject() const {
    const std::vector<std::string> all = facts();
    if (all.empty()) return {};
    // Pronouns and connectives open no plain subject, so "We meet on Friday." gives an empty
    // subject.
    const std::vector<Word> words = wordsOf(all.front(), 12);
    if (words.empty() || isOneOf(words.front().lower, {"i", "we", "you", "it", "this", "that", "there", "they", "he", "she",
                                                        "please", "just", "so", "and", "but"}))
        return {};
    // The subject is the words before the first verb among words 1 to 6; a clause ending earlier,
    // or no verb by then, gives an empty result. "The project review is on Friday." finds "is" at
    // k = 3 and returns "The project review".
    for (std::size_t k = 1; k < words.size() && k <= 6; ++k) {
        if (words[k - 1].clauseEnds) return {};
        if (isOneOf(words[k].lower, {"is", "are", "was", "were", "will", "has", "have", "had", "can", "could", "would",
                                     "should", "must", "may", "might", "needs", "starts", "begins", "opens", "closes"})) {
            // Word text points into all.front(), so the offset of the word's end in that sentence
            // is a pointer difference; `all` keeps the sentence alive.
            const std::size_t end = static_cast<std::size_t>(words[k - 1].text.data() + words[k - 1].text.size() -
                                                             all.front().data());
            return all.front().substr(0, end);
        }
    }
    return {};
}

// The body is a parameter, so callers pass a changed body; an empty greeting or sign-off adds no
// blank paragraph.
std::string SourceMessage::assembled(const std::vector<std::string>& body) const {
    std::vector<std::string> parts;
    if (!greeting.empty()) parts.push_back(greeting);
    parts.insert(parts.end(), body.begin(), body.end());
    if (!signOff.empty()) parts.push_back(signOff);
    return joined(parts, "\n\n");
}

std::string rewrittenSource(std::string_view text, Change change) {
    if (change == Change::shorter) return shorterSource(text);
    if (change == Change::list) {
        const SourceMessage message = SourceMessage::of(text);
        // A list with no greeting or sign-off around it is reshaped whole.
        if (message.greeting.empty() && message.signOff.empty()) return reshape(text, change);
        // Otherwise each fact goes on its own line and the reshaped list becomes the only body
        // paragraph.
        return message.assembled({reshape(joined(message.facts(), "\n"), change)});
    }
    std::string reshaped = reshape(text, change);
    // The warm sentence is added only when the reshaper changed nothing (up to trimming), and only
    // to a message with a greeting and a body.
    if (change == Change::friendly && trimmed(reshaped) == trimmed(text)) {
        // Already friendly in every phrase: a warm word after the greeting.
        SourceMessage message = SourceMessage::of(text);
        if (!message.greeting.empty() && !message.paragraphs.empty()) {
            message.paragraphs.front() = "Hope your week is going well! " + message.paragraphs.front();
            return message.assembled(message.paragraphs);
        }
    }
    return reshaped;
}

SourceEdit sourceEditOf(std::string_view instruction) {
    SourceEdit edit;
    const std::string lower = lowerAscii(instruction);
    // Any one of these phrases sets firmer; repeats change nothing.
    for (std::string_view firm : {"firmer", "more firm", "more assertive", "stronger", "more forceful", "more insistent"}) {
        if (lower.find(firm) != std::string::npos) edit.firmer = true;
    }
    // "... and mention I've been a customer for 11 years": what follows the verb, up to the next instruction.
    for (std::string_view verb : {"mention that ", "mention ", "add that ", "say that ", "include that ", "tell them that ",
                                  "tell him that ", "tell her that "}) {
        // Every occurrence of each verb is read, so one instruction can ask for several additions.
        for (std::size_t at = lower.find(verb); at != std::string::npos; at = lower.find(verb, at + verb.size())) {
            // "mention that X" is read once, not again as "mention" of "that X".
            if ((at > 0 && lower[at - 1] != ' ') || lower.compare(at + verb.size(), 5, "that ") == 0) continue;
            // The addition stops at the next " and make " or ", make "; when neither is found, end
            // stays npos and substr runs to the end.
            std::size_t end = lower.find(" and make ", at);
            end = std::min(end, lower.find(", make ", at));
            std::string said = trimmed(instruction.substr(at + verb.size(), end == std::string::npos ? end : end - at - verb.size()));
            while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
            // Text that ends an addition already taken is not added again.
            const bool known = std::any_of(edit.additions.begin(), edit.additions.end(),
                                           [&](const std::string& added) { return added.ends_with(said); });
            if (!said.empty() && !known) edit.additions.push_back(said);
        }
    }
    return edit;
}

namespace {

// A request put more firmly: "I therefore ask that you" insists, "Could you please" asks plainly.
std::string firmerSentence(std::string sentence) {
    static constexpr std::pair<std::string_view, std::string_view> kFirmer[] = {
        {"I therefore ask that you", "I therefore insist that you"}, {"I ask that you", "I insist that you"},
        {"I would like you to", "I expect you to"}, {"I would appreciate it if you could", "Please"},
        {"Could you please", "Please"}, {"could you please", "please"}, {"I hope you can", "I expect you to"},
        {"I think", "I am certain"}, {"if possible", "without delay"}, {"at your earliest convenience", "without delay"}};
    // Each phrase is matched case-sensitively and only its first occurrence changes, hence the
    // separate lower-case entry for "could you please".
    for (const auto& [from, to] : kFirmer) {
        if (const auto at = sentence.find(from); at != std::string::npos) sentence.replace(at, from.size(), to);
    }
    return sentence;
}

// An addition said to the reader: in a note to one person, "bring him some cookies" brings "you" some.
std::string addedSentence(std::string said, bool toOnePerson) {
    if (toOnePerson) {
        for (std::string_view other : {" him ", " her ", " him", " her"}) {
            const std::size_t at = said.find(other);
            if (at == std::string::npos || (other.size() == 4 && at + 4 != said.size())) continue;
            said.replace(at, other.size(), other.size() == 5 ? " you " : " you");
        }
    }
    said = capitalised(said);
    // A full stop is added unless the text already ends a sentence.
    if (said.back() != '.' && said.back() != '!' && said.back() != '?') said += '.';
    return said;
}

// Where a sign-off closes a one-paragraph note: "... whenever you're home. Thanks, Maren".
std::size_t inlineSignOffAt(const std::string& paragraph) {
    const std::size_t stop = paragraph.find_last_of(".!?");
    // At least two characters must follow the last stop for a sign-off to be there.
    if (stop == std::string::npos || stop + 2 >= paragraph.size()) return std::string::npos;
    // In "... whenever you're home. Thanks, Maren" the tail "Thanks, Maren" is a closing, so the
    // index just past the full stop is returned.
    return isClosing(trimmed(paragraph.substr(stop + 1))) ? stop + 1 : std::string::npos;
}

}  // namespace

std::string editedSource(std::string_view text, const SourceEdit& edit) {
    SourceMessage message = SourceMessage::of(text);
    // With no body there is nowhere to add or firm up, so the text comes back as given.
    if (message.paragraphs.empty()) return std::string(text);
    if (edit.firmer) {
        for (std::string& paragraph : message.paragraphs) {
            std::vector<std::string> lines = linesOf(paragraph);
            // Line by line, so the paragraph's line breaks stay.
            for (std::string& line : lines) line = firmerSentence(line);
            paragraph = joined(lines, "\n");
        }
    }
    // Without a greeting, the first words of the body are read instead.
    const std::vector<Word> greeted = wordsOf(message.greeting.empty() ? message.paragraphs.front() : message.greeting, 4);
    // "Hi Tom" is a note to one person; "Hi all" and "Dear Sir" are not.
    const bool toOnePerson = greeted.size() >= 2 && isOneOf(greeted[0].lower, {"hi", "hey", "dear", "hello"}) &&
                             startsUpper(greeted[1].text) && !isOneOf(greeted[1].lower, {"all", "team", "everyone", "sir"});
    std::vector<std::string> added;
    const std::string lowerText = lowerAscii(text);
    for (const std::string& said : edit.additions) {
        // A change that already worked it in says it once.
        if (lowerText.find(lowerAscii(said)) == std::string::npos) added.push_back(addedSentence(said, toOnePerson));
    }
    // Even with nothing to add, firmer requests make the text be reassembled.
    if (added.empty()) return message.assembled(message.paragraphs);
    // At the end of the first paragraph of prose (past an address block or a reference line), before a
    // sign-off that closes a one-paragraph note.
    const auto prose = std::find_if(message.paragraphs.begin(), message.paragraphs.end(), [](const std::string& paragraph) {
        // The target is a single-line paragraph of prose that ends a sentence or holds an inline
        // sign-off, which passes over address blocks and reference lines.
        const bool sentenceEnds = paragraph.ends_with('.') || paragraph.ends_with('!') || paragraph.ends_with('?');
        return !hasStructure(paragraph) && linesOf(paragraph).size() == 1 &&
               (sentenceEnds || inlineSignOffAt(paragraph) != std::string::npos);
    });
    // With no such paragraph, the addition goes at the end of the last one.
    std::string& paragraph = prose == message.paragraphs.end() ? message.paragraphs.back() : *prose;
    // An inline sign-off is looked for only when no separate sign-off was split off.
    const std::size_t signOff = message.signOff.empty() ? inlineSignOffAt(paragraph) : std::string::npos;
    const std::string addition = joined(added, " ");
    if (signOff != std::string::npos) paragraph.insert(signOff, " " + addition);
    else paragraph += " " + addition;
    return message.assembled(message.paragraphs);
}

}  // namespace penloom::platform::draftbench::local
