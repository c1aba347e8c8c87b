// The record of opened files.
#include "platform/peekpane/PKSeamlessOpener.h"

#include "platform/peekpane/PeekpaneLog.h"

namespace penloom::platform::peekpane {

namespace {

// One function-local vector is shared by every opener instance. That is why openItems can be
// const.
std::vector<PKSeamlessOpener::Opened>& opened() {
    static std::vector<PKSeamlessOpener::Opened> items;
    return items;
}

}  // namespace

void PKSeamlessOpener::openItems(const std::vector<std::filesystem::path>& files) const {
    // Each file is stored with the opener's current applicationURL; an empty optional means the
    // default application. Only the count and the application go to the log.
    for (const auto& file : files) opened().push_back(Opened{file, applicationURL});
    peekpaneLog().notice("Opening %zu files in %{public}s", files.size(),
                         applicationURL ? applicationURL->c_str() : "their default applications");
}

const std::vector<PKSeamlessOpener::Opened>& PKSeamlessOpener::openedItems() { return opened(); }

void PKSeamlessOpener::forgetOpenedItems() { opened().clear(); }

}  // namespace penloom::platform::peekpane
