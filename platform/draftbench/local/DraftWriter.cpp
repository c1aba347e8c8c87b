// The local model's step: replays the conversation into a plan, asks for
// essential facts once through the offered tool, then writes the plan.
#include "platform/draftbench/local/DraftWriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/draftbench/local/DraftComposer.h"
#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/DraftPlan.h"
#include "platform/draftbench/local/ImageSketch.h"
#include "platform/draftbench/local/MessageClauses.h"
#include "platform/draftbench/local/MessageDirectives.h"
#include "platform/draftbench/local/NoticeDrafts.h"
#include "platform/draftbench/local/PersonNames.h"
#include "platform/draftbench/local/PromptSpelling.h"
#include "platform/draftbench/local/PromptAnalysis.h"
#include "platform/draftbench/local/SchemaFiller.h"
#include "platform/draftbench/local/SourceFacts.h"
#include "platform/draftbench/local/SourceMessage.h"
#include "platform/draftbench/local/StyleRequests.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// Enough of a document to reply to or summarise; the rest is not read.
constexpr std::size_t kDocumentBytes = 64 * 1024;
// At most this many readable documents join the text. A binary file that documentText skips does
// not count toward it, so a text file listed after five photos is still read.
constexpr std::size_t kDocumentsRead = 5;

// The readable text of the registered documents; binary files (photos) are
// left out.
std::string documentText(const std::vector<std::filesystem::path>& documents) {
    std::string text;
    std::size_t read = 0;
    for (const auto& path : documents) {
        // The cap is checked before each path, so once five texts are in, the remaining paths are
        // not even opened.
        if (read == kDocumentsRead) break;
        std::error_code error;
        // A missing path, a directory or one whose status cannot be read is skipped. The
        // error_code overload keeps this check from throwing.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        std::ifstream file(path, std::ios::binary);
        // The buffer is kDocumentBytes long and is then cut to the bytes actually read. A 10-byte
        // file gives a 10-byte string, and a 100 KiB file is cut at 64 KiB.
        std::string content(kDocumentBytes, '\0');
        file.read(content.data(), static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<std::size_t>(file.gcount()));
        // A NUL byte anywhere in the part read marks the file as binary. Such a file is dropped
        // and does not count toward kDocumentsRead.
        if (content.find('\0') != std::string::npos) continue;
        ++read;
        // Texts are joined with one blank line between them and none before the first.
        if (!text.empty()) text += "\n\n";
        text += content;
    }
    return text;
}

// What the system prompt tells of the host text the user turn carries.
enum class TextScope { none, selected, surrounding };

// Selected text is tested first, so instructions that hold both phrases count as selected. For
// each scope, either the instruction phrase or the template ID is enough.
TextScope scopeOf(const ModelRequest& request) {
    if (request.instructions.find("apply the query on the original text") != std::string::npos ||
        request.templateID == "compose_selectedAndAllText")
        return TextScope::selected;
    if (request.instructions.find("User may provide surrounding text") != std::string::npos ||
        request.templateID == "compose_allTextOnly")
        return TextScope::surrounding;
    return TextScope::none;
}

