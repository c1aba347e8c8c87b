// Notes on the writing, found by their opening words and what they go on to tell.
#include "platform/rephraser/local/WritingNotes.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

bool noteHoldsDigit(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t c) { return u_isdigit(c) != 0; });
}

// "... is now open, and I wanted to take a little time to walk you through ...", "..., so I thought I
// would write it up for the newsletter": the writer's intent, then what the writing does for the reader.
bool isNoteOnTheWriting(std::u16string_view clause) {
    static constexpr std::array<std::u16string_view, 9> kIntents = {
        u"i wanted to ", u"i thought i would ", u"i thought i'd ", u"i would like to ", u"i'd like to ",
        u"i thought it would be ", u"i thought it best to ", u"we wanted to ", u"we thought we would "};
    static constexpr std::array<std::u16string_view, 13> kTellings = {
        u"write", u"walk you through", u"let you know", u"tell you", u"update you", u"explain", u"share",
        u"put it", u"in writing", u"take a", u"go through", u"run through", u"email"};
    const auto intent = std::ranges::find_if(kIntents, [&](std::u16string_view i) { return clause.starts_with(i); });
    if (intent == kIntents.end()) return false;
    const std::u16string_view rest = clause.substr(intent->size());
    return std::ranges::any_of(kTellings, [&](std::u16string_view t) { return rest.starts_with(t); });
}

// Where the news starts after "we are also very pleased to be able to tell you that ": the writer's
// gladness frames it. 0 when the opening is no such frame.
std::size_t newsAfterGladness(std::u16string_view opening) {
    static constexpr std::array<std::u16string_view, 4> kWriters = {u"we are ", u"we're ", u"i am ", u"i'm "};
    static constexpr std::array<std::u16string_view, 4> kGlad = {u"pleased to ", u"happy to ", u"delighted to ", u"glad to "};
    const auto writer = std::ranges::find_if(kWriters, [&](std::u16string_view w) { return opening.starts_with(w); });
    if (writer == kWriters.end()) return 0;
    std::u16string_view rest = opening.substr(writer->size());
    for (const std::u16string_view degree : {u"also ", u"very ", u"really ", u"so "}) {
        if (rest.starts_with(degree)) rest.remove_prefix(degree.size());
    }
    if (std::ranges::none_of(kGlad, [&](std::u16string_view g) { return rest.starts_with(g); })) return 0;
    // "... to be able to tell you that", "... to announce that": a telling verb and "that" within a few words.
    constexpr std::size_t kFrameLetters = 50;
    const std::size_t that = rest.find(u" that ");
    if (that == std::u16string_view::npos || that > kFrameLetters) return 0;
    const std::u16string_view frame = rest.substr(0, that);
    if (std::ranges::none_of(std::array<std::u16string_view, 5>{u"tell", u"announce", u"say", u"confirm", u"let you know"},
                             [&](std::u16string_view t) { return frame.find(t) != std::u16string_view::npos; })) {
        return 0;
    }
    return static_cast<std::size_t>(rest.data() - opening.data()) + that + 6;
}

// "Finally, and this is the part where we do need you to take some action, everybody will need to log in
// ...", "This is where we need you to do something: please apply ...": the clause that points at what
// follows goes, and what follows opens the sentence.
std::u16string_view withoutFramingClause(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 8> kLeads = {u"finally, and ", u"and ", u"finally, ", u"now, ", u"so ",
                                                                  u"in addition to this, ", u"in addition, ", u"also, "};
    static constexpr std::array<std::u16string_view, 7> kFrames = {
        u"this is the part where ", u"this is the bit where ", u"this is where ", u"here is where ", u"here's where ",
        u"this is the important part", u"here is the important part"};
    const std::u16string lower = folded(sentence);
    std::size_t at = 0;
    if (const auto lead = std::ranges::find_if(kLeads, [&](std::u16string_view l) { return lower.starts_with(l); });
        lead != kLeads.end()) {
        at = lead->size();
    }
    const std::u16string_view opening = std::u16string_view(lower).substr(at);
    if (const std::size_t news = newsAfterGladness(opening); news != 0) {
        return sentence.substr(at + news);
    }
    if (std::ranges::none_of(kFrames, [&](std::u16string_view f) { return opening.starts_with(f); })) return sentence;
    const std::size_t end = lower.find_first_of(u",:", at);
    if (end == std::u16string::npos || end + 2 >= sentence.size() || noteHoldsDigit(sentence.substr(0, end))) return sentence;
    std::size_t rest = end + 1;
    while (rest < sentence.size() && sentence[rest] == u' ') ++rest;
    return sentence.substr(rest);
}

}  // namespace

