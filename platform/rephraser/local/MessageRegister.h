// How a message is written, chatty, everyday or formal, so that a reply
// answers in the same register: a friend's "hey, you in for Friday? 🍕"
// does not get "Dear Jonas, Thank you for your message. Kind regards".
#pragma once

#include <string>

namespace penloom::platform::rephraser::local {

enum class MessageRegister { casual, everyday, formal };

// A formal opening or closing ("Dear ...", "Yours sincerely") makes a message
// formal; chat openings, shorthand, emoji or a lower-case start make it casual.
MessageRegister registerOf(const std::string& text);

// `reply` with its contractions spelt out (formal) or made where a word
// follows them (casual: "I am" before a word, never in "Yes, I am.");
// an everyday reply stays as it is.
std::string inRegister(const std::string& reply, MessageRegister style);

}  // namespace penloom::platform::rephraser::local
