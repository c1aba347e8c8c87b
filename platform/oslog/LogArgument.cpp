// Default privacy of log arguments.
#include "platform/oslog/LogArgument.h"

namespace penloom::platform::oslog {

// The switch covers every Kind. The final return runs only for a value outside the enumerators,
// and such a value is treated as private.
bool LogArgument::isPublicByDefault() const {
    switch (kind_) {
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Floating:
        case Kind::Boolean:
            return true;
        case Kind::Text:
        case Kind::Object:
        case Kind::Null:
            return false;
    }
    return false;
}

}  // namespace penloom::platform::oslog
