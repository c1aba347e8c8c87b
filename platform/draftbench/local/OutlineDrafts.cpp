// Outlines and tables from the prompt's own words.
#include "platform/draftbench/local/OutlineDrafts.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/ExplanationDrafts.h"
#include "platform/draftbench/local/HowToSteps.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/StepWording.h"
#include "platform/draftbench/local/TaskOutline.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "watering my plants" reads as "Water my plants" in a step.
std::string imperative(const std::string& task) {
    static constexpr std::pair<std::string_view, std::string_view> kVerbs[] = {
        {"watering", "water"}, {"feeding", "feed"},   {"cleaning", "clean"},   {"walking", "walk"},
        {"using", "use"},      {"making", "make"},    {"closing", "close"},    {"changing", "change"},
        {"setting", "set"},    {"resetting", "reset"}, {"opening", "open"},    {"signing", "sign"},
        {"booking", "book"},   {"planting", "plant"}, {"baking", "bake"},      {"cooking", "cook"},
        {"requesting", "request"}, {"preparing", "prepare"}, {"installing", "install"}, {"looking", "look"},
        {"backing", "back"},   {"jump-starting", "jump-start"}, {"unblocking", "unblock"}, {"repotting", "repot"},
        {"descaling", "descale"}, {"replacing", "replace"}, {"fixing", "fix"}, {"building", "build"}};
    const std::size_t space = task.find(' ');
    const std::string first = lowerAscii(task.substr(0, space));
    for (const auto& [gerund, verb] : kVerbs) {
        if (first == gerund) return std::string(verb) + (space == std::string::npos ? "" : task.substr(space));
    }
    return task;
}

// A heading from the prompt's task: "How to change a flat tyre"; a routine
// it names ("the evening closing routine") heads as it is.
std::string taskHeading(const std::string& task) {
    std::string verb = imperative(task);
    const std::string first = lowerAscii(task.substr(0, task.find(' ')));
    // "locking up the hall": any gerund the spelling rules read.
    if (verb == task && first.ends_with("ing") && baseVerb(first) != first) verb = baseVerb(first) + task.substr(first.size());
    if (isOneOf(first, {"the", "a", "an", "my", "our", "your", "this"})) return capitalised(addressed(task));
    if (verb != task || !first.ends_with("ing")) return "How to " + addressed(verb);
    return capitalised(addressed(task));
}

// What the steps achieve, in the prompt's words: "reset a home Wi-Fi router"
// of "step-by-step instructions for resetting a home Wi-Fi router".
std::string taskIn(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    std::size_t from = std::string::npos;
    for (std::string_view marker : {" on how to ", "how to ", "how-to for ", "how-to on ", "how do i ", "how do you ", "how can i ", "how should i ", "steps to ", "instructions to ", "guide to ",
                                    "instructions on ", "instructions for ", "steps for ", "guide for ", "step by step: "}) {
        if (const std::size_t at = lower.find(marker); at != std::string::npos) {
            from = at + marker.size();
            break;
        }
    }
    if (from == std::string::npos) return {};
    std::string task = prompt.substr(from);
    // "for the new volunteer on opening the hall": the task follows "on".
    // "the fire drill of an office on the second floor" is a place, not a task after "on".
    if (const std::size_t on = lowerAscii(task).find(" on "); on != std::string::npos && lowerAscii(task).starts_with("the ") &&
                                                              lowerAscii(task.substr(on + 4, task.find(' ', on + 4) - on - 4)).ends_with("ing")) {
        task.erase(0, on + 4);
    }
    std::string lowerTask = lowerAscii(task);
    for (std::string_view end : {":", " - ", "?", ",", " step by step", " step-by-step", " in simple steps", " in easy steps", " in a few steps",
                                 " in steps", " for someone", " for my ", " for new ",
                                 " for the new ", " for guests", " for beginners", " please", " (", ". ", "? "}) {
        if (const std::size_t at = lowerTask.find(end); at != std::string::npos && at > 0) {
            // "sign in at the food bank, pick a shift and log their hours": the actions after the comma are the task's own.
            if (end == "," && isActionSeries(std::string_view(task).substr(0, std::min(task.size(), lowerTask.find_first_of(".?:(", at)))))
                continue;
            task.erase(at);
            lowerTask.erase(at);
        }
    }
    // "7.30" keeps its point; the sentence's own full stop goes.
    task = trimmed(task);
    while (task.ends_with('.')) task.pop_back();
    // "steps for new volunteers to sign in at the food bank": who they are for, then the task;
    // "instructions for guests": only whom.
    if (from >= 4 && lower.compare(from - 4, 4, "for ") == 0) {
        const std::vector<Word> words = wordsOf(task, 12);
        const std::size_t to = lowerAscii(task).find(" to ");
        if (!words.empty() && !words[0].lower.ends_with("ing") && to != std::string::npos && wordsOf(task.substr(0, to), 6).size() <= 4)
            return trimmed(task.substr(to + 4));
        // "guide for volunteers setting up the hall": the doing after those who do it.
        if (words.size() >= 3 && isPlural(words[0].lower) && words[1].lower.ends_with("ing") && baseVerb(words[1].lower) != words[1].lower)
            return trimmed(task.substr(static_cast<std::size_t>(words[1].text.data() - task.data())));
        if (!words.empty() && (isPlural(words[0].lower) || isOneOf(words[0].lower, {"new", "someone", "anyone", "visitors"}))) return {};
    }
    // "for the dog sitter", "for a dogsitter": who the steps are for, not a task.
    if (lowerTask.starts_with("the ") || lowerTask.starts_with("my ") || lowerTask.starts_with("our ") || lowerTask.starts_with("a ") ||
        lowerTask.starts_with("an ")) {
        const std::vector<Word> words = wordsOf(task, 6);
        if (words.size() < 2 || !words[1].lower.ends_with("ing")) {
            if (lowerTask.find("routine") == std::string::npos && lowerTask.find("procedure") == std::string::npos) return {};
        }
    }
    // "safely defrosting a turkey": the manner goes after the doing, so that the task reads from its verb.
    if (const std::vector<Word> words = wordsOf(task, 3);
        words.size() >= 3 && words[0].lower.ends_with("ly") && words[0].lower.size() > 4 && words[1].lower.ends_with("ing") &&
        words[0].text.data() == task.data()) {
        task = trimmed(task.substr(words[0].text.size())) + " " + std::string(words[0].lower);
    }
    return task;
}

