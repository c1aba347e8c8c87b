// Comparison tables and budgets in Markdown.
#include "platform/draftbench/local/TableDrafts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/draftbench/local/DayRota.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/FieldRecords.h"
#include "platform/draftbench/local/ListedRows.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TradeOffs.h"

namespace penloom::platform::draftbench::local {
namespace {

enum class ValueKind { money, weight, hours, dates, day, capacity, rooms, speed, size, data, duration, distance, year, rate, ratio, number, experience, text };

bool has(const std::string& lower, std::initializer_list<std::string_view> marks) {
    return std::any_of(marks.begin(), marks.end(), [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

// A bare amount: "950", "1,260", "19.99".
std::optional<double> amountOf(std::string text) {
    std::erase(text, ',');
    for (std::string_view sign : {"$", "£", "€", "#"}) {
        if (text.starts_with(sign)) text.erase(0, sign.size());
        if (text.ends_with(sign)) text.erase(text.size() - sign.size());
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

ValueKind kindOf(const std::string& value) {
    std::string lower = lowerAscii(value);
    // "8–6" is a range as "8-6" is.
    for (std::size_t dash = lower.find("–"); dash != std::string::npos; dash = lower.find("–")) lower.replace(dash, std::string_view("–").size(), "-");
    const std::vector<Word> words = wordsOf(lower, 8);
    const auto word = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) { return isOneOf(w.lower, set); });
    };
    // "Monday", "Thursday and Friday".
    if (!words.empty() && std::all_of(words.begin(), words.end(), [](const Word& w) { return isWeekday(w.lower) || w.lower == "and"; }))
        return ValueKind::day;
    if (words.size() == 1 && isOneOf(words[0].lower, {"closed", "shut"})) return ValueKind::hours;
    // "Mon–Fri", "every day": the days something is open or on.
    if (isDayRange(lower) || isOneOf(lower, {"every day", "daily", "weekdays", "weekends", "every weekday"})) return ValueKind::day;
    // "rolling monthly", "no contract": how long a contract binds, with no figure.
    if (has(lower, {"rolling", "no contract", "pay as you go"}) || lower == "monthly") return ValueKind::duration;
    if (!hasDigit(lower)) return ValueKind::text;
    // "1:4 ratio", "1:5": staff to children; a time has two figures after its colon.
    if (lower.find(':') != std::string::npos && word({"ratio"})) return ValueKind::ratio;
    if (words.size() == 1 && lower.find(':') != std::string::npos && lower.size() - lower.find(':') == 2 &&
        std::isdigit(static_cast<unsigned char>(lower.back())))
        return ValueKind::ratio;
    // "24 months", "1 month rolling": a length of time, though "35 a month" is an amount.
    const bool timeUnit = words.size() >= 2 && isNumber(words[0].text) &&
                          isOneOf(words[1].lower, {"days", "day", "weeks", "week", "months", "month", "years", "year", "hours", "minutes", "min", "mins"});
    if (timeUnit && (words.size() == 2 || (words.size() == 3 && words[2].lower == "rolling")) && !has(lower, {"€", "$", "£"}))
        return ValueKind::duration;
    // "4.5%": an interest or growth rate.
    if (words.size() == 1 && lower.ends_with("%") && amountOf(lower.substr(0, lower.size() - 1))) return ValueKind::rate;
    // "2018", "2019": the year a car or model is from.
    if (words.size() == 1 && lower.size() == 4 && isNumber(lower) && (lower.starts_with("19") || lower.starts_with("20"))) return ValueKind::year;
    if (words.size() == 2 && amountOf(std::string(words[0].text)) && isOneOf(words[1].lower, {"miles", "km", "kilometres", "kilometers"}))
        return ValueKind::distance;
    if (has(lower, {"€", "$", "£"}) || word({"euros", "euro", "dollars", "pounds", "eur", "usd", "gbp", "month", "night"}) ||
        (words.size() == 1 && words[0].lower.ends_with("k") && words[0].lower.size() > 1))
        return ValueKind::money;
    // A unit written onto its number: "1.3kg", "250g", "10GB", "100Mbps".
    const auto attached = [&](std::initializer_list<std::string_view> units) {
        return words.size() == 1 && std::isdigit(static_cast<unsigned char>(words[0].lower.front())) &&
               std::any_of(units.begin(), units.end(), [&](std::string_view unit) {
                   const std::string& only = words[0].lower;
                   return only.size() > unit.size() && only.ends_with(unit) &&
                          std::isdigit(static_cast<unsigned char>(only[only.size() - unit.size() - 1]));
               });
    };
    if (word({"kg", "g", "lb", "lbs"}) || attached({"kg", "g", "lb", "lbs"})) return ValueKind::weight;
    if (word({"gb", "tb", "mb"}) || attached({"gb", "tb", "mb"})) return ValueKind::data;
    if (attached({"mbps", "mbit", "gbit"})) return ValueKind::speed;
    if (word({"yrs", "yr"}) || (word({"years", "year"}) && word({"experience"}))) return ValueKind::experience;
    if (word({"mbit", "gbit", "mbps"})) return ValueKind::speed;
    if (word({"guests", "people", "seats", "children"})) return ValueKind::capacity;
    if (word({"rooms", "room", "bedrooms"})) return ValueKind::rooms;
    if (word({"inch", "inches", "m2", "sqm"})) return ValueKind::size;
    if (word({"days", "weeks", "week", "months", "years", "year", "hours", "minutes", "min", "mins"}) && words.size() == 2 &&
        isNumber(words[0].text))
        return ValueKind::duration;
    if (word({"january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
              "november", "december", "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"}))
        return ValueKind::dates;
    // "7-18", "7:30-18:30", "open 24h"; not "4-day week".
    bool range = false;
    for (std::size_t k = 1; k + 1 < lower.size(); ++k) {
        if ((lower[k] == '-' || lower[k] == ':') && std::isdigit(static_cast<unsigned char>(lower[k - 1])) &&
            std::isdigit(static_cast<unsigned char>(lower[k + 1])))
            range = true;
    }
    // "6am-11pm".
    for (const Word& w : words) {
        if (hasDigit(w.lower) && (w.lower.ends_with("am") || w.lower.ends_with("pm"))) range = true;
        if (isOneOf(w.lower, {"am", "pm", "a.m.", "p.m."})) range = true;
    }
    if (range || word({"24h", "open"}) || (lower.ends_with("h") && words.size() == 1)) return ValueKind::hours;
    if (amountOf(lower)) return ValueKind::number;
    return ValueKind::text;
}

// The column a kind of value goes in; a named attribute of that kind when the prompt names one.
std::string columnOf(ValueKind kind, const std::string& lowerPrompt) {
    const std::vector<Word> promptWords = wordsOf(lowerPrompt, 80);
    switch (kind) {
        case ValueKind::money:
            if (has(lowerPrompt, {"job", "offer", "salary"})) return "Salary";
            if (has(lowerPrompt, {"quote"})) return "Quote";
            return "Price";
        case ValueKind::weight: return "Weight";
        // "12h" of a laptop or headphones is its battery's life, not opening hours.
        case ValueKind::hours:
            if (has(lowerPrompt, {"battery", "laptop", "phone", "headphone", "earbuds", "tablet"})) return "Battery life";
            // "registration 9:00" in a schedule is a time; a gym's "6am-11pm" its opening hours.
            return std::any_of(promptWords.begin(), promptWords.end(), [](const Word& word) {
                       return isOneOf(word.lower, {"opening", "gym", "gyms", "shop", "shops", "store", "stores", "library",
                                                   "libraries", "pool", "pools", "café", "cafés", "cafe", "restaurant", "restaurants",
                                                   "museum", "museums", "hours", "daycare", "daycares", "nursery", "nurseries",
                                                   "childcare", "crèche", "creche", "childminder", "childminders"});
                   })
                       ? "Opening hours"
                       : "Time";
        // "500Mb" of a broadband deal is its speed.
        case ValueKind::data:
            if (has(lowerPrompt, {"broadband", "fibre", "wifi", "internet"})) return "Speed";
            return has(lowerPrompt, {"plan", "sim", "contract", "mobile", "tariff"}) ? "Data" : "Storage";
        case ValueKind::distance: return has(lowerPrompt, {"car", "mileage", "van"}) ? "Mileage" : "Distance";
        case ValueKind::year: return "Year";
        case ValueKind::rate:
            return has(lowerPrompt, {"saving", "account", "mortgage", "loan", "isa", "interest"}) ? "Interest rate" : "Change";
        case ValueKind::duration:
            return has(lowerPrompt, {"contract", "plan", "tariff", "deal"}) ? "Contract length"
                   : has(lowerPrompt, {"quote", "builder", "roof", "job", "work", "kitchen", "bathroom"}) ? "Time to finish"
                                                                                                        : "Duration";
        case ValueKind::dates: return "Dates";
        case ValueKind::ratio: return has(lowerPrompt, {"daycare", "nursery", "nurseries", "childcare", "school", "staff"}) ? "Staff ratio" : "Ratio";
        case ValueKind::day: return "Day";
        case ValueKind::capacity: return "Capacity";
        case ValueKind::rooms: return "Rooms";
        case ValueKind::speed: return "Speed";
        case ValueKind::size: return "Size";
        case ValueKind::number:
            if (has(lowerPrompt, {"job", "offer", "salary"})) return "Salary";
            return has(lowerPrompt, {"quote"}) ? "Quote" : "Price";
        case ValueKind::experience: return "Experience";
        case ValueKind::text: break;
    }
    return "Notes";
}

// The column of a value in words: "available March" and "needs visa" say
// when someone can start; "Java" is a candidate's skill.
std::string textColumnOf(const std::string& value, const std::string& lowerPrompt) {
    const std::string lower = lowerAscii(value);
    if (lower.starts_with("available") || lower.starts_with("needs ") || lower.starts_with("can start") ||
        lower.starts_with("starts ") || lower.starts_with("free from"))
        return "Available";
    if (has(lowerPrompt, {"candidate", "applicant", "hire", "hiring", "developer", "freelancer"})) return "Skills";
    // "who brings what to the potluck": what each one brings.
    const std::vector<Word> words = wordsOf(lowerPrompt, 80);
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (words[k].lower == "who" && isOneOf(words[k + 2].lower, {"what", "which"})) return capitalised(words[k + 1].lower);
    }
    if (has(lowerPrompt, {"chore", "rota", "cleaning", "duties", "tasks"})) return "Task";
    if (has(lowerPrompt, {"activities", "activity", "clubs"})) return "Activity";
    if (std::any_of(words.begin(), words.end(), [](const Word& word) {
            return isOneOf(word.lower, {"class", "lesson", "lessons", "school", "exam", "exams", "revision"});
        }))
        return "Subject";
    // "design (Lena, 5 May)" in a table with owners: the one name is who owns it.
    if (has(lowerPrompt, {"owner", "who does", "who's doing", "responsible"}) && value.find(' ') == std::string::npos && startsUpper(value))
        return "Owner";
    return "Notes";
}

// "total cost over a year", "annual cost": a column worked out from a monthly price rather than stated.
bool isYearTotal(const std::string& lower) {
    return has(lower, {"year", "annual", "12 months"}) && has(lower, {"total", "cost", "price", "annual", "yearly", "spend"});
}

// Which named attribute a value of `kind` answers: "price" takes "29€".
bool answers(const std::string& attribute, ValueKind kind) {
    const std::string lower = lowerAscii(attribute);
    switch (kind) {
        case ValueKind::money:
        case ValueKind::number:
            return !isYearTotal(lower) && has(lower, {"price", "cost", "fee", "salary", "pay", "rent", "amount", "quote", "budget"});
        case ValueKind::weight: return has(lower, {"weight"});
        case ValueKind::hours: return has(lower, {"hour", "open", "time"});
        case ValueKind::dates: return has(lower, {"date", "when", "holiday"});
        case ValueKind::day: return has(lower, {"day", "when"});
        case ValueKind::capacity: return has(lower, {"capacity", "guests", "size", "people"});
        case ValueKind::rooms: return has(lower, {"room"});
        case ValueKind::speed: return has(lower, {"speed"});
        case ValueKind::size: return has(lower, {"size", "screen"});
        case ValueKind::data: return has(lower, {"data", "storage", "allowance", "speed"});
        case ValueKind::duration: return has(lower, {"length", "duration", "time", "long", "contract"});
        case ValueKind::experience: return has(lower, {"experience", "years"});
        case ValueKind::distance: return has(lower, {"mileage", "miles", "distance"});
        case ValueKind::year: return has(lower, {"age", "year", "registered"});
        case ValueKind::rate: return has(lower, {"rate", "interest", "change", "growth", "%"});
        case ValueKind::ratio: return has(lower, {"ratio"});
        case ValueKind::text: break;
    }
    return false;
}

// "12h battery", "260 miles range", "10-year guarantee", "5 min walk": the
// word after the figure names its column, and the figure alone is the cell.
struct Labelled {
    std::string value;
    std::string column;
};

std::optional<Labelled> labelled(const std::string& value) {
    // "opens at 6", "leaves 7:15": the verb names the column.
    const std::vector<Word> said = wordsOf(value, 3);
    if (said.size() >= 2 && isOneOf(said[0].lower, {"opens", "closes", "starts", "ends", "leaves", "arrives"})) {
        const std::size_t from = said[1].lower == "at" && said.size() == 3 ? 2 : 1;
        std::string rest = trimmed(value.substr(static_cast<std::size_t>(said[from].text.data() - value.data())));
        // "closes 9pm" beside "open 24h": when a place is open, said as the person said it.
        if (isOneOf(said[0].lower, {"opens", "closes"}) && rest.find('-') == std::string::npos && rest.find("–") == std::string::npos)
            return Labelled{capitalised(said[0].lower) + " " + rest, "Opening hours"};
        // "opens 6am-10pm" gives the hours it is open, as "open 24 hours" does.
        if (said[0].lower == "opens" && (rest.find('-') != std::string::npos || rest.find("–") != std::string::npos)) return Labelled{std::move(rest), "Opening hours"};
        return Labelled{std::move(rest), capitalised(said[0].lower)};
    }
    // "min £500": the least to put in.
    if (said.size() >= 2 && isOneOf(said[0].lower, {"min", "minimum"}) && hasDigit(value))
        return Labelled{trimmed(value.substr(static_cast<std::size_t>(said[0].text.data() - value.data()) + said[0].text.size())), "Minimum"};
    // "week 1", "day 3": when, in a rota.
    if (said.size() == 2 && isOneOf(said[0].lower, {"week", "day"}) && isNumber(said[1].text)) return Labelled{capitalised(value), "When"};
    static constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"battery", "Battery life"}, {"range", "Range"},       {"guarantee", "Guarantee"}, {"warranty", "Warranty"},
        {"walk", "Travel time"},     {"drive", "Travel time"}, {"flight", "Travel time"}, {"nights", "Nights"},    {"data", "Data"},           {"rating", "Rating"},
        {"stars", "Stars"},          {"star", "Stars"},        {"storage", "Storage"},     {"screen", "Screen"},
        {"ram", "Memory"},           {"memory", "Memory"},     {"contract", "Contract length"}, {"delivery", "Delivery"},
        {"commute", "Commute"},      {"camera", "Camera"},     {"deposit", "Deposit"},     {"cashback", "Cashback"},
        {"holiday", "Holiday"},      {"leave", "Holiday"},     {"minimum", "Minimum"}};
    const std::size_t space = value.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::string figure = lowerAscii(value.substr(0, space));
    if (!hasDigit(figure) && !isOneOf(figure, {"unlimited", "no", "free", "included"})) return std::nullopt;
    const std::string last = lowerAscii(value.substr(space + 1));
    for (const auto& [word, column] : kLabels) {
        if (last != word) continue;
        // "5 min walk", "4h flight" say how as well as how long.
        if (isOneOf(word, {"walk", "drive", "flight"})) return Labelled{value, std::string(column)};
        std::string figure = trimmed(value.substr(0, space));
        if (lowerAscii(figure) == "no") figure = "None";
        // "24-month contract": twenty-four months.
        for (std::string_view unit : {"-year", "-month", "-week", "-day"}) {
            if (figure.ends_with(unit))
                figure.replace(figure.size() - unit.size(), unit.size(), " " + std::string(unit.substr(1)) + (figure.starts_with("1-") ? "" : "s"));
        }
        // "18 month contract": eighteen months.
        const std::vector<Word> said = wordsOf(figure, 3);
        if (said.size() == 2 && isNumber(said[0].text) && said[0].lower != "1" && isOneOf(said[1].lower, {"month", "year", "week", "day"})) figure += "s";
        return Labelled{figure, std::string(column)};
    }
    return std::nullopt;
}

// The kind of a labelled value: "8 min drive" is a length of time.
ValueKind kindOf(const Labelled& label) {
    const ValueKind kind = kindOf(label.value);
    const std::size_t space = label.value.rfind(' ');
    return kind == ValueKind::text && space != std::string::npos ? kindOf(label.value.substr(0, space)) : kind;
}

// A thing some items have and others lack: "no pool" beside "pool and sauna".
struct Feature {
    std::string name;
    std::vector<std::optional<bool>> has;  // per row; unset where the row does not say
};

// The features the rows say they have or lack, taken out of their values: a word said with "no" in one row,
// or said alone in two rows; "(council)" in one row only stays a note.
std::vector<Feature> featuresOf(std::vector<NamedItem>& items) {
    const auto bare = [](const std::string& lower) { return !lower.empty() && !hasDigit(lower) && wordsOf(lower, 3).size() <= 2; };
    std::vector<std::string> names;
    std::vector<std::string> seen;  // each row's bare values, once a row
    for (const NamedItem& item : items) {
        std::vector<std::string> mine;
        for (const std::string& value : item.values) {
            const std::string lower = lowerAscii(trimmed(value));
            if (lower.starts_with("no ") && bare(lower.substr(3)) && std::find(names.begin(), names.end(), lower.substr(3)) == names.end())
                names.push_back(lower.substr(3));
            if (bare(lower) && !lower.starts_with("no ") && std::find(mine.begin(), mine.end(), lower) == mine.end()) mine.push_back(lower);
        }
        for (const std::string& value : mine) {
            if (std::count(seen.begin(), seen.end(), value) == 1 && std::find(names.begin(), names.end(), value) == names.end())
                names.push_back(value);
            seen.push_back(value);
        }
    }
    std::vector<Feature> features;
    for (const std::string& name : names) {
        Feature feature{name, std::vector<std::optional<bool>>(items.size())};
        for (std::size_t row = 0; row < items.size(); ++row) {
            std::erase_if(items[row].values, [&](const std::string& value) {
                const std::string lower = lowerAscii(trimmed(value));
                if (lower != name && lower != "no " + name) return false;
                feature.has[row] = lower == name;
                return true;
            });
        }
        features.push_back(std::move(feature));
    }
    return features;
}

bool isFuel(const std::string& word) { return isOneOf(lowerAscii(word), {"hybrid", "electric", "diesel", "petrol", "plug-in hybrid"}); }

std::string cell(std::string text) {
    std::replace(text.begin(), text.end(), '|', '/');
    return text;
}

// How the person writes amounts ("£4,500", "19.99€", "950"): a sum is written the same way, so a
// total of pounds stays in pounds and keeps the thousands commas its lines have.
struct MoneyStyle {
    std::string prefix;
    std::string suffix;
    bool grouped = false;
    int decimals = 0;
};

MoneyStyle moneyStyleOf(const std::vector<std::string>& amounts) {
    MoneyStyle style;
    bool firstSign = true;
    for (const std::string& amount : amounts) {
        std::string prefix, suffix;
        for (std::string_view sign : {"$", "£", "€"}) {
            if (amount.starts_with(sign)) prefix = sign;
            if (amount.ends_with(sign)) suffix = sign;
        }
        // Lines that disagree on the currency give no sign to the total.
        if (firstSign && (!prefix.empty() || !suffix.empty())) {
            style.prefix = prefix;
            style.suffix = suffix;
            firstSign = false;
        } else if ((!prefix.empty() || !suffix.empty()) && (prefix != style.prefix || suffix != style.suffix)) {
            style.prefix.clear();
            style.suffix.clear();
        }
        if (amount.find(',') != std::string::npos) style.grouped = true;
        if (const std::size_t dot = amount.find('.'); dot != std::string::npos)
            style.decimals = std::max(style.decimals, static_cast<int>(amount.size() - suffix.size() - dot - 1));
    }
    return style;
}

std::string formatted(double value, const MoneyStyle& style = {}) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", style.decimals, std::abs(value));
    if (length <= 0 || length >= static_cast<int>(sizeof buffer)) return {};
    std::string digits(buffer, static_cast<std::size_t>(length));
    if (style.grouped) {
        const std::size_t point = std::min(digits.find('.'), digits.size());
        for (std::size_t at = point; at > 3; at -= 3) digits.insert(at - 3, ",");
    }
    // Rounding can leave "-0" for a sum that is nothing.
    const bool negative = value < 0 && digits.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : "") + style.prefix + digits + style.suffix;
}

