// A resignation letter gives notice, keeps the writer's own sentences and the
// notice period, and leaves a place only for what the prompt did not say; a
// reply to someone else's resignation is no resignation of the writer's.
#include <gtest/gtest.h>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::resignation_letter {
namespace {

using cases::DraftCase;

const DraftCase kCases[] = {
    {"resignation letter to my manager Dara, one month's notice, keep it brief",
     {"notice of my resignation", "one month's notice", "[Last Day]"}, {"Dear Dara,"}, {"keep it", "Keep it"}, false},
    {"Write my resignation email to Mr. Lutz. My last day will be 28 March. I've enjoyed my four years on the night shift.",
     {"notice of my resignation", "My last day will be 28 March.", "I've enjoyed my four years on the night shift."}, {},
     {"[Last Day]"}, false},
    // The last day given without a verb is the day, not a place to fill.
    {"Resignation email, short and polite, to HR at Halden Dental. Last working day 28 February. No reason given.",
     {"notice of my resignation", "My last day will be 28 February."}, {}, {"[Last Day]"}, false},
    {"two weeks notice resignation email to the store manager", {"two weeks' notice"}, {"[Your Name]"}, {"Two weeks notice\n"}, false},
    {"reply to Ingrid's resignation email, wish her luck", {"Hi Ingrid,"}, {}, {"my resignation"}, false},
};

TEST(ResignationLetter, GivesNoticeWithThePromptsFacts) { cases::expectDrafts(kCases, {}, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::resignation_letter
