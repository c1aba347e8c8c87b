// The local reply engine on real messages: the questions it asks, the
// replies it writes from the answers, and what it refuses.
#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/LocalRejoindaEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"

namespace penloom::platform::rephraser {
namespace {

RPInputContextHistory conversation(const std::string& message, std::optional<std::string> sender = "Anna Berg") {
    return RPInputContextHistory(typefeed::YFInputContextHistory(
        "t1", {{std::nullopt, "Earlier note from me.", true}, {std::move(sender), message, false}}));
}

template <class T>
T run(asio::awaitable<T> work) {
    std::optional<T> result;
    std::exception_ptr failure;
    dispatch::spawn([&]() -> asio::awaitable<void> {
        try {
            result = co_await std::move(work);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    dispatch::runUntilIdle();
    if (failure) std::rethrow_exception(failure);
    return *result;
}

std::vector<std::string> questionsOf(const RejoindaQuestionnaireResult& result) {
    std::vector<std::string> questions;
    for (const auto& entry : *result.questionnaire.entries()) questions.push_back(*entry.question());
    return questions;
}

std::string baseReply(const RPInputContextHistory& history) {
    const RephraserClient client;
    return run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "", {})).response.responseTexts->front();
}

// The reply to `message` with the options chosen for its questions, in order (tone first).
std::string replyWith(const std::string& message, const std::vector<std::optional<std::string>>& chosen,
                      std::optional<std::string> sender = "Anna Berg") {
    const RephraserClient client;
    const auto history = conversation(message, std::move(sender));
    const auto asked = run(client.requestUserQuestionnaire(history, DocumentFormat::mail, "", {}));
    std::vector<RPRejoindaUserQuestionnaireEntry> filled;
    const auto& entries = *asked.questionnaire.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        filled.emplace_back(entries[i].answerOptions(), entries[i].question(),
                            i < chosen.size() ? chosen[i] : std::nullopt);
    }
    return run(client.requestLongFormRejoindas(history, DocumentFormat::mail, "", baseReply(history),
                                               RPRejoindaUserQuestionnaire(std::move(filled)), {}))
        .response.responseTexts->front();
}

TEST(LocalRejoindaEngineTest, AsksAboutToneEachQuestionAndTheProposedDay) {
    struct Case {
        const char* message;
        std::vector<std::string> questions;
        std::vector<std::string> availabilityOptions;
    };
    const std::vector<Case> cases = {
        {"Thanks for the update on the budget.", {"What tone should the reply have?"}, {}},
        {"Could you send me the slides? I need them soon.",
         {"What tone should the reply have?", "Your answer to: Could you send me the slides?"},
         {}},
        {"Are you free to meet on Friday?",
         {"What tone should the reply have?", "Your answer to: Are you free to meet on Friday?",
          "When are you available? Anna suggested Friday."},
         {"Friday", "Monday", "Tuesday", "Not available"}},
        // A yes/no question after a greeting, and an open question answered in the user's words.
        {"Hi Sam, can we meet on Tuesday at 3pm? Also, which room suits you?",
         {"What tone should the reply have?", "Your answer to: Can we meet on Tuesday at 3pm?",
          "Your answer to: Which room suits you?", "When are you available? Anna suggested Tuesday at 3 pm."},
         {"Tuesday at 3 pm", "Wednesday", "Thursday", "Not available"}},
        // The time proposed for meeting, not the deadline named before it.
        {"Could you send the budget by Thursday? Are you free to meet on Friday at 2 pm?",
         {"What tone should the reply have?", "Your answer to: Could you send the budget by Thursday?",
          "Your answer to: Are you free to meet on Friday at 2 pm?",
          "When are you available? Anna suggested Friday at 2 pm."},
         {"Friday at 2 pm", "Monday", "Tuesday", "Not available"}},
        {"Lunch tomorrow at 12:30?",
         {"What tone should the reply have?", "Your answer to: Lunch tomorrow at 12:30?",
          "When are you available? Anna suggested tomorrow at 12:30."},
         {"tomorrow at 12:30", "Later this week", "Next week", "Not available"}},
        {"Let's have a call. When are you free?",
         {"What tone should the reply have?", "Your answer to: When are you free?"},
         {}},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}));
        EXPECT_EQ(questionsOf(result), c.questions);
        EXPECT_EQ(*find(result.resultOptions, RPTextCompositionAssistantOptionKeyModelPromptLocale)->text(), "en_US");
        const auto& entries = *result.questionnaire.entries();
        if (!c.availabilityOptions.empty()) {
            EXPECT_EQ(entries.back().answerOptions(),
                      basalis::PlainList(c.availabilityOptions.begin(), c.availabilityOptions.end()));
        }
        // Yes/no questions offer their three answers; open ones take the user's words.
        for (const auto& entry : entries) {
            if (!entry.question()->starts_with(LocalRejoindaEngine::kDirectQuestionPrefix)) continue;
            const bool open = entry.question()->find("Which") != std::string::npos ||
                              entry.question()->find("When") != std::string::npos ||
                              entry.question()->find("Lunch") != std::string::npos;
            EXPECT_EQ(entry.answerOptions().empty(), open) << *entry.question();
        }
    }
}

// Every way a time is written reaches the availability row whole, and a figure that is no time stays out.
TEST(LocalRejoindaEngineTest, ReadsTheProposedTimeHoweverItIsWritten) {
    struct Case {
        const char* message;
        const char* suggested;  // empty: the day alone
    };
    const std::vector<Case> cases = {
        {"Can you come on Saturday at 7:30pm?", "Saturday at 7:30 pm"},
        {"Can you come on Saturday at 7:30 pm?", "Saturday at 7:30 pm"},
        {"Can you come on Saturday at 7.30pm?", "Saturday at 7.30 pm"},
        {"Can you come on Saturday at 7.30?", "Saturday at 7.30"},
        {"Can you come on Saturday at 19:30?", "Saturday at 19:30"},
        {"Can you come on Saturday at 11am?", "Saturday at 11 am"},
        {"Can you come on Saturday at 12 noon?", "Saturday at noon"},
        {"Can you come on Saturday? Tickets are 7.50 each.", ""},
        {"Can you come on Saturday? We need 30 people.", ""},
        // A day word with a capital inside a sentence is a title's: "Tomorrow, and Tomorrow".
        {"Should we read Tomorrow, and Tomorrow, and Tomorrow or Lessons in Chemistry? Can you come on Saturday?", ""},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}));
        const std::string suggested = *c.suggested ? c.suggested : "Saturday";
        EXPECT_EQ(questionsOf(result).back(), "When are you available? Anna suggested " + suggested + ".");
        EXPECT_EQ(result.questionnaire.entries()->back().answerOptions().front(), suggested);
    }
}

