// Which stretches of a paragraph are addresses, handles, tags, paths or code,
// and which are prose, as a table of paragraphs and the literal text found.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/LiteralSpans.h"

namespace penloom::platform::rephraser::local {
namespace {

std::vector<std::string> literalsOf(const std::string& text) {
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<std::string> result;
    for (const LiteralSpan& span : literalSpans(utf16)) {
        result.push_back(basalis::toUtf8(utf16.substr(span.begin, span.end - span.begin)));
    }
    return result;
}

TEST(LiteralSpans, FindsAddressesHandlesTagsPathsAndCode) {
    struct Case {
        std::string text;
        std::vector<std::string> literals;
    };
    const std::vector<Case> cases = {
        {"See (https://a.example.com/x?y=1,2).", {"https://a.example.com/x?y=1,2"}},
        {"Go to www.example.co.uk, then ftp://host.", {"www.example.co.uk", "ftp://host"}},
        {"Mail \u201Cann.lee@example.com\u201D now", {"ann.lee@example.com"}},
        {"Thanks @mateus.c and #it-ops!", {"@mateus.c", "#it-ops"}},
        {"Read docs/releases/2.4.1.md or ~/notes and /etc/hosts.", {"docs/releases/2.4.1.md", "~/notes", "/etc/hosts"}},
        {"Open C:\\Users\\ann today", {"C:\\Users\\ann"}},
        {"Edit Q3_Plan_v2.docx or notes2.txt, not plan_b.", {"Q3_Plan_v2.docx", "notes2.txt", "plan_b"}},
        {"Run `git push` and ``a ` b`` now", {"`git push`", "``a ` b``"}},
        {"Order ref. RN-A5-GRY, parcel ZE-55710.", {"RN-A5-GRY", "ZE-55710"}},
        {"Use `a b`` c` here", {"`a b`` c`"}},
        // Near-misses: prose.
        {"Rock and/or roll, 24/7.", {}},
        {"Ticket #3 is an @ sign at 5 @ 10.", {}},
        {"An unclosed ` backtick and ``two", {}},
        {"Email me at noon.", {}},
        {"It rose 2.5 points in 2024.", {}},
        {"A well-known 3-4 week wait, 9-5.", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(literalsOf(c.text), c.literals) << c.text;
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
