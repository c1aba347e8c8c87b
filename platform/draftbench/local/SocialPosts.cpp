// Social posts read from the prompt's own facts. The kind of news (a loss, a
// sale, an event, a milestone, thanks) is read from classes of words, and
// each kind has its own line of feeling and call to action, true of any post
// of that kind; a kind the words don't show gets neither.
#include "platform/draftbench/local/SocialPosts.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

using WordSet = std::initializer_list<std::string_view>;

bool postHasWord(const std::vector<Word>& words, WordSet set) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
}

// Who a post is written for when it is a business's, club's or group's: it speaks as "we".
const WordSet kOwners = {"café", "cafe", "shop", "bakery", "studio", "club", "group", "page", "team", "school", "pta",
                             "business", "restaurant", "salon", "gym", "shelter", "library", "charity", "company", "band",
                             "society", "community", "store", "bar", "pub", "brewery", "farm", "market", "nursery", "centre",
                             "center", "association", "choir", "podcast", "bookshop", "church", "startup", "agency", "clinic",
                             "firm", "channel", "account", "hotel", "garden", "council"};
// Places people can walk into.
const WordSet kVenues = {"café", "cafe", "shop", "bakery", "studio", "restaurant", "salon", "gym", "library", "store",
                             "bar", "pub", "brewery", "farm", "market", "bookshop", "hotel"};
const WordSet kStyle = {"funny", "fun", "short", "sweet", "simple", "professional", "casual", "upbeat", "warm", "brief",
                            "heartfelt", "humorous", "witty", "light-hearted", "playful", "formal", "informal", "friendly",
                            "cheerful", "emotional", "humble", "and", "but", "not", "too", "very", "please", "a", "bit",
                            "little", "keep", "make", "it", "with", "emojis", "emoji", "hashtags", "hashtag", "some", "few",
                            "no", "catchy", "punchy", "couple", "of", "under", "words", "characters", "lines", "two", "three",
                            "lots", "plenty", "tone", "nostalgic", "proud", "grateful", "positive", "inspiring", "motivational",
                            "ok", "okay", "fine", "allowed"};
// Style words that can only be about the writing, never a trait of what the post is about.
const WordSet kWritingOnly = {"short", "brief", "funny", "humorous", "witty", "professional", "formal", "informal", "casual", "upbeat",
                              "heartfelt", "emoji", "emojis", "hashtag", "hashtags", "catchy", "punchy", "words", "characters",
                              "lines", "tone", "inspiring", "motivational", "light-hearted"};
const WordSet kFunny = {"funny", "fun", "humorous", "witty", "playful", "jokey"};

// What the prompt says to post, apart from the words that ask for the post.
struct PostRequest {
    std::string head;    // "Lost cat post for our street group"
    std::string news;    // "grey tabby called Pepper, missing since Thursday"
    std::string marker;  // "thanking", "celebrating", "announcing", ... or empty
    bool funny = false;
};

bool namesPost(const std::vector<Word>& words) {
    return postHasWord(words, {"post", "tweet", "caption", "linkedin", "instagram", "facebook", "twitter"});
}

// Pieces that say how to write the post ("keep it sweet", "funny") are no news.
std::string withoutStyle(const std::string& text, bool& funny) {
    std::vector<std::string> kept;
    const std::vector<std::string> pieces = piecesOf(text, ", ");
    const auto isStyle = [](const std::string& piece) {
        const std::vector<Word> words = wordsOf(piece, 12);
        return !words.empty() && std::all_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, kStyle); });
    };
    // "black labrador, very friendly, reward offered": between facts, "very friendly" is one of them, unless it
    // says how to write ("short and fun").
    std::size_t leading = 0;
    while (leading < pieces.size() && isStyle(pieces[leading])) ++leading;
    std::size_t trailing = pieces.size();
    while (trailing > leading && isStyle(pieces[trailing - 1])) --trailing;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string& piece = pieces[k];
        const std::vector<Word> words = wordsOf(piece, 12);
        const bool writing = postHasWord(words, kWritingOnly);
        if ((k < leading || k >= trailing || writing) && isStyle(piece)) {
            funny = funny || postHasWord(words, kFunny);
            continue;
        }
        // "our new puppy Miso with hashtags": the trailing ask is no news either.
        std::string news = piece;
        if (const std::size_t with = lowerAscii(news).rfind(" with "); with != std::string::npos) {
            const std::vector<Word> asked = wordsOf(std::string_view(news).substr(with + 6), 6);
            // "putting up with it" is news: only an ask for the writing ("with hashtags") goes.
            if (!asked.empty() && postHasWord(asked, kWritingOnly) &&
                std::all_of(asked.begin(), asked.end(), [](const Word& word) { return isOneOf(word.lower, kStyle); }))
                news.erase(with);
        }
        kept.push_back(news);
    }
    std::string out = joined(kept, ", ");
    while (!out.empty() && (out.back() == '.' || out.back() == '!' || out.back() == ' ')) out.pop_back();
    return out;
}

// A clause says something ("we're closed Monday"); a noun phrase names it ("the spring course").
bool isClause(const std::string& text) {
    const std::vector<Word> words = wordsOf(text, 8);
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        const std::string& w = word.lower;
        return isOneOf(w, {"is", "are", "was", "were", "has", "have", "had", "will", "can", "i", "we", "i'm", "we're", "i've",
                           "we've", "it's", "they", "goes", "go", "turned", "turns", "got"}) ||
               (w.size() > 4 && w.ends_with("ed") && !w.ends_with("eed"));
    });
}

// "a post announcing our first gig": the words that say what the post tells, and what comes before them.
bool splitAtMarker(const std::string& text, PostRequest& request) {
    const std::string lower = lowerAscii(text);
    std::size_t best = std::string::npos;
    std::string_view found;
    for (std::string_view marker : {" announcing that ", " announcing ", " sharing that ", " sharing ", " saying that ", " reflecting on ",
                                    " looking back on ",
                                    " saying ", " celebrating ", " thanking ", " congratulating ", " wishing ", " offering ", " giving away ", " advertising ", " promoting ", " about ", " that "}) {
        const std::size_t at = lower.find(marker);
        if (at != std::string::npos && (best == std::string::npos || at < best)) {
            best = at;
            found = marker;
        }
    }
    if (best == std::string::npos) return false;
    request.head = text.substr(0, best);
    request.news = text.substr(best + found.size());
    // "a post advertising our car boot sale": the news as given, with no kind of its own.
    request.marker = isOneOf(trimmed(found), {"advertising", "promoting"}) ? std::string() : trimmed(found);
    return true;
}

