// What a sentence does for its reader, read from its words and from the
// heading or label it stands under.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SentenceRoles.h"

namespace penloom::platform::rephraser::local {
namespace {

std::vector<SentenceRole> rolesOf(const std::vector<std::string>& lines) {
    Segmenter segmenter;
    std::vector<std::u16string> texts;
    for (const std::string& line : lines) texts.push_back(basalis::toUtf16(line));
    const std::vector<std::u16string_view> sentences(texts.begin(), texts.end());
    return sentenceRoles(sentences, sentenceWeights(sentences, segmenter), segmenter, false);
}

TEST(SentenceRoles, EachSentenceIsReadForWhatItDoes) {
    struct Case {
        const char* sentence;
        SentenceRole role;
    };
    const std::vector<Case> cases = {
        {"Could you send me your slides by Wednesday 5 March?", SentenceRole::request},
        {"I would really like to take this opportunity to kindly ask each of you to pack your desk.",
         SentenceRole::request},
        {"We agreed to keep the free tier at 3 projects.", SentenceRole::decision},
        {"Kenji will finish the login fixes.", SentenceRole::action},
        {"Click a free slot and drag to set how long you need the room.", SentenceRole::step},
        {"The Board is asked to approve the recommendations at its meeting on 18 February.", SentenceRole::request},
        {"It would also be helpful if you could label any boxes you pack.", SentenceRole::request},
        {"I would appreciate it if all of you could look through your team's spending.", SentenceRole::request},
        {"Next stand-up Wednesday 9:15 as usual.", SentenceRole::action},
        // The answer a message gives stays its point even when it says how the writer feels.
        {"Yes yes we are still on for the weekend, and Marco is so excited.", SentenceRole::topic},
        {"On 2 May it leaked again and damaged the flooring.", SentenceRole::problem},
        {"The fire safety walk-through is on 6 November at 10am.", SentenceRole::date},
        {"We had 1,184 registered members at the end of the year.", SentenceRole::figure},
        {"The drivers are always kind to the passengers.", SentenceRole::statement},
        // An offer is the writer's task; a proposal is a decision asked for; two figures set against each
        // other are a correction; nobody in particular is handed nothing; a web address's digits are no date.
        {"I can bring the folding chairs if someone gives me a lift.", SentenceRole::action},
        {"We should ask Norland to extend the delivery window by a week.", SentenceRole::decision},
        {"All radios will now be checked at the start of each shift.", SentenceRole::decision},
        {"The payment terms are 30 days but our finance team needs 45 days.", SentenceRole::problem},
        {"Someone left an umbrella in the lobby.", SentenceRole::statement},
        {"Details are tracked at https://tracker.example.com/issue/1000.", SentenceRole::statement},
        // A conditional request without a date asks only some readers; one with a date is a demand.
        {"If you did not get the email, please contact Rachel.", SentenceRole::date},
        // Chatter: an apology for a slow answer, thanks dressed as a wish, a feeling, an announcement.
        {"So sorry for the late reply, this week has been bonkers.", SentenceRole::chatter},
        {"I would like to say I very much appreciate everyone's patience.", SentenceRole::chatter},
        {"Can't wait to see you all, it's been way too long!", SentenceRole::chatter},
        {"Here is where we are at the end of week 6.", SentenceRole::chatter},
        // Lines that announce what follows, and questions that ask nothing in particular.
        {"A few things about the Lisbon trip before I book anything.", SentenceRole::chatter},
        {"I looked at it over the weekend and its mostly fine, but there are a few thing I wanted to check.",
         SentenceRole::chatter},
        {"The Scheme Manager makes the following five recommendations to the Board.", SentenceRole::chatter},
        {"This is a small extra point.", SentenceRole::chatter},
        {"What do you think?", SentenceRole::chatter},
        {"Problems?", SentenceRole::chatter},
        {"If there is anything else I can help with please let me know.", SentenceRole::chatter},
        // A figure makes it news: the incident the new rules follow is no announcement.
        {"Following the near miss in Lab 2, the following rules apply.", SentenceRole::figure},
    };
    for (const Case& c : cases) {
        // A frame line first, so the sentence is no text's title.
        const std::vector<SentenceRole> roles = rolesOf({"Hi Sam,", c.sentence});
        EXPECT_EQ(roles[1], c.role) << c.sentence;
    }
}

TEST(SentenceRoles, AHeadingOrALabelGivesItsRoleToWhatItStandsOver) {
    const std::vector<SentenceRole> roles = rolesOf({
        "Product sync",
        "Decisions",
        "The mobile release moves from 20 March to 27 March.",
        "Open questions",
        "Who owns the crash reports in April?",
        "Budget",
        "The team meets the designers weekly.",
        "Risks: the vendor has not yet confirmed the go-live date.",
        "Action items",
        "Olu: book the usability test room for 19 March.",
        "Next meeting: Tuesday 19 March, 10:00, Room 3B.",
    });
    EXPECT_EQ(roles[0], SentenceRole::frame);
    EXPECT_EQ(roles[2], SentenceRole::decision);
    EXPECT_EQ(roles[4], SentenceRole::request);
    // Under a heading that names a lesser role, a sentence keeps its own.
    EXPECT_EQ(roles[6], SentenceRole::figure);
    EXPECT_EQ(roles[7], SentenceRole::problem);
    // A name's line is that person's task, and so is when the group meets next.
    EXPECT_EQ(roles[9], SentenceRole::action);
    EXPECT_EQ(roles[10], SentenceRole::action);
}

TEST(SentenceRoles, AMessagesFirstSentenceWithContentIsItsTopic) {
    Segmenter segmenter;
    const std::vector<std::u16string> texts = {u"Hi Jo!", u"I am writing about the barbecue on Saturday 14 June.",
                                               u"The car is fixed."};
    const std::vector<std::u16string_view> message(texts.begin(), texts.end());
    const std::vector<double> weights = sentenceWeights(message, segmenter);
    EXPECT_EQ(sentenceRoles(message, weights, segmenter, true)[1], SentenceRole::topic);
    EXPECT_NE(sentenceRoles(message, weights, segmenter, false)[1], SentenceRole::topic);
    // An opening about the writer or the reader's week is no topic; an answer is, wherever it stands.
    const std::vector<std::u16string> chat = {u"I know things have been hectic on your side.", u"The car is fixed.",
                                              u"Yes I am coming to the barbecue."};
    const std::vector<std::u16string_view> reply(chat.begin(), chat.end());
    const std::vector<SentenceRole> replyRoles = sentenceRoles(reply, sentenceWeights(reply, segmenter), segmenter, true);
    EXPECT_NE(replyRoles[0], SentenceRole::topic);
    EXPECT_EQ(replyRoles[2], SentenceRole::topic);
    // Under a heading there is no opening topic: notes and reports are read by their roles alone.
    const std::vector<std::u16string> notes = {u"Team sync", u"The car is fixed.", u"The van is blue."};
    const std::vector<std::u16string_view> headed(notes.begin(), notes.end());
    EXPECT_NE(sentenceRoles(headed, sentenceWeights(headed, segmenter), segmenter, true)[1], SentenceRole::topic);
    // A title opening a message says nothing yet.
    const std::vector<std::u16string> titled = {u"Returns and refunds.", u"You may return any item within 30 days."};
    const std::vector<std::u16string_view> policy(titled.begin(), titled.end());
    EXPECT_NE(sentenceRoles(policy, sentenceWeights(policy, segmenter), segmenter, true)[0], SentenceRole::topic);
}

TEST(SentenceRoles, RanksPutRolesBeforeWords) {
    // Word weights from nought to two never lift a statement over a request.
    const std::vector<SentenceRole> roles = {SentenceRole::frame, SentenceRole::statement, SentenceRole::figure,
                                             SentenceRole::request, SentenceRole::chatter, SentenceRole::figure};
    const std::vector<double> ranked = rankedByRole(roles, {-1, 2.0, 0.1, 0.0, kRemarkWeight, 2.0});
    EXPECT_LT(ranked[0], 0);
    EXPECT_EQ(ranked[4], kRemarkWeight);
    EXPECT_GT(ranked[3], ranked[1]);
    EXPECT_GT(ranked[3], ranked[5]);
    EXPECT_GT(ranked[5], ranked[2]);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
