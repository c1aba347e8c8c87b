// Messages asked for in a quick note's words ("email to landlord, dishwasher
// broken since tuesday, please send someone this week"): whom, each thing
// told and the request are read from the bare clauses and said in full.
#include <gtest/gtest.h>

#include "platform/draftbench/local/NoteClauses.h"
#include "tests/platform/draftbench/local/DraftCases.h"

namespace penloom::platform::draftbench::local::notestyle {
namespace {

using cases::DraftCase;

TEST(NoteStyleMessagesTest, ANoteClauseIsSaidAsASentenceAndOtherClausesAreLeft) {
    const struct {
        const char* clause;
        const char* sentence;  // empty: no note of the kind
    } kCases[] = {
        // A thing and its state: how long it has held decides the tense; a plural thing takes "are".
        {"dishwasher broken since tuesday", "The dishwasher has been broken since tuesday."},
        {"broadband down for 5 days", "The broadband has been down for 5 days."},
        {"flight cancelled", "The flight was cancelled."},
        {"keys lost", "The keys were lost."},
        {"heating not working since monday", "The heating hasn't been working since monday."},
        {"front door lock is sticking", "The front door lock is sticking."},
        {"laptop won't turn on", "The laptop won't turn on."},
        {"corrected sheet attached", "The corrected sheet is attached."},
        // The writer's own act or state, the subject left out.
        {"landed safely", "I landed safely."},
        {"got the job", "I got the job."},
        {"running 10 mins late", "I'm running 10 mins late."},
        {"stuck in traffic", "I'm stuck in traffic."},
        {"on my way", "I'm on my way."},
        // What is wanted, and a reference alone.
        {"want refund", "I'd like a refund."},
        {"want partial refund", "I'd like a partial refund."},
        {"order 203-5561", "My order number is 203-5561."},
        {"ref no 88123", "The reference is 88123."},
        {"yes I'd love to come", "Yes, I'd love to come."},
        {"yes to friday", "Yes, friday works for me."},
        {"yes to lunch on tuesday", "I'm happy to say yes to lunch on tuesday."},
        {"no to the job offer", "I'm afraid I have to say no to the job offer."},
        // Requests, plain statements and words that only look like notes stay as they are.
        {"bring a snack", ""},
        {"start without me", ""},
        {"meeting moved to 3pm", ""},
        {"mum is ill", ""},
        {"work is busy", ""},
        {"no problem at all", ""},
        {"order more paper", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(noteSentence(c.clause), c.sentence) << c.clause;
}

const DraftCase kCases[] = {
    // Whom is greeted by their role, the fault and the request each said once, the day not doubled.
    {"email to landlord, dishwasher broken since tuesday, please send someone this week",
     {"Dear [Landlord's Name],", "The dishwasher has been broken since Tuesday.", "Please send someone this week."}, {},
     {"Sir or Madam", "on Tuesday", "[What"}, false},
    {"email to amazon, package marked delivered but never arrived, order 203-5561, want refund",
     {"The package was marked delivered but never arrived.", "My order number is 203-5561.", "I'd like a refund."}, {},
     {"[Request]"}, false},
    {"text to Sam running 10 mins late, start without me",
     {"Hi Sam,", "I'm running 10 minutes late.", "Please start without me."}, {}, {"[What"}, false},
    // The instruction is not news to the reader.
    {"msg to mum, landed safely, will call tonight", {"Hi Mum,", "I landed safely.", "I'll call tonight."}, {},
     {"message to mum", "msg"}, false},
    {"reply to Chris yes I'd love to come to the bbq sunday, I'll bring burgers",
     {"Yes, I'd love to come to the bbq Sunday.", "I'll bring burgers."}, {}, {"Could you come"}, false},
    {"reply to Jo saying yes to Friday", {"Yes, Friday works for me."}, {}, {"Yes, to"}, false},
    // A visit being confirmed is not asked for again.
    {"email to plumber to confirm he's coming thursday at 10am to fix the leak under the sink",
     {"Dear [Plumber's Name],", "Thursday at 10am"}, {}, {"arrange for someone"}, false},
};

TEST(NoteStyleMessagesTest, ATerseMessagePromptKeepsWhomEachFactAndTheRequest) { cases::expectDrafts(kCases, {}, false); }

}  // namespace
}  // namespace penloom::platform::draftbench::local::notestyle
