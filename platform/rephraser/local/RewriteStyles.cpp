// The phrase tables of the local rewrite styles.
#include "platform/rephraser/local/RewriteStyles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/rephraser/local/CasualRegister.h"
#include "platform/rephraser/local/ChatSpellings.h"
#include "platform/rephraser/local/ClauseEdits.h"
#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/ConciseSentences.h"
#include "platform/rephraser/local/BusinessSentences.h"
#include "platform/rephraser/local/DroppedSubjects.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/SimpleFuture.h"
#include "platform/rephraser/local/MessageFrames.h"
#include "platform/rephraser/local/MovedEvents.h"
#include "platform/rephraser/local/HedgeLexicon.h"
#include "platform/rephraser/local/PhraseRewriter.h"
#include "platform/rephraser/local/RegisterEdits.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WarmWording.h"
#include "platform/rephraser/local/WordyClauses.h"
#include "platform/rephraser/local/WordyFrames.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::uint8_t S = kSentenceStart;
constexpr std::uint8_t W = kWordFollows;

// The pronoun "I" is written with a capital in every style.
constexpr PhraseRule kPronounRules[] = {
    {"i", "I"}, {"i'm", "I'm"}, {"i've", "I've"}, {"i'll", "I'll"}, {"i'd", "I'd"},
    // After a preposition "you're" can only be "your", a slip the expanded form
    // ("with you are team") would make worse.
    {"with you're", "with your"}, {"for you're", "for your"}, {"of you're", "of your"},
    {"from you're", "from your"}, {"by you're", "by your"}, {"on you're", "on your"}, {"in you're", "in your"},
    {"at you're", "at your"}, {"about you're", "about your"}, {"to you're", "to your"},
    {"into you're", "into your"}, {"through you're", "through your"},
    // Days and months are names ("may" and "march" are words too).
    {"monday", "Monday"}, {"tuesday", "Tuesday"}, {"wednesday", "Wednesday"}, {"thursday", "Thursday"},
    {"friday", "Friday"}, {"saturday", "Saturday"}, {"sunday", "Sunday"}, {"january", "January"},
    {"february", "February"}, {"april", "April"}, {"june", "June"}, {"july", "July"}, {"august", "August"},
    {"september", "September"}, {"october", "October"}, {"november", "November"}, {"december", "December"},
    // "march" after a word that can only lead into a time is the month.
    {"in march", "in March"}, {"by march", "by March"}, {"until march", "until March"}, {"since march", "since March"},
    {"of march", "of March"}, {"early march", "early March"}, {"late march", "late March"}, {"mid march", "mid March"},
    {"next march", "next March"}, {"last march", "last March"}, {"from march", "from March"},
};

// Contractions written without their apostrophe ("thats", "dont").
constexpr PhraseRule kBareContractions[] = {
    {"thats", "that's"}, {"dont", "don't"}, {"doesnt", "doesn't"}, {"didnt", "didn't"}, {"isnt", "isn't"},
    {"arent", "aren't"}, {"wasnt", "wasn't"}, {"werent", "weren't"}, {"havent", "haven't"}, {"hasnt", "hasn't"},
    {"cant", "can't"}, {"couldnt", "couldn't"}, {"wouldnt", "wouldn't"}, {"shouldnt", "shouldn't"},
    {"dosnt", "doesn't"}, {"theres", "there's"}, {"im", "I'm"}, {"ive", "I've"}, {"youre", "you're"}, {"theyre", "they're"}, {"whats", "what's"},
    {"wont", "won't"}, {"someones", "someone's"}, {"everyones", "everyone's"}, {"anyones", "anyone's"},
    {"nobodys", "nobody's"},
    // "its" before an article, a verb or an adverb is "it's": the possessive is followed by its noun.
    {"its a", "it's a"}, {"its an", "it's an"}, {"its the", "it's the"}, {"its not", "it's not"}, {"its so", "it's so"},
    {"its too", "it's too"}, {"its been", "it's been"}, {"its gonna", "it's gonna"}, {"its going to", "it's going to"},
    {"its just", "it's just"}, {"its only", "it's only"}, {"its really", "it's really"}, {"its still", "it's still"},
    {"its fine", "it's fine"}, {"its ok", "it's ok"}, {"its okay", "it's okay"}, {"its time", "it's time"},
    {"its stopped", "it's stopped"}, {"its broken", "it's broken"}, {"its gone", "it's gone"},
    {"its started", "it's started"}, {"its happened", "it's happened"}, {"its kinda", "it's kinda"},
    {"its wrong", "it's wrong"}, {"its urgent", "it's urgent"}, {"its quite", "it's quite"}, {"its very", "it's very"},
    {"its pretty", "it's pretty"}, {"its ready", "it's ready"}, {"its done", "it's done"}, {"its working", "it's working"},
    {"its getting", "it's getting"}, {"its due", "it's due"}, {"its about", "it's about"},
    {"its around", "it's around"},
    // The other pronouns' contractions typed without the apostrophe; "hes" and "shes" are no words either.
    {"hed", "he'd"}, {"youd", "you'd"}, {"theyd", "they'd"}, {"itll", "it'll"}, {"youll", "you'll"},
    {"theyll", "they'll"}, {"youve", "you've"}, {"theyve", "they've"}, {"weve", "we've"}, {"hes", "he's"},
    {"shes", "she's"},
    // "my mums car", "my mums having": one mother, so the "s" is the possessive's or "is".
    {"my mums", "my mum's"}, {"my dads", "my dad's"}, {"my moms", "my mom's"},
};

// Slips of a word the dictionary knows ("let us no"), mended in every style.
constexpr PhraseRule kWordSlips[] = {
    {"let us no", "let us know"}, {"let me no", "let me know"}, {"wether or not", "whether or not"},
    {"wether you", "whether you"}, {"wether we", "whether we"}, {"wether this", "whether this"},
    {"wether the", "whether the"}, {"wether it", "whether it"}, {"wether there", "whether there"},
    {"wether to", "whether to"},
};

// Contractions, with or without their apostrophe, spelt out in full.
constexpr PhraseRule kContractionsInFull[] = {
    {"don't", "do not"}, {"doesn't", "does not"}, {"didn't", "did not"}, {"isn't", "is not"},
    {"aren't", "are not"}, {"wasn't", "was not"}, {"weren't", "were not"}, {"haven't", "have not"},
    {"hasn't", "has not"}, {"hadn't", "had not"}, {"can't", "cannot"}, {"won't", "will not"},
    {"wouldn't", "would not"}, {"shouldn't", "should not"}, {"couldn't", "could not"}, {"i'm", "I am"},
    {"i've", "I have"}, {"i'll", "I will"}, {"i'd", "I would"}, {"we're", "we are"}, {"we've", "we have"},
    {"we'll", "we will"}, {"you're", "you are"}, {"you've", "you have"}, {"you'll", "you will"},
    {"they're", "they are"}, {"they've", "they have"}, {"they'll", "they will"}, {"it's", "it is"},
    {"that's", "that is"}, {"there's", "there is"}, {"what's", "what is"}, {"let's", "let us"},
    {"we'd", "we would"}, {"you'd", "you would"}, {"they'd", "they would"}, {"he'd", "he would"},
    {"she'd", "she would"}, {"it'll", "it will"}, {"that'll", "that will"}, {"there'll", "there will"},
    {"he's", "he is"}, {"she's", "she is"}, {"here's", "here is"}, {"who's", "who is"}, {"where's", "where is"},
    {"how's", "how is"}, {"mustn't", "must not"}, {"needn't", "need not"}, {"it'd", "it would"},
    {"that'd", "that would"}, {"there'd", "there would"}, {"who'd", "who would"}, {"he'll", "he will"},
    {"she'll", "she will"}, {"who'll", "who will"}, {"could've", "could have"}, {"would've", "would have"},
    {"should've", "should have"}, {"might've", "might have"}, {"must've", "must have"}, {"ain't", "is not"},
    {"shan't", "shall not"}, {"mightn't", "might not"}, {"there're", "there are"}, {"what're", "what are"},
    {"y'all", "you all"}, {"when's", "when is"}, {"why's", "why is"},
    {"its a", "it is a"}, {"its been", "it has been"}, {"its an", "it is an"}, {"its the", "it is the"},
    {"its so", "it is so"}, {"its gonna", "it is going to"}, {"its going to", "it is going to"}, {"its just", "it is just"},
    {"its only", "it is only"}, {"its really", "it is really"}, {"its still", "it is still"}, {"its fine", "it is fine"},
    {"its time", "it is time"}, {"its stopped", "it has stopped"}, {"its broken", "it is broken"},
    {"its gone", "it has gone"}, {"its started", "it has started"}, {"its happened", "it has happened"},
    {"its kinda", "it is kinda"}, {"its wrong", "it is wrong"}, {"its urgent", "it is urgent"}, {"its quite", "it is quite"},
    {"its very", "it is very"}, {"its pretty", "it is pretty"}, {"its ready", "it is ready"}, {"its done", "it is done"},
    {"its working", "it is working"}, {"its getting", "it is getting"}, {"its due", "it is due"},
    {"hed", "he would"}, {"youd", "you would"}, {"theyd", "they would"}, {"itll", "it will"}, {"youll", "you will"},
    {"theyll", "they will"}, {"youve", "you have"}, {"theyve", "they have"}, {"weve", "we have"}, {"hes", "he is"},
    {"shes", "she is"}, {"my mums", "my mum's"}, {"my dads", "my dad's"}, {"my moms", "my mom's"},
    {"someones", "someone's"}, {"everyones", "everyone's"}, {"anyones", "anyone's"},
    {"nobodys", "nobody's"},

    {"thats", "that is"}, {"dont", "do not"}, {"doesnt", "does not"}, {"didnt", "did not"}, {"isnt", "is not"},
    {"arent", "are not"}, {"wasnt", "was not"}, {"werent", "were not"}, {"havent", "have not"},
    {"hasnt", "has not"}, {"cant", "cannot"}, {"couldnt", "could not"}, {"wouldnt", "would not"},
    {"shouldnt", "should not"}, {"dosnt", "does not"}, {"theres", "there is"}, {"im", "I am"}, {"ive", "I have"}, {"youre", "you are"}, {"theyre", "they are"},
    {"whats", "what is"}, {"wont", "will not"},
    // "ill book for everyone": before a verb it is "I'll"; the adjective follows "was", "fell" or "felt".
    {"ill book", "I will book"}, {"ill send", "I will send"}, {"ill let", "I will let"}, {"ill call", "I will call"},
    {"ill check", "I will check"}, {"ill bring", "I will bring"}, {"ill ask", "I will ask"}, {"ill get", "I will get"},
    {"ill sort", "I will sort"}, {"ill pay", "I will pay"}, {"ill text", "I will text"}, {"ill be", "I will be"},
    {"ill do", "I will do"}, {"ill pick", "I will pick"}, {"ill try", "I will try"}, {"ill make", "I will make"},
};

constexpr PhraseRule kTidyRules[] = {
    {"could of", "could have"},   {"should of", "should have"}, {"would of", "would have"},
    {"must of", "must have"},     {"in order to", "to"},        {"due to the fact that", "because"},
    {"each and every", "every"},  {"at this point in time", "now"},
};

// Replacements among the hedges a concise text trims, before the phrase
// rules, so "would really be very helpful" meets the rule for "would be
// helpful"; the hedges that simply go come from the hedge lexicon.
constexpr PhraseRule kConciseHedges[] = {
    {"at the very earliest", "at the earliest"}, {"at the very latest", "at the latest"},
    {"in order to", "to"}, {"in order to be able to", "to"}, {"should probably", "should"}, {"would probably", "would"},
    {"completely finished", "finished"}, {"fully complete", "complete"}, {"quickly touch base", "touch base"},
    {"aware of the fact that", "aware that"}, {"each and every one of you", "all of you"}, {"each and every", "every"},
    {"a little much", "too much"}, {"a bit much", "too much"}, {"a little bit much", "too much"},
    {"pretty much", "almost"}, {"for a while now", "for a while"}, {"quick look at", "look at"},
    {"a quick look", "a look"}, {"quickly reach out", "reach out"}, {"so , so", "so"},
    {"and no idea why , but", "and"}, {"no idea why ,", ""}, {", no idea why", ""}, {"no idea why", ""},
    {"could potentially", "could"}, {"it seems like it could", "it could"},
    {"i'm not sure , and i could be wrong about this , but", ""},
    {"i am not sure , and i could be wrong about this , but", ""},
    {", if that's okay ,", " "}, {", if that is okay ,", " "},
    {"whenever you have a moment is", "any time is"},
    {", in case anyone has forgotten ,", " "}, {", in case anyone has forgotten", " "},
    {", in case you have forgotten ,", " "}, {", in case you have forgotten", " "}, {", in case you forgot ,", " "},
};

// Replacements among the hedges of a professional or friendly text.
constexpr PhraseRule kToneHedges[] = {
    {"in order to", "to"}, {"really quite", "very"}, {"quickly touch base", "touch base"},
    {"should probably", "should"}, {"aware of the fact that", "aware that"},
    {"each and every one of you", "all of you"}, {"each and every", "every"},
};

// Replacements among the doubts and asides a professional text drops.
constexpr PhraseRule kProfessionalHedges[] = {
    {"could potentially", "could"}, {"it seems like it could", "it could"},
    {"i'm not sure , and i could be wrong about this , but", ""},
    {"i am not sure , and i could be wrong about this , but", ""},
    {", if that's okay ,", " "}, {", if that is okay ,", " "}, {"so , so", "so"},
    {"and no idea why , but", "and"}, {"no idea why ,", ""}, {", no idea why", ""}, {"no idea why", ""},
    // The casual "no rush" after a request keeps its meaning in the formal words.
    {", no rush", ", at your convenience"}, {", there's no rush", ", at your convenience"},
    {", there is no rush", ", at your convenience"},
};