// Steps the prompt lists after its colon: "unlock the side door, switch on the heating".
// "instructions for my house sitter on feeding the fish and the dog, the dog
// (Bruno) eats twice a day at 7 and 6, fish once a day, a pinch only": each
// fact after the task as a step in the task's own verb ("Feed the dog, Bruno,
// twice a day at 7 and 6."; "Feed the fish once a day: a pinch only.").
std::vector<std::string> taskFactSteps(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    const std::size_t on = lower.find(" on ");
    const std::size_t comma = prompt.find(", ");
    if (lower.find("instructions for ") == std::string::npos || on == std::string::npos || comma == std::string::npos || on > comma)
        return {};
    const std::string task = lower.substr(on + 4, comma - on - 4);
    const std::string doing = task.substr(0, task.find(' '));
    if (!doing.ends_with("ing") || doing.size() < 5 || task.find(' ') == std::string::npos) return {};
    const std::string verb = capitalised(doing.substr(0, doing.size() - 3));
    const std::vector<Word> objects = wordsOf(task.substr(doing.size()), 12);
    std::vector<std::string> steps;
    for (std::string clause : piecesOf(prompt.substr(comma + 2), ", ")) {
        while (!clause.empty() && (clause.back() == '.' || clause.back() == ';')) clause.pop_back();
        // "(Bruno)": the name said between commas.
        if (const std::size_t open = clause.find(" ("), close = clause.find(')'); open != std::string::npos && close > open)
            clause = clause.substr(0, open) + ", " + clause.substr(open + 2, close - open - 2) + "," + clause.substr(close + 1);
        const std::string lowerClause = lowerAscii(clause);
        // "a pinch only" qualifies the step before it.
        if (!steps.empty() && (lowerClause.starts_with("a ") || lowerClause.starts_with("only ") || lowerClause.starts_with("just ") ||
                               lowerClause.starts_with("no more than "))) {
            steps.back().pop_back();
            steps.back() += ": " + clause + ".";
            continue;
        }
        const std::vector<Word> words = wordsOf(clause, 20);
        if (words.empty()) continue;
        const bool aboutObject = std::any_of(objects.begin(), objects.end(), [&](const Word& object) {
            return object.lower == words[0].lower || (words.size() > 1 && words[0].lower == "the" && object.lower == words[1].lower);
        });
        std::string step = clause;
        // "the dog, Bruno, eats twice a day": "Feed the dog, Bruno, twice a day".
        for (std::string_view does : {" eats ", " needs ", " gets ", " has ", " drinks "}) {
            if (const std::size_t at = lowerClause.find(does); aboutObject && at != std::string::npos) {
                step = verb + " " + lowerAscii(clause.substr(0, 1)) + clause.substr(1, at - 1) + " " + clause.substr(at + does.size());
                break;
            }
        }
        if (step == clause && aboutObject) step = verb + " " + (words[0].lower == "the" ? "" : "the ") + clause;
        steps.push_back(asSentence(step));
    }
    return steps.size() >= 2 ? steps : std::vector<std::string>{};
}

// "the drug", "half a pouch each time": a noun phrase that opens on a
// determiner and holds no verb is no step by itself, after a step that opens
// on its verb ("the fern every two days, the cactus once a week" are steps).
bool isStepContinuation(const std::string& piece, const std::string& before) {
    const auto determined = [](const std::string& text) {
        const std::vector<Word> words = wordsOf(text, 1);
        return !words.empty() && isOneOf(words[0].lower, {"the", "a", "an", "half", "some", "his", "her", "their", "its", "extra"});
    };
    if (!determined(piece) || determined(before)) return false;
    // "the pots by the door twice a week": a when of its own makes it a step of its own.
    const std::vector<Word> words = wordsOf(piece, 16);
    return std::none_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"is", "are", "was", "were", "will", "should", "must", "can", "needs", "need", "has", "have",
                                    "goes", "go", "comes", "gets", "stays", "every", "daily", "weekly", "once", "twice"});
    });
}