TEST(LocalRejoindaEngineTest, GreetsTheWriterAndNamesTheSubjectLine) {
    struct Case {
        std::optional<std::string> sender;
        const char* message;
        const char* opening;
    };
    const std::vector<Case> cases = {
        // The host's name wins over the sign-off.
        {"Anna Berg", "Can you join the review?\n\nThanks,\nTom", "Hi Anna,\n\nThank you for your message."},
        {std::nullopt, "Can you join the review?\n\nThanks,\nTom", "Hi Tom,"},
        {std::nullopt, "Could you check my draft? - Tom", "Hi Tom,\n\nThank you for your message."},
        // A name run on after the last question, with or without a kiss.
        {std::nullopt, "What time does your train get in on Friday? Dad x", "Hi Dad"},
        {std::nullopt, "do you still have my chalk bag?? tom", "Hi Tom"},
        {std::nullopt, "are we still doing brunch sunday? x Jo", "Hi Jo"},
        // A title goes with the surname; a company, a team or a role is no one to greet.
        {"Mr. George Hall", "Will you renew the lease?", "Hi Mr. Hall,"},
        {std::nullopt, "Will you renew the lease?\n\nRegards,\nDr. Rivera", "Hi Dr. Rivera,"},
        {"Travel Desk", "Do you need a hotel?", "Hi,"},
        {"Paul and Sina", "Would you like to come on Saturday?", "Hi Paul and Sina,"},
        {"La Pergola", "Would you like us to keep your umbrella?", "Hi,"},
        {std::nullopt, "Do you need a hotel?\n\nKind regards,\nThe Travel Desk", "Hi,"},
        {"Summit Climbing", "Would you like to renew your membership?", "Hi,"},
        {"Precious", "Can you cover my shift on Sunday?", "Hi Precious,"},
        {std::nullopt, "Would you like us to try again tomorrow?\n\nSwiftParcel", "Hi,"},
        {std::nullopt, "Are you free on Friday?\n\nCheers,\nEwan MacLeod", "Hi Ewan,"},
        // Written to a guest or a parent: a business's name is no first name, a person's still is.
        {std::nullopt, "Dear guest, will you need an airport transfer? Best wishes, Casa Azul", "Hello,"},
        {std::nullopt, "Dear parent, will your child stay for club? Thanks, Mrs. Ncube", "Dear Mrs. Ncube,"},
        {std::nullopt, "Dear guest, how many nights would you like? Kind regards, Hannah, Seaview B&B", "Dear Hannah,"},
        // Only a subject line names the subject: words picked from the message
        // would thank for "your message about the plumber comes".
        {"Omar", "Is it okay if the plumber comes by on Monday?", "Hi Omar,\n\nThank you for your message. "},
        {std::nullopt, "Lunch tomorrow? Cheers, Priya", "Hi Priya,"},
        {"sam.lee@example.com", "Subject: Q3 budget\nPlease take a look.",
         "Hi Sam,\n\nThank you for your message about \u201CQ3 budget\u201D."},
        // The name the writer signs with, when it is one the host knows them by;
        // an initial or a place is no name to greet.
        {"Thu Trang", "Could we swap our slots?\n\nTrang", "Hi Trang,"},
        {"Priscilla", "Can you look after our cat?\n\nP.", "Hi Priscilla,"},
        {std::nullopt, "Can you look after our cat?\n\nT", "Hi,"},
        {"Dr. Patel's office", "Would you like an appointment?\n\nReception, Dr. Patel's surgery", "Hi,"},
        {"Customer Service \u2013 Northgate Energy", "Could you confirm the meter reading?\n\nKind regards,\nCustomer Relations",
         "Hi,"},
        {"Greenfield Dental", "Would you like a check-up?\n\nKind regards,\nReception\nGreenfield Dental", "Hi,"},
        {std::nullopt, "Dear customer,\nPlease confirm that someone will be at home.\nKind regards,\nLindgren Furniture",
         "Hello,"},
        {"Sakura, Maple & Moss", "Should we gift-wrap the items?", "Hi,"},
        {"Property Manager \u2013 Osei Lettings", "Can the engineer come on Wednesday?\n\nOsei Lettings", "Hi,"},
        // The person who signs for a company is greeted, whatever line their company or role takes.
        {"Oliver Grant", "Is Tuesday convenient?\n\nRegards,\nOliver Grant\nGrant Lettings", "Hi Oliver,"},
        {std::nullopt, "Could you send the lease?\n\nKind regards,\nPatricia Lundqvist\nLundqvist Lettings", "Hi Patricia,"},
        {std::nullopt, "Dear Ms Haddad,\nCould you confirm the time?\n\nKind regards,\nPhilippa Grant\nTalent Team, Meridian Insurance",
         "Dear Philippa,"},
        {std::nullopt, "Would you be able to speak?\n\nWarm regards,\nMrs Adebayo\nHead of Sixth Form", "Hi Mrs Adebayo,"},
        {std::nullopt, "Can your child come?\n\nMs Kowalski, Class 3", "Hi Ms Kowalski,"},
        {std::nullopt, "Can you help on Saturday?\n\nThanks,\nPatrick, Northside Food Bank", "Hi Patrick,"},
        {std::nullopt, "Are you coming?\n\nLove,\nAuntie Wen", "Hi Auntie Wen,"},
        {std::nullopt, "Do you want to go halves?\n\nx Nisha", "Hi Nisha"},
        // A writer who introduces themselves; a title is part of a name, not its end.
        {std::nullopt, "Hi, this is Fiona from Oakfield Dental. Would you like the slot?", "Hi Fiona,"},
        {"Dr. Patel's office", "Hello, this is Dr. Patel's office. Can you confirm your appointment?", "Hi,"},
        // A person before their company, and the people a flat's name stands for.
        {"Rachel Goldberg, Orbis Partners", "Are you available on Tuesday?", "Hi Rachel,"},
        {"Flat 2B (Omar & Lea)", "Would you like to join us on Friday?", "Hi Omar & Lea,"},
        // Neither: no name is made up, and a message without a subject gets plain thanks.
        {std::nullopt, "Thanks a lot!", "Hi,\n\nThank you for your message.\n\nBest regards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_TRUE(baseReply(conversation(c.message, c.sender)).starts_with(c.opening))
            << baseReply(conversation(c.message, c.sender));
    }
}

TEST(LocalRejoindaEngineTest, ReplyAnswersEachQuestionInItsPlace) {
    struct Case {
        const char* message;
        std::vector<std::optional<std::string>> chosen;
        const char* reply;
    };
    const std::vector<Case> cases = {
        {"Are you free to meet on Friday?",
         {"Formal", "Yes", "Monday"},
         "Dear Anna,\n\nThank you for your message. Yes, I am free to meet on Friday. "
         "I am also free on Monday if that suits you better.\n\nKind regards"},
        // The declined day is followed at once by the day offered instead, before the next answer.
        {"Hi Sam, can we meet on Tuesday to go over the quarterly report? Also, which room suits you?",
         {"Friendly", "No", "The small one", "Wednesday"},
         "Hi Anna!\n\nUnfortunately, we can\u2019t meet "
         "on Tuesday to go over the quarterly report. I\u2019m available on Wednesday instead. The small one suits "
         "me.\n\nCheers"},
        {"Could you send me the slides?",
         {"Brief", "Not sure"},
         "Anna,\n\nI\u2019m not sure yet whether I can send you the slides; "
         "I\u2019ll let you know soon.\n\nThanks"},
        {"Is the report ready?", {std::nullopt, "Yes"},
         "Hi Anna,\n\nThank you for your message. Yes, the report is ready.\n\nBest regards"},
        {"Is it ok if I send it later?", {std::nullopt, "No"},
         "Hi Anna,\n\nThank you for your message. No, I\u2019d rather you didn\u2019t send it later.\n\n"
         "Best regards"},
        // An alternative that is the person's own answer is said as theirs; "any chance" asks, it checks nothing.
        {"Please let me know if you can attend in person or will join online.", {std::nullopt, "Will join online"},
         "Hi Anna,\n\nThank you for your message. I will join online.\n\nBest regards"},
        {"How long do you need for your talk?", {std::nullopt, "About 25 minutes plus questions"},
         "Hi Anna,\n\nThank you for your message. I need about 25 minutes plus questions for my talk.\n\nBest regards"},
        {"Which weeks can you take: the first, the second or the third?", {std::nullopt, "The second"},
         "Hi Anna,\n\nThank you for your message. I can take the second week.\n\nBest regards"},
        {"Any chance we could meet up for a drink?", {std::nullopt, "Yes"},
         "Hi Anna,\n\nThank you for your message. Yes, we can meet up for a drink.\n\nBest regards"},
        // A bare word answering "What size ...?" is said as the size, not left as a fragment.
        {"What size do you need?", {std::nullopt, "Medium"},
         "Hi Anna,\n\nThank you for your message. The size I need is medium.\n\nBest regards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(replyWith(c.message, c.chosen), c.reply);
    }
}

// Each answer reads as a sentence that is true to the question: its subject
// said back, the writer's "I" turned into "you", and no refusal of a request
// that was never made.
TEST(LocalRejoindaEngineTest, YesAndNoAreTrueToTheQuestion) {
    struct Case {
        const char* message;
        const char* answer;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"Can Max come over for a sleepover on Saturday?", "Yes",
         "Yes, Max can come over for a sleepover on Saturday."},
        {"If not, does Monday work?", "Yes", "Yes, Monday works."},
        // Leave asked for someone else's visit is declined as a visit, not as what they cannot do.
        {"Can the engineer come on Wednesday 9 October between 9 and 1?", "No",
         "Unfortunately, it doesn\u2019t suit me for the engineer to come on Wednesday 9 October between 9 and 1."},
        {"Can Max come over for a sleepover on Saturday?", "No",
         "Unfortunately, it doesn\u2019t suit me for Max to come over for a sleepover on Saturday."},
        {"Did the update fix the login problem on your side?", "No",
         "No, the update didn\u2019t fix the login problem on my side."},
        {"Did you get a chance to review the draft?", "Not sure",
         "I\u2019ll need to check whether I got a chance to review the draft and get back to you."},
        {"Did you plan the route?", "Yes", "Yes, I planned the route."},
        // "that" alone is the subject before a bare verb; an adverb before "be" stays with the verb.
        {"Would that work for you?", "Yes", "Yes, that would work for me."},
        {"Is the table for four at 8 ok?", "Yes", "Yes, the table for four at 8 is ok."},
        {"Would that time suit you?", "Yes", "Yes, that time would suit me."},
        {"Will your son still be taking part?", "Yes", "Yes, my son will still be taking part."},
        // What something is doing is said back whole, whichever way it is answered.
        {"Do you know if the 8:15 train to Leeds is running tomorrow?", "Not sure",
         "I\u2019m not sure yet whether the 8:15 train to Leeds is running tomorrow; I\u2019ll let you know soon."},
        {"Do you know if the 8:15 train to Leeds is running tomorrow?", "No",
         "No, the 8:15 train to Leeds isn\u2019t running tomorrow."},
        // A fact about someone else is denied plainly, with no regret.
        {"Will they need a packed lunch from school?", "No", "No, they won\u2019t need a packed lunch from school."},
        // A name before the noun is part of the subject; a suggestion declined is not a duty denied.
        {"Should the Hartley invoice go to head office?", "Yes", "Yes, I think the Hartley invoice should go to head office."},
        {"Shall we get dinner first?", "No", "I don\u2019t think we should get dinner first."},
        // The reader answering for more than one says the writer's place back as theirs.
        {"Are you and Tom free for dinner at ours on the 12th?", "Yes", "Yes, we are free for dinner at yours on the 12th."},
        {"yo, still on for the gym at 7 tomorrow?", "No", "Unfortunately, the gym at 7 tomorrow doesn\u2019t work for me."},
        // Asked to confirm whether something holds, the answer says whether it does.
        {"Could you confirm whether this time suits you?", "Yes", "Yes, this time suits me."},
        {"Can you let us know if you are still coming on Friday?", "Yes", "Yes, I\u2019m still coming on Friday."},
        // "the quote you sent" is the replier's quote: "the quote I sent".
        {"Is the quote you sent on 2 October still valid?", "Yes", "Yes, the quote I sent on 2 October is still valid."},
        {"Do you still have the spare monitor you mentioned?", "Yes", "Yes, I still have the spare monitor I mentioned."},
        // "You in?" invites the reader; it proposes no thing called "you in".
        {"Yo! 5-a-side on Wednesday at 8. You in?", "Not sure", "I\u2019m not sure yet and will let you know soon."},
        {"Yo! 5-a-side on Wednesday at 8. You in?", "Yes", "Yes, that works for me."},
        // "you and the kids" is answered as "we".
        {"Would you and the kids like to come?", "Yes", "Yes, we would like to come."},
        {"Could you water my plants while I'm away next week?", "Yes",
         "Yes, I can water your plants while you're away next week."},
        // Typed in one's own words, a yes or a no still counts as one.
        {"hey can you pick up the kids today?", "yes", "Yes, I can pick up the kids today."},
        {"Should we invite H\u00e9l\u00e8ne, or should we keep it small?", "No",
         "No, I don\u2019t think we should invite H\u00e9l\u00e8ne."},
        // A "no" says what it denies; a thing done together stays "we", and "– you" opens a clause of its own.
        {"Are pets allowed?", "No", "No, pets aren\u2019t allowed."},
        {"Is it OK if we swap \u2013 you take it on Friday morning instead?", "Yes",
         "Yes, of course we can swap \u2013 I take it on Friday morning instead."},
        // A question the engine cannot turn around is not declined as a request.
        {"Has everything arrived in one piece?", "No", "No, I\u2019m afraid not."},
        {"Could everything arrive in one piece?", "No", "Unfortunately, I can\u2019t."},
        {"Would you be able to return your comments by the 30th?", "No",
         "Unfortunately, I won\u2019t be able to return my comments by the 30th."},
        {"Would it be possible to move our call to Thursday?", "Yes",
         "Yes, it would be possible to move our call to Thursday."},
        {"Would you like to join our running group on Sunday?", "Yes",
         "Yes, I\u2019d love to join your running group on Sunday."},
        // Declining an invitation is a regret; declining a task or saying what one means to do is not.
        {"Would you like to join our running group on Sunday?", "No",
         "Unfortunately, I can\u2019t join your running group on Sunday."},
        {"Would you like to say a few words at the lunch?", "No", "No, I\u2019d rather not say a few words at the lunch."},
        {"Will you bring a partner?", "No", "No, I won\u2019t bring a partner."},
        {"Would you be able to keep him busy until 7?", "Yes", "Yes, I will be able to keep him busy until 7."},
        // A yes says "some" where the question asked "any".
        {"Do you want to bring anyone?", "Yes", "Yes, I\u2019d love to bring someone."},
        // How one is, typed, becomes a sentence; so do a typed "none" and "not ...".
        {"Want to grab a movie tonight?", "Not available", "I\u2019m not available tonight."},
        {"Do you have any allergies we should know about?", "none",
         "No, I don\u2019t have any allergies you should know about."},
        {"Can you help at the bake sale?", "not this week", "Unfortunately, not this week."},
        {"Where should we meet for coffee?", "the caf\u00e9 on Main Street",
         "We should meet at the caf\u00e9 on Main Street for coffee."},
        {"Where do you live?", "London", "I live in London."},
        // "you" before a modal is the one who acts: "until I can".
        {"Would you like us to keep it until you can collect it?", "Yes", "until I can collect it."},
        // Asked whether one knows, the answer is about what one knows.
        {"Do you know if the shop is open on Sunday?", "Yes", "Yes, the shop is open on Sunday."},
        // The subject is the whole noun phrase, up to what is said of it.
        {"Is the printer on the second floor working again?", "Not sure",
         "I\u2019m not sure yet whether the printer on the second floor is working again;"},
        {"Is Tuesday 10 June at 9am convenient?", "Yes", "Yes, Tuesday 10 June at 9am is convenient."},
        {"Has your phone number changed?", "No", "No, my phone number hasn\u2019t changed."},
        {"Would the week of 10 March still work?", "Yes", "Yes, the week of 10 March would still work."},
        {"Could you send in two or three books your child enjoys?", "Yes",
         "Yes, I can send in two or three books my child enjoys."},
        // An other side left unsaid is no part of the statement.
        {"Do you want me to book the meeting room for the handover, or will you?", "Not sure",
         "I\u2019m not sure yet whether I would like you to book the meeting room for the handover;"},
        // A proposal without a verb is taken up, not confirmed as a fact.
        {"Hiii, dinner tonight?", "Yes", "Yes, dinner tonight sounds good."},
        {"Drinks after work?", "No", "Unfortunately, drinks after work doesn\u2019t work for me."},
        // After an emoji comes a question of its own.
        {"We're getting married on 21 June in Valencia \U0001F389 Will you be able to come?", "Yes",
         "Yes, I\u2019ll be able to come."},
        {"Could you let me know whether the contract has been signed?", "No",
         "No, the contract hasn\u2019t been signed."},
        {"Could you confirm whether you will renew your parking permit for next year?", "Not sure",
         "I\u2019m not sure yet whether I will renew my parking permit for next year;"},
        // What the writer calls "our" is theirs when the question is about the reader.
        {"Can you look after our cat Biscuit in August?", "No",
         "Unfortunately, I can\u2019t look after your cat Biscuit in August."},
        {"Fancy coming to the cinema on Friday?", "Yes", "Yes, I\u2019d love to come to the cinema on Friday."},
        {"Fancy swimming at the lake?", "No", "No, I\u2019d rather not swim at the lake."},
        {"Do you fancy coming to the quiz on Thursday?", "Yes", "Yes, I\u2019d love to come to the quiz on Thursday."},
        // A no that is a plain fact or plan is no bad news: no regret in it.
        {"Could you let me know whether your child will need a packed lunch?", "No",
         "No, my child won\u2019t need a packed lunch."},
        {"Will you be bringing a plus-one?", "No", "No, I won\u2019t be bringing a plus-one."},
        // A statement with a tag, or hoped for, asks only to be confirmed: it is said back whole, never pasted
        // into a frame with its tag.
        {"There's a strike tomorrow, right?", "Not sure", "I\u2019m not sure whether there's a strike tomorrow."},
        {"The drill is at 11 tomorrow, right?", "Yes", "Yes, the drill is at 11 tomorrow."},
        {"You got my parcel, yeah?", "Yes", "Yes, I got your parcel."},
        {"We're having a party on Friday. Hope that's ok?", "Yes", "Yes, that's ok."},
        {"It's at the usual place, right?", "No", "No, I\u2019m afraid not."},
        // A tag turned round is answered with it turned back; an opinion asked for is agreed or not.
        {"Lovely day, isn't it?", "Yes", "Yes, it is."},
        {"Lovely day, isn\u2019t it?", "No", "No, it isn\u2019t."},
        {"You'll be there by six, won't you?", "Yes", "Yes, I'll be there by six."},
        {"You'll be there by six, won't you?", "No", "No, I won\u2019t."},
        {"You're coming to the party, aren't you?", "No", "No, I\u2019m not."},
        {"You're coming to the party, aren't you?", "Not sure", "I\u2019m not sure whether I'm coming to the party."},
        {"The new menu is much better, don't you think?", "Yes", "Yes, the new menu is much better."},
        {"The new menu is much better, don't you think?", "No", "No, I don\u2019t think the new menu is much better."},
        {"Nice weather, wouldn't you say?", "Yes", "Yes, I agree."},
        {"Nice weather, wouldn't you say?", "No", "No, I don\u2019t think so."},
        {"We should invite Sam too, don't you agree?", "Yes", "Yes, we should invite Sam too."},
        // A denial says nothing is added: no "also", "as well" or "too" left in it.
        {"Do you also want a service at the same time?", "No", "No, I don\u2019t want a service at the same time."},
        {"Do you have the bank login details as well?", "No", "No, I don\u2019t have the bank login details."},
        {"Are you coming to the dinner too?", "No", "I\u2019m not coming to the dinner."},
        // A noun and one word said of it; "anyone" answered for oneself; "any" asks whether there are some.
        {"Is the deposit negotiable?", "No", "No, the deposit isn\u2019t negotiable."},
        {"Does anyone object to moving the retro to Friday afternoon?", "No",
         "No, I don\u2019t object to moving the retro to Friday afternoon."},
        {"Any allergies?", "No", "No allergies."},
        // The writer's aside after the question is not said back, least of all turned round.
        {"Also can you bring balls, mine are dead?", "Yes", "Yes, I can bring balls."},
        // A sign-off run on after the question is no part of it.
        {"Also, are you joining the planning call at 3? \u2013 Viktor", "No", "I\u2019m not joining the planning call at 3."},
        // An adverb before the verb, and a "not" that a yes keeps.
        {"And does Leo still not eat mushrooms?", "Yes", "Yes, Leo still doesn\u2019t eat mushrooms."},
        {"And does Leo still not eat mushrooms?", "No", "No, Leo eats mushrooms now."},
        {"Does Maria still play the cello?", "Yes", "Yes, Maria still plays the cello."},
        {"Does Maria still play the cello?", "No", "No, Maria doesn\u2019t play the cello any more."},
        // Nobody, rather than "someone won't".
        {"Will someone be home on Monday to let the plumber in?", "No",
         "Unfortunately, no one will be home on Monday to let the plumber in."},
        // The writers ask leave to do something of theirs at the reader's: the reader gives it.
        {"If not, can we leave the key with the neighbour?", "Yes", "Yes, you can leave the key with the neighbour."},
        {"May we use your photo on our website?", "No", "Unfortunately, you can\u2019t use my photo on your website."},
        {"Can we meet on Friday instead?", "Yes", "Yes, we can meet on Friday instead."},
        // A title's full stop is no end of the question; whom it is asked of, or an apology before it, is no part of it.
        {"Would you like to bring your appointment forward to tomorrow at 9:15 with Dr. Malik?", "Yes",
         "Yes, I\u2019d love to bring my appointment forward to tomorrow at 9:15 with Dr. Malik."},
        {"mum can I stay at Zoe's on friday??", "Yes", "Yes, you can stay at Zoe's on Friday."},
        {"so sorry to ask again but could you lend me the tent for the festival?", "Yes",
         "Yes, I can lend you the tent for the festival."},
        // "that" before a verb of suiting is the subject.
        {"The client wants to move the review to Friday at 10. Does that work for you?", "No",
         "No, that doesn\u2019t work for me."},
        // Chat leaves out "are you"; whom it is asked of is no part of it.
        {"Hey mate, still up for the five-a-side tonight?", "Yes", "Yes, I\u2019m still up for the five-a-side tonight."},
        {"coming saturday?", "No", "I\u2019m not coming Saturday."},
        {"Is the black cat yours? He keeps coming in through our window.", "Yes", "Yes, the black cat is mine."},
        // The asker's "please", their aside and what they need to know are theirs, not the answer's.
        {"Could you please make sure it doesn't happen again?", "Yes", "Yes, I can make sure it doesn't happen again."},
        {"Would you and Mum be able to help with the cost, it's about \u00a3900?", "Yes",
         "Yes, we will be able to help with the cost."},
        {"its at 8, pitch 3 this time not 2. can you bring the spare bibs as well, think you took them home", "Yes",
         "Yes, I can bring the spare bibs as well."},
        {"I also need to know whether you're happy for your name to go on the application.", "Yes",
         "Yes, I\u2019m happy for my name to go on the application."},
        // Leave asked is given or withheld, not judged OK; a past verb asking it is said in the present.
        {"Is it OK if I put you down for the Saturday morning shift?", "No",
         "No, I\u2019d rather you didn\u2019t put me down for the Saturday morning shift."},
        {"Would it be alright if I borrowed your lawnmower on Sunday?", "Yes",
         "Yes, of course you can borrow my lawnmower on Sunday."},
        {"Would it be OK if we moved your appointment to Friday?", "Not sure", "I\u2019m not sure yet whether"},
        {"Is it ok if my sister comes along on Friday?", "No", "No, I\u2019d rather your sister didn\u2019t come along on Friday."},
        {"Is it ok if Sam joins us on Friday?", "Yes", "Yes, of course Sam can join you on Friday."},
        // A politeness after the modal is the asker's; "Any ... ?" asks after things the reader has.
        {"Any chance you could possibly have Leo after school on Thursday?", "Yes",
         "Yes, I can have Leo after school on Thursday."},
        {"Could you perhaps give me a lift to the station?", "No", "Unfortunately, I can\u2019t give you a lift to the station."},
        {"Could you maybe have Leo on Thursday?", "Yes", "Yes, I can have Leo on Thursday."},
        {"Would it be possible for you to send the invoice by Friday?", "Yes", "Yes, I can send the invoice by Friday."},
        {"Any dietary requirements I should know about?", "No", "No, I don\u2019t have any dietary requirements."},
        {"Do you think the team can realistically hit 12 May?", "Not sure",
         "I\u2019m not sure yet whether the team can realistically hit 12 May;"},
        {"Do you have any preference between the morning session or the afternoon one?", "No",
         "I don\u2019t have a preference; either is fine with me."},
        // A request to confirm that something holds asks whether it does.
        {"Your check-up is booked for Wednesday. Please reply to confirm that you can attend.", "Yes",
         "Yes, I can attend."},
        // "our" between the writer and the reader is theirs as well.
        {"Would you want to split the cost of a new gate between our two gardens?", "Not sure",
         "a new gate between our two gardens"},
        // "yes or no" after a question is the yes or no it asks for, not a choice.
        {"Would you support speed bumps on Elm Road, yes or no?", "Yes",
         "Yes, I would support speed bumps on Elm Road."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string reply = replyWith(c.message, {std::nullopt, c.answer});
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
    }
}

// A question offering a choice is offered its alternatives, and the one
// chosen is answered in a whole sentence.
TEST(LocalRejoindaEngineTest, ChoiceQuestionsOfferTheirAlternatives) {
    struct Case {
        const char* message;
        std::vector<std::string> options;
        const char* chosen;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"Should we invite H\u00e9l\u00e8ne Lef\u00e8vre from procurement, or should we keep it small?",
         {"Invite H\u00e9l\u00e8ne Lef\u00e8vre from procurement", "Keep it small"}, "Keep it small",
         "I think we should keep it small."},
        {"Should we hold the dinner on Friday or Saturday?", {"Friday", "Saturday"}, "Saturday",
         "I think we should hold the dinner on Saturday."},
        {"Do you prefer a window seat or an aisle seat?", {"A window seat", "An aisle seat"}, "An aisle seat",
         "I prefer an aisle seat."},
        {"Would you rather present first or second at the review?", {"First", "Second"}, "Second",
         "I would rather present second at the review."},
        {"Do you want the report in Word or as a PDF?", {"In Word", "As a PDF"}, "As a PDF",
         "I would like the report as a PDF."},
        // What the second alternative lacks (a shared preposition, the object) is the question's, and an
        // abbreviation before the first names its kind.
        {"Are you available for an interview on 3 or 4 March?", {"3 March", "4 March"}, "4 March",
         "available for an interview on 4 March."},
        {"Would you like to collect it today or tomorrow morning?", {"Today", "Tomorrow morning"}, "Tomorrow morning",
         "to collect it tomorrow morning."},
        // "next Wednesday" takes no "on".
        {"Would you like it delivered on Saturday or next Wednesday?", {"Saturday", "Next Wednesday"}, "Next Wednesday",
         "I would like it delivered next Wednesday."},
        {"Please confirm if your child will wear PE kit or uniform.", {"PE kit", "Uniform"}, "Uniform",
         "My child will wear uniform."},
        // Chat runs a question on into the next sentence without a capital.
        {"do you want to go on the friday or the saturday. tickets are 35 each", {"The Friday", "The Saturday"},
         "The Saturday", "go on the Saturday."},
        {"Do you need the projector, or are you bringing your own adapter?",
         {"I need the projector", "I\u2019m bringing my own adapter"}, "I need the projector", "I need the projector."},
        {"Shall we move our 1:1 to Thursday, or keep it on Wednesday?",
         {"Move our 1:1 to Thursday", "Keep it on Wednesday"}, "Move our 1:1 to Thursday",
         "Let\u2019s move our 1:1 to Thursday."},
        {"Should we take the train or drive to the lake?", {"Take the train", "Drive to the lake"},
         "Drive to the lake", "I think we should drive to the lake."},
        {"Is Monday or Tuesday better for you?", {"Monday", "Tuesday"}, "Tuesday", "Tuesday is better for me."},
        // Times offered in a statement are a choice, which stands in for the availability question.
        {"We have slots on Tuesday morning or Wednesday afternoon.", {"Tuesday morning", "Wednesday afternoon"},
         "Wednesday afternoon", "Wednesday afternoon works for me."},
        {"Should the review be held in person or online?", {"In person", "Online"}, "In person",
         "I think the review should be held in person."},
        {"Which do you prefer, tea or coffee?", {"Tea", "Coffee"}, "Coffee", "I prefer coffee."},
        // A time closing the first alternative is part of it when the second names no time.
        {"are we doing secret santa this year or just drinks?", {"Secret santa this year", "Just drinks"},
         "Just drinks", "doing just drinks."},
        {"Should we book the cinema tonight or bowling?", {"The cinema tonight", "Bowling"}, "The cinema tonight",
         "I think we should book the cinema tonight."},
        // A single word against a place; a place with a phrase of its own; days or a food after chat shorthand.
        {"Would you like to meet at the office or online?", {"At the office", "Online"}, "Online",
         "I\u2019d love to meet online."},
        {"Shall I book the hotel near the station or the one by the river?",
         {"The hotel near the station", "The one by the river"}, "The one by the river", "the one by the river"},
        {"hey, drinks after work thursday or friday?", {"Thursday", "Friday"}, "Friday", "Friday works best for me."},
        {"hey, are you free tues or fri for a coffee?", {"Tuesday", "Friday"}, "Friday", "I\u2019m free Friday for a coffee."},
        {"u want pizza or curry tonight?", {"Pizza", "Curry"}, "Curry", "Curry works best for me."},
        {"Would mornings or afternoons suit you for the call?", {"Mornings", "Afternoons"}, "Mornings",
         "Mornings work best for me."},
        // Every alternative of a list, with or without the comma before "or".
        {"Would you like the chicken curry, the fish or the vegetable lasagna?",
         {"The chicken curry", "The fish", "The vegetable lasagna"}, "The chicken curry",
         "I would like the chicken curry."},
        {"Should the offsite be in Lisbon, Porto, or Madrid?", {"Lisbon", "Porto", "Madrid"}, "Lisbon",
         "I think the offsite should be in Lisbon."},
        {"Would you like tea, coffee, or juice at the workshop?", {"Tea", "Coffee", "Juice"}, "Juice",
         "I would like juice at the workshop."},
        {"Should we get her a book, flowers, or a gift card?", {"A book", "Flowers", "A gift card"}, "Flowers",
         "I think we should get her flowers."},
        // The noun after the last alternative belongs to each of them.
        {"Would you prefer a morning, afternoon or evening appointment?",
         {"Morning appointment", "Afternoon appointment", "Evening appointment"}, "Afternoon appointment",
         "I would prefer an afternoon appointment."},
        {"Would you like the 14-inch or the 16-inch model?", {"The 14-inch model", "The 16-inch model"},
         "The 14-inch model", "I would like the 14-inch model."},
        {"Do you want the blue, green or grey cover?", {"Blue cover", "Green cover", "Grey cover"}, "Green cover",
         "I would like the green cover."},
        {"Should I book the table for four or for six people?", {"For four people", "For six people"},
         "For six people", "You should book the table for six people."},
        {"Which day works best for the kickoff: Monday, Tuesday or Wednesday?", {"Monday", "Tuesday", "Wednesday"},
         "Tuesday", "Tuesday works best for the kickoff."},
        // Days and times, each alternative whole.
        {"Would you like it delivered on Thursday morning, Friday afternoon or Saturday morning?",
         {"Thursday morning", "Friday afternoon", "Saturday morning"}, "Friday afternoon",
         "I would like it delivered on Friday afternoon."},
        {"Would you like an appointment on Monday at 9:15, Wednesday at 14:00 or Friday at 11:30?",
         {"Monday at 9:15", "Wednesday at 14:00", "Friday at 11:30"}, "Friday at 11:30",
         "I would like an appointment on Friday at 11:30."},
        {"Which suits you better: the 24th, the 25th or the 26th?", {"The 24th", "The 25th", "The 26th"}, "The 25th",
         "The 25th suits me better."},
        // Phrases with a place of their own.
        {"Do you prefer a boat trip on the fjord or a hike in the hills?",
         {"A boat trip on the fjord", "A hike in the hills"}, "A hike in the hills", "I prefer a hike in the hills."},
        // A thing against a thing or an activity, after a verb of liking or a plain one, is no second clause:
        // each alternative is said whole, with what the question says of both.
        {"Do you fancy the cinema or bowling on Friday?", {"The cinema", "Bowling"}, "Bowling",
         "I\u2019d love to bowl on Friday."},
        {"Do you fancy the cinema or bowling on Friday?", {"The cinema", "Bowling"}, "The cinema",
         "the cinema on Friday."},
        {"Should we do the quiz or karaoke on Thursday?", {"The quiz", "Karaoke"}, "Karaoke",
         "I think we should do karaoke on Thursday."},
        {"Would you rather the beach or the mountains?", {"The beach", "The mountains"}, "The mountains",
         "I\u2019d go for the mountains."},
        {"Do you want the pasta or pizza at the station?", {"The pasta", "Pizza"}, "Pizza",
         "I would like pizza at the station."},
        {"Can you bring a table or some chairs?", {"A table", "Some chairs"}, "Some chairs",
         "I can bring some chairs."},
        // An unknown word with an object of its own is a thing to do.
        {"Should we paint the fence or replace it?", {"Paint the fence", "Replace it"}, "Replace it",
         "I think we should replace it."},
        // What comes before a list after a comma is the question the list answers.
        {"Do you want to grab food after, curry or burgers?", {"Curry", "Burgers"}, "Curry",
         "Yes, I\u2019d love to grab food after, and I\u2019d prefer curry."},
        {"Do you want to grab a drink after work, wine or beer?", {"Wine", "Beer"}, "Beer",
         "Yes, I\u2019d love to grab a drink after work, and I\u2019d prefer beer."},
        // Two things the reader may do.
        {"Will you refund me or send a new pair?", {"I will refund you", "I will send a new pair"},
         "I will send a new pair", "I will send a new pair."},
        // Alternatives that are the subject of the question.
        {"Would Tuesday or Thursday be better for you?", {"Tuesday", "Thursday"}, "Thursday",
         "Thursday would be better for me."},
        {"Would the Saturday or the Sunday be better for you?", {"The Saturday", "The Sunday"}, "The Saturday",
         "The Saturday would be better for me."},
        // A question that is nothing but its alternatives.
        {"7 or 8?", {"7", "8"}, "8", "8 works best for me."},
        {"Yo, football on Thursday at 6 or 7?", {"6", "7"}, "7", "7 works best for me."},
        // Alternatives worded whole: an adverb of the second, a second thing to do, a noun both describe.
        {"Should I send my comments to you or straight to finance?", {"To you", "Straight to finance"}, "To you",
         "You should send your comments to me."},
        {"Should I use the old colour palette or wait for the new one?",
         {"Use the old colour palette", "Wait for the new one"}, "Wait for the new one", "You should wait for the new one."},
        // A wish offers the things to do, each with the wish kept for the answer.
        {"Would you rather join the waiting list or get a refund?", {"Join the waiting list", "Get a refund"},
         "Get a refund", "I would rather get a refund."},
        {"Would you like to keep the annual plan or switch to monthly?", {"Keep the annual plan", "Switch to monthly"},
         "Switch to monthly", "I’d like to switch to monthly."},
        // A capital makes "May" a month.
        {"Are you hosting in April or May?", {"April", "May"}, "April", "I’m hosting in April."},
        {"Would a 20-minute or a 40-minute slot suit you better?", {"A 20-minute slot", "A 40-minute slot"},
         "A 20-minute slot", "A 20-minute slot would suit me better."},
        {"Which day would suit your team for the move: Monday or Wednesday?", {"Monday", "Wednesday"}, "Wednesday",
         "Wednesday would suit my team for the move."},
        {"Which version should I send to the client, v3 or v4?", {"V3", "V4"}, "V4", "You should send v4 to the client."},
        // A choice left to the reader in a statement.
        {"We're going to the coast. Saturday or Sunday works for us.", {"Saturday", "Sunday"}, "Sunday",
         "Sunday works for me."},
        // A comma before the alternatives does not make what precedes it one.
        {"Have you decided which laptop you want, the 14-inch or the 16-inch model?",
         {"The 14-inch model", "The 16-inch model"}, "The 16-inch model", "the 16-inch model."},
        // The noun a count names is none of the alternatives, and the answer goes without the count.
        {"Could you help on one of the two sewing evenings, 14 or 21 November?", {"14 November", "21 November"},
         "21 November", "I can help on 21 November."},
        // A comma in brackets belongs to its alternative.
        {"Would you like standard delivery (3\u20135 days) or express (next day, \u00a34.99)?",
         {"Standard delivery (3\u20135 days)", "Express (next day, \u00a34.99)"}, "Express (next day, \u00a34.99)",
         "I would like express (next day, \u00a34.99)."},
        // An open question whose alternatives follow a dash or a comma is answered in its own frame,
        // the alternative said back in the replier's words.
        {"We'd like to go ahead. If so, when could your team start \u2014 this month or next?",
         {"This month", "Next month"}, "Next month", "My team could start next month."},
        {"Where should the delivery go, to your office or your home?", {"To your office", "Your home"},
         "To your office", "The delivery should go to my office."},
        // A proposal after a chat remark, and the time after it shared by both alternatives.
        {"lol that was wild. pizza or sushi tonight?", {"Pizza", "Sushi"}, "Sushi", "Sushi works best for me."},
        // Typed without its question mark, as chat often is.
        {"hey do u want pizza or curry tonight", {"Pizza", "Curry"}, "Curry", "curry tonight."},
        // Two things the reader may be doing; a place named last stays with its alternative.
        {"Are you bringing the dog or leaving him with the sitter?",
         {"I\u2019m bringing the dog", "I\u2019m leaving him with the sitter"}, "I\u2019m leaving him with the sitter",
         "I\u2019m leaving him with the sitter."},
        {"Should the invoice go to the Leeds office or to head office in London?",
         {"To the Leeds office", "To head office in London"}, "To head office in London", "head office in London."},
        // A choice the writer offers or needs in a statement, asked once though a question follows it.
        {"We need people for sorting (9\u201312) or for the delivery van (12\u20133). Which would you prefer?",
         {"Sorting (9\u201312)", "The delivery van (12\u20133)"}, "The delivery van (12\u20133)",
         "The delivery van (12\u20133) works for me."},
        {"Hi, we have two slots left: Monday morning or Wednesday afternoon.",
         {"Monday morning", "Wednesday afternoon"}, "Wednesday afternoon", "Wednesday afternoon works for me."},
        // A part of the day named once is each day's; a second thing to do may come with "just".
        {"Hey, wanna go to the climbing wall Tuesday or Wednesday evening?", {"Tuesday evening", "Wednesday evening"},
         "Wednesday evening", "I\u2019d love to go to the climbing wall Wednesday evening."},
        {"Will you stay Christmas Eve or just come on the day?",
         {"I will stay Christmas Eve", "I will just come on the day"}, "I will just come on the day",
         "I will just come on the day."},
        // A choice of date is a preference; "in advance" ends the question and is none of the alternatives.
        {"Would you like to book it in for the 3rd or the 10th?", {"The 3rd", "The 10th"}, "The 10th",
         "I\u2019d like to book it in for the 10th."},
        {"Do you want to order in advance, pasta or pizza?", {"Pasta", "Pizza"}, "Pizza", "and I\u2019d prefer pizza."},
        // What the writer offers to bring is asked for.
        {"Should we bring dessert or drinks?", {"Dessert", "Drinks"}, "Drinks", "Please bring drinks."},
        // A noun-phrase subject opens both alternatives, with the "be" of a verb in -ing.
        {"Will your child borrow a sleeping bag from the school or bring their own?",
         {"My child will borrow a sleeping bag from the school", "My child will bring their own"},
         "My child will bring their own", "My child will bring their own."},
        {"Will your child be having a school lunch or bringing a packed lunch from home?",
         {"My child will be having a school lunch", "My child will be bringing a packed lunch from home"},
         "My child will be bringing a packed lunch from home", "My child will be bringing a packed lunch from home."},
        {"Would your kids rather go swimming or play in the park on Saturday?",
         {"My kids would rather go swimming", "My kids would rather play in the park on Saturday"},
         "My kids would rather go swimming", "My kids would rather go swimming."},
        // Where an alternative says where by an adverb, the place phrase after the last one is its own.
        {"Would you like the ceremony indoors in the Orangery or outside on the lawn?",
         {"Indoors in the Orangery", "Outside on the lawn"}, "Outside on the lawn",
         "I would like the ceremony outside on the lawn."},
        {"Should we do a dinner out or a party at home?", {"A dinner out", "A party at home"}, "A dinner out",
         "I think we should do a dinner out."},
        // Counts far apart are a choice, each with the noun they count; a passive against an -ing form.
        {"Do you want us to print 200 or 500 copies of the brochure?",
         {"200 copies of the brochure", "500 copies of the brochure"}, "500 copies of the brochure",
         "Please print 500 copies of the brochure."},
        {"Will she be dropped off at the school or travelling on the team minibus?",
         {"She will be dropped off at the school", "She will be travelling on the team minibus"},
         "She will be travelling on the team minibus", "She will be travelling on the team minibus."},
        // A phrase before the comma opens the question; it is asked of no one.
        {"Going forward, how many sessions a week would you like, one or two?", {"One", "Two"}, "Two",
         "I would like two sessions a week."},
        // Alternatives offered as a preference are preferred.
        {"Do you have a preference between the ones with trellis or the plain ones?",
         {"The ones with trellis", "The plain ones"}, "The plain ones", "I would prefer the plain ones."},
        // Titles are alternatives whole, commas and small words included.
        {"Should we read Tomorrow, and Tomorrow, and Tomorrow or Lessons in Chemistry?",
         {"Tomorrow, and Tomorrow, and Tomorrow", "Lessons in Chemistry"}, "Lessons in Chemistry",
         "we should read Lessons in Chemistry."},
        {"Should we do The Seven Husbands of Evelyn Hugo or Small Things Like These?",
         {"The Seven Husbands of Evelyn Hugo", "Small Things Like These"}, "The Seven Husbands of Evelyn Hugo",
         "we should do The Seven Husbands of Evelyn Hugo."},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}));
        ASSERT_GE(result.questionnaire.entries()->size(), 2u);
        std::vector<std::string> offered;
        for (const auto& option : (*result.questionnaire.entries())[1].answerOptions()) offered.push_back(*option.text());
        EXPECT_EQ(offered, c.options);
        const std::string reply = replyWith(c.message, {std::nullopt, c.chosen});
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
    }
    // Not sure of a choice is undecided between its alternatives.
    EXPECT_NE(replyWith("Should we hold the dinner on Friday or Saturday?", {std::nullopt, "Not sure"})
                  .find("I haven\u2019t decided yet between Friday and Saturday; I\u2019ll let you know soon."),
              std::string::npos);
    EXPECT_NE(replyWith("Should we invite Tom, or should we keep it small?", {std::nullopt, "Not sure"})
                  .find("I haven\u2019t decided yet which is better; I\u2019ll let you know soon."),
              std::string::npos);
    // "..., or not?" is a plain yes or no.
    const auto plain = run(client.requestUserQuestionnaire(conversation("Are you coming to the party or not?"),
                                                           DocumentFormat::mail, "", {}));
    EXPECT_EQ((*plain.questionnaire.entries())[1].answerOptions(), basalis::PlainList({"Yes", "No", "Not sure"}));
}

