// The casual register read from a word's place in its clause: a word of the
// class changes where it plays that part and stays where it is something else.
#include "platform/rephraser/local/CasualRegister.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {
namespace {

// One Segmenter is built and shared by every case. Each text goes through inFormalRegister as
// UTF-16, and the result, back in UTF-8, must equal the expected string. The input is streamed so
// a failing case names itself.
void expectFormal(const std::vector<std::pair<std::string, std::string>>& cases) {
    Segmenter segmenter;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(basalis::toUtf8(inFormalRegister(basalis::toUtf16(text), segmenter)), expected) << text;
    }
}

// As a vocative, "mate" or "guys" is dropped together with its comma, and "Hi guys" becomes "Hi
// everyone". The same word used as a noun, object or complement stays.
TEST(CasualRegister, AVocativeGoesButTheSameWordAsANounStays) {
    expectFormal({
        {"Kind regards mate, Jess", "Kind regards, Jess"},
        {"Thanks, guys!", "Thanks!"},
        {"Mate, the van is broken.", "The van is broken."},
        {"Hi guys, the server is down.", "Hi everyone, the server is down."},
        {"I had lunch with the guys.", "I had lunch with the guys."},
        {"He is a good mate.", "He is a good mate."},
    });
}

// "like" before an amount becomes "about" and takes a following "maybe" with it. As a filler it
// goes, along with its comma. After "would" or "looks", and as a comparison before a noun phrase,
// it stays.
TEST(CasualRegister, LikeIsAboutBeforeAnAmountAndGoesAsAFillerButStaysAsAVerb) {
    expectFormal({
        {"It took like an hour.", "It took about an hour."},
        {"Like maybe 1200 instead of 1500?", "About 1200 instead of 1500?"},
        {"Which is like great news.", "Which is great news."},
        {"Like, we should ask first.", "We should ask first."},
        {"I would like 20 copies.", "I would like 20 copies."},
        {"It looks like 30 people came.", "It looks like 30 people came."},
        {"It is like a maze in there.", "It is like a maze in there."},
    });
}

// "way" before a comparative becomes "far", "crazy" before an adjective becomes "very", and
// "whopping" and "massive" are dropped. "way" as a noun and "dead" as a plain adjective stay.
TEST(CasualRegister, SlangIntensifiersArePlainOnlyWhereTheyIntensify) {
    expectFormal({
        {"That is way more than we thought.", "That is far more than we thought."},
        {"We raised a whopping £1,240 on Saturday.", "We raised £1,240 on Saturday."},
        {"A massive thank you to everyone who came.", "Thank you to everyone who came."},
        {"It has been crazy busy.", "It has been very busy."},
        {"The way better teams work is different.", "The way better teams work is different."},
        {"The dead battery was replaced.", "The dead battery was replaced."},
    });
}

// The formal verb replaces the phrasal one whether its object sits between the parts ("put the
// meeting off") or after them ("sorted out the invoice"). "fill in" with nothing after it stays.
TEST(CasualRegister, PhrasalVerbsTakeTheFormalVerbWithTheirObjectInsideOrAfter) {
    expectFormal({
        {"Can you bump it up a bit?", "Can you increase it a bit?"},
        {"We sorted out the invoice.", "We resolved the invoice."},
        {"Please put the meeting off.", "Please postpone the meeting."},
        {"Could you fill in the form by Friday?", "Could you complete the form by Friday?"},
        // "put" is past as often as present; "check out" with nothing after is no verb and object.
        {"We put it off last week.", "We put it off last week."},
        {"Look over there.", "Look over there."},
        {"The report takes an hour to fill in every Friday.", "The report takes an hour to fill in every Friday."},
        // "kick off" before a time names the match's start.
        {"Semi is away at Redhill, kick off 10.30.", "Semi is away at Redhill, kick off 10.30."},
    });
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
