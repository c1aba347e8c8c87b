// Texts that are not letters. Phrases from the prompt are fitted to the
// sentence around them (verb agreement, articles, tense) so that a template
// reads as written for this prompt.
#include "platform/draftbench/local/ProseDrafts.h"

#include <algorithm>
#include <vector>

#include "platform/draftbench/local/CreativeDrafts.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/OutlineDrafts.h"
#include "platform/draftbench/local/PlainMessages.h"
#include "platform/draftbench/local/SocialPosts.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/SpokenThanks.h"
#include "platform/draftbench/local/TextScan.h"
#include "platform/draftbench/local/TopicIdeas.h"

namespace penloom::platform::draftbench::local {
namespace {

// What is known of a few common topics, true for any reader.
struct TopicNotes {
    // Words of a topic that select this entry; `notesOn` compares them with each topic word in
    // lower case.
    std::initializer_list<std::string_view> keywords;
    // Sentences used as the body of an explanation, in this order. Brief drafts use only the first
    // one, and longer drafts use the rest as a second paragraph.
    std::initializer_list<std::string_view> notes;
};

// Searched from top to bottom, so when a topic matches two entries, the one listed first wins.
const TopicNotes kNotes[] = {
    {{"sleep", "sleeping", "rest", "bedtime"},
     {"During sleep, the brain sorts and stores what was learned during the day, so a good night's rest helps new "
      "knowledge stick.",
      "Sleep also steadies mood and concentration: after a short night, attention drifts, small problems feel bigger "
      "and decisions get harder.",
      "Over weeks and months, regular sleep supports the immune system and makes it easier to stay well."}},
    {{"exercise", "exercising", "activity", "fitness", "walking", "running", "sport", "sports", "movement"},
     {"Regular movement strengthens the heart and muscles and helps keep blood pressure and blood sugar in a healthy "
      "range.",
      "It also lifts mood and eases stress; even a brisk walk can clear the head.",
      "Over the years, staying active protects balance, strength and independence."}},
    {{"reading", "books", "literacy"},
     {"Reading builds vocabulary and understanding like few other habits, and it trains the ability to follow a "
      "longer line of thought.",
      "It also opens a window onto other lives and places, which builds empathy.",
      "A few pages a day add up to many books a year."}},
    {{"recycling", "recycle"},
     {"Recycling keeps useful materials such as paper, glass, metal and plastic in use instead of sending them to "
      "landfill.",
      "Making new products from recycled material usually takes less energy and fewer raw materials than starting "
      "from scratch.",
      "It only works when things are sorted well, so a little care at home helps the whole system."}},
    {{"water", "hydration", "hydrated", "drinking"},
     {"The body uses water for almost everything it does, from keeping its temperature steady to carrying "
      "nutrients where they are needed.",
      "Even mild dehydration can bring headaches, tiredness and poor concentration.",
      "Keeping a glass or bottle within reach is one of the simplest healthy habits there is."}},
    {{"saving", "savings"},
     {"Saving even a small amount regularly builds a cushion for unexpected costs, so a broken boiler or a lost job "
      "does not become a crisis.",
      "It also gives you choices: to change jobs, to learn something new or to help someone else.",
      "Starting early matters, because savings grow more the longer they are left to grow."}},
    {{"voting", "vote", "elections", "election"},
     {"Voting is how people have a say in decisions that shape their schools, streets, taxes and services.",
      "Many elections are decided by small margins, so each vote counts for more than it seems.",
      "When fewer people vote, decisions are made by fewer voices."}},
};

// The outer loop runs over entries and the inner loop over the topic's words, so table order
// decides, not word order. For "exercise and sleep", the sleep entry is found first. An empty
// result means nothing is known of the topic, and `explanation` then falls back to an outline.
std::vector<std::string> notesOn(const std::string& topic) {
    for (const TopicNotes& entry : kNotes) {
        for (const Word& word : wordsOf(topic, 12)) {
            if (isOneOf(word.lower, entry.keywords)) return {entry.notes.begin(), entry.notes.end()};
        }
    }
    return {};
}

// A paragraph asked for in the singular is written as one paragraph.
bool wantsOneParagraph(const DraftPlan& plan) {
    // Only the exact word "paragraph" counts. "Write three paragraphs" keeps its paragraph breaks,
    // while "write a paragraph" joins everything with spaces.
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    return std::any_of(words.begin(), words.end(), [](const Word& word) { return word.lower == "paragraph"; });
}

std::string asText(const DraftPlan& plan, const std::vector<std::string>& paragraphs) {
    std::vector<std::string> all = paragraphs;
    // The prompt's details go just before the last paragraph, so a closing line stays last. Every
    // caller passes at least one paragraph.
    if (!plan.details.empty()) all.insert(all.end() - 1, joined(plan.details, " "));
    return joined(all, wantsOneParagraph(plan) ? " " : "\n\n");
}

// Expects a lower-case word. It must be longer than four letters, so "sing" is rejected while
// "running" passes. Common "-ing" nouns are excluded so that "morning run" is not turned into a
// past tense.
bool isGerund(std::string_view word) {
    return word.size() > 4 && word.ends_with("ing") && !isOneOf(word, {"something", "nothing", "everything", "morning", "evening", "spring", "thing", "king", "ring", "wedding", "building"});
}

// News of one's own, told in a post: "finishing my first marathon".
// A post about one's own news: the news in the prompt's words, and bracketed
// places for the story only the person knows.
std::string personalPost(const Writer& w, const std::string& topic) {
    const std::vector<Word> words = wordsOf(topic, 2);
    w.markOutline();
    std::string opening;
    if (!words.empty() && words.front().lower == "celebrating") {
        opening = "Today I'm celebrating" + topic.substr(words.front().text.size()) + "!";
    } else if (!words.empty() && isGerund(words.front().lower)) {
        // "finishing my first marathon" becomes "I" plus the past form of "finishing" plus " my
        // first marathon.". How that form is spelled is left to `pastOfGerund`.
        opening = "I " + pastOfGerund(words.front().text) + topic.substr(words.front().text.size()) + ".";
    } else {
        // Used when the topic does not start with "celebrating" or a gerund.
        opening = "A few words about " + topic + ".";
    }
    const DraftPlan& plan = w.plan();
    // The two bracketed paragraphs stand for what only the person knows. Details are added after
    // them as a paragraph of their own, not before the last one as `asText` would place them.
    std::vector<std::string> paragraphs{opening, placeholder("What happened, in your own words"),
                                        placeholder("What it means to you, or who you want to thank")};
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    return joined(paragraphs, "\n\n");
}


// Why something matters, or what there is to say about it, with what is known
// of the topic.
std::string explanation(const Writer& w, const std::string& topic) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    // Each of these verb forms is chosen by `agreeing` for singular or plural use of the topic.
    // This lets "sleep matters" and "books matter" read correctly from the same templates.
    const std::string it(agreeing(topic, "it", "they"));
    const std::string is(agreeing(topic, "is", "are"));
    const std::string gets(agreeing(topic, "gets", "get"));
    const std::string needs(agreeing(topic, "needs", "need"));
    const std::string does(agreeing(topic, "does", "do"));
    // When the prompt states no claim, the claim defaults to the agreeing form of "matters".
    const std::string claim = facts.claim.value_or(std::string(agreeing(topic, "matters", "matter")));
    const std::string forWhom = facts.audience ? " for " + *facts.audience : "";
    std::string opening;
    // A claim or an audience calls for an opening that argues. Otherwise the opening only
    // introduces the topic.
    if (facts.claim || facts.audience) {
        static constexpr std::string_view kOpen[] = {"{T} {claim}{for} more than {it} often {gets} credit for.",
                                                     "It is easy to take {t} for granted, but {t} {claim}{for}.",
                                                     "{T} {claim}{for}, and the reasons are worth spelling out."};
        // "matters more than it gets credit for", but not "is important more than ...".
        const bool verbClaim = !isOneOf(lowerAscii(claim.substr(0, claim.find(' '))), {"is", "are"});
        // When the claim starts with "is" or "are", the first template is dropped by taking the
        // subspan after it, and the pick is made from the other two.
        opening = verbClaim ? w.pick(kOpen, 1) : w.pick(Phrases(kOpen).subspan(1), 1);
    } else {
        static constexpr std::string_view kOpen[] = {"Here is a short look at {t}.", "A few things worth knowing about {t}:",
                                                     "Here is what to know about {t}."};
        opening = w.pick(kOpen, 1);
    }
    // Fills every `{name}` slot used by the opening templates. `{T}` takes the capitalised topic
    // for sentence starts, and `{t}` takes the topic as written. `{for}` is empty when there is no
    // audience, so no stray " for" appears.
    const auto fitted = [&](std::string text) {
        text = fill(fill(fill(std::move(text), "claim", claim), "for", forWhom), "it", it);
        text = fill(fill(fill(fill(text, "is", is), "gets", gets), "needs", needs), "does", does);
        text = fill(text, "touches", std::string(agreeing(topic, "touches", "touch")));
        return fill(fill(text, "T", capitalised(topic)), "t", topic);
    };
    const std::vector<std::string> notes = notesOn(topic);
    // A topic such as "urban beekeeping" has no notes. With the claim "is overrated", the
    // outline's subject becomes "Why urban beekeeping is overrated".
    if (notes.empty()) {
        // Nothing known to say about it: an outline, not an essay on why it matters.
        std::string subject = capitalised(topic);
        if (facts.claim) subject = "Why " + topic + " " + claim;
        return explanationOutline(w, subject);
    }
    const std::vector<std::string>& body = notes;
    std::vector<std::string> paragraphs{fitted(opening)};
    // Brief drafts get one paragraph: the opening plus the first note.
    if (plan.length == Length::brief) {
        paragraphs.back() += " " + body.front();
    } else if (plan.length == Length::full || wantsOneParagraph(plan)) {
        paragraphs.push_back(joined(body, " "));
    } else {
        paragraphs.back() += " " + body.front();
        if (body.size() > 1) paragraphs.push_back(joined(std::vector<std::string>(body.begin() + 1, body.end()), " "));
    }
    return asText(plan, paragraphs);
}

// A topic is treated as the writer's own news when "my" or "our" appears among its first words. An
// example is "our new bakery".
bool isPersonal(const std::string& topic) {
    const std::vector<Word> words = wordsOf(topic, 4);
    return std::any_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, {"my", "our"}); });
}

}  // namespace

