// Opens files in their default application, or in the one given. The
// stand-in has no applications: it keeps, in order, what it was asked to
// open and with which application, for tests to read, and logs how many
// files it opens in which application.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::peekpane {

class PKSeamlessOpener {
public:
    struct Opened {
        std::filesystem::path file;
        std::optional<std::string> application;  // none: the default one
        bool operator==(const Opened&) const = default;
    };

    std::optional<std::string> applicationURL;

    void openItems(const std::vector<std::filesystem::path>& files) const;

    static const std::vector<Opened>& openedItems();
    static void forgetOpenedItems();
};

}  // namespace penloom::platform::peekpane