// The steps the prompt gives, and what it says after them that is no step ("max 2 hours").
struct GivenSteps {
    std::vector<std::string> steps;
    std::vector<std::string> notes;
};

// "- hoover the stairs", "2. mop": a line of a list without its mark.
std::string withoutBullet(std::string line) {
    std::size_t mark = 0;
    while (mark < line.size() && std::isdigit(static_cast<unsigned char>(line[mark])) != 0) ++mark;
    if (mark > 0 && mark < line.size() && (line[mark] == '.' || line[mark] == ')')) ++mark;
    else if (mark == 0 && !line.empty() && (line[0] == '-' || line[0] == '*')) mark = 1;
    else mark = 0;
    return mark == 0 ? line : trimmed(std::string_view(line).substr(mark));
}

// Where the steps the prompt gives begin: after its colon, after a dash ("how to reset the router - unplug it, wait
// 30 seconds"), or after the sentence that asks for them ("... how to sign in visitors. check their voucher, write ...",
// "how to book a room? you go to the intranet, ...") when what follows reads as steps; npos where it gives none.
std::size_t givenStepsAt(const std::string& prompt) {
    const std::size_t colon = prompt.find(": ");
    const std::size_t dash = prompt.find(" - ");
    if (colon != std::string::npos && colon < dash) return colon + 2;
    std::size_t from = dash == std::string::npos ? std::string::npos : dash + 3;
    if (from == std::string::npos) {
        const std::vector<std::string> sentences = sentencesOf(prompt);
        if (sentences.size() < 2) return std::string::npos;
        // "How do you make pancakes? write the steps, recipe for 4 people": how to write them, not the steps.
        if (const std::vector<Word> next = wordsOf(sentences[1], 2);
            next.empty() || isOneOf(next[0].lower, {"write", "please", "make", "keep", "number", "numbered", "list", "include", "recipe",
                                                    "steps", "it's", "its", "it", "for", "thanks", "thank", "ta", "thx", "should"}))
            return std::string::npos;
        // The first sentence runs from the prompt's first word; the next starts at the first word after it.
        from = prompt.find_first_not_of(" \t\n", prompt.find_first_not_of(" \t\n") + sentences[0].size());
    }
    // "how to bleed a radiator. my heating is noisy, the top is cold" tells the trouble, not the steps.
    const std::string task = prompt.substr(0, from);
    // "Cash up. Lock the door. Set the alarm.": each sentence may hold steps.
    std::vector<std::string> pieces;
    for (const std::string& sentence : sentencesOf(std::string_view(prompt).substr(from))) {
        for (std::string& piece : piecesOf(sentence, ",")) pieces.push_back(withoutBullet(std::move(piece)));
    }
    const auto steps = std::count_if(pieces.begin(), pieces.end(), [&](std::string piece) {
        for (std::string_view lead : {"and ", "then ", "you "}) {
            if (lowerAscii(piece).starts_with(lead)) piece.erase(0, lead.size());
        }
        return readsAsStep(piece, task);
    });
    if (pieces.size() < 2 || steps * 2 < static_cast<std::ptrdiff_t>(pieces.size())) return colon == std::string::npos ? colon : colon + 2;
    return from;
}

// "paper jams - call Dave on ext 214": what to do when it happens, "For paper jams, call Dave on ext 214".
std::string caseStep(const std::string& sentence) {
    const std::size_t dash = sentence.find(" - ");
    if (dash == std::string::npos || !opensOnVerb(std::string_view(sentence).substr(dash + 3))) return sentence;
    return "For " + lowerAscii(sentence.substr(0, 1)) + sentence.substr(1, dash - 1) + ", " + sentence.substr(dash + 3);
}

// Where "then" or "and" joins two actions of some length in one piece ("wait for the green light then reconnect
// the till", "put it in the big bin outside and put a new bag in"); npos where it joins no two.
std::size_t bothActions(const std::string& piece) {
    const std::string lower = lowerAscii(piece);
    for (std::string_view joint : {" then ", " and then ", " and "}) {
        const std::size_t at = lower.find(joint);
        if (at == std::string::npos) continue;
        const std::string_view first = std::string_view(piece).substr(0, at);
        const std::string_view second = std::string_view(piece).substr(at + joint.size());
        // "lock the front door with the big key and put it in the key safe": "it" is the key, so it stays one step.
        const std::vector<Word> secondWords = wordsOf(second, 3);
        const std::vector<Word> firstWords = wordsOf(first, 3);
        const bool refersBack = secondWords.size() > 1 && isOneOf(secondWords[1].lower, {"it", "them", "this", "that"}) &&
                                std::none_of(firstWords.begin(), firstWords.end(),
                                             [&](const Word& word) { return word.lower == secondWords[1].lower; });
        if (opensOnVerb(first) && opensOnVerb(second) && firstWords.size() >= 3 && secondWords.size() >= 3 &&
            !refersBack) {
            return at;
        }
    }
    return std::string::npos;
}