// An answer in the user's own words becomes a sentence built on the question.
TEST(LocalRejoindaEngineTest, TypedAnswersBecomeWholeSentences) {
    struct Case {
        const char* question;
        const char* typed;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"What would you like to order?", "the vegetarian pad thai",
         "I would like to order the vegetarian pad thai."},
        {"What would you like to order for lunch?", "the soup", "I would like to order the soup for lunch."},
        {"When do you need the final version?", "next Wednesday", "I need the final version next Wednesday."},
        {"When do you need the final version?", "Friday", "I need the final version on Friday."},
        // A question that leaves its subject out takes the answer as it: "Wednesday would be ...".
        {"When would be a good time to deliver your new fridge?", "Wednesday",
         "Wednesday would be a good time to deliver my new fridge."},
        {"How many of you will there be?", "three of us", "There will be three of us."},
        {"When can we expect payment?", "by the end of the month", "You can expect payment by the end of the month."},
        {"What time is the meeting tomorrow?", "10:30", "The meeting tomorrow is at 10:30."},
        {"Is the booking for a special occasion?", "my wife's birthday",
         "Yes, the booking is for a special occasion: my wife's birthday."},
        // A question asked inside "Do you know ...?" is answered as its own statement.
        {"Do you know which day the bins go out?", "Tuesday", "The bins go out on Tuesday."},
        {"Do you know what time the pharmacy opens on Sunday?", "10 am", "The pharmacy opens on Sunday at 10 am."},
        {"Do you know when the lift will be fixed?", "by Friday", "The lift will be fixed by Friday."},
        {"What time is your flight?", "at 6:40 pm", "My flight is at 6:40 pm."},
        {"How many hours can you spare?", "About five hours", "I can spare about five hours."},
        // A size or kind chosen describes the thing the question names.
        {"What size company T-shirt would you like?", "Medium", "I would like a medium company T-shirt."},
        {"What colour folders do you need?", "Red", "I need red folders."},
        {"How many people are coming from your team?", "three", "Three people are coming from my team."},
        // A count asked of no noun counts the things the sentence before it named.
        {"I'm ordering the hoodies for the club. How many would you like?", "2", "I would like 2 hoodies."},
        {"Who will present it?", "Both of us together", "Both of us together will present it."},
        {"What time should we leave?", "around 8 am", "We should leave around 8 am."},
        // A count that names what it counts takes no other noun.
        {"How many guests will be staying?", "two adults and a baby", "Two adults and a baby will be staying."},
        {"How many guests will be staying?", "about 6", "About 6 guests will be staying."},
        {"Could you please confirm when payment will be made?", "by Friday 5 December",
         "Payment will be made by Friday 5 December."},
        {"Which talk are you most looking forward to?", "the keynote",
         "I\u2019m most looking forward to the keynote."},
        {"When will the release notes be ready?", "on Thursday afternoon",
         "The release notes will be ready on Thursday afternoon."},
        {"What is your address?", "12 Elm Street", "My address is 12 Elm Street."},
        {"Which date are you considering?", "Saturday 20 September", "I\u2019m considering Saturday 20 September."},
        {"How many guests?", "about 90", "There will be about 90 guests."},
        {"Can I see it this evening?", "after 6pm", "Yes, you can see it this evening, after 6pm."},
        // An answer that is a sentence already stays as it is.
        {"Any dietary restrictions we should know about?", "Tom is vegetarian", "Tom is vegetarian."},
        {"Dietary needs?", "none", "No dietary needs."},
        {"Which days: Monday, Wednesday or Friday?", "Monday and Friday", "Monday and Friday work for me."},
        // A clock time comes first, whatever date follows it.
        {"What time does your flight arrive?", "14:35 on the 3rd", "My flight arrives at 14:35 on the 3rd."},
        {"How was your trip?", "amazing, but too short", "My trip was amazing, but too short."},
        {"What did you think of the new logo?", "it looks great", "It looks great."},
        // What a question asked "anything" or "any" of, named.
        {"Do you need anything from me for the slides?", "the final figures",
         "I need the final figures from you for the slides."},
        {"Do you have any allergies we should know about?", "penicillin",
         "Yes, I have some allergies you should know about: penicillin."},
        // A yes/no question answered in one's own words.
        {"Can you help at the bake sale?", "only in the afternoon.", "Only in the afternoon."},
        {"Do you want me to get you anything?", "Yes, two packs of coffee beans please",
         "Thank you for your message. Yes, two packs of coffee beans please."},
        {"When works for you this week?", "Wednesday after 2pm", "Wednesday after 2pm works for me this week."},
        {"Do you know who I should contact?", "the caretaker, Mr. Evans", "You should contact the caretaker, Mr. Evans."},
        // An instruction or a sentence typed as the answer stays as written, never spliced into the question.
        {"Who should I ask for at reception?", "Ask for Jamal in the design team", "Ask for Jamal in the design team."},
        {"What's the wifi password?", "It's on the card next to the door", "It's on the card next to the door."},
        {"Will you stay Christmas Eve or just come on the day?", "We'll come on Christmas Eve and stay two nights",
         "We'll come on Christmas Eve and stay two nights."},
        // A short answer in the question's frame where it fits, else introduced by what it is about.
        {"What time should I arrive on my first day?", "9:00", "You should arrive at 9:00 on your first day."},
        {"Roughly how many students should I expect?", "About 60", "You should expect about 60 students."},
        {"How many desks need to be moved?", "14", "14 desks need to be moved."},
        {"What's the deadline for the first mock-ups?", "End of next week",
         "The deadline for the first mock-ups is end of next week."},
        {"What time does the match start tomorrow?", "7:30 pm", "The match starts tomorrow at 7:30 pm."},
        {"How long is the drive to the lake house?", "about three hours",
         "The drive to the lake house is about three hours."},
        {"How much do I owe you for the concert tickets?", "45 euros", "You owe me 45 euros for the concert tickets."},
        {"When are you back from holiday?", "the 24th", "I\u2019m back from holiday on the 24th."},
        {"When could you move in?", "1 June", "I can move in on 1 June."},
        {"When will you arrive?", "the 23rd, in the evening", "I will arrive on the 23rd, in the evening."},
        {"Could you confirm the meter reading you submitted on 2 January?", "41,203 kWh",
         "About the meter reading I submitted on 2 January: 41,203 kWh."},
        // What there is to say, said plainly, not spliced into "there is … we should change".
        {"Is there anything we should change for next time?", "More time for questions at the end",
         "Yes, there is something you should change for next time: more time for questions at the end."},
        // A choice answered in one's own words: the alternative it names, else a preference.
        {"Would you prefer to meet in Izmir or in Istanbul?", "Istanbul", "I would prefer to meet in Istanbul."},
        {"Could you come to our office, or would you prefer a video call?", "a phone call",
         "I\u2019d prefer a phone call."},
        {"Could you attend at our London office, or would you prefer a video call?", "in person at the London office",
         "I can attend at your London office."},
        // The subject a noun phrase; a preposition the question left standing takes the answer.
        {"When does your flight land on Monday?", "6:40 pm", "My flight lands on Monday at 6:40 pm."},
        {"Could you tell me when your team can deliver the first draft?", "the end of next week",
         "My team can deliver the first draft at the end of next week."},
        {"What time do you need the van from on Saturday?", "9am", "I need the van from 9am on Saturday."},
        {"What time should I book the table for?", "8pm", "You should book the table for 8pm."},
        // A place goes after the verb, "to" it when the question is about going; "that" opens a noun phrase.
        {"Where are we going for your birthday?", "that new Thai place on King Street",
         "going to that new Thai place on King Street for my birthday."},
        {"Where should we meet before the match?", "the pub by the station",
         "meet at the pub by the station before the match."},
        {"Where should I send the invoice?", "accounts@helio.com", "You should send the invoice to accounts@helio.com."},
        {"Where are you heading after the conference?", "back to Berlin",
         "heading back to Berlin after the conference."},
        {"Who should I contact about the invoice for March?", "Julia in accounts",
         "You should contact Julia in accounts about the invoice for March."},
        // A description first, then the rest of the answer as a sentence of its own.
        {"How was the trip to Lisbon??", "amazing, the food was great",
         "The trip to Lisbon was amazing. The food was great."},
        // A clause without its subject describes nothing: it stays as typed.
        {"How was the concert?", "loved it", "Loved it."},
        // The answer stands for a longer "which" phrase, and "is" agrees with it; a name ending in s is one.
        {"Which day that week would suit you better?", "Thursday morning", "Thursday morning would suit me better."},
        {"Which day of the week is best for you?", "Fridays", "Fridays are best for me."},
        {"Which city is best for the offsite?", "Paris", "Paris is best for the offsite."},
        // A preposition the question leaves at its end is said once.
        {"Where will you be driving from?", "from Leeds", "I will be driving from Leeds."},
        {"How was the concert?", "went well, thanks", "Went well, thanks."},
        // A bare follow-up question takes the answer as the reader's proposal; what an
        // answer adds to an alternative or to the thing asked for is kept.
        {"What time?", "6:15", "6:15 works for me."},
        {"Are you a keeper or outfield?", "outfield, usually in midfield", "I\u2019m outfield, usually in midfield."},
        {"Please also tell us if they have any medical needs we should know about.", "mild asthma, has an inhaler",
         "Yes, they have some medical needs you should know about: mild asthma, has an inhaler."},
        // A count goes before the noun it counts, whoever the sentence's subject is, and one is one.
        {"How many permits will your household need for the coming year?", "just one",
         "My household will need just one permit for the coming year."},
        {"How many people from your team are likely to attend?", "4 including me",
         "4 people from my team, including me, are likely to attend."},
        {"Can you sell some tickets to friends and family \u2013 how many would you like?", "10",
         "Yes, I can sell some tickets to friends and family. I would like 10 tickets."},
        {"Could you let me know which days you can't work over Christmas?", "24th and 25th",
         "I can't work over Christmas on the 24th and 25th."},
        {"Is there any chance you could let me have a phone number so I can text you?", "07700 900318",
         "My phone number is 07700 900318."},
        {"What date suits?", "the 21st", "The 21st suits me."},
        {"Please also tell us how many brown bins are registered at your address.", "just the one",
         "Just the one brown bin is registered at my address."},
        {"How many from your household will come?", "3 of us", "3 of us from my household will come."},
        {"Please let us know which date you would like to book.", "Friday 27th", "I would like to book Friday 27th."},
        {"We can deliver it on Saturday the 18th or Monday the 20th. Which would suit you better?", "Saturday the 18th",
         "Saturday the 18th would suit me better."},
        {"We would also need to know your preferred start date.", "the 3rd of June",
         "My preferred start date is the 3rd of June."},
        {"And let me know how many of you there'll be, because we only have about eight chairs.", "two of us",
         "There will be two of us."},
        {"How many ppl r coming now??", "7 with Tom's brother", "7 people, with Tom's brother, are coming now."},
        {"Which one do you think she'd like more?", "The Olive Tree", "I think she'd like the Olive Tree more."},
        {"r u bringing anyone?", "just me", "It\u2019ll be just me."},
        {"I can bring the big tent if u want?", "yes bring it", "Yes, bring it."},
        {"Could you tell us whether your child has any allergies?", "no allergies", "No allergies."},
        {"Kindly confirm the date you expect to vacate the property so that we can arrange an inspection.",
         "We'll be moving out on the 28th of August.", "We'll be moving out on the 28th of August."},
        {"Please confirm a time on Wednesday when you can drop it at the IT desk \u2014 we need about 45 minutes.",
         "after lunch, say 2pm", "I\u2019d suggest after lunch, say 2pm."},
        {"Let me know what train you'll be on and Dad will pick you up from the station.", "the 5:40 from Euston",
         "I will be on the 5:40 from Euston."},
        {"Have you chosen colours yet or would you like some suggestions?",
         "We've already picked a pale grey for the walls.", "We've already picked a pale grey for the walls."},
        {"Can you bring anyone else along?", "my cousin Rob", "I can bring my cousin Rob along."},
        {"How many spare seats do you have in your car?", "two", "I have two spare seats in my car."},
        {"They can come on the 3rd or the 10th - which is better for you?", "the 10th", "The 10th is better for me."},
        {"Which members of your team do you think would benefit most from the workshop?", "Hassan and Mei",
         "I think Hassan and Mei would benefit most from the workshop."},
        // A question asked without its mark, up to the writer's own words after it.
        {"And what's the dial-in code again, I can't find the invite anywhere.", "it's 449 217 3", "It's 449 217 3."},
        {"Shall we bring anything for lunch?", "Maybe a pudding", "Maybe bring a pudding for lunch."},
        // Dates take their article and preposition; the answer goes before a "to" of purpose.
        {"Which dates would you be able to help out?", "24th and 25th",
         "I will be able to help out on the 24th and 25th."},
        {"What would we need to drop to make it?", "the export feature", "We would need to drop the export feature to make it."},
        {"What would we need to drop to make it?", "Probably the export feature",
         "We would probably need to drop the export feature to make it."},
        {"When would suit you for the work?", "The week of 17 June, ideally the Monday",
         "The week of 17 June would suit me for the work, ideally the Monday."},
        // A statement after the comma is a sentence of its own; typed for a choice, it is said as typed.
        {"What time do you expect to arrive on Friday?", "Around 9pm, our flight lands at 7:40",
         "I expect to arrive around 9pm on Friday. Our flight lands at 7:40."},
        {"Will someone be home, or should he use the spare key?", "Nobody will be home, he can use the spare key",
         "Nobody will be home. He can use the spare key."},
        // A clause that could stand alone after a comma is a sentence of its own; one led by "if" is not.
        {"Can you look over my slides before 4?", "Yes, send them over",
         "Yes, I can look over your slides before 4. Send them over."},
        {"Is there anything we should know about access?", "The key is in the safe, the code is 4471",
         "The key is in the safe. The code is 4471."},
        {"Where should we meet?", "If it rains, we'll meet inside", "If it rains, we'll meet inside."},
        // The writer's party counted, then named; times asked for take their preposition.
        {"How many people are you bringing on Saturday?", "Three of us, me, Sam and my sister Fi",
         "There will be three of us: me, Sam and my sister Fi."},
        {"What times are you available next week?", "Tuesday or Wednesday afternoon",
         "available next week on Tuesday or Wednesday afternoon."},
        // A question inside "confirm" or "tell us", however its verb is contracted, is answered as asked directly.
        {"Could you confirm how many you would like?", "10", "I would like 10."},
        {"Can you tell us how many you'd like?", "10", "I would like 10."},
        {"Could you let me know which dates work for you?", "24th and 25th", "The 24th and 25th work for me."},
        // A yes with a few words after it says the yes in full; gladness comes first.
        {"Do you need a club T-shirt?", "Yes, size M", "Yes, I need a club T-shirt, size M."},
        {"Would you be willing to join the maintenance rota?", "Yes, but only one Saturday a month",
         "Yes, I would be willing to join the maintenance rota, but only one Saturday a month."},
        {"Could you present the Q2 results on Monday?", "Yes, happy to",
         "Yes, happy to. I can present the Q2 results on Monday."},
        {"Could you help carry boxes in the morning?", "Yes, I can be there by 9", "Yes, I can be there by 9."},
        // A degree grades the yes; a no narrowed to a time keeps one negation.
        {"Are you still interested?", "Yes, very", "Yes, very much so. I\u2019m still interested."},
        {"Would you consider standing?", "No, not this year", "Unfortunately, I wouldn\u2019t consider standing this year."},
        // A count with who it is, after a comma; no count at all is said as typed.
        {"How many people would be living there?", "Two, me and my partner",
         "Two people, me and my partner, would be living there."},
        {"How many of you are bringing a plus-one?", "Just me, no plus-one", "Just me, no plus-one."},
        // A pronoun after the question's verb names what was asked for: another answer may come before it.
        {"Could you also send us two references from similar projects?", "Yes, I'll send them by Thursday",
         "Yes, I'll send you two references from similar projects by Thursday."},
        // A condition after the yes is what the yes holds on, said with it.
        {"Could you help carry boxes in the morning?", "Yes, if I finish work early",
         "Yes, I can help carry boxes in the morning, if I finish work early."},
        {"Could you let Jonas know I won't make the review?", "Already done", "Yes, that’s already done."},
        // Someone else's wish is theirs in the answer; the things that suit are said to suit.
        {"Which sessions would your daughter like to sign up for?", "Tuesday and Thursday",
         "My daughter would like to sign up for Tuesday and Thursday."},
        {"Which two days suit you best for the visit?", "12th and 14th", "The 12th and 14th suit me best for the visit."},
        {"Do you have a preference between Italian and Thai?", "Thai", "I\u2019d prefer Thai."},
        // "if your child has" asks "Does your child have ...?".
        {"Please let us know if your child has any allergies we should be aware of.", "mild nut allergy",
         "Yes, my child has some allergies you should be aware of: mild nut allergy."},
        // An opinion is the writer's own, said with its subject; one that only describes is what they thought it was.
        {"What did you think of it?", "Loved the first half, but the ending felt rushed",
         "I loved the first half, but the ending felt rushed."},
        {"What did you think of the cottage I sent?", "Looks perfect, love the log burner",
         "The cottage you sent looks perfect. I love the log burner."},
        {"How did you find the course?", "Brilliant", "I thought the course was brilliant."},
        {"What did you make of the new plan?", "Some good ideas but the timeline looks tight",
         "I think the new plan has some good ideas, but the timeline looks tight."},
        {"How did you get on with the new recipe?", "Turned out great, the kids had seconds",
         "The new recipe turned out great. The kids had seconds."},
        {"What did you think of the agenda?", "Looks good, maybe move the budget item earlier",
         "The agenda looks good. Maybe move the budget item earlier."},
        // A count is the object of the verb after "to": "would like to book two tables".
        {"How many tables would your office like to book?", "Two", "My office would like to book two tables."},
        // A doubt with its reason: the reason takes the place of the promise to let the asker know.
        {"Could you come to my office hours on Wednesday?", "Not sure, I have a lab until 3",
         "I’m not sure yet whether I can come to your office hours on Wednesday; I have a lab until 3."},
        // The alternative named before a comma is the one chosen; the statement after it stands alone.
        {"Will he be collected or walking home afterwards?", "Collected, his grandma will pick him up",
         "He will be collected. His grandma will pick him up."},
        {"Should I get you a return or just a single?", "Return please, I'm coming back on Sunday evening",
         "You should get me a return. I'm coming back on Sunday evening."},
        {"Would you like to renew at the current price or move to the faster plan (which gives you 500Mb)?",
         "The faster plan", "move to the faster plan (which gives me 500Mb)."},
        // A count says what it counts, before whom it is for; one guessed at is what the writer thinks.
        {"How many tickets would you like?", "Four, for me, Dan and the two kids",
         "I would like four tickets, for me, Dan and the two kids."},
        {"How many of us do you think are coming from work?", "About six", "I think about six of us are coming from work."},
        // A time that fits is the subject of what fits, its condition after it.
        {"What time would suit you best?", "5:30 if possible", "5:30 would suit me best, if possible."},
        // A detail asked for is named by what it answers, a long one too.
        {"Could you let me know your notice period?", "One month", "My notice period is one month."},
        {"Could you give me your new address for the Christmas cards?", "14 Park Lane, Bristol",
         "My new address for the Christmas cards is 14 Park Lane, Bristol."},
        {"Could you let us know your availability for a second interview next week?", "Tuesday or Thursday afternoon",
         "available for a second interview next week on Tuesday or Thursday afternoon."},
        {"Could you also tell us which floor you live on?", "Third floor, there's a lift",
         "I live on the third floor. There's a lift."},
        // A name after the auxiliary is the subject; a kind describes its thing.
        {"What size hoodie would Ella like?", "Large", "Ella would like a large hoodie."},
        // The preposition a question leaves standing takes the answer.
        {"What are the kids into at the moment?", "Dinosaurs and Lego", "The kids are into dinosaurs and Lego at the moment."},
        // An everyday word's capital is the sentence's; a title keeps its capitals.
        {"What would you sell?", "Homemade jam and cakes", "I would sell homemade jam and cakes."},
        {"What would you like to read?", "Lessons in Chemistry", "I would like to read Lessons in Chemistry."},
        {"What did you think of the ending?", "Bit of a let-down honestly",
         "I thought the ending was a bit of a let-down honestly."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::string reply = replyWith(std::string("Hi! ") + c.question, {std::nullopt, c.typed});
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
    }
}

