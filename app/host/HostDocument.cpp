// The document penloom-host edits.
#include "app/host/HostDocument.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/basalis/Utf16.h"

namespace penloom::host {

namespace {

using platform::basalis::TextList;

std::u16string romanNumeral(int number) {
    // Builds the numeral greedily, largest value first. 14 takes x and then iv, giving xiv. Zero
    // or a negative number gives an empty string.
    static constexpr std::pair<int, std::u16string_view> kDigits[] = {
        {1000, u"m"}, {900, u"cm"}, {500, u"d"}, {400, u"cd"}, {100, u"c"}, {90, u"xc"}, {50, u"l"},
        {40, u"xl"},  {10, u"x"},   {9, u"ix"},  {5, u"v"},    {4, u"iv"},  {1, u"i"}};
    std::u16string roman;
    for (const auto& [value, digits] : kDigits) {
        for (; number >= value; number -= value) roman += digits;
    }
    return roman;
}

std::u16string alphabetic(int number) {
    std::u16string letters;
    // Counts in base 26 with no zero digit, building from the last letter. 1 is a and 26 is z. For
    // 27, (27 - 1) % 26 = 0 gives a, and then (27 - 1) / 26 = 1 gives another a, so aa. Zero gives
    // an empty string.
    for (; number > 0; number = (number - 1) / 26) letters.insert(letters.begin(), char16_t(u'a' + (number - 1) % 26));
    return letters;
}

// The marker a list's format gives its item `number`: the format's token
// replaced, and a full stop after a bare number or letter.
std::u16string markerOf(const std::string& format, int number) {
    struct Token {
        std::string_view name;
        std::u16string value;
        bool ordered;  // a bare number or letter takes a full stop
    };
    const Token tokens[] = {
        {"{decimal}", platform::basalis::toUtf16(std::to_string(number)), true},
        {"{lower-alpha}", alphabetic(number), true},
        {"{lower-roman}", romanNumeral(number), true},
        {"{circle}", u"\u25E6", false},
        {"{disc}", u"\u2022", false},
        {"{hyphen}", u"-", false},
    };
    // Tokens are tried in table order, and only the first occurrence of the first token found is
    // replaced. A format with no token gets a bullet.
    for (const Token& token : tokens) {
        const std::size_t at = format.find(token.name);
        if (at == std::string::npos) continue;
        // Only a format that is the token alone gains a full stop: {decimal} with 3 gives "3.",
        // but ({decimal}) gives "(3)".
        if (format == token.name) return token.ordered ? token.value + u"." : token.value;
        return platform::basalis::toUtf16(format.substr(0, at)) + token.value +
               platform::basalis::toUtf16(format.substr(at + token.name.size()));
    }
    return u"\u2022";
}

// Whether a line already opens with a list marker written as text.
bool opensWithMarker(std::u16string_view line) {
    for (std::u16string_view bullet : {u"- ", u"* ", u"\u2022 ", u"\u25E6 ", u"\t"}) {
        if (line.starts_with(bullet)) return true;
    }
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9') ++digits;
    // The digits must be followed by . or ) and then a space. "12. x" counts, but "12." alone and
    // "3)x" do not.
    return digits > 0 && digits + 1 < line.size() && (line[digits] == u'.' || line[digits] == u')') &&
           line[digits + 1] == u' ';
}

}  // namespace

using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;

HostDocument::HostDocument(AttributedString text, TextRange selection,
                           std::shared_ptr<PLRejoindaConfiguration> rejoindaConfig)
    : state_{std::move(text), selection}, rejoindaConfig_(std::move(rejoindaConfig)) {}

std::shared_ptr<PLContext> HostDocument::makeContext() const {
    // Each call gets a new random identifier, so two contexts taken from the same unchanged
    // document still differ.
    return std::make_shared<PLContext>(state_.text, state_.selection, Uuid::random(), rejoindaConfig_);
}

void HostDocument::commit(State before) {
    undo_.push_back(std::move(before));
    // A new edit drops the redo steps, since they undo a history that no longer applies.
    redo_.clear();
}

void HostDocument::sessionBegan(const Uuid& session) {
    // The snapshot must be the result, not an original being shown. try_emplace keeps the first
    // snapshot if a session begins twice, and the saved undo depth lets a restore drop the steps
    // made during the session.
    showSessionResult();
    sessionStarts_.try_emplace(session, SessionStart{state_, undo_.size()});
}

bool HostDocument::restoreSessionStart(const Uuid& session) {
    const auto start = sessionStarts_.find(session);
    if (start == sessionStarts_.end()) return false;
    hiddenResult_.reset();
    openEdit_.reset();
    state_ = start->second.state;
    // Undo steps taken during the session are discarded and redo is cleared. Erasing the snapshot
    // makes a second call for the same session answer false.
    if (undo_.size() > start->second.undoCount) undo_.resize(start->second.undoCount);
    redo_.clear();
    sessionStarts_.erase(start);
    return true;
}

void HostDocument::showSessionOriginal(const Uuid& session) {
    const auto start = sessionStarts_.find(session);
    // While an original is already shown, a second call would overwrite the hidden result with
    // that original, so the call is ignored.
    if (start == sessionStarts_.end() || hiddenResult_) return;
    hiddenResult_ = state_;
    state_ = start->second.state;
}

void HostDocument::showSessionResult() {
    if (!hiddenResult_) return;
    state_ = std::move(*hiddenResult_);
    hiddenResult_.reset();
}

bool HostDocument::abandonOpenEdit() {
    if (!openEdit_) return false;
    state_ = std::move(*openEdit_);
    openEdit_.reset();
    return true;
}

bool HostDocument::applyComposition(const PLContext& context, const AttributedString& replacement, TextRange range,
                                    bool finished) {
    showSessionResult();
    // Only the first partial call saves the state from before the stream, so one undo step covers
    // the whole stream.
    if (!openEdit_) openEdit_ = state_;
    // Each call starts again from the context's text, not from the current document, so partial
    // results replace one another rather than pile up. Context text abc, range {1, 1} and
    // replacement XY give aXYc, with selection {1, 2}.
    AttributedString text = context.attributedText();
    text.replaceCharacters(range, replacement);
    state_ = State{std::move(text), TextRange{range.location, replacement.length()}};
    if (!finished) return false;
    commit(std::move(*openEdit_));
    openEdit_.reset();
    return true;
}

void HostDocument::replaceSelection(const AttributedString& replacement) {
    showSessionResult();
    State before = state_;
    state_.text.replaceCharacters(state_.selection, replacement);
    state_.selection = TextRange{state_.selection.location, replacement.length()};
    commit(std::move(before));
}

void HostDocument::mark(const PLTextSuggestionList& suggestions, const Uuid& session) {
    for (const auto& suggestion : suggestions) {
        // Marks are appended with no check, so a suggestion sent twice has two marks, and lookups
        // by identifier find the first.
        marks_.push_back(Mark{suggestion->uuid(), session, suggestion->originalRange(), suggestion->replacement(),
                              PLTextSuggestionState::pending});
    }
}

void HostDocument::unmarkSession(const Uuid& session) {
    std::erase_if(marks_, [&](const Mark& mark) { return mark.session == session; });
}

std::vector<HostDocument::OpenSuggestion> HostDocument::openSuggestions() const {
    std::vector<OpenSuggestion> open;
    const std::u16string& text = state_.text.string();
    for (const Mark& mark : marks_) {
        if (mark.state == PLTextSuggestionState::accepted || mark.state == PLTextSuggestionState::rejected) continue;
        // A mark whose range no longer fits the current text, for example after an undo shortened
        // it, is left out. The original text is read from the current text at the mark's range.
        if (!isValidRange(text, mark.range)) continue;
        open.push_back(OpenSuggestion{mark.suggestion, toUtf8(text.substr(mark.range.location, mark.range.length)),
                                      mark.replacement});
    }
    return open;
}

std::optional<Uuid> HostDocument::sessionOfSuggestion(const Uuid& suggestion) const {
    for (const Mark& mark : marks_) {
        if (mark.suggestion == suggestion) return mark.session;
    }
    return std::nullopt;
}

bool HostDocument::setSuggestionState(const Uuid& suggestion, PLTextSuggestionState state) {
    auto it = std::find_if(marks_.begin(), marks_.end(), [&](const Mark& m) { return m.suggestion == suggestion; });
    if (it == marks_.end()) return false;
    it->state = state;
    // Other states are only recorded; only acceptance edits the text.
    if (state != PLTextSuggestionState::accepted) return true;

    showSessionResult();
    const TextRange range = it->range;
    // An accepted mark whose range no longer fits keeps its new state but changes no text.
    if (!isValidRange(state_.text.string(), range)) return true;
    const std::u16string replacement = toUtf16(it->replacement);
    State before = state_;
    state_.text.replaceCharacters(range, replacement);
    state_.selection = TextRange{range.location, replacement.size()};
    commit(std::move(before));
    // Later marks move with the text; marks the replacement overlapped are gone.
    const auto delta = static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(range.length);
    std::vector<Mark> kept;
    for (Mark& mark : marks_) {
        if (mark.suggestion == suggestion) continue;
        if (mark.range.location >= range.end()) {
            mark.range.location = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(mark.range.location) + delta);
            kept.push_back(mark);
        } else if (mark.range.end() <= range.location) {
            kept.push_back(mark);
        }
    }
    marks_ = std::move(kept);
    return true;
}