// "for our choir" names who posts; "for a charity dog walk on Sunday" what the post is about.
// The phrase's head noun, its last word before a preposition, a comma or a figure, tells them apart.
bool namesPoster(const std::string& phrase) {
    const std::vector<Word> words = wordsOf(phrase, 12);
    std::string head;
    for (const Word& word : words) {
        if (hasDigit(word.lower) || isOneOf(word.lower, {"on", "at", "in", "this", "next", "with", "from", "to", "raising", "about",
                                                         "and", "that", "who", "which", "by", "of"}))
            break;
        head = word.lower;
        if (word.text.data() + word.text.size() < phrase.data() + phrase.size() &&
            isOneOf(std::string_view(word.text.data() + word.text.size(), 1), {",", ".", ":", ";", "!", "?"}))
            break;
    }
    return isOneOf(head, kOwners);
}

// "Funny, with a couple of hashtags.", "Humble, under 120 words.": a sentence
// that only says how to write the post is no news; it may ask for fun.
std::string withoutStyleSentences(const std::string& prompt, bool& funny) {
    std::vector<std::string> kept;
    for (const std::string& sentence : sentencesOf(prompt)) {
        const std::vector<Word> words = wordsOf(sentence, 20);
        const bool style = !kept.empty() && !words.empty() && std::all_of(words.begin(), words.end(), [](const Word& word) {
            return isOneOf(word.lower, kStyle) || isNumber(word.text);
        });
        if (style) {
            funny = funny || postHasWord(words, kFunny);
            continue;
        }
        // "Want to thank our regulars.": the wish is carried out, as "thank our regulars" is.
        std::size_t wish = 0;
        if (words.size() > 3 && isOneOf(words[0].lower, {"want", "wanna"}) && words[1].lower == "to" && words[2].lower == "thank") wish = 2;
        else if (words.size() > 4 && words[0].lower == "i" && isOneOf(words[1].lower, {"want", "wanna"}) && words[2].lower == "to" &&
                 words[3].lower == "thank")
            wish = 3;
        else if (words.size() > 4 && words[0].lower == "i'd" && words[1].lower == "like" && words[2].lower == "to" && words[3].lower == "thank")
            wish = 3;
        kept.push_back(wish == 0 ? sentence : "Thank" + sentence.substr(static_cast<std::size_t>(words[wish].text.data() - sentence.data()) + 5));
    }
    return joined(kept, " ");
}

PostRequest requestOf(const std::string& asked) {
    PostRequest request;
    const std::string prompt = withoutStyleSentences(asked, request.funny);
    const std::string lower = lowerAscii(prompt);
    // "Selling my kids' bike, £40. Write a Facebook Marketplace post.": the other sentences are the news.
    if (const std::vector<std::string> sentences = sentencesOf(prompt); sentences.size() > 1) {
        std::vector<std::string> news;
        std::string head;
        for (const std::string& sentence : sentences) {
            const std::vector<Word> words = wordsOf(sentence, 12);
            const bool asks = namesPost(words) && !words.empty() &&
                              isOneOf(words[0].lower, {"write", "make", "draft", "create", "can", "please", "could", "turn"});
            (asks && head.empty() ? head : news.emplace_back()) += sentence;
        }
        if (!head.empty() && !news.empty()) {
            // "Write a post announcing our first gig at The Crown. Tickets £7.": the asking sentence's news comes first.
            PostRequest asked;
            const bool told = splitAtMarker(head, asked) && wordsOf(asked.news, 3).size() >= 2;
            request.head = told ? asked.head : head;
            request.marker = told ? asked.marker : std::string();
            if (told) {
                std::string first = trimmed(asked.news);
                while (!first.empty() && (first.back() == '.' || first.back() == '!')) first.pop_back();
                // "about our quiz night. It's Thursday at 8pm": "it" is what was named.
                const std::string next = lowerAscii(news.front());
                const std::size_t it = next.starts_with("it's ") ? 5 : next.starts_with("it is ") ? 6 : 0;
                if (it != 0 && !isClause(first))
                    news.front() = first + " is " + news.front().substr(it);
                else
                    news.insert(news.begin(), first + ".");
            }
            request.news = joined(news, " ");
        }
    }
    if (request.news.empty()) {
        if (const std::size_t colon = prompt.find(": "); colon != std::string::npos) {
            request.head = prompt.substr(0, colon);
            request.news = prompt.substr(colon + 2);
            // "Tweet celebrating our café's 5th birthday: free pastry ...": what the head tells comes first.
            PostRequest told;
            if (splitAtMarker(request.head, told) && told.marker != "about" && told.marker != "that" &&
                wordsOf(told.news, 3).size() >= 2) {
                request.head = told.head;
                request.marker = told.marker;
                request.news = trimmed(told.news) + ": " + request.news;
            }
        }
    }
    if (request.news.empty()) splitAtMarker(prompt, request);
    // "an instagram caption for our wedding anniversary": what it is for is the news, unless that is who posts.
    if (request.news.empty()) {
        if (const std::size_t at = lower.find(" for "); at != std::string::npos) {
            if (!namesPoster(prompt.substr(at + 5))) {
                request.head = prompt.substr(0, at);
                request.news = prompt.substr(at + 5);
            } else if (const std::size_t comma = prompt.find(", ", at); comma != std::string::npos &&
                                                                         wordsOf(prompt.substr(at + 5, comma - at - 5), 8).size() <= 5) {
                // "facebook post for the pub, quiz night every thursday": who posts, then the news.
                request.head = prompt.substr(0, comma);
                request.news = prompt.substr(comma + 2);
            }
        }
    }
    request.news = withoutStyle(trimmed(request.news), request.funny);
    bool headFunny = false;
    withoutStyle(request.head, headFunny);
    request.funny = request.funny || headFunny || postHasWord(wordsOf(request.head, 20), kFunny);
    return request;
}

bool isGerundWord(std::string_view word) {
    return word.size() > 4 && word.ends_with("ing") &&
           !isOneOf(word, {"morning", "evening", "spring", "wedding", "building", "thing", "something", "everything", "nothing",
                           "king", "ring", "sibling", "ceiling", "clothing", "pudding", "offering"});
}

std::string exclaimed(std::string sentence) {
    if (!sentence.empty() && sentence.back() == '.') sentence.back() = '!';
    return sentence;
}

// "customers" thanked by a business are all its customers.
std::string thankedOnes(const std::string& whom, bool owner) {
    const std::vector<Word> words = wordsOf(whom, 3);
    if (owner && words.size() == 1 && isPlural(words[0].lower)) return "all our " + whom;
    return whom;
}

