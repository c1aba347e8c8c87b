// The shared file preview panel: it asks its data source for the items to
// show and its delegate where on screen each item's zoom starts, and tells
// the delegate when its window closes. The stand-in shows the items as lines
// of text (the titles and files it was given). Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/panelo/Geometry.h"
#include "platform/peekpane/PKPreviewItem.h"

namespace penloom::platform::peekpane {

class PKPreviewPanel;

class PKPreviewPanelDataSource {
public:
    virtual ~PKPreviewPanelDataSource() = default;
    virtual std::size_t numberOfPreviewItemsInPreviewPanel(PKPreviewPanel& panel) = 0;
    virtual std::shared_ptr<PKPreviewItem> previewItemAtIndex(PKPreviewPanel& panel, std::size_t index) = 0;
};

// What the panel's window tells its delegate as it closes.
struct PanelNotification {
    const void* object = nullptr;
    std::string description;
};

class PKPreviewPanelDelegate {
public:
    virtual ~PKPreviewPanelDelegate() = default;
    // The screen rectangle the item's zoom starts from; zero for none.
    virtual panelo::Rect sourceFrameOnScreenForPreviewItem(PKPreviewPanel& panel, const PKPreviewItem& item) = 0;
    virtual void windowWillClose(const PanelNotification& notification) = 0;
};

class PKPreviewPanel {
public:
    static PKPreviewPanel& sharedPreviewPanel();

    std::weak_ptr<PKPreviewPanelDelegate> delegate;
    std::weak_ptr<PKPreviewPanelDataSource> dataSource;

    // Asks the data source for the items again.
    void reloadData();
    void makeKeyAndOrderFront();
    // The user closes the panel: the delegate hears it first.
    void close();

    bool isVisible() const { return visible_; }
    struct Shown {
        std::string title;
        std::string file;
        panelo::Rect sourceFrame;
    };
    const std::vector<Shown>& shownItems() const { return shown_; }
    // One line per item shown, for the host.
    std::string describe() const;

private:
    PKPreviewPanel() = default;
    bool visible_ = false;
    std::vector<Shown> shown_;
};

}  // namespace penloom::platform::peekpane
