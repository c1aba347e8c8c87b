// The localized width factor of the interface language.
#include "platform/panelo/InterfaceWidthFactor.h"

namespace penloom::platform::panelo {

namespace {
double& factor() {
    static double value = 1.0;
    return value;
}
}  // namespace

double localizedUserInterfaceWidthFactor() { return factor(); }
void setLocalizedUserInterfaceWidthFactor(double value) { factor() = value; }

}  // namespace penloom::platform::panelo