// "Income is 2400.", "I take home £2,100 a month": the income a remark states, as written, if any.
std::optional<std::string> incomeIn(const std::vector<std::string>& remarks) {
    for (const std::string& remark : remarks) {
        const std::string lower = lowerAscii(remark);
        const std::vector<Word> words = wordsOf(lower, 30);
        const bool income = std::any_of(words.begin(), words.end(), [](const Word& word) {
            return isOneOf(word.lower, {"income", "earn", "earns", "salary", "take-home", "wage", "wages", "pay"}) ||
                   word.lower == "take";
        });
        if (!income) continue;
        for (const Word& word : words) {
            if (const std::optional<double> amount = amountOf(std::string(word.text)); amount && *amount > 0)
                return std::string(word.text);
        }
    }
    return std::nullopt;
}

// "rent 950, groceries 320": amounts that add up to a total, and what is left of an income the prompt states.
std::string budgetTable(const std::vector<NamedItem>& items, const std::optional<std::string>& income, const std::string& restFor) {
    std::vector<std::string> lines{"| Item | Amount |", "| --- | ---: |"};
    std::vector<std::string> amounts;
    double total = 0;
    for (const NamedItem& item : items) {
        lines.push_back("| " + cell(item.name) + " | " + cell(item.values.front()) + " |");
        total += *amountOf(item.values.front());
        amounts.push_back(item.values.front());
    }
    MoneyStyle style = moneyStyleOf(amounts);
    // "£2,400" for the income and "£950" for the rent: the person groups thousands where a figure has them.
    if (income && income->find(',') != std::string::npos) style.grouped = true;
    lines.push_back("| **Total** | **" + formatted(total, style) + "** |");
    if (income) {
        const double earned = *amountOf(*income);
        lines.push_back("| Income | " + formatted(earned, style) + " |");
        lines.push_back("| **Left over" + (restFor.empty() ? std::string() : " " + cell(restFor)) + "** | **" +
                        formatted(earned - total, style) + "** |");
    }
    return joined(lines, "\n");
}