GivenSteps listedSteps(const std::string& prompt) {
    const std::size_t from = givenStepsAt(prompt);
    if (from == std::string::npos) return {taskFactSteps(prompt), {}};
    GivenSteps given;
    std::vector<std::string>& steps = given.steps;
    const std::string task = prompt.substr(0, from);
    // "She hides under the bed at first, don't worry. Vet is Parkside Vets, 01632 960415.": a later sentence that
    // opens on no step is a note whole, its commas and all; only sentences of steps are cut at their commas.
    std::string stepText;
    std::vector<std::string> laterNotes;
    const std::vector<std::string> givenSentences = sentencesOf(std::string_view(prompt).substr(from));
    for (std::size_t k = 0; k < givenSentences.size(); ++k) {
        const std::string opening = caseStep(trimmed(piecesOf(givenSentences[k], ",").front()));
        if (k > 0 && !readsAsStep(opening, task) && !opening.starts_with("For ")) {
            std::string note = trimmed(givenSentences[k]);
            while (!note.empty() && note.back() == '.') note.pop_back();
            // "..., don't worry": the reassurance is about what the sentence says.
            if (const std::size_t worry = lowerAscii(note).rfind(", don't worry"); worry != std::string::npos && worry + 13 == note.size())
                note.insert(worry + 2, "so ");
            laterNotes.push_back(asSentence(note));
        } else {
            stepText += (stepText.empty() ? "" : " ") + givenSentences[k];
        }
    }
    for (std::string piece : piecesOf(stepText, ",")) {
        std::string joint = ", ";
        // "you go to the intranet", "and press eco": the step is the verb on.
        for (std::string_view lead : {"and ", "then ", "you "}) {
            if (lowerAscii(piece).starts_with(lead)) {
                piece = trimmed(piece.substr(lead.size()));
                if (lead == "and ") joint = " and ";
            }
        }
        // "... submit to your manager. Write it as numbered steps": how to write them is no step.
        piece = withoutInstructions(piece);
        while (!piece.empty() && (piece.back() == '.' || piece.back() == ';')) piece.pop_back();
        // "press the green button. paper jams - call Dave": the sentences after the first are steps or notes of their own.
        std::vector<std::string> sentences = sentencesOf(piece);
        if (sentences.empty()) continue;
        for (std::string& sentence : sentences) sentence = withoutBullet(std::move(sentence));
        piece = sentences.front();
        while (!piece.empty() && piece.back() == '.') piece.pop_back();
        // "Step by step: how to book a room, using the app, ...": the task heads the steps already.
        const std::string lowerPiece = lowerAscii(piece);
        if (piece.empty() || (steps.empty() && (lowerPiece.starts_with("how to ") || lowerPiece.starts_with("how do i "))) ||
            lowerPiece.starts_with("keep it ") || lowerPiece.starts_with("make it "))
            continue;
        // "enter the patient number, the drug, the dose given": a piece with neither verb nor subject of its own
        // goes on the step before it, as more of what that step does.
        if (!steps.empty() && isStepContinuation(piece, steps.back())) {
            std::string& before = steps.back();
            if (before.ends_with('.')) before.pop_back();
            before += joint + piece + ".";
        } else if (const std::size_t then = bothActions(piece); then != std::string::npos) {
            // "wait for the green light then reconnect the till": two steps, one after the other.
            steps.push_back(asSentence(piece.substr(0, then)));
            steps.push_back(asSentence(trimmed(piece.substr(piece.find(' ', then + 1)))));
        } else {
            steps.push_back(asSentence(stepWorded(piece, task)));
        }
        for (std::size_t k = 1; k < sentences.size(); ++k) {
            std::string sentence = caseStep(sentences[k]);
            while (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
            if (sentence.empty()) continue;
            (readsAsStep(sentence, task) || sentence.starts_with("For ") ? steps : given.notes).push_back(asSentence(stepWorded(sentence, task)));
        }
    }
    std::ranges::move(laterNotes, std::back_inserter(given.notes));
    return given;
}

// The ingredients a recipe's prompt gives: "..., I use 3 ripe bananas, 250 g
// flour and 2 eggs", "...: 1 kg tomatoes, 1 onion, 500 ml stock", "she used
// farmer's cheese and fried onions". Empty for a prompt that is no recipe.
struct Ingredients {
    std::vector<std::string> named;
    bool all = false;  // every ingredient, not just those the person remembers
};

Ingredients ingredientsIn(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    const std::vector<Word> words = wordsOf(lower, 40);
    const bool cooking = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"making", "make", "cook", "cooking", "bake", "baking", "recipe", "prepare", "preparing"});
    });
    if (!cooking) return {};
    for (std::string_view lead : {", i use ", ", i used ", ", she used ", ", he used ", ", we use ", ", we used ", " using ",
                                  ", with "}) {
        if (const std::size_t at = lower.find(lead); at != std::string::npos) {
            std::vector<std::string> named = listPieces(prompt.substr(at + lead.size()));
            // Amounts for each: the whole list, not what stood out.
            const bool all = std::all_of(named.begin(), named.end(), [](const std::string& piece) { return hasDigit(piece); });
            return {std::move(named), all};
        }
    }
    // After a colon, amounts: "1 kg tomatoes, 1 onion".
    if (const std::size_t colon = prompt.find(": "); colon != std::string::npos) {
        std::vector<std::string> pieces = listPieces(prompt.substr(colon + 2));
        const auto measured = std::count_if(pieces.begin(), pieces.end(), [](const std::string& piece) {
            return !piece.empty() && std::isdigit(static_cast<unsigned char>(piece.front()));
        });
        if (pieces.size() >= 2 && measured * 2 > static_cast<std::ptrdiff_t>(pieces.size())) return {std::move(pieces), true};
    }
    return {};
}

