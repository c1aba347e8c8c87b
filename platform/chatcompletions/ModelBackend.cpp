// Choosing between the local engines and the model server.
#include "platform/chatcompletions/ModelBackend.h"

#include <memory>

#include "platform/chatcompletions/ChatGenerativeEngine.h"
#include "platform/chatcompletions/ChatRejoindaEngine.h"
#include "platform/chatcompletions/ChatRephraserEngine.h"
#include "platform/chatcompletions/ChatSummarizationEngine.h"
#include "platform/chatcompletions/ModelServerLogger.h"
#include "platform/chatcompletions/ModelSettings.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/draftbench/SummarizationClient.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"

namespace penloom::platform::chatcompletions {

// Settings are loaded before any setEngine call, so a bad file installs nothing. Only
// ModelSettingsError is caught and logged; other exceptions propagate to the caller.
bool installModelBackend(const std::filesystem::path& settingsFile) {
    std::optional<ModelSettings> settings;
    try {
        settings = loadModelSettings(settingsFile);
    } catch (const ModelSettingsError& error) {
        modelServerLogger().error("Using the local models: %{public}s", std::string(error.what()));
        return false;
    }
    // No settings without an error means no server is configured: the local engines stay,
    // silently.
    if (!settings) return false;
    // The four engines are installed in turn, each built from the same settings.
    draftbench::DraftbenchSession::setEngine(std::make_shared<ChatGenerativeEngine>(*settings));
    draftbench::SummarizationClient::setEngine(std::make_shared<ChatSummarizationEngine>(*settings));
    rephraser::RephraserClient::setEngine(
        std::make_shared<ChatRephraserEngine>(*settings, std::make_shared<rephraser::LocalRephraserEngine>()));
    rephraser::RejoindaEngine::setCurrent(std::make_shared<ChatRejoindaEngine>(*settings));
    // Only the endpoint's origin is logged, not the full endpoint; the model, the origin and the
    // proofreading mode are marked public.
    modelServerLogger().notice("Generative tools use the model %{public}s at %{public}s; proofreading is %{public}s",
                               settings->model, endpointOrigin(settings->endpoint),
                               std::string(settings->proofreading == Proofreading::model ? "the model's" : "local"));
    return true;
}

}  // namespace penloom::platform::chatcompletions
