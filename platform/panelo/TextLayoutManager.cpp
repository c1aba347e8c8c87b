// Layout of the newer text layout system, by the stand-in's text metric.
#include "platform/panelo/TextLayoutManager.h"

#include "platform/panelo/TextLineMetric.h"

namespace penloom::platform::panelo {

TextLayoutManager::TextLayoutManager(std::weak_ptr<const basalis::AttributedString> storage,
                                     std::weak_ptr<const TextContainer> container)
    : storage_(std::move(storage)), container_(std::move(container)) {}

basalis::TextRange TextLayoutManager::documentRange() const {
    const auto storage = storage_.lock();
    // A storage that has gone away reads as an empty range at 0.
    return basalis::TextRange{0, storage ? storage->length() : 0};
}

void TextLayoutManager::ensureLayout(basalis::TextRange) {
    const auto storage = storage_.lock();
    const auto container = container_.lock();
    // Both weak references must still resolve; if either is gone, the bounds reset to an empty
    // rectangle instead of keeping the last layout.
    usageBounds_ = storage && container ? usedRectForText(*storage, *container) : Rect{};
}

}  // namespace penloom::platform::panelo