// A message asked for before the steps: "a message to my team with the steps
// to ...", "write to host Mateus ... and ask how to get the keys".
bool isMessageAbout(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 40);
    for (std::size_t k = 0; k < words.size() && k < 10; ++k) {
        if (isOneOf(words[k].lower, {"steps", "step-by-step", "instructions", "how"})) return false;
        if (isOneOf(words[k].lower, {"message", "email", "e-mail", "note", "text", "msg", "whatsapp", "letter"})) return true;
        if (words[k].lower == "write" && k + 1 < words.size() && words[k + 1].lower == "to") return true;
    }
    return false;
}

// The capitalised name the message goes to: "host Mateus", "to Priya".
std::string recipientIn(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 20);
    bool toSeen = false;
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k - 1].lower == "to") toSeen = true;
        if (words[k - 1].lower == "that" || words[k - 1].lower == "and") break;
        if (toSeen && startsUpper(words[k].text) && !words[k].startsSentence) return std::string(words[k].text);
    }
    return {};
}

// What the message tells before it asks: "we'll arrive late, around 23:30, on
// friday" as "We'll arrive late, around 23:30, on Friday."
std::string toldBefore(const std::string& prompt, std::size_t askAt) {
    const std::size_t that = lowerAscii(prompt).find(" that ");
    if (that == std::string::npos || that > askAt) return {};
    std::string said = trimmed(std::string_view(prompt).substr(that + 6, askAt - that - 6));
    for (std::string_view tail : {" and", ","}) {
        if (said.ends_with(tail)) said = trimmed(said.substr(0, said.size() - tail.size()));
    }
    while (!said.empty() && (said.back() == ',' || said.back() == '.')) said.pop_back();
    return said.empty() ? said : asSentence(said);
}

// The message's recipient, when the analysis missed it: "host Mateus".
DraftPlan withRecipient(const Writer& w) {
    DraftPlan plan = w.plan();
    if (!plan.facts.recipientName) {
        if (std::string name = recipientIn(plan.prompt); !name.empty()) plan.facts.recipientName = name;
    }
    return plan;
}

// "... and ask how to get the keys": a message that asks for the steps.
std::string askingMessage(const Writer& w, std::size_t askAt) {
    const std::string& prompt = w.plan().prompt;
    std::string question = trimmed(std::string_view(prompt).substr(askAt + 4));
    while (!question.empty() && (question.back() == '.' || question.back() == '?')) question.pop_back();
    const std::string told = toldBefore(prompt, askAt);
    const DraftPlan plan = withRecipient(w);
    return letter(Writer(plan), {(told.empty() ? "" : told + " ") + questionSentence(question), "", "", "Thank you!", "", ""});
}

// "Assembly point is the car park opposite.": what the prompt states after
// asking for the steps. Only the person knows it, so an outline keeps it.
std::vector<std::string> statedAfterTask(const std::string& prompt) {
    std::vector<std::string> stated;
    const std::vector<std::string> sentences = sentencesOf(prompt);
    for (std::size_t k = 1; k < sentences.size(); ++k) {
        const std::vector<Word> words = wordsOf(sentences[k], 40);
        const bool says = words.size() >= 3 && std::any_of(words.begin() + 1, words.end(), [](const Word& word) {
                              return isOneOf(word.lower, {"is", "are", "has", "have", "will", "must", "should", "can't", "mustn't"});
                          });
        // "Keep it simple, the steps are for my dad." tells how to write them.
        const bool directs = hasAnyWord(sentences[k], 40, {"step", "steps", "numbered", "simple", "short", "words", "instructions",
                                                           "keep", "write", "please", "list", "make"});
        if (says && !directs) stated.push_back(asSentence(trimmed(sentences[k])));
    }
    return stated;
}

}  // namespace

