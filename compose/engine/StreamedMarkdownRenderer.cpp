// Rendering of a streamed answer: the finished blocks kept, the rest redone.
#include "compose/engine/StreamedMarkdownRenderer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace penloom {
namespace {

namespace basalis = platform::basalis;
using Kind = basalis::PresentationIntent::Kind;

// Texts up to this size are parsed at once; longer ones window by window.
constexpr std::size_t kParseWindow = 16 * 1024;
// The header and delimiter lines that a table's first row follows.
constexpr int kTableHeadLines = 2;

// The starts of the lines of a text, as the parser counts them (a line ends
// at a line feed, a carriage return or both), and which of them are
// complete, that is, followed by a line end.
class Lines {
public:
    explicit Lines(std::string_view text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (text[i] == '\n' || text[i] == '\r') starts_.push_back(i + 1);
        }
    }
    // Lines count from 1.
    bool isComplete(int line) const { return line >= 1 && static_cast<std::size_t>(line) < starts_.size(); }
    std::size_t start(int line) const { return starts_[static_cast<std::size_t>(line - 1)]; }

private:
    std::vector<std::size_t> starts_;
};

bool isTableHeader(const basalis::PresentationIntent& intent) {
    return std::any_of(intent.components.begin(), intent.components.end(),
                       [](const auto& component) { return component.kind == Kind::tableHeaderRow; });
}

// Splits the parse of the unfinished text: what is settled is rendered by
// the finished renderer; from the first block that may still change, the
// rest is rendered by a copy of it (or, at the end, by the finished renderer
// itself), or is left for a later parse. Both render into `target`, which
// holds the finished rendering.
template <class Renderer>
class TailSplitter : public basalis::MarkdownSink {
public:
    enum class Mode { show, advance, finish };

    // `text` starts with the head of a table the finished part ends in when
    // `continuesTable`; that head was rendered already.
    TailSplitter(Renderer& finished, basalis::AttributedString& target, std::string_view text,
                 bool continuesTable, Mode mode)
        : finished_(finished), target_(target), text_(text), lines_(text), mode_(mode),
          skipsTableHead_(continuesTable), finishedShownLength_(target.length()) {}

    void blockStarted(int firstLine, int lastLine) override {
        if (stopped_) return;
        if (startedBlock_ && settlesAt(firstLine)) {
            settle(firstLine);
            tableHead_.reset();
        } else if (startedBlock_ && !lines_.isComplete(firstLine + 1)) {
            stop();
            return;
        }
        // Lines the parser could not place keep this block with the next.
        groupEnd_ = std::max(groupEnd_, lastLine);
        lastBlockPlaced_ = firstLine >= 1 && lastLine >= firstLine;
        startedBlock_ = true;
        firstRow_.reset();
    }

    // A row of a table that is a block of its own: rows before a complete
    // one are settled too, and the rest parses after the table's head.
    void rowStarted(int line) override {
        if (stopped_) return;
        skipsTableHead_ = false;
        if (!firstRow_) firstRow_ = line;
        if (*firstRow_ <= kTableHeadLines || line < *firstRow_ || line <= settledRow_) return;
        if (!settlesRowAt(line)) return;
        settle(line);
        settledRow_ = line;
        tableHead_ = std::pair(lines_.start(*firstRow_ - kTableHeadLines), lines_.start(*firstRow_));
    }

    void text(std::string_view utf8, int inlineIntent, const basalis::PresentationIntent& blockIntent) override {
        if (rest_) {
            rest_->text(target_, utf8, inlineIntent, blockIntent);
            return;
        }
        if (stopped_ || (skipsTableHead_ && isTableHeader(blockIntent))) return;
        if (intents_.empty() || intents_.back() != blockIntent) intents_.push_back(blockIntent);
        grouped_.push_back(Piece{std::string(utf8), inlineIntent, intents_.size() - 1});
    }

    // Renders what is left after the parse.
    void end() {
        if (!stopped_) stop();
    }
    // How much of the text the finished rendering now covers, and, when it
    // ends inside a table, where that table's head lies in the text.
    std::size_t finishedLength() const { return finishedLength_; }
    // How much of the target the finished rendering takes.
    std::size_t finishedShownLength() const { return finishedShownLength_; }
    const std::optional<std::pair<std::size_t, std::size_t>>& tableHead() const { return tableHead_; }

private:
    struct Piece {
        std::string text;
        int inlineIntent;
        std::size_t intent;
    };

    // A block starting on `line` settles the blocks so far when that line
    // and the next are complete (a line can turn the one before into a
    // table's header), the blocks before end above it, and the line is not
    // where a parse of the rest alone would see a byte-order mark.
    bool settlesAt(int line) const { return lastBlockPlaced_ && line > groupEnd_ && settlesRowAt(line); }
    bool settlesRowAt(int line) const {
        return lines_.isComplete(line + 1) && !text_.substr(lines_.start(line)).starts_with("\xEF\xBB\xBF");
    }

    void settle(int line) {
        for (const Piece& piece : grouped_) {
            finished_.text(target_, piece.text, piece.inlineIntent, intents_[piece.intent]);
        }
        grouped_.clear();
        intents_.clear();
        finishedLength_ = lines_.start(line);
        finishedShownLength_ = target_.length();
    }