// Wordy phrases with a plain equivalent, in every tone.
constexpr PhraseRule kPlainRules[] = {
    {"first of all ,", "first,"}, {"first of all", "first"},
    // An ordinal opening a clause takes a comma; one that counts a thing does
    // not ("First dry run planned for 12 May").
    {"first we", "First, we", S}, {"first i", "First, I", S}, {"first you", "First, you", S},
    {"first they", "First, they", S}, {"first the", "First, the", S}, {"first this", "First, this", S},
    {"first our", "First, our", S}, {"first let's", "First, let's", S}, {"first please", "First, please", S},
    {"second we", "Second, we", S}, {"second i", "Second, I", S}, {"second you", "Second, you", S},
    {"second they", "Second, they", S}, {"second the", "Second, the", S}, {"second this", "Second, this", S},
    {"second our", "Second, our", S}, {"second let's", "Second, let's", S}, {"second please", "Second, please", S},
    {"third we", "Third, we", S}, {"third i", "Third, I", S}, {"third you", "Third, you", S},
    {"third they", "Third, they", S}, {"third the", "Third, the", S}, {"third this", "Third, this", S},
    {"third our", "Third, our", S}, {"third let's", "Third, let's", S}, {"third please", "Third, please", S},
    {"secondly", "Second,", S}, {"thirdly", "Third,", S}, {"firstly", "First,", S},
    {"due to the fact that", "because"}, {"owing to the fact that", "because"}, {"because of the fact that", "because"},
    // A preposition before "the fact that" goes with it: "as a result of that the test" is no sentence.
    {"as a result of the fact that", "because"}, {"in view of the fact that", "because"},
    {"on account of the fact that", "because"}, {"given the fact that", "because"}, {"considering the fact that", "because"},
    {"in light of the fact that", "because"}, {"in spite of the fact that", "although"},
    {"despite the fact that", "although"}, {"at this point in time", "now"}, {"at this moment in time", "now"},
    // A time that opens the sentence before what is still so adds nothing to its "still".
    {"at this point in time ,", "", S}, {"at this moment in time ,", "", S},
    // "apologise for that your order" is no sentence: the clause follows the verb or adjective itself.
    {"for the fact that", "that"}, {"regarding the fact that", "that"},
    {"apologies about the fact that", "apologies that"}, {"apologies regarding the fact that", "apologies that"},
    // "due to the snow and that the roads" is no sentence either: a second cause keeps its noun.
    {"and the fact that", "and the fact that"}, {"and also the fact that", "and also the fact that"},
    {"a number of you", "several of you"}, {"a number of us", "several of us"}, {"a number of them", "several of them"},
    {"between the hours of", "between"}, {"within the next", "within"}, {"the way in which", "how"},
    {"the date on which", "the date"}, {"the day on which", "the day"},
    {"at the present time", "now"}, {"in the near future", "soon"}, {"in the event that", "if"},
    {"for the purpose of", "for"}, {"with regard to", "about"}, {"with regards to", "about"},
    {"in regard to", "about"}, {"in regards to", "about"}, {"with respect to", "about"},
    {"a large number of the", "many of the"}, {"the majority of the", "most of the"},
    {"a large number of", "many"}, {"a great deal of", "much"}, {"the majority of", "most"},
    {"a majority of", "most"}, {"has the ability to", "can"}, {"have the ability to", "can"},
    {"make a decision", "decide"}, {"made a decision", "decided"},
    {"come to a conclusion", "conclude"}, {"give consideration to", "consider"},
    {"take into consideration", "consider"}, {"each and every one of you", "all of you"},
    {"each and every", "every"}, {"first and foremost", "first"},
    {"end result", "result"}, {"past history", "history"}, {"future plans", "plans"},
    {"basic fundamentals", "fundamentals"}, {"absolutely essential", "essential"},
    {"as a matter of fact", "in fact"}, {"one and the same", "the same"}, {"any and all", "all"},
    {"final outcome", "outcome"}, {"added bonus", "bonus"}, {"unexpected surprise", "surprise"},
    {"free gift", "gift"}, {"still remains", "remains"}, {"repeat again", "repeat"}, {"return back", "return"},
    {"refer back to", "refer to"}, {"revert back", "revert"}, {"combine together", "combine"},
    {"merge together", "merge"}, {"join together", "join"}, {"collaborate together", "collaborate"},
    {"new innovation", "innovation"}, {"exact same", "same"}, {"period of time", "period"},
    {"brief summary", "summary"}, {"general consensus", "consensus"}, {"sum total", "total"},
    {"very unique", "unique"}, {"totally unique", "unique"}, {"advance planning", "planning"},
    {"advance warning", "warning"}, {"true facts", "facts"}, {"mutual cooperation", "cooperation"},
    {"completely eliminate", "eliminate"}, {"postpone until later", "postpone"}, {"first began", "began"},
    {"still continues", "continues"}, {"close proximity", "proximity"}, {"various different", "various"},
    {"few in number", "few"}, {"small in size", "small"}, {"large in size", "large"}, {"red in color", "red"},
    {"until such time as", "until"}, {"in close proximity to", "near"}, {"whether or not", "whether"},
    {"on a daily basis", "daily"}, {"on a regular basis", "regularly"}, {"for the most part", "mostly"},
    {"a number of", "several"}, {"prior to", "before"}, {"subsequent to", "after"},
    {"with the exception of", "except"}, {"for the reason that", "because"},
    {"in a timely manner", "promptly"}, {"by means of", "by"}, {"is in need of", "needs"},
    {"are in need of", "need"}, {"during the course of", "during"}, {"in the course of", "during"},
    {"for the entire duration of the", "for the whole"}, {"for the entire duration of", "throughout"}, {"at any point in time", "at any time"},
    {"consider the possibility of", "consider"}, {"think about the possibility of", "consider"},
    {"there's a couple of", "there are a few"}, {"theres a couple of", "there are a few"},
    {"there is a couple of", "there are a few"}, {"me or with", "me or"},
    {"is something that you would be able to go along with", "works for you"},
    {"is something that you could go along with", "works for you"},
    {"is something that you can go along with", "works for you"},
    {"is something that would work for you", "works for you"}, {"is something that works for you", "works for you"},
    {"if that is something that would work for you", "if that works for you"},
};

// Openers and opinions that say nothing, in every tone; the comma before one
// mid-sentence goes with it.
constexpr PhraseRule kOpenerRules[] = {
    {"i wanted to reach out to you to let you know that", ""}, {"i wanted to reach out to let you know that", ""},
    {"i wanted to touch base with you to let you know that", ""}, {"i am writing to you today to let you know that", ""},
    {"i am writing to you to let you know that", ""}, {"i am writing to let you know that", ""},
    {"i'm writing to let you know that", ""}, {"i am writing to inform you that", ""},
    {"i wanted to let you know that", ""}, {"i would like to let you know that", ""},
    {"i wanted to reach out and let you know that", ""}, {"i just wanted to reach out and let you know that", ""},
    {"i wanted to touch base with all of you to make sure that everyone is aware that", ""},
    {"to make sure that everyone is aware that", ""}, {"everyone is aware of the fact that", ""},
    {", in my personal opinion ,", " "}, {", in my opinion ,", " "}, {", personally ,", " "},
    {", as far as i am concerned ,", " "}, {"as far as i am concerned ,", ""}, {"it is my opinion that", ""},
    {"it is my personal opinion that", ""}, {"it is my honest opinion that", ""}, {"in my honest opinion ,", ""},
    {"in my personal opinion ,", ""}, {"in my opinion ,", ""}, {"in my personal opinion", ""}, {"in my opinion", ""},
    {"it is important to note that", ""}, {"it should be noted that", ""}, {"it goes without saying that", ""},
    {"needless to say ,", ""}, {"needless to say", ""}, {"please be advised that", ""}, {"please be aware that", ""},
    {"please be informed that", ""}, {"we hereby inform you that", ""}, {"we wish to inform you that", ""},
    {"this is to inform you that", ""}, {"we would like to inform you that", ""}, {"hereby", ""},
    {"please also be aware that", "also,"}, {"please note that", ""}, {"please also note that", "also,"},
    {"go ahead and", ""}, {"i just wanted to reach out to you to let you know that", ""},
    {"i just wanted to reach out and say that", ""}, {"i wanted to reach out and say that", ""},
    {"i just wanted to reach out to let you know that", ""}, {"i just wanted to let you know that", ""},
    {"i just wanted to touch base with all of you to make sure that everyone is aware that", ""},
    {"i would like to follow up with all of you to make sure that everyone is aware that", ""},
    {"i would like to touch base with all of you to make sure that everyone is aware that", ""},
};

