// When an observer hears of a change: before the new value is stored
// (willSet) or after it was stored and the every-set hook ran (didSet).
#pragma once

namespace penloom::platform::changewatch {

enum class ChangeTiming { willSet, didSet };

}  // namespace penloom::platform::changewatch
