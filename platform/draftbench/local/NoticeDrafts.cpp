// Notices in the prompt's own words.
#include "platform/draftbench/local/NoticeDrafts.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/draftbench/local/NoticeLayout.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

// "short notice" only in "at short notice": a notice can be short.
bool isNoticeWord(const std::vector<Word>& words, std::size_t k) {
    if (isOneOf(words[k].lower, {"announcement", "announce", "announcing"})) return true;
    if (!isOneOf(words[k].lower, {"notice", "poster", "flyer", "sign"})) return false;
    if (k == 0) return true;
    if (words[k - 1].lower == "short") return !(k > 1 && isOneOf(words[k - 2].lower, {"at", "on"}));
    // "2 weeks notice": a period of notice, not a notice to put up.
    return !isOneOf(words[k - 1].lower, {"give", "giving", "further", "to", "please", "weeks", "week", "week's", "weeks'",
                                         "month", "months", "month's", "months'", "days", "days'", "my"});
}

// Whom a sign asks: "asking people to empty the fridge" asks whoever reads it.
bool isReaders(std::string_view lower) {
    return isOneOf(lower, {"people", "everyone", "everybody", "residents", "guests", "staff", "visitors", "tenants", "members",
                           "parents", "customers", "colleagues", "neighbours", "neighbors", "students", "users", "all"});
}

// The colon that opens the notice's text: the colon of a time ("5:30 pm", "10:00") and one in brackets
// ("(contact: Oleksandr)") open nothing.
std::size_t textColon(std::string_view prompt, std::size_t from) {
    int depth = 0;
    for (std::size_t at = from; at < prompt.size(); ++at) {
        if (prompt[at] == '(') ++depth;
        if (prompt[at] == ')' && depth > 0) --depth;
        if (prompt[at] != ':' || depth > 0) continue;
        const bool inTime = at > 0 && at + 1 < prompt.size() && std::isdigit(static_cast<unsigned char>(prompt[at - 1])) &&
                            std::isdigit(static_cast<unsigned char>(prompt[at + 1]));
        if (!inTime) return at;
    }
    return std::string_view::npos;
}

// Notes cut at commas ("grey tabby called Mochi, last seen Elm Street"), but a comma inside a
// sentence stays: in a list of numbers ("on 25, 26 December"), before what carries on ("..., on
// 07700 900431", "..., and ..."), before a title and name ("the manager, Mr. Okafor") and after
// a lead-in ("From Monday, the car park ...").
std::vector<std::string> notesOf(const std::string& text) {
    std::vector<std::string> notes;
    bool leadIn = false;
    std::vector<std::string> pieces = piecesOf(text, ", ");
    // A name set off by commas ("the caretaker, Ahmed, on ...", "our shop, Hollis & Daughter Hardware, is
    // moving") belongs to the sentence around it, and so does what follows it.
    const auto isName = [](const std::string& piece) {
        const std::vector<Word> words = wordsOf(piece, 5);
        return !words.empty() && words.size() <= 4 && piece.find(". ") == std::string::npos &&
               std::all_of(words.begin(), words.end(), [](const Word& word) { return startsUpper(word.text); });
    };
    bool afterApposition = false;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        std::string& piece = pieces[index];
        const std::vector<Word> head = wordsOf(piece, 1);
        const bool apposition = !notes.empty() && index + 1 < pieces.size() && isName(piece) &&
                                !startsUpper(pieces[index + 1]);
        // "Agenda: accounts, election of committee, court fees": the items after a label's colon go on.
        const std::size_t label = notes.empty() ? std::string::npos : notes.back().rfind(": ");
        const bool listing = label != std::string::npos && notes.back().find(". ", label) == std::string::npos;
        const bool goesOn = !notes.empty() && !head.empty() &&
                            (leadIn || apposition || afterApposition || (listing && !startsUpper(head[0].text)) ||
                             std::isdigit(static_cast<unsigned char>(head[0].text.front())) ||
                             isOneOf(head[0].lower, {"mr", "mrs", "ms", "dr", "prof", "miss"}) ||
                             (!startsUpper(head[0].text) &&
                              isOneOf(head[0].lower, {"on", "at", "in", "by", "to", "from", "with", "for", "of", "and", "or",
                                                      "but", "nor", "who", "which", "where", "when", "whose", "as", "so",
                                                      "than", "including", "especially", "particularly", "until", "till", "before",
                                                      "after", "between"})));
        // The lead-in opens the piece's last sentence: "Pool closed. If wet, games move indoors".
        const std::size_t stop = piece.rfind(". ");
        const std::vector<Word> opens = stop == std::string::npos ? head : wordsOf(std::string_view(piece).substr(stop + 2), 1);
        leadIn = (!goesOn || stop != std::string::npos) && !opens.empty() &&
                 isOneOf(opens[0].lower, {"if", "when", "from", "after", "before", "until", "since", "because", "although",
                                         "though", "while", "during", "once", "unless"});
        afterApposition = apposition;
        if (goesOn) notes.back() += ", " + piece;
        else if (!trimmed(piece).empty()) notes.push_back(std::move(piece));
    }
    return notes;
}

