// Notes give a fact after a label: "Next meeting: Tuesday 18 March, 10am",
// "Overall status: amber", "Budget: approved, 12k", "Next week: finish the
// script". A tone that writes the notes as prose makes each a sentence.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` with a labelled fact written whole ("The next meeting is on
// Tuesday 18 March, 10am.", "The budget has been approved at 12k.", "Next
// week, we will finish the script."); a label that heads a list of names
// ("Present:") or a clause it cannot read stays as it is.
std::u16string withNoteLabelWritten(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
