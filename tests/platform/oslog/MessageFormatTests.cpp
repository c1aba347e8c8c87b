// Rendering of log formats: privacy defaults, explicit markers, printf directives.
#include "platform/oslog/MessageFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace penloom::platform::oslog {
namespace {

// `%@` renders this type through its `description()` when private data is shown.
struct Described {
    std::string description() const { return "Error Domain=test Code=3"; }
};

// One format string, its arguments, and the expected output with private data off and on.
struct Case {
    const char* format;
    std::vector<LogArgument> arguments;
    const char* hidden;  // private data off
    const char* shown;   // private data on
};

class MessageFormatTest : public ::testing::TestWithParam<Case> {};

// Each case renders twice, with `renderMessage`'s last argument acting as the private-data switch.
// The format is streamed on failure to name the case.
TEST_P(MessageFormatTest, RendersWithAndWithoutPrivateData) {
    const Case& c = GetParam();
    EXPECT_EQ(renderMessage(c.format, c.arguments, false), c.hidden) << c.format;
    EXPECT_EQ(renderMessage(c.format, c.arguments, true), c.shown) << c.format;
}

using A = LogArgument;

// Untagged `%@` and `%s` are private, and so is an integer given to `%@`. Numeric directives are
// public unless tagged `%{private}`. `%{bool}` prints true or false, `%{BOOL}` prints YES, and a
// plain `%d` of true prints 1. `%u` of -1 wraps to 4294967295. Width, left-justify and precision
// follow printf.
INSTANTIATE_TEST_SUITE_P(
    Privacy, MessageFormatTest,
    ::testing::Values(
        Case{"Unable to communicate with host due to %@", {A::from(Described{})},
             "Unable to communicate with host due to <private>",
             "Unable to communicate with host due to Error Domain=test Code=3"},
        Case{"%s is called without session", {A::from("endSession")}, "<private> is called without session",
             "endSession is called without session"},
        Case{"%{public}@ / %{public}s", {A::from(std::string("a")), A::from(std::string_view("b"))}, "a / b",
             "a / b"},
        Case{"%{private}s %{sensitive}@", {A::from("x"), A::from("y")}, "<private> <private>", "x y"},
        Case{"deduped photos: %ld", {A::from(3L)}, "deduped photos: 3", "deduped photos: 3"},
        Case{"%{private}ld and %{bool,private}d", {A::from(7L), A::from(true)}, "<private> and <private>",
             "7 and true"},
        Case{"hostDidAddRemoteView: %{bool}d", {A::from(false)}, "hostDidAddRemoteView: false",
             "hostDidAddRemoteView: false"},
        Case{"%{BOOL}d %d", {A::from(true), A::from(true)}, "YES 1", "YES 1"},
        Case{"%{public,name=Result}@", {A::from("Success")}, "Success", "Success"},
        Case{"Progress: %f %%", {A::from(0.5)}, "Progress: 0.500000 %", "Progress: 0.500000 %"},
        Case{"%lld of %lld", {A::from(2LL), A::from(10ULL)}, "2 of 10", "2 of 10"},
        Case{"%u %x %5d|%-4d|%.2f", {A::from(-1), A::from(255), A::from(42), A::from(7), A::from(3.14159)},
             "4294967295 ff    42|7   |3.14", "4294967295 ff    42|7   |3.14"},
        Case{"number as object %@", {A::from(5)}, "number as object <private>", "number as object 5"},
        Case{"%s %s", {A::from(std::optional<std::string>{}), A::from(nullptr)}, "<private> <private>",
             "(null) (null)"},
        Case{"failed: %@", {A::from(std::runtime_error("boom"))}, "failed: <private>", "failed: boom"},
        Case{"missing %s and %d", {A::from("one")}, "missing <private> and <missing>", "missing one and <missing>"},
        Case{"100%% sure, %y stays", {}, "100% sure, %y stays", "100% sure, %y stays"},
        Case{"text: %ld chars", {A::from(std::size_t{12})}, "text: 12 chars", "text: 12 chars"}));

}  // namespace
}  // namespace penloom::platform::oslog
