// Number agreement for phrases taken from prompts.
#include "platform/draftbench/local/EnglishForms.h"

#include <gtest/gtest.h>

namespace penloom::platform::draftbench::local {
namespace {

TEST(EnglishFormsTest, TellsPluralPhrasesFromSingularOnes) {
    const std::pair<const char*, bool> cases[] = {
        {"students", true},          {"sleep", false},           {"older adults", true},
        {"the benefits of reading", true}, {"learning to cook at home", false}, {"news", false},
        {"cats and dogs", true},     {"business", false},        {"children", true},
        {"the school trip", false},  {"our bakery's opening", false}, {"", false},
    };
    for (const auto& [phrase, plural] : cases) EXPECT_EQ(isPlural(phrase), plural) << phrase;
    EXPECT_EQ(agreeing("students", "is", "are"), "are");
    EXPECT_EQ(definite("a junior analyst position"), "the junior analyst position");
    EXPECT_EQ(definite("Northwind"), "Northwind");
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
