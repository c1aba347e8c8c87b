// Messages with a particular job: moving a meeting, following up, making an
// introduction, declining, applying for a job.
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

std::string rescheduleMessage(const Writer& w);
std::string followUpMessage(const Writer& w);
std::string introductionMessage(const Writer& w);
std::string declineMessage(const Writer& w);
std::string coverLetter(const Writer& w);

}  // namespace penloom::platform::draftbench::local