// "my mentor, Dr. Olusegun Bello, as I retire after 32 years": the thanks,
// with the occasion before it.
std::string thanksSentence(const std::string& thanked, bool owner) {
    // "everyone who came to the clean-up day, we filled 20 bags": what they did, as a sentence of its own.
    if (const std::size_t comma = thanked.find(", "); comma != std::string::npos && isClause(thanked.substr(comma + 2)) &&
                                                        wordsOf(thanked.substr(comma + 2), 1).size() == 1 &&
                                                        isOneOf(wordsOf(thanked.substr(comma + 2), 1)[0].lower, {"we", "i", "we've", "it", "they"}))
        return thanksSentence(thanked.substr(0, comma), owner) + " " + asSentence(capitalised(thanked.substr(comma + 2)));
    const std::string lower = lowerAscii(thanked);
    for (std::string_view occasion : {" as ", " now that ", " on my ", " on our "}) {
        const std::size_t at = lower.find(occasion);
        if (at == std::string::npos) continue;
        std::string whom = trimmed(thanked.substr(0, at));
        while (!whom.empty() && whom.back() == ',') whom.pop_back();
        const std::string when = trimmed(thanked.substr(at + 1));
        return capitalised(when) + ", I want to say a huge thank you to " + thankedOnes(whom, owner) + ".";
    }
    return "A huge thank you to " + thankedOnes(thanked, owner) + "!";
}

// The name of whom the news is about: "our dog Luna turned 12", "a grey tabby called Pepper".
std::string nameIn(const std::string& news) {
    const std::vector<Word> words = wordsOf(news, 30);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k - 1].lower == "called" || words[k - 1].lower == "named" ||
            (k >= 2 && words[k - 2].lower == "answers" && words[k - 1].lower == "to" && startsUpper(words[k].text)))
            return std::string(words[k].text);
    }
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (startsUpper(words[k].text) && !words[k].startsSentence && !isWeekday(words[k].lower) && !isMonth(words[k].lower) &&
            k >= 2 && isOneOf(words[k - 2].lower, {"our", "my"}))
            return std::string(words[k].text);
    }
    return {};
}

struct Closing {
    std::string feeling;
    std::string action;
    bool glad = true;  // news said with an exclamation mark
};

bool hasDayOrTime(const std::vector<Word>& words) {
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        const std::string& w = word.lower;
        return isWeekday(w) || isOneOf(w, {"today", "tomorrow", "tonight", "weekend", "saturdays", "sundays"}) ||
               (hasDigit(w) && (w.ends_with("am") || w.ends_with("pm") || w.find(':') != std::string::npos));
    }) || std::any_of(words.begin(), words.end(), [&](const Word& word) {
        // "31 January", "March 3rd": a date.
        if (!isMonth(word.lower)) return false;
        const std::size_t k = static_cast<std::size_t>(&word - words.data());
        return (k > 0 && hasDigit(words[k - 1].lower)) || (k + 1 < words.size() && hasDigit(words[k + 1].lower));
    });
}

// What the news bears: a line of feeling and what readers can do, each only where the words show the kind.
Closing closingFor(const std::string& news, const std::string& head, bool owner, bool venue, bool thanks, bool announced,
                   bool congratulating) {
    const std::vector<Word> words = wordsOf(lowerAscii(news + " " + head), 120);
    const auto any = [&](WordSet set) { return postHasWord(words, set); };
    const std::string lower = lowerAscii(news + " " + head);
    const bool we = owner || any({"we", "we're", "we've", "our", "us"});
    const std::string name = nameIn(news);
    // Congratulations are to others: the pride is the poster's in them, not in a feat of the poster's own.
    if (congratulating) {
        if (any({"wedding", "married", "marrying", "engagement", "engaged"})) return {"Wishing you both every happiness!", ""};
        if (any({"baby", "birth", "arrival", "born"})) return {"Wishing you all so much joy!", ""};
        const bool many = any({"team", "everyone", "all", "squad", "club", "class", "staff", "and"});
        // "my daughter Mia": one of the poster's own family.
        if (!name.empty() && !many && any({"daughter", "son", "sister", "brother", "mum", "mom", "dad", "wife", "husband", "partner",
                                           "niece", "nephew", "grandson", "granddaughter", "cousin"}))
            return {"So proud of you, " + name + "!", ""};
        return {many ? "Well done, everyone!" : "Well done!", ""};
    }
    if (any({"lost", "missing", "stolen"}))
        return {"", "Please share, and let us know if you see " + (name.empty() ? std::string("them") : name) + ".", false};
    if (any({"found"})) return {"", "Please share so we can find the owner.", false};
    if (any({"hiring", "recruiting", "vacancy", "vacancies"}))
        return {"", "Know someone who would be a great fit? Please share.", false};
    if (any({"selling"}) || lower.find("for sale") != std::string::npos) return {"", "Message me if you're interested.", false};
    if (any({"closed", "closing"}) && !any({"date"})) return {"", "Thank you for your understanding.", false};
    if (any({"course", "courses", "class", "classes", "workshop", "workshops", "lessons"}) && owner)
        return {"", "Message us to book your place!"};
    if (any({"episode", "podcast"})) return {"", "Have a listen!"};
    if (any({"retire", "retiring", "retirement", "retired"}))
        return {"It has been quite a journey, and I'm grateful for every part of it.", ""};
    // A baby born is met already; one expected is still awaited.
    if (any({"born", "birth", "arrived"}) && !any({"expecting", "pregnant", "due"}) && !owner)
        return {"We're completely in love.", ""};
    if (any({"expecting", "pregnant", "baby"}) && !owner) return {"We can't wait to meet our little one.", ""};
    if (any({"engaged", "engagement"})) return {"We're over the moon!", ""};
    if (any({"anniversary"}) && !owner && !thanks) return {"Here's to many more.", ""};
    if (any({"birthday", "turned", "turns"}) && !owner)
        return {name.empty() ? "Happy birthday!" : "Happy birthday, " + name + "!", ""};
    if (any({"passed", "graduated", "graduating", "qualified", "exam", "exams", "degree", "diploma"}))
        return {"It took a lot of hard work, and I'm so proud to have done it.", ""};
    if (any({"marathon", "half-marathon", "race", "5k", "10k", "triathlon", "ultra"}) && any({"finished", "finishing", "completed", "completing", "ran"}) && !owner)
        return {"Tired legs, but so proud!", ""};
    // A new job of the poster's own; a course starting, a search for a role or "10 years at ..." is no new chapter.
    const bool ownStart = any({"i", "i've", "i'm"}) && any({"started", "starting", "joined", "joining"}) &&
                          !std::isdigit(static_cast<unsigned char>(news.empty() ? ' ' : news.front()));
    if (lower.find("open to") == std::string::npos &&
        (ownStart || lower.find("new job") != std::string::npos || lower.find("new role") != std::string::npos ||
         lower.find("new position") != std::string::npos))
        return {"I'm really looking forward to this next chapter.", ""};
    // "moved to Thursday" and "moving boxes" are no move of house.
    for (std::string_view home : {"new home", "new house", "new flat", "new apartment", "moved house", "moving house", "moved into",
                                  "moving into", "moved in ", "moving in "}) {
        if (lower.find(home) != std::string::npos) return {"New home, new chapter!", ""};
    }
    // An event is the poster's own, or the news names it outright ("charity dog walk on Sunday ...").
    const bool event = hasDayOrTime(words) && (we || !isClause(news)) &&
                       any({"party", "sale", "fair", "run", "day", "night", "festival", "market", "meet", "meeting", "open",
                            "session", "show", "concert", "match", "reading", "quiz", "talk", "tasting", "celebration",
                            "bbq", "barbecue", "picnic", "fundraiser", "event", "walk", "games", "gig", "launch", "exhibition",
                            "opening", "screening", "recital", "performance", "premiere"});
    if (thanks) return {we ? "We couldn't have done it without you." : "I'm truly grateful.", event ? "Hope to see you there!" : ""};
    if (event) return {"", "Hope to see you there!", false};
    if ((lower.find(" off") != std::string::npos || any({"discount", "offer", "sale"})) && owner) return {"", "Don't miss out!"};
    if (any({"opening", "open", "opens", "launching", "new"}) && venue) return {"", "We can't wait to welcome you!"};
    // Pride is for what is done, not for what is still to come.
    const bool coming = any({"will", "upcoming", "coming", "next", "soon", "tomorrow", "tonight", "tickets", "doors"}) ||
                        (announced && hasDayOrTime(words));
    // Lessons or tips shared are no feat to be proud of.
    // Pride the news says already is not said twice.
    if (any({"first"}) && !owner && !coming && !any({"lessons", "tips", "advice"}))
        return {any({"proud"}) ? "Everyone starts somewhere!" : "Pretty proud of this one!", ""};
    if (venue) return {"", "Come and see us soon!", false};
    return {"", "", false};
}

