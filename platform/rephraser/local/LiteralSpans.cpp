// Finding addresses, handles, tags, paths and code spans in a paragraph.
#include "platform/rephraser/local/LiteralSpans.h"

#include <algorithm>
#include <unordered_map>

#include <unicode/uchar.h>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::u16string_view kLeading = u"\"'([{<\u201C\u2018";
constexpr std::u16string_view kTrailing = u"\"')]}>.,;:!?\u201D\u2019";

bool isOneOf(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

bool isWhite(char16_t c) {
    return isSpaceOrTab(c) || u_isWhitespace(c);
}

bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Whether a stretch without white space (its opening and closing punctuation
// taken off) is an address, a handle or tag, or a path.
bool isLiteral(std::u16string_view chunk) {
    if (chunk.size() < 2) return false;
    // "@name", "#tag"; a number after "#" is prose ("#3") and is not a word anyway.
    if ((chunk[0] == u'@' || chunk[0] == u'#') && (u_isalpha(chunk[1]) || chunk[1] == u'_')) {
        return true;
    }
    if (chunk.find(u"://") != std::u16string_view::npos || startsWithIgnoringCase(chunk, u"www.")) return true;
    // "name@example.com"
    const std::size_t at = chunk.find(u'@');
    if (at != std::u16string_view::npos && at > 0 && chunk.find(u'.', at) != std::u16string_view::npos) return true;
    // "plan_v2", "Q3_Plan_v2.docx": identifiers and the file names made of them.
    if (chunk.find(u'_') != std::u16string_view::npos) return true;
    // "notes2.docx": a file name whose extension follows a digit, which word breaking splits off.
    const std::size_t dot = chunk.rfind(u'.');
    if (dot != std::u16string_view::npos && dot > 0 && chunk[dot - 1] >= u'0' && chunk[dot - 1] <= u'9' &&
        dot + 1 < chunk.size() && chunk.size() - dot - 1 <= 5 &&
        std::all_of(chunk.begin() + static_cast<std::ptrdiff_t>(dot) + 1, chunk.end(),
                    [](char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; })) {
        return true;
    }
    // "RN-A5-GRY", "ZE-55710": a reference or product code, capitals and figures joined by hyphens.
    if (chunk.find(u'-') != std::u16string_view::npos &&
        std::any_of(chunk.begin(), chunk.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) &&
        std::any_of(chunk.begin(), chunk.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; }) &&
        std::none_of(chunk.begin(), chunk.end(), [](char16_t c) { return u_islower(c); })) {
        return true;
    }
    // "docs/notes.md", "~/runbooks", "C:\Users"; a lone slash between words ("and/or") is prose.
    if (chunk[0] == u'~' || chunk.find(u'\\') != std::u16string_view::npos) return true;
    const std::size_t slash = chunk.find(u'/');
    if (slash == std::u16string_view::npos) return false;
    return slash == 0 || chunk.find(u'/', slash + 1) != std::u16string_view::npos ||
           chunk.find(u'.') != std::u16string_view::npos;
}

// Code spans: a run of backticks up to the next run of the same length. An
// opening run without its match is plain text. Each run is visited once.
std::vector<LiteralSpan> codeSpans(std::u16string_view paragraph) {
    struct Run {
        std::size_t begin, length;
    };
    std::vector<Run> runs;
    for (std::size_t i = paragraph.find(u'`'); i != std::u16string_view::npos; i = paragraph.find(u'`', i)) {
        std::size_t end = i;
        while (end < paragraph.size() && paragraph[end] == u'`') ++end;
        runs.push_back({i, end - i});
        i = end;
    }
    // For each run, the next run of the same length.
    std::vector<std::size_t> next(runs.size(), runs.size());
    std::unordered_map<std::size_t, std::size_t> lastOfLength;
    for (std::size_t r = runs.size(); r-- > 0;) {
        const auto found = lastOfLength.find(runs[r].length);
        if (found != lastOfLength.end()) next[r] = found->second;
        lastOfLength[runs[r].length] = r;
    }
    std::vector<LiteralSpan> spans;
    for (std::size_t r = 0; r < runs.size();) {
        if (next[r] == runs.size()) {
            ++r;
            continue;
        }
        spans.push_back({runs[r].begin, runs[next[r]].begin + runs[next[r]].length});
        r = next[r] + 1;
    }
    return spans;
}

}  // namespace

std::vector<LiteralSpan> literalSpans(std::u16string_view paragraph) {
    const std::vector<LiteralSpan> code = codeSpans(paragraph);
    std::vector<LiteralSpan> spans;
    std::size_t nextCode = 0;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        if (nextCode < code.size() && i >= code[nextCode].begin) {
            spans.push_back(code[nextCode]);
            i = code[nextCode++].end;
            continue;
        }
        if (isWhite(paragraph[i])) {
            ++i;
            continue;
        }
        const std::size_t limit = nextCode < code.size() ? code[nextCode].begin : paragraph.size();
        std::size_t end = i;
        while (end < limit && !isWhite(paragraph[end])) ++end;
        std::size_t begin = i;
        std::size_t stop = end;
        while (begin < stop && isOneOf(paragraph[begin], kLeading)) ++begin;
        while (stop > begin && isOneOf(paragraph[stop - 1], kTrailing)) --stop;
        if (isLiteral(paragraph.substr(begin, stop - begin))) spans.push_back({begin, stop});
        i = end;
    }
    return spans;
}

}  // namespace penloom::platform::rephraser::local
