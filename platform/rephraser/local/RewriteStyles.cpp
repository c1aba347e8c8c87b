// The phrase tables of the local rewrite styles.
#include "platform/rephraser/local/RewriteStyles.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/PhraseRewriter.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::uint8_t S = kSentenceStart;
constexpr std::uint8_t W = kWordFollows;

// The pronoun "I" is written with a capital in every style.
constexpr PhraseRule kPronounRules[] = {
    {"i", "I"}, {"i'm", "I'm"}, {"i've", "I've"}, {"i'll", "I'll"}, {"i'd", "I'd"},
};

// Contractions written without their apostrophe ("thats", "dont").
constexpr PhraseRule kBareContractions[] = {
    {"thats", "that's"}, {"dont", "don't"}, {"doesnt", "doesn't"}, {"didnt", "didn't"}, {"isnt", "isn't"},
    {"arent", "aren't"}, {"wasnt", "wasn't"}, {"werent", "weren't"}, {"havent", "haven't"}, {"hasnt", "hasn't"},
    {"cant", "can't"}, {"couldnt", "couldn't"}, {"wouldnt", "wouldn't"}, {"shouldnt", "shouldn't"},
    {"im", "I'm"}, {"ive", "I've"}, {"youre", "you're"}, {"theyre", "they're"}, {"whats", "what's"},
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

    {"thats", "that is"}, {"dont", "do not"}, {"doesnt", "does not"}, {"didnt", "did not"}, {"isnt", "is not"},
    {"arent", "are not"}, {"wasnt", "was not"}, {"werent", "were not"}, {"havent", "have not"},
    {"hasnt", "has not"}, {"cant", "cannot"}, {"couldnt", "could not"}, {"wouldnt", "would not"},
    {"shouldnt", "should not"}, {"im", "I am"}, {"ive", "I have"}, {"youre", "you are"}, {"theyre", "they are"},
    {"whats", "what is"},
};

constexpr PhraseRule kTidyRules[] = {
    {"could of", "could have"},   {"should of", "should have"}, {"would of", "would have"},
    {"must of", "must have"},     {"in order to", "to"},        {"due to the fact that", "because"},
    {"each and every", "every"},  {"at this point in time", "now"},
};

