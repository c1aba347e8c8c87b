// What a prompt asks for: the kind of text (genre), the facts it names
// (recipient, event, day and time, place, reason, topic, ...) and, for a
// follow-up or a prompt over given text, the change it asks for. English
// keywords and word patterns, read from the prompt's first words only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

enum class Genre {
    thankYou,
    invitation,
    apology,
    request,
    announcement,
    reply,
    review,
    list,
    table,
    poem,
    reschedule,    // moving a meeting or appointment to another time
    followUp,      // following up on something sent or done before
    introduction,  // introducing two people, or oneself
    decline,       // turning down an invitation or offer
    coverLetter,
    description,   // of a product, for a listing or shop
    story,
    speech,  // a speech or toast for an occasion
    bio,
    reminder,
    complaint,
    condolence,
    occasion,       // congratulations, birthday wishes, a welcome or a farewell
    outOfOffice,    // an automatic reply while away
    recommendation, // a letter recommending a person
    instructions,   // numbered steps
    socialPost,     // a post for a shop, club or group about its news
    letter,  // a message or e-mail of no more particular kind
    prose,   // paragraphs about a topic: why it matters, how to do it, or about it
};

struct Facts {
    std::optional<std::string> recipientName;
    std::optional<std::string> relation;  // "landlord", "team"
    std::optional<std::string> event;     // "my son's birthday party"
    std::optional<std::string> day;       // "on Saturday", "tomorrow", "on June 29"
    std::optional<std::string> time;      // "at 7 pm"
    std::optional<std::string> place;     // "Linden Park"
    std::optional<std::string> reason;    // what a thank-you, apology or request is for
    std::optional<std::string> topic;     // what the text is about
    std::optional<std::string> subject;   // what a review is of
    std::optional<std::string> sender;
    std::optional<int> count;             // "three ideas"
    std::optional<std::string> audience;  // who a topic is explained for: "students"
    std::optional<std::string> claim;     // what the prompt says of the topic: "matters", "is important"
    std::optional<std::string> task;      // what a how-to explains: "start composting at home"
    std::optional<std::string> action;    // what the recipient is asked to do: "fix the broken heater"
    std::optional<std::string> newWhen;   // where a meeting moves to: "to next week"
    std::optional<std::string> introduced;  // who is introduced: "Maya", "myself"
    std::optional<std::string> role;        // "the new project manager"
    // What the prompt says to tell, as written: "the Friday standup is moved
    // to Thursday at 9:30" of "a message to my team that the Friday standup ...".
    std::optional<std::string> said;
    // A question to put to the recipient after it: "when a plumber can come".
    std::optional<std::string> question;
    // Items the prompt lists after a colon or in "comparing A, B and C".
    std::vector<std::string> items;
    // What the items are compared by: "price, weight and battery life".
    std::vector<std::string> criteria;

    // Takes every fact `other` has.
    void merge(const Facts& other);
};

enum class Change {
    none,
    regenerate,
    shorter,
    longer,
    formal,
    friendly,
    list,
    table,
    prose,
    proofread,
    summary,
    keyPoints,
    addDetail,  // with the detail's text
    continuation,
    translate,
};

struct Instruction {
    Change change = Change::none;
    std::string detail;
};

struct PromptReading {
    std::optional<Genre> genre;  // none when the prompt names no kind of text
    Facts facts;
    Instruction instruction;
    bool asksForWriting = false;  // "write", "draft", "compose", ... or a genre
    bool asksForImage = false;
    bool asksForCurrentInformation = false;
    bool mostlyNonLatin = false;
};

PromptReading readPrompt(std::string_view prompt);

// The change a template of a hand-off names ("friendly", "keypoint", ...).
Change changeOfTemplate(std::string_view templateID);

}  // namespace penloom::platform::draftbench::local
