// The education flag and its user default.
#include "compose/engine/CompositionEducationModel.h"

#include "platform/basalis/UserDefaults.h"

namespace penloom {

CompositionEducationModel::CompositionEducationModel()
    : didShowEducation_(platform::basalis::UserDefaults::standard().boolForKey(kDidShowEducation)) {}

bool CompositionEducationModel::didShowEducation() const { return didShowEducation_.get(); }

void CompositionEducationModel::setDidShowEducation(bool shown) {
    didShowEducation_.set(shown);
    auto& defaults = platform::basalis::UserDefaults::standard();
    // Set after every answer: a stored value that already reads the same is
    // not written again, so an answer costs no rewrite of the settings file.
    // A missing key (read here as the opposite) is written.
    if (defaults.boolForKey(kDidShowEducation, !shown) != shown) defaults.setValue(shown, kDidShowEducation);
}

}  // namespace penloom
