// The platter stand-in's description for the tree renderer.
#include "platform/panelo/IdeaformUIPlatterView.h"

#include <fmt/format.h>

namespace penloom::platform::panelo {

std::string IdeaformUIPlatterView::describe() const { return fmt::format("platter alpha {:g}", alpha_); }

}  // namespace penloom::platform::panelo
