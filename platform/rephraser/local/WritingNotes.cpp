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

}  // namespace

bool isWritingNote(std::u16string_view sentence) {
    if (noteHoldsDigit(sentence)) return false;
    const std::u16string lower = folded(sentence);
    for (const std::u16string_view writing : {u"i'm writing ", u"i am writing ", u"we're writing ", u"we are writing "}) {
        // "I'm writing to let you know that the lift ..." carries its news after "that".
        if (lower.starts_with(writing) && lower.find(u" that ") == std::u16string::npos) return true;
    }
    return isNoteOnTheWriting(lower);
}

std::u16string withoutWritingNotes(std::u16string_view sentence) {
    std::u16string out(sentence);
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
