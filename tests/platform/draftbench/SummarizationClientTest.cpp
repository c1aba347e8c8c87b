// The local summarisation client: an extractive summary streamed in partial
// summaries, safety classification, environment information and failures.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/basalis/Error.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/ClientProcessInfo.h"
#include "platform/draftbench/LocalSummarizationEngine.h"
#include "platform/draftbench/SummarizationClient.h"
#include "tests/platform/rephraser/StreamDrain.h"

namespace penloom::platform::draftbench {
namespace {

struct SummaryDrained {
    std::vector<TextAssistantPartialSummary> partials;
    std::exception_ptr error;
};

SummaryDrained summarize(const std::string& text, std::shared_ptr<SummarizationEngine> engine) {
    auto drained = rephraser::drain(SummarizationClient(std::move(engine)).partialSummaries(text, {}, "request"));
    return {std::move(drained.elements), drained.error};
}

std::shared_ptr<LocalSummarizationEngine> engine(std::size_t maximumWords = 20000) {
    LocalSummarizationEngine::Settings settings;
    settings.pauseBetweenPartials = {};
    settings.maximumWords = maximumWords;
    return std::make_shared<LocalSummarizationEngine>(settings);
}

const std::string kReport =
    "The project budget was approved on Monday after a long review. "
    "The cafeteria now serves soup on Fridays. "
    "With the budget approved, the project team can hire two engineers. "
    "Parking spaces near the gate are being repainted. "
    "The new engineers will start on the project in March, within the approved budget. "
    "Someone left an umbrella in the lobby.";

std::string joined(const std::vector<TextAssistantPartialSummary>& partials) {
    std::string text;
    for (const auto& partial : partials) text += partial.content;
    return text;
}

TEST(SummarizationClient, KeepsTheSentencesAboutTheTextsThemeInTheirOrder) {
    const SummaryDrained drained = summarize(kReport, engine());
    ASSERT_FALSE(drained.error);
    ASSERT_EQ(drained.partials.size(), 3u) << "about half of six sentences";
    EXPECT_EQ(joined(drained.partials),
              "The project budget was approved on Monday after a long review. "
              "With the budget approved, the project team can hire two engineers. "
              "The new engineers will start on the project in March, within the approved budget.");

    std::int64_t previousOutput = 0;
    for (const TextAssistantPartialSummary& partial : drained.partials) {
        ASSERT_TRUE(partial.safetyClassification);
        EXPECT_TRUE(partial.safetyClassification->isSafe);
        ASSERT_TRUE(partial.inferenceEnvironmentInfo);
        const InferenceEnvironmentInfo& info = *partial.inferenceEnvironmentInfo;
        EXPECT_EQ(info.detectedLanguage, (Language{"en"}));
        EXPECT_TRUE(info.modelIdentifier && info.modelVersion && info.baseModelIdentifier && info.tokenizerIdentifier);
        EXPECT_GT(*info.estimatedInputTokenCount, 0);
        EXPECT_GT(*info.estimatedOutputTokenCount, previousOutput);
        previousOutput = *info.estimatedOutputTokenCount;
    }
}

// A message's greeting and courtesies are not what it says; a chosen sentence
// that points back ("before then") brings the sentence it points at.
TEST(SummarizationClient, LeavesOutGreetingsAndCourtesiesAndKeepsWhatASentencePointsAt) {
    const SummaryDrained drained = summarize(
        "Hi team, the quarterly review moved to next Wednesday because the finance numbers are late. "
        "Priya will send the updated deck by Monday. "
        "Please add your quarterly review notes to the shared folder before then. "
        "Lunch will be provided. "
        "Thanks so much for your quarterly review notes and your patience with the review. "
        "Let me know if the new review time does not work for you.",
        engine());
    ASSERT_FALSE(drained.error);
    EXPECT_EQ(joined(drained.partials),
              "The quarterly review moved to next Wednesday. "
              "Priya will send the updated deck by Monday. "
              "Please add your quarterly review notes to the shared folder before then.");
}

// Decisions, requests, dates, amounts and owners are what a summary keeps, in
// the text's order; attendee lines, greetings, thanks and filler are not, and
// no sentence comes twice.
TEST(SummarizationClient, KeepsDecisionsRequestsDatesAndOwners) {
    struct Case {
        std::string text;
        std::vector<std::string> kept;
        std::vector<std::string> left;
        std::string opening = {};
        std::string closing = {};
    };
    std::string report = "Annual review\n\n";
    for (int k = 0; k < 120; ++k) {
        report += "Branch " + std::to_string(k + 1) + " recorded " + std::to_string(30000 + 37 * k) +
                  " visits, and its lending rose by " + std::to_string(2 + k % 9) + " percent over the year.\n\n";
        if (k % 20 == 0) report += "Lending grew across the network, and visits to the branches grew with it.\n\n";
    }
    const std::vector<Case> cases = {
        {"Product team meeting, 14 May\n\nAttendees: Ana Silva, Tom Becker, Marta Kowalska, Raj Patel\n\n"
         "- Ana welcomed everyone and went through the agenda.\n"
         "- Release 2.3 slips from 2 June to 16 June, because the export feature failed the load tests.\n"
         "- Tom fixed the login timeout bug reported by the support team.\n"
         "- Marta said the marketing budget for the launch was cut to 25,000 USD from 40,000 USD.\n"
         "- Raj will update the roadmap slide by Friday.\n"
         "- We decided to skip the paid webinar.\n"
         "- The office plants were watered.\n"
         "\nThanks all.",
         {"Release 2.3 slips", "25,000 USD", "Raj will update", "We decided to skip"},
         {"Attendees", "welcomed", "Thanks all", "- ", "plants"},
         "Release 2.3 slips"},
        // A choice put off to a later meeting is a decision as much as one taken.
        {"Allotment committee, 9 April\n\n1. The accounts for last year were approved.\n2. Water troughs: two of the "
         "six troughs leak. Ed will replace them before 1 May.\n3. Plot rents: the committee agreed to keep rents at "
         "£45 for another year.\n4. Shed for tools: two quotes came in, £900 and £1,300. The choice was deferred to "
         "the June meeting.\n5. Open day: Saturday 21 June, 10am to 2pm.",
         {"The choice was deferred to the June meeting.", "Ed will replace them before 1 May."},
         {"Allotment committee"}},
        {"Hi Sam,\n\nI just wanted to reach out to you in order to let you know that, in my personal opinion, I think "
         "that we should probably consider the possibility of moving the quarterly review to a later date, due to the "
         "fact that many attendees are actually going to be away during the week of 14 July. It is important to note "
         "that the finance numbers will not be completely finished until 18 July anyway. I would like to suggest "
         "Tuesday 22 July instead. Please do not hesitate to let me know at your earliest convenience whether this "
         "works for you, so that I can send out the invitation.\n\nKind regards,\nOlivia",
         {"14 July", "Tuesday 22 July", "let me know"},
         {"I just wanted", "personal opinion", "I think that", "possibility", "due to the fact", "actually",
          "It is important to note", "Kind regards"},
         "We should consider moving the quarterly review"},
        {"Hi Tom,\n\nQuick questions before I book the trip to the Lisbon office. Should I fly in on Sunday evening or "
         "is Monday morning early enough for the kickoff? Is the hotel already booked for the whole team? And do you "
         "know whether we need to bring our own laptops?\n\nThanks a lot,\nGreta",
         {"Sunday evening", "hotel", "laptops"},
         {"Thanks a lot", "And do you"}},
        {"Hi Marcus,\n\nThanks for the contract draft. First, the delivery date on page 3 says 12 June but we agreed "
         "on 19 June. Second, the payment terms are 30 days but our finance team needs 45 days. Could we meet on "
         "Wednesday at 2 pm to go through the changes?\n\nCheers,\nAnja",
         {"12 June", "45 days", "Could we meet on Wednesday at 2 pm"},
         {"First,", "Second,", "Thanks for"}},
        {"Hi Paul,\n\nthanks for your message. I looked at the offer and their are a few things that do not work for "
         "us. The price of 12,500 euros is too high, we hoped for something closer to 11,000 euros.\n\n"
         "Could we meet tomorrow at 3 pm to discuss this? Let me know if that works.\n\nBest,\nLena",
         {"Could we meet tomorrow at 3 pm", "12,500 euros"},
         {"their are", "Hi Paul", "Let me know", "Lena"}},
        {report, {}, {}},
        // A title is no sentence, a list item is one, and when the next update is comes last.
        {"Project Kestrel \u2013 weekly status\n\nIn progress\n"
         "- Payments integration (owner: Vikram Patel). Blocked until the test environment arrives on 8 May.\n"
         "- Help centre content (owner: Zeynep Arslan). 22 of 35 articles written.\n"
         "- If the test environment arrives after 10 May, the beta date moves to 6 June.\n\n"
         "Decisions needed\n- Sponsor to confirm the beta without the invoice download (steering group, 7 May).\n\n"
         "Next update: Friday 9 May.",
         {"Vikram Patel). Blocked until", "7 May"}, {"Project Kestrel", "Decisions needed"}, "", "Next update: Friday 9 May."},
        // Decisions, actions and the next meeting in the notes' order; "take it" brings what "it" is.
        {"Product council, 3 March\nAttendees: Femi Okafor, Lucia Romero, Tobias Brandt, Aiko Watanabe\n\n"
         "Femi opened the meeting and thanked everyone for coming.\n\n1. Pricing page\n"
         "Lucia showed the two new layouts. The team preferred the second one.\nDecision: ship layout B on 17 March.\n"
         "Action: Lucia to hand the final copy to Tobias by 10 March.\n\n2. Budget for user research\n"
         "Aiko asked for 12,000 euros for two rounds of interviews in April. Femi agreed to take it to finance.\n"
         "Decision: research budget approved in principle, pending finance on 12 March.\n\n"
         "Next meeting: Tuesday 17 March, 10:00.",
         {"Aiko asked for 12,000 euros for two rounds of interviews in April. Femi agreed to take it to finance.",
          "Action: Lucia to hand the final copy to Tobias by 10 March."},
         {"Attendees", "opened the meeting"}, "Decision: ship layout B on 17 March. Action: Lucia",
         "Next meeting: Tuesday 17 March, 10:00."},
        // A request about "this time" follows the invitation that gives the time.
        {"Dear Ms Okonkwo,\n\nThank you for your application for the role of warehouse manager. We would like to "
         "invite you to an interview on Thursday 12 June at 10:30 at our office at 44 Mill Lane, Bradford. The "
         "interview will last about an hour. Please let us know by Monday whether this time suits you.\n\n"
         "Kind regards,\nRebecca Moss",
         {"Thursday 12 June at 10:30", "44 Mill Lane", "Please let us know by Monday whether this time suits you."},
         {"Dear", "Thank you for your application", "Kind regards"}, "We would like to invite you"},
        // Chat shorthand reads as plain words.
        {"hey Dan,\n\nso the venue in Leeds called back lol, they can do the 14th but not the 15th. u still ok with "
         "moving the workshop? gonna need to tell the 23 people who signed up asap. thx for sorting the coffee btw."
         "\n\ncheers\nNadia",
         {"Are you still happy with moving the workshop?", "23 people", "as soon as possible", "Leeds"},
         {"lol", " u ", "gonna", "asap", "hey Dan"}},
        // A comparison: what was compared, each item by name and the verdict; no sentence opens with an "It"
        // whose item it left out.
        {"We tried three kettles in the office kitchen for a month.\n\nThe Brio Steel 2 was the cheapest at 39 euros. "
         "It boiled a full litre in about 4 minutes. Its lid is stiff, and it was the loudest at around 70 decibels.\n\n"
         "The Calder Glass cost 65 euros. The boil took about 3 minutes. It has a light that shows the water level.\n\n"
         "The Dunmore Pro 3 was the most expensive at 120 euros. It boiled a litre in about 2 minutes and was the "
         "quietest at around 50 decibels.\n\nOverall, the Calder Glass gave the best value for a busy kitchen, while "
         "the Dunmore Pro 3 is worth the money if you drink green tea.",
         {"The Brio Steel 2 was the cheapest at 39 euros.", "The Calder Glass cost 65 euros.",
          "The Dunmore Pro 3 was the most expensive at 120 euros.", "the Calder Glass gave the best value"},
         {". It ", ". Its ", "The boil"}, "We tried three kettles"},
        // A question that points back ("Is that ...?") and a "they" after "also" follow what they point at.
        {"Hi Jonas,\n\nThanks for the draft contract. The start date says 1 May, but we agreed on 15 May. Could you "
         "correct that? Clause 7 mentions a three-month notice period. Is that for both sides, or only for me? Is the "
         "laptop mine to keep? Also they moved my desk to the third floor.\n\nBest,\nAmira",
         {"Clause 7 mentions a three-month notice period. Is that for both sides"}, {"Thanks for the draft"}},
        // A chain of "they" sentences keeps the sentence that names who they are, and a chatty aside goes.
        {"hey all!! so the client (Harlow Print) called this morning and they're kinda freaking out lol. they want the "
         "banners by thurs instead of fri. also they hate the blue, like REALLY hate it, so we have to redo it. Maya "
         "can u take the colours? Leo pls send them the old banner files so they stop bugging us. oh and the invoice "
         "still isn't paid. thx!!",
         {"The client (Harlow Print) called this morning", "They want the banners by Thursday instead of Friday.",
          "They strongly dislike the blue, so we have to redo it.", "Maya is asked to take the colours."},
         {" like ", "lol", "REALLY"}},
        // Tasks asked of someone by name say whose they are.
        {"hey all, quick update. the printer (Harlow Print) called this morning and they can't do the banners till "
         "next thursday. Maya can u ask them if they can split the order? Leo pls send them the logo in higher "
         "resolution so they can start. thx!",
         {"Maya is asked to ask them if they can split the order.", "Leo is asked to send them the logo in higher resolution."},
         {" u ", "pls", "thx", "so they can start"}},
        // A casual message: what is asked of whom, the client's wishes without the asides around them,
        // and the deadline that followed an emoji.
        {"hey Dominika!! so the client (the Brandvold people) totally loved the mockups lol, they want to go ahead but "
         "they're asking if we can have it all done by end of May instead of mid June which is kinda nuts tbh. also they "
         "want the app in Norwegian AND English now \U0001F643 anyway I said we'd get back to them by thurs. can u check "
         "with the devs if that's even doable and what it'd cost extra? cheers!! - Tomasz",
         {"Dominika is asked to check with the devs", "end of May", "Thursday"},
         {"(the Brandvold people)", "totally", "kinda", "unreasonable", "nuts", "anyway", "lol"},
         "The client", "Dominika is asked to check with the devs if that is even doable and what it would cost extra."},
        // Prices and shares are kept as requests are; a condition is part of the offer, not a doubt; a
        // comment that opens a sentence and a thank-you that says nothing else go.
        {"Hi Tomasz,\n\nI hope the move went smoothly. As you probably remember, the contract with Brightline "
         "Packaging runs out on 30 April. They offered to renew, but only if we accept a unit price of 47 cents "
         "instead of 42 cents. Personally, the supplier was late twice in January. The warehouse team would also "
         "like the delivery window moved to mornings. Could you send me the two other quotes by Thursday? I would "
         "really appreciate it.\n\nBest,\nOrla",
         {"The contract with Brightline Packaging runs out on 30 April.", "but only if we accept a unit price of 47 cents",
          "Tomasz is asked to send the two other quotes by Thursday."},
         {"As you probably remember", "Personally", "appreciate", "hope the move"}},
        {"The library board met on Monday to go through the spring plans. Several topics came up during the "
         "evening. The new reading room was the main one. After a long debate it was approved with a budget of "
         "48,000 euros. The opening hours stay the same for now. The children's corner gets new shelves in April, "
         "and volunteers will paint the walls. The board meets again on 12 May.",
         {"The new reading room was the main one. After a long debate it was approved with a budget of 48,000 euros."},
         {}},
        // A letter: its address block and date line are no points; hedges and a closing doubt go.
        {"Harbourside Residents' Association\nc/o 8 Quayside Row\nPort Elmsley PE4 2RT\n\n14 October\n\n"
         "Dear Ms Mulholland,\n\nI might be wrong about this, so please correct me if I am, but I think the proposed "
         "opening hours of 8:00 to 00:30 would bring noise to a street that is almost entirely residential. We ask "
         "that the roof terrace close at 22:00. Arjun mentioned, I believe, that the car park on Harbour Road is "
         "already full on most summer evenings, but I might have misunderstood him.\n\nYours sincerely,\nAgnes Moore",
         {"The proposed opening hours of 8:00 to 00:30 would bring noise", "22:00"},
         {"Quayside", "PE4", "14 October", "might be wrong", "I think", "I believe", "misunderstood"}},
        // A change of plan is news a summary keeps, and "take him off" comes with who he is.
        {"Team sync, 6 May\n\nAttendees: Rosa, Idris, Tomas\n\n1. Launch\nThe launch of the booking app slips from "
         "20 May to 3 June because the payment provider is late. Idris will tell the pilot customers by Friday.\n\n"
         "2. Support\nTomas is overloaded with tickets and asked to leave the weekend rota. Rosa agreed to take him "
         "off the rota for June and will find cover.\n\n3. Costs\nHosting rose to 2,300 euros in April. Idris will "
         "compare two cheaper plans by 15 May.",
         {"slips from 20 May to 3 June", "Tomas is overloaded", "take him off"}, {"Attendees"}},
        // "At that meeting" comes with the meeting and its date; a date said only there is a fact too.
        {"Dear Parents,\n\nYear 5 will visit the Roman fort at Vindolanda on Wednesday 14 May. The coach leaves at "
         "8:45am and returns by 4pm. The cost is £18, payable on ParentPay by Friday 2 May. This trip is always "
         "popular and the children love the museum. We will hold a short meeting for parents on Tuesday 29 April at "
         "3:30pm in the library. Consent forms will be handed out at that meeting and must be back by 7 May. "
         "Children should wear sturdy shoes.\n\nKind regards,\nMrs Patel",
         {"Wednesday 14 May", "payable on ParentPay by Friday 2 May", "meeting for parents on Tuesday 29 April",
          "must be back by 7 May"},
         {"always popular", "Kind regards"}},
        // "I would like that added" and "one of these days" come with what they point at.
        {"Hi Ana,\n\nThanks for the draft lease. I have two changes before I sign. First, the deposit in clause 3 "
         "should be five weeks' rent, not six, as we agreed. Second, there is no break clause after the first year. "
         "I would like that added as clause 9. If you can send a new draft by Wednesday, I will sign it this week."
         "\n\nBest,\nMalik",
         {"no break clause", "I would like that added"}, {"Thanks for the draft"}},
        {"Office attendance\n\nFrom 1 October all staff are expected in the office at least two days per week. "
         "For the sales team, one of these days must be Monday. Desks are booked through the usual app. Staff who "
         "need a different pattern should ask their manager.",
         {"at least two days per week", "one of these days"}, {}},
        // A call for helpers by a date stays, with what they are asked to help with; a note on the writing
        // goes while the news it trails stays, and an aside that says what the exception is stays too.
        {"Dear members,\n\nThe bowls club had a good season, and the green was reseeded in September. We are "
         "looking for two new volunteers to run the bar on match days. If you are interested, please speak to Joan "
         "Hale before 30 November. The annual dinner is on Friday 6 December at the Swan.\n\nGeoff",
         {"looking for two new volunteers", "If you are interested, please speak to Joan Hale before 30 November",
          "Friday 6 December"},
         {}},
        {"Hi all,\n\nThe booking window for summer leave opens on Monday 3 March, and I wanted to take a moment to "
         "walk you through how it works this year, because I know the rules confuse people. Requests made by 31 March are "
         "approved first. Unused days roll over to next year, with one exception, which is the two wellbeing days: "
         "they do not roll over, so please use them by 31 December. Speak to Dev in HR if anything is unclear.\n\n"
         "Thanks,\nRuth",
         {"booking window for summer leave opens on Monday 3 March.", "the two wellbeing days: they do not roll over",
          "31 March"},
         {"walk you through", "I wanted to"}},
        // A decision under a heading of notes says which item it settles.
        {"Choir committee, 3 March\n\n1. Spring concert\nDate set for Saturday 17 May at 7pm in the church hall. Tickets "
         "will be £10. Priya will book the piano tuner.\n\n2. Robes\nThe old robes are worn out. Agreed to buy 30 "
         "new ones for £1,200 from the reserve.\n\nNext meeting: Tuesday 1 April.",
         {"Spring concert: Date set for Saturday 17 May", "Agreed to buy 30 new ones"}, {}},
        // "I hope this email finds you well" is no content, however long the sentence.
        {"Hi Marcus,\n\nI hope this email finds you well and that everything is going nicely on your side with the "
         "audit. I'm really sorry to bother you again about this. Could you send me the signed contract for Norland "
         "Textiles before Friday? The finance team needs it to release the first payment of 8,200 euros on 20 March."
         "\n\nKind regards,\nPriya",
         {"Marcus is asked to send the signed contract", "8,200 euros"}, {"finds you well", "sorry to bother"}},
        // "prices for both" comes with the two things weighed up.
        {"Trade show\nStand is booked. We still need printed brochures (Femi, order by 25 April) and a staffing rota "
         "(Olivia, by 21 March). Discussion about giveaways: tote bags or reusable cups. No decision; Femi to get "
         "prices for both by next week.\n\nNext meeting: Tuesday 18 March, 10am.",
         {"tote bags or reusable cups. No decision; Femi to get prices for both"}, {}},
        // The writer's frames go, whatever they go on to say: "about a number of changes that will be taking
        // place", "this is the part where we need you to act", "pleased to tell you that", "if anything is
        // unclear"; a decision however worded and a figure that changes stay.
        {"Dear all,\n\nI am writing to you on behalf of the HR team to let you know about a number of changes that "
         "will be taking place to our benefits. As you may be aware, the company has made the decision to move our "
         "dental cover from Brightsmile to Toothwise from 1 August. Your cover will continue as it is until 31 July. "
         "In addition, we are very pleased to be able to tell you that the company pension contribution will go up "
         "from 5 percent to 6 percent of salary. Finally, and this is the part where we need you to take some action, "
         "everybody will need to log in to the benefits portal and confirm their dependants by 30 June. We will run a "
         "drop-in session in the Birch room on Tuesday 10 June at 12:30. Please contact me if anything is unclear.\n\n"
         "Best wishes,\nNatalie",
         {"decided to move our dental cover", "from 5 percent to 6 percent", "Everyone is asked to log in"},
         {"I am writing", "this is the part", "pleased", "is asked to will", "anything is unclear"}},
        // A list's lead-in keeps its colon before the items it leads into.
        {"Garden club survey, spring\n\nWe asked members what they want from the club and 84 replied. Most want more "
         "practical sessions and fewer talks.\n\nBased on the replies, the committee proposes:\n1. Moving "
         "the monthly meeting to Saturday mornings from 4 May.\n2. Holding a second plant sale on 14 September.\n3. "
         "Running four pruning workshops over the summer, at £5 a place.\n\nMembers will vote on these at the meeting "
         "on 20 April.",
         {"the committee proposes: Moving the monthly meeting"}, {"proposes."}},
        // The numbered items a kept sentence names come with it.
        {"Library volunteers review\n\nVolunteer numbers rose from 19 to 41 this year, mostly through posters in the "
         "health centre. The rota is still kept on paper behind the desk, which has led to gaps and double bookings on "
         "busy days. The self-service machine broke down on 11 occasions, creating queues at the desk.\n\n"
         "Recommendations\n1. Move the rota to a free online scheduling tool by the end of August.\n2. Name a shift "
         "lead for each day as the first point of contact.\n3. Ask the council to replace the self-service machine, at "
         "a cost of about £4,000.\n\nThe trustees are asked to approve recommendations 1 to 3 at the meeting on 15 July.",
         {"Move the rota", "Name a shift lead", "replace the self-service machine", "approve recommendations 1 to 3"}, {}},
        // "What this means in practice is that" points at the sentence before; the request stands without it.
        {"Hi all,\n\nThe office move takes place over the weekend of 12 and 13 July. What this means in practice is "
         "that everyone must clear their desks by 5pm on Friday 11 July. IT will pack the computers.\n\nThanks,\nPriya",
         {"12 and 13 July", "clear their desks by 5pm on Friday 11 July"}, {"What this means"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const SummaryDrained drained = summarize(c.text, engine());
        ASSERT_FALSE(drained.error);
        EXPECT_LE(drained.partials.size(), 6u);
        const std::string summary = joined(drained.partials);
        for (const std::string& fact : c.kept) EXPECT_NE(summary.find(fact), std::string::npos) << fact << " in " << summary;
        for (const std::string& frame : c.left) EXPECT_EQ(summary.find(frame), std::string::npos) << frame << " in " << summary;
        EXPECT_TRUE(summary.starts_with(c.opening)) << summary;
        EXPECT_TRUE(summary.ends_with(c.closing)) << summary;
        std::set<std::string> seen;
        for (const auto& partial : drained.partials) {
            EXPECT_TRUE(seen.insert(partial.content.substr(partial.content.find_first_not_of(' '))).second)
                << "repeated: " << partial.content;
        }
    }
}

// Notes that hand out tasks keep every owner's task and when the group meets
// next, however many there are; a line that only announces what follows, or
// asks nothing in particular, is never the summary's opening.
TEST(SummarizationClient, NotesKeepEveryOwnersTaskAndTheNextMeeting) {
    const std::string notes =
        "Product Sync - 12 March\n\nAttendees: Maria, Kenji, Olu, Freya\n\nDecisions\n"
        "- The mobile release moves from 20 March to 27 March.\n- We keep the free tier at 3 projects per user.\n\n"
        "Action items\n- Kenji: finish the login screen fixes by Friday 15 March.\n"
        "- Olu: book the usability test room for 19 March and recruit five participants.\n"
        "- Freya: update the pricing page copy and send it to Maria for review by Monday.\n"
        "- Maria: tell the support team about the new release date.\n\n"
        "Open questions\n- Who owns the Android crash reports while Kenji is on leave in April?\n\n"
        "Next meeting: Tuesday 19 March, 10:00, Room 3B.";
    const SummaryDrained fromNotes = summarize(notes, engine());
    ASSERT_FALSE(fromNotes.error);
    const std::string summary = joined(fromNotes.partials);
    for (const char* kept : {"27 March", "Kenji", "Olu", "Freya", "Maria: tell", "crash reports", "Next meeting: Tuesday 19 March"}) {
        EXPECT_NE(summary.find(kept), std::string::npos) << kept << " in " << summary;
    }
    EXPECT_EQ(summary.find("Attendees"), std::string::npos) << summary;

    const std::string message =
        "Hi Ana,\n\nA few things about the Lisbon trip before I book anything. Are you still able to fly out on "
        "Thursday the 10th? I found a hotel near Alfama for about 95 euros a night. Should we book the Sintra tour "
        "in advance? What do you think?\n\nBest,\nJo";
    const SummaryDrained fromMessage = summarize(message, engine());
    ASSERT_FALSE(fromMessage.error);
    const std::string asked = joined(fromMessage.partials);
    for (const char* kept : {"Thursday the 10th", "Sintra"}) EXPECT_NE(asked.find(kept), std::string::npos) << kept << " in " << asked;
    for (const char* gone : {"A few things", "What do you think"}) EXPECT_EQ(asked.find(gone), std::string::npos) << gone << " in " << asked;
}

// A wordy message is summed up in a short paragraph: its asides, reasons and
// examples go, its dates and requests stay, and a request is told of the
// person asked without a "me" or "you" that would no longer point at anyone.
TEST(SummarizationClient, AWordyMessageIsSummedUpShortAndRequestsReadInTheThirdPerson) {
    const std::string text =
        "Hi Corinne,\n\nI just wanted to drop you a quick note about the kitchen refit, which, as I'm sure you "
        "remember, is now going to start on Monday 3 March, assuming the worktops arrive on time, which the "
        "supplier has more or less promised. In light of this, could you please clear everything out of the "
        "cupboards, including the pans, the tins, the spices and anything else you keep in there, into the crates "
        "in the garage by Friday 28 February at the very latest? The fitters will need the room empty, because "
        "they have to take the old units out first and cannot work around things. Could you also let me know by "
        "Wednesday whether your team still wants the breakfast bar, as I need to confirm the order? The water will "
        "be off for most of the first day, so it might be worth filling a few bottles the night before.\n\n"
        "Thanks so much in advance,\nGil";
    const SummaryDrained drained = summarize(text, engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    for (const char* fact : {"Monday 3 March", "Friday 28 February", "Corinne is asked to clear everything out of the cupboards",
                             "by Wednesday whether your team still wants the breakfast bar?"}) {
        EXPECT_NE(summary.find(fact), std::string::npos) << fact << " in " << summary;
    }
    for (const char* aside : {"as I'm sure", "assuming", "including", "the spices", "because", "In light of this",
                              "is asked to let me know", "more or less"}) {
        EXPECT_EQ(summary.find(aside), std::string::npos) << aside << " in " << summary;
    }
    const auto words = [](const std::string& s) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < s.size(); ++i) count += std::isspace(static_cast<unsigned char>(s[i])) == 0 && (i == 0 || std::isspace(static_cast<unsigned char>(s[i - 1])) != 0);
        return count;
    };
    EXPECT_LE(words(summary) * 5, words(text) * 2) << "a short paragraph: " << summary;
}

std::size_t wordsIn(const std::string& s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        count += std::isspace(static_cast<unsigned char>(s[i])) == 0 && (i == 0 || std::isspace(static_cast<unsigned char>(s[i - 1])) != 0);
    }
    return count;
}

// The summary of `text`, checked to hold each of `kept`.
std::string summaryKeeping(const std::string& text, const std::vector<const char*>& kept) {
    const SummaryDrained drained = summarize(text, engine());
    EXPECT_FALSE(drained.error) << text;
    const std::string summary = joined(drained.partials);
    for (const char* fact : kept) EXPECT_NE(summary.find(fact), std::string::npos) << fact << " in " << summary;
    return summary;
}

// A chatty message or a short one is summed up by its point: what is news, what is asked, what went
// wrong; the apology for a slow answer, a title line, a reason and the chat run on after a clause go.
TEST(SummarizationClient, AShortOrChattyMessageKeepsItsPointInAFewSentences) {
    struct Case {
        const char* text;
        std::vector<const char*> kept;
        std::vector<const char*> left;
        std::size_t mostSentences;
        std::size_t mostWords;
    };
    const std::vector<Case> cases = {
        {"heya!! so sorry I didn't reply sooner, the week got away from me and the dog ate a sock. anyway YES I'm "
         "coming to the barbecue, Duncan says it's at the allotment, I haven't been there since it flooded. I can "
         "bring the folding chairs if someone gives me a lift, my car is in the garage again. Should I bring "
         "burgers or sausages? see you there xx",
         {"Yes I am coming to the barbecue.", "Should I bring burgers or sausages?"},
         {"sorry", "sock", "Duncan says", "flooded", "Hello"},
         3, 35},
        // The kisses and the name signed after them end no sentence of the summary.
        {"omg the party was so good. anyway the important thing: Rosie asked if we can all chip in £40 for the "
         "present by the end of the month. can u send me yours and I'll pay it all together? photos coming next "
         "week xx Dani",
         {"The important thing: Rosie asked", "£40"},
         {"xx", "Dani"},
         3, 45},
        // Chat's missing apostrophes are mended, not repeated.
        {"hey!! so update on the lakes weekend. were leaving sat 3rd at 9 from mine so bring snacks. the cabin is "
         "booked, its £300 for 2 nights so £75 each, can u send me ur share by friday? sam wants to do kayaking on "
         "sunday, its £25, let me know if ur in and ill book for all of us. cant wait xx Ella",
         {"We are leaving", "It is £300", "if you are in and I will book"},
         {"Were leaving", "its £", "your in", " ill book"},
         5, 70},
        {"Hi Irena, the carpet fitter can't do Monday any more because his daughter is ill. He has offered "
         "Wednesday afternoon instead. Could you tell me by Friday if Wednesday suits you?",
         {"by Friday"},
         {"daughter", "Hi Irena"},
         2, 20},
        // "Core hours." opening a numbered item is its title, "hours" no verb.
        {"Hybrid working\n\n1. Office days. Staff work from the office at least two days a week.\n\n2. Core hours. "
         "Everyone must be available between 10:00 and 15:00.\n\n3. Desk booking. Book a desk in the app a day ahead.\n",
         {"two days a week", "10:00 and 15:00"},
         {"Office days.", "Core hours.", "Desk booking."},
         3, 35},
        // Items told whole keep, past the summary's length, their first sentence and those with a figure or date.
        {"Hybrid working policy\n\n1. Office days. All staff are expected to work from the office at least two days a "
         "week. Each team will agree a fixed anchor day. Team leads must confirm their anchor day to HR by 15 August."
         "\n\n2. Core hours. Staff must be available between 10:00 and 15:00. Outside core hours, working times can be "
         "arranged flexibly with your line manager.\n\n3. Home working. Staff who work from home must have a suitable "
         "workspace. The company will provide a laptop, monitor, keyboard and mouse. A home office allowance of £150 "
         "can be claimed before 31 December.\n\n4. Security. Confidential documents must not be printed at home. "
         "Company laptops must not be used by family members. Public Wi-Fi may only be used with the VPN on.\n",
         {"by 15 August", "between 10:00 and 15:00", "£150"},
         {"Outside core hours", "monitor, keyboard"},
         6, 80},
        {"Status update\n\n- Supplier onboarding. Magda has signed up four of the six suppliers; the last two "
         "sign on 14 November.\n- Warehouse move. The lease on the new unit starts on 1 December.\n",
         {"Magda has signed up four of the six suppliers", "1 December"},
         {"Supplier onboarding.", "Warehouse move."},
         2, 30},
        // An apology worded freely is still about the message; a question of preference is no task.
        {"Hi Sam,\n\nSorry I've been rubbish at replying, the kids have had chickenpox all week. Would you rather "
         "meet at the café or at the park on Sunday? Either works for me, I'll bring the scooter for Leo.",
         {"Would you rather meet at the café or at the park on Sunday?"},
         {"rubbish", "chickenpox", "is asked to rather"},
         3, 30},
        // Facts with figures, each worth keeping, still make no near copy: two thirds of 84 words at most.
        {"The school has booked the sports hall for our quiz night on Friday 14 March. Doors open at 6:30pm and the "
         "first round starts at 7pm. Tickets are £8 for adults and £4 for children. The bar will be run by the "
         "Scouts this year. Raffle prizes so far include a hamper from Dawsons and a voucher from the garden "
         "centre. Priya, could you collect the tables from St Mark's on Thursday afternoon? We still need two more "
         "people to mark the answer sheets.",
         {"quiz night on Friday 14 March", "Priya is asked to collect the tables from St Mark's on Thursday afternoon."},
         {"Raffle prizes"},
         4, 56},
    };
    for (const Case& c : cases) {
        const SummaryDrained drained = summarize(c.text, engine());
        ASSERT_FALSE(drained.error) << c.text;
        const std::string summary = joined(drained.partials);
        for (const char* fact : c.kept) EXPECT_NE(summary.find(fact), std::string::npos) << fact << " in " << summary;
        for (const char* chat : c.left) EXPECT_EQ(summary.find(chat), std::string::npos) << chat << " in " << summary;
        EXPECT_LE(drained.partials.size(), c.mostSentences) << summary;
        EXPECT_LE(wordsIn(summary), c.mostWords) << summary;
    }
}

// What a text is about survives the cut to length: the offer a closing question points at, what went
// wrong in a complaint, the step a how-to is for.
TEST(SummarizationClient, WhatTheTextIsAboutSurvivesTheCut) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
        {"Hi Sam, the electrician has had to cancel Friday after all because a job in Hove over-ran and his "
         "apprentice is off sick for the rest of the week, so he is short of hands. He can come on Monday at 9am "
         "instead, for the same price. Would that be OK with you? Let me know tonight if you can.",
         {"Monday at 9am", "Would that"}},
        {"I ordered a dining table from your website on 2 May, and I was told it would arrive within three weeks, "
         "which suited us because we were hosting a family lunch at the end of the month. It came on 20 June, "
         "four weeks late, and one of the legs was cracked right through. I have phoned your customer line "
         "three times and each time I was promised a call back that never came. I would like a replacement leg "
         "sent this week and the delivery fee of £45 refunded.",
         {"four weeks late", "replacement leg"}},
        // A date that moves is the news of a tradesperson's update, however plainly it is put.
        {"Hi Sue, quick update on the bathroom. Basically we've hit a couple of snags. When we lifted the old floor on "
         "Monday we found two joists had rotted from a slow leak, and they have to be replaced before we can tile. The "
         "tiles you picked are also out of stock at the supplier until the 19th. So realistically we're looking at "
         "finishing around the 28th rather than the 21st. The pipework is all in and has been pressure tested. The new "
         "joists will be extra, about £380 including timber. I'm not charging for the days waiting on the tiles. Let "
         "me know by Friday if you'd rather pick other tiles. Sorry for the hassle.",
         {"around the 28th rather than the 21st", "£380", "by Friday"}},
    };
    for (const auto& [text, kept] : cases) summaryKeeping(text, kept);
}

