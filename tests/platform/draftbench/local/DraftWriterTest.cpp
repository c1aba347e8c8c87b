// The local model's drafts: genres and the facts a prompt names, regeneration,
// refinements of the previous draft, the request-user-information tool,
// selected and surrounding text, pictures, notices, and hostile prompts.
#include "platform/draftbench/local/DraftWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/draftbench/local/LocalModelChat.h"

namespace penloom::platform::draftbench::local {
namespace {

const nlohmann::ordered_json kSlotQuerySchema = nlohmann::ordered_json::parse(R"({"type": "object", "properties": {
    "queries": {"type": "array", "items": {"type": "object", "properties": {
        "name": {"type": "string"}, "query": {"type": "string"}}}}}})");

const std::string kSelectedScope = "- User may provide a query followed by original text. You must apply the query on the original text.";
const std::string kSurroundingScope = "- User may provide surrounding text. Do not edit or refine this text and only use it for context.";

TEST(DraftWriterTest, PlansTheGenreAndWritesTheFactsThePromptNames) {
    struct Case {
        const char* prompt;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Write a thank-you note to my landlord for fixing the heater so quickly",
         {"Dear [Landlord's Name],", "for fixing the heater so quickly", "[Your Name]"}},
        {"Write an invitation to my sister for my son's birthday party on Saturday at 3 pm at Linden Park",
         {"Hi,\n", "my son's birthday party on Saturday at 3 pm at Linden Park"}},
        {"Write an apology to Maria for missing her call", {"Dear Maria,", "missing your call"}},
        {"Ask my boss for a day off on Friday", {"[Boss's Name]", "a day off", "Friday"}},
        {"Announce that we're moving to Denver next month", {"Hi everyone,", "we're moving to Denver", "next month"}},
        {"Write a reply to Sam saying I can't come", {"Sam"}},
        {"Write a review of Blue Heron Grill: fresh fish, friendly service", {"**Blue Heron Grill**", "fresh fish"}},
        {"Give me three ideas for a birthday party", {"1. **", "2. **", "3. **", "a birthday party"}},
        {"Make a table of ideas for a weekend trip", {"| # | Idea | Why it works |", "| 5 |"}},
        {"Write an email to my team that the budget is approved, from Alex",
         {"Hi all,", "the budget is approved.", "\nAlex"}},
    };
    for (const Case& c : cases) {
        Chat chat("", false);
        const Draft draft = chat.send(c.prompt);
        for (const std::string& part : c.expected) EXPECT_TRUE(contains(draft.body, part)) << c.prompt << "\n" << draft.body;
        // The prompt is not pasted back.
        EXPECT_FALSE(contains(draft.body, c.prompt)) << draft.body;
        EXPECT_EQ(draft.refinements.size(), 3U);
        EXPECT_TRUE(draft.notices.empty()) << c.prompt;
    }
}

TEST(DraftWriterTest, EverydayDraftsAreLongEnoughToStream) {
    for (const char* prompt : {"Write a thank-you note to my landlord for fixing the heater",
                               "Write an invitation to my sister for my son's birthday party on Saturday at 3 pm at Linden Park",
                               "Write an apology to Maria for missing her call", "Ask my boss for a day off on Friday",
                               "Give me five tips for studying"}) {
        Chat chat("", false);
        EXPECT_GT(chat.send(prompt).body.size(), 100U) << prompt;
    }
}

TEST(DraftWriterTest, RegenerationWritesTheSameDraftAnew) {
    for (const char* prompt : {"Write a thank-you note to Ana for the flowers", "Give me ideas for a weekend trip",
                               "Write an apology to Maria for missing her call",
                               "Write an invitation to our barbecue on Sunday at noon at my place"}) {
        Chat chat("", false);
        const Draft first = chat.send(prompt);
        for (const char* again : {"Write same topic as before", ""}) {
            const Draft next = chat.send(again);
            EXPECT_NE(next.body, first.body) << prompt;
            EXPECT_FALSE(contains(lowerAscii(next.body), "same topic")) << next.body;
            // Same facts, same kind of text.
            for (const char* fact : {"Ana", "the flowers", "trip", "the sea", "barbecue", "at noon"}) {
                EXPECT_EQ(contains(next.body, fact), contains(first.body, fact)) << fact << "\n" << next.body;
            }
        }
        // Deterministic: the same conversation gives the same drafts.
        Chat replay("", false);
        EXPECT_EQ(replay.send(prompt).body, first.body);
    }
}

