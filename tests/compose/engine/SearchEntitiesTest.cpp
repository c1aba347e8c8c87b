// The search tool's result types and the entities' log descriptions.
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "compose/engine/SearchAnswerEntity.h"
#include "compose/engine/SearchAppEntity.h"
#include "compose/engine/SearchEntity.h"
#include "compose/engine/SearchGlowfindEntity.h"
#include "compose/engine/SearchResultType.h"
#include "compose/engine/StructuredQueryEntity.h"

namespace penloom {
namespace {

using platform::actionset::CustomAppEntityRepresentationBase;
using nlohmann::json;

TEST(SearchResultTypeTest, RawValuesRoundTripAndOthersGiveNone) {
    const std::vector<std::string> expected{"appEntity", "answer", "global", "glowfind",
                                            "event",     "idCard", "media",  "onScreen"};
    // allCases must hold exactly these eight values in this order, since the index pairs each one
    // with its expected raw value.
    ASSERT_EQ(SearchResultType::allCases().size(), expected.size());
    std::unordered_set<std::size_t> hashes;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto type = SearchResultType::allCases()[index];
        EXPECT_EQ(type.rawValue(), expected[index]);
        EXPECT_EQ(SearchResultType::fromRawValue(expected[index]), type);
        // A type hashes to the same value as its raw string, so the hash follows rawValue.
        EXPECT_EQ(std::hash<SearchResultType>{}(type), std::hash<std::string_view>{}(expected[index]));
    }
    // fromRawValue is exact and case-sensitive: empty, capitalised, plural and lower-cased
    // variants all give nullopt.
    for (const char* other : {"", "Answer", "answers", "idcard"}) {
        EXPECT_FALSE(SearchResultType::fromRawValue(other).has_value()) << other;
    }
}

TEST(SearchEntitiesTest, PropertiesAreDeclaredInOrderAndStartEmpty) {
    // A transient representation needs no identifier; its instance information carries the type
    // name and the transient flag.
    const auto query = CustomAppEntityRepresentationBase::makeTransientRepresentation<StructuredQueryEntity>();
    EXPECT_EQ(query->propertyNames(), (std::vector<std::string>{"isQuestion", "pickOne", "searchTerms"}));
    EXPECT_TRUE(query->instanceInformation().isTransient);
    EXPECT_EQ(query->instanceInformation().typeIdentifier, "StructuredQueryEntity");
    // Every unset property prints as nil, in declared order.
    EXPECT_EQ(query->description(), "<StructuredQueryEntity isQuestion=nil pickOne=nil searchTerms=nil>");

    const SearchEntity result({"SearchEntity", "r1", false});
    // For SearchEntity, propertyNames lists answer before glowfindResult; the description test
    // below prints them the other way round.
    EXPECT_EQ(result.propertyNames(),
              (std::vector<std::string>{"source", "type", "appEntity", "answer", "glowfindResult"}));
    EXPECT_EQ(SearchAnswerEntity({"SearchAnswerEntity", "a", false}).propertyNames(),
              (std::vector<std::string>{"answer", "dialog", "sources", "documentSources", "title"}));
    EXPECT_EQ(SearchAppEntity({"SearchAppEntity", "a", false}).propertyNames(),
              (std::vector<std::string>{"id", "bundleId", "typeId", "protocolId"}));
    EXPECT_EQ(SearchGlowfindEntity({"SearchGlowfindEntity", "g", false}).propertyNames(),
              (std::vector<std::string>{"documentSource", "title", "experienceFile", "encodedSearchableItem"}));
}

TEST(SearchEntitiesTest, DescriptionsFollowTheirOwnPropertyOrder) {
    // Nested entities are given as objects with typeIdentifier, identifier and properties; any
    // property left out stays unset.
    const json output = {
        {"typeIdentifier", "SearchEntity"},
        {"identifier", "r1"},
        {"properties",
         {{"source", "PersonalData"},
          {"type", "answer"},
          {"glowfindResult",
           {{"typeIdentifier", "SearchGlowfindEntity"},
            {"identifier", "g1"},
            {"properties", {{"title", "Notes"}, {"experienceFile", {{"fileName", "n.txt"}}}}}}},
          {"answer",
           {{"typeIdentifier", "SearchAnswerEntity"},
            {"identifier", "a1"},
            {"properties",
             {{"answer", "Ana"},
              {"documentSources", {"Contacts", "Maps"}},
              {"sources",
               {{{"typeIdentifier", "SearchEntity"},
                 {"identifier", "s1"},
                 {"properties",
                  {{"type", "appEntity"},
                   {"appEntity",
                    {{"typeIdentifier", "SearchAppEntity"},
                     {"identifier", "x"},
                     {"properties", {{"id", "c1"}, {"bundleId", "org.penloom.contacts"}}}}}}}}}}}}}}}}};
    // Decoding builds the whole tree, including the SearchEntity nested inside the answer's
    // sources list.
    const auto result = CustomAppEntityRepresentationBase::decodeRepresentation<SearchEntity>(output);

    // SearchEntity prints glowfindResult before answer. The nested source, which has neither set,
    // keeps the same order, so the order comes from the entity and not from the JSON, whose keys
    // nlohmann sorts. Nested entities print inline in angle brackets, and entity lists print in
    // square brackets without quotes. String lists are quoted and comma-separated, and unset
    // values print as nil, including the file representation's contentType.
    EXPECT_EQ(result->description(),
              "<SearchEntity source=PersonalData type=answer appEntity=nil "
              "glowfindResult=<SearchGlowfindEntity documentSource=nil title=Notes "
              "experienceFile=<IntentFileRepresentation fileName=n.txt contentType=nil> encodedSearchableItem=nil> "
              "answer=<SearchAnswerEntity answer=Ana dialog=nil "
              "sources=[<SearchEntity source=nil type=appEntity appEntity=<SearchAppEntity id=c1 "
              "bundleId=org.penloom.contacts typeId=nil protocolId=nil> glowfindResult=nil answer=nil>] "
              "documentSources=[\"Contacts\", \"Maps\"] title=nil>>");

    const auto query = CustomAppEntityRepresentationBase::makeTransientRepresentation<StructuredQueryEntity>();
    // Setting a value, even false or an empty list, replaces nil: booleans print as true or false,
    // and an empty list prints as [].
    query->isQuestion.setValue(true);
    query->pickOne.setValue(false);
    query->searchTerms.setValue(std::vector<std::string>{});
    EXPECT_EQ(query->description(), "<StructuredQueryEntity isQuestion=true pickOne=false searchTerms=[]>");
}

}  // namespace
}  // namespace penloom
