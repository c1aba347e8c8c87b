// End to end: penloom-service reading its host's client parameters, announcing
// its launch once, answering the host's readiness, popover and undo-count
// calls, and refusing parameters it cannot serve without stopping.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <chrono>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/panespan/HostedService.h"
#include "platform/penloom_host/PLSelectors.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
using platform::basalis::PlainDictionary;
using platform::panespan::HostedService;

// A sanitizer build of the service on a busy machine can take many seconds to start.
constexpr std::chrono::seconds kServiceWait{30};

// Runs penloom-host with the service path and the given arguments through the shell, so single
// quotes inside arguments group words for the host's own parser. Standard error is dropped, so
// what comes back is the host's standard output, one entry per line. A line longer than 4095
// characters arrives as several entries. If the pipe cannot be opened, the list is empty and
// status keeps the caller's value.
std::vector<std::string> hostLines(const std::string& arguments, int& status) {
    const std::string command =
        std::string(PENLOOM_HOST_PATH) + " --service " + PENLOOM_SERVICE_PATH + " " + arguments + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        // The newline is stripped so entries compare equal to plain literals such as "<-
        // notifyServiceIsReady".
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    const int result = pclose(pipe);
    // A host killed by a signal gives -1, so it can never pass as exit status 0.
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return lines;
}

TEST(ServiceControllerEndToEndTest, ServiceAnnouncesItselfOnceAndAnswersTheHost) {
    // Starts at -1 so a failed popen, which leaves it unset, fails the status check.
    int status = -1;
    // The friendly rewrite runs once the panel shows; the host then switches
    // tools and reports its undo steps.
    const std::vector<std::string> lines = hostLines(
        "--tool 11 --text 'Thank you for the update, I will see you soon.' --do 'wait done' "
        "--do 'host popoverDidCloseTransiently' --do 'host setRemainingUndoCount: 2' "
        "--do 'host setRemainingRedoCount: 1' --do 'wait idle'",
        status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> received;
    std::vector<std::string> sent;
    // Lines starting "<- " are calls the host received from the service, and lines starting "-> "
    // are calls it sent; any other output is ignored.
    for (const auto& line : lines) {
        if (line.rfind("<- ", 0) == 0) received.push_back(line);
        if (line.rfind("-> ", 0) == 0) sent.push_back(line);
    }
    ASSERT_FALSE(received.empty());
    // The launch announcement must come before any other received call. The count below checks it
    // is not repeated anywhere in the run, the transient close included.
    EXPECT_EQ(received.front(), "<- notifyViewServiceWasLaunchedByThisDelegate");
    EXPECT_EQ(std::count(received.begin(), received.end(), "<- notifyViewServiceWasLaunchedByThisDelegate"), 1);
    // Once when the panel appears and once for the transient close.
    EXPECT_EQ(std::count(received.begin(), received.end(), "<- notifyServiceIsReady"), 2);
    // The action report must appear exactly as written, session and numbers included, somewhere
    // among the received calls.
    EXPECT_NE(std::find(received.begin(), received.end(),
                        "<- penloomSession:didReceiveAction: session#1(type 2, composition type 2) 3"),
              received.end());

    const std::vector<std::string> scripted = {"-> notifyHostIsReady", "-> hostDidAddRemoteView",
                                               "-> popoverDidCloseTransiently", "-> setRemainingUndoCount: 2",
                                               "-> setRemainingRedoCount: 1"};
    // Each scripted call is searched from where the previous one was found, so the calls must have
    // been sent in this order, with other calls allowed between them. Once one is missing, next
    // stays at the end and every later call is reported missing too.
    auto next = sent.begin();
    for (const std::string& call : scripted) {
        next = std::find(next, sent.end(), call);
        EXPECT_NE(next, sent.end()) << call;
    }
}

// Launches the service directly with a recording host instead of penloom-host. The service refuses
// this combination of parameters with an error ending (domain org.penloom.service, code 1) right
// after its launch announcement, and the test checks that it keeps answering afterwards.
TEST(ServiceControllerEndToEndTest, ParametersThatCannotBeServedEndTheSessionAndTheServiceServesOn) {
    PlainDictionary parameters = {{"PLHostAppClientParametersKeyEditable", true},
                                  {"PLHostAppClientParametersKeyWantsInlineEditing", true},
                                  {"PLHostAppClientParametersKeyIncludesTextListMarkersInInlineResults", false},
                                  {"PLHostAppClientParametersKeyAllowedResultOptions", "all"}};
    auto recording = std::make_shared<testing::RecordingHost>();
    bool ended = false;
    // The callback only flips ended; the test expects it not to have run before invalidate.
    auto service = HostedService::launch(PENLOOM_SERVICE_PATH, dispatch::mainContext(),
                                         {parameters, recording, [&] { ended = true; }, {}});
    // runUntil drives the main loop until the recording host has seen a call or kServiceWait
    // passes. The calls are checked by position, so their order is part of what is tested.
    ASSERT_TRUE(dispatch::runUntil([&] { return !recording->calls().empty(); }, kServiceWait));
    const auto first = recording->calls().front();
    EXPECT_EQ(first.selector, host::kNotifyViewServiceWasLaunchedByThisDelegate);
    ASSERT_TRUE(dispatch::runUntil([&] { return recording->calls().size() >= 2; }, kServiceWait));
    const auto refusal = recording->calls()[1];
    EXPECT_EQ(refusal.selector, host::kEndPenloomWithError);
    ASSERT_TRUE(refusal.error);
    EXPECT_EQ(refusal.error->domain(), "org.penloom.service");
    EXPECT_EQ(refusal.error->code(), 1);

    // Still alive and answering.
    service->proxy()->popoverDidCloseTransiently();
    // A third call, readiness after the transient close, shows the service outlived its refusal.
    ASSERT_TRUE(dispatch::runUntil([&] { return recording->calls().size() >= 3; }, kServiceWait));
    EXPECT_EQ(recording->calls()[2].selector, host::kNotifyServiceIsReady);
    EXPECT_FALSE(ended);

    // After invalidate the service process must end with exit status 0.
    service->invalidate();
    EXPECT_EQ(service->waitForExit(), 0);
}

}  // namespace
}  // namespace penloom