// Slow traffic and long queues are everyone's joke.
bool isSlowness(const std::string& news) {
    return postHasWord(wordsOf(lowerAscii(news), 20), {"traffic", "queue", "queues", "roadworks", "jam", "delays", "delayed", "commute"});
}

// "we have 14 dogs looking for homes, adoption day is Sunday": a clause after a comma starts a sentence. So do the
// notes after a clause ("we're open Sundays 9-2, free coffee with any pastry on the first Sunday": "... 9-2. Free
// coffee ..."), together in one, and a loss's last sighting ("..., last seen near Elm Road"): a post is not typed
// as one run of commas.
std::string clausesApart(const std::string& text) {
    std::vector<std::string> pieces = piecesOf(text, ", ");
    std::string out = pieces.empty() ? text : pieces.front();
    bool afterClause = !pieces.empty() && isClause(pieces.front());
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const std::vector<Word> words = wordsOf(pieces[k], 5);
        // "first 50 customers get a free croissant": the verb may come as late as the fourth word.
        const auto verbAt = [&](std::size_t at) {
            return words.size() > at + 1 &&
                   isOneOf(words[at].lower, {"is", "are", "go", "goes", "will", "starts", "opens", "get", "gets", "can", "need", "needs"});
        };
        const bool clause = verbAt(1) || verbAt(2) || verbAt(3);
        // "9-2", "and ...", "on Sunday": what carries the sentence on.
        const bool carriesOn = words.empty() || std::isdigit(static_cast<unsigned char>(words[0].text.front())) ||
                               isOneOf(words[0].lower, {"and", "or", "but", "with", "on", "at", "in", "from", "to", "for", "by",
                                                        "including", "until", "till", "then", "so", "which", "who", "where", "when"});
        const bool sighting = words.size() >= 2 && ((words[0].lower == "last" && words[1].lower == "seen") ||
                                                    (words[0].lower == "went" && words[1].lower == "missing") ||
                                                    (words[0].lower == "missing" && words[1].lower == "since"));
        // "can they move it please": a question of its own.
        const bool asks = words.size() >= 2 && isOneOf(words[0].lower, {"can", "could", "would", "will"}) &&
                          isOneOf(words[1].lower, {"they", "you", "someone", "anyone", "we", "i"});
        const bool opens = clause || sighting || asks || (afterClause && !carriesOn && words.size() >= 2);
        std::string piece = pieces[k];
        if (asks) {
            while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
            piece += "?";
        }
        const std::string_view stop = out.ends_with("?") ? " " : ". ";
        out += opens ? std::string(stop) + capitalised(piece) : ", " + piece;
        if (opens) afterClause = clause || asks;
    }
    return out;
}

// Days people wish each other a happy one of.
bool isGreetedDay(const std::vector<Word>& words, std::size_t at) {
    const std::string& first = words[at].lower;
    const std::string second = at + 1 < words.size() ? words[at + 1].lower : std::string();
    if (isOneOf(first, {"christmas", "easter", "diwali", "hanukkah", "eid", "thanksgiving"})) return true;
    if (first == "new" && second == "year") return true;
    return second == "day" && isOneOf(first, {"mother's", "father's", "valentine's", "mothers", "fathers", "valentines"});
}

