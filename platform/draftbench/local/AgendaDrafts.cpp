// Agendas from the prompt's meeting, items, times and owners.
#include "platform/draftbench/local/AgendaDrafts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/draftbench/local/PromptStructure.h"

namespace penloom::platform::draftbench::local {
namespace {

// One agenda line before numbering; an empty time lets agendaDraft derive one from the start and
// the length.
struct AgendaItem {
    std::string time;   // as the prompt gives it: "9:30"
    std::string title;
    std::string owner;  // "Lena" of "Q2 results (Lena)"
};

// Minutes after midnight of "9:00", "13:00", "10", "7pm", "2pm"; none otherwise.
std::optional<int> clockOf(std::string_view word) {
    std::string text = lowerAscii(word);
    int offset = 0;
    // Only "pm" adds 12 hours: "7pm" becomes "7" with offset 720, has no colon, so minutes are
    // "0", hour 7 becomes 19, and the result is 1140.
    if (text.ends_with("pm") || text.ends_with("am")) {
        if (text.ends_with("pm")) offset = 12 * 60;
        text.erase(text.size() - 2);
    }
    const std::size_t colon = text.find(':');
    const std::string hours = text.substr(0, colon);
    const std::string minutes = colon == std::string::npos ? "0" : text.substr(colon + 1);
    // Rejects empty or three-digit hours (":30", "100"), three-digit minutes and non-digits; a
    // bare "10" passes as 600.
    if (hours.empty() || hours.size() > 2 || minutes.size() > 2 || !isNumber(hours) || !isNumber(minutes)) return std::nullopt;
    int hour = std::stoi(hours);
    // "12pm" keeps hour 12 (720); only hours below 12 are shifted.
    if (offset && hour < 12) hour += 12;
    // "25:00" and "9:75" give none.
    if (hour > 23 || std::stoi(minutes) > 59) return std::nullopt;
    return hour * 60 + std::stoi(minutes);
}

// For display: 570 gives "9:30" and 1140 gives "19:00"; hours wrap at 24, so 1470 reads "0:30".
std::string clockText(int minutes) {
    const int m = minutes % 60;
    return std::to_string(minutes / 60 % 24) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

AgendaItem itemOf(const std::string& piece) {
    AgendaItem item;
    std::string text = piece;
    const std::vector<Word> words = wordsOf(text, 2);
    // A time counts only when the first word starts the piece itself, holds a colon and parses:
    // "9:30 Welcome" gets one, but "7pm Welcome" keeps "7pm" in its title.
    if (!words.empty() && words[0].text.data() == text.data() && words[0].text.find(':') != std::string_view::npos &&
        clockOf(words[0].text)) {
        item.time = std::string(words[0].text);
        text = trimmed(text.substr(words[0].text.size()));
    }
    // "Q2 results (Lena)" gives owner "Lena" and title "Q2 results"; an unclosed "(" makes the
    // rest of the piece the owner.
    if (const std::size_t open = text.find('('); open != std::string::npos) {
        const std::size_t close = text.find(')', open);
        item.owner = trimmed(text.substr(open + 1, (close == std::string::npos ? text.size() : close) - open - 1));
        text = trimmed(text.substr(0, open));
    }
    item.title = capitalised(text);
    return item;
}

// The meeting's length in minutes: "one-hour", "30-minute", "half-day".
std::optional<int> lengthOf(const std::string& lower) {
    // Substring checks in table order, so the first mark listed wins: a prompt holding both
    // "one-hour" and "30-minute" gives 60.
    for (const auto& [mark, minutes] : std::initializer_list<std::pair<std::string_view, int>>{
             {"one-hour", 60}, {"1-hour", 60}, {"one hour", 60}, {"90-minute", 90}, {"two-hour", 120}, {"2-hour", 120},
             {"30-minute", 30}, {"half-hour", 30}, {"45-minute", 45}, {"15-minute", 15}, {"20-minute", 20}, {"1 hour", 60},
             {"an hour", 60}, {"2 hours", 120}, {"two hours", 120}, {"90 minutes", 90}, {"45 minutes", 45}, {"30 minutes", 30}}) {
        if (lower.find(mark) != std::string::npos) return minutes;
    }
    return std::nullopt;
}

// Items a meeting of a known kind has when the prompt lists none.
std::vector<std::string> usualItems(const std::string& lower, bool& outline) {
    // Substring checks; the first kind in this order wins, so a "kickoff stand-up" gets the
    // stand-up items.
    const auto has = [&](std::string_view mark) { return lower.find(mark) != std::string::npos; };
    if (has("stand-up") || has("standup")) {
        return {"What each of us finished since the last stand-up", "What each of us is working on today",
                "Anything blocking progress, and who can help"};
    }
    if (has("one-to-one") || has("one-on-one") || has("1:1") || has("1-to-1")) {
        return {"How things are going", "Progress on current work and priorities", "Feedback, both ways",
                "Development and goals", "Actions until next time"};
    }
    if (has("annual general meeting") || has("agm")) {
        // Only the AGM and the generic fallback set outline; the other kinds return complete
        // items.
        outline = true;
        return {"Welcome and apologies for absence", "Minutes of the last annual general meeting", "Chair's report",
                "Treasurer's report", "Election of officers", "Any other business"};
    }
    if (has("kickoff") || has("kick-off")) {
        return {"Introductions", "Goals and scope", "Timeline and milestones", "Roles and responsibilities",
                "Risks and open questions", "Next steps"};
    }
    if (has("team meeting") || has("weekly meeting") || has("staff meeting")) {
        return {"Actions from last time", "Updates from each person", "Priorities for the week ahead",
                "Problems, and where help is needed", "Any other business", "Actions and who owns them"};
    }
    outline = true;
    return {"Welcome and purpose of the meeting", placeholder("First topic"), placeholder("Second topic"),
            "Any other business", "Actions and next steps"};
}

}  // namespace

std::string agendaDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string& prompt = plan.prompt;
    const std::string lower = lowerAscii(prompt);
    // "agenda for the AGM of the chess club, Tuesday 7pm, library room; reports, ...".
    const std::string described = phraseAfter(prompt, "agenda for ", {": ", "; "});
    std::vector<std::string> pieces = listPieces(described);
    // The meeting name is the description up to its first comma, with one leading article removed:
    // "the AGM of the chess club, Tuesday" gives "AGM of the chess club".
    std::string meeting = described.empty() ? std::string() : trimmed(described.substr(0, described.find(',')));
    for (std::string_view article : {"a ", "an ", "the ", "our "}) {
        if (lowerAscii(meeting).starts_with(article)) meeting.erase(0, article.size());
    }
    std::vector<std::string> details;
    // "the kickoff meeting ... with Quang, Ana-Maria, Tariq and me, 1 hour on Monday": who attends, then when and how long.
    std::string attending;
    std::string rest = described;
    // Attendees are read only when " with " lies inside the meeting name; the clauses after it
    // count as people until one holds a digit or has more than six words. "kickoff meeting with
    // Quang, Tariq and me, 1 hour on Monday" yields "Quang" and "Tariq and me"; `rest` becomes
    // "kickoff meeting, 1 hour on Monday", so the loop below never sees the people as details.
    if (const std::size_t with = lowerAscii(described).find(" with "); with != std::string::npos && meeting.find(" with ") != std::string::npos) {
        std::vector<std::string> people;
        const std::vector<std::string> clauses = piecesOf(described.substr(with + 6), ", ");
        std::size_t k = 0;
        for (; k < clauses.size() && !hasDigit(clauses[k]) && wordsOf(clauses[k], 8).size() <= 6; ++k) people.push_back(clauses[k]);
        if (!people.empty()) {
            attending = "Attending: " + joined(people, ", ");
            meeting.erase(meeting.find(" with "));
            rest = meeting;
            for (; k < clauses.size(); ++k) rest += ", " + clauses[k];
        }
    }
    int sessions = 0;
    bool coffeeBreak = false;
    // Each comma piece after the name becomes a detail line, except those opening "with " or "and
    // ", which only set the break flag and the session count and are then dropped: "with three
    // sessions and a coffee break" gives 3 and true.
    if (rest.find(',') != std::string::npos) {
        for (const std::string& piece : piecesOf(rest.substr(rest.find(',') + 1), ",")) {
            const std::string lowerPiece = lowerAscii(piece);
            if (lowerPiece.starts_with("with ") || lowerPiece.starts_with("and ")) {
                coffeeBreak = coffeeBreak || lowerPiece.find("break") != std::string::npos;
                for (const auto& [word, count] : std::initializer_list<std::pair<std::string_view, int>>{
                         {"two sessions", 2}, {"three sessions", 3}, {"four sessions", 4}, {"2 sessions", 2}, {"3 sessions", 3}}) {
                    if (lowerPiece.find(word) != std::string::npos) sessions = count;
                }
                continue;
            }
            details.push_back(piece);
        }
    }
    // The items: after the colon or semicolon that ends the description.
    std::vector<AgendaItem> items;
    // The earlier of the first ": " and the first "; " in the whole prompt; npos when neither
    // occurs.
    const std::size_t listed = std::min(prompt.find(": "), prompt.find("; "));
    // "...: introductions, scope, next steps. 1 hour, starts 10am.": the sentences after the items' say when and how long.
    std::string after;
    if (listed != std::string::npos) {
        // The first sentence after it holds the items; later sentences go to `after` only so that
        // times can be found in them.
        const std::vector<std::string> said = sentencesOf(std::string_view(prompt).substr(listed + 2));
        for (std::size_t k = 1; k < said.size(); ++k) after += " " + said[k];
        // "strategy review, lunch, workshops on hiring and tooling, dinner": only the last "and" joins items.
        std::vector<std::string> pieces = said.empty() ? std::vector<std::string>{} : piecesOf(said.front(), ",");
        if (!pieces.empty()) {
            while (!pieces.back().empty() && pieces.back().back() == '.') pieces.back().pop_back();
        }
        if (!pieces.empty()) {
            // Only the last comma piece is split on "and", so an earlier "workshops on hiring and
            // tooling" stays one item.
            std::vector<std::string> last = listPieces(pieces.back());
            pieces.pop_back();
            pieces.insert(pieces.end(), last.begin(), last.end());
        }
        for (const std::string& piece : pieces) items.push_back(itemOf(piece));
    }
    bool outline = false;
    // Listed items take precedence; otherwise the first of the fallbacks below that applies. The
    // break follows session (sessions+1)/2: after session 2 of 3, or session 1 of 2.
    if (items.empty() && sessions > 0) {
        items.push_back({"", "Welcome and introductions", ""});
        for (int k = 1; k <= sessions; ++k) {
            items.push_back({"", "Session " + std::to_string(k) + ": " + placeholder("Topic"), ""});
            if (coffeeBreak && k == (sessions + 1) / 2) items.push_back({"", "Coffee break", ""});
        }
        items.push_back({"", "Wrap-up and next steps", ""});
        outline = true;
    } else if (const std::size_t each = lower.find("each family has "); items.empty() && each != std::string::npos) {
        // Slots of the length the prompt gives, one per family.
        const std::string slot = phraseAfter(prompt, "each family has ", {",", "."});
        // Three numbered family slots and one line for the rest, each followed by the prompt's
        // slot text, such as "10 minutes".
        for (int k = 1; k <= 3; ++k) items.push_back({"", placeholder("Family " + std::to_string(k)) + ", " + slot, ""});
        items.push_back({"", placeholder("A slot like these for each further family"), ""});
        outline = true;
    } else if (items.empty()) {
        for (const std::string& title : usualItems(lower, outline)) items.push_back({"", title, ""});
    }
    // Times: the prompt's own, or from the start and the length when it gives both.
    std::optional<int> start;
    std::optional<int> end;
    const std::string timed_ = (described.empty() ? prompt : described) + after;
    for (const Word& word : wordsOf(timed_, 60)) {
        // A word counts as a time if it has a colon, ends in "am" or "pm", or follows "at ";
        // "team" passes this filter but clockOf rejects it. The first time found is the start, the
        // second the end, and any later ones are ignored.
        const bool clockLike = word.text.find(':') != std::string_view::npos || word.lower.ends_with("pm") || word.lower.ends_with("am");
        const std::size_t at = static_cast<std::size_t>(word.text.data() - timed_.data());
        const std::string before = lowerAscii(std::string_view(timed_).substr(at >= 3 ? at - 3 : 0, at >= 3 ? 3 : at));
        if (!clockLike && before != "at ") continue;
        if (const auto clock = clockOf(word.text)) {
            if (!start) start = clock;
            else if (!end) end = clock;
        }
    }
    std::optional<int> length = lengthOf(lower);
    // An end after the start overrides the stated length: 10:00 to 11:30 gives 90 even if the
    // prompt says "one-hour"; an end not after the start is ignored.
    if (start && end && *end > *start) length = *end - *start;
    // True only when no item has its own time; only then are slots derived.
    const bool timed = std::all_of(items.begin(), items.end(), [](const AgendaItem& item) { return item.time.empty(); });
    std::vector<std::string> lines;
    // The length is split evenly over the items and rounded down to a multiple of 5: 60 minutes
    // over 4 items gives 15, over 7 items gives 5, and over 13 items gives 0, which adds no times
    // or durations.
    const int slot = length && timed ? *length / static_cast<int>(items.size()) / 5 * 5 : 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const AgendaItem& item = items[k];
        std::string line = std::to_string(k + 1) + ". ";
        if (!item.time.empty()) line += item.time + " ";
        else if (start && slot > 0) line += clockText(*start + slot * static_cast<int>(k)) + " ";
        line += item.title;
        if (!item.owner.empty()) line += " (" + item.owner + ")";
        if (slot > 0 && !start) line += ", " + std::to_string(slot) + " min";
        lines.push_back(line);
    }
    // The close at the end the prompt gives, or at its start and length: "starts 10am", "1 hour".
    if (start && slot > 0 && (end || length)) lines.push_back(std::to_string(items.size() + 1) + ". " + clockText(end ? *end : *start + *length) + " Close");
    // Without a meeting name the heading is "**Agenda**" alone; the parts are then joined by blank
    // lines in this order.
    std::vector<std::string> parts{"**Agenda" + (meeting.empty() ? std::string() : ": " + capitalised(meeting)) + "**"};
    if (!details.empty()) parts.push_back(joined(details, ", "));
    if (!attending.empty()) parts.push_back(attending);
    parts.push_back(joined(lines, "\n"));
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    // Set for the session and family templates, the AGM items and the generic fallback, not for
    // items the prompt listed.
    if (outline) w.markOutline();
    return joined(parts, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