    // Nothing after this point can be settled in this parse.
    void stop() {
        stopped_ = true;
        if (mode_ == Mode::advance) return;
        if (mode_ == Mode::finish) {
            rest_ = &finished_;
        } else {
            restRenderer_.emplace(finished_);
            rest_ = &*restRenderer_;
        }
        for (const Piece& piece : grouped_) rest_->text(target_, piece.text, piece.inlineIntent, intents_[piece.intent]);
        grouped_.clear();
        intents_.clear();
    }

    Renderer& finished_;
    basalis::AttributedString& target_;
    std::string_view text_;
    Lines lines_;
    Mode mode_;
    bool skipsTableHead_;
    std::size_t finishedShownLength_;
    // What renders the rest once nothing more can be settled.
    std::optional<Renderer> restRenderer_;
    Renderer* rest_ = nullptr;
    std::vector<Piece> grouped_;
    std::vector<basalis::PresentationIntent> intents_;
    std::size_t finishedLength_ = 0;
    std::optional<std::pair<std::size_t, std::size_t>> tableHead_;
    std::optional<int> firstRow_;
    int settledRow_ = 0;
    int groupEnd_ = 0;
    bool lastBlockPlaced_ = false;
    bool startedBlock_ = false;
    bool stopped_ = false;
};

// Every piece of a parse rendered into one text.
template <class Renderer>
class WholeSink : public basalis::MarkdownSink {
public:
    explicit WholeSink(Renderer renderer) : renderer_(std::move(renderer)) {}
    void blockStarted(int, int) override {}
    void rowStarted(int) override {}
    void text(std::string_view utf8, int inlineIntent, const basalis::PresentationIntent& blockIntent) override {
        renderer_.text(rendered_, utf8, inlineIntent, blockIntent);
    }
    basalis::AttributedString take() && { return std::move(rendered_); }

private:
    Renderer renderer_;
    basalis::AttributedString rendered_;
};

}  // namespace

template <class Renderer>
basalis::AttributedString StreamedRendering<Renderer>::renderAtOnce(std::string_view markdown) const {
    WholeSink<Renderer> sink(prototype_);
    basalis::parseMarkdown(markdown, sink);
    return std::move(sink).take();
}

template <class Renderer>
const basalis::AttributedString& StreamedRendering<Renderer>::render(std::string_view markdown) {
    parse(markdown, Mode::show);
    return shown_;
}

template <class Renderer>
basalis::AttributedString StreamedRendering<Renderer>::renderWhole(std::string_view markdown, Renderer renderer) {
    StreamedRendering rendering(std::move(renderer));
    if (markdown.size() <= kParseWindow) return rendering.renderAtOnce(markdown);
    return rendering.finish(markdown);
}

template <class Renderer>
bool StreamedRendering<Renderer>::finishesInOneWindow(std::string_view markdown) const {
    const std::size_t finished = markdown.starts_with(finishedSource_) ? finishedSource_.size() : 0;
    return !rendersWhole_ && markdown.size() - finished <= kParseWindow;
}

template <class Renderer>
basalis::AttributedString StreamedRendering<Renderer>::finish(std::string_view markdown) {
    if (!markdown.starts_with(finishedSource_)) restart();
    std::size_t window = kParseWindow;
    std::size_t end = finishedSource_.size();
    while (markdown.size() - end > window) {
        const std::size_t lineEnd = markdown.find('\n', end + window);
        if (lineEnd == std::string_view::npos) break;
        const std::size_t finishedBefore = finishedSource_.size();
        end = lineEnd + 1;
        parse(markdown.substr(0, end), Mode::advance);
        if (rendersWhole_) return renderAtOnce(markdown);
        // A block longer than the window: the next window is larger, so
        // that the long block is parsed again only a few times.
        window = finishedSource_.size() > finishedBefore ? kParseWindow : 2 * window;
    }
    parse(markdown, Mode::finish);
    return std::move(shown_);
}

template <class Renderer>
void StreamedRendering<Renderer>::parse(std::string_view markdown, Mode mode) {
    if (!markdown.starts_with(finishedSource_)) restart();
    const std::string_view rest = markdown.substr(finishedSource_.size());
    if (rest.find("]:") != std::string_view::npos) rendersWhole_ = true;
    if (rendersWhole_) {
        shown_ = mode == Mode::advance ? basalis::AttributedString() : renderAtOnce(markdown);
        return;
    }

    const std::string text = tablePrefix_ + std::string(rest);
    using Splitter = TailSplitter<Renderer>;
    const auto splitterMode = mode == Mode::show      ? Splitter::Mode::show
                              : mode == Mode::advance ? Splitter::Mode::advance
                                                      : Splitter::Mode::finish;
    // The rest shown last time is rendered anew.
    shown_.truncate(finishedLength_);
    Splitter splitter(finished_, shown_, text, !tablePrefix_.empty(), splitterMode);
    nextIdentity_ = basalis::parseMarkdown(text, splitter, nextIdentity_);
    splitter.end();
    finishedLength_ = splitter.finishedShownLength();
    if (splitter.finishedLength() > tablePrefix_.size()) {
        finishedSource_.append(text, tablePrefix_.size(), splitter.finishedLength() - tablePrefix_.size());
        if (const auto& head = splitter.tableHead()) {
            tablePrefix_ = text.substr(head->first, head->second - head->first);
        } else {
            tablePrefix_.clear();
        }
    }
}

template class StreamedRendering<MarkdownRenderer>;
template class StreamedRendering<platform::rephraser::RPAnswerDigester>;

}  // namespace penloom
