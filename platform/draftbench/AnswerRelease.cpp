// Checking and releasing an answer's text as it is written.
#include "platform/draftbench/AnswerRelease.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::draftbench {

namespace {

// The least text worth a check; past it, a check waits for a quarter more.
constexpr std::size_t kShortestRelease = 32;

// A byte separates words when it is ASCII and not a letter, digit or backslash; bytes from 0x80 up
// belong to UTF-8 sequences and so to words, and escapes are judged in scan().
bool separatesWords(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && c != '\\' && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z');
}

std::optional<std::string> decoded(std::string_view escaped) {
    std::string quoted;
    quoted.reserve(escaped.size() + 2);
    quoted.append(1, '"').append(escaped).append(1, '"');
    const nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

AnswerRelease::AnswerRelease(const cognigate::StringResponseSanitizer& sanitizer, std::shared_ptr<Generation> generation)
    : sanitizer_(sanitizer), generation_(std::move(generation)) {}

void AnswerRelease::scan(Written& written) const {
    // Scanning resumes at `scanned`, so each byte is looked at once over all calls; the escape
    // state carries over because a piece may end inside an escape.
    for (; written.scanned < written.escaped.size(); ++written.scanned) {
        const char c = written.escaped[written.scanned];
        if (written.hexDigitsLeft > 0) {
            --written.hexDigitsLeft;
        } else if (written.inEscape) {
            written.inEscape = false;
            if (c == 'u') {
                written.hexDigitsLeft = 4;
            } else {
                // Every two-character escape stands for a separator.
                written.wordEnd = written.scanned + 1;
                if (c == 'n') written.lineEnds.push_back(written.scanned + 1);
            }
        } else if (c == '\\') {
            written.inEscape = true;
        } else if (separatesWords(c)) {
            written.wordEnd = written.scanned + 1;
        }
    }
}

void AnswerRelease::add(const std::string& field, std::string_view escapedPiece) {
    Written& written = fields_[field];
    written.escaped.append(escapedPiece);
    if (written.heldToTheEnd) return;
    scan(written);
    const std::size_t end = written.wordEnd;
    // A release needs at least max(32, released/4) new word-complete bytes: at 0 released it needs
    // 32, at 400 released it needs 100, so checks grow apart geometrically.
    if (end <= written.released || end - written.released < std::max(kShortestRelease, written.released / 4)) return;
    // The whole text from the start is decoded and sanitized, not only the new stretch, so a
    // denied phrase that spans an earlier release is still caught.
    const std::optional<std::string> text = decoded(std::string_view(written.escaped).substr(0, end));
    if (!text) {
        written.heldToTheEnd = true;
        return;
    }
    sanitizer_.sanitize(*text);
    // The stretch is pushed in pieces cut after each pending line end; with released 10, end 50
    // and a line end at 20, it pushes [10,20) then [20,50).
    while (written.released < end) {
        std::size_t cut = end;
        if (!written.lineEnds.empty() && written.lineEnds.front() <= end) {
            cut = written.lineEnds.front();
            written.lineEnds.pop_front();
        }
        generation_->push(field, Field{written.escaped.substr(written.released, cut - written.released)});
        written.released = cut;
    }
}

std::optional<std::string> AnswerRelease::rest(const std::string& field, const std::string& value) const {
    const auto found = fields_.find(field);
    if (found == fields_.end()) return std::nullopt;
    const Written& written = found->second;
    // A mismatch with nothing released lets the caller stream the whole value itself; once pieces
    // reached readers, a mismatch cannot be taken back and is an error.
    if (decoded(written.escaped) != value) {
        if (written.released == 0) return std::nullopt;
        throw toolcraft::GenerativeError(toolcraft::GenerativeError::ErrorType::decodingFailure);
    }
    return written.escaped.substr(written.released);
}

}  // namespace penloom::platform::draftbench