// A reply answers in the register the message is written in, unless the
// user chose a tone; a chatty question's shorthand is read as the words it stands for.
TEST(LocalRejoindaEngineTest, RepliesInTheWritersRegister) {
    struct Case {
        const char* sender;
        const char* message;
        std::vector<std::optional<std::string>> chosen;
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    };
    const std::vector<Case> cases = {
        {"Jonas", "hey, you in for Friday? tacos at mine \U0001F32E", {std::nullopt, "Yes"},
         {"Hi Jonas!\n\n", "\n\nCheers"}, {"Thank you for your message", "Best regards", "Dear"}},
        {"Tariq", "hey, can u cover my shift on sunday?", {std::nullopt, "No"},
         {"Unfortunately, I can\u2019t cover your shift on Sunday."}, {"Thank you for your message"}},
        {"Leo", "u coming to the gig tonight?? got a spare ticket", {std::nullopt, "No"},
         {"I\u2019m not coming to the gig tonight."}, {}},
        {"Thomas Weber",
         "Dear Ms Novak,\nWill you be at home on Monday to let the engineer in?\n\nYours sincerely,\nThomas Weber",
         {std::nullopt, "No"}, {"Dear Thomas,", "I will not be at home", "Kind regards"}, {"won\u2019t", "Hi "}},
        {"Anna Berg", "Can you send me the slides?", {std::nullopt, "Yes"},
         {"Hi Anna,\n\nThank you for your message.", "Best regards"}, {"Cheers"}},
        // A kiss by the name is family's or a friend's.
        {"Dad", "Hi love, what time does your train get in on Friday? Dad x", {std::nullopt, "6:40 pm"},
         {"Hi Dad!"}, {"Best regards", "Thank you for your message"}},
        // A chosen tone wins over the message's register.
        {"Jonas", "hey, can u cover my shift on sunday?", {"Formal", "No"},
         {"Dear Jonas,", "I cannot cover your shift on Sunday."}, {"can\u2019t"}},
        {"Jonas", "hey, can u cover my shift on sunday?", {"Friendly", "Yes"}, {"Hi Jonas!"}, {"Thank you", "reaching out"}},
        // Love sent is love returned.
        {"Mum", "Hi love,\nShall we come on Saturday?\n\nLots of love,\nMum", {"Friendly", "Yes"}, {"\n\nLove"},
         {"Cheers"}},
        {"Grandma", "Would you like me to stay? Lots of love, Grandma", {"Friendly", "Yes"}, {"\n\nLove"}, {"Cheers"}},
        // A parent named without "your" is the writer's and the reader's: a brother or sister writes. A kiss
        // before the name is a friend's.
        {"Jo", "So for Mum's 70th, how much can you put in? Jo", {std::nullopt, "\u00a3100"}, {"Hi Jo!"},
         {"Thank you for your message", "Best regards"}},
        {"Lou", "How many people are you bringing on Saturday? Trying to sort the food order today x Lou",
         {std::nullopt, "Three"}, {"Hi Lou!"}, {"Thank you for your message"}},
        {"Ms Hart", "Dear parents, will your mum's or dad's car be parked at the gate? Ms Hart", {std::nullopt, "No"},
         {"Thank you for your message"}, {"Cheers"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string reply = replyWith(c.message, c.chosen, c.sender);
        for (const auto& part : c.said) EXPECT_NE(reply.find(part), std::string::npos) << part << "\n" << reply;
        for (const auto& part : c.unsaid) EXPECT_EQ(reply.find(part), std::string::npos) << part << "\n" << reply;
    }
}

// The answer to a question about the proposed day and the availability
// answer are said together and never contradict each other.
TEST(LocalRejoindaEngineTest, WhatIsTypedForATimeIsSaidOnlyIfItNamesOneOrIsASentence) {
    const std::string message = "Are you still up for 5-a-side tonight?";
    const std::string yes = replyWith(message, {std::nullopt, "Yes", "Yes"});
    EXPECT_NE(yes.find("Yes, I\u2019m still up for 5-a-side tonight."), std::string::npos) << yes;
    EXPECT_EQ(yes.find("free Yes"), std::string::npos) << yes;
    const std::string own = replyWith(message, {std::nullopt, "Yes", "I can only stay until 9"});
    EXPECT_NE(own.find("I can only stay until 9."), std::string::npos) << own;
    EXPECT_EQ(own.find("also free I"), std::string::npos) << own;
}

TEST(LocalRejoindaEngineTest, DayAnswerAndAvailabilityAgree) {
    const std::string message = "Are you joining the team lunch on Thursday? What would you like to order?";
    struct Case {
        const char* answer;
        const char* available;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"Yes", "Thursday", "Yes, I\u2019m joining the team lunch on Thursday, and the day suits me well."},
        {"Yes", "Friday", "Yes, I\u2019m joining the team lunch on Thursday. I\u2019m also free on Friday if that suits "
                          "you better."},
        {"Yes", "Not available", "Yes, I\u2019m joining the team lunch on Thursday. I\u2019m not available at any other "
                                 "time, though."},
        {"No", "Friday", "Unfortunately, I\u2019m not joining the team lunch on Thursday. I\u2019m available on Friday "
                         "instead."},
        {"No", "Not available", "Unfortunately, I\u2019m not joining the team lunch on Thursday, as I\u2019m not "
                                "available then. I would like"},
        // Free on the day itself: the day is said once.
        {"No", "Thursday", "I\u2019m free on Thursday, but unfortunately I\u2019m not joining the team lunch."},
        {"Not sure", "Thursday", "I\u2019m free on Thursday, but I\u2019m not sure yet whether I\u2019m joining the team "
                                 "lunch; I\u2019ll let you know soon."},
        {"Not sure", "Not available", "I\u2019m not sure yet whether I\u2019m joining the team lunch on Thursday: as "
                                      "things stand, I\u2019m not available then, but I\u2019ll let you know if that "
                                      "changes."},
        // Without an answer about the day, the pick is said on its own.
        {nullptr, "Thursday", "Thursday works for me."},
        {nullptr, "Not available", "I\u2019m afraid I\u2019m not available on Thursday."},
        // A typed time that is already a sentence is not framed again.
        {nullptr, "Friday after 6 is fine", "Friday after 6 is fine."},
    };
    // A question that does not name the day is still answered with it.
    const std::string unnamed = "We're having the team dinner on Thursday at 7 pm. Can you join us?";
    EXPECT_NE(replyWith(unnamed, {std::nullopt, "Not sure", "Not available"})
                  .find("I\u2019m not sure yet whether I can join you: as things stand, I\u2019m not available on "
                        "Thursday at 7 pm, but I\u2019ll let you know if that changes."),
              std::string::npos);
    EXPECT_NE(replyWith(unnamed, {std::nullopt, "Yes", "Thursday at 7 pm"})
                  .find("Yes, I can join you. Thursday at 7 pm suits me well."),
              std::string::npos);
    // A clipped "You in for Friday?" names the day once, with the answer.
    const std::string clipped = "hey! you in for Thursday? tacos at mine";
    EXPECT_NE(replyWith(clipped, {std::nullopt, "Yes", "Thursday"}).find("Yes, Thursday works for me.\n"),
              std::string::npos);
    EXPECT_NE(replyWith(clipped, {std::nullopt, "No", "Not available"}).find("Unfortunately, I can\u2019t make it on Thursday.\n"),
              std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer ? c.answer : "-") + " / " + c.available);
        const std::string reply =
            replyWith(message, {std::nullopt, c.answer ? std::optional<std::string>(c.answer) : std::nullopt,
                                "the soup", c.available});
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
        // Each answer is said once.
        EXPECT_EQ(reply.find("works for me", reply.find("works for me") + 1), std::string::npos) << reply;
    }
}

