// The streamed-text manager's queue and animation cycle.
#include "panel/CommonUIManager.h"

#include <string_view>

#include "panel/CharacterPrefix.h"
#include "service/Loggers.h"

namespace penloom {

using platform::basalis::AttributedString;
using platform::basalis::TextRange;

// Appends each string in turn onto an empty one, so an empty vector gives an empty attributed
// string.
AttributedString joinAttributedStrings(const std::vector<AttributedString>& strings) {
    AttributedString joined;
    for (const AttributedString& string : strings) joined.append(string);
    return joined;
}

CommonUIManager::CommonUIManager() {
    // The subscription runs on every set, even one that repeats the value. Setting true again
    // allows another placeholder after one has been used, and setting false forbids a new one.
    listeningToModel.onEverySet([this](const bool&, const bool& listening) { canRenderTextPlaceholder_ = listening; });
}

// The set runs the subscription, which clears the placeholder flag as well. Dropping the previous
// text means the next text is compared with nothing and queued whole.
void CommonUIManager::reset() {
    listeningToModel.set(false);
    canRenderTextPlaceholder_ = false;
    currentlyRendersTextPlaceholder_ = false;
    isAnimatingTextView_ = false;
    queue_.clear();
    previousText_.reset();
}

void CommonUIManager::takeNewPart(const AttributedString& text) {
    const std::u16string& current = text.string();
    const std::u16string_view old =
        previousText_ ? std::u16string_view(previousText_->string()) : std::u16string_view();
    // A text that is the same, shorter or changed before its end is left out,
    // and the next one is again compared with the last accepted text.
    if (current.size() <= old.size() || !startsWithCharacters(current, old)) return;
    // The queued part is the tail past the old length. For example, old "Hel" and new "Hello"
    // queue the range starting at 3 with length 2, that is "lo". With no previous text, old is
    // empty and the whole text is queued.
    queue_.push_back(text.attributedSubstring(TextRange{old.size(), current.size() - old.size()}));
    previousText_ = text;
}

void CommonUIManager::updateDisplayText(const std::optional<AttributedString>& text) {
    const std::shared_ptr<platform::panelo::TextView> textView = ponderableTextView.get().lock();
    // Without a text view the incoming text is dropped before takeNewPart, so previousText_ stays
    // as it was.
    if (!textView) {
        defaultLogger().error("ponderableTextView is nil");
        return;
    }
    if (text) takeNewPart(*text);
    // While an animation runs, the new part only waits in the queue. animationDidFinish or the
    // placeholder completion drains it later.
    if (isAnimatingTextView_) return;

    const std::weak_ptr<CommonUIManager> weakSelf = weak_from_this();
    if (!queue_.empty()) {
        // Everything queued, including parts that arrived during the last animation, goes out as
        // one joined insertion.
        const AttributedString joined = joinAttributedStrings(queue_);
        queue_.clear();
        isAnimatingTextView_ = true;
        auto finished = [weakSelf] {
            if (auto self = weakSelf.lock()) self->animationDidFinish();
        };
        // Only the first text after a placeholder replaces it; later texts are inserted.
        if (currentlyRendersTextPlaceholder_) {
            currentlyRendersTextPlaceholder_ = false;
            textView->replaceTextPlaceholder(joined, true, std::move(finished));
        } else {
            textView->insertAttributedText(joined, 1, std::move(finished));
        }
        return;
    }

    const platform::panelo::Size size = textView->frame().size;
    // A placeholder needs the model still producing, the flag re-armed by a set or a finished
    // animation, and a text view with a non-zero size.
    if (listeningToModel.get() && canRenderTextPlaceholder_ && size.width != 0 && size.height != 0) {
        isAnimatingTextView_ = true;
        canRenderTextPlaceholder_ = false;
        textView->insertTextPlaceholder(true, [weakSelf] {
            auto self = weakSelf.lock();
            if (!self) return;
            // Text that arrived while the placeholder animated is drawn at once and replaces it.
            self->currentlyRendersTextPlaceholder_ = true;
            self->isAnimatingTextView_ = false;
            if (!self->queue_.empty()) self->updateDisplayText(std::nullopt);
        });
    }
}

void CommonUIManager::animationDidFinish() {
    isAnimatingTextView_ = false;
    // Re-reads listeningToModel, so a placeholder may follow the insertion while the model is
    // still producing. The call below then either drains the queue or shows that placeholder.
    canRenderTextPlaceholder_ = listeningToModel.get();
    if (!queue_.empty() || listeningToModel.get()) updateDisplayText(std::nullopt);
}

}  // namespace penloom
