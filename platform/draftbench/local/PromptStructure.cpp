// Items and attributes read from a prompt's own words.
#include "platform/draftbench/local/PromptStructure.h"

#include <algorithm>
#include <cctype>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// Words that belong to the number before them: "1.8 kg", "120 guests".
bool isUnit(std::string_view lower) {
    return isOneOf(lower, {"kg", "g", "lb", "lbs", "mbit", "gbit", "mb", "gb", "tb", "rooms", "room", "guests", "people",
                           "seats", "euros", "euro", "dollars", "pounds", "months", "month", "years", "minutes", "min",
                           "hours", "h", "km", "miles", "mph", "inch", "inches", "a", "per", "night", "nights", "week", "weeks", "day", "days",
                           "year", "july", "june", "august", "january", "february", "march", "april", "may",
                           "september", "october", "november", "december", "gb/s", "mbps", "w", "l", "litres", "liters",
                           "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec", "mg", "ml",
                           "am", "pm", "a.m.", "p.m.", "rolling", "contract"});
}

std::string stripEnds(std::string text) {
    text = trimmed(text);
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == '!' || text.back() == ';'))
        text.pop_back();
    return trimmed(text);
}

// "three laptops", "the three job offers I have": a count of the items, not a title; so is "these broadband deals",
// which points at the items that follow.
bool namesACount(const std::string& phrase) {
    for (const Word& word : wordsOf(phrase, 6)) {
        if (isOneOf(word.lower, {"two", "three", "four", "five", "six", "several", "different", "some", "these", "those"})) return true;
    }
    return false;
}

// A purpose, not what the items are compared by: "for my commute", "for a beginner".
bool isPurpose(std::string_view after) {
    const std::vector<Word> words = wordsOf(after, 1);
    // "for reading on holiday": what they are used for.
    if (!words.empty() && words[0].lower.size() > 5 && words[0].lower.ends_with("ing")) return true;
    return words.empty() || isOneOf(words[0].lower, {"a", "an", "my", "our", "the", "me", "us", "someone", "your",
                                                     "his", "her", "their", "people", "beginners", "kids", "children",
                                                     "students", "families", "this", "next", "two", "three", "four"});
}

std::size_t findLower(const std::string& lower, std::string_view what, std::size_t from = 0) {
    return from > lower.size() ? std::string::npos : lower.find(what, from);
}

// "electric and petrol cars": the last item's noun is every item's.
void shareNoun(std::vector<NamedItem>& items) {
    if (items.size() < 2) return;
    const std::string& last = items.back().name;
    const std::size_t space = last.rfind(' ');
    if (space == std::string::npos || std::count(last.begin(), last.end(), ' ') != 1) return;
    const std::string noun = last.substr(space);
    if (!isPlural(noun.substr(1))) return;
    for (std::size_t k = 0; k + 1 < items.size(); ++k) {
        if (items[k].name.find(' ') != std::string::npos || !items[k].values.empty()) return;
    }
    for (std::size_t k = 0; k + 1 < items.size(); ++k) items[k].name += noun;
}

// The verbs that say something of a named item: "FitHub costs 35 a month",
// "Pulse is open 24 hours", "March is Piranesi". Those that say when keep
// their verb, which names the column: "opens at 6".
bool isSayingVerb(std::string_view lower) {
    return isOneOf(lower, {"costs", "cost", "is", "are", "has", "have", "takes", "lasts", "weighs", "charges", "offers",
                           "includes", "gets", "pays", "sleeps", "seats", "holds"});
}
bool isWhenVerb(std::string_view lower) { return isOneOf(lower, {"opens", "closes", "starts", "ends", "leaves", "arrives"}); }

// "£10", "$250": a figure the currency sign before it marks as an amount.
bool afterCurrency(const std::string& text, std::string_view word) {
    const auto at = static_cast<std::size_t>(word.data() - text.data());
    for (std::string_view sign : {"£", "$", "€"}) {
        if (word.starts_with(sign) || (at >= sign.size() && std::string_view(text).substr(at - sign.size(), sign.size()) == sign)) return true;
    }
    return false;
}

// "30gb", "1.3kg": a figure with its unit written on, which is a value rather than a model's number.
bool withUnit(std::string_view lower) {
    const std::size_t unit = lower.find_first_not_of("0123456789.,");
    return unit != 0 && unit != std::string_view::npos && isUnit(lower.substr(unit));
}

