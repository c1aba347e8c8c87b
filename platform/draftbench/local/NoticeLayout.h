// A notice laid out as one is put up: a heading naming what it is about, the
// news, then what readers are asked to do, then whom to ask.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::draftbench::local {

// What a notice is about, from its first sentence: "The fridge will be emptied and cleaned every Friday" as
// "Fridge cleaning", "The AGM is on Sunday 2 February" as "AGM", "trip to the Science Museum on 14 May" as
// "Trip to the Science Museum". Empty when the sentence names nothing a heading could say.
std::string noticeHeading(const std::string& sentence);

// The notice's sentences in paragraphs: what is happening, what readers are asked to do ("Residents should
// store water" as "Residents, please store water."), apologies, and whom to contact last.
struct NoticeBody {
    std::vector<std::string> paragraphs;
    bool asksReaders = false;
};
NoticeBody noticeBody(const std::vector<std::string>& sentences);

}  // namespace penloom::platform::draftbench::local
