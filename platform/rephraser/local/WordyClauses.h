// What a concise rewrite reads from a sentence's structure rather than from a
// phrase table: clauses that only comment on what the reader knows ("as I'm
// sure most of you are already aware"), hope or assume ("which we very much
// hope it will", "assuming that everything goes according to plan"); a vague
// time that a specific one follows; examples that trail off ("and any other
// items you may have"); relative clauses that say less with fewer words ("the
// boxes that have been provided, which you can find near the desk"); and the
// frames around a message ("I wanted to touch base about the move, which is
// on 22 June" says "The move is on 22 June"; "I ask all of you to make sure
// you have packed" asks "Please pack").
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` (one sentence, already through the phrase rules) with the cuts
// above. A clause that names someone or gives a figure never goes. Linear in
// the sentence's length, but for a bounded number of passes.
std::u16string withoutWordyClauses(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