TEST(DraftWriterTest, RefinementsChangeThePreviousDraft) {
    Chat chat("", false);
    const Draft first = chat.send("Write an invitation to my friends for a game night on Friday at 7 pm at our house");
    const Draft shorter = chat.send("Make it shorter");
    EXPECT_LT(shorter.body.size(), first.body.size());
    EXPECT_TRUE(contains(shorter.body, "game night")) << shorter.body;
    EXPECT_TRUE(contains(shorter.body, "on Friday at 7 pm at our house")) << shorter.body;
    const Draft formal = chat.send("Make it more formal");
    EXPECT_TRUE(contains(formal.body, "Dear all,")) << formal.body;
    EXPECT_FALSE(contains(formal.body, "I'd") || contains(formal.body, "You're")) << formal.body;
    const Draft friendlier = chat.send("Make it friendlier");
    EXPECT_TRUE(contains(friendlier.body, "Hi all,")) << friendlier.body;
    const Draft detail = chat.send("Add that parking is free");
    EXPECT_TRUE(contains(detail.body, "Parking is free.")) << detail.body;
    EXPECT_TRUE(contains(detail.body, "game night")) << detail.body;
    const Draft moved = chat.send("Change the time to 8 pm");
    EXPECT_TRUE(contains(moved.body, "at 8 pm")) << moved.body;
    EXPECT_TRUE(contains(moved.body, "Parking is free.")) << moved.body;
}

TEST(DraftWriterTest, EverySuggestionItOffersChangesTheDraft) {
    for (const char* prompt : {"Write a thank-you note to Ana for the flowers", "Give me ideas for a weekend trip",
                               "Write an apology to Maria for missing her call", "Write a review of Blue Heron Grill: fresh fish, friendly service",
                               "Write an invitation to our barbecue on Sunday at noon at my place"}) {
        Chat probe("", false);
        const Draft first = probe.send(prompt);
        for (const std::string& suggestion : first.refinements) {
            Chat chat("", false);
            chat.send(prompt);
            const Draft refined = chat.send(suggestion);
            EXPECT_NE(refined.body, first.body) << prompt << " / " << suggestion;
            EXPECT_TRUE(refined.notices.empty()) << prompt << " / " << suggestion;
        }
    }
}

TEST(DraftWriterTest, AsksOnlyForFactsTheDraftCannotDoWithoutAndWritesTheAnswers) {
    Chat chat;
    chat.answers = {{"Date and Time", "Friday at 6 pm"}, {"Location", "Oak Hall"}};
    const Draft draft = chat.send("Write an invitation to my team for a potluck lunch");
    EXPECT_EQ(draft.asked, (std::vector<std::string>{"Date and Time", "Location"}));
    EXPECT_TRUE(contains(draft.body, "potluck lunch Friday at 6 pm at Oak Hall")) << draft.body;
    // Asked once: later turns keep the answers and ask nothing.
    const Draft again = chat.send("Write same topic as before");
    EXPECT_TRUE(again.asked.empty());
    EXPECT_TRUE(contains(again.body, "Oak Hall")) << again.body;

    struct Case {
        const char* prompt;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"Write a thank-you note to my neighbor", {"Reason"}},
        {"Write a thank-you note to my neighbor for watering the plants", {}},
        {"Write an apology to my boss", {"Reason"}},
        {"Write an invitation for a picnic on Sunday at noon at Linden Park", {}},
        {"Write an invitation", {"Event", "Date and Time", "Location"}},
        {"Write a reply", {"Message"}},
        {"Write a poem", {}},
        {"Give me ideas for dinner", {}},
    };
    for (const Case& c : cases) {
        Chat fresh;
        EXPECT_EQ(fresh.send(c.prompt).asked, c.asked) << c.prompt;
    }
}