// What a piece says of a name written first: the name and the rest, or
// nothing when the piece is not of that shape.
std::optional<std::pair<std::string, std::string>> saidOfName(const std::string& text) {
    const std::vector<Word> words = wordsOf(text, 40);
    // "the ThinkPad X1 at 1800": the name is what follows the article.
    const std::size_t start = !words.empty() && isOneOf(words[0].lower, {"the", "a", "an"}) ? 1 : 0;
    if (words.size() < start + 2 || !startsUpper(words[start].text)) return std::nullopt;
    for (std::size_t k = start + 1; k < words.size(); ++k) {
        const std::string& lower = words[k].lower;
        const bool verb = isSayingVerb(lower) || isWhenVerb(lower);
        // "at 1400", "for 1,300": a price after the name.
        const bool price = isOneOf(lower, {"at", "for"}) && k + 1 < words.size() && hasDigit(words[k + 1].text);
        // "Ana Monday": a person's day.
        const bool day = isWeekday(lower) && startsUpper(words[k].text);
        // "Vodaphone 20 GB for £15": a figure with its unit is a value, not part of the name; so is an amount
        // ("Plan A £10 for 5GB").
        if (hasDigit(words[k].text) && ((k + 1 < words.size() && isUnit(words[k + 1].lower) && words[k + 1].lower != "a") ||
                                         afterCurrency(text, words[k].text) || withUnit(words[k].lower)))
            return std::nullopt;
        if (!verb && !price && !day) {
            if (!startsUpper(words[k].text) && !hasDigit(words[k].text)) return std::nullopt;
            continue;
        }
        const auto cut = static_cast<std::size_t>(words[k].text.data() - text.data());
        const std::size_t from = (verb && isWhenVerb(lower)) || day ? cut : cut + words[k].text.size();
        std::string rest = stripEnds(text.substr(from));
        if (rest.empty()) return std::nullopt;
        const auto named = static_cast<std::size_t>(words[start].text.data() - text.data());
        return std::make_pair(stripEnds(text.substr(named, cut - named)), rest);
    }
    return std::nullopt;
}

std::vector<NamedItem> namedItemsOf(const std::vector<std::string>& pieces, bool withValues) {
    // "the iPhone 15, Pixel 8 and Galaxy S24": the article is the list's, not the first item's;
    // "The Old Mill", written with its capital, is a name.
    const auto articled = [](const std::string& piece) { return piece.starts_with("the "); };
    const bool every = std::all_of(pieces.begin(), pieces.end(), articled);
    std::vector<NamedItem> items;
    for (const std::string& piece : pieces) {
        // "... costs 35 a month and opens at 6", "Ana Monday and Tuesday", "Klara and the Sun": more of the item before.
        if (withValues && !items.empty() && !items.back().values.empty() && !(every && articled(piece))) {
            const std::vector<Word> words = wordsOf(piece, 4);
            const std::string& last = items.back().values.back();
            const bool sameDay = words.size() == 1 && isWeekday(words[0].lower) && isWeekday(lowerAscii(last.substr(last.rfind(' ') + 1)));
            // "the Sun" of "Klara and the Sun": a title's words, not an item.
            // "The Loft 60 guests £700" states values of its own: an item.
            const bool titled = words.size() >= 2 && isOneOf(words[0].lower, {"the", "a", "an"}) && startsUpper(words[1].text) &&
                                !hasDigit(piece);
            const bool verb = !words.empty() && (isSayingVerb(words[0].lower) || isWhenVerb(words[0].lower));
            // "Ben the bathroom, Leo the bins and hoovering": after people named with what is theirs, a piece in
            // lower case with no name of its own is more of the last one's.
            const bool more = (words.size() == 1 || (words.size() == 2 && isOneOf(words[0].lower, {"the", "a", "an"}))) &&
                              !startsUpper(piece) && !hasDigit(piece) && !hasDigit(last) &&
                              !isOneOf(words[0].lower, {"me", "myself", "i", "us", "we"}) &&
                              std::all_of(items.begin(), items.end(), [](const NamedItem& item) {
                                  return startsUpper(item.name) && item.name.find(' ') == std::string::npos && !item.values.empty();
                              });
            if (sameDay || titled || verb || more) {
                if (verb) {
                    const std::size_t from = isWhenVerb(words[0].lower) ? 0 : words[0].text.size();
                    if (std::string rest = stripEnds(piece.substr(from)); !rest.empty()) items.back().values.push_back(rest);
                } else {
                    items.back().values.back() += " and " + piece;
                }
                continue;
            }
        }
        std::string_view said = !every && articled(piece) ? std::string_view(piece).substr(4) : std::string_view(piece);
        // "a Kindle Paperwhite, a Kobo Clara": the row is the thing, not "a" thing.
        for (std::string_view article : {"a ", "an "}) {
            if (said.starts_with(article) && said.size() > article.size()) said.remove_prefix(article.size());
        }
        NamedItem item = namedItemOf(said, withValues);
        if (!item.name.empty()) items.push_back(std::move(item));
    }
    shareNoun(items);
    return items;
}

// Where the sentence that holds a list ends: "Plan C £9/month 8GB. Columns: ..."
// ends after "8GB."; "Dr. Ruth Alvarez" and "approx. 5" go on.
std::size_t listSentenceEnd(std::string_view text) {
    for (std::size_t at = text.find(". "); at != std::string_view::npos; at = text.find(". ", at + 1)) {
        // People type the next sentence in lower case too: "Kofi and Lucy. jobs are bins, ...".
        if (at + 2 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 2]))) continue;
        const std::size_t space = text.rfind(' ', at);
        const std::string before = lowerAscii(text.substr(space == std::string_view::npos ? 0 : space + 1,
                                                          at - (space == std::string_view::npos ? 0 : space + 1)));
        if (before.size() <= 1 || isOneOf(before, {"dr", "mr", "mrs", "ms", "st", "prof", "no", "approx", "vs", "mt", "ft", "e.g", "i.e",
                                                   "etc", "incl", "ext", "tel"}))
            continue;
        return at + 1;
    }
    return text.size();
}