struct Column {
    std::string name;
    std::vector<std::string> values;  // one for each row
};

// "..., Max 1 Gbit 44.99, with contract length 12, 12 and 24 months": a
// column given for every row after the rows, which the prompt's reading took
// for further rows. They are taken out of `items`.
std::optional<Column> trailingColumn(std::vector<NamedItem>& items) {
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (!lowerAscii(items[k].name).starts_with("with ") || items[k].values.size() != 1) continue;
        if (items.size() - k != k || !std::all_of(items.begin() + static_cast<long>(k) + 1, items.end(),
                                                  [](const NamedItem& item) { return item.values.empty(); }))
            return std::nullopt;
        Column column{capitalised(trimmed(items[k].name.substr(5))), {items[k].values.front()}};
        for (std::size_t j = k + 1; j < items.size(); ++j) column.values.push_back(items[j].name);
        // "12, 12 and 24 months": the last value's unit is every value's.
        const std::vector<Word> last = wordsOf(column.values.back(), 3);
        if (last.size() == 2 && isNumber(last[0].text)) {
            for (std::string& value : column.values) {
                if (isNumber(value)) value += " " + std::string(last[1].text);
            }
        }
        items.resize(k);
        return column;
    }
    return std::nullopt;
}

// "..., with contract length 12 months for all": one value every row shares,
// which the prompt's reading took for a further row. It is taken out of `items`.
std::optional<Column> sharedColumn(std::vector<NamedItem>& items, const std::string& lowerPrompt) {
    for (std::size_t k = 2; k < items.size(); ++k) {
        const std::string lower = lowerAscii(items[k].name);
        // "..., all 24 months": what every row has, written last.
        if (k + 1 == items.size() && isOneOf(lower, {"all", "each", "both", "all of them"}) && items[k].values.size() == 1) {
            const std::string value = items[k].values.front();
            const ValueKind kind = kindOf(value);
            items.pop_back();
            return Column{kind == ValueKind::text ? std::string("Notes") : columnOf(kind, lowerPrompt), std::vector<std::string>(k, value)};
        }
        std::vector<std::string> values = items[k].values;
        std::erase_if(values, [](const std::string& value) { return isOneOf(lowerAscii(value), {"for all", "for each", "for both", "for every one"}); });
        if (!lower.starts_with("with ") || values.size() != 1) continue;
        Column column{capitalised(trimmed(items[k].name.substr(5))), std::vector<std::string>(k, values.front())};
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
        return column;
    }
    return std::nullopt;
}