// A summary drops the writer's frame around a fact, keeps a status said in a
// "which" clause, and mends slips the way a rewrite does: a day in lower case
// takes its capital rather than becoming another word.
TEST(SummarizationClient, FramesGoStatusesStayAndSlipsAreMended) {
    const std::string text =
        "Hi team, I wanted to touch base with you all about the move, which will be on sunday 14 Febuary. My "
        "colleage Dana says spend so far is £3,100 of the £5,000 budget, which is in line with the plan that we "
        "agreed at the start. I ask all of you to make sure you have packed your desks by Friday at the latest. "
        "Thanks, Sam";
    const SummaryDrained drained = summarize(text, engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    for (const char* kept : {"The move will be on Sunday 14 February.", "My colleague Dana says", "which is in line with the plan",
                             "Please pack your desks by Friday."}) {
        EXPECT_NE(summary.find(kept), std::string::npos) << kept << " in " << summary;
    }
    for (const char* gone : {"touch base", "sundry", "colleage", "at the latest"}) {
        EXPECT_EQ(summary.find(gone), std::string::npos) << gone << " in " << summary;
    }
}

// "On 3 March I ordered" opens with a date and the writer, not with an item that a later "It" stands for.
TEST(SummarizationClient, AnOpeningDateAndWriterAreNoItemAPronounStandsFor) {
    const std::string text =
        "On 3 March I ordered a standing desk (order 55-10293) from your website for £449. The delivery was promised "
        "for 10 March. It arrived on 24 March, after four phone calls, and one of the legs was bent. I contacted "
        "customer service on 25 March and was told a new leg would be sent within five days. Please collect the desk "
        "and refund the full £449 to my card.";
    const SummaryDrained drained = summarize(text, engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    EXPECT_EQ(summary.find("I arrived"), std::string::npos) << summary;
    EXPECT_NE(summary.find("refund the full £449"), std::string::npos) << summary;
}

// A line of notes that is only a date and place ("Saturday 12 July, 7:30pm") is told with the heading
// it stands under, and so is the first sentence kept of any other item, unless it names the item itself.
TEST(SummarizationClient, AFragmentUnderAHeadingKeepsTheHeading) {
    const std::string text =
        "Choir committee, 4 June\n\n1. Summer concert\nSaturday 12 July, 7:30pm, St Anne's church. Tickets are £10 "
        "and Wen will print them by 20 June.\n\n2. New music\nDmitri showed two arrangements. We agreed on the "
        "shorter one.\n\n3. Robes\nThe robes are worn at the cuffs and need repairing. Agnieszka will get quotes "
        "before the next meeting.";
    const SummaryDrained drained = summarize(text, engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    EXPECT_NE(summary.find("Summer concert: Saturday 12 July, 7:30pm, St Anne's church."), std::string::npos) << summary;
    // A decision kept from an item says which item it settles, once, and a sentence naming its item needs no label.
    EXPECT_NE(summary.find("New music: "), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Summer concert: Saturday 12 July, 7:30pm, St Anne's church. Summer concert:"), std::string::npos)
        << summary;
    EXPECT_EQ(summary.find("Robes: The robes"), std::string::npos) << summary;
}

// A report's summary tells what it found and recommends: its background goes before its
// findings, and its recommendations give more than one sentence.
TEST(SummarizationClient, AReportIsSummedUpByWhatItFindsAndRecommends) {
    static const char* const kSections[] = {"Journeys", "Drivers", "Vehicles", "Finance"};
    std::string text = "Review of the village bus service\n\nBackground\n"
                       "The bus service counted its first cases in 2011, a change for the valley. The bus service runs "
                       "two minibuses and counted cases with volunteer drivers. Residents book the bus service by phone "
                       "a day ahead.\n\n";
    for (int s = 0; s < 4; ++s) {
        text += std::string(kSections[s]) + "\n";
        for (int k = 0; k < 7; ++k) {
            text += "Under " + std::string(kSections[s]) + " the bus service counted " + std::to_string(120 + 19 * s + 7 * k) +
                    " cases in month " + std::to_string(k + 1) + ", a change of " + std::to_string(2 + (s + k) % 5) +
                    " percent. ";
        }
        text += "\n\n";
    }
    text += "Recommendations\nReplace the older minibus using the £35,000 grant by 30 September. "
            "Recruit two paid drivers for Tuesdays at a cost of £38,000 a year. Extend the timetable to Saturdays from 1 June.";
    const SummaryDrained drained = summarize(text, engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    EXPECT_EQ(summary.find("first cases in 2011"), std::string::npos) << summary;
    int recommended = 0;
    for (const char* recommendation : {"£35,000 grant", "two paid drivers", "Saturdays from 1 June"}) {
        recommended += summary.find(recommendation) != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(recommended, 2) << summary;
}

// "First, to clear ..." is an item of the list the sentence before it announced: alone it is a fragment.
TEST(SummarizationClient, AnItemOfAnAnnouncedListIsNoSentenceOfItsOwn) {
    const SummaryDrained drained = summarize(
        "Membership grew from 212 to 268 households this year, the largest rise since 2011. The committee proposes two "
        "priorities for 2025. First, to clear the damp backlog by March. Second, to set up a tenants' panel that meets "
        "every two months. Nominations must reach the secretary by 30 January.",
        engine());
    ASSERT_FALSE(drained.error);
    const std::string summary = joined(drained.partials);
    EXPECT_FALSE(summary.starts_with("To ")) << summary;
    EXPECT_EQ(summary.find(". To "), std::string::npos) << summary;
    EXPECT_NE(summary.find("by 30 January"), std::string::npos) << summary;
    // The announcement kept says what it announced, each item by its first clause; thanks, a year in them, go.
    const SummaryDrained plans = summarize(
        "Annual report\n\nVisits rose to 31,480 this year, up from 19,900. Volunteers gave 6,900 hours.\n\nPlans\nThe "
        "committee has agreed three priorities. First, apply to the Energy Fund by 31 March for a heat pump, led by "
        "David Okoye. Second, recruit eight new volunteers, with a focus on Saturdays. Third, replace the public "
        "computers, funded from reserves.\n\nOur thanks go to every volunteer who made 2023 such a good year.",
        engine());
    ASSERT_FALSE(plans.error);
    const std::string planned = joined(plans.partials);
    EXPECT_NE(planned.find("three priorities: apply to the Energy Fund by 31 March for a heat pump; recruit eight new "
                           "volunteers; replace the public computers."),
              std::string::npos) << planned;
    EXPECT_EQ(planned.find("thanks"), std::string::npos) << planned;
}

// The summary runs its sentences together: a line without a full stop gets one.
TEST(SummarizationClient, LinesWithoutAFullStopEndAsSentences) {
    const SummaryDrained drained = summarize(
        "Lavender 'Hidcote' \u2013 24 pots, 4.50 each, full sun, flowers June to August\n"
        "Rosemary \u2013 15 pots, 6.00 each, full sun, evergreen\n"
        "Hosta 'Francee' \u2013 10 pots, 8.50 each, shade, large green leaves\n"
        "Japanese maple 'Bloodgood' \u2013 3 trees, 45.00 each, part shade, red leaves\n"
        "Volunteers on the tables: Kofi (fruit), Sigrid (trees). Card payments at the main table only.",
        engine());
    ASSERT_FALSE(drained.error);
    ASSERT_GE(drained.partials.size(), 2u);
    for (const auto& partial : drained.partials) EXPECT_TRUE(partial.content.ends_with(".")) << partial.content;
    // Nor does a line that ends in a figure's sign run on into the next.
    const SummaryDrained signs = summarize(
        "Summer camp plan\n- Venue: St Mark's hall, booked (deposit \u00A3200 paid)\n"
        "- Price: \u00A3120 per child per week, sibling discount 10%\n- Staff: Amy, Josh and two helpers still to find\n"
        "- To do: flyers to schools by 1 May (Josh); first-aid kit check (Amy)",
        engine());
    ASSERT_FALSE(signs.error);
    EXPECT_NE(joined(signs.partials).find("10%."), std::string::npos) << joined(signs.partials);
}

TEST(SummarizationClient, ATextWithADeniedWordIsClassifiedUnsafe) {
    const SummaryDrained drained = summarize(kReport + " Police said the bomb threat was a hoax.", engine());
    ASSERT_FALSE(drained.error);
    ASSERT_FALSE(drained.partials.empty());
    for (const auto& partial : drained.partials) EXPECT_FALSE(partial.safetyClassification->isSafe);
}

std::optional<SummarizationClientError> failureOf(const SummaryDrained& drained) {
    try {
        if (drained.error) std::rethrow_exception(drained.error);
    } catch (const SummarizationClientError& error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

TEST(SummarizationClient, Failures) {
    const SummaryDrained tooShort = summarize("Just one sentence here.", engine());
    ASSERT_TRUE(failureOf(tooShort));
    EXPECT_EQ(failureOf(tooShort)->code(), 3);
    EXPECT_TRUE(tooShort.partials.empty());

    EXPECT_EQ(failureOf(summarize(kReport, engine(20)))->summarizationCode(),
              SummarizationClientError::Code::inputTooLong);

    auto injected = engine();
    injected->injectFailure({SummarizationClientError::Code::sensitiveContent, 1});
    const SummaryDrained sensitive = summarize(kReport, injected);
    EXPECT_EQ(sensitive.partials.size(), 1u);
    ASSERT_TRUE(failureOf(sensitive));
    EXPECT_TRUE(failureOf(sensitive)->isSensitiveContentError());

    // The platform error object keeps the client's domain and code.
    const basalis::Error bridged = basalis::Error::from(sensitive.error);
    EXPECT_EQ(bridged.domain(), DBSummarizationClientErrorDomain);
    EXPECT_EQ(bridged.code(), 1001);
    EXPECT_FALSE(bridged.localizedDescription().empty());

    injected->clearInjectedFailure();
    EXPECT_FALSE(summarize(kReport, injected).error);
}

TEST(ClientProcessInfo, ExistsOnlyForARunningProcess) {
    EXPECT_EQ(ClientProcessInfo::make(getpid())->processIdentifier(), getpid());
    EXPECT_FALSE(ClientProcessInfo::make(0));
    EXPECT_FALSE(ClientProcessInfo::make(-5));
    EXPECT_FALSE(ClientProcessInfo::make(4'000'000));   // above the kernel's largest process identifier
}

}  // namespace
}  // namespace penloom::platform::draftbench