// "FitBox £29 a month, open 6am-10pm, no pool. Aqua Active £45 a month, open 24 hours.": an item to a sentence,
// its name and first value before the first comma, the rest of its values after; none unless every sentence is one.
std::vector<NamedItem> sentenceItemsOf(std::string_view text) {
    std::vector<NamedItem> items;
    const std::vector<std::string> sentences = sentencesOf(text);
    for (const std::string& sentence : sentences) {
        const std::vector<std::string> pieces = listPieces(stripEnds(sentence));
        if (pieces.size() < 2 || !startsUpper(pieces.front())) return {};
        NamedItem item = namedItemOf(pieces.front(), true);
        // "Bean There, £8 a head, ...": the name may stand alone before the first comma, as long as a figure
        // follows; "Mia, Leo and Sam." lists names, not an item.
        bool figure = !item.values.empty();
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            item.values.push_back(stripEnds(pieces[k]));
            figure = figure || hasDigit(pieces[k]);
        }
        if (item.name.empty() || !figure) return {};
        items.push_back(std::move(item));
    }
    if (items.size() < 2) return {};
    return items;
}

// "Columns: price, data, best for." names the columns outright.
bool namesColumns(std::string_view label) {
    return isOneOf(lowerAscii(trimmed(label)), {"columns", "column", "column headings", "headings", "headers", "column headers"});
}

std::vector<std::string> attributesOf(std::string_view text) {
    std::vector<std::string> attributes;
    // "with columns for day, time and place".
    for (std::string_view lead : {"columns for ", "a column for ", "columns of ", "columns "}) {
        if (lowerAscii(text.substr(0, std::min(text.size(), lead.size()))) == lead) {
            text.remove_prefix(lead.size());
            break;
        }
    }
    for (const std::string& piece : listPieces(text)) {
        std::string attribute = stripEnds(piece);
        if (!attribute.empty() && attribute.size() < 60) attributes.push_back(capitalised(attribute));
    }
    return attributes;
}

// Two or more columns of a few words each, with no figures: names of columns rather than items.
bool plainColumns(const std::vector<std::string>& asked, std::size_t maxWords) {
    return asked.size() >= 2 && std::none_of(asked.begin(), asked.end(), [&](const std::string& column) {
               return hasDigit(column) || wordsOf(column, maxWords + 2).size() > maxWords;
           });
}

// "include columns for price, data, contract length", "Compare price, age, mileage and fuel type.": a
// sentence after the items that says what they are compared by; empty when it is not of that shape.
std::vector<std::string> columnsAskedIn(std::string_view sentence) {
    const std::string lower = lowerAscii(sentence);
    // "Add a column for cost over a year.": one column asked for beside those the values give.
    for (std::string_view lead : {"add a column for ", "and a column for ", "plus a column for "}) {
        if (!lower.starts_with(lead)) continue;
        const std::vector<std::string> asked = attributesOf(sentence.substr(lead.size()));
        return asked.size() == 1 && !hasDigit(asked.front()) && wordsOf(asked.front(), 7).size() <= 5 ? asked : std::vector<std::string>{};
    }
    for (std::string_view lead : {"include columns for ", "include a column for ", "include columns ", "add columns for ",
                                  "with columns for ", "columns for ", "compare them on ", "compare them by ", "compare them for ",
                                  "compare them ", "compare on ", "compare by ", "compare "}) {
        if (!lower.starts_with(lead)) continue;
        const std::vector<std::string> asked = attributesOf(sentence.substr(lead.size()));
        // "total cost over a year" is a column too.
        return plainColumns(asked, 5) ? asked : std::vector<std::string>{};
    }
    return {};
}

// "comparing A, B and C for my commute — price, weight, battery": where the columns after a dash start;
// none when what follows the dash is no plain list of two or more. The first is where the dash starts.
std::optional<std::pair<std::size_t, std::size_t>> columnsDash(std::string_view sentence) {
    for (std::string_view dash : {" — ", " – ", " - "}) {
        const std::size_t at = sentence.rfind(dash);
        if (at == std::string_view::npos || sentence.find(": ") != std::string_view::npos) continue;
        if (plainColumns(attributesOf(sentence.substr(at + dash.size())), 3)) return std::make_pair(at, at + dash.size());
    }
    return std::nullopt;
}

// "jobs are bins, bathroom, kitchen, hoovering", "Tasks: kitchen, bathroom.": what the rows share out, said after them.
std::vector<std::string> sharedOutIn(std::string_view sentence) {
    if (const std::size_t colon = sentence.find(": "); colon != std::string_view::npos) {
        const std::vector<Word> label = wordsOf(sentence.substr(0, colon), 3);
        return label.size() == 1 && isPlural(label[0].lower) ? attributesOf(sentence.substr(colon + 2)) : std::vector<std::string>{};
    }
    const std::vector<Word> words = wordsOf(sentence, 3);
    if (words.size() < 3 || !isPlural(words[0].lower) || words[1].lower != "are") return {};
    std::vector<std::string> shared = attributesOf(sentence.substr(static_cast<std::size_t>(words[2].text.data() - sentence.data())));
    return shared.size() >= 2 ? shared : std::vector<std::string>{};
}

}  // namespace