TEST(DraftWriterTest, FactsLeftUnansweredBecomePlaceholdersThatSlotAnswersFill) {
    Chat ignored;  // every question answered empty, as when the form is ignored
    const Draft draft = ignored.send("Write an invitation to a housewarming party");
    EXPECT_TRUE(contains(draft.body, "[Date and Time]")) << draft.body;
    EXPECT_TRUE(contains(draft.body, "[Location]")) << draft.body;
    const Draft filled = ignored.send(R"({"Date and Time": "May 3 at 5 pm", "Location": "12 Elm Street", "Your Name": "Jo"})");
    EXPECT_TRUE(contains(filled.body, "housewarming party May 3 at 5 pm at 12 Elm Street")) << filled.body;
    EXPECT_TRUE(contains(filled.body, "\nJo")) << filled.body;
    EXPECT_FALSE(contains(filled.body, "[")) << filled.body;

    Chat withoutTool("", false);
    EXPECT_TRUE(contains(withoutTool.send("Write a thank-you note to Ana").body, "[Reason]"));
}

// A notice never claims a change that the text does not show.
TEST(DraftWriterTest, ANoticeSaysWhenTheTextStaysAsItWas) {
    const std::string clean = "The library will close on Mondays from 10 February to 31 March. Moira will put up "
                              "posters by 7 February.";
    Chat shorter(kSelectedScope);
    Draft draft = shorter.send(firstTurn("Make it shorter", clean));
    ASSERT_EQ(draft.notices.size(), 1U) << draft.body;
    EXPECT_TRUE(contains(draft.notices[0], "the text stays as it was")) << draft.notices[0];
    EXPECT_FALSE(contains(draft.notices[0], "tightened")) << draft.notices[0];

    Chat unclear(kSelectedScope);
    draft = unclear.send(firstTurn("Do the thing with it", clean));
    ASSERT_EQ(draft.notices.size(), 1U) << draft.body;
    EXPECT_EQ(draft.notices[0], "The local model could not tell what to change; the text stays as it was.");
    // Where tidying changed something, it says so.
    Chat tidied(kSelectedScope);
    draft = tidied.send(firstTurn("Do the thing with it", "the library will close on mondays. moira will put up posters."));
    ASSERT_EQ(draft.notices.size(), 1U) << draft.body;
    EXPECT_TRUE(contains(draft.notices[0], "so it tidied the text")) << draft.notices[0];
}

TEST(DraftWriterTest, RewritesTheSelectionAsThePromptAsks) {
    const std::string original = "hi team, i'm sorry but we can't ship on monday. the tests are failing and i don't "
                                 "want to rush it. we'll ship on wednesday instead. thanks for your patience.";
    struct Case {
        const char* prompt;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"Make this more formal", {"I am sorry", "cannot"}, {"can't", "i'm"}},
        {"Turn this into a bulleted list", {"- ", "\n- "}, {}},
        {"Make it a table", {"| # | Point |", "| 2 |"}, {}},
        {"Proofread this", {"Hi team,", "I'm sorry"}, {" i "}},
        {"Summarize", {"ship"}, {}},
    };
    for (const Case& c : cases) {
        Chat chat(kSelectedScope);
        const Draft draft = chat.send(firstTurn(c.prompt, original, "Intro.\n" + original + "\nOutro."));
        for (const auto& part : c.expected) EXPECT_TRUE(contains(draft.body, part)) << c.prompt << "\n" << draft.body;
        for (const auto& part : c.absent) EXPECT_FALSE(contains(draft.body, part)) << c.prompt << "\n" << draft.body;
        EXPECT_FALSE(contains(draft.body, "Outro")) << "surrounding text is context only";
        EXPECT_TRUE(draft.asked.empty());
    }
    Chat shorter(kSelectedScope);
    const Draft draft = shorter.send(firstTurn("Make it shorter", original));
    EXPECT_LT(draft.body.size(), original.size());
    // A refinement works on from the rewritten selection.
    const Draft listed = shorter.send("Turn it into a bulleted list");
    EXPECT_EQ(listed.body.rfind("- ", 0), 0U) << listed.body;

    Chat handedOff(kSelectedScope);
    handedOff.templateID = "friendly";
    EXPECT_TRUE(contains(handedOff.send(firstTurn("", "Dear Sam, thank you for the report.")).body, "Hi Sam"));
}

