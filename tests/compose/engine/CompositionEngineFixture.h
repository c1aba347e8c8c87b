// The composition engine's test bed: a composition model owned as the root
// model owns it, a recording host that answers the context request at a later
// turn of the main loop (as a connection does), the scripted generative
// engine, isolated settings and a log capture, with helpers that run the
// model's operations as the views' tasks do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "compose/engine/CompositionModel.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/FeatureFlags.h"
#include "tests/compose/engine/IsolatedSettings.h"
#include "tests/support/recording_host/RecordingHost.h"
#include "tests/support/scripted_generative/ScriptedGenerativeEngine.h"

namespace penloom::testing {

class CompositionEngineTest : public ::testing::Test {
protected:
    using AttributedString = platform::basalis::AttributedString;
    using TextRange = platform::basalis::TextRange;
    using PLContext = platform::penloom_host::PLContext;
    using Flag = platform::flagbook::ScopedFeatureOverride;

    CompositionEngineTest() {
        model->delegate.set(std::weak_ptr<CompositionModel::Delegate>(host));
        model->isFeatureEnabled.set(true);
    }

    ~CompositionEngineTest() override {
        // Nothing of a test may still wait when the next one starts.
        if (model->session.get()) model->end(true, std::nullopt, nullptr);
        platform::dispatch::runUntilIdle();
    }

    // Runs one operation of the model in its own task, as a view does, and
    // drives the main loop until it ends; a context request is answered with
    // `contexts` at a later turn.
    template <class Work>
    void run(Work&& operation) {
        auto task = spawn(std::forward<Work>(operation));
        ASSERT_TRUE(platform::dispatch::runUntil([&] {
            answerContexts();
            return task.isFinished();
        }));
    }
    // `operation` returns the awaitable (a lambda coroutine is kept alive
    // until its task ends).
    template <class Work>
    platform::dispatch::Task<void> spawn(Work&& operation) {
        return platform::dispatch::spawn(std::forward<Work>(operation));
    }
    void runUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(platform::dispatch::runUntil([&] {
            answerContexts();
            return done();
        }));
    }

    // Opens a session on `text` with `range` selected.
    void start(const std::string& text, TextRange range) {
        contexts = {std::make_shared<PLContext>(AttributedString(text), range)};
        run([m = model]() { return m->startSession(); });
    }
    void compose(const std::string& prompt) {
        run([m = model, prompt]() { return m->compose(prompt); });
    }
    // Calls the placeholder completions the host holds, as the host does when
    // it has ended its placeholder.
    void releaseCompletions() {
        auto pending = std::move(host->pendingCompletions);
        host->pendingCompletions.clear();
        for (auto& completion : pending) completion();
    }

    // An answer of the scripted model.
    void answers(const std::string& body, std::vector<std::string> refinements = {}) {
        engine->scriptAnswer({{"body", body}, {"refinements", refinements}});
    }

    std::vector<RecordedCall> callsOf(std::string_view selector) const {
        std::vector<RecordedCall> found;
        for (const auto& call : host->calls()) {
            if (call.selector == selector) found.push_back(call);
        }
        return found;
    }
    // The generative sessions of composition runs (the slot parser makes its own).
    std::vector<platform::draftbench::SessionConfiguration> composeSessions() const {
        std::vector<platform::draftbench::SessionConfiguration> found;
        for (const auto& configuration : engine->sessions) {
            if (configuration.templateID != std::optional<std::string>("slot")) found.push_back(configuration);
        }
        return found;
    }
    // The requests of composition turns, without the slot parser's.
    std::vector<platform::draftbench::ModelRequest> composeRequests() const {
        std::vector<platform::draftbench::ModelRequest> found;
        for (const auto& request : engine->requests) {
            if (request.templateID != std::optional<std::string>("slot")) found.push_back(request);
        }
        return found;
    }
    bool logged(std::string_view message) const {
        for (const auto& entry : capture.entries()) {
            if (entry.message.find(message) != std::string::npos) return true;
        }
        return false;
    }

    IsolatedSettings settings;
    platform::oslog::LogCapture capture;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ScriptedGenerativeEngine> engine = std::make_shared<ScriptedGenerativeEngine>();
    platform::draftbench::GenerativeEngineOverride engineOverride{engine};
    std::shared_ptr<CompositionModel> model = std::make_shared<CompositionModel>();
    platform::penloom_host::PLContextList contexts;

private:
    void answerContexts() {
        auto replies = std::move(host->pendingContextReplies);
        host->pendingContextReplies.clear();
        for (auto& reply : replies) reply(contexts);
    }
};

}  // namespace penloom::testing
