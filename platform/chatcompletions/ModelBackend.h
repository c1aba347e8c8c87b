// Puts the model-server backend behind every generative client when
// penloom/model.json asks for it. Without the file the local engines stay.
#pragma once

#include <filesystem>

namespace penloom::platform::chatcompletions {

// Reads `settingsFile` and, when it names a server, installs the backend's
// engines for composition, summaries, rewrites and replies (and proofreading
// when it asks for the model). A bad file is logged (naming the file and the
// field) and the local engines serve.
// True when the backend was installed. Call before the first request.
bool installModelBackend(const std::filesystem::path& settingsFile);

}  // namespace penloom::platform::chatcompletions
