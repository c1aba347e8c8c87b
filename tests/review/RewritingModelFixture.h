// The rewriting model's test bed: a recording host, the scripted
// text-composition engine, a manual clock and a recording analytics reporter,
// with helpers that start runs and drive the main loop until they settle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/Task.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "review/RewritingModel.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "tests/review/RecordingAnalytics.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_rephraser/ScriptedRephraserEngine.h"

namespace penloom::testing {

class RewritingModelTest : public ::testing::Test {
protected:
    using AttributedString = platform::basalis::AttributedString;
    using TextRange = platform::basalis::TextRange;
    using PLContext = platform::penloom_host::PLContext;
    using PartialRewrite = platform::rephraser::PartialRewrite;

    void SetUp() override {
        platform::cognigate::CognigateAvailability::reset();
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
        model = std::make_shared<RewritingModel>(Mode::rewrite(RewriteType::magic), host);
        model->analyticsInstance.set(analytics);
    }

    void TearDown() override {
        // A run still waiting on a held stream ends before the next test.
        waitFor([&] {
            for (auto& held : engine->heldRewrites) held.finish();
            return runFinished();
        });
        platform::cognigate::CognigateAvailability::reset();
    }

    static std::shared_ptr<PLContext> context(const std::string& text, TextRange range) {
        return std::make_shared<PLContext>(AttributedString(text), range);
    }

    static PartialRewrite partial(const std::string& text, TextRange range,
                                  platform::basalis::PlainDictionary options = {}) {
        return PartialRewrite{AttributedString(text), range, std::move(options)};
    }

    // Scripts the engine's next answers.
    void widensTo(TextRange range) {
        ScriptedRephraserEngine::RangeAnswer answer;
        answer.range = range;
        engine->scriptActualRange(std::move(answer));
    }
    void rangeFails(std::exception_ptr error) {
        ScriptedRephraserEngine::RangeAnswer answer;
        answer.failure = std::move(error);
        engine->scriptActualRange(std::move(answer));
    }
    void rewritesTo(std::vector<PartialRewrite> partials, std::exception_ptr failure = nullptr, bool hold = false) {
        ScriptedRephraserEngine::RewriteScript script;
        script.elements = std::move(partials);
        script.failure = std::move(failure);
        script.hold = hold;
        engine->scriptRewrite(std::move(script));
    }
    void rewritesHeld(std::vector<PartialRewrite> partials) { rewritesTo(std::move(partials), nullptr, true); }

    // Runs the main loop (waiting for background work) until `done` holds.
    static void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(platform::dispatch::runUntil(done)); }

    bool runFinished() const {
        const auto& task = model->task.get();
        return !task || task->isFinished();
    }

    // Calls startRewriting as a view's task does and waits for it; with
    // `settle`, also for the run it started.
    void start(bool newSession = true, bool settle = true) {
        auto task = platform::dispatch::spawn(
            [model = model, newSession]() -> asio::awaitable<void> { co_await model->startRewriting(newSession); });
        waitFor([&] { return task.isFinished(); });
        if (settle) waitFor([&] { return runFinished(); });
    }

    // Runs one context's request directly, as the run loop does.
    void request(std::shared_ptr<PLContext> ctx, bool isFirstDraft, bool refine = false) {
        auto task = platform::dispatch::spawn([model = model, ctx, isFirstDraft, refine]() -> asio::awaitable<void> {
            co_await model->runRewriteInContext(ctx, isFirstDraft, refine);
        });
        waitFor([&] { return task.isFinished(); });
    }

    // The failure's own description, which the presentable error keeps beside the user texts.
    static std::string internalDescription(const platform::basalis::Error& error) {
        const platform::basalis::PlainValue* text = platform::basalis::find(error.userInfo(), PLInternalDescriptionErrorKey);
        return text && text->text() ? *text->text() : std::string();
    }

    std::vector<RecordedCall> callsOf(std::string_view selector) const {
        std::vector<RecordedCall> found;
        for (const auto& call : host->calls()) {
            if (call.selector == selector) found.push_back(call);
        }
        return found;
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ScriptedRephraserEngine> engine = std::make_shared<ScriptedRephraserEngine>();
    platform::rephraser::RephraserEngineOverride engineOverride{engine};
    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride clockOverride{clock};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RewritingModel> model;
};

}  // namespace penloom::testing
