// Which of the host's text a composition request includes. The composition
// model keeps the current policy; analytics reports it.
#pragma once

namespace penloom {

enum class InclusionPolicy : int {
    allText = 0,
    selectedText = 1,
};

}  // namespace penloom
