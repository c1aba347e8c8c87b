// What the local model writes for the kinds of text people ask for: each
// draft names the prompt's subject and details, fits its kind (a reschedule
// asks for a new time, a team is thanked for its work, an explanation is about
// its subject and not its audience), and keeps its grammar, in every
// regenerated version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local {
namespace {

struct Case {
    const char* prompt;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Wording of a template that does not fit any of the table's prompts.
const std::vector<std::string> kNeverFits = {
    "[Topic]", "{", "}", "It concerns what is planned", "Nothing needs to be settled", "  ", " .", " ,", "..",
    "deserves a closer look", "many of us think about"};

const Case kCases[] = {
    // Explanations: the subject, not the audience, is what the text is about.
    {"Write a paragraph explaining why sleep matters for students",
     {"Sleep", "sleep", "for students"},
     {"Students is", "students is", "students rewards", "Students deserves", "\n"}},
    {"Write a paragraph about why exercise matters for older adults",
     {"Exercise", "for older adults"},
     {"Why exercise", "adults is", "\n"}},
    {"Write a paragraph explaining why recycling matters", {"Recycling matters", "recycl"}, {"[", "\n"}},
    {"Write a paragraph explaining why vegetables are important for kids", {"vegetables are important for kids"},
     {"important for kids more than", "vegetables is", "vegetables does"}},
    {"Write a paragraph about the importance of drinking water", {"drinking water", "dehydration"},
     {"importance of drinking water a little", "["}},
    {"Explain how to start composting at home", {"start composting at home"}, {"How is", "["}},
    {"Write a paragraph on how to prepare for a job interview", {"prepare for a job interview"}, {"How is", "\n"}},
    {"Write a blog post about learning to cook at home", {"Learning to cook at home", "places to start"},
     {"Learning is", "Learning deserves"}},
    {"Write a LinkedIn post about finishing my first marathon", {"I finished my first marathon"},
     {"Finishing my first marathon is", "Dear"}},
    // Thanks: a team for its work, family and friends for a favour.
    {"Write a thank-you email to my team for shipping the release on time",
     {"Hi all,", "shipping the release on time"},
     {"for me", "lucky to know you", "return the favor", "took the trouble", "someone like you"}},
    {"Write a thank-you note to my grandmother for the birthday sweater",
     {"[Grandmother's Name]", "thank you for the birthday sweater"}, {}},
    {"Write a thank-you note to Ana for helping me move", {"Ana,", "thank you for helping me move"}, {}},
    {"Write a thank-you note to my colleagues for the farewell gift", {"the farewell gift"}, {"teamwork", "hard job"}},
    {"Write an email thanking our customers for ten years of support", {"ten years of support"},
     {"team", "proud to work with you", "for me"}},
    // Moving a meeting asks for, or proposes, the new time.
    {"Write a short note to Sam about moving our Tuesday meeting",
     {"Sam,", "our Tuesday meeting", "[New Date and Time]", "?"},
     {"I'd value your view", "What is planned"}},
    {"Write an email to reschedule my dentist appointment to next week",
     {"my dentist appointment", "next week"}, {"[New Date and Time]"}},
    // Follow-ups, introductions, declines, applications.
    {"Write a follow-up email to Priya about the proposal I sent last week",
     {"Priya,", "the proposal I sent last week", "follow"}, {"[Recipient"}},
    {"Write a follow-up email after my interview with Acme on Monday",
     {"my interview with Acme", "Monday", "next steps"}, {"on Monday on Monday"}},
    {"Write an email introducing Maya to Tom, who both work in design",
     {"Tom,", "introduce you to Maya", "You both work in design"}, {"[Name]"}},
    {"Write an email to Dana introducing myself as the new project manager",
     {"Dana,", "I'm the new project manager"}, {}},
    {"Write an email declining the invitation to speak at the conference in Lisbon",
     {"the invitation to speak at the conference in Lisbon"}, {"Count me in", "at Lisbon", "You're invited"}},
    {"Write a message to decline a job offer from Globex", {"the job offer from Globex", "decided"}, {"\nGlobex"}},
    {"Write a cover letter for a junior data analyst position at Northwind",
     {"apply for the junior data analyst position at Northwind", "Yours sincerely,"}, {"Dear [Recipient"}},
    // Requests say what is asked of whom.
    {"Write an email to my manager asking for a day off next Friday",
     {"[Manager's Name]", "a day off next Friday"}, {"[Request]"}},
    {"Write a short note to my neighbour asking them to water my plants while I'm away",
     {"[Neighbour's Name]", "water my plants while I'm away"}, {"[Request]", "work is on track"}},
    {"Write a message to my boss asking to work from home on Thursday",
     {"[Boss's Name]", "permission to work from home on Thursday"}, {"[Request]"}},
    {"Write an email asking my landlord to fix the broken heater",
     {"[Landlord's Name]", "fix the broken heater"}, {"[Request]", "work is on track"}},
    {"Write an apology email to a customer for the late delivery of their order",
     {"[Customer's Name]", "the late delivery of your order"}, {"come between us"}},
    // Announcements and invitations keep their places and times as written.
    {"Write a post announcing that our bakery is opening a second shop in Lisbon",
     {"our bakery is opening a second shop in Lisbon"}, {"at Lisbon", "It's happening"}},
    {"Write an announcement to the team that the office will be closed on Monday",
     {"the office will be closed on Monday"}, {"[News]", "excited", "delighted"}},
    {"Write an invitation to my neighbours for a barbecue on Saturday at 5 pm in our garden",
     {"a barbecue", "on Saturday at 5 pm in our garden"}, {"for barbecue", "to barbecue"}},
    {"Write an invitation to our wedding on June 14 in Porto", {"our wedding", "on June 14 in Porto"},
     {"at Porto", "get-together", "bring a friend"}},
    {"Write a note to the parents about the school trip on Friday", {"the school trip on Friday", "Hi all,"},
     {"on Friday on Friday"}},
    {"Write an email to the team about the new expense policy", {"the new expense policy"}, {}},
    // Other kinds of text.
    {"Give me five ideas for a team-building day", {"1. **", "5. **"}, {"6. **", "Set a clear goal"}},
    {"Write a product description for a handmade ceramic coffee mug",
     {"**Handmade Ceramic Coffee Mug**", "handmade ceramic coffee mug", "Material: ceramic"}, {"Dear", "[Your Name]"}},
    {"Write the opening of a story about a lighthouse keeper who finds a message in a bottle",
     {"The lighthouse keeper", "finds a message in a bottle"}, {"Dear", "[Recipient"}},
    {"Write a short story opening set in a rainy city", {"in a rainy city"}, {"Dear"}},
    {"Write a story about a dragon who is afraid of the dark", {"the dragon, who is afraid of the dark"},
     {"Then the dragon is afraid"}},
    {"Write a speech for my brother's wedding", {"my brother's wedding", "raise your glasses"}, {"setbacks", "Dear"}},
    {"Write a short bio for a freelance photographer", {"is a freelance photographer"}, {"Dear"}},
};

TEST(DraftQualityTest, EachKindOfPromptGetsADraftThatFitsIt) {
    for (const Case& c : kCases) {
        Chat chat("", false);
        // The first draft and two regenerations, each with its own phrasing.
        for (const char* turn : {c.prompt, "", ""}) {
            const std::string body = chat.send(turn[0] ? firstTurn(turn) : std::string(turn)).body;
            // Present in any case, as a phrase may start a sentence; absent as written.
            for (const std::string& part : c.present) EXPECT_TRUE(contains(lowerAscii(body), lowerAscii(part))) << c.prompt << "\nmissing: " << part << "\n" << body;
            for (const std::string& part : c.absent) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
            for (const std::string& part : kNeverFits) EXPECT_FALSE(contains(body, part)) << c.prompt << "\nhas: " << part << "\n" << body;
        }
    }
}

TEST(DraftQualityTest, ShorterDraftsKeepWhatThePromptAskedFor) {
    for (const char* prompt : {"Write a short note to Sam about moving our Tuesday meeting",
                               "Write an email to reschedule my dentist appointment to next week",
                               "Write a thank-you email to my team for shipping the release on time",
                               "Write a paragraph explaining why sleep matters for students"}) {
        Chat chat("", false);
        const std::string full = chat.send(firstTurn(prompt)).body;
        const std::string brief = chat.send("Make it shorter").body;
        EXPECT_LT(brief.size(), full.size()) << prompt;
        for (const char* kept : {"Tuesday meeting", "next week", "on time", "Sleep"}) {
            if (contains(full, kept)) {
                EXPECT_TRUE(contains(brief, kept)) << prompt << "\n" << brief;
            }
        }
        const std::string longer = chat.send("Make it longer").body;
        EXPECT_GT(longer.size(), brief.size()) << prompt;
    }
}

TEST(DraftQualityTest, AShortNoteMovingAMeetingReadsAsWritten) {
    Chat chat("", false);
    EXPECT_EQ(chat.send(firstTurn("Write a short note to Sam about moving our Tuesday meeting")).body,
              "Dear Sam,\n\n"
              "I'm afraid I need to reschedule our Tuesday meeting. Could you let me know a new time that suits you? "
              "[New Date and Time] would work well on my side.\n\n"
              "If that doesn't suit you, just tell me a time that does and I'll fit around it.\n\n"
              "Apologies for any inconvenience, and thank you for understanding.\n\n"
              "Best wishes,\n[Your Name]");
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
