// An app entity that exists only in memory, held by its owner. The library
// gives each new entity a random identifier; copies keep it.
#pragma once

#include "platform/basalis/Uuid.h"

namespace penloom::platform::actionset {

class TransientAppEntity {
public:
    const basalis::Uuid& id() const { return id_; }

protected:
    TransientAppEntity() : id_(basalis::Uuid::random()) {}

private:
    basalis::Uuid id_;
};

}  // namespace penloom::platform::actionset
