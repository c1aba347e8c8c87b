// The model's structured answer to a slot-query turn: one query per slot.
#pragma once

#include <vector>

#include "compose/engine/SlotQuery.h"
#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"

namespace penloom {

struct SlotQueries {
    std::vector<SlotQuery> queries;

    static const platform::toolcraft::Schema& schema();
    static SlotQueries from(const platform::toolcraft::GeneratedValues& values);

    bool operator==(const SlotQueries&) const = default;
};

}  // namespace penloom
