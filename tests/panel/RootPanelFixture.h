// A root panel over a real root model, driven as the host and the user would:
// the model's delegate is a recording host, the panel runs in a view graph with
// the service's environment, and the helpers find what the panel shows.
#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "panel/CommonUIManager.h"
#include "panel/EnvironmentValues.h"
#include "panel/PenloomView.h"
#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/linkwatch/LWPathMonitor.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"
#include "platform/panelo/PromptEntryView.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "service/Loggers.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom::testing {

class RootPanelFixture : public ::testing::Test {
protected:
    using Availability = platform::cognigate::Availability;
    using NodeId = platform::viewdeck::NodeId;
    using Node = platform::viewdeck::Node;
    using NodeKind = platform::viewdeck::NodeKind;

    RootPanelFixture() {
        useOwnDirectories();
        platform::cognigate::CognigateAvailability::reset();
        platform::linkwatch::LWPathMonitor::overrideStatus(platform::linkwatch::LWPathStatus::satisfied);
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
        platform::signalry::SGSignalAnalytics::clearRecordedSignals();
        platform::oslog::LogStore::setPrivateDataEnabled(true);
    }
    ~RootPanelFixture() override {
        driver.reset();
        graph.reset();
        platform::oslog::LogStore::setPrivateDataEnabled(false);
        platform::signalry::SGSignalAnalytics::clearRecordedSignals();
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
        platform::linkwatch::LWPathMonitor::overrideStatus(std::nullopt);
        platform::cognigate::CognigateAvailability::reset();
    }

    // A root model with `availability` for the product's models, whose
    // delegate (handed to every tool) is the recording host.
    std::shared_ptr<PenloomModel> makeModel(bool hostIsReady = true,
                                            Availability availability = platform::cognigate::Available{}) {
        platform::cognigate::CognigateAvailability::setAvailability(std::string(productIdentifier),
                                                                    std::move(availability));
        auto made = PenloomModel::make(hostIsReady, {});
        // The network monitor's first update lands before the test goes on,
        // so it cannot overwrite the network state a test sets.
        auto reported = std::make_shared<bool>(false);
        made->networkAvailable.onEverySet([reported](const bool&, const bool&) { *reported = true; });
        EXPECT_TRUE(platform::dispatch::runUntil([&] { return *reported; }, std::chrono::seconds(30)));
        made->networkAvailable.onEverySet(nullptr);
        made->penloomDelegate.set(host);
        return made;
    }

    // Shows the root panel of `panelModel` with the host's client flags.
    void show(std::shared_ptr<PenloomModel> panelModel, bool editable = true, bool wantsInline = true,
              std::uint64_t resultOptions = 0) {
        model = std::move(panelModel);
        platform::viewdeck::EnvironmentValues environment;
        environment.set<IsInViewServiceKey>(true);
        environment.setObject(std::make_shared<CommonUIManager>());
        graph = std::make_unique<platform::viewdeck::ViewGraph>(
            Node(PenloomView(model, editable, wantsInline, platform::penloom_host::NSPenloomResultOptions{resultOptions},
                             4242)),
            environment);
        driver = std::make_unique<platform::viewdeck::Driver>(*graph);
        driver->settle();
    }

    // The "Describe your change" field, when the panel shows it.
    std::optional<NodeId> field() {
        for (NodeId id : driver->findAllKind(NodeKind::platformView)) {
            if (std::dynamic_pointer_cast<platform::panelo::PromptEntryView>(driver->node(id).platformView)) return id;
        }
        return std::nullopt;
    }
    platform::panelo::PromptEntryView& fieldView() {
        return dynamic_cast<platform::panelo::PromptEntryView&>(*driver->node(field().value()).platformView);
    }

    // The nearest node of `kind` at or above `id`.
    NodeId ancestor(NodeId id, NodeKind kind) {
        for (std::optional<NodeId> at = id; at; at = graph->parent(*at)) {
            if (driver->node(*at).kind == kind) return *at;
        }
        ADD_FAILURE() << "no " << platform::viewdeck::toString(kind) << " above node " << id;
        return id;
    }

    // Whether a view whose type name contains `typeName` is in the panel.
    bool showsView(std::string_view typeName) {
        driver->settle();
        return containsView(graph->root(), typeName);
    }

    std::vector<std::int64_t> transientCloses() const {
        std::vector<std::int64_t> tools;
        for (const RecordedCall& call : host->calls()) {
            if (call.selector == platform::penloom_host::kClosePopoverTransientlyToShowTool) tools.push_back(*call.number);
        }
        return tools;
    }
    std::size_t callsTo(std::string_view selector) const {
        std::size_t count = 0;
        for (const RecordedCall& call : host->calls()) count += call.selector == selector ? 1 : 0;
        return count;
    }
    static bool logged(const platform::oslog::LogCapture& capture, std::string_view message) {
        for (const std::string& line : capture.messages()) {
            if (line == message) return true;
        }
        return false;
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<PenloomModel> model;
    std::unique_ptr<platform::viewdeck::ViewGraph> graph;
    std::unique_ptr<platform::viewdeck::Driver> driver;

private:
    static bool containsView(const Node& node, std::string_view typeName) {
        if (node.typeName.find(typeName) != std::string::npos) return true;
        for (const Node& child : node.children) {
            if (containsView(child, typeName)) return true;
        }
        return false;
    }

    // The attachment directory and the signal journal go to a directory of
    // this process, so that emptying them touches nothing of anyone else's.
    static void useOwnDirectories() {
        static const std::string directory = [] {
            std::string pattern = ::testing::TempDir() + "root-panel-XXXXXX";
            const char* made = ::mkdtemp(pattern.data());
            return std::string(made ? made : ::testing::TempDir().c_str());
        }();
        ::setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
        ::setenv("XDG_STATE_HOME", directory.c_str(), 1);
    }
};

}  // namespace penloom::testing