// "renting vs buying a car": the object the last option names is every option's.
// "train vs coach vs car from London to Bristol": the journey is the table's title, not part of the last option.
void shareObject(std::vector<NamedItem>& items, std::string& title) {
    if (items.size() < 2) return;
    std::string& last = items.back().name;
    if (const std::size_t from = lowerAscii(last).find(" from "); from != std::string::npos && title.empty()) {
        const std::string journey = trimmed(last.substr(from + 1));
        last.erase(from);
        std::vector<std::string> names;
        for (const NamedItem& item : items) names.push_back(lowerAscii(item.name));
        title = capitalised(joined(names, " vs ") + " " + journey);
    }
    // "Brompton C Line, Tern Vektron and Dahon Mariner D8 folding bikes": the kind after the last name is every row's.
    const auto named = [](const NamedItem& item) { return startsUpper(item.name); };
    if (std::all_of(items.begin(), items.end(), named)) {
        const std::vector<Word> words = wordsOf(last, 12);
        std::size_t kind = words.size();
        while (kind > 1 && !startsUpper(words[kind - 1].text) && !hasDigit(words[kind - 1].text)) --kind;
        const bool othersBare = std::all_of(items.begin(), items.end() - 1, [](const NamedItem& item) {
            const std::vector<Word> words = wordsOf(item.name, 12);
            return !words.empty() && (startsUpper(words.back().text) || hasDigit(words.back().text));
        });
        if (kind < words.size() && othersBare && isPlural(words.back().lower)) {
            last = trimmed(last.substr(0, static_cast<std::size_t>(words[kind].text.data() - last.data())));
            return;
        }
    }
    const std::size_t space = last.find(' ');
    if (space == std::string::npos || !lowerAscii(last.substr(0, space)).ends_with("ing")) return;
    const bool bare = std::all_of(items.begin(), items.end() - 1, [](const NamedItem& item) {
        return item.values.empty() && item.name.find(' ') == std::string::npos && lowerAscii(item.name).ends_with("ing");
    });
    if (!bare) return;
    for (auto item = items.begin(); item + 1 != items.end(); ++item) item->name += last.substr(space);
}

// "the chore rota for Ana, Tobi and me: kitchen, bathroom, hallway, bins,
// rotating each week": a week a row, a person a column, and each chore moving
// on to the next person every week, so that everyone does each in turn.
// `weeks` is as many as the prompt asks for, or one for each person.
std::string rotaTable(const std::vector<NamedItem>& people, const std::vector<std::string>& chores, std::size_t weeks) {
    std::string header = "| |";
    std::string rule = "| --- |";
    for (const NamedItem& person : people) {
        header += " " + cell(person.name) + " |";
        rule += " --- |";
    }
    std::vector<std::string> lines{header, rule};
    for (std::size_t week = 0; week < weeks; ++week) {
        std::string line = "| Week " + std::to_string(week + 1) + " |";
        for (std::size_t person = 0; person < people.size(); ++person) {
            std::vector<std::string> duties;
            for (std::size_t chore = 0; chore < chores.size(); ++chore) {
                if ((chore + week) % people.size() == person) duties.push_back(duties.empty() ? chores[chore] : lowerAscii(chores[chore]));
            }
            line += " " + cell(duties.empty() ? std::string("-") : joined(duties, " and ")) + " |";
        }
        lines.push_back(line);
    }
    return joined(lines, "\n");
}

// Monday is 0; none for a word that is no day.
std::optional<std::size_t> weekdayIndex(std::string_view lower) {
    static constexpr std::string_view kDays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    for (std::size_t k = 0; k < 7; ++k) {
        if (lower == kDays[k] || (lower.ends_with("s") && lower.substr(0, lower.size() - 1) == kDays[k]) ||
            (lower.size() >= 3 && lower.size() <= 4 && kDays[k].starts_with(lower)))
            return k;
    }
    return std::nullopt;
}

// "Maths on Monday and Thursday, Biology Tuesday, ..., 2 hours each evening 6-8pm": a timetable is read by
// the day, so each day a row with what is on it, and the time every evening or its own beside; empty unless
// two items at least are set on days.
std::string subjectDaysTable(const std::string& lowerPrompt, const Comparison& comparison) {
    static constexpr std::string_view kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    std::vector<std::vector<std::string>> onDay(7);
    std::vector<std::vector<std::string>> timeOnDay(7);
    std::string everyTime;
    std::vector<std::string> notes;
    std::size_t set = 0;
    for (const NamedItem& item : comparison.items) {
        std::vector<std::size_t> days;
        std::string time;
        bool other = false;
        for (const std::string& value : item.values) {
            const ValueKind kind = kindOf(value);
            if (kind == ValueKind::day) {
                for (const Word& word : wordsOf(lowerAscii(value), 8)) {
                    if (const std::optional<std::size_t> day = weekdayIndex(word.lower)) days.push_back(*day);
                    else if (word.lower != "and") other = true;
                }
            } else if (kind == ValueKind::hours && time.empty()) {
                time = value;
            } else {
                other = true;
            }
        }
        if (other || isOneOf(lowerAscii(item.name), {"weekends", "weekend"})) return {};
        if (days.empty()) {
            // "2 hours each evening 6-8pm": the time every day's session has.
            if (time.empty() || !everyTime.empty() || !hasDigit(item.name)) return {};
            everyTime = time;
            continue;
        }
        if (hasDigit(item.name)) return {};
        ++set;
        for (const std::size_t day : days) {
            onDay[day].push_back(item.name);
            if (!time.empty()) timeOnDay[day].push_back(time);
        }
    }
    if (set < 2 || !comparison.attributes.empty()) return {};
    const bool anyTime = !everyTime.empty() || std::any_of(timeOnDay.begin(), timeOnDay.end(), [](const auto& times) { return !times.empty(); });
    const bool study = has(lowerPrompt, {"revision", "revise", "study", "exam", "school", "lesson", "homework"});
    std::vector<std::string> lines;
    if (!comparison.title.empty()) lines.push_back("**" + cell(comparison.title) + "**\n");
    lines.push_back(std::string("| Day | ") + (study ? "Subject" : "Activity") + (anyTime ? " | Time |" : " |"));
    lines.push_back(anyTime ? "| --- | --- | --- |" : "| --- | --- |");
    for (std::size_t day = 0; day < 7; ++day) {
        if (onDay[day].empty()) continue;
        std::vector<std::string> names;
        for (const std::string& name : onDay[day]) names.push_back(names.empty() ? capitalised(name) : name);
        std::string line = "| " + std::string(kDayNames[day]) + " | " + cell(andList(names)) + " |";
        if (anyTime) line += " " + cell(timeOnDay[day].empty() ? (everyTime.empty() ? std::string("-") : everyTime) : joined(timeOnDay[day], ", ")) + " |";
        lines.push_back(line);
    }
    std::string table = joined(lines, "\n");
    if (!comparison.remarks.empty()) table += "\n\n" + joined(comparison.remarks, " ");
    return table;
}

// "a meal plan for the week: Monday chili, Tuesday fish tacos": a day a row,
// and what the plan's noun names for it beside; empty unless every item is a
// day with something planned.
std::string dayPlanTable(const std::string& prompt, const Comparison& comparison) {
    const std::vector<NamedItem>& items = comparison.items;
    // "Monday maths 9am": a time beside what is planned goes in a column of its own.
    if (!comparison.attributes.empty() || !std::all_of(items.begin(), items.end(), [](const NamedItem& item) {
            return isWeekday(lowerAscii(item.name)) && !item.values.empty() &&
                   std::none_of(item.values.begin(), item.values.end(), [](const std::string& value) { return kindOf(value) == ValueKind::hours; });
        }))
        return {};
    // The noun before "plan", "schedule" or "timetable" heads the column: "Meal", "Workout".
    std::string column = "Plan";
    std::string title;
    const std::vector<Word> words = wordsOf(std::string_view(prompt).substr(0, prompt.find(": ")), 40);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"plan", "schedule", "timetable", "planner", "rota", "chart"})) continue;
        const std::size_t from = static_cast<std::size_t>(words[k - 1].text.data() - prompt.data());
        if (!isOneOf(words[k - 1].lower, {"a", "an", "the", "my", "our", "weekly", "daily", "this"})) {
            column = capitalised(words[k - 1].lower);
            title = capitalised(trimmed(prompt.substr(from, prompt.find(": ") - from)));
        }
        break;
    }
    std::vector<std::string> lines;
    if (!title.empty()) lines.push_back("**" + cell(title) + "**\n");
    lines.push_back("| Day | " + cell(column) + " |");
    lines.emplace_back("| --- | --- |");
    for (const NamedItem& item : items) lines.push_back("| " + cell(item.name) + " | " + cell(capitalised(joined(item.values, " "))) + " |");
    return joined(lines, "\n");
}