// "Mon-Fri", "mon–sat": a span of weekdays written as one word.
bool isDayRange(std::string_view lower) {
    const auto dayPrefix = [](std::string_view part) {
        return isWeekday(part) || isOneOf(part, {"mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sun"});
    };
    for (std::string_view dash : {"-", "–"}) {
        if (const std::size_t at = lower.find(dash); at != std::string_view::npos)
            return dayPrefix(lower.substr(0, at)) && dayPrefix(lower.substr(at + dash.size()));
    }
    return false;
}

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The pieces `text` splits into at its top-level commas or semicolons (`semicolons` only), and at
// "and", "or" and "vs" with `joints`.
std::vector<std::string> piecesAt(std::string_view text, bool semicolons, bool joints) {
    std::vector<std::string> pieces;
    std::string current;
    int depth = 0;
    const auto flush = [&] {
        std::string piece = stripEnds(current);
        if (!piece.empty()) pieces.push_back(std::move(piece));
        current.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        // "2,400" is one number.
        const bool thousands = c == ',' && at > 0 && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                               std::isdigit(static_cast<unsigned char>(text[at + 1]));
        if (depth == 0 && !thousands) {
            if (c == ';' || (c == ',' && !semicolons)) {
                flush();
                ++at;
                continue;
            }
            bool joined = false;
            // Not " & ": "Kowalski & Sons" is one name.
            for (std::string_view joint : {" and ", " or ", " vs. ", " vs ", " versus "}) {
                if (joints && text.substr(at).size() >= joint.size() && lowerAscii(text.substr(at, joint.size())) == joint) {
                    flush();
                    at += joint.size();
                    joined = true;
                    break;
                }
            }
            if (joined) continue;
        }
        current += c;
        ++at;
    }
    flush();
    return pieces;
}

}  // namespace

std::vector<std::string> listPieces(std::string_view text) {
    // Pieces set apart by semicolons hold their own commas and "and"s ("FitHub costs £25 and opens
    // at 6; IronWorks ..."); in a list set apart by commas, "and" joins the last two pieces,
    // so "blue bin for paper and cardboard, green bin for glass" keeps its first piece whole.
    // An earlier piece still splits where both sides are items of one shape: "Lumo Plus (£14) and Lumo Unlimited (£22),
    // with ..." ends its list before a remark.
    const bool semicolons = piecesAt(text, true, false).size() > 1;
    std::vector<std::string> pieces;
    const std::vector<std::string> parts = piecesAt(text, semicolons, false);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::vector<std::string> joined = semicolons ? std::vector<std::string>{parts[k]} : piecesAt(parts[k], false, true);
        const bool alike = joined.size() == 2 && ((joined[0].find('(') != std::string::npos && joined[1].find('(') != std::string::npos) ||
                                                  lowerAscii(joined[0].substr(0, joined[0].find(' '))) ==
                                                      lowerAscii(joined[1].substr(0, joined[1].find(' '))));
        if (k + 1 < parts.size() && !alike) joined = {parts[k]};
        pieces.insert(pieces.end(), joined.begin(), joined.end());
    }
    // "and" that opened a piece after a comma: ", and C".
    for (std::string& piece : pieces) {
        if (lowerAscii(piece).starts_with("and ")) piece = trimmed(piece.substr(4));
    }
    return pieces;
}

