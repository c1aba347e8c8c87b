// Shared set-up of the tool views' tests: a private state directory for the
// feedback and analytics journals, a satisfied network path, available
// models, the scripted text-composition engine, and the environment a view
// gets from the panel (inside the view service or not, with a dismiss action
// that counts its calls).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "panel/EnvironmentValues.h"
#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/linkwatch/LWPathMonitor.h"
#include "platform/oslog/InternalBuild.h"
#include "platform/reportdesk/ReportdeskRecord.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/viewdeck/Environment.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

namespace penloom::testing {

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "review-views-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("XDG_STATE_HOME")) previousState_ = previous;
        ::setenv("XDG_STATE_HOME", directory_.c_str(), 1);
        platform::reportdesk::ReportdeskRecord::clearRecordedEvents();
        platform::oslog::setInternalBuild(false);
        platform::cognigate::CognigateAvailability::reset();
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
        platform::linkwatch::LWPathMonitor::overrideStatus(platform::linkwatch::LWPathStatus::satisfied);
    }

    void TearDown() override {
        // Runs still waiting on a held stream end before the next test.
        for (auto& held : engine->heldRewrites) held.finish();
        for (auto& held : engine->heldReviews) held.finish();
        platform::dispatch::runUntil([] { return false; }, std::chrono::milliseconds(20));
        platform::flagbook::clearTestOverrides();
        platform::linkwatch::LWPathMonitor::overrideStatus(std::nullopt);
        platform::cognigate::CognigateAvailability::reset();
        if (previousState_) {
            ::setenv("XDG_STATE_HOME", previousState_->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
        std::filesystem::remove_all(directory_);
    }

    // What the panel gives a tool view.
    platform::viewdeck::EnvironmentValues panelEnvironment(bool inViewService) const {
        platform::viewdeck::EnvironmentValues environment;
        environment.set<IsInViewServiceKey>(inViewService);
        environment.set<platform::viewdeck::DismissKey>(
            platform::viewdeck::DismissAction([count = dismissals] { ++*count; }));
        return environment;
    }

    std::vector<RecordedCall> callsOf(std::string_view selector) const {
        std::vector<RecordedCall> found;
        for (const auto& call : host->calls()) {
            if (call.selector == selector) found.push_back(call);
        }
        return found;
    }

    static void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(platform::dispatch::runUntil(done)); }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ScriptedRephraserEngine> engine = std::make_shared<ScriptedRephraserEngine>();
    platform::rephraser::RephraserEngineOverride engineOverride{engine};
    std::shared_ptr<int> dismissals = std::make_shared<int>(0);

private:
    std::filesystem::path directory_;
    std::optional<std::string> previousState_;
};

}  // namespace penloom::testing