// A sentence ends in prompt[from, to): a full stop, "!" or "?" before a capital, but not after a title ("Mr. Okafor").
bool sentenceEndsBetween(const std::string& prompt, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at + 2 < to; ++at) {
        if ((prompt[at] != '.' && prompt[at] != '!' && prompt[at] != '?') || prompt[at + 1] != ' ' ||
            !std::isupper(static_cast<unsigned char>(prompt[at + 2])))
            continue;
        const std::size_t space = prompt.rfind(' ', at);
        const std::size_t begin = space == std::string::npos || space < from ? from : space + 1;
        if (!isOneOf(lowerAscii(prompt.substr(begin, at - begin)), {"mr", "mrs", "ms", "dr", "st", "prof", "no"})) return true;
    }
    return false;
}

// "notice about ...", "a notice for the hall noticeboard about ...": the word "about" that opens what the notice says,
// reached from the notice word through "for ..." or "to ..." without a break; words.size() when there is none.
std::size_t aboutWord(const std::vector<Word>& words, std::size_t kind) {
    if (kind + 1 >= words.size() || !isOneOf(words[kind + 1].lower, {"about", "regarding", "for", "to"})) return words.size();
    for (std::size_t k = kind + 1; k < words.size() && k < kind + 10; ++k) {
        if (isOneOf(words[k].lower, {"about", "regarding"})) return k + 1 < words.size() ? k : words.size();
        if (words[k].clauseEnds || isOneOf(words[k].lower, {"that", "asking", "saying", "telling"})) break;
    }
    return words.size();
}

// "the lift in Tower B being serviced on Monday 3 March" said as news: "will be" where a day is named, "is" otherwise.
std::string withBeingSaid(std::string content) {
    const std::size_t being = content.find(" being ");
    if (being == std::string::npos) return content;
    const std::size_t stop = content.find(". ");
    if (stop != std::string::npos && stop < being) return content;
    const std::vector<Word> words = wordsOf(content.substr(0, stop), 40);
    const bool dated = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isWeekday(word.lower) || isMonth(word.lower) || isOneOf(word.lower, {"tomorrow", "next", "tonight", "from", "until"});
    });
    return content.replace(being, 7, dated ? " will be " : " is ");
}

// "a notice for the staff kitchen - the fridge ...", "a notice for our lobby. Water will be ...", "notice for our
// block of flats, the fire alarm ...", "a notice for the door saying ...": the text begins where the place or the
// readers the notice is for end. The index of the last byte before the text, or npos.
std::size_t afterWhere(const std::string& prompt, std::size_t kindEnd) {
    const std::vector<Word> words = wordsOf(std::string_view(prompt).substr(kindEnd), 14);
    if (words.size() < 3 || !isOneOf(words[0].lower, {"for", "to", "in", "on", "at"})) return std::string::npos;
    for (std::size_t k = 1; k + 1 < words.size() && k < 12; ++k) {
        const auto end = static_cast<std::size_t>(words[k].text.data() - prompt.data()) + words[k].text.size();
        // "a notice for the fair on Saturday, ...": an event, not where the notice goes.
        if (isOneOf(words[k].lower, {"about", "regarding", "asking", "that", "telling", "reminding", "tonight", "tomorrow"}) ||
            isWeekday(words[k].lower) || isMonth(words[k].lower))
            return std::string::npos;
        if (words[k].lower == "saying") return words[k + 1].lower == "that" ? end + 5 : end;
        const auto next = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data());
        // A dash stands between words; the long ones are read as words of their own.
        if (isOneOf(words[k + 1].text, {"\u2013", "\u2014"}) && k + 2 < words.size())
            return static_cast<std::size_t>(words[k + 2].text.data() - prompt.data()) - 1;
        const std::string between = trimmed(std::string_view(prompt).substr(end, next - end));
        if (isOneOf(between, {"-", ".", ",", ";", "--"})) return next - 1;
        if (!between.empty()) return std::string::npos;
    }
    return std::string::npos;
}