// The news told as a noun phrase ("Mother's Day for my mum Gloria", "a yoga
// studio launching a beginners' course") is said as the poster says it: a
// greeting, the owner's own "we", or the phrase with its verb. Empty when the
// phrase is none of these.
std::string phraseSaid(const std::string& text, bool owner) {
    const std::vector<Word> words = wordsOf(text, 40);
    if (words.empty() || isClause(text)) return {};
    const auto from = [&](std::size_t k) { return text.substr(static_cast<std::size_t>(words[k].text.data() - text.data())); };
    // "Mother's Day for my mum Gloria": the day wished to whom it is for.
    const std::size_t day = isOneOf(words[0].lower, {"a", "an", "the"}) && words.size() > 1 ? 1 : 0;
    if (isGreetedDay(words, day)) {
        std::string said = from(day);
        const std::string lower = lowerAscii(said);
        if (const std::size_t to = lower.find(" for "); to != std::string::npos && lower.find(',') > to)
            said.replace(to, 5, " to ");
        return exclaimed(asSentence("Happy " + said));
    }
    // "my yoga studio's 2nd birthday, free class on Saturday": whose day it is, then what comes of it.
    for (std::size_t k = 1; k + 1 < words.size() && k < 6 && !words[k - 1].clauseEnds; ++k) {
        if (!isOneOf(words[k + 1].lower, {"birthday", "anniversary"}) || !words[k - 1].lower.ends_with("'s")) continue;
        const std::string lower = words[k].lower;
        if (lower.empty() || !std::isdigit(static_cast<unsigned char>(lower[0]))) break;
        if (!isOneOf(words[0].lower, {"my", "our"})) break;
        const std::size_t end = static_cast<std::size_t>(words[k + 1].text.data() - text.data()) + words[k + 1].text.size();
        std::string rest = trimmed(text.substr(end));
        while (!rest.empty() && (rest.front() == ',' || rest.front() == ':' || rest.front() == ';')) rest = trimmed(rest.substr(1));
        const std::string head = "It's " + lowerAscii(text.substr(0, 1)) + text.substr(1, end - 1) + "!";
        return rest.empty() ? head : head + " " + asSentence(capitalised(inSentences(withRequests(clausesApart(rest)))));
    }
    // "a yoga studio launching a beginners' course": the one named, doing it now.
    for (std::size_t k = 1; k < words.size() && k < 5; ++k) {
        if (words[k - 1].clauseEnds || isOneOf(words[k].lower, {"of", "for", "with", "at", "in", "on", "from", "and", "to"})) break;
        if (!isGerundWord(words[k].lower) || isOneOf(words[k].lower, {"signing", "reading", "tasting", "meeting", "screening", "painting",
                                                                      "opening", "baking", "clothing", "fundraising", "funding"}))
            continue;
        if (!isOneOf(words[0].lower, {"a", "an", "my", "our"})) break;
        const std::string named = trimmed(text.substr(static_cast<std::size_t>(words[1].text.data() - text.data()),
                                                      static_cast<std::size_t>(words[k].text.data() - words[1].text.data())));
        const bool ownsIt = owner || isOneOf(lowerAscii(named.substr(named.rfind(' ') + 1)), kOwners);
        if (ownsIt && words[0].lower != "my") return asSentence("We're " + from(k));
        const bool ours = words[0].lower == "our" || postHasWord(words, {"we", "we're", "we've", "our", "us"});
        if (words[0].lower == "my") return asSentence("My " + named + " is " + from(k));
        if (ours) return asSentence("Our " + named + " is " + from(k));
        break;
    }
    return {};
}

std::vector<std::string> newsLines(const PostRequest& request, bool owner);

// "mention the pumpkin risotto and that bookings are open": what the post is asked to mention, said in
// the poster's voice; a thing a business offers is recommended, anything else added plainly.
std::vector<std::string> mentionedLines(std::string mentioned, bool owner) {
    std::vector<std::string> lines;
    if (lowerAscii(mentioned).starts_with("that ")) mentioned.erase(0, 5);
    std::string clause;
    if (const std::size_t at = lowerAscii(mentioned).find(" and that "); at != std::string::npos) {
        clause = trimmed(mentioned.substr(at + 10));
        mentioned.erase(at);
    }
    for (const std::string& said : {mentioned, clause}) {
        if (said.empty()) continue;
        if (isClause(said)) lines.push_back(asSentence(capitalised(said)));
        else lines.push_back(owner ? "Look out for " + said + "!" : "Also: " + said + ".");
    }
    return lines;
}

// "I've joined Meridian Health. Thank my mentor, Dolores Reyes.": a sentence
// that asks to thank someone is said as thanks, after the news.
std::vector<std::string> newsWithThanks(const PostRequest& request, bool owner) {
    std::vector<std::string> told;
    std::vector<std::string> thanks;
    for (const std::string& sentence : sentencesOf(request.news)) {
        const std::vector<Word> words = wordsOf(sentence, 3);
        if (!told.empty() && words.size() >= 2 && isOneOf(words[0].lower, {"thank", "thanks"})) {
            std::string whom = trimmed(sentence.substr(static_cast<std::size_t>(words[1].text.data() - sentence.data())));
            while (!whom.empty() && (whom.back() == '.' || whom.back() == '!')) whom.pop_back();
            // "Thank our customers and mention the dinner on 18 October": what to mention is said, not asked aloud.
            std::string mentioned;
            if (const std::size_t at = lowerAscii(whom).find(" and mention "); at != std::string::npos) {
                mentioned = trimmed(whom.substr(at + 13));
                whom.erase(at);
                while (!whom.empty() && whom.back() == ',') whom.pop_back();
            }
            thanks.push_back(thanksSentence(whom, owner));
            if (!mentioned.empty()) std::ranges::move(mentionedLines(mentioned, false), std::back_inserter(thanks));
        } else {
            told.push_back(sentence);
        }
    }
    if (thanks.empty()) return newsLines(request, owner);
    PostRequest rest = request;
    rest.news = joined(told, " ");
    std::vector<std::string> lines = newsLines(rest, owner);
    lines.insert(lines.end(), thanks.begin(), thanks.end());
    return lines;
}

// The rest of the news after its lead, in sentences of its own.
std::string restSaid(const std::vector<std::string>& pieces, std::size_t from) {
    if (from >= pieces.size()) return {};
    const std::vector<std::string> rest(pieces.begin() + static_cast<std::ptrdiff_t>(from), pieces.end());
    return asSentence(capitalised(inSentences(withRequests(clausesApart(joined(rest, ", "))))));
}

