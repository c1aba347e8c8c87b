// What the local rewrites make of realistic texts, checked mechanically:
// markup that stays whole, key points that are a handful, tables of what a
// text compares or of its points with names and dates, tones that change the
// wording but not the facts, and own instructions that are carried out or
// refused with their reason.
#include <algorithm>
#include <cctype>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Utf16.h"
#include "platform/rephraser/LocalRephraserEngine.h"
#include "platform/rephraser/RephraserClient.h"
#include "tests/platform/rephraser/StreamDrain.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::PlainDictionary;

const std::string kMeetingNotes =
    "Product team meeting, 14 May\n"
    "\n"
    "Attendees: Ana Silva, Tom Becker, Marta Kowalska, Raj Patel\n"
    "\n"
    "- Ana welcomed everyone and went through the agenda.\n"
    "- Release 2.3 slips from 2 June to 16 June, because the export feature failed the load tests.\n"
    "- Tom fixed the login timeout bug reported by the support team; the fix is in build 2.2.7.\n"
    "- Marta said the marketing budget for the launch was cut to 25,000 USD from 40,000 USD.\n"
    "- We decided to skip the paid webinar and focus on the newsletter instead.\n"
    "- Raj will update the roadmap slide by Friday and send it to the sales team.\n"
    "- Details are tracked at https://tracker.example.com/issue/1000 and the notes are at "
    "https://docs.example.com/design/export.\n"
    "- Next meeting is on 21 May at 9:30.\n"
    "\n"
    "Thanks all.";

const std::string kWordyMail =
    "Hello team,\n\n"
    "In my personal opinion, I think that we should probably consider the possibility of changing the way we "
    "handle customer refunds, due to the fact that the current process is actually really quite slow. At this "
    "point in time, a refund basically takes approximately 14 days from the moment a customer asks for it, and a "
    "large number of customers have complained about this in the survey. It is important to note that our "
    "competitors are able to refund within 5 days. I would like to suggest that we make a decision with regard "
    "to this matter at the meeting on Thursday 3 October, so that the finance team, led by Karen Fox, has the "
    "ability to prepare the new process in a timely manner. Please do not hesitate to contact me if you have any "
    "questions.\n\n"
    "Best regards,\nMichael";

// Padding of every kind around two facts and a request.
const std::string kWordyNotice =
    "Hello all,\n\n"
    "I just wanted to get in touch with everyone regarding the fire alarm test, which, as I'm sure most of you "
    "already know, is going to be taking place at some point in the coming weeks, specifically on Wednesday 9 April "
    "at 11:00, assuming that everything goes according to plan, which we very much hope it will.\n\n"
    "In light of this, I would like to kindly ask each and every one of you to make absolutely sure that you have "
    "closed all of your windows, including but not limited to the ones in the kitchen, the meeting rooms, the "
    "stairwell and any other rooms that you happen to be working in, by no later than 10:45 on the day at the very "
    "latest.\n\n"
    "Thank you so much in advance for your cooperation and understanding in this matter.\n\n"
    "Best wishes,\nGrace";

const std::string kTypoMail =
    "Hi Paul,\n\n"
    "thanks for you're message. i looked at the offer and thats not quite what we need. the price of 12,500 "
    "euros is to high, we hoped for something closer to 11,000 euros. also the deadline of 1 March dont work, "
    "we need until 15 March.\n\n"
    "Could we meet tomorrow at 3 pm to discuss this? Let me know if thats ok.\n\n"
    "Best,\nLena";

const std::string kCasualMail =
    "hey Marcus,\n\n"
    "thanks for the draft. theres a couple of things we need to change, can you check that with you're legal team? "
    "also the support package is gonna cost 4,200 dollars, which is a bit more than we hoped.\n\n"
    "cheers\nAnja";

const std::string kOfficeClosure =
    "Hi everyone,\n\n"
    "I just wanted to quickly touch base with all of you in order to make sure that everyone is aware of the fact "
    "that the office will basically be closed on Friday 19 December due to the fact that the heating system is going "
    "to be replaced. It goes without saying that it would be really very helpful if each and every one of you could "
    "make sure to take your laptops home with you on Thursday evening. Please also be aware that the parking garage "
    "will actually be closed for the entire duration of the day. If you have any questions or concerns about this, "
    "please don't hesitate to get in touch with me or with Rafael at any point in time.\n\n"
    "Thanks so much,\nInes";

const std::string kChatMail =
    "hey Dan,\n\n"
    "the venue in Leeds called back lol, they can do the 14th but not the 15th. u still ok with moving the workshop? "
    "thx for sorting the coffee, it was great \U0001F600\n\n"
    "ur slides r fine but pls cut the intro. can we go over them tmrw at 2?\n\n"
    "cheers\nNadia";

// A team message full of chat, asides and vague words.
const std::string kTeamChat =
    "hey guys!! so the client (Brenner & Sons) called this morning and they're kinda freaking out lol. they want the "
    "new logo files by wed instead of fri, no idea why. also they hate the green, like REALLY hate it, so we gotta "
    "redo the palette. Jaime can u take the palette thing? Sasha pls send them the old files in the meantime. i'll "
    "call them back tmrw around 10. thx!!";

// A story told with asides, doubled intensifiers and a restated point.
const std::string kHikeStory =
    "So last Saturday we finally did the hike up Mount Kesh, which, honestly, was something we had been talking "
    "about for like two years at this point. We left the car park at 7:15, and no idea why, but the trail was "
    "completely empty. The first part was really, really steep, like REALLY steep, and Tom basically had to stop "
    "every ten minutes. We reached the hut at about 11. It was honestly the best view I have ever seen in my whole "
    "life. On the way down it started raining, as it always does, and we got back at 4:30.";

// A mail whose every request and fact hides among hedges.
const std::string kHedgedMail =
    "Hi Jonas,\n\n"
    "And I might be wrong about this, so please correct me if I am, but it sort of seems to me that the weekly "
    "spreadsheet takes longer to fill in than it needs to. I don't want to overstate it, and it's probably just me, "
    "but I think I've been spending around three hours on it every Friday, which, if I'm honest, feels like a bit "
    "much. I was wondering, and this is just a thought, whether it might be at all possible, at some point, if you "
    "thought it made sense, to pull those figures from the warehouse system automatically? I don't really know how "
    "difficult that would be, and I'm definitely not an expert, so it could well be that it's much more "
    "complicated than I'm imagining. Arjun in IT mentioned, I think, that he'd done something similar for the Lyon "
    "office.\n\n"
    "Best wishes,\nMireille";

// A report that says some things twice, comments on itself and quotes an example.
const std::string kRepeatingReport =
    "Support review, Q3\n\n"
    "In Q3 the support team handled 18,240 tickets, 12% more than in Q2. The increase was mainly due to the launch "
    "of the new billing portal on 4 August. The launch created a lot of extra work for the team. The team had a lot "
    "of extra work because of the launch. In other words, the portal was the main reason for the higher volume.\n\n"
    "The average first response time was 3 hours 40 minutes, against a target of 3 hours. One agent told us: "
    "\"Some days it felt like we were answering the same question about invoices a hundred times.\" By September "
    "the average was back down to 3 hours 5 minutes, and satisfaction stayed at 4.3 out of 5. We recommend adding "
    "two agents to the billing queue from 1 November, at a cost of about 64,000 pounds a year, and Dmitri Volkov "
    "will write ten new help articles on the billing portal by the end of October. Customers who use the help "
    "articles open fewer tickets, and the articles cost little to keep up to date, so they are the cheapest way we "
    "have to bring the number of tickets down over the next year.";

// A letter in stiff official wording.
const std::string kStiffLetter =
    "Dear Mr. Haddad,\n\n"
    "We hereby inform you that your request for an extension of the lease at Unit 7, Brookfield Trading Estate, "
    "has been approved. The extended term will commence on 1 July. You are required to sign and return the "
    "enclosed agreement prior to 15 June. We have received your deposit of 2,150 pounds. Should you require any "
    "assistance regarding the agreement, please contact our office on 0161 555 0192.\n\n"
    "Yours sincerely,\nEleanor Whitcombe";

// A mail whose first and last paragraphs only smooth the way.
const std::string kPaddedMail =
    "Hi Marcus,\n\n"
    "I hope you don't mind me reaching out, and I really hope this isn't a bad time, but I just wanted to check in "
    "about something.\n\n"
    "I was wondering whether it might perhaps be an idea, if it's not too much trouble, to move the review from the "
    "20th to the 27th, as Ingrid is away that week. Also, and again please feel free to ignore this if it's not "
    "relevant, I was thinking that it might be nice if we could get the sales figures by the 15th.\n\n"
    "Sorry for the long email, and sorry again if this is a bother. Whatever works best for you is fine with me.\n\n"
    "Best,\nNadia";

// A status update: headings, "label: details" lines, list items of two
// sentences, and a title before a name.
const std::string kStatusUpdate =
    "Project Kestrel \u2013 weekly status\n\n"
    "Overall status: amber\n\n"
    "In progress\n"
    "- Payments integration (owner: Vikram Patel). Blocked until the test environment arrives on 8 May.\n"
    "- Help centre content (owner: Zeynep Arslan). 22 of 35 articles written.\n"
    "- Data migration for legacy accounts (owner: Hiroshi Tanaka). First dry run planned for 12 May.\n\n"
    "The survey was run by Ada Obi with Dr. Henrik Aalto of the Centre for Rural Studies in April.\n\n"
    "Next update: Friday 9 May.";

const std::string kFormalNotice =
    "Dear Ms Okoro,\n\n"
    "We are pleased to inform you that your application has been approved. Please find attached the contract, which "
    "we would appreciate it if you could sign by 30 June. Do not hesitate to contact us if you require assistance.\n\n"
    "Kind regards,\nHenrik Dahl";

// Three products told of in narrative: their figures spread over sentences
// that go on with "It", "Its" and "The", and a verdict at the end.
const std::string kKettles =
    "We tried three kettles in the office kitchen for a month.\n\n"
    "The Brio Steel 2 was the cheapest at \u20AC39. It boiled a full litre in about 4 minutes. Its lid is stiff, and "
    "it was the loudest at around 70 decibels.\n\n"
    "The Calder Glass cost \u20AC65. The boil took about 3 minutes. It has a light that shows the water level.\n\n"
    "The Dunmore Pro 3 was the most expensive at \u20AC120. It boiled a litre in about 2 minutes and was the quietest "
    "at around 50 decibels. Its temperature settings suit tea drinkers.\n\n"
    "Overall, the Calder Glass gave the best value for a busy kitchen, while the Dunmore Pro 3 is worth the money if "
    "you drink green tea.";

// A chat message that hands out tasks by name, in shorthand.
const std::string kTaskChat =
    "hey all, quick update. the printer (Harlow Print) called this morning and they can't do the banners till next "
    "thursday. Maya can u ask them if they can split the order? Leo pls send them the logo in higher resolution so "
    "they can start. i'll check with the venue tmrw if we can hang them on friday morning instead. thx!";

// A report in sections, each with several figures, and a conclusion.
std::string sectionedReport() {
    static const char* const kSections[] = {"Membership", "Harvest", "Water", "Finances", "Volunteering", "Events"};
    std::string text = "Annual report of the allotment society\n\n";
    for (int s = 0; s < 6; ++s) {
        text += std::string(kSections[s]) + "\n";
        for (int k = 0; k < 6; ++k) {
            text += "In " + std::string(kSections[s]) + " the society counted " + std::to_string(100 + 17 * s + 3 * k) +
                    " entries for area " + std::to_string(k + 1) + ", and the total rose by " +
                    std::to_string(2 + (s + k) % 5) + " percent. ";
        }
        text += "\n\n";
    }
    return text + "Conclusion\nThe committee recommends keeping plot fees at 96 pounds and will vote on the new shed "
                  "on Saturday 7 February.";
}

// A long report of distinct sentences, about 3,000 words.
std::string longReport() {
    static const char* const kBranches[] = {"Central", "Eastgate", "Millford", "Riverside", "Harbour Street",
                                            "Old Town", "Southfield", "Northgate", "Westbrook", "Hillcrest"};
    std::string text = "Annual review of the library network\n\n";
    for (int round = 0; round < 6; ++round) {
        for (int k = 0; k < 10; ++k) {
            const int visits = 41000 + 1700 * k + 230 * round;
            text += std::string(kBranches[k]) + " branch, part " + std::to_string(round + 1) + ": the branch recorded " +
                    std::to_string(visits) + " visits in period " + std::to_string(round + 1) +
                    ", and lending rose by " + std::to_string(2 + (k + round) % 7) +
                    " percent. Staff ran " + std::to_string(30 + k * 3 + round) +
                    " events for children and adults, and the volunteers gave " + std::to_string(400 + 13 * k + round) +
                    " hours of their time to the reading clubs. The board will review the opening hours of " +
                    kBranches[k] + " in " + (k % 2 == 0 ? "March " : "September ") + std::to_string(2026 + round) + ".\n\n";
        }
    }
    return text + "The board approved a budget of 16.4 million EUR for 2026 on 11 February.";
}

Drained<PartialRewrite> rewrite(const std::string& utf8, RewriteType type, const std::string& instructions = "") {
    const AttributedString text(utf8);
    PlainDictionary options;
    if (!instructions.empty()) options.emplace(std::string(RPTextCompositionAssistantOptionKeyInstructions), instructions);
    return drain(RephraserClient(std::make_shared<LocalRephraserEngine>())
                     .streamForRewriting(text, {0, text.length()}, type, options));
}

std::string result(const std::string& utf8, const Drained<PartialRewrite>& drained) {
    std::u16string text = basalis::toUtf16(utf8);
    for (auto piece = drained.elements.rbegin(); piece != drained.elements.rend(); ++piece) {
        text.replace(piece->range.location, piece->range.length, piece->text.string());
    }
    return basalis::toUtf8(text);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

const std::regex kAddress(R"(https?://[^\s|]+[^\s|.,;])");
const std::regex kFigure(R"(\d[\d,.:]*\d|\d)");

// No sentence (a line, or a run ending in . ! or ?) appears twice.
void expectNoRepeatedSentence(const std::string& text) {
    std::set<std::string> seen;
    for (const std::string& sentence : matches(text, std::regex(R"([^.!?\n|]{12,}[.!?])"))) {
        const std::string trimmed = std::regex_replace(sentence, std::regex(R"(^[\s\-|]+)"), "");
        EXPECT_TRUE(seen.insert(trimmed).second) << "repeated: " << trimmed;
    }
}

TEST(RewriteQuality, MarkupStaysWhole) {
    for (const std::string& text : {kMeetingNotes, kTypoMail, longReport()}) {
        for (const RewriteType type : {RewriteType::bullets, RewriteType::takeaways, RewriteType::tables}) {
            SCOPED_TRACE(text.substr(0, 30) + " / " + std::to_string(static_cast<int>(type)));
            const auto drained = rewrite(text, type);
            ASSERT_FALSE(drained.error);
            const std::string out = result(text, drained);
            expectNoRepeatedSentence(out);
            const std::vector<std::string> lines = linesOf(out);
            if (type == RewriteType::tables) {
                ASSERT_GE(lines.size(), 3u);
                const auto cells = [](const std::string& row) { return std::count(row.begin(), row.end(), '|'); };
                // Rows first, each with the header's cells; only notes beneath them are prose.
                bool beneath = false;
                for (const std::string& row : lines) {
                    beneath = beneath || !row.starts_with("|");
                    if (!beneath) EXPECT_EQ(cells(row), cells(lines[0])) << row;
                    else EXPECT_FALSE(row.starts_with("|")) << row;
                }
            } else {
                for (const std::string& line : lines) {
                    EXPECT_TRUE(line.starts_with("- ")) << line;
                    EXPECT_FALSE(line.starts_with("- - ") || line.starts_with("- * ")) << line;
                }
            }
            // Every address of the result is one of the text's, whole.
            const std::vector<std::string> addresses = matches(text, kAddress);
            for (const std::string& address : matches(out, kAddress)) {
                EXPECT_NE(std::find(addresses.begin(), addresses.end(), address), addresses.end()) << address;
            }
            if (type != RewriteType::takeaways) {
                for (const std::string& address : addresses) EXPECT_NE(out.find(address), std::string::npos) << address;
            }
        }
    }
}

// An address with a query ("?team=field") or without a scheme ("www.") comes through a list and the tones
// as written: a question mark inside it ends no item, and its letters are no drawn-out word.
TEST(RewriteQuality, AddressesComeThroughWhole) {
    const std::string text =
        "Hi Sam, we basically tested three phones for the field team. I think the reviews are at "
        "https://reviews.example.org/phones/2024?team=field. Prices are listed at www.example.com/prices?year=2024 for "
        "each model.";
    for (const RewriteType type : {RewriteType::bullets, RewriteType::concise, RewriteType::professional}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto drained = rewrite(text, type);
        ASSERT_FALSE(drained.error);
        const std::string out = result(text, drained);
        EXPECT_NE(out.find("https://reviews.example.org/phones/2024?team=field"), std::string::npos) << out;
        EXPECT_NE(out.find("www.example.com/prices?year=2024"), std::string::npos) << out;
    }
}

// "a bit of oil" is an amount: the formal "slightly" stands only for the softener ("a bit late").
TEST(RewriteQuality, ProfessionalKeepsAnAmountOfSomething) {
    const std::string text = "I think we should fry the onion with a bit of oil. The rice was a bit late.";
    const auto drained = rewrite(text, RewriteType::professional);
    ASSERT_FALSE(drained.error);
    const std::string out = result(text, drained);
    EXPECT_NE(out.find("with a bit of oil"), std::string::npos) << out;
    EXPECT_EQ(out.find("slightly of"), std::string::npos) << out;
}

// A list item is one point, a title before a name ends no sentence, and a
// colon inside brackets labels nothing.
// Numbered instructions lay out as their steps, whole and in order, with the title above and the note below;
// "ext. 4412" ends no sentence, in the table or in a list.
TEST(RewriteQuality, NumberedStepsMakeAStepTable) {
    const std::string howTo =
        "Claiming travel expenses\n\n1. Open the Expenses page and click New claim.\n2. Add each journey with its "
        "date and cost. Keep the receipts.\n3. Submit the claim by the 5th of the month.\n\nIf anything is unclear, "
        "call Ruth in Payroll (ext. 4412).";
    EXPECT_EQ(result(howTo, rewrite(howTo, RewriteType::tables)),
              "Claiming travel expenses\n\n| Step | What to do |\n| --- | --- |\n"
              "| 1 | Open the Expenses page and click New claim. |\n"
              "| 2 | Add each journey with its date and cost. Keep the receipts. |\n"
              "| 3 | Submit the claim by the 5th of the month. |\n\n"
              "If anything is unclear, call Ruth in Payroll (ext. 4412).");
    EXPECT_NE(result(howTo, rewrite(howTo, RewriteType::bullets)).find("- If anything is unclear, call Ruth in Payroll (ext. 4412)."),
              std::string::npos);
    // An agenda's numbered headings are no steps, nor are numbered questions, nor is a numbering that skips.
    for (const std::string& notSteps : {std::string("Agenda\n\n1. Budget\n2. Hiring\n3. Office move\n"),
                                        std::string("Hi Rafael,\n\n1. Is the deposit refundable?\n2. Can you stay "
                                                    "until 9:30 pm?\n3. Do you bring a second photographer?\n"),
                                        std::string("Notes\n\n1. Open the page.\n3. Click Save.\n4. Close it.\n")}) {
        EXPECT_EQ(result(notSteps, rewrite(notSteps, RewriteType::tables)).find("| Step |"), std::string::npos) << notSteps;
    }
}

TEST(RewriteQuality, ItemsAndSentencesStayWhole) {
    for (const RewriteType type : {RewriteType::bullets, RewriteType::takeaways, RewriteType::tables}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto drained = rewrite(kStatusUpdate, type);
        ASSERT_FALSE(drained.error);
        const std::string out = result(kStatusUpdate, drained);
        for (const std::string& line : linesOf(out)) {
            EXPECT_EQ(line.find("Dr. |"), std::string::npos) << line;
            EXPECT_FALSE(line.ends_with("Dr.")) << line;
            EXPECT_FALSE(line.starts_with("- Henrik") || line.starts_with("| Henrik")) << line;
            EXPECT_EQ(line.find("(owner |"), std::string::npos) << line;
            EXPECT_EQ(line.find("First, dry run"), std::string::npos) << line;
            if (line.find("Vikram Patel") != std::string::npos) EXPECT_NE(line.find("8 May"), std::string::npos) << line;
        }
    }
}

// An opening phrase is no sentence: only a clause with its own subject and verb is split off a comma.
TEST(RewriteQuality, ListItemsSplitACommaSpliceButNotAnOpeningPhrase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"In light of this, I ask all of you to pack your belongings by 5 pm. Then go home.",
         "- Please pack your belongings by 5 pm."},
        {"After the meeting on Friday, we will send the minutes to everyone. Then go home.",
         "- After the meeting on Friday, we will send the minutes to everyone."},
        {"They loved the mockups, they want to go ahead with them. Then go home.",
         "- They loved the mockups. They want to go ahead with them."},
        // A comma inside brackets belongs to the aside.
        {"Priya opens and closes on Thursday (short day, we shut at 2pm). Then go home.",
         "- Priya opens and closes on Thursday (short day, we shut at 2pm)."},
    };
    for (const auto& [text, first] : cases) {
        const std::vector<std::string> items = linesOf(result(text, rewrite(text, RewriteType::bullets)));
        ASSERT_FALSE(items.empty()) << text;
        EXPECT_EQ(items.front(), first);
    }
}

// Items a sentence lists in prose are listed one per line under what
// introduces them; alternatives a question asks about, and long clauses, are not items.
TEST(RewriteQuality, ListsShowTheItemsATextListsInProse) {
    // Commas inside brackets part no items: the aside stays with its action or goes whole.
    const std::string packing = "Please pack everything in one soft bag (no hard suitcases, please, as they don't fit in "
                                "the lockers) and label all clothing. Your child will need a sleeping bag.";
    for (const std::string& line : linesOf(result(packing, rewrite(packing, RewriteType::bullets)))) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '('), std::count(line.begin(), line.end(), ')')) << line;
        EXPECT_NE(line, "  - please") << line;
    }
    const std::string supplies = "We need to order a few things before the workshop: forty name badges, two flip "
                                 "charts, a projector cable and enough coffee for sixty people. Kamal will collect the "
                                 "handouts on Tuesday. The venue wants the final number of guests by 5 June.";
    EXPECT_EQ(result(supplies, rewrite(supplies, RewriteType::bullets)),
              "- We need to order a few things before the workshop:\n  - forty name badges\n  - two flip charts\n"
              "  - a projector cable\n  - enough coffee for sixty people\n- Kamal will collect the handouts on Tuesday.\n"
              "- The venue wants the final number of guests by 5 June.");
    // An item keeps the request that follows a doubt on its line.
    const std::string chat = "The client called this morning. i told them we'd sort it but idk if the factory can even "
                             "do the 28th. can u ping Lotte in production and see what's doable? We also need to send "
                             "them an apology.";
    EXPECT_NE(result(chat, rewrite(chat, RewriteType::bullets)).find("ping Lotte"), std::string::npos);
    for (const std::string text :
         {"Which colour should we pick for the hall: red, green or blue? The painters start on Monday and finish by Friday.",
          "The plan has three parts: we move the servers in May, the team retrains on the new tools over the summer, "
          "and the old site closes in September. The budget is 40,000 euros."}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(result(text, rewrite(text, RewriteType::bullets)).find("\n  - "), std::string::npos);
    }
    // Actions asked for in a row, and what a meeting agreed, are an item each under what leads to them; a text
    // that is only that sentence is headed by its lead.
    const std::vector<std::pair<std::string, std::string>> actions = {
        {"Before you leave tonight please lock the back door, switch off the coffee machine, put the cash in the safe and set "
         "the alarm. The code is 4417.",
         "- Before you leave tonight please:\n  - lock the back door\n  - switch off the coffee machine\n  - put the cash in "
         "the safe\n  - set the alarm\n- The code is 4417."},
        {"Things to sort for the wedding: we still need to book the photographer, confirm numbers with the caterer by 1 May, "
         "order the flowers and buy the rings.",
         "Things to sort for the wedding:\n- Book the photographer\n- Confirm numbers with the caterer by 1 May\n"
         "- Order the flowers\n- Buy the rings"},
        {"At the meeting we decided that the summer fair will be on 5 July, that Dan will ask the council about road "
         "closures, and that the raffle prizes need to be collected by 20 June.",
         "At the meeting we decided:\n- The summer fair will be on 5 July\n- Dan will ask the council about road "
         "closures\n- The raffle prizes need to be collected by 20 June"},
        // A colon after what the lead asks for heads the actions.
        {"Staff please remember the new opening routine from Tuesday: unlock the side door and switch on the ovens, fill "
         "the fridge, put the sign out and check the float.",
         "Staff please remember the new opening routine from Tuesday:\n- Unlock the side door and switch on the ovens\n"
         "- Fill the fridge\n- Put the sign out\n- Check the float"},
    };
    for (const auto& [text, list] : actions) EXPECT_EQ(result(text, rewrite(text, RewriteType::bullets)), list);
    // Two things asked for are no row of actions.
    const std::string two = "Please lock the back door and set the alarm.";
    EXPECT_EQ(result(two, rewrite(two, RewriteType::bullets)).find("\n  - "), std::string::npos);
}

// Prose of some 150 words bears a few points, not a point a sentence; a point that acts on "it" or
// "them", or opens on "That pushes ...", comes with the sentence that names what it means; the name
// signed under the closing is no point.
TEST(RewriteQuality, KeyPointsOfProseAreFewAndSayWhatTheyPointAt) {
    const std::string appeal =
        "Hello neighbours,\n\nThe council plans to close the Park Lane swimming pool at the end of June to save "
        "money. The pool is used by three schools, two swimming clubs and hundreds of families every week. We have "
        "set up a group to keep it open, and we are asking the council to look at shorter opening hours instead.\n\n"
        "The council's consultation is open until 20 April. The form takes about ten minutes online. Please fill it "
        "in and ask your friends to do the same. The closure was announced in March. That leaves very little time "
        "to respond, so please do it this week.\n\nThere will also be a public meeting at the library on Monday 14 "
        "April at 7pm, where two councillors will answer questions.\n\nThank you for your support,\nThe Park Lane "
        "Pool group";
    const std::string points = result(appeal, rewrite(appeal, RewriteType::takeaways));
    const std::vector<std::string> lines = linesOf(points);
    EXPECT_LE(lines.size(), 5u) << points;
    for (const std::string& point : lines) {
        EXPECT_FALSE(point.starts_with("- That ") || point.starts_with("- Please fill it")) << points;
        EXPECT_EQ(point.find("Pool group"), std::string::npos) << points;
    }
}