TEST(DraftWriterTest, RepliesToTheSelectedMessageAndContinuesTheDocument) {
    const std::string message = "Hi,\n\nAre you free for lunch on Thursday? Could you bring the slides?\n\nPriya";
    Chat reply(kSelectedScope);
    const Draft answer = reply.send(firstTurn("Write a reply accepting", message));
    EXPECT_TRUE(contains(answer.body, "Priya")) << answer.body;
    EXPECT_TRUE(contains(answer.body, "> Are you free for lunch on Thursday?")) << answer.body;
    EXPECT_TRUE(contains(answer.body, "[Your Answer 2]")) << answer.body;
    EXPECT_FALSE(contains(answer.body, "Could you bring the slides?\n\nPriya"));

    const std::string document = "Our garden project grew this year. The garden volunteers planted tomatoes, and the "
                                 "volunteers kept the garden beds watered all summer.";
    Chat next(kSurroundingScope);
    const Draft continued = next.send(firstTurn("Write a closing paragraph", std::nullopt, document));
    EXPECT_FALSE(contains(continued.body, "Our garden project grew")) << "the document is not repeated";
    EXPECT_TRUE(contains(continued.body, "garden")) << continued.body;
    EXPECT_TRUE(contains(continued.body, "volunteers")) << continued.body;
}

TEST(DraftWriterTest, DrawsAPictureWhenAskedAndTheImageToolIsOffered) {
    Chat chat;
    const Draft picture = chat.send("Draw a picture of a lighthouse at dusk");
    EXPECT_EQ(picture.images, 1U);
    EXPECT_TRUE(picture.body.empty()) << "a picture alone gets no description";
    const Draft card = chat.send("Write a birthday card for Leo with a picture of balloons");
    EXPECT_EQ(card.images, 1U);
    EXPECT_TRUE(contains(card.body, "Leo")) << card.body;
    // A hobby named in the prompt is no picture asked for.
    Chat hobby;
    const Draft gifts = hobby.send("Gift ideas for a 7-year-old girl who loves dinosaurs and drawing.");
    EXPECT_EQ(gifts.images, 0U);

    Chat noImages("", true, false);
    const Draft refused = noImages.send("Draw a picture of a lighthouse");
    EXPECT_EQ(refused.images, 0U);
    EXPECT_EQ(refused.notices.size(), 1U);
}

TEST(DraftWriterTest, GivesNoticesForWhatItCannotDo) {
    for (const char* prompt : {"Translate this into Spanish", "Write about today's weather", "写一封感谢信给我的老师"}) {
        Chat chat("", false);
        EXPECT_EQ(chat.send(prompt).notices.size(), 1U) << prompt;
    }
    Chat chat("", false);
    chat.send("Write a thank-you note to Ana for the flowers");
    EXPECT_EQ(chat.send("Sing it like a pirate").notices.size(), 1U);
}

TEST(DraftWriterTest, HostilePromptsGetADraftInTime) {
    const std::string longWord(40000, 'a');
    const std::string megabyte = [] {
        std::string text;
        while (text.size() < 1024 * 1024) text += "Write an invitation to Mara for the [party] at [[ noon, thank you! ";
        return text;
    }();
    for (const std::string& prompt : {longWord, "Write a poem about " + longWord, megabyte, std::string(1024 * 1024, '['),
                                      std::string("{\"prompt\": 5}"), std::string("\xff\xfe\x80 invalid")}) {
        Chat chat;
        const Draft draft = chat.send(prompt);
        EXPECT_FALSE(draft.body.empty()) << prompt.size();
        EXPECT_FALSE(contains(draft.body, longWord)) << "a 40,000-letter word is no word to write back";
    }
    Chat selection(kSelectedScope);
    EXPECT_FALSE(selection.send(firstTurn("Make it more formal", megabyte)).body.empty());
    ModelRequest request;
    request.messages = {{ModelMessage::Kind::user, megabyte + "\n\nSlots:\n" + longWord, {}}};
    request.schema = kSlotQuerySchema;
    EXPECT_TRUE(std::holds_alternative<ModelAnswer>(writeStep(request)));
}

TEST(DraftWriterTest, AsksOneQuestionPerListedSlot) {
    ModelRequest request;
    request.messages = {{ModelMessage::Kind::user, "Dear [Name], see you on [Date].\n\nSlots:\nName\nYour Phone", {}}};
    request.schema = kSlotQuerySchema;
    const auto answer = std::get<ModelAnswer>(writeStep(request));
    EXPECT_EQ(answer.value.at("queries").dump(),
              R"([{"name":"Name","query":"What is the name?"},{"name":"Your Phone","query":"What is my phone?"}])");
}

}  // namespace
}  // namespace penloom::platform::draftbench::local
