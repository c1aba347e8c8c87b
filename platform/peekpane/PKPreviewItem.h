// An item the file preview panel shows: a file and its title.
#pragma once

#include <filesystem>
#include <string>

namespace penloom::platform::peekpane {

class PKPreviewItem {
public:
    virtual ~PKPreviewItem() = default;
    virtual std::filesystem::path previewItemURL() const = 0;
    virtual std::string previewItemTitle() const = 0;
};

}  // namespace penloom::platform::peekpane
