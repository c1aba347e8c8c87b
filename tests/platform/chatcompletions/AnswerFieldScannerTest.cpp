// Following an answer's top-level string fields while it is written: cut at
// any byte, the pieces of each field join into its escaped value, and only
// string values of the top level are handed over.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/chatcompletions/AnswerFieldScanner.h"

namespace penloom::platform::chatcompletions {
namespace {

TEST(AnswerFieldScanner, PiecesCutAnywhereJoinIntoEachTopLevelStringField) {
    const struct {
        const char* name;
        std::string answer;
        std::map<std::string, std::string> fields;
    } cases[] = {
        {"plain", R"({"body": "Dear Sam,\nthanks \"a lot\" \u00e9t\u00e9 \\ end", "refinements": []})",
         {{"body", R"(Dear Sam,\nthanks \"a lot\" \u00e9t\u00e9 \\ end)"}}},
        {"in a fence, after nested values",
         "```json\n{\"refinements\": [\"x\\\"}]\", {\"body\": \"no\"}], \"count\": 3, \"body\": \"yes, {this}\"}\n```",
         {{"body", "yes, {this}"}}},
        {"escaped key", R"({"bo\u0064y": "text"})", {{"body", "text"}}},
        {"no object", "I cannot help with that.", {}},
    };
    for (const auto& example : cases) {
        for (std::size_t cut = 0; cut <= example.answer.size(); ++cut) {
            SCOPED_TRACE(std::string(example.name) + ", cut at " + std::to_string(cut));
            std::map<std::string, std::string> fields;
            AnswerFieldScanner scanner([&](const std::string& field, std::string_view piece) { fields[field] += piece; });
            scanner.add(std::string_view(example.answer).substr(0, cut));
            scanner.add(std::string_view(example.answer).substr(cut));
            EXPECT_EQ(fields, example.fields);
            EXPECT_EQ(scanner.handedOver(), !example.fields.empty());
        }
    }
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
