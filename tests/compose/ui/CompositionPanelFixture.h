// The root panel on a composition mode, driven as the host and the user would:
// a real root model whose delegate is the recording host (it keeps the
// context replies for the test to answer later, as a real connection would),
// with helpers for the host calls and the composition views on show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compose/engine/CompositionModel.h"
#include "panel/ServiceStringTable.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/panelo/Application.h"
#include "service/CompositionMode.h"
#include "service/Mode.h"
#include "service/PartnerLLM.h"
#include "service/PenloomAnalytics.h"
#include "tests/panel/RootPanelFixture.h"

namespace penloom::testing {

class CompositionPanelFixture : public RootPanelFixture {
protected:
    CompositionPanelFixture() {
        // Counted texts ("1 word", "12 words") as the service shows them.
        installServiceStringTable();
        platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
        platform::panelo::Application::shared().reset();
    }
    ~CompositionPanelFixture() override {
        driver.reset();
        graph.reset();
        platform::panelo::Application::shared().reset();
        platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
        platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(std::nullopt);
    }

    // The provider's rate limit, as every session start reads it again.
    static void limitRate(CompositionModel& model, bool limited) {
        platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(limited ? std::optional(true)
                                                                                        : std::nullopt);
        model.rateLimitModel->isRateLimited.set(limited);
    }

    // The panel on `mode`, for a host with these editing flags; `prepare`
    // runs on the composition model before the panel is shown.
    void showComposition(CompositionMode mode, bool editable = true, bool wantsInline = true,
                         const std::function<void(CompositionModel&)>& prepare = {}) {
        auto root = makeModel();
        composition = root->compositionModel;
        // As the service controller does, so that what the views report reaches the signal journal.
        composition->analyticsInstance.set(std::make_shared<PenloomAnalytics>(std::nullopt));
        composition->isForEditableContent.set(editable);
        composition->wantsInlineEditing.set(wantsInline);
        if (prepare) prepare(*composition);
        root->requestedMode.set(Mode::compose(std::move(mode)));
        show(root, editable, wantsInline);
    }

    // The flags of the setShouldDetachPopoverOnFocusLost: calls, in order.
    std::vector<bool> detachFlags() const {
        std::vector<bool> flags;
        for (const RecordedCall& call : host->calls()) {
            if (call.selector == platform::penloom_host::kSetShouldDetachPopoverOnFocusLost) flags.push_back(*call.flag);
        }
        return flags;
    }

    // The inclusion policies reported as changed, in order.
    static std::vector<std::string> policyReports() {
        std::vector<std::string> reports;
        for (const auto& signal : platform::signalry::SGSignalAnalytics::recordedSignals()) {
            if (signal.name == "TransparencyUIModified") {
                reports.push_back(signal.payload->at("InclusionPolicy").get<std::string>());
            }
        }
        return reports;
    }

    std::shared_ptr<CompositionModel> composition;
};

}  // namespace penloom::testing
