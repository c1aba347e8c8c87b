// The local model's small store of ideas by topic.
#include "platform/draftbench/local/TopicIdeas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// `detail` may hold "{t}", which `filled` replaces with the topic.
struct IdeaSeed {
    std::string_view title;
    std::string_view detail;
};

// The first keyword also identifies the topic: knownTopic and ideasFor compare it with "party",
// "anniversary" and "gift". Reordering a topic's keywords therefore changes which special cases
// apply.
struct Topic {
    std::initializer_list<std::string_view> keywords;
    std::initializer_list<IdeaSeed> ideas;
};

// Packing and moving come first: "a packing list for a camping weekend" is
// about what to bring, not about the trip.
const Topic kTopics[] = {
    {{"packing", "pack"},
     {{"Clothes", "One outfit per day plus a spare, and a warm layer for the evenings."},
      {"Toiletries", "Toothbrush, toothpaste, sunscreen and any medicines you take."},
      {"Phone and charger", "A power bank helps when there's nowhere to plug in."},
      {"Tickets and ID", "Keep them together, with a photo of each on your phone."},
      {"Water bottle and snacks", "Handy on the way and on day trips."},
      {"Rain jacket", "Light enough to carry all day, just in case."},
      {"Comfortable shoes", "Ones you have already worn in."},
      {"A small first-aid kit", "Plasters, painkillers and anything you know you'll need."}}},
    {{"moving", "movers", "relocating"},
     {{"Set the moving date", "Book movers or a van early, and ask friends for help in good time."},
      {"Sort and declutter", "Sell, donate or recycle what you won't take with you."},
      {"Pack room by room", "Label each box with its room and what's inside."},
      {"Change your address", "Tell your bank, employer, doctor and post office, and set up mail forwarding."},
      {"Set up utilities", "Arrange electricity, water, gas and internet for moving day."},
      {"Pack a first-night box", "Bedding, toiletries, chargers, snacks and basic tools."},
      {"Check the new place", "Note any damage and read the meters when you arrive."},
      {"Meet the neighbours", "A quick hello makes the new place feel like home sooner."}}},
    {{"party", "birthday", "celebration", "celebrate"},
     {{"Themed costume night", "Pick a theme everyone can join, from the 80s to favourite films, and give a small prize for the best outfit."},
      {"Backyard picnic", "Blankets, finger food and lawn games keep it relaxed and easy to host."},
      {"Cooking together", "Set up stations for pizzas or tacos so guests build their own plates."},
      {"Game night", "Board games, a quiz or charades; teams keep everyone involved."},
      {"Karaoke hour", "A speaker, a screen and a song list turn shy guests into performers."},
      {"Memory wall", "Ask guests to bring a photo or a note to pin up; it becomes a keepsake."},
      {"Outdoor adventure", "A short hike, a bike ride or a boat trip before cake."},
      {"Dessert bar", "Let everyone decorate cupcakes or build sundaes."}}},
    {{"team-building", "teambuilding", "offsite", "off-site", "away-day", "bonding"},
     {{"Escape room", "Small teams against the clock; it shows who spots patterns and who keeps everyone calm."},
      {"Cooking class", "Cooking a meal together and then sharing it makes a relaxed, memorable afternoon."},
      {"Volunteering day", "Helping a local charity together builds pride as well as team spirit."},
      {"Outdoor challenge", "A treasure hunt, orienteering or a relay race gets people moving and talking."},
      {"Skill swap", "Each person teaches the others something in fifteen minutes, from spreadsheets to juggling."},
      {"Team quiz", "Mixed teams with rounds on work, trivia and each other; keep the prizes silly."},
      {"Build something together", "A raft, a bridge of spaghetti or a small garden; shared problem-solving does the rest."},
      {"Bake-off", "Teams bake to a theme in a hired kitchen or at home, and everyone judges the results over coffee."},
      {"Craft workshop", "Pottery, wreath-making or printmaking with a local teacher; everyone takes something home."},
      {"Guided walking tour", "A local guide shows the team a side of the town they haven't seen, ending at a café or pub."},
      {"Board game afternoon", "A board game café or a pile of games in a meeting room, with teams swapping tables each round."},
      {"Picnic and park games", "Rounders, frisbee and a shared picnic; cheap, easy and good for talking."}}},
    {{"kids", "children", "rainy", "toddlers", "family"},
     {{"Blanket fort", "Chairs, sheets and cushions make a hideout for stories, snacks and a torch-lit picnic."},
      {"Indoor treasure hunt", "Hide small objects with picture clues; older kids can write the clues themselves."},
      {"Bake together", "Cookies or pizza dough give everyone a job, from measuring to decorating."},
      {"Art table", "Paper, paint, glue and recycling bits; hang the results as a gallery afterwards."},
      {"Dance party", "A playlist of favourites and a game of musical statues burn off energy fast."},
      {"Board games and puzzles", "Pick games the youngest can play, and let them choose the prize."},
      {"Puddle walk", "Raincoats and boots on: splashing, leaf boats and a warm drink back home."}}},
    {{"trip", "travel", "vacation", "holiday", "journey", "weekend", "getaway"},
     {{"Book the basics early", "Transport and a place to stay are cheaper and easier when settled first."},
      {"Plan one highlight a day", "One thing you really want to do each day leaves room to wander."},
      {"Pack light", "A short list and versatile clothes save time at every stop."},
      {"Keep copies of documents", "Photos of tickets and IDs on your phone help if anything goes missing."},
      {"Try the local food", "Ask people who live there where they eat."},
      {"Leave a free afternoon", "Unplanned time is often where the best memories come from."},
      {"Check the weather", "A quick look the day before avoids packing for the wrong season."},
      {"Share your plans", "Send your itinerary to someone at home."}}},
    {{"gift", "gifts", "present", "presents"},
     {{"An experience", "Tickets to a show, a class or a tasting make a memory rather than clutter."},
      {"Something handmade", "A photo book, baked treats or a knitted scarf shows real thought."},
      {"A favourite, upgraded", "A better version of something they use every day."},
      {"A subscription", "Coffee, books or flowers that keep arriving all year."},
      {"Time together", "A planned day out, just the two of you."},
      {"A plant", "Easy to care for and it brightens a room."},
      {"A personal note", "A few honest lines often mean more than the gift itself."}}},
    {{"dinner", "meal", "meals", "recipe", "recipes", "cook", "cooking", "lunch", "breakfast", "food"},
     {{"One-pan roast", "Vegetables and chicken or tofu on one tray, in the oven for 40 minutes."},
      {"Pasta with seasonal vegetables", "Quick, flexible and good with whatever is in the fridge."},
      {"Build-your-own tacos", "Set out fillings and let everyone assemble their own."},
      {"Hearty soup", "Make a big pot; it tastes even better the next day."},
      {"Stir-fry", "Ten minutes of cooking once everything is chopped."},
      {"Grain bowls", "Rice or quinoa with roasted vegetables, a protein and a good sauce."},
      {"Breakfast for dinner", "Pancakes or an omelette are fast and always welcome."}}},
    {{"study", "studying", "exam", "exams", "learn", "learning", "school", "homework"},
     {{"Short focused sessions", "Twenty-five minutes of work, five of rest, repeated."},
      {"Test yourself", "Recall beats rereading: use flashcards or past questions."},
      {"Teach it to someone", "Explaining a topic shows quickly what you have not understood."},
      {"Plan the week", "Spread subjects across days instead of cramming."},
      {"Sleep well", "Memory settles overnight; an extra hour of sleep beats an extra hour of notes."},
      {"Remove distractions", "Phone in another room, one tab open."},
      {"Review mistakes", "Go back over what you got wrong; that is where the marks are."}}},
    {{"work", "productivity", "productive", "focus", "office", "meeting", "meetings", "team", "project"},
     {{"Start with the hardest task", "Do it while your energy is highest."},
      {"Block time for deep work", "Put it in the calendar and protect it like a meeting."},
      {"Keep meetings short", "A clear agenda and a fixed end time respect everyone's day."},
      {"Write things down", "One list for everything frees your head for the work itself."},
      {"Batch small tasks", "Answer messages and do admin in one or two set slots."},
      {"Take real breaks", "A short walk resets attention better than scrolling."},
      {"Review the week", "Fifteen minutes on Friday to see what worked and plan what's next."}}},
    {{"fitness", "exercise", "workout", "health", "healthy", "running", "gym", "walk", "walking"},
     {{"Walk every day", "Thirty minutes of brisk walking is a solid base for everything else."},
      {"Strength twice a week", "Simple bodyweight moves like squats and push-ups are enough to start."},
      {"Stretch after activity", "Five minutes keeps you loose and helps recovery."},
      {"Drink enough water", "Keep a bottle within reach through the day."},
      {"Sleep seven to nine hours", "Rest is when the body gets stronger."},
      {"Find a partner", "Training with a friend makes it far easier to keep going."},
      {"Track progress", "A simple log shows how far you've come."}}},
    {{"garden", "gardening", "plants", "balcony"},
     {{"Start with herbs", "Basil, mint and parsley grow quickly and get used every day."},
      {"Know your light", "Watch where the sun falls before choosing plants."},
      {"Improve the soil", "Compost does more than any fertiliser."},
      {"Water deeply, less often", "Roots grow down and plants cope better with dry spells."},
      {"Mulch the beds", "It keeps moisture in and weeds out."},
      {"Plant for pollinators", "A few flowering plants bring bees and butterflies."}}},
    {{"anniversary", "anniversaries", "romantic", "valentine's", "valentines"},
     {{"Recreate your first date", "Go back to where you met or first went out, and order what you had then."},
      {"A night away somewhere new", "Book a room within a couple of hours' drive and keep the plan a surprise until you set off."},
      {"A class for two", "Cooking, dancing or a craft: learn something new side by side."},
      {"A note for every year", "Write a short note for each year together, about one memory from it."},
      {"A sunset picnic", "Your favourite food and a flask at a viewpoint, timed for the light."},
      {"A photo book of your years", "Gather photos from each year together into one printed book."},
      {"Dinner somewhere you've always meant to try", "Book the table ahead and dress up a little."},
      {"Tickets to a show or a concert", "Pick a band, a comedian or a play you both like."},
      {"A stargazing night", "Drive away from the city lights with blankets, a flask and a star map app."},
      {"A tasting for two", "Wine, chocolate, cheese or coffee: an hour of trying things and comparing notes."}}},
    {{"money", "budget", "saving", "save", "savings", "spending"},
     {{"Track every expense for a month", "You can only change what you can see."},
      {"Pay yourself first", "Move savings on payday, before anything else."},
      {"Cancel unused subscriptions", "Small monthly costs add up over a year."},
      {"Plan meals", "A weekly plan cuts food waste and takeaway spending."},
      {"Wait a day", "Sleep on any purchase that isn't essential."},
      {"Build an emergency fund", "Three months of expenses turns a crisis into an inconvenience."}}},
};