// A description of a thing this model has never seen: what the prompt says of
// it, and bracketed places for the rest.
std::string descriptionOutline(const Writer& w, std::string subject) {
    w.markOutline();
    const Facts& facts = w.plan().facts;
    // Lower-cased once, so the substring search below ignores case.
    const std::string lower = lowerAscii(w.plan().prompt);
    // This is a substring search, so "lost" inside a longer word also selects the lost-item
    // outline.
    const bool lost = lower.find("lost") != std::string::npos;
    // "our Italian restaurant for a tourist guide": the thing, not where the text goes.
    if (const std::size_t cut = subject.find(" for "); cut != std::string::npos) subject.erase(cut);
    std::vector<std::string> parts{"**" + capitalised(subject) + "**"};
    // Any items the prompt listed become one sentence of what is already known.
    if (!facts.items.empty()) parts.push_back(asSentence(addressed(joined(facts.items, ", "))));
    if (lost) {
        parts.push_back(placeholder("Where and when it was lost"));
        // The closing thanks is appended to the contact placeholder, so it stays the last part
        // even before any details.
        parts.push_back(placeholder("How to reach you") + "\n\nThank you for keeping an eye out!");
    } else {
        parts.push_back(placeholder("What it is and what makes it special"));
        parts.push_back(placeholder("Practical details: where, when, prices"));
    }
    // Details come last here and are joined directly, not placed by `asText`.
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

// A job posting: the role and the employer as the prompt names them, the
// rest a bracketed outline.
std::string jobPosting(const Writer& w) {
    w.markOutline();
    const std::string& prompt = w.plan().prompt;
    const std::string lower = lowerAscii(prompt);
    // The role stays bracketed and the employer stays "We" unless the prompt has " for an " or "
    // for a ".
    std::string role = placeholder("Role");
    std::string employer = "We";
    const std::size_t an = lower.find(" for an ");
    // " for an " is tried first and wins even when " for a " appears earlier in the prompt. The
    // offsets 8 and 7 are the lengths of the two markers.
    const std::size_t at = an != std::string::npos ? an : lower.find(" for a ");
    if (at != std::string::npos) {
        // Consider "Write a job ad for an experienced barista at Bean Street." Here `rest` starts
        // as "experienced barista at Bean Street.", and the full stop is then trimmed.
        std::string rest = trimmed(std::string_view(prompt).substr(at + (an != std::string::npos ? 8 : 7)));
        while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
        // Whatever follows " at " becomes the employer, so `role` is "experienced barista" and
        // `employer` is "Bean Street".
        if (const std::size_t where = rest.find(" at "); where != std::string::npos) {
            employer = capitalised(rest.substr(where + 4));
            rest.erase(where);
        }
        if (!rest.empty()) role = rest;
    }
    // The article follows the role's first letter, so "experienced barista" takes "an". The rule
    // is spelling-based, so "university lecturer" also gets "an".
    const std::string article = isOneOf(lowerAscii(role.substr(0, 1)), {"a", "e", "i", "o", "u"}) ? "an " : "a ";
    // "We" takes "are" and a named employer takes "is", as in "Bean Street is looking for an
    // experienced barista.".
    return joined(std::vector<std::string>{"**" + capitalised(role) + "**",
                                           employer + (employer == "We" ? " are" : " is") + " looking for " + article + role + ".",
                                           "**What you'll do**\n\n- " + placeholder("Main duties"),
                                           "**What we're looking for**\n\n- " + placeholder("Skills and experience"),
                                           "**Hours and pay:** " + placeholder("Hours and pay"),
                                           "**How to apply:** " + placeholder("How to apply")},
                  "\n\n");
}

std::string proseDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    // Job postings are checked before anything else, so "a post for a job ad" becomes a posting,
    // not a social post.
    for (std::string_view kind : {"job posting", "job ad", "job listing", "job advert", "vacancy"}) {
        if (lowerPrompt.find(kind) != std::string::npos) return jobPosting(w);
    }
    // A post or newsletter about an event or news: the news in the prompt's words.
    if (isPost(plan.prompt) && lowerPrompt.find("blog") == std::string::npos && !(facts.topic && isPersonal(*facts.topic)))
        return socialPost(w);
    // "describe" counts only at the very start of the prompt, while "description" counts anywhere.
    if (!topicOf(plan).empty() && (lowerPrompt.find("description") != std::string::npos ||
                                   lowerPrompt.starts_with("describe")))
        return descriptionOutline(w, topicOf(plan));
    // This branch runs only when no topic was found. The news runs from "celebrating" to the end
    // of the prompt, without trailing "." or "!".
    if (const std::size_t at = lowerPrompt.find("celebrating "); at != std::string::npos && !facts.topic) {
        std::string news = trimmed(std::string_view(plan.prompt).substr(at));
        while (!news.empty() && (news.back() == '.' || news.back() == '!')) news.pop_back();
        return personalPost(w, news);
    }
    // A task without a claim reads as a how-to rather than an explanation.
    if (facts.task && !facts.claim) return instructionsDraft(w);
    if (lowerPrompt.find("itinerary") != std::string::npos) return itineraryOutline(w);
    const std::string topic = topicOf(plan);
    // With no topic, the explanation is written around a bracketed topic.
    if (topic.empty()) return explanation(w, placeholder("Topic"));
    // Personal news such as "my promotion" becomes a post. If a claim is stated, the topic is
    // explained instead.
    if (isPersonal(topic) && !facts.claim) return personalPost(w, topic);
    return explanation(w, topic);
}

