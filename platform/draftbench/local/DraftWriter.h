// The local model's writing: a deterministic answer to one step of a turn.
// It reads the user turn (a bare prompt, or the first-turn JSON with the
// prompt, the selected and the surrounding text), reshapes the given text or
// the previous draft for follow-up prompts, writes short English texts
// (letters, poems, paragraphs) for new ones, asks an offered tool for a
// recipient's name when the prompt names none, and fills any schema: the
// answer's "body" and "refinements", slot queries for bracketed names, and
// any other text or list field. Pure: safe on any thread.
#pragma once

#include "platform/draftbench/GenerativeEngine.h"

namespace penloom::platform::draftbench::local {

ModelStep writeStep(const ModelRequest& request);

}  // namespace penloom::platform::draftbench::local
