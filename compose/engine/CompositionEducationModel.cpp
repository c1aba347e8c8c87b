// The education flag and its user default.
#include "compose/engine/CompositionEducationModel.h"

#include "platform/basalis/UserDefaults.h"

namespace penloom {

CompositionEducationModel::CompositionEducationModel()
    : didShowEducation_(platform::basalis::UserDefaults::standard().boolForKey(kDidShowEducation)) {}

bool CompositionEducationModel::didShowEducation() const { return didShowEducation_.get(); }

void CompositionEducationModel::setDidShowEducation(bool shown) {
    didShowEducation_.set(shown);
    platform::basalis::UserDefaults::standard().setValue(shown, kDidShowEducation);
}

}  // namespace penloom
