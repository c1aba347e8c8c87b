// The bundle identifier of running processes.
#include "platform/procinfo/RunningProcess.h"

#include <cerrno>
#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace penloom::platform::procinfo {
namespace {

TEST(RunningProcessTest, OwnProcessIsNamedAfterItsExecutable) {
    // The name this program was started by, as the C library kept it.
    EXPECT_EQ(bundleIdentifierOfProcess(getpid()), std::string(program_invocation_short_name));
}

TEST(RunningProcessTest, ChildIsNamedAfterTheProgramItRuns) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sleep", "sleep", "5", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Until the child has exec'd it still carries this program's name.
    std::optional<std::string> name;
    for (int attempt = 0; attempt < 500 && name != "sleep"; ++attempt) {
        name = bundleIdentifierOfProcess(child);
        usleep(1000);
    }
    EXPECT_EQ(name, "sleep");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(bundleIdentifierOfProcess(child), std::nullopt);
}

TEST(RunningProcessTest, NoProcessHasNoIdentifier) {
    EXPECT_EQ(bundleIdentifierOfProcess(0), std::nullopt);
    EXPECT_EQ(bundleIdentifierOfProcess(-1), std::nullopt);
}

}  // namespace
}  // namespace penloom::platform::procinfo
