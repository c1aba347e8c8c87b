// A fixture for the feedback strip's tests: a private state directory for the
// feedback journal, a fresh feedback service record, the built-in provider
// and a log capture. The program runs as an internal build, so the
// FeedbackFCSBehavior flag chooses between the report button and the thumbs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/aidwell/AidwellSettingsProvider.h"
#include "platform/allylink/AllylinkProvider.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/InternalBuild.h"
#include "platform/oslog/LogCapture.h"
#include "platform/reportdesk/ReportdeskRecord.h"
#include "platform/viewdeck/Animation.h"

namespace penloom {

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::oslog::setInternalBuild(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "feedback-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("XDG_STATE_HOME")) previousState_ = previous;
        ::setenv("XDG_STATE_HOME", (directory_ / "state").c_str(), 1);
        platform::reportdesk::ReportdeskRecord::clearRecordedEvents();
        platform::allylink::AllylinkProvider::reset();
        platform::aidwell::AidwellSettingsProvider::shared().setLLM(
            std::string(platform::aidwell::AidwellSettingsProvider::kDefaultProviderRawValue));
        platform::viewdeck::clearRecordedAnimations();
    }

    void TearDown() override {
        // Work a test left queued (presented marks of strips it built) ends here.
        platform::dispatch::runUntilIdle();
        platform::reportdesk::ReportdeskRecord::setPresentedFailure(std::nullopt);
        platform::reportdesk::ReportdeskRecord::setEvaluationFailure(std::nullopt);
        if (previousState_) ::setenv("XDG_STATE_HOME", previousState_->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
        std::filesystem::remove_all(directory_);
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = directory_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path directory() const { return directory_; }

    // The level of the first line in the "Feedback" category with this
    // message (privacy applied), if there is one.
    std::optional<platform::oslog::LogLevel> feedbackLog(const std::string& message) const {
        for (const platform::oslog::LogEntry& entry : logs_.entries()) {
            if (entry.category == "Feedback" && entry.message == message) return entry.level;
        }
        return std::nullopt;
    }

    platform::oslog::LogCapture logs_;

private:
    std::filesystem::path directory_;
    std::optional<std::string> previousState_;
};

}  // namespace penloom