// A key point keeps the words that carry its sense: a quantity ("at all six sites"), a degree ("almost
// entirely"), a thing there will be ("scaffolding"), a condition ("if you won't be in"), a noun made of an
// "-ing" word ("Your working hours"), a place typed in lower case, and "the important thing" before its colon.
TEST(RewriteQuality, KeyPointsKeepTheWordsThatCarryTheSense) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Dear residents,\n\nThe roof repairs start on Monday 8 September. There will be scaffolding on the front of "
         "the building from 1 September until early October. The roofers need to get into each loft for one morning. "
         "You do not need to be at home, but if you won't be in, please leave a key with the caretaker in flat 1. The "
         "new opening hours will apply at all six sites from 1 October.\n\nThanks,\nLena",
         {"- There will be scaffolding on the front", "but if you will not be in, please leave a key",
          "will apply at all six sites"}},
        {"Support update for March. Ticket volume rose by 18% on February. The drop in satisfaction is almost entirely "
         "in billing tickets, where the score was 71%. Your working hours will be 8am to 4pm during the trial. Our "
         "flight to porto got delayed because of a strike in france, so the team meeting moves to Friday.",
         {"is almost entirely in billing tickets", "- Your working hours will be", "a strike in France"}},
        {"omg so the wedding was lovely. anyway the important thing: Rosie asked if we can all chip in £40 for the "
         "honeymoon fund by the end of the month. can u send me yours and I'll transfer it all together?",
         {"Rosie asked if we can all chip in £40"}},
        // An order stays an order: "Require a review" is no "I need a review".
        {"Actions\n1. Require a second review for every change to the payroll scripts. Owner: Rhys Morgan. Due: 31 "
         "March.\n2. Route bank alerts to the on-call phone. Owner: Grace Lee. Due: 7 March.",
         {"- Require a second review for every change"}},
    };
    for (const auto& [text, fragments] : cases) {
        const std::string points = result(text, rewrite(text, RewriteType::takeaways));
        for (const std::string& fragment : fragments) EXPECT_NE(points.find(fragment), std::string::npos) << fragment << " in\n" << points;
        EXPECT_EQ(points.find("The important:"), std::string::npos) << points;
    }
    const std::string till = "Keep the second till at Whitstable open until the end of September, please.";
    EXPECT_EQ(result(till, rewrite(till, RewriteType::professional)).find("second until"), std::string::npos);
    const std::string thing = "The important thing: the van comes at 9. See you there.";
    EXPECT_NE(result(thing, rewrite(thing, RewriteType::concise)).find("The important thing:"), std::string::npos);
}

TEST(RewriteQuality, KeyPointsAreAHandfulOfWhatMatters) {
    const std::string notes = result(kMeetingNotes, rewrite(kMeetingNotes, RewriteType::takeaways));
    const std::vector<std::string> points = linesOf(notes);
    EXPECT_GE(points.size(), 3u) << notes;
    EXPECT_LE(points.size(), 7u) << notes;
    for (const char* fact : {"16 June", "25,000 USD", "login timeout", "Raj will update"}) {
        EXPECT_NE(notes.find(fact), std::string::npos) << fact << " missing from\n" << notes;
    }
    for (const char* frame : {"Attendees", "welcomed everyone", "Thanks all"}) {
        EXPECT_EQ(notes.find(frame), std::string::npos) << frame << " kept in\n" << notes;
    }

    const std::string report = longReport();
    const std::vector<std::string> reportPoints = linesOf(result(report, rewrite(report, RewriteType::takeaways)));
    EXPECT_GE(reportPoints.size(), 5u);
    EXPECT_LE(reportPoints.size(), 7u);

    const std::string shortText = "The budget was approved on Monday. Hiring starts in March. The office moves in May.";
    EXPECT_LE(linesOf(result(shortText, rewrite(shortText, RewriteType::takeaways))).size(), 2u);

    // Sentences that run on into a lower-case word are sentences of their own:
    // the deadline is not lost with the thank-you it follows.
    EXPECT_NE(result(kTypoMail, rewrite(kTypoMail, RewriteType::takeaways)).find("15 March"), std::string::npos);

    // A misspelt day or month is mended in a point too; it is nobody's name.
    const std::string dates = "The start date says 3 Febuary but we agreed on 10 Febuary. Could you send me a new "
                              "version by Wendesday? I would like to sign it this week.";
    const std::string datePoints = result(dates, rewrite(dates, RewriteType::takeaways));
    for (const char* fixed : {"10 February", "Wednesday"}) EXPECT_NE(datePoints.find(fixed), std::string::npos) << datePoints;
    // A day in lower case takes its capital, not the word one slip away; a status in a "which" clause stays.
    const std::string status = "The move will be on sunday 14 June, when the vans come. Spend so far is 3,100 of "
                               "the 5,000 budget, which is in line with the plan that the board agreed in the spring.";
    const std::string statusPoints = result(status, rewrite(status, RewriteType::takeaways));
    for (const char* kept : {"Sunday 14 June", "which is in line with the plan"}) {
        EXPECT_NE(statusPoints.find(kept), std::string::npos) << statusPoints;
    }
    // News announced ("Great news, ...") is what a chatty message is about.
    const std::string news = "great news, we got the keys to the new flat today! the kitchen is tiny but the view is "
                             "amazing. my brother says he can lend us his van on saturday. fancy helping us carry boxes "
                             "on saturday morning? we could get pizza after if you're free";
    EXPECT_NE(result(news, rewrite(news, RewriteType::takeaways)).find("got the keys"), std::string::npos);
    // A point taken out of its text does not open with a word that leans on the one before.
    const std::string terms = "Thanks for the draft. First, the delivery date on page 3 is wrong. Second, the payment "
                              "terms are 30 days but we need 45 days. Also the price rose to 4,200 dollars.";
    for (const std::string& point : linesOf(result(terms, rewrite(terms, RewriteType::takeaways)))) {
        for (const char* opener : {"- First", "- Second", "- Also"}) EXPECT_FALSE(point.starts_with(opener)) << point;
    }
    // A point that opens on the sentence before ("The remaining 20%", "During those weeks") comes with it, or
    // not at all when that one leans on another; a sentence that only says what the report holds is no point.
    const std::string update =
        "Project Harbour update\n\nThis report sets out where the project stands and what comes next. The data "
        "migration is 80% complete. The remaining 20% covers the archived records from before 2015, which need a "
        "conversion script. Tomasz expects the script to be ready by 9 April. The billing module passed its first "
        "round of testing with 11 of 12 testers.\n\nThe old server failed in March. It was off line for five days, and "
        "the repair cost £2,400. During those days the support team answered 300 calls by hand. Sunil will chase "
        "the payment vendor daily until 12 April.";
    const std::string updatePoints = result(update, rewrite(update, RewriteType::takeaways));
    for (const std::string& point : linesOf(updatePoints)) {
        if (point.find("The remaining 20%") != std::string::npos) EXPECT_NE(point.find("80% complete"), std::string::npos) << point;
        EXPECT_FALSE(point.starts_with("- During those days")) << updatePoints;
        EXPECT_EQ(point.find("This report sets out"), std::string::npos) << updatePoints;
    }
    // A point keeps its fact and leaves out the comment on it: a closing comment goes from a long point (a
    // figure, a name or the rest of the sentence stays), a request wrapped in "I wanted to ask whether" is the
    // request, and a suggestion goes without the choice it leaves to the reader.
    const std::vector<std::pair<std::string, std::vector<std::string>>> worded = {
        {"We moved the design review that was scheduled for Thursday to Friday at 10, which is completely "
         "understandable given how much the content team has had on its plate this month. The self-emptying base of "
         "the vacuum cleaner, which is included in the price, meant that we changed the dust bag only once in the "
         "four weeks of the test.",
         {"- We moved the design review that was scheduled for Thursday to Friday at 10.\n",
          "which is included in the price, meant we changed the dust bag"}},
        // A concession at the end goes even after an aside with a date, which stays.
        {"I am writing to all of you about the upcoming office move, which is scheduled for the weekend of 24 and 25 "
         "January, although the exact timings may change, depending on the removal company.",
         {"is scheduled for the weekend of 24 and 25 January."}},
        // "Just to let you know" announces the news; the point is the news.
        {"Just to let you know the hall is booked for Saturday 12 April from 6pm. Dana will bring the urn.",
         {"- The hall is booked for Saturday 12 April from 6pm.\n"}},
        // "Everyone who entered" is who gets the refund, not someone given a task.
        {"Everyone who entered will get a full refund of the £22 fee within ten days, or you can move your place to "
         "the race on 9 March. To move, reply with your race number by 31 January.",
         {"- Everyone who entered will get a full refund of the £22 fee within ten days"}},
        {"I just wanted to ask whether you could send me the signed contract for Norland at some point before Friday. "
         "The finance team needs it to pay 8,200 euros on 20 March. We should ask Norland to extend the delivery "
         "window by a week, but that is up to you of course, and I'm fine either way.",
         {"- Could you send me the signed contract for Norland before Friday?\n",
          "- We should ask Norland to extend the delivery window by a week."}},
        // Hedges around a fact go, a request wrapped in wondering is asked plainly, and a closing doubt goes.
        {"I might be wrong about this, so please correct me if I am, but it seems to me that the weekly report takes "
         "about three hours to fill in every Friday. I was wondering whether it might be possible to pull the sales "
         "figures from the warehouse system automatically? Arjun mentioned, I think, that he had done this for the "
         "Lyon office, but I might have misunderstood him. It is a small thing.",
         {"- The weekly report takes about three hours to fill in every Friday.",
          "- Could we pull the sales figures from the warehouse system automatically?",
          "- Arjun mentioned he had done this for the Lyon office."}},
    };
    for (const auto& [text, fragments] : worded) {
        const std::string points = result(text, rewrite(text, RewriteType::takeaways));
        for (const std::string& fragment : fragments) EXPECT_NE(points.find(fragment), std::string::npos) << points;
    }
    // A point that opens on "He" or "First, to" comes as one point with the sentence that names what it
    // points at, never alone; an attendee line makes no point.
    const std::vector<std::pair<std::string, std::string>> joined = {
        {"The boiler engineer came this morning. He said the pressure valve is faulty and needs replacing, it's a "
         "£220 part plus £90 labour. Do you want me to book him in or get another quote? I need to tell him by "
         "tomorrow lunchtime.",
         "- The boiler engineer came this morning. He said the pressure valve is faulty"},
        {"Membership grew from 212 to 268 households this year. The committee proposes two priorities for 2025. "
         "First, to clear the damp backlog by March. Second, to set up a tenants' panel that meets every two months. "
         "Nominations must reach the secretary by 30 January.",
         "- The committee proposes two priorities for 2025: to clear the damp backlog by March; to set up a tenants' panel"},
        {"Meeting notes, 4 Nov\nWho: Kate, Luis, Fran, Dev, Olu\n\n- decided: launch moves to 25 Nov because of the legal "
         "review\n- Luis to fix the broken links on the pricing page by Fri\n- next check-in Mon 11th 10am",
         "- Decided: launch moves to 25 Nov"},
        // "these requests", "on those days": the things meant come along in the same point.
        {"Term starts on Monday 2 September. Please note that club days have changed. Years 1 and 2 now have "
         "football on Mondays and Years 3 and 4 on Wednesdays. Children should bring their boots on those days. "
         "The breakfast club costs £3.50 per session.",
         "Years 3 and 4 on Wednesdays. Children should bring their boots on those days."},
    };
    for (const auto& [text, fragment] : joined) {
        const std::string points = result(text, rewrite(text, RewriteType::takeaways));
        EXPECT_NE(points.find(fragment), std::string::npos) << points;
        for (const std::string& point : linesOf(points)) {
            for (const char* opener : {"- He ", "- To ", "- Who:"}) EXPECT_FALSE(point.starts_with(opener)) << points;
        }
    }
    // A rule is a point; the standing offer to answer a question is none.
    const std::string rules =
        "Hi all,\n\nThis is a reminder about the new rules for booking annual leave, which come in on 1 January. All "
        "leave must now be requested through the HR portal, not by email to your manager. Requests for more than five "
        "days in a row need at least four weeks' notice. You can carry over up to five unused days, but they must be "
        "used by 31 March. If you have a question about your own leave balance, please contact Nadia in HR.\n\n"
        "Thanks,\nRuth";
    const std::string rulePoints = result(rules, rewrite(rules, RewriteType::takeaways));
    EXPECT_NE(rulePoints.find("through the HR portal"), std::string::npos) << rulePoints;
    EXPECT_EQ(rulePoints.find("If you have a question"), std::string::npos) << rulePoints;
    // Kisses sign the message off; the point ends before them.
    const std::string kissed = "Hi Jo! The barbecue is on Sunday from 2pm at ours. Could you bring a salad? Tom is "
                               "doing the burgers, so text me if you want anything veggie xx";
    const std::string kissedPoints = result(kissed, rewrite(kissed, RewriteType::takeaways));
    EXPECT_TRUE(kissedPoints.ends_with("if you want anything veggie")) << kissedPoints;

    // A comment cut from a point's end takes its comma with it.
    const std::string cut = "I don't want to make too much of it, it's just that on Mondays a lot of the warehouse team "
                            "seem to be a little bit overloaded with the weekend deliveries, and so it sometimes feels like "
                            "they can't really give the call their full attention, which I suppose is understandable. The "
                            "call is on 4 March at 10 am with Dana from Brightline.";
    const std::string cutPoints = result(cut, rewrite(cut, RewriteType::takeaways));
    EXPECT_NE(cutPoints.find("their full attention.\n"), std::string::npos) << cutPoints;

    // A point reads in plain words, not chat shorthand.
    const std::string chatPoints = result(kChatMail, rewrite(kChatMail, RewriteType::takeaways));
    for (const char* shorthand : {"lol", " u ", "tmrw", "pls", "\U0001F600"}) {
        EXPECT_EQ(chatPoints.find(shorthand), std::string::npos) << shorthand << " in\n" << chatPoints;
    }
    EXPECT_NE(chatPoints.find("Leeds"), std::string::npos) << chatPoints;

    // "So far" is no connective: the point keeps it.
    const std::string signups = "So far 40 people have signed up for the workshop on 3 June. The room holds 60.";
    EXPECT_NE(result(signups, rewrite(signups, RewriteType::takeaways)).find("- So far 40 people"), std::string::npos);

    // A request to someone by name is their task; a point never opens with a pronoun whose subject it left
    // out; a comparison's points are its items and its verdict, each item named.
    const std::vector<std::pair<std::string, std::vector<std::string>>> owned = {
        {kTaskChat, {"- Maya: ask them if they can split the order\n", "- Leo: send them the logo in higher resolution"}},
        {kKettles,
         {"- The Brio Steel 2 was the cheapest at \u20AC39.\n", "- The Calder Glass cost \u20AC65.\n",
          "- Overall, the Calder Glass gave the best value for a busy kitchen"}},
    };
    for (const auto& [text, fragments] : owned) {
        const std::string points = result(text, rewrite(text, RewriteType::takeaways));
        for (const std::string& fragment : fragments) EXPECT_NE(points.find(fragment), std::string::npos) << points;
        for (const std::string& point : linesOf(points)) {
            for (const char* opener : {"- It ", "- Its ", "- They ", "- This is", "- u "}) EXPECT_FALSE(point.starts_with(opener)) << point;
        }
    }

    // A long report in sections gives a point per section at most, and its conclusion is one of them.
    const std::string sectioned = sectionedReport();
    const std::vector<std::string> sectionPoints = linesOf(result(sectioned, rewrite(sectioned, RewriteType::takeaways)));
    EXPECT_LE(sectionPoints.size(), 7u);
    std::set<std::string> sections;
    for (const std::string& point : sectionPoints) {
        const std::size_t in = point.find("In ");
        if (in != std::string::npos) EXPECT_TRUE(sections.insert(point.substr(in, point.find(' ', in + 3) - in)).second) << point;
    }
    EXPECT_NE(std::find_if(sectionPoints.begin(), sectionPoints.end(),
                           [](const std::string& p) { return p.find("7 February") != std::string::npos; }),
              sectionPoints.end());
}

// Compared items' parts go under what they give, whatever verb gives it ("quoted £4,800", "came in at
// £4,200"), so that every item has its row; a model's name may hold a figure or an inner capital, and a
// name its particles ("Casa do Rio").
TEST(RewriteQuality, TablesCompareItemsByWhatEachPartGives) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Our phone plans compared. The Vodafone plan costs \u00A322 a month, has 100GB data and a 24 month contract. The "
         "EE plan is \u00A325 a month with unlimited data and a 24 month contract. The Giffgaff plan costs \u00A312 a month, "
         "gives 35GB data and has no contract.",
         {"| Item | Price | Data | Contract |", "| Vodafone plan | \u00A322 a month | 100GB data | 24 month contract |",
          "| EE plan | \u00A325 a month | with unlimited data | 24 month contract |",
          "| Giffgaff plan | \u00A312 a month | 35GB data | no contract |"}},
        {"We got three quotes for the roof. Apex Roofing quoted \u00A34,800 and can start on 3 June, with a 10-year "
         "guarantee. Hillside Builders quoted \u00A35,350, can start 20 May, 15-year guarantee. J&R Property Care came in "
         "at \u00A34,200 but can't start until July and only give a 5-year guarantee.",
         {"| Item | Price | When | Guarantee |", "| Apex Roofing | \u00A34,800 | start on 3 June | 10-year guarantee |",
          "| J&R Property Care | \u00A34,200 | can't start until July | 5-year guarantee |"}},
        {"The Samsung Galaxy A55 costs \u00A3439, has a 6.6 inch screen and 128GB storage. The Pixel 8a is \u00A3499 with a "
         "6.1 inch screen and 128GB storage. The iPhone SE costs \u00A3429 and has a 4.7 inch screen and 64GB storage.",
         {"| Item | Price | Screen | Storage |", "| Pixel 8a | \u00A3499 | 6.1 inch screen | 128GB storage |",
          "| iPhone SE | \u00A3429 | 4.7 inch screen | 64GB storage |"}},
        {"We looked at three nurseries. Little Acorns is \u00A368 a day, open 7:30am to 6pm, and has a garden. Sunshine "
         "Kids costs \u00A374 a day and is open 8am to 6:30pm. Busy Bees is the cheapest at \u00A361 a day but closes at "
         "5:30pm.",
         {"| Item | Price | Hours | Other details |", "| Little Acorns | \u00A368 a day | open 7:30am to 6pm | has a garden |",
          "| Busy Bees | \u00A361 a day | closes at 5:30pm | \u2013 |"}},
        {"Hotel Avenida is \u20AC140 a night, 4 stars, in the centre, with breakfast. Casa do Rio costs \u20AC95 a night, "
         "3 stars, by the river, no breakfast.",
         {"| Hotel Avenida | \u20AC140 a night | 4 stars | with breakfast | in the centre |",
          "| Casa do Rio | \u20AC95 a night | 3 stars | no breakfast | by the river |"}},
        // A place's name runs on past "at": "The Crown at Little Hadley" is one item, not "The Crown" alone.
        {"We've looked at three places for Dad's 70th. The Crown at Little Hadley has a function room for up to 60 people, "
         "costs \u00A3450 for the room and has parking for 30 cars. Ashcombe Village Hall is the cheapest, \u00A3120 for the "
         "evening, holds 80. The Riverside Golf Club can take 50 people, it's \u00A335 a head with no room fee.",
         {"| Item | People | Price |", "| Crown at Little Hadley | 60 people | \u00A3450 for the room |",
          "| Riverside Golf Club | 50 people | \u00A335 a head |"}},
        {"The Bank of Dunmore charges \u00A36 a month, has 20 free transactions and a branch in town. Harbour Bank costs "
         "\u00A34 a month and gives 10 free transactions. The Co-op at Kings Heath charges \u00A35 a month and has 15 free "
         "transactions.",
         {"| Bank of Dunmore | \u00A36 a month | 20 free transactions |", "| Co-op at Kings Heath | \u00A35 a month | 15 free transactions |"}},
        // Places told apart by where they are ("the one on Elm Grove") go by that name; counts and ranks in words
        // are keyed by what they count.
        {"We saw two houses on Sunday. The one on Elm Grove is \u00A3950 a month, three bedrooms, ground floor with a "
         "garden, and 10 minutes to the school. Finally the one in Ashby Court is \u00A3870, two bedrooms, second floor "
         "with a lift, and 25 minutes to the school.",
         {"| Item | Price | Bedroom | Floor | School |", "| Elm Grove | \u00A3950 a month | three bedrooms | ground floor |",
          "| Ashby Court | \u00A3870 | two bedrooms | second floor |"}},
        // A figure named its own way goes under the one column of its measure its item leaves empty.
        {"The Dell XPS 13 is \u00A3999, weighs 1.2kg, has 16GB RAM and a 512GB SSD. The HP Envy 14 is \u00A3849, weighs "
         "1.4kg, has 16GB RAM and a 1TB SSD. The Asus Zenbook 14 is \u00A3749, weighs 1.3kg, but only 8GB RAM and 256GB storage.",
         {"| Asus Zenbook 14 | \u00A3749 | 1.3kg | 8GB RAM | 256GB storage |"}},
        // Hours each item gives of the same thing head their column with it.
        {"The Lenovo IdeaPad Slim 5 costs \u00A3649, weighs 1.89kg and the battery lasts around 10 hours. The Acer Swift "
         "Go 14 is \u00A3579, weighs 1.3kg and gets about 9 hours of battery.",
         {"| Item | Price | Weight | Battery |", "| Acer Swift Go 14 | \u00A3579 | 1.3kg | 9 hours of battery |"}},
    };
    for (const auto& [text, rows] : cases) {
        const std::string table = result(text, rewrite(text, RewriteType::tables));
        for (const std::string& row : rows) EXPECT_NE(table.find(row), std::string::npos) << row << "\nin\n" << table;
    }
}

// Items told of a paragraph each, or with figures written the way people write them: every item a row (an
// initial opening its line is part of a name), a hyphenated figure under its noun, "RAM" a column of its own,
// when each can start from its later sentences, the verb's noun as a heading, and a price said of named
// items beneath the table.
TEST(RewriteQuality, TablesReadItemsToldInParagraphsAndFiguresAsWritten) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Three plumbers have quoted for the new boiler.\n\nHart & Co quoted £2,900 for a combi boiler and re-pipe of the airing "
         "cupboard. They can start on 4 May and say it will take 2 days. They give a 7-year guarantee.\n\nJ. Mercer quoted "
         "£2,450 for the same boiler, starting 12 May, taking 3 days. The guarantee is 5 years.",
         "| Item | Price | Days | Guarantee | When |\n| --- | --- | --- | --- | --- |\n"
         "| Hart & Co | £2,900 | 2 days | 7 years | 4 May |\n| J. Mercer | £2,450 | 3 days | 5 years | 12 May |"},
        {"The Nova 13 costs £799, has a 13-inch screen, 8GB RAM, 256GB storage and weighs 1.2kg. The Kite 15 is £649, has a "
         "15.6-inch screen, 16GB RAM, 512GB storage and weighs 1.9kg.",
         "| Item | Price | Screen | RAM | Storage | Weight |\n| --- | --- | --- | --- | --- | --- |\n"
         "| Nova 13 | £799 | 13-inch screen | 8GB RAM | 256GB storage | 1.2kg |\n"
         "| Kite 15 | £649 | 15.6-inch screen | 16GB RAM | 512GB storage | 1.9kg |"},
        {"Oak Tree is £60 a day, open 8 to 6, rated Good. Maple Lodge is £55 a day, opens 7.30 to 6, rated Outstanding. "
         "Oak Tree and Maple Lodge both add £3 a day for lunch.",
         "| Item | Price | Hours | Rating |\n| --- | --- | --- | --- |\n| Oak Tree | £60 a day | 8 to 6 | Good |\n"
         "| Maple Lodge | £55 a day | 7.30 to 6 | Outstanding |\n\nOak Tree and Maple Lodge both add £3 a day for lunch."},
        // The last item led to ("Finally, the ...").
        {"We compared three e-bikes. The Voltaro City 2 costs £1,499; it weighs 22 kg and has a range of 70 km. The Pendle "
         "Trek E5 costs £2,150; it weighs 19 kg and has a range of 90 km. Finally, the Harbour Fold-E is a folding bike at "
         "£1,899; it weighs 17 kg and has a range of 45 km.",
         "| Item | Price | Weight | Distance |\n| --- | --- | --- | --- |\n| Voltaro City 2 | £1,499 | 22 kg | 70 km |\n"
         "| Pendle Trek E5 | £2,150 | 19 kg | 90 km |\n| Harbour Fold-E | £1,899 | 17 kg | 45 km |"},
        // Places viewed a paragraph each, by their order: a row per place, a column per thing told of each.
        {"Viewings on Saturday\n\nFirst one was 14 Alma Road, a two-bed on the first floor, £1,350 a month. Really bright, "
         "but the second bedroom is tiny and there's no outside space. 10 minutes walk to the station. Available from 1 "
         "October.\n\nSecond was Flat 3, Quarry House, a two-bed flat for £1,275. It has a small garden, which would be great "
         "for the dog. 20 minutes to the station, or a bus. Available immediately.\n\nWe liked both.",
         "| Item | Details | Price | Station | Available | Notes |\n| --- | --- | --- | --- | --- | --- |\n"
         "| 14 Alma Road | A two-bed on the first floor, £1,350 a month | £1,350 a month | 10 minutes walk to the station | "
         "Available from 1 October | Really bright, but the second bedroom is tiny and there's no outside space. |\n"
         "| Flat 3, Quarry House | A two-bed flat for £1,275 | £1,275 | 20 minutes to the station, or a bus | Available "
         "immediately | It has a small garden, which would be great for the dog. |\n\nWe liked both."},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(result(text, rewrite(text, RewriteType::tables)), table);
}

