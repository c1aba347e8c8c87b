// Schema and generated-value extraction of a slot-query answer. The
// description is what the model reads about the field.
#include "compose/engine/SlotQueries.h"

namespace penloom {

namespace toolcraft = platform::toolcraft;

const toolcraft::Schema& SlotQueries::schema() {
    static const toolcraft::Schema schema({
        toolcraft::Schema::Field(
            "queries",
            "For each slot the user provides, provide an object containing the exact same name of the slot and a "
            "first-person query that the user can use to ask for this information from a digital assistant, like "
            "Ruvo on Telvo. Make the query as specific and detailed as possible.",
            toolcraft::schemaType<std::vector<SlotQuery>>()),
    });
    return schema;
}

SlotQueries SlotQueries::from(const toolcraft::GeneratedValues& values) {
    return {values.extract<std::vector<SlotQuery>>("queries")};
}

}  // namespace penloom
