// The local model's store of everyday options' trade-offs.
#include "platform/draftbench/local/TradeOffs.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// One entry of the store: an option's name matches it only when each group in groups finds at
// least one of its words among the name's words, so the first entry needs both a word such as rent
// or hire and a vehicle word such as car or van.
struct Known {
    // Each group needs one of its words in the option's name.
    std::initializer_list<std::initializer_list<std::string_view>> groups;
    // Text for TradeOff::goodFor; it is copied into a std::string on a match, so the returned
    // TradeOff owns its text rather than viewing this table.
    std::string_view goodFor;
    std::string_view drawbacks;
};

// The most particular options come first: "buying a car" before "car".
const Known kKnown[] = {
    {{{"renting", "rent", "rental", "hiring", "hire"}, {"car", "van", "campervan"}},
     "No large upfront cost; insurance and breakdown cover are usually included; nothing to sell afterwards",
     "The daily price adds up over a long trip; extra fees for a second driver, young drivers or one-way returns"},
    {{{"buying", "buy", "owning", "own"}, {"car", "van", "campervan"}},
     "Can work out cheaper over many months; you can sell it afterwards and recover part of the cost",
     "High upfront cost, plus registration, insurance and repairs; selling it at the end takes time and may mean a loss"},
    {{{"train", "trains", "rail"}},
     "Fast between city centres; you can read, work or rest on the way",
     "Often the dearest option unless booked early; strikes and engineering works can disrupt it"},
    {{{"coach", "coaches"}},
     "Usually the cheapest way to travel; luggage is included",
     "The slowest option, and it depends on the traffic; less room to move about"},
    {{{"plane", "planes", "flying", "flight", "flights", "fly"}},
     "The quickest over long distances",
     "Airport transfers and security add hours; baggage fees; the most carbon per trip"},
    {{{"car", "cars", "driving", "drive"}},
     "Door to door, at your own times; cheaper per head when several people travel together",
     "Fuel, tolls and parking add up; the driver can't rest on the way; traffic jams"},
    {{{"tea"}},
     "Less caffeine, about 45 mg a cup, for a gentler lift; many kinds, hot or iced; easy to make",
     "Can stain teeth; strong black tea with meals makes it harder to absorb iron"},
    {{{"coffee"}},
     "More caffeine, about 95 mg a cup, for a stronger lift; rich flavour",
     "Can disturb sleep if drunk after midday; too much can cause jitters; can stain teeth"},
    {{{"renting", "rent"}},
     "Flexible: easy to move on; repairs are the landlord's job; no large deposit for a purchase",
     "Rent rises are out of your control; you build no ownership; rules on pets and decorating"},
    {{{"buying", "buy", "owning"}},
     "You build ownership as you pay; freedom to change the place as you like; stable payments on a fixed rate",
     "A large deposit and buying costs up front; repairs are yours; harder to move quickly"},
};

}  // namespace

// Walks kKnown in order and returns the first entry whose groups all match. For "Buying a car" the
// words are buying, a, car: the renting-car entry fails its first group, and the buying-car entry
// finds buying and then car, so its text is returned.
std::optional<TradeOff> knownTradeOff(std::string_view name) {
    // The name's words; each is compared through its lower field against the lower-case words of
    // the table.
    const std::vector<Word> words = wordsOf(name, 12);
    for (const Known& known : kKnown) {
        // Every group must be hit, and one word may satisfy more than one group.
        const bool all = std::all_of(known.groups.begin(), known.groups.end(), [&](std::initializer_list<std::string_view> group) {
            return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, group); });
        });
        // First match wins, which is why the car entries for renting and buying come before the
        // plain car and plain renting ones: "renting a car" stops at the first entry and never
        // reaches the rent entry whose text speaks of a landlord.
        if (all) return TradeOff{std::string(known.goodFor), std::string(known.drawbacks)};
    }
    // No entry matched; an empty name also ends here, since its empty word list fails every group
    // of every entry.
    return std::nullopt;
}

}  // namespace penloom::platform::draftbench::local
