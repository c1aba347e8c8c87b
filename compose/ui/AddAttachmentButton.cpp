// The menu, the open panel, the photo picker and the import alert.
#include "compose/ui/AddAttachmentButton.h"

#include "compose/ui/AttachmentImport.h"
#include "panel/ViewModifiers.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/Views.h"
#include "service/Loggers.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::basalis::localized;

// The State handles and the manager pointer are copied into locals, so each closure below captures
// them by value.
Node AddAttachmentButton::body() const {
    const std::shared_ptr<AttachmentManager> manager = model->attachmentManager;
    const State<bool> fileFlag = presentFileImporter;
    const State<bool> photoFlag = presentPhotoImporter;
    const State<bool> adding = isAddingFiles;
    const State<bool> alertShown = presentErrorAlert;
    // Read here so that a change of any of them presents or dismisses what it drives.
    (void)fileFlag.get(), (void)adding.get(), (void)photoFlag.get(), (void)alertShown.get();

    Node icon = Image::systemName("plus.circle");
    icon.font(Font::system(14, FontWeight::light)).frame(30, 20, Alignment::center());
    Node photo = Button(Label(Text::localized("Photo"), Image::systemName("photo")), [photoFlag] { photoFlag.set(true); });
    Node document = Button(Label(Text::localized("Document"), Image::systemName("paperclip")),
                           [fileFlag] { fileFlag.set(true); });
    Node menu = Menu(icon, {Section(localized("Add a Reference"), {photo, document})});

    // The open panel shows while files are wanted and none are being added.
    Binding<bool> openPanel(
        [fileFlag, adding] { return fileFlag.get() && !adding.get(); },
        [fileFlag](bool shown) {
            if (!shown) fileFlag.set(false);
        });
    std::vector<std::string> contentTypes;
    // The panel offers the types by identifier, in the order supportedContentTypes lists them.
    for (const auto& type : CompositionModel::supportedContentTypes()) contentTypes.push_back(type.identifier());
    menu.fileImporter(openPanel, std::move(contentTypes), true,
                        [manager, fileFlag, adding, alertShown](const FileImporterResult& result) {
                            // On an import error the alert is shown and nothing is added.
                            if (result.error) {
                                viewServiceLogger().error("failed to import files: %@", *result.error);
                                alertShown.set(true);
                                return;
                            }
                            // The flag stays set until the files are in, so that
                            // "Document" opens no second panel meanwhile.
                            fileFlag.set(true);
                            adding.set(true);
                            // Completion clears both flags, which lets Document open the panel
                            // again.
                            startAddingFiles(manager, result.urls, std::nullopt, [fileFlag, adding] {
                                adding.set(false);
                                fileFlag.set(false);
                            });
                        });

    menu.photosPicker(presentPhotoImporter.binding(), selectedPhotos.binding());
    const State<std::vector<PhotoPickerItem>> picked = selectedPhotos;
    // Each non-empty pick starts adding and then empties the selection. That emptying fires this
    // handler again, but it returns early on the empty list, so each pick is added once and the
    // same photos can be picked again.
    menu.onChange(selectedPhotos.get(), [manager, picked](const std::vector<PhotoPickerItem>&,
                                                            const std::vector<PhotoPickerItem>& items) {
        if (items.empty()) return;
        startAddingPhotos(manager, items, std::nullopt);
        picked.set({});
    });
    // The alert's only button is a cancel-role OK with no action of its own; pressing it just
    // dismisses the alert.
    menu.alert(localized("Error Importing Attachment"), presentErrorAlert.binding(),
                 {AlertButton{localized("OK"), ButtonRole::cancel, {}}});
    // The hover effect and the help text apply to the whole menu.
    Node button = menu.modifier(HoveredViewModifier(7));
    button.help(localized("Add reference"));
    return button;
}

}  // namespace penloom