// Every question a message asks is asked on its own, also those joined by
// "and" or asked without a question mark; a day named in passing asks for no
// availability.
TEST(LocalRejoindaEngineTest, AsksEachQuestionOnItsOwn) {
    struct Case {
        const char* message;
        std::vector<std::string> questions;
    };
    const std::string tone(LocalRejoindaEngine::kToneQuestion);
    const std::string asked(LocalRejoindaEngine::kDirectQuestionPrefix);
    const std::vector<Case> cases = {
        {"Is that okay with you, and would you like some of the wood for your fireplace?",
         {tone, asked + "Is that okay with you?", asked + "Would you like some of the wood for your fireplace?"}},
        {"Can you tell me where my parcel is, and if it's lost, will you refund me or send a new pair?",
         {tone, asked + "Can you tell me where my parcel is?", asked + "Will you refund me or send a new pair?"}},
        {"Would you like tea, coffee, and cake?", {tone, asked + "Would you like tea, coffee, and cake?"}},
        {"Please also let me know if you'd like to say a few words.",
         {tone, asked + "Please also let me know if you'd like to say a few words."}},
        {"I would like to know why this happened and when the extra charge will be refunded.",
         {tone, asked + "I would like to know why this happened.",
          asked + "I would like to know when the extra charge will be refunded."}},
        {"Let me know if you have any questions.", {tone}},
        // Asked to confirm "any" of a thing: whether the reader has any. A time glued to its "am" holds no "Am".
        {"Please also confirm any allergies.", {tone, asked + "Please also confirm any allergies."}},
        // The writer confirming something asks nothing; only a request to confirm does.
        {"I'm pleased to confirm that the vendors have accepted your offer. Could you send me the details of your "
         "solicitor?",
         {tone, asked + "Could you send me the details of your solicitor?"}},
        {"7am or 8am?", {tone, asked + "7am or 8am?"}},
        {"And what time suits you? \u2013 Kenji", {tone, asked + "What time suits you?"}},
        // A question typed without its mark is still asked; agreeing ("so do we") asks nothing.
        {"mum says are you coming at christmas", {tone, asked + "Are you coming at Christmas?"}},
        {"Hiya! Coming to Zainab's baby shower on Sunday?", {tone, asked + "Are you coming to Zainab's baby shower on Sunday?", std::string(LocalRejoindaEngine::kAvailabilityQuestion) + " Anna suggested Sunday."}},
        {"We loved the show. So did we, honestly.", {tone}},
        // Whether the reader comes is asked before which of the things offered they take.
        {"We need people for the park or for the riverside path. Can you come?",
         {tone, asked + "Can you come?", asked + "We need people for the park or for the riverside path."}},
        // A dash ends the remark before the question.
        {"Back from Rome \u2013 fancy a coffee?", {tone, asked + "Fancy a coffee?"}},
        // The detail asked after a yes is a question of its own.
        {"Do you need a lift, and if so, from where?",
         {tone, asked + "Do you need a lift?", asked + "Where do you need a lift from?"}},
        // Asked indirectly, with or without its question mark.
        {"Just checking whether you received the contract I sent on Monday.",
         {tone, asked + "Just checking whether you received the contract I sent on Monday."}},
        {"I was wondering if you could cover my shift on Sunday?",
         {tone, asked + "I was wondering if you could cover my shift on Sunday."}},
        {"Would the week of 10 March still work, and roughly how many students should I expect?",
         {tone, asked + "Would the week of 10 March still work?", asked + "How many students should I expect?",
          "When are you available?"}},
        {"Hi, quick question about the website redesign: what's the deadline for the first mock-ups?",
         {tone, asked + "What's the deadline for the first mock-ups?"}},
        {"Emil is finally sleeping through the night \U0001F605 Do you want to come and meet him?",
         {tone, asked + "Do you want to come and meet him?", "When are you available?"}},
        {"lol are you still coming to the party??", {tone, asked + "Are you still coming to the party??"}},
        // A short day is spelt out; a word that is also a short day stays a word.
        {"r u coming to yoga tmrw?", {tone, asked + "Are you coming to yoga tomorrow?"}},
        {"Have you sat the exam yet?", {tone, asked + "Have you sat the exam yet?"}},
        // A day in passing, or one a choice already offers, asks for no availability.
        {"Hi, we met on Monday at the conference. Could you send me the slides?",
         {tone, asked + "Could you send me the slides?"}},
        {"Can you do Monday, Wednesday or Friday for the handover call?",
         {tone, asked + "Can you do Monday, Wednesday or Friday for the handover call?"}},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(questionsOf(run(client.requestUserQuestionnaire(conversation(c.message), DocumentFormat::mail, "", {}))),
                  c.questions);
    }
    // A question asked indirectly is answered as if asked directly, and offers
    // the choice it holds.
    const std::string indirect = "Please let me know if you need a parking space. I want to know whether you will "
                                 "send an engineer or replace the machine. I'd like to know when the invoice will be paid.";
    const auto indirectAsked =
        run(client.requestUserQuestionnaire(conversation(indirect), DocumentFormat::mail, "", {}));
    EXPECT_EQ((*indirectAsked.questionnaire.entries())[2].answerOptions(),
              basalis::PlainList({"Send an engineer", "Replace the machine"}));
    EXPECT_NE(replyWith(indirect, {std::nullopt, "No", "Replace the machine", "on Friday"})
                  .find("No, I don\u2019t need a parking space. I will replace the machine. The invoice will be paid on "
                        "Friday."),
              std::string::npos)
        << replyWith(indirect, {std::nullopt, "No", "Replace the machine", "on Friday"});
    // A yes to a question asked indirectly or as a chance says what it grants.
    const std::vector<std::pair<std::string, std::string>> granted = {
        {"Just checking whether you received the contract I sent on Monday.",
         "Yes, I received the contract you sent on Monday."},
        {"I was wondering if you could cover my shift on Sunday?", "Yes, I can cover your shift on Sunday."},
        {"Any chance you could lend me your ladder this weekend?", "Yes, I can lend you my ladder this weekend."},
    };
    for (const auto& [message, sentence] : granted) {
        const std::string reply = replyWith(message, {std::nullopt, "Yes"});
        EXPECT_NE(reply.find(sentence), std::string::npos) << reply;
    }
    // Each of two joined questions gets its own answer.
    EXPECT_NE(replyWith("Is that okay with you, and would you like some of the wood for your fireplace?",
                        {std::nullopt, "Yes", "No"})
                  .find("Yes, that is okay with me. No, thank you; I don\u2019t need any of the wood for my fireplace."),
              std::string::npos);
}