// General ideas for a topic of which nothing particular is known.
constexpr IdeaSeed kGeneral[] = {
    {"Set a clear goal", "Decide what a good outcome for {t} looks like before you start."},
    {"Break it into small steps", "A short list of concrete next actions makes {t} far less daunting."},
    {"Set aside regular time", "A fixed slot each week keeps {t} moving."},
    {"Ask someone experienced", "Ten minutes with someone who has done it saves hours of guessing."},
    {"Keep notes", "Write down what works and what doesn't as you go."},
    {"Review after a week", "Look back, keep what helped and drop what didn't."},
    {"Make it enjoyable", "Music, company or a small reward make it easier to stick with."},
    {"Share your progress", "Telling someone keeps you accountable."},
};

// Replaces only the first "{t}"; each detail here holds at most one. An empty topic reads as "it",
// so "a good outcome for {t}" becomes "a good outcome for it".
std::string filled(std::string_view text, std::string_view topic) {
    std::string out(text);
    const std::size_t at = out.find("{t}");
    if (at != std::string::npos) out.replace(at, 3, topic.empty() ? std::string("it") : std::string(topic));
    return out;
}

// A child's party: games and food for children, not a karaoke night.
const Topic kChildrensParty = {
    {"party"},
    {{"Treasure hunt", "Hide small prizes around the house or garden, with picture clues for the youngest."},
     {"A theme from what they love", "Decorations, a cake and a game or two to match their favourite thing."},
     {"Decorate your own cupcakes", "Plain cupcakes, icing and sprinkles: an activity and the food in one."},
     {"Classic party games", "Musical statues, pass the parcel and sleeping lions need nothing but music."},
     {"A craft table", "Something they make and take home, such as masks, badges or a decorated bag."},
     {"Party bags", "A small toy, a sweet and a slice of cake to take home."}}};

