// The verse the local model can write from: lines counted and rhymed by hand.
#include "platform/draftbench/local/VerseLines.h"

namespace penloom::platform::draftbench::local {
namespace {

using Lines = const std::string_view[];

// The words listed for the autumn theme, all lower case, with month names and plural forms such as
// maples beside maple; each theme below keeps its own list in the same shape.
Lines kAutumnWords = {"autumn", "fall", "leaves", "october", "november", "maple", "maples"};
// Openings and closings run to five syllables and middles to seven: "Red leaves drift and fall" is
// five, "gold underfoot on the path" is gold, un-der-foot, on, the, path, seven. So an opening, a
// middle and a closing in that order give five, seven, five.
Lines kAutumnOpening = {"Red leaves drift and fall", "Cool wind through the trees", "Maple leaves burn red"};
Lines kAutumnMiddle = {"gold underfoot on the path", "the days grow short, the air cool", "smoke rises from a chimney"};
Lines kAutumnClosing = {"the year breathes slowly", "soon the bare branches", "warm tea in my hands"};
// Four-line stanzas, their lines split by \n, rhyming on the second and fourth lines (still and
// chill, red and ahead, low and know, brown and down). Only the first carries the {place} slot.
Lines kAutumnStanzas = {
    "In {place} the year is turning,\nThe streets are gold and still;\nThe light goes early from the sky\nAnd the evenings bring a chill.",
    "The leaves let go of the branches\nAnd drift down, gold and red;\nThe air is sharp in the morning,\nWith the colder months ahead.",
    "The days grow short and quiet,\nThe light comes soft and low;\nThe trees give up their summer\nAs if they always know.",
    "We pull our scarves up closer\nAnd kick through drifts of brown,\nThen hurry home to tea and light\nAs the early dark comes down."};

// Frost and snow words plus the two deep-winter months; november sits in the autumn list instead.
Lines kWinterWords = {"winter", "snow", "snowy", "snowfall", "frost", "frosty", "december", "january"};
// The same counts as autumn: "First snow, soft and still" is five syllables.
Lines kWinterOpening = {"Snow on the rooftops", "First snow, soft and still", "White fields, a grey sky"};
Lines kWinterMiddle = {"footprints fill up as I watch", "the whole street has gone quiet", "children shout and throw snowballs"};
Lines kWinterClosing = {"breath hangs in the air", "a warm light indoors", "the world holds its breath"};
// Four stanzas as in autumn, the first again holding {place}; the last rhymes sting with spring.
Lines kWinterStanzas = {
    "In {place} the winter settles,\nThe rooftops white with frost;\nThe streets are hushed and shining,\nAnd every sound is lost.",
    "The snow came down at midnight\nAnd covered every street;\nThe morning woke up silent,\nWith white beneath our feet.",
    "The trees stand bare and patient,\nThe sky is low and grey;\nWe light the lamps by teatime\nAnd wait for a longer day.",
    "Our breath hangs in the cold air,\nOur fingers ache and sting,\nBut under all the frozen ground\nThe roots are dreaming of spring."};

// Only april names a month here, and singular and plural are listed separately: blossom and
// blossoms.
Lines kSpringWords = {"spring", "springtime", "blossom", "blossoms", "april"};
Lines kSpringOpening = {"Blossom on the branch", "Green shoots in the rain", "Birdsong before dawn"};
Lines kSpringMiddle = {"the days are longer again", "the bees find the first flowers", "a soft wind smells of wet earth"};
Lines kSpringClosing = {"the year starts anew", "the world wakes slowly", "petals on the path"};
// The {place} stanza rhymes bloom with room; the others rhyme ground and sound, bright and night,
// blue and anew.
Lines kSpringStanzas = {
    "In {place} the spring comes slowly,\nThen all at once, in bloom;\nThe windows open wide again\nAnd light fills every room.",
    "The first green shoots push upwards\nThrough the cold and sleepy ground;\nThe blackbird starts his singing\nAnd the whole world hears the sound.",
    "The blossom fills the branches,\nThe mornings come in bright,\nAnd each day stays a little more\nBefore it turns to night.",
    "The rain is soft and gentle,\nThe sky a washed-out blue;\nThe world shakes off its winter\nAnd starts its life anew."};

// July and august are the months, and heatwave is the one weather word.
Lines kSummerWords = {"summer", "summertime", "july", "august", "heatwave"};
Lines kSummerOpening = {"Long days, the sun high", "Warm grass, a blue sky", "Cicadas at noon"};
// Seven syllables each: we, eat, straw-ber-ries, out-side makes seven.
Lines kSummerMiddle = {"we eat strawberries outside", "children run through the sprinkler", "ice cream melts down my fingers"};
Lines kSummerClosing = {"a warm night of stars", "the light lingers on", "slow days, open doors"};
// The first stanza holds {place}; the rhymes run wide and outside, night and bright, slow and
// afterglow, long and song.
Lines kSummerStanzas = {
    "In {place} the days are golden,\nThe streets are warm and wide;\nThe cafés spill their tables out\nAnd life is lived outside.",
    "The sun climbs high by morning\nAnd lingers late at night;\nThe garden hums with bees and heat\nAnd everything is bright.",
    "We eat outside at evening,\nThe air is warm and slow;\nThe children play till bedtime\nIn the long gold afterglow.",
    "The sea is warm for swimming,\nThe grass is dry and long,\nAnd somewhere through an open door\nThere drifts a summer song."};

// Nine words covering beach, coast, shore and tide as well as the sea itself.
Lines kSeaWords = {"sea", "seas", "ocean", "beach", "waves", "tide", "coast", "shore", "seaside"};
Lines kSeaOpening = {"Grey waves on the shore", "Salt wind, a gull's cry", "The tide coming in"};
Lines kSeaMiddle = {"cold sand beneath my bare feet", "a boat rocks far out at sea", "shells and stones the water left"};
Lines kSeaClosing = {"the sea keeps its time", "and then the tide turns", "the horizon waits"};
// The {place} stanza begins "At {place}" rather than "In {place}" as the season themes do.
Lines kSeaStanzas = {
    "At {place} the tide is turning,\nThe sand is cool and bare;\nThe sea sings what it always sings\nTo anyone who's there.",
    "The waves roll in and whisper,\nThen slide back to the deep;\nThe gulls cry out above them\nAnd the shore is theirs to keep.",
    "The wind tastes salt and distance,\nThe sky is wide and grey;\nA boat moves on the skyline\nAnd then is gone away.",
    "I walk along the water\nWhere shells and pebbles lie,\nAnd feel my worries lighten\nBeneath the open sky."};

// umbrella is listed as a trigger here and in no other theme.
Lines kRainWords = {"rain", "rainy", "raining", "rainfall", "drizzle", "umbrella"};
Lines kRainOpening = {"Rain on the window", "Grey clouds, a soft rain", "Drops run down the glass"};
Lines kRainMiddle = {"the street shines under the lamps", "umbrellas bloom on the street", "I stay in with a warm drink"};
Lines kRainClosing = {"puddles hold the sky", "the garden drinks deep", "then the sun breaks through"};
// Three stanzas, one fewer than the seasons, and none has a {place} slot; the theme template below
// takes the shorter array through its deduced S.
Lines kRainStanzas = {
    "The rain taps on the window\nIn its patient, steady way;\nThe street outside is shining\nAnd the sky is soft and grey.",
    "The puddles catch the lamplight,\nThe gutters sing and run;\nThe garden drinks it gladly\nAnd waits to greet the sun.",
    "I stay in with a warm drink\nAnd watch the world go by,\nThe people with umbrellas\nAll hurrying to keep dry."};

// Drink names such as espresso and latte join coffee, which is also an option in the trade-off
// store.
Lines kCoffeeWords = {"coffee", "espresso", "cappuccino", "latte"};
Lines kCoffeeOpening = {"First light, a warm cup", "Steam from my coffee", "The kettle clicks off"};
Lines kCoffeeMiddle = {"its smell fills the quiet room", "I hold the mug with both hands", "the first sip, bitter and warm"};
Lines kCoffeeClosing = {"the day can begin", "now I am awake", "the world can wait now"};
// Three stanzas without slots, rhyming still and fill, bit and it, high and by.
Lines kCoffeeStanzas = {
    "The kettle clicks, the kitchen\nIs quiet, dim and still;\nI wait beside the coffee\nAs the cup begins to fill.",
    "The smell of it comes drifting\nAnd wakes me bit by bit;\nThe first sip, warm and bitter,\nAnd the day begins with it.",
    "I hold the mug with both hands\nAnd watch the steam curl high;\nThe world can wait a minute\nWhile the morning wanders by."};

// kitty stands beside cat, kitten and their plurals.
Lines kCatWords = {"cat", "cats", "kitten", "kittens", "kitty"};
Lines kCatOpening = {"A cat in the sun", "Soft paws on the sill", "Curled up on the chair"};
// Seven syllables each: a, slow, stretch, then, sleep, a-gain.
Lines kCatMiddle = {"a slow stretch, then sleep again", "the tail twitches in a dream", "two green eyes open, then close"};
Lines kCatClosing = {"the whole house is calm", "nothing else matters", "a small, warm purring"};
// No slots; the rhymes are floor and more, slow and know, bed and head.
Lines kCatStanzas = {
    "The cat lies in the sunshine\nStretched out across the floor;\nAn eye half opens, closes,\nAnd it sleeps a little more.",
    "Soft paws upon the windowsill,\nA tail that twitches slow;\nThe birds outside are watched with care\nBy eyes that seem to know.",
    "At night the cat comes padding in\nAnd settles on the bed,\nA warm and purring bundle\nWith its head beside my head."};

// Four words: dog and puppy with their plurals.
Lines kDogWords = {"dog", "dogs", "puppy", "puppies"};
Lines kDogOpening = {"A wet nose, a wag", "Paws on the doormat", "The lead by the door"};
Lines kDogMiddle = {"a walk in the park at dawn", "one more throw, and one more run", "a whole world of smells to chase"};
Lines kDogClosing = {"home for a long nap", "the best friend I know", "then sleep at my feet"};
// The quotes around walk in the first stanza are escaped as \" inside the literal; that stanza
// rhymes found with round.
Lines kDogStanzas = {
    "The dog waits by the front door\nWith the lead already found;\nThe word \"walk\", however quiet,\nSets it spinning round and round.",
    "Through muddy fields and puddles,\nThrough every gate and gap,\nThen home to dry and dinner\nAnd a long and happy nap.",
    "A wagging tail to greet me\nWhatever kind of day;\nNo one is ever happier\nTo see me, come what may."};

// streets counts alongside city and town, while the singular street is not in the list.
Lines kCityWords = {"city", "cities", "streets", "town"};
Lines kCityOpening = {"Streetlights flicker on", "The last train rolls by", "Neon on wet streets"};
Lines kCityMiddle = {"windows glow in the towers", "a taxi hums at the lights", "a late bus sighs at the stop"};
Lines kCityClosing = {"the city breathes on", "and the night goes on", "a thousand small lives"};
// Four stanzas; the first holds {place} and the last rhymes few with two.
Lines kCityStanzas = {
    "In {place} the night is waking,\nThe streets are full of light;\nThe city keeps its promises\nTo those who walk at night.",
    "The city lights come on at dusk,\nA thousand windows glow;\nThe traffic hums like a distant sea\nOn the busy streets below.",
    "The last train rattles over,\nThe late cafés close their doors;\nSomewhere a radio is playing\nAbove the quiet floors.",
    "Then in the small hours, quiet,\nThe streets belong to few:\nA fox, a cab, a night-shift nurse,\nAnd the lamps that burn till two."};

// allotment and roses join the garden and flower words.
Lines kGardenWords = {"garden", "gardens", "gardening", "flowers", "roses", "allotment"};
Lines kGardenOpening = {"Roses by the wall", "Bees in lavender", "Dew on the green leaves"};
Lines kGardenMiddle = {"I kneel in the soft, dark soil", "tomatoes redden slowly", "a blackbird sings from the hedge"};
Lines kGardenClosing = {"the shadows grow long", "and the summer hums", "my hands smell of earth"};
// No slots; rhymes blue and through, away and day, light and night.
Lines kGardenStanzas = {
    "The roses climb the old wall,\nThe lavender is blue;\nThe bees go humming, flower to flower,\nThe whole long morning through.",
    "I kneel down in the soft earth\nAnd pull the weeds away;\nThe tomatoes slowly redden\nIn the warmth of every day.",
    "At evening, with the watering done,\nI sit and watch the light\nGo gold across the hedges\nAnd slowly turn to night."};

// Moon and star words only, with no month or season among them.
Lines kNightWords = {"moon", "moonlight", "stars", "starry", "starlight"};
Lines kNightOpening = {"A full moon rising", "Stars over the roofs", "Cold light on the lake"};
Lines kNightMiddle = {"the whole sky is wide awake", "an owl calls across the field", "silver on the sleeping town"};
Lines kNightClosing = {"the world holds still now", "and I feel so small", "goodnight, moon, goodnight"};
// Rhymes light and night, name and same, sleep and deep; no slots.
Lines kNightStanzas = {
    "The moon comes up above the trees,\nA round and silver light;\nIt pours across the sleeping fields\nAnd softly paints the night.",
    "The stars come out in ones and twos,\nThen more than I can name;\nTheir light set out so long ago,\nAnd still it's here the same.",
    "An owl calls from the dark wood,\nThe wind has gone to sleep;\nThe world is hushed and silver,\nThe quiet long and deep."};

// xmas and advent sit beside christmas and festive.
Lines kChristmasWords = {"christmas", "xmas", "festive", "advent"};
Lines kChristmasOpening = {"Lights on the fir tree", "Frost on the window", "Wrapping paper piles"};
Lines kChristmasMiddle = {"cinnamon and pine needles", "carols drift from the kitchen", "the whole family at home"};
Lines kChristmasClosing = {"the year's warmest night", "peace, and a full house", "candles in the dark"};
// No slots; rhymes care and air, bright and light, far and are.
Lines kChristmasStanzas = {
    "The tree stands tall and glowing,\nThe lights are strung with care;\nThe house smells of cinnamon and pine\nAnd carols fill the air.",
    "Outside the night is frosty,\nThe stars are sharp and bright;\nInside we're warm together\nBy the fire's golden light.",
    "So here's to all the people\nWho gather, near and far:\nMay peace be in your home this year,\nWherever you are."};

// Walking words such as hiking and summit count as well as mountain, hills and alps.
Lines kMountainWords = {"mountain", "mountains", "hills", "hiking", "peaks", "alps", "summit"};
Lines kMountainOpening = {"Snow on the high peaks", "The path climbs and climbs", "Clouds below my feet"};
Lines kMountainMiddle = {"each step a little higher", "a stream runs cold over stones", "the valley small and far off"};
Lines kMountainClosing = {"the whole world below", "and the wind, the wind", "silence at the top"};
// Rhymes clear and near, snow and grow, wide and inside; no slots.
Lines kMountainStanzas = {
    "The path climbs up through pine and stone,\nThe air grows thin and clear;\nThe valley shrinks to toy-sized fields,\nThe sky feels very near.",
    "A stream runs cold and singing\nDown from the melting snow;\nThe wind moves over the high ground\nWhere only the hardy grow.",
    "And at the top I stand and breathe\nAnd look out, far and wide;\nThe world is big and quiet here,\nAnd so is something inside."};

// The occasions of people: "{name}" is the person the poem is for, "{age}"
// the age they turn; a stanza naming either is used only when it is known.
Lines kBirthdayWords = {"birthday", "bday", "turns", "turning"};
// The word list just above also holds turns and turning, so a request like "she turns 40" points
// here as well as "birthday".
Lines kBirthdayOpening = {"Candles on the cake", "Another year turns", "Balloons at the door"};
// Seven syllables: one, breath, a, wish, the, flames, gone.
Lines kBirthdayMiddle = {"we sing a little off key", "the people you love are here", "one breath, a wish, the flames gone"};
Lines kBirthdayClosing = {"happy birthday, you", "many more to come", "the best year ahead"};
// The first stanza needs both {age} and {name}, the second only {name}, and the last two carry no
// slot, so they remain usable when neither is known.
Lines kBirthdayStanzas = {
    "Today you're {age}, {name},\nAnd what a life it's been:\nThe love, the laughs, the stories,\nAnd all the years between.",
    "Happy birthday, dear {name},\nAnother year is through,\nAnd every year that passes\nLooks wonderful on you.",
    "Your kindness lights the room up,\nYour laugh is like a song;\nWe're lucky, all, to know you\nAnd to have you all along.",
    "So blow out all the candles\nAnd make a wish or two;\nMay this year bring you sunshine\nAnd every dream come true."};

// Ten words, the longest list here, including partner words, love itself and valentine's with its
// apostrophe as a separate entry.
Lines kLoveWords = {"anniversary", "wedding", "wife", "husband", "love", "valentine", "valentine's", "girlfriend",
                    "boyfriend", "partner"};
Lines kLoveOpening = {"Two cups, side by side", "Your hand in my hand", "Years of shared mornings"};
Lines kLoveMiddle = {"we still laugh at the same jokes", "each year a little closer", "home is wherever you are"};
Lines kLoveClosing = {"and still, it is you", "here's to many more", "my heart knows the way"};
// Only the second stanza needs {name}; the other two stand without one.
Lines kLoveStanzas = {
    "Through all the years together,\nThrough sunshine and through rain,\nYou've been my home, my harbour,\nAnd I'd choose you all again.",
    "We've shared a thousand mornings,\nA thousand cups of tea,\nAnd still there's no one, {name},\nI'd rather have with me.",
    "So here's to us, my darling,\nAnd all the years to come:\nThe best is still ahead of us,\nOur story's just begun."};

// Five forms of retire, from retire to retirement.
Lines kRetirementWords = {"retirement", "retiring", "retires", "retire", "retired"};
Lines kRetirementOpening = {"No alarm today", "The desk is cleared now", "Monday, and no rush"};
Lines kRetirementMiddle = {"the long years of work behind", "a garden, a book, the sea", "time to do just as you please"};
Lines kRetirementClosing = {"the best days begin", "well earned, and well done", "now the time is yours"};
// Only the third stanza needs {name}; the first two carry no slot.
Lines kRetirementStanzas = {
    "Your working days are over,\nThe final day is through;\nThe only thing to plan now\nIs what you'd like to do.",
    "We'll miss your face around the place,\nWe'll miss you every day;\nBut you have earned your freedom now,\nAnd time to rest and play.",
    "So here's to you, dear {name},\nAnd all the years ahead:\nMay they be full of sunshine\nAnd long lie-ins in bed."};

// People the poem is for, whatever the occasion: used when no occasion is named.
Lines kMotherWords = {"mum", "mom", "mother", "mummy", "mommy", "mum's", "mom's", "mother's"};
// The list above has mum and mom spellings and their possessives mum's, mom's and mother's as
// separate entries.
Lines kMotherOpening = {"Your hand holding mine", "Warm soup on the stove", "A voice on the phone"};
Lines kMotherMiddle = {"you always knew what to say", "the first to call when I'm down", "all the small things that you did"};
Lines kMotherClosing = {"thank you, for it all", "I carry you still", "love that never ends"};
// No slots; rhymes kind and mind, down and town, do and you.
Lines kMotherStanzas = {
    "You taught me how to tie my shoes,\nHow to be brave and kind;\nYou gave me more than I could count,\nAnd never seemed to mind.",
    "Through scraped knees and exam days,\nThrough every up and down,\nYour arms were always open,\nThe warmest place in town.",
    "So here's to you, with all my love,\nFor all you've done and do;\nWherever life may take me,\nMy heart comes home to you."};

// bestie and bff stand beside friend, friends and friendship.
Lines kFriendshipWords = {"friend", "friends", "friendship", "bestie", "bff"};
Lines kFriendshipOpening = {"Laughing till we cry", "A knock at the door", "Years since we first met"};
Lines kFriendshipMiddle = {"we pick up where we left off", "you know the words I don't say", "the same old jokes, still so good"};
Lines kFriendshipClosing = {"some things never change", "here's to you, old friend", "always, you and me"};
// No slots; rhymes heart and start, night and light, by and I.
Lines kFriendshipStanzas = {
    "A friend is someone who knows the song\nThat's hidden in your heart,\nAnd sings it back when you forget\nThe words, or where to start.",
    "We've laughed until our sides hurt,\nWe've talked into the night,\nAnd when the world felt heavy,\nYou made it feel more light.",
    "So here's to you, my dear old friend,\nTo all the years gone by,\nAnd all the ones still waiting:\nI'm glad it's you and I."};

// Deduces each array's length as a template parameter, so themes with three or four stanzas, or
// word lists of four to ten entries, all go through the same call without sizes written by hand.
template <std::size_t W, std::size_t O, std::size_t M, std::size_t C, std::size_t S>
constexpr VerseTheme theme(std::string_view name, const std::string_view (&words)[W], const std::string_view (&opening)[O],
                           const std::string_view (&middle)[M], const std::string_view (&closing)[C],
                           const std::string_view (&stanzas)[S]) {
    // Builds the VerseTheme from the arrays in the fixed order name, words, opening, middle,
    // closing, stanzas; swapping two arguments of one type would still compile, so the order
    // matters.
    return {name, words, opening, middle, closing, stanzas};
}

// Nineteen themes in the order verseThemes returns them: the four seasons, sea, rain, coffee, cat,
// dog, city, garden, night, christmas and mountain, then the three occasions, then mother and
// friendship, whose lists the comment above them says serve when no occasion is named.
const VerseTheme kThemes[] = {
    theme("autumn", kAutumnWords, kAutumnOpening, kAutumnMiddle, kAutumnClosing, kAutumnStanzas),
    theme("winter", kWinterWords, kWinterOpening, kWinterMiddle, kWinterClosing, kWinterStanzas),
    theme("spring", kSpringWords, kSpringOpening, kSpringMiddle, kSpringClosing, kSpringStanzas),
    theme("summer", kSummerWords, kSummerOpening, kSummerMiddle, kSummerClosing, kSummerStanzas),
    theme("sea", kSeaWords, kSeaOpening, kSeaMiddle, kSeaClosing, kSeaStanzas),
    theme("rain", kRainWords, kRainOpening, kRainMiddle, kRainClosing, kRainStanzas),
    theme("coffee", kCoffeeWords, kCoffeeOpening, kCoffeeMiddle, kCoffeeClosing, kCoffeeStanzas),
    theme("cat", kCatWords, kCatOpening, kCatMiddle, kCatClosing, kCatStanzas),
    theme("dog", kDogWords, kDogOpening, kDogMiddle, kDogClosing, kDogStanzas),
    theme("city", kCityWords, kCityOpening, kCityMiddle, kCityClosing, kCityStanzas),
    theme("garden", kGardenWords, kGardenOpening, kGardenMiddle, kGardenClosing, kGardenStanzas),
    theme("night", kNightWords, kNightOpening, kNightMiddle, kNightClosing, kNightStanzas),
    theme("christmas", kChristmasWords, kChristmasOpening, kChristmasMiddle, kChristmasClosing, kChristmasStanzas),
    theme("mountain", kMountainWords, kMountainOpening, kMountainMiddle, kMountainClosing, kMountainStanzas),
    theme("birthday", kBirthdayWords, kBirthdayOpening, kBirthdayMiddle, kBirthdayClosing, kBirthdayStanzas),
    theme("love", kLoveWords, kLoveOpening, kLoveMiddle, kLoveClosing, kLoveStanzas),
    theme("retirement", kRetirementWords, kRetirementOpening, kRetirementMiddle, kRetirementClosing, kRetirementStanzas),
    theme("mother", kMotherWords, kMotherOpening, kMotherMiddle, kMotherClosing, kMotherStanzas),
    theme("friendship", kFriendshipWords, kFriendshipOpening, kFriendshipMiddle, kFriendshipClosing, kFriendshipStanzas),
};

}  // namespace

// A view over the static table, so it stays valid for the whole run of the program and nothing is
// copied.
std::span<const VerseTheme> verseThemes() { return kThemes; }

}  // namespace penloom::platform::draftbench::local
