// The grid of the attachment strip: two tiles a row. It calls itself a single
// line to the toolkit, which keeps the strip from scrolling sideways.
#pragma once

#include "platform/panelo/CollectionView.h"

namespace penloom {

class AttachmentGridLayout final : public platform::panelo::CollectionViewCompositionalLayout {
public:
    using CollectionViewCompositionalLayout::CollectionViewCompositionalLayout;
    bool isSingleColumnOrRow() const override { return true; }
};

}  // namespace penloom