// "my son's 7th birthday", "a 5-year-old", "kids": a party for children.
bool namesAChild(const std::vector<Word>& words) {
    // Scans the whole prompt, not just the list subject, so "party ideas, my son's turning 7"
    // still counts.
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].lower;
        if (isOneOf(word, {"kids", "kid", "children", "child", "girl", "boy", "son's", "daughter's", "son", "daughter", "toddler", "kids'",
                           "children's"}) ||
            word.find("-year-old") != std::string::npos)
            return true;
        // "10th birthday".
        if (k + 1 < words.size() && words[k + 1].lower == "birthday" && word.size() >= 3 && word.size() <= 4 &&
            std::isdigit(static_cast<unsigned char>(word[0])) && std::atoi(word.c_str()) > 0 && std::atoi(word.c_str()) < 13)
            return true;
    }
    return false;
}

bool isListNoun(std::string_view word) {
    return isOneOf(word, {"list", "checklist", "ideas", "tips", "suggestions", "ways", "things", "activities", "games",
                          "options", "reasons", "questions", "items"});
}

// What a list is of: "packing" in "a packing list for ...", "healthy snacks"
// in "a list of healthy snacks for work", "a birthday party" in "ideas for a
// birthday party". A general head ("things", "activities") takes the next
// phrase too. Without a list word, all of `words`.
std::vector<Word> listSubject(const std::vector<Word>& words) {
    // Finds the first list noun. With none, the caller matches every word of the prompt against
    // topic keywords.
    std::size_t noun = 0;
    while (noun < words.size() && !isListNoun(words[noun].lower)) ++noun;
    if (noun == words.size()) return words;
    std::vector<Word> subject;
    // Collects the words just before the list noun, walking backwards until an article, pronoun or
    // verb such as "write" stops it. For "a packing list for a camping weekend" this gives just
    // "packing". The order is reversed, which does not matter because knownTopic only tests
    // membership.
    for (std::size_t k = noun; k > 0 && !isOneOf(words[k - 1].lower, {"a", "an", "the", "my", "our", "some", "write",
                                                                        "make", "give", "me", "of", "for", "to-do",
                                                                        "quick", "short", "simple"}); --k)
        subject.push_back(words[k - 1]);
    static const std::initializer_list<std::string_view> kStops = {"for", "in", "at", "with", "during", "before", "while",
                                                                   "on", "to", "when", "that", "who"};
    // "a grocery list for a week of meals": the list's own word says what it holds.
    if (!subject.empty() && isOneOf(words[noun].lower, {"list", "checklist"})) return subject;
    // "a list of healthy snacks": the things listed are snacks, whatever the words before them.
    const bool listOf = isOneOf(words[noun].lower, {"list", "checklist"}) && noun + 1 < words.size() && words[noun + 1].lower == "of";
    std::size_t at = noun + 1;
    while (at < words.size() && isOneOf(words[at].lower, {"of", "for", "about", "on"})) ++at;
    // At most two phrases are read: a second one only when the first ends in a general head such
    // as "things".
    for (int phrases = 0; phrases < 2 && at < words.size(); ++phrases) {
        std::size_t last = at;
        std::vector<Word> phrase;
        // "ideas for our anniversary. Budget around $300": the phrase ends with its sentence.
        while (last < words.size() && (last == at || !isOneOf(words[last].lower, kStops))) {
            phrase.push_back(words[last++]);
            if (phrase.back().clauseEnds) break;
        }
        // Reads the last word of the phrase, which exists because the loop always takes at least
        // one word.
        const bool general = isListNoun(phrase.back().lower);
        // For "a list of healthy snacks for work" the phrase is "healthy snacks", and only
        // "snacks" joins the subject.
        if (listOf && !general && phrases == 0) subject.push_back(phrase.back());
        else subject.insert(subject.end(), phrase.begin(), phrase.end());
        if (!general) break;
        at = last;
    }
    return subject;
}