NamedItem namedItemOf(std::string_view piece, bool withValues) {
    NamedItem item;
    std::string text = stripEnds(std::string(piece));
    if (!withValues) {
        item.name = text;
    } else if (const std::size_t open = text.find('('); open != std::string::npos) {
        const std::size_t close = text.find(')', open);
        const std::string inside = text.substr(open + 1, (close == std::string::npos ? text.size() : close) - open - 1);
        for (const std::string& value : listPieces(inside)) item.values.push_back(value);
        // "Castlefield Leisure Centre (council) £22 a month": what follows the parentheses is said of the item too.
        if (close != std::string::npos)
            if (std::string after = stripEnds(text.substr(close + 1)); !after.empty()) item.values.push_back(std::move(after));
        item.name = stripEnds(text.substr(0, open));
        // "Hendry & Sons £9,400 (3 weeks)": the amount before the parentheses is a value too.
        if (const std::size_t space = item.name.rfind(' '); space != std::string::npos) {
            const std::string last = item.name.substr(space + 1);
            if (hasDigit(last) && (last.starts_with("£") || last.starts_with("$") || last.starts_with("€"))) {
                item.values.insert(item.values.begin(), last);
                item.name = stripEnds(item.name.substr(0, space));
            }
        }
    } else if (const std::optional<std::pair<std::string, std::string>> said = saidOfName(text)) {
        // "FitHub costs 35 a month", "the Dell XPS 13 at 1400", "Ana Monday": the name, then what is said of it.
        item.name = said->first;
        // "costs £25 and opens at 6": each thing said is a value of its own.
        std::string rest = said->second;
        for (std::size_t and_ = rest.find(" and "); and_ != std::string::npos; and_ = rest.find(" and ")) {
            const std::vector<Word> next = wordsOf(std::string_view(rest).substr(and_ + 5), 1);
            if (next.empty() || !(isSayingVerb(next[0].lower) || isWhenVerb(next[0].lower))) break;
            item.values.push_back(stripEnds(rest.substr(0, and_)));
            rest = rest.substr(and_ + 5 + (isSayingVerb(next[0].lower) ? next[0].text.size() + 1 : 0));
        }
        // "pays 52,000 with 25 days holiday": a figure after "with" is a value of its own.
        if (const std::size_t with = rest.find(" with "); with != std::string::npos && hasDigit(rest.substr(0, with)) &&
                                                           with + 6 < rest.size() && std::isdigit(static_cast<unsigned char>(rest[with + 6]))) {
            item.values.push_back(stripEnds(rest.substr(0, with)));
            rest = rest.substr(with + 6);
            // "30 days and remote work": a figure, then a further thing the item has.
            if (const std::size_t and_ = rest.find(" and "); and_ != std::string::npos && hasDigit(rest.substr(0, and_)) && !hasDigit(rest.substr(and_))) {
                item.values.push_back(stripEnds(rest.substr(0, and_)));
                rest = rest.substr(and_ + 5);
            }
        }
        item.values.push_back(stripEnds(rest));
    } else {
        // "2018 Ford Fiesta 42,000 miles": the year a car or model is from is a value, not the start of its name.
        std::vector<std::string> tokens = piecesOf(text, " ");
        if (tokens.size() > 2 && tokens[0].size() == 4 && isNumber(tokens[0]) && (tokens[0].starts_with("19") || tokens[0].starts_with("20")) &&
            startsUpper(tokens[1])) {
            item.values.push_back(tokens[0]);
            tokens.erase(tokens.begin());
        }
        // The name runs to the first word with a digit: "Helix Labs 58k remote".
        std::size_t first = tokens.size();
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            // "Pixel 8" is a model's name; "TopCover 7,450" a name and an amount.
            const bool modelNumber = k + 1 == tokens.size() && startsUpper(tokens[k - 1]) && tokens[k].size() <= 3 &&
                                     isNumber(tokens[k]);
            if (hasDigit(tokens[k]) && !modelNumber) {
                first = k;
                break;
            }
        }
        // "Friday PE 9am": a row named by its day is that day; what follows is said of it.
        if (isWeekday(lowerAscii(tokens[0])) && tokens.size() > 1) first = 1;
        // "maths on Monday and Wednesday", "chemistry Tuesday": the days are said of the subject, whatever its case.
        for (std::size_t k = 1; k < first; ++k) {
            const std::string lower = lowerAscii(tokens[k]);
            if (isWeekday(lower) || (isOneOf(lower, {"on", "every"}) && k + 1 < tokens.size() && isWeekday(lowerAscii(tokens[k + 1])))) {
                first = k;
                break;
            }
        }
        // "Mia swimming Monday", "Sun closed", "EE unlimited for £30": a capitalised name ends at
        // its first word in lower case ("Bank of America" keeps its joining words).
        // "me the lasagne": the one writing is named as a person is.
        if (startsUpper(tokens[0]) || isOneOf(lowerAscii(tokens[0]), {"me", "myself"})) {
            for (std::size_t k = 1; k < first; ++k) {
                // A joining word keeps the name going only before another capitalised word: "Ben the bathroom" is
                // Ben and his chore.
                const bool joining = isOneOf(lowerAscii(tokens[k]), {"of", "de", "la", "le", "du", "von", "van", "and", "on", "the"}) &&
                                     k + 1 < tokens.size() && startsUpper(tokens[k + 1]);
                // "Priya on Monday and Wednesday": her days are values, not part of her name.
                const bool day = isWeekday(lowerAscii(tokens[k])) || isDayRange(lowerAscii(tokens[k])) ||
                                 (isOneOf(lowerAscii(tokens[k]), {"on", "every"}) && k + 1 < tokens.size() && isWeekday(lowerAscii(tokens[k + 1])));
                if ((!startsUpper(tokens[k]) && !hasDigit(tokens[k]) && tokens[k] != "&" && !joining) || day) {
                    first = k;
                    break;
                }
            }
        }
        std::vector<std::string> name(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(first));
        item.name = joined(name, " ");
        // Values: a number with its units, then any words up to the next number.
        std::string value;
        bool inNumber = false;
        for (std::size_t k = first; k < tokens.size(); ++k) {
            const std::string lower = lowerAscii(tokens[k]);
            // "unlimited for £30", "4200 euros with 2 weeks": a joining word before a figure is no value's.
            // "on a 24-month contract": so is the article after it.
            const std::size_t figure = k + 2 < tokens.size() && isOneOf(lowerAscii(tokens[k + 1]), {"a", "an"}) ? k + 2 : k + 1;
            if (isOneOf(lower, {"for", "at", "with", "on"}) && figure < tokens.size() && hasDigit(tokens[figure])) {
                if (!value.empty()) item.values.push_back(stripEnds(value));
                value.clear();
                inNumber = false;
                k = figure - 1;
                continue;
            }
            // "on Monday": the word that leads to a day is no part of it.
            if (isOneOf(lower, {"on", "every"}) && value.empty() && k + 1 < tokens.size() && isWeekday(lowerAscii(tokens[k + 1]))) continue;
            // "Monday and Wednesday" is one value.
            if (isOneOf(lower, {"and", "&"}) && k > 0 && k + 1 < tokens.size() && isWeekday(lowerAscii(tokens[k - 1])) &&
                isWeekday(lowerAscii(tokens[k + 1]))) {
                value += " and " + tokens[k + 1];
                ++k;
                continue;
            }
            // "1:30 to 4", "9 - 12": a range is one value.
            if (inNumber && isOneOf(lower, {"to", "till", "until", "-", "–"}) && k + 1 < tokens.size() && hasDigit(tokens[k + 1])) {
                value += " " + tokens[k] + " " + tokens[k + 1];
                ++k;
                continue;
            }
            const bool number = hasDigit(tokens[k]) || isWeekday(lower) || isDayRange(lower);
            // "open 24h", "min £500": the word says what the figure after it is.
            const bool led = number && isOneOf(lowerAscii(value), {"open", "min", "minimum", "max", "maximum", "from", "up to"});
            // "4.3% min £500": "min" leads the amount after it rather than ending the figure before.
            const bool leads = inNumber && isOneOf(lower, {"min", "minimum", "max", "maximum"}) && k + 1 < tokens.size() &&
                              (tokens[k + 1].starts_with("£") || tokens[k + 1].starts_with("$") || tokens[k + 1].starts_with("€"));
            // "1 month rolling" is a length of contract; "£12/month rolling monthly" a price, then one.
            const bool unit = isUnit(lower) && !(lower == "rolling" && k > 0 && afterCurrency(tokens[k - 1], tokens[k - 1]));
            const bool starts = !led && (number || leads || (inNumber && !unit));
            // "week 1", "room 4": the word names the figure after it.
            const bool labels = hasDigit(tokens[k]) && value.find(' ') == std::string::npos &&
                                isOneOf(lowerAscii(value), {"week", "day", "room", "floor", "level", "gate", "platform", "row", "seat", "no"});
            if (starts && !value.empty() && !labels) {
                item.values.push_back(stripEnds(value));
                value.clear();
            }
            if (number) inNumber = true;
            else if (!unit) inNumber = false;
            value += (value.empty() ? "" : " ") + tokens[k];
        }
        if (!stripEnds(value).empty()) item.values.push_back(stripEnds(value));
    }
    item.name = trimmed(item.name);
    // "iPhone" keeps its case.
    if (!(item.name.size() > 1 && std::isupper(static_cast<unsigned char>(item.name[1])))) item.name = capitalised(item.name);
    return item;
}

