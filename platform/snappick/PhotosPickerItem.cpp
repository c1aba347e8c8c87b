// The temporary copy a picked asset is handed over as.
#include "platform/snappick/PhotosPickerItem.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace penloom::platform::snappick {

namespace fs = std::filesystem;

// mkdtemp replaces the XXXXXX in place and creates the directory readable by its owner only; on
// failure it returns null and sets errno.
PhotosPickerItem::HandOver::HandOver(const fs::path& asset) : name_(asset.filename()) {
    std::string pattern = (fs::temp_directory_path() / "snappick-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw fs::filesystem_error("cannot make a directory for the picked item", pattern,
                                   std::error_code(errno, std::generic_category()));
    }
    directory_ = pattern;
    std::error_code error;
    // The copy keeps the asset's file name, and so its extension, inside the new directory.
    fs::copy_file(asset, file(), error);
    if (error) {
        std::error_code ignored;
        // A constructor that throws never runs the destructor, so the new directory is removed
        // here.
        fs::remove_all(directory_, ignored);
        throw fs::filesystem_error("cannot hand over the picked item", asset, error);
    }
}

// Removes the copy and anything left beside it. Errors are ignored, so destruction never throws.
PhotosPickerItem::HandOver::~HandOver() {
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

}  // namespace penloom::platform::snappick