// "activities", "meals": the singular that heads a column or numbers a row.
std::string singularOf(const std::string& word) {
    const std::string lower = lowerAscii(word);
    if (lower.ends_with("ies") && lower.size() > 4) return word.substr(0, word.size() - 3) + "y";
    for (std::string_view ending : {"ches", "shes", "xes", "sses"}) {
        if (lower.ends_with(ending)) return word.substr(0, word.size() - 2);
    }
    if (lower.ends_with("s") && !lower.ends_with("ss") && lower.size() > 3) return word.substr(0, word.size() - 1);
    return word;
}

// The days a table's rows are: "mon-fri", "Monday to Wednesday", "for the week"; none when the prompt names no span of days.
std::vector<std::string> daySpan(const std::string& lowerPrompt) {
    static constexpr std::string_view kDays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    const auto dayIndex = [](std::string_view word) -> std::optional<std::size_t> {
        for (std::size_t k = 0; k < 7; ++k) {
            if (word == kDays[k] || (word.size() >= 3 && kDays[k].starts_with(word) && word.size() <= 4)) return k;
        }
        return std::nullopt;
    };
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    const std::vector<Word> words = wordsOf(lowerPrompt, 60);
    for (std::size_t k = 0; k < words.size() && !last; ++k) {
        // "mon-fri" is one word; "Monday to Friday" three.
        if (const std::size_t dash = words[k].lower.find('-'); dash != std::string::npos) {
            const auto from = dayIndex(words[k].lower.substr(0, dash));
            const auto to = dayIndex(words[k].lower.substr(dash + 1));
            if (from && to) first = from, last = to;
        } else if (k + 2 < words.size() && isOneOf(words[k + 1].lower, {"to", "through", "till", "until"})) {
            const auto from = dayIndex(words[k].lower);
            const auto to = dayIndex(words[k + 2].lower);
            // "Mon to Sat" as "Monday to Saturday"; both ends must be days, so "sat to" alone is no span.
            if (from && to) first = from, last = to;
        }
    }
    if (!last && (has(lowerPrompt, {"weekdays", "school week", "working week", "work week"}))) first = 0, last = 4;
    if (!last && has(lowerPrompt, {"for the week", "weekly", "each day", "every day", "7 days", "seven days", "7-day", "one-week", "one week"}))
        first = 0, last = 6;
    std::vector<std::string> days;
    for (std::size_t k = first.value_or(1); last && k <= *last && first; ++k) days.push_back(capitalised(std::string(kDays[k])));
    return days;
}

// "a table of the kids' activities mon-fri with times and who picks up": a
// day a row, and a column for what the table is of and each thing named
// after "with", to fill; empty when the prompt names no span of days.
std::string dayRowsTable(const Writer& w, const std::vector<std::string>& people) {
    const std::string& prompt = w.plan().prompt;
    const std::string lower = lowerAscii(prompt);
    const std::vector<std::string> days = daySpan(lower);
    if (days.empty()) return {};
    std::vector<std::string> columns;
    // "monday to friday, breakfast lunch dinner", "Mon to Sat, morning and afternoon": the parts of a day it names, in its order.
    for (const Word& word : wordsOf(lower, 80)) {
        if (isOneOf(word.lower, {"breakfast", "lunch", "dinner", "supper", "snack", "snacks", "morning", "afternoon", "evening"}))
            if (std::find(columns.begin(), columns.end(), capitalised(word.lower)) == columns.end()) columns.push_back(capitalised(word.lower));
    }
    if (columns.size() < 2) columns.clear();
    const bool dayParts = !columns.empty();
    // "table of the kids activities": the last word before the days heads the first column.
    for (std::string_view marker : {"table of ", "schedule of ", "timetable of ", "plan of "}) {
        if (!columns.empty()) break;
        std::string of = phraseAfter(prompt, marker, {" with ", " for ", " mon", " from ", " this ", " next ", " on ", ":", "."});
        const std::vector<Word> words = wordsOf(of, 8);
        if (!words.empty() && isPlural(words.back().lower) && !isWeekday(words.back().lower)) {
            columns.push_back(capitalised(singularOf(std::string(words.back().text))));
            break;
        }
    }
    // "with breakfast lunch and dinner, vegetarian, cheap": beside the parts of the day, the rest says what
    // every meal should be, beneath the table rather than as columns.
    std::vector<std::string> wanted;
    for (const std::string& named : listPieces(phraseAfter(prompt, " with ", {" for ", ".", "?", ":"}))) {
        if (hasDigit(named)) continue;
        const bool oneWord = named.find(' ') == std::string::npos;
        const bool ofDayParts = std::any_of(columns.begin(), columns.end(), [&](const std::string& part) {
            return lowerAscii(named).find(lowerAscii(part)) != std::string::npos;
        });
        if (dayParts && ofDayParts) continue;
        if (dayParts) wanted.push_back(lowerAscii(named));
        else columns.push_back(capitalised(oneWord ? singularOf(named) : named));
    }
    if (columns.empty()) return {};
    if (people.empty()) w.markOutline();
    std::string header = "| Day |";
    std::string rule = "| --- |";
    for (const std::string& column : columns) {
        header += " " + cell(column) + " |";
        rule += " --- |";
    }
    std::vector<std::string> lines{header, rule};
    // The people named take the slots in turn, so each has a fair share; the rest is theirs to swap.
    std::size_t slot = 0;
    for (const std::string& day : days) {
        std::string line = "| " + day + " |";
        for (const std::string& column : columns)
            line += " " + (people.empty() ? placeholder(cell(column)) : cell(people[slot++ % people.size()])) + " |";
        lines.push_back(line);
    }
    if (!wanted.empty()) {
        const bool meals = std::any_of(columns.begin(), columns.end(), [](const std::string& column) {
            return isOneOf(lowerAscii(column), {"breakfast", "lunch", "dinner", "supper"});
        });
        lines.push_back(std::string("\n") + (meals ? "Meals: " : "Notes: ") + andList(wanted) + ".");
    }
    return joined(lines, "\n");
}

// "4", "four": a small count in figures or words.
std::optional<std::size_t> smallCount(std::string_view lower) {
    static constexpr std::string_view kCountWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
    for (std::size_t k = 0; k < std::size(kCountWords); ++k) {
        if (lower == kCountWords[k]) return k + 1;
    }
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(lower.data(), lower.data() + lower.size(), value);
    if (error != std::errc() || end != lower.data() + lower.size() || value == 0 || value > 12) return std::nullopt;
    return value;
}

// "a 4-week plan to start running, three sessions a week", "training for the
// next 6 weeks": a week a row and, when the prompt says how many sessions a
// week, a column for each, to fill; empty when no span of weeks is named.
std::string weekRowsTable(const Writer& w, const std::vector<std::string>& named) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(lowerAscii(prompt), 80);
    std::optional<std::size_t> weeks;
    std::optional<std::size_t> sessions;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].lower;
        if (word.ends_with("-week") && !weeks) weeks = smallCount(std::string_view(word).substr(0, word.size() - 5));
        if (k + 1 < words.size() && words[k + 1].lower == "weeks" && !weeks) weeks = smallCount(word);
        // "three sessions a week", "3 runs per week", "twice a week".
        if (k + 2 < words.size() && isOneOf(words[k + 1].lower, {"a", "per", "each", "every"}) &&
            words[k + 2].lower == "week" && !sessions) {
            if (word == "twice") sessions = 2;
            // "two practice sessions a week": the count may stand a word before.
            else if (k > 0 && isPlural(word)) sessions = smallCount(words[k - 1].lower);
            if (!sessions && k > 1 && isPlural(word)) sessions = smallCount(words[k - 2].lower);
        }
    }
    const bool plan = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"plan", "schedule", "programme", "program", "training", "timetable", "planner", "tracker", "track"});
    });
    if (!weeks || *weeks < 2 || !plan) return {};
    w.markOutline();
    std::vector<std::string> columns;
    for (std::size_t k = 1; sessions && k <= *sessions; ++k) columns.push_back("Session " + std::to_string(k));
    // "4 weeks, maths, English, biology": what each week's plan covers.
    if (columns.empty() && named.size() >= 2)
        for (const std::string& name : named) columns.push_back(capitalised(name));
    if (columns.empty()) columns.push_back("Plan");
    std::string header = "| Week |";
    std::string rule = "| --- |";
    for (const std::string& column : columns) {
        header += " " + column + " |";
        rule += " --- |";
    }
    std::vector<std::string> lines{header, rule};
    for (std::size_t week = 1; week <= *weeks; ++week) {
        std::string line = "| " + std::to_string(week) + " |";
        for (const std::string& column : columns) line += " " + placeholder(column == "Plan" ? "Plan for week " + std::to_string(week) : column) + " |";
        lines.push_back(line);
    }
    return joined(lines, "\n");
}

