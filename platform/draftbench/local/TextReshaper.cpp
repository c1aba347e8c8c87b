// Reshaping of given text. Tone changes go sentence by sentence through the
// phrase rules the rewriting stand-in uses, so both tools word a formal or
// friendly text alike.
#include "platform/draftbench/local/TextReshaper.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/basalis/Utf16.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/draftbench/local/ExtractiveSummarizer.h"
#include "platform/draftbench/local/TextScan.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::draftbench::local {
namespace {

using rephraser::local::SentenceStyle;

// Marker and text are kept apart so a line can be rebuilt as marker + text; the marker carries any
// leading indentation and its trailing space.
struct Line {
    std::string marker;  // "- ", "3. ", "> " or empty
    std::string text;
};

// A Markdown line split into its list or quote marker and its text.
Line splitLine(const std::string& line) {
    // Leading spaces are counted so the indentation stays in the marker: "  - milk" splits into "
    // - " and "milk".
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ') ++at;
    // A bullet or quote sign counts only when a space follows it, so "-5 degrees" or "*bold*"
    // stays plain text.
    if (at + 1 < line.size() && (line[at] == '-' || line[at] == '*' || line[at] == '+' || line[at] == '>') &&
        line[at + 1] == ' ') {
        return {line.substr(0, at + 2), line.substr(at + 2)};
    }
    std::size_t digits = at;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    // Digits need "." or ")" and then a space: "12) Call" gives marker "12) " and text "Call",
    // while "2024 was" has no marker.
    if (digits > at && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') && line[digits + 1] == ' ') {
        return {line.substr(0, digits + 2), line.substr(digits + 2)};
    }
    return {{}, line};
}

// Quote lines have a marker too, but they are not list items.
bool isListLine(const std::string& line) {
    const Line split = splitLine(line);
    return !split.marker.empty() && split.marker.find('>') == std::string::npos;
}

// Every sentence of `text` in `style`, with the spacing between them kept.
std::string restyled(const std::string& text, SentenceStyle style, rephraser::local::Segmenter& segmenter) {
    // The segmenter works on UTF-16, so boundaries are UTF-16 offsets and the result is converted
    // back at the end.
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::size_t> boundaries;
    segmenter.sentenceBoundaries(utf16, boundaries);
    std::u16string out;
    out.reserve(utf16.size());
    // Each pair of neighbouring boundaries marks one sentence; its trailing spaces, tabs and
    // newlines are cut before restyling and added back after it, so the gaps between sentences
    // stay as they were.
    for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
        std::u16string_view sentence = std::u16string_view(utf16).substr(boundaries[k], boundaries[k + 1] - boundaries[k]);
        std::size_t end = sentence.size();
        while (end > 0 && (sentence[end - 1] == u' ' || sentence[end - 1] == u'\n' || sentence[end - 1] == u'\t')) --end;
        out += rephraser::local::restyle(sentence.substr(0, end), style, segmenter, false);
        out += sentence.substr(end);
    }
    return basalis::toUtf8(out);
}

