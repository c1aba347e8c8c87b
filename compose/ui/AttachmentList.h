// An attachment strip showing exactly the attachments its owner gives (the
// slot rows give those of one slot); a removal in the strip removes the
// record from the composition's attachment manager.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "compose/engine/Attachment.h"
#include "compose/engine/CompositionModel.h"
#include "compose/ui/AttachmentCollectionView.h"
#include "compose/ui/AttachmentCollectionViewCoordinator.h"
#include "compose/ui/AttachmentCollectionViewCoordinatorDelegate.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

struct AttachmentList {
    class Coordinator final : public AttachmentCollectionViewCoordinatorDelegate,
                              public std::enable_shared_from_this<Coordinator> {
    public:
        // Made through AttachmentList::makeCoordinator(), which connects the strip's coordinator.
        std::shared_ptr<CompositionModel> model;
        const std::shared_ptr<AttachmentCollectionViewCoordinator> attachmentCoordinator =
            std::make_shared<AttachmentCollectionViewCoordinator>();

        void removeAttachment(const Attachment& attachment) override;
    };

    using PlatformView = AttachmentCollectionView;
    using Context = platform::viewdeck::RepresentableContext<Coordinator>;

    std::vector<Attachment> attachments{};

    std::shared_ptr<PlatformView> makeView(Context& context) const;
    void updateView(PlatformView& view, Context& context) const;
    std::shared_ptr<Coordinator> makeCoordinator() const;
    // As the toolkit sizes a view by its intrinsic size: the width offered,
    // the height of the strip's rows.
    std::optional<platform::viewdeck::Size> sizeThatFits(platform::viewdeck::ProposedSize proposal, PlatformView& view,
                                                         Context& context) const;
};

}  // namespace penloom