std::string productDescription(const Writer& w) {
    const DraftPlan& plan = w.plan();
    // The leading "a" or "an" is removed so that templates like "this {p}" read naturally.
    const std::string product = withoutIndefiniteArticle(topicOf(plan).empty() ? placeholder("Product") : topicOf(plan));
    std::string title;
    // The title capitalises each word of the product separately: "handmade ceramic mug" becomes
    // "Handmade Ceramic Mug".
    for (const Word& word : wordsOf(product, 12)) title += (title.empty() ? "" : " ") + capitalised(std::string(word.text));
    static constexpr std::string_view kOpen[] = {
        "Bring a little everyday pleasure to your routine with this {p}.",
        "Meet our {p}: made to be used every day and designed to last.",
        "This {p} is the kind of thing you reach for first."};
    std::vector<std::string> paragraphs{"**" + title + "**", fill(w.pick(kOpen, 1), "p", product)};
    const std::vector<Word> words = wordsOf(product, 12);
    const auto has = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
    };
    // Brief descriptions skip the middle paragraph and the detail list, leaving only the title,
    // opening and closing.
    if (plan.length != Length::brief) {
        std::string middle = has({"handmade", "hand-made", "handcrafted", "artisan"})
                                 ? "Each piece is made by hand, so no two are exactly alike."
                                 : "It is made with care and attention to detail, so it looks as good as it works.";
        middle += " Its simple, practical design fits in easily wherever you use it.";
        paragraphs.push_back(middle);
        std::string material = placeholder("Material");
        // The last material word wins, so "oak and steel shelf" lists "steel". With no such word,
        // the material stays bracketed.
        for (const Word& word : words) {
            if (isOneOf(word.lower, {"ceramic", "stoneware", "porcelain", "wooden", "wood", "oak", "walnut", "bamboo",
                                     "leather", "cotton", "linen", "wool", "silk", "glass", "steel", "copper", "brass",
                                     "silver", "gold", "cork", "clay"}))
                material = word.lower;
        }
        paragraphs.push_back("- Material: " + material + "\n- Size: " + placeholder("Size") + "\n- Care: " +
                             placeholder("Care Instructions"));
    }
    // Only full-length descriptions get a shipping line.
    if (plan.length == Length::full) paragraphs.push_back("Every order is packed carefully and ships within " + placeholder("Shipping Time") + ".");
    static constexpr std::string_view kClose[] = {"It makes a thoughtful gift, or a small treat for yourself.",
                                                  "Treat yourself, or give it to someone who'll love it as much as you do.",
                                                  "Order yours today."};
    // The closing is picked last, and `asText` then places any details just before it.
    paragraphs.push_back(w.pick(kClose, 4));
    return asText(plan, paragraphs);
}

