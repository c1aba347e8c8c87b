// Reading a message's register and saying a reply's contractions in it.
#include <gtest/gtest.h>

#include "platform/rephraser/local/MessageRegister.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(MessageRegisterTest, ReadsTheRegisterFromOpeningsClosingsAndChat) {
    const std::vector<std::pair<const char*, MessageRegister>> cases = {
        {"Dear Ms Novak, we have reviewed your proposal.", MessageRegister::formal},
        {"Hello, the materials are ready.\n\nYours faithfully,\nAnita Roy", MessageRegister::formal},
        {"Could you confirm the meter reading?\n\nKind regards,\nCustomer Relations", MessageRegister::everyday},
        {"Hi, could you send the report by Friday? Thanks, Raj", MessageRegister::everyday},
        {"Please find the R&D budget attached.", MessageRegister::everyday},
        {"hey, you in for Friday?", MessageRegister::casual},
        {"Heyyy are you free on Thursday?", MessageRegister::casual},
        {"Can u cover my shift?", MessageRegister::casual},
        {"Finally free this weekend \U0001F605 cinema?", MessageRegister::casual},
        {"Are you coming tonight??", MessageRegister::casual},
        // A formal closing wins over a chatty mark.
        {"Dear Sam, see you soon!! Best, Ana", MessageRegister::formal},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(registerOf(text), expected) << text;
}

TEST(MessageRegisterTest, SaysContractionsInTheRegister) {
    struct Case {
        const char* reply;
        MessageRegister style;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"I\u2019m afraid I won\u2019t be there. Can\u2019t they wait?", MessageRegister::formal,
         "I am afraid I will not be there. Can\u2019t they wait?"},
        {"It's fine, I'll bring it.", MessageRegister::formal, "It is fine, I will bring it."},
        {"I am afraid I will not be there, but I would like to help.", MessageRegister::casual,
         "I\u2019m afraid I won\u2019t be there, but I\u2019d like to help."},
        // A short form never ends a clause.
        {"Yes, I am. I will, if I can.", MessageRegister::casual, "Yes, I am. I will, if I can."},
        {"I cannot come.", MessageRegister::casual, "I can\u2019t come."},
        {"I am afraid I can\u2019t.", MessageRegister::everyday, "I am afraid I can\u2019t."},
    };
    for (const auto& c : cases) EXPECT_EQ(inRegister(c.reply, c.style), c.expected) << c.reply;
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