constexpr PhraseRule kConciseRules[] = {
    {"so far", "so far"}, {"so that", "so that"}, {"so much", "so much"}, {"so many", "so many"},
    {"so ,", "", S}, {"so", "", S}, {"oh and", "", S}, {"oh ,", "", S}, {"well ,", "", S}, {"ok so", "", S},
    {"and", "", S},
    // A verb of saying or thinking needs no "that" before its clause.
    {"reported that", "reported", W}, {"mentioned that", "mentioned", W}, {"noted that", "noted", W},
    {"suggests that", "suggests", W}, {"suggested that", "suggested", W}, {"shows that", "shows", W},
    {"showed that", "showed", W}, {"told us that", "told us", W}, {"told me that", "told me", W},
    {"agreed that", "agreed", W},
    // Before a time "that" says where the decision ends and the date begins: "decided that from Monday ...".
    {"decided that from", "decided that from"}, {"decided that on", "decided that on"},
    {"decided that as of", "decided that as of"}, {"decided that starting", "decided that starting"},
    {"agreed that from", "agreed that from"}, {"agreed that on", "agreed that on"},
    {"confirmed that from", "confirmed that from"}, {"confirmed that on", "confirmed that on"},
    {"decided that", "decided", W}, {"expect that", "expect", W}, {"hope that", "hope", W},
    {"think that", "think", W}, {"believe that", "believe", W}, {"feel that", "feel", W},
    {"confirm that", "confirm", W}, {"confirmed that", "confirmed", W}, {"explained that", "explained", W},
    {"i wanted to say that", ""}, {"i want to say that", ""},
    {"i was wondering whether it might be an idea to", "I suggest we"},
    {"i was wondering if it might be an idea to", "I suggest we"},
    {"i think it might be a good idea to", "we should"}, {"i think it would be a good idea to", "we should"},
    {"it might be a good idea to", "we should"}, {"it may be a good idea to", "we should"},
    {"it might be a good idea for us to", "we should"}, {"it may be a good idea for us to", "we should"},
    {"because i feel like", "because"}, {"because i feel that", "because"}, {"because i think that", "because"},
    {"because i think", "because"}, {"what happened was", "", S}, {"so yeah", "so"},
    {"it is requested that all staff", "all staff must"}, {"it is requested that staff", "staff must"},
    {"it is requested that everyone", "everyone must"}, {"it is requested that you", "please"},
    {"on at least two separate occasions", "at least twice"}, {"on two separate occasions", "twice"},
    {"on several separate occasions", "several times"}, {"the number of instances in which", "how often"},
    {"i am fully aware that", "I know"}, {"i'm fully aware that", "I know"}, {"i am aware that", "I know"},
    {"i do apologize", "I apologize"}, {"i do apologise", "I apologise"}, {"please do", "please"},
    {"please do not hesitate to", "please"}, {"please don't hesitate to", "please"}, {"please do not", "please do not"},
    {"please don't", "please don't"},
    // "Please do it by Thursday": "do" with its object is the request itself.
    {"please do it", "please do it"}, {"please do so", "please do so"}, {"please do this", "please do this"},
    {"please do that", "please do that"}, {"please do the", "please do the"}, {"please do your", "please do your"},
    {"any inconvenience this might cause", "the inconvenience"}, {"any inconvenience this could cause", "the inconvenience"},
    {"when you get a chance", ""}, {"when you get the chance", ""}, {"whenever you get a chance", ""},
    {"in my whole life", ""}, {"in my entire life", ""}, {"at this point", ""},
    {"a slightly later date", "a later date"}, {"the reason for this is that", ""}, {"the reason for this is", ""},
    {"kinda freaking out", "worried"}, {"freaking out", "worried"}, {"as you can imagine", ""}, {"to make a long story short", ""}, {"long story short", ""},
    {", there's no rush", ""}, {", there is no rush", ""}, {", no rush", ""}, {"and again ,", ""},
    {"please ignore this if it's not relevant", ""}, {"please ignore this if it is not relevant", ""},
    {"please feel free to ignore this if it's not relevant", ""}, {"feel free to ignore this if it's not relevant", ""},
    {"and again please feel free to ignore this if it's not relevant ,", ""},
    {"and again please ignore this if it's not relevant ,", ""},
    {"i was thinking that it might be nice if we could", "could we"}, {"it might be nice if we could", "could we"},
    {"at some point before", "before"}, {"at some point during", "during"},
    {"i think so", "i think so"}, {"i think that", "", S}, {"i think", "", S}, {"i believe that", "", S},
    {"i believe", "", S}, {"i guess", "", S}, {"i feel like", "", S}, {"i feel that", "", S},
    {"i have a feeling that", "", S}, {"but i think", "but"}, {"and i think", "and"}, {"so i think", "so"},
    {"but i think that", "but"}, {"and i think that", "and"}, {"so i think that", "so"},
    {"but i believe that", "but"}, {"and i believe that", "and"},
    {"the reason for this is due to the fact that", "this is because"},
    {"would it be possible for you to", "could you"}, {"would it be possible for us to", "could we"},
    {"would it be possible to", "could we"}, {"is it possible for you to", "can you"},
    {"i think that we", "we"}, {"i think that you", "you"}, {"i think that they", "they"},
    {"i think that the", "the"}, {"i think we", "we"}, {"i think you", "you"}, {"i think the", "the"},
    {"i believe that we", "we"}, {"i believe we", "we"}, {"i feel that we", "we"},
    {"it would be a good idea for us to", "we should"}, {"it would be a good idea to", "we should"},
    {"we should think about", "we should consider"},
    {"i would like to suggest that", "I suggest"}, {"i would like to suggest", "I suggest"},
    {"we would like to suggest that", "we suggest"}, {"i would like to propose that", "I propose"},
    {"i would like to propose", "I propose"},
    {"a number of the", "several of the"}, {"the people who are expected to attend", "the attendees"},
    {"people who are expected to attend", "attendees"},
    {"are going to be", "will be"}, {"is going to be", "will be"}, {"would be able to", "could"},
    {"will be able to", "can"}, {"are able to", "can"}, {"is able to", "can"},
    {"all of the", "all the"}, {"had a look at", "looked at"},
    {"have a look at", "look at"}, {"take a look at", "look at"}, {"it is worth noting that", ""},
    {"as you may know ,", ""}, {"as you know ,", ""}, {"the fact that", "that"}, {"for the time being", "for now"},
    {"currently", ""}, {"anyway", ""}, {"more specifically", ""}, {"in terms of", "for"},
    {"it would be helpful if you could", "please"}, {"it would be helpful if all of you could", "please"},
    {"it would be helpful if everyone could", "please"}, {"i would be grateful if you could", "please"},
    {"i would appreciate it if you could", "please"}, {"we would appreciate it if you could", "please"},
    {"make sure to", ""}, {"make sure that", "ensure that"}, {"get in touch with", "contact"},
    {"questions or concerns", "questions"}, {"without any problems", ""}, {"send out", "send"},
    {"at the earliest possible convenience", "soon"},
    {"i just wanted to let you know that", ""},
    {"we regret to inform you that", ""}, {"i regret to inform you that", ""},
    {"do not hesitate to", ""}, {"don't hesitate to", ""}, {"feel free to", ""}, {"please kindly", "please"},
    {"kindly ask", "ask"}, {"kindly asked", "asked"}, {"kindly remind", "remind"}, {"in due course", "soon"}, {"in the meantime", "meanwhile"},
    // "Kindly send" asks; "they kindly shared" only thanks, and says no less without it.
    {"kindly", "please", S}, {"kindly", ""},
    {"at your earliest convenience", "soon"}, {"due to unforeseen circumstances", "unexpectedly"},
    // A moment taken before saying something says nothing: "I wanted to take a moment to thank you" thanks.
    {"take a moment of your time to", ""}, {"take a moment to", ""}, {"take a minute to", ""},
    // Pairs of near-synonyms say it once.
    {"various and sundry", "various"}, {"significant and noticeable", "significant"},
    {"noticeable and significant", "significant"}, {"ready and willing", "ready"}, {"null and void", "void"},
    {"full and complete", "full"}, {"true and accurate", "accurate"}, {"basic and fundamental", "basic"},
    {"members of staff", "staff"}, {"prior to their departure from the premises", "before they leave"},
    {"before their departure from the premises", "before they leave"},
    {"any inconvenience this may cause", "the inconvenience"}, {"any inconvenience this may have caused", "the inconvenience"},
    {"in spite of", "despite"}, {"at this time", "now"}, {"at this time of year", "at this time of year"},
    {"at this time of the year", "at this time of the year"}, {"at this time of day", "at this time of day"}, {"along the lines of", "like"},
    {"on account of", "because of"}, {"in the process of", ""}, {"in all likelihood", "likely"}, {"as well as", "as well as"},
    {"might as well", "might as well"}, {"may as well", "may as well"}, {"as well", ""},
    // "reach out to ask" is "ask", but "reach out to all of you" says whom: it is writing to them.
    {"wanted to reach out to", "wanted to write to"}, {"wanted to reach out and", "wanted to"},
    {"wanted to reach out to ask", "wanted to ask"}, {"wanted to reach out to let", "wanted to let"}, {"wanted to reach out to say", "wanted to say"},
    {"wanted to reach out to check", "wanted to check"}, {"wanted to reach out to see", "wanted to see"}, {"wanted to reach out to thank", "wanted to thank"},
    {"wanted to reach out to remind", "wanted to remind"}, {"wanted to reach out to invite", "wanted to invite"}, {"wanted to reach out to share", "wanted to share"},
    {"wanted to reach out to follow", "wanted to follow"}, {"wanted to reach out to confirm", "wanted to confirm"}, {"wanted to reach out to introduce", "wanted to introduce"},
    {"wanted to reach out to update", "wanted to update"}, {"wanted to reach out to offer", "wanted to offer"}, {"wanted to reach out to find", "wanted to find"},
    {"wanted to reach out to tell", "wanted to tell"}, {"wanted to reach out to give", "wanted to give"}, {"wanted to reach out to request", "wanted to request"},
    {"check in on whether", "ask whether"}, {"whether there might be any chance that", "whether"},
    {"whether there is any chance that", "whether"}, {"whether it might be possible for you to", "whether you could"},
    {"whether it would be possible for you to", "whether you could"}, {"think about", "consider"},
    {"the reason i'm asking is that", ""}, {"the reason i am asking is that", ""}, {"the thing is , and", ""},
    {"the thing is ,", ""}, {"check in on whether there might be any chance that", "ask whether"},
    {"there might be any chance that", ""},
    {"at the moment", "now"}, {"whenever you have a moment is", "any time is"}, {"whenever you have a moment", ""},
    // "In advance" is padding only on thanks; on approval, notice or payment it is the condition.
    {"thank you in advance", "thank you"}, {"thanks in advance", "thanks"},
    // The long forms of rules and terms.
    {"is found to have been", "has been"}, {"are found to have been", "have been"}, {"accompanied by proof", "with proof"},
    {"in accordance with", "under"}, {"are not permitted to", "may not"}, {"is not permitted to", "may not"},
    {"it might be a good idea for us to", "we should"}, {"it may be a good idea for us to", "we should"},
    {"we kindly request that you", "please"}, {"we request that you", "please"}, {"i kindly request that you", "please"},
    {"you are kindly requested to", "please"}, {"you are requested to", "please"}, {"kindly request", "ask"},
    {"in an effort to", "to"}, {"in an attempt to", "to"}, {"so as to", "to"}, {"in order for", "for"},
    {"on the grounds that", "because"}, {"given the fact that", "because"}, {"in view of the fact that", "because"},
    {"considering the fact that", "because"}, {"the fact of the matter is that", ""}, {"in the absence of", "without"},
    {"a sufficient amount of", "enough"}, {"a significant number of", "many"}, {"a small number of", "a few"},
    {"the vast majority of", "most"}, {"at the present moment", "now"}, {"as of right now", "now"},
    {"as of now", "now"}, {"up until now", "so far"}, {"up to this point", "so far"},
    {"in the not too distant future", "soon"}, {"on a weekly basis", "weekly"}, {"on a monthly basis", "monthly"},
    {"on an annual basis", "annually"}, {"on a yearly basis", "yearly"}, {"on an ongoing basis", "continually"},
    {"in the vicinity of", "near"}, {"is indicative of", "shows"}, {"are indicative of", "show"},
    {"is dependent on", "depends on"}, {"are dependent on", "depend on"}, {"is reliant on", "relies on"},
    {"are reliant on", "rely on"}, {"is of the opinion that", "thinks"}, {"are of the opinion that", "think"},
    {"with the result that", "so"}, {"as a result of this", "as a result"}, {"as a consequence of", "because of"},
    {"in addition to this ,", "in addition,"}, {"in addition to that ,", "in addition,"}, {"a total of", ""},
    {"over the course of", "over"}, {"no later than", "by"}, {"by no later than", "by"},
    // The wish stays: "I remind all staff" would be curt where "I would like to remind" is not.
    {"i would like to take this opportunity to", "I would like to"},
    {"we would like to take this opportunity to", "we would like to"},
    {"scheduled to take place on", "scheduled for"}, {"scheduled to take place", "scheduled"},
    {"at any point during", "during"}, {"at any point during the course of", "during"},
    {"it would be advisable to", "it is best to"}, {"it is advisable to", "it is best to"},
    {"give serious consideration to the possibility of", "seriously consider"},
    {"give serious consideration to", "seriously consider"}, {"with effect from", "from"},
    {"it will be necessary for everyone to", "everyone will need to"},
    {"it will be necessary for you to", "you will need to"}, {"it is necessary for you to", "you need to"},
    {"it is necessary for everyone to", "everyone needs to"}, {"as to whether", "whether"},
    {"we would kindly ask that you", "please"}, {"we would ask that you", "please"}, {"we ask that you", "please"},
    {"i would ask that you", "please"}, {"please find attached", "attached is"},
    {"i just wanted to drop you a quick line to say that", ""}, {"i wanted to drop you a quick line to say that", ""},
    {"just a quick note to say that", ""}, {"a quick note to say that", ""}, {"just a quick note to say", ""},
    {"it is my considered view that", ""}, {"it is my considered opinion that", ""},
    {"we would like to assure you that", ""}, {"rest assured that", ""},
    {"all of your", "all your"}, {"all of my", "all my"}, {"all of our", "all our"}, {"all of their", "all their"},
    {"be sure to", ""}, {"for whatever reason", ""}, {"for some reason or other", ""},
    {"did not happen to", "did not"}, {"didn't happen to", "didn't"}, {"do you happen to", "do you"},
    {"if you happen to", "if you"}, {"will be happening", "will happen"},
    {"at your earliest possible convenience", "soon"},
    // Frames that only announce the writer's time or chance to speak: what follows is the point.
    {"take a moment to", ""}, {"take a minute to", ""}, {"take a second to", ""}, {"take this opportunity to", ""},
    {"the matter of the", "the"}, {"the matter of", ""},
    // "the fact that" after a preposition: the clause alone is the complement.
    {"about the fact that", "that"}, {"because of the fact that", "because"}, {"in light of the fact that", "because"},
    {"despite the fact that", "although"}, {"in spite of the fact that", "although"},
    {"regardless of the fact that", "although"},
    {"am going to be", "will be"}, {"for a long time now", "for a long time"}, {"for years now", "for years"},
    {"for months now", "for months"}, {"for weeks now", "for weeks"}, {"for ages now", "for ages"},
    // A request wrapped twice ("I was wondering if you could please tell me") asks once.
    {"please please", "please"},
    // Frames that only announce the message: what follows them is the point. "Let you know" with a
    // question word or "about" after it is what is told, and stays.
    {"wanted to let you know", "", S},
    {"wanted to let you know about", "wanted to let you know about"}, {"wanted to let you know if", "wanted to let you know if"},
    {"wanted to let you know when", "wanted to let you know when"}, {"wanted to let you know how", "wanted to let you know how"},
    {"wanted to let you know what", "wanted to let you know what"},
    {"wanted to let you know whether", "wanted to let you know whether"},
    {"just to let you know ,", ""}, {"to let you know ,", ""}, {"as it turns out ,", ""},
    {"so what happened is that", ""}, {"what happened is that", ""}, {"in answer to your question ,", ""},
    {"i am contacting you because", ""}, {"i'm contacting you because", ""},
    {"i am writing to you today because", "", S}, {"i am writing to you because", "", S},
    {"i am writing to you today to", "I am writing to"}, {"i am writing to you to", "I am writing to"},
    {"i am writing to follow up on", "I am following up on"}, {"i am emailing you to", "I am writing to"},
    {"the email that i sent to you", "the email I sent you"}, {"the email i sent to you", "the email I sent you"},
    {"the email that i sent you", "the email I sent you"},
    {"i would like to say a big thank you to", "a big thank you to"},
    {"i would like to say thank you to", "thank you to"},
    {"it is with great pleasure that i am able to announce that", "I am pleased to announce that"},
    {"it is with great pleasure that i announce that", "I am pleased to announce that"},
    {"it is with great pleasure that we announce that", "we are pleased to announce that"},
    {"we would like to remind you that", "a reminder that"}, {"i would like to remind you that", "a reminder that"},
    {"a quick reminder that", "a reminder that"},
    // Wishes and suggestions in their plain form.
    {"i was thinking that it might be a nice idea if we were to", "we could"},
    {"i was thinking that it would be a nice idea if we were to", "we could"},
    {"it might be a nice idea if we were to", "we could"}, {"it would be a nice idea if we were to", "we could"},
    {"it might be a good idea if we were to", "we could"}, {"i was thinking that we could", "we could"},
    {"it would be a good idea for them to", "they should"}, {"it would be a good idea for you to", "you should"},
    {"it would be a good idea for everyone to", "everyone should"},
    {"it is important that we all", "we all need to"}, {"it is important that we", "we need to"},
    {"it is important that you", "you need to"}, {"it is important that everyone", "everyone needs to"},
    {"make sure that we remember to", ""}, {"make sure we remember to", ""}, {"remember to make sure that", "make sure that"},
    {"if it would be at all possible for me to", "if I could"}, {"if it would be possible for me to", "if I could"},
    {"whether it would be possible for me to", "whether I could"}, {"if that is at all possible", "if possible"},
    {"if that's at all possible", "if possible"}, {"if at all possible", "if possible"}, {"if that is possible", "if possible"},
    {"i would appreciate it if somebody could", "please"}, {"i would appreciate it if someone could", "please"},
    {"i am sure that you will all join me in", "please join me in"}, {"i am sure you will all join me in", "please join me in"},
    {"giving her a warm welcome", "welcoming her"}, {"giving him a warm welcome", "welcoming him"},
    {"giving them a warm welcome", "welcoming them"},
    // Verb phrases that take several words for one.
    {"i am not going to be able to", "I cannot"}, {"i'm not going to be able to", "I can't"},
    {"am going to have to", "have to"}, {"i'm going to have to", "I have to"}, {"have got to", "have to"},
    {"are not able to", "cannot"}, {"is not able to", "cannot"}, {"will end up being", "will be"},
    {"will be taking place on", "will be on"}, {"will take place on", "will be on"},
    {"will be taking place", "will take place"}, {", which will take place on", " on"},
    {"will be leaving", "will leave"}, {"will be joining", "will join"}, {"will be starting", "will start"},
    {"will be arriving", "will arrive"}, {"will be closing", "will close"}, {"will be going down", "will go down"},
    {"will be coming round", "will come"}, {"will be coming", "will come"},
    {"sent over to you", "sent you"}, {"gone ahead and", ""}, {"went ahead and", ""}, {"finish off", "finish"}, {"come along to", "come to"},
    {"bring along", "bring"}, {"quickly check in", "check in"}, {"check in with you to see whether", "ask whether"},
    {"check in with you to see if", "ask whether"}, {"i have already checked and", ""},
    // Words that add nothing to the fact beside them.
    {"at some point", ""}, {"anything else at all", "anything else"}, {"anything at all", "anything"},
    {"of us in total", "of us"}, {"people in total", "people"}, {"if for some reason", "if"}, {"for the amount of", "for"}, {"within a period of", "within"},
    {"and so", "so"}, {"and so on", "and so on"}, {"and so forth", "and so forth"}, {"at around", "around"}, {"at approximately", "around"}, {"as you normally do", ""},
    {"people who are on the", "people on the"}, {"everyone who is on the", "everyone on the"},
    {"anyone who is on the", "anyone on the"}, {"that are submitted", "submitted"}, {"that were submitted", "submitted"},
    {"at this point in time we are still", "we are still"}, {"at the moment we are still", "we are still"},
    {", after quite a lot of consideration", " "}, {", after a lot of consideration", " "},
    {", after much consideration", " "}, {", after careful consideration", " "},
    {"decided that it would be best to", "decided to"}, {"decided it would be best to", "decided to"},
    {"work that needs to be done", "work"}, {"you will need to make sure that", "make sure"},
    {"you will need to make sure", "make sure"}, {"the end of the day on", "the end of"},
    {"i wanted to say a huge thank you to", "a huge thank you to"}, {"i just wanted to say a huge thank you to", "a huge thank you to"},
    {"i wanted to say a big thank you to", "a big thank you to"}, {"i just wanted to say a big thank you to", "a big thank you to"},
    {"i would like to express my interest in applying for", "I would like to apply for"},
    {"i would like to express my interest in", "I am interested in"}, {"a busy office environment", "a busy office"},
    {"i just wanted to drop you all a quick note to let you know that", ""},
    {"i wanted to drop you all a quick note to let you know that", ""},
    {"i just wanted to drop you a quick note to let you know that", ""},
    {"i wanted to drop you a quick note to let you know that", ""},
    {"what happened was that ,", "", S}, {"what happened was that", "", S}, {"so what happened was that", "", S},
    {"not going to be in a position to", "unable to"}, {"not be in a position to", "be unable to"},
    {"be in a position to", "be able to"}, {"i can confirm that", "", S}, {"we can confirm that", "", S},
    {", which means that", ", so"}, {", which meant that", ", so"},
    {"i think it would probably be best if we were to", "we should"}, {"i think it would be best if we were to", "we should"},
    {"it would probably be best if we were to", "we should"}, {"it would be best if we were to", "we should"},
    {"it would be best if we", "we should"}, {"it would probably be best to", "it is best to"},
    {"any inconvenience that this may cause", "the inconvenience"}, {"any inconvenience that this might cause", "the inconvenience"},
    {"any inconvenience that this may have caused", "the inconvenience"},
    {"as we had originally planned", "as planned"}, {"as originally planned", "as planned"}, {"had originally", "had"},
    {"sent out to you", "sent to you"}, {"send them over to", "send them to"}, {"send it over to", "send it to"},
    {"arrive with you", "arrive"}, {"this coming", "this"}, {"have a look through", "look through"},
    {"for your consideration", ""}, {"as you will be able to see from", "as you can see from"},
    {"must be accompanied by", "must include"}, {"must also be accompanied by", "must also include"},
    {"need to make sure that you", "need to"}, {"need to make sure you", "need to"},
    {"give you a quick heads - up that", ""}, {"give everyone a quick heads - up that", ""},
    {"give you all a quick heads - up that", ""}, {"give you a heads - up that", ""}, {"give everyone a heads - up that", ""},
    {"give you a quick heads - up about", "tell you about"}, {"give everyone a quick heads - up about", "tell everyone about"},
    {"i wanted to give you a quick heads - up that", ""}, {"i wanted to give everyone a quick heads - up that", ""},
    {"i just wanted to give you a quick heads - up that", ""}, {"i just wanted to give everyone a quick heads - up that", ""},
    {"i just wanted to give everyone a quick heads - up about the fact that", ""},
    {"i wanted to give everyone a quick heads - up about the fact that", ""},
    {"as soon as you possibly can", "as soon as you can"}, {"my very best", "my best"},
    // Frames that announce the message to a group: what follows "that" is the message.
    {"i am writing to let you all know that", "", S}, {"i am writing to let everyone know that", "", S},
    {"i am writing to inform you all that", "", S}, {"i am writing to inform everyone that", "", S},
    {"i wanted to write to you to say that", "", S}, {"i wanted to write to say that", "", S},
    {"i am writing to you to say that", "", S}, {"i am writing to say that", "", S},
    {"the reason is that", "", S}, {"the reason is simply that", "", S},
    {"i was thinking that perhaps", "perhaps"}, {"i was thinking that maybe", "maybe"},
    {", whatever works best for you", ""}, {", whatever suits you best", ""}, {", whichever suits you best", ""},
    // Two words for one thing, and "different" after a word that counts different things already.
    {"sincere and heartfelt", "sincere"}, {"heartfelt and sincere", "sincere"}, {"big and heartfelt", "heartfelt"},
    {"wide and varied range of different", "wide range of"}, {"wide and varied range of", "wide range of"},
    {"wide range of different", "wide range of"}, {"several different", "several"}, {"a number of different", "several"},
    {"many different", "many"}, {"lots of different", "many"},
    {"including things such as", "including"}, {"things such as", "such as"}, {"all the way up to", "up to"},
    {"in the role of", "as"}, {"have been involved in helping to", "have helped"}, {"been involved in helping to", "helped"},
    {"involved in helping to", "helping to"}, {"both my skills and my experience", "my skills and experience"},
    {"every single", "every"}, {"each and every single", "every"},
    // Regret said once: the sentence that opens "Unfortunately" keeps it, a verb does without it.
    {"sorry , but unfortunately", "sorry, but"}, {"was unfortunately", "was"}, {"were unfortunately", "were"},
    {"is unfortunately", "is"}, {"are unfortunately", "are"}, {"had unfortunately", "had"},
    {"had also unfortunately", "had also"}, {"may unfortunately", "may"}, {"will unfortunately", "will"},
    {"have unfortunately", "have"}, {"has unfortunately", "has"}, {"that were unfortunately", "that were"},
    {"if it is possible for you", "if possible"}, {"if that is possible for you", "if possible"},
    // Stock phrases of a progress note and a follow-up.
    {"a bit of an update", "an update"}, {"update on where we are with", "update on"},
    {"update on where things stand with", "update on"}, {"than we had hoped or planned for", "than planned"},
    {"than we had hoped or planned", "than planned"}, {"to something more like", "to about"}, {"as things stand ,", ""},
    {"as things stand", ""}, {"realistically", ""},
    {"and i wanted to make sure it didn't get lost in your inbox", ""},
    {"and i wanted to make sure that it didn't get lost in your inbox", ""},
    {"and i wanted to make sure it did not get lost in your inbox", ""},
    {"or anything like that", ""}, {"i will do my best to see what i can do", "I will see what I can do"},
    {", which is something we never thought we would see", ""}, {", which is something i never thought i would see", ""},
    {"after a long process of", "after"}, {"is going to take place", "will take place"},
    {"are going to take place", "will take place"}, {"about things like", "about"}, {"of the event itself", "of the event"},
    {", which can be found at", " at"}, {"which can be found at", "at"}, {"will not be able to be", "cannot be"}, {", then please", ", please"},
    {", who will be more than happy to help", ""}, {", who will be happy to help", ""},
    {", who will be more than happy to assist", ""},
    {"following on from", "following"}, {"about the situation with", "about"}, {"the various concerns", "the concerns"},
    {"will be entitled to receive", "will get"}, {"is entitled to receive", "gets"},
    {"at a cost of", "for"}, {"may be subject to a fine", "may be fined"}, {"will be subject to a fine", "will be fined"},
    {"i am writing to offer my sincere apologies", "I sincerely apologise"},
    {"i am writing to offer my apologies", "I apologise"}, {"arranged between us for", "arranged for"},
    {"due to circumstances that were beyond my control , namely", "due to"},
    {"due to circumstances beyond my control , namely", "due to"}, {"to contact you to let you know", "to let you know"},
    {"for a date and time that would be convenient for you", "for a time that suits you"},
    {"a date and time that would be convenient for you", "a time that suits you"},
    {"that would be convenient for you", "that suits you"}, {"would very much like", "would like"},
    {", and i would be happy to fit around your schedule", ""}, {", but i'm happy to fit around your schedule", ""},
    {", but i am happy to fit around your schedule", ""},
    {"i cannot tell you how much of a difference you have made", "you have made a huge difference"},
    {"i can't tell you how much of a difference you've made", "you've made a huge difference"},
    // An inconvenience with its sufferer after it keeps them: "for the inconvenience to you and your family".
    {"any inconvenience that this may have caused you", "the inconvenience to you"},
    {"any inconvenience this may have caused you", "the inconvenience to you"},
    {"any inconvenience that this may cause you", "the inconvenience to you"},
    {"any inconvenience this may cause you", "the inconvenience to you"},
    // Saying that one writes to say thanks is the thanks: "I wanted to write and say a big thank you for ...".
    {"i wanted to write to you and say", "", S}, {"i wanted to write to you to say", "", S},
    {"i wanted to write and say", "", S}, {"i just wanted to write and say", "", S},
    {"i am writing to say", "", S}, {"i'm writing to say", "", S},
    {"a very big thank you", "thank you"}, {"a big thank you", "thank you"}, {"a huge thank you", "thank you"},
    {"a heartfelt thank you", "thank you"}, {"a big and heartfelt thank you", "thank you"},
    {"thank you indeed", "thank you"},
    // The time taken is the thing done: "for taking the time to meet with me" thanks for meeting.
    {"out of what i am sure is a busy schedule", ""}, {"out of what i'm sure is a busy schedule", ""},
    {"out of your busy schedule", ""}, {"out of your busy day", ""}, {"taking the time out to", "taking the time to"},
    {"for taking the time to meet with me", "for meeting me"}, {"for taking the time to meet me", "for meeting me"},
    {"for taking the time to meet with us", "for meeting us"}, {"for taking the time to speak with me", "for speaking with me"},
    {"for taking the time to talk to me", "for talking to me"}, {"for taking the time to contact us", "for contacting us"},
    {"for taking the time to get in touch", "for getting in touch"}, {"for taking the time to reply", "for replying"},
    {"for taking the time to write", "for writing"}, {"for taking the time to read", "for reading"},
    {"for taking the time to come and", "for coming to"}, {"for taking the time to come to", "for coming to"},
    {"please allow me to say first of all how very sorry we are", "we are very sorry"},
    {"please allow me to say first of all how sorry we are", "we are very sorry"},
    {"please allow me to say how very sorry we are", "we are very sorry"},
    {"please allow me to say how sorry we are", "we are very sorry"},
    {"allow me to say how very sorry we are", "we are very sorry"}, {"allow me to say how sorry we are", "we are very sorry"},
    // The pleasure of telling is no part of the news: "I'm pleased to say that the migration is complete".
    {"i'm pleased to say that", ""}, {"i am pleased to say that", ""}, {"i'm happy to say that", ""},
    {"i am happy to say that", ""}, {"we are pleased to say that", ""}, {"we're pleased to say that", ""},
    {"i'm pleased to report that", ""}, {"i am pleased to report that", ""},
    {"as things stand at the moment ,", ""}, {"as things stand at the moment", ""},
    {"i am afraid that we are going to have to", "we have to"}, {"i am afraid we are going to have to", "we have to"},
    {"i'm afraid we're going to have to", "we have to"}, {"i'm afraid we are going to have to", "we have to"},
    {"we are going to have to", "we have to"}, {"we're going to have to", "we have to"},
    {"as carefully as i possibly could", ""}, {"as carefully as i could", ""},
    {"it looks as though the best", "the best"}, {"it looks like the best", "the best"},
    {"it seems that the best", "the best"},
    {"during the period in which this work is being carried out", "during the work"},
    {"while this work is being carried out", "during the work"}, {"while the work is being carried out", "during the work"},
    // An update announced is an update given: "Here is an update on the migration project".
    {"a bit of an update", "an update"}, {"an update on where we currently are with", "an update on"},
    {"an update on where we are with", "an update on"}, {"an update on where things are with", "an update on"},
    {"i thought we should send round an update on where we are with", "here is an update on", S},
    {"i thought we should send round an update on where we currently are with", "here is an update on", S},
    {"i thought we should send round an update on", "here is an update on", S},
    {"i thought i would send round an update on", "here is an update on", S},
    {"i thought i'd send round an update on", "here is an update on", S},
    {"i did enjoy", "I enjoyed"}, {"i really did enjoy", "I enjoyed"}, {"interesting and useful", "useful"},
    {"useful and interesting", "useful"}, {"to hear more about", "to hear about"},
    {"i feel even more strongly than i did before that", "I am even more sure that"},
    {"at any time at all", "at any time"}, {"any further information at all", "any more information"},
};