namespace {

std::string speechBody(const Writer& w) {
    const DraftPlan& plan = w.plan();
    // An empty topic gives a bracketed occasion. Otherwise the topic is passed through
    // `addressed`.
    std::string occasion = topicOf(plan).empty() ? placeholder("Occasion") : addressed(topicOf(plan));
    // "my best friend's 30th birthday", "the community garden's festival": with the prompt's own determiner.
    for (std::string_view determiner : {"my ", "our ", "the "}) {
        // Recomputed on each pass, so once a determiner has been prefixed, later passes see that
        // determiner as the first word.
        const std::string lead = lowerAscii(occasion.substr(0, occasion.find(' ')));
        // A determiner is restored only if it stands right before the topic in the prompt. In "a
        // speech for my best friend's 30th birthday", "my" is put back in front.
        if (!topicOf(plan).empty() && (withoutDeterminer(occasion) || lead.ends_with("'s")) &&
            lowerAscii(plan.prompt).find(std::string(determiner) + lowerAscii(topicOf(plan))) != std::string::npos)
            occasion = std::string(determiner) + occasion;
    }
    const std::string me = plan.facts.sender.value_or(placeholder("Your Name"));
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    const auto has = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
    };
    std::vector<std::string> paragraphs;
    // The clauses after the request that the speaker says of themselves: "I've worked at the clinic for 11 years".
    std::vector<std::string> own;
    // The first clause holds the request itself, so the loop starts at the second.
    const std::vector<std::string> clauses = piecesOf(plan.prompt, ", ");
    for (std::size_t k = 1; k < clauses.size(); ++k) {
        const std::vector<Word> first = wordsOf(clauses[k], 1);
        if (!first.empty() && isOneOf(first[0].lower, {"i", "i've", "i'm", "i'd", "i'll", "we", "we've", "we're"})) own.push_back(asSentence(clauses[k]));
    }
    // Leaving: the speaker thanks the people they leave behind.
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    // A leaving word alone is not enough; the leaving must be the speaker's own. A speech for
    // someone else's retirement falls through to the toast.
    if (has({"leaving", "farewell", "goodbye", "retirement", "retiring"}) &&
        (lowerPrompt.find("my leaving") != std::string::npos || lowerPrompt.find("my retirement") != std::string::npos ||
         lowerPrompt.find("my farewell") != std::string::npos || lowerPrompt.find("i'm retiring") != std::string::npos)) {
        paragraphs.push_back("Good evening, everyone. Thank you all for coming tonight, and for making it so hard to say goodbye.");
        std::string middle = joined(own, " ");
        // "after 6 years at the library": the time that "in that time" looks back on.
        if (const std::string after = textAfter(plan.prompt, {" after "}, {",", ";", ".", "\n"}); middle.empty() && hasDigit(after))
            middle = "After " + after + ", it's hard to know where to start.";
        middle += std::string(middle.empty() ? "" : " ") + "In that time you have taught me a great deal, covered for me when I needed "
                  "it, and made even the longest days go faster with a laugh.";
        paragraphs.push_back(middle);
        // Brief speeches leave out the bracketed memory.
        if (plan.length != Length::brief) paragraphs.push_back(placeholder("A favourite memory or story") + ".");
        paragraphs.push_back("I will miss you all. Thank you for everything, and please keep in touch.");
        return asText(plan, paragraphs);
    }
    if (has({"thank", "thanking", "thanks", "thank-you"})) {
        // Thanks to the people in the room.
        const std::string lower = lowerAscii(plan.prompt);
        const std::size_t at = lower.find("thanking ");
        // Everything after "thanking " to the end of the prompt is the people thanked. Without
        // that word, the thanks go to "everyone here".
        std::string thanked = at == std::string::npos ? std::string("everyone here") : trimmed(std::string_view(plan.prompt).substr(at + 9));
        while (!thanked.empty() && thanked.back() == '.') thanked.pop_back();
        const bool everyone = isOneOf(lowerAscii(thanked.substr(0, thanked.find(' '))), {"everyone", "everybody", "all"});
        // Plural or bare groups are widened with "all the ", so "thanking volunteers" becomes "all
        // the volunteers". "everyone" and "all" are left as they are.
        if (!everyone && (withoutDeterminer(thanked) || lowerAscii(thanked).ends_with("s") || isPlural(thanked.substr(0, thanked.find(' ')))))
            thanked = "all the " + thanked;
        // Thanks for an award: for the award, and a place for whom the speaker owes it to.
        if (const std::size_t award = lower.find("award"); award != std::string::npos && at == std::string::npos) {
            // The search starts at "award", so only a " for " after it counts. "my teaching award
            // for 20 years of service" gives "this award for 20 years of service".
            std::string what = phraseAfter(plan.prompt.substr(award), " for ", {". ", "; ", "\n"});
            while (!what.empty() && (what.back() == '.' || what.back() == '!')) what.pop_back();
            paragraphs.push_back("Good evening, everyone. Thank you so much for this award" + (what.empty() ? std::string() : " for " + what) +
                                 "; it means a great deal to me.");
            paragraphs.push_back("I share it with " + placeholder("The people you want to thank, and why") + ".");
            paragraphs.push_back("So, thank you, all of you. I couldn't have done it without you.");
            return asText(plan, paragraphs);
        }
        paragraphs.push_back("Good evening, everyone. I want to start with a simple thank you to " + thanked + ".");
        if (plan.length != Length::brief) {
            paragraphs.push_back("None of this would have happened without the time and energy you gave. " +
                                 placeholder("One thing that stood out") + ".");
        }
        // First-person clauses from the prompt come after the thanks and before the closing line.
        for (const std::string& sentence : own) paragraphs.push_back(sentence);
        // One person speaks: the thanks are theirs.
        paragraphs.push_back("So, thank you, all of you. I couldn't have done it without you.");
        return asText(plan, paragraphs);
    }
    // A welcome for people new to a place: "for new students at the language school, they come from 14 countries".
    const std::string newcomers = phraseAfter(plan.prompt, "speech for ", {", ", "; ", ". "});
    // The group must start with "new", "our", "the" or "all" and must contain "new ". For example,
    // "speech for a new colleague" fails the first-word test.
    if (has({"welcome", "welcoming"}) && isOneOf(lowerAscii(newcomers.substr(0, newcomers.find(' '))), {"new", "our", "the", "all"}) &&
        lowerAscii(newcomers).find("new ") != std::string::npos) {
        std::string welcomed = newcomers;
        // Determiners are stripped in the order our, the, all. "the new students at the language
        // school" becomes "new students at the language school".
        for (std::string_view determiner : {"our ", "the ", "all "}) {
            if (lowerAscii(welcomed).starts_with(determiner)) welcomed.erase(0, determiner.size());
        }
        paragraphs.push_back("Good morning, everyone, and a very warm welcome to all our " + welcomed + ".");
        // What the prompt says of them, said to them: "they come from 14 countries".
        const std::size_t comma = plan.prompt.find(", ", plan.prompt.find(newcomers) + newcomers.size());
        if (comma != std::string::npos) {
            std::string said = trimmed(std::string_view(plan.prompt).substr(comma + 2));
            while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
            // Only a remark starting with "they " is used, turned to "you". "they come from 14
            // countries" becomes "You come from 14 countries."
            if (lowerAscii(said).starts_with("they ")) {
                paragraphs.push_back(asSentence("You " + said.substr(5)) +
                                     " That mix of languages, cultures and stories is one of the best things about this place.");
            }
        }
        if (plan.length != Length::brief) {
            paragraphs.push_back("Nobody expects you to know everything on your first day, so please ask: everyone here was new "
                                 "once, and we are all here to help.");
        }
        paragraphs.push_back("We're very glad you're here. Welcome!");
        return asText(plan, paragraphs);
    }
    // None of these words means an event is being opened. Any of them hands the speech to the
    // toast.
    if (!has({"toast", "wedding", "birthday", "retirement", "anniversary", "engagement", "marrying", "married", "honour", "honor",
              "bridesmaid", "best", "graduation", "leaving", "farewell", "retiring"})) {
        // Opening an event: a welcome, a word on why we're here, and on with it. "..., the green shed": the event's own name.
        const std::size_t comma = plan.prompt.find(", ");
        if (comma != std::string::npos && !topicOf(plan).empty()) {
            std::string name = trimmed(std::string_view(plan.prompt).substr(comma + 2));
            while (!name.empty() && (name.back() == '.' || name.back() == '!')) name.pop_back();
            const std::vector<Word> nameWords = wordsOf(name, 6);
            // A trailing phrase of at most four words that starts with "the", "called" or "named"
            // is taken as the event's name. "..., the green shed" appends ", the green shed"
            // unless the occasion already contains it.
            if (!nameWords.empty() && nameWords.size() <= 4 && isOneOf(nameWords[0].lower, {"the", "called", "named"}) &&
                occasion.find(name) == std::string::npos)
                occasion += ", " + name;
        }
        // "to open our charity fun run on Sunday, which raises money for the children's hospital": the run is
        // what we are at, and the clause says why it matters.
        if (std::string opened = phraseAfter(plan.prompt, "to open ", {" on ", ",", " which ", " at ", " in ", ";", "."});
            !opened.empty())
            occasion = addressed(opened);
        // "a charity gala raising money for the hospice": the gala is ours, and what it raises money for is why we're here.
        for (std::string_view determiner : {"a ", "an "}) {
            // An indefinite event is made the speaker's own: "a charity gala" becomes "our charity
            // gala".
            if (lowerAscii(occasion).starts_with(determiner)) occasion = "our " + occasion.substr(determiner.size());
        }
        // The ", which" clause is kept whole, up to a semicolon or line break, and is said as "It
        // ...".
        const std::string why = phraseAfter(plan.prompt, ", which ", {";", "\n"});
        std::string raisingFor;
        // Consider "our charity gala raising money for the hospice". It splits into the occasion
        // "our charity gala" and "Tonight we are raising money for the hospice.". The 19 is the
        // marker's length.
        if (const std::size_t raising = lowerAscii(occasion).find(" raising money for "); raising != std::string::npos) {
            raisingFor = "Tonight we are raising money for " + occasion.substr(raising + 19) + ".";
            occasion.erase(raising);
        }
        paragraphs.push_back("Hello, everyone, and welcome to " + occasion + ".");
        // What an evening of its kind is for, where its kind says it: thanks to the volunteers, a stage for the performers.
        std::string meaning;
        // The kind of evening is guessed from the prompt's words. When it fits none, `meaning`
        // stays empty.
        if (has({"volunteers", "volunteer", "volunteers'"}))
            meaning = "This evening is our chance to say thank you to all of you, our volunteers, for the time and care you give.";
        else if (has({"concert", "recital", "show", "play", "performance", "musical", "panto", "pantomime"}))
            meaning = "Everyone taking part has worked hard for this, and we can't wait to see what they have prepared.";
        else if (has({"fair", "fete", "festival", "market"}))
            meaning = "A day like this takes a lot of people to put on, so thank you to everyone who has helped.";
        // Brief speeches drop this paragraph only when there is nothing specific to say. When
        // there is, the `which` clause wins over the fundraising cause, and the cause wins over
        // the kind of evening.
        if (plan.length != Length::brief || !meaning.empty() || !raisingFor.empty()) {
            paragraphs.push_back("Thank you all for coming. " +
                                 (!why.empty()          ? asSentence("It " + why)
                                  : !raisingFor.empty() ? raisingFor
                                  : meaning.empty() ? placeholder("A few words on why this day matters") + "."
                                                    : meaning));
        }
        // The occasion is repeated here without any trailing name or fundraising clause that was
        // split off.
        paragraphs.push_back("So, without further ado, please enjoy " + occasion + "!");
        return asText(plan, paragraphs);
    }
    return toastDraft(w);
}

}  // namespace

