// The preview panel's items and its window's close.
#include "platform/peekpane/PKPreviewPanel.h"

#include <fmt/format.h>

#include "platform/peekpane/PeekpaneLog.h"

namespace penloom::platform::peekpane {

// A function-local static is built on first use. The private constructor makes this the only panel
// there is.
PKPreviewPanel& PKPreviewPanel::sharedPreviewPanel() {
    static PKPreviewPanel panel;
    return panel;
}

void PKPreviewPanel::reloadData() {
    // The list is cleared first, so a panel with no data source shows nothing rather than the
    // previous items.
    shown_.clear();
    std::shared_ptr<PKPreviewPanelDataSource> source = dataSource.lock();
    if (!source) return;
    // The delegate is locked once for the whole loop. Without a delegate, every item gets a zero
    // rectangle.
    std::shared_ptr<PKPreviewPanelDelegate> zoom = delegate.lock();
    const std::size_t count = source->numberOfPreviewItemsInPreviewPanel(*this);
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<PKPreviewItem> item = source->previewItemAtIndex(*this, i);
        // Null items are skipped, so shown_ can be shorter than count and its indices need not
        // match the data source's.
        if (!item) continue;
        shown_.push_back(Shown{item->previewItemTitle(), item->previewItemURL().string(),
                               zoom ? zoom->sourceFrameOnScreenForPreviewItem(*this, *item) : panelo::Rect{}});
    }
}

void PKPreviewPanel::makeKeyAndOrderFront() {
    visible_ = true;
    peekpaneLog().notice("Previewing %zu files", shown_.size());
}

void PKPreviewPanel::close() {
    // Closing a hidden panel does nothing, so the delegate never hears windowWillClose twice for
    // one close.
    if (!visible_) return;
    if (std::shared_ptr<PKPreviewPanelDelegate> listener = delegate.lock()) {
        listener->windowWillClose(PanelNotification{this, "NSWindowWillCloseNotification PKPreviewPanel"});
    }
    // The state is reset only after the delegate is told, so during windowWillClose the panel is
    // still visible with its items.
    visible_ = false;
    shown_.clear();
}

std::string PKPreviewPanel::describe() const {
    std::string out = fmt::format("preview panel ({} items)", shown_.size());
    for (const Shown& item : shown_) out += fmt::format("\n  {} ({})", item.title, item.file);
    return out;
}

}  // namespace penloom::platform::peekpane