constexpr PhraseRule kConciseRules[] = {
    // Phrases kept whole, so their filler words stay.
    {"very much", "very much"}, {"not quite", "not quite"}, {"just as", "just as"},

    // Openers and hedges that say nothing; the comma before one mid-sentence
    // goes with it.
    {"i just wanted to reach out to you in order to let you know that", ""},
    {"i just wanted to reach out to let you know that", ""}, {"i wanted to reach out to let you know that", ""},
    {"i am writing to let you know that", ""}, {"i'm writing to let you know that", ""},
    {", in my personal opinion ,", " "}, {", in my opinion ,", " "}, {", personally ,", " "},
    {"in my personal opinion ,", ""}, {"in my opinion ,", ""}, {"in my personal opinion", ""}, {"in my opinion", ""},
    {"i think that we", "we"}, {"i think that you", "you"}, {"i think that they", "they"},
    {"i think that the", "the"}, {"i think we", "we"}, {"i think you", "you"}, {"i think the", "the"},
    {"i believe that we", "we"}, {"i believe we", "we"}, {"should probably", "should"},
    {"consider the possibility of", "consider"},
    {"i would like to suggest that", "I suggest"}, {"i would like to suggest", "I suggest"},
    {"we would like to suggest that", "we suggest"}, {"i would like to propose that", "I propose"},
    {"a large number of the", "many of the"}, {"the majority of the", "most of the"},
    {"a number of the", "several of the"}, {"the people who are expected to attend", "the attendees"},
    {"are going to be", "will be"}, {"is going to be", "will be"}, {"would be able to", "could"},
    {"will be able to", "can"}, {"go ahead and", ""}, {"all of the", "all the"}, {"had a look at", "looked at"},
    {"have a look at", "look at"}, {"take a look at", "look at"}, {"it is worth noting that", ""},
    {"as you may know ,", ""}, {"as you know ,", ""}, {"the fact that", "that"}, {"for the time being", "for now"},
    {"currently", ""}, {"anyway", ""}, {"more specifically", ""}, {"in terms of", "for"},

    {"in order to", "to"}, {"due to the fact that", "because"}, {"owing to the fact that", "because"},
    {"in light of the fact that", "because"}, {"in spite of the fact that", "although"},
    {"despite the fact that", "although"}, {"at this point in time", "now"}, {"at this moment in time", "now"},
    {"at the present time", "now"}, {"in the near future", "soon"}, {"in the event that", "if"},
    {"for the purpose of", "for"}, {"with regard to", "about"}, {"with regards to", "about"},
    {"in regard to", "about"}, {"in regards to", "about"}, {"with respect to", "about"},
    {"a large number of", "many"}, {"a great deal of", "much"}, {"the majority of", "most"},
    {"a majority of", "most"}, {"has the ability to", "can"}, {"have the ability to", "can"},
    {"is able to", "can"}, {"are able to", "can"}, {"make a decision", "decide"}, {"made a decision", "decided"},
    {"come to a conclusion", "conclude"}, {"give consideration to", "consider"},
    {"take into consideration", "consider"}, {"each and every", "every"}, {"first and foremost", "first"},
    {"end result", "result"}, {"past history", "history"}, {"future plans", "plans"},
    {"basic fundamentals", "fundamentals"}, {"completely finished", "finished"},
    {"absolutely essential", "essential"}, {"as a matter of fact", "in fact"}, {"at all times", "always"},
    {"until such time as", "until"}, {"in close proximity to", "near"}, {"whether or not", "whether"},
    {"on a daily basis", "daily"}, {"on a regular basis", "regularly"}, {"for the most part", "mostly"},
    {"in the process of", ""}, {"it is important to note that", ""}, {"it should be noted that", ""},
    {"please note that", ""}, {"needless to say", ""}, {"i wanted to let you know that", ""},
    {"i just wanted to let you know that", ""}, {"we regret to inform you that", ""},
    {"i regret to inform you that", ""}, {"please be advised that", ""}, {"please be aware that", ""},
    {"do not hesitate to", ""}, {"don't hesitate to", ""}, {"feel free to", ""}, {"please kindly", "please"},
    {"kindly", "please"}, {"in due course", "soon"}, {"in the meantime", "meanwhile"},
    {"at your earliest convenience", "soon"}, {"due to unforeseen circumstances", "unexpectedly"},
    {"any inconvenience this may cause", "the inconvenience"}, {"any inconvenience this may have caused", "the inconvenience"},
    {"a number of", "several"}, {"prior to", "before"}, {"subsequent to", "after"},
    {"with the exception of", "except"}, {"for the reason that", "because"}, {"in spite of", "despite"},
    {"in a timely manner", "promptly"}, {"at this time", "now"}, {"by means of", "by"},
    {"along the lines of", "like"}, {"is in need of", "needs"}, {"are in need of", "need"},
    {"on account of", "because of"}, {"during the course of", "during"}, {"in the course of", "during"},

    {"really", ""}, {"very", ""}, {"basically", ""}, {"actually", ""}, {"just", ""}, {"quite", ""},
    {"literally", ""}, {"totally", ""}, {"definitely", ""}, {"honestly", ""},
};

