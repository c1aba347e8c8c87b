// The toolkit's localized user-interface width factor: how much wider than
// English the current language's interface needs to be (1 for English).
#pragma once

namespace penloom::platform::panelo {

double localizedUserInterfaceWidthFactor();
// Sets the factor of the current language (the locale stand-in; tests).
void setLocalizedUserInterfaceWidthFactor(double factor);

}  // namespace penloom::platform::panelo