// "author signing with Amara Nwosu on Thursday 6pm, limited seats": an event a page or group puts on, named
// without a verb, is an invitation to it; what follows is said after. Empty when the lead names no coming event.
std::string invitationTo(const std::vector<std::string>& pieces, bool we) {
    if (!we || pieces.empty() || isClause(pieces.front())) return {};
    const std::vector<Word> words = wordsOf(pieces.front(), 12);
    if (words.empty() || isNumber(words[0].text) || words[0].text.find('%') != std::string_view::npos ||
        postHasWord(words, {"raising", "raised", "off", "sale!", "selling", "lost", "found", "missing", "closed", "closing"}))
        return {};
    if (!postHasWord(words, {"signing", "sale", "run", "walk", "hike", "class", "challenge", "day", "fair", "concert", "quiz",
                             "night", "workshop", "gig", "tasting", "meet-up", "meetup", "talk", "screening", "festival",
                             "party", "picnic", "match", "tournament", "session", "evening", "morning", "afternoon", "launch"}))
        return {};
    std::string named = pieces.front();
    while (!named.empty() && (named.back() == '.' || named.back() == '!')) named.pop_back();
    if (isOneOf(words[0].lower, {"the", "a", "an", "our", "my"})) named = named.substr(words[0].text.size() + 1);
    // "Bake sale Friday" is capitalised only as the start of the news; "Sunday long run" keeps its day.
    else if (!isWeekday(words[0].lower) && !isMonth(words[0].lower) && words[0].text.size() > 1 &&
             std::islower(static_cast<unsigned char>(words[0].text[1])))
        named.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(named.front())));
    const std::string rest = restSaid(pieces, 1);
    return "Join us for our " + named + "!" + (rest.empty() ? std::string() : " " + rest);
}

// "Bruno, 3 yo lab mix, good with kids, needs a home": an animal or person introduced by name is met, then
// what is said of them is said of them by name. Empty when the news does not open with a name alone.
std::string introductionOf(const std::string& text) {
    // "..., needs a home with a garden. Adoption fee 150": the sentences after the first are said apart.
    const std::size_t stop = text.find(". ");
    const std::vector<std::string> pieces = piecesOf(text.substr(0, stop), ", ");
    if (pieces.size() < 3) return {};
    const std::vector<Word> name = wordsOf(pieces.front(), 3);
    if (name.size() != 1 || !startsUpper(name[0].text) || isWeekday(name[0].lower) || isMonth(name[0].lower)) return {};
    std::string what = pieces[1];
    const std::vector<Word> kind = wordsOf(what, 2);
    if (kind.empty() || isClause(what)) return {};
    // "3 yo lab mix": one of its kind.
    if (isNumber(kind[0].text) || std::isdigit(static_cast<unsigned char>(kind[0].text[0]))) what = "a " + what;
    else if (!isOneOf(kind[0].lower, {"a", "an"})) return {};
    std::vector<std::string> traits;
    std::vector<std::string> does;
    for (std::size_t k = 2; k < pieces.size(); ++k) {
        std::string piece = pieces[k];
        while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
        const std::vector<Word> words = wordsOf(piece, 2);
        if (words.empty()) continue;
        // "needs a home", "loves walks": a verb of theirs; "good with kids", "vaccinated": what they are.
        const bool verb = words.size() == 2 && words[0].lower.size() > 3 && words[0].lower.ends_with("s") &&
                          !words[0].lower.ends_with("ss") && isOneOf(words[1].lower, {"a", "an", "the", "to", "long", "lots", "walks", "cuddles", "people", "other"});
        (verb ? does : traits).push_back(piece);
    }
    const std::string who(name[0].text);
    std::string said = "Meet " + who + ", " + what + "!";
    std::string told = who;
    if (!traits.empty()) told += " is " + andList(traits);
    if (!does.empty()) told += (traits.empty() ? " " : " and ") + andList(does);
    said += " " + asSentence(told);
    if (stop != std::string::npos) said += " " + asSentence(capitalised(inSentences(withRequests(clausesApart(text.substr(stop + 2))))));
    return said;
}

// "our new puppy Luna, she's a 10 week old golden retriever": the newcomer met by name, then what is said of them.
// Empty when the news opens on no newcomer named.
std::string newcomerMet(const std::string& text) {
    const std::vector<std::string> pieces = piecesOf(text, ", ");
    const std::vector<Word> words = wordsOf(pieces.front(), 6);
    if (words.size() != 4 || !isOneOf(words[0].lower, {"our", "my"}) || words[1].lower != "new" || startsUpper(words[2].text) ||
        !startsUpper(words[3].text))
        return {};
    const std::string met = "Meet " + std::string(words[3].text) + ", " + words[0].lower + " new " + std::string(words[2].text) + "!";
    const std::string rest = restSaid(pieces, 1);
    return rest.empty() ? met : met + " " + rest;
}