constexpr PhraseRule kFriendlyRules[] = {
    {"dear", "Hi", S}, {"hello", "Hi", S}, {"greetings", "Hi", S}, {"thank you", "Thanks", S},
    {"best regards", "Cheers", S}, {"kind regards", "Cheers", S}, {"warm regards", "Cheers", S},
    {"regards", "Cheers", S}, {"sincerely", "Cheers", S}, {"yours sincerely", "Cheers", S},
    {"yours faithfully", "Cheers", S}, {"yours truly", "Cheers", S}, {"respectfully", "Cheers", S},
    {"additionally ,", "Also,", S}, {"furthermore ,", "Also,", S}, {"moreover ,", "Also,", S},
    {"in addition ,", "Also,", S}, {"please be advised that", ""}, {"please be aware that", ""},
    {"we regret to inform you that", "unfortunately,"}, {"i regret to inform you that", "unfortunately,"},
    {"we apologize for", "we're sorry for"}, {"i apologize for", "I'm sorry for"},
    {"any inconvenience this may cause", "any trouble this causes"}, {"do not hesitate to", "feel free to"},
    {"don't hesitate to", "feel free to"}, {"at your earliest convenience", "when you can"},
    {"please kindly", "please"}, {"kindly", "please"}, {"in due course", "soon"},
    {"however ,", "But", S}, {"therefore ,", "So", S}, {"nevertheless ,", "Still,", S},
    {"please do not hesitate to contact me", "just give me a shout"},
    {"please do not hesitate to contact us", "just give us a shout"},
    {"if you have any questions", "if anything's unclear"}, {"please let me know", "just let me know"},
    {"i look forward to hearing from you", "talk soon"}, {"we look forward to hearing from you", "talk soon"},
    {"i hope this email finds you well", "hope you're doing well"}, {"i hope you are well", "hope you're well"},
    {"in my personal opinion", "personally"}, {"i would like to suggest that", "how about"},
    {"i would like to suggest", "I'd suggest"}, {"take into consideration", "think about"},
    {"give consideration to", "think about"}, {"consider the possibility of", "think about"},
    {"due to the fact that", "because"}, {"in order to", "to"}, {"at this point in time", "right now"},
    {"a large number of", "lots of"}, {"with regard to", "about"}, {"with regards to", "about"},
    {"in a timely manner", "quickly"}, {"would you be able to", "could you"},
    {"would it be possible to", "could we"}, {"it is important to note that", "just so you know,"},

    {"do not", "don't"}, {"does not", "doesn't"}, {"did not", "didn't"}, {"is not", "isn't"},
    {"are not", "aren't"}, {"was not", "wasn't"}, {"were not", "weren't"}, {"have not", "haven't"},
    {"has not", "hasn't"}, {"had not", "hadn't"}, {"cannot", "can't"}, {"can not", "can't"},
    {"will not", "won't"}, {"would not", "wouldn't"}, {"should not", "shouldn't"}, {"could not", "couldn't"},
    {"i am", "I'm", W}, {"i will", "I'll", W}, {"i would", "I'd", W}, {"we are", "we're", W},
    {"you are", "you're", W}, {"they are", "they're", W}, {"it is", "it's", W}, {"that is", "that's", W},
    {"there is", "there's", W}, {"we will", "we'll", W}, {"you will", "you'll", W}, {"they will", "they'll", W},
    {"let us", "let's"}, {"we would", "we'd", W}, {"you would", "you'd", W}, {"it would", "it'd", W},
    {"that would", "that'd", W}, {"i have been", "I've been"}, {"we have been", "we've been"},
    {"what is", "what's", W},

    {"utilize", "use"}, {"utilise", "use"}, {"utilizes", "uses"}, {"utilized", "used"}, {"commence", "start"},
    {"commenced", "started"}, {"commences", "starts"}, {"regarding", "about"}, {"sufficient", "enough"},
    {"obtain", "get"}, {"approximately", "about"}, {"prior to", "before"}, {"subsequently", "later"},
    {"numerous", "lots of"}, {"require", "need"}, {"requires", "needs"}, {"assist", "help"},
    {"assistance", "help"}, {"inform you", "let you know"}, {"communicated", "shared"}, {"purchase", "buy"},
    {"inquire", "ask"}, {"endeavor", "try"}, {"endeavour", "try"}, {"terminate", "end"},
    {"demonstrate", "show"}, {"ascertain", "find out"},
};

