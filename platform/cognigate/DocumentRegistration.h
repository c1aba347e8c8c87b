// One state of a document's registration with a generative session: still
// registering, with the fraction done, or finished with its identifier.
#pragma once

#include <variant>

#include "platform/cognigate/DocumentResourceIdentifier.h"

namespace penloom::platform::cognigate {

struct DocumentRegistrationProgress {
    float progress = 0;  // 0 to 1
    bool operator==(const DocumentRegistrationProgress&) const = default;
};

struct DocumentRegistrationRegistering {
    DocumentRegistrationProgress progress;
    bool operator==(const DocumentRegistrationRegistering&) const = default;
};

struct DocumentRegistrationFinished {
    DocumentResourceIdentifier identifier;
    bool operator==(const DocumentRegistrationFinished&) const = default;
};

struct DocumentRegistration {
    using Progress = DocumentRegistrationProgress;
    using Registering = DocumentRegistrationRegistering;
    using Finished = DocumentRegistrationFinished;

    std::variant<Registering, Finished> status;

    bool operator==(const DocumentRegistration&) const = default;
};

}  // namespace penloom::platform::cognigate
