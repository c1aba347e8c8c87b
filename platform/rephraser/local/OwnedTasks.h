// Tasks a message or notes hand to someone, read from one sentence or item:
// "Jaime, can you take the palette thing?", "Sasha please send them the old
// files", "Kwabena will ask the studio for a quote by Thursday", "Lucia to
// hand the final copy to Tobias", "Lin: fix the 5 serious issues – Fri 21
// March", "Everyone reply to the form", "I will call them back tomorrow".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

struct OwnedTask {
    std::u16string who;    // the name as written, "Everyone", "Someone" or "Me"
    std::u16string what;   // what they are to do, without the end mark or a purpose ("so they stop ...")
    bool asked = false;    // asked of them ("can you", "please") rather than taken on ("will")
};

// The task `sentence` (plain words, shorthand already spelt out) hands to
// someone; nothing for a sentence that hands out none.
std::optional<OwnedTask> ownedTask(std::u16string_view sentence);

// Every task `sentence` hands out, one after another ("Dario will list the
// articles and Mei will rewrite them" gives two).
std::vector<OwnedTask> ownedTasks(std::u16string_view sentence);

// The task as a point: "Jaime: take the palette thing".
std::u16string taskPoint(const OwnedTask& task);

}  // namespace penloom::platform::rephraser::local