// The news as the post's first lines: each piece that thanks or invites said as such.
std::vector<std::string> newsLines(const PostRequest& request, bool owner) {
    std::vector<std::string> lines;
    if (request.marker == "thanking") {
        lines.push_back(thanksSentence(request.news, owner));
        return lines;
    }
    // "my daughter Mia on passing her driving test": the congratulations name who did it and what they did.
    if (request.marker == "congratulating") {
        lines.push_back("Huge congratulations to " + request.news + "!");
        return lines;
    }
    std::vector<std::string> told;
    std::vector<std::string> mentioned;
    for (std::string piece : piecesOf(request.news, ", ")) {
        const std::vector<Word> words = wordsOf(piece, 3);
        if (!told.empty() && words.size() >= 2 && isOneOf(words[0].lower, {"mention", "mentioning", "include", "including"})) {
            while (!piece.empty() && (piece.back() == '.' || piece.back() == '!')) piece.pop_back();
            std::ranges::move(mentionedLines(trimmed(piece.substr(words[1].text.data() - piece.data())), owner),
                              std::back_inserter(mentioned));
            continue;
        }
        if (words.size() >= 2 && isOneOf(words[0].lower, {"thank", "thanking", "thanks"})) {
            // "thank you to all the bakers": whom, after the words of thanks.
            const std::vector<Word> thanked = wordsOf(piece, 4);
            std::size_t whom = 1;
            if (thanked[1].lower == "you" && thanked.size() > 2) whom = thanked[2].lower == "to" && thanked.size() > 3 ? 3 : 2;
            lines.push_back(thanksSentence(trimmed(piece.substr(thanked[whom].text.data() - piece.data())), owner));
            continue;
        }
        // "party on Saturday with free cake": an invitation.
        if (!told.empty() && !words.empty() && isOneOf(words[0].lower, {"party", "celebration", "bbq", "barbecue", "picnic", "drinks"})) {
            lines.push_back("Join us for a " + lowerAscii(piece.substr(0, words[0].text.size())) + piece.substr(words[0].text.size()) + "!");
            continue;
        }
        told.push_back(piece);
    }
    if (told.empty()) return lines;
    std::string text = joined(told, ", ");
    const std::vector<Word> words = wordsOf(text, 4);
    const std::string first = words.empty() ? std::string() : words[0].lower;
    std::string sentence;
    if (request.marker == "celebrating") {
        // "10 years of our family restaurant": what is ours is celebrated by us.
        const bool ours = owner || postHasWord(words, {"our"}) || postHasWord(wordsOf(text, 12), {"our"});
        sentence = asSentence((ours ? "We're celebrating " : "I'm celebrating ") + text);
    } else if (request.marker == "reflecting on" || request.marker == "looking back on") {
        sentence = asSentence("Looking back on " + text);
    } else if (first == "celebrating") {
        sentence = asSentence((owner ? "We're " : "I'm ") + text);
    } else if (first == "selling") {
        sentence = "For sale: " + asSentence(trimmed(text.substr(words[0].text.size())));
        sentence.replace(10, 1, lowerAscii(sentence.substr(10, 1)));
    } else if (isGerundWord(first) && !owner) {
        // "finishing my first half marathon in 2:04": told of oneself.
        std::string rest = text.substr(words[0].text.size());
        sentence = exclaimed(asSentence("I " + pastOfGerund(first) + rest));
    } else if (!isClause(text) && request.marker == "announcing" && owner) {
        // "the spring beginner course, six Wednesday evenings, £180": the thing, then what the prompt says of it.
        std::string named = text;
        if (lowerAscii(named).starts_with("the ")) named = "our " + named.substr(4);
        const std::size_t comma = named.find(", ");
        sentence = comma == std::string::npos ? exclaimed(asSentence("Announcing " + named))
                                              : "Announcing " + named.substr(0, comma) + ": " + exclaimed(named.substr(comma + 2) + ".");
    } else if (!isClause(text) && request.marker == "announcing" && !owner && isOneOf(first, {"the", "our", "my"}) &&
               postHasWord(wordsOf(text, 12), {"our", "my"})) {
        // "the birth of our son Oliver": news of the poster's own life, told gladly in their voice.
        const bool ours = postHasWord(wordsOf(text, 12), {"our"});
        sentence = exclaimed(asSentence((ours ? "We're delighted to announce " : "I'm delighted to announce ") +
                                        inSentences(withRequests(clausesApart(text)))));
    } else if (request.funny && isSlowness(text)) {
        sentence = capitalised(text) + ": I've seen glaciers move faster.";
    } else if (std::string said = phraseSaid(text, owner); !said.empty()) {
        sentence = said;
    } else if (std::string newcomer = newcomerMet(text); !newcomer.empty()) {
        sentence = newcomer;
    } else if (std::string met = introductionOf(text); !met.empty() && request.marker.empty()) {
        sentence = met;
    } else if (std::string invited = invitationTo(told, owner || request.head.find("group") != std::string::npos);
               !invited.empty() && request.marker.empty()) {
        sentence = invited;
    } else {
        sentence = asSentence(capitalised(inSentences(withRequests(clausesApart(text)))));
    }
    lines.insert(lines.begin(), sentence);
    lines.insert(lines.begin() + 1, mentioned.begin(), mentioned.end());
    return lines;
}

// "a sunset pic at the beach in Goa": a caption says what the picture shows, not that it is one.
std::string withoutPictureWord(const std::string& news) {
    const std::vector<Word> words = wordsOf(news, 8);
    if (words.size() < 3 || !isOneOf(words[0].lower, {"a", "an", "my", "our", "the"})) return news;
    for (std::size_t k = 2; k < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"pic", "pics", "photo", "photos", "picture", "pictures", "snap", "selfie", "shot"})) continue;
        const auto from = static_cast<std::size_t>(words[1].text.data() - news.data());
        const auto at = static_cast<std::size_t>(words[k].text.data() - news.data());
        return capitalised(trimmed(news.substr(from, at - from)) + news.substr(at + words[k].text.size()));
    }
    return news;
}

// "#sourdough #Lisbon": the names and longer nouns of the news, for a post that asks for hashtags.
std::string hashtagsOf(const std::string& news) {
    std::vector<std::string> tags;
    const auto tagged = [&](std::string_view text) {
        for (const Word& word : wordsOf(text, 60)) {
            std::string tag;
            for (char c : word.text) {
                if (std::isalnum(static_cast<unsigned char>(c))) tag += c;
            }
            const std::string lower = lowerAscii(tag);
            if (tag.size() < 4 || tag.size() != word.text.size() || hasDigit(tag) || isGerundWord(lower) || lower.ends_with("ed") ||
                isWeekday(lower) || isMonth(lower) ||
                isOneOf(lower, {"with", "from", "this", "that", "these", "those", "today", "tomorrow", "about", "after", "before",
                                "their", "there", "every", "week", "weekend", "weeks", "days", "hours", "minutes", "seconds", "months",
                                "years", "just", "have", "will", "your", "ours", "what", "when", "where", "into", "over", "some",
                                "been", "were", "they", "them", "only", "also", "very", "more", "first", "ever", "never", "really",
                                "still", "quite", "pretty", "little", "proud", "much", "well"}))
                continue;
            const std::string hashtag = "#" + (startsUpper(tag) && word.startsSentence ? lower : tag);
            if (std::find(tags.begin(), tags.end(), hashtag) == tags.end()) tags.push_back(hashtag);
            if (tags.size() == 3) return;
        }
    };
    // What the first sentence names is what the post is about: "my first sourdough loaf. It's a bit flat" tags the loaf.
    const std::size_t stop = news.find(". ");
    tagged(std::string_view(news).substr(0, stop));
    if (tags.size() < 2 && stop != std::string::npos) tagged(std::string_view(news).substr(stop + 2));
    return joined(tags, " ");
}

// "our bakery Crumb & Co turning 5 this Saturday": news told as a note gets its verb, "is turning".
std::string withNewsVerb(const std::string& news) {
    const std::vector<Word> words = wordsOf(news, 40);
    if (words.size() < 3 || !isOneOf(words[0].lower, {"our", "my"})) return news;
    for (std::size_t k = 1; k < words.size(); ++k) {
        // "Crumb & Co": an ampersand goes on with the name; a comma or a full stop ends the news's first clause.
        const std::size_t after = static_cast<std::size_t>(words[k - 1].text.data() - news.data()) + words[k - 1].text.size();
        if (after < news.size() && std::string_view(".,;:!?").find(news[after]) != std::string_view::npos) break;
        if (isOneOf(words[k].lower, {"is", "are", "was", "has", "have", "will", "opens", "turns", "celebrates", "closes"})) return news;
        if (!isOneOf(words[k].lower, {"turning", "celebrating", "opening", "closing", "moving", "launching", "hosting", "reopening"}))
            continue;
        const auto at = static_cast<std::size_t>(words[k].text.data() - news.data());
        return news.substr(0, at) + "is " + news.substr(at);
    }
    return news;
}

}  // namespace