// The first topic in kTopics with a keyword in the subject wins, so the order of kTopics decides
// ties.
const Topic* knownTopic(const std::vector<Word>& all) {
    const std::vector<Word> words = listSubject(all);
    for (const Topic& candidate : kTopics) {
        const bool matches = std::any_of(words.begin(), words.end(), [&](const Word& word) {
            return std::find(candidate.keywords.begin(), candidate.keywords.end(), word.lower) != candidate.keywords.end();
        });
        if (!matches) continue;
        // A party for a child is detected from the whole prompt and gets its own store instead of
        // the adult party ideas.
        if (*candidate.keywords.begin() == "party" && namesAChild(all)) return &kChildrensParty;
        return &candidate;
    }
    return nullptr;
}

// "No escape rooms please": an idea the prompt rules out, by its title said after "no", "not" or "without".
bool ruledOutBy(std::string_view text, std::string_view title) {
    // Both the prompt and the title are lowered, so "No Escape Room" rules out "Escape room".
    const std::string lower = lowerAscii(text);
    const std::string named = lowerAscii(title);
    for (std::string_view refusal : {"no ", "not ", "without ", "except ", "apart from "}) {
        // The title must follow the refusal word after exactly one space. Because this is a
        // substring search, "no escape rooms" still rules out "Escape room".
        for (std::size_t at = lower.find(std::string(refusal) + named); at != std::string::npos;
             at = lower.find(std::string(refusal) + named, at + 1)) {
            // The refusal must begin the text or follow a non-letter, so the "no " ending "casino
            // " does not count.
            if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) return true;
        }
    }
    return false;
}