// A table keeps every dated sentence and names whole ("Mrs. J. Abernathy"); tasks a message hands out in
// one sentence are a row each, with what it says of when and where beneath.
TEST(RewriteQuality, TablesKeepEveryNameDateAndTaskWhole) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Hi all, quick update on the rota for next week. Mrs. J. Abernathy will cover reception on Monday and Tuesday. "
         "Tom Reilly is on the front desk Wednesday. Dr. K. Osei takes Thursday, and Priya Shah does Friday.",
         {"| Mrs. J. Abernathy will cover reception on Monday and Tuesday. | Mrs. J. Abernathy | Monday, Tuesday |",
          "| Tom Reilly is on the front desk Wednesday. | Tom Reilly | Wednesday |", "| Dr. K. Osei, Priya Shah |"}},
        {"Hey, so for Saturday's barbecue: Dev's bringing burgers and buns, Maria said she'll do a potato salad, Kate and "
         "Sam are doing dessert, and Olu will bring drinks. Raj and Mo are setting up the tables. Kick off is 2pm at ours, "
         "14 Elm Road.",
         {"| Task | Who | When |", "| Bring burgers and buns | Dev |", "| Do a potato salad | Maria |", "| Do dessert | Kate and Sam |",
          "| Bring drinks | Olu |", "| Set up the tables | Raj and Mo |", "\n\nKick off is 2pm at ours, 14 Elm Road."}},
        {"Minutes from Tuesday. Sarah will send the budget to finance by Friday 14 March. Ahmed is booking the venue for the "
         "summer party. Ben and Carla will interview the two shortlisted candidates on 19 March.",
         {"| Book the venue for the summer party | Ahmed |", "| Interview the two shortlisted candidates on 19 March | Ben and Carla |"}},
        // A task told to someone by name, a charge someone holds, one a pair share, and one on a thing the
        // sentence names before it: each a row, in words that read, the name as written.
        {"Hi team, here's who's on what for the stall. Olu, you're doing the jam table, please have everything priced by "
         "Thursday the 25th. Bex is in charge of the float. Nadia is organising the rota and should send it round by "
         "the 20th. Gareth is responsible for reconciling the accounts. The planning call is on 20 March and Aleksandra "
         "will lead it. Finally, Mei and Joseph together will update the asset register. Thanks! Judith",
         {"| Do the jam table and have everything priced by Thursday the 25th | Olu | Thursday the 25th |",
          "| Be in charge of the float | Bex |", "| Organise the rota and send it round by the 20th | Nadia | the 20th |",
          "| Reconcile the accounts | Gareth |", "| Lead the planning call on 20 March | Aleksandra | 20 March |",
          "| Update the asset register | Mei and Joseph |"}},
        // An item named between commas ("A local firm, Kay Fitters, ...") is a row too; a name that holds a
        // judging word ("Fine") is judged on nothing.
        {"We got three quotes for the bathroom. Fine & Fitted quoted £6,300 with a 5-year guarantee and can start in 2 "
         "weeks. Haywood Baths quoted £7,800 with a 10-year guarantee and can start in 6 weeks. A local firm, Kay Fitters, "
         "quoted £5,200 with a 2-year guarantee and can start in 3 weeks.",
         {"| Fine & Fitted | £6,300 | 5 years | 2 weeks |\n", "| Kay Fitters | £5,200 | 2 years | 3 weeks |"}},
    };
    for (const auto& [text, rows] : cases) {
        const std::string table = result(text, rewrite(text, RewriteType::tables));
        for (const std::string& row : rows) EXPECT_NE(table.find(row), std::string::npos) << row << "\nin\n" << table;
    }
    // How someone is doing is no task of theirs.
    const std::string report = "Leo is doing well in maths. Mia is feeling better. Sam will collect the books on Friday.";
    EXPECT_EQ(result(report, rewrite(report, RewriteType::tables)).find("| Do well"), std::string::npos);
}

TEST(RewriteQuality, TablesHoldWhatATextComparesOrItsPointsWithNamesAndDates) {
    const std::string offers =
        "Hello Frank,\n\nHere is what I found. The Aero 14 costs 1,180 EUR, weighs 1.3 kg and has 16 GB of memory. "
        "The Tessera Pro costs 1,420 EUR, weighs 1.6 kg and has 32 GB of memory. The Kestrel Air costs 990 EUR, weighs "
        "1.1 kg and runs on Linux and Windows. I would go with the Aero 14.\n\nThanks,\nGreta";
    EXPECT_EQ(result(offers, rewrite(offers, RewriteType::tables)),
              "| Item | Price | Weight | Memory | Other details |\n| --- | --- | --- | --- | --- |\n"
              "| Aero 14 | 1,180 EUR | 1.3 kg | 16 GB of memory | \u2013 |\n"
              "| Tessera Pro | 1,420 EUR | 1.6 kg | 32 GB of memory | \u2013 |\n"
              "| Kestrel Air | 990 EUR | 1.1 kg | \u2013 | runs on Linux and Windows |");

    // Notes: their points, with who and when in columns of their own.
    const std::vector<std::string> rows = linesOf(result(kMeetingNotes, rewrite(kMeetingNotes, RewriteType::tables)));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "| Point | Names | When | Amount |");
    EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                           [](const std::string& row) { return row.ends_with("| Raj | Friday | \u2013 |"); }),
              rows.end());
    EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                           [](const std::string& row) { return row.ends_with("| 21 May at 9:30 | \u2013 |"); }),
              rows.end());
    EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                           [](const std::string& row) { return row.ends_with("| 25,000 USD, 40,000 USD |"); }),
              rows.end());
    // A firm's name is one name across its ampersand, opening a sentence or inside one.
    const std::string quotes =
        "We asked three firms to quote for the roof. Castle & Sons quoted £4,200 and can start on 3 March. Hillside Roofing quoted £3,850 but cannot start "
        "until April. We also asked Brook & Daughter Ltd, who quoted £4,600.";
    const std::string quoteTable = result(quotes, rewrite(quotes, RewriteType::tables));
    EXPECT_NE(quoteTable.find("| Castle & Sons | 3 March |"), std::string::npos) << quoteTable;
    EXPECT_NE(quoteTable.find("| Brook & Daughter Ltd |"), std::string::npos) << quoteTable;
    // "The third was a local joiner, Tom Ridley, who quoted ...": the name between the commas is the item.
    const std::string described =
        "We had three quotes for the fence. Oakline Fencing quoted £3,200 and said 4 days. They give a 5-year guarantee. "
        "Harper & Webb came in at £2,750 for 6 days. Their guarantee is 2 years. The third was a local joiner, Tom Ridley, "
        "who quoted £2,400 and said 5 days.";
    const std::string describedTable = result(described, rewrite(described, RewriteType::tables));
    EXPECT_NE(describedTable.find("| Tom Ridley | £2,400 | 5 days |"), std::string::npos) << describedTable;

    // Items told of in narrative, their figures in sentences that go on about them ("It", "Its", "The boil",
    // "The Brevo Compact's tank"): a row each, a column per kind of figure named after what it measures, and
    // the verdict in its own; a message that hands out tasks: who does what, by when.
    const std::vector<std::pair<std::string, std::string>> tabulated = {
        {"We tested three vacuums in the office.\n\nThe Dustra S7 was the cheapest at 279 euros, but its battery "
         "lasted only 40 minutes. It weighs 2.6 kg.\nThe Kelvo X2 cost 349 euros and ran for 70 minutes on a charge. "
         "It is also the lightest at 2.1 kg.\nThe Mirae Swift came in at 419 euros and weighs 2.9 kg.\n\n"
         "We would pick the Kelvo X2 for the office, which has 12 desks.",
         "| Item | Price | Time | Weight | Verdict |\n| --- | --- | --- | --- | --- |\n"
         "| Dustra S7 | 279 euros | 40 minutes | 2.6 kg | \u2013 |\n"
         "| Kelvo X2 | 349 euros | 70 minutes | 2.1 kg | We would pick the Kelvo X2 for the office |\n"
         "| Mirae Swift | 419 euros | \u2013 | 2.9 kg | \u2013 |"},
        {kKettles,
         "| Item | Price | Boil | Noise | Verdict |\n| --- | --- | --- | --- | --- |\n"
         "| Brio Steel 2 | \u20AC39 | 4 minutes | 70 decibels | \u2013 |\n"
         "| Calder Glass | \u20AC65 | 3 minutes | \u2013 | Gave the best value for a busy kitchen |\n"
         "| Dunmore Pro 3 | \u20AC120 | 2 minutes | 50 decibels | Worth the money if you drink green tea |"},
        {"The Brevo Compact costs \u20AC310 and makes a cup in about 40 seconds. Its water tank holds 0.8 litres.\n\n"
         "The Kaffa Bean 900 costs \u20AC890 and takes around 60 seconds per cup. The tank holds 2 litres.\n\n"
         "The Moka Station Duo would only pay off if we grow past 50 people.",
         "| Item | Price | Time | Tank |\n| --- | --- | --- | --- |\n"
         "| Brevo Compact | \u20AC310 | 40 seconds | 0.8 litres |\n"
         "| Kaffa Bean 900 | \u20AC890 | 60 seconds | 2 litres |"},
        // A review: "and it comes with" is no attribute of its own, "That made ..." and "It's ..." still
        // speak of the item in hand, its first price is its own (not the spare filters'), "the loudest" and
        // "the quietest" make a column, and a summing-up line gives each item's verdict by its short name.
        {"We tried three air purifiers in a small flat for a month.\n\n"
         "The Breeza One is the cheapest at \u20AC129, and for that price it does a decent job. Its filter lasted "
         "about 2,000 hours. It's also the loudest, which we noticed at night.\n\n"
         "The Klima Pure 2 costs \u20AC249 and is the one we'd recommend to most people. The filter lasted about "
         "3,000 hours.\n\n"
         "The Aerix Max is the most expensive at \u20AC399, and it comes with an app that shows the air quality. That "
         "made the biggest difference. It was also the quietest. The filter lasted about 4,500 hours. Spare filters "
         "cost \u20AC35.\n\n"
         "In short: the Breeza for tight budgets, the Klima for most homes, and the Aerix if you can afford it.",
         "| Item | Price | Filter | Noise | Verdict |\n| --- | --- | --- | --- | --- |\n"
         "| Breeza One | \u20AC129 | 2,000 hours | Loudest | For tight budgets |\n"
         "| Klima Pure 2 | \u20AC249 | 3,000 hours | \u2013 | For most homes |\n"
         "| Aerix Max | \u20AC399 | 4,500 hours | Quietest | If you can afford it |"},
        // An item named again to go on ("It has ...") keeps one row; an aside that closes its sentence goes
        // beneath, under its name; "; it weighs" starts a part of its own.
        {"We looked at three e-bikes for the commute. The Volta City 2 is the cheapest at \u20AC1,290 (the shop adds a "
         "free lock). It has a 400Wh battery, weighs 22 kg and has a range of about 60 km. The Brenna Step 5 costs "
         "\u20AC1,650, has a 500Wh battery and a range of about 80 km, but weighs 25 kg. The Kessel Urban 8 is "
         "\u20AC1,990, with a 625Wh battery; it weighs 24 kg and has a range of about 110 km.",
         "| Item | Price | Battery | Weight | Distance |\n| --- | --- | --- | --- | --- |\n"
         "| Volta City 2 | \u20AC1,290 | 400Wh battery | 22 kg | 60 km |\n"
         "| Brenna Step 5 | \u20AC1,650 | 500Wh battery | 25 kg | 80 km |\n"
         "| Kessel Urban 8 | \u20AC1,990 | 625Wh battery | 24 kg | 110 km |\n\n"
         "Volta City 2: the shop adds a free lock."},
        {kTaskChat,
         "| Task | Who | When |\n| --- | --- | --- |\n"
         "| Ask them if they can split the order | Maya | \u2013 |\n"
         "| Send them the logo in higher resolution | Leo | \u2013 |\n"
         "| Check with the venue tomorrow if we can hang them on Friday morning instead | Me | tomorrow, Friday |\n\n"
         "The printer (Harlow Print) called this morning and they can't do the banners till next Thursday."},
    };
    for (const auto& [text, table] : tabulated) EXPECT_EQ(result(text, rewrite(text, RewriteType::tables)), table);
    // The names column names who a point is about: not a place ("near Ribeira", "at the Harbour Hotel") nor
    // a name that only qualifies a thing ("the Leeds warehouse"), and "Sara's sign-off" names Sara.
    const std::string errands = "Ana will book the hotel near Ribeira by Friday. Tom is meeting the client at the "
                                "Harbour Hotel on 3 March. The Leeds warehouse ships the samples on Monday. Anything "
                                "above 600 euros needs Sara's sign-off.";
    const std::string errandTable = result(errands, rewrite(errands, RewriteType::tables));
    ASSERT_TRUE(errandTable.starts_with("| Point | Names | When |")) << errandTable;
    for (const std::string& row : linesOf(errandTable)) {
        const std::string names = row.substr(row.rfind(" | ", row.rfind(" | ") - 1));
        for (const char* place : {"Ribeira", "Harbour", "Leeds", "Sara's"}) EXPECT_EQ(names.find(place), std::string::npos) << row;
    }
    EXPECT_NE(errandTable.find("| Sara |"), std::string::npos) << errandTable;
    // Capitalised words that are only English words name someone where the text shows them acting ("Grace
    // will", "ask Grace"); a button, a menu or a role ("Press Book", "Staff > Add person") names no one.
    const std::string steps = "Sorry I missed the call on Monday. Go to Staff > Add person by 5 June. Choose a role "
                              "(for example Kitchen Porter) before 6 June. Press Book on 7 June. If it fails, ask "
                              "Grace on 8 June. Grace will check the rota by Friday.";
    const std::string stepTable = result(steps, rewrite(steps, RewriteType::tables));
    for (const char* label : {"Sorry", "Staff", "Add", "Kitchen", "Book |"}) {
        EXPECT_EQ(stepTable.find(std::string("| ") + label), std::string::npos) << stepTable;
    }
    EXPECT_NE(stepTable.find("| Grace | 8 June |"), std::string::npos) << stepTable;
    EXPECT_NE(stepTable.find("| Grace will check the rota by Friday. | Grace | Friday |"), std::string::npos) << stepTable;
    // A name that opens a sentence before its verb is who the point is about ("Priya drafts"), a word is not
    // ("Residents will"); a span of dates is one cell, both ends kept.
    std::string planningTables;
    for (const std::string planning : {"Priya drafts the job ad by 8 June. Residents will vote on the plan at the town hall "
                                       "on 18 June.",
                                       "The release moves from 12 June to 19 June. Ola is on leave 15\u2013" "22 June."}) {
        planningTables += result(planning, rewrite(planning, RewriteType::tables)) + "\n";
    }
    for (const char* row : {"| Priya drafts the job ad by 8 June. | Priya | 8 June |",
                            "| Residents will vote on the plan at the town hall on 18 June. | \u2013 | 18 June |",
                            "| The release moves from 12 June to 19 June. | \u2013 | 12 June to 19 June |",
                            "| Ola is on leave 15\u2013" "22 June. | Ola | 15\u2013" "22 June |"}) {
        EXPECT_NE(planningTables.find(row), std::string::npos) << row << " in " << planningTables;
    }
    // Notes that give each action's owner in brackets after it: who does what, by when, a row each.
    const std::string actions = "Retro notes, 2 May\nDeploys took too long this sprint and two hotfixes went out without "
                                "review.\nActions: split the deploy script into stages (Marek, by 9 May); add a review "
                                "check to the hotfix branch (Ines); write up the rollback steps (platform team, by 16 May).";
    EXPECT_EQ(result(actions, rewrite(actions, RewriteType::tables)),
              "| Task | Who | When |\n| --- | --- | --- |\n"
              "| Split the deploy script into stages by 9 May | Marek | 9 May |\n"
              "| Add a review check to the hotfix branch | Ines | \u2013 |\n"
              "| Write up the rollback steps by 16 May | Platform team | 16 May |");
    // One row per item: sentences that tell of the same place twice are a narrative, not a comparison.
    const std::string places = "Oakhurst became a social spot, and had twelve new members. Oakhurst had a small "
                               "community, and was easy to reach. Canal Quarter had almost nothing, and was open only "
                               "on Tuesday.";
    const auto told = rewrite(places, RewriteType::tables);
    EXPECT_FALSE(!told.error && result(places, told).starts_with("| Item")) << result(places, told);
    // A report whose sentences open with "Weekend use" or "In April" compares no items.
    const std::string usage = "In April the counters recorded 3,310 trips a day and 41% of them were commutes. Weekend "
                              "use was lower, at 2,600 trips a day, but it grew by 94%. Children's use is harder to "
                              "measure, but 180 trips a day were counted near the schools, 12% of the total.";
    const std::string usageTable = result(usage, rewrite(usage, RewriteType::tables));
    EXPECT_FALSE(usageTable.starts_with("| Item")) << usageTable;

    // Sentences that only look alike ("It ..., costs ... and has ...") compare no items.
    const std::string alike = "It covers the north wing, costs 3 EUR and has two parts. It covers the south wing, "
                              "costs 5 EUR and has one part.";
    const auto notCompared = rewrite(alike, RewriteType::tables);
    EXPECT_FALSE(!notCompared.error && result(alike, notCompared).starts_with("| Item"));

    // Notes made mostly of "label: details" lines: a row each, no prose row with an empty cell; a status
    // update under headings: its points sorted under them, not a refusal.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> laidOut = {
        {"Product council, 3 March\n\nAttendees: Femi Okafor, Lucia Romero, Tobias Brandt\n\n"
         "Femi opened the meeting and thanked everyone for coming.\n"
         "Decision: ship layout B on 17 March.\nAction: Lucia to hand the final copy to Tobias by 10 March.\n"
         "Action: Tobias to release 4.2.1 by Friday 6 March.\nNext meeting: Tuesday 17 March, 10:00.",
         "Product council, 3 March\n\n| Item | Details |\n| --- | --- |\n| Attendees |",
         {"| Action | Tobias to release 4.2.1 by Friday 6 March. |"}},
        {"Project Wren \u2013 weekly status\n\nWhat's done\n"
         "- The new search page went live for all users on Monday.\n"
         "- Farah's team moved the image store to the new servers with 20 minutes of downtime.\n\n"
         "What's late\n- The invoice export is a week behind because the bank changed its file format.\n"
         "- The release of version 3.2 moves from 4 March to 11 March.\n\n"
         "Risks\n- Omar, who knows the billing code, is on leave from 10 to 21 March.\n\nNext update: 7 March.",
         "| Section | Point |",
         {"| What's late | The release of version 3.2 moves from 4 March to 11 March. |", "| Risks |"}},
    };
    for (const auto& [text, opening, rows] : laidOut) {
        const std::string table = result(text, rewrite(text, RewriteType::tables));
        EXPECT_TRUE(table.starts_with(opening)) << table;
        for (const std::string& row : rows) EXPECT_NE(table.find(row), std::string::npos) << table;
        EXPECT_EQ(table.find("|  |"), std::string::npos) << table;
        EXPECT_EQ(table.find("opened the meeting"), std::string::npos) << table;
    }

    // Terms that name no one: each point with its time limit, its sum and whom to contact, the phone number
    // and the address whole in their cells.
    const std::string terms = "You can return an unused item within 30 days of delivery. To start a return, email "
                              "returns@example.com or call 0330 555 0190. A collection fee of \u00A325 applies to large "
                              "items. Refunds reach your account within ten working days. If an item arrives damaged, "
                              "tell us within 48 hours.";
    EXPECT_EQ(result(terms, rewrite(terms, RewriteType::tables)),
              "| Point | When | Amount | Contact |\n| --- | --- | --- | --- |\n"
              "| You can return an unused item within 30 days of delivery. | 30 days | \u2013 | \u2013 |\n"
              "| To start a return, email returns@example.com or call 0330 555 0190. | \u2013 | \u2013 | "
              "returns@example.com, 0330 555 0190 |\n"
              "| A collection fee of \u00A325 applies to large items. | \u2013 | \u00A325 | \u2013 |\n"
              "| If an item arrives damaged, tell us within 48 hours. | 48 hours | \u2013 | \u2013 |");

    // Long sentences of a report make no table, even when they name a place or a service.
    const std::string report =
        "In its first twelve months the Link service carried 73,400 passenger journeys, which is twenty per cent more "
        "than the two fixed routes carried in their last full year of operation. Trips to Westmoor hospital rose by "
        "48 per cent compared with the fixed routes, and the hospital reported fewer missed outpatient appointments "
        "from the pilot villages, although it could not give exact numbers. Because the scheduling system combines "
        "trips and avoids running empty, Link drove 212,000 kilometres in its first year, compared with 286,000 "
        "kilometres for the fixed routes in their last year.";
    const auto longRows = rewrite(report, RewriteType::tables);
    EXPECT_TRUE(longRows.elements.empty()) << result(report, longRows);
    EXPECT_EQ(rephraserCode(longRows.error), 21);

    // The names column holds people: both of two who act together, and nothing that takes an article.
    const std::string rota =
        "Hannah and Joe will set up the gazebos from 8am on Saturday. The barbecue gas comes from the Netherlands and "
        "arrives on Friday. Mr Patel is running the tombola until 3pm.";
    const std::string rotaTable = result(rota, rewrite(rota, RewriteType::tables));
    EXPECT_NE(rotaTable.find("| Hannah, Joe |"), std::string::npos) << rotaTable;
    EXPECT_EQ(rotaTable.find("| Netherlands |"), std::string::npos) << rotaTable;

    // Statements that name no one, no date and no sum go beneath the table, not a row each of empty cells;
    // a message of questions keeps what it says besides them.
    const std::string policy =
        "Returns are accepted within 30 days of delivery. Sale items are not eligible for return. Customers pay "
        "their own return postage. Refunds are issued within 10 working days.";
    const std::string policyTable = result(policy, rewrite(policy, RewriteType::tables));
    EXPECT_NE(policyTable.find("| Returns are accepted within 30 days of delivery. | 30 days |\n| Refunds are issued "
                               "within 10 working days. | 10 working days |\n\n"),
              std::string::npos)
        << policyTable;
    EXPECT_NE(policyTable.find("\n\nCustomers pay their own return postage."), std::string::npos) << policyTable;
    const std::string chat =
        "YES I'm totally up for Saturday!! Can we do the Thai place instead of pizza? Is Maddie coming? Can you "
        "drive, or shall I pick you up around 7?";
    const std::string chatTable = result(chat, rewrite(chat, RewriteType::tables));
    EXPECT_NE(chatTable.find("| Question |"), std::string::npos) << chatTable;
    EXPECT_NE(chatTable.find("up for Saturday"), std::string::npos) << chatTable;
    // "Mondays" is when a group trains, no one's name; the fees told after the groups stay in the table.
    const std::string club =
        "Here are the new training times from September. Minnows (ages 6-8) train on Mondays and Wednesdays from 5pm to "
        "5:45pm, with coach Ellie. Dolphins (ages 9-11) train on Mondays and Thursdays from 6pm to 7pm with coach Rob. "
        "Masters stay on Wednesday from 8pm to 9pm. Monthly fees are \u00A328 for Minnows, \u00A334 for Dolphins and "
        "\u00A330 for Masters.";
    const std::string clubTable = result(club, rewrite(club, RewriteType::tables));
    EXPECT_NE(clubTable.find("| Mondays, Wednesdays, 5pm to 5:45pm |"), std::string::npos) << clubTable;
    EXPECT_EQ(clubTable.find("Mondays, Wednesdays, Ellie"), std::string::npos) << clubTable;
    EXPECT_NE(clubTable.find("\u00A328 for Minnows"), std::string::npos) << clubTable;

    // A message that is mostly questions lays out what it asks, a question that says nothing alone with the
    // sentence it asks about.
    const std::string questions =
        "Hi Farid,\n\nAre you still happy to be the quizmaster on 15 November? Would you rather do six rounds or "
        "eight? Do you need a microphone, or is the room small enough without one?\n\nMy sister asked whether teams "
        "can be up to six people this year. What do you think?\n\nThanks,\nRoisin";
    EXPECT_EQ(result(questions, rewrite(questions, RewriteType::tables)),
              "| Question | When |\n| --- | --- |\n"
              "| Are you still happy to be the quizmaster on 15 November? | 15 November |\n"
              "| Would you rather do six rounds or eight? | \u2013 |\n"
              "| Do you need a microphone, or is the room small enough without one? | \u2013 |\n"
              "| My sister asked whether teams can be up to six people this year. What do you think? | \u2013 |");

    // A complaint told by date: what happened when, a row per date with the short aftermath on it and the date
    // out of the sentence; what it asks goes beneath. Asked for what happened, as a table or a list, only that.
    const std::string history =
        "To whom it may concern,\n\nOn 2 October I reported black mould in the bedroom. Someone came on 16 October "
        "and said a surveyor would come. Nobody came. I rang on 3 November and was told the job was closed.\n\n"
        "I would like a surveyor visit within 7 days.\n\nRuth Okonjo";
    const std::string timeline = "| When | Event |\n| --- | --- |\n"
                                 "| 2 October | I reported black mould in the bedroom. |\n"
                                 "| 16 October | Someone came and said a surveyor would come. Nobody came. |\n"
                                 "| 3 November | I rang and was told the job was closed. |";
    EXPECT_EQ(result(history, rewrite(history, RewriteType::tables)),
              timeline + "\n\nI would like a surveyor visit within 7 days.");
    EXPECT_EQ(result(history, rewrite(history, RewriteType::openEnded, "list the dates and what happened in a table")), timeline);
    EXPECT_EQ(result(history, rewrite(history, RewriteType::openEnded, "list what happened, with dates")),
              "- 2 October: I reported black mould in the bedroom.\n"
              "- 16 October: Someone came and said a surveyor would come. Nobody came.\n"
              "- 3 November: I rang and was told the job was closed.");

    // Prose that compares nothing and names no one and no date says so.
    const std::string prose = "The garden looks lovely this year. The roses are doing well and the grass is green "
                              "again after the rain.";
    const auto refused = rewrite(prose, RewriteType::tables);
    EXPECT_TRUE(refused.elements.empty());
    EXPECT_EQ(rephraserCode(refused.error), 21);
}

