// The workspace stand-in's record of opened addresses.
#include "platform/panelo/Workspace.h"

#include "platform/uniformtype/UTType.h"

namespace penloom::platform::panelo {

Workspace& Workspace::shared() {
    // Made on first use and shared by every caller.
    static Workspace workspace;
    return workspace;
}

bool Workspace::openURL(const std::string& url) {
    // A refused address is not recorded.
    if (!opensURLs_) return false;
    openedURLs_.push_back(url);
    return true;
}

std::string Workspace::iconForFile(const std::string& path) const {
    return "icon of " + uniformtype::UTType::ofFile(path).identifier();
}

void Workspace::reset() {
    // Also undoes setOpensURLs(false).
    openedURLs_.clear();
    opensURLs_ = true;
}

}  // namespace penloom::platform::panelo