// An interest the person names ("she likes hiking and pottery") and an idea built on it.
struct InterestIdea {
    std::initializer_list<std::string_view> words;
    IdeaSeed idea;
};

// A word may appear in several rows, and each matching row adds its own idea: "cooking" alone
// yields three ideas, "jazz" two.
const InterestIdea kInterestIdeas[] = {
    {{"hiking", "hikes", "hillwalking", "walking"}, {"A hike to a new view", "Pick a trail neither of you has done, with a picnic at the top."}},
    {{"pottery", "ceramics"}, {"A pottery class for two", "Make something together, such as a pair of mugs, to use at home."}},
    {{"cooking", "food", "baking"}, {"A cooking class together", "Learn a cuisine you both like, then cook it again at home."}},
    {{"climbing", "bouldering"}, {"A day at a new climbing spot", "Try a wall or crag you haven't climbed, then eat somewhere nearby."}},
    {{"wine"}, {"A vineyard visit", "A tour and a tasting, with lunch among the vines."}},
    {{"music", "concerts", "gigs"}, {"Tickets to a gig", "A band you both love, in a small venue."}},
    {{"reading", "books"}, {"A bookshop date", "Choose a book for each other, then read over coffee."}},
    {{"gardening", "plants"}, {"A garden visit", "A well-known garden in bloom, and a plant to bring home."}},
    {{"photography", "photos"}, {"A photo walk", "An afternoon photographing somewhere new, then print the best shot."}},
    {{"painting", "art"}, {"A painting class", "Paint the same view side by side and frame both."}},
    {{"running"}, {"A scenic run together", "A new route somewhere beautiful, with breakfast after."}},
    {{"yoga"}, {"A yoga retreat day", "A morning class, a long lunch and time to slow down."}},
    {{"jazz"}, {"A night at a jazz club", "A table near the stage for a live set, with dinner before it."}},
    {{"jazz"}, {"A classic jazz album on vinyl", "A record they love but don't own yet, or a first pressing of one."}},
    {{"cooking", "food"}, {"A chef's table dinner", "A tasting menu at a restaurant where you can watch the kitchen at work."}},
    {{"cooking", "baking"}, {"A really good kitchen knife", "A chef's knife or a stand mixer they would never buy for themselves."}},
};

// Ideas built on the interests the text names after "likes", "loves" or "enjoys".
std::vector<IdeaSeed> interestIdeas(std::string_view text) {
    const std::vector<Word> words = wordsOf(text, 400);
    std::vector<IdeaSeed> ideas;
    bool after = false;
    for (const Word& word : words) {
        // A liking word opens a run in which every later word is checked as an interest; the run
        // closes at the end of a clause.
        if (isOneOf(word.lower, {"likes", "loves", "enjoys", "like", "love", "enjoy", "into"})) {
            after = true;
            continue;
        }
        if (!after) continue;
        for (const InterestIdea& interest : kInterestIdeas) {
            // For "she loves jazz and cooking", "jazz" adds two ideas and "cooking" three, in
            // table order. "and" matches nothing.
            const bool named = isOneOf(word.lower, interest.words);
            // Ideas are de-duplicated by title, so naming both "cooking" and "food" adds each idea
            // once.
            if (named && std::none_of(ideas.begin(), ideas.end(), [&](const IdeaSeed& idea) { return idea.title == interest.idea.title; }))
                ideas.push_back(interest.idea);
        }
        // The check comes after the word itself, so the last word of a clause is still matched
        // before the run closes.
        if (word.clauseEnds) after = false;
    }
    return ideas;
}

