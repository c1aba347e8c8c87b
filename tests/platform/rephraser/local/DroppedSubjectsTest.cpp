// The writer a chatty sentence leaves out is said again only where the opening
// can be nobody else; orders, questions, notes' lines and sentences with their
// own verb keep their opening. Kisses go from a sentence's end, never from a word.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "tests/platform/rephraser/local/EditedCases.h"
#include "platform/rephraser/local/DroppedSubjects.h"

namespace penloom::platform::rephraser::local {
namespace {

TEST(DroppedSubjects, TheWriterIsSaidWhereOnlyTheWriterCanBeMeant) {
    expectEachEdited({
        {"Miss you loads, call me soon", "I miss you very much, call me soon"},
        {"Hope you are well.", "I hope you are well."},
        {"Cannot wait to see you all.", "I cannot wait to see you all."},
        {"Have not seen her since the summer.", "I have not seen her since the summer."},
        {"Not sure if Jess is coming.", "I am not sure if Jess is coming."},
        {"So sorry I missed your call.", "I am very sorry I missed your call."},
        {"Looking forward to hearing from you,", "I look forward to hearing from you,"},
        {"Glad to hear the move went well.", "I am glad to hear the move went well."},
        {"Thinking of a picnic in the park on the 21st.", "I am thinking of a picnic in the park on the 21st."},
        {"Only thing is I have to be back by Sunday 4ish.", "The only thing is I have to be back by Sunday 4ish."},
        {"Just wanted to let you know the van is booked.", "I just wanted to let you know the van is booked."},
        {"Hi Dave, wanted to check the date.", "Hi Dave, I wanted to check the date."},
        // Sentences run together in lower case are read one by one.
        {"i'm around saturday after 4. miss you loads", "i'm around saturday after 4. I miss you very much"},
        {"can you come? hope you can. have a good one", "can you come? I hope you can. have a good one"},
        // What the writer needs, will or cannot do, what arrived, and the writer's day.
        {"Need the keys back by Monday.", "I need the keys back by Monday."},
        {"will look at it tmrw. busy today", "I will look at it tmrw. I am busy today"},
        {"Can't make the training on the 3rd.", "I can't make the training on the 3rd."},
        {"Not happy with the work.", "I am not happy with the work."},
        {"got ur email.", "I have received ur email."},
        {"Running 10 mins behind, sorry!", "I am running 10 mins behind, sorry!"},
        {"Forgot to reply.", "I forgot to reply."},
        {"cant find the invoice.", "I cant find the invoice."},
        {"Want a full refund.", "I want a full refund."},
        {"Been mad busy.", "I have been mad busy."},
        {"Thanks, will check tonight.", "Thanks, I will check tonight."},
        // What was not done to a thing tells of the thing, not of the writer.
        {"Wasn't delivered yesterday.", "It wasn't delivered yesterday."},
        // After a greeting or a name set off by a dash the sentence proper starts.
        {"Hi Sarah, just checking in on the invoice.", "Hi Sarah, I am just checking in on the invoice."},
        {"Tom - need the slides by 5.", "Tom - I need the slides by 5."},
    }, withDroppedSubjectSaid);
}

TEST(DroppedSubjects, OrdersQuestionsWishesAndFramedLinesKeepTheirOpening) {
    expectEachEdited({
        {"Have a good weekend.", "Have a good weekend."},
        {"Hope you can come?", "Hope you can come?"},
        {"Start the oven at 9.", "Start the oven at 9."},
        {"Happy birthday, Sam!", "Happy birthday, Sam!"},
        {"Working on the budget - Priya", "Working on the budget - Priya"},
        {"Going out on a weeknight is hard.", "Going out on a weeknight is hard."},
        {"Sorry.", "Sorry."},
        {"Sorry for the late reply.", "Sorry for the late reply."},
        {"Hopefully it stays dry.", "Hopefully it stays dry."},
        {"Wanted: a second-hand bike.", "Wanted: a second-hand bike."},
        // A thing that will be done, a request to the reader, and a thing got that is no message.
        {"Will be delivered on Monday.", "Will be delivered on Monday."},
        {"Will you be there?", "Will you be there?"},
        {"Will do.", "Will do."},
        {"Got the flu again.", "Got the flu again."},
    }, withDroppedSubjectSaid);
}

TEST(DroppedSubjects, KissesGoFromTheEndOnly) {
    expectEachEdited({
        {"Miss you, call me soon xx", "Miss you, call me soon"},
        {"Love you lots xxx.", "Love you lots."},
        {"Xx", ""},
        {"x", ""},
        {"Speak soon, xx", "Speak soon"},
        // Letters of a word, a sign-off's single kiss, or a capital label stay.
        {"Ask for Max", "Ask for Max"},
        {"It fits in the box", "It fits in the box"},
        {"Dev x", "Dev"},
        {"Size X", "Size X"},
    }, withoutClosingKisses);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
