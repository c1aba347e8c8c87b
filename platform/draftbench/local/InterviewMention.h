// What a prompt says about a job interview: whom it was with, the role and
// the company, so a thank-you or a follow-up names them rather than dropping them.
#pragma once

#include <string>

namespace penloom::platform::draftbench::local {

struct InterviewMention {
    std::string interviewer;  // "Carmen Ruiz" of "interview yesterday with Carmen Ruiz"
    std::string role;         // "the junior architect role"
    std::string company;      // "Studio Verde"
};

InterviewMention readInterview(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