constexpr PhraseRule kFriendlyRules[] = {
    // The everyday words for a condition and a right: "provided" as a condition only after a comma ("the
    // council provided the funding" stays).
    {", provided that", ", as long as"}, {", provided it", ", as long as it"}, {", provided the", ", as long as the"},
    {", provided you", ", as long as you"}, {"we reserve the right to", "we may"}, {"in the event that", "if"},
    {"dear", "Hi", S}, {"hello", "Hi", S}, {"to whom it may concern", "Hello", S},
    // "most of you are": the subject is "most", which "you're" would lose.
    {"of you are", "of you are"}, {"of you will", "of you will"}, {"of you would", "of you would"},
    {"of you have", "of you have"}, {"greetings", "Hi", S}, {"good morning", "Hi", S},
    {"good afternoon", "Hi", S}, {"thank you", "Thanks", S},
    {"best regards", "Cheers", S}, {"kind regards", "Cheers", S}, {"warm regards", "Cheers", S},
    {"regards", "Cheers", S}, {"sincerely", "Cheers", S}, {"yours sincerely", "Cheers", S},
    {"yours faithfully", "Cheers", S}, {"yours truly", "Cheers", S}, {"respectfully", "Cheers", S},
    {"additionally ,", "Also,", S}, {"furthermore ,", "Also,", S}, {"moreover ,", "Also,", S},
    {"in addition ,", "Also,", S},
    {"your concerns have been noted", "I've taken note of your concerns"},
    {"your comments have been noted", "I've taken note of your comments"},
    {"your feedback has been noted", "thanks for the feedback"}, {"it is noted that", "I see that"}, {"it has been noted that", "I see that"},
    {"we regret to inform you that", "unfortunately,"}, {"i regret to inform you that", "unfortunately,"},
    {"we are pleased to announce that", "good news:"}, {"we are pleased to inform you that", "good news:"},
    {"i am pleased to inform you that", "good news:"}, {"i am pleased to", "I'm happy to"},
    {"we are pleased to", "we're happy to"}, {"please find attached", "I've attached"},
    {"please find below", "here's"}, {"thank you very much", "thanks a lot"}, {"thank you for", "thanks for"},
    {"we apologize for", "we're sorry for"}, {"i apologize for", "I'm sorry for"},
    {"we apologise for", "we're sorry for"}, {"i apologise for", "I'm sorry for"},
    {"any inconvenience this may cause", "any trouble this causes"}, {"do not hesitate to", "feel free to"},
    {"don't hesitate to", "feel free to"}, {"at your earliest convenience", "when you can"},
    {"please kindly", "please"}, {"kindly ask", "ask"}, {"kindly asked", "asked"},
    {"kindly remind", "remind"}, {"kindly", "please", S}, {"kindly", "kindly"}, {"in due course", "soon"},
    {"in all likelihood", "probably"},
    // Shorthand a friendly reader still has to decode.
    {"u", "you"}, {"ur", "your"}, {"r u", "are you"}, {"pls", "please"}, {"plz", "please"}, {"thx", "thanks"},
    {"r", "are", W}, {"rn", "right now"},
    {"abt", "about"}, {"shud", "should"}, {"wud", "would"}, {"cud", "could"}, {"b4", "before"},
    // Before an article, an adverb or a participle "ur" is "you're": "ur a legend", "ur so kind".
    {"ur a", "you're a"}, {"ur an", "you're an"}, {"ur the", "you're the"}, {"ur so", "you're so"},
    {"ur welcome", "you're welcome"}, {"ur going", "you're going"}, {"ur not", "you're not"}, {"ur right", "you're right"},
    {"tmrw", "tomorrow"}, {"tmr", "tomorrow"}, {"lmk", "let me know"}, {"idk", "I don't know"},
    {"sry", "sorry"}, {"soz", "sorry"},
    {"however ,", "But", S}, {"therefore ,", "So", S}, {"therefore", "So", S}, {"nevertheless ,", "Still,", S},
    {"dear sir or madam", "Hello", S}, {"dear sir", "Hello", S}, {"dear madam", "Hello", S},
    {"been received", "been received"}, {"let us know", "let us know"}, {"let us have", "let us have"},
    {"please do not hesitate to contact me", "just give me a shout"},
    {"please do not hesitate to contact us", "just give us a shout"},
    {"is a breach of the", "goes against the"}, {"payment is required", "could you pay", S},
    {"amount outstanding is", "the amount outstanding is", S}, {"amount due is", "the amount due is", S}, {"is in breach of the", "goes against the"},
    {"if you have any questions or concerns", "if anything's unclear"}, {"if you have any questions", "if anything's unclear"}, {"should you have any questions", "if anything's unclear"},
    {"please let me know", "just let me know"}, {"please let us know", "just let us know"},
    {"i look forward to hearing from you", "talk soon"}, {"we look forward to hearing from you", "talk soon"},
    {"i hope this email finds you well", "hope you're doing well"}, {"i hope you are well", "hope you're well"},
    {"i would like to suggest that", "how about"},
    {"i would like to suggest", "I'd suggest"}, {"i would like to propose that", "how about"},
    {"i would like to propose", "I'd suggest"}, {"give consideration to", "think about"},
    {"i think that we should probably", "maybe we should"}, {"we should probably", "maybe we should"},
    {"it would be a good idea for us to", "let's"},
    {"a large number of", "lots of"}, {"in a timely manner", "quickly"}, {"would you be able to", "could you"},
    {"we would appreciate it if you could", "could you"}, {"i would appreciate it if you could", "could you"},
    {"i would be grateful if you could", "could you"}, {"it would be helpful if you could", "could you"},
    {"would it be possible to", "could we"},
    {"the board is asked to", "we'd like the board to"}, {"is requested to", "please"},
    // Orders and demands become requests.
    {"can you", "Could you", S}, {"do you want", "Would you like", S}, {"i need your", "it'd be great to have your"},
    {"we need your", "it'd be great to have your"}, {"you must", "you'll need to"},
    // "by Friday or we can't process it" threatens; the same need is friendlier said as its purpose.
    {"or we can't", "so that we can"}, {"or we cannot", "so that we can"}, {"or i can't", "so that I can"},
    {"or i cannot", "so that I can"}, {"or we won't be able to", "so that we can"},
    {"you are required to", "you'll need to"}, {"please note that", "just a heads-up:"},
    {"please ensure that", "could you make sure that"}, {"please ensure", "could you make sure"},

    {"do not", "don't"}, {"does not", "doesn't"}, {"did not", "didn't"}, {"is not", "isn't"},
    {"are not", "aren't"}, {"was not", "wasn't"}, {"were not", "weren't"}, {"have not", "haven't"},
    {"has not", "hasn't"}, {"had not", "hadn't"}, {"cannot", "can't"}, {"can not", "can't"},
    {"will not", "won't"}, {"would not", "wouldn't"}, {"should not", "shouldn't"}, {"could not", "couldn't"},
    // A subject's "will not" is "won't", not "'ll not" ("you'll NOT believe").
    {"i will not", "I won't"}, {"you will not", "you won't"}, {"we will not", "we won't"},
    {"they will not", "they won't"}, {"i would not", "I wouldn't"}, {"you would not", "you wouldn't"},
    {"we would not", "we wouldn't"}, {"it would not", "it wouldn't"},
    {"i am", "I'm", W}, {"i will", "I'll", W}, {"i would", "I'd", W}, {"we are", "we're", W},
    {"you are", "you're", W}, {"they are", "they're", W}, {"it is", "it's", W}, {"that is", "that's", W},
    // "can't continue as it is without changes": the stressed "is" of "as it is" stays whole.
    {"as it is", "as it is"}, {"as they are", "as they are"},
    {"there is", "there's", W}, {"we will", "we'll", W}, {"you will", "you'll", W}, {"they will", "they'll", W},
    // "Let us begin", but "which should let us catch up".
    {"let us", "let's", S}, {"we would", "we'd", W}, {"you would", "you'd", W}, {"it would", "it'd", W},
    {"that would", "that'd", W}, {"i have been", "I've been"}, {"we have been", "we've been"},
    {"what is", "what's", W},
    // "I have" shortens only before a past participle: "I've sent it", but "I have a few questions".
    {"i have got", "I've got"}, {"i have had", "I've had"}, {"i have sent", "I've sent"}, {"i have seen", "I've seen"},
    {"i have attached", "I've attached"}, {"i have added", "I've added"}, {"i have made", "I've made"},
    {"i have done", "I've done"}, {"i have just", "I've just"}, {"i have already", "I've already"},
    {"i have never", "I've never"}, {"i have ever", "I've ever"}, {"i have checked", "I've checked"},
    {"i have asked", "I've asked"}, {"i have spoken", "I've spoken"}, {"i have read", "I've read"},
    {"i have updated", "I've updated"}, {"i have booked", "I've booked"}, {"we have got", "we've got"},
    {"we have had", "we've had"}, {"we have sent", "we've sent"}, {"we have made", "we've made"},
    {"we have done", "we've done"}, {"we have just", "we've just"}, {"we have already", "we've already"},
    {"we have never", "we've never"}, {"we have added", "we've added"}, {"we have updated", "we've updated"},
    {"we have booked", "we've booked"}, {"we have decided", "we've decided"}, {"we have received", "we've got"},

    {"we acknowledge receipt of", "we've received"}, {"acknowledge receipt of", "have received"},
    {"we apologise for any inconvenience caused", "we're sorry for any trouble"},
    {"we apologize for any inconvenience caused", "we're sorry for any trouble"},
    {"thank you for your cooperation", "thanks for your help"}, {"thank you for your patience", "thanks for bearing with us"},
    {"please find enclosed", "I've enclosed"}, {"enclosed please find", "I've enclosed"}, {"i trust", "I hope"},
    {"rest assured", "don't worry", S}, {"we would be pleased to", "we'd be happy to"},
    {"we wish to inform you that", ""}, {"we regret that", "unfortunately,"}, {"we regret", "we're sorry about"},
    {"we kindly request that you", "please"}, {"i kindly request that you", "please"}, {"kindly request", "ask"},
    {"numerous", "lots of"}, {"inform you", "let you know"}, {"communicated", "shared"}, {"receive", "get"}, {"participants", "people"},
    {"individuals", "people"},
    // "received" is "got" after its subject; "was received" and "have received" keep it.
    {"i received", "I got"}, {"we received", "we got"}, {"you received", "you got"}, {"they received", "they got"},
    {"he received", "he got"}, {"she received", "she got"},
};