std::vector<IdeaSeed> allowedBy(std::string_view text, std::vector<IdeaSeed> pool) {
    // Works on its own copy of the pool and returns the filtered copy, leaving the caller's store
    // untouched.
    std::erase_if(pool, [&](const IdeaSeed& seed) { return ruledOutBy(text, seed.title); });
    return pool;
}

std::vector<Idea> pick(const std::vector<IdeaSeed>& pool, std::string_view topic, std::size_t count, int variant) {
    if (pool.empty()) return {};
    // A count of zero still yields one idea, and a count above the pool's size yields each idea
    // once.
    count = std::clamp<std::size_t>(count, 1, pool.size());
    // A regeneration starts further into the pool, so it brings other ideas.
    const std::size_t start = static_cast<std::size_t>(variant) * 2 % pool.size();
    std::vector<Idea> ideas;
    for (std::size_t k = 0; k < count; ++k) {
        const IdeaSeed& seed = pool[(start + k) % pool.size()];
        ideas.push_back({std::string(seed.title), filled(seed.detail, topic)});
    }
    return ideas;
}

}  // namespace

std::vector<Idea> ideasFor(std::string_view text, std::string_view topic, std::size_t count, int variant) {
    // Falls back to the general ideas, which name the topic through "{t}", when no known topic
    // matches.
    const Topic* known = knownTopic(wordsOf(text, 400));
    const std::vector<IdeaSeed> pool = known ? std::vector<IdeaSeed>(known->ideas.begin(), known->ideas.end())
                                             : std::vector<IdeaSeed>(std::begin(kGeneral), std::end(kGeneral));
    // What the person says they love comes first in every draft, for a topic the ideas are known of.
    const std::vector<Idea> loved = known ? pick(allowedBy(text, interestIdeas(text)), topic, count, 0) : std::vector<Idea>{};
    std::vector<Idea> ideas = loved;
    // "A cooking class together" beside "Cooking together" is one idea told twice.
    const auto repeats = [&](const Idea& idea) {
        return std::any_of(ideas.begin(), ideas.end(), [&](const Idea& had) {
            for (const Word& word : wordsOf(idea.title, 8)) {
                // Two titles repeat each other when they share any word of six or more letters: "A
                // cooking class together" and "Cooking together" share "cooking".
                if (word.lower.size() >= 6 && hasAnyWord(had.title, 8, {word.lower})) return true;
            }
            return false;
        });
    };
    const auto add = [&](std::vector<Idea> more) {
        for (Idea& idea : more) {
            // Each added idea is checked against every idea already kept, including ones from the
            // same batch. Once `count` ideas are held, the rest are dropped.
            if (ideas.size() < std::max(count, loved.size()) && !repeats(idea)) ideas.push_back(std::move(idea));
        }
    };
    add(pick(allowedBy(text, pool), topic, count, variant));
    // A birthday or an anniversary asked for more ideas than its own store holds: presents are ideas for it too.
    if (ideas.size() < count && known && (*known->keywords.begin() == "party" || *known->keywords.begin() == "anniversary")) {
        for (const Topic& gifts : kTopics) {
            // Gift ideas are filtered by the prompt's refusals and by `repeats`, like the topic's
            // own ideas.
            if (*gifts.keywords.begin() == "gift") add(pick(allowedBy(text, {gifts.ideas.begin(), gifts.ideas.end()}), topic, count, variant));
        }
    }
    return ideas;
}

std::vector<Idea> topicalIdeas(std::string_view text, std::size_t count, int variant) {
    const Topic* known = knownTopic(wordsOf(text, 400));
    // Unlike ideasFor, gives nothing for an unknown topic instead of general ideas.
    if (!known) return {};
    // An empty topic is passed, so any "{t}" would read as "it"; the topic stores shown here
    // contain none.
    return pick(allowedBy(text, std::vector<IdeaSeed>(known->ideas.begin(), known->ideas.end())), {}, count, variant);
}

}  // namespace penloom::platform::draftbench::local
