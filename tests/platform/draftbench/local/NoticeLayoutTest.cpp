// Notices: a heading named from the news, the news, what readers are asked to
// do and whom to contact, each once; thanks only where readers are asked for
// something.
#include "platform/draftbench/local/NoticeLayout.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::notices {
namespace {

using cases::DraftCase;

TEST(NoticeLayoutTest, NamesWhatANoticeIsAboutFromItsFirstSentence) {
    const std::pair<const char*, const char*> cases[] = {
        {"The fridge will be emptied and cleaned every Friday at 3pm.", "Fridge cleaning"},
        {"Water will be shut off on Wednesday 9 October from 9am to 1pm.", "Water shut-off"},
        {"The AGM is on Sunday 2 February at 11am in the clubhouse.", "AGM"},
        {"The lifts in block B will be out of service on Monday.", "Lifts in block B out of service"},
        {"Bins will be collected on Saturday instead of Friday.", "Bin collection"},
        {"The library will close early at 2pm on Christmas Eve.", "Library closing early"},
        {"Training is cancelled tonight because the pitch is waterlogged.", "Training cancelled"},
        {"Dr Patel is on leave from 1 to 15 August.", "Dr Patel on leave"},
        {"We're closed on Monday 26 May for the bank holiday.", "Closed on Monday 26 May"},
        {"Trip to the Science Museum on 14 May.", "Trip to the Science Museum"},
        {"From Monday 3 March the car park will be resurfaced.", "Car park resurfacing"},
        {"Football training moved to Wednesday 6pm this week.", "Football training moved"},
        // Nothing to name: an opening request, or a pronoun with no state.
        {"Please don't leave bikes in the hallway.", ""},
        {"It will ring for about 30 seconds.", ""},
        {"", ""},
    };
    for (const auto& [sentence, heading] : cases) EXPECT_EQ(noticeHeading(sentence), heading) << sentence;
}

TEST(NoticeLayoutTest, PutsRequestsAfterTheNewsAndWhomToContactLast) {
    const NoticeBody body = noticeBody({"Water will be shut off on Wednesday.", "Contact Luis on 07700 900412 with questions.",
                                        "Residents should store some water beforehand.", "Sorry for the inconvenience."});
    ASSERT_EQ(body.paragraphs.size(), 3u);
    EXPECT_EQ(body.paragraphs[0], "Water will be shut off on Wednesday.");
    EXPECT_EQ(body.paragraphs[1], "Residents, please store some water beforehand.");
    EXPECT_EQ(body.paragraphs[2], "Contact Luis on 07700 900412 with questions. Sorry for the inconvenience.");
    EXPECT_TRUE(body.asksReaders);
    // A sentence that points back stays with the request it explains; news alone asks nothing.
    const NoticeBody asked = noticeBody({"Please don't leave bikes in the hallway.", "They block the fire exit.", "Anything left will be removed."});
    ASSERT_EQ(asked.paragraphs.size(), 2u);
    EXPECT_EQ(asked.paragraphs[0], "Please don't leave bikes in the hallway. They block the fire exit.");
    EXPECT_FALSE(noticeBody({"The AGM is on Sunday.", "Tea and biscuits after."}).asksReaders);
}

const std::vector<std::string> kFiller = {"I wanted to", "A few things to note", "[", "Let me know", "Dear"};

const DraftCase kCases[] = {
    // The text after a place set off by a full stop, a dash or a comma; the readers' request asked of them.
    {"Write a notice for our building lobby. Water will be shut off on Tuesday 4 March from 10am to 2pm for repairs. Residents "
     "should fill a kettle beforehand. Call the caretaker, Ola, on 07700 900555 with questions.",
     {"**Water shut-off**", "Tuesday 4 March from 10am to 2pm", "Residents, please fill a kettle beforehand.", "07700 900555",
      "Thank you."},
     {}, {"Residents should"}, false},
    {"notice for the staff room - the coffee machine will be serviced on Friday morning",
     {"**Coffee machine servicing**", "The coffee machine will be serviced on Friday morning."}, {}, {"staff room"}, false},
    {"school notice for parents of Year 2 - trip to the zoo on 3 June, coach leaves at 9am, back around 3pm, packed lunch needed",
     {"**Trip to the zoo**", "To parents of Year 2", "Coach leaves at 9am.\nBack around 3pm."}, {}, {"School notice"}, false},
    // News that asks nothing of its readers thanks them for nothing; holidays are named with capitals.
    {"Notice for the club noticeboard: the AGM is on Sunday 2 March at 11am in the clubhouse. Tea and cake after.",
     {"**AGM**", "Tea and cake after."}, {}, {"Thank you."}, false},
    {"short notice that the shop will close at 1pm on christmas eve and reopen on boxing day", {"Christmas Eve", "Boxing Day"}, {},
     {"christmas"}, false},
};

TEST(NoticeLayoutTest, ANoticeIsHeadedAndLaidOutAsOne) { cases::expectDrafts(kCases, kFiller, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::notices