bool HostDocument::undo() {
    if (undo_.empty()) return false;
    // The current state goes onto the other stack so that redo can return to it. With an empty
    // stack the call answers false and changes nothing.
    redo_.push_back(std::move(state_));
    state_ = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool HostDocument::redo() {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(state_));
    state_ = std::move(redo_.back());
    redo_.pop_back();
    return true;
}

std::string HostDocument::shownText() const {
    const platform::basalis::AttributedString& text = state_.text;
    const std::u16string& units = text.string();
    // Per depth, the list being numbered and its next item's number; an
    // item of another list at a depth starts that list's numbering.
    struct Level {
        TextList list;
        int next;
    };
    std::vector<Level> levels;
    std::u16string shown;
    shown.reserve(units.size());
    // Lines are split on newline. The <= bound lets text that ends in a newline yield a final
    // empty line, and the break stops the loop after the last line.
    for (std::size_t start = 0; start <= units.size();) {
        std::size_t end = units.find(u'\n', start);
        if (end == std::u16string::npos) end = units.size();
        const std::u16string_view line(units.data() + start, end - start);
        const std::optional<platform::basalis::ParagraphStyle>* style =
            line.empty() ? nullptr : &text.attributesAt(start).paragraphStyle;
        if (style && *style && !(*style)->textLists.empty()) {
            const std::vector<TextList>& lists = (*style)->textLists;
            std::size_t kept = 0;
            while (kept < levels.size() && kept < lists.size() && levels[kept].list == lists[kept]) ++kept;
            levels.resize(kept);
            while (levels.size() < lists.size()) levels.push_back({lists[levels.size()], lists[levels.size()].startingItemNumber});
            const std::u16string marker = markerOf(lists.back().markerFormat, levels.back().next++);
            if (!line.starts_with(marker) && !opensWithMarker(line)) {
                // Indents three spaces for each depth below the first, then adds the innermost
                // list's marker. With format {decimal} and start 1, lines a and b in one list show
                // as "1. a" and "2. b". The number advances even when the line already has a
                // marker and none is added.
                shown.append(3 * (lists.size() - 1), u' ');
                shown += marker + u" ";
            }
        }
        shown += line;
        if (end == units.size()) break;
        shown += u'\n';
        start = end + 1;
    }
    return platform::basalis::toUtf8(shown);
}

}  // namespace penloom::host