// "notice for parents of Year 4 - ...", "notice to all residents: ...": the readers it is for, as written; empty when
// it names a place ("for the staff kitchen").
std::string readersNamed(const std::string& prompt, std::size_t kindEnd) {
    const std::vector<Word> words = wordsOf(std::string_view(prompt).substr(kindEnd), 10);
    if (words.size() < 2 || !isOneOf(words[0].lower, {"for", "to"})) return {};
    std::size_t head = 1;
    if (isOneOf(words[head].lower, {"all", "the", "our"}) && head + 1 < words.size()) ++head;
    if (!isReaders(words[head].lower) || words[head].lower == "all") return {};
    // "for staff of the east wing", but "for the staff kitchen" names a place.
    const auto joinedTo = [&](std::size_t k) {
        const auto end = static_cast<std::size_t>(words[k].text.data() - prompt.data()) + words[k].text.size();
        return trimmed(std::string_view(prompt).substr(end, static_cast<std::size_t>(words[k + 1].text.data() - prompt.data()) - end)).empty();
    };
    if (head + 1 < words.size() && joinedTo(head) && !isOneOf(words[head + 1].lower, {"of", "at", "in", "on", "from", "who", "and"}))
        return {};
    std::size_t last = head;
    while (last + 1 < words.size() && joinedTo(last) &&
           !isOneOf(words[last + 1].lower, {"that", "about", "saying", "asking", "telling", "reminding", "regarding"}))
        ++last;
    if (last + 1 >= words.size()) return {};
    const auto begin = static_cast<std::size_t>(words[1].text.data() - prompt.data());
    const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
    return "To " + prompt.substr(begin, end - begin);
}

bool isNoticeInstruction(std::string_view lower) { return isOneOf(lower, {"thank", "ask", "mention", "remind", "invite", "say"}); }

// "Thank her for her work and ask everyone to congratulate her": each instruction on its own.
std::vector<std::string> instructionPieces(const std::string& note) {
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view piece) {
        std::string text = trimmed(piece);
        while (!text.empty() && text.back() == ',') text.pop_back();
        if (!text.empty()) pieces.push_back(std::move(text));
    };
    for (const std::string& sentence : sentencesOf(note)) {
        const std::vector<Word> words = wordsOf(sentence, 200);
        if (words.empty() || !isNoticeInstruction(words[0].lower)) {
            add(sentence);
            continue;
        }
        std::size_t begin = 0;
        for (std::size_t k = 2; k < words.size(); ++k) {
            if (words[k - 1].lower != "and" || !isNoticeInstruction(words[k].lower)) continue;
            add(std::string_view(sentence).substr(begin, static_cast<std::size_t>(words[k - 1].text.data() - sentence.data()) - begin));
            begin = static_cast<std::size_t>(words[k].text.data() - sentence.data());
        }
        add(std::string_view(sentence).substr(begin));
    }
    return pieces;
}

// An instruction to the writer said by the notice's writer to its readers: "Thank everyone" as "Thank you,
// everyone.", "thank her for her work" as "We'd like to thank her for her work.", "ask everyone to congratulate her"
// as "Please congratulate her.", "mention the launch party on Friday" as "Also: the launch party on Friday.".
// Any other note is a sentence as written.
std::string voicedInNotice(const std::string& note) {
    const std::vector<Word> words = wordsOf(note, 200);
    if (words.size() < 2 || !isNoticeInstruction(words[0].lower)) return asSentence(note);
    const auto restFrom = [&](std::size_t k) {
        std::string rest = trimmed(std::string_view(note).substr(static_cast<std::size_t>(words[k].text.data() - note.data())));
        while (!rest.empty() && (rest.back() == '.' || rest.back() == ',')) rest.pop_back();
        return rest;
    };
    const std::string& verb = words[0].lower;
    if (verb == "thank") {
        if (isOneOf(words[1].lower, {"everyone", "everybody", "all"})) return "Thank you, everyone" + restFrom(1).substr(words[1].text.size()) + ".";
        if (words[1].lower == "you") return asSentence(note);
        const bool bare = !startsUpper(words[1].text) &&
                          !isOneOf(words[1].lower, {"the", "a", "an", "my", "our", "his", "her", "their", "him", "them", "each", "every"});
        return "We'd like to thank " + std::string(bare ? "all our " : "") + restFrom(1) + ".";
    }
    if (verb == "ask" || verb == "remind" || verb == "invite") {
        // "ask everyone to welcome her": what they are asked, as a request to whoever reads it.
        std::size_t to = 1;
        while (to < words.size() && to < 5 && words[to].lower != "to") ++to;
        if (to + 1 >= words.size() || words[to].lower != "to" || !isReaders(words[1].lower)) return asSentence(note);
        const std::string asked = restFrom(to + 1);
        return verb == "remind" ? "Please remember to " + asked + "." : "Please " + asked + ".";
    }
    // "mention the launch party on Friday at 5", "say expense questions go to her from May".
    std::size_t told = 1;
    if (words[1].lower == "that" && words.size() > 2) told = 2;
    if (verb == "mention" && told == 1) return "Also: " + restFrom(1) + ".";
    return asSentence(restFrom(told));
}

}  // namespace