// Long words with a short everyday twin, in concise and friendly texts.
constexpr PhraseRule kPlainWords[] = {
    {"utilize", "use"}, {"utilise", "use"}, {"utilizes", "uses"}, {"utilized", "used"}, {"commence", "start"},
    {"commenced", "started"}, {"commences", "starts"}, {"regarding", "about"}, {"sufficient", "enough"},
    {"approximately", "about"}, {"subsequently", "later"}, {"numerous", "many"}, {"needs require", "needs require"}, {"require", "need"},
    {"requires", "needs"},
    // "Require a separate review for ..." is an order: "Need a ..." would read as the writer's need.
    {"require a", "require a", S}, {"require an", "require an", S}, {"require the", "require the", S}, {"require all", "require all", S},
    {"assist", "help"}, {"assistance", "help"}, {"purchase", "buy"}, {"inquire", "ask"},
    // The noun stays a purchase: "proof of purchase", "your purchase", never "proof of buy".
    {"of purchase", "of purchase"}, {"your purchase", "your purchase"}, {"the purchase", "the purchase"},
    {"a purchase", "a purchase"}, {"my purchase", "my purchase"}, {"our purchase", "our purchase"},
    {"their purchase", "their purchase"}, {"purchase order", "purchase order"}, {"purchase price", "purchase price"},
    {"endeavor", "try"}, {"endeavour", "try"}, {"terminate", "end"}, {"demonstrate", "show"},
    {"ascertain", "find out"}, {"should you need", "if you need"}, {"should you require", "if you need"},
    {"should you have", "if you have"}, {"should you wish", "if you want"}, {"to facilitate", "for"},
    {"facilitate", "help with"}, {"are advised to", "should"}, {"is advised to", "should"},
    {"further information", "more information"}, {"further assistance", "more help"}, {"shall be", "will be"},
    {"shall remain", "will stay"},
    {"in accordance with", "in line with"}, {"notify you", "let you know"}, {"notify us", "let us know"},
    {"verify", "check"}, {"indicate", "show"}, {"indicates", "shows"}, {"additional", "extra"},
    {"obtain", "get"}, {"at present", "now"}, {"aforementioned", "this"},
    {"the commencement of", "the start of"}, {"commencement", "start"}, {"termination", "end"},
    {"in relation to", "about"}, {"pertaining to", "about"}, {"with reference to", "about"},
    {"in reference to", "about"}, {"wish to", "want to"}, {"wishing to", "who want to"}, {"ensure that", "make sure"},
    {"ensure", "make sure"}, {"attempt to", "try to"}, {"whilst", "while"}, {"amongst", "among"}, {"upon", "on"},
    {"thus", "so"}, {"hence", "so"}, {"consequently", "so"}, {"nonetheless", "still"}, {"comprehend", "understand"},
    {"initiate", "start"}, {"initiated", "started"}, {"modify", "change"}, {"modified", "changed"},
    {"possess", "have"}, {"reside", "live"}, {"residence", "home"}, {"transmit", "send"}, {"retain", "keep"},
    {"are required to", "need to"}, {"is required to", "needs to"}, {"will be required to", "will need to"},
    {"pleased to", "happy to"}, {"anticipate", "expect"}, {"anticipated", "expected"}, {"on or around", "around"},
    {"cease", "stop"}, {"ceased", "stopped"}, {"forthwith", "right away"}, {"henceforth", "from now on"},
    {"at your convenience", "when it suits you"}, {"endeavours", "efforts"}, {"endeavors", "efforts"},
    {"remuneration", "pay"}, {"inquiries", "questions"}, {"enquiries", "questions"}, {"queries", "questions"},
    {"inquiry", "question"}, {"enquiry", "question"}, {"query", "question"}, {"in the event of", "if there is"},
};

