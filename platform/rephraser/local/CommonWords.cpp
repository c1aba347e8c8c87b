// The common-word table: about a thousand everyday English words, most common first.
#include "platform/rephraser/local/CommonWords.h"

#include <string>
#include <unordered_map>

namespace penloom::platform::rephraser::local {

namespace {

// Space-separated words, most common first. A word's rank is the number of distinct words listed
// before its first appearance. Repeats such as the second "hot", "possible" or "please" are
// skipped and use up no rank. So "the" is 0, "of" is 1 and "hot" is 29, and each later word moves
// up one place for every earlier repeat. The entries are lower case, and contractions are stored
// with a straight apostrophe.
constexpr std::string_view kWordsByFrequency =
    "the of and to a in is it you that he was for on are with as i his they be at one have this from "
    "or had by hot word but what some we can out other were all there when up use your how said an each "
    "she which do their time if will way about many then them write would like so these her long make "
    "thing see him two has look more day could go come did number sound no most people my over know "
    "water than call first who may down side been now find any new work part take get place made live "
    "where after back little only round man year came show every good me give our under name very through "
    "just form sentence great think say help low line differ turn cause much mean before move right boy "
    "old too same tell does set three want air well also play small end put home read hand port large "
    "spell add even land here must big high such follow act why ask men change went light kind off need "
    "house picture try us again animal point mother world near build self earth father head stand own page "
    "should country found answer school grow study still learn plant cover food sun four between state "
    "keep eye never last let thought city tree cross farm hard start might story saw far sea draw left "
    "late run don't while press close night real life few north open seem together next white children "
    "begin got walk example ease paper group always music those both mark often letter until mile river "
    "car feet care second book carry took science eat room friend began idea fish mountain stop once base "
    "hear horse cut sure watch color face wood main enough plain girl usual young ready above ever red "
    "list though feel talk bird soon body dog family direct pose leave song measure door product black "
    "short numeral class wind question happen complete ship area half rock order fire south problem piece "
    "told knew pass since top whole king space heard best hour better true during hundred five remember "
    "step early hold west ground interest reach fast verb sing listen six table travel less morning ten "
    "simple several vowel toward war lay against pattern slow center love person money serve appear road "
    "map rain rule govern pull cold notice voice unit power town fine certain fly fall lead cry dark "
    "machine note wait plan figure star box noun field rest correct able pound done beauty drive stood "
    "contain front teach week final gave green oh quick develop ocean warm free minute strong special mind "
    "behind clear tail produce fact street inch multiply nothing course stay wheel full force blue object "
    "decide surface deep moon island foot system busy test record boat common gold possible plane stead "
    "dry wonder laugh thousand ago ran check game shape equate hot miss brought heat snow tire bring yes "
    "distant fill east paint language among grand ball yet wave drop heart am present heavy dance engine "
    "position arm wide sail material size vary settle speak weight general ice matter circle pair include "
    "divide syllable felt perhaps pick sudden count square reason length represent art subject region "
    "energy hunt probable bed brother egg ride cell believe fraction forest sit race window store summer "
    "train sleep prove lone leg exercise wall catch mount wish sky board joy winter sat written wild "
    "instrument kept glass grass cow job edge sign visit past soft fun bright gas weather month million "
    "bear finish happy hope flower clothe strange gone jump baby eight village meet root buy raise solve "
    "metal whether push seven paragraph third shall held hair describe cook floor either result burn hill "
    "safe cat century consider type law bit coast copy phrase silent tall sand soil roll temperature "
    "finger industry value fight lie beat excite natural view sense ear else quite broke case middle kill "
    "son lake moment scale loud spring observe child straight consonant nation dictionary milk speed "
    "method organ pay age section dress cloud surprise quiet stone tiny climb cool design poor lot "
    "experiment bottom key iron single stick flat twenty skin smile crease hole trade melody trip office "
    "receive row mouth exact symbol die least trouble shout except wrote seed tone join suggest clean "
    "break lady yard rise bad blow oil blood touch grew cent mix team wire cost lost brown wear garden "
    "equal sent choose fell fit flow fair bank collect save control decimal gentle woman captain practice "
    "separate difficult doctor please protect noon whose locate ring character insect caught period "
    "indicate radio spoke atom human history effect electric expect crop modern element hit student "
    "corner party supply bone rail imagine provide agree thus capital won't chair danger fruit rich thick "
    "soldier process operate guess necessary sharp wing create neighbor wash bat rather crowd corn compare "
    "poem string bell depend meat rub tube famous dollar stream fear sight thin triangle planet hurry "
    "chief colony clock mine tie enter major fresh search send yellow gun allow print dead spot desert "
    "suit current lift rose continue block chart hat sell success company subtract event particular deal "
    "swim term opposite wife shoe shoulder spread arrange camp invent cotton born determine quart nine "
    "truck noise level chance gather shop stretch throw shine property column molecule select wrong gray "
    "repeat require broad prepare salt nose plural anger claim continent oxygen sugar death pretty skill "
    "women season solution magnet silver thank branch match suffix especially fig afraid huge sister "
    "steel discuss forward similar guide experience score apple bought led pitch coat mass card band rope "
    "slip win dream evening condition feed tool total basic smell valley nor double seat arrive master "
    "track parent shore division sheet substance favor connect post spend chord fat glad original share "
    "station dad bread charge proper bar offer segment slave duck instant market degree populate chick "
    "dear enemy reply drink occur support speech nature range steam motion path liquid log meant quotient "
    "teeth shell neck "
    "i'm it's can't isn't aren't doesn't didn't wasn't weren't haven't hasn't couldn't shouldn't wouldn't "
    "i've we're you're they're we've i'll we'll you'll let's that's there's what's "
    "meeting email report project today tomorrow yesterday thanks hello hi team manager customer client "
    "service business information please regards sincerely update review schedule available possible "
    "important issue question questions thank received attached document documents file files data "
    "because which their there were would should could about also again into only other people really "
    "something someone everything everyone anything anyone nothing however therefore although though "
    "before after during without within between through against around across along among behind beyond "
    "quickly usually really probably actually finally simply recently already almost always sometimes "
    "week weeks month months year years hour hours minute minutes morning afternoon evening night "
    "monday tuesday wednesday thursday friday saturday sunday january february march april june july "
    "august september october november december "
    "work working worked works make making made makes take taking took taken give giving gave given "
    "think thinking thought know knowing knew known find finding found tell telling told ask asking asked "
    "try trying tried call calling called need needs needed feel feeling felt become became leave left "
    "put mean means meant keep kept let begin began begun seem seemed help helped helps show showed shown "
    "hear heard play played run ran move moved live lived believe believed bring brought happen happened "
    "write wrote written provide provided sit stood lose lost pay paid meet met include included continue "
    "continued set learn learned change changed lead led understand understood watch watched follow "
    "followed stop stopped create created speak spoke read spend spent grow grew open opened walk walked "
    "win won offer offered remember remembered love loved consider considered appear appeared buy bought "
    "wait waited serve served die died send sent expect expected build built stay stayed fall fell cut "
    "reach reached kill remain remained suggest suggested raise raised pass passed sell sold require "
    "required report reported decide decided pull pulled";

// Never destroyed, so a review still running on a pool thread at exit can read it.
const std::unordered_map<std::string_view, std::size_t>& ranks() {
    // The lambda runs only once: C++ initialises a function-local static a single time, and
    // concurrent first callers wait for it. Each later call just dereferences the pointer.
    static const auto* table = [] {
        // The map stores views into the string literal rather than copies; the literal has static
        // storage, so every key stays valid for the whole program.
        auto* result = new std::unordered_map<std::string_view, std::size_t>();
        std::size_t start = 0;
        while (start < kWordsByFrequency.size()) {
            // The next space ends the current word; when there is none, the word runs to the end
            // of the text.
            std::size_t end = kWordsByFrequency.find(' ', start);
            if (end == std::string_view::npos) end = kWordsByFrequency.size();
            // A word's rank is the map's size before it is inserted, so ranks are dense from 0.
            // try_emplace leaves an existing entry unchanged, which keeps a repeated word at its
            // earlier, more common rank. The end > start check skips the empty token that two
            // spaces in a row would produce.
            if (end > start) result->try_emplace(kWordsByFrequency.substr(start, end - start), result->size());
            // Past the last word, start becomes size + 1, and the loop condition ends the scan.
            start = end + 1;
        }
        return result;
    }();
    return *table;
}

}  // namespace

// The lookup is exact and does no case folding, so "The" or "HELLO" gives nothing. Callers must
// lower-case the word first and write apostrophes as the straight ASCII form.
std::optional<std::size_t> commonWordRank(std::string_view lowercaseWord) {
    const auto& table = ranks();
    const auto found = table.find(lowercaseWord);
    // A word outside the list gives an empty optional rather than a large rank, so callers can
    // tell "not common" apart from "least common".
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace penloom::platform::rephraser::local
