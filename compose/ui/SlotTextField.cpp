// The row's choice of editor, and its file and photo imports.
#include "compose/ui/SlotTextField.h"

#include <utility>

#include "compose/ui/AttachmentImport.h"
#include "compose/ui/AttachmentList.h"
#include "compose/ui/LongAnswerView.h"
#include "compose/ui/PhotoSlotView.h"
#include "compose/ui/SynthesizedAnswerView.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/Views.h"
#include "service/Loggers.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::basalis::localized;

// Keeps the manager's attachments whose slotID equals slotName, in their order. With none, ifThen
// shows nothing.
Node slotAttachments(const CompositionModel& model, const std::string& slotName) {
    std::vector<Attachment> tagged;
    for (const Attachment& attachment : model.attachmentManager->attachments.get()) {
        if (attachment.slotID == slotName) tagged.push_back(attachment);
    }
    const bool hasAny = !tagged.empty();
    return ifThen(hasAny, AttachmentList{std::move(tagged)});
}

Node SlotTextField::body() const {
    const Slot current = slot.get();
    Node editor;
    // The editor follows the slot's dataType. The long-text editor gets the file importer flag and
    // the photo editor gets the photo picker flag, so each can open the importer attached to this
    // row below.
    switch (current.dataType) {
        case SlotDataType::shortText:
            editor = SynthesizedAnswerView{kIconWidth, {}, slot};
            break;
        case SlotDataType::longText:
            editor = LongAnswerView{kIconWidth, {}, slot, presentFileImporter.binding()};
            break;
        case SlotDataType::photo:
            editor = PhotoSlotView{{}, slot, presentPhotoImporter.binding()};
            break;
    }
    Node row = VStack(HorizontalAlignment::center, std::nullopt, {editor});
    // Read here so that a change of any of them presents or dismisses what it drives.
    (void)presentFileImporter.get(), (void)presentPhotoImporter.get(), (void)isAlertPresented.get();

    // The manager and slot name are copied out so the import callbacks do not reach back into the
    // view.
    const std::shared_ptr<AttachmentManager> manager = model->attachmentManager;
    const std::string slotName = current.name;
    std::vector<std::string> contentTypes;
    // Content types are passed as their identifier strings.
    for (const auto& type : CompositionModel::supportedContentTypes()) contentTypes.push_back(type.identifier());
    State<bool> alertShown = isAlertPresented;
    State<std::optional<std::string>> failure = error;
    row.fileImporter(presentFileImporter.binding(), std::move(contentTypes), false,
                     [manager, slotName, alertShown, failure](const FileImporterResult& result) {
                         // On a failed import the error is logged, kept as the alert's message,
                         // and the alert is shown. No files are added.
                         if (result.error) {
                             viewServiceLogger().error("failed to import files: %@", *result.error);
                             failure.set(result.error);
                             alertShown.set(true);
                             return;
                         }
                         // On success the chosen URLs are handed to the manager together with this
                         // slot's name.
                         startAddingFiles(manager, result.urls, slotName);
                     });

    // The picker writes its choice into selectedPhotos, which the onChange below watches.
    row.photosPicker(presentPhotoImporter.binding(), selectedPhotos.binding());
    State<std::vector<PhotoPickerItem>> picked = selectedPhotos;
    row.onChange(selectedPhotos.get(),
                 [manager, slotName, picked](const std::vector<PhotoPickerItem>&,
                                             const std::vector<PhotoPickerItem>& items) {
                     // Clearing the selection below changes it again, to empty. This return
                     // ignores that second change.
                     if (items.empty()) return;
                     startAddingPhotos(manager, items, slotName);
                     // At once, so that a new choice can start while these load.
                     picked.set({});
                 });

    // The alert's message is the stored error, or an empty string while there is none.
    row.alert(localized("Error Importing Attachment"), isAlertPresented.binding(),
              {AlertButton{localized("OK"), ButtonRole::cancel, {}}}, error.get().value_or(""));
    return row;
}

}  // namespace penloom