bool isWritingNote(std::u16string_view sentence) {
    if (noteHoldsDigit(sentence)) return false;
    const std::u16string lower = folded(sentence);
    for (const std::u16string_view writing : {u"i'm writing ", u"i am writing ", u"we're writing ", u"we are writing "}) {
        // "I'm writing to let you know that the lift ..." carries its news after "that"; "... about a number of
        // changes that will be taking place" only says what follows.
        static constexpr std::array<std::u16string_view, 6> kTold = {u"know that ", u"you that ", u"confirm that ",
                                                                     u"announce that ", u"say that ", u"report that "};
        const bool news = std::ranges::any_of(kTold, [&](std::u16string_view told) { return lower.find(told) != std::u16string::npos; });
        if (lower.starts_with(writing) && !news) return true;
    }
    return isNoteOnTheWriting(lower);
}

std::u16string withoutWritingNotes(std::u16string_view sentence) {
    const std::u16string_view unframed = withoutFramingClause(sentence);
    std::u16string out = unframed.size() == sentence.size() ? std::u16string(sentence) : capitalizedFirst(unframed);
    // "Some of you will know that the oak ..." is the news about the oak.
    static constexpr std::array<std::u16string_view, 9> kKnownOpenings = {
        u"some of you will know that ", u"some of you may know that ", u"many of you will know that ",
        u"as some of you know, ", u"as many of you know, ", u"as you may know, ", u"as you know, ",
        u"as you may be aware, ", u"as some of you will know, "};
    for (const std::u16string_view opening : kKnownOpenings) {
        if (folded(out).starts_with(opening) && out.size() > opening.size() + 1) {
            out = capitalizedFirst(std::u16string_view(out).substr(opening.size()));
            break;
        }
    }
    // ", as I do every autumn," says how the writer goes about it.
    for (const std::u16string_view habit : {u", as i do ", u", as we do ", u", as i always do"}) {
        const std::u16string lower = folded(out);
        const std::size_t at = lower.find(habit);
        if (at == std::u16string::npos) continue;
        const std::size_t close = lower.find(u',', at + 2);
        if (close == std::u16string::npos || noteHoldsDigit(std::u16string_view(out).substr(at, close - at))) continue;
        out.erase(at, close - at);
    }
    // A closing clause on why or how the writer writes goes to the end mark.
    std::u16string_view ending;
    std::u16string_view body = out;
    while (!body.empty() && (body.back() == u'.' || body.back() == u'!' || body.back() == u'?')) body.remove_suffix(1);
    ending = std::u16string_view(out).substr(body.size());
    const std::u16string lower = folded(body);
    for (const std::u16string_view link : {u", and ", u", so ", u", but "}) {
        for (std::size_t at = lower.find(link); at != std::u16string::npos; at = lower.find(link, at + 1)) {
            const std::u16string_view clause = std::u16string_view(lower).substr(at + link.size());
            if (!isNoteOnTheWriting(clause) || noteHoldsDigit(clause)) continue;
            return std::u16string(body.substr(0, at)) + std::u16string(ending.empty() ? u"." : ending.substr(0, 1));
        }
    }
    return out;
}

}  // namespace penloom::platform::rephraser::local