namespace {

// A speech of `body`'s kind, written from the prompt without the thanks it asks
// for; those are said before the closing words, which end every speech.
std::string withThanksSpoken(const Writer& w, std::string (*body)(const Writer&)) {
    // The thanks are split off from the prompt first, so the body writer sees only the rest and
    // does not treat them as a request of its own.
    const SpokenThanks thanks = spokenThanksOf(w.plan().prompt);
    if (thanks.sentences.empty()) return body(w);
    DraftPlan occasion = w.plan();
    occasion.prompt = thanks.rest;
    // The body is written by a new `Writer` built on a copy of the plan, whose prompt holds only
    // the rest.
    std::string text = body(Writer(occasion));
    const std::string said = joined(thanks.sentences, " ");
    // The thanks go before the last paragraph, so the body's closing words still end the speech. A
    // one-paragraph body gets them appended after it.
    const std::size_t closing = text.rfind("\n\n");
    if (closing == std::string::npos) return text + "\n\n" + said;
    return text.substr(0, closing) + "\n\n" + said + text.substr(closing);
}

}  // namespace

// Any speech, with thanks from the prompt spoken before its closing words.
std::string speech(const Writer& w) { return withThanksSpoken(w, speechBody); }

// A toast, with the same handling of spoken thanks as `speech`.
std::string toast(const Writer& w) { return withThanksSpoken(w, toastDraft); }