// A company's "we" leaves the reader out: what it offers to do is taken up
// with a "please", where a friend's "us" takes the reader in.
TEST(LocalRejoindaEngineTest, ACompanysOfferIsTakenUpWithAPlease) {
    struct Case {
        const char* message;
        std::optional<std::string> sender;
        std::vector<std::optional<std::string>> chosen;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"Hi! It's Kath from the nursery. Should we keep it in the office or in his cubby?", std::nullopt,
         {std::nullopt, "In his cubby"}, "Please keep it in his cubby."},
        {"Would you like us to try again tomorrow, or leave it at the post office on Church Road?\n\nSwiftParcel",
         std::nullopt, {std::nullopt, "Leave it at the post office on Church Road"},
         "Please leave it at the post office on Church Road."},
        {"Who should we send remittance advice to?\n\nAccounts Payable\nTrentham Foods", std::nullopt,
         {std::nullopt, "accounts@northforge.co.uk"}, "Please send remittance advice to accounts@northforge.co.uk."},
        {"Would you like us to book it in?\n\nPenrose Motors", std::nullopt, {std::nullopt, "Yes"},
         "Yes, please book it in."},
        // A rough amount is no choice: "a table or two" is lent or not.
        {"Could you lend us a table or two?", "Ravi", {std::nullopt, "Yes"}, "Yes, I can lend you a table or two."},
        {"hiya, should I invite the Nguyens or keep it just us?", "Bea", {std::nullopt, "Keep it just us"},
         "You should keep it just us."},
        // The second thing to do keeps its own verb: not "Please keep replace it.".
        {"Should we keep the existing sink or replace it?\n\nSteve Barker\nBarker Kitchens", std::nullopt,
         {std::nullopt, "Replace it"}, "Please replace it."},
        {"Sorry to ask, but could you possibly have Leo after school on Thursday?", "Nadia", {std::nullopt, "Yes"},
         "Yes, I can have Leo after school on Thursday."},
        {"Hi love, Dad wants to know whether to get a leg of lamb or a chicken.", "Mum", {std::nullopt, "A leg of lamb"},
         "we should get a leg of lamb."},
        {"And would you prefer we wear our black concert outfits or the red jumpers for this one?", "Gillian",
         {std::nullopt, "The red jumpers"}, "wear the red jumpers for this one."},
        {"Please let me know which part you'll be singing (soprano, alto, tenor or bass), as we need a good balance.",
         "Gillian", {std::nullopt, "alto"}, "The part I will be singing is alto."},
        {"And do you know if Mike's back from Spain by then?", "Tash", {std::nullopt, "Not sure"},
         "I\u2019m not sure yet whether Mike is back from Spain by then"},
        // The way to answer is no part of what is asked.
        {"Please confirm whether your child will be attending by returning the slip or replying to this email.",
         "Mrs Hargreaves", {std::nullopt, "Yes"}, "Yes, my child will be attending."},
        {"Will you be collecting the car today or tomorrow morning?", "Mike", {std::nullopt, "Tomorrow morning"},
         "I will be collecting"},
        // Two things asked in one question are two questions.
        {"Could you please let me know which day suits you, and whether you will be at home to let him in?", "Jan",
         {std::nullopt, "Wednesday", "No"}, "Wednesday suits me. Unfortunately, I won\u2019t be at home to let him in."},
        {"Could you also confirm whether you have a property to sell, and whether you have a mortgage agreement?",
         "Dan", {std::nullopt, "No", "Yes"}, "No, I don\u2019t have a property to sell. Yes, I have a mortgage agreement."},
        {"If so, please confirm which of the two sessions you would prefer, the 28th or the 30th.", "Anita",
         {std::nullopt, "The 30th"}, "I would prefer the 30th."},
        // A request after the question it follows is asked, and answered, on its own.
        {"We are updating our records. Can you confirm your current address and tell us whether you'd like "
         "statements by post or by email?\n\nMeridian Building Society",
         std::nullopt, {std::nullopt, "14 Larch Close, Hereford HR1 2QT", "By email"},
         "My current address is 14 Larch Close, Hereford HR1 2QT. I would like statements by email."},
        {"Please confirm whether this time suits you, or tell us a better day.\n\nHearth & Home Services",
         std::nullopt, {std::nullopt, "No", "Thursday 20 March"},
         "No, this time doesn\u2019t suit me. I\u2019d suggest Thursday 20 March."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string reply = replyWith(c.message, c.chosen, c.sender);
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
    }
}