// Whether two texts say the same words, as written, in the same order,
// whatever their spacing, punctuation, list numbers or markup.
bool sameWords(std::string_view a, std::string_view b) {
    // A word is kept only if its lowered form holds an ASCII letter, so list numbers and bare
    // symbols drop out. Kept words compare by their text as written, so "Milk" and "milk" differ.
    const auto words = [](std::string_view text) {
        std::vector<std::string> result;
        for (const Word& word : wordsOf(text, text.size())) {
            if (std::any_of(word.lower.begin(), word.lower.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                result.emplace_back(word.text);
            }
        }
        return result;
    };
    return words(a) == words(b);
}

// planFor notes this when a rewrite falls back to proofreading. writeStep erases this exact string
// later, so both uses must stay identical.
constexpr std::string_view kTidiedNotice = "The local model could not tell what to change, so it tidied the text.";

// These are the changes that let planFor treat an attached document as the text to change. Changes
// such as longer, continuation and translate are not among them.
bool isReshaping(Change change) {
    return change == Change::shorter || change == Change::formal || change == Change::friendly || change == Change::list ||
           change == Change::table || change == Change::prose;
}

// Holds the state built up while replay walks the request's messages in order. `plan` is empty
// until the first user message. The flags and `notices` concern only the current turn, which runs
// from the last user message to the end.
struct Conversation {
    const ModelRequest& request;
    const std::string& documents;
    std::optional<DraftPlan> plan;
    std::vector<std::string> notices;  // of the current turn
    // When set, writeStep does not call the information tool again in this step.
    bool toolCalledThisTurn = false;
    // Set when a regenerate follow-up in the current turn moved the variant. writeStep uses it to
    // draw again an image the plan wanted.
    bool regeneratedThisTurn = false;
    bool currentTurn = false;
    // The reading of the latest prompt handled. writeStep uses it to tell whether this turn asks
    // for an image.
    PromptReading lastReading;

    void note(std::string notice) {
        // Earlier turns are replayed at every step, so dropping their notices here keeps them from
        // repeating.
        if (currentTurn) notices.push_back(std::move(notice));
    }

    // Builds a fresh plan from one prompt and its host texts. The prompt is cleaned in stages and
    // read again after each stage that alters it. Then one task is chosen in this order: a new
    // text from the original or a rewrite of it, a rewrite of the surrounding text, a
    // continuation, a rewrite of a document, or a new text.
    DraftPlan planFor(const std::string& asked, const std::optional<std::string>& original,
                      const std::optional<std::string>& surrounding) {
        // "an invitation from these notes": where the facts are is no fact of the draft.
        const bool hasSource = original || !documents.empty() || (surrounding && refersToText(asked));
        // "Keep it short and warm." shapes the draft and is no part of it.
        const StyleRequests style = original ? StyleRequests{asked, {}, {}, {}} : styleRequestsOf(asked);
        // "write a mesage to my boss sayng ...": a slip names no kind of text and is no word of the draft.
        std::string prompt = withPeopleCapitalised(withSlipsMended(style.rest.empty() ? asked : style.rest));
        PromptReading reading = readPrompt(prompt);
        if (hasSource && reading.genre && reading.asksForWriting && *reading.genre != Genre::reply) {
            // The stripped prompt is kept only if stripping changed it and left something, for
            // example not when the prompt was only the reference. The kept prompt is then read
            // again.
            if (std::string stripped = withoutTextReference(prompt); stripped != prompt && !stripped.empty()) {
                prompt = std::move(stripped);
                reading = readPrompt(prompt);
            }
        }
        // "..., say thanks and ask when it's ready": later instructions are sentences of a message, not its words.
        std::vector<std::string> directives;
        if (!original && isMessageKind(reading, prompt)) {
            MessageDirectives taken =
                messageDirectivesOf(prompt, reading.genre == Genre::reply || reading.genre == Genre::decline);
            if (!taken.sentences.empty()) {
                PromptReading told = readPrompt(taken.rest);
                // A notice says its instructions to whoever reads it ("thank her", "ask everyone to welcome her"), in
                // its own text; the kind of text is the one the prompt names without them.
                if (mayBeNotice(told.genre.value_or(Genre::prose)) && asksForNotice(prompt)) {
                    reading.genre = told.genre;
                } else {
                    prompt = std::move(taken.rest);
                    reading = std::move(told);
                    directives = std::move(taken.sentences);
                }
            }
        }
        // Stored before the plan is built, so writeStep sees the cleaned prompt's reading.
        lastReading = reading;
        DraftPlan next;
        next.prompt = prompt;
        next.directives = std::move(directives);
        next.facts = reading.facts;
        next.original = original;
        next.surrounding = surrounding;
        next.documents = documents;
        next.wantsImage = reading.asksForImage;
        const Change change = reading.instruction.change;
        // The prompt names a kind of text other than prose, list or table, which count as layouts.
        const bool isGenre = reading.genre && *reading.genre != Genre::prose && *reading.genre != Genre::list &&
                             *reading.genre != Genre::table;
        if (original) {
            // Here, given original text, a reply, or a plain request to write a named kind with no
            // change, gives a new text of that genre with the original still in the plan. Anything
            // else rewrites the original.
            if (reading.genre == Genre::reply || (reading.asksForWriting && isGenre && change == Change::none)) {
                next.genre = *reading.genre;
            } else {
                next.task = DraftPlan::Task::rewrite;
                next.rewrite = change;
                // When the prompt gives no usable change (none, regenerate or addDetail), the
                // template ID may supply one. If it still has none, the text is proofread.
                if (next.rewrite == Change::none || next.rewrite == Change::regenerate || next.rewrite == Change::addDetail) {
                    next.rewrite = changeOfTemplate(request.templateID.value_or(""));
                }
                if (next.rewrite == Change::none) {
                    next.rewrite = Change::proofread;
                    // Sentences to add and firmer requests are made to the text as it stands.
                    if (sourceEditOf(prompt).empty()) note(std::string(kTidiedNotice));
                }
            }
        } else if (surrounding && (change == Change::summary || change == Change::keyPoints)) {
            // The surrounding text becomes the text that is summarised or reduced to key points.
            next.task = DraftPlan::Task::rewrite;
            next.original = surrounding;
            next.rewrite = change;
        } else if (surrounding && (change == Change::continuation ||
                                   (!(reading.genre && reading.asksForWriting) && !reading.facts.topic))) {
            // This happens when a continuation is asked for, or when the prompt neither asks to
            // write a named kind nor gives a topic. For example, "keep going" with surrounding
            // text continues it.
            next.task = DraftPlan::Task::continuation;
        } else if (!documents.empty() && (change == Change::summary || change == Change::keyPoints || isReshaping(change)) &&
                   (!reading.genre || (change == Change::list && reading.genre == Genre::list) ||
                    (change == Change::table && reading.genre == Genre::table))) {
            // An attached file is the text to change.
            next.task = DraftPlan::Task::rewrite;
            // Reached only when the prompt names no genre, or names the same list or table that
            // the change asks for. So "make this a table" over an attached file rewrites the file
            // as a table.
            next.original = documents;
            next.rewrite = change;
        } else {
            next.genre = reading.genre.value_or(Genre::prose);
        }
        // Style, mentions and source facts apply only to new texts. A rewrite gets its shape from
        // `rewrite` alone.
        if (next.task == DraftPlan::Task::write) {
            applyStyle(next, change);
            // applyStyle runs first, so an explicit tone or length from styleRequestsOf overrides
            // what the change implied.
            if (style.tone) next.tone = *style.tone;
            if (style.length) next.length = *style.length;
            for (const std::string& told : style.mentions) next.details.push_back(toldSentence(next.facts, told));
            // This gets the prompt as asked, before cleaning, so a reference to the text it
            // contains still counts.
            takeSourceFacts(next, asked);
        }
        // These notes only warn; the plan itself is unchanged.
        if (change == Change::translate) note("The local model cannot translate; the text stays in its language.");
        if (reading.mostlyNonLatin) note("The local model writes in English only.");
        if (reading.asksForCurrentInformation) {
            note("The local model has no access to current information; check the facts before you send this.");
        }
        return next;
    }

    static bool isMessageKind(const PromptReading& reading, const std::string& prompt) {
        switch (reading.genre.value_or(Genre::prose)) {
            case Genre::thankYou:
            case Genre::invitation:
            case Genre::apology:
            case Genre::request:
            case Genre::announcement:
            case Genre::reply:
            case Genre::reschedule:
            case Genre::followUp:
            case Genre::decline:
            case Genre::reminder:
            case Genre::complaint:
            case Genre::condolence:
            case Genre::occasion:
            case Genre::letter: return true;
            // Prose only where the prompt writes to someone: "msg to my landlord that ...".
            case Genre::prose: return readMessage(prompt).has_value();
            default: return false;
        }
    }

    // A message made from a handed-over text ("an invitation from these
    // notes") tells that text's event, day, time and place where the prompt
    // does not, and passes its other sentences on.
    static void takeSourceFacts(DraftPlan& target, const std::string& prompt) {
        // The source is chosen in order: original, then documents, then surrounding text when the
        // prompt refers to it. The last branch yields the documents, which are empty there, so the
        // check below returns.
        const std::string& source = target.original             ? *target.original
                                    : !target.documents.empty() ? target.documents
                                    : target.surrounding && refersToText(prompt) ? *target.surrounding
                                                                                 : target.documents;
        // A source of only whitespace adds nothing.
        if (trimmed(source).empty()) return;
        const Genre genre = target.genre;
        // The genres in passesOn receive the source's facts and its other sentences. The genres
        // listed next receive only day, time, place and event. Every other genre receives nothing.
        const bool passesOn = genre == Genre::invitation || genre == Genre::announcement || genre == Genre::reminder ||
                              genre == Genre::letter || genre == Genre::socialPost || genre == Genre::followUp;
        if (!passesOn && genre != Genre::speech && genre != Genre::occasion && genre != Genre::request &&
            genre != Genre::thankYou && genre != Genre::reschedule)
            return;
        SourceFacts read = sourceFactsOf(source);
        Facts& facts = target.facts;
        // The prompt's own facts win; the text fills only what it leaves open.
        if (!facts.day && !facts.time && !facts.place) {
            facts.day = read.facts.day;
            facts.time = read.facts.time;
            facts.place = read.facts.place;
        }
        // The event is filled on its own, whatever the day, time and place did.
        if (!facts.event) facts.event = read.facts.event;
        if (!passesOn) return;
        // "a note to Sam saying the meeting moved to Thursday" on "the meeting moved.": a sentence of the text
        // the prompt tells already is not said twice.
        const std::string asked = lowerAscii(prompt);
        for (const std::string& detail : read.details) {
            // Only the first 80 words of a source sentence are looked at.
            const std::vector<Word> words = wordsOf(detail, 80);
            // A sentence counts as told when it has a word of four or more letters and each such
            // word occurs in the lowered prompt, even inside a longer word. For "the meeting
            // moved." against "…meeting moved to Thursday", both "meeting" and "moved" are found,
            // so it is skipped. A sentence of only short words is always passed on.
            const bool told = std::any_of(words.begin(), words.end(), [](const Word& word) { return word.lower.size() >= 4; }) &&
                              std::all_of(words.begin(), words.end(), [&](const Word& word) {
                                  return word.lower.size() < 4 || asked.find(word.lower) != std::string::npos;
                              });
            if (!told) target.details.push_back(asSentence(detail));
        }
    }

    // "bring him coffee" in a note to him: "bring you coffee".
    static std::string toldSentence(const Facts& facts, const std::string& told) {
        // The sentence is addressed to one person when a recipient is named, or when a relation is
        // given that isGroup rejects.
        const bool toOnePerson = facts.recipientName || (facts.relation && !isGroup(*facts.relation));
        const auto said = [&](const std::string& text) { return toOnePerson ? addressed(text) : text; };
        // "that I owe her one and offer to take her shift": the offer is a sentence of the writer's own.
        constexpr std::string_view kOffer = " and offer to ";
        if (const std::size_t offer = lowerAscii(told).find(kOffer); offer != std::string::npos)
            return asSentence(said(told.substr(0, offer))) + " " + asSentence("I'd be glad to " + said(told.substr(offer + kOffer.size())));
        return asSentence(said(told));
    }

    static void applyStyle(DraftPlan& target, Change change) {
        switch (change) {
            // One step down: full becomes normal, while normal and brief both become brief.
            case Change::shorter: target.length = target.length == Length::full ? Length::normal : Length::brief; break;
            case Change::longer:
            // One step up: brief becomes normal, while normal and full both become full.
            case Change::continuation: target.length = target.length == Length::brief ? Length::normal : Length::full; break;
            case Change::formal: target.tone = Tone::formal; break;
            case Change::friendly: target.tone = Tone::friendly; break;
            case Change::list: target.layout = Layout::list; break;
            case Change::table: target.layout = Layout::table; break;
            // A prose change sets the natural layout, not Layout::prose.
            case Change::prose: target.layout = Layout::natural; break;
            default: break;
        }
    }

    // A follow-up prompt on the current plan.
    void followUp(const std::string& prompt) {
        // The caller must have made a plan. The order of the checks below decides ties:
        // regenerate, a newly named kind, an added detail, translation, a change to a rewrite, a
        // summary of a new text, a style change, new facts, and finally any request to write.
        DraftPlan& current = *plan;
        const PromptReading reading = readPrompt(prompt);
        lastReading = reading;
        const Instruction& instruction = reading.instruction;
        if (instruction.change == Change::regenerate) {
            // Only the variant moves; prompt, facts and details are kept.
            ++current.variant;
            if (currentTurn) regeneratedThisTurn = true;
            return;
        }
        if (instruction.change == Change::none && reading.asksForWriting && reading.genre) {
            // A new named kind replaces the plan. Only the surrounding text carries over, so
            // original text, details, answers and `asked` are dropped.
            plan = planFor(prompt, std::nullopt, current.surrounding);
            return;
        }
        if (instruction.change == Change::addDetail) {
            current.details.push_back(toldSentence(current.facts, instruction.detail));
            return;
        }
        if (instruction.change == Change::translate) {
            note("The local model cannot translate; the text stays in its language.");
            return;
        }
        if (instruction.change != Change::none && current.task != DraftPlan::Task::write) {
            // A rewrite or continuation changes on from what was shown.
            current.original = composeBody(current);
            current.task = DraftPlan::Task::rewrite;
            current.rewrite = instruction.change;
            current.details.clear();
            return;
        }
        // For a new text, only summary, key points and proofreading turn the draft into a rewrite.
        // Any other change just restyles the plan below.
        if (instruction.change == Change::summary || instruction.change == Change::keyPoints ||
            instruction.change == Change::proofread) {
            current.original = composeBody(current);
            current.task = DraftPlan::Task::rewrite;
            current.rewrite = instruction.change;
            current.details.clear();
            return;
        }
        if (instruction.change != Change::none) {
            applyStyle(current, instruction.change);
            return;
        }
        const Facts& facts = reading.facts;
        // Only these six facts of a follow-up are merged. Whatever else the reading found is left
        // out.
        if (facts.day || facts.time || facts.place || facts.recipientName || facts.sender || facts.event) {
            Facts changed;
            changed.day = facts.day;
            changed.time = facts.time;
            changed.place = facts.place;
            changed.recipientName = facts.recipientName;
            changed.sender = facts.sender;
            changed.event = facts.event;
            current.facts.merge(changed);
            return;
        }
        if (reading.asksForWriting && !prompt.empty()) {
            plan = planFor(prompt, std::nullopt, current.surrounding);
            return;
        }
        ++current.variant;
        // The notice quotes at most the first 80 bytes of the prompt, trimmed.
        note("The local model could not follow \"" + trimmed(std::string_view(prompt).substr(0, 80)) +
             "\"; here is another version.");
    }

    // A user message takes one of three forms. A JSON object with a string "prompt" is a
    // structured turn. Any other non-empty object is answers, if a plan exists. Anything else is
    // plain text.
    void user(const std::string& text) {
        // Parsing without exceptions turns invalid JSON into a value that is not an object, so
        // plain text falls through to the last branch.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object() && json.contains("prompt") && json["prompt"].is_string()) {
            const auto textOf = [&](const char* key) -> std::optional<std::string> {
                if (json.contains(key) && json[key].is_string()) return json[key].get<std::string>();
                return std::nullopt;
            };
            const std::string prompt = json["prompt"].get<std::string>();
            std::optional<std::string> original = textOf("originalText");
            std::optional<std::string> surrounding = textOf("surroundingText");
            // In surrounding scope, "originalText" is ignored even when present.
            if (scopeOf(request) == TextScope::surrounding) original.reset();
            // A prompt with no host text refines the existing plan. With either host text, a new
            // plan is built.
            if (plan && !original && !surrounding) {
                followUp(prompt);
            } else {
                plan = planFor(prompt, original, surrounding);
            }
            return;
        }
        // Without a plan, such an object falls to the last line, and its raw JSON text becomes the
        // prompt.
        if (plan && json.is_object() && !json.empty()) {
            // Answers to the placeholders of the last draft.
            for (const auto& [name, value] : json.items()) {
                // Values that are not strings are skipped.
                if (value.is_string()) applyAnswer(*plan, name, value.get<std::string>());
            }
            return;
        }
        if (plan) followUp(text);
        else plan = planFor(text, std::nullopt, std::nullopt);
    }

    void replay() {
        // The first pass finds the last user message. With none, turnStart stays 0 and every
        // message counts as current.
        std::size_t turnStart = 0;
        for (std::size_t k = 0; k < request.messages.size(); ++k) {
            if (request.messages[k].kind == ModelMessage::Kind::user) turnStart = k;
        }
        for (std::size_t k = 0; k < request.messages.size(); ++k) {
            const ModelMessage& message = request.messages[k];
            currentTurn = k >= turnStart;
            switch (message.kind) {
                case ModelMessage::Kind::user: user(message.text); break;
                case ModelMessage::Kind::toolCall: {
                    // The flag is set even when the arguments cannot be read, so a malformed call
                    // still stops a second request in this turn.
                    if (currentTurn) toolCalledThisTurn = true;
                    const auto arguments = nlohmann::json::parse(message.text, nullptr, false);
                    if (!plan || !arguments.is_object() || !arguments.contains("requestedInfo") ||
                        !arguments["requestedInfo"].is_array())
                        break;
                    for (const auto& item : arguments["requestedInfo"]) {
                        if (item.is_object() && item.contains("name") && item["name"].is_string()) {
                            // Asked names live in the plan. A plan that planFor rebuilds later
                            // starts with an empty set.
                            plan->asked.insert(item["name"].get<std::string>());
                        }
                    }
                    break;
                }
                case ModelMessage::Kind::toolOutput: {
                    const auto answers = nlohmann::json::parse(message.text, nullptr, false);
                    if (!plan || !answers.is_object()) break;
                    for (const auto& [name, value] : answers.items()) {
                        if (value.is_string()) applyAnswer(*plan, name, value.get<std::string>());
                    }
                    break;
                }
                // Earlier answers carry nothing back; the plan is rebuilt from user messages and
                // tool traffic only.
                case ModelMessage::Kind::answer: break;
            }
        }
    }
};

