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
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/panelo/Application.h"
#include "service/CompositionMode.h"
#include "service/Mode.h"
#include "service/PartnerLLM.h"
#include "tests/panel/RootPanelFixture.h"

namespace penloom::testing {

class CompositionPanelFixture : public RootPanelFixture {
protected:
    CompositionPanelFixture() {
        platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
        platform::panelo::Application::shared().reset();
    }
    ~CompositionPanelFixture() override {
        driver.reset();
        graph.reset();
        platform::panelo::Application::shared().reset();
        platform::aidwell::AidwellSettingsUserDefaults::setEnabled(true);
    }

    // The panel on `mode`, for a host with these editing flags; `prepare`
    // runs on the composition model before the panel is shown.
    void showComposition(CompositionMode mode, bool editable = true, bool wantsInline = true,
                         const std::function<void(CompositionModel&)>& prepare = {}) {
        auto root = makeModel();
        composition = root->compositionModel;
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
    bool sessionRequested() const { return callsTo(platform::penloom_host::kWillBeginPenloomSession) > 0; }

    std::shared_ptr<CompositionModel> composition;
};

}  // namespace penloom::testing
