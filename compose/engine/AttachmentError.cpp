// The attachment error as a platform error object.
#include "compose/engine/AttachmentError.h"

namespace penloom {

std::string AttachmentError::errorDomain() const { return "PenloomViewService.AttachmentError"; }

platform::basalis::PlainDictionary AttachmentError::errorUserInfo() const {
    return {{std::string(platform::basalis::kLocalizedDescriptionKey), errorDescription}};
}

}  // namespace penloom