std::string instructionsDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const bool message = isMessageAbout(plan.prompt);
    if (const std::size_t ask = lowerAscii(plan.prompt).find("ask how "); message && ask != std::string::npos) {
        return askingMessage(w, ask);
    }
    const Facts& facts = plan.facts;
    const std::string task = taskIn(plan.prompt);
    std::string forWhom = phraseAfter(plan.prompt, "instructions for ", {":", " on ", ",", " - ", ". "});
    if (forWhom.empty()) forWhom = phraseAfter(plan.prompt, "steps for ", {":", " on ", ",", " - "});
    // The sheet is for the one sitter who will read it: "For the dogsitter", not "For a dogsitter".
    for (std::string_view article : {"a ", "an "}) {
        if (lowerAscii(forWhom).starts_with(article)) forWhom = "the " + forWhom.substr(article.size());
    }
    // "tonight's instructions": the prompt's own name for them.
    std::string named;
    if (const std::size_t at = lowerAscii(plan.prompt).find("'s instructions"); at != std::string::npos) {
        const std::size_t from = plan.prompt.rfind(' ', at);
        named = plan.prompt.substr(from == std::string::npos ? 0 : from + 1, at + 15 - (from == std::string::npos ? 0 : from + 1));
    }
    // A task the prompt analysis read is a heading only when it is an activity ("watering the plants").
    const bool activity = facts.task && lowerAscii(facts.task->substr(0, facts.task->find(' '))).ends_with("ing");
    const std::string heading = !task.empty()    ? taskHeading(task)
                                : !forWhom.empty() ? "For " + forWhom
                                : !named.empty()   ? capitalised(named)
                                : activity         ? taskHeading(*facts.task)
                                                   : "Instructions";
    std::vector<std::string> parts{"**" + heading + "**"};
    const Ingredients ingredients = ingredientsIn(plan.prompt);
    const GivenSteps given = ingredients.named.empty() ? listedSteps(plan.prompt) : GivenSteps{};
    std::vector<std::string> steps = given.steps;
    const HowTo howTo = steps.empty() ? knownSteps(task.empty() ? plan.prompt : task) : HowTo{};
    if (!howTo.steps.empty()) steps = howTo.steps;
    const bool known = !steps.empty();
    if (!known) {
        // Too little known of the task: its shape, with the places to fill; a recipe's ingredients as the prompt gives them.
        w.markOutline();
        steps = ingredients.named.empty() ? taskOutline(!task.empty() ? task : activity ? *facts.task : std::string())
                                          : std::vector<std::string>{};
        if (steps.empty()) {
            steps = {placeholder("What to have ready before you start"), placeholder("First step"), placeholder("Next step"),
                     placeholder("Next step"), placeholder("How to check that it worked")};
        }
        if (!ingredients.named.empty()) {
            steps.front() = ingredients.all ? "Get the ingredients ready: " + andList(ingredients.named) + "."
                                            : "Get the ingredients ready, with " + andList(ingredients.named) + ".";
            steps.back() = placeholder("How to tell when it is ready");
        }
    }
    std::vector<std::string> numbered;
    for (std::size_t k = 0; k < steps.size(); ++k) numbered.push_back(std::to_string(k + 1) + ". " + steps[k]);
    if (message) {
        // The steps given in a message to their readers.
        const std::string what = task.empty() ? std::string("the steps") : "the steps to " + task;
        const DraftPlan addressedPlan = withRecipient(w);
        const std::string notes = given.notes.empty() ? std::string() : "\n\n" + joined(given.notes, " ");
        return letter(Writer(addressedPlan), {"Here are " + what + ":\n\n" + joined(numbered, "\n") + notes, "", "",
                                         "If anything is unclear, just ask.", "", ""});
    }
    parts.push_back(joined(numbered, "\n"));
    if (!given.notes.empty()) parts.push_back(joined(given.notes, " "));
    if (const std::vector<std::string> stated = known ? std::vector<std::string>{} : statedAfterTask(plan.prompt); !stated.empty())
        parts.push_back(joined(stated, " "));
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    if (plan.length != Length::brief) {
        if (!howTo.caution.empty()) parts.push_back(howTo.caution);
        else if (!known) parts.push_back(placeholder("Anything to watch out for"));
        else if (howTo.steps.empty()) parts.push_back("If anything is unclear, just ask.");
    }
    return joined(parts, "\n\n");
}