std::string bio(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Facts& facts = plan.facts;
    // The recipient's name is preferred, then the sender's, then a bracket.
    std::string name = facts.recipientName.value_or(facts.sender.value_or(placeholder("Your Name")));
    std::string who = facts.reason ? *facts.reason : placeholder("What You Do");
    // "my LinkedIn profile as a marketing manager": what I do.
    if (const std::size_t as = who.find(" as a"); as != std::string::npos && lowerAscii(who).starts_with("my ")) who.erase(0, as + 4);
    // "a freelance graphic designer named Nina Park": the name, and what she does.
    if (const std::size_t named = who.find(" named "); named != std::string::npos) {
        name = trimmed(std::string_view(who).substr(named + 7));
        who.erase(named);
    }
    // A known place follows "based" directly, without an added "in". An unknown one becomes "based
    // in" plus a bracketed city.
    const std::string based = facts.place ? " based " + *facts.place : " based in " + placeholder("City");
    std::vector<std::string> paragraphs{name + " is " + who + based + ", with " + placeholder("Number") +
                                        " years of experience."};
    // Brief bios stop after the first sentence. Longer ones extend the same paragraph.
    if (plan.length != Length::brief) {
        paragraphs.back() += " Known for " + placeholder("What You're Known For") + ", " + name + " works with " +
                             placeholder("Kind of Clients") + " and cares most about doing careful, honest work.";
    }
    // Only full bios get a paragraph about interests.
    if (plan.length == Length::full) {
        paragraphs.push_back("Away from work, " + name + " enjoys " + placeholder("Interests") + ".");
    }
    // The contact line is last, so `asText` places any details just before it.
    paragraphs.push_back("Get in touch at " + placeholder("Contact Details") + ".");
    return asText(plan, paragraphs);
}

}  // namespace penloom::platform::draftbench::local
