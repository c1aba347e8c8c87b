// Renders a Markdown answer that arrives a piece at a time, giving after each
// piece exactly what rendering the whole text so far gives, in time that
// follows the new text rather than the whole: the blocks of the document
// (and the rows of a table) that can no longer change as text is appended
// are rendered once and kept, and only the text after them is parsed and
// rendered again. Parsing a long text in windows this way also keeps the
// parser's tree, which takes many times the size of its text, small.
// What renders the pieces is the Markdown renderer, or the digester that
// gives an answer the host document's styles: anything copyable that
// appends a parsed piece to a text, a copy going on from where it stands.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "compose/engine/MarkdownRenderer.h"
#include "platform/basalis/AttributedString.h"
#include "platform/rephraser/RPAnswerDigester.h"

namespace penloom {

template <class Renderer>
class StreamedRendering {
public:
    template <std::default_initializable R = Renderer>
    StreamedRendering() : StreamedRendering(R()) {}
    // Renders with copies of `renderer`, as it stands.
    explicit StreamedRendering(Renderer renderer) : prototype_(renderer), finished_(std::move(renderer)) {}

    // `markdown` is the whole text so far. A text that does not go on from
    // the finished part of the one before starts the rendering over. The
    // rendering is kept until the next call: only its unfinished end is
    // replaced, so that an update costs what changed rather than the whole.
    const platform::basalis::AttributedString& render(std::string_view markdown);

    // The whole of `markdown`, going on from what was rendered so far when it
    // goes on from that text, a window at a time when it is long. The
    // renderer is spent.
    platform::basalis::AttributedString finish(std::string_view markdown);

    // Whether finish(markdown) has at most one window of text left to
    // parse after what was rendered so far.
    bool finishesInOneWindow(std::string_view markdown) const;

    // The whole of a text, a long one window by window.
    static platform::basalis::AttributedString renderWhole(std::string_view markdown, Renderer renderer);
    template <std::default_initializable R = Renderer>
    static platform::basalis::AttributedString renderWhole(std::string_view markdown) {
        return renderWhole(markdown, R());
    }

private:
    enum class Mode { show, advance, finish };
    // Leaves the rendering in `shown_`: the finished part, and in the show
    // and finish modes the rest after it.
    void parse(std::string_view markdown, Mode mode);
    // Forgets what was rendered.
    void restart() { *this = StreamedRendering(prototype_); }
    platform::basalis::AttributedString renderAtOnce(std::string_view markdown) const;

    Renderer prototype_;
    // Renders the finished blocks into `shown_`.
    Renderer finished_;
    platform::basalis::AttributedString shown_;
    // How much of `shown_` the finished blocks take.
    std::size_t finishedLength_ = 0;
    // The source of what is finished; the text after it is parsed anew each time.
    std::string finishedSource_;
    // When the finished part ends inside a table: its header and delimiter
    // lines, put before the rest so that the rest parses as rows of it.
    std::string tablePrefix_;
    int nextIdentity_ = 1;
    // A link reference definition can change a link anywhere in the text,
    // so from then on every text is rendered whole.
    bool rendersWhole_ = false;
};

using StreamedMarkdownRenderer = StreamedRendering<MarkdownRenderer>;
// An answer in the host document's styles.
using StreamedAnswerDigest = StreamedRendering<platform::rephraser::RPAnswerDigester>;

}  // namespace penloom