std::string itineraryOutline(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 60);
    // "3-day", "three days", "a weekend": the days to plan; one when the prompt says none.
    std::size_t days = 0;
    for (std::size_t k = 0; k < words.size() && days == 0; ++k) {
        const std::string& word = words[k].lower;
        static constexpr std::string_view kCounts[] = {"one", "two", "three", "four", "five", "six", "seven"};
        const std::string count = word.ends_with("-day") ? word.substr(0, word.size() - 4)
                                  : k + 1 < words.size() && isOneOf(words[k + 1].lower, {"day", "days"}) ? word : std::string();
        for (std::size_t n = 0; n < 7; ++n)
            if (count == kCounts[n] || count == std::to_string(n + 1)) days = n + 1;
        if (word == "weekend") days = 2;
    }
    days = std::max<std::size_t>(days, 1);
    // The heading is what the itinerary is for; what the prompt says after it is kept in mind beneath.
    std::string text = prompt;
    const std::size_t stop = text.find_first_of(",.;");
    std::string rest = stop == std::string::npos ? std::string() : trimmed(std::string_view(text).substr(stop + 1));
    std::string heading = trimmed(std::string_view(text).substr(0, stop));
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::string_view lead : {"plan ", "make ", "write ", "create ", "give ", "me ", "us ", "a ", "an ", "please "}) {
            if (lowerAscii(heading).starts_with(lead)) {
                heading.erase(0, lead.size());
                dropped = true;
            }
        }
    }
    while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
    w.markOutline();
    std::vector<std::string> parts{"**" + capitalised(heading) + "**"};
    if (!rest.empty()) parts.push_back("Keep in mind: " + rest + ".");
    for (std::size_t day = 1; day <= days; ++day) {
        parts.push_back("**Day " + std::to_string(day) + "**\n- Morning: " + placeholder("where to go and what to do") + "\n- Afternoon: " +
                        placeholder("where to go and what to do") + "\n- Evening: " + placeholder("where to eat or what to do"));
    }
    return joined(parts, "\n\n");
}

std::string itemList(const Writer& w, const std::string& heading) {
    const Facts& facts = w.plan().facts;
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < facts.items.size(); ++k) {
        lines.push_back(std::to_string(k + 1) + ". " + capitalised(addressed(facts.items[k])));
    }
    if (lines.empty()) {
        w.markOutline();
        const std::size_t count = facts.count ? static_cast<std::size_t>(*facts.count) : 5;
        for (std::size_t k = 0; k < count; ++k) lines.push_back(std::to_string(k + 1) + ". " + placeholder("Item"));
    }
    std::vector<std::string> parts;
    if (!heading.empty()) parts.push_back("**" + capitalised(heading) + "**");
    parts.push_back(joined(lines, "\n"));
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

namespace {

// "we are moving the stand-up to 9:30", "the service charge has increased": a clause with a verb, said as it is.
bool isWhyClause(const std::string& rest) {
    const std::vector<Word> words = wordsOf(rest, 30);
    return words.size() >= 3 && std::any_of(words.begin() + 1, words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"is", "are", "was", "were", "has", "have", "had", "will", "can", "can't", "won't", "isn't",
                                    "aren't", "doesn't", "don't", "didn't"}) ||
               (word.lower.ends_with("ing") && word.lower.size() > 5);
    }) && !isOneOf(words[0].lower, {"is", "are", "do", "does", "should", "can"});
}

}  // namespace

namespace {

// "our residents' newsletter", "the team in a short email": the readers, not where they read it.
std::string readersOf(std::string audience) {
    for (std::string_view medium : {" in a short email", " in an email", " in a letter", " in a short note", " in a note", " in a post"}) {
        if (lowerAscii(audience).ends_with(medium)) audience.erase(audience.size() - medium.size());
    }
    for (std::string_view medium : {"' newsletter", "'s newsletter", "' noticeboard", "' website", "' magazine", "' group chat"}) {
        if (lowerAscii(audience).ends_with(medium)) audience.erase(audience.size() - medium.size());
    }
    return audience;
}

}  // namespace

