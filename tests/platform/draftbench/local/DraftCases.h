// A table of prompts and what each first draft must hold: facts exactly
// once, a mark of the kind asked for, no filler, and the outline notice only
// where the model knows too little.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local::cases {

inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

struct DraftCase {
    const char* prompt;
    std::vector<std::string> once;     // each exactly once
    std::vector<std::string> present;  // the kind's marks
    std::vector<std::string> absent;
    bool outline;                      // bracketed places and the notice that a model server writes it better
};

// Each case's first draft against it; `anyMark` asks one of `present` rather than all.
inline void expectDrafts(std::span<const DraftCase> cases, const std::vector<std::string>& filler, bool anyMark) {
    for (const DraftCase& c : cases) {
        Chat chat;
        const Draft draft = chat.send(firstTurn(c.prompt));
        const std::string& body = draft.body;
        for (const std::string& fact : c.once) EXPECT_EQ(occurrences(body, fact), 1) << c.prompt << "\nonce: " << fact << "\n" << body;
        if (anyMark && !c.present.empty()) {
            const bool any = std::any_of(c.present.begin(), c.present.end(), [&](const std::string& mark) { return contains(body, mark); });
            EXPECT_TRUE(any) << c.prompt << "\nnone of the kind's marks\n" << body;
        }
        for (const std::string& mark : anyMark ? std::vector<std::string>{} : c.present)
            EXPECT_TRUE(contains(body, mark)) << c.prompt << "\nkind: " << mark << "\n" << body;
        for (const std::string& part : c.absent) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
        for (const std::string& part : filler) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nfiller: " << part << "\n" << body;
        EXPECT_EQ(draft.notices.size(), c.outline ? 1u : 0u) << c.prompt << "\n" << body;
    }
}

}  // namespace penloom::platform::draftbench::local::cases
