// The applications the stand-in knows and the items made for them.
#include "platform/sysvo/SYOpenWithMenuConstructor.h"

#include <algorithm>

#include "platform/basalis/Error.h"
#include "platform/uniformtype/UTType.h"

namespace penloom::platform::sysvo {

namespace {

// An application: its display name, its launcher URL and the content type it opens.
struct Application {
    std::string name;
    std::string url;
    uniformtype::UTType opens;
};

// The list order decides which matching application gets the default tag.
const std::vector<Application>& applications() {
    static const std::vector<Application> known{
        {"Image Viewer", "file:///usr/share/applications/image-viewer.desktop", uniformtype::UTType::image()},
        {"Document Viewer", "file:///usr/share/applications/document-viewer.desktop", uniformtype::UTType::pdf()},
        {"Text Editor", "file:///usr/share/applications/text-editor.desktop", uniformtype::UTType::text()},
        {"Archive Manager", "file:///usr/share/applications/archive-manager.desktop", uniformtype::UTType::zip()},
    };
    return known;
}

// The description goes under the localized description key. Code 1 means no files and code 2 means
// no application.
basalis::Error openWithError(std::int64_t code, const std::string& description) {
    basalis::PlainDictionary info;
    info[std::string(basalis::kLocalizedDescriptionKey)] = basalis::PlainValue(description);
    return basalis::Error(kSYOpenWithErrorDomain, code, std::move(info));
}

}  // namespace

std::vector<std::shared_ptr<panelo::MenuItem>> SYOpenWithMenuConstructor::constructMenuItems() const {
    // Checked first, so an empty list yields code 1 and never reaches code 2.
    if (URLs.empty()) throw openWithError(1, "There are no files to open.");
    std::vector<std::shared_ptr<panelo::MenuItem>> items;
    for (const Application& application : applications()) {
        // Every file must conform to the application's type. One file that does not conform drops
        // the application, even if it opens all the others.
        const bool opensAll = std::all_of(URLs.begin(), URLs.end(), [&](const std::filesystem::path& file) {
            return uniformtype::UTType::ofFile(file).conforms(application.opens);
        });
        if (!opensAll) continue;
        // The weak reference keeps the item from holding the delegate alive; if the delegate is
        // gone when the item is chosen, the choice is ignored.
        std::weak_ptr<SYOpenWithMenuConstructorDelegate> chooser = delegate;
        auto item = std::make_shared<panelo::MenuItem>(
            application.name, [chooser, url = application.url](const std::shared_ptr<panelo::MenuItem>& sender) {
                if (auto listener = chooser.lock()) listener->openWithMenuDidSelectItem(sender, url);
            });
        // The first application that passes gets tag 0 and each later one gets tag 2; for example,
        // if only the second and third in the list pass, they get 0 and 2.
        item->tag = items.empty() ? kDefaultApplicationTag : kOtherApplicationTag;
        items.push_back(std::move(item));
    }
    // When no application opens every file, this throws code 2 instead of returning an empty menu.
    if (items.empty()) throw openWithError(2, "No application can open these files.");
    return items;
}

}  // namespace penloom::platform::sysvo
