// The process stop for impossible states: the reason reaches the log at fault
// level before the process ends.
#include "service/FatalError.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(FatalErrorDeathTest, LogsTheMessageAtFaultLevelAndAborts) {
    EXPECT_DEATH(fatalError("Unsupported mode in runRewriteInContext(_:isFirstDraft:refine:progress:)"),
                 "<fault> \\[org\\.penloom\\.service:Default\\] Fatal error: Unsupported mode in "
                 "runRewriteInContext\\(_:isFirstDraft:refine:progress:\\)");
}

}  // namespace
}  // namespace penloom