std::string socialPost(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string lower = lowerAscii(plan.prompt);
    // "a caption for a photo of our team at the charity run": the caption says what the photo shows.
    bool styledFunny = false;
    const std::string shows =
        textAfter(withoutStyleSentences(plan.prompt, styledFunny), {"photo of ", "picture of ", "photos of ", "pictures of "}, {"\n"});
    PostRequest request = requestOf(plan.prompt);
    if (!shows.empty() && lower.find("caption") != std::string::npos) {
        request.news = withoutStyle(shows, request.funny);
        request.marker.clear();
    }
    const std::vector<Word> headWords = wordsOf(request.head, 30);
    const std::vector<Word> opening = wordsOf(request.news, 4);
    const bool owner = postHasWord(headWords, kOwners) ||
                       (opening.size() >= 2 && opening[0].lower == "our" &&
                        std::any_of(opening.begin() + 1, opening.end(), [](const Word& word) {
                            std::string bare = word.lower;
                            if (bare.ends_with("'s")) bare.erase(bare.size() - 2);
                            return isOneOf(bare, kOwners);
                        }));
    const bool we = owner || postHasWord(wordsOf(request.news, 2), {"we", "we're", "we've", "our"});
    // "our bakery Crumb & Co opens ...": a place of the poster's named in the news is a venue too.
    const bool venue = postHasWord(headWords, kVenues) ||
                       (opening.size() >= 2 && opening[0].lower == "our" && postHasWord({opening.begin() + 1, opening.end()}, kVenues));
    if (request.news.empty()) {
        w.markOutline();
        return placeholder("Your News") + "\n\n" + placeholder("A line on what it means to you");
    }
    if (lower.find("caption") != std::string::npos) request.news = withoutPictureWord(request.news);
    request.news = withNewsVerb(request.news);
    // "wishing my parents a happy 40th anniversary": the wish is the post, in the poster's own words.
    if (request.marker == "wishing") return exclaimed(asSentence("Wishing " + request.news));
    std::vector<std::string> lines = newsWithThanks(request, we);
    // A look back says what only the person lived.
    const bool looksBack = request.marker == "reflecting on" || request.marker == "looking back on";
    if (looksBack) {
        w.markOutline();
        lines.push_back(placeholder("A moment or lesson that stayed with you"));
    }
    // "a post for our charity bake sale raising money for the shelter: Saturday 10-2": what it is about first.
    if (const std::size_t about = lowerAscii(request.head).find(" for our "); about != std::string::npos && !lines.empty()) {
        const std::string subject = trimmed(request.head.substr(about + 9));
        const std::vector<Word> words = wordsOf(subject, 4);
        if (postHasWord(words, {"sale", "fair", "party", "run", "night", "concert", "quiz", "festival", "market", "walk", "show",
                                "fundraiser", "event", "match", "day"}))
            lines.front() = "Our " + subject + ": " + lines.front();
    }
    // "Lost cat post": what was lost heads the post when the news doesn't say it.
    for (std::string_view loss : {"lost ", "missing ", "found "}) {
        const std::size_t at = lowerAscii(request.head).find(loss);
        if (at == std::string::npos || lowerAscii(request.news).find(loss) != std::string::npos) continue;
        const std::vector<Word> what = wordsOf(std::string_view(request.head).substr(at), 2);
        if (what.size() == 2 && !isOneOf(what[1].lower, {"post", "notice", "poster"})) {
            std::string news = lines.front();
            if (news.size() > 1 && std::islower(static_cast<unsigned char>(news[1]))) news.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(news.front())));
            lines.front() = capitalised(std::string(loss)) + std::string(what[1].text) + ": " + news;
        }
        break;
    }
    const bool thanks = request.marker == "thanking" ||
                        std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("thank you") != std::string::npos; });
    const Closing closing = closingFor(request.news, request.head, owner, venue, thanks, request.marker == "announcing",
                                      request.marker == "congratulating");
    // Good news is said gladly; a loss, a closure or a sale plainly.
    const bool caption = !shows.empty() && lower.find("caption") != std::string::npos;
    if ((caption || !closing.feeling.empty() || (closing.glad && !isClause(request.news))) &&
        lines.front().find("thank you") == std::string::npos && lines.front().ends_with(".") &&
        lines.front().find(". ") == std::string::npos)
        lines.front().back() = '!';
    // The feeling follows the thanks it answers: "... thank you to all our customers! We couldn't have done it without you."
    const auto thanked = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("thank you") != std::string::npos; });
    if (!closing.feeling.empty()) lines.insert(thanked == lines.end() ? lines.end() : thanked + 1, closing.feeling);
    else if (looksBack) lines.push_back("I'm grateful for every part of it.");
    const bool invited = std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("Join us"); });
    // A funny post about a thing of everyday life, not news: the joke any such post can make.
    if (request.funny && closing.feeling.empty() && !isSlowness(request.news) && request.marker == "about" &&
        !opening.empty() && !isOneOf(opening[0].lower, {"i", "i'm", "we", "we're", "my", "our", "how", "why", "when", "what", "that"})) {
        std::string subject = request.news;
        if (subject.size() > 1 && std::islower(static_cast<unsigned char>(subject[1]))) subject.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(subject.front())));
        lines = {"An update on " + subject + ": it's going about as well as you'd expect."};
    } else if (request.funny && closing.feeling.empty() && !isSlowness(request.news)) {
        w.markOutline();
        lines.push_back(placeholder("Your joke about it"));
    }
    // Those thanked were there already: no call to come.
    if (!closing.action.empty() && request.marker != "thanking" && !invited) lines.push_back(closing.action);
    if (!plan.details.empty()) lines.push_back(joined(plan.details, " "));
    // "no hashtags", "without hashtags" ask for none.
    const std::size_t hashtag = lower.find("hashtag");
    const std::string beforeTags = lower.substr(0, hashtag == std::string::npos ? 0 : hashtag);
    if (hashtag != std::string::npos && !beforeTags.ends_with("no ") && !beforeTags.ends_with("without ") &&
        !beforeTags.ends_with("any ")) {
        if (std::string tags = hashtagsOf(request.news); !tags.empty()) lines.push_back(tags);
    }
    // A tweet keeps to its length: the news first.
    if ((lower.find("tweet") != std::string::npos || lower.find("twitter") != std::string::npos) && lines.size() > 1 &&
        joined(lines, "\n\n").size() > 280)
        lines.resize(1);
    return joined(lines, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