constexpr PhraseRule kProfessionalRules[] = {
    {"many thanks", "many thanks"}, {"thanks to", "thanks to"}, {"so far", "so far"}, {"so that", "so that"}, {"so much", "so much"},
    {"so many", "so many"},

    // "Yeah Tuesday works" answers first: "Yes, Tuesday works".
    {"yeah", "Yes,", S}, {"yep", "Yes,", S}, {"yup", "Yes,", S},
    {"hi", "Hello", S}, {"hey", "Hello", S}, {"hiya", "Hello", S}, {"cheers", "Kind regards", S},
    {"best ,", "Best regards,", S}, {"talk soon", "I look forward to hearing from you", S},
    {"thanks", "Thank you", S}, {"thx", "Thank you", S}, {"sorry for", "I apologize for", S},
    {"sorry about", "I apologize for", S}, {"thanks a lot", "thank you very much"},
    {"thanks a million", "thank you very much"}, {"fyi", "For your information,", S},
    {"a little bit much", "too much"}, {"a bit much", "too much"}, {"a little much", "too much"}, {"thanks a bunch", "thank you very much"},
    {"thanks a ton", "thank you very much"}, {"massive thanks", "many thanks"}, {"huge thanks", "many thanks"},
    {"big thanks", "many thanks"}, {"guys", "Everyone,", S}, {"heyy", "Hello", S}, {"heya", "Hello", S},
    {"hey all", "Hello everyone", S}, {"hi all", "Hello everyone", S}, {"gonna be", "It is going to be", S},
    {"at like", "at about"}, {"for like", "for about"}, {"like seriously", ""}, {"killer", "excellent"},
{"pumped", "excited"}, {"pretty", "quite"}, {"stoked", "delighted"}, {"thrilled", "delighted"}, {"a ton of", "a great deal of"},
    {"heaps of", "a lot of"}, {"nah", "no"}, {"dude", ""}, {"annoying", "inconvenient"},
    {"got pushed back to", "has been moved to"}, {"got pushed to", "has been moved to"},
    {"got pushed back", "has been postponed"}, {"got moved to", "has been moved to"}, {"got delayed", "has been delayed"},
    {"got cancelled", "has been cancelled"}, {"got canceled", "has been canceled"},
    {"freaked out", "concerned"}, {"screwed up", "made an error with"}, {"kids", "children"},
    {"thanks so much", "thank you very much"}, {"thanks everyone", "thank you all"},
    {"thanks all", "thank you all"}, {"thanks for", "thank you for"}, {"thanks again", "thank you again"},
    {"see you next week", "I look forward to seeing you next week"}, {"see you soon", "I look forward to seeing you soon"},
    {"see you then", "I look forward to seeing you then"},
    {"hope you're well", "I hope you are well", S}, {"hope you are well", "I hope you are well", S},
    {"hope you're doing well", "I hope you are well", S}, {"quick questions", "I have a few questions", S},
    {"quick question", "I have a question", S}, {"quick update", "A brief update", S},
    {"also ,", "In addition,", S}, {"also", "In addition,", S}, {"but", "However,", S}, {"so ,", "", S},
    {"so", "", S}, {"and", "", S}, {"plus", "In addition,", S},
    {"anyway ,", "", S}, {"oh ,", "", S}, {"well ,", "", S}, {"ok ,", "", S}, {"okay ,", "", S},
    {"ok so", "", S}, {"okay so", "", S}, {"ok", "", S}, {"okay", "", S},

    {"gonna", "I am going to", S}, {"gotta", "I have to", S}, {"can't believe", "I cannot believe", S},
    {"gonna", "going to"}, {"gotta", "have to"}, {"kinda", "somewhat"},
    {"sorta", "somewhat"}, {"yeah", "yes"}, {"yep", "yes"}, {"yup", "yes"}, {"nope", "no"},
    {"a bunch of", "several"}, {"awesome", "excellent"}, {"guys", "everyone"}, {"asap", "as soon as possible"},
    {"fyi", "for your information"}, {"btw", "by the way"}, {"get back to you", "respond to you"},
    // "check out", "figure out" and "sort out" are formal verbs only with their object after them ("Check out
    // by 11:00" leaves the hotel): the register's phrasal verbs read them in place.
    {"get back to me", "reply"}, {"pretty sure", "confident"},
    {"right up my street", "well suited to me"}, {"up my street", "well suited to me"},
    {"right up my alley", "well suited to me"}, {"up my alley", "well suited to me"},
    {"sorry .", "I apologize.", S}, {"sorry !", "I apologize.", S},
    // Brands keep their capitals whatever the chat typed.
    {"twitter", "Twitter"}, {"facebook", "Facebook"}, {"instagram", "Instagram"}, {"linkedin", "LinkedIn"},
    {"whatsapp", "WhatsApp"}, {"youtube", "YouTube"},
    {"totally", "completely"}, {"no worries", "no problem"}, {"gimme", "give me"}, {"lemme", "let me"},
    {"dunno", "do not know"}, {"hit me up", "contact me"}, {"touch base", "follow up"},
    {"let me know", "Please let me know", S}, {"had a look at", "reviewed"}, {"have a look at", "review"},
    {"take a look at", "review"}, {"a couple of things", "a few points"}, {"a couple of", "a few"},
    {"pretty good", "quite good"}, {"i think", "I believe"}, {"can you", "could you"}, {"you guys", "you"},
    // One catches up on work alone: only a catch-up with someone is a meeting.
    {"catch up", "meet"}, {"catch up on", "catch up on"}, {"stuff", "things"},
    // "Many" counts: "loads of news" is a lot of it.
    {"loads of", "a lot of"}, {"tons of", "a lot of"},
    // "a bit of oil" is an amount, not a softener.
    {"quite a bit", "quite a bit"}, {"a little bit of", "a little bit of"}, {"a bit of", "a bit of"},
    {"a little bit", "slightly"}, {"a bit", "slightly"}, {"info", "information"},
    {"pls", "please"}, {"plz", "please"}, {"get in touch with", "contact"}, {"right now", "at present"},
    {"really", ""}, {"just wanted to", "would like to"},
    // "Kick off 10.30" names the match's start: only the past is surely the verb.
    {"kicked off", "began"}, {"tricky", "difficult"},
    {"drop me a line", "write to me"}, {"keep me posted", "keep me informed"},
    // A demand put as a wish is firm without the heat; the strongest terms only raise it.
    {"i want", "I would like", W}, {"we want", "we would like", W}, {"in the strongest possible terms", ""},
    {"in the strongest terms", ""},
    // Chat shorthand and laughter have no place in a professional text.
    {"lol", ""}, {"lmao", ""}, {"haha", ""}, {"hahaha", ""}, {"hehe", ""}, {"aha", ""}, {"omg", ""}, {"tbh", ""},
    {"u", "you"}, {"ur", "your"}, {"r u", "are you"}, {"u r", "you are"}, {"you r", "you are"},
    {"ur a", "you are a"}, {"ur an", "you are an"}, {"ur the", "you are the"}, {"ur so", "you are so"},
    {"ur welcome", "you are welcome"}, {"ur going", "you are going"}, {"ur not", "you are not"},
    {"ur right", "you are right"}, {"abt", "about"}, {"shud", "should"}, {"wud", "would"}, {"cud", "could"},
    {"b4", "before"}, {"rn", "now"}, {"cos", "because"}, {"def", "definitely"}, {"tbf", ""}, {"ngl", ""},
    {"obvs", "obviously"}, {"probs", "probably"}, {"ta", "Thank you", S}, {"from like", "from about"},
    {"we r", "we are"}, {"they r", "they are"}, {"r", "are", W}, {"thx", "thank you"}, {"thnx", "thank you"},
    {"tmrw", "tomorrow"}, {"tmr", "tomorrow"}, {"2moro", "tomorrow"}, {"idk", "I do not know"},
    {"sry", "sorry"}, {"soz", "sorry"},
    {"imo", "in my opinion"}, {"cuz", "because"}, {"coz", "because"}, {"bc", "because"}, {"thru", "through"},
    {"ppl", "people"}, {"msg", "message"}, {"ya", "yes", S}, {"gotcha", "understood"},
    {"ttyl", "I look forward to hearing from you", S}, {"no promises", "I cannot promise anything"},
    {"freaking out", "very concerned"}, {"a sec", "a moment"}, {"get a sec", "have a moment"},
    {"gonna need to", "We will need to", S}, {"wanna", "Would you like to", S}, {"wanna", "want to"}, {"u still ok with", "are you still happy with"},
    {"you still ok with", "are you still happy with"}, {"can u", "could you"}, {"do wed", "do Wednesday"},
    {"wed instead", "Wednesday instead"}, {"its kinda", "it is somewhat"}, {"its pretty", "it is quite"},
    {"its too", "it is too"}, {"its not", "it is not"}, {"kinda freaking out", "very concerned"},
    // Chat drops the subject after a comma too: "thanks for the interview, was nice to meet you".
    {", was nice to", ". It was a pleasure to"}, {", was great to", ". It was a pleasure to"},
    {", was lovely to", ". It was a pleasure to"}, {", was good to", ". It was good to"},
    {", was really nice to", ". It was a pleasure to"}, {", was really great to", ". It was a pleasure to"},
    {", was so nice to", ". It was a pleasure to"}, {", was really good to", ". It was good to"},
    {", think it is", ", I think it is"}, {", think it's", ", I think it is"}, {", think its", ", I think it is"},
    {"so not coming in", "so I am not coming in"}, {"feeling", "I am feeling", S},
    {"order no is", "the order number is"}, {"order no", "order number"}, {"invoice no", "invoice number"}, {"account no", "account number"},
    {"ref no", "reference number"}, {"membership no", "membership number"}, {"booking no", "booking number"},
    {"customer no", "customer number"}, {"policy no", "policy number"}, {"reference no", "reference number"}, {"or what ?", "?"}, {"like half", "about half"},
    {"tbc", "to be confirmed"}, {"tba", "to be announced"}, {"tbd", "to be decided"}, {"yrs", "years"},
    // News announced in chat is said with the word for it.
    {"bad news ,", "Unfortunately,", S}, {"so bad news ,", "Unfortunately,", S}, {", bad news ,", ", unfortunately,"},
    {"just a heads up that", "please note that"}, {"just a heads up ,", "please note that"},
    {"just a heads up", "please note that"}, {"heads up ,", "Please note that", S}, {"heads up", "Please note that", S},
    {"prob more like", "It is more likely to be", S}, {"probably more like", "It is more likely to be", S},
    {"prob", "probably"}, {"ur still ok for", "you are still happy for"}, {"ur still", "you are still"}, {"ur ok", "you are available"}, {"ur free", "you are free"},
    {"ur around", "you are available"}, {"ur busy", "you are busy"}, {"ur coming", "you are coming"},
    // A letter to no one in particular opens with the stock formal greeting.
    {"dear whoever", "Dear Sir or Madam", S}, {"to whoever it may concern", "To whom it may concern", S},
    {"to whoever reads these .", "To whom it may concern,", S}, {"to whoever reads this .", "To whom it may concern,", S},
    {"to whoever reads these", "To whom it may concern", S}, {"to whoever reads this", "To whom it may concern", S},
    {"a total nightmare", "a serious problem"}, {"total nightmare", "a serious problem"},
    {"lmk", "please let me know"}, {"if your free", "if you are free"}, {"w /", "with"}, {"tues", "Tuesday"},
    {"thurs", "Thursday"}, {"weds", "Wednesday"}, {"fri", "Friday"}, {"bucks", "dollars"}, {"hop on a call", "have a call"},
    {"oh and", "", S}, {"anyway", "", S}, {"but whatever", ""},
    {"and finally ,", "Finally,", S}, {"and finally", "Finally,", S}, {"yo", "Hello", S}, {"morning", "Good morning", S},
    {"gonna need", "I will need", S}, {"em", "them"}, {"til", "until"},
    // "till" the word for "until", never the shop's till ("the second weekend till at Whitstable").
    {"till next", "until next"}, {"till then", "until then"}, {"till now", "until now"}, {"till tomorrow", "until tomorrow"},
    {"till tonight", "until tonight"}, {"till late", "until late"}, {"till later", "until later"}, {"till after", "until after"},
    {"till the", "until the"}, {"till we", "until we"}, {"till you", "until you"}, {"till they", "until they"},
    {"till he", "until he"}, {"till she", "until she"}, {"till it", "until it"}, {"till further notice", "until further notice"},
    {"till mid", "until mid"}, {"till early", "until early"}, {"till about", "until about"}, {"till around", "until around"},
    // Short day names are spelt out where they name a day ("by wed"), not where they are words ("sun").
    {"by wed", "by Wednesday"}, {"on wed", "on Wednesday"}, {"till wed", "until Wednesday"},
    {"until wed", "until Wednesday"}, {"next wed", "next Wednesday"}, {"this wed", "this Wednesday"},
    {"before wed", "before Wednesday"}, {"by mon", "by Monday"}, {"on mon", "on Monday"},
    {"next mon", "next Monday"}, {"by sat", "by Saturday"}, {"on sat", "on Saturday"}, {"next sat", "next Saturday"},
    {"by sun", "by Sunday"}, {"on sun", "on Sunday"}, {"next sun", "next Sunday"}, {"tue", "Tuesday"},
    {"thu", "Thursday"}, {"thur", "Thursday"},
    {"hate", "strongly dislike"}, {"hates", "strongly dislikes"}, {"hated", "strongly disliked"},
    {"bugging", "chasing"}, {"buy us some time", "gain us some time"}, {"buy some time", "gain some time"},
    {"someone remind me to", "please remind me to"}, {"chase that", "follow up on it"}, {"chase it", "follow up on it"},
    {"messed up", "made an error with"}, {"super", "very"}, {"weird", "unusual"}, {"crazy", "demanding"},
    {"a disaster", "a serious problem"}, {"all sorted", "all taken care of"}, {"it's sorted", "it is taken care of"},
    {"that's sorted", "that is taken care of"}, {"sort it out", "resolve it"},
    {"grab a", "get a"}, {"grab some", "get some"}, {", which is nuts", ""}, {"nuts", "unreasonable"}, {"text me", "send me a message"}, {"ping me", "contact me"}, {"ok", "acceptable"}, {"okay", "acceptable"},
    // A person who is OK to do something is able to, not "acceptable".
    {"you ok to", "you able to"}, {"you okay to", "you able to"}, {"still ok to", "still able to"},
    {"still okay to", "still able to"}, {"you ok with", "you comfortable with"}, {"you okay with", "you comfortable with"},
    // "Are you still okay for us to stay?" asks whether the reader is happy with it; a place OK with a
    // toddler suits one.
    {"you ok for", "you happy for"}, {"you okay for", "you happy for"}, {"still ok for", "still happy for"},
    {"still okay for", "still happy for"}, {"ok with a", "suitable for a"}, {"okay with a", "suitable for a"},
    {"hope that's ok", "I hope that is acceptable"}, {"hope that is ok", "I hope that is acceptable"},
    {"folks", "people"}, {"hi folks", "Hello everyone", S}, {"hey folks", "Hello everyone", S},
    {"a heads up that", "please note that"},
    {"a heads up", "advance notice"}, {"a heads-up", "advance notice"},
    {"no biggie", "no problem"},
    {"my bad", "my mistake"}, {"swing by", "visit"}, {"jump on a call", "have a call"}, {"hop on", "join"},
    {"insane", "extraordinary"}, {"freaking", ""}, {"damn", ""}, {"sure thing", "certainly"},
    {"no prob", "no problem"}, {"np", "no problem"}, {"tho", "though"}, {"brb", ""}, {"cool", "good", S},
    {"a lot better", "much better"}, {"get it done", "complete it"}, {"bummer", "unfortunate"},
    {"wrap up", "conclude"}, {"wrapped up", "concluded"}, {"came up with a", "developed a"}, {"came up with an", "developed an"},
    {"come up with a", "develop a"}, {"come up with an", "develop an"},
    {"found out", "learned"}, {"find out", "determine"}, {"put off", "postpone"}, {"look into", "investigate"},
    {"looking into", "investigating"}, {"looked into", "investigated"}, {"get rid of", "remove"},
    {"sorted out", "resolved"}, {"fixed up", "repaired"}, {"a ton", "a great deal"},
    {"stuff like that", "similar matters"},
    // "gonna be late" is the writer's news, not the weather's.
    {"gonna be late", "I am going to be late", S}, {"gonna be a bit late", "I am going to be slightly late", S},
    {"gonna be there", "I will be there", S}, {"gonna be back", "I will be back", S},
    {"gonna be away", "I will be away", S}, {"gonna be out", "I will be out", S}, {"gonna be in", "I will be in", S},
    // Office shorthand written out.
    {"ooo", "out of the office"}, {"oof", "out of the office"}, {"wfh", "working from home"},
    {"eod", "the end of the day"}, {"by eod", "by the end of the day"}, {"cob", "close of business"},
    {"by end of day", "by the end of the day"}, {"by end of month", "by the end of the month"},
    {"before end of month", "before the end of the month"}, {"by end of week", "by the end of the week"},
    {"re the", "regarding the"}, {"re your", "regarding your"}, {"have not got it", "have not received it"},
    {"haven't got it", "have not received it"},
    {"any chance you could", "Would you be able to", S}, {"any chance u could", "Would you be able to", S},
    {"i'll owe you one", "I would be very grateful"}, {"i will owe you one", "I would be very grateful"},
    {"i'll owe u one", "I would be very grateful"}, {"i will owe u one", "I would be very grateful"},
    {", wanna", ", would you like to"}, {"grab lunch", "have lunch"}, {"grab a coffee", "have a coffee"},
    {"u guys", "you"}, {"you guys rock", "you all did an excellent job"}, {"u guys rock", "you all did an excellent job"},
    {"you rock", "you did an excellent job"}, {"u rock", "you did an excellent job"},
    {", any chance you could", ", would you be able to"}, {", any chance u could", ", would you be able to"},
    {"i told you already", "As I mentioned previously,", S}, {"i already told you", "As I mentioned previously,", S},
    {"sorry forgot to", "I apologize, I forgot to", S}, {"sorry i forgot to", "I apologize, I forgot to", S},
    {"thoughts ?", "What are your thoughts?", S}, {"any thoughts ?", "Do you have any thoughts?", S},
    {"quick q -", "A quick question:", S}, {"quick q :", "A quick question:", S},
    {"kinda urgent", "This is fairly urgent", S}, {"pretty urgent", "This is quite urgent", S},
    {"free mon", "free on Monday"}, {"free wed", "free on Wednesday"}, {"free sat", "free on Saturday"},
    // Openings that only clear the throat, and asides that sneer at the news.
    {"look ,", "", S}, {"so quick one ,", "", S}, {"quick one ,", "", S}, {", shocker", ""}, {", classic", ""},
    {", typical", ""}, {", go figure", ""},
    // "have got" is "have" before what is had; "have got to" is "have to".
    {"we have got the", "we have the"}, {"we have got a", "we have a"}, {"i have got the", "I have the"},
    {"i have got a", "I have a"}, {"we've got the", "we have the"}, {"we've got a", "we have a"},
    {"dentist thing", "dental appointment"}, {"doctor thing", "doctor's appointment"},
    {"doctors thing", "doctor's appointment"}, {"feel rubbish", "feel unwell"}, {"feeling rubbish", "feeling unwell"},
    {"so not worth", "so it is not worth"}, {"after so not worth", "afterwards, so it is not worth"},
    // "I will be off tomorrow, got a dental appointment": the chat's second clause lost its "I have".
    {", got a", "; I have a"}, {", got an", "; I have an"}, {"and then probably going to", "and will then probably"},
    {"and then probs gonna", "and will then probably"}, {"ping him", "contact him"}, {"ping her", "contact her"},
    {"ping them", "contact them"},
    // A chat drops the article a business sentence opens with: "Price is final", "Customer is chasing".
    {"price is", "The price is", S}, {"customer is", "The customer is", S}, {"client is", "The client is", S},
    {"deadline is", "The deadline is", S}, {"amount outstanding is", "The amount outstanding is", S},
    {"amount due is", "The amount due is", S}, {"total is", "The total is", S}, {"invoice is", "The invoice is", S},
    {"delivery is", "The delivery is", S}, {"meeting is", "The meeting is", S}, {"venue is", "The venue is", S},
    {"sorry but no ,", "I am sorry, but", S}, {"sorry but no", "I am sorry, but", S}, {", just needs", "; it only needs"},
    {"got moved again", "has been moved again"}, {"got changed again", "has been changed again"}, {"knock something off", "reduce the price"},
    {"knock a bit off", "reduce the price"}, {"just letting you know", "writing to let you know that"},
    {"just letting u know", "writing to let you know that"},
    // "pretty much" hedges as "almost" does.
    {"pretty much", "almost"},
    // A comment on what the clause before names drops its "it": "the role, sounds right up my street".
    {", sounds", ", which sounds"}, {", looks like", ", which looks like"},
    {"so bad news", "unfortunately,"},
    // A greeting after a mention ("@team hey so ...") opens nothing: the mention already says who is meant.
    {"hey so", ""}, {"hey so ,", ""},
    // Chat drops the "it" of a state that has gone on ("been happening since this morning").
    {"been happening", "It has been happening", S}, {"been going on", "It has been going on", S},
    {"been broken", "It has been broken", S}, {"been down", "It has been down", S},
    {"free sun", "free on Sunday"}, {"q1", "Q1"}, {"q2", "Q2"}, {"q3", "Q3"}, {"q4", "Q4"},
};

