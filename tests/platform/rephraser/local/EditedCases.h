// A table of sentences and what one edit makes of each, checked case by case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"

namespace penloom::platform::rephraser::local {

using EditedCases = std::vector<std::pair<std::string, std::string>>;

inline void expectEachEdited(const EditedCases& cases, std::u16string (*edit)(std::u16string_view)) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(basalis::toUtf8(edit(basalis::toUtf16(text))), expected) << text;
}

}  // namespace penloom::platform::rephraser::local