// A yes/no question that asks the reader to name something takes their own
// words; the detail typed lands in a whole sentence, and a typed "no" is a no.
TEST(LocalRejoindaEngineTest, AQuestionAskingForADetailTakesTheReadersWords) {
    const basalis::PlainList yesNo({"Yes", "No", "Not sure"});
    struct Case {
        const char* question;
        bool offersYesNo;
    };
    const std::vector<Case> cases = {
        {"Can you bring something for the barbecue?", false},
        {"Does your child have any allergies we should know about?", false},
        {"Do you have dietary requirements?", false},
        {"Could you suggest another reviewer?", false},
        {"Can you confirm your company's VAT number?", false},
        {"Any questions before Friday?", false},
        // A favour, an offer, or a request to confirm a plan is answered yes or no.
        {"Is there any way you could pick me up from the station?", true},
        {"Any chance you could lend me your ladder this weekend?", true},
        {"Would you like some cake?", true},
        {"Could you send me the updated budget by Wednesday?", true},
        {"Can you confirm you will attend?", true},
    };
    const RephraserClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const auto asked = run(client.requestUserQuestionnaire(conversation(c.question), DocumentFormat::mail, "", {}));
        ASSERT_GE(asked.questionnaire.entries()->size(), 2u);
        EXPECT_EQ((*asked.questionnaire.entries())[1].answerOptions() == yesNo, c.offersYesNo);
    }
    struct Typed {
        const char* question;
        const char* typed;
        const char* sentence;
    };
    const std::vector<Typed> typed = {
        {"Do you have dietary requirements?", "vegetarian", "Yes, I have dietary requirements: vegetarian."},
        {"Do you have dietary requirements?", "no", "No, I don\u2019t have dietary requirements."},
        {"Could you suggest another reviewer?", "Dr. Ingrid Solberg", "I\u2019d suggest Dr. Ingrid Solberg."},
        {"Can you confirm your company's VAT number?", "GB 284 5519 03", "My company's VAT number is GB 284 5519 03."},
        {"Could you send us your bank details?", "the ones on the invoice", "My bank details are the ones on the invoice."},
        {"Was there something we could have done better?", "more new films",
         "Yes, there was something you could have done better: more new films."},
        // What the writer offered to do, asked of them.
        {"Is there anything you would like us to add to the caption?", "that I raised \u00a3300 for the hospice",
         "Please add to the caption that I raised \u00a3300 for the hospice."},
        {"Do you want us to bring anything?", "a bag of ice", "Please bring a bag of ice."},
        {"Do you want us to bring anything?", "just yourselves and maybe some biscuits",
         "Please just bring yourselves and maybe some biscuits."},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.question);
        const std::string reply = replyWith(std::string("Hi! ") + c.question, {std::nullopt, c.typed});
        EXPECT_NE(reply.find(c.sentence), std::string::npos) << reply;
    }
}