// "laptops for a student by price, weight and battery life": numbered rows
// of the thing compared, to fill.
void rowsToFill(Comparison& comparison, const Facts& facts) {
    const std::vector<Word> words = wordsOf(comparison.title, 10);
    std::string noun = "Option";
    std::size_t count = facts.count ? static_cast<std::size_t>(*facts.count) : 3;
    static constexpr std::string_view kCounts[] = {"two", "three", "four", "five", "six"};
    for (const Word& word : words) {
        for (std::size_t k = 0; k < std::size(kCounts); ++k) {
            if (word.lower == kCounts[k]) count = k + 2;
        }
        if (isPlural(word.lower) && word.lower.size() > 3) {
            noun = capitalised(singularOf(std::string(word.text)));
            break;
        }
    }
    count = std::clamp<std::size_t>(count, 2, 8);
    for (std::size_t k = 1; k <= count; ++k) comparison.items.push_back(NamedItem{placeholder(noun + " " + std::to_string(k)), {}});
}

// "total cost over a year" beside a monthly price: twelve months of it, written as the prices are.
void fillYearTotals(const std::vector<std::string>& columns, std::vector<std::vector<std::string>>& cells) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!isYearTotal(lowerAscii(columns[k]))) continue;
        for (std::vector<std::string>& row : cells) {
            if (k < row.size() && !row[k].empty()) continue;
            for (std::size_t j = 0; j < row.size(); ++j) {
                const std::string value = lowerAscii(row[j]);
                const bool monthly = has(lowerAscii(columns[j]), {"month"}) ||
                                     has(value, {"/month", "/mo", "a month", "per month", " pm", "monthly", "/mth"});
                const std::string amount = row[j].substr(0, row[j].find_first_of("/ "));
                if (j == k || !monthly || kindOf(row[j]) != ValueKind::money || !amountOf(amount)) continue;
                if (row.size() <= k) row.resize(k + 1);
                row[k] = formatted(*amountOf(amount) * 12, moneyStyleOf({amount}));
                break;
            }
        }
    }
}

// "with pros and cons": the asked columns of good and bad points take what
// is known of the options, when every option is known and nothing fills them.
void fillKnownTradeOffs(const std::vector<NamedItem>& items, const std::vector<std::string>& columns,
                        std::vector<std::vector<std::string>>& cells) {
    const auto sideOf = [](const std::string& column) -> int {
        const std::string lower = lowerAscii(column);
        if (isOneOf(lower, {"pros", "pro", "advantages", "benefits", "upsides", "strengths", "positives", "good for", "good points",
                            "plus points"}))
            return 1;
        if (isOneOf(lower, {"cons", "con", "disadvantages", "drawbacks", "downsides", "weaknesses", "negatives", "bad points",
                            "minuses", "down sides"}))
            return -1;
        return 0;
    };
    std::vector<std::optional<TradeOff>> known;
    for (const NamedItem& item : items) known.push_back(knownTradeOff(item.name));
    if (items.empty() || !std::all_of(known.begin(), known.end(), [](const auto& tradeOff) { return tradeOff.has_value(); })) return;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int side = sideOf(columns[k]);
        const bool empty = std::all_of(cells.begin(), cells.end(), [&](const auto& row) { return k >= row.size() || row[k].empty(); });
        if (side == 0 || !empty) continue;
        for (std::size_t row = 0; row < items.size(); ++row) {
            if (cells[row].size() <= k) cells[row].resize(k + 1);
            cells[row][k] = side > 0 ? known[row]->goodFor : known[row]->drawbacks;
        }
    }
}

// "tasks", "start date", "owners": a word that heads a column rather than names a row.
bool isColumnWord(const std::string& name) {
    const std::vector<Word> words = wordsOf(lowerAscii(name), 4);
    if (words.empty() || words.size() > 2 || hasDigit(name)) return false;
    return isOneOf(words.back().lower, {"task", "tasks", "owner", "owners", "date", "dates", "deadline", "deadlines", "status",
                                        "notes", "cost", "costs", "time", "times", "location", "contact", "priority", "progress",
                                        "comments", "responsible", "duration", "who", "what", "where", "when", "done", "amount"});
}

// The lines a budget of this kind usually has, when the prompt names none.
std::vector<std::string> usualBudgetLines(const std::string& lowerPrompt) {
    if (has(lowerPrompt, {"wedding"}))
        return {"Venue", "Food and drink", "Photographer", "Outfits", "Flowers and decorations", "Music", "Invitations"};
    if (has(lowerPrompt, {"trip", "holiday", "travel", "vacation", "weekend away"}))
        return {"Travel", "Accommodation", "Food and drink", "Activities", "Spending money"};
    if (has(lowerPrompt, {"party", "birthday", "celebration", "event"})) return {"Venue", "Food", "Drinks", "Decorations", "Entertainment"};
    if (has(lowerPrompt, {"household", "monthly", "home", "family", "personal", "month"}))
        return {"Rent or mortgage", "Energy and water", "Groceries", "Transport", "Phone and internet", "Insurance", "Savings"};
    return {};
}

// A budget whose lines the prompt does not give amounts for: its lines (those named, or those a
// budget of its kind has), an amount to fill for each, and the total or income the person set.
std::string budgetOutline(const Writer& w, const std::vector<std::string>& named) {
    const std::string& prompt = w.plan().prompt;
    const std::string lower = lowerAscii(prompt);
    std::vector<std::string> lines = named;
    if (lines.empty()) lines = usualBudgetLines(lower);
    if (lines.empty())
        for (int k = 1; k <= 5; ++k) lines.push_back(placeholder("Item " + std::to_string(k)));
    std::string total;
    for (std::string_view marker : {"total budget of ", "total of ", "budget of "}) {
        if (total.empty()) total = phraseAfter(prompt, marker, {", ", ";", " for ", " and ", ". "});
    }
    while (!total.empty() && (total.back() == '.' || total.back() == '!')) total.pop_back();
    const std::optional<std::string> income = total.empty() ? incomeIn({prompt}) : std::nullopt;
    w.markOutline();
    std::vector<std::string> rows{"| Item | Amount |", "| --- | ---: |"};
    if (income) rows.push_back("| Income | " + cell(*income) + " |");
    for (const std::string& line : lines) rows.push_back("| " + cell(capitalised(line)) + " | " + placeholder("Amount") + " |");
    rows.push_back("| **Total** | " + (total.empty() ? placeholder("Total") : "**" + cell(total) + "**") + " |");
    if (income) rows.push_back("| **Left over** | " + placeholder("Income less the total") + " |");
    return joined(rows, "\n");
}

}  // namespace