std::string restyledLines(std::string_view text, SentenceStyle style) {
    // One segmenter serves every line of the text.
    rephraser::local::Segmenter segmenter;
    std::string out;
    std::size_t start = 0;
    // The "<=" lets a text ending in a newline get a final empty line, and the newline is written
    // only when one followed, so the line count and the trailing newline survive unchanged.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const Line line = splitLine(std::string(text.substr(start, end - start)));
        // Table rows and headers are left alone.
        const bool keep = line.text.empty() || line.text[0] == '|' || line.text[0] == '#';
        out += line.marker + (keep ? line.text : restyled(line.text, style, segmenter));
        if (end < text.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

// Items: the list lines of a list, else the sentences.
std::vector<std::string> itemsOf(std::string_view text) {
    std::vector<std::string> items;
    const std::vector<std::string> lines = linesOf(text);
    // More than half the lines must be list lines: 3 of 5 gives 6 > 5, a list; 2 of 4 gives 4 > 4,
    // so sentences. In list mode any line that is not a list line is dropped.
    const bool isList = std::count_if(lines.begin(), lines.end(), isListLine) * 2 > static_cast<long>(lines.size());
    if (isList) {
        for (const std::string& line : lines) {
            if (isListLine(line)) items.push_back(trimmed(splitLine(line).text));
        }
        return items;
    }
    for (const std::string& line : lines) {
        // In sentence mode markers, quote signs included, are taken off before the line is split
        // into sentences.
        const Line split = splitLine(line);
        for (std::string& sentence : sentencesOf(split.text)) items.push_back(std::move(sentence));
    }
    return items;
}

// Each blank-line paragraph is cut on its own, the whole is restyled as concise, and a result no
// shorter than the input loses its last sentence.
std::string shortened(std::string_view text) {
    const std::vector<std::string> paragraphs = piecesOf(text, "\n\n");
    std::vector<std::string> kept;
    for (const std::string& paragraph : paragraphs) {
        const std::vector<std::string> lines = linesOf(paragraph);
        if (std::any_of(lines.begin(), lines.end(), isListLine)) {
            // A list keeps its first items.
            std::vector<std::string> items(lines.begin(), lines.begin() + static_cast<long>((lines.size() + 1) / 2));
            kept.push_back(joined(items, "\n"));
            continue;
        }
        std::vector<std::string> sentences = sentencesOf(paragraph);
        if (sentences.size() <= 1) {
            kept.push_back(paragraph);
            continue;
        }
        // With three or more paragraphs each keeps only its first sentence; otherwise half,
        // rounded up: 5 sentences keep 3.
        const std::size_t keep = paragraphs.size() >= 3 ? 1 : (sentences.size() + 1) / 2;
        sentences.resize(keep);
        kept.push_back(joined(sentences, " "));
    }
    std::string result = restyledLines(joined(kept, "\n\n"), SentenceStyle::concise);
    // Compared in bytes; rejoining the sentences with spaces also flattens any line and paragraph
    // breaks.
    if (result.size() >= text.size()) {
        std::vector<std::string> sentences = sentencesOf(result);
        if (sentences.size() > 1) sentences.pop_back();
        result = joined(sentences, " ");
    }
    return result;
}

std::string bulleted(std::string_view text) {
    std::vector<std::string> items = itemsOf(text);
    for (std::string& item : items) item = "- " + item;
    return joined(items, "\n");
}

std::string tabulated(std::string_view text) {
    // Header and separator rows come first, then one numbered row per item.
    std::string table = "| # | Point |\n| --- | --- |";
    int number = 0;
    for (std::string item : itemsOf(text)) {
        // A pipe would end the cell.
        for (std::size_t at = item.find('|'); at != std::string::npos; at = item.find('|', at + 2)) item.replace(at, 1, "\\|");
        table += "\n| " + std::to_string(++number) + " | " + item + " |";
    }
    return table;
}

std::string inParagraphs(std::string_view text) {
    std::vector<std::string> sentences;
    for (std::string item : itemsOf(text)) {
        // Empty items are skipped, so a sentence count of zero gives an empty result.
        if (item.empty()) continue;
        const char last = item.back();
        // Items without closing punctuation get a full stop before being capitalised.
        if (last != '.' && last != '!' && last != '?') item += '.';
        sentences.push_back(capitalised(std::move(item)));
    }
    // Paragraphs of three sentences read easily.
    std::vector<std::string> paragraphs;
    // Groups of three, the last one shorter: 7 sentences give paragraphs of 3, 3 and 1.
    for (std::size_t k = 0; k < sentences.size(); k += 3) {
        std::vector<std::string> group(sentences.begin() + static_cast<long>(k),
                                       sentences.begin() + static_cast<long>(std::min(k + 3, sentences.size())));
        paragraphs.push_back(joined(group, " "));
    }
    return joined(paragraphs, "\n\n");
}

std::vector<std::string> summarySentences(std::string_view text) {
    try {
        return summarize(text, 0, std::size_t(-1)).sentences;
    } catch (const SummarizationClientError&) {
        std::vector<std::string> sentences = sentencesOf(text);
        sentences.resize(std::min<std::size_t>(sentences.size(), 1));
        return sentences;
    }
}

}  // namespace

// Each change goes to its own reshaper; the changes listed at the end of the switch return the
// text unchanged.
std::string reshape(std::string_view text, Change change) {
    switch (change) {
        case Change::shorter: return shortened(text);
        case Change::formal: return restyledLines(text, SentenceStyle::professional);
        case Change::friendly: return restyledLines(text, SentenceStyle::friendly);
        case Change::proofread: return restyledLines(text, SentenceStyle::tidy);
        case Change::list: return bulleted(text);
        case Change::table: return tabulated(text);
        case Change::prose: return inParagraphs(text);
        case Change::summary: return joined(summarySentences(text), " ");
        case Change::keyPoints: {
            std::vector<std::string> points = summarySentences(text);
            for (std::string& point : points) point = "- " + point;
            return joined(points, "\n");
        }
        case Change::longer:
        // Both changes keep the text, trimmed, and add a blank line and a closing paragraph built
        // from variant 0.
        case Change::continuation: return trimmed(text) + "\n\n" + continuationOf(text, 0);
        case Change::none:
        case Change::regenerate:
        case Change::addDetail:
        case Change::translate: break;
    }
    return std::string(text);
}

// The two most frequent words of 5 to 24 characters that are neither numbers nor in kCommon fill
// one of three closing templates; fewer than two such words give a closing with no words filled
// in.
std::string continuationOf(std::string_view document, int variant) {
    static constexpr std::array<std::string_view, 40> kCommon = {
        "about", "after", "again", "their", "there", "these", "those", "which", "while", "would", "could", "should",
        "where", "other", "being", "because", "before", "first", "every", "still", "think", "thing", "things", "really",
        "going", "great", "thank", "thanks", "hello", "regards", "dear", "please", "today", "since", "might", "maybe",
        "whether", "through", "around", "without"};
    // The document's most used longer words, in the order they first appear.
    std::unordered_map<std::string, std::pair<int, std::size_t>> counts;
    // Only the first 200000 bytes and 40000 words are scanned.
    const std::vector<Word> words = wordsOf(document.substr(0, std::min<std::size_t>(document.size(), 200000)), 40000);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        if (word.lower.size() < 5 || word.lower.size() > 24 || isNumber(word.lower)) continue;
        if (std::find(kCommon.begin(), kCommon.end(), word.lower) != kCommon.end()) continue;
        // try_emplace inserts only on the first sighting, so the stored index is where the word
        // first appears while the count grows on every sighting.
        auto [entry, isNew] = counts.try_emplace(word.lower, 0, k);
        ++entry->second.first;
    }
    std::vector<std::pair<std::string, std::pair<int, std::size_t>>> ranked(counts.begin(), counts.end());
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // Higher counts come first and ties go to the earlier word: "budget" 4 times from word 10
        // and "schedule" 4 times from word 3 rank "schedule" first.
        return a.second.first != b.second.first ? a.second.first > b.second.first : a.second.second < b.second.second;
    });
    static constexpr std::string_view kTwo[] = {
        "Looking ahead, {a} and {b} will stay at the centre of this. The next step is to turn what we have into a "
        "plan that everyone can follow, and to check back once it is under way.",
        "All of this points in one direction: {a} matters, and {b} deserves the same care. With that in mind, the "
        "steps that follow should be small, clear and agreed by everyone involved.",
        "To sum up, {a} and {b} are where the effort should go next. Keeping both in view will make the rest much "
        "easier, and it gives us a simple way to measure progress."};
    static constexpr std::string_view kNone[] = {
        "To round this off, the next step is to agree on what comes first and who takes it on. A short check-in "
        "once things are moving will keep everyone on the same page.",
        "With all of this in place, what remains is to follow through, one step at a time, and to adjust as we "
        "learn more.",
        "That leaves a clear path forward: settle the open questions, share the plan, and get started."};
    // variant picks the template modulo 3, so 0, 3 and 6 give the same wording.
    const std::size_t pick = static_cast<std::size_t>(variant) % 3;
    if (ranked.size() < 2) return std::string(kNone[pick]);
    std::string text(kTwo[pick]);
    // Only the first match of a key is replaced; each key appears once in every kTwo template.
    const auto put = [&](std::string_view key, const std::string& value) {
        const std::size_t at = text.find(key);
        if (at != std::string::npos) text.replace(at, key.size(), value);
    };
    put("{a}", ranked[0].first);
    put("{b}", ranked[1].first);
    return text;
}

}  // namespace penloom::platform::draftbench::local
