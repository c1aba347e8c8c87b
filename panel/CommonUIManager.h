// The streamed-text manager: turns a model's stream of whole-text updates into
// animated insertions in one read-only text view. It keeps the last text it
// took a new part from, queues the parts that are new, and feeds the queue to
// the text view one animation at a time; while the model is still producing
// and nothing is queued, it shows the text view's placeholder, which the next
// text replaces. One manager serves the whole process (the service controller
// puts it into the panel's environment). Make it with std::make_shared: the
// animation completions hold it weakly. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/changewatch/Observed.h"
#include "platform/panelo/TextView.h"

namespace penloom {

class CommonUIManager : public std::enable_shared_from_this<CommonUIManager> {
public:
    using AttributedString = platform::basalis::AttributedString;

    CommonUIManager();

    // The text view that receives the animated text, held weakly; the
    // rich-text view registers the one it makes.
    platform::changewatch::Observed<std::weak_ptr<platform::panelo::TextView>> ponderableTextView{};
    // Whether the model is still producing text. Every set, changed or not,
    // also decides whether a new placeholder may be shown.
    platform::changewatch::Observed<bool> listeningToModel{false};

    // Back to the initial state, keeping the text view. Makes no call on it.
    void reset();
    // `text` is the model's whole current text, prepared for display, or none
    // when there is nothing new and the manager should only move on.
    void updateDisplayText(const std::optional<AttributedString>& text);
    // Called when an animated insertion or replacement has finished.
    void animationDidFinish();

    bool canRenderTextPlaceholder() const { return canRenderTextPlaceholder_; }
    bool currentlyRendersTextPlaceholder() const { return currentlyRendersTextPlaceholder_; }
    bool isAnimatingTextView() const { return isAnimatingTextView_; }
    const std::vector<AttributedString>& queueOfTextChunksToAnimate() const { return queue_; }
    // The last whole text a new part was taken from.
    const std::optional<AttributedString>& previousDisplayTextFromModel() const { return previousText_; }

private:
    // Queues the part of `text` that extends the last accepted text, if any.
    void takeNewPart(const AttributedString& text);

    bool canRenderTextPlaceholder_ = false;
    bool currentlyRendersTextPlaceholder_ = false;
    bool isAnimatingTextView_ = false;
    std::vector<AttributedString> queue_;
    std::optional<AttributedString> previousText_;
};

// One new attributed string made of `strings` appended in order.
platform::basalis::AttributedString joinAttributedStrings(
    const std::vector<platform::basalis::AttributedString>& strings);

}  // namespace penloom