std::string itemTable(const Writer& w) {
    if (!has(lowerAscii(w.plan().prompt), {"chore", "cleaning"}))
        if (std::string rota = dayRota(w.plan().prompt, daySpan(lowerAscii(w.plan().prompt))); !rota.empty()) return rota;
    std::optional<Comparison> comparison = comparisonIn(w.plan().prompt);
    if (std::string rows = listedRowsTable(w, comparison ? cell(comparison->title) : std::string()); !rows.empty()) return rows;
    if (std::string rows = fieldRecordsTable(w, comparison ? cell(comparison->title) : std::string()); !rows.empty()) return rows;
    const std::string lowerPrompt = lowerAscii(w.plan().prompt);
    const bool plain = !comparison || std::all_of(comparison->items.begin(), comparison->items.end(),
                                                  [](const NamedItem& item) { return item.values.empty(); });
    // Items that state nothing: the names of people to share out, the subjects of a plan, the lines of a budget.
    std::vector<std::string> people;
    std::vector<std::string> subjects;
    for (const NamedItem& item : comparison && plain ? comparison->items : std::vector<NamedItem>{}) {
        const bool person = item.name.find(' ') == std::string::npos && startsUpper(item.name) && !isColumnWord(item.name);
        if (person && !isWeekday(lowerAscii(item.name))) people.push_back(item.name);
        if (wordsOf(item.name, 3).size() <= 2 && !hasDigit(item.name) && !isColumnWord(item.name)) subjects.push_back(item.name);
    }
    // A plan over weeks whose items state nothing: its rows are the weeks.
    if (plain) {
        if (std::string weeks = weekRowsTable(w, subjects); !weeks.empty()) return weeks;
    }
    // A span of days is the rows, unless the items are days of their own; people named take its slots.
    // A chore rota goes round by the week instead.
    if (plain && !has(lowerPrompt, {"chore", "cleaning"}) && (!comparison || std::none_of(comparison->items.begin(), comparison->items.end(),
                                              [](const NamedItem& item) { return isWeekday(lowerAscii(item.name)); }))) {
        if (std::string days = dayRowsTable(w, people.size() >= 2 && people.size() == comparison->items.size() ? people : std::vector<std::string>{});
            !days.empty())
            return days;
    }
    // A budget with no amounts given: its lines to fill.
    if (has(lowerPrompt, {"budget"}) && plain) {
        std::vector<std::string> lines;
        if (comparison && comparison->items.empty() && !comparison->attributes.empty()) lines = comparison->attributes;
        for (const NamedItem& item : comparison ? comparison->items : std::vector<NamedItem>{}) {
            // "income £3,200 and the usual costs": the income is its own row, "the usual costs" the lines to name.
            if (!hasDigit(item.name) && !has(lowerAscii(item.name), {"usual", "costs", "expenses", "income", "total"}))
                lines.push_back(item.name);
        }
        return budgetOutline(w, lines);
    }
    if (!comparison) return {};
    // "electric or not": one column that answers yes or no, not a column named "Not".
    std::vector<std::string>& asked = comparison->attributes;
    for (std::size_t k = 1; k < asked.size(); ++k) {
        if (!isOneOf(lowerAscii(asked[k]), {"not", "or not", "no"})) continue;
        if (!asked[k - 1].ends_with('?')) asked[k - 1] += "?";
        asked.erase(asked.begin() + static_cast<std::ptrdiff_t>(k));
        --k;
    }
    std::vector<std::string> remarks;
    // "tasks, owner, start date, end date": the columns asked for, the rows to fill.
    if (plain && comparison->attributes.empty() && comparison->items.size() >= 2 &&
        std::all_of(comparison->items.begin(), comparison->items.end(), [](const NamedItem& item) { return isColumnWord(item.name); })) {
        // "tasks" first names what the rows are.
        const bool rowsNamed = isOneOf(lowerAscii(comparison->items.front().name), {"task", "tasks", "steps", "items"});
        for (std::size_t k = rowsNamed ? 1 : 0; k < comparison->items.size(); ++k) comparison->attributes.push_back(comparison->items[k].name);
        comparison->items.clear();
        for (int k = 1; rowsNamed && k <= 4; ++k) comparison->items.push_back(NamedItem{placeholder("Task " + std::to_string(k)), {}});
        // "Launch is 30 June.": what the prompt says of the plan stays with it.
        remarks = comparison->remarks;
    }
    if (comparison->items.empty()) rowsToFill(*comparison, w.plan().facts);
    std::vector<NamedItem>& items = comparison->items;
    // "Maths on 3 June": the word that led to the value is no part of the row's name.
    for (NamedItem& item : items) {
        const std::size_t last = item.name.rfind(' ');
        if (!item.values.empty() && last != std::string::npos &&
            isOneOf(lowerAscii(std::string_view(item.name).substr(last + 1)), {"on", "at", "by", "from", "until", "in"}))
            item.name.erase(last);
    }
    shareObject(items, comparison->title);
    std::optional<Column> given = trailingColumn(items);
    if (!given) given = sharedColumn(items, lowerPrompt);
    // "a table of train times: 7:15, 8:40, 10:05": the times are the table, one a row.
    if (!given && comparison->attributes.empty() && !items.empty() &&
        std::all_of(items.begin(), items.end(), [](const NamedItem& item) {
            return item.values.empty() && kindOf(item.name) == ValueKind::hours;
        })) {
        for (std::size_t row = 0; row < items.size(); ++row) {
            items[row].values = {items[row].name};
            items[row].name = std::to_string(row + 1);
        }
        comparison->attributes = {"Time"};
    }
    if (std::string timetable = subjectDaysTable(lowerPrompt, *comparison); !timetable.empty()) return timetable;
    if (std::string plan = dayPlanTable(w.plan().prompt, *comparison); !plan.empty()) {
        if (!w.plan().details.empty()) plan += "\n\n" + joined(w.plan().details, " ");
        return plan;
    }
    // "..., the rest for fun": what is left of the income, not an amount to fill in.
    std::string restFor;
    if (items.size() > 2 && items.back().values.empty() && has(lowerPrompt, {"income", "take-home", "salary", "earn"})) {
        const std::string lowerLast = lowerAscii(items.back().name);
        for (std::string_view rest : {"rest ", "remainder ", "what's left ", "whatever is left "}) {
            std::vector<std::string> said = comparison->remarks;
            said.push_back(comparison->title);
            if (!lowerLast.starts_with(rest) || !incomeIn(said)) continue;
            restFor = trimmed(lowerLast.substr(rest.size()));
            items.pop_back();
            comparison->remarks = said;
            break;
        }
    }
    const bool sums = has(lowerPrompt, {"budget", "expenses", "spending", "costs", "outgoings"}) &&
                      std::all_of(items.begin(), items.end(), [](const NamedItem& item) {
                          return item.values.size() == 1 && amountOf(item.values.front());
                      });
    if (sums && comparison->attributes.empty()) return budgetTable(items, incomeIn(comparison->remarks), restFor);
    if (has(lowerPrompt, {"rota", "chore", "cleaning"}) &&
        has(lowerPrompt, {"rotat", "each week", "every week", "take turns", "weekly", "chart"})) {
        std::vector<std::string> chores = comparison->attributes;
        // "bins rotating each week": the chore is the bins.
        for (std::string& chore : chores) {
            for (std::string_view turn : {" rotat", " each week", " every week", " taking turns", " weekly"}) {
                if (const std::size_t at = lowerAscii(chore).find(turn); at != std::string::npos) chore = trimmed(chore.substr(0, at));
            }
        }
        std::erase_if(chores, [](const std::string& chore) {
            // "four people", "3 flatmates": who shares the chores, not a chore.
            return chore.empty() ||
                   has(lowerAscii(chore), {"rotat", "each week", "every week", "take turns", "weekly", "people", "flatmates", "housemates"});
        });
        const bool plain = std::all_of(items.begin(), items.end(), [](const NamedItem& item) { return item.values.empty(); });
        // A cleaning rota with no chores named takes the cleaning every shared home has.
        if (plain && chores.empty() && has(lowerPrompt, {"cleaning"}) && items.size() >= 2)
            chores = {"Kitchen", "Bathroom", "Hoovering", "Bins"};
        if (plain && chores.size() >= 2) {
            // "rotate each week for 4 weeks": as many weeks as asked.
            std::size_t weeks = items.size();
            const std::vector<Word> words = wordsOf(lowerPrompt, 80);
            for (std::size_t k = 0; k + 1 < words.size(); ++k) {
                if (isOneOf(words[k + 1].lower, {"weeks", "week"}) && k > 0 && words[k - 1].lower == "for")
                    weeks = smallCount(words[k].lower).value_or(weeks);
            }
            std::string table = rotaTable(items, chores, weeks);
            if (!comparison->title.empty()) table = "**" + cell(comparison->title) + "**\n\n" + table;
            if (!w.plan().details.empty()) table += "\n\n" + joined(w.plan().details, " ");
            return table;
        }
    }

    const std::vector<Feature> features = featuresOf(items);
    // Columns: the attributes named, then a column for each kind of value the prompt states.
    std::vector<std::string> columns = comparison->attributes;
    std::vector<std::vector<std::string>> cells(items.size());
    const auto columnIndex = [&](const std::string& name) {
        const auto at = std::find(columns.begin(), columns.end(), name);
        if (at != columns.end()) return static_cast<std::size_t>(at - columns.begin());
        columns.push_back(name);
        return columns.size() - 1;
    };
    // "photos 2:45, drinks 3:30, dinner 5": beside times, a bare hour is a time too.
    const auto timed = std::count_if(items.begin(), items.end(), [](const NamedItem& item) {
        return item.values.size() == 1 && kindOf(item.values.front()) == ValueKind::hours;
    });
    const auto bareHour = [&](const std::string& value) {
        const std::optional<double> hour = amountOf(value);
        return 2 * static_cast<std::size_t>(timed) >= items.size() && value.find_first_not_of("0123456789") == std::string::npos &&
               hour && *hour >= 1 && *hour <= 24;
    };
    // "25 days holiday" in one row and "30 days" in another: the bare value goes where its labelled kind went.
    std::vector<std::pair<ValueKind, std::string>> labelledKinds;
    for (std::size_t row = 0; row < items.size(); ++row) {
        for (const std::string& given : items[row].values) {
            // A bare number says too little of itself to follow another row's label.
            if (const std::optional<Labelled> label = labelled(given); label && kindOf(*label) != ValueKind::text && kindOf(*label) != ValueKind::number)
                labelledKinds.emplace_back(kindOf(*label), label->column);
        }
    }
    for (std::size_t row = 0; row < items.size(); ++row) {
        for (const std::string& given : items[row].values) {
            const std::optional<Labelled> label = labelled(given);
            const std::string& value = label ? label->value : given;
            // "unlimited" beside other plans' gigabytes is their data too.
            const ValueKind kind = lowerAscii(value) == "unlimited" && has(lowerPrompt, {"gb", "data"}) ? ValueKind::data
                                   : bareHour(value)                                                    ? ValueKind::hours
                                                                                                        : kindOf(value);
            std::optional<std::size_t> column;
            // Only where the row labels no value of that kind itself: "3 weeks" beside "10-year guarantee" is something else.
            const bool rowLabelsKind = std::any_of(items[row].values.begin(), items[row].values.end(), [&](const std::string& other) {
                const std::optional<Labelled> otherLabel = labelled(other);
                return otherLabel && kindOf(*otherLabel) == kind;
            });
            for (const auto& [labelledKind, name] : labelledKinds) {
                if (!label && !rowLabelsKind && kind == labelledKind && !column) column = columnIndex(name);
            }
            if (label && !std::any_of(comparison->attributes.begin(), comparison->attributes.end(),
                                      [&](const std::string& attribute) { return answers(attribute, kind); }))
                column = columnIndex(label->column);
            for (std::size_t k = 0; k < comparison->attributes.size() && !column; ++k) {
                if (answers(comparison->attributes[k], kind)) column = k;
            }
            // "by price and features": what no other named column takes.
            for (std::size_t k = 0; k < comparison->attributes.size() && !column && (!label || kind == ValueKind::text || kind == ValueKind::hours); ++k) {
                if (isOneOf(lowerAscii(comparison->attributes[k]), {"features", "notes", "extras", "details", "facilities", "other", "comments"}))
                    column = k;
            }
            // "hybrid" beside a fuel type column.
            for (std::size_t k = 0; k < comparison->attributes.size() && !column && isFuel(value); ++k) {
                if (has(lowerAscii(comparison->attributes[k]), {"fuel", "engine"})) column = k;
            }
            // With the attributes named and values for each, the values fill them in order.
            if (!column && !comparison->attributes.empty() && items[row].values.size() == comparison->attributes.size())
                column = static_cast<std::size_t>(&given - items[row].values.data());
            const std::size_t index = column                     ? *column
                                      : kind == ValueKind::text ? columnIndex(textColumnOf(value, lowerPrompt))
                                                                : columnIndex(columnOf(kind, lowerPrompt));
            if (cells[row].size() <= index) cells[row].resize(index + 1);
            std::string& target = cells[row][index];
            // "1:4 ratio" under "Staff ratio" is "1:4".
            // "open 6am-10pm" under Opening hours is "6am-10pm".
            const std::string said = kind == ValueKind::ratio && lowerAscii(value).ends_with(" ratio") ? value.substr(0, value.size() - 6)
                                     : kind == ValueKind::hours && lowerAscii(value).starts_with("open ") && hasDigit(value) ? value.substr(5)
                                                                                                                            : value;
            target += (target.empty() ? "" : "; ") + said;
        }
    }
    // "Toyota Yaris hybrid" beside a fuel type column: the fuel is the row's, not part of its name.
    for (std::size_t k = 0; k < comparison->attributes.size(); ++k) {
        if (!has(lowerAscii(comparison->attributes[k]), {"fuel", "engine"})) continue;
        for (std::size_t row = 0; row < items.size(); ++row) {
            std::string& name = items[row].name;
            const std::size_t space = name.rfind(' ');
            if (space == std::string::npos || !isFuel(name.substr(space + 1))) continue;
            if (cells[row].size() <= k) cells[row].resize(k + 1);
            if (cells[row][k].empty()) cells[row][k] = capitalised(lowerAscii(name.substr(space + 1)));
            name.erase(space);
        }
    }
    if (given) {
        const std::size_t index = columnIndex(given->name);
        for (std::size_t row = 0; row < items.size(); ++row) {
            if (cells[row].size() <= index) cells[row].resize(index + 1);
            cells[row][index] = given->values[row];
        }
    }
    for (const Feature& feature : features) {
        const std::size_t index = columnIndex(capitalised(feature.name));
        for (std::size_t row = 0; row < items.size(); ++row) {
            if (cells[row].size() <= index) cells[row].resize(index + 1);
            // A row that does not say is not known to lack it, nor a blank only the person could fill: a dash.
            cells[row][index] = !feature.has[row] ? "-" : *feature.has[row] ? "Yes" : "No";
        }
    }
    fillKnownTradeOffs(items, columns, cells);
    // A column worked out from the others comes after them.
    for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
        if (!isYearTotal(lowerAscii(columns[k]))) continue;
        std::rotate(columns.begin() + static_cast<std::ptrdiff_t>(k), columns.begin() + static_cast<std::ptrdiff_t>(k) + 1, columns.end());
        for (std::vector<std::string>& row : cells) {
            row.resize(std::max(row.size(), columns.size()));
            std::rotate(row.begin() + static_cast<std::ptrdiff_t>(k), row.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                        row.begin() + static_cast<std::ptrdiff_t>(columns.size()));
        }
        break;
    }
    fillYearTotals(columns, cells);
    if (columns.empty()) {
        // Nothing named to compare by: what holds for any comparison, or the people's tasks.
        const bool people = std::all_of(items.begin(), items.end(), [](const NamedItem& item) {
            return item.name.find(' ') == std::string::npos && startsUpper(item.name);
        });
        const bool duties = has(lowerPrompt, {"rota", "chore", "duties", "schedule", "tasks"});
        const bool compares = has(lowerPrompt, {"compar", " vs", "versus", "better"});
        columns = duties && people ? std::vector<std::string>{"Task", "When"}
                  : compares       ? std::vector<std::string>{"Good for", "Drawbacks"}
                                   : std::vector<std::string>{"Details"};
        // Options known here get what they are good for and their drawbacks, when every one is known.
        std::vector<std::optional<TradeOff>> known;
        for (const NamedItem& item : items) known.push_back(knownTradeOff(item.name));
        if (compares && !duties && std::all_of(known.begin(), known.end(), [](const auto& tradeOff) { return tradeOff.has_value(); })) {
            for (std::size_t row = 0; row < items.size(); ++row) cells[row] = {known[row]->goodFor, known[row]->drawbacks};
        }
    }
    bool blanks = false;
    std::string header = "| |";
    std::string rule = "| --- |";
    for (const std::string& column : columns) {
        header += " " + cell(capitalised(column)) + " |";
        rule += " --- |";
    }
    std::vector<std::string> lines;
    if (!comparison->title.empty()) lines.push_back("**" + cell(comparison->title) + "**\n");
    lines.push_back(header);
    lines.push_back(rule);
    for (std::size_t row = 0; row < items.size(); ++row) {
        std::string line = "| " + cell(items[row].name) + " |";
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const bool given = k < cells[row].size() && !cells[row][k].empty();
            // Notes said of some rows only: the others have none, not one to fill in.
            const bool noted = columns[k] == "Notes" &&
                               std::any_of(cells.begin(), cells.end(), [&](const auto& other) { return k < other.size() && !other[k].empty(); });
            if (!given && !noted) blanks = true;
            line += " " + (given ? cell(cells[row][k]) : noted ? std::string("-") : placeholder(cell(capitalised(columns[k])))) + " |";
        }
        lines.push_back(line);
    }
    if (blanks) w.markOutline();
    std::string table = joined(lines, "\n");
    if (!remarks.empty()) table += "\n\n" + joined(remarks, " ");
    if (!w.plan().details.empty()) table += "\n\n" + joined(w.plan().details, " ");
    return table;
}

}  // namespace penloom::platform::draftbench::local
