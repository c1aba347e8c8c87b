// Layout of the older text layout system, by the stand-in's text metric.
#include "platform/panelo/LayoutManager.h"

#include "platform/panelo/TextLineMetric.h"

namespace penloom::platform::panelo {

LayoutManager::LayoutManager(std::weak_ptr<const basalis::AttributedString> storage) : storage_(std::move(storage)) {}

void LayoutManager::ensureLayoutForTextContainer(const TextContainer& container) {
    const auto storage = storage_.lock();
    usedRect_ = storage ? usedRectForText(*storage, container) : Rect{};
}

}  // namespace penloom::platform::panelo
