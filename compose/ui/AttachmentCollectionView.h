// The attachment strip: the reference files and photos of a composition as
// tiles in a grid of two columns, selectable (several at once), previewed
// with the space key, removed with the delete key. It is as high as its rows
// need and takes the width it is given.
#pragma once

#include <memory>
#include <string>

#include "compose/ui/AttachmentCollectionViewDelegate.h"
#include "platform/panelo/CollectionView.h"

namespace penloom {

class AttachmentCollectionView final : public platform::panelo::CollectionView {
public:
    static constexpr double kRowHeight = 50;
    static constexpr double kSpacing = 6;
    static constexpr double kBottomInset = 3;
    static constexpr double kHorizontalInset = 10;
    static constexpr int kColumns = 2;
    static constexpr std::uint16_t kSpaceKeyCode = 49;
    static const std::string& itemIdentifier();

    // The strip is always made through make(): its items refer back to it.
    static std::shared_ptr<AttachmentCollectionView> make(platform::panelo::Rect frame = {});

    std::weak_ptr<AttachmentCollectionViewDelegate> attachmentCollectionViewDelegate;

    platform::panelo::Size intrinsicContentSize() const override;
    bool keyDown(const platform::panelo::Event& event) override;
    void deleteBackward() override;
    bool resignFirstResponder() override;

    std::string describe() const override;

private:
    explicit AttachmentCollectionView(platform::panelo::Rect frame) : CollectionView(frame) {}
};

}  // namespace penloom