TEST(RewriteQuality, TonesChangeTheWordingButNotTheFacts) {
    struct Case {
        RewriteType type;
        std::string text;
        std::vector<std::string> gone;       // wording the tone replaces
        double maximumLengthRatio;
        std::vector<std::string> present = {};   // wording it writes
    };
    const std::vector<Case> cases = {
        {RewriteType::concise, kWordyMail,
         {"In my personal opinion", "I think that", "consider the possibility of", "due to the fact",
          "Please do not hesitate", "basically", "really quite"},
         0.75},
        {RewriteType::concise, kOfficeClosure,
         {"touch base", "aware of the fact", "It goes without saying", "each and every", "hesitate", "basically",
          "entire duration", "point in time"},
         0.6, {"Friday 19 December", "Rafael", "Thursday evening", "Thanks so much,\nInes"}},
        {RewriteType::concise, kMeetingNotes, {"welcomed everyone", "\n\n\n"}, 0.95},
        // "Kindly" asks only where it opens the sentence; inside it, it thanks and goes.
        {RewriteType::concise, "We used figures they kindly shared with us. Kindly send the rest by Friday.",
         {"kindly", "please shared"}, 1.0, {"We used figures they shared with us.", "Please send the rest by Friday."}},
        // A wordy notice loses its comments, hopes, vague times, trailing examples and frames: at least a third.
        {RewriteType::concise, kWordyNotice,
         {"touch", "as I'm sure", "coming weeks", "according to plan", "hope it will", "not limited", "any other",
          "at the latest", "I would like", "cooperation"},
         0.5,
         {"The fire alarm test will", "on Wednesday 9 April at 11:00.", "Please close all your windows, including "
          "the ones in the kitchen, the meeting rooms and the stairwell, by 10:45 on the day.", "Grace"}},
        {RewriteType::friendly, kWordyMail,
         {"Hello team", "due to the fact that", "I would like to suggest", "Best regards", "In my personal opinion",
          "basically"},
         1.1},
        {RewriteType::friendly, kFormalNotice,
         {"Dear", "We are pleased to inform you", "Please find attached", "we would appreciate it if you could",
          "Kind regards"},
         1.0, {"Hi Ms Okoro", "Cheers"}},
        // Plain orders and demands in a message become requests, after a well-wish below the greeting.
        {RewriteType::friendly,
         "Hi Sven,\n\nCan you confirm the headcount? Do you want the hotel in Alfama? Please send the deposit of "
         "4,500 euros to Central Events by Friday. You must sign the form. I need your answers by Thursday.\n\n"
         "Thanks,\nMira",
         {"Can you", "Do you want", "Please send", "You must", "I need"}, 1.3,
         {"Hi Sven,\n\nHope you're well! Could you confirm", "Would you like", "Could you send the deposit of 4,500 euros to Central Events by Friday?",
          "You'll need to sign the form.", "It'd be great to have your answers by Thursday."}},
        {RewriteType::professional, kTypoMail, {"thats", "dont", "Hi Paul"}, 1.3},
        // Notes' shorthand actions say who will do them; a demand is put as a wish, without the strongest terms.
        {RewriteType::professional,
         "Site meeting, 4 March\n- Scaffolding comes down on Friday 8 March, Tomasz to confirm with the hire firm.\n"
         "- Priya to send the schedule to Ms Hale by Wednesday.\n",
         {"Tomasz to confirm", "Priya to send"}, 1.1,
         {"Tomasz will confirm with the hire firm.", "Priya will send the schedule to Ms Hale by Wednesday."}},
        {RewriteType::professional,
         "I am writing to complain in the strongest possible terms about order 55120. I want a full refund of "
         "\u00A3219.99 by 20 February.",
         {"strongest", "I want"}, 1.0,
         {"I am writing to complain about order 55120.", "I would like a full refund of \u00A3219.99 by 20 February."}},
        {RewriteType::professional, kCasualMail,
         {"hey", "Hey", "thanks", "theres", "There is a couple", "you're", "you are legal", "gonna", "cheers", "a bit"},
         1.3, {"Hello Marcus", "There are a few things", "your legal team", "could you check", "Kind regards"}},
        {RewriteType::professional, kWordyMail, {"In my personal opinion", "basically", "really quite"}, 1.0},
        // A word the dictionary lacks but English spells so ("caddy") is no slip of another ("daddy"); "at all"
        // that says when is no doubt; a cut filler leaves a whole sentence.
        {RewriteType::professional,
         "Residents got a kitchen caddy. The hubs were open at all times. Maybe Tuesday afternoons or something like "
         "that would work.",
         {"daddy", "or something", "like that"}, 1.0,
         {"kitchen caddy", "open at all times", "Tuesday afternoons would work"}},
        // "at all" before a noun says where; only at a clause's end is it a hedge.
        {RewriteType::concise, "I think we should really add CCTV signs at all stations, starting with Ashgrove Park.",
         {"signs stations", "I think"}, 1.0,
         {"at all stations"}},
        {RewriteType::concise,
         "Residents got a kitchen caddy. No rush at all on getting back to me, whenever you have a moment is "
         "absolutely fine.",
         {"daddy", "me, is"}, 1.0, {"kitchen caddy"}},
        {RewriteType::concise, kTypoMail, {"Let me know if"}, 0.95},
        // A casual "So" that opens a sentence is no conclusion to draw.
        {RewriteType::professional, "So the client called again about the launch. We were late, so we took a taxi.",
         {"Therefore", "So the"}, 1.0, {"The client called again", "so we took a taxi"}},
        // Chat shorthand, laughter and emoji have no place in a professional text.
        {RewriteType::professional, kChatMail,
         {"lol", " u ", "\nur ", " r ", "thx", "tmrw", "\U0001F600", "pls", "hey Dan", "cheers"},
         1.3, {"Are you still happy with moving", "Your slides are fine", "please cut", "tomorrow at 2", "great."}},
        // Pronouns' contractions typed bare, a greeting after a mention and a dropped "it" are chat; a hedge
        // keeps its meaning ("basically done" is not done).
        {RewriteType::professional,
         "@payments-team hey so the refund button is broken again. been happening since this morning. its kinda "
         "urgent. my mums having her op and Jake said hed cover, as hed said before. I can do pretty much any day. the homepage is "
         "basically done tho. I know its kinda short notice.",
         {"hey so", "its ", "mums", "hed ", "quite much", "homepage is done"}, 1.3,
         {"It has been happening since", "he would cover", "he had said", "almost any day", "almost done", "it is short notice"}},
        {RewriteType::professional, "Oh and they wanna hop on a call thurs at 11? lmk if your free, I'm kinda freaking out lol.",
         {"Oh and", "wanna", "thurs", "lmk", "your free", "kinda", "lol"}, 1.3,
         {"Thursday at 11", "if you are free", "very concerned"}},
        // Doubt piled on a request goes; the request and its dates stay.
        {RewriteType::concise,
         "Hi Bettina,\n\nI just wanted to reach out, if that's okay, to check in on whether there might possibly be "
         "any chance at all that we could perhaps think about maybe moving the design review on Thursday at 3 to "
         "Friday morning, if that would work for you, of course.\n\nThanks,\nJo",
         {"possibly", "perhaps", "maybe", "at all", "if that's okay", "of course", "reach out"}, 0.75,
         {"Thursday at 3", "Friday morning", "Bettina", "Jo"}},
        // Words that carry the meaning stay: "thanks to" gives a cause, "kind of you" is kindness, and "go over"
        // a budget is no review of it.
        {RewriteType::professional,
         "Hey Lena, thanks to the delay we have time. It was kind of you to call. I'd rather not go over the budget.",
         {"hank you to", "It was you", "review the budget", "I'd"}, 1.2,
         {"Hello Lena,\n\nThanks to the delay", "kind of you", "go over the budget"}},
        // A noun after "'s" is owned ("month's run"), "its" before a noun is a possessive, and "grab" names a
        // handle; "kindly" inside a request, "by no later than" and "needs require" leave no broken words.
        {RewriteType::professional,
         "The first payment is in the following month's run. The council may reverse it if its own funding improves. "
         "We added a second grab handle. Thanks guys.",
         {"month has run", "it is own", "get handle"}, 1.2, {"month's run", "its own funding", "grab handle"}},
        {RewriteType::concise,
         "In light of this, I would really like to take this opportunity to kindly ask each and every one of you to "
         "pack up by no later than 5 pm on Thursday at the very latest. Remote days must be agreed at least one week "
         "in advance if business needs require it.",
         {"by by", "I please", "needs need"}, 1.0,
         {"Please pack up by 5 pm on Thursday.", "one week in advance", "business needs require it"}},
        {RewriteType::professional, "Perhaps we could possibly meet on Monday, if that is okay.", {"Perhaps", "possibly",
         "okay"}, 1.0, {"Monday"}},
        // An ordinal that counts a thing takes no comma; one that opens a clause does.
        {RewriteType::concise, "First dry run planned for 12 May. First we check the data in order to be sure.",
         {"First, dry"}, 1.0, {"First dry run planned", "First, we check"}},
        // An address is no prose: the day and month in it stay as written, while the text's own are mended.
        {RewriteType::professional,
         "hey Dan, the plan for friday is at https://intranet.example.com/june-plan/friday, pls read it thx",
         {"hey", "pls", "thx"}, 1.3, {"https://intranet.example.com/june-plan/friday", "for Friday"}},
        // Concise leaves out asides, doubled intensifiers and padding, and keeps every time and name.
        {RewriteType::concise, kHikeStory,
         {"So last", "honestly", "like two", "at this point", "no idea why", "really", "REALLY", "basically",
          "in my whole life", "as it always does", ", ,", "which, was", "was, steep"},
         0.8, {"which was something", "for two years", "at 7:15, and the trail", "The first part was steep, and Tom",
               "about 11", "4:30"}},
        {RewriteType::concise, kTeamChat, {"lol", "no idea why", "REALLY", "like hate", "!!", "palette thing"}, 0.9,
         {"Brenner & Sons", "Jaime", "Sasha", "around 10"}},
        {RewriteType::concise, kPaddedMail,
         {"don't mind me", "bad time", "check in", "perhaps", "too much trouble", "ignore this", "Sorry",
          "Whatever works", "\n\n\n"},
         0.6, {"Hi Marcus,\n\nI suggest we move the review from the 20th to the 27th, as Ingrid is away that week.",
               "Also, could we get the sales figures by the 15th?\n\nBest,\nNadia"}},
        // Professional wording for slang, intensifiers and vague words; a name that opens a request is addressed.
        {RewriteType::professional, kTeamChat,
         {"hey guys", "lol", "kinda", "wed ", "fri", "no idea why", "like REALLY", "like hate", "hate", "gotta", " u ", "pls",
          "palette thing", "tmrw", "thx", "!"},
         1.1, {"Hello everyone,\n\nThe client", "very concerned", "by Wednesday instead of Friday.", "strongly dislike the green, so",
               "Jaime, could you take the palette?", "Sasha, please send", "tomorrow around 10.", "Thank you."}},
        {RewriteType::professional, "yo Ben, u still ok with doing the demo on fri? gonna need the slides by thurs so i "
         "can check em. lmk if thats a problem. also Anna says hi lol",
         {"yo Ben", " u ", "gonna", " em", "lmk", "lol"}, 1.4,
         {"Hello Ben,\n\nAre you still happy with", "I will need the slides by Thursday", "check them. Please let me know",
          "Anna says hi."}},
        // Whether the reader is OK with something is whether they are happy with it; a place is suitable.
        {RewriteType::professional, "Are you still okay for us to stay with you from the 10th? Is your flat okay with a toddler?",
         {"acceptable"}, 1.2, {"Are you still happy for us to stay with you", "Is your flat suitable for a toddler?"}},
        // A greeting on a line of its own stays a greeting line; slang and contractions go.
        {RewriteType::professional, "Hey Marcus!!\n\nI told them we'd see what we can do, which is nuts.\n\nCheers,\nYaw",
         {"Hey", "Hello Marcus.", "we'd", "nuts", "Cheers"}, 1.3,
         {"Hello Marcus,\n\nI told them we would see what we can do.\n\nKind regards,\nYaw"}},
        {RewriteType::professional, "Hi Rafa, I took the last of the milk. Pizza Friday? \U0001F355\n\u2013 Jess",
         {"\U0001F355", "? \n"}, 1.3, {"Pizza Friday?\n\u2013 Jess"}},
        {RewriteType::friendly, "The scheme cannot continue as it is without changes. It is not clear why.",
         {"as it's"}, 1.1, {"as it is without changes", "It's not clear"}},
        {RewriteType::friendly, "We asked for a second test environment, which should let us catch up by mid-May. We "
         "will send the plan on Friday.",
         {"let's"}, 1.1, {"which should let us catch up", "We'll send"}},
        // A friendly tone greets a stranger plainly, keeps formal forms that have no casual twin, and shortens
        // only what reads naturally.
        {RewriteType::friendly,
         "Dear Sir or Madam,\n\nYour application has been received. I therefore ask you to send the form. I have a "
         "few questions about it, so please let us know when you are free.\n\nYours faithfully,\nDana",
         {"Hi Sir", "Dear Sir", "been got", "so ask", "I've a few", "let's know"}, 1.1,
         {"Hello,\n\n", "has been received", "I have a few questions", "let us know", "you're free", "Cheers"}},
        // "received" is "got" only after its subject.
        {RewriteType::friendly, "The payment was received on 3 February. We received your form on Monday.",
         {"was got", "were got"}, 1.1, {"The payment was received on 3 February.", "got your form"}},
        // Parcels that were sorted were put in order, not taken care of; "all sorted" was.
        {RewriteType::professional, "The parcels were sorted and loaded onto cargo bikes. The van is all sorted.",
         {"were taken care of"}, 1.3, {"were sorted and loaded", "all taken care of"}},
        // "your" and "you're" where the other was meant.
        {RewriteType::professional, "Please bring your passport and you're degree certificate, if your coming.",
         {"you're degree", "you are degree", "if your coming"}, 1.2, {"your degree certificate", "if you are coming"}},
        {RewriteType::friendly, "Let me know if ur bringing someone.", {"ur bringing", "your bringing"}, 1.3,
         {"you're bringing"}},
        // After a verb "your" is the reader's, whatever word follows it.
        {RewriteType::professional, "hey tom, you increased your running too fast, so pls reduce your running for now.",
         {"you are running", "you're running"}, 1.3, {"increased your running", "reduce your running"}},
        // Beside a number "may" is the month only where no verb follows it.
        {RewriteType::professional, "hey all, children under 16 may only swim with an adult. the sale ends on 4 may at 5pm.",
         {"16 May"}, 1.3, {"16 may only swim", "4 May at 5pm"}},
        // ...but not before a noun the word describes.
        {RewriteType::professional,
         "Please confirm your right to work and bring your free parking pass. Your welcome pack is attached. Tell "
         "me if your free on Friday.",
         {"you're right", "you are right", "you are free parking", "You are welcome", "if your free"}, 1.3,
         {"your right to work", "your free parking pass", "Your welcome pack", "you are free on Friday"}},
        // A concise text prefers the short everyday word.
        {RewriteType::concise, "We will utilize approximately 40 licences and require additional assistance.",
         {"utilize", "approximately", "require", "assistance"}, 0.85, {"use about 40 licences", "need"}},
        // ...where it is the same word: the noun "purchase" is no "buy".
        {RewriteType::friendly, "Returns must come with proof of purchase. You may purchase a new cable online.",
         {"proof of buy"}, 1.3, {"proof of purchase", "buy a new cable"}},
        // Before a past participle, "'d" is "had" and "'s" is "has".
        {RewriteType::professional, "Arjun said he'd done this for Lyon. It's been a long week and she's gone home.",
         {"would done", "is been", "is gone"}, 1.3, {"he had done", "It has been", "she has gone"}},
        // ...but "that's done" says how a thing is, and a sentence-opening "ok" is no verdict.
        {RewriteType::professional, "ok so the quote went out late, but at least that's done.",
         {"Acceptable", "ok so", "that has done"}, 1.3, {"The quote went out late, but at least that is done."}},
        // Idioms keep their words: "quite a bit" is no hedge, "might as well" no filler.
        {RewriteType::professional,
         "The new route is gonna save quite a bit of time. The driver said we might as well take the bus.",
         {"gonna", "quite slightly", "might take"}, 1.3, {"quite a bit", "might as well take the bus"}},
        {RewriteType::concise,
         "I really think the new route saves quite a bit of time. The driver said we might as well take the bus.",
         {"saves a bit", "might take", "really"}, 1.0, {"quite a bit", "might as well take the bus"}},
        // Hedging clauses go wherever they stand, and a roundabout request is asked directly.
        {RewriteType::concise, kHedgedMail,
         {"And I", "might be wrong", "correct me", "seems to me", "overstate", "just me", "I think", "if I'm honest",
          "just a thought", "at all", "at some point", "made sense", "not an expert", "could well be"},
         0.55,
         {"Hi Jonas,\n\nThe weekly spreadsheet takes longer to fill in than it needs to.",
          "I've been spending around three hours on it every Friday, which feels like too much.",
          "Could we pull those figures from the warehouse system automatically?",
          "Arjun in IT mentioned he'd done something similar for the Lyon office."}},
        {RewriteType::professional, kHedgedMail,
         {"In addition", "And I", "might be wrong", "correct me", "if I am honest", "just a thought", "would done",
          "he'd"},
         1.0, {"Hello Jonas,", "he had done something similar"}},
        // A report keeps its facts and loses what it says twice or only comments on.
        {RewriteType::concise, kRepeatingReport,
         {"The team had a lot of extra work", "In other words", "One agent told us", "a hundred times"}, 0.8,
         {"Support review, Q3\n\n", "18,240 tickets", "4 August", "The launch created a lot of extra work",
          "Dmitri Volkov", "1 November", "64,000 pounds", "cheapest way"}},
        // A how-to keeps every action, number and warning, not what explains or reassures between them.
        {RewriteType::concise,
         "How to reset the router\n\n1. Unplug the router and wait 30 seconds. This gives it time to clear its "
         "memory.\n2. Plug it back in. Don't worry if the lights flash orange. Don't press the reset button.\n3. Wait "
         "until the light is green.",
         {"This gives", "Don't worry"}, 0.8,
         {"1. Unplug the router and wait 30 seconds.\n2. Plug it back in. Don't press the reset button.\n3. Wait"}},
        // Notes keep what was decided, not the suggestion it settles, and say what was noted without the frame.
        {RewriteType::concise,
         "Stock check\nAbout 340 returns are waiting. Emeka suggested a Saturday shift. Agreed: two Saturdays in "
         "March. It was noted that the scanner in bay 2 is broken.",
         {"Emeka suggested", "It was noted"}, 0.8,
         {"About 340 returns are waiting. Agreed: two Saturdays in March. The scanner in bay 2 is broken."}},
        // A sentence that opens by pointing back keeps its fact.
        {RewriteType::concise, "As I mentioned last week, the card form was the biggest risk for the release. It "
         "actually works really well now.",
         {"As I mentioned", "actually"}, 0.8,
         {"The card form was the biggest risk for the release. It works well now."}},
        // Shouting, an emoji between two clauses, praise and thanks said formally.
        {RewriteType::professional,
         "hey Dominika!! the client totally loved the mockups, and they want the app in Norwegian AND English now, "
         "which nobody mentioned before \U0001F643 anyway I said we'd tell them what it'd cost?? Thanks a million!",
         {"AND", "\U0001F643", "anyway", "loved", "it'd", "we'd", "??", "a million", "!"}, 1.3,
         {"Hello Dominika", "The client was very pleased with the mockups", "Norwegian and English",
          "nobody mentioned before. I said we would tell them what it would cost?", "Thank you very much."}},
        {RewriteType::professional, "They loved the green colour, but we would have loved to see more blue.",
         {"They loved"}, 1.3, {"They were very pleased with the green colour", "would have loved to see"}},
        // A stiff letter reads warmly: a greeting and a wish, plain words, contractions, thanks for what it asks.
        {RewriteType::friendly, kStiffLetter,
         {"Dear", "hereby", "commence", "required", "prior to", "Should you", "require", "assistance", "regarding",
          "Yours sincerely"},
         1.1,
         {"Hi Mr. Haddad,\n\nHope you're well! Your request for an extension of the lease at Unit 7, Brookfield "
          "Trading Estate, has been approved.",
          "start on 1 July", "You'll need to sign", "before 15 June", "We've got your deposit",
          "If you need any help about the agreement", "Thanks so much!\n\nCheers,\nEleanor Whitcombe"}},
        // An intensifier that carries the meaning stays.
        {RewriteType::concise,
         "In the survey, 84 per cent rated the service good or very good. The old app was not very easy to use, "
         "and we really need a better one.",
         {"really"}, 1.0, {"good or very good", "not very easy"}},
        // "the fact that" goes only where its clause can stand without it, and a frame leaves no stray "That,".
        {RewriteType::concise,
         "I would like to apologise for the fact that your order, number 48213, arrived damaged. What happened was "
         "that, due to a crash on the M6, our van was stuck in traffic. We closed the depot due to the snow and the "
         "fact that the roads are icy. This was raised by a number of you.",
         {"for that", "That,", "and that the roads", "several you"}, 1.0,
         {"apologise that your order, number 48213", "Due to a crash on the M6", "several of you"}},
        // Wordy frames of time, ability and plans say it in fewer words.
        {RewriteType::concise,
         "At this point in time, we are still waiting on the figures, which means that we are not going to be in a "
         "position to send the report on Friday as we had originally planned.",
         {"Now,"}, 0.65, {"We are still waiting on the figures, so we are unable to send the report on Friday as planned."}},
        // "Thanks to" gives a cause: the sentence is what happened, not thanks to leave out.
        {RewriteType::concise,
         "He was really quite anxious at first. But thanks to your patience and your kindness, he now looks forward to coming to "
         "school every day.",
         {"really"}, 1.0, {"thanks to your patience", "looks forward to coming to school every day"}},
        // Chat's "its", short days and "tbc" in full; an article agrees with the formal word put after it.
        {RewriteType::professional,
         "hi, the extractor fan makes a weird noise. catering is still tbc. its jammed again and theyre coming wed "
         "morning. we need an MOT. thx, Sue",
         {"a unusual", "tic", "Its", "wed "}, 1.3,
         {"an unusual noise", "still to be confirmed", "It is jammed", "Wednesday morning", "an MOT"}},
        // The plain future for the progressive one; a describing "-ing" word, a pair of them and a gerund that
        // ends the clause stay; an aside that only says the decision was thought about goes.
        {RewriteType::concise,
         "The IT team will be carrying out work on Saturday, and we won't be accepting paper forms. The talk will be "
         "interesting for everyone. We will be planning the trip and making a list. The theme will be gardening. The "
         "board has now, after careful consideration of all the options available to us, decided to sell the van. We "
         "will be going out for drinks on Friday.",
         {"be carrying", "be accepting", "consideration"}, 0.9,
         {"will carry out work on Saturday", "won't accept paper forms", "will be interesting",
          "will be planning the trip and making a list", "will be gardening", "has now decided to sell the van",
          "will go out for drinks"}},
        // "At this time" is now, but not where it names a season; a friendly notice keeps its hyphen whole.
        {RewriteType::concise, "Kitchens are really very busy at this time of year, and at this time we have no spare staff.",
         {"now of year", "really"}, 1.0, {"at this time of year", "now we have no spare staff"}},
        {RewriteType::friendly, "Please note that the club closes at 6pm on Friday 4 April.", {"heads - up"}, 1.3,
         {"Just a heads-up: the club closes at 6pm on Friday 4 April."}},
        // Work that needs doing is the work; a condition's instruction needs no "you will need to".
        {RewriteType::concise,
         "If you have any urgent work that needs to be done, you will need to make sure it is finished before the end "
         "of the day on Friday 23 May.",
         {"needs to be done", "you will need"}, 0.7, {"If you have any urgent work, make sure it is finished before "
                                                     "the end of Friday 23 May."}},
        // A chat's "so" after the greeting and "or what?" after a request go; shorthand for a number is spelt out.
        {RewriteType::professional,
         "Hi, so we ordered 200 leaflets and like half of them are smudged. can u reprint asap or what?? order no is 77812. Priya",
         {"so we", "or what", "like half", "no is"}, 1.3,
         {"Hello,\n\nWe ordered 200 leaflets and about half of them", "as soon as possible?", "The order number is 77812."}},
        // A note announced at length, and a decision said to be thought about, come down to the decision.
        {RewriteType::concise,
         "Dear all,\n\nI just wanted to drop you all a quick note, as I know that some of you might have been wondering "
         "about this, to let you know that we have decided, after quite a lot of consideration that it would be best to "
         "move our planning meeting to Thursday 9 May.\n\nHelen",
         {"quick note", "wondering", "consideration"}, 0.5, {"We have decided to move our planning meeting to Thursday 9 May."}},
        // A short note thanks for the favour it asks, above the writer's name.
        {RewriteType::friendly, "Hi Jo, the meeting is moved to 3pm Thursday. Room 2B. Bring the budget sheet.\nPete",
         {}, 1.4, {"Could you bring the budget sheet? Thanks!\nPete"}},
        // ...but not above a sign-off that closes it warmly already.
        {RewriteType::friendly, "I am unable to attend the dinner on Saturday. Please pass on my congratulations to Zara.\n"
         "Regards,\nSimon",
         {"Thanks!"}, 1.3, {"Could you pass on my congratulations to Zara?\nCheers,\nSimon"}},
        // A chat typed as one run reads as a letter: greeting and sign-off on lines of their own, a request ended
        // where the statement after it begins.
        {RewriteType::professional,
         "hi guys, the delivery came today but its wrong again. can someone come pick them up and send the right ones "
         "asap, we are nearly out. order no is PO-88213. thx, Dean - Ashgrove Dental",
         {"its wrong", "asap"}, 1.3,
         {"Hello everyone,\n\nThe delivery came today but it is wrong again.", "as soon as possible? We are nearly out.",
          "PO-88213.\n\nThank you,\nDean - Ashgrove Dental"}},
        {RewriteType::professional, "hi Jen, the 10am is off, my train is cancelled. could we move it to 2pm? lmk, Tom",
         {"lmk"}, 1.5, {"Hello Jen,\n\nThe 10am", "Please let me know.\n\nKind regards,\nTom"}},
        // Nor does a short note: it keeps its line. A sign-off glued to the last sentence goes under it all the same.
        {RewriteType::professional, "hey sam, cant make it tonight. can we do fri instead?", {"cant"}, 1.6,
         {"Hello Sam, I cannot make it tonight."}},
        {RewriteType::professional,
         "hey Priya, the printer on floor 2 is jammed again. can someone from IT come have a look asap, we have the "
         "board pack to print by 3. thx, Marco",
         {"asap"}, 1.4, {"Hello Priya,\n\nThe printer", "as soon as possible? We have the board pack to print by 3.\n\nThank you,\nMarco"}},
        // The people a note is for are greeted by that name; thanks go above the sender's name, never after it.
        {RewriteType::friendly,
         "Flatmates: the sink is full of dishes AGAIN. Wash your own stuff the same day. I'm not doing it for you "
         "anymore.\n- Chloe",
         {"Flatmates:", "Hi there"}, 1.4, {"Hi flatmates! The sink is full of dishes again."}},
        {RewriteType::friendly,
         "To all staff: the fridge will be emptied on Friday at 4pm. Label your food or it goes in the bin.\n"
         "Facilities Team",
         {"To all staff:", "Label your"}, 1.5,
         {"Hello to all staff! The fridge", "Could you label your food? Otherwise, it goes in the bin."}},
        {RewriteType::friendly,
         "To the people at number 9. Your bins have been left on the pavement since Tuesday. Take them in after "
         "collection.\nNumber 11",
         {"To the people"}, 1.4, {"Hello to the people at number 9! Your bins", "after collection? Thanks!\nNumber 11"}},
        {RewriteType::friendly,
         "Your order was dispatched on Monday. Tracking number is in the confirmation email. Check there before "
         "contacting us.\nCustomer Services, Hollybrook Tea Co.",
         {"Co. Thanks"}, 1.4, {"before contacting us? Thanks!\nCustomer Services, Hollybrook Tea Co."}},
        // A greeted name the word lists miss is a name all the same; so is the one signed after "cheers".
        {RewriteType::professional,
         "hey sam, thanks for the interview yesterday, was really nice to meet u.\ncheers jack",
         {"sam", "jack", ", was"}, 1.4, {"Hello Sam,", ". It was a pleasure to meet you.", "Kind regards, Jack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30) + " / " + std::to_string(static_cast<int>(c.type)));
        const auto drained = rewrite(c.text, c.type);
        ASSERT_FALSE(drained.error);
        const std::string out = result(c.text, drained);
        for (const std::string& phrase : c.gone) EXPECT_EQ(out.find(phrase), std::string::npos) << phrase << " in\n" << out;
        for (const std::string& phrase : c.present) EXPECT_NE(out.find(phrase), std::string::npos) << phrase << " not in\n" << out;
        EXPECT_LE(static_cast<double>(out.size()), c.maximumLengthRatio * static_cast<double>(c.text.size())) << out;
        // Names, figures and dates stay as they were.
        for (const std::string& figure : matches(c.text, kFigure)) EXPECT_NE(out.find(figure), std::string::npos) << figure << " in\n" << out;
        for (const char* name : {"Karen Fox", "Michael", "Paul", "Lena", "Thursday 3 October", "15 March", "Marcus"}) {
            if (c.text.find(name) != std::string::npos) EXPECT_NE(out.find(name), std::string::npos) << name;
        }
    }
}

// Concise reads each sentence's role: announcements, feelings and thanks with no fact go whole; a stock
// offer that gives an address, a rule, a line leading into a list and a remark that names the message's
// topic stay.
TEST(RewriteQuality, ConciseLeavesOutSentencesThatCarryNoFact) {
    struct Case {
        std::string text;
        std::vector<std::string> gone;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"Subject: Website rebuild – update for week 6\n\nHi all,\n\nHere is this week's update on the website rebuild.\n\nDesign: the product pages were signed off "
         "by Chloe on Tuesday. Development: the payment integration is one week behind because the test keys "
         "arrived late.\n\nLet me know if you have any questions.\n\nThanks,\nDaniel",
         {"Here is this week's update", "Let me know if you have any questions"},
         {"signed off by Chloe on Tuesday", "one week behind", "Thanks,\nDaniel"}},
        {"Up to five days of unused leave may be carried over. It is important to note that leave cannot be taken "
         "in the last week of March. If you have any questions about this policy, please contact "
         "hr@brightwell.co.uk.",
         {"important to note"}, {"hr@brightwell.co.uk", "five days"}},
        {"Dear Mr Pereira,\n\nThe boiler has stopped working three times in two weeks. As I am sure you can "
         "appreciate, this is quite difficult, especially as we have a six-month-old baby in the flat. Could you "
         "send an engineer this week?\n\nKind regards,\nHannah",
         {"As I am sure"}, {"six-month-old baby", "Could you send an engineer this week?"}},
        {"Finally, tell payroll the new starter's name and start date. Payroll needs this at least five days before "
         "the end of the month, or the person will be paid the following month. Thank you for your help with this.",
         {"Thank you for your help"}, {"paid the following month"}},
        {"Hi Noor,\n\nI'm finalising the plans for the team offsite and had a few questions for you. Is the hall free "
         "on 9 May? Can we bring our own food?\n\nSorry for all the questions!\n\nThanks,\nSam",
         {"Sorry for all the questions"}, {"team offsite", "9 May", "own food"}},
        {"I am absolutely fed up with your service and I want this sorted out now. My broadband has dropped out "
         "every evening for three weeks. I am furious. Nobody has called me back.",
         {}, {"I want this sorted out now", "Nobody has called me back"}},
        // Why the writer acts goes only where it names nothing of its own.
        {"As part of our commitment to the Green Streets scheme, the car park will be repainted on Monday 17 June. "
         "I just wanted to let you know that the bins will move to the side gate on Friday.",
         {"I just wanted"}, {"Green Streets scheme", "Monday 17 June", "side gate on Friday"}},
        // Regret in stock words goes; the offer and what the reader is asked to do stay.
        {"Dear Ms Kowal,\n\nThe table you received had a scratch across the top. This is certainly not the standard "
         "of service that we aim to provide, and we sincerely apologise for any inconvenience that this may have "
         "caused you and your family. We can deliver a replacement on Thursday 23 May. Please reply to let us know.\n\n"
         "Ewan",
         {"standard of service", "inconvenience"}, {"scratch across the top", "Thursday 23 May", "Please reply"}},
        {"Hi everyone,\n\nWe have to move the planning meeting to Thursday 11 April at 10am. I do realise that this may "
         "cause some inconvenience for some of you, and I apologise for that in advance.\n\nJoanna",
         {"I do realise", "apologise"}, {"Thursday 11 April at 10am"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto drained = rewrite(c.text, RewriteType::concise);
        ASSERT_FALSE(drained.error);
        const std::string out = result(c.text, drained);
        for (const std::string& phrase : c.gone) EXPECT_EQ(out.find(phrase), std::string::npos) << phrase << " in\n" << out;
        for (const std::string& phrase : c.kept) EXPECT_NE(out.find(phrase), std::string::npos) << phrase << " not in\n" << out;
    }
}

// Wording the tones meet in texts of any writer: asides of stance, light
// verbs with an action noun, comments on a report's figures, typed faces, a
// noun's "'s" and stiff requests. Each case is whole text to whole text.
// Each text rewritten in its tone is exactly the expected text.
void expectRewrites(const std::vector<std::tuple<RewriteType, std::string, std::string>>& cases) {
    for (const auto& [type, text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto drained = rewrite(text, type);
        ASSERT_FALSE(drained.error);
        EXPECT_EQ(result(text, drained), expected);
    }
}

// Every line the writer marked is an item, however short, once and with one marker; a comment in brackets
// that goes leaves its brackets whole. A schedule, an agenda or an itinerary is a table of its entries by day
// or time, its title above, whatever tense it is told in; its short entries ("Break") are rows too.
TEST(RewriteQuality, ListsAndPlansLayOutEachEntryOnce) {
    expectRewrites({
        {RewriteType::bullets, "- Buy milk\n- Buy milk\n- Call the plumber about the leak\n* Book MOT for the car\n- - Renew "
                               "passport\n1. Pay council tax",
         "- Buy milk\n- Call the plumber about the leak\n- Book MOT for the car\n- Renew passport\n- Pay council tax"},
        {RewriteType::tables, "Conference agenda, Thursday 9 October\n08:30 Registration and coffee, main foyer\n09:15 Welcome "
                              "from the chair, Hall A\n11:00 Break\n11:30 Workshops, rooms 2 to 5\n13:00 Lunch, dining hall\n"
                              "16:00 Close",
         "Conference agenda, Thursday 9 October\n\n| When | What |\n| --- | --- |\n| 08:30 | Registration and coffee, main "
         "foyer |\n| 09:15 | Welcome from the chair, Hall A |\n| 11:00 | Break |\n| 11:30 | Workshops, rooms 2 to 5 |\n"
         "| 13:00 | Lunch, dining hall |\n| 16:00 | Close |"},
        // A day's label may say which day it is in brackets; the sentences after it, up to the next day, are that day's.
        {RewriteType::tables, "Rome plan! Day 1 (Thursday): land at 10:15, check in after 2pm. Dinner at La Carbonara at 8. "
                              "Day 2 (Friday): Colosseum at 9:30am. Afternoon is free. Day 3 (Saturday): Vatican at 8am. "
                              "Last dinner at Roscioli at 8:30.",
         "Rome plan!\n\n| When | Details |\n| --- | --- |\n| Day 1 (Thursday) | land at 10:15, check in after 2pm. Dinner at "
         "La Carbonara at 8. |\n| Day 2 (Friday) | Colosseum at 9:30am. Afternoon is free. |\n| Day 3 (Saturday) | Vatican "
         "at 8am. Last dinner at Roscioli at 8:30. |"},
        // Chat that takes the floor and the lines under a sign-off are no items.
        {RewriteType::bullets, "Hi everyone! Right, so the leaving do is on Friday at the Red Lion. Jess, can you collect the "
                               "money by Wednesday? Amir, please get the card round by Thursday.\n\nMany thanks,\nMr Hughes and "
                               "the Year 6 team",
         "- The leaving do is on Friday at the Red Lion.\n- Jess, can you collect the money by Wednesday?\n- Amir, please get "
         "the card round by Thursday."},
        // When something was discussed goes with the remark, not onto what follows it.
        {RewriteType::bullets, "As we discussed on Monday, here is who's doing what for the pitch. Marcus, can you send the case "
                               "studies by Friday? Sam will do the timeline.",
         "- Here is who's doing what for the pitch.\n- Marcus, can you send the case studies by Friday?\n- Sam will do the "
         "timeline."},
    });
    const std::string party = "Right, for Saturday's party: Jack is bringing the speaker, Lou said she'd make a cake (chocolate, "
                              "obviously), I'll sort the drinks and Mum will pick up the pizzas at 7.";
    const std::string listed = result(party, rewrite(party, RewriteType::bullets));
    EXPECT_EQ(listed.find(",)"), std::string::npos) << listed;
    EXPECT_EQ(std::ranges::count(listed, '('), std::ranges::count(listed, ')')) << listed;
    const std::string trip = "Day 1, Monday 12 May: fly from Gatwick to Faro at 07:10 and drive to Lagos. Day 2, Tuesday 13 May: "
                             "boat trip to the caves at 10:00. Day 3, Wednesday 14 May: drive to Sagres and visit the fortress. "
                             "Day 4, Thursday 15 May: morning in Silves, then fly home at 18:35.";
    const std::string table = result(trip, rewrite(trip, RewriteType::tables));
    EXPECT_TRUE(table.starts_with("| When |")) << table;
    for (const std::string day : {"| Day 1, Monday 12 May |", "| Day 2, Tuesday 13 May |", "| Day 3, Wednesday 14 May |",
                                  "| Day 4, Thursday 15 May |"}) {
        EXPECT_NE(table.find(day), std::string::npos) << table;
    }
    // A label inside a day's line ("Evening:") is part of that day's row.
    const std::string weekend = "Rome weekend\nFriday: land at 11:20, check in from 14:00. Evening: dinner at Da Enzo.\n"
                                "Saturday: Colosseum tour at 9:00. Evening: aperitivo at 19:00.\nSunday: Vatican Museums at 8:30. "
                                "Evening: pack.";
    const std::string days = result(weekend, rewrite(weekend, RewriteType::tables));
    EXPECT_EQ(days.find("| Evening |"), std::string::npos) << days;
    EXPECT_NE(days.find("| Friday | land at 11:20, check in from 14:00. Evening: dinner at Da Enzo. |"), std::string::npos) << days;
}

// Everyday mail wrapped in frames, future progressives and doubled requests
// says the same in fewer words; a greeting keeps its comma, and one whose
// well-wish went leads into the next sentence.
TEST(RewriteQuality, ConciseCutsTheFramesOfEverydayMail) {
    expectRewrites({
        // A frame that only asks the reader to take note goes whole, with whatever it runs on with up to its colon.
        {RewriteType::concise,
         "Just so you are aware, and I realise this has been mentioned before, so apologies for repeating myself: the "
         "car park will be closed all day on Saturday for resurfacing. Please park on Mill Lane instead.",
         "The car park will be closed all day on Saturday for resurfacing. Please park on Mill Lane instead."},
        {RewriteType::concise,
         "Hi Tom, as you probably already know, the server will be going down for maintenance on Saturday night from 11pm.",
         "Hi Tom, the server will go down for maintenance on Saturday night from 11pm."},
        {RewriteType::concise,
         "Hello Mr Singh, I was wondering if you could please tell me whether I need to fill out a new form.",
         "Hello Mr Singh, please tell me whether I need to fill out a new form."},
        {RewriteType::concise,
         "Hello Karen, I hope you are doing well. I just wanted to quickly check in with you to see whether or not you "
         "have had a chance to have a look at the proposal that I sent over to you on Monday. Best, Leo",
         "Hello Karen, have you had a chance to look at the proposal I sent you on Monday? Best, Leo"},
        {RewriteType::concise,
         "Dear parents, we would like to take this opportunity to remind you that the school trip will be taking place "
         "on Thursday 22 May. The coach will be leaving at 8:45am sharp. Children need a packed lunch, and it would be "
         "a good idea for them to wear comfortable shoes. Thank you, Mrs Collins",
         "Dear parents, a reminder that the school trip will be on Thursday 22 May. The coach will leave at 8:45am "
         "sharp. Children need a packed lunch, and they should wear comfortable shoes. Thank you, Mrs Collins"},
        {RewriteType::concise,
         "Hi Ben, really sorry about this, but I am not going to be able to make it to practice tonight, because I "
         "have got to stay late at work in order to finish off a report. Cheers, Joe",
         "Hi Ben, sorry about this, but I cannot make it to practice tonight, because I have to stay late at work to "
         "finish a report. Cheers, Joe"},
        // An aside cut from between commas takes both commas with it.
        {RewriteType::concise, "Entries should, as always, be sent by email to Colin before Sunday the 14th at midnight.",
         "Entries should be sent by email to Colin before Sunday the 14th at midnight."},
        {RewriteType::concise,
         "I wanted to take a moment of your time to reach out and let you know that the meeting will be on Tuesday at "
         "10am in room 4.",
         "The meeting will be on Tuesday at 10am in room 4."},
        // A lead-in of hedges before "but" goes; the greeting stays before what follows it.
        {RewriteType::concise,
         "Hi Dan, so I was just thinking, and I don't know if this has occurred to you as well, but it might be a good "
         "idea, if it isn't too much trouble, for us to go over the budget for the garden project before March.",
         "Hi Dan, we should go over the budget for the garden project before March."},
        // A long story told in "and then"s is told a step a sentence.
        {RewriteType::concise,
         "I got to the station and the train was cancelled and then the next one was packed so I couldn't get on and "
         "then there was a signal failure outside Reading so I didn't get in till nearly 11 and I missed the whole "
         "session.",
         "I got to the station and the train was cancelled. Then the next one was packed so I couldn't get on. Then "
         "there was a signal failure outside Reading so I didn't get in till nearly 11 and I missed the whole session."},
        // Writing to say thanks is the thanks, and the time taken out of a schedule is the meeting itself.
        {RewriteType::concise,
         "I wanted to write to you and say a very big thank you indeed for taking the time out of what I am sure is an "
         "extremely busy schedule to meet with me on Wednesday afternoon about the analyst role at Linden Capital.",
         "Thank you for meeting me on Wednesday afternoon about the analyst role at Linden Capital."},
        // An inconvenience cut short keeps whom it befell.
        {RewriteType::concise,
         "The sofa arrived torn on Monday and we sincerely apologise for any inconvenience this may have caused you.",
         "The sofa arrived torn on Monday and we sincerely apologise for the inconvenience to you."},
        {RewriteType::concise,
         "So, as things stand at the moment, I'm pleased to say that the data migration has now been completed.",
         "The data migration has now been completed."},
        // Why the writer does anything at all is no news; a lead that names someone is.
        {RewriteType::concise,
         "As part of our ongoing commitment to maintaining and improving the building for the benefit of everyone "
         "who lives here, the car park will be repainted on Monday 17 June.",
         "The car park will be repainted on Monday 17 June."},
        {RewriteType::concise,
         "I thought it would be a good idea to send round a bit of an update on where we currently are with the "
         "payroll project. The data migration has been completed.",
         "Here is an update on the payroll project. The data migration has been completed."},
    });
}

// A line that opens a list heads it, no item itself: one that announces the items, a title, or the label
// before a colon; things asked for after a colon are the items, and "I think that's it??" is none.
TEST(RewriteQuality, ListsAreHeadedByTheLineThatOpensThem) {
    expectRewrites({
        {RewriteType::bullets,
         "Before your first week, please make sure you've done the following. Send your bank details to Lauren in HR. "
         "Read the staff handbook, especially the section on holidays. Let us know if you have any dietary needs as "
         "we'll be doing a team lunch on Wednesday.",
         "Before your first week, please make sure you've done the following:\n- Send your bank details to Lauren in "
         "HR.\n- Read the staff handbook, especially the section on holidays.\n- Let us know if you have any dietary "
         "needs as we'll be doing a team lunch on Wednesday."},
        {RewriteType::bullets,
         "Actions from the committee meeting on Monday: Rosa will book the bouncy castle. Phil will ask the scouts "
         "about the barbecue. Jenny needs raffle prizes by 20 June.",
         "Actions from the committee meeting on Monday:\n- Rosa will book the bouncy castle.\n- Phil will ask the "
         "scouts about the barbecue.\n- Jenny needs raffle prizes by 20 June."},
        {RewriteType::bullets,
         "Minutes, PTA meeting 4 March. Karen will contact the bouncy castle company. Mo offered to run the tombola. "
         "Next meeting 8 April at 7pm.",
         "Minutes, PTA meeting 4 March:\n- Karen will contact the bouncy castle company.\n- Mo offered to run the "
         "tombola.\n- Next meeting 8 April at 7pm."},
        {RewriteType::bullets,
         "hi, can you grab: 3 bags of ice, paper plates, 2 packs of napkins, candles for the cake - she's 8, and the "
         "balloons from the card shop i already paid for them under Whitfield. I think that's it??",
         "Can you grab:\n- 3 bags of ice\n- Paper plates\n- 2 packs of napkins\n- Candles for the cake - she's 8\n"
         "- The balloons from the card shop I already paid for them under Whitfield"},
        // A step's aside with a figure in words is a fact of it.
        {RewriteType::bullets,
         "To reset the router, first unplug it from the wall and wait at least thirty seconds. Then plug it back in "
         "and wait for the power light to turn solid green, which can take up to two minutes. If none of this works, "
         "call our support line on 0800 123 4567.",
         "- To reset the router, first unplug it from the wall and wait at least thirty seconds.\n- Then plug it back "
         "in and wait for the power light to turn solid green, which can take up to two minutes.\n- If none of this "
         "works, call our support line on 0800 123 4567."},
    });
}

TEST(RewriteQuality, TonesActOnPhrasingsOfAnyWriter) {
    const std::string report =
        "Spring Campaign Review\n\nThis report describes the results of the spring campaign. The campaign ran from "
        "1 March to 30 April in four regions.\n\nReach\nThe adverts reached 412,000 people, against a target of "
        "350,000. This is an excellent result. Most of the reach came from the video adverts, which cost 18,500 "
        "euros in total.\n\nSales\nOnline sales rose by 12 percent compared with the same period last year. Shop "
        "sales stayed flat at about 2,100 orders a week. We believe the online trend will continue into the "
        "summer.\n\nCosts\nThe campaign cost 74,000 euros, which was 6,000 euros under budget. Printing was cheaper "
        "than planned because Jonas Berg renegotiated the contract with the printer in February. Agency fees were "
        "21,000 euros, as agreed in January.\n\nCustomer feedback\nThe survey drew answers from customers in all "
        "four regions. Most of them said the adverts were clear and easy to remember, and several asked for a "
        "longer version of the video on the website. Complaints fell to 35, mostly about late deliveries in the "
        "north.\n\nNext steps\nMirela Costa will present the autumn plan to the board on 14 June. The budget "
        "request of 60,000 euros must be approved by 1 July. As always, we welcome your comments.";
    std::string reportCut = report;
    for (const char* comment : {"This report describes the results of the spring campaign. ", " This is an excellent result.",
                                " We believe the online trend will continue into the summer.",
                                " As always, we welcome your comments."}) {
        reportCut.erase(reportCut.find(comment), std::string(comment).size());
    }
    const std::vector<std::tuple<RewriteType, std::string, std::string>> cases = {
        {RewriteType::concise,
         "Hi Dana, as we all know, the vendor has been late twice this quarter. To be perfectly frank, I think we "
         "should carry out a review of the contract before we make a decision about renewing it. We have had a "
         "discussion about this with Legal on 3 June.",
         "Hi Dana, the vendor has been late twice this quarter. We should review the contract before we decide "
         "about renewing it. We have discussed this with Legal on 3 June."},
        // An action noun's frame is its verb, "whether" takes no "on", and "in advance" on a
        // condition is the condition.
        {RewriteType::concise,
         "The crew carried out a replacement of the seal on 14 June. We need to make a decision on whether to "
         "replace the pumps. Requests must be approved in advance.",
         "The crew replaced the seal on 14 June. We need to decide whether to replace the pumps. Requests must be "
         "approved in advance."},
        // A sentence that says it repeats the ones before goes, however short; one with news loses only its frame.
        {RewriteType::concise,
         "The new homepage went live on Tuesday. Traffic is up 12%. As mentioned above, the homepage is now live. "
         "As mentioned, the blog moves in June.",
         "The new homepage went live on Tuesday. Traffic is up 12%. The blog moves in June."},
        // A sentence whose every word was chatter goes whole, not as a lone full stop.
        {RewriteType::concise, "The server restarted at 09:40. No idea why tbh. Logs are attached.",
         "The server restarted at 09:40. Logs are attached."},
        // An aside in brackets goes when it only hedges; one that may be the fact stays.
        {RewriteType::concise, "I left the keys with Omar (as you probably know) and paid the 40 euros.",
         "I left the keys with Omar and paid the 40 euros."},
        {RewriteType::concise,
         "Present: Ana Ruiz (chair), Tom Lee. Two boxes were basically the wrong colour (they wanted the sage green).",
         "Present: Ana Ruiz (chair), Tom Lee. Two boxes were the wrong colour (they wanted the sage green)."},
        // A long report keeps its facts and loses what only judges them or tells what the report holds.
        {RewriteType::concise, report, reportCut},
        {RewriteType::professional,
         "The invoice's gone to finance already and the build's failing again :( gonna check it after lunch.",
         "The invoice has gone to finance already and the build is failing again. I am going to check it after "
         "lunch."},
        // "Kindly" in a request is no "please" put after its subject ("We please request").
        {RewriteType::friendly,
         "Dear Ms. Ito,\n\nWe kindly request that you return the signed form by 2 May. Should you require "
         "assistance, our office will be pleased to assist you prior to the deadline.\n\nYours sincerely,\n"
         "Facilities Team",
         "Hi Ms. Ito,\n\nHope you're well! Could you return the signed form by 2 May? If you need help, our office "
         "will be happy to help you before the deadline.\n\nThanks so much!\n\nCheers,\nFacilities Team"},
        {RewriteType::concise, "We kindly request that you return the signed form by 2 May.",
         "Please return the signed form by 2 May."},
        // Casual words by their part in the clause: a vocative, "like" before an amount, an intensifier.
        {RewriteType::professional,
         "Hey Tom, I feel that is a bit too expensive tbh. Can you do it for less? Like maybe 1200 instead of 1500? "
         "Would be super helpful. Kind regards mate, Jess",
         "Hello Tom,\n\nI feel that is slightly too expensive. Could you do it for less? About 1200 instead of 1500? "
         "Would be very helpful.\n\nKind regards,\nJess"},
        // "the guys" are people the text names, not the readers addressed.
        {RewriteType::professional, "I like the guys at Heatwise, thanks guys.", "I like the team at Heatwise, thanks."},
        // Thanks for a thing sent is a fact; a cut never strands "with everyone" or takes the subject "that".
        {RewriteType::concise,
         "Hi Ben, Thanks for the quote you sent yesterday. We could start on Monday, if that's okay with everyone. "
         "I think that was the plan.",
         "Hi Ben, Thanks for the quote you sent yesterday. We could start on Monday, if that's okay with everyone. "
         "That was the plan."},
        // A stern notice asks: "must" is a need, a bare order a request.
        {RewriteType::friendly, "Visitors must sign in at reception. Bring photo ID. Do not leave bags unattended.",
         "Visitors need to sign in at reception. Could you bring photo ID? Please don't leave bags unattended."},
        // A hope about the reader's week goes; a hope about the work stays.
        {RewriteType::concise,
         "Hi Laura,\n\nHope your week is going well! The room is booked for 25 people. I hope the caterer can bring "
         "the menu early.",
         "Hi Laura,\n\nThe room is booked for 25 people. I hope the caterer can bring the menu early."},
        // A closing line that invites or asks for an answer is a fact; an offer of help, thanks or a wish go,
        // and the space before them with them.
        {RewriteType::concise,
         "Hi all,\n\nThe summer party is at the boathouse on 14 June from 6 pm. I hope you can join us. Let me know "
         "if you can bring a dish. Let me know if you have any questions. Hope you have a lovely weekend.",
         "Hi all,\n\nThe summer party is at the boathouse on 14 June from 6 pm. I hope you can join us. Let me know "
         "if you can bring a dish."},
        {RewriteType::concise,
         "Hi Sam,\n\nThe boiler service is booked for Tuesday morning. Hope you will be able to let the engineer in. "
         "Let me know what suits you. Let me know if you need anything else from me. Thanks so much for your help "
         "with this.\n\nBest,\nAnna",
         "Hi Sam,\n\nThe boiler service is booked for Tuesday morning. Hope you can let the engineer in. Let me know "
         "what suits you.\n\nBest,\nAnna"},
        // A how-to's steps tell the reader what to do and stay orders; a noun that opens a fact is no order;
        // capitals for emphasis shout in a friendly text too.
        {RewriteType::friendly,
         "How to reset the router\n\n1. Turn the router off at the wall.\n2. Do not unplug the cable.\n3. Wait "
         "ten seconds and turn it on again.",
         "How to reset the router\n\n1. Turn the router off at the wall.\n2. Don't unplug the cable.\n3. Wait "
         "ten seconds and turn it on again."},
        {RewriteType::friendly, "I am writing AGAIN about order 5512. Use was highest in June. Send me the invoice.",
         "I'm writing again about order 5512. Use was highest in June. Could you send me the invoice? Thanks!"},
        // A subject's "will not" shortens to "won't", never "'ll not".
        {RewriteType::friendly, "We will not be able to attend on Friday. You will NOT guess who called.",
         "We won't be able to attend on Friday. You won't guess who called."},
        // A request typed with a full stop, after a greeting or not, is asked with a question mark.
        {RewriteType::professional, "hey, can you send me the notes by friday. would you check the numbers too.",
         "Hello, could you send me the notes by Friday? Would you check the numbers too?"},
        {RewriteType::professional, "can you bring back my dish when you come, no rush lol",
         "Could you bring back my dish when you come, at your convenience?"},
        // A formal text says who needs and will do things, asks with "Please", thanks in a sentence of its own,
        // ends its sentences with full stops and writes a note's moved meeting and office shorthand out.
        {RewriteType::professional, "got ur email. will look at it tmrw. busy today",
         "I have received your email. I will look at it tomorrow. I am busy today."},
        {RewriteType::professional, "Need the keys back by Monday. Leave them with reception.",
         "I need the keys back by Monday. Please leave them with reception."},
        {RewriteType::professional, "pls send the signed contract asap, cheers",
         "Please send the signed contract as soon as possible. Thank you."},
        {RewriteType::professional, "hey guys, meeting moved to thurs 10am, room 4B. bring ur laptops",
         "Hello everyone, the meeting has been moved to Thursday 10am, room 4B. Please bring your laptops."},
        {RewriteType::professional, "gonna be late, traffic on the M25. btw i'm OOO next week",
         "I am going to be late, traffic on the M25. I am out of the office next week."},
        // A friendly text regrets bad news, reminds rather than demands, and thanks for the favour it asks.
        {RewriteType::friendly, "Your parcel could not be delivered. Collect it from the depot by 20 May.",
         "Unfortunately, your parcel couldn't be delivered. Could you collect it from the depot by 20 May? Thanks!"},
        {RewriteType::friendly, "Payment of £85 is overdue. Pay immediately.",
         "Just a reminder that payment of £85 is overdue. Could you pay as soon as you can? Thanks!"},
        {RewriteType::friendly, "No. I can't come on Sunday.", "Sorry, no. I can't come on Sunday."},
        // A letter to no one by name is greeted plainly, "most of you" keeps its verb, and a request with a
        // second clause after its semicolon stays a request, not a question.
        {RewriteType::friendly,
         "To whom it may concern,\n\nAs most of you are aware, the lift on the east side is broken. Please fill in "
         "the repair form; all four fields are required.\n\nYours faithfully,\nHelen Brooks",
         "Hello,\n\nAs most of you are aware, the lift on the east side is broken. Please fill in the repair form; "
         "all four fields are required.\n\nCheers,\nHelen Brooks"},
    };
    expectRewrites(cases);
}

// A curt or stiff message made friendly is kind in its sentences, not only in
// its greeting: a refusal says sorry, a reminder does not blame, a fault is put
// gently and an order asked; a group keeps the greeting that fits it. A blunt
// chat made professional asks instead of demanding and says a threat apart.
TEST(RewriteQuality, TonesReworkCurtAndBluntSentencesNotOnlyTheFrame) {
    const std::vector<std::tuple<RewriteType, std::string, std::string>> cases = {
        {RewriteType::friendly, "nope can't lend you the car this weekend. told you already it's booked. ask your dad",
         "Sorry, I can't lend you the car this weekend. As I mentioned, it's booked. Could you ask your dad? Thanks!"},
        {RewriteType::friendly,
         "Ahmed,\n\nThe expense claim you sent was missing the receipts. Claims without receipts cannot be paid. Send "
         "them by Wednesday.\n\nLouise",
         "Hi Ahmed,\n\nHope you're well! It looks like the expense claim you sent was missing the receipts. Claims "
         "without receipts can't be paid. Could you send them by Wednesday? Thanks!\n\nLouise"},
        {RewriteType::friendly,
         "Dear Neighbours,\n\nIt has come to our attention that rubbish bags are being left outside the bin store. Bags "
         "must be placed inside the bins. Bags left outside will be reported to the council.\n\nResidents' Association",
         "Dear Neighbours,\n\nHope you're all well! We've noticed that rubbish bags are being left outside the bin "
         "store. Please make sure bags are placed inside the bins. Unfortunately, bags left outside will be reported to "
         "the council.\n\nResidents' Association"},
        {RewriteType::professional,
         "Look, I've emailed twice about the parking permit and heard nothing. Can someone just sort it today please.",
         "I have emailed twice about the parking permit and heard nothing. Could someone sort it today, please?"},
        {RewriteType::professional,
         "so quick one, the team lunch got moved to fri 1pm. can everyone still come?? someone pls book the table",
         "The team lunch has been moved to Friday 1pm. Can everyone still come? Could someone please book the table?"},
        {RewriteType::professional, "the laptop you sold me is faulty. fix it or refund me or i'll leave a bad review",
         "The laptop you sold me is faulty. Could you fix it or refund me? Otherwise, I will leave a bad review."},
        {RewriteType::professional, "Still waiting on the quote from Harlow Builders. Chase them pls",
         "I am still waiting on the quote from Harlow Builders. Could you chase them, please?"},
        // A mishap on the reader's side is regretted and their patience thanked; a headline's thing takes its article.
        {RewriteType::friendly,
         "Your flight is delayed. New departure time is 18:40. Gate will be announced later.",
         "Sorry, your flight is delayed. New departure time is 18:40. Gate will be announced later. Thanks for your "
         "patience!"},
        {RewriteType::friendly, "Kitchen on 3rd floor is closed. Use the one downstairs. Cleaners coming Friday.",
         "Sorry, the kitchen on 3rd floor is closed. Could you use the one downstairs? Cleaners coming Friday. Thanks "
         "for your patience!"},
        // A threat of what happens otherwise is said as what the request is for.
        {RewriteType::friendly, "Send the signed lease by Monday or we can't hold the flat. Scan is fine.",
         "Could you send the signed lease by Monday so that we can hold the flat? Scan is fine. Thanks!"},
        // A reader named at the start is greeted, signed or not; a notice to a group thanks them.
        {RewriteType::friendly, "Sam, the bins go out tonight. It's your turn. Don't forget again.",
         "Hi Sam, the bins go out tonight. It's your turn. Please don't forget again."},
        {RewriteType::friendly,
         "To all residents: Bins go out on Tuesday night. Recycling goes in the blue bin. Bulky items need a booking.",
         "Hello to all residents! Bins go out on Tuesday night. Recycling goes in the blue bin. Bulky items need a "
         "booking. Thanks for your help!"},
        // "you guys" is "you", a letter to no one known is to Sir or Madam, the month has its capital, and a
        // name typed in lower case stays the name.
        {RewriteType::professional,
         "Dear whoever, I paid you guys for two tickets in march and only got one. Please send the second.",
         "Dear Sir or Madam, I paid you for two tickets in March and only got one. Please send the second."},
        {RewriteType::professional, "hi mr patel, i cant make the 2pm today, can jen take it instead? thanks",
         "Hello Mr Patel, I cannot make the 2pm today, can Jen take it instead? Thank you."},
        // Exclamation marks in brackets go; an aside in the middle of a sentence leaves the sentence whole.
        {RewriteType::professional, "the party was great (we had 40 people!) and everyone stayed late. thanks for organising",
         "The party was great (we had 40 people) and everyone stayed late. Thank you for organising."},
        // A signed note greets its reader and thanks for the favour it asks, wherever it asks it.
        {RewriteType::friendly, "Jake, you forgot to lock the shed last night. Lock it every evening.\nDad",
         "Hi Jake, you forgot to lock the shed last night. Could you lock it every evening? Thanks!\nDad"},
        {RewriteType::friendly, "Send me the signed contract by Friday. Legal needs it before the board meeting.\nKaren",
         "Hi there! Could you send me the signed contract by Friday? Legal needs it before the board meeting. "
         "Thanks!\nKaren"},
        {RewriteType::friendly,
         "Your payment of \u00A345 is overdue. Pay by 3 March or your place will be given to someone else.\n"
         "Riverside Leisure Centre",
         "Hi there! Just a reminder that your payment of \u00A345 is overdue. Could you pay by 3 March? Otherwise, your "
         "place will be given to someone else. Thanks!\nRiverside Leisure Centre"},
        // A notice reminds of its first rule and thanks for the help.
        {RewriteType::friendly,
         "NOTICE TO PARENTS\n\nPick-up is at 3:15pm. Children not collected by 3:30pm will be taken to the office."
         "\n\nSunnyfield Nursery",
         "Notice to parents\n\nJust a reminder that pick-up is at 3:15pm. Children not collected by 3:30pm will be "
         "taken to the office. Thanks for your help!\n\nSunnyfield Nursery"},
        // A refusal is not wished well first; what the reader may do is welcomed, a receipt thanked for.
        {RewriteType::friendly,
         "Hi Marco,\n\nYour request for leave in December has been declined. The team is short over the holidays. "
         "You may resubmit for January.\n\nRegards,\nDonna",
         "Hi Marco,\n\nUnfortunately, your request for leave in December has been declined. The team is short over "
         "the holidays. You're welcome to resubmit for January.\n\nCheers,\nDonna"},
        {RewriteType::friendly,
         "Mr Graves,\n\nWe received your email. If it hasn't arrived in 5 days, contact us again.\n\nAlder Home Goods",
         "Hi Mr Graves,\n\nHope you're well! Thanks for your email. If it hasn't arrived in 5 days, please contact us "
         "again.\n\nAlder Home Goods"},
        // A chat greeting run into its news is set off; the spelt-out "there's" agrees with its plural.
        {RewriteType::professional, "hey guys so bad news, theres still some bugs on the checkout page. prob more like next weds",
         "Hello everyone, unfortunately, there are still some bugs on the checkout page. It is more likely to be next "
         "Wednesday."},
        // "Check out" without its object leaves the hotel; a label heads its report.
        {RewriteType::professional, "Check out by 11:00 on Sunday. pls leave keys at reception",
         "Please check out by 11:00 on Sunday. Please leave keys at reception."},
        {RewriteType::professional, "update on the warehouse: new shelving is in, scanner guns still not working. Rob",
         "Update on the warehouse: new shelving is in, scanner guns still not working. Rob"},
        {RewriteType::professional,
         "I trained the two new guys. i bought a kettle on 4th may and its stopped working. membership no 448120",
         "I trained the two new people. I purchased a kettle on 4th May and it has stopped working. Membership number "
         "448120."},
        {RewriteType::professional, "To whoever reads these. The showers are freezing.",
         "To whom it may concern, the showers are freezing."},
        // An opinion asked with chat's "??" is stated; what goes on since a time is said in the perfect; a
        // comma splice after a greeting is split as anywhere.
        {RewriteType::professional,
         "Hi Paul, so i've been meaning to ask for a while, i think i should be paid more?? I'm running the Leeds "
         "accounts since Kerry left.",
         "Hello Paul,\n\nI have been meaning to ask for a while. I believe I should be paid more. I have been running the "
         "Leeds accounts since Kerry left."},
    };
    expectRewrites(cases);
}

// A cut leaves a whole sentence behind it; chat spellings are read as
// written, not "corrected" into other words; a complaint made friendly is
// not made cheerful.
TEST(RewriteQuality, TonesLeaveWholeSentencesAndReadChatAsWritten) {
    const std::vector<std::tuple<RewriteType, std::string, std::string>> cases = {
        // A cut opinion takes its "that" and the aside's first comma with it.
        {RewriteType::concise, "I have read the plan, and I think that, in my opinion, it is ready.",
         "I have read the plan, and it is ready."},
        {RewriteType::concise, "We moved the call to 10:00 because, to be honest, the room is booked.",
         "We moved the call to 10:00 because the room is booked."},
        // A preposition before "the fact that" goes with it.
        {RewriteType::concise, "As a result of the fact that the road is closed, the bus will be late.",
         "Because the road is closed, the bus will be late."},
        {RewriteType::concise,
         "The drill is scheduled to take place on 3 May. We would ask that you do not use the lifts at any point "
         "during the drill.",
         "The drill is scheduled for 3 May. Please do not use the lifts during the drill."},
        // Texting spellings are spelt out, never mended into a word one slip away ("shed", "bat").
        {RewriteType::professional, "heyyy tom, the quiz is sooo close, shud we meet abt it tmrw?",
         "Hello Tom, the quiz is very close, should we meet about it tomorrow?"},
        {RewriteType::professional, "its gonna rain so bring ur coat, someones umbrella is in the hall.",
         "It is going to rain so bring your coat, someone's umbrella is in the hall."},
        {RewriteType::friendly, "ur the best, the gig was sooo good!", "You're the best, the gig was sooo good!"},
        {RewriteType::professional, "Welcome to the team. sry I missed you yesterday.",
         "Welcome to the team. Sorry I missed you yesterday."},
        // An order for the writer is a request formally; a how-to's step stays an order. One "!" of a run.
        {RewriteType::professional, "Send me the slides by Friday. To reset it, click Save.",
         "Could you send me the slides by Friday? To reset it, click Save."},
        {RewriteType::friendly, "I got the job!!! Start on the 5th.", "I got the job! Start on the 5th."},
        // Notes' labelled facts become sentences in either tone; a heading of names stays.
        {RewriteType::professional,
         "Present: Leila, Brendan.\nBudget: approved, 12k.\nNext meeting: Tuesday 18 March, 10am, room 2.\n"
         "Next week: finish the conversion script.",
         "Present: Leila, Brendan.\nThe budget has been approved at 12k.\nThe next meeting is on Tuesday 18 March, "
         "10am, room 2.\nNext week, we will finish the conversion script."},
        {RewriteType::friendly, "Overall status: amber.\nNext steps: roll out to Ealing on 6 May.",
         "The overall status is amber.\nNext, we'll roll out to Ealing on 6 May."},
        // A double letter typed on the wrong letter is a slip every tone mends.
        {RewriteType::concise, "I will send the plans tommorow.", "I will send the plans tomorrow."},
        // Comments on what the reader knows go with how they know it, the frame they interrupted and the "and"
        // that joined them to the next aside.
        {RewriteType::concise,
         "I am writing to let you all know, as I am sure many of you will already be aware from the letter that was "
         "sent home at the start of term, that the school will be closed on Friday 14 March.",
         "The school will be closed on Friday 14 March."},
        {RewriteType::concise,
         "As many of you will already be aware, having heard about it at the last staff meeting, we are going to be "
         "moving offices in October.",
         "We will move offices in October."},
        {RewriteType::concise, "Just a quick reminder, in case anyone has forgotten, that the team social is happening this Thursday.",
         "The team social is happening this Thursday."},
        {RewriteType::concise,
         "We would like to inform all residents that, as has been discussed at residents' meetings over the past "
         "year, and following the concerns raised by many of you, the company will introduce parking permits.",
         "Following the concerns raised by many of you, the company will introduce parking permits."},
        // The frame of informing goes with whom it informs once its padding went; an apology's stock phrases
        // say it plainly.
        {RewriteType::concise,
         "We would like to take this opportunity to inform all residents of Maple Court that permits will be "
         "available at a cost of \u00A360 per year.",
         "Permits will be available for \u00A360 per year."},
        {RewriteType::concise,
         "I am writing to offer my sincere apologies that I missed the meeting arranged between us for Monday. I would very "
         "much like to rearrange it for a date and time that would be convenient for you, and I would be happy to "
         "fit around your schedule.",
         "I sincerely apologise that I missed the meeting arranged for Monday. I would like to rearrange it for a time that "
         "suits you."},
        // An event's cheer goes, whatever intensifies it.
        {RewriteType::concise,
         "We will meet at The Red Lion at 6:30pm. It should be a really fun night and it would be really great to see "
         "as many of you there as possible!",
         "We will meet at The Red Lion at 6:30pm."},
        // A "that" before a date keeps the decision apart from it; the gladness of whoever is named goes.
        {RewriteType::concise,
         "We have decided that from Monday 3 February the office will open at 8am. If you have concerns, please speak "
         "to your line manager, who will be happy to discuss it with you.",
         "We have decided that from Monday 3 February the office will open at 8am. If you have concerns, please speak "
         "to your line manager."},
        {RewriteType::professional, "told them already, they were fine with it.",
         "I told them already. They were fine with it."},
        {RewriteType::professional, "also can u bring the draft budget, ta",
         "In addition, could you bring the draft budget? Thank you."},
        {RewriteType::concise,
         "I have been involved in helping to plan a wide and varied range of different events, and I have been "
         "responsible for a number of different tasks, including things such as managing budgets.",
         "I have helped plan a wide range of events, and I have been responsible for several tasks, including "
         "managing budgets."},
        // A clause that only announces details or praises the fit goes; two manners say it once; regret is said
        // once; "that" after "do" is the thing done.
        {RewriteType::concise,
         "We will move our offices in October, and I wanted to share some more details with everyone about the move. "
         "The table has been lovingly and carefully handcrafted in Hereford, making it perfect for family dinners.",
         "We will move our offices in October. The table has been carefully handcrafted in Hereford."},
        {RewriteType::concise,
         "I was unfortunately unable to attend, and my phone had also unfortunately run out. Before we can do that we "
         "need the final figure of \u00A38,400.",
         "I was unable to attend, and my phone had also run out. Before we can do that we need the final figure of "
         "\u00A38,400."},
        {RewriteType::concise,
         "All claims must go through the new system, which can be found at expenses.example.com. If you have "
         "questions, then please contact Tom on extension 4471, who will be more than happy to help.",
         "All claims must go through the new system at expenses.example.com. If you have questions, please contact "
         "Tom on extension 4471."},
        {RewriteType::concise,
         "I wanted to give you a bit of an update on where we are with the stock project. It is taking longer than we "
         "had hoped or planned for, so realistically the go-live date is moving from 3 June to something more like 17 June.",
         "I wanted to give you an update on the stock project. It is taking longer than planned, so the go-live date "
         "is moving from 3 June to about 17 June."},
        // A lower-case word the dictionary lacks in a name's place is a name, kept as written (a known
        // name gets its capital); slips beside it are still mended.
        {RewriteType::friendly, "hi ravi, can you and kez meet tommorow? ravi said its fine. I spoke to kez about teh budget.",
         "Hi Ravi, can you and kez meet tomorrow? Ravi said it's fine. I spoke to kez about the budget."},
        {RewriteType::friendly, "Its cheap and eazy to use. Go to hte shop.", "It's cheap and easy to use. Go to the shop."},
        // "must" after a phrase agrees with a subject it may not follow: it stays.
        {RewriteType::friendly, "All requests for leave in August must be sent by Friday. The form must be signed.",
         "All requests for leave in August must be sent by Friday. Please make sure the form is signed."},
        {RewriteType::friendly,
         "Dear Sir or Madam,\n\nI am writing to complain about the delivery on 3 May. Please send a refund of "
         "£40.\n\nYours faithfully,\nAnn Cole",
         "Hello,\n\nI'm writing to complain about the delivery on 3 May. Could you send a refund of "
         "£40?\n\nCheers,\nAnn Cole"},
    };
    expectRewrites(cases);
}

TEST(RewriteQuality, ATextThatAlreadyHasTheToneSaysSoInsteadOfComingBackUnchanged) {
    const std::vector<std::pair<RewriteType, std::string>> cases = {
        {RewriteType::friendly, "Hi Sam,\n\nThe report is ready for Friday.\n\nCheers,\nAna"},
        {RewriteType::professional, "Hello Sam,\n\nThe report is ready for Friday.\n\nKind regards,\nAna"},
        {RewriteType::concise, "The report is ready for Friday."},
        // A note of courtesies only would be cut to nothing.
        {RewriteType::concise, "Thank you so much for all your help with this."},
        {RewriteType::concise, "Site visit \u2013 2 June\n\n- Units arrive 16 June.\n- Joe moves two sockets before the "
                               "floor goes down.\n- Tiling starts 9 June.\n\nNext visit: 12 June, 8:00."},
        // Numbered steps, one running to two sentences: a step's number stands as a sentence of its own.
        {RewriteType::concise, "How to book a room\n\n1. Open the Rooms page and sign in with your staff ID.\n2. Choose "
                               "the floor and the date. Rooms already booked are shown in grey.\n3. Press Book and "
                               "wait for the confirmation email."},
    };
    for (const auto& [type, text] : cases) {
        SCOPED_TRACE(text);
        const auto drained = rewrite(text, type);
        EXPECT_TRUE(drained.elements.empty());
        EXPECT_EQ(rephraserCode(drained.error), 21);
        try {
            std::rethrow_exception(drained.error);
        } catch (const RephraserError& error) {
            EXPECT_NE(error.localizedDescription().find("stays as it was"), std::string::npos) << error.what();
            // Notes and steps are told apart from prose, so the reason fits what the writer has.
            EXPECT_EQ(error.localizedDescription().starts_with("Each line"),
                      text.starts_with("Site visit") || text.starts_with("How to"))
                << error.what();
        }
    }
}

TEST(RewriteQuality, OwnInstructionsAreCarriedOutOrRefusedWithTheirReason) {
    struct Case {
        std::string instructions;
        std::string text;
        std::string expected;   // the whole result, when carried out
        int code = -1;          // the error, when refused
        std::string reason;
    };
    const std::string notes = "Tom will send the slides. Ask Tomas about it.";
    const std::string release = "Version 3.1 adds dark mode for the reader. Sync is now twice as fast.\n\nThanks to "
                                "everyone who tested it!";
    const std::string excited = "omg hiii!! so sorry for the late reply lol. We can bring the big tent and the barbecue. "
                                "We'll get there Friday around 6!!";
    const std::vector<Case> cases = {
        {"replace Tom with Thomas", notes, "Thomas will send the slides. Ask Tomas about it.", -1, ""},
        {"Replace Tom with Thomas everywhere", notes, "Thomas will send the slides. Ask Tomas about it.", -1, ""},
        {"use \"deck\" instead of \"slides\"", notes, "Tom will send the deck. Ask Tomas about it.", -1, ""},
        {"fix the spelling", "I recieved the the report and thats fine.", "I received the report and that's fine.", -1, ""},
        {"make it shorter", "In my opinion, we should really finish it in order to ship.", "We should finish it to ship.", -1, ""},
        // "say ..." with a person as its subject is a sentence to add, whatever else is asked with it.
        {"make it more polite and say I can do Thursday morning instead",
         "Hi Rebecca, thanks for the invite to the session on Wednesday. Unfortunately I can't make it. Best, Owen",
         "Hello Rebecca,\n\nThank you for the invite to the session on Wednesday. Unfortunately I cannot make it. I can do "
         "Thursday morning instead.\n\nBest regards,\nOwen", -1, ""},
        // Actions asked for in a row are the numbered steps, under what leads to them.
        {"make this a numbered list",
         "Volunteers please follow the new setup routine on Saturday: collect the keys from the office, put out the tables "
         "and chairs, fill the urn, lay out the cups and open the fire doors. Text Marta when you are done.",
         "Volunteers please follow the new setup routine on Saturday:\n1. Collect the keys from the office\n2. Put out the "
         "tables and chairs\n3. Fill the urn\n4. Lay out the cups\n5. Open the fire doors\n6. Text Marta when you are done.",
         -1, ""},
        // Words are read whole: "listen" asks for no list.
        {"make it shorter, it is for people who listen", "In my opinion, we should really finish it in order to ship.",
         "We should finish it to ship.", -1, ""},
        // Slips one letter from a word, a misspelt day and words the dictionary knows used wrongly are mended;
        // names stay.
        {"fix the spelling",
         "Thank you for your aplication for the role of warehouse maneger. The interveiw is on Thurday 12 June with "
         "Mr Haldane. Please let us no wether this suits you.",
         "Thank you for your application for the role of warehouse manager. The interview is on Thursday 12 June with "
         "Mr Haldane. Please let us know whether this suits you.", -1, ""},
        // A long day or month two slips off is still that day, however it splits into words ("wends day"); a name
        // near a short one stays.
        {"fix the spelling mistakes",
         "Please let Susan know by Wendsday 22 May, or by Feburary for next year. Marcia will set up.",
         "Please let Susan know by Wednesday 22 May, or by February for next year. Marcia will set up.", -1, ""},
        {"change the beta date from 30 May to 2 June", "The beta ships on 30 May, a week late.",
         "The beta ships on 2 June, a week late.", -1, ""},
        {"turn it into numbered steps", "Open the box. Plug in the cable.", "1. Open the box.\n2. Plug in the cable.", -1,
         ""},
        // A list of a part of the text lists only that part: requests made in a row or under "ask that you:",
        // questions with the sentence they point back at, tasks as who does what.
        {"turn the requests into bullet points",
         "Dear Mr Halvorsen,\n\nThe tap leaks and a hinge is loose. I would therefore ask you to send a fitter within "
         "two weeks, to let me know the date of the visit and to confirm that the repairs are covered.\n\nYours "
         "sincerely,\nKarin Dahl",
         "- Send a fitter within two weeks.\n- Let me know the date of the visit.\n- Confirm that the repairs are "
         "covered.", -1, ""},
        {"turn the three requests into bullet points",
         "I believe the bill uses an estimated reading.\n\nI therefore ask that you:\n1. recalculate the bill using my "
         "reading of 2 January;\n2. suspend the direct debit due on 20 February; and\n3. confirm in writing that no "
         "late charges apply.\n\nYours faithfully,\nValentina Ricci",
         "- Recalculate the bill using my reading of 2 January.\n- Suspend the direct debit due on 20 February.\n"
         "- Confirm in writing that no late charges apply.", -1, ""},
        {"put the questions in a numbered list",
         "Hi Jonas,\n\nThanks for the draft. The start date says 1 May, but we agreed on 15 May. Could you correct "
         "that? Is the laptop mine to keep? I'd like to sign by Friday.\n\nBest,\nAmira",
         "1. The start date says 1 May, but we agreed on 15 May. Could you correct that?\n2. Is the laptop mine to "
         "keep?", -1, ""},
        {"turn the requests into bullet points",
         "Dear Ms Okafor,\n\nPlease send us updated drawings of the extension. We also ask that you provide a tree "
         "survey for the oak tree. The committee meets on 1 July.\n\nYours sincerely,\nDaniel Price",
         "- Please send us updated drawings of the extension.\n- We also ask that you provide a tree survey for the oak "
         "tree.", -1, ""},
        {"list the decisions",
         "Book sale: the summer sale raised 1,130 pounds. We decided to spend it on new books.\nHomework club: Sofia "
         "suggested moving it to Wednesday. Agreed, starting 8 October.\nNext meeting: 16 October.",
         "- Book sale: the summer sale raised 1,130 pounds. We decided to spend it on new books.\n- Homework club: "
         "Sofia suggested moving it to Wednesday. Agreed, starting 8 October.", -1, ""},
        {"turn the tasks into a list with who does what", kTaskChat,
         "- Maya: ask them if they can split the order\n- Leo: send them the logo in higher resolution\n- Me: check "
         "with the venue tomorrow if we can hang them on Friday morning instead", -1, ""},
        // A task handed out in a clause after the thing it is about: its owner and date, not the sentence whole.
        {"turn the action items into a list with the person and the date",
         "Kwame is going to draft the spec by 14 May. We also need the updated cost figures for the board pack, which Lucy "
         "said she'd have ready by 17 May.",
         "- Kwame: draft the spec by 14 May\n- Lucy: have the updated cost figures for the board pack ready by 17 May", -1, ""},
        {"turn the tasks into a list",
         "Thank you for coming today. For the launch we need a press release, which Dana will write by the 12th, and the "
         "product photos, which Leo has offered to take next week. The venue is booked, which everyone will love.",
         "- Dana: write a press release by the 12th\n- Leo: take the product photos next week", -1, ""},
        // "The date" of an invitation is the one date it names, wherever it names it, not the reply-by date.
        {"change the date to Saturday 15 June", "Join us on Friday 14 June at 7pm. Please reply by 1 June. See you on Friday 14 June!",
         "Join us on Saturday 15 June at 7pm. Please reply by 1 June. See you on Saturday 15 June!", -1, ""},
        {"write at least 200 words", "I can't come, it's late.", "", 21,
         "The local model cannot add new content to a text; it can make it shorter, change its tone or lay it out as "
         "a list or a table. The text stays as it was."},
        {"make it longer", "I can't come, it's late.", "", 21,
         "The local model cannot add new content to a text; it can make it shorter, change its tone or lay it out as "
         "a list or a table. The text stays as it was."},
        {"make it more formal", "Hey Sam, I can't make it.", "Hello Sam, I cannot make it.", -1, ""},
        {"turn this into a list", "We met on Monday. The plan is ready.", "- We met on Monday.\n- The plan is ready.", -1, ""},
        // Items are worded concisely, and thanks make none.
        {"turn it into a list", "In my opinion, we should really finish it in order to ship. It is basically done. "
         "Thanks so much for your help!", "- We should finish it to ship.\n- It is almost done.", -1, ""},
        {"translate to French", notes, "", 21, "The local model cannot translate; the text stays in its language."},
        {"write it as a haiku", notes, "", 33, "The local model cannot write verse or stories; the text stays as it was."},
        {"Turn it into a short FAQ", notes, "", 21,
         "The local model cannot write the questions of an FAQ; it can lay the text out as a list or a table. The "
         "text stays as it was."},
        {"make it rhyme", notes, "", 33, "The local model cannot write verse or stories; the text stays as it was."},
        {"change the dates to next year", "We meet on 3 May 2025.", "", 28,
         "The local model cannot look up or change facts it does not know; the text stays as it was."},
        {"make it sound like Mondays", notes, "", 21,
         "The local model could not tell what to change; the text stays as it was."},
        // What is not asked stays as written: no capitals, no full stops, no spelling.
        {"replace Priya with Maya", "hey all!! priya can u call them lol", "hey all!! Maya can u call them lol", -1, ""},
        // Each clause is carried out; a constraint that the rewrite keeps anyway asks for nothing more.
        {"change Benedikt to Henrike and make it friendlier",
         "Dear Benedikt,\n\nThank you for the offer.\n\nKind regards,\nYasmin",
         "Hi Henrike,\n\nThanks for the offer.\n\nCheers,\nYasmin", -1, ""},
        {"cut the hedging, keep the request", "In my opinion, we should really finish it in order to ship.",
         "We should finish it to ship.", -1, ""},
        {"remove the part about the dashboard",
         "The migration is done. It should be noted that the new dashboard is live.\nThe budget is on track.",
         "The migration is done.\nThe budget is on track.", -1, ""},
        // A part that opens its paragraph is the whole paragraph, in a text of several.
        {"remove the part about the bins",
         "Hi all,\n\nBins: From next week the bins go out on Thursday, not Friday. Please put them out the night "
         "before. The council will send new stickers.\n\nHall: The hall roof is fixed, so the Saturday club is back "
         "on.\n\nThanks,\nJo",
         "Hi all,\n\nHall: The hall roof is fixed, so the Saturday club is back on.\n\nThanks,\nJo", -1, ""},
        {"remove the part about parking", notes, "", 21,
         "The text says nothing about \u201Cparking\u201D; the text stays as it was."},
        {"add a greeting", "the report is ready.", "Hello,\n\nthe report is ready.", -1, ""},
        {"add a greeting", "Dear Ana,\n\nThe report is ready.", "", 21,
         "The text already opens with a greeting; the text stays as it was."},
        {"add a sign-off", "Hi Ana, the report is ready.\n", "Hi Ana, the report is ready.\n\nBest regards,\n", -1, ""},
        {"add a sign-off", "The report is ready.\n\nThanks,\nAna", "", 21,
         "The text already ends with a sign-off; the text stays as it was."},
        // Words asked away go with their space; emoji go wherever they stand.
        {"remove the emoji and the lol", "so they loved the mockups lol, great \U0001F643 anyway. Pizza? \U0001F355\nTomasz",
         "so they loved the mockups, great anyway. Pizza?\nTomasz", -1, ""},
        // A company's short form and possessive go with its full name; several replacements share the verb.
        {"replace Pedalway Ltd with Cyclora Ltd",
         "The pilot was run by Pedalway Ltd. Bikes came from Pedalway, and Pedalway's van swapped batteries.",
         "The pilot was run by Cyclora Ltd. Bikes came from Cyclora, and Cyclora's van swapped batteries.", -1, ""},
        {"replace Greta with Gr\u00E9ta and Ines with In\u00E9s", "Hi Greta, thanks! Ines", "Hi Gr\u00E9ta, thanks! In\u00E9s", -1, ""},
        // A changed fact is the one that belongs to what is named, not the first of its kind.
        {"change the date of the general meeting to 7 October and the number of households to 230",
         "We represent 212 households and 40 shops. The hearing is on 20 October. At our general meeting on 9 October, "
         "members met.",
         "We represent 230 households and 40 shops. The hearing is on 20 October. At our general meeting on 7 October, "
         "members met.", -1, ""},
        {"the first instalment is now \u00A34,000", "We received the fee of \u00A3200 and the first instalment of \u00A33,500.",
         "We received the fee of \u00A3200 and the first instalment of \u00A34,000.", -1, ""},
        {"change the time I'm back to 11", "Post goes on the table. Back Sunday night, around 10.",
         "Post goes on the table. Back Sunday night, around 11.", -1, ""},
        {"move the dentist to Friday", "The gym is on Monday. The dentist is on Tuesday at 3pm.",
         "The gym is on Monday. The dentist is on Friday at 3pm.", -1, ""},
        // When something happens is its whole date and time, and a later mention of the old date moves with it.
        {"change the open meeting to Wednesday 12 February at 6.30 pm",
         "Members are invited to the open meeting on Tuesday 11 February at 7.00 pm in the hall. Please reply by 4 "
         "February if you will come on 11 February.",
         "Members are invited to the open meeting on Wednesday 12 February at 6.30 pm in the hall. Please reply by 4 "
         "February if you will come on 12 February.", -1, ""},
        {"move the planting day to Sunday 6 April from 11 am to 2 pm",
         "Planting day is Saturday 5 April from 10 am to 1 pm. The meeting is on Monday 14 April at 6 pm.",
         "Planting day is Sunday 6 April from 11 am to 2 pm. The meeting is on Monday 14 April at 6 pm.", -1, ""},
        // A name is replaced wherever the text calls it by part of it; the text keeps its own articles.
        {"replace the Eufy RoboVac 11S with the Lefant M210",
         "The Eufy RoboVac 11S is the cheapest. In short, the Eufy does a basic job.",
         "The Lefant M210 is the cheapest. In short, the Lefant M210 does a basic job.", -1, ""},
        {"replace Caldwell Builders with Pemberton Construction",
         "Caldwell Builders have finished. Dariusz will call Caldwell's site manager.",
         "Pemberton Construction have finished. Dariusz will call Pemberton's site manager.", -1, ""},
        {"replace Mrs Patel with Mr Evans", "Mrs Patel will lead. Patel is away on Monday.",
         "Mr Evans will lead. Evans is away on Monday.", -1, ""},
        {"replace Owen Price with Grace Lowe", "Owen Price leads the team. Owen agreed the price.",
         "Grace Lowe leads the team. Grace agreed the price.", -1, ""},
        {"replace pear with apple", "I ate a pear. A pear is sweet.", "I ate an apple. An apple is sweet.", -1, ""},
        {"change Tamworth Arms to the Red Lion", "Shall we meet at the Tamworth Arms at 8?", "Shall we meet at the Red Lion at 8?",
         -1, ""},
        // The instruction's verb is no part of the new value, and the value's unit replaces the text's.
        {"change the deferral to two years instead of one",
         "I ask that my offer be deferred by one year to September next year.",
         "I ask that my offer be deferred by two years to September next year.", -1, ""},
        // A fact named only by its kind is the text's one fact of that kind; a date is not the one of what
        // the subject only qualifies ("rehearsals for the concert").
        {"change the price to \u00A314", "The trip costs \u00A312 per child. The coach leaves at 9 am.",
         "The trip costs \u00A314 per child. The coach leaves at 9 am.", -1, ""},
        {"move the concert to Saturday 19 July at 7.30 pm",
         "Rehearsals for the summer concert start on Wednesday 7 May at 7.30 pm. The concert itself is on Saturday 12 "
         "July at 7 pm.",
         "Rehearsals for the summer concert start on Wednesday 7 May at 7.30 pm. The concert itself is on Saturday 19 "
         "July at 7.30 pm.", -1, ""},
        // The person's own words are added as a sentence closing the body, before the sign-off.
        {"add a line saying the key is with Imran", "Hi all,\n\nThe meeting is on Friday.\n\nThanks,\nGreta",
         "Hi all,\n\nThe meeting is on Friday. The key is with Imran.\n\nThanks,\nGreta", -1, ""},
        {"mention that the shop is closed on Sundays", "The bike is ready. Call us on 0161 555 0192.",
         "The bike is ready. Call us on 0161 555 0192. The shop is closed on Sundays.", -1, ""},
        // A list or table of a part named by what it is made of, by its tone or by its words holds only that part.
        {"just the prices as a list",
         "Scores cost \u00A38 and can be collected from Helen. The concert is on Saturday. Tickets are \u00A315, or "
         "\u00A310 for students. Could the tenors arrive early?",
         "- Scores cost \u00A38 and can be collected from Helen.\n- Tickets are \u00A315, or \u00A310 for students.", -1, ""},
        {"put the prices in a table",
         "We can replace the chain for \u00A368. A new hub would cost a further \u00A3120, including fitting. Call us "
         "on Monday.",
         "| Point | Amount |\n| --- | --- |\n| We can replace the chain for \u00A368. | \u00A368 |\n| A new hub would cost "
         "a further \u00A3120, including fitting. | \u00A3120 |", -1, ""},
        // A document's title, byline and date above its first blank line are about it: no rows.
        {"Make a table of the pilot costs",
         "Bike Hub Pilot: Costs Report\nPrepared for the Parks Committee, Westford Council\nDate: 3 May\n\nThe pilot "
         "costs came to \u00A34,000 in total. Riders liked the hub. Running the pilot for a second year would cost "
         "\u00A32,500.",
         "| Point | Amount |\n| --- | --- |\n| The pilot costs came to \u00A34,000 in total. | \u00A34,000 |\n| Running "
         "the pilot for a second year would cost \u00A32,500. | \u00A32,500 |", -1, ""},
        {"only the downsides as a list",
         "The grinder is handy and the parts come apart without tools. It is louder than my old one. Espresso "
         "settings are less consistent.",
         "- It is louder than my old one.\n- Espresso settings are less consistent.", -1, ""},
        {"put the recommendations in a list with one line each",
         "Findings\n\nThe hubs cut waste by 11 percent.\n\nRecommendations\n\nKeep the Oakhurst hub open. Close the "
         "Canal Quarter hub in March.\n\nCosts\n\nThe pilot cost 48,000 pounds.",
         "- Keep the Oakhurst hub open.\n- Close the Canal Quarter hub in March.", -1, ""},
        {"make the recommendations section into a list",
         "Findings\n\nThe team recommends a review.\n\nRecommendations\n\nKeep the Oakhurst hub open.\n\nNext steps\n\n"
         "If the committee agrees with these recommendations, we will plan it.",
         "- Keep the Oakhurst hub open.", -1, ""},
        {"only the action points as a list",
         "We agreed to raise the fee to \u00A345. Greta will write to all members by 20 March. The skip will stay for "
         "a week. Should we invite the school? Please reply to Greta by Friday.",
         "- Greta will write to all members by 20 March.\n- Please reply to Greta by Friday.", -1, ""},
        {"only the action points as a list",
         "Hi all,\n\nThe office moves on 22 June. I ask all of you to pack your desks by 20 June. Please label every "
         "box with your name. The lifts will be busy.\n\nThanks,\nDan",
         "- Please pack your desks by 20 June.\n- Please label every box with your name.", -1, ""},
        {"only the parking as a list", notes, "", 21,
         "The text says nothing about \u201Cthe parking\u201D; the text stays as it was."},
        {"change the date of the party to 5 May", "The report is ready.", "", 21,
         "The text gives no date for \u201Cthe party\u201D; the text stays as it was."},
        {"cut the hedging", "I think we should possibly move the review, if that's all right. Maybe we could talk.",
         "We should move the review. We could talk.", -1, ""},
        {"cut the hedging", "Arjun mentioned, I think, that he did it. Could we, at some point, if you thought it "
         "made sense, look into it?", "Arjun mentioned he did it. Could we look into it?", -1, ""},
        // Several tones, each in turn.
        {"make it shorter and more formal", "Hey Sam, in my opinion we should really finish it in order to ship.", "Hello Sam, we should finish it to ship.", -1, ""},
        {"make it shorter and friendlier", "Dear Sam,\n\nIn my opinion, we should really finish it in order to ship.\n\nKind regards,\nAna",
         "Hi Sam,\n\nWe should finish it to ship.\n\nCheers,\nAna", -1, ""},
        {"make it a bit funnier", notes, "", 33, "The local model cannot make a text funnier; the text stays as it was."},
        {"put the questions in order of importance", notes, "", 21,
         "The local model cannot tell which part matters most; the order stays as it was."},
        {"add a sign-off", "Back Sunday night, around 10. Thanks a million! \u2013 Ines", "", 21,
         "The text already ends with a sign-off; the text stays as it was."},
        // What follows "but" is a clause of its own: a constraint asks for nothing more, and "punctuation" is no pun.
        {"fix the capitals and punctuation but keep it casual", "so we meet at the station at 10. bring a coat lol",
         "So we meet at the station at 10. Bring a coat lol.", -1, ""},
        {"make it less angry but keep all the facts",
         "I am writing about the boiler. It broke again on Monday and nobody has come. This is the third time, and "
         "frankly I have had enough of it!",
         "I am writing about the boiler. It broke again on Monday and nobody has come. This is the third time, and I "
         "have had enough of it.", -1, ""},
        {"make it calmer", "Dear Ms Okafor,\n\nThe boiler broke on Monday.\n\nYours sincerely,\nTom", "", 21,
         "The local model found nothing heated to calm down; the text stays as it was."},
        // Two operations in one are both done: a greeting to someone named takes the place of one to no one (and
        // the letter then closes as to a person), and a deadline is the date something is due by.
        {"add a greeting to Mr Lowe and change the deadline to 28 October",
         "To whom it may concern,\n\nThe heater stopped on 2 October. If I do not hear from you by 25 October, I "
         "will go to court.\n\nYours faithfully,\nHelen Brooks",
         "Dear Mr Lowe,\n\nThe heater stopped on 2 October. If I do not hear from you by 28 October, I will go to "
         "court.\n\nYours sincerely,\nHelen Brooks", -1, ""},
        {"add a greeting to Mr Lowe", "Dear Ms Okafor, thank you for the quote.", "", 21,
         "The text already opens with a greeting; the text stays as it was."},
        {"change the deadline to 28 October", "We met on 2 October and on 9 October.", "", 21,
         "The text gives no date for \u201Cthe deadline\u201D; the text stays as it was."},
        // A sentence removed takes along the one that leans on it by a pronoun; a possessive counts as the word.
        {"remove the part about Amir",
         "Thanks for the contract. Is it ok if I bring my colleague Amir? He will run the day-to-day work. See you "
         "soon.",
         "Thanks for the contract. See you soon.", -1, ""},
        {"remove the part about the 15th of the month",
         "Approve new starters in the portal.\nThey are paid in the next run only if approved before the 15th of the "
         "month. If they start after the 15th, their first pay is in the following month's run.\nAsk Niamh if unsure.",
         "Approve new starters in the portal.\nAsk Niamh if unsure.", -1, ""},
        // A part that has a heading of its own is what stands under the heading, not every mention of it; an
        // ordinal that counted the paragraphs goes with them.
        {"turn the recommendations into a numbered list",
         "Introduction\n\nThis report sets out three recommendations. The board is asked to approve the "
         "recommendations on 4 March.\n\nRecommendations\n\nFirst, raise the hall fee from \u00A320 to \u00A325. "
         "Fourth, repaint the kitchen before the summer.\n\nConclusion\n\nThe recommendations keep the hall open.",
         "1. Raise the hall fee from \u00A320 to \u00A325.\n2. Repaint the kitchen before the summer.", -1, ""},
        // Risks with their owners: who acts on each, in its sentence or one after it in its paragraph.
        {"make a table of the risks and owners",
         "Status: amber.\n\nRisks: the lift supplier has not confirmed the installation date. Ewan is chasing them "
         "daily.\n\nThe old wiring may delay the reopening. Nadia is getting quotes.\n\nThe shelving arrived on 24 "
         "June.",
         "| Point | Owner |\n| --- | --- |\n| Risks: the lift supplier has not confirmed the installation date. | Ewan "
         "|\n| The old wiring may delay the reopening. | Nadia |", -1, ""},
        // Under a heading that names the part, the part is what the heading stands over, a paragraph a row: a
        // fault mentioned elsewhere is no risk of it.
        {"make a table of the risks and who owns them",
         "Status: amber, but the budget is not a problem.\n\nRisks\n\nThe supplier moved the lift installation to 22 "
         "July. Ewan is asking for a second team.\n\nThe old wiring needs replacing. Nadia is getting quotes.\n\n"
         "Spending\n\nWe have spent \u00A3300,000.",
         "| Point | Owner |\n| --- | --- |\n| The supplier moved the lift installation to 22 July. Ewan is asking for a "
         "second team. | Ewan |\n| The old wiring needs replacing. Nadia is getting quotes. | Nadia |", -1, ""},
        {"put the risks and owners in a table",
         "Risks\n- The lift is late. Ewan is asking for a second team.\n- The wiring is old. Nadia is getting "
         "quotes.\n\nSpending so far is \u00A3318,000, but the reopening is not in doubt.",
         "| Point | Owner |\n| --- | --- |\n| The lift is late. Ewan is asking for a second team. | Ewan |\n| The wiring "
         "is old. Nadia is getting quotes. | Nadia |", -1, ""},
        // A part named by its unit ("the budget line") is the sentences about it; a place or a length is no topic.
        {"remove the budget line",
         "Status\n\nThe portal is live.\n\nBudget: we have spent \u00A384,000 of \u00A3120,000.\n\nThanks,\nOlu",
         "Status\n\nThe portal is live.\n\nThanks,\nOlu", -1, ""},
        {"drop the parking bit", "The hall opens at 6. Parking is free after 7. Bring a plate.",
         "The hall opens at 6. Bring a plate.", -1, ""},
        {"remove the weather paragraph", "The hall opens at 6.", "", 21,
         "The text says nothing about \u201Cweather\u201D; the text stays as it was."},
        // A part is named in any form of its words ("the bug fix", "Fixed the bug"); the last line of a paragraph
        // leaves its blank line. "notes" is no form of "not".
        {"Remove the part about the bug fix",
         "Done this week:\n- The calendar is live in Harrow.\n- Fixed the bug where late bookings showed the wrong "
         "date.\n\nIn progress:\n- Card payments.",
         "Done this week:\n- The calendar is live in Harrow.\n\nIn progress:\n- Card payments.", -1, ""},
        {"remove the part about the notes", "We do not meet on Friday.", "", 21,
         "The text says nothing about \u201Cthe notes\u201D; the text stays as it was."},
        // A sentence named by its act is written whole, to the reader when the greeting names whom it is about, and
        // goes before the closing, on a line of its own after a labelled line.
        {"add a sentence thanking Elena for the usability sessions",
         "Hi everyone,\n\nThe login screens are done.\n\nBudget: we have spent \u00A384,000.\n\nThanks,\nOlu",
         "Hi everyone,\n\nThe login screens are done.\n\nBudget: we have spent \u00A384,000.\n\nThanks to Elena for "
         "the usability sessions.\n\nThanks,\nOlu", -1, ""},
        {"add a line thanking Mrs Okafor for her patience with Lily",
         "Dear Mrs Okafor,\n\nLily loved the class garden.\n\nWith best wishes,\nSam and Rob Whitfield",
         "Dear Mrs Okafor,\n\nLily loved the class garden. Thank you for your patience with Lily.\n\nWith best "
         "wishes,\nSam and Rob Whitfield", -1, ""},
        {"add a line asking everyone to bring their own mug", "The kitchen reopens on Monday.",
         "The kitchen reopens on Monday. Please bring your own mug.", -1, ""},
        // Asking whether is a question: to the one greeted, or about someone else.
        {"Add a sentence asking if Tariq wants to see a fado show one evening",
         "Hi Tariq,\n\nThe hotel is booked.\n\nCheers,\nIn\u00e9s",
         "Hi Tariq,\n\nThe hotel is booked. Would you like to see a fado show one evening?\n\nCheers,\nIn\u00e9s", -1, ""},
        {"add a sentence asking whether Sam can bring his ladder", "Hi all,\n\nThe fete is on Saturday.\n\nJo",
         "Hi all,\n\nThe fete is on Saturday. Could Sam bring his ladder?\n\nJo", -1, ""},
        // Plain English is the everyday register, not a shorter text that finds nothing to cut.
        {"Rewrite this in plain English for customers",
         "You may return any item within 30 days, provided it is unused. We reserve the right to refuse a return "
         "that does not meet these conditions.",
         "You may return any item within 30 days, as long as it is unused. We may refuse a return that doesn't meet "
         "these conditions.", -1, ""},
        {"add a note reminding Tom to lock the shed",
         "Dear all,\n\nThe kitchen reopens on Monday.\n\nMany thanks in advance and kind regards,\nDesmond",
         "Dear all,\n\nThe kitchen reopens on Monday. Tom, please remember to lock the shed.\n\nMany thanks in advance "
         "and kind regards,\nDesmond", -1, ""},
        {"add a sentence welcoming Sam to the team", "The kitchen reopens on Monday.", "", 21,
         "The local model cannot add new content to a text; it can make it shorter, change its tone or lay it out as "
         "a list or a table. The text stays as it was."},
        // Rules, tips or what people need to know are what such a text is made of: the whole of it, as a list.
        {"put it as a list of rules", "Items may be returned within 30 days. Sale items cannot be returned.",
         "- Items may be returned within 30 days.\n- Sale items cannot be returned.", -1, ""},
        // What is added goes above the writer's name as well as above a sign-off.
        {"add a sentence saying I'd go with Harlow",
         "Hi Dev,\n\nHarlow quoted £2,350. Let me know what you think.\n\nSin\u00e9ad",
         "Hi Dev,\n\nHarlow quoted £2,350. Let me know what you think. I'd go with Harlow.\n\nSin\u00e9ad", -1, ""},
        {"number the steps", "Fry the onions. Add the stock.", "1. Fry the onions.\n2. Add the stock.", -1, ""},
        // After a table or a list, the columns it names are no instruction of their own ("and start date").
        {"make a table of the quotes with price and start date",
         "Harlow Plumbing came in at £2,350 including tiling, start date 12 May. Keane & Sons quoted £1,980 but "
         "can't start until 2 June. Let me know which you prefer.",
         "| Item | Price | When |\n| --- | --- | --- |\n"
         "| Harlow Plumbing | £2,350 including tiling | start date 12 May |\n"
         "| Keane & Sons | £1,980 | can't start until 2 June |", -1, ""},
        // A part that is the whole text ("the rota") is the text laid out, its title and note around the table.
        {"turn the rota into a table",
         "Rota for the week:\nMonday - Priya opens, Tom closes.\nTuesday - Aisha opens, Priya closes.\n"
         "Swap shifts with Gemma.",
         "Rota for the week:\n\n| Day | Details |\n| --- | --- |\n| Monday | Priya opens, Tom closes. |\n"
         "| Tuesday | Aisha opens, Priya closes. |\n\nSwap shifts with Gemma.", -1, ""},
        // A name with a title and an initial is one name, in the instructions and in the text; the writer's own
        // detail is a sentence of theirs, before the sign-off.
        {"Replace Mrs. D. Oyelaran with Deborah Oyelaran and add my phone number 07700 900218 at the end",
         "Dear Sir or Madam,\n\nThe washer arrived broken. I want a refund.\n\nYours faithfully,\nMrs. D. Oyelaran",
         "Dear Sir or Madam,\n\nThe washer arrived broken. I want a refund. My phone number is 07700 900218.\n\nYours "
         "faithfully,\nDeborah Oyelaran", -1, ""},
        {"replace Tomas with Tom and Lena with Helena", notes, "", 21,
         "The text has no \u201CLena\u201D to replace; the text stays as it was."},
        // A letter to someone: greeted by name, signed off, its own greeting and sign-off kept where it has them.
        {"Write it as a short email to Declan telling him what he missed",
         "Committee meeting, 11 March\n\nKwabena to book the plumber by 25 March.\nTeresa to pay the insurance.",
         "Hello Declan,\n\nCommittee meeting, 11 March\n\nKwabena to book the plumber by 25 March.\nTeresa to pay the "
         "insurance.\n\nBest regards,", -1, ""},
        {"write it as an email to Priya",
         "Hi all,\n\nThe hall is booked for Friday.\n\nKind regards,\nMr. J. Whitfield\nYear 5 Teacher",
         "Hello Priya,\n\nThe hall is booked for Friday.\n\nKind regards,\nMr. J. Whitfield\nYear 5 Teacher", -1, ""},
        // Whom a text is for does not stop the count of sentences asked.
        {"write this for the neighbours in 2 sentences",
         "Hi all,\n\nThe hall is booked for Friday. Bring a plate of food. The band starts at 8.\n\nThanks,\nRuth",
         "Hi all,\n\nThe hall is booked for Friday. The band starts at 8.\n\nThanks,\nRuth", -1, ""},
        // Columns that read as tasks in a text that hands out none: the table of its own labelled lines.
        {"Turn it into a table with the headings status, issue, owner, date",
         "Status: the booking page is live.\nLate: the payments link is two weeks behind.\nRisks: reminder calls may "
         "fail at Horsham.",
         "| Item | Details |\n| --- | --- |\n| Status | the booking page is live. |\n| Late | the payments link is two "
         "weeks behind. |\n| Risks | reminder calls may fail at Horsham. |", -1, ""},
        // The action items are the lines that hand someone a task ("Action: Daniel to book"), not what else was
        // noted, nor a thing that "will pause"; asked without a layout, they are a list.
        {"a table of the action items with who and by when",
         "Warehouse move\n- Lease ends 30 November.\n- Action: Daniel to book the movers by Friday 17 October.\n"
         "- Action: Yuki to circulate the rota by 24 October.\n- Deliveries will pause on 10 November.\n"
         "- Action: Beatriz to email the customers by 27 October.",
         "| Task | Who | When |\n| --- | --- | --- |\n| Book the movers by Friday 17 October | Daniel | Friday 17 October |\n"
         "| Circulate the rota by 24 October | Yuki | 24 October |\n"
         "| Email the customers by 27 October | Beatriz | 27 October |", -1, ""},
        {"who is doing what?",
         "Lease ends 30 November.\nAction: Daniel to book the movers by Friday.\nAgreed to keep one desk open.\n"
         "Next step: Yuki will circulate the rota.",
         "- Daniel: book the movers by Friday\n- Yuki: circulate the rota", -1, ""},
        // Headings asked head the columns of the same kind; one the text gives nothing for stays empty, and the
        // names a point mentions are no one's task, so "Owner" is not filled from them.
        {"as a table with columns Task, Owner, Due, Status",
         "Priya will send the revised quote to Hallam Builders by Thursday. Someone needs to chase the skip hire "
         "company. Aisha will update the site plan before Friday.",
         "| Task | Owner | Due | Status |\n| --- | --- | --- | --- |\n"
         "| Send the revised quote to Hallam Builders by Thursday | Priya | Thursday | \u2013 |\n"
         "| Chase the skip hire company | Someone | \u2013 | \u2013 |\n"
         "| Update the site plan before Friday | Aisha | Friday | \u2013 |", -1, ""},
        {"Put it in a table with columns Task, Owner, Due",
         "Year 5 are going to Hollowmere Outdoor Centre on Wednesday 4 June. Children should not bring phones. "
         "Consent forms are due back by Friday 23 May.",
         "| Task | Owner | Due |\n| --- | --- | --- |\n"
         "| Year 5 are going to Hollowmere Outdoor Centre on Wednesday 4 June. | \u2013 | Wednesday 4 June |\n"
         "| Consent forms are due back by Friday 23 May. | \u2013 | Friday 23 May |", -1, ""},
        // A checklist of what to bring: the things to bring, one each; none of those to leave at home or that the
        // writer needs.
        {"make a checklist of what to bring",
         "Hi all,\n\nCamp is at Bracken Hill in June. Remember to pack a sleeping bag, a torch and warm clothes. You "
         "will also need sturdy boots for the hike. We also need two helpers. Please don't bring any electronics.\n\nDan",
         "- A sleeping bag\n- A torch\n- Warm clothes\n- Sturdy boots", -1, ""},
        {"a packing list please",
         "Year 5 are going to Hollowmere on Wednesday 4 June. Children should not bring phones.", "", 21,
         "The text names nothing to bring, pack or wear; the text stays as it was."},
        // Only the part asked for stays; a part the text lacks is said, and so are instructions that change nothing.
        {"keep only the part about dark mode", release, "Version 3.1 adds dark mode for the reader.", -1, ""},
        {"keep only the part about the weather", release, "", 21,
         "The text says nothing about \u201Cthe weather\u201D; the text stays as it was."},
        {"with headings New, Fixed, Removed", release, "", 21,
         "The local model could not carry out these instructions on this text; the text stays as it was."},
        // A figure named with words of the instruction's own ("the 3 hours limit") is the text's figure; a
        // label before the old figure stays before the new one.
        {"change the 3 hours limit to 4 hours and the extension 4410 to 4420",
         "Bookings are limited to 3 hours. Problems? Call Facilities on extension 4410.",
         "Bookings are limited to 4 hours. Problems? Call Facilities on extension 4420.", -1, ""},
        // Toned down is the message without the shrieks and the chat words, still in its own register.
        {"make it a bit less over the top but keep it friendly", excited,
         "Hi! So sorry for the late reply. We can bring the big tent and the barbecue. We'll get there Friday around 6!", -1, ""},
        {"a list of what we're bringing", excited, "- The big tent\n- The barbecue", -1, ""},
        // A letter to someone's manager greets no one by the other person's name.
        {"write this up as a short email to Becky's manager", notes,
         "Hello,\n\nTom will send the slides. Ask Tomas about it.\n\nBest regards,", -1, ""},
        // A request for a thing is asked as a question; kisses close a chat, so what is added goes above them.
        {"add a sentence asking for the payment by Friday", "Hi Sam,\n\nInvoice 0412 is still unpaid.\n\nCheers,\nLena",
         "Hi Sam,\n\nInvoice 0412 is still unpaid. Could I have the payment by Friday, please?\n\nCheers,\nLena", -1, ""},
        {"add that I'm moving house in June", "The puppies are fine.\n\nmiss you, call me soon xx\nJas",
         "The puppies are fine. I'm moving house in June.\n\nmiss you, call me soon xx\nJas", -1, ""},
        // A deadline named by its verb ("pay by"), and the text's own facts laid out, are no facts to look up.
        {"change the payment deadline to Monday 2 March", "Please pay through the app by Friday 27 February. The trip is on 12 March.",
         "Please pay through the app by Monday 2 March. The trip is on 12 March.", -1, ""},
        {"list the facts of what happened with dates",
         "I ordered a sofa on 3 October. Delivery was promised for 17 October. Nobody came.",
         "- 3 October: I ordered a sofa.\n- 17 October: Delivery was promised for 17 October. Nobody came.", -1, ""},
        // The subject a chatty opening left out is said, "came up with" a delay is no idea developed, and the
        // letter takes its formal greeting and closing.
        {"make it more formal",
         "Hi Dave,\n\nJust wanted to let you know the delivery got pushed to Thursday. Something came up with the "
         "driver.\n\nAna",
         "Dear Dave,\n\nI would like to let you know the delivery has been moved to Thursday. Something came up with "
         "the driver.\n\nKind regards,\nAna", -1, ""},
        // "he" is the child the note already speaks of, else the teacher it greets; the name signing the last line
        // stays last.
        {"add a line asking if he can bring his homework home",
         "Hi Mr Okafor, Jamie has a dentist appointment at 2pm so he'll leave at 1:30. Sorry for the short notice. Helen",
         "Hi Mr Okafor, Jamie has a dentist appointment at 2pm so he'll leave at 1:30. Sorry for the short notice. Could "
         "he bring his homework home? Helen", -1, ""},
        {"add a line asking if he can send home any work she misses",
         "Hi Mr Patel, Aisha is off school today with a temperature. Thanks, Layla",
         "Hi Mr Patel, Aisha is off school today with a temperature. Could you send home any work she misses? Thanks, "
         "Layla", -1, ""},
        // Formal is a letter's frame too: "Dear" for a named reader on a line of its own, a closing above the name,
        // none added twice; a note to no one by name is to "Sir or Madam", and says why it is written.
        {"make it more formal", "Hi Ellie, the dentist moved the appointment to Tuesday 3:45. Can you take him? Mark",
         "Dear Ellie,\n\nThe dentist moved the appointment to Tuesday 3:45. Could you take him?\n\nKind regards,\nMark", -1, ""},
        {"make it more formal, it's going to the letting agency",
         "Hi there, just to let you know the boiler at flat 2 has stopped working. Can you send someone this week? Thanks, Sam Okoro",
         "Dear Sir or Madam,\n\nI am writing to let you know that the boiler at flat 2 has stopped working. Could you send someone "
         "this week?\n\nYours faithfully,\nSam Okoro", -1, ""},
        {"make it more formal", "hello mr clarke, I can't come on Thursday. Could we talk next week? Thank you, Dawn (Ella's mum)",
         "Dear Mr Clarke,\n\nI cannot come on Thursday. Could we talk next week?\n\nKind regards,\nDawn (Ella's mum)", -1, ""},
        {"make it more formal", "Hi everyone, just to let you know the car park is closed on Friday. Thanks, Facilities",
         "Hello everyone,\n\nI am writing to let you know that the car park is closed on Friday.\n\nKind regards,\nFacilities",
         -1, ""},
        {"make it more formal", "Hi everyone,\n\nThe kitchen is closed on Monday.\n\nThanks,\nMark",
         "Hello everyone,\n\nThe kitchen is closed on Monday.\n\nThank you,\nMark", -1, ""},
        // What the person says it is "not" is replaced by what they say it is.
        {"say revenue is up 9% not 8%", "Revenue is up 8% on last quarter. Costs are flat.",
         "Revenue is up 9% on last quarter. Costs are flat.", -1, ""},
        // Capitals mended are not a warmer text.
        {"make it warmer", "Hi Kerry, sorry but i wont be able to cover your shift on sunday after all. maybe ask Josh? "
         "really sorry. Beth", "", 21, "The local model found nothing to make friendlier; the text stays as it was."},
        // Half an instruction is not done as if it were all.
        {"make it a bit warmer and add more about the venue", notes, "", 21,
         "The local model cannot add new content to a text; it can make it shorter, change its tone or lay it out as "
         "a list or a table. The text stays as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instructions);
        const auto drained = rewrite(c.text, RewriteType::openEnded, c.instructions);
        if (c.code < 0) {
            ASSERT_FALSE(drained.error);
            EXPECT_EQ(result(c.text, drained), c.expected);
            continue;
        }
        EXPECT_TRUE(drained.elements.empty());
        EXPECT_EQ(rephraserCode(drained.error), c.code);
        try {
            std::rethrow_exception(drained.error);
        } catch (const RephraserError& error) {
            EXPECT_EQ(error.localizedDescription(), c.reason);
        }
    }
}

// "In one sentence", "down to three sentences": that many of the text's sentences that matter, as one paragraph;
// a letter keeps its greeting above them and its sign-off and name below.
TEST(RewriteQuality, SentencesAskedAreAParagraphOfThatMany) {
    const std::string compared =
        "We looked at three laptops. The Aero 14 has 32 GB, weighs 1.4 kg and costs $1,899. The Vantage Pro has 16 GB, "
        "weighs 1.9 kg and costs $1,450. We recommend the Aero 14 for most people.";
    for (const auto& [text, instructions, count] : std::vector<std::tuple<std::string, std::string, std::size_t>>{
             {compared, "summarise in one sentence", 1},
             {longReport(), "cut this down to 3 sentences", 3},
             {kWordyMail, "Cut this down to two sentences and keep it polite", 2},
             {compared, "Write a two-sentence summary for the director", 2}}) {
        SCOPED_TRACE(instructions);
        std::string shortened = result(text, rewrite(text, RewriteType::openEnded, instructions));
        if (text == kWordyMail) {
            ASSERT_TRUE(shortened.starts_with("Hello team,\n\n")) << shortened;
            ASSERT_TRUE(shortened.ends_with("\n\nBest regards,\nMichael")) << shortened;
            shortened = shortened.substr(13, shortened.size() - 13 - 23);
        }
        EXPECT_EQ(shortened.find('\n'), std::string::npos) << shortened;
        EXPECT_FALSE(shortened.starts_with("- ")) << shortened;
        // Sentence ends: a mark followed by a space or the end ("1.4 kg" has none).
        std::size_t sentences = 0;
        for (std::size_t at = 0; at < shortened.size(); ++at) {
            const bool mark = shortened[at] == '.' || shortened[at] == '?' || shortened[at] == '!';
            sentences += mark && (at + 1 == shortened.size() || shortened[at + 1] == ' ') ? 1 : 0;
        }
        EXPECT_EQ(sentences, count)
            << shortened;
    }
}

// "Summarise this", "tl;dr": a short paragraph of what matters, markedly shorter than the text, without
// the letter's greeting and sign-off and without a sentence that points at one left out.
TEST(RewriteQuality, ASummaryAskedInOwnWordsIsAShortParagraph) {
    const std::string kitchen =
        "Hi both,\n\nJust a quick update on the bathroom. The tiler finished the walls on Monday, and the plumber is "
        "coming on Thursday to fit the shower and the basin.\n\nUnfortunately the supplier sent the wrong basin, a "
        "round one instead of the square one we chose, and the replacement won't arrive until 9 May. That pushes the "
        "finish date back by about a week, to 16 May instead of 9 May.\n\nThe good news is that we are still within "
        "budget. So far we've spent \u00A36,200 of the \u00A38,000, and the only big cost left is the flooring, which "
        "should be about \u00A3900.\n\nCould one of you be at the flat on Thursday morning to let the plumber in? "
        "I'm at work all day.\n\nThanks,\nKim";
    const auto spaces = [](const std::string& text) { return std::count(text.begin(), text.end(), ' '); };
    for (const std::string instructions : {"summarise this", "tl;dr please"}) {
        SCOPED_TRACE(instructions);
        const std::string summary = result(kitchen, rewrite(kitchen, RewriteType::openEnded, instructions));
        EXPECT_EQ(summary.find('\n'), std::string::npos) << summary;
        EXPECT_FALSE(summary.starts_with("- ") || summary.starts_with("Hi both")) << summary;
        EXPECT_EQ(summary.find("Kim"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("That pushes"), std::string::npos) << summary;
        EXPECT_NE(summary.find("let the plumber in?"), std::string::npos) << summary;
        EXPECT_LE(spaces(summary) * 5, spaces(kitchen) * 2) << summary;
    }
}

// What a letter is written for, the question it ends on, is among the sentences kept; an opener that
// runs on ("In addition to the above, ...") stays whole.
TEST(RewriteQuality, SentencesAskedOfALetterKeepItsQuestionAndWholeOpeners) {
    const std::string letter =
        "Hi Tom,\n\nThanks for the update on the kitchen. The fitters did a great job on the cupboards and the "
        "worktop looks lovely. In addition to the above, I would also like the tiles done in grey. Could you send "
        "me a new quote by Friday?\n\nBest,\nAna";
    for (const std::string instructions : {"cut this down to 2 sentences", "cut this down to 3 sentences"}) {
        const std::string shortened = result(letter, rewrite(letter, RewriteType::openEnded, instructions));
        EXPECT_TRUE(shortened.starts_with("Hi Tom,\n\n")) << shortened;
        EXPECT_TRUE(shortened.ends_with("Could you send me a new quote by Friday?\n\nBest,\nAna")) << shortened;
        EXPECT_EQ(shortened.find("To the above"), std::string::npos) << shortened;
    }
}

// Sentences kept to a count are cut as a concise rewrite cuts them; steps kept to a count start where the
// steps start and stay numbered.
TEST(RewriteQuality, SentencesAndStepsKeptToACountAreCutAndNumbered) {
    const std::string mail =
        "Hi all,\n\nI just wanted to let you know that the planning session will be on Wednesday the 12th in room "
        "4. Because we will be discussing budgets, I would really appreciate it if you could bring a summary of "
        "your team's spending. The room has a projector. Lunch will be provided.\n\nNatalie";
    const std::string shortened = result(mail, rewrite(mail, RewriteType::openEnded, "cut this down to 2 sentences"));
    EXPECT_EQ(shortened.find("I just wanted to let you know"), std::string::npos) << shortened;
    EXPECT_NE(shortened.find("Wednesday the 12th in room 4"), std::string::npos) << shortened;
    const std::string steps =
        "How to add a supplier\n\n1. Log in and go to Purchases > Suppliers.\n2. Click \"New supplier\".\n"
        "3. Enter the supplier's legal name exactly as it appears on their invoice.\n4. Enter the bank details from "
        "their signed supplier form. Never take bank details from an email alone.\n5. Click Save, then ask your "
        "line manager to approve the new supplier.\n";
    const std::vector<std::string> kept = linesOf(result(steps, rewrite(steps, RewriteType::openEnded, "Shorten it to 3 steps")));
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0], "1. Log in and go to Purchases > Suppliers.");
    EXPECT_TRUE(kept[1].starts_with("2. ")) << kept[1];
    EXPECT_TRUE(kept[2].starts_with("3. ")) << kept[2];
}

// "In five bullets" gives five, whether the points are key points or a list's items.
TEST(RewriteQuality, ACountOfPointsAskedIsTheCountGiven) {
    const std::string report = longReport();
    for (const auto& [instructions, count] : std::vector<std::pair<std::string, std::size_t>>{
             {"give me the key points for the board in five bullets", 5},
             {"give me three bullets", 3},
             {"the top 2 points as a list", 2}}) {
        const std::string listed = result(report, rewrite(report, RewriteType::openEnded, instructions));
        EXPECT_EQ(linesOf(listed).size(), count) << instructions << "\n" << listed;
    }
}

// "Under 40 words" gives at most that many, its weightiest sentences as prose; "shorter" is markedly shorter,
// "much shorter" more so; "at least 200 words" is no limit.
TEST(RewriteQuality, AWordLimitIsKeptAndShorterIsMarkedlyShorter) {
    const auto wordsOfResult = [](const std::string& text) {
        std::size_t words = 0;
        bool inWord = false;
        for (const char c : text) {
            const bool part = std::isalnum(static_cast<unsigned char>(c)) != 0 || (inWord && (c == '\'' || c == ':' || c == '-'));
            words += part && !inWord ? 1 : 0;
            inWord = part;
        }
        return words;
    };
    const std::string report = longReport();
    for (const auto& [text, instructions, most] : std::vector<std::tuple<std::string, std::string, std::size_t>>{
             {kWordyMail, "keep it under 40 words", 40},
             {kWordyMail, "in no more than thirty words please", 30},
             {report, "summarise it in under 60 words", 60},
             {kWordyNotice, "a 50-word version", 50},
             {kWordyMail, "make it shorter", wordsOfResult(kWordyMail) * 7 / 10},
             {kWordyNotice, "make it much shorter", wordsOfResult(kWordyNotice) / 2}}) {
        SCOPED_TRACE(instructions);
        const std::string shortened = result(text, rewrite(text, RewriteType::openEnded, instructions));
        EXPECT_LE(wordsOfResult(shortened), most) << shortened;
        EXPECT_GE(wordsOfResult(shortened), most / 3) << shortened;
        EXPECT_FALSE(shortened.starts_with("- ")) << shortened;
    }
    // A courtesy that holds the only date is a fact; a sign-off keeps the role under the name; "shorter" keeps
    // every request.
    const std::string hosting =
        "Hi Priya,\n\nThank you for agreeing to host the book club at your flat on Thursday 9 October at 7:30pm. I know "
        "it's a squeeze with twelve of us, but everyone was really pleased when you offered, and I think it will be a "
        "lovely evening with lots of good conversation. Could you let me know if you'd like people to bring anything? "
        "Also, would it be all right if Dan brings his partner, who has just moved here? I'll send round the address "
        "once you confirm.\n\nThanks again,\nMeera Shah\nBook club secretary";
    for (const char* instructions : {"keep it under 60 words", "make it shorter"}) {
        const std::string cut = result(hosting, rewrite(hosting, RewriteType::openEnded, instructions));
        EXPECT_NE(cut.find("Thursday 9 October at 7:30pm"), std::string::npos) << instructions << "\n" << cut;
        EXPECT_TRUE(cut.ends_with("\n\nThanks again,\nMeera Shah\nBook club secretary")) << instructions << "\n" << cut;
    }
    const std::string shorter = result(hosting, rewrite(hosting, RewriteType::openEnded, "make it shorter"));
    EXPECT_NE(shorter.find("bring anything?"), std::string::npos) << shorter;
    EXPECT_NE(shorter.find("Dan brings his partner"), std::string::npos) << shorter;
    // A letter keeps its frame and what it opens on; with room, what it asks for as well.
    const std::string kept = result(kWordyMail, rewrite(kWordyMail, RewriteType::openEnded, "keep it under 40 words"));
    EXPECT_TRUE(kept.starts_with("Hello team,\n\n")) << kept;
    EXPECT_TRUE(kept.ends_with("\n\nBest regards,\nMichael")) << kept;
    EXPECT_NE(kept.find("customer refunds"), std::string::npos) << kept;
    const std::string roomier = result(kWordyMail, rewrite(kWordyMail, RewriteType::openEnded, "keep it under 60 words"));
    EXPECT_NE(roomier.find("3 October"), std::string::npos) << roomier;
    // A note on one line greets and signs inside it: cut down, it still does, within the words asked.
    const std::string note = "Hi Sam, just a reminder that the quarterly review is on Tuesday 4 June at 10am in Room 3. Please "
                             "bring the updated sales figures and your slides. It should take about an hour. Thanks, Priya";
    for (const auto& [instructions, most] : {std::pair("keep it under 30 words", std::size_t{30}),
                                             std::pair("make it shorter", wordsOfResult(note) * 3 / 4)}) {
        const std::string cut = result(note, rewrite(note, RewriteType::openEnded, instructions));
        EXPECT_TRUE(cut.starts_with("Hi Sam,\n\n")) << instructions << "\n" << cut;
        EXPECT_TRUE(cut.ends_with(" Thanks, Priya")) << instructions << "\n" << cut;
        EXPECT_NE(cut.find("Tuesday 4 June at 10am in Room 3"), std::string::npos) << instructions << "\n" << cut;
        EXPECT_LE(wordsOfResult(cut), most) << instructions << "\n" << cut;
    }
}

// A plain text with nothing casual in it still changes register; a message's
// courtesies and the clauses that only explain go from a concise one; a calmer
// text keeps every demand, date and escalation but not the heat.
TEST(RewriteQuality, TonesChangeAPlainTextAndCalmTheHeatButKeepTheFacts) {
    expectRewrites({
        // Leaving a hotel is no review of it.
        {RewriteType::professional, "Thanks guys, please check out by 11:00 on Thursday and check out the new menu.",
         "Thank you, please check out by 11:00 on Thursday and review the new menu."},
        // A person who is OK to do something is able to; a plan that is OK is acceptable.
        {RewriteType::professional, "Are you still OK to fly out on Thursday? Hope that's ok.",
         "Are you still able to fly out on Thursday? I hope that is acceptable."},
        {RewriteType::professional,
         "To start a return, sign in to your account. Items bought in a sale cannot be returned. If an item arrives "
         "damaged, please tell us within 48 hours and make sure you keep the packaging.",
         "To begin a return, sign in to your account. Items purchased in a sale cannot be returned. If an item "
         "arrives damaged, please inform us within 48 hours and ensure you keep the packaging."},
        // "requested the depot to open" does not read.
        {RewriteType::professional,
         "Greenroute asked for the depot to open on Sundays. All three firms asked for more loading bays.",
         "Greenroute asked for the depot to open on Sundays. All three firms requested more loading bays."},
        // A formal complaint keeps its facts and its threat but not the outbursts and sneers.
        {RewriteType::professional,
         "I am absolutely fed up. Nobody has bothered to call me back, so I am complaining in the strongest possible "
         "terms. Frankly, this is the worst service I have ever had. I will take this to the ombudsman.",
         "I am very frustrated. Nobody has called me back, so I am complaining. This is very poor service. I will "
         "take this to the ombudsman."},
        {RewriteType::concise,
         "Hi Ana,\n\nSorry for the slow reply, it has been a really busy week here. The invoice for \u00a3420 is "
         "attached, which covers the two visits in May. Thank you so much for your patience, and please don't "
         "hesitate to get in touch if you have any questions at all.\n\nBest,\nTom",
         "Hi Ana,\n\nThe invoice for \u00a3420 is attached, which covers the two visits in May.\n\nBest,\nTom"},
    });
    const std::string heated =
        "I am writing AGAIN because nobody has bothered to answer my emails. This is completely unacceptable. I want "
        "a refund by Friday 31 January or I will report this to Trading Standards and leave reviews everywhere I can.";
    const auto calmed = rewrite(heated, RewriteType::openEnded, "make it calmer");
    ASSERT_FALSE(calmed.error);
    EXPECT_EQ(result(heated, calmed),
              "I am writing again because nobody has answered my emails. I am very disappointed by this. I would like "
              "a refund by Friday 31 January or I will report this to Trading Standards.");
    // Friendly at an even pitch, not a formal text.
    const std::string excited = "omg hiii!! yes yes yes we're totally in for Saturday lol, it's going to be absolutely bonkers!!";
    const auto even = rewrite(excited, RewriteType::openEnded, "make it a bit less over the top but keep it friendly");
    ASSERT_FALSE(even.error);
    EXPECT_EQ(result(excited, even), "Hi! Yes we're in for Saturday, it's going to be really busy!");
}

}  // namespace
}  // namespace penloom::platform::rephraser