constexpr PhraseRule kProfessionalRules[] = {
    {"many thanks", "many thanks"},

    {"hi", "Hello", S}, {"hey", "Hello", S}, {"hiya", "Hello", S}, {"cheers", "Kind regards", S},
    {"thanks", "Thank you", S}, {"thx", "Thank you", S}, {"sorry for", "I apologize for", S},
    {"sorry about", "I apologize for", S}, {"thanks a lot", "thank you very much"},
    {"thanks so much", "thank you very much"},

    {"gonna", "going to"}, {"wanna", "want to"}, {"gotta", "have to"}, {"kinda", "somewhat"},
    {"sorta", "somewhat"}, {"yeah", "yes"}, {"yep", "yes"}, {"yup", "yes"}, {"nope", "no"},
    {"a bunch of", "several"}, {"awesome", "excellent"}, {"guys", "everyone"}, {"asap", "as soon as possible"},
    {"fyi", "for your information"}, {"btw", "by the way"}, {"get back to you", "respond to you"},
    {"check out", "review"}, {"figure out", "determine"}, {"pretty sure", "confident"},
    {"totally", "completely"}, {"no worries", "no problem"}, {"gimme", "give me"}, {"lemme", "let me"},
    {"dunno", "do not know"}, {"hit me up", "contact me"}, {"touch base", "follow up"},
    {"let me know", "Please let me know", S}, {"had a look at", "reviewed"}, {"have a look at", "review"},
    {"take a look at", "review"}, {"a couple of", "a few"}, {"pretty good", "quite good"}, {"i think", "I believe"},
    {"can you", "could you"}, {"you guys", "you"}, {"catch up", "meet"}, {"stuff", "material"},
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

const PhraseRewriter& rewriterFor(SentenceStyle style) {
    static const auto* tidy = new PhraseRewriter(joined(kTidyRules, kBareContractions));
    static const auto* concise = new PhraseRewriter(joined(kConciseRules, kBareContractions));
    static const auto* friendly = new PhraseRewriter(joined(kFriendlyRules, kBareContractions));
    static const auto* professional = new PhraseRewriter(joined(kProfessionalRules, kContractionsInFull));
    static const auto* expanded = new PhraseRewriter(kContractionsInFull);
    static const auto* spelling = new PhraseRewriter(kBareContractions);
    switch (style) {
    case SentenceStyle::tidy: return *tidy;
    case SentenceStyle::concise: return *concise;
    case SentenceStyle::friendly: return *friendly;
    case SentenceStyle::professional: return *professional;
    case SentenceStyle::expanded: return *expanded;
    case SentenceStyle::spelling: return *spelling;
    }
    return *tidy;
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

std::size_t wordCount(std::u16string_view text, Segmenter& segmenter) {
    std::vector<Token> tokens;
    segmenter.tokenize(text, tokens);
    std::size_t count = 0;
    for (const Token& token : tokens) count += token.kind == TokenKind::word ? 1 : 0;
    return count;
}

}  // namespace

bool styleRewritesWord(SentenceStyle style, std::u16string_view word) {
    return rewriterFor(style).mentions(word);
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
                       bool typographicApostrophes) {
    const std::u16string capitalI = pronounRewriter().apply(sentence, segmenter, typographicApostrophes);
    std::u16string text = tidySpacing(rewriterFor(style).apply(capitalI, segmenter, typographicApostrophes));
    if (style == SentenceStyle::professional) {
        // One calm full stop for any run of exclamation marks.
        std::u16string calm;
        calm.reserve(text.size());
        for (const char16_t c : text) {
            if (c != u'!') calm.push_back(c);
            else if (calm.empty() || (calm.back() != u'.' && calm.back() != u'?')) calm.push_back(u'.');
        }
        text = std::move(calm);
    }
    text = capitalizeStart(std::move(text), segmenter);
    // A sentence of a few words or more ends with a full stop; shorter lines
    // are greetings, sign-offs or headings.
    if (style == SentenceStyle::tidy && !text.empty() && (u_isalnum(text.back()) != 0) &&
        wordCount(text, segmenter) >= 4) {
        text.push_back(u'.');
    }
    return text;
}

}  // namespace penloom::platform::rephraser::local