// The compiled tables are never destroyed, so a rewrite still running on a
// pool thread at exit can use them.
const PhraseRewriter& pronounRewriter() {
    static const auto* rewriter = new PhraseRewriter(kPronounRules);
    return *rewriter;
}

std::vector<PhraseRule> joined(std::span<const PhraseRule> rules, std::span<const PhraseRule> more) {
    std::vector<PhraseRule> all(rules.begin(), rules.end());
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// "he'd done", "it's been": before a past participle the contraction is of
// "had" or "has", not of "would" or "is".
std::span<const PhraseRule> perfectContractions() {
    // The rules' words live as long as the rules, which are never destroyed.
    struct Made {
        std::deque<std::string> texts;
        std::vector<PhraseRule> rules;
    };
    static const Made* made = [] {
        static constexpr std::string_view kParticiples[] = {"been", "done", "gone", "seen", "had", "got", "given",
                                                            "taken", "made", "written", "finished", "started", "left",
                                                            "said", "told", "asked", "sent", "heard"};
        static constexpr std::pair<std::string_view, std::string_view> kHad[] = {
            {"i'd", "I had"}, {"you'd", "you had"}, {"he'd", "he had"}, {"she'd", "she had"},
            {"we'd", "we had"}, {"they'd", "they had"}, {"it'd", "it had"},
            {"hed", "he had"}, {"youd", "you had"}, {"theyd", "they had"}};
        static constexpr std::pair<std::string_view, std::string_view> kHas[] = {
            {"he's", "he has"}, {"she's", "she has"}, {"it's", "it has"}, {"that's", "that has"},
            {"there's", "there has"}, {"who's", "who has"}, {"what's", "what has"}};
        auto* rules = new Made;
        const auto add = [&](std::string_view contraction, std::string_view full, std::string_view participle) {
            const std::string& phrase = rules->texts.emplace_back(std::string(contraction) + " " + std::string(participle));
            const std::string& replacement = rules->texts.emplace_back(std::string(full) + " " + std::string(participle));
            rules->rules.push_back({phrase, replacement});
        };
        // "'s" before most participles is "is" ("that's done", "it's made of wood"); only these make it "has".
        static constexpr std::string_view kOnlyPerfect[] = {"been", "got", "had", "gone"};
        for (std::string_view participle : kParticiples) {
            for (const auto& [contraction, full] : kHad) add(contraction, full, participle);
        }
        for (std::string_view participle : kOnlyPerfect) {
            for (const auto& [contraction, full] : kHas) add(contraction, full, participle);
        }
        return rules;
    }();
    return made->rules;
}

const PhraseRewriter& rewriterFor(SentenceStyle style) {
    static const auto* tidy = new PhraseRewriter(joined(joined(kTidyRules, kBareContractions), kWordSlips));
    static const auto* concise = new PhraseRewriter(joined(
        joined(joined(joined(joined(joined(joined(kConciseRules, nominalizationRules()), tellingFrameRules()), kOpenerRules),
                             kPlainRules),
                      kPlainWords),
               kBareContractions),
        kWordSlips));
    static const auto* friendly = new PhraseRewriter(joined(
        joined(joined(joined(joined(kFriendlyRules, kOpenerRules), kPlainRules), kPlainWords), kBareContractions),
        kWordSlips));
    static const auto* professional = new PhraseRewriter(joined(
        joined(joined(joined(joined(joined(joined(kProfessionalRules, movedEventRules()), casualWordRules()), kOpenerRules),
                             kPlainRules),
                      perfectContractions()),
               kContractionsInFull),
        kWordSlips));
    static const auto* spelling = new PhraseRewriter(joined(kBareContractions, kWordSlips));
    switch (style) {
    case SentenceStyle::tidy: return *tidy;
    case SentenceStyle::concise: return *concise;
    case SentenceStyle::friendly: return *friendly;
    case SentenceStyle::professional: return *professional;
    case SentenceStyle::spelling: return *spelling;
    }
    return *tidy;
}

// The hedges a style drops before its phrase rules run, if any.
const PhraseRewriter* hedgeRewriterFor(SentenceStyle style) {
    static const auto* concise = new PhraseRewriter(joined(kConciseHedges, hedgeCuts(HedgeUse::concise)));
    static const auto* friendly = new PhraseRewriter(joined(kToneHedges, hedgeCuts(HedgeUse::friendly)));
    static const auto* professional =
        new PhraseRewriter(joined(joined(kToneHedges, kProfessionalHedges), hedgeCuts(HedgeUse::professional)));
    switch (style) {
    case SentenceStyle::concise: return concise;
    case SentenceStyle::friendly: return friendly;
    case SentenceStyle::professional: return professional;
    default: return nullptr;
    }
}

bool endsInLaughter(std::u16string_view sentence) {
    static constexpr std::u16string_view kLaughter[] = {u"lol", u"lmao", u"haha", u"hahaha", u"hehe", u"tbh"};
    std::size_t end = sentence.size();
    while (end > 0 && u_isalpha(sentence[end - 1]) == 0) --end;
    std::size_t begin = end;
    while (begin > 0 && u_isalpha(sentence[begin - 1]) != 0) --begin;
    return std::ranges::find(kLaughter, folded(sentence.substr(begin, end - begin))) != std::end(kLaughter);
}

bool isClosingPunctuation(char16_t c) {
    return c == u',' || c == u'.' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u')';
}

// The sentence's first word with a capital, unless it is written with an
// inner capital on purpose ("iPhone").
std::u16string capitalizeStart(std::u16string text, Segmenter& segmenter) {
    std::vector<Token> tokens;
    segmenter.tokenize(text, tokens);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::number) break;
        if (token.kind != TokenKind::word) continue;
        const std::u16string_view word = std::u16string_view(text).substr(token.begin, token.end - token.begin);
        if (startsLowercaseOnly(word)) {
            const std::u16string capital = capitalizedFirst(word);
            text.replace(token.begin, token.end - token.begin, capital);
        }
        break;
    }
    return text;
}

// "Please send the figures by Friday." as the friendlier "Could you send the
// figures by Friday?"; a sentence that is no plain request keeps its "Please"
// ("Please note ...", "Please feel free ...").
std::u16string askedKindly(std::u16string text, Segmenter& segmenter) {
    static constexpr std::u16string_view kNotRequests[] = {u"note", u"find", u"see", u"feel", u"be", u"do",
                                                           u"don't", u"let", u"accept", u"excuse", u"forgive",
                                                           u"could", u"can", u"would", u"will"};
    const std::optional<std::size_t> length = requestOpening(text, u"please ");
    // "Please fill in the form; all four fields are required." asks only in its first clause.
    if (!length || text.find_first_of(u";:") != std::u16string::npos) return text;
    std::vector<Token> tokens;
    const std::u16string_view rest = std::u16string_view(text).substr(*length);
    segmenter.tokenize(rest, tokens);
    if (tokens.empty() || tokens.front().kind != TokenKind::word) return text;
    const std::u16string_view verb = rest.substr(tokens.front().begin, tokens.front().end - tokens.front().begin);
    if (!startsLowercaseOnly(verb) || std::ranges::find(kNotRequests, folded(verb)) != std::end(kNotRequests)) {
        return text;
    }
    std::u16string asked = u"Could you " + text.substr(*length);
    asked.back() = u'?';
    return asked;
}

// Whether the sentence asks something for its writer: "me" or "us" among its words.
bool asksForTheWriter(std::u16string_view text, Segmenter& segmenter) {
    std::vector<Token> tokens;
    segmenter.tokenize(text, tokens);
    return std::any_of(tokens.begin(), tokens.end(), [&](const Token& token) {
        const std::u16string word = folded(text.substr(token.begin, token.end - token.begin));
        return token.kind == TokenKind::word && (word == u"me" || word == u"us");
    });
}

std::size_t wordCount(std::u16string_view text, Segmenter& segmenter) {
    std::vector<Token> tokens;
    segmenter.tokenize(text, tokens);
    std::size_t count = 0;
    for (const Token& token : tokens) count += token.kind == TokenKind::word ? 1 : 0;
    return count;
}

// `text` with `edit` made to each of its sentences: chat typed in lower case
// runs its sentences together ("room 4B. bring ur laptops").
template <typename Edit>
std::u16string eachSentence(std::u16string_view text, Edit edit) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if ((text[at] != u'.' && text[at] != u'!' && text[at] != u'?') || text[at + 1] != u' ') continue;
        out += edit(text.substr(begin, at + 1 - begin));
        out += u' ';
        begin = at + 2;
    }
    out += edit(text.substr(begin));
    return out;
}

// An aside cut from between two commas ("because, to be honest, quite a
// lot") can leave the first one behind a conjunction: "because, quite a lot".
// The comma is an orphan when no other comma follows in the sentence to
// close a pair.
std::u16string withoutOrphanedComma(std::u16string text, std::u16string_view original) {
    static constexpr std::u16string_view kOpeners[] = {u" that, ", u" because, ", u" since, ", u" although, "};
    for (const std::u16string_view opener : kOpeners) {
        const std::size_t at = folded(text).find(opener);
        if (at == std::u16string::npos) continue;
        const std::size_t comma = at + opener.size() - 2;
        if (text.find(u',', comma + 1) != std::u16string::npos) continue;
        text.erase(comma, 1);
    }
    // "Entries should, as always, be sent": with the aside gone, a comma after a word that needs what
    // follows ("should", "that", "to") is one the writer never put before that next word.
    const std::u16string lowerOriginal = folded(original);
    for (std::size_t comma = text.find(u", "); comma != std::u16string::npos; comma = text.find(u", ", comma + 1)) {
        std::size_t start = comma;
        while (start > 0 && u_isalpha(text[start - 1]) != 0) --start;
        std::size_t end = comma + 2;
        while (end < text.size() && u_isalpha(text[end]) != 0) ++end;
        if (start == comma || end == comma + 2 || !endsNeedingMore(std::u16string_view(text).substr(start, comma - start))) continue;
        // "that, because the boiler broke, the group moves": a clause that opens after the comma keeps its pair.
        static constexpr std::u16string_view kClauseOpeners[] = {u"because", u"although", u"though", u"if", u"when",
                                                                 u"while", u"since", u"as", u"unless", u"once", u"after",
                                                                 u"before", u"until", u"whether"};
        if (std::ranges::find(kClauseOpeners, folded(std::u16string_view(text).substr(comma + 2, end - comma - 2))) !=
            std::end(kClauseOpeners)) {
            continue;
        }
        const std::u16string written = folded(std::u16string_view(text).substr(start, end - start));
        if (lowerOriginal.find(written) != std::u16string::npos) continue;
        text.erase(comma, 1);
    }
    return text;
}

// "Hi Anna, so the venue is booked": a chat's "so" after the greeting opens nothing a plain or formal
// text needs; "so far" and "so much" say something.
std::u16string withoutSoAfterGreeting(std::u16string text) {
    const std::size_t greeting = salutationLength(text);
    if (greeting == 0) return text;
    const std::u16string rest = folded(std::u16string_view(text).substr(greeting));
    static constexpr std::u16string_view kSaying[] = {u"so far", u"so much", u"so many", u"so that", u"so long"};
    if (!rest.starts_with(u"so ") && !rest.starts_with(u"so, ")) return text;
    if (std::ranges::any_of(kSaying, [&](std::u16string_view words) { return rest.starts_with(words); })) return text;
    text.erase(greeting, rest.starts_with(u"so, ") ? 4 : 3);
    return text;
}