// A complaint is owned up to before it is answered; other messages are not apologised for.
TEST(LocalRejoindaEngineTest, AComplaintIsApologisedFor) {
    const std::string complaint =
        "I ordered boots three weeks ago and they still haven't arrived. When will I get my money back?";
    EXPECT_EQ(replyWith(complaint, {std::nullopt, "within three working days"}),
              "Hi Anna,\n\nThank you for letting me know. I\u2019m very sorry for the trouble this has caused. You will "
              "get your money back within three working days.\n\nBest regards");
    EXPECT_EQ(replyWith(complaint, {"Brief", "within three working days"}),
              "Anna,\n\nSorry for the trouble. You will get your money back within three working days.\n\nThanks");
    EXPECT_EQ(replyWith("Could you send me the slides?", {std::nullopt, "Yes"}).find("sorry"), std::string::npos);
    // A refund the writer offers is no complaint; one the writer asks for is.
    EXPECT_EQ(replyWith("The workshop is full. Would you rather join the waiting list or get a refund?",
                        {std::nullopt, "I would rather get a refund"})
                  .find("sorry"),
              std::string::npos);
    EXPECT_NE(replyWith("I want a refund for the broken kettle. When will I get it?", {std::nullopt, "by Friday"})
                  .find("sorry"),
              std::string::npos);
    // A shop offering a refund hears no apology from its customer.
    EXPECT_EQ(replyWith("We received your return. Would you like a refund to your card or store credit?",
                        {std::nullopt, "A refund to your card"})
                  .find("sorry"),
              std::string::npos);
    // A complaint that asks nothing asks how it is put right; one that asks is answered.
    const std::string broken = "My lamp arrived broken. This is not acceptable.";
    const RephraserClient client;
    EXPECT_EQ(questionsOf(run(client.requestUserQuestionnaire(conversation(broken), DocumentFormat::mail, "", {}))),
              std::vector<std::string>({std::string(LocalRejoindaEngine::kToneQuestion),
                                        std::string(LocalRejoindaEngine::kRemedyQuestion)}));
    EXPECT_NE(replyWith(broken, {std::nullopt, "A replacement"}).find("sorry for the trouble this has caused. I will "
                                                                      "send you a replacement."),
              std::string::npos);
    EXPECT_NE(replyWith(broken, {std::nullopt, "a voucher of 20 euros"}).find("I can offer you a voucher of 20 euros."),
              std::string::npos);
    EXPECT_EQ(questionsOf(run(client.requestUserQuestionnaire(
                  conversation("My boots never arrived. Will you refund me or send a new pair?"), DocumentFormat::mail,
                  "", {}))),
              std::vector<std::string>({std::string(LocalRejoindaEngine::kToneQuestion),
                                        std::string(LocalRejoindaEngine::kDirectQuestionPrefix) +
                                            "Will you refund me or send a new pair?"}));
}

TEST(LocalRejoindaEngineTest, BaseReplyOwnsUpToOpenQuestionsAndIsClean) {
    const RephraserClient client;
    const auto base = run(client.requestLongFormRejoindas(conversation("Are you free to meet on Friday?"),
                                                          DocumentFormat::mail, "", {}));
    EXPECT_EQ(base.response.responseTexts->front(),
              "Hi Anna,\n\nThank you for your message. I\u2019ll get back to you on this shortly.\n\nBest regards");
    EXPECT_EQ(*find(base.resultOptions, RPTextCompositionAssistantOptionKeyContentWarning), basalis::PlainValue(0));
}

TEST(LocalRejoindaEngineTest, RefusesAnEmptyConversation) {
    const RephraserClient client;
    const RPInputContextHistory empty{typefeed::YFInputContextHistory()};
    try {
        run(client.requestUserQuestionnaire(empty, DocumentFormat::mail, "", {}));
        FAIL() << "expected insufficient text";
    } catch (const RephraserError& error) {
        EXPECT_EQ(error.rephraserCode(), RephraserErrorCode::insufficientText);
    }
}

}  // namespace
}  // namespace penloom::platform::rephraser
