// A table of items whose values the prompt says in words after each name
// ("FitHub costs 35 a month and opens at 6", "Ana Monday and Tuesday",
// "April is Klara and the Sun"): a row per item named, what is said of it
// in its cells, and no row made of a value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::namedentries {
namespace {

using cases::DraftCase;

const std::vector<std::string> kFiller = {"| Opens at |", "| Is open |", "| Tuesday |", "| Sun |", "costs |", "| is "};

const DraftCase kCases[] = {
    {"table of three gyms near me: FitHub costs 35 a month and opens at 6, IronWorks costs 28 and opens at 7, Pulse costs 40 "
     "and is open 24 hours",
     {"| FitHub | 35 a month | Opens 6 |", "| IronWorks | 28 | Opens 7 |", "| Opening hours |"}, {"| Pulse | 40 | 24 hours |"}, {"["},
     false},
    {"a table with our team's on-call rota for next week: Ana Monday and Tuesday, Ben Wednesday, Chidi Thursday and Friday",
     {"| Ana | Monday and Tuesday |", "| Ben | Wednesday |", "| Chidi | Thursday and Friday |"}, {"| Day |"}, {"["}, false},
    {"compare three laptops in a table: the ThinkPad X1 at 1800, the MacBook Air at 1300, the Dell XPS 13 at 1400",
     {"| ThinkPad X1 | 1800 |", "| MacBook Air | 1300 |", "| Dell XPS 13 | 1400 |"}, {"| Price |"}, {"| at", "X1;"}, false},
    {"a table of our book club's picks for the next three months: March is Piranesi, April is Klara and the Sun, May is The "
     "Overstory",
     {"| March | Piranesi |", "| April | Klara and the Sun |", "| May | The Overstory |"}, {}, {"["}, false},
    // A person and what is theirs split at the thing, whole; "and hoovering" is more of Leo's, not a row.
    {"Make a table of the chore rota: Ben the bathroom, Aisha the kitchen, Leo the bins and hoovering",
     {"| Ben | the bathroom |", "| Aisha | the kitchen |", "| Leo | the bins and hoovering |"}, {"| Task |"},
     {"Ben the |", "| Hoovering |", "["}, false},
    {"a table of who brings what to the barbecue: Nadia the salad, Tom the bread and me the burgers",
     {"| Nadia | the salad |", "| Me | the burgers |"}, {"| Brings |"}, {"| Notes |", "Tom the |"}, false},
    {"Make a study plan table for my exams: Maths on 3 June, Chemistry on 6 June, English on 10 June",
     {"| Maths | 3 June |", "| English | 10 June |"}, {}, {"| on |", "Maths on"}, false},
};

TEST(NamedEntriesTest, EachNamedItemIsARowWithWhatIsSaidOfIt) { cases::expectDrafts(kCases, kFiller, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::namedentries