// The first offered tool whose parameters declare a "requestedInfo" property is used; the tool's
// name is not checked.
const OfferedTool* requestTool(const ModelRequest& request) {
    for (const auto& tool : request.tools) {
        if (tool.parameters.is_object() && tool.parameters.contains("properties") &&
            tool.parameters["properties"].contains("requestedInfo"))
            return &tool;
    }
    return nullptr;
}

bool isCompositionAnswer(const nlohmann::ordered_json& schema) {
    // A schema with a "body" property marks a draft to compose. Any other schema goes straight to
    // fillSchema.
    return schema.is_object() && schema.contains("properties") && schema["properties"].contains("body");
}

}  // namespace

ModelStep writeStep(const ModelRequest& request) {
    // The text of the last user message, or empty if there is none.
    const std::string lastUserText = [&] {
        for (auto message = request.messages.rbegin(); message != request.messages.rend(); ++message) {
            if (message->kind == ModelMessage::Kind::user) return message->text;
        }
        return std::string();
    }();
    if (!isCompositionAnswer(request.schema)) {
        // Slot queries and other structured questions about a text.
        return ModelAnswer{fillSchema(request.schema, lastUserText, {}, lastUserText), {}, {}, std::nullopt};
    }
    const std::string documents = documentText(request.documents);
    Conversation conversation{request, documents, std::nullopt, {}, false, false, false, {}};
    conversation.replay();
    // Without any user message, an empty default plan is written.
    DraftPlan plan = conversation.plan.value_or(DraftPlan{});

    // The information tool is called at most once per turn. A tool call already present in the
    // current turn skips this block.
    if (!conversation.toolCalledThisTurn) {
        if (const OfferedTool* tool = requestTool(request)) {
            nlohmann::json requested = nlohmann::json::array();
            for (const EssentialQuestion& question : essentialQuestions(plan)) {
                // Names recorded from earlier tool calls are skipped, so each question is asked at
                // most once while the plan lasts.
                if (plan.asked.contains(question.name)) continue;
                requested.push_back({{"name", question.name},
                                     {"query", question.query},
                                     {"dataType", question.name == "Message" ? "longText" : "shortText"}});
            }
            // The step ends with the tool call. The draft is written on a later step, once the
            // tool output has been replayed as answers.
            if (!requested.empty()) return ModelToolCall{tool->name, {{"requestedInfo", requested}}};
        }
    }

    ModelAnswer answer;
    bool outline = false;
    // composeBody sets `outline` when it wrote an outline in place of a draft.
    std::string body = composeBody(plan, &outline);

    // An image is made when the latest prompt asks for one, or when this turn regenerated a plan
    // that wanted one. An image asked for in an earlier turn alone is not drawn again.
    const bool imageThisTurn = conversation.lastReading.asksForImage ||
                               (conversation.regeneratedThisTurn && plan.wantsImage);
    if (imageThisTurn && request.imageGeneratorOffered) {
        const std::string subject = plan.facts.topic.value_or(plan.prompt);
        // The plan's variant is passed along with the subject.
        std::vector<std::uint8_t> png = sketchPNG(subject, plan.variant);
        if (!png.empty()) {
            // The lambda owns the PNG bytes and returns them when awaited.
            answer.images.emplace_back([png = std::move(png)]() -> asio::awaitable<std::vector<std::uint8_t>> { co_return png; });
            // A request for a picture alone gets the picture alone.
            if (!readPrompt(plan.prompt).genre) body.clear();
        }
    } else if (imageThisTurn) {
        // This notice is added when an image is wanted but no image generator is offered.
        conversation.notices.push_back("Images can't be made in this conversation.");
    }
    // A notice never claims a change that the text does not show.
    const bool unchanged = plan.task == DraftPlan::Task::rewrite && plan.original && sameWords(body, *plan.original);
    // The erase runs only when the text is unchanged, and it removes every copy of the tidied
    // notice. onlyTidied records whether one was there.
    const bool onlyTidied = unchanged && std::erase(conversation.notices, std::string(kTidiedNotice)) > 0;
    // The test passes while the body is more than 90% of the trimmed original's length. With a
    // 200-byte original, a 181-byte body gives 1810 > 1800 and adds the notice; a 180-byte body
    // does not.
    if (plan.task == DraftPlan::Task::rewrite && plan.rewrite == Change::shorter && plan.original &&
        body.size() * 10 > trimmed(*plan.original).size() * 9) {
        // Nothing could go without losing a fact or a request.
        conversation.notices.push_back(
            unchanged ? "The text is already short: the local model found nothing to leave out without losing a fact or a "
                        "request, so the text stays as it was."
                      : "The text is already short: the local model kept every fact and request and only tightened the "
                        "wording.");
    } else if (onlyTidied) {
        conversation.notices.push_back("The local model could not tell what to change; the text stays as it was.");
    }
    // The outline notice is added only when no other notice exists. A body that starts with '|',
    // or has a line that does, counts as a table.
    if (outline && !body.empty() && conversation.notices.empty()) {
        // A table holds what the prompt gives; its bracketed cells are only what it leaves out.
        conversation.notices.push_back(
            body.starts_with("|") || body.find("\n|") != std::string::npos
                ? "The bracketed cells are what your request doesn't give and the local model doesn't know: fill them in, or "
                  "set up a model server, which knows more of them."
                : "The local model knows too little about this to write it, so it wrote an outline: fill in the bracketed "
                  "parts, or set up a model server, which writes this better.");
    }
    // The final body and the plan's suggestions fill the composition schema.
    answer.value = fillSchema(request.schema, body, suggestionsFor(plan), lastUserText);
    answer.notices = std::move(conversation.notices);
    return answer;
}

}  // namespace penloom::platform::draftbench::local