bool mayBeNotice(Genre genre) {
    return genre == Genre::letter || genre == Genre::announcement || genre == Genre::request || genre == Genre::reminder ||
           genre == Genre::invitation || genre == Genre::prose;
}

bool asksForNotice(const std::string& prompt) {
    DraftPlan plan;
    plan.prompt = prompt;
    return !noticeText(Writer(plan)).empty();
}

std::string noticeText(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 12);
    std::size_t kind = words.size();
    for (std::size_t k = 0; k < words.size() && kind == words.size(); ++k) {
        if (isNoticeWord(words, k)) kind = k;
    }
    if (kind == words.size()) return {};
    const bool announcing = isOneOf(words[kind].lower, {"announcement", "announce", "announcing"});
    // The text comes after the first colon, or right after "notice,".
    const auto after = static_cast<std::size_t>(words[kind].text.data() - prompt.data()) + words[kind].text.size();
    std::size_t from = textColon(prompt, after);
    // "... will take place on 10 March. Agenda: accounts, ...": a colon in a later sentence opens a list of that sentence.
    if (from != std::string::npos && sentenceEndsBetween(prompt, after, from)) from = std::string::npos;
    const std::size_t colon = from;
    if (from == std::string::npos && after < prompt.size() && prompt[after] == ',') from = after;
    // "announcement of the charity run on ...", "notice that the library closes early", "building notice water shut
    // off thursday", "sign asking people to empty the fridge": the text right after the notice word.
    std::string asked;
    std::string audience;  // "To staff"
    bool aboutPhrase = false;
    if (from == std::string::npos && kind + 1 < words.size()) {
        const Word& next = words[kind + 1];
        const auto at = static_cast<std::size_t>(next.text.data() - prompt.data());
        const bool notice = words[kind].lower == "notice";
        std::size_t asking = kind + 1;
        while (asking < words.size() && asking < kind + 8 && words[asking].lower != "asking" && !words[asking].clauseEnds) ++asking;
        // "announcement that we're opening a second shop": the writer's own news is shared in a letter;
        // "announcement that the library will close" informs whoever reads it.
        const bool ownNews = announcing && next.lower == "that" && kind + 2 < words.size() &&
                             isOneOf(words[kind + 2].lower, {"we", "we're", "we've", "we'll", "i", "i'm", "i've", "i'll", "our", "my"});
        if (ownNews) return {};
        // "announce to staff that ...", "notice to the parents of the under-11 team that ...": whom it is for, then the text.
        std::size_t that = kind + 1;
        if (next.lower == "to" && (notice || words[kind].lower == "announce")) {
            while (that < words.size() && words[that].lower != "that" && !words[that].clauseEnds) ++that;
        }
        if (that > kind + 2 && that + 1 < words.size() && words[that].lower == "that") {
            if (announcing && isOneOf(words[that + 1].lower, {"we", "we're", "we've", "we'll", "i", "i'm", "i've", "i'll", "our", "my"}))
                return {};
            const auto to = static_cast<std::size_t>(next.text.data() - prompt.data());
            audience = capitalised(trimmed(std::string_view(prompt).substr(to, static_cast<std::size_t>(words[that].text.data() - prompt.data()) - to)));
            from = static_cast<std::size_t>(words[that].text.data() - prompt.data()) + words[that].text.size();
        } else if (const std::size_t about = aboutWord(words, kind); about < words.size()) {
            // "a notice for the hall noticeboard about a free first-aid workshop, Saturday ...": what it is about, and the rest.
            from = static_cast<std::size_t>(words[about].text.data() - prompt.data()) + words[about].text.size();
            aboutPhrase = true;
        } else if ((next.lower == "of" && (notice || announcing)) ||
            (next.lower == "that" && (notice || (announcing && words[kind].lower != "announcing")))) {
            from = at + next.text.size();
        } else if (!announcing && asking < words.size() && words[asking].lower == "asking") {
            std::size_t k = asking + 1;
            if (k < words.size() && isReaders(words[k].lower)) ++k;
            if (k + 1 < words.size() && words[k].lower == "to") {
                from = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data()) - 1;
                asked = "Please ";
            }
        } else if (notice && !words[kind].clauseEnds &&
                   !isOneOf(next.lower, {"for", "to", "about", "on", "in", "at", "from", "with", "by", "regarding", "re",
                                         "and", "or", "saying", "telling", "explaining", "letting", "informing", "announcing",
                                         "reminding", "which", "i", "we", "my", "our", "so", "because"}))
            from = at - 1;
    }
    if (from == std::string::npos) from = afterWhere(prompt, after);
    if (from == std::string::npos) return {};
    std::string content = asked + trimmed(std::string_view(prompt).substr(from + 1));
    while (!content.empty() && (content.back() == '.' || content.back() == ',')) content.pop_back();
    if (aboutPhrase) content = withBeingSaid(content);
    // "... From Facilities": who put it up signs it at the foot.
    std::string signature;
    if (const std::size_t at = content.rfind(". From "); at != std::string::npos) {
        const std::string by = trimmed(std::string_view(content).substr(at + 7));
        if (!by.empty() && startsUpper(by) && by.find(". ") == std::string::npos) {
            signature = by;
            content.erase(at);
        }
    }
    if (trimmed(content).empty() || trimmed(content) == trimmed(asked)) return {};
    // "lost cat notice": what the notice is, as its heading.
    std::size_t first = kind;
    while (first > 0 && !words[first - 1].clauseEnds &&
           !isOneOf(words[first - 1].lower, {"write", "draft", "make", "create", "a", "an", "the", "me", "us", "please", "short",
                                             "quick", "simple", "for"}))
        --first;
    // One short sentence per note; an instruction after a comma asks the reader.
    std::vector<std::string> sentences;
    for (const std::string& note : notesOf(withRequests(content))) {
        for (const std::string& piece : instructionPieces(note)) sentences.push_back(voicedInNotice(piece));
    }
    if (sentences.empty()) return {};
    // "announce our bakery's new opening hours: ...": what is announced, as the heading.
    // "notice for members about the pool's new opening hours: ...": what it is about, as the heading.
    std::string heading;
    bool headingSaysMore = true;  // than one named from the news itself
    const std::string beforeColon = colon == std::string::npos || colon <= after ? std::string() : prompt.substr(after, colon - after);
    const std::size_t aboutAt = lowerAscii(beforeColon).find(" about ");
    if (words[kind].lower != "announcement" && announcing && colon != std::string::npos && colon > after + 1) {
        std::string named = trimmed(beforeColon);
        if (!named.empty() && named.size() < 80 && wordsOf(named, 12).size() < 10) heading = capitalised(named);
    } else if (aboutAt != std::string::npos && wordsOf(beforeColon.substr(aboutAt), 14).size() < 12) {
        heading = capitalised(trimmed(beforeColon.substr(aboutAt + 7)));
    } else if (first < kind && !announcing) {
        const auto begin = static_cast<std::size_t>(words[first].text.data() - prompt.data());
        // "building notice": one word alone names no notice; "lost cat" does.
        const std::size_t last = first + 1 == kind && words[kind].lower == "notice" ? kind : kind - 1;
        const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
        heading = capitalised(prompt.substr(begin, end - begin));
        headingSaysMore = first + 1 < kind;
    }
    const std::string lower = lowerAscii(prompt.substr(0, from));
    const bool lost = lower.find("lost") != std::string::npos || lower.find("missing") != std::string::npos;
    const bool found = lower.find("found") != std::string::npos;
    // "Fridge cleaning" from the news says what a notice is about better than "School notice" or "To staff".
    std::string readers = audience.empty() ? readersNamed(prompt, after) : audience;
    if (const std::string named = lost || found ? std::string() : noticeHeading(sentences.front());
        !named.empty() && (heading.empty() || !headingSaysMore))
        heading = named;
    if (heading.empty()) std::swap(heading, readers);
    std::vector<std::string> paragraphs;
    if (!heading.empty()) paragraphs.push_back("**" + heading + "**");
    if (!readers.empty()) paragraphs.push_back(readers);
    const NoticeBody body = noticeBody(sentences);
    paragraphs.insert(paragraphs.end(), body.paragraphs.begin(), body.paragraphs.end());
    if (lost)
        paragraphs.push_back("Thank you for keeping an eye out!");
    else if (!found && body.asksReaders && lowerAscii(paragraphs.back()).find("thank") == std::string::npos)
        paragraphs.push_back("Thank you.");
    if (!signature.empty()) paragraphs.push_back(signature);
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