std::string andList(const std::vector<std::string>& pieces) {
    if (pieces.size() < 2) return pieces.empty() ? std::string() : pieces.front();
    return joined(std::vector<std::string>(pieces.begin(), pieces.end() - 1), ", ") + " and " + pieces.back();
}

std::string phraseAfter(std::string_view prompt, std::string_view marker, std::initializer_list<std::string_view> stops) {
    const std::string lower = lowerAscii(prompt);
    const std::size_t at = lower.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t from = at + marker.size();
    std::size_t end = prompt.size();
    for (std::string_view stop : stops) end = std::min(end, findLower(lower, stop, from));
    return stripEnds(std::string(prompt.substr(from, end - from)));
}

std::optional<Comparison> comparisonIn(std::string_view prompt) {
    // A sentence that names the columns ("Columns: price, data, best for.") is set apart: the rest names the items.
    std::vector<std::string> kept;
    std::vector<std::string> namedColumns;
    for (const std::string& sentence : sentencesOf(prompt.substr(0, std::min<std::size_t>(prompt.size(), 1000)))) {
        const std::size_t at = sentence.find(": ");
        std::vector<std::string> asked = kept.empty() ? std::vector<std::string>{} : columnsAskedIn(sentence);
        if (at != std::string::npos && namesColumns(std::string_view(sentence).substr(0, at)))
            namedColumns = attributesOf(std::string_view(sentence).substr(at + 2));
        else if (!asked.empty())
            namedColumns = std::move(asked);
        else if (const std::optional<std::pair<std::size_t, std::size_t>> dash = columnsDash(sentence)) {
            namedColumns = attributesOf(std::string_view(sentence).substr(dash->second));
            kept.push_back(sentence.substr(0, dash->first));
        } else
            kept.push_back(sentence);
    }
    // "Table of my revision timetable. Maths on Monday, Biology Tuesday, ...": with no colon, a first sentence that asks
    // for the table heads the list the next one gives.
    // Not "... at the service - Mrs. D.", cut at an initial.
    const auto endsSentence = [](const std::string& sentence) {
        const std::vector<Word> words = wordsOf(sentence, 40);
        return sentence.ends_with(".") && !words.empty() && words.back().text.size() > 1;
    };
    if (kept.size() >= 2 && kept[0].find(": ") == std::string::npos && kept[0].find(',') == std::string::npos && endsSentence(kept[0]) &&
        listPieces(kept[1]).size() >= 3) {
        const std::vector<Word> head = wordsOf(lowerAscii(kept[0]), 30);
        if (std::any_of(head.begin(), head.end(), [](const Word& word) {
                return isOneOf(word.lower, {"table", "timetable", "schedule", "rota", "chart", "planner", "compare", "comparison"});
            }))
            kept[0] = stripEnds(kept[0]) + ":";
    }
    const std::string text = joined(kept, " ");
    const std::string lower = lowerAscii(text);
    const std::size_t colon = lower.find(": ");
    const std::size_t headEnd = colon == std::string::npos ? lower.size() : colon;
    Comparison comparison;
    // Where the items are named: "comparing A, B and C", "A vs B", "table of X".
    std::size_t regionBegin = std::string::npos;
    for (std::string_view marker : {"comparison table of ", "comparison of ", "comparing ", "compares ", "compare ",
                                    "table of ", "table for ", "table with ", "chart for ", "rota for ", "schedule for ",
                                    "timetable for ", "plan for "}) {
        if (const std::size_t at = lower.find(marker); at != std::string::npos && at < headEnd) {
            regionBegin = at + marker.size();
            break;
        }
    }
    const auto headNames = [&](std::initializer_list<std::string_view> kinds) {
        const std::vector<Word> head = wordsOf(std::string_view(lower).substr(0, headEnd), 20);
        return std::any_of(head.begin(), head.end(), [&](const Word& word) { return isOneOf(word.lower, kinds); });
    };
    // "Monthly budget table: rent 950, groceries 300": the items follow the colon.
    // "put these three cars side by side: ...".
    if (regionBegin == std::string::npos && colon != std::string::npos && lower.find(" vs") == std::string::npos &&
        (headNames({"table", "budget", "schedule", "timetable", "rota", "itinerary", "agenda"}) || lower.find("side by side") < headEnd))
        regionBegin = headEnd;
    if (regionBegin == std::string::npos) {
        // "train vs plane vs car for ...": the items open the prompt after its verb.
        const std::size_t vs = lower.find(" vs");
        if (vs == std::string::npos || (vs > headEnd && colon == std::string::npos)) return std::nullopt;
        const std::size_t table = lower.find("table ");
        // "comparison table: A vs B, price": the items follow the colon.
        regionBegin = vs > headEnd ? headEnd : table != std::string::npos && table < vs ? lower.find(' ', table + 6) : 0;
        if (regionBegin == std::string::npos) return std::nullopt;
        while (regionBegin < lower.size() && lower[regionBegin] == ' ') ++regionBegin;
        for (std::string_view lead : {"comparing ", "of "}) {
            if (lower.compare(regionBegin, lead.size(), lead) == 0) regionBegin += lead.size();
        }
    }
    std::size_t regionEnd = headEnd;
    std::string stopWord;
    for (std::string_view stop : {" on ", " by ", " for ", " in a table", " in terms of ", " across ", " side by side",
                                  " (", " with ", " in one table", " as a table"}) {
        const std::size_t at = findLower(lower, stop, regionBegin);
        if (at != std::string::npos && at < regionEnd) {
            regionEnd = at;
            stopWord = std::string(stop);
        }
    }
    std::vector<std::string> named = listPieces(std::string_view(text).substr(regionBegin, regionEnd - regionBegin));
    // "three laptops, the Dell XPS 13, MacBook Air and Lenovo Yoga": the count heads the items, it is not one.
    if (named.size() >= 3 && namesACount(named.front()) && !hasDigit(named.front())) named.erase(named.begin());
    if (named.size() >= 2) comparison.items = namedItemsOf(named, false);
    else if (named.size() == 1) comparison.title = capitalised(named.front());
    // "our flat - 4 of us": how many share it is no part of the title.
    if (const std::size_t dash = comparison.title.find(" - "); dash != std::string::npos &&
                                                             (hasDigit(comparison.title.substr(dash)) || namesACount(comparison.title.substr(dash))))
        comparison.title.erase(dash);
    // What follows the items: "on price and size", "for weight loss", "(time, cost)".
    std::size_t cursor = regionEnd;
    while (cursor < headEnd && comparison.attributes.empty()) {
        std::size_t next = headEnd;
        std::string stop;
        for (std::string_view marker : {" on ", " by ", " for ", " in terms of ", " (", " across ", " with "}) {
            const std::size_t at = findLower(lower, marker, cursor);
            if (at != std::string::npos && at < next) {
                next = at;
                stop = std::string(marker);
            }
        }
        if (next >= headEnd) break;
        std::size_t from = next + stop.size();
        // "with columns for price, weight and battery life": the "for" belongs to the columns.
        if (stop == " with ") {
            for (std::string_view lead : {"columns for ", "a column for ", "columns of ", "a column each for "}) {
                if (lower.compare(from, lead.size(), lead) == 0) {
                    from += lead.size();
                    break;
                }
            }
        }
        std::size_t end = headEnd;
        if (stop == " (") end = std::min(end, findLower(lower, ")", from));
        for (std::string_view further : {" for ", " in a table", " in one table", " as a table", ", as a table", " so ", " to help",
                                         " (", " with "}) {
            if (stop != " (") end = std::min(end, findLower(lower, further, from));
        }
        // "for a student by price and weight": the purpose ends where the attributes start.
        if (stop == " for ") end = std::min({end, findLower(lower, " by ", from), findLower(lower, " on ", from)});
        const std::string_view span = std::string_view(text).substr(from, end - from);
        // "with owners and due dates" names columns; "with a total of 15,000" says something else.
        if (stop == " with ") {
            const std::vector<Word> first = wordsOf(span, 1);
            if (first.empty() || isOneOf(first[0].lower, {"a", "an", "the", "my", "our", "no", "each", "every", "all"}) || hasDigit(span)) {
                cursor = std::max(end, from);
                continue;
            }
        }
        if (stop == " for " && comparison.items.empty() && named.size() == 1) {
            // "the chores for Mia, Leo and Sam": the people are the rows.
            const auto people = listPieces(span);
            if (people.size() >= 2 && std::all_of(people.begin(), people.end(), [](const std::string& p) {
                                            return startsUpper(p) || isOneOf(lowerAscii(p), {"me", "us", "myself"});
                                        }))
                comparison.items = namedItemsOf(people, false);
        } else if (stop == " for " && isPurpose(span)) {
            // "for my commute by cost and time": the attributes may follow; "for reading on holiday" is all purpose.
            const std::vector<Word> first = wordsOf(span, 1);
            cursor = !first.empty() && first[0].lower.ends_with("ing") ? std::min(headEnd, findLower(lower, " by ", from)) : from;
            continue;
        } else if (!comparison.items.empty() || named.size() == 1) {
            if (const auto attributes = attributesOf(span); attributes.size() >= 1 && (stop != " (" || attributes.size() >= 2))
                comparison.attributes = attributes;
        }
        cursor = std::max(end, from);
    }
    std::vector<std::string> sharedOut;
    std::vector<NamedItem> sentenceItems =
        colon == std::string::npos || comparison.items.size() >= 2 ? std::vector<NamedItem>{} : sentenceItemsOf(std::string_view(text).substr(colon + 2));
    if (!sentenceItems.empty()) {
        comparison.items = std::move(sentenceItems);
    } else if (colon != std::string::npos) {
        std::string_view after = std::string_view(text).substr(colon + 2);
        // The list ends with its sentence. A later "Tasks: kitchen, bathroom." names what the rows share out;
        // any other later sentence is a remark on the table ("Income is 2400.").
        const std::size_t listEnd = listSentenceEnd(after);
        for (const std::string& sentence : sentencesOf(after.substr(listEnd))) {
            if (std::vector<std::string> shared = sharedOutIn(sentence); !shared.empty() && sharedOut.empty())
                sharedOut = std::move(shared);
            else
                comparison.remarks.push_back(sentence);
        }
        after = after.substr(0, listEnd);
        // "Volt (£15, 30 GB) and Lumo (£12, 20 GB), by price, data and contract length": what they are compared by, last.
        const std::size_t lastClose = after.rfind(')');
        for (std::string_view by : {", by ", " by ", ", on ", ", in terms of ", " in terms of "}) {
            const std::size_t at = lowerAscii(after).find(by, lastClose == std::string_view::npos ? 0 : lastClose);
            if (at == std::string_view::npos) continue;
            if (const auto attributes = attributesOf(after.substr(at + by.size())); !attributes.empty() && comparison.attributes.empty()) {
                comparison.attributes = attributes;
                after = after.substr(0, at);
            }
            break;
        }
        const std::vector<NamedItem> valued = namedItemsOf(listPieces(after), true);
        const bool allValued = valued.size() >= 2 && std::all_of(valued.begin(), valued.end(), [&](const NamedItem& item) {
            return !item.values.empty() && item.values.size() == valued.front().values.size();
        });
        if (comparison.items.size() >= 2 && allValued && comparison.attributes.empty() &&
            std::all_of(comparison.items.begin(), comparison.items.end(), [](const NamedItem& item) { return !hasDigit(item.name); }) &&
            (comparison.items.size() == valued.front().values.size() + 1 || comparison.items.size() == valued.front().values.size())) {
            // "the project tasks, owners and deadlines: website copy (Hana, 9 Jan), ...": the head names the
            // columns, the first of them what the rows are when there is one more name than values.
            for (std::size_t k = comparison.items.size() - valued.front().values.size(); k < comparison.items.size(); ++k)
                comparison.attributes.push_back(capitalised(comparison.items[k].name));
            comparison.items = valued;
        } else if (comparison.items.size() >= 2) {
            if (comparison.attributes.empty()) comparison.attributes = attributesOf(after);
        } else if (const std::size_t comma = after.find(", "), vs = lowerAscii(after).find(" vs");
                   vs != std::string::npos && vs < comma && comma != std::string::npos) {
            // "Toyota Corolla vs Honda Civic vs Mazda 3, price, fuel economy": the items, then what they are compared by.
            comparison.items = namedItemsOf(listPieces(after.substr(0, comma)), false);
            if (comparison.attributes.empty()) comparison.attributes = attributesOf(after.substr(comma + 2));
        } else {
            comparison.items = namedItemsOf(listPieces(after), true);
        }
    }
    if (comparison.attributes.empty()) comparison.attributes = sharedOut;
    if (!namedColumns.empty()) comparison.attributes = namedColumns;
    // "laptops for a student by price, weight and battery life": rows to fill, the columns named; "compare three
    // laptops for a student": as many rows as it counts, compared by what holds for any choice.
    const bool counted = namesACount(comparison.title) && lower.find("compar") < headEnd;
    const bool toFill = comparison.items.empty() && (comparison.attributes.size() >= 2 || counted) && !comparison.title.empty() &&
                        comparison.title.size() < 60;
    if (comparison.items.size() < 2 && !toFill) return std::nullopt;
    if (!toFill && namesACount(comparison.title)) comparison.title.clear();
    return comparison;
}

}  // namespace penloom::platform::draftbench::local
