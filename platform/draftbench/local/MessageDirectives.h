// What a message prompt tells the writer to put in, after it has said what to
// write: "..., say thanks for the update and ask when the draft will be
// ready", "... . Ask them to refund the extra £84.30." Each such instruction
// is a sentence of the message said to its reader ("Thanks for the update.",
// "Could you let me know when the draft will be ready?"), never words of the
// prompt pasted in.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::draftbench::local {

struct MessageDirectives {
    std::string rest;                    // the prompt without them
    std::vector<std::string> sentences;  // one for each, in the prompt's order
};

// The prompt's first instruction ("remind my flatmates that ...", "email Leo
// to say ...") says what to write and stays in `rest`; only instructions that
// start a later clause or sentence are taken. An instruction this reading
// cannot say safely ("ask for Maria at the desk") stays in `rest` too.
// With `onlyQuestions` (a reply, whose own reading answers "say yes but ...")
// only what is to be asked is taken.
MessageDirectives messageDirectivesOf(const std::string& prompt, bool onlyQuestions = false);

// An answer a reply prompt gives ("yes, but I'm a beginner. Suggest we meet
// at 9", "Acknowledge it, say the fix goes out Thursday, and apologise"),
// said by the writer to the reader: instructions become the sentences they ask
// for, plain words are said as written, and a note to the writer alone
// ("Nothing else to add.") is left out.
std::string answerSpoken(const std::string& answer);

// Where the first instruction after the text's opening words starts ("I'm
// away that weekend|, and suggest we meet next month"); npos when none.
std::size_t laterInstructionAt(const std::string& text);

// The draft with the sentences said at the end of its opening paragraph; one
// whose words the draft says already is left out, and a paragraph that only
// held a place for the answer gives way to them.
std::string withDirectivesSaid(const std::string& draft, const std::vector<std::string>& sentences);

}  // namespace penloom::platform::draftbench::local