// Whether `word` (folded) is said with a vowel first: "an unusual", "an hour" aside ("h" is left as written),
// "a useful", "a one-off", "a euro".
std::optional<bool> soundsVowelFirst(std::u16string_view word) {
    const auto consonant = [](char16_t c) { return u_isalpha(c) != 0 && std::u16string_view(u"aeiou").find(c) == std::u16string_view::npos; };
    if (word.empty() || u_isalpha(word.front()) == 0 || word.front() == u'h') return std::nullopt;
    if (word.starts_with(u"one") || word.starts_with(u"once") || word.starts_with(u"eu") || word.starts_with(u"ew")) return false;
    switch (word.front()) {
    case u'a': case u'e': case u'i': case u'o': return true;
    case u'u':
        if (word.starts_with(u"uni") || word.starts_with(u"unan")) return false;
        if (word.starts_with(u"un")) return true;
        // "usual", "user", "utility" start with a "y"; "upset", "urgent", "ultimate" with the vowel.
        return !(word.size() > 2 && consonant(word[1]) && !consonant(word[2]));
    default: return false;
    }
}

// `text` with "a" and "an" agreeing with the word after them, where the rewrite put that pair together
// ("a weird noise" made formal is "an unusual noise"); the writer's own pairs and capitals-only
// abbreviations ("an MOT") stay as written.
std::u16string withArticlesAgreeing(std::u16string text, std::u16string_view original) {
    const std::u16string lowerOriginal = folded(original);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && u_isalpha(text[end]) != 0) ++end;
        if (end == at) {
            ++at;
            continue;
        }
        const std::u16string article = folded(std::u16string_view(text).substr(at, end - at));
        const bool startsWord = at == 0 || u_isalpha(text[at - 1]) == 0;
        if (!startsWord || (article != u"a" && article != u"an") || end + 1 >= text.size() || text[end] != u' ') {
            at = end;
            continue;
        }
        std::size_t next = end + 1;
        while (next < text.size() && u_isalpha(text[next]) != 0) ++next;
        const std::u16string_view word = std::u16string_view(text).substr(end + 1, next - end - 1);
        const std::optional<bool> vowel = soundsVowelFirst(folded(word));
        const bool abbreviation = word.size() > 1 && std::ranges::all_of(word, [](char16_t c) { return u_isupper(c) != 0; });
        const std::u16string pair = folded(std::u16string_view(text).substr(at, next - at));
        if (vowel && !abbreviation && *vowel != (article == u"an") && lowerOriginal.find(pair) == std::u16string::npos) {
            const bool capital = u_isupper(text[at]) != 0;
            const std::u16string agreeing = *vowel ? (capital ? u"An" : u"an") : (capital ? u"A" : u"a");
            text.replace(at, end - at, agreeing);
            end = at + agreeing.size();
        }
        at = end;
    }
    return text;
}

}  // namespace

bool styleRewritesWord(SentenceStyle style, std::u16string_view word) {
    const PhraseRewriter* hedges = hedgeRewriterFor(style);
    return rewriterFor(style).mentions(word) || (hedges && hedges->mentions(word));
}

std::u16string tidySpacing(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u' ') {
            if (!out.empty() && out.back() != u' ') out.push_back(c);
        } else if (isClosingPunctuation(c)) {
            if (!out.empty() && out.back() == u' ') out.pop_back();
            if (c == u',' && (out.empty() || out.back() == u',' || out.back() == u'(')) continue;
            if ((c == u'.' || c == u'!' || c == u'?') && !out.empty() && out.back() == u',') out.pop_back();
            out.push_back(c);
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

std::u16string restyle(std::u16string_view sentence, SentenceStyle style, Segmenter& segmenter,
                       bool typographicApostrophes, bool askPlainly, bool givesSteps) {
    std::u16string plain =
        pronounRewriter().apply(withYourAndYoureMended(sentence, segmenter), segmenter, typographicApostrophes);
    plain = withGreetedNameCapitalized(plain, WordLists::shared());
    // "..., cheers" closes a formal request as a sentence of thanks of its own, said after it.
    bool thanksApart = false;
    if (const std::size_t thanks = closingThanksStart(plain);
        style == SentenceStyle::professional && thanks != std::u16string::npos) {
        plain.erase(thanks);
        thanksApart = true;
    }
    const bool plainSpoken = style == SentenceStyle::concise || style == SentenceStyle::professional;
    // "sooo" says no more than "so" in a plain or formal text; a friendly one keeps the stretch.
    if (plainSpoken) plain = withDrawnOutWordsUndone(plain, WordLists::shared());
    if (plainSpoken) plain = withoutRestatedAsides(plain, segmenter);
    if (plainSpoken) plain = withoutHedgeClauses(plain);
    if (style == SentenceStyle::concise) plain = withoutBracketAsides(plain);
    // Capitals for emphasis shout in any register: "I am writing AGAIN" is neither formal nor friendly.
    if (style == SentenceStyle::friendly) plain = withoutShouting(plain);
    if (style == SentenceStyle::professional) {
        plain = withDroppedSubjectSaid(withoutClosingKisses(withGreetingSetOff(plain)));
        plain = inFormalRegister(withLovedSaidFormally(withoutShouting(
                                     withEmojiAsSentenceEnds(withEmoticonsAsEmoji(withNounContractionsInFull(plain))))),
                                 segmenter);
    }
    if (const PhraseRewriter* hedges = hedgeRewriterFor(style)) {
        plain = tidySpacing(hedges->apply(plain, segmenter, typographicApostrophes));
        // A hedge taken out can close up another ("it sort of seems to me that").
        if (style == SentenceStyle::concise) plain = tidySpacing(hedges->apply(plain, segmenter, typographicApostrophes));
        // The phrase rules read the article the cut left agreeing: "an extremely busy schedule" is "a busy schedule".
        if (style == SentenceStyle::concise) plain = withArticlesAgreeing(std::move(plain), sentence);
    }
    std::u16string text = tidySpacing(rewriterFor(style).apply(plain, segmenter, typographicApostrophes));
    // A phrase shortened can meet another rule ("I just wanted to reach out and let you know that").
    if (style == SentenceStyle::concise && text != plain) {
        text = tidySpacing(rewriterFor(style).apply(text, segmenter, typographicApostrophes));
    }
    if (style == SentenceStyle::concise) {
        // The frame of informing is whole once its padding went ("take this opportunity to inform").
        const std::u16string phrased = withoutMissionLead(withSimpleFuture(withoutInformingFrame(text)));
        text = withoutWordyClauses(phrased);
        // A comment cut from between a frame and its "that" leaves the frame whole for its rule ("I am writing to
        // let you all know, as you may be aware, that ...").
        if (text != phrased) text = tidySpacing(rewriterFor(style).apply(text, segmenter, typographicApostrophes));
        text = tidySpacing(withRunOnSplit(withoutOptionalThat(text)));
    }
    if (plainSpoken) text = withoutVagueThing(text, segmenter);
    if (style == SentenceStyle::professional || style == SentenceStyle::friendly) {
        text = withVocativeComma(text, segmenter);
    }
    if (style == SentenceStyle::concise) {
        if (std::optional<std::u16string> asked = askedDirectly(text, askPlainly)) text = *std::move(asked);
        text = withQuestionMark(std::move(text));
    }
    if (style == SentenceStyle::professional) {
        if (std::optional<std::u16string> asked = askedDirectly(text)) text = *std::move(asked);
        text = withQuestionMark(std::move(text));
        // One calm full stop for any run of exclamation marks, and no emoji;
        // a sentence that ended in one ends with a full stop.
        bool endedInEmoji = false;
        std::u16string calm;
        calm.reserve(text.size());
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t start = at;
            UChar32 c = 0;
            U16_NEXT(text.data(), at, text.size(), c);
            if (isEmojiPart(c)) {
                endedInEmoji = true;
                continue;
            }
            if (!u_isWhitespace(c)) endedInEmoji = false;
            // "(about 35!!) The feedback ...": the stop goes after the bracket, where the sentence ends.
            std::size_t after = at;
            while (c == u'!' && after < text.size() && text[after] == u'!') ++after;
            if (c == u'!' && after < text.size() && text[after] == u')') {
                at = after + 1;
                std::size_t next = at;
                while (next < text.size() && u_isWhitespace(text[next]) != 0) ++next;
                calm.push_back(u')');
                if (next == text.size() || u_isupper(text[next]) != 0) calm.push_back(u'.');
                continue;
            }
            if (c != u'!') calm.append(text, start, at - start);
            else if (calm.empty() || (calm.back() != u'.' && calm.back() != u'?')) calm.push_back(u'.');
        }
        // One question mark says as much as several.
        calm.erase(std::unique(calm.begin(), calm.end(), [](char16_t a, char16_t b) { return a == u'?' && b == u'?'; }),
                   calm.end());
        text = tidySpacing(calm);
        // A sentence that ended in laughter ("Anna says hi lol") ends with a full stop.
        if ((endedInEmoji || endsInLaughter(sentence)) && !text.empty() && u_isalnum(text.back()) != 0) {
            text.push_back(u'.');
        }
        // "Send me the slides." puts an order to the reader; formally it is a
        // request, asked for the writer ("Could you send me ...?") or said with
        // "Please" ("Please leave them with reception."). A how-to's "Click
        // Save." is a step and stays; one that already says "Please" is polite as it stands. A point
        // taken out of its text (`askPlainly` off) keeps a recommendation as one ("Keep the hub open.").
        text = withThereAreAgreeing(withUrgencySaid(withChatDaysAndItsSpelled(text)));
        text = eachSentence(text, [](std::u16string_view one) { return withOpinionStated(withSinceInPerfect(one)); });
        text = eachSentence(text, [](std::u16string_view one) {
            return withRequestToAnyoneAsked(withConsequenceApart(one));
        });
        if (!givesSteps) {
            text = eachSentence(text, [&](std::u16string_view one) {
                std::u16string ordered = withOrderAsked(one);
                if (ordered == one) return ordered;
                std::u16string asked = asksForTheWriter(one, segmenter) ? askedKindly(ordered, segmenter) : std::u16string();
                if (asked.ends_with(u'?')) return asked;
                return askPlainly ? ordered : std::u16string(one);
            });
        }
    }
    if (style == SentenceStyle::concise || style == SentenceStyle::friendly) {
        // One exclamation mark says as much as several.
        text.erase(std::unique(text.begin(), text.end(), [](char16_t a, char16_t b) { return a == u'!' && b == u'!'; }),
                   text.end());
    }
    if (style == SentenceStyle::friendly) {
        text = withQuestionMark(std::move(text));
        text = withMustAsNeed(withPerfectContracted(text, typographicApostrophes));
        // "Pay by 3 March or your place will go" asks first and says what follows after it.
        if (!givesSteps) text = eachSentence(text, [](std::u16string_view one) { return withConsequenceApart(one); });
        text = eachSentence(text, [&](std::u16string_view one) {
            if (givesSteps) return warmedSentence(one, typographicApostrophes);
            // A chat line left without its full stop ("ask someone else") is asked all the same; a
            // heading or a name under the text that asks nothing keeps its form.
            if (!one.empty() && u_isalnum(one.back()) != 0) {
                std::u16string asked = askedKindly(withOrderAsked(std::u16string(one) + u"."), segmenter);
                if (asked.ends_with(u'?')) return warmedSentence(asked, typographicApostrophes);
            }
            return warmedSentence(askedKindly(withOrderAsked(one), segmenter), typographicApostrophes);
        });
    }
    if (plainSpoken) text = withoutSoAfterGreeting(std::move(text));
    if (text != sentence) text = withoutOrphanedComma(std::move(text), sentence);
    text = withGreetingComma(sentence, std::move(text));
    text = capitalizeStart(std::move(text), segmenter);
    if (style == SentenceStyle::professional) {
        // After a greeting the clauses run together as after no greeting ("Hello Paul, I have been meaning to ask
        // for a while, I believe ...").
        text = withSoAsVery(text);
        const std::size_t greeting = salutationLength(text);
        text = text.substr(0, greeting) + withCommaSplicesSplit(std::u16string_view(text).substr(greeting));
        text = withSentencesCapitalized(text);
        // "cheers jack" signs off as "Kind regards, Jack".
        static constexpr std::u16string_view kSignOff = u"Kind regards ";
        if (text.starts_with(kSignOff) && text.size() > kSignOff.size() + 1 &&
            std::all_of(text.begin() + kSignOff.size(), text.end(), [](char16_t c) { return u_isalpha(c) != 0; })) {
            text = std::u16string(u"Kind regards, ") + capitalizedFirst(std::u16string_view(text).substr(kSignOff.size()));
        }
        if (thanksApart) {
            if (!text.empty() && u_isalnum(text.back()) != 0) text.push_back(u'.');
            text += u" Thank you.";
        }
    }
    text = withArticlesAgreeing(std::move(text), sentence);
    // A sentence of a few words or more ends with a full stop; shorter lines
    // are greetings, sign-offs or headings.
    if (style == SentenceStyle::tidy && !text.empty() && (u_isalnum(text.back()) != 0) &&
        wordCount(text, segmenter) >= 4) {
        text.push_back(u'.');
    }
    return text;
}

std::u16string restyledOnItsOwn(std::u16string_view sentence, Segmenter& segmenter, bool typographicApostrophes) {
    // A point stands without the thanks tacked on to it ("..., cheers").
    if (const std::size_t thanks = closingThanksStart(sentence); thanks != std::u16string_view::npos) {
        sentence = sentence.substr(0, thanks);
    }
    // Concise first: its phrases are the writer's own, before the shorthand is spelt out.
    const std::u16string plain = restyle(restyle(sentence, SentenceStyle::concise, segmenter, typographicApostrophes, false),
                                         SentenceStyle::professional, segmenter, typographicApostrophes, false);
    // "I wanted to ask whether you could send ..." is the request "Could you send ...?".
    if (std::optional<std::u16string> asked = askedDirectly(plain)) return *std::move(asked);
    // "..., but that is up to you, and I am fine either way." leaves the choice
    // to the reader: the point is what comes before it.
    static constexpr std::u16string_view kDeferrals[] = {u", but that is up to you", u", but that's up to you",
                                                         u", but it is up to you", u", but it's up to you",
                                                         u", but it is your call", u", but it's your call"};
    const std::u16string lower = folded(plain);
    for (const std::u16string_view deferral : kDeferrals) {
        const std::size_t at = lower.find(deferral);
        if (at == std::u16string::npos || at == 0) continue;
        const std::u16string_view rest = std::u16string_view(plain).substr(at + deferral.size());
        // Nothing after it that names a figure or someone.
        if (std::any_of(rest.begin(), rest.end(), [](char16_t c) { return u_isdigit(c) != 0; })) break;
        return plain.substr(0, at) + (plain.back() == u'?' ? u"?" : u".");
    }
    return plain;
}

}  // namespace penloom::platform::rephraser::local
