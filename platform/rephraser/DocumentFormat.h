// The kind of document a reply is written for; it shapes greeting and layout.
#pragma once

namespace penloom::platform::rephraser {

enum class DocumentFormat { message, mail };

}  // namespace penloom::platform::rephraser
