// Hands files and photos the user picked to the attachment manager, each
// choice in a task of its own on the main thread, so that a new choice can
// start while earlier ones still load.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose/engine/AttachmentManager.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

// `then` runs once the files have been added.
void startAddingFiles(std::shared_ptr<AttachmentManager> manager, std::vector<std::filesystem::path> urls,
                      std::optional<std::string> slotID, std::function<void()> then = {});
void startAddingPhotos(std::shared_ptr<AttachmentManager> manager,
                       const std::vector<platform::viewdeck::PhotoPickerItem>& items,
                       std::optional<std::string> slotID);

}  // namespace penloom