std::string explanationOutline(const Writer& w, const std::string& asked) {
    // "how our expense claims work: receipts within 30 days, manager approves, ...": the
    // person gave the points; they are the explanation, in their order.
    if (const std::size_t colon = asked.find(": "); colon != std::string::npos) {
        const std::vector<std::string> given = listPieces(std::string_view(asked).substr(colon + 2));
        const std::string subject = trimmed(asked.substr(0, colon));
        const std::string lower = lowerAscii(subject);
        if (given.size() >= 2 && !subject.empty()) {
            const bool how = lower.starts_with("how ");
            std::vector<std::string> points;
            for (std::size_t k = 0; k < given.size(); ++k) {
                std::string point = addressed(given[k]);
                // "they sign in at the front desk", as a step: "Sign in at the front desk".
                if (const std::string lower = lowerAscii(point); how && (lower.starts_with("they ") || lower.starts_with("you ")))
                    point.erase(0, point.find(' ') + 1);
                points.push_back((how ? std::to_string(k + 1) + ". " : std::string("- ")) + asSentence(capitalised(point)));
            }
            std::vector<std::string> parts{"**" + capitalised(subject) + "**"};
            if (how || lower.starts_with("why ")) parts.push_back("Here is " + lower.substr(0, 4) + subject.substr(4) + ":");
            parts.push_back(joined(points, "\n"));
            if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
            return joined(parts, "\n\n");
        }
    }
    const std::string& subject = asked;
    w.markOutline();
    const Facts& facts = w.plan().facts;
    const std::optional<std::string> audience = facts.audience ? std::optional(readersOf(*facts.audience)) : std::nullopt;
    const std::string reader = audience ? ", in words " + *audience + " will follow" : "";
    // The outline follows the question the subject asks: how it happens, why, or what it is.
    const std::string lower = lowerAscii(subject);
    std::vector<std::string> parts{"**" + capitalised(subject) + "**"};
    std::string what = lower.starts_with("what ") ? subject : std::string();
    std::string how = lower.starts_with("how ") ? subject : std::string();
    if (const std::size_t and_how = lower.find(" and how "); !what.empty() && and_how != std::string::npos) {
        how = subject.substr(and_how + 5);
        what = subject.substr(0, and_how);
    }
    // "what our on-call rota means": the thing, then its verb, with the meaning to fill in.
    std::string thing;
    std::string verb;
    if (const std::vector<Word> whatWords = wordsOf(what, 30); whatWords.size() >= 3 &&
                                                              isOneOf(whatWords.back().lower, {"means", "is", "are", "does", "do"}) &&
                                                              !isOneOf(whatWords[1].lower, {"is", "are", "does", "do"})) {
        const auto from = static_cast<std::size_t>(whatWords[1].text.data() - what.data());
        const auto to = static_cast<std::size_t>(whatWords.back().text.data() - what.data());
        thing = trimmed(what.substr(from, to - from));
        verb = whatWords.back().lower;
    }
    if (!thing.empty()) parts.push_back(capitalised(thing) + " " + verb + " " + placeholder((verb == "means" ? "what it means in practice" : verb == "does" || verb == "do" ? "what it does" : "what it is") +
                                                                            std::string(", in one or two sentences") + reader) + ".");
    else if (!what.empty()) parts.push_back(placeholder("What it is, in one or two sentences" + reader));
    if (!how.empty()) {
        if (what.empty()) parts.push_back(placeholder("What happens overall, in one sentence" + reader));
        parts.push_back("1. " + placeholder("First step") + "\n2. " + placeholder("Next step") + "\n3. " +
                        placeholder("Next step") + "\n4. " + placeholder("Last step"));
    } else if (const std::size_t between = lower.find("difference between "), and_ = lower.find(" and ", between);
               between != std::string::npos && and_ != std::string::npos) {
        // Each side said in its own paragraph, then what sets them apart.
        const std::string first = subject.substr(between + 19, and_ - between - 19);
        const std::string second = subject.substr(and_ + 5);
        // Said as labels, so that no sentence needs a verb that agrees with "bacteria".
        parts.push_back("- " + capitalised(first) + ": " + placeholder("what it is and what it does" + reader) + "\n- " + capitalised(second) +
                        ": " + placeholder("what it is and what it does"));
        parts.push_back("The main difference: " + placeholder("the one thing that sets them apart") + ".");
    } else if (lower.starts_with("why ") && isWhyClause(subject.substr(4))) {
        // The statement the question asks about, with the reason to fill in; told to readers it touches, it is a
        // message to them, greeted instead of headed. "... and what they have to help with" asks a second question.
        const ReaderFrame frame = frameFor(audience.value_or(""));
        if (!frame.greeting.empty()) parts = {frame.greeting};
        std::string statement = subject.substr(4);
        std::string also;
        for (std::string_view second : {" and what ", " and how ", " and when ", " and who "}) {
            if (const std::size_t at = lowerAscii(statement).find(second); at != std::string::npos && also.empty()) {
                also = statement.substr(at + 5);
                statement.erase(at);
            }
        }
        parts.push_back(asSentence(capitalised(statement) + " because " + placeholder("the main reason" + reader)));
        if (!also.empty()) parts.push_back(placeholder(capitalised(also)));
        parts.push_back(placeholder("Any further reason, and what it means for " + audience.value_or("the reader")));
        if (!frame.closing.empty()) parts.push_back(frame.closing);
    } else if (lower.starts_with("why ")) {
        parts.push_back(placeholder("The main reason, in one sentence" + reader));
        parts.push_back("- " + placeholder("First reason") + "\n- " + placeholder("Second reason") + "\n- " +
                        placeholder("Third reason"));
    } else if (what.empty()) {
        parts.push_back(placeholder("The short answer, in one or two sentences" + reader));
        // "a talk about staying safe online: passwords, privacy settings, scams": the points the person named, each to fill.
        const std::size_t colon = w.plan().prompt.find(": ");
        std::vector<std::string> named = colon == std::string::npos ? std::vector<std::string>{}
                                                                    : listPieces(std::string_view(w.plan().prompt).substr(colon + 2));
        if (named.size() < 2 || std::any_of(named.begin(), named.end(), [](const std::string& point) { return wordsOf(point, 10).size() > 6; }))
            named.clear();
        std::vector<std::string> points;
        for (std::string point : named) {
            while (!point.empty() && (point.back() == '.' || point.back() == '!')) point.pop_back();
            points.push_back("- " + capitalised(point) + ": " + placeholder("what to say about it"));
        }
        if (points.empty()) points = {"- " + placeholder("First point"), "- " + placeholder("Second point"), "- " + placeholder("Third point")};
        parts.push_back(joined(points, "\n"));
    }
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    if (w.plan().length != Length::brief && !what.empty() && how.empty()) parts.push_back(placeholder("An everyday example"));
    return joined(parts, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
